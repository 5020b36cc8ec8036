#pragma once
// Rendering a gradient into every channel of a pixel plane over a region,
// optionally under a mask, tile by tile: spread over the jobs pool, or on
// the calling thread in order when a progress record follows the walk.

#include "datastorage/ElementType.h"

#include <cstdint>

namespace Orbel {

class RectList;

namespace DataStorage {

class DataChannel;
class PixelPlane;
class ProgressData;
struct sGradient;
struct sGradientGeometry;

// Writes the gradient into the plane's channels over the region (plane
// coordinates, inside the plane). Pixels whose mask element is zero keep
// their values. level L > 0: the plane is the full-size image reduced by
// 2^L, while the geometry stays in full-size coordinates. The progress
// record (may be null) gets one step per tile and is polled for its cancel
// bit before each rectangle and after each tile. A plane whose channels do
// not share one of the element types -1 to -4 (each channel is asked), or a
// mask of another type, writes nothing and logs a critical message on
// "lib.ds". Without dither every value is the same whichever way the tiles
// are spread; the dither draws from a generator of each thread's own.
void renderGradient(PixelPlane* plane, const sGradient& gradient, const sGradientGeometry& geometry,
                    const RectList& region, DataChannel* mask, int32_t level, ProgressData* progress);

namespace GradientDetail {
// Process-wide switch for tests: every rendering takes the plain walk (one
// thread, every pixel evaluated on its own, in pixel order) while it is set.
void setPlainGradientWalkForced(bool forced);
bool isPlainGradientWalkForced();
} // namespace GradientDetail

// One instance per destination type D and mask type M (-1 without a mask).
template<ElementType D, ElementType M>
void tRenderGradient(PixelPlane* plane, const sGradient& gradient, const sGradientGeometry& geometry,
                     const RectList& region, DataChannel* mask, int32_t level, ProgressData* progress);

#define HALVANE_GRADIENT_INSTANCES(M, dst) M(dst, -1) M(dst, -2) M(dst, -3) M(dst, -4)
#define HALVANE_GRADIENT_EXTERN(dst, mask)                                                                          \
  extern template void tRenderGradient<dst, mask>(PixelPlane*, const sGradient&, const sGradientGeometry&,        \
                                                  const RectList&, DataChannel*, int32_t, ProgressData*);
HALVANE_GRADIENT_INSTANCES(HALVANE_GRADIENT_EXTERN, -1)
HALVANE_GRADIENT_INSTANCES(HALVANE_GRADIENT_EXTERN, -2)
HALVANE_GRADIENT_INSTANCES(HALVANE_GRADIENT_EXTERN, -3)
HALVANE_GRADIENT_INSTANCES(HALVANE_GRADIENT_EXTERN, -4)
#undef HALVANE_GRADIENT_EXTERN

} // namespace DataStorage
} // namespace Orbel
