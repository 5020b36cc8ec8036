#include "filters/halvane/stardust/DustTypeIcons.h"

#include "filters/halvane/stardust/StarDustFields.h"
#include "filters/halvane/stardust/ShapeMask.h"
#include "filters/halvane/stardust/ShapeMaskCache.h"

#include <algorithm>
#include <cmath>

namespace Orbel::Document::Filters::ns_Halvane {

namespace {

// value x 255 rounded half up, kept in 0..255.
int greyLevel(float value) {
  const float g = value * 255.0f + 0.5f;
  if (!(g > 0.0f))
    return 0;
  return g >= 255.0f ? 255 : static_cast<int>(g);
}

} // namespace

QImage dustTypeIconImage(StarDustFields& filter, int item) {
  StarDustParams params = filter.starDustParams;
  params.BaseSize = std::min(params.BaseSize, 32);

  // The masks of this call; the cache is off, so the filter's key is neither
  // read nor written.
  MatrixDynamic<double> small;
  MatrixDynamic<double> full;
  if (item > 0) {
    params.DustType = item;
    ShapeMaskCache(filter, params, small, full, false);
  }

  const float theta = static_cast<float>((params.Rotation - 90) * 0.017453292519943295);
  const float s = std::sin(theta);
  const float c = std::cos(theta);
  const float power = static_cast<float>(params.GlowPower);
  const float scale = static_cast<float>(params.BaseSize + 1);
  const float halfW = static_cast<float>(full.width) / 2.0f;
  const float halfH = static_cast<float>(full.height) / 2.0f;

  QImage image(kDustIconSize, kDustIconSize, QImage::Format_ARGB32);
  const int centre = kDustIconSize / 2;
  for (int y = 0; y < kDustIconSize; ++y) {
    QRgb* line = reinterpret_cast<QRgb*>(image.scanLine(y));
    for (int x = 0; x < kDustIconSize; ++x) {
      const float ox = static_cast<float>(x - centre);
      const float oy = static_cast<float>(y - centre);
      const float u = (ox * c + oy * s) / scale;
      const float v = (oy * c - ox * s) / scale;
      const float d2 = u * u + v * v;
      float value = 0.0f;
      if (d2 < 1.0f) {
        if (item == 0) {
          const float sparkle = std::pow(std::fabs(u), 0.9f) + std::pow(std::fabs(v), 0.9f);
          if (sparkle < 1.0f)
            value = std::pow(1.0f - sparkle, power);
        } else {
          const float q = sampleMaskBilinear(full, u * (halfW - 1.0f) + halfW, v * (halfH - 1.0f) + halfH);
          if (q != 0.0f)
            value = q * std::pow(1.0f - d2, power);
        }
      }
      const int g = greyLevel(value);
      line[x] = qRgba(g, g, g, 255);
    }
  }
  return image;
}

} // namespace Orbel::Document::Filters::ns_Halvane
