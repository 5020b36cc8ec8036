#pragma once
// The colour rule of the lens kinds (codes 10 to 13) and element kind 10
// (LensHalo): a hollow ring round the element's centre whose hue turns with
// the distance. The lens kinds set their own colour: they write it into the
// context's baseColour and blend with keepBaseColour, so the element's heat
// and glow colours take no part.

#include "filters/halvane/ElementFrame.h"

#include <QVariantMap>

#include <cmath>

namespace Orbel::Document::Filters::ns_Halvane {

// Single-precision values of 2 pi / 3, 4 pi / 3, 2 pi and pi / 3.
constexpr float kSpectrumThird = 2.0943952f;
constexpr float kSpectrumTwoThirds = 4.1887903f;
constexpr float kSpectrumTurn = 6.2831855f;
constexpr float kSpectrumSixth = 1.0471976f;

struct SpectrumRgb {
  float r, g, b;
};

// Hue (radians), saturation and intensity to red, green and blue by thirds
// of the hue circle, before the clamp; a negative hue is a grey. Inline:
// the lens kinds take it per pixel.
inline SpectrumRgb SpectrumComponents(float h, float S, float I) {
  const float m = (1.0f - S) * I;
  const auto a = [S, I](float angle) {
    return (S * std::cos(angle) / std::cos(kSpectrumSixth - angle) + 1.0f) * I;
  };
  // The subtraction orders are part of the rule: they decide the last bit.
  if (h >= 0.0f && h <= kSpectrumThird) {
    const float x = a(h);
    return {x, (3.0f * I - x) - m, m};
  }
  if (h >= kSpectrumThird && h <= kSpectrumTwoThirds) {
    const float x = a(h - kSpectrumThird);
    return {m, x, (3.0f * I - m) - x};
  }
  if (h >= kSpectrumTwoThirds && h <= kSpectrumTurn) {
    const float x = a(h - kSpectrumTwoThirds);
    return {(3.0f * I - m) - x, m, x};
  }
  // A hue below 0 (-2 marks a colour without hue): grey.
  return {I, I, I};
}

// fmodf(x, 2 pi) for the hue turns: x itself where it already lies in
// 0 .. 2 pi, as fmodf gives it exactly, without the library call.
inline float SpectrumTurnOf(float x) { return x >= 0.0f && x < kSpectrumTurn ? x : std::fmod(x, kSpectrumTurn); }

// v clamped to 0..1.
inline float SpectrumUnit(float v) { return v < 0.0f ? 0.0f : (v > 1.0f ? 1.0f : v); }

// SpectrumComponents with every channel clamped to 0..1, written to rgb.
inline void SpectrumColour(float h, float S, float I, float rgb[3]) {
  const SpectrumRgb c = SpectrumComponents(h, S, I);
  rgb[0] = SpectrumUnit(c.r);
  rgb[1] = SpectrumUnit(c.g);
  rgb[2] = SpectrumUnit(c.b);
}

s_prepareData* PrepareLensHalo(const ElementFrame* frame, const QVariantMap* params);
bool RenderLensHalo(const Orbel::Detail::RectT<int>* tileRect, ElementRenderContext* ctx, const QVariantMap* params);

} // namespace Orbel::Document::Filters::ns_Halvane
