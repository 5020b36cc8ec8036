#include "gradient/GradientGeometry.h"

#include <cmath>

namespace Orbel::DataStorage {

void gradientPoints(sGradientGeometry& geometry, const sGradientFill& fill, const Detail::RectT<int>& rect)
{
  geometry.kind = fill.kind;
  geometry.opacity = fill.opacity;
  geometry.reserved = fill.reserved;
  geometry.reverse = fill.reverse;
  geometry.dither = fill.dither;
  if (rect.right <= rect.left || rect.bottom <= rect.top) {
    geometry.startX = geometry.startY = geometry.endX = geometry.endY = 0.0;
    return;
  }
  const double l = rect.left;
  const double t = rect.top;
  const double r = rect.right;
  const double b = rect.bottom;
  const double w = r - l;
  const double h = b - t;
  const double px = fill.offsetX * w + (r + l) * 0.5;
  const double py = fill.offsetY * h + (t + b) * 0.5;
  const double a = fill.angle * 0.017453292519943295;
  const double c = std::cos(a);
  const double s = std::sin(a);
  // Half the extent through the rectangle's own centre along the direction;
  // a component within the tolerance counts as zero.
  const double eps = double(1e-6f);
  double e = 0.0;
  const bool horizontal = std::fabs(c) > eps;
  const bool vertical = std::fabs(s) > eps;
  if (horizontal && vertical) {
    const double ex = std::fabs((0.5 * w) / c);
    const double ey = std::fabs((h * 0.5) / s);
    e = ex < ey ? ex : ey;
  } else if (horizontal) {
    e = std::fabs((0.5 * w) / c);
  } else if (vertical) {
    e = std::fabs((h * 0.5) / s);
  }
  const double radius = fill.scale * e;
  const double vx = radius * c;
  const double vy = radius * s;
  // y grows downwards, so the direction's y is negated.
  if (fill.kind == int32_t(GradientKind::Linear)) {
    geometry.startX = px - vx;
    geometry.startY = py + vy;
  } else {
    geometry.startX = px;
    geometry.startY = py;
  }
  geometry.endX = px + vx;
  geometry.endY = py - vy;
}

} // namespace Orbel::DataStorage
