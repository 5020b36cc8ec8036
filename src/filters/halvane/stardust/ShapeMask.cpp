#include "filters/halvane/stardust/ShapeMask.h"

#include <QtGlobal>

#include <algorithm>
#include <atomic>
#include <cmath>
#include <limits>

namespace Orbel::Document::Filters::ns_Halvane {

int maskRadiusInt(float radius) {
  // Negative and NaN radii end at 0 either way; checking first keeps the
  // float-to-int truncation defined.
  if (!(radius >= 0.0f))
    return 0;
  const float rounded = radius + 0.5f;
  if (!(rounded < static_cast<float>(kMaxMaskRadius))) {
    qCritical("maskRadiusInt(): radius %g is too large, using %d", static_cast<double>(radius),
              kMaxMaskRadius);
    return kMaxMaskRadius;
  }
  return static_cast<int>(rounded);
}

void clearMask(MatrixDynamic<double>& mask, int sz) {
  mask.resize(sz, sz);
  mask.fill(0.0);
}

double outlineDistance(const OutlinePoints& outline, double x, double y) {
  double best = std::numeric_limits<double>::infinity();
  for (const OutlinePoint& p : outline) {
    const double dx = p.x - x;
    const double dy = p.y - y;
    const double d2 = dx * dx + dy * dy;
    if (d2 < best)
      best = d2;
  }
  return std::sqrt(best);
}

namespace {
std::atomic<bool> outlineBruteForce{false};
} // namespace

void OutlineIndex::setBruteForce(bool on) {
  outlineBruteForce.store(on, std::memory_order_relaxed);
}

bool OutlineIndex::bruteForce() {
  return outlineBruteForce.load(std::memory_order_relaxed);
}

OutlineIndex::OutlineIndex(const OutlinePoints& outline) {
  // Points with a NaN or infinite coordinate never make the minimum (their
  // squared distance is never below another's), so they are left out.
  points_.reserve(outline.size());
  for (const OutlinePoint& p : outline)
    if (std::isfinite(p.x) && std::isfinite(p.y))
      points_.push_back(p);
  if (!points_.empty()) {
    nodes_.reserve(points_.size() / 4 + 1);
    build(0, static_cast<int>(points_.size()));
  }
}

int OutlineIndex::build(int first, int end) {
  constexpr int kLeafPoints = 8;
  const int index = static_cast<int>(nodes_.size());
  nodes_.push_back(Node{0, 0, 0, 0, first, end, -1, -1});
  Node n = nodes_.back();
  n.minX = n.maxX = points_[static_cast<size_t>(first)].x;
  n.minY = n.maxY = points_[static_cast<size_t>(first)].y;
  for (int k = first + 1; k < end; ++k) {
    const OutlinePoint& p = points_[static_cast<size_t>(k)];
    n.minX = std::min(n.minX, p.x);
    n.maxX = std::max(n.maxX, p.x);
    n.minY = std::min(n.minY, p.y);
    n.maxY = std::max(n.maxY, p.y);
  }
  if (end - first > kLeafPoints) {
    const bool alongX = n.maxX - n.minX >= n.maxY - n.minY;
    const int middle = first + (end - first) / 2;
    std::nth_element(points_.begin() + first, points_.begin() + middle, points_.begin() + end,
                     [alongX](const OutlinePoint& a, const OutlinePoint& b) { return alongX ? a.x < b.x : a.y < b.y; });
    // Depth is log2 of the point count, so the recursion stays shallow.
    n.left = build(first, middle);
    n.right = build(middle, end);
  }
  nodes_[static_cast<size_t>(index)] = n;
  return index;
}

double OutlineIndex::distance(double x, double y) {
  if (nodes_.empty() || !std::isfinite(x) || !std::isfinite(y) || bruteForce())
    return outlineDistance(points_, x, y);

  // Rounding is monotonic: a point at least gx and gy away along the axes
  // has a squared distance, computed as below, of at least this bound.
  auto bound = [x, y](const Node& n) {
    const double gx = n.minX > x ? n.minX - x : (n.maxX < x ? x - n.maxX : 0.0);
    const double gy = n.minY > y ? n.minY - y : (n.maxY < y ? y - n.maxY : 0.0);
    return gx * gx + gy * gy;
  };

  // The previous query's nearest point is a real candidate: starting from
  // its distance only prunes more, and the minimum stays the same.
  size_t nearest = last_;
  double best;
  {
    const OutlinePoint& p = points_[nearest];
    const double dx = p.x - x;
    const double dy = p.y - y;
    best = dx * dx + dy * dy;
  }
  int stack[128];
  int top = 0;
  stack[top++] = 0;
  while (top > 0) {
    const Node& n = nodes_[static_cast<size_t>(stack[--top])];
    if (bound(n) >= best)
      continue;
    if (n.left < 0) {
      for (int k = n.first; k < n.end; ++k) {
        const OutlinePoint& p = points_[static_cast<size_t>(k)];
        const double dx = p.x - x;
        const double dy = p.y - y;
        const double d2 = dx * dx + dy * dy;
        if (d2 < best) {
          best = d2;
          nearest = static_cast<size_t>(k);
        }
      }
      continue;
    }
    // The nearer child is searched first: it tightens best for the other.
    const Node& l = nodes_[static_cast<size_t>(n.left)];
    const Node& r = nodes_[static_cast<size_t>(n.right)];
    if (bound(l) <= bound(r)) {
      stack[top++] = n.right;
      stack[top++] = n.left;
    } else {
      stack[top++] = n.left;
      stack[top++] = n.right;
    }
  }
  last_ = nearest;
  return std::sqrt(best);
}

void logMaskBuild(const char* generator, int radiusInt, int sz, int outlinePoints) {
  qWarning("%s(): radius_int = %d, sz = %d x %d, curv_vector.size() = %d\n", generator, radiusInt, sz,
           sz, outlinePoints);
}

double maskExp(double argument) {
  return static_cast<double>(std::exp(static_cast<float>(argument)));
}

double softEdgeProfile(bool inside, double d, double edgeWidth, int radiusInt) {
  const double k = edgeWidth * edgeWidth + 0.0001;
  if (inside) {
    if (d > edgeWidth)
      return 1.0;
    const double t = d - edgeWidth;
    return maskExp(-(t * t) / k);
  }
  if (d <= radiusInt) {
    const double t = d + edgeWidth;
    return maskExp(-(t * t) / k);
  }
  return 0.0;
}

double innerBandProfile(double d, double bandWidth, double creamy) {
  if (d <= bandWidth)
    return 1.0;
  const double d2 = d * d;
  const double e2 = bandWidth * bandWidth;
  const double outer2 = (bandWidth + 1.0) * (bandWidth + 1.0);
  if (d2 <= outer2) {
    const double u = (d2 - e2) / (outer2 - e2);
    return (1.0 - u) + u * (1.0 - creamy);
  }
  return 0.0;
}

namespace {

// trunc(v) kept inside [0, size - 1] (NaN gives 0).
int clampedIndex(float v, int size) {
  if (!(v >= 0.0f))
    return 0;
  if (!(v < static_cast<float>(size)))
    return size - 1;
  return static_cast<int>(v);
}

} // namespace

float sampleMaskBilinear(const MatrixDynamic<double>& mask, float mx, float my) {
  const int w = mask.width;
  const int h = mask.height;
  if (w <= 0 || h <= 0 || mask.elementCount() > mask.storage.size())
    return 0.0f;
  // Coordinates inside the mask truncate exactly as the formula asks; the
  // clamp only keeps stray ones (and the neighbours at the far edge) in it.
  const int ix = clampedIndex(mx, w);
  const int iy = clampedIndex(my, h);
  const int ix1 = std::min(ix + 1, w - 1);
  const int iy1 = std::min(iy + 1, h - 1);
  const double fx = static_cast<double>(mx - static_cast<float>(ix));
  const double fy = static_cast<double>(my - static_cast<float>(iy));
  const double q = mask.at(ix, iy) * (1.0 - fx) * (1.0 - fy) + mask.at(ix, iy1) * (1.0 - fx) * fy +
                   mask.at(ix1, iy) * fx * (1.0 - fy) + mask.at(ix1, iy1) * fx * fy;
  return static_cast<float>(q);
}

} // namespace Orbel::Document::Filters::ns_Halvane
