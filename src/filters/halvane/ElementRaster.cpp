#include "filters/halvane/ElementRaster.h"

#include <algorithm>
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

void MarkSegmentTiles(int index, Orbel::Detail::PointT<float> a, Orbel::Detail::PointT<float> b,
                      SegmentTileGrid& grid, int tilesX, int tilesY) {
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

} // namespace Orbel::Document::Filters::ns_Halvane
