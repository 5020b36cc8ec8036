// Nearest-pixel sampling: every destination pixel takes the one source pixel
// nearest to the source position of its centre, without filtering.

#include "document/draw/LayerRenderFrame.h"

namespace Orbel::Document {

namespace {

using namespace RenderFrame;

// The buffer index of the source pixel nearest to (x, y) (halves away from
// zero), or -1 when it lies outside the read rectangle; NaN lies outside.
inline std::ptrdiff_t nearestIndex(const Rect& read, double x, double y)
{
  const double c = (x >= 0 ? std::trunc(x + 0.5) : std::trunc(x - 0.5)) - read.left;
  const double r = (y >= 0 ? std::trunc(y + 0.5) : std::trunc(y - 0.5)) - read.top;
  if (!(c >= 0 && c < read.width() && r >= 0 && r < read.height()))
    return -1;
  return std::ptrdiff_t(r) * read.width() + std::ptrdiff_t(c);
}

// A partly transparent source element over the background, truncated.
template<class E>
E overBackground(E background, E source, E alpha)
{
  if constexpr (std::is_same_v<E, float>) {
    return background * (1.0f - alpha) + source * alpha;
  } else {
    constexpr std::uint32_t full = fullValue<E>();
    return E(((full - alpha) * std::uint32_t(background) + std::uint32_t(alpha) * source) / full);
  }
}

template<class E>
struct NearestSampler
{
  static constexpr bool kEarlyStage = false;
  static constexpr bool kUniformProgress = true;
  static constexpr bool kAllChannels = false;

  void measure(const Call&) {}

  Rect widen(const Call&, const Rect& b) const { return Rect(b.left - 1, b.top - 1, b.right + 1, b.bottom + 1); }

  // Family A.
  void tile(const Call& call, const TileSample& s, const E* buffer, E* dst)
  {
    forEachPosition(call, s.part, [&](int i, int j, double x, double y) {
      const std::ptrdiff_t n = nearestIndex(s.read, x, y);
      if (n >= 0)
        dst[j * kTile + i] = buffer[n];
    });
  }

  // Family B.
  void tile(const Call& call, const PlaneCall<E>& plane, const TileSample& s)
  {
    const std::size_t channels = plane.sources.size();
    buffers.resize(channels);
    for (std::size_t k = 0; k < channels; ++k)
      readChannel(*plane.sources[k], s.read, buffers[k]);
    if (s.alphaRead)
      readChannel(*plane.sourceAlpha, s.read, alpha);
    constexpr E full = fullValue<E>();
    forEachPosition(call, s.part, [&](int i, int j, double x, double y) {
      const std::ptrdiff_t n = nearestIndex(s.read, x, y);
      if (n < 0)
        return;
      const int at = j * kTile + i;
      const E a = s.alphaRead ? alpha[std::size_t(n)] : full;
      if (a == E(0))
        return;
      if (plane.alphaDst)
        plane.alphaDst[at] = a;
      const bool blend = !plane.destinationAlpha && a != full;
      for (std::size_t k = 0; k < channels; ++k) {
        const E v = buffers[k][std::size_t(n)];
        plane.dst[k][at] = blend ? overBackground(plane.background[k], v, a) : v;
      }
    });
  }

  std::vector<std::vector<E>> buffers;
  std::vector<E> alpha;
};

template<class E>
bool renderNearest(const DataChannel& source, DataChannel& destination, const Rect& sourceBounds, const Rect& rect,
                   const DAffineTransform& transform, BaseProgressData* progress, E background)
{
  NearestSampler<E> sampler;
  return renderChannel<E>(source, destination, sourceBounds, rect, transform, progress, background, sampler);
}

template<class E>
bool drawNearest(const PixelPlane& source, PixelPlane& destination, const Rect& rect, const DAffineTransform& transform,
                 BaseProgressData* progress, const E* background)
{
  NearestSampler<E> sampler;
  return drawPlane<E>(source, destination, rect, transform, progress, background, sampler);
}

} // namespace

bool renderLayerToPlane_u8_bit1(const DataChannel& source, DataChannel& destination, const Rect& sourceBounds,
                                const Rect& rect, const DAffineTransform& transform, BaseProgressData* progress,
                                std::uint8_t background)
{
  return renderNearest(source, destination, sourceBounds, rect, transform, progress, background);
}

bool renderLayerToPlane_u16_bit1(const DataChannel& source, DataChannel& destination, const Rect& sourceBounds,
                                 const Rect& rect, const DAffineTransform& transform, BaseProgressData* progress,
                                 std::uint16_t background)
{
  return renderNearest(source, destination, sourceBounds, rect, transform, progress, background);
}

bool renderLayerToPlane_f32_bit1(const DataChannel& source, DataChannel& destination, const Rect& sourceBounds,
                                 const Rect& rect, const DAffineTransform& transform, BaseProgressData* progress,
                                 float background)
{
  return renderNearest(source, destination, sourceBounds, rect, transform, progress, background);
}

bool drawTransformedPixels_u8_bit1(const PixelPlane& source, PixelPlane& destination, const Rect& rect,
                                   const DAffineTransform& transform, BaseProgressData* progress,
                                   const std::uint8_t* background)
{
  return drawNearest(source, destination, rect, transform, progress, background);
}

bool drawTransformedPixels_u16_bit1(const PixelPlane& source, PixelPlane& destination, const Rect& rect,
                                    const DAffineTransform& transform, BaseProgressData* progress,
                                    const std::uint16_t* background)
{
  return drawNearest(source, destination, rect, transform, progress, background);
}

bool drawTransformedPixels_f32_bit1(const PixelPlane& source, PixelPlane& destination, const Rect& rect,
                                    const DAffineTransform& transform, BaseProgressData* progress,
                                    const float* background)
{
  return drawNearest(source, destination, rect, transform, progress, background);
}

} // namespace Orbel::Document
