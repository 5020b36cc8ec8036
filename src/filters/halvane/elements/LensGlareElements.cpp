#include "filters/halvane/elements/LensGlareElements.h"

#include "filters/halvane/elements/ElementKinds.h"
#include "filters/halvane/elements/ElementRaster.h"
#include "filters/halvane/elements/Lanes4.h"
#include "filters/halvane/elements/LensHaloElement.h"
#include "filters/halvane/elements/LensSpotElement.h"
#include "filters/halvane/elements/LensWalk.h"

#include <algorithm>

#include <cmath>

namespace Orbel::Document::Filters::ns_Halvane {

namespace {

// Single-precision constant of the glare's dip, not -0.1.
constexpr float kGlareDip = -0.100000024f;

float clampUnit(float v) { return v < 0.0f ? 0.0f : (v > 1.0f ? 1.0f : v); }

// clampUnit of four values, NaN kept as clampUnit keeps it.
__m128 clampUnit4(__m128 v) {
  const __m128 one = _mm_set1_ps(1.0f);
  v = _mm_andnot_ps(_mm_cmplt_ps(v, _mm_setzero_ps()), v);
  const __m128 above = _mm_cmpgt_ps(v, one);
  return _mm_or_ps(_mm_and_ps(above, one), _mm_andnot_ps(above, v));
}

// Where the two kinds differ.
struct BlickKind {
  using Record = s_prepareLensBlick;
  static constexpr int kCode = 12;
  static constexpr bool kOval = false;
  static constexpr const char* kEdge = "Glare Edge";
  static constexpr const char* kChrome = "Glare Chrome";
  static int count(const QVariantMap& p) { return LensBlickCount(p); }
  static float baseRadius(double unit) { return static_cast<float>(unit * static_cast<double>(0.1f)); }
  // Paler and brighter than the shared draw: saturation 0..0.25, intensity
  // 0.75..1.
  static void fold(LensColour& c) {
    if (c.saturation > 0.25f)
      c.saturation -= 0.25f;
    if (c.intensity < 0.75f)
      c.intensity += 0.25f;
  }
  static float exponent(int ED) { return static_cast<float>(ED) / 100.0f * 20.0f; }
  static float chroma(int CR) {
    return (static_cast<float>(CR) / 100.0f + static_cast<float>(CR) / 100.0f) * 0.2f;
  }
  static float profile(float d, float r, float E, float E1) { return LensBlickProfile(d, r, E, E1); }
  // LensBlickProfile for four distances below 3r.
  static __m128 profile4(__m128 d, __m128 r, __m128 r3, float E, float E1) {
    const __m128 t = _mm_div_ps(_mm_sub_ps(r, d), r);
    const __m128 dip = _mm_add_ps(
        _mm_mul_ps(_mm_mul_ps(LensPower4(t, E), _mm_sub_ps(_mm_set1_ps(E1), _mm_mul_ps(_mm_set1_ps(E), t))),
                   _mm_set1_ps(kGlareDip)),
        _mm_set1_ps(1.0f));
    const __m128 fall = _mm_mul_ps(
        _mm_div_ps(_mm_sub_ps(r3, d), _mm_add_ps(_mm_mul_ps(_mm_sub_ps(d, r), _mm_set1_ps(E)), _mm_add_ps(r, r))),
        _mm_set1_ps(1.0f));
    return SelectLanes(_mm_cmplt_ps(d, r), dip, fall);
  }
};

struct EllipseKind {
  using Record = s_prepareLensEllipse;
  static constexpr int kCode = 13;
  static constexpr bool kOval = true;
  static constexpr const char* kEdge = "Ellipse Edge";
  static constexpr const char* kChrome = "Ellipse Chrome";
  static int count(const QVariantMap& p) { return LensEllipseCount(p); }
  static float baseRadius(double unit) { return static_cast<float>(unit) * 0.25f; }
  static void fold(LensColour&) {}
  static float exponent(int ED) { return static_cast<float>(ED) / 100.0f * 10.0f; }
  static float chroma(int CR) { return static_cast<float>(CR) / 100.0f * 0.5f; }
  static float profile(float d, float r, float E, float E1) { return LensEllipseProfile(d, r, E, E1); }
  // LensEllipseProfile for four distances below 3r.
  static __m128 profile4(__m128 d, __m128, __m128 r3, float E, float E1) {
    const __m128 t = _mm_div_ps(_mm_sub_ps(r3, d), r3);
    return _mm_mul_ps(LensPower4(t, E), _mm_sub_ps(_mm_set1_ps(E1), _mm_mul_ps(_mm_set1_ps(E), t)));
  }
};

template <class Kind>
s_prepareData* prepareItems(const ElementFrame* frame, const QVariantMap* params) {
  const int N = Kind::count(*params);
  const int D = params->value(QStringLiteral("Density")).toInt();
  const int seed = params->value(QStringLiteral("Seed")).toInt();
  auto* record = new typename Kind::Record(N);
  if (N == 0)
    return record;
  ElementRng rng = ElementRng::forKind(seed, Kind::kCode);
  const float k = (static_cast<float>(D) / -100.0f + 1.0f) * 0.8f + 0.2f;
  const float span = k + k;
  const float step = span / static_cast<float>(N);
  const float base = Kind::baseRadius(frame->unit);
  for (int i = 0; i < N; ++i) {
    const size_t n = static_cast<size_t>(i);
    // One item per stratum of -2k .. 2k, jittered within it.
    const float pos = (static_cast<float>(2 * i + 1) + RngSigned(rng.next())) * step - span;
    const double along = frame->position - static_cast<double>(pos);
    double angle = frame->angle, scaleY = frame->scaleY;
    if (Kind::kOval) {
      const float aspect = RngUnit(rng.next()) * 0.5f + 0.5f;
      angle += frame->lineAngle;
      scaleY *= static_cast<double>(aspect);
    }
    record->toLocal[n] = LensItemToLocal(*frame, along, angle, scaleY);
    record->radius[n] = (RngUnit(rng.next()) * 0.5f + 0.5f) * base;
    LensColour colour = DrawLensColour(rng);
    Kind::fold(colour);
    record->hue[n] = colour.hue;
    record->saturation[n] = colour.saturation;
    record->intensity[n] = colour.intensity;
  }
  return record;
}

template <class Kind>
bool renderItems(const Orbel::Detail::RectT<int>* tileRect, ElementRenderContext* ctx, const QVariantMap* params) {
  const ElementFrame& frame = *ctx->frame;
  const auto* record = dynamic_cast<const typename Kind::Record*>(frame.prepared);
  const int N = Kind::count(*params);
  if (N < 1 || !record || record->radius.size() < static_cast<size_t>(N))
    return false;
  const int CR = params->value(QLatin1String(Kind::kChrome)).toInt();
  const int ED = params->value(QLatin1String(Kind::kEdge)).toInt();
  const float E = Kind::exponent(ED);
  const float E1 = E + 1.0f;
  const float cf = Kind::chroma(CR);

  bool drew = false;
  for (size_t i = 0; i < static_cast<size_t>(N); ++i) {
    const float r = record->radius[i];
    const DAffineTransform& T = record->toLocal[i];
    const float r3 = 3.0f * r;
    if (BoxOutsideSquare(MapRectBounds(*tileRect, T), r3))
      continue;
    const float hue = record->hue[i], S = record->saturation[i], I = record->intensity[i];
    float itemColour[3];
    if (CR == 0)
      SpectrumColour(hue, S, I, itemColour);
    const auto shade = [&](Orbel::Detail::PointT<float> q, float& value, float rgb[3]) {
      const float d2 = q.x * q.x + q.y * q.y;
      if (!Kind::kOval && !(d2 < r3 * r3))
        return false;
      const float d = std::sqrt(d2);
      if (!(d < r3))
        return false;
      const float v = clampUnit(Kind::profile(d, r, E, E1));
      if (v < kMinContribution)
        return false;
      if (CR != 0) {
        const float rel = d / r;
        SpectrumColour(SpectrumTurnOf(rel * rel * rel * cf + hue), S, I, rgb);
      } else {
        std::copy(itemColour, itemColour + 3, rgb);
      }
      value = v;
      return true;
    };
    const __m128 vr = _mm_set1_ps(r), vr3 = _mm_set1_ps(r3);
    const auto shade4 = [&](__m128 u, __m128 w, __m128& value, __m128 rgb[3]) {
      const __m128 d2 = _mm_add_ps(_mm_mul_ps(u, u), _mm_mul_ps(w, w));
      const __m128 d = _mm_sqrt_ps(d2);
      __m128 lit = _mm_cmplt_ps(d, vr3);
      if (!Kind::kOval)
        lit = _mm_and_ps(lit, _mm_cmplt_ps(d2, _mm_mul_ps(vr3, vr3)));
      const __m128 v = clampUnit4(Kind::profile4(d, vr, vr3, E, E1));
      lit = _mm_and_ps(lit, _mm_cmpnlt_ps(v, _mm_set1_ps(kMinContribution)));
      if (CR != 0) {
        const __m128 rel = _mm_div_ps(d, vr);
        const __m128 turn = _mm_add_ps(_mm_mul_ps(_mm_mul_ps(_mm_mul_ps(rel, rel), rel), _mm_set1_ps(cf)),
                                       _mm_set1_ps(hue));
        SpectrumColour4(SpectrumTurnOf4(turn), S, I, rgb);
      } else {
        LensFixedColour4(itemColour, rgb);
      }
      value = v;
      return lit;
    };
    // An oval item tests d < r3 alone; its group test keeps a margin for that.
    if (LensWalk(*tileRect, ctx, T, Kind::kOval ? r3 * r3 * 1.001f : r3 * r3, shade, shade4))
      drew = true;
    if (CR == 0)
      std::copy(itemColour, itemColour + 3, ctx->baseColour);
  }
  return drew;
}

} // namespace

int LensBlickCount(const QVariantMap& params) {
  static const int maxCount = DescriptorIntMax(LensBlickParams, "Glare Count");
  return CountParam(params, "Glare Count", maxCount);
}

int LensEllipseCount(const QVariantMap& params) {
  static const int maxCount = DescriptorIntMax(LensEllipseParams, "Ellipse Count");
  return CountParam(params, "Ellipse Count", maxCount);
}

float LensBlickProfile(float d, float r, float E, float E1) {
  if (d < r) {
    const float t = (r - d) / r;
    return LensPower(t, E) * (E1 - E * t) * kGlareDip + 1.0f;
  }
  const float r3 = 3.0f * r;
  if (d < r3)
    return (r3 - d) / ((d - r) * E + (r + r)) * 1.0f;
  return -1.0f;
}

float LensEllipseProfile(float d, float r, float E, float E1) {
  const float r3 = 3.0f * r;
  if (!(d < r3))
    return -1.0f;
  const float t = (r3 - d) / r3;
  return LensPower(t, E) * (E1 - E * t);
}

s_prepareData* PrepareLensBlick(const ElementFrame* frame, const QVariantMap* params) {
  return prepareItems<BlickKind>(frame, params);
}

s_prepareData* PrepareLensEllipse(const ElementFrame* frame, const QVariantMap* params) {
  return prepareItems<EllipseKind>(frame, params);
}

bool RenderLensBlick(const Orbel::Detail::RectT<int>* tileRect, ElementRenderContext* ctx, const QVariantMap* params) {
  return renderItems<BlickKind>(tileRect, ctx, params);
}

bool RenderLensEllipse(const Orbel::Detail::RectT<int>* tileRect, ElementRenderContext* ctx,
                       const QVariantMap* params) {
  return renderItems<EllipseKind>(tileRect, ctx, params);
}

} // namespace Orbel::Document::Filters::ns_Halvane
