#include "filters/halvane/elements/SphereElements.h"

#include "datastorage/CpuSimdLevel.h"
#include "filters/halvane/elements/Angles.h"
#include "filters/halvane/elements/ElementKinds.h"
#include "filters/halvane/elements/ElementRaster.h"
#include "filters/halvane/elements/FastExp.h"
#include "filters/halvane/elements/Lanes4.h"

#include <emmintrin.h>

#include <algorithm>
#include <cmath>

namespace Orbel::Document::Filters::ns_Halvane {

namespace {

using Rect = Orbel::Detail::RectT<int>;


// What the three kinds read alike: the core radius, the aureole width and
// power, and the brightness.
struct RoundSizes {
  float R0;
  float S;
  float b;
  AureolePower power;

  RoundSizes(const ElementFrame& f, const QVariantMap& params)
      : R0(static_cast<float>(f.unit * 0.5)),
        S(static_cast<float>(params.value(QStringLiteral("Aureole Width")).toInt()) * R0 / 100.0f),
        b(static_cast<float>(f.brightness)),
        power(params.value(QStringLiteral("Aureole Power")).toDouble()) {}
};

// exp(-t^p) as the pixel groups take it (FastExp); the scalar walk takes it
// the same way, so both give the same bits.
float roundFalloff(float t, const AureolePower& power) { return FastExp(-power.raiseForFalloff(t)); }

inline __m128 roundFalloff4(__m128 t, const AureolePower& power) {
  const __m128 tp = power.byMultiplication() ? power.raiseByMultiplication4(t) : AureolePower::powf4(t, power.p);
  return FastExp4(_mm_sub_ps(_mm_setzero_ps(), tp));
}

// The shared scheme: skip a tile outside the reach square, then give every
// pixel 1 in the core (coreDistance <= 0) and the falloff of its distance
// outside it. Four pixels of a row go together (coreDistance4 gives their
// distances) while the transform is affine and SSE2 is not switched off,
// and a row is blended in one run; every pixel gets the bits of its own
// blend call.
template <class CoreDistance, class CoreDistance4>
bool renderRound(const Rect& tileRect, ElementRenderContext* ctx, const RoundSizes& s, float coreExtent,
                 CoreDistance coreDistance, CoreDistance4 coreDistance4) {
  const ElementFrame& f = *ctx->frame;
  const float R = coreExtent + AureoleReach(f.localBounds, s.S, s.power);
  if (BoxOutsideSquare(MapRectBounds(tileRect, f.toLocal), R))
    return false;
  const DAffineTransform& T = f.toLocal;
  if (!T.isAffine() || DataStorage::cpuSimdLevel() == 0) {
    return WalkTile(tileRect, ctx, [&](float u, float v, float& x) {
      const float e = coreDistance(u, v);
      float value = 1.0f;
      if (e > 0.0f) {
        value = roundFalloff(e / s.S, s.power);
        if (!FalloffDraws(value))
          return false;
      }
      x = value * s.b;
      return true;
    });
  }

  LocalPoints4 points(T);
  const __m128 S = _mm_set1_ps(s.S), b = _mm_set1_ps(s.b), zero = _mm_setzero_ps();
  const __m128 one = _mm_set1_ps(1.0f), cut = _mm_set1_ps(kMinContribution);
  const __m128 far = _mm_set1_ps(s.power.farBeyondCut());
  const int width = tileRect.right - tileRect.left;
  return WithBlend(f.blendFn, [&](auto blend) {
    bool drew = false;
    // A row's intensities first, then the row blended in one run: the
    // groups' long chains of square roots, divisions and exponentials then
    // overlap instead of waiting on each group's blend. A row's last group
    // may reach three lanes past it.
    alignas(16) float xs[kElementTileSize + 4];
    alignas(16) int32_t lit[kElementTileSize + 4];
    for (int y = tileRect.top; y < tileRect.bottom; ++y) {
      points.startRow(y);
      int any = 0;
      for (int i = 0; i < width; i += 4) {
        __m128 u, v;
        points.map(tileRect.left + i, u, v);
        const __m128 e = coreDistance4(u, v);
        const __m128 outside = _mm_cmpgt_ps(e, zero);
        __m128 value = one;
        __m128 on = _mm_castsi128_ps(_mm_set1_epi32(-1));
        if (_mm_movemask_ps(outside) != 0) {
          const __m128 t = _mm_div_ps(e, S);
          // Four pixels all outside the core and far beyond the cut (the
          // corners of the reach square) would all be left out.
          if (_mm_movemask_ps(_mm_and_ps(outside, _mm_cmpgt_ps(t, far))) == 0xf) {
            on = zero;
          } else {
            const __m128 falloff = roundFalloff4(t, s.power);
            value = _mm_or_ps(_mm_and_ps(outside, falloff), _mm_andnot_ps(outside, one));
            on = _mm_or_ps(_mm_andnot_ps(outside, on), _mm_cmpge_ps(falloff, cut));
          }
        }
        _mm_store_ps(xs + i, _mm_and_ps(on, _mm_mul_ps(value, b)));
        _mm_store_si128(reinterpret_cast<__m128i*>(lit + i), _mm_castps_si128(on));
        any |= _mm_movemask_ps(on);
      }
      if (any != 0 && BlendLitRow(blend, ctx, y - tileRect.top, width, xs, lit))
        drew = true;
    }
    return drew;
  });
}

} // namespace

int PolygonSideCount(const QVariantMap& params) {
  static const int maxSides = DescriptorIntMax(PolygonParams, "Side Count");
  return CountParam(params, "Side Count", maxSides);
}

bool RenderBlob(const Rect* tileRect, ElementRenderContext* ctx, const QVariantMap* params) {
  const RoundSizes s(*ctx->frame, *params);
  const __m128 R0 = _mm_set1_ps(s.R0);
  return renderRound(
      *tileRect, ctx, s, s.R0, [&s](float u, float v) { return std::sqrt(u * u + v * v) - s.R0; },
      [R0](__m128 u, __m128 v) {
        return _mm_sub_ps(_mm_sqrt_ps(_mm_add_ps(_mm_mul_ps(u, u), _mm_mul_ps(v, v))), R0);
      });
}

bool RenderRing(const Rect* tileRect, ElementRenderContext* ctx, const QVariantMap* params) {
  const RoundSizes s(*ctx->frame, *params);
  const float W = static_cast<float>(params->value(QStringLiteral("Ring Wide")).toInt()) * s.R0 / 100.0f;
  const __m128 R0 = _mm_set1_ps(s.R0), W4 = _mm_set1_ps(W);
  const __m128 magnitude = _mm_castsi128_ps(_mm_set1_epi32(0x7fffffff));
  return renderRound(
      *tileRect, ctx, s, W + s.R0,
      [&s, W](float u, float v) { return std::fabs(std::sqrt(u * u + v * v) - s.R0) - W; },
      [=](__m128 u, __m128 v) {
        const __m128 r = _mm_sqrt_ps(_mm_add_ps(_mm_mul_ps(u, u), _mm_mul_ps(v, v)));
        return _mm_sub_ps(_mm_and_ps(_mm_sub_ps(r, R0), magnitude), W4);
      });
}

bool RenderPolygon(const Rect* tileRect, ElementRenderContext* ctx, const QVariantMap* params) {
  const auto* polygon = dynamic_cast<const s_preparePolygon*>(ctx->frame->prepared);
  const int n = PolygonSideCount(*params);
  if (!polygon || n == 0 || polygon->vertexX.size() != static_cast<size_t>(n))
    return false;
  const RoundSizes s(*ctx->frame, *params);
  const float* vx = polygon->vertexX.data();
  const float* vy = polygon->vertexY.data();
  // Per side: its vector, its length, and the direction of its middle
  // (the sum of its corners). With three sides or more, a pixel's side is
  // the one whose middle direction lies nearest the pixel's angle, found by
  // the largest dot product instead of an arctangent: it differs from the
  // angle's sector only within rounding of a corner's ray, where both sides
  // give the corner's distance. One or two sides (no middle directions to
  // speak of) take the angle's sector.
  constexpr int kMaxSides = 16;
  if (n > kMaxSides)
    return false;
  const float step = static_cast<float>(kTwoPi / n);
  float ex[kMaxSides], ey[kMaxSides], length[kMaxSides], mx[kMaxSides], my[kMaxSides];
  for (int i = 0; i < n; ++i) {
    const int i1 = (i + 1) % n;
    ex[i] = vx[i1] - vx[i];
    ey[i] = vy[i1] - vy[i];
    length[i] = std::sqrt(ex[i] * ex[i] + ey[i] * ey[i]);
    mx[i] = vx[i] + vx[i1];
    my[i] = vy[i] + vy[i1];
  }
  // Per side for the pixel groups: its first and second corner, then its
  // vector and length.
  struct alignas(16) Side {
    float corners[4];
    float vector[4];
  };
  Side sideData[kMaxSides];
  for (int i = 0; i < n; ++i) {
    const int i1 = i + 1 < n ? i + 1 : 0;
    sideData[i] = Side{{vx[i], vy[i], vx[i1], vy[i1]}, {ex[i], ey[i], length[i], 0.0f}};
  }
  // Distance outside the side the pixel's angle points at; round at the
  // corners, 0 inside.
  const auto distance = [&](float u, float v) {
    int i0 = 0;
    if (n >= 3) {
      float best = u * mx[0] + v * my[0];
      for (int i = 1; i < n; ++i) {
        const float dot = u * mx[i] + v * my[i];
        if (dot > best) {
          best = dot;
          i0 = i;
        }
      }
    } else {
      const float turn = static_cast<float>(static_cast<double>(std::atan2(v, u)) + kTwoPi);
      i0 = TruncToInt(turn / step) % n;
    }
    const int i1 = i0 + 1 < n ? i0 + 1 : 0;
    const float ax = vx[i0], ay = vy[i0];
    const float px = u - ax, py = v - ay;
    if (px * ex[i0] + py * ey[i0] < 0.0f)
      return std::sqrt(px * px + py * py);
    const float qx = u - vx[i1], qy = v - vy[i1];
    if (qx * ex[i0] + qy * ey[i0] > 0.0f)
      return std::sqrt(qx * qx + qy * qy);
    const float c = px * ey[i0] - py * ex[i0];
    return c > 0.0f ? c / length[i0] : 0.0f;
  };
  // With three sides or more, four pixels take distance's steps together:
  // the side of the largest dot product chosen lane by lane as the scalar
  // loop chooses it, then the same three cases. One or two sides go pixel
  // by pixel (the arctangent).
  const auto distance4 = [&](__m128 u, __m128 v) {
    if (n < 3) {
      alignas(16) float us[4], vs[4];
      _mm_store_ps(us, u);
      _mm_store_ps(vs, v);
      return _mm_setr_ps(distance(us[0], vs[0]), distance(us[1], vs[1]), distance(us[2], vs[2]),
                         distance(us[3], vs[3]));
    }
    // The side of each lane by its index alone; its corners, vector and
    // length are then fetched per lane and turned into four-lane values.
    __m128 best = _mm_add_ps(_mm_mul_ps(u, _mm_set1_ps(mx[0])), _mm_mul_ps(v, _mm_set1_ps(my[0])));
    __m128i index = _mm_setzero_si128();
    for (int i = 1; i < n; ++i) {
      const __m128 dot = _mm_add_ps(_mm_mul_ps(u, _mm_set1_ps(mx[i])), _mm_mul_ps(v, _mm_set1_ps(my[i])));
      const __m128 m = _mm_cmpgt_ps(dot, best);
      best = SelectLanes(m, dot, best);
      index = _mm_castps_si128(SelectLanes(m, _mm_castsi128_ps(_mm_set1_epi32(i)), _mm_castsi128_ps(index)));
    }
    alignas(16) int32_t sides[4];
    _mm_store_si128(reinterpret_cast<__m128i*>(sides), index);
    __m128 ax = _mm_load_ps(sideData[sides[0]].corners), ay = _mm_load_ps(sideData[sides[1]].corners);
    __m128 bx = _mm_load_ps(sideData[sides[2]].corners), by = _mm_load_ps(sideData[sides[3]].corners);
    _MM_TRANSPOSE4_PS(ax, ay, bx, by);
    __m128 sx = _mm_load_ps(sideData[sides[0]].vector), sy = _mm_load_ps(sideData[sides[1]].vector);
    __m128 len = _mm_load_ps(sideData[sides[2]].vector), spare = _mm_load_ps(sideData[sides[3]].vector);
    _MM_TRANSPOSE4_PS(sx, sy, len, spare);
    const __m128 zero = _mm_setzero_ps();
    const __m128 px = _mm_sub_ps(u, ax), py = _mm_sub_ps(v, ay);
    const __m128 before = _mm_cmplt_ps(_mm_add_ps(_mm_mul_ps(px, sx), _mm_mul_ps(py, sy)), zero);
    const __m128 qx = _mm_sub_ps(u, bx), qy = _mm_sub_ps(v, by);
    const __m128 after = _mm_cmpgt_ps(_mm_add_ps(_mm_mul_ps(qx, sx), _mm_mul_ps(qy, sy)), zero);
    const __m128 c = _mm_sub_ps(_mm_mul_ps(px, sy), _mm_mul_ps(py, sx));
    const __m128 side = _mm_and_ps(_mm_cmpgt_ps(c, zero), _mm_div_ps(c, len));
    const __m128 toB = _mm_sqrt_ps(_mm_add_ps(_mm_mul_ps(qx, qx), _mm_mul_ps(qy, qy)));
    const __m128 toA = _mm_sqrt_ps(_mm_add_ps(_mm_mul_ps(px, px), _mm_mul_ps(py, py)));
    return SelectLanes(before, toA, SelectLanes(after, toB, side));
  };
  return renderRound(*tileRect, ctx, s, s.R0, distance, distance4);
}

s_prepareData* PrepareBlob(const ElementFrame*, const QVariantMap*) { return nullptr; }

s_prepareData* PrepareRing(const ElementFrame*, const QVariantMap*) { return nullptr; }

s_prepareData* PreparePolygon(const ElementFrame* frame, const QVariantMap* params) {
  const int n = PolygonSideCount(*params);
  auto* polygon = new s_preparePolygon(n);
  if (n == 0)
    return polygon;
  const float step = static_cast<float>(kTwoPi / n);
  const float Rv = static_cast<float>(frame->unit * 0.5);
  for (int i = 0; i < n; ++i) {
    const float angle = static_cast<float>(i) * step;
    polygon->vertexX[static_cast<size_t>(i)] = std::cos(angle) * Rv;
    polygon->vertexY[static_cast<size_t>(i)] = std::sin(angle) * Rv;
  }
  return polygon;
}

} // namespace Orbel::Document::Filters::ns_Halvane
