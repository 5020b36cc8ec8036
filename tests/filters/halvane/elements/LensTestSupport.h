#pragma once
// Double-precision writings of the lens kinds' colour rules and the element
// generator, for the lens tests' references.

#include "RenderHarness.h"

#include <QVariantMap>

#include <algorithm>
#include <cmath>
#include <cstdint>

namespace HalvaneRenderTest {

constexpr double kLensPi = 3.141592653589793;

// The element generator, replayed: seeded with Seed + code + 2.
struct Replay {
  uint32_t state;
  Replay(int seed, int code) : state(uint32_t(seed + code + 2)) {}
  int next() {
    state = state * 214013u + 2531011u;
    return int((state >> 16) & 0x7fff);
  }
  double unit() { return next() / 32767.0; }
  double signedUnit() { return 2.0 * next() / 32767.0 - 1.0; }
};

// Hue, saturation, intensity to red, green, blue by thirds, clamped.
inline Colour spectrum(double h, double S, double I) {
  const double m = (1 - S) * I;
  const auto a = [&](double x) { return (S * std::cos(x) / std::cos(kLensPi / 3 - x) + 1) * I; };
  Colour c{I, I, I};
  if (h >= 0 && h <= 2 * kLensPi / 3)
    c = {a(h), 3 * I - a(h) - m, m};
  else if (h >= 2 * kLensPi / 3 && h <= 4 * kLensPi / 3)
    c = {m, a(h - 2 * kLensPi / 3), 3 * I - m - a(h - 2 * kLensPi / 3)};
  else if (h >= 4 * kLensPi / 3)
    c = {3 * I - m - a(h - 4 * kLensPi / 3), m, a(h - 4 * kLensPi / 3)};
  const auto clamp = [](double v) { return std::min(1.0, std::max(0.0, v)); };
  return {clamp(c.r), clamp(c.g), clamp(c.b)};
}

struct HueColour {
  double hue, saturation, intensity;
};

// Three colour draws to hue (-2 when equal), saturation folded at 0.5,
// intensity raised below 0.5.
inline HueColour drawColour(Replay& rng) {
  const double R = rng.unit(), G = rng.unit(), B = rng.unit();
  const double I = (R + G + B) / 3;
  const double Q = 2 * ((R - G) * (R - G) + (R - B) * (R - B) + (G - B) * (G - B));
  double hue = -2;
  if (Q != 0) {
    const double x = std::clamp((2 * R - G - B) / std::sqrt(Q), -1.0, 1.0);
    hue = B <= G ? std::acos(x) : 2 * kLensPi - std::acos(x);
  }
  const double mn = std::min({R, G, B});
  const double S = mn > 0 ? 1 - mn / I : 1;
  return {hue, S > 0.5 ? S - 0.5 : S, I < 0.5 ? I + 0.5 : I};
}

// e1 t^e - e t^(e+1).
inline double edgeCurve(double t, double e) { return (e + 1) * std::pow(t, e) - e * std::pow(t, e + 1); }

} // namespace HalvaneRenderTest
