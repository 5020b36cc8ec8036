#pragma once
// The colour rule of the lens kinds (codes 10 to 13) and element kind 10
// (LensHalo): a hollow ring round the element's centre whose hue turns with
// the distance. The lens kinds set their own colour: they write it into the
// context's baseColour and blend with keepBaseColour, so the element's heat
// and glow colours take no part.

#include "filters/halvane/ElementFrame.h"

#include <QVariantMap>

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
// of the hue circle, before the clamp; a negative hue is a grey.
SpectrumRgb SpectrumComponents(float h, float S, float I);

// SpectrumComponents with every channel clamped to 0..1, written to rgb.
void SpectrumColour(float h, float S, float I, float rgb[3]);

s_prepareData* PrepareLensHalo(const ElementFrame* frame, const QVariantMap* params);
bool RenderLensHalo(const Orbel::Detail::RectT<int>* tileRect, ElementRenderContext* ctx, const QVariantMap* params);

} // namespace Orbel::Document::Filters::ns_Halvane
