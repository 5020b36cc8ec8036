#pragma once
// Resampling of a layer's mask or plane through a projective transform, as
// the transformed drawing of layers uses it: every destination pixel of a
// rectangle takes the value found at the source position that the transform
// (destination to source coordinates) assigns to its centre.
//
// Two families, each for 8-bit, 16-bit and float elements and three
// samplings: renderLayerToPlane_* draws one channel into another,
// drawTransformedPixels_* the colour channels and the alpha of a plane into
// another plane. _bit1 takes the nearest source pixel, _bit1bit11
// interpolates bilinearly and _generic bicubically; the two filtering ones
// first average the source in blocks when the transform shrinks it two
// times or more, and fade pixels whose footprint reaches past the source's
// border. Every kernel returns false when it stopped on the progress
// record's cancel flag, true otherwise.

#include "worker/DAffineTransform.h"
#include "worker/RectT.h"

#include <cstdint>
#include <vector>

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

// The family-A kernel of the source channel's element type (-1, -2, -3; any
// other type, or a destination of another type, draws nothing) and of the
// variant (0 nearest, 1 bilinear, 2 bicubic), with background 0; the bicubic
// member clamps float results to [0, 1].
bool renderLayerToPlane(const DataStorage::DataChannel& source, DataStorage::DataChannel& destination,
                        const Orbel::Detail::RectT<int>& sourceBounds, const Orbel::Detail::RectT<int>& rect,
                        const DAffineTransform& transform, int variant, DataStorage::BaseProgressData* progress);

// The family-B kernel of the source plane's colour element type and of the
// variant, with a full background.
bool drawTransformedPixels(const DataStorage::PixelPlane& source, DataStorage::PixelPlane& destination,
                           const Orbel::Detail::RectT<int>& rect, const DAffineTransform& transform, int variant,
                           DataStorage::BaseProgressData* progress);

// Family A: the rectangle (clipped to the destination) is first filled with
// the background; pixels whose source lies outside the source keep it.
// `sourceBounds` (the source's data bounds) serves the bounds of a
// non-convex projective image only.
#define HALVANE_RENDER_TO_PLANE(name, E, ...)                                                                          \
  bool name(const DataStorage::DataChannel& source, DataStorage::DataChannel& destination,                             \
            const Orbel::Detail::RectT<int>& sourceBounds, const Orbel::Detail::RectT<int>& rect,                      \
            const DAffineTransform& transform, DataStorage::BaseProgressData* progress, E background, ##__VA_ARGS__)
HALVANE_RENDER_TO_PLANE(renderLayerToPlane_u8_bit1, std::uint8_t);
HALVANE_RENDER_TO_PLANE(renderLayerToPlane_u16_bit1, std::uint16_t);
HALVANE_RENDER_TO_PLANE(renderLayerToPlane_f32_bit1, float);
HALVANE_RENDER_TO_PLANE(renderLayerToPlane_u8_bit1bit11, std::uint8_t);
HALVANE_RENDER_TO_PLANE(renderLayerToPlane_u16_bit1bit11, std::uint16_t);
HALVANE_RENDER_TO_PLANE(renderLayerToPlane_f32_bit1bit11, float);
// `clamp` limits float results to [0, 1]; integer results always saturate.
HALVANE_RENDER_TO_PLANE(renderLayerToPlane_u8_generic, std::uint8_t, bool clamp);
HALVANE_RENDER_TO_PLANE(renderLayerToPlane_u16_generic, std::uint16_t, bool clamp);
HALVANE_RENDER_TO_PLANE(renderLayerToPlane_f32_generic, float, bool clamp);
#undef HALVANE_RENDER_TO_PLANE

// Family B: the colour channels (_generic: every channel but Alpha, extra
// channels included) present in the source with the element type, into the
// destination's channels of the same ids and type. With a destination Alpha
// the rectangle's alpha starts at 0 and the colours stay; without one the
// colours start as the background (one element per drawn channel, or full
// for a null array) and partly transparent pixels are blended over it.
#define HALVANE_DRAW_TRANSFORMED(name, E)                                                                              \
  bool name(const DataStorage::PixelPlane& source, DataStorage::PixelPlane& destination,                               \
            const Orbel::Detail::RectT<int>& rect, const DAffineTransform& transform,                                  \
            DataStorage::BaseProgressData* progress, const E* backgroundColours)
HALVANE_DRAW_TRANSFORMED(drawTransformedPixels_u8_bit1, std::uint8_t);
HALVANE_DRAW_TRANSFORMED(drawTransformedPixels_u16_bit1, std::uint16_t);
HALVANE_DRAW_TRANSFORMED(drawTransformedPixels_f32_bit1, float);
HALVANE_DRAW_TRANSFORMED(drawTransformedPixels_u8_bit1bit11, std::uint8_t);
HALVANE_DRAW_TRANSFORMED(drawTransformedPixels_u16_bit1bit11, std::uint16_t);
HALVANE_DRAW_TRANSFORMED(drawTransformedPixels_f32_bit1bit11, float);
HALVANE_DRAW_TRANSFORMED(drawTransformedPixels_u8_generic, std::uint8_t);
HALVANE_DRAW_TRANSFORMED(drawTransformedPixels_u16_generic, std::uint16_t);
HALVANE_DRAW_TRANSFORMED(drawTransformedPixels_f32_generic, float);
#undef HALVANE_DRAW_TRANSFORMED

// The integer source rectangle that covers the image of a destination
// rectangle (corners mapped without a half-pixel offset). A projective image
// that is not convex is bounded by the part of the rectangle that the image
// of sourceBounds covers. A transform that maps a corner to infinity or NaN
// gives an empty rectangle.
Orbel::Detail::RectT<int> transformedRectBounds(const Orbel::Detail::RectT<int>& rect,
                                                const Orbel::Detail::RectT<int>& sourceBounds,
                                                const DAffineTransform& transform, const DAffineTransform& inverse);

// Block means over fx x fy blocks of whole pixels (the last column and row
// of blocks may be partial), written in place. The compact forms pack the
// reduced image at a row stride of ceil(width / fx); the others keep the
// row stride `width` and take `channels` interleaved elements per pixel.
// Integer means truncate. The alpha-weighted forms weight each colour by
// its pixel's alpha (a block without alpha gets colour 0) and leave the
// alpha buffer as it is.
void boxReduceCompact_u8(int fx, int fy, int width, int height, std::uint8_t* buffer, std::vector<std::uint32_t>& sums);
void boxReduceCompact_u16(int fx, int fy, int width, int height, std::uint16_t* buffer,
                          std::vector<std::uint32_t>& sums);
void boxReduceCompact_f32(int fx, int fy, int width, int height, float* buffer, std::vector<float>& sums);
void boxReduceAlphaWeightedCompact_u8(int fx, int fy, int width, int height, std::uint8_t* colour,
                                      std::vector<float>& colourSums, const std::uint8_t* alpha,
                                      std::vector<float>& alphaSums);
void boxReduceAlphaWeightedCompact_u16(int fx, int fy, int width, int height, std::uint16_t* colour,
                                       std::vector<float>& colourSums, const std::uint16_t* alpha,
                                       std::vector<float>& alphaSums);
void boxReduceAlphaWeightedCompact_f32(int fx, int fy, int width, int height, float* colour,
                                       std::vector<float>& colourSums, const float* alpha,
                                       std::vector<float>& alphaSums);
void boxReduce_u8(int fx, int fy, int width, int height, std::uint8_t* buffer, std::vector<std::uint32_t>& sums,
                  int channels);
void boxReduce_u16(int fx, int fy, int width, int height, std::uint16_t* buffer, std::vector<std::uint32_t>& sums,
                   int channels);
void boxReduce_f32(int fx, int fy, int width, int height, float* buffer, std::vector<float>& sums, int channels);
void boxReduceAlphaWeighted_u8(int fx, int fy, int width, int height, std::uint8_t* colour,
                               std::vector<float>& colourSums, const std::uint8_t* alpha, std::vector<float>& alphaSums,
                               int channels);
void boxReduceAlphaWeighted_u16(int fx, int fy, int width, int height, std::uint16_t* colour,
                                std::vector<float>& colourSums, const std::uint16_t* alpha,
                                std::vector<float>& alphaSums, int channels);
void boxReduceAlphaWeighted_f32(int fx, int fy, int width, int height, float* colour, std::vector<float>& colourSums,
                                const float* alpha, std::vector<float>& alphaSums, int channels);

// Clears a reused target store outside the rectangle it is redrawn in: the
// rest of the store, snapped outward to whole 64 x 64 tiles (so whole tiles
// become pool fills), is set to 0. What falls inside the rectangle is
// cleared again by the drawing.
void ClearOutside(DataStorage::DataChannel& channel, const Orbel::Detail::RectT<int>& keep);

} // namespace Orbel::Document
