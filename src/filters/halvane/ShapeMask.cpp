#include "filters/halvane/ShapeMask.h"

#include <QtGlobal>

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

} // namespace Orbel::Document::Filters::ns_Halvane
