#pragma once
// The soft round dab of the Eraser, Mask Brush and Mask Eraser: a kernel
// with a flat core and a smoothstep falloff, cached per (inner, outer)
// radius, placed at a sub-pixel position with integer bilinear weights and
// accumulated into a 16-bit coverage channel by the screen rule.

#include "worker/RectT.h"

#include <cstdint>
#include <vector>

namespace Orbel::DataStorage {
class DataChannel;
}

namespace Orbel::Document::Filters::ns_Halvane {

struct StarDustFields;

// The cached kernel and the placement of the current dab; one per filter,
// touched only by the work thread.
struct BrushStamp {
  float innerRadius = 0.0f; // the radii the kernel was built for (0: none yet)
  float outerRadius = 0.0f;
  int32_t kernelWidth = 0; // N: the kernel is N x N
  int32_t kernelHeight = 0;
  std::vector<uint16_t> kernel; // row-major, 0..65535
  int32_t anchorX = 0;          // integer anchor of the current dab
  int32_t anchorY = 0;
  int32_t stepX = 1; // +1 or -1: the neighbour column and row of the interpolation
  int32_t stepY = 1;
  int32_t w00 = 0; // bilinear weights in 1/10000: anchor, column neighbour,
  int32_t w01 = 0; // row neighbour, diagonal neighbour
  int32_t w10 = 0;
  int32_t w11 = 0;
};

// Builds the kernel for the inner radius a (fully covered) and the outer
// radius R: N = round(2R) + 4, value 1 up to the core radius, a smoothstep
// falloff to R, supersampled 9 x 9 in the band around R when the falloff is
// narrow.
void BuildDabKernel(BrushStamp& stamp, float innerRadius, float outerRadius);

// Accumulates one dab of the radius centred at (x, y) into the unsigned
// 16-bit channel: V + S - V x S div 65535 per pixel, so coverage approaches
// 65535 and never passes it. hardness (0..1) is the share of the radius that
// stays fully covered. The changed area goes to the filter's strokeRegion
// (in 64-pixel steps, cut to the dab) and strokeBounds (exact).
void StampMaskDab(StarDustFields& filter, DataStorage::DataChannel& channel, float x, float y, float radius,
                  float hardness);

} // namespace Orbel::Document::Filters::ns_Halvane
