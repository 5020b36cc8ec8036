// Bilinear sampling with block pre-reduction (2 x 2 taps).

#include "document/draw/LayerRenderFilter.h"

namespace Orbel::Document {

using namespace RenderFrame;

bool renderLayerToPlane_u8_bit1bit11(const DataChannel& source, DataChannel& destination, const Rect& sourceBounds,
                                     const Rect& rect, const DAffineTransform& transform, BaseProgressData* progress,
                                     std::uint8_t background)
{
  return renderFiltered<2>(source, destination, sourceBounds, rect, transform, progress, background, false);
}

bool renderLayerToPlane_u16_bit1bit11(const DataChannel& source, DataChannel& destination, const Rect& sourceBounds,
                                      const Rect& rect, const DAffineTransform& transform, BaseProgressData* progress,
                                      std::uint16_t background)
{
  return renderFiltered<2>(source, destination, sourceBounds, rect, transform, progress, background, false);
}

bool renderLayerToPlane_f32_bit1bit11(const DataChannel& source, DataChannel& destination, const Rect& sourceBounds,
                                      const Rect& rect, const DAffineTransform& transform, BaseProgressData* progress,
                                      float background)
{
  return renderFiltered<2>(source, destination, sourceBounds, rect, transform, progress, background, false);
}

bool drawTransformedPixels_u8_bit1bit11(const PixelPlane& source, PixelPlane& destination, const Rect& rect,
                                        const DAffineTransform& transform, BaseProgressData* progress,
                                        const std::uint8_t* background)
{
  return drawFiltered<2>(source, destination, rect, transform, progress, background);
}

bool drawTransformedPixels_u16_bit1bit11(const PixelPlane& source, PixelPlane& destination, const Rect& rect,
                                         const DAffineTransform& transform, BaseProgressData* progress,
                                         const std::uint16_t* background)
{
  return drawFiltered<2>(source, destination, rect, transform, progress, background);
}

bool drawTransformedPixels_f32_bit1bit11(const PixelPlane& source, PixelPlane& destination, const Rect& rect,
                                         const DAffineTransform& transform, BaseProgressData* progress,
                                         const float* background)
{
  return drawFiltered<2>(source, destination, rect, transform, progress, background);
}

void boxReduceCompact_u8(int fx, int fy, int width, int height, std::uint8_t* buffer, std::vector<std::uint32_t>& sums)
{
  boxReduceInPlace(fx, fy, width, height, buffer, sums, 1, true);
}

void boxReduceAlphaWeightedCompact_u8(int fx, int fy, int width, int height, std::uint8_t* colour,
                                      std::vector<float>& colourSums, const std::uint8_t* alpha,
                                      std::vector<float>& alphaSums)
{
  boxReduceAlphaWeightedInPlace(fx, fy, width, height, colour, colourSums, alpha, alphaSums, 1, true);
}

void boxReduceCompact_u16(int fx, int fy, int width, int height, std::uint16_t* buffer,
                          std::vector<std::uint32_t>& sums)
{
  boxReduceInPlace(fx, fy, width, height, buffer, sums, 1, true);
}

void boxReduceAlphaWeightedCompact_u16(int fx, int fy, int width, int height, std::uint16_t* colour,
                                       std::vector<float>& colourSums, const std::uint16_t* alpha,
                                       std::vector<float>& alphaSums)
{
  boxReduceAlphaWeightedInPlace(fx, fy, width, height, colour, colourSums, alpha, alphaSums, 1, true);
}

void boxReduceCompact_f32(int fx, int fy, int width, int height, float* buffer, std::vector<float>& sums)
{
  boxReduceInPlace(fx, fy, width, height, buffer, sums, 1, true);
}

void boxReduceAlphaWeightedCompact_f32(int fx, int fy, int width, int height, float* colour,
                                       std::vector<float>& colourSums, const float* alpha,
                                       std::vector<float>& alphaSums)
{
  boxReduceAlphaWeightedInPlace(fx, fy, width, height, colour, colourSums, alpha, alphaSums, 1, true);
}

} // namespace Orbel::Document
