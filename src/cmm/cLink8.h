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

#include <emmintrin.h>

#include <cstdint>
#include <memory>
#include <vector>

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
    const Corners c = corners(r, g, b);
    const uint16_t *c0 = c.node[0], *c1 = c.node[1], *c2 = c.node[2], *c3 = c.node[3];
    const uint32_t lift = c.weight[0], w1 = c.weight[1], w2 = c.weight[2], r2 = c.weight[3];
    for (int k = 0; k < 3; ++k) {
      const uint32_t v0 = c0[k];
      const uint32_t t = v0 * lift + c1[k] * w1 + c2[k] * w2 + c3[k] * r2 + 32767u;
      const uint32_t v = (t + (t < 65535u * v0 ? 65534u : 0u)) / 65535u;
      out[k] = uint8_t((v + 127u) / 257u);
    }
  }

  // Two pixels at once, the same results as `evaluate` for each: the
  // products of both pixels' corners and weights side by side.
  __attribute__((always_inline)) void evaluate2(const uint8_t* a, const uint8_t* b, uint8_t* outA, uint8_t* outB) const
  {
    const Corners ca = corners(a[0], a[1], a[2]);
    const Corners cb = corners(b[0], b[1], b[2]);
    // The four weights of each pixel in one vector, then each weight spread
    // over its pixel's four lanes.
    const __m128i w = _mm_unpacklo_epi64(_mm_cvtsi64_si128(int64_t(ca.packed())), _mm_cvtsi64_si128(int64_t(cb.packed())));
    const __m128i weight[4] = {_mm_shufflehi_epi16(_mm_shufflelo_epi16(w, 0x00), 0x00),
                               _mm_shufflehi_epi16(_mm_shufflelo_epi16(w, 0x55), 0x55),
                               _mm_shufflehi_epi16(_mm_shufflelo_epi16(w, 0xAA), 0xAA),
                               _mm_shufflehi_epi16(_mm_shufflelo_epi16(w, 0xFF), 0xFF)};
    const __m128i round = _mm_set1_epi32(32767);
    __m128i sumA = round, sumB = round, first = _mm_setzero_si128();
    for (int i = 0; i < 4; ++i) {
      const __m128i node = _mm_unpacklo_epi64(_mm_loadl_epi64(reinterpret_cast<const __m128i*>(ca.node[i])),
                                              _mm_loadl_epi64(reinterpret_cast<const __m128i*>(cb.node[i])));
      if (i == 0)
        first = node;
      const __m128i low = _mm_mullo_epi16(node, weight[i]);
      const __m128i high = _mm_mulhi_epu16(node, weight[i]);
      sumA = _mm_add_epi32(sumA, _mm_unpacklo_epi16(low, high));
      sumB = _mm_add_epi32(sumB, _mm_unpackhi_epi16(low, high));
    }
    const __m128i zero = _mm_setzero_si128();
    const __m128i resultA = Narrow(sumA, _mm_unpacklo_epi16(first, zero));
    const __m128i resultB = Narrow(sumB, _mm_unpackhi_epi16(first, zero));
    const __m128i bytes = _mm_packus_epi16(_mm_packs_epi32(resultA, resultB), zero);
    const uint32_t both[2] = {uint32_t(_mm_cvtsi128_si32(bytes)), uint32_t(_mm_cvtsi128_si32(_mm_srli_si128(bytes, 4)))};
    outA[0] = uint8_t(both[0]);
    outA[1] = uint8_t(both[0] >> 8);
    outA[2] = uint8_t(both[0] >> 16);
    outB[0] = uint8_t(both[1]);
    outB[1] = uint8_t(both[1] >> 8);
    outB[2] = uint8_t(both[1] >> 16);
  }

private:
  // A pixel's four nodes along its tetrahedron's path and their weights:
  // 65535 - r0, r0 - r1, r1 - r2, r2 (r0 >= r1 >= r2 the rests in path
  // order), which sum to 65535.
  struct Corners
  {
    const uint16_t* node[4];
    uint32_t weight[4];
    uint64_t packed() const
    {
      return uint64_t(weight[0]) | uint64_t(weight[1]) << 16 | uint64_t(weight[2]) << 32 | uint64_t(weight[3]) << 48;
    }
  };

  __attribute__((always_inline)) Corners corners(uint8_t r, uint8_t g, uint8_t b) const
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
    Corners c;
    c.node[0] = grid_ + (x.lower + y.lower + z.lower);
    c.node[1] = c.node[0] + step[p.axis[0]];
    c.node[2] = c.node[1] + step[p.axis[1]];
    c.node[3] = c.node[2] + step[p.axis[2]];
    // The route's v0 + (sum + 32767) / 65535 (truncating) with sum =
    // (v1 - v0) r0 + (v2 - v1) r1 + (v3 - v2) r2, in unsigned 32 bits: the
    // rests fall along the path, so the sum regrouped as v1 (r0 - r1) +
    // v2 (r1 - r2) + v3 r2 - v0 r0 and lifted by 65535 v0 stays within
    // 0 .. 65535^2 + 32767; a negative quotient is truncated toward zero by
    // rounding the lifted one up.
    const uint32_t r0 = uint32_t(rest[p.axis[0]]), r1 = uint32_t(rest[p.axis[1]]), r2 = uint32_t(rest[p.axis[2]]);
    c.weight[0] = 65535u - r0;
    c.weight[1] = r0 - r1;
    c.weight[2] = r1 - r2;
    c.weight[3] = r2;
    return c;
  }

  // The lifted sums t of four lanes to 8-bit results: t below 65535 v0
  // gains 65534 (rounding up), then v = t / 65535 as (t + (t >> 16) + 1)
  // >> 16 and (v + 127) / 257 as (y - (y >> 8)) >> 8 with y = v + 127, both
  // exact over the range of t.
  __attribute__((always_inline)) static __m128i Narrow(__m128i t, __m128i first)
  {
    const __m128i sign = _mm_set1_epi32(int32_t(0x80000000u));
    const __m128i lifted = _mm_sub_epi32(_mm_slli_epi32(first, 16), first);
    const __m128i below = _mm_cmpgt_epi32(_mm_xor_si128(lifted, sign), _mm_xor_si128(t, sign));
    t = _mm_add_epi32(t, _mm_and_si128(below, _mm_set1_epi32(65534)));
    const __m128i v = _mm_srli_epi32(_mm_add_epi32(_mm_add_epi32(t, _mm_srli_epi32(t, 16)), _mm_set1_epi32(1)), 16);
    const __m128i y = _mm_add_epi32(v, _mm_set1_epi32(127));
    return _mm_srli_epi32(_mm_sub_epi32(y, _mm_srli_epi32(y, 8)), 8);
  }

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
  // The grid's nodes with a fourth value of 0 each, so that a node is one
  // 8-byte load.
  std::unique_ptr<uint16_t[]> nodes_;
  const uint16_t* grid_ = nullptr; // nodes_.get()
};

} // namespace Orbel::CMM
