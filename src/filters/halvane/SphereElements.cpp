#include "filters/halvane/SphereElements.h"

#include "filters/halvane/ElementKinds.h"
#include "filters/halvane/ElementRaster.h"

#include <cmath>

namespace Orbel::Document::Filters::ns_Halvane {

namespace {

using Rect = Orbel::Detail::RectT<int>;

constexpr double kTwoPi = 6.283185307179586;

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

// The shared scheme: skip a tile outside the reach square, then give every
// pixel 1 in the core (coreDistance <= 0) and the falloff of its distance
// outside it.
template <class CoreDistance>
bool renderRound(const Rect& tileRect, ElementRenderContext* ctx, const RoundSizes& s,
                 float coreExtent, CoreDistance coreDistance) {
  const ElementFrame& f = *ctx->frame;
  const float R = coreExtent + AureoleReach(f.localBounds, s.S, s.power);
  if (BoxOutsideSquare(MapRectBounds(tileRect, f.toLocal), R))
    return false;
  return WalkTile(tileRect, ctx, [&](float u, float v, float& x) {
    const float e = coreDistance(u, v);
    float value = 1.0f;
    if (e > 0.0f) {
      value = AureoleFalloff(e / s.S, s.power);
      if (!FalloffDraws(value))
        return false;
    }
    x = value * s.b;
    return true;
  });
}

} // namespace

int PolygonSideCount(const QVariantMap& params) {
  static const int maxSides = DescriptorIntMax(PolygonParams, "Side Count");
  return CountParam(params, "Side Count", maxSides);
}

bool RenderBlob(const Rect* tileRect, ElementRenderContext* ctx, const QVariantMap* params) {
  const RoundSizes s(*ctx->frame, *params);
  return renderRound(*tileRect, ctx, s, s.R0, [&s](float u, float v) {
    return std::sqrt(u * u + v * v) - s.R0;
  });
}

bool RenderRing(const Rect* tileRect, ElementRenderContext* ctx, const QVariantMap* params) {
  const RoundSizes s(*ctx->frame, *params);
  const float W = static_cast<float>(params->value(QStringLiteral("Ring Wide")).toInt()) * s.R0 / 100.0f;
  return renderRound(*tileRect, ctx, s, W + s.R0, [&s, W](float u, float v) {
    return std::fabs(std::sqrt(u * u + v * v) - s.R0) - W;
  });
}

bool RenderPolygon(const Rect* tileRect, ElementRenderContext* ctx, const QVariantMap* params) {
  const auto* polygon = dynamic_cast<const s_preparePolygon*>(ctx->frame->prepared);
  const int n = PolygonSideCount(*params);
  if (!polygon || n == 0 || polygon->vertexX.size() != static_cast<size_t>(n))
    return false;
  const RoundSizes s(*ctx->frame, *params);
  const float step = static_cast<float>(kTwoPi / n);
  const float* vx = polygon->vertexX.data();
  const float* vy = polygon->vertexY.data();
  // Distance outside the side the pixel's angle points at; round at the
  // corners, 0 inside.
  return renderRound(*tileRect, ctx, s, s.R0, [=](float u, float v) {
    const float turn = static_cast<float>(static_cast<double>(std::atan2(v, u)) + kTwoPi);
    const int i0 = TruncToInt(turn / step) % n;
    const int i1 = (i0 + 1) % n;
    const float ax = vx[i0], ay = vy[i0];
    const float ex = vx[i1] - ax, ey = vy[i1] - ay;
    const float px = u - ax, py = v - ay;
    if (px * ex + py * ey < 0.0f)
      return std::sqrt(px * px + py * py);
    const float qx = u - vx[i1], qy = v - vy[i1];
    if (qx * ex + qy * ey > 0.0f)
      return std::sqrt(qx * qx + qy * qy);
    const float c = px * ey - py * ex;
    return c > 0.0f ? c / std::sqrt(ex * ex + ey * ey) : 0.0f;
  });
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
