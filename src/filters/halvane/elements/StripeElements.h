#pragma once
// The streaks, element kinds 3 (Stripe, "Light Stripe") and 4 (PolyStripe,
// "Light Beams"): one streak along the local x axis, tapering to points at
// +-unit, and a bundle of streaks through the centre at seeded or even
// angles with seeded lengths and strengths.

#include "filters/halvane/elements/ElementFrame.h"
#include "filters/halvane/elements/ElementRaster.h"

#include <QVariantMap>

#include <emmintrin.h>

#include <vector>

namespace Orbel::Document::Filters::ns_Halvane {

// The beams of one PolyStripe element, and per tile the beams that can reach
// it. Entry i of each vector describes beam i.
struct s_preparePolyStripe : s_prepareData {
  explicit s_preparePolyStripe(int n)
      : dirCos(static_cast<size_t>(n)), dirSin(static_cast<size_t>(n)), lengthPos(static_cast<size_t>(n)),
        lengthNeg(static_cast<size_t>(n)), weight(static_cast<size_t>(n)) {}
  std::vector<float> dirCos; // the beam's direction
  std::vector<float> dirSin;
  std::vector<float> lengthPos; // extent on the positive side of the centre
  std::vector<float> lengthNeg; // extent on the negative side, negative
  std::vector<float> weight;    // strength factor
  SegmentTileGrid tiles;
};

// "Stripe Count" as preparation and render use it: 0 below 0, at most 100.
int PolyStripeCount(const QVariantMap& params);

// The aureole width of the streaks: "Aureole Width" percent of a tenth of
// the unit U.
float StripeAureoleWidth(const QVariantMap& params, float U);

// How far across a beam its aureole is marked: steps of max(10, S / 2)
// from S until the falloff drops below the cut or the element's extent in
// localBounds is covered.
float PolyStripeReach(const BoxF& localBounds, float S, float power);

// The streaks' falloff exp(-t^p), the power taken as raiseForFalloff does
// except that a power the integer and half paths do not take is FastPow's
// exp(p ln t) instead of powf, and the exponential FastExp's: a few ulps
// from expf(-powf(t, p)), at a fraction of the cost. StreakFalloff4 makes
// the same operations lane by lane, so a lane gets the scalar bits.
float StreakFalloff(float t, const AureolePower& power);
__m128 StreakFalloff4(__m128 t, const AureolePower& power);

bool RenderStripe(const Orbel::Detail::RectT<int>* tileRect, ElementRenderContext* ctx,
                  const QVariantMap* params);
bool RenderPolyStripe(const Orbel::Detail::RectT<int>* tileRect, ElementRenderContext* ctx,
                      const QVariantMap* params);

s_prepareData* PrepareStripe(const ElementFrame* frame, const QVariantMap* params);
s_prepareData* PreparePolyStripe(const ElementFrame* frame, const QVariantMap* params);

} // namespace Orbel::Document::Filters::ns_Halvane
