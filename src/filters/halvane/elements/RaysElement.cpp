#include "filters/halvane/elements/RaysElement.h"

#include "filters/halvane/elements/Angles.h"
#include "filters/halvane/elements/ElementKinds.h"
#include "filters/halvane/elements/ElementRaster.h"
#include "filters/halvane/elements/Lanes4.h"
#include "worker/QuadMapper.h"

#include <emmintrin.h>

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <vector>

namespace Orbel::Document::Filters::ns_Halvane {

namespace {

struct RayEnd {
  float x, y;
};

} // namespace

void TransformAxisScales(const DAffineTransform& t, float* sx, float* sy) {
  double x = 0.0, y = 0.0;
  transformUnitScales(t, x, y);
  *sx = static_cast<float>(x);
  *sy = static_cast<float>(y);
}

int RayGroupCount(const QVariantMap& params) {
  static const int maxCount = DescriptorIntMax(RaysParams, "Ray Count");
  return CountParam(params, "Ray Count", maxCount);
}

int RayInnerCount(const QVariantMap& params) {
  static const int maxCount = DescriptorIntMax(RaysParams, "Inner Count");
  return CountParam(params, "Inner Count", maxCount);
}

bool RaySegmentMeetsRect(float cx, float cy, float ex, float ey, float x1, float y1, float x2, float y2) {
  const bool cInside = x1 <= cx && cx < x2 && y1 <= cy && cy < y2;
  const bool eInside = x1 <= ex && ex < x2 && y1 <= ey && ey < y2;
  if (!cInside && ((ex < x1 && cx < x1) || (ex > x2 && cx > x2) || (ey < y1 && cy < y1) ||
                   (ey > y2 && cy > y2)))
    return false;
  if (cInside && eInside)
    return true;
  int hits = (cInside || eInside) ? 1 : 0;
  const auto crossesX = [&](float X) {
    if ((cx < X) == (ex < X))
      return false;
    const float y = cy + (X - cx) * (ey - cy) / (ex - cx);
    return y1 <= y && y <= y2;
  };
  const auto crossesY = [&](float Y) {
    if ((cy < Y) == (ey < Y))
      return false;
    const float x = cx + (Y - cy) * (ex - cx) / (ey - cy);
    return x1 <= x && x <= x2;
  };
  const bool crossings[4] = {crossesX(x1), crossesX(x2), crossesY(y1), crossesY(y2)};
  for (const bool crossed : crossings)
    if (crossed && ++hits >= 2)
      return true;
  return false;
}

s_prepareData* PrepareRays(const ElementFrame*, const QVariantMap*) { return nullptr; }

bool RenderRays(const Orbel::Detail::RectT<int>* tileRect, ElementRenderContext* ctx, const QVariantMap* params) {
  const ElementFrame& frame = *ctx->frame;
  const int AW = params->value(QStringLiteral("Aureole Width")).toInt();
  const AureolePower power(params->value(QStringLiteral("Aureole Power")).toDouble());
  const int RC = RayGroupCount(*params);
  const int IC = RayInnerCount(*params);
  const int RW = params->value(QStringLiteral("Ray Width")).toInt();

  const float L = static_cast<float>(frame.unit * static_cast<double>(0.6f));
  const float aw = static_cast<float>(AW) * (0.3f * L) / 100.0f;
  const float R = L + aw;
  if (BoxOutsideSquare(MapRectBounds(*tileRect, frame.toLocal), R))
    return false;
  if (RC == 0 || IC == 0)
    return false;

  // The rays whose segment, out to the glow's reach, meets the tile grown
  // by the glow's width in pixels.
  const DAffineTransform image = toImage(frame.toLocal);
  float sx = 0.0f, sy = 0.0f;
  TransformAxisScales(image, &sx, &sy);
  const float s = std::max(sx, sy);
  const Orbel::Detail::PointT<double> centre = image.map(0.0, 0.0);
  const float cx = static_cast<float>(centre.x), cy = static_cast<float>(centre.y);
  const int64_t m = TruncToInt(s * aw);
  const float X1 = static_cast<float>(tileRect->left - m), Y1 = static_cast<float>(tileRect->top - m);
  const float X2 = static_cast<float>(tileRect->right + m), Y2 = static_cast<float>(tileRect->bottom + m);

  const float step = static_cast<float>(kTwoPi / RC);
  const float sub = static_cast<float>(RW) / 100.0f * step / static_cast<float>(IC);
  std::vector<RayEnd> rays;
  rays.reserve(static_cast<size_t>(RC) * static_cast<size_t>(IC));
  for (int i = 0; i < RC; ++i) {
    for (int j = 0; j < IC; ++j) {
      const float theta = static_cast<float>(j) * sub + static_cast<float>(i) * step;
      const float sinT = std::sin(theta), cosT = std::cos(theta);
      const Orbel::Detail::PointT<double> e =
          image.map(static_cast<double>(R * cosT), static_cast<double>(R * sinT));
      if (RaySegmentMeetsRect(cx, cy, static_cast<float>(e.x), static_cast<float>(e.y), X1, Y1, X2, Y2))
        rays.push_back({L * cosT, L * sinT});
    }
  }
  if (rays.empty())
    return false;

  const float b = static_cast<float>(frame.brightness);
  const auto light = [&](float u, float w, float& x) {
    const float d = std::sqrt(u * u + w * w);
    const float fall = 1.0f - d / L;
    float v = 0.0f;
    for (const RayEnd& r : rays) {
      float dist;
      const float dx = u - r.x, dy = w - r.y;
      if (u * r.x + w * r.y <= 0.0f)
        dist = d; // behind the centre
      else if (dx * r.x + dy * r.y >= 0.0f)
        dist = std::sqrt(dx * dx + dy * dy); // beyond the tip
      else
        dist = std::fabs(r.y * u - r.x * w) / L; // beside the ray
      if (!(dist < aw))
        continue;
      float f = power.raise(dist / aw);
      if (!(f < 1.0f))
        continue;
      f = 1.0f - 3.0f * (f * f) + 2.0f * (f * f * f);
      if (f < kMinContribution)
        continue;
      float g = f * fall * b;
      g = g < 0.0f ? 0.0f : std::min(g, 1.0f);
      v = (1.0f - g) * v + g;
    }
    x = v;
    return v >= kMinContribution;
  };
  // Four pixels take the rays together, each lane light's steps: a ray adds
  // to a lane only where light would add it, and a ray that adds to no lane
  // is passed over.
  const __m128 L4 = _mm_set1_ps(L), aw4 = _mm_set1_ps(aw), b4 = _mm_set1_ps(b), zero = _mm_setzero_ps();
  const __m128 one = _mm_set1_ps(1.0f), two = _mm_set1_ps(2.0f), three = _mm_set1_ps(3.0f);
  const __m128 cut = _mm_set1_ps(kMinContribution);
  const __m128 magnitude = _mm_castsi128_ps(_mm_set1_epi32(0x7fffffff));
  return WalkTileGroups(*tileRect, ctx, light, [&](__m128 u, __m128 w, __m128& x) {
    const __m128 d = _mm_sqrt_ps(_mm_add_ps(_mm_mul_ps(u, u), _mm_mul_ps(w, w)));
    const __m128 fall = _mm_sub_ps(one, _mm_div_ps(d, L4));
    __m128 v = zero;
    for (const RayEnd& r : rays) {
      const __m128 rx = _mm_set1_ps(r.x), ry = _mm_set1_ps(r.y);
      const __m128 dx = _mm_sub_ps(u, rx), dy = _mm_sub_ps(w, ry);
      const __m128 behind = _mm_cmple_ps(_mm_add_ps(_mm_mul_ps(u, rx), _mm_mul_ps(w, ry)), zero);
      const __m128 beyond = _mm_cmpge_ps(_mm_add_ps(_mm_mul_ps(dx, rx), _mm_mul_ps(dy, ry)), zero);
      const __m128 beside = _mm_div_ps(_mm_and_ps(_mm_sub_ps(_mm_mul_ps(ry, u), _mm_mul_ps(rx, w)), magnitude), L4);
      const __m128 tip = _mm_sqrt_ps(_mm_add_ps(_mm_mul_ps(dx, dx), _mm_mul_ps(dy, dy)));
      const __m128 dist = SelectLanes(behind, d, SelectLanes(beyond, tip, beside));
      __m128 adds = _mm_cmplt_ps(dist, aw4);
      if (_mm_movemask_ps(adds) == 0)
        continue;
      __m128 f = power.raise4(_mm_div_ps(dist, aw4));
      adds = _mm_and_ps(adds, _mm_cmplt_ps(f, one));
      const __m128 f2 = _mm_mul_ps(f, f);
      f = _mm_add_ps(_mm_sub_ps(one, _mm_mul_ps(three, f2)), _mm_mul_ps(two, _mm_mul_ps(f2, f)));
      adds = _mm_and_ps(adds, _mm_cmpnlt_ps(f, cut));
      if (_mm_movemask_ps(adds) == 0)
        continue;
      // g < 0 ? 0 : min(g, 1), a NaN kept.
      const __m128 g = _mm_max_ps(zero, _mm_min_ps(one, _mm_mul_ps(_mm_mul_ps(f, fall), b4)));
      v = SelectLanes(adds, _mm_add_ps(_mm_mul_ps(_mm_sub_ps(one, g), v), g), v);
    }
    x = v;
    return _mm_cmpge_ps(v, cut);
  });
}

} // namespace Orbel::Document::Filters::ns_Halvane
