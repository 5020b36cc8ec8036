#include "cmm/cLink8.h"

#include "cmm/CreateTransform.h"
#include "cmm/FixedPoint.h"
#include "cmm/Interpolation.h"

namespace Orbel::CMM {

// Key bits: 1 x >= y, 2 y >= z, 4 x >= z (x, y, z the rests of the grid's
// first, second and third input). Keys 3 and 4 cannot occur.
const cLink8::Path cLink8::kPaths[8] = {
  {{2, 1, 0}}, // z > y > x
  {{2, 0, 1}}, // z > x >= y
  {{1, 2, 0}}, // y >= z > x
  {{0, 1, 2}},
  {{0, 1, 2}},
  {{0, 2, 1}}, // x >= z > y
  {{1, 0, 2}}, // y > x >= z
  {{0, 1, 2}}, // x >= y >= z
};

std::unique_ptr<const cLink8> cLink8::make(const cXForm& xform)
{
  const cLUT& lut = xform.linkLut;
  const bool curves = lut.flags == (cLUT::HasInputCurves | cLUT::HasGrid);
  const bool gridOnly = lut.flags == cLUT::HasGrid;
  if (!(xform.pixelRoute == &Detail::TetrahedralLinkRoute && gridOnly) &&
      !(xform.pixelRoute == &Detail::LinkRoute && (gridOnly || curves)))
    return nullptr;
  const sInterpParams& params = lut.gridParams;
  if (!lut.IsUsable() || lut.interpolate != &InterpTetrahedral16 || params.nInputs != 3 || params.nOutputs != 3 ||
      lut.inputChannels != 3 || lut.outputChannels != 3 || lut.grid.empty())
    return nullptr;
  std::unique_ptr<cLink8> link(new cLink8);
  const size_t count = lut.grid.size() / 3;
  link->nodes_.reset(new uint16_t[count * 4]);
  uint16_t* nodes = link->nodes_.get();
  const uint16_t* grid = lut.grid.data();
  for (size_t n = 0; n < count; ++n) {
    nodes[n * 4 + 0] = grid[n * 3 + 0];
    nodes[n * 4 + 1] = grid[n * 3 + 1];
    nodes[n * 4 + 2] = grid[n * 3 + 2];
    nodes[n * 4 + 3] = 0;
  }
  link->grid_ = nodes;
  for (int i = 0; i < 3; ++i) {
    const int32_t stride = params.stride[2 - i] / 3 * 4;
    for (int v = 0; v < 256; ++v) {
      uint16_t w = uint16_t(v * 257);
      if (curves)
        w = EvalCurve16(lut.inputCurveParams, w, lut.inputCurves[size_t(i)].table.data());
      const FixedDetail::AxisPosition pos = FixedDetail::PositionOnAxis(w, params.domain);
      link->axes_[i][v] = {pos.cell * stride, pos.rest != 0 ? stride : 0, pos.rest};
    }
  }
  return link;
}

} // namespace Orbel::CMM
