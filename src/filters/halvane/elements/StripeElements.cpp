#include "filters/halvane/elements/StripeElements.h"

#include "filters/halvane/elements/Angles.h"
#include "filters/halvane/elements/ElementKinds.h"
#include "filters/halvane/elements/FastExp.h"
#include "filters/halvane/elements/Lanes4.h"

#include <algorithm>
#include <cmath>

namespace Orbel::Document::Filters::ns_Halvane {

namespace {

using Rect = Orbel::Detail::RectT<int>;
using PointF = Orbel::Detail::PointT<float>;
using PointD = Orbel::Detail::PointT<double>;

constexpr int kPolyStripeCode = 4;

// The falloff across a streak: the aureole width and power, and the
// brightness.
struct StreakSizes {
  float S;
  float b;
  AureolePower power;
  float farT; // d / S beyond this adds nothing

  StreakSizes(const ElementFrame& f, const QVariantMap& params, float U)
      : S(StripeAureoleWidth(params, U)), b(static_cast<float>(f.brightness)),
        power(params.value(QStringLiteral("Aureole Power")).toDouble()), farT(power.farBeyondCut()) {}
};

} // namespace

float StreakFalloff(float t, const AureolePower& power) {
  if (power.byMultiplication())
    return FastExp(-power.raiseForFalloff(t));
  return FastExp(-FastPow(t, power.p));
}

__m128 StreakFalloff4(__m128 t, const AureolePower& power) {
  const __m128 tp = power.byMultiplication() ? power.raiseByMultiplication4(t) : FastPow4(t, power.p);
  return FastExp4(_mm_sub_ps(_mm_setzero_ps(), tp));
}

int PolyStripeCount(const QVariantMap& params) {
  static const int maxStripes = DescriptorIntMax(PolyStripeParams, "Stripe Count");
  return CountParam(params, "Stripe Count", maxStripes);
}

float StripeAureoleWidth(const QVariantMap& params, float U) {
  return static_cast<float>(params.value(QStringLiteral("Aureole Width")).toInt()) * (0.1f * U) / 100.0f;
}

float PolyStripeReach(const BoxF& localBounds, float S, float power) {
  const float ext = static_cast<float>(
      TruncToInt(std::max(localBounds.maxX - localBounds.minX, localBounds.maxY - localBounds.minY)));
  if (!(ext > S))
    return S;
  const float step = std::max(10.0f, 0.5f * S);
  float r = S;
  for (;;) {
    if (std::exp(-std::pow(r / S, power)) < kMinContribution)
      return r;
    const float next = r + step;
    if (next == r) // the step is lost in r: the search can go no further
      return r;
    r = next;
    if (!(ext > r))
      return r;
  }
}

bool RenderStripe(const Rect* tileRect, ElementRenderContext* ctx, const QVariantMap* params) {
  const ElementFrame& f = *ctx->frame;
  const float Ls = static_cast<float>(f.unit); // the half-length
  // The streak ends at +-Ls; its thin aureole does not widen the square.
  const BoxF box = MapRectBounds(*tileRect, f.toLocal);
  if (BoxOutsideSquare(box, Ls))
    return false;
  const StreakSizes s(f, *params, Ls);
  // Every pixel's distance is at least |v|: a tile far beyond the glow
  // across the streak has nothing to draw.
  const float nearestV = box.minY > 0.0f ? box.minY : (box.maxY < 0.0f ? -box.maxY : 0.0f);
  if (nearestV / s.S > s.farT)
    return false;
  const bool half = params->value(QStringLiteral("Half")).toBool();
  const auto light = [&](float u, float v, float& x) {
    const float m = u / Ls;
    const float N = 1.0f - m * m; // parabolic taper to the ends
    if (N <= 0.0f)
      return false;
    // "Half" folds the negative half into a round spot at the centre.
    const float d = half && u < 0.0f ? std::sqrt(u * u + v * v) : std::fabs(v);
    const float falloff = StreakFalloff(d / s.S, s.power);
    if (!FalloffDraws(falloff))
      return false;
    x = N * falloff * s.b;
    return true;
  };
  const __m128 L4 = _mm_set1_ps(Ls), S4 = _mm_set1_ps(s.S), b4 = _mm_set1_ps(s.b), zero = _mm_setzero_ps();
  const __m128 one = _mm_set1_ps(1.0f), cut = _mm_set1_ps(kMinContribution), far = _mm_set1_ps(s.farT);
  const __m128 magnitude = _mm_castsi128_ps(_mm_set1_epi32(0x7fffffff));
  const __m128 halfMask = half ? _mm_castsi128_ps(_mm_set1_epi32(-1)) : zero;
  return WalkTileGroups(*tileRect, ctx, light, [&](__m128 u, __m128 v, __m128& x) {
    const __m128 m = _mm_div_ps(u, L4);
    const __m128 N = _mm_sub_ps(one, _mm_mul_ps(m, m));
    __m128 on = _mm_cmpnle_ps(N, zero); // a NaN taper goes on, as in the pixel walk
    const __m128 round = _mm_and_ps(halfMask, _mm_cmplt_ps(u, zero));
    const __m128 d = SelectLanes(round, _mm_sqrt_ps(_mm_add_ps(_mm_mul_ps(u, u), _mm_mul_ps(v, v))),
                            _mm_and_ps(v, magnitude));
    const __m128 t = _mm_div_ps(d, S4);
    // Lanes far beyond the cut would not be drawn: four of them skip the
    // exponential.
    if (_mm_movemask_ps(_mm_and_ps(on, _mm_cmpngt_ps(t, far))) == 0) {
      x = zero;
      return zero;
    }
    const __m128 falloff = StreakFalloff4(t, s.power);
    on = _mm_and_ps(on, _mm_cmpge_ps(falloff, cut));
    x = _mm_mul_ps(_mm_mul_ps(N, falloff), b4);
    return on;
  });
}

bool RenderPolyStripe(const Rect* tileRect, ElementRenderContext* ctx, const QVariantMap* params) {
  const ElementFrame& f = *ctx->frame;
  const auto* beams = dynamic_cast<const s_preparePolyStripe*>(f.prepared);
  if (!beams)
    return false;
  const std::set<int>* near = SegmentTilesAt(beams->tiles, f.imageSize.width, *tileRect);
  if (!near)
    return false;
  const StreakSizes s(f, *params, static_cast<float>(f.unit));
  const auto light = [&](float u, float v, float& x) {
    float acc = 0.0f;
    for (const int i : *near) {
      const size_t k = static_cast<size_t>(i);
      const float c = beams->dirCos[k], sn = beams->dirSin[k];
      const float lp = beams->lengthPos[k], ln = beams->lengthNeg[k];
      const float t = u * c + v * sn; // along the beam
      float tau = 0.0f;
      if (t * lp > 0.0f)
        tau = t / lp;
      else if (t * ln > 0.0f)
        tau = t / ln;
      if (tau >= 1.0f) // beyond the beam's end
        continue;
      const float across = std::fabs(u * sn - v * c) / s.S;
      if (across > s.farT)
        continue;
      const float falloff = StreakFalloff(across, s.power);
      if (!FalloffDraws(falloff))
        continue;
      acc = ScreenUnion(acc, (1.0f - tau) * falloff * s.b * beams->weight[k]);
    }
    x = acc;
    return acc >= kMinContribution;
  };
  // Four pixels take the beams together, each lane the scalar steps: a beam
  // adds to a lane only where the pixel walk would add it, and a beam that
  // adds to no lane is passed over.
  const __m128 S4 = _mm_set1_ps(s.S), b4 = _mm_set1_ps(s.b), zero = _mm_setzero_ps();
  const __m128 one = _mm_set1_ps(1.0f), cut = _mm_set1_ps(kMinContribution), far = _mm_set1_ps(s.farT);
  const __m128 magnitude = _mm_castsi128_ps(_mm_set1_epi32(0x7fffffff));
  return WalkTileGroups(*tileRect, ctx, light, [&](__m128 u, __m128 v, __m128& x) {
    __m128 acc = zero;
    for (const int i : *near) {
      const size_t k = static_cast<size_t>(i);
      const __m128 c = _mm_set1_ps(beams->dirCos[k]), sn = _mm_set1_ps(beams->dirSin[k]);
      const __m128 lp = _mm_set1_ps(beams->lengthPos[k]), ln = _mm_set1_ps(beams->lengthNeg[k]);
      const __m128 t = _mm_add_ps(_mm_mul_ps(u, c), _mm_mul_ps(v, sn));
      const __m128 onPos = _mm_cmpgt_ps(_mm_mul_ps(t, lp), zero);
      const __m128 onNeg = _mm_andnot_ps(onPos, _mm_cmpgt_ps(_mm_mul_ps(t, ln), zero));
      const __m128 tau = _mm_or_ps(_mm_and_ps(onPos, _mm_div_ps(t, lp)), _mm_and_ps(onNeg, _mm_div_ps(t, ln)));
      const __m128 across = _mm_div_ps(_mm_and_ps(_mm_sub_ps(_mm_mul_ps(u, sn), _mm_mul_ps(v, c)), magnitude), S4);
      __m128 adds = _mm_and_ps(_mm_cmpnge_ps(tau, one), _mm_cmpngt_ps(across, far));
      if (_mm_movemask_ps(adds) == 0)
        continue;
      const __m128 falloff = StreakFalloff4(across, s.power);
      adds = _mm_and_ps(adds, _mm_cmpge_ps(falloff, cut));
      if (_mm_movemask_ps(adds) == 0)
        continue;
      __m128 q = _mm_mul_ps(_mm_mul_ps(_mm_mul_ps(_mm_sub_ps(one, tau), falloff), b4),
                            _mm_set1_ps(beams->weight[k]));
      q = _mm_max_ps(zero, _mm_min_ps(one, q)); // ScreenUnion's clamp, a NaN kept
      const __m128 united = _mm_add_ps(_mm_mul_ps(_mm_sub_ps(one, q), acc), q);
      acc = SelectLanes(adds, united, acc);
    }
    x = acc;
    return _mm_cmpge_ps(acc, cut);
  });
}

s_prepareData* PrepareStripe(const ElementFrame*, const QVariantMap*) { return nullptr; }

s_prepareData* PreparePolyStripe(const ElementFrame* frame, const QVariantMap* params) {
  const int n = PolyStripeCount(*params);
  auto* beams = new s_preparePolyStripe(n);
  const int tilesX = SegmentTileCount(frame->imageSize.width);
  const int tilesY = SegmentTileCount(frame->imageSize.height);
  beams->tiles.resize(static_cast<size_t>(tilesX) * static_cast<size_t>(tilesY));
  if (n == 0)
    return beams;

  const float U = static_cast<float>(frame->unit);
  const float A = static_cast<float>(params->value(QStringLiteral("Length Deviation")).toInt()) * 0.8f / 100.0f;
  const bool randomAngles = params->value(QStringLiteral("Angle Randomize")).toBool();
  ElementRng rng = ElementRng::forKind(params->value(QStringLiteral("Seed")).toInt(), kPolyStripeCode);
  // Each beam takes four draws, the angle's also when the angles are even,
  // so that switching the option keeps the lengths.
  for (int i = 0; i < n; ++i) {
    const size_t k = static_cast<size_t>(i);
    const int r1 = rng.next();
    double angle;
    if (randomAngles)
      angle = static_cast<double>(static_cast<float>(r1 + r1) / 32767.0f - 1.0f) * kPi;
    else
      angle = i * kPi / n;
    const float a = static_cast<float>(angle);
    beams->dirCos[k] = std::cos(a);
    beams->dirSin[k] = std::sin(a);
    beams->lengthPos[k] = (static_cast<float>(rng.next()) / 32767.0f * A + (1.0f - A)) * U;
    beams->lengthNeg[k] = -((static_cast<float>(rng.next()) / 32767.0f * A + (1.0f - A)) * U);
    beams->weight[k] = static_cast<float>(rng.next()) / 32767.0f * A + (1.0f - A);
  }

  // Mark the centre line and, across the band the aureole reaches, parallel
  // lines at most about 32 pixels apart, and the band's two ends: a tile
  // narrower than no strip between them, so every tile the band touches is
  // crossed by one of them. (Without the ends, a tile whose corner pokes
  // into the band's end between two lines is missed, and the beam's glow
  // stops at its edges.)
  const float S = StripeAureoleWidth(*params, U);
  const float reach =
      PolyStripeReach(frame->localBounds, S,
                      static_cast<float>(params->value(QStringLiteral("Aureole Power")).toDouble()));
  const DAffineTransform image = toImage(frame->toLocal);
  const auto mark = [&](int i, PointF a, PointF b) {
    MarkSegmentTiles(i, MapPointF(image, a), MapPointF(image, b), beams->tiles, tilesX, tilesY);
  };
  // A band far wider than the image (a huge scale) is marked by its outline.
  const auto mapped = [&](PointF p) { return image.map(static_cast<double>(p.x), static_cast<double>(p.y)); };
  for (int i = 0; i < n; ++i) {
    const size_t k = static_cast<size_t>(i);
    const float c = beams->dirCos[k], s = beams->dirSin[k];
    const PointF pos(c * beams->lengthPos[k], s * beams->lengthPos[k]);
    const PointF neg(c * beams->lengthNeg[k], s * beams->lengthNeg[k]);
    const PointD P = mapped(pos), N = mapped(neg), A = mapped(PointF(pos.x + reach * -s, pos.y + reach * c));
    const PointD across(A.x - P.x, A.y - P.y);
    const PointD P1(P.x + across.x, P.y + across.y), P2(P.x - across.x, P.y - across.y);
    const PointD N1(N.x + across.x, N.y + across.y), N2(N.x - across.x, N.y - across.y);
    if (IsWideBand({P1, P2, N1, N2}, tilesX, tilesY)) {
      MarkHullTiles(i, {P1, P2, N1, N2}, beams->tiles, tilesX, tilesY);
      continue;
    }
    mark(i, pos, neg);
    mark(i, PointF(pos.x + reach * -s, pos.y + reach * c), PointF(pos.x + reach * s, pos.y + reach * -c));
    mark(i, PointF(neg.x + reach * -s, neg.y + reach * c), PointF(neg.x + reach * s, neg.y + reach * -c));

    const PointF posImage = MapPointF(image, pos);
    const PointF acrossImage = MapPointF(image, PointF(pos.x + reach * -s, pos.y + reach * c));
    const float dx = acrossImage.x - posImage.x, dy = acrossImage.y - posImage.y;
    const int pix = TruncToInt(std::sqrt(dx * dx + dy * dy) + 31.0f);
    if (pix < 32)
      continue;
    const int lines = pix / 32;
    for (int j = 1; j <= lines; ++j) {
      const float o = static_cast<float>(j) * reach / static_cast<float>(lines);
      mark(i, PointF(pos.x + o * -s, pos.y + o * c), PointF(neg.x + o * -s, neg.y + o * c));
      mark(i, PointF(pos.x + o * s, pos.y + o * -c), PointF(neg.x + o * s, neg.y + o * -c));
    }
  }
  return beams;
}

} // namespace Orbel::Document::Filters::ns_Halvane
