#include "cmm/Interpolation.h"

#include "cmm/CmmLog.h"
#include "cmm/FixedPoint.h"

#include <cmath>
#include <cstdint>
#include <limits>

namespace Orbel::CMM {

using FixedDetail::Lerp16;
using FixedDetail::PositionOnAxis;

namespace {

// The two nodes around an input on one axis, as offsets into the grid.
struct AxisNodes
{
  int32_t lower;
  int32_t upper;
  int32_t rest;
};

// The upper node is the next one, except when the rest is 0: then the input
// lies on the lower node (always so for 65535), whose neighbour would only be
// weighted by 0, and not reading it keeps the last node and one-point axes
// inside the grid.
inline AxisNodes NodesOnAxis(uint16_t v, int32_t domain, int32_t stride)
{
  const auto pos = PositionOnAxis(v, domain);
  const int32_t lower = pos.cell * stride;
  return {lower, pos.rest != 0 ? lower + stride : lower, pos.rest};
}

// One tetrahedron of a cube, chosen by the order of the three rests: the path
// from the lower corner to the upper one that steps along the axis of the
// largest rest first. Each step's difference is weighted by its axis' rest,
// which is the same sum as the six-case table with its differences c1 (x),
// c2 (y) and c3 (z). Ties take the first case in table order.
struct Tetrahedron
{
  int32_t corner[4]; // path corners, corner[0] the lower one
  int32_t rest[3];   // rest of the axis of each step
};

inline Tetrahedron ChooseTetrahedron(const AxisNodes& x, const AxisNodes& y, const AxisNodes& z)
{
  const AxisNodes* order[3];
  const int32_t rx = x.rest, ry = y.rest, rz = z.rest;
  if (rx >= ry && ry >= rz) {
    order[0] = &x; order[1] = &y; order[2] = &z;
  } else if (rx >= rz && rz >= ry) {
    order[0] = &x; order[1] = &z; order[2] = &y;
  } else if (rz >= rx && rx >= ry) {
    order[0] = &z; order[1] = &x; order[2] = &y;
  } else if (ry >= rx && rx >= rz) {
    order[0] = &y; order[1] = &x; order[2] = &z;
  } else if (ry >= rz && rz >= rx) {
    order[0] = &y; order[1] = &z; order[2] = &x;
  } else {
    order[0] = &z; order[1] = &y; order[2] = &x;
  }
  Tetrahedron t;
  t.corner[0] = x.lower + y.lower + z.lower;
  for (int step = 0; step < 3; ++step) {
    t.corner[step + 1] = t.corner[step] + (order[step]->upper - order[step]->lower);
    t.rest[step] = order[step]->rest;
  }
  return t;
}

// c0 + (R + 32767) / 65535, truncating toward zero. R can exceed the 32-bit
// range (a difference of 65535 times a rest near 65535), so 64-bit.
inline int32_t TetrahedralValue(const uint16_t* values, const Tetrahedron& t)
{
  const int32_t c0 = values[t.corner[0]];
  const int32_t v1 = values[t.corner[1]];
  const int32_t v2 = values[t.corner[2]];
  const int32_t v3 = values[t.corner[3]];
  const int64_t r = int64_t(v1 - c0) * t.rest[0] + int64_t(v2 - v1) * t.rest[1] + int64_t(v3 - v2) * t.rest[2];
  return c0 + int32_t((r + 32767) / 65535);
}

// Grids of N inputs, 4 <= N <= 8: tetrahedral over the last three inputs at
// every corner of the first N - 3, then linear along those, innermost first.
template <int N>
void InterpNInputs(const sInterpParams& params, const uint16_t* input, uint16_t* output, const uint16_t* grid)
{
  constexpr int outer = N - 3;
  constexpr int corners = 1 << outer;
  AxisNodes nodes[outer];
  for (int i = 0; i < outer; ++i)
    nodes[i] = NodesOnAxis(input[i], params.domain, params.stride[N - 1 - i]);
  const Tetrahedron t = ChooseTetrahedron(NodesOnAxis(input[N - 3], params.domain, params.stride[2]),
                                          NodesOnAxis(input[N - 2], params.domain, params.stride[1]),
                                          NodesOnAxis(input[N - 1], params.domain, params.stride[0]));
  // Corner j takes the upper node of input (outer - 1 - b) where bit b is set.
  int32_t base[corners];
  for (int j = 0; j < corners; ++j) {
    int32_t offset = 0;
    for (int i = 0; i < outer; ++i)
      offset += (j >> (outer - 1 - i)) & 1 ? nodes[i].upper : nodes[i].lower;
    base[j] = offset;
  }
  for (int k = 0; k < params.nOutputs; ++k) {
    int32_t v[corners];
    for (int j = 0; j < corners; ++j)
      v[j] = TetrahedralValue(grid + base[j] + k, t);
    int count = corners;
    for (int i = outer - 1; i >= 0; --i) {
      count /= 2;
      for (int j = 0; j < count; ++j)
        v[j] = Lerp16(nodes[i].rest, v[2 * j], v[2 * j + 1]);
    }
    output[k] = static_cast<uint16_t>(v[0]);
  }
}

} // namespace

void SetInterpParams(sInterpParams& params, int32_t nSamples, int32_t nInputs, int32_t nOutputs,
                     bool tetrahedral)
{
  params.nSamples = nSamples;
  params.nInputs = nInputs;
  params.nOutputs = nOutputs;
  params.domain = nSamples > 0 ? nSamples - 1 : 0;
  params.tetrahedral = tetrahedral;
  // Strides past the grid's inputs are never used, but may not fit 32 bits:
  // computed wide and capped rather than overflowing.
  int64_t stride = nOutputs;
  for (int i = 0; i < 8; ++i) {
    params.stride[i] = int32_t(std::min<int64_t>(stride, std::numeric_limits<int32_t>::max()));
    stride = std::min<int64_t>(stride * nSamples, std::numeric_limits<int32_t>::max());
  }
}

void ClearInterpParams(sInterpParams& params)
{
  params = sInterpParams();
}

void Interp1Input(const sInterpParams& params, const uint16_t* input, uint16_t* output, const uint16_t* grid)
{
  const AxisNodes n = NodesOnAxis(input[0], params.domain, params.stride[0]);
  for (int k = 0; k < params.nOutputs; ++k)
    output[k] = static_cast<uint16_t>(Lerp16(n.rest, grid[n.lower + k], grid[n.upper + k]));
}

void InterpTetrahedral16(const sInterpParams& params, const uint16_t* input, uint16_t* output,
                         const uint16_t* grid)
{
  const Tetrahedron t = ChooseTetrahedron(NodesOnAxis(input[0], params.domain, params.stride[2]),
                                          NodesOnAxis(input[1], params.domain, params.stride[1]),
                                          NodesOnAxis(input[2], params.domain, params.stride[0]));
  for (int k = 0; k < params.nOutputs; ++k)
    output[k] = static_cast<uint16_t>(TetrahedralValue(grid + k, t));
}

void InterpTrilinear16(const sInterpParams& params, const uint16_t* input, uint16_t* output,
                       const uint16_t* grid)
{
  const AxisNodes x = NodesOnAxis(input[0], params.domain, params.stride[2]);
  const AxisNodes y = NodesOnAxis(input[1], params.domain, params.stride[1]);
  const AxisNodes z = NodesOnAxis(input[2], params.domain, params.stride[0]);
  for (int k = 0; k < params.nOutputs; ++k) {
    const uint16_t* g = grid + k;
    const auto alongX = [&](int32_t yo, int32_t zo) { return Lerp16(x.rest, g[x.lower + yo + zo], g[x.upper + yo + zo]); };
    const int32_t y0z0 = alongX(y.lower, z.lower);
    const int32_t y0z1 = alongX(y.lower, z.upper);
    const int32_t y1z0 = alongX(y.upper, z.lower);
    const int32_t y1z1 = alongX(y.upper, z.upper);
    const int32_t z0 = Lerp16(y.rest, y0z0, y1z0);
    const int32_t z1 = Lerp16(y.rest, y0z1, y1z1);
    output[k] = static_cast<uint16_t>(Lerp16(z.rest, z0, z1));
  }
}

void Interp4Inputs(const sInterpParams& p, const uint16_t* in, uint16_t* out, const uint16_t* grid) { InterpNInputs<4>(p, in, out, grid); }
void Interp5Inputs(const sInterpParams& p, const uint16_t* in, uint16_t* out, const uint16_t* grid) { InterpNInputs<5>(p, in, out, grid); }
void Interp6Inputs(const sInterpParams& p, const uint16_t* in, uint16_t* out, const uint16_t* grid) { InterpNInputs<6>(p, in, out, grid); }
void Interp7Inputs(const sInterpParams& p, const uint16_t* in, uint16_t* out, const uint16_t* grid) { InterpNInputs<7>(p, in, out, grid); }
void Interp8Inputs(const sInterpParams& p, const uint16_t* in, uint16_t* out, const uint16_t* grid) { InterpNInputs<8>(p, in, out, grid); }

InterpFunction ChooseInterpolation(const sInterpParams& params)
{
  switch (params.nInputs) {
  case 1: return &Interp1Input;
  case 3: return params.tetrahedral ? &InterpTetrahedral16 : &InterpTrilinear16;
  case 4: return &Interp4Inputs;
  case 5: return &Interp5Inputs;
  case 6: return &Interp6Inputs;
  case 7: return &Interp7Inputs;
  case 8: return &Interp8Inputs;
  default:
    qCCritical(cmmLog(), "Unsupported restoration (%d channels)\n", params.nInputs);
    return nullptr;
  }
}

int PatchLUT(const sInterpParams& params, const uint16_t* point, int nInputs)
{
  if (nInputs != 1 && nInputs != 3 && nInputs != 4) {
    qCCritical(cmmLog()) << "(internal)" << nInputs << "Channels are not supported on PatchLUT\n";
    return -1;
  }
  // 65537 / 2^32 is the single-precision reciprocal of 65535.
  const float scale = static_cast<float>(params.domain) * (65537.0f / 4294967296.0f);
  int32_t node[4] = {};
  for (int i = 0; i < nInputs; ++i) {
    const float position = static_cast<float>(point[i]) * scale;
    if (std::floor(position) != position)
      return -1;
    node[i] = static_cast<int32_t>(position);
  }
  switch (nInputs) {
  case 1: return node[0] * params.stride[0];
  case 3: return node[0] * params.stride[2] + node[1] * params.stride[1] + node[2] * params.stride[0];
  default:
    return node[0] * params.stride[3] + node[1] * params.stride[2] + node[2] * params.stride[1]
           + node[3] * params.stride[0];
  }
}

} // namespace Orbel::CMM
