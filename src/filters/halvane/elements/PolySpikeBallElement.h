#pragma once
// Element kind 7 (PolySpikeBall, "Star Burst"): "Spike Count" pointed
// kites from the centre at seeded angles with seeded lengths, widest at
// 15 % of their length, each side as wide as the gap to the neighbouring
// spike allows, with edges as soft as "Thick" says.

#include "filters/halvane/elements/ElementFrame.h"

#include <emmintrin.h>

#include <QVariantMap>

#include <vector>

namespace Orbel::Document::Filters::ns_Halvane {

// The spikes of one element in ascending angle; entry j describes the spike
// with the j-th smallest angle.
struct s_preparePolySpikeBall : s_prepareData {
  explicit s_preparePolySpikeBall(int n)
      : dirCos(static_cast<size_t>(n)), dirSin(static_cast<size_t>(n)), length(static_cast<size_t>(n)),
        widthPrev(static_cast<size_t>(n)), widthNext(static_cast<size_t>(n)), angles(static_cast<size_t>(n)) {}
  std::vector<float> dirCos; // the spike's direction
  std::vector<float> dirSin;
  std::vector<float> length;
  std::vector<float> widthPrev; // half-width toward the preceding spike, >= 20
  std::vector<float> widthNext; // toward the following spike, negative, <= -20
  std::vector<float> angles;    // radians, ascending
};

// "Spike Count" as preparation and render read it: 0 below 0, at most 128.
int PolySpikeCount(const QVariantMap& params);

// The half-width of a spike of length len at angle theta toward the
// bisector `mid` between it and a neighbour: the distance, at half the
// spike's length, from its axis to the bisector; len when the bisector lies
// more than a quarter turn away (or the tangent exceeds len), at least 20.
// widthPrev takes the bisector with the preceding spike (smaller angle);
// widthNext the following one and comes out negative.
float SpikeWidthPrev(float theta, float prevMid, float len);
float SpikeWidthNext(float theta, float nextMid, float len);

// The soft edge across a spike: 1 at x = 0, a parabola to x = -1, a line to
// 0 at x = -2.4938 (value and slope meet at -1), 0 beyond.
float SpikeEdgeProfile(float x);
// SpikeEdgeProfile of four values, lane by lane the same steps.
__m128 SpikeEdgeProfile4(__m128 x);

bool RenderPolySpikeBall(const Orbel::Detail::RectT<int>* tileRect, ElementRenderContext* ctx,
                         const QVariantMap* params);
s_prepareData* PreparePolySpikeBall(const ElementFrame* frame, const QVariantMap* params);

} // namespace Orbel::Document::Filters::ns_Halvane
