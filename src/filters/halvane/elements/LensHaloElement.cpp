#include "filters/halvane/elements/LensHaloElement.h"

#include "filters/halvane/elements/Angles.h"
#include "filters/halvane/elements/ElementRaster.h"
#include "filters/halvane/elements/LensWalk.h"

#include <algorithm>

#include <cmath>

namespace Orbel::Document::Filters::ns_Halvane {

s_prepareData* PrepareLensHalo(const ElementFrame*, const QVariantMap*) { return nullptr; }

bool RenderLensHalo(const Orbel::Detail::RectT<int>* tileRect, ElementRenderContext* ctx, const QVariantMap* params) {
  const ElementFrame& frame = *ctx->frame;
  const int CS = params->value(QStringLiteral("Chrome Shift")).toInt();
  const int CW = params->value(QStringLiteral("Chrome Width")).toInt();
  const int HE = params->value(QStringLiteral("Halo Expand")).toInt();

  const float R = static_cast<float>(frame.unit);
  if (BoxOutsideSquare(MapRectBounds(*tileRect, frame.toLocal), R))
    return false;
  const float h0 = static_cast<float>(
      static_cast<double>(static_cast<float>(CS) / 100.0f + static_cast<float>(CS) / 100.0f) * kPi);

  const float r0 = R / 5.317362f;
  const float e = static_cast<float>(100 - HE) / 10.0f;
  const float e1 = e + 1.0f;
  const float k = static_cast<float>(100 - CW);
  const bool oneHue = CW == 100;
  float hueColour[3];
  if (oneHue)
    SpectrumColour(h0, 1.0f, 0.5f, hueColour);
  const auto shade = [&](Orbel::Detail::PointT<float> q, float& value, float rgb[3]) {
    const float d2 = q.x * q.x + q.y * q.y;
    if (!(d2 < R * R))
      return false;
    const float d = std::sqrt(d2);
    float v;
    if (d > r0) {
      const float t = (R - d) / (R - r0);
      v = LensPower(t, e) * (e1 - e * t);
    } else if (d > r0 / 2.0f) {
      const float t = (r0 - d) / (r0 - r0 / 2.0f);
      v = 1.0f - LensPower(t, e) * (e1 - e * t);
    } else {
      return false; // the ring is hollow
    }
    v = SpectrumUnit(v);
    if (v < kMinContribution)
      return false;
    if (oneHue) {
      rgb[0] = hueColour[0];
      rgb[1] = hueColour[1];
      rgb[2] = hueColour[2];
    } else {
      const float rel = d / R;
      SpectrumColour(SpectrumTurnOf(rel * rel * rel * k + h0), 1.0f, 0.5f, rgb);
    }
    value = v;
    return true;
  };
  const __m128 vR = _mm_set1_ps(R), vr0 = _mm_set1_ps(r0), half = _mm_set1_ps(r0 / 2.0f);
  const __m128 ve = _mm_set1_ps(e), ve1 = _mm_set1_ps(e1), one = _mm_set1_ps(1.0f), zero = _mm_setzero_ps();
  const auto shade4 = [&](__m128 u, __m128 w, __m128& value, __m128 rgb[3]) {
    const __m128 d2 = _mm_add_ps(_mm_mul_ps(u, u), _mm_mul_ps(w, w));
    const __m128 d = _mm_sqrt_ps(d2);
    const __m128 outer = _mm_cmpgt_ps(d, vr0);
    const __m128 inner = _mm_andnot_ps(outer, _mm_cmpgt_ps(d, half));
    const __m128 tOuter = _mm_div_ps(_mm_sub_ps(vR, d), _mm_sub_ps(vR, vr0));
    const __m128 tInner = _mm_div_ps(_mm_sub_ps(vr0, d), _mm_sub_ps(vr0, half));
    const __m128 t = _mm_or_ps(_mm_and_ps(outer, tOuter), _mm_andnot_ps(outer, tInner));
    const __m128 curve = _mm_mul_ps(LensPower4(t, e), _mm_sub_ps(ve1, _mm_mul_ps(ve, t)));
    __m128 v = _mm_or_ps(_mm_and_ps(outer, curve), _mm_andnot_ps(outer, _mm_sub_ps(one, curve)));
    // SpectrumUnit: below 0 is 0, above 1 is 1.
    v = _mm_andnot_ps(_mm_cmplt_ps(v, zero), v);
    v = _mm_or_ps(_mm_and_ps(_mm_cmpgt_ps(v, one), one), _mm_andnot_ps(_mm_cmpgt_ps(v, one), v));
    const __m128 lit = _mm_and_ps(_mm_and_ps(_mm_cmplt_ps(d2, _mm_set1_ps(R * R)), _mm_or_ps(outer, inner)),
                                  _mm_cmpnlt_ps(v, _mm_set1_ps(kMinContribution)));
    if (oneHue) {
      LensFixedColour4(hueColour, rgb);
    } else {
      const __m128 rel = _mm_div_ps(d, vR);
      const __m128 turn = _mm_add_ps(_mm_mul_ps(_mm_mul_ps(_mm_mul_ps(rel, rel), rel), _mm_set1_ps(k)),
                                     _mm_set1_ps(h0));
      SpectrumColour4(SpectrumTurnOf4(turn), 1.0f, 0.5f, rgb);
    }
    value = v;
    return lit;
  };
  // Beyond the edge curve's cut the ring draws nothing.
  const float reach = std::min(R, R - LensEdgeCut(e, 1.0f) * (R - r0));
  const bool drew = LensWalk(*tileRect, ctx, frame.toLocal, reach * reach, shade, shade4);
  if (oneHue)
    std::copy(hueColour, hueColour + 3, ctx->baseColour);
  return drew;
}

} // namespace Orbel::Document::Filters::ns_Halvane
