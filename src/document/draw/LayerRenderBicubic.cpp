// Bicubic sampling with block pre-reduction (4 x 4 taps), the default one.

#include "document/draw/LayerRenderFilter.h"

namespace Orbel::Document {

using namespace RenderFrame;

bool renderLayerToPlane_u8_generic(const DataChannel& source, DataChannel& destination, const Rect& sourceBounds,
                                   const Rect& rect, const DAffineTransform& transform, BaseProgressData* progress,
                                   std::uint8_t background, bool clamp)
{
  return renderFiltered<4>(source, destination, sourceBounds, rect, transform, progress, background, clamp);
}

bool renderLayerToPlane_u16_generic(const DataChannel& source, DataChannel& destination, const Rect& sourceBounds,
                                    const Rect& rect, const DAffineTransform& transform, BaseProgressData* progress,
                                    std::uint16_t background, bool clamp)
{
  return renderFiltered<4>(source, destination, sourceBounds, rect, transform, progress, background, clamp);
}

bool renderLayerToPlane_f32_generic(const DataChannel& source, DataChannel& destination, const Rect& sourceBounds,
                                    const Rect& rect, const DAffineTransform& transform, BaseProgressData* progress,
                                    float background, bool clamp)
{
  return renderFiltered<4>(source, destination, sourceBounds, rect, transform, progress, background, clamp);
}

bool drawTransformedPixels_u8_generic(const PixelPlane& source, PixelPlane& destination, const Rect& rect,
                                      const DAffineTransform& transform, BaseProgressData* progress,
                                      const std::uint8_t* background)
{
  return drawFiltered<4>(source, destination, rect, transform, progress, background);
}

bool drawTransformedPixels_u16_generic(const PixelPlane& source, PixelPlane& destination, const Rect& rect,
                                       const DAffineTransform& transform, BaseProgressData* progress,
                                       const std::uint16_t* background)
{
  return drawFiltered<4>(source, destination, rect, transform, progress, background);
}

bool drawTransformedPixels_f32_generic(const PixelPlane& source, PixelPlane& destination, const Rect& rect,
                                       const DAffineTransform& transform, BaseProgressData* progress,
                                       const float* background)
{
  return drawFiltered<4>(source, destination, rect, transform, progress, background);
}

void boxReduce_u8(int fx, int fy, int width, int height, std::uint8_t* buffer, std::vector<std::uint32_t>& sums,
                  int channels)
{
  boxReduceInPlace(fx, fy, width, height, buffer, sums, channels, false);
}

void boxReduceAlphaWeighted_u8(int fx, int fy, int width, int height, std::uint8_t* colour,
                               std::vector<float>& colourSums, const std::uint8_t* alpha, std::vector<float>& alphaSums,
                               int channels)
{
  boxReduceAlphaWeightedInPlace(fx, fy, width, height, colour, colourSums, alpha, alphaSums, channels, false);
}

void boxReduce_u16(int fx, int fy, int width, int height, std::uint16_t* buffer, std::vector<std::uint32_t>& sums,
                   int channels)
{
  boxReduceInPlace(fx, fy, width, height, buffer, sums, channels, false);
}

void boxReduceAlphaWeighted_u16(int fx, int fy, int width, int height, std::uint16_t* colour,
                                std::vector<float>& colourSums, const std::uint16_t* alpha,
                                std::vector<float>& alphaSums, int channels)
{
  boxReduceAlphaWeightedInPlace(fx, fy, width, height, colour, colourSums, alpha, alphaSums, channels, false);
}

void boxReduce_f32(int fx, int fy, int width, int height, float* buffer, std::vector<float>& sums, int channels)
{
  boxReduceInPlace(fx, fy, width, height, buffer, sums, channels, false);
}

void boxReduceAlphaWeighted_f32(int fx, int fy, int width, int height, float* colour, std::vector<float>& colourSums,
                                const float* alpha, std::vector<float>& alphaSums, int channels)
{
  boxReduceAlphaWeightedInPlace(fx, fy, width, height, colour, colourSums, alpha, alphaSums, channels, false);
}

} // namespace Orbel::Document
