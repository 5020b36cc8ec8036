#include "document/draw/LayerRenderKernels.h"

#include "datastorage/DataChannel.h"
#include "datastorage/PixelPlane.h"
#include "document/draw/LayerRenderFrame.h"
#include "worker/QuadMapper.h"
#include "worker/RectList.h"

#include <algorithm>
#include <atomic>
#include <cmath>

namespace Orbel::Document {

using DataStorage::BaseProgressData;
using DataStorage::DataChannel;
using DataStorage::PixelPlane;
using Rect = Detail::RectT<int>;
namespace ElementTypes = DataStorage::ElementTypes;

namespace {

// Bounds stay well inside int so that margins and block alignment cannot
// overflow.
constexpr double kCoordinateLimit = double(1 << 30);

bool finite(const Detail::PointT<double>& p)
{
  return std::isfinite(p.x) && std::isfinite(p.y);
}

int boundOf(double v)
{
  return int(std::clamp(v, -kCoordinateLimit, kCoordinateLimit));
}

Rect integerBox(double x0, double y0, double x1, double y1)
{
  if (!(std::isfinite(x0) && std::isfinite(y0) && std::isfinite(x1) && std::isfinite(y1)))
    return Rect();
  return Rect(boundOf(std::floor(x0)), boundOf(std::floor(y0)), boundOf(std::ceil(x1)), boundOf(std::ceil(y1)));
}

} // namespace

Rect transformedRectBounds(const Rect& rect, const Rect& sourceBounds, const DAffineTransform& transform,
                           const DAffineTransform& inverse)
{
  using Point = Detail::PointT<double>;
  const Point p[4] = {transform.map(rect.left, rect.top), transform.map(rect.right, rect.top),
                      transform.map(rect.right, rect.bottom), transform.map(rect.left, rect.bottom)};
  for (const Point& q : p)
    if (!finite(q))
      return Rect();
  if (!transform.isAffine() && !QuadMapper::isConvex(p)) {
    QuadMapper::Rect box;
    QuadMapper::build(transform, inverse, QuadMapper::Rect(rect.left, rect.top, rect.right, rect.bottom),
                      QuadMapper::Rect(sourceBounds.left, sourceBounds.top, sourceBounds.right, sourceBounds.bottom),
                      box);
    return integerBox(box.left, box.top, box.right, box.bottom);
  }
  constexpr double eps5 = double(RenderFrame::kWeightFloor);
  double x0 = std::min(p[0].x, p[2].x), x1 = std::max(p[0].x, p[2].x);
  double y0 = std::min(p[0].y, p[2].y), y1 = std::max(p[0].y, p[2].y);
  if (x0 == x1)
    x1 = x0 + eps5;
  if (y0 == y1)
    y1 = y0 + eps5;
  for (const Point& q : {p[1], p[3]}) {
    if (x0 >= x1 || y1 <= y0) {
      x0 = q.x, y0 = q.y, x1 = q.x + eps5, y1 = q.y + eps5;
      continue;
    }
    x0 = std::min(x0, q.x);
    y0 = std::min(y0, q.y);
    x1 = std::max(x1, q.x + eps5);
    y1 = std::max(y1, q.y + eps5);
  }
  return integerBox(x0, y0, x1, y1);
}

namespace RenderFrame {

namespace {
std::atomic<bool> weightedInteriorSwitch{false};
} // namespace

void setWeightedInteriorOff(bool off)
{
  weightedInteriorSwitch.store(off, std::memory_order_relaxed);
}

bool weightedInteriorOff()
{
  return weightedInteriorSwitch.load(std::memory_order_relaxed);
}

Scale measureScale(const DAffineTransform& t, const DAffineTransform& inverse)
{
  Scale s;
  s.affine = affineScaleMode(t);
  if (!s.affine)
    return s;
  double sx = 0, sy = 0;
  transformUnitScales(inverse, sx, sy);
  s.fw = std::fabs(sx) <= kEpsilon ? 1.0 : 1.0 / sx;
  s.fh = std::fabs(sy) <= kEpsilon ? 1.0 : 1.0 / sy;
  // A factor beyond int (or NaN) counts as none.
  auto factor = [](double f) {
    const double a = std::trunc(std::fabs(f));
    return a >= 2.0 && a <= double(std::numeric_limits<int>::max()) ? int(a) : 1;
  };
  s.fx = factor(s.fw);
  s.fy = factor(s.fh);
  return s;
}

Rect widenToBlocks(const Rect& bounds, std::int64_t mx, std::int64_t my, const Scale& scale)
{
  std::int64_t l = bounds.left - mx, t = bounds.top - my, r = bounds.right + mx, b = bounds.bottom + my;
  if (scale.reduced()) {
    const std::int64_t fx = scale.fx, fy = scale.fy;
    if (l > 0)
      l -= l % fx;
    if (t > 0)
      t -= t % fy;
    if (r > 0 && r % fx)
      r += fx - r % fx;
    if (b > 0 && b % fy)
      b += fy - b % fy;
  }
  auto limit = [](std::int64_t v) {
    return int(std::clamp<std::int64_t>(v, -(std::int64_t(1) << 31) + 1, (std::int64_t(1) << 31) - 1));
  };
  return Rect(limit(l), limit(t), limit(r), limit(b));
}

} // namespace RenderFrame

void ClearOutside(DataChannel& channel, const Rect& keep)
{
  RectList pieces;
  pieces.reset(Rect(0, 0, channel.width(), channel.height()));
  pieces.subtract(keep);
  pieces.coarsen(RenderFrame::kTile, false);
  for (const Rect& r : pieces.rects)
    channel.fill(r, nullptr);
}

bool renderLayerToPlane(const DataChannel& source, DataChannel& destination, const Rect& sourceBounds, const Rect& rect,
                        const DAffineTransform& transform, int variant, BaseProgressData* progress)
{
  if (destination.type() != source.type())
    return true;
  switch (source.type()) {
  case ElementTypes::UInt8:
    return variant == 0 ? renderLayerToPlane_u8_bit1(source, destination, sourceBounds, rect, transform, progress, 0)
           : variant == 1
             ? renderLayerToPlane_u8_bit1bit11(source, destination, sourceBounds, rect, transform, progress, 0)
             : renderLayerToPlane_u8_generic(source, destination, sourceBounds, rect, transform, progress, 0, true);
  case ElementTypes::UInt16:
    return variant == 0 ? renderLayerToPlane_u16_bit1(source, destination, sourceBounds, rect, transform, progress, 0)
           : variant == 1
             ? renderLayerToPlane_u16_bit1bit11(source, destination, sourceBounds, rect, transform, progress, 0)
             : renderLayerToPlane_u16_generic(source, destination, sourceBounds, rect, transform, progress, 0, true);
  case ElementTypes::Float32:
    return variant == 0 ? renderLayerToPlane_f32_bit1(source, destination, sourceBounds, rect, transform, progress, 0)
           : variant == 1
             ? renderLayerToPlane_f32_bit1bit11(source, destination, sourceBounds, rect, transform, progress, 0)
             : renderLayerToPlane_f32_generic(source, destination, sourceBounds, rect, transform, progress, 0, true);
  default:
    return true;
  }
}

bool drawTransformedPixels(const PixelPlane& source, PixelPlane& destination, const Rect& rect,
                           const DAffineTransform& transform, int variant, BaseProgressData* progress)
{
  switch (source.colorChannelType()) {
  case ElementTypes::UInt8:
    return variant == 0   ? drawTransformedPixels_u8_bit1(source, destination, rect, transform, progress, nullptr)
           : variant == 1 ? drawTransformedPixels_u8_bit1bit11(source, destination, rect, transform, progress, nullptr)
                          : drawTransformedPixels_u8_generic(source, destination, rect, transform, progress, nullptr);
  case ElementTypes::UInt16:
    return variant == 0   ? drawTransformedPixels_u16_bit1(source, destination, rect, transform, progress, nullptr)
           : variant == 1 ? drawTransformedPixels_u16_bit1bit11(source, destination, rect, transform, progress, nullptr)
                          : drawTransformedPixels_u16_generic(source, destination, rect, transform, progress, nullptr);
  case ElementTypes::Float32:
    return variant == 0   ? drawTransformedPixels_f32_bit1(source, destination, rect, transform, progress, nullptr)
           : variant == 1 ? drawTransformedPixels_f32_bit1bit11(source, destination, rect, transform, progress, nullptr)
                          : drawTransformedPixels_f32_generic(source, destination, rect, transform, progress, nullptr);
  default:
    return true;
  }
}

} // namespace Orbel::Document
