#include "filters/halvane/ShapeMask.h"

#include <QtGlobal>

#include <algorithm>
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
