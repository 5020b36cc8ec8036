#include "filters/halvane/stardust/HeartMask.h"

#include "filters/halvane/elements/Angles.h"

#include <cmath>

namespace Orbel::Document::Filters::ns_Halvane {

namespace {

// Half-away rounding of a value known to be finite and small (the centre
// offset is at most 5/12 of a capped radius).
int roundHalfAway(double v) {
  return static_cast<int>(v >= 0.0 ? v + 0.5 : v - 0.5);
}

// Creamy values outside 0..1 would push ring values out of 0..1; NaN falls
// back to the control's default.
float saneCreamy(float g) {
  if (std::isnan(g))
    return 0.5f;
  return g < 0.0f ? 0.0f : (g > 1.0f ? 1.0f : g);
}

// Direction of the pixel relative to the heart's axis, in (-pi, pi].
double pixelAngle(int dx, int dy, double phi) {
  double theta = std::atan2(static_cast<double>(dy), static_cast<double>(dx)) + phi;
  if (theta > 2.0 * kPi)
    theta -= 2.0 * kPi;
  if (theta < -kPi)
    theta += 2.0 * kPi;
  if (theta > kPi)
    theta -= 2.0 * kPi;
  return theta;
}

double radiusFrom(int dx, int dy) {
  return std::sqrt(static_cast<double>(dx * dx + dy * dy));
}

HeartOutline prepare(MatrixDynamic<double>& mask, const char* name, float a, float phi) {
  HeartOutline heart = heartOutline(a, phi);
  clearMask(mask, heart.sz);
  logMaskBuild(name, heart.radiusInt, heart.sz, static_cast<int>(heart.points.size()));
  return heart;
}

} // namespace

HeartOutline heartOutline(float a, float phi) {
  HeartOutline heart;
  if (!(a >= 0.0f))
    a = 0.0f;
  heart.radiusInt = maskRadiusInt(a); // logs the cap for a wild radius
  if (a > static_cast<float>(kMaxMaskRadius))
    a = static_cast<float>(kMaxMaskRadius);
  if (!std::isfinite(phi))
    phi = 0.0f;
  heart.radius = a;
  heart.angle = phi;
  heart.sz = 2 * heart.radiusInt + 1;

  const double c = static_cast<double>(a) / kPi;
  heart.growth = c;
  const double step0 = (1.0 / c) * 0.25;
  const double step1 = 2.0 * step0;
  const double phiD = static_cast<double>(phi);

  const double cosPart = static_cast<double>(a * std::cos(phi));
  const double sinPart = static_cast<double>(a * std::sin(phi));
  heart.centreX = roundHalfAway(heart.radiusInt + cosPart * 5.0 / 12.0);
  heart.centreY = roundHalfAway(heart.radiusInt - sinPart * 5.0 / 12.0);

  const double x0 = heart.centreX;
  const double y0 = heart.centreY;
  auto add = [&](double t) {
    const double r = c * std::fabs(t);
    heart.points.push_back({x0 + r * std::cos(t - phiD), y0 + r * std::sin(t - phiD)});
  };

  // Coarse near the notch, where the arms turn slowly, finer towards the tip.
  heart.points.reserve(static_cast<size_t>(6.0 * a) + 8);
  double t = step0;
  for (; t <= kPi / 2.0; t += step1)
    add(t);
  for (; t <= kPi; t += step0)
    add(t);
  add(kPi); // the tip, once for both arms
  t = -step0;
  for (; t >= -kPi / 2.0; t -= step1)
    add(t);
  for (; t >= -kPi; t -= step0)
    add(t);
  return heart;
}

void GetMaskHeart(MatrixDynamic<double>& mask, float a, float phi, float creamy) {
  const HeartOutline heart = prepare(mask, "GetMaskHeart", a, phi);
  OutlineIndex index(heart.points);
  const float g = saneCreamy(creamy);
  const double edge = 2.0 * static_cast<double>(heart.radius * g) / kPi;
  const double phiD = static_cast<double>(heart.angle);
  for (int j = 0; j < heart.sz; ++j) {
    for (int i = 0; i < heart.sz; ++i) {
      const int dx = i - heart.centreX;
      const int dy = j - heart.centreY;
      const bool inside = heart.growth * std::fabs(pixelAngle(dx, dy, phiD)) >= radiusFrom(dx, dy);
      const double d = index.distance(i, j);
      mask.at(i, j) = softEdgeProfile(inside, d, edge, heart.radiusInt);
    }
  }
}

void GetMaskHeartRing(MatrixDynamic<double>& mask, float a, float phi, float creamy) {
  const HeartOutline heart = prepare(mask, "GetMaskHeartRing", a, phi);
  OutlineIndex index(heart.points);
  const float g = saneCreamy(creamy);
  const double band = static_cast<double>(1.0f - g) * (static_cast<double>(heart.radius) * 5.0 / 12.0);
  const double phiD = static_cast<double>(heart.angle);
  for (int j = 0; j < heart.sz; ++j) {
    for (int i = 0; i < heart.sz; ++i) {
      const int dx = i - heart.centreX;
      const int dy = j - heart.centreY;
      const double rr = radiusFrom(dx, dy);
      const double curve = heart.growth * std::fabs(pixelAngle(dx, dy, phiD));
      if (curve >= rr) {
        mask.at(i, j) = innerBandProfile(index.distance(i, j), band, g);
      } else if (rr <= curve + 1.0) {
        // One-pixel anti-aliased rim outside the outline.
        const double d = index.distance(i, j);
        mask.at(i, j) = d <= 1.0 ? 1.0 - d : 0.0;
      }
    }
  }
}

void GetMaskHeartRing2(MatrixDynamic<double>& mask, float a, float phi, float creamy) {
  const HeartOutline heart = prepare(mask, "GetMaskHeartRing2", a, phi);
  OutlineIndex index(heart.points);
  const float g = saneCreamy(creamy);
  const double width =
      static_cast<double>(1.0f - g) * (static_cast<double>(heart.radius) * 5.0 / 12.0) + 1.0;
  const double disc = static_cast<double>(heart.radius) + 1.0;
  for (int j = 0; j < heart.sz; ++j) {
    for (int i = 0; i < heart.sz; ++i) {
      // The fade is round about the mask centre, not the notch.
      const double rr = radiusFrom(i - heart.radiusInt, j - heart.radiusInt);
      if (rr > disc)
        continue;
      const double d = index.distance(i, j);
      if (d < 2.0 * width)
        mask.at(i, j) = (1.0 - rr / disc) * maskExp(-(d * d) / (width * width));
    }
  }
}

} // namespace Orbel::Document::Filters::ns_Halvane
