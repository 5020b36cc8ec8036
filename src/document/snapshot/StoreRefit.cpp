#include "document/snapshot/StoreRefit.h"

#include <algorithm>
#include <cstdint>
#include <limits>

namespace Orbel::Document {

namespace {

int clampInt(int64_t v)
{
  return int(std::clamp<int64_t>(v, std::numeric_limits<int>::min(), std::numeric_limits<int>::max()));
}

int64_t floor64(int64_t v)
{
  return v & ~int64_t(63);
}

} // namespace

StoreRefit PlanStoreRefit(const QSize& storeSize, const QPoint& origin, const Rect& content, const QPoint& move,
                          const QSize& document, bool crop)
{
  StoreRefit plan;
  const bool haveContent = !content.isEmpty();
  const Rect r = haveContent ? content : Rect(0, 0, storeSize.width(), storeSize.height());
  // Computed in 64 bits: origins and offsets near the int limits must not wrap.
  const int64_t tx = int64_t(origin.x()) + move.x() + r.left;
  const int64_t ty = int64_t(origin.y()) + move.y() + r.top;
  const int64_t fx = int64_t(origin.x()) + move.x() + r.right;
  const int64_t fy = int64_t(origin.y()) + move.y() + r.bottom;
  const int64_t w = document.width();
  const int64_t h = document.height();

  int64_t ox = 0, oy = 0, ex = w, ey = h;
  if (!crop && !r.isEmpty()) {
    if (w > 0 && h > 0) {
      ox = std::min<int64_t>(tx, 0);
      oy = std::min<int64_t>(ty, 0);
      ex = std::max(fx, w);
      ey = std::max(fy, h);
    } else {
      ox = tx;
      oy = ty;
      ex = fx;
      ey = fy;
    }
  }
  const int64_t gx = floor64(ox);
  const int64_t gy = floor64(oy);
  plan.origin = QPoint(clampInt(gx), clampInt(gy));
  plan.size = QSize(clampInt(std::max<int64_t>(ex - gx, 0)), clampInt(std::max<int64_t>(ey - gy, 0)));
  plan.place = QPoint(clampInt(tx - gx), clampInt(ty - gy));
  plan.kept = r;
  plan.copyKept = haveContent;

  plan.rebuild = !(plan.size == storeSize && plan.origin == origin && plan.place == QPoint(r.left, r.top));
  if (haveContent) {
    int64_t l = tx - gx, t = ty - gy;
    int64_t rr = l + (int64_t(r.right) - r.left), b = t + (int64_t(r.bottom) - r.top);
    if (crop) {
      l = std::max<int64_t>(l, 0);
      t = std::max<int64_t>(t, 0);
      rr = std::min(rr, w);
      b = std::min(b, h);
    }
    const Rect placed(clampInt(l), clampInt(t), clampInt(rr), clampInt(b));
    plan.bounds = placed.isEmpty() ? Rect() : placed;
  }
  return plan;
}

Rect UniteBounds(const Rect& a, const Rect& b)
{
  if (b.isEmpty())
    return a;
  if (a.isEmpty())
    return b;
  return a.bounding(b);
}

} // namespace Orbel::Document
