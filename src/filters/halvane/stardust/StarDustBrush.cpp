#include "filters/halvane/stardust/StarDustBrush.h"

#include "datastorage/PixelData.h"
#include "datastorage/PixelFormat.h"
#include "datastorage/PixelPlane.h"
#include "filters/halvane/elements/ElementRaster.h"
#include "filters/halvane/stardust/StarDustFields.h"
#include "filters/halvane/stardust/ShapeMask.h"
#include "filters/halvane/stardust/ShapeMaskCache.h"

#include <QtGlobal>

#include <algorithm>
#include <cmath>
#include <cstdint>

namespace Orbel::Document::Filters::ns_Halvane {

namespace {

using Rect = Orbel::Detail::RectT<int>;

// A candidate position is drawn this often before the dab gives up.
constexpr int kPositionTries = 1001;
// Particles of a weaker strength leave the pixel alone.
constexpr float kMinStrength = 0.00001f;

// The next draw of the particle generator as a float in [-1, 1].
float drawUnit(ElementRng& rng) {
  return static_cast<float>(2 * rng.next()) / 32767.0f - 1.0f;
}

float clampUnit(float v) {
  return v < 0.0f ? 0.0f : (v > 1.0f ? 1.0f : v);
}

// Half-open span [lo, hi) of one axis of a particle of radius s centred at
// c, cut to the plane's extent.
void particleSpan(float c, float s, int extent, int& lo, int& hi) {
  lo = std::max(0, TruncToInt(c - s));
  hi = static_cast<int>(std::min<long long>(extent, static_cast<long long>(TruncToInt(c + s)) + 1));
}

// Everything one dab's particles share.
struct DabSettings {
  float r0, g0, b0;
  float colorDisp;
  float sizeDisp;
  float glowPower;
  float centreLight;
  float rotBase;
  float angleDisp;
  float baseSize;
  int dustType;
  int ring;
};

// How far towards its particle colour a pixel of strength f at squared
// distance r2 stays (1: the particle colour, 0: full brightness). Hearts and
// roses light up where they are strongest, wide roses and polygons towards
// their centre; the ring modes fall off linearly instead of squared.
float coreMeasure(const DabSettings& d, float f, float r2) {
  const bool byStrength = d.dustType == kDustHeart || d.dustType == kDustRose;
  if (d.ring == kRingPlain)
    return byStrength ? (1.0f - f) * (1.0f - f) : r2;
  return byStrength ? 1.0f - f : std::sqrt(r2);
}

} // namespace

const DataStorage::PixelFormat& dustPixelFormat() {
  // Red, Green, Blue, Alpha as floats: the process-wide format of that order.
  return DataStorage::PixelFormat::floatRGBA();
}

void brushDustDraw(StarDustFields& filter, const StarDustParams& params, DataStorage::PixelPlane& plane, float x,
                   float y, float radius) {
  DabSettings d;
  d.r0 = static_cast<float>(params.BaseColor.redF());
  d.g0 = static_cast<float>(params.BaseColor.greenF());
  d.b0 = static_cast<float>(params.BaseColor.blueF());
  d.colorDisp = static_cast<float>(params.ColorDisp);
  d.sizeDisp = static_cast<float>(params.SizeDisp);
  d.glowPower = static_cast<float>(params.GlowPower);
  d.centreLight = static_cast<float>(params.HeartCnLight);
  d.rotBase = static_cast<float>(static_cast<int64_t>(params.Rotation) - 90);
  d.angleDisp = static_cast<float>(params.AngleDisp);
  d.baseSize = static_cast<float>(params.BaseSize);
  d.dustType = params.DustType;
  d.ring = params.HeartRing;

  ShapeMaskCache(filter, params, filter.smallDustMask, filter.fullDustMask, true);

  // A dab of pen size 100 draws one particle, 400 five.
  const float twiceRadius = 2.0f * radius;
  const long long o = TruncToInt(twiceRadius < 0.0f ? twiceRadius - 0.5f : twiceRadius + 0.5f);
  const unsigned long long count = o > 0 ? static_cast<unsigned long long>(o * o) / 40000u + 1u : 1u;

  // Kinds 1 to 4 are shaped by a mask; any kind above has no shape and
  // draws nothing, though its particles still take their draws.
  const bool sparkle = d.dustType <= kDustSparkle;
  const bool masked = d.dustType >= kDustHeart && d.dustType <= kDustPolygon;

  const int planeW = plane.width();
  const int planeH = plane.height();
  const DataStorage::PixelFormat& format = dustPixelFormat();
  const float r2Max = radius * radius;

  ElementRng rng(filter.dustRandomState);
  for (unsigned long long particle = 0; particle < count; ++particle) {
    // Position: the sum of three draws per axis gathers particles towards
    // the centre; candidates outside the disc are drawn again.
    float cx = 0.0f;
    float cy = 0.0f;
    bool placed = false;
    for (int attempt = 0; attempt < kPositionTries && !placed; ++attempt) {
      const float z1 = drawUnit(rng), z2 = drawUnit(rng), z3 = drawUnit(rng);
      const float z4 = drawUnit(rng), z5 = drawUnit(rng), z6 = drawUnit(rng);
      cx = x + ((z1 + z2) + z3) * radius / 3.0f;
      cy = y + ((z4 + z5) + z6) * radius / 3.0f;
      const float ox = cx - x;
      const float oy = cy - y;
      placed = ox * ox + oy * oy <= r2Max;
    }
    if (!placed) {
      filter.dustRandomState = rng.state();
      qWarning("Halvane::brushDustDraw() -- Random failed\n");
      return;
    }

    const float red = clampUnit(d.r0 + drawUnit(rng) * d.colorDisp);
    const float green = clampUnit(d.g0 + drawUnit(rng) * d.colorDisp);
    const float blue = clampUnit(d.b0 + drawUnit(rng) * d.colorDisp);

    const float angle = drawUnit(rng) * d.angleDisp + d.rotBase;
    const float theta = static_cast<float>(static_cast<double>(angle) * kDegreesToRadians);
    const float sn = std::sin(theta);
    const float cs = std::cos(theta);

    const float s = (drawUnit(rng) * d.sizeDisp + 1.0f) * d.baseSize + 1.0f;
    filter.dustRandomState = rng.state();

    Rect rect;
    particleSpan(cx, s, planeW, rect.left, rect.right);
    particleSpan(cy, s, planeH, rect.top, rect.bottom);
    if (rect.isEmpty() || !(sparkle || masked))
      continue;

    const MatrixDynamic<double>& mask = 0.5f * d.baseSize > s ? filter.smallDustMask : filter.fullDustMask;
    const float halfW = static_cast<float>(mask.width) / 2.0f;
    const float halfH = static_cast<float>(mask.height) / 2.0f;

    // The particle's hue at luminance 1 (JFIF full-range YCbCr).
    const float cb = (-0.16874f * red - 0.33126f * green) + 0.5f * blue;
    const float cr = (0.5f * red - 0.41869f * green) - 0.08131f * blue;
    const float red1 = clampUnit(1.0f + 1.402f * cr);
    const float green1 = clampUnit((1.0f - 0.34414f * cb) - 0.71414f * cr);
    const float blue1 = clampUnit(1.0f + 1.772f * cb);

    const int w = rect.right - rect.left;
    const int h = rect.bottom - rect.top;
    const uint32_t stride = static_cast<uint32_t>(w) * 16u;
    filter.dustPixelBuffer.resize(static_cast<size_t>(w) * static_cast<size_t>(h) * 4u);
    float* buffer = filter.dustPixelBuffer.data();
    DataStorage::getPixelData(&plane, rect, buffer, stride, format);

    for (int py = rect.top; py < rect.bottom; ++py) {
      float* px = buffer + static_cast<size_t>(py - rect.top) * static_cast<size_t>(w) * 4u;
      const float dy = static_cast<float>(py) - cy;
      for (int pxX = rect.left; pxX < rect.right; ++pxX, px += 4) {
        const float dx = static_cast<float>(pxX) - cx;
        const float u = (dx * cs + dy * sn) / s;
        const float v = (dy * cs - dx * sn) / s;
        const float r2 = u * u + v * v;
        if (!(r2 < 1.0f))
          continue;
        float f;
        float rc = red, gc = green, bc = blue;
        if (sparkle) {
          const float a = std::pow(std::fabs(u), 0.9f) + std::pow(std::fabs(v), 0.9f);
          if (!(a < 1.0f))
            continue;
          f = std::pow(1.0f - a, d.glowPower);
          if (f < kMinStrength)
            continue;
        } else {
          const float q = sampleMaskBilinear(mask, u * (halfW - 1.0f) + halfW, v * (halfH - 1.0f) + halfH);
          if (q == 0.0f)
            continue;
          f = std::pow(1.0f - r2, d.glowPower) * q;
          if (f < kMinStrength)
            continue;
          const float l = coreMeasure(d, f, r2);
          const float vKeep = l * d.centreLight + (1.0f - d.centreLight);
          rc = vKeep * red + (1.0f - vKeep) * red1;
          gc = vKeep * green + (1.0f - vKeep) * green1;
          bc = vKeep * blue + (1.0f - vKeep) * blue1;
        }
        // "Over" for colours not premultiplied: A >= f > 0.
        const float under = (1.0f - f) * px[3];
        const float total = f + under;
        px[0] = (px[0] * under + rc * f) / total;
        px[1] = (px[1] * under + gc * f) / total;
        px[2] = (px[2] * under + bc * f) / total;
        px[3] = total;
      }
    }

    DataStorage::setPixelData(&plane, rect, buffer, stride, format);

    // The tiles the particle touched, cut to the plane.
    auto roundUp = [](int v, int extent) {
      return static_cast<int>(std::min<long long>((static_cast<long long>(v) + 63) & ~63LL, extent));
    };
    const Rect dirty(std::max(rect.left & ~63, 0), std::max(rect.top & ~63, 0), roundUp(rect.right, planeW),
                     roundUp(rect.bottom, planeH));
    filter.strokeRegion.add(dirty); // an empty one is ignored
    filter.strokeBounds = filter.strokeBounds.isEmpty() ? rect : filter.strokeBounds.bounding(rect);
  }
}

} // namespace Orbel::Document::Filters::ns_Halvane
