#include "filters/halvane/elements/LensSpotElement.h"

#include "filters/halvane/elements/Angles.h"
#include "filters/halvane/elements/ElementKinds.h"
#include "filters/halvane/elements/FastExp.h"
#include "filters/halvane/elements/Lanes4.h"
#include "filters/halvane/elements/LensHaloElement.h"
#include "filters/halvane/elements/LensWalk.h"

#include <algorithm>
#include <cmath>

namespace Orbel::Document::Filters::ns_Halvane {

namespace {

constexpr double kQuarterPi = 0.7853981633974483;
constexpr double kFourOverPi = 1.2732395447351628;
constexpr double kCosEighthPi = 0.9238795325112867;
constexpr double kFiveEighthsPi = 1.9634954084936207;
// Single-precision constants of the spot's profile, not 0.2 and 0.4.
constexpr float kBodyDip = 0.20000005f;
constexpr float kRimRise = 0.39999998f;

// 3.3 t^2.3 - 2.3 t^3.3: 0 at 0, 1 at 1, flat at both ends. Taken as
// t^2.3 (3.3 - 2.3 t): one power per pixel instead of two, and that one as
// exp(2.3 ln t) by polynomials, which the pixel groups take four at a time.
float zoneCurve(float t) { return FastPow(t, 2.3f) * (3.3f - 2.3f * t); }

// cos x for |x| <= pi / 8 in double precision: the Taylor series to x^12,
// whose remainder lies below 3e-17 there. The octagon's radius needs the
// sine only near its peak, where this is several times cheaper than sin().
double cosNearZero(double x) {
  const double x2 = x * x;
  double c = 1.0 / 479001600.0; // 1 / 12!
  c = c * x2 - 1.0 / 3628800.0;
  c = c * x2 + 1.0 / 40320.0;
  c = c * x2 - 1.0 / 720.0;
  c = c * x2 + 1.0 / 24.0;
  c = c * x2 - 0.5;
  return c * x2 + 1.0;
}

constexpr double kHalfPi = 1.5707963267948966;

} // namespace

float LensOctagonRadius(Orbel::Detail::PointT<float> q, float rot, float r) {
  const float phi = std::atan2(q.y, q.x) - rot;
  // Times 4 / pi rather than over pi / 4: j then differs at most where it
  // is within rounding of a whole number, at an octagon corner, where
  // both neighbouring edges give the same radius.
  const float j = static_cast<float>(static_cast<double>(phi) * kFourOverPi);
  const int z = j >= 0.0f ? TruncToInt(j) : TruncToInt(j - 1.0f);
  const float delta = static_cast<float>(static_cast<double>(phi) - static_cast<double>(z) * kQuarterPi);
  // sin(5 pi / 8 - delta) = cos(pi / 8 - delta); delta lies in [0, pi / 4)
  // up to rounding, so the series applies. Anything else takes sin().
  const double a = kFiveEighthsPi - static_cast<double>(delta);
  const double x = a - kHalfPi;
  const double s = std::fabs(x) <= 0.3927 ? cosNearZero(x) : std::sin(a);
  return static_cast<float>(kCosEighthPi / s * static_cast<double>(r));
}

LensOctagon::LensOctagon(float rot) {
  for (int k = 0; k < 8; ++k) {
    const double a = static_cast<double>(rot) + (k + 0.5) * kQuarterPi;
    midX[k] = static_cast<float>(std::cos(a));
    midY[k] = static_cast<float>(std::sin(a));
  }
}

float LensSpotValue(float d, float rr, float r, float E, float E1) {
  const float zw = rr * 0.05f;
  const float a = zw * -5.0f + rr, b = zw * -4.2f + rr, c = zw * -3.0f + rr;
  const float r2 = r + r;
  if (d < a)
    return zoneCurve((a - d) / a) * -kBodyDip + 1.2f;
  if (d < b)
    return zoneCurve((b - d) / (b - a)) * kBodyDip + 1.0f;
  if (d < c)
    return zoneCurve((c - d) / (c - b)) * -kRimRise + 1.4f;
  if (d < r2) {
    const float t = (r2 - d) / (r2 - c);
    return LensPower(t, E) * (E1 - E * t) * 1.4f;
  }
  return -1.0f;
}

__m128 LensSpotValue4(__m128 d, __m128 rr, float r, float E, float E1) {
  const __m128 zw = _mm_mul_ps(rr, _mm_set1_ps(0.05f));
  const __m128 a = _mm_add_ps(_mm_mul_ps(zw, _mm_set1_ps(-5.0f)), rr);
  const __m128 b = _mm_add_ps(_mm_mul_ps(zw, _mm_set1_ps(-4.2f)), rr);
  const __m128 c = _mm_add_ps(_mm_mul_ps(zw, _mm_set1_ps(-3.0f)), rr);
  const __m128 r2 = _mm_set1_ps(r + r);
  const __m128 inA = _mm_cmplt_ps(d, a), inB = _mm_cmplt_ps(d, b), inC = _mm_cmplt_ps(d, c);
  // The zone's t: body, dip, rim, then the outer edge; one division for the
  // lane's own zone.
  const __m128 from = SelectLanes(inA, a, SelectLanes(inB, b, SelectLanes(inC, c, r2)));
  const __m128 span = SelectLanes(inA, a, SelectLanes(inB, _mm_sub_ps(b, a), SelectLanes(inC, _mm_sub_ps(c, b), _mm_sub_ps(r2, c))));
  const __m128 t = _mm_div_ps(_mm_sub_ps(from, d), span);
  // t^2.3 inside the rim (lanes on the edge take 1 there), t^E on the edge.
  // Four lanes all on the edge (most of a spot's area) or all inside the
  // rim take only their own power.
  const int rim = _mm_movemask_ps(inC);
  __m128 p;
  if (rim == 0)
    p = LensPower4(t, E);
  else if (rim == 0xf)
    p = FastPow4(t, 2.3f);
  else
    p = SelectLanes(inC, FastPow4(SelectLanes(inC, t, _mm_set1_ps(1.0f)), 2.3f), LensPower4(t, E));
  const __m128 zone = _mm_mul_ps(p, _mm_sub_ps(_mm_set1_ps(3.3f), _mm_mul_ps(_mm_set1_ps(2.3f), t)));
  const __m128 outer =
      _mm_mul_ps(_mm_mul_ps(p, _mm_sub_ps(_mm_set1_ps(E1), _mm_mul_ps(_mm_set1_ps(E), t))), _mm_set1_ps(1.4f));
  const __m128 v =
      SelectLanes(inA, _mm_add_ps(_mm_mul_ps(zone, _mm_set1_ps(-kBodyDip)), _mm_set1_ps(1.2f)),
           SelectLanes(inB, _mm_add_ps(_mm_mul_ps(zone, _mm_set1_ps(kBodyDip)), _mm_set1_ps(1.0f)),
                SelectLanes(inC, _mm_add_ps(_mm_mul_ps(zone, _mm_set1_ps(-kRimRise)), _mm_set1_ps(1.4f)), outer)));
  return SelectLanes(_mm_cmplt_ps(d, r2), v, _mm_set1_ps(-1.0f));
}

LensColour DrawLensColour(ElementRng& rng) {
  const float R = RngUnit(rng.next());
  const float G = RngUnit(rng.next());
  const float B = RngUnit(rng.next());
  return LensColourOfRgb(R, G, B);
}

LensColour LensColourOfRgb(float R, float G, float B) {
  const float I = (R + B + G) / 3.0f;
  const float Q = 2.0f * ((R - G) * (R - G) + (R - B) * (R - B) + (G - B) * (G - B));
  float hue = -2.0f;
  if (Q != 0.0f) {
    const float x = std::min(1.0f, std::max(-1.0f, (2.0f * R - G - B) / std::sqrt(Q)));
    hue = B <= G ? std::acos(x) : kSpectrumTurn - std::acos(x);
  }
  const float mn = std::min({R, G, B});
  const float S = mn > 0.0f ? 1.0f - mn / I : 1.0f;
  return {hue, S > 0.5f ? S - 0.5f : S, I < 0.5f ? I + 0.5f : I};
}

DAffineTransform LensItemToLocal(const ElementFrame& frame, double along, double angle, double scaleY) {
  const double cx = frame.focusX + frame.lineDX * along;
  const double cy = frame.focusY + frame.lineDY * along;
  return InvertTransform(ElementPlacement(cx, cy, frame.rootAngle, frame.rootScaleX, frame.rootScaleY,
                                          angle, frame.scaleX, scaleY));
}

int LensSpotCount(const QVariantMap& params) {
  static const int maxCount = DescriptorIntMax(LensSpotParams, "Spot Count");
  return CountParam(params, "Spot Count", maxCount);
}

s_prepareData* PrepareLensSpot(const ElementFrame* frame, const QVariantMap* params) {
  const int N = LensSpotCount(*params);
  const int RP = params->value(QStringLiteral("Round Part")).toInt();
  const int SS = params->value(QStringLiteral("Spot Size")).toInt();
  const int RC = params->value(QStringLiteral("RelContrast")).toInt();
  const int D = params->value(QStringLiteral("Density")).toInt();
  const int seed = params->value(QStringLiteral("Seed")).toInt();

  auto* record = new s_prepareLensSpot(N);
  ElementRng rng = ElementRng::forKind(seed, 11);
  record->rotation = static_cast<float>(static_cast<double>(RngSigned(rng.next())) * kPi);
  if (N == 0)
    return record;

  const float octLimit = static_cast<float>(N) * (static_cast<float>(RP) * 100.0f / 100.0f) / 100.0f;
  const float base = static_cast<float>(frame->unit) * (static_cast<float>(SS + SS) / 100.0f) * 0.2f;
  const float k = (static_cast<float>(D) / -100.0f + 1.0f) * 0.8f + 0.2f;
  const float rc = static_cast<float>(RC + RC) / -100.0f;
  static const float kGrowth[4] = {1.2f, 1.6f, 2.2f, 3.0f};
  for (int i = 0; i < N; ++i) {
    const size_t n = static_cast<size_t>(i);
    const float s = RngSigned(rng.next());
    // Half the spots within k of the position on the light's side, the
    // other half up to 3k away on the other side.
    const double along = frame->position - static_cast<double>((s + 2.0f) * s * k);
    record->toLocal[n] = LensItemToLocal(*frame, along, frame->angle, frame->scaleY);
    record->octagonal[n] = static_cast<float>(i) < octLimit ? 1 : 0;
    float size = (RngUnit(rng.next()) * 0.2f + ((s + 1.0f) * 0.5f + 0.4f)) * base;
    const int w = rng.next() % 5;
    if (w != 0 && RngSigned(rng.next()) < s)
      size *= kGrowth[w - 1];
    record->radius[n] = size;
    const LensColour colour = DrawLensColour(rng);
    record->hue[n] = colour.hue;
    record->saturation[n] = colour.saturation;
    record->intensity[n] = colour.intensity;
    record->strength[n] = std::exp((size / base - 0.4f) * rc) * (RngUnit(rng.next()) * 0.5f + 0.5f);
  }
  return record;
}

bool RenderLensSpot(const Orbel::Detail::RectT<int>* tileRect, ElementRenderContext* ctx, const QVariantMap* params) {
  const ElementFrame& frame = *ctx->frame;
  const auto* record = dynamic_cast<const s_prepareLensSpot*>(frame.prepared);
  const int N = LensSpotCount(*params);
  if (N < 1 || !record || record->radius.size() < static_cast<size_t>(N))
    return false;
  const int SC = params->value(QStringLiteral("Spot Chrome")).toInt();
  const int SE = params->value(QStringLiteral("Spot Edge")).toInt();
  const float cf = static_cast<float>(SC) * 5.0f / 100.0f;
  const float E = static_cast<float>(SE) * 100.0f / 100.0f;
  const float E1 = E + 1.0f;
  const LensOctagon octagonShape(record->rotation);
  const float edgeCut = LensEdgeCut(E, 1.4f);

  bool drew = false;
  for (size_t i = 0; i < static_cast<size_t>(N); ++i) {
    const float r = record->radius[i];
    const DAffineTransform& T = record->toLocal[i];
    const float r2 = r + r;
    if (BoxOutsideSquare(MapRectBounds(*tileRect, T), r2))
      continue;
    const bool octagon = record->octagonal[i] != 0;
    const float hue = record->hue[i], S = record->saturation[i], I = record->intensity[i];
    const float strength = record->strength[i];
    const auto shade = [&](Orbel::Detail::PointT<float> q, float& value, float rgb[3]) {
      const float d2 = q.x * q.x + q.y * q.y;
      if (!(d2 < r2 * r2))
        return false;
      const float d = std::sqrt(d2);
      const float rr = octagon ? octagonShape.radius(q, d, r) : r;
      const float v = LensSpotValue(d, rr, r, E, E1);
      if (!(v >= kMinContribution))
        return false;
      const float rel = d / rr;
      SpectrumColour(SpectrumTurnOf(rel * rel * rel * cf + hue), S, I, rgb);
      value = v * strength;
      return true;
    };
    const __m128 vr = _mm_set1_ps(r), vr2 = _mm_set1_ps(r2);
    const auto shade4 = [&](__m128 u, __m128 w, __m128& value, __m128 rgb[3]) {
      const __m128 d2 = _mm_add_ps(_mm_mul_ps(u, u), _mm_mul_ps(w, w));
      const __m128 d = _mm_sqrt_ps(d2);
      const __m128 rr = octagon ? octagonShape.radius4(u, w, d, vr) : vr;
      const __m128 v = LensSpotValue4(d, rr, r, E, E1);
      const __m128 lit = _mm_and_ps(_mm_cmplt_ps(d2, _mm_mul_ps(vr2, vr2)),
                                    _mm_cmpge_ps(v, _mm_set1_ps(kMinContribution)));
      const __m128 rel = _mm_div_ps(d, rr);
      const __m128 turn =
          _mm_add_ps(_mm_mul_ps(_mm_mul_ps(_mm_mul_ps(rel, rel), rel), _mm_set1_ps(cf)), _mm_set1_ps(hue));
      SpectrumColour4(SpectrumTurnOf4(turn), S, I, rgb);
      value = _mm_mul_ps(v, _mm_set1_ps(strength));
      return lit;
    };
    // Beyond the edge curve's cut nothing is drawn: with the largest
    // shape radius (r) the edge zone starts farthest out, so its t is
    // largest there.
    const float cMax = r * 0.05f * -3.0f + r;
    const float reach = std::min(r2, r2 - edgeCut * (r2 - cMax));
    if (LensWalk(*tileRect, ctx, T, reach * reach, shade, shade4))
      drew = true;
  }
  return drew;
}

} // namespace Orbel::Document::Filters::ns_Halvane
