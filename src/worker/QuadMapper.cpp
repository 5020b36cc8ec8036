#include "worker/QuadMapper.h"

#include <algorithm>
#include <cmath>
#include <vector>

namespace Orbel {

namespace {

using Point = QuadMapper::Point;

double cross(const Point& a, const Point& b)
{
  return a.x * b.y - a.y * b.x;
}

Point minus(const Point& a, const Point& b)
{
  return {a.x - b.x, a.y - b.y};
}

// Inside (or on the border of) a quad of either winding: the point lies on
// the same side of all four edges. Zero products count with the
// non-negative side only.
bool insideQuad(const Point quad[4], const Point& p)
{
  int negative = 0;
  for (int i = 0; i < 4; ++i) {
    const Point& start = quad[i];
    const Point& end = quad[(i + 1) % 4];
    if (cross(minus(end, start), minus(p, start)) < 0)
      ++negative;
  }
  return negative == 0 || negative == 4;
}

// The single-precision constants the program has always used.
const double kParallel = double(1e-6f);
const double kWiden = double(1e-5f);

} // namespace

void transformUnitScales(const DAffineTransform& t, double& scaleX, double& scaleY)
{
  const Point o = t.map(0, 0);
  const Point x = t.map(1, 0);
  const Point y = t.map(0, 1);
  scaleX = std::hypot(x.x - o.x, x.y - o.y);
  scaleY = std::hypot(y.x - o.x, y.y - o.y);
}

bool QuadMapper::isConvex(const Point quad[4])
{
  for (int i = 0; i < 4; ++i) {
    const Point& a = quad[i];
    const Point edge = minus(quad[(i + 1) % 4], a);
    const double s1 = cross(edge, minus(quad[(i + 2) % 4], a));
    const double s2 = cross(edge, minus(quad[(i + 3) % 4], a));
    if ((s1 < 0 && s2 > 0) || (s1 > 0 && s2 < 0))
      return false;
  }
  return true;
}

void QuadMapper::build(const DAffineTransform& result, const DAffineTransform& forward, const Rect& area,
                       const Rect& source, Rect& bounds)
{
  const Point q[4] = {forward.map(source.left, source.top), forward.map(source.right, source.top),
                      forward.map(source.right, source.bottom), forward.map(source.left, source.bottom)};
  const Point r[4] = {{area.left, area.top}, {area.right, area.top}, {area.right, area.bottom},
                      {area.left, area.bottom}};

  std::vector<Point> points;
  points.reserve(24);
  const auto collect = [&](const Point& p) { points.push_back(result.map(p)); };

  for (int k = 0; k < 4; ++k) {
    if (insideQuad(r, q[k]))
      collect(q[k]);
    if (insideQuad(q, r[k]))
      collect(r[k]);
    // Crossings of the area's edge R[k] -> R[k-1] with each edge Q[i] -> Q[i-1].
    const Point& ra = r[k];
    const Point d1 = minus(r[(k + 3) % 4], ra);
    for (int i = 0; i < 4; ++i) {
      const Point& qa = q[i];
      const Point d2 = minus(q[(i + 3) % 4], qa);
      const double det = cross(d1, d2);
      if (!(std::fabs(det) > kParallel))
        continue;
      const Point w = minus(qa, ra);
      const double t = cross(w, d2) / det;
      const double u = cross(w, d1) / det;
      if (t >= 0 && t <= 1 && u >= 0 && u <= 1)
        collect({ra.x + t * d1.x, ra.y + t * d1.y});
    }
  }

  if (points.size() < 3) {
    bounds = Rect(0, 0, 0, 0);
    return;
  }
  // Equal coordinates of the first two points are moved apart by the
  // widening step so that the box starts non-empty.
  Point second = points[1];
  if (second.x == points[0].x)
    second.x += kWiden;
  if (second.y == points[0].y)
    second.y += kWiden;
  Rect box(std::min(points[0].x, second.x), std::min(points[0].y, second.y), std::max(points[0].x, second.x),
           std::max(points[0].y, second.y));
  for (std::size_t i = 2; i < points.size(); ++i) {
    const Point& p = points[i];
    if (box.left >= box.right || box.top >= box.bottom) {
      box = Rect(p.x, p.y, p.x + kWiden, p.y + kWiden);
    } else {
      box.left = std::min(box.left, p.x);
      box.top = std::min(box.top, p.y);
      box.right = std::max(box.right, p.x + kWiden);
      box.bottom = std::max(box.bottom, p.y + kWiden);
    }
  }
  bounds = box;
}

} // namespace Orbel
