#include "filters/halvane/elements/ElementRaster.h"

#include <algorithm>
#include <atomic>
#include <iterator>
#include <cmath>
#include <limits>

namespace Orbel::Document::Filters::ns_Halvane {

namespace {

constexpr double kBoxEpsilon = 1e-5;

} // namespace

BoxD BoxD::ofPoints(Orbel::Detail::PointT<double> a, Orbel::Detail::PointT<double> b) {
  if (a.x == b.x)
    b.x += kBoxEpsilon;
  if (a.y == b.y)
    b.y += kBoxEpsilon;
  BoxD box;
  box.minX = std::min(a.x, b.x);
  box.maxX = std::max(a.x, b.x);
  box.minY = std::min(a.y, b.y);
  box.maxY = std::max(a.y, b.y);
  return box;
}

void BoxD::grow(Orbel::Detail::PointT<double> p) {
  if (isEmpty()) {
    minX = p.x;
    minY = p.y;
    maxX = p.x + kBoxEpsilon;
    maxY = p.y + kBoxEpsilon;
    return;
  }
  minX = std::min(minX, p.x);
  minY = std::min(minY, p.y);
  maxX = std::max(maxX, p.x + kBoxEpsilon);
  maxY = std::max(maxY, p.y + kBoxEpsilon);
}

BoxF BoxD::toBoxF() const {
  return BoxF{static_cast<float>(minX), static_cast<float>(minY), static_cast<float>(maxX),
              static_cast<float>(maxY)};
}

BoxF MapRectBounds(Orbel::Detail::RectT<int> r, const DAffineTransform& t) {
  const double left = r.left, top = r.top, right = r.right, bottom = r.bottom;
  BoxD box = BoxD::ofPoints(t.map(left, top), t.map(right, bottom));
  box.grow(t.map(right, top));
  box.grow(t.map(left, bottom));
  return box.toBoxF();
}

AureolePower::AureolePower(double power) : p(static_cast<float>(power)) {
  const float f = p - std::floor(p);
  if (f <= 0.001f || f >= 0.999f) {
    const int rounded = TruncToInt(p >= 0.0f ? p + 0.5f : p - 0.5f);
    n = rounded >= 1 ? rounded : 0;
  } else if (p >= 1.0f && f == 0.5f) {
    half = TruncToInt(std::floor(p));
  }
}

float AureolePower::farBeyondCut() const {
  if (!(p > 0.0f))
    return std::numeric_limits<float>::infinity();
  return static_cast<float>(std::pow(std::log(1.0 / static_cast<double>(kMinContribution)) + 1.0,
                                     1.0 / static_cast<double>(p)));
}

float LensEdgeCut(float e, float scale) {
  thread_local float lastE = -1.0f, lastScale = 0.0f, lastCut = 0.0f;
  if (e == lastE && scale == lastScale)
    return lastCut;
  float cut = 0.0f;
  if (e > 0.0f && std::isfinite(e) && scale > 0.0f && std::isfinite(scale)) {
    const double E = e;
    const auto curve = [E, scale](double t) { return scale * std::pow(t, E) * (E + 1.0 - E * t); };
    const double limit = 0.5 * static_cast<double>(kMinContribution);
    // The curve rises monotonically over 0..1: bisect for where it meets
    // the limit, keeping the lower end.
    double lo = 0.0, hi = 1.0;
    if (curve(hi) > limit) {
      for (int i = 0; i < 160; ++i) {
        const double mid = 0.5 * (lo + hi);
        (curve(mid) <= limit ? lo : hi) = mid;
      }
      cut = static_cast<float>(lo);
      if (static_cast<double>(cut) > lo)
        cut = std::nextafter(cut, 0.0f);
    }
  }
  lastE = e;
  lastScale = scale;
  lastCut = cut;
  return cut;
}

float AureoleReach(const BoxF& localBounds, float S, const AureolePower& power) {
  // A zero width (a map without the key) would never step outwards.
  if (!(S > 0.0f))
    return 0.0f;
  const float ext = static_cast<float>(
      TruncToInt(std::max(localBounds.maxX - localBounds.minX, localBounds.maxY - localBounds.minY)));
  float r = S;
  while (ext > r) {
    if (AureoleFalloff(r / S, power) < kMinContribution)
      break;
    const float next = r + S;
    if (next == r) // S is lost in r: the search can go no further
      break;
    r = next;
  }
  return r;
}

namespace {

using PointD = Orbel::Detail::PointT<double>;

std::atomic<bool> g_linesForced{false};
std::atomic<bool> g_everyTileMarked{false};

double crossOf(PointD o, PointD a, PointD b) { return (a.x - o.x) * (b.y - o.y) - (a.y - o.y) * (b.x - o.x); }

// The convex hull, counter-clockwise (Andrew's monotone chain); fewer than
// three points when they lie on one line.
std::vector<PointD> hullOf(std::vector<PointD> points) {
  std::sort(points.begin(), points.end(),
            [](PointD p, PointD q) { return p.x < q.x || (p.x == q.x && p.y < q.y); });
  if (points.size() < 3)
    return points;
  std::vector<PointD> hull(2 * points.size());
  size_t k = 0;
  for (size_t i = 0; i < points.size(); ++i) {
    while (k >= 2 && crossOf(hull[k - 2], hull[k - 1], points[i]) <= 0.0)
      --k;
    hull[k++] = points[i];
  }
  for (size_t i = points.size() - 1, lower = k + 1; i-- > 0;) {
    while (k >= lower && crossOf(hull[k - 2], hull[k - 1], points[i]) <= 0.0)
      --k;
    hull[k++] = points[i];
  }
  hull.resize(k - 1);
  return hull;
}

} // namespace

namespace MarkDetail {
void setLinesForced(bool forced) { g_linesForced.store(forced); }
bool linesForced() { return g_linesForced.load(); }
void setEveryTileMarkedForced(bool forced) { g_everyTileMarked.store(forced); }
} // namespace MarkDetail

bool IsWideBand(std::initializer_list<PointD> corners, int tilesX, int tilesY) {
  if (g_linesForced.load(std::memory_order_relaxed))
    return false;
  const double side = 64.0 * std::max(tilesX, tilesY);
  const double lo = -kWideMarkExtent * side, hi = (1.0 + kWideMarkExtent) * side;
  for (const PointD& p : corners)
    if (!(p.x >= lo && p.x <= hi && p.y >= lo && p.y <= hi))
      return true;
  return false;
}

void MarkHullTiles(int index, std::initializer_list<PointD> corners, SegmentTileGrid& grid, int tilesX, int tilesY) {
  if (g_everyTileMarked.load(std::memory_order_relaxed)) {
    for (std::set<int>& tile : grid)
      tile.insert(index);
    return;
  }
  for (const PointD& p : corners)
    if (std::isnan(p.x) || std::isnan(p.y))
      return;
  const std::vector<PointD> hull = hullOf(corners);
  if (hull.empty())
    return;
  double minX = hull[0].x, maxX = minX, minY = hull[0].y, maxY = minY;
  for (const PointD& p : hull) {
    minX = std::min(minX, p.x);
    maxX = std::max(maxX, p.x);
    minY = std::min(minY, p.y);
    maxY = std::max(maxY, p.y);
  }
  // Tiles widened by a pixel, so that rounding at an edge keeps a tile.
  constexpr double kPad = 1.0;
  const auto firstTile = [](double v, int count) {
    return static_cast<int>(std::clamp(std::floor((v - kPad) / 64.0), 0.0, static_cast<double>(count)));
  };
  const auto endTile = [](double v, int count) {
    return static_cast<int>(std::clamp(std::floor((v + kPad) / 64.0) + 1.0, 0.0, static_cast<double>(count)));
  };
  const int x0 = firstTile(minX, tilesX), x1 = endTile(maxX, tilesX);
  const int y0 = firstTile(minY, tilesY), y1 = endTile(maxY, tilesY);
  for (int ty = y0; ty < y1; ++ty) {
    for (int tx = x0; tx < x1; ++tx) {
      const double left = 64.0 * tx - kPad, right = 64.0 * (tx + 1) + kPad;
      const double top = 64.0 * ty - kPad, bottom = 64.0 * (ty + 1) + kPad;
      const PointD box[4] = {{left, top}, {right, top}, {left, bottom}, {right, bottom}};
      // Separated when the whole tile lies outside one edge of the hull.
      bool separated = false;
      for (size_t e = 0; e < hull.size() && !separated && hull.size() >= 3; ++e) {
        const PointD a = hull[e], b = hull[(e + 1) % hull.size()];
        separated = std::all_of(std::begin(box), std::end(box), [&](PointD c) { return crossOf(a, b, c) < 0.0; });
      }
      if (hull.size() == 2) {
        // A segment: separated when the tile lies wholly on one side of it.
        int above = 0, below = 0;
        for (const PointD& c : box) {
          const double side = crossOf(hull[0], hull[1], c);
          above += side > 0.0;
          below += side < 0.0;
        }
        separated = above == 4 || below == 4;
      }
      if (!separated)
        grid[static_cast<size_t>(ty) * static_cast<size_t>(tilesX) + static_cast<size_t>(tx)].insert(index);
    }
  }
}

void MarkSegmentTiles(int index, Orbel::Detail::PointT<float> a, Orbel::Detail::PointT<float> b,
                      SegmentTileGrid& grid, int tilesX, int tilesY) {
  if (g_everyTileMarked.load(std::memory_order_relaxed)) {
    for (std::set<int>& tile : grid)
      tile.insert(index);
    return;
  }
  if (std::isnan(a.x) || std::isnan(a.y) || std::isnan(b.x) || std::isnan(b.y))
    return;
  Orbel::Detail::PointT<float> bRaised = b;
  if (a.x == b.x)
    bRaised.x += 1e-5f;
  if (a.y == b.y)
    bRaised.y += 1e-5f;
  const int startX = TruncToInt(std::min(a.x, bRaised.x) / 64.0f);
  const int endX = TruncToInt(std::max(a.x, bRaised.x) / 64.0f);
  const int startY = TruncToInt(std::min(a.y, bRaised.y) / 64.0f);
  const int endY = TruncToInt(std::max(a.y, bRaised.y) / 64.0f);
  if (startX > endX || startY > endY)
    return;
  const int x0 = std::max(startX, 0), x1 = std::min(endX, tilesX - 1) + 1;
  const int y0 = std::max(startY, 0), y1 = std::min(endY, tilesY - 1) + 1;

  // The line misses a tile when all four corners lie strictly on one side.
  const double ax = a.x, ay = a.y, bx = b.x, by = b.y;
  for (int ty = y0; ty < y1; ++ty) {
    for (int tx = x0; tx < x1; ++tx) {
      int above = 0, below = 0;
      for (int corner = 0; corner < 4; ++corner) {
        const double X = 64.0 * (tx + (corner & 1));
        const double Y = 64.0 * (ty + (corner >> 1));
        const double c = (Y - by) * (X - ax) - (Y - ay) * (X - bx);
        above += c > 0.0;
        below += c < 0.0;
      }
      if (above == 4 || below == 4)
        continue;
      grid[static_cast<size_t>(ty) * static_cast<size_t>(tilesX) + static_cast<size_t>(tx)].insert(
          index);
    }
  }
}

const std::set<int>* SegmentTilesAt(const SegmentTileGrid& grid, int imageWidth,
                                    const Orbel::Detail::RectT<int>& tileRect) {
  const int tilesX = SegmentTileCount(imageWidth);
  if (tileRect.left < 0 || tileRect.top < 0 || tileRect.left / 64 >= tilesX)
    return nullptr;
  const size_t entry = static_cast<size_t>(tileRect.top / 64) * static_cast<size_t>(tilesX) +
                       static_cast<size_t>(tileRect.left / 64);
  if (entry >= grid.size() || grid[entry].empty())
    return nullptr;
  return &grid[entry];
}

DAffineTransform MultiplyTransforms(const DAffineTransform& a, const DAffineTransform& b) {
  return DAffineTransform::Multiply(a, b);
}

DAffineTransform InvertTransform(const DAffineTransform& m) { return m.inverted(); }

void PrependTranslate(DAffineTransform& m, double dx, double dy) {
  DAffineTransform t;
  t.m31 = dx;
  t.m32 = dy;
  m = MultiplyTransforms(t, m);
}

void PrependRotate(DAffineTransform& m, double degrees) {
  const double a = degrees * kDegreesToRadians;
  const double c = std::cos(a), s = std::sin(a);
  DAffineTransform t;
  t.m11 = c;
  t.m12 = s;
  t.m21 = -s;
  t.m22 = c;
  m = MultiplyTransforms(t, m);
}

void PrependScale(DAffineTransform& m, double sx, double sy) {
  DAffineTransform t;
  t.m11 = sx;
  t.m22 = sy;
  m = MultiplyTransforms(t, m);
}

DAffineTransform ElementPlacement(double cx, double cy, double rootAngle, double rootScaleX,
                                  double rootScaleY, double angle, double scaleX, double scaleY) {
  DAffineTransform m;
  PrependTranslate(m, cx, cy);
  PrependRotate(m, rootAngle);
  PrependScale(m, rootScaleX, rootScaleY);
  PrependRotate(m, angle);
  PrependScale(m, scaleX, scaleY);
  return m;
}

} // namespace Orbel::Document::Filters::ns_Halvane
