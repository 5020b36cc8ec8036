#pragma once
// Three 8-bit values through a transform's precalculated device link: the
// same integer steps as the 16-bit route (8-bit to 16-bit, input curves,
// tetrahedral interpolation, 16-bit back to 8-bit), with what depends on one
// input value alone (curve, grid cell, rest) looked up in a table of 256
// entries per input, and the tetrahedron chosen without branches. Every
// result equals the route's, so a processor may take it whenever the
// transform's route is a three-input, three-output tetrahedral grid, with or
// without input curves.

#include "cmm/cXForm.h"

#include <cstdint>
#include <memory>

namespace Orbel::CMM {

class cLink8
{
public:
  // Null when the transform's route is not such a grid.
  static std::unique_ptr<const cLink8> make(const cXForm& xform);

  // r, g, b (the grid's first, second and third input) to its three outputs;
  // the grid's outputs in `out` in their order.
  __attribute__((always_inline)) void evaluate(uint8_t r, uint8_t g, uint8_t b, uint8_t* out) const
  {
    const Axis& x = axes_[0][r];
    const Axis& y = axes_[1][g];
    const Axis& z = axes_[2][b];
    // The path from the lower corner to the upper one steps along the axis
    // of the largest rest first; equal rests give the same sum either way.
    const unsigned key = unsigned(x.rest >= y.rest) | unsigned(y.rest >= z.rest) << 1 | unsigned(x.rest >= z.rest) << 2;
    const Path& p = kPaths[key];
    const int32_t step[3] = {x.step, y.step, z.step};
    const int32_t rest[3] = {x.rest, y.rest, z.rest};
    const uint16_t* c0 = grid_ + (x.lower + y.lower + z.lower);
    const uint16_t* c1 = c0 + step[p.axis[0]];
    const uint16_t* c2 = c1 + step[p.axis[1]];
    const uint16_t* c3 = c2 + step[p.axis[2]];
    // The route's v0 + (sum + 32767) / 65535 (truncating) with sum =
    // (v1 - v0) r0 + (v2 - v1) r1 + (v3 - v2) r2, in unsigned 32 bits: the
    // rests fall along the path (r0 >= r1 >= r2), so the sum regrouped as
    // v1 (r0 - r1) + v2 (r1 - r2) + v3 r2 - v0 r0 and lifted by 65535 v0
    // stays within 0 .. 65535^2 + 32767; a negative quotient is truncated
    // toward zero by rounding the lifted one up.
    const uint32_t r0 = uint32_t(rest[p.axis[0]]), r1 = uint32_t(rest[p.axis[1]]), r2 = uint32_t(rest[p.axis[2]]);
    const uint32_t w1 = r0 - r1, w2 = r1 - r2, lift = 65535u - r0;
    for (int k = 0; k < 3; ++k) {
      const uint32_t v0 = c0[k];
      const uint32_t t = v0 * lift + c1[k] * w1 + c2[k] * w2 + c3[k] * r2 + 32767u;
      const uint32_t v = (t + (t < 65535u * v0 ? 65534u : 0u)) / 65535u;
      out[k] = uint8_t((v + 127u) / 257u);
    }
  }

private:
  // One input value on its axis: the lower node's offset, the step to the
  // upper node (0 on a node) and the rest toward it.
  struct Axis
  {
    int32_t lower;
    int32_t step;
    int32_t rest;
  };
  // The axes in path order for each outcome of the three rest comparisons.
  struct Path
  {
    uint8_t axis[3];
  };
  static const Path kPaths[8];

  cLink8() = default;

  Axis axes_[3][256];
  const uint16_t* grid_ = nullptr; // the transform's, which outlives the processor
};

} // namespace Orbel::CMM
