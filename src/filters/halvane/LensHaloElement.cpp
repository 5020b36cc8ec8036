#include "filters/halvane/LensHaloElement.h"

#include "filters/halvane/Angles.h"
#include "filters/halvane/ElementRaster.h"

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
  if (CW == 100)
    SpectrumColour(h0, 1.0f, 0.5f, ctx->baseColour);

  const float r0 = R / 5.317362f;
  const float e = static_cast<float>(100 - HE) / 10.0f;
  const float e1 = e + 1.0f;
  const float k = static_cast<float>(100 - CW);
  bool drew = false;
  WithBlend(frame.blendFn, [&](auto blend) {
    WalkWithin(*tileRect, frame.toLocal, R * R, [&](int x, int y, Orbel::Detail::PointT<float> q) {
      const float d2 = q.x * q.x + q.y * q.y;
      if (!(d2 < R * R))
        return;
      const float d = std::sqrt(d2);
      float v;
      if (d > r0) {
        const float t = (R - d) / (R - r0);
        v = LensPower(t, e) * (e1 - e * t);
      } else if (d > r0 / 2.0f) {
        const float t = (r0 - d) / (r0 - r0 / 2.0f);
        v = 1.0f - LensPower(t, e) * (e1 - e * t);
      } else {
        return; // the ring is hollow
      }
      v = SpectrumUnit(v);
      if (v < kMinContribution)
        return;
      if (CW != 100) {
        const float rel = d / R;
        SpectrumColour(SpectrumTurnOf(rel * rel * rel * k + h0), 1.0f, 0.5f, ctx->baseColour);
      }
      blend(ctx, (y - tileRect->top) * kElementTileSize + (x - tileRect->left), true, v);
      drew = true;
    });
  });
  return drew;
}

} // namespace Orbel::Document::Filters::ns_Halvane
