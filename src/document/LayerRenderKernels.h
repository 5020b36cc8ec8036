#pragma once
// Resampling of a layer's mask or plane through a projective transform, as
// the transformed drawing of layers uses it: every destination pixel inside
// the rectangle takes the source pixel nearest to the source position of its
// centre. The same nearest-pixel sampling serves the three sampling variants
// for now; the scene graph's filtering kernels take their place.

#include "worker/DAffineTransform.h"
#include "worker/RectT.h"

namespace Orbel::DataStorage {
class BaseProgressData;
class DataChannel;
class PixelPlane;
} // namespace Orbel::DataStorage

namespace Orbel::Document {

// The sampling variant of a draw mode: bits 1 and 11 give 1, bit 1 alone 0,
// bit 1 clear 2.
constexpr int SamplingVariant(int mode)
{
  return (mode & 2) ? ((mode >> 11) & 1) : 2;
}

// One channel into another of the same element type (-1, -2 or -3; other
// types draw nothing). `transform` maps destination to source coordinates.
// The rectangle (clipped to the destination) is first cleared to 0; pixels
// whose source lies outside the source keep that. Tiles are written under
// their cursors; a set cancel flag stops the walk between tiles and the
// result is then false. `sourceBounds` (the source's data bounds) is not
// needed by nearest sampling.
bool renderLayerToPlane(const DataStorage::DataChannel& source, DataStorage::DataChannel& destination,
                        const Orbel::Detail::RectT<int>& sourceBounds, const Orbel::Detail::RectT<int>& rect,
                        const DAffineTransform& transform, int variant, DataStorage::BaseProgressData* progress);

// Every channel of the source plane that the destination also has, by the
// source's colour element type. The destination's Alpha over the rectangle
// starts at 0 (its colours stay) and takes the source alpha where a source
// pixel lands (full when the source has no Alpha or an opaque one); a pixel
// whose source alpha is 0 is not written. Without a destination Alpha the
// colours start full and a partly transparent source pixel is blended over
// full: ((full - a) x full + a x source) / full, truncated.
bool drawTransformedPixels(const DataStorage::PixelPlane& source, DataStorage::PixelPlane& destination,
                           const Orbel::Detail::RectT<int>& rect, const DAffineTransform& transform, int variant,
                           DataStorage::BaseProgressData* progress);

// Clears a reused target store outside the rectangle it is redrawn in: the
// rest of the store, snapped outward to whole 64 x 64 tiles (so whole tiles
// become pool fills), is set to 0. What falls inside the rectangle is
// cleared again by the drawing.
void ClearOutside(DataStorage::DataChannel& channel, const Orbel::Detail::RectT<int>& keep);

} // namespace Orbel::Document
