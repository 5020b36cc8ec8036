#include "filters/halvane/stardust/StarDustBrush.h"

#include "datastorage/PixelData.h"
#include "datastorage/PixelFormat.h"
#include "datastorage/PixelPlane.h"
#include "filters/halvane/render/HalvaneFields.h"

#include <gtest/gtest.h>

#include <QColor>
#include <QSize>
#include <QString>
#include <QStringList>
#include <QtGlobal>

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <ostream>
#include <random>
#include <string>
#include <vector>

namespace file_StarDustBrushTest {

using Orbel::MatrixDynamic;
using Orbel::RectList;
using Orbel::DataStorage::PixelFormat;
using Orbel::DataStorage::PixelPlane;
using namespace Orbel::Document::Filters::ns_Halvane;
using Rect = Orbel::Detail::RectT<int>;
using Mask = MatrixDynamic<double>;

namespace {

// Collects warnings (and silences the mask generators' lines).
class LogCapture {
public:
  LogCapture() : previous_(qInstallMessageHandler(&LogCapture::handler)) { lines().clear(); }
  ~LogCapture() { qInstallMessageHandler(previous_); }
  static QStringList& lines() {
    static QStringList l;
    return l;
  }

private:
  static void handler(QtMsgType type, const QMessageLogContext&, const QString& text) {
    if (type == QtWarningMsg)
      lines() << text;
  }
  QtMessageHandler previous_;
};

// The particle generator, written from its definition.
uint32_t lcgStep(uint32_t s) { return s * 214013u + 2531011u; }
float unitOf(uint32_t s) { return float(2 * int((s >> 16) & 0x7fff)) / 32767.0f - 1.0f; }
uint32_t advance(uint32_t s, int steps) {
  while (steps-- > 0)
    s = lcgStep(s);
  return s;
}
// The state that reaches target after the given number of steps.
uint32_t stateBefore(uint32_t target, int steps) {
  uint32_t inv = 214013u; // Newton's iteration for the inverse modulo 2^32
  for (int i = 0; i < 5; ++i)
    inv *= 2u - 214013u * inv;
  while (steps-- > 0)
    target = (target - 2531011u) * inv;
  return target;
}

PixelPlane makePlane(int w, int h) { return PixelPlane(PixelFormat::floatRGBA(), QSize(w, h)); }

std::vector<float> readPlane(PixelPlane& plane) {
  std::vector<float> v(size_t(plane.width()) * plane.height() * 4);
  Orbel::DataStorage::getPixelData(&plane, Rect(0, 0, plane.width(), plane.height()), v.data(),
                                   uint32_t(plane.width() * 16), dustPixelFormat());
  return v;
}

StarDustParams baseParams(int dustType, int ring = 0) {
  StarDustParams p;
  p.BaseColor = QColor::fromRgbF(0.2, 0.6, 0.8); // exact in 16-bit steps
  p.ColorDisp = 0.0;
  p.BaseSize = 9;
  p.SizeDisp = 0.0;
  p.Rotation = 90; // the particle's axes are the plane's
  p.AngleDisp = 0;
  p.GlowPower = 2.0;
  p.DustType = dustType;
  p.HeartRing = ring;
  p.HeartCreamy = 0.5;
  p.HeartCnLight = 0.0;
  p.HeartPattern = 4;
  p.HeartCurves = 0.2;
  return p;
}

// Makes the filter's masks constant and their key match p, so the brush
// samples them instead of building new ones.
void presetMasks(HalvaneFields& f, const StarDustParams& p, double small, double full, int size = 9) {
  f.smallDustMask.resize(size, size);
  f.smallDustMask.fill(small);
  f.fullDustMask.resize(size, size);
  f.fullDustMask.fill(full);
  f.dustMaskKey.kind = p.DustType;
  f.dustMaskKey.ringMode = p.HeartRing;
  f.dustMaskKey.size = p.BaseSize;
  f.dustMaskKey.creamy = float(p.HeartCreamy);
  f.dustMaskKey.pattern = p.HeartPattern;
  f.dustMaskKey.curves = float(p.HeartCurves);
}

// ---------------------------------------------------------------------------
// A plain-array model of the brush: the particles' positions, colours, sizes
// and rectangles follow the single-precision definitions (they decide which
// pixels are drawn); the shading is computed in double.

struct Particle {
  float cx, cy, red, green, blue, sn, cs, s;
};

class DustModel {
public:
  DustModel(int w, int h) : W(w), H(h), px(size_t(w) * h * 4, 0.0) {}

  int W, H;
  std::vector<double> px; // straight RGBA
  uint32_t state = 1;
  RectList region;
  Rect bounds;
  std::vector<Particle> particles;
  bool failed = false;

  void dab(const StarDustParams& p, const Mask& small, const Mask& full, float x, float y, float radius) {
    const long o = std::lround(2.0f * radius);
    const long count = o > 0 ? o * o / 40000 + 1 : 1;
    auto draw = [this] {
      state = lcgStep(state);
      return unitOf(state);
    };
    const float cd = float(p.ColorDisp);
    for (long n = 0; n < count; ++n) {
      Particle q{};
      bool ok = false;
      for (int t = 0; t < 1001 && !ok; ++t) {
        float z[6];
        for (float& v : z)
          v = draw();
        q.cx = x + ((z[0] + z[1]) + z[2]) * radius / 3.0f;
        q.cy = y + ((z[3] + z[4]) + z[5]) * radius / 3.0f;
        ok = (q.cx - x) * (q.cx - x) + (q.cy - y) * (q.cy - y) <= radius * radius;
      }
      if (!ok) {
        failed = true;
        return;
      }
      auto clamp01 = [](float v) { return std::min(1.0f, std::max(0.0f, v)); };
      q.red = clamp01(float(p.BaseColor.redF()) + draw() * cd);
      q.green = clamp01(float(p.BaseColor.greenF()) + draw() * cd);
      q.blue = clamp01(float(p.BaseColor.blueF()) + draw() * cd);
      const float deg = draw() * float(p.AngleDisp) + float(p.Rotation - 90);
      const float rad = float(deg * 0.017453292519943295);
      q.sn = std::sin(rad);
      q.cs = std::cos(rad);
      q.s = (draw() * float(p.SizeDisp) + 1.0f) * float(p.BaseSize) + 1.0f;
      particles.push_back(q);
      const Rect r(std::max(0, int(q.cx - q.s)), std::max(0, int(q.cy - q.s)), std::min(W, int(q.cx + q.s) + 1),
                   std::min(H, int(q.cy + q.s) + 1));
      if (r.isEmpty())
        continue;
      shade(p, q, 0.5f * float(p.BaseSize) > q.s ? small : full, r);
      region.add(Rect(r.left / 64 * 64, r.top / 64 * 64, std::min(W, (r.right + 63) / 64 * 64),
                      std::min(H, (r.bottom + 63) / 64 * 64)));
      bounds = bounds.isEmpty() ? r : Rect(std::min(bounds.left, r.left), std::min(bounds.top, r.top),
                                           std::max(bounds.right, r.right), std::max(bounds.bottom, r.bottom));
    }
  }

private:
  static double bilinear(const Mask& m, double mx, double my) {
    const int ix = int(mx), iy = int(my);
    const double fx = mx - ix, fy = my - iy;
    auto at = [&](int x, int y) { return m.at(std::min(x, m.width - 1), std::min(y, m.height - 1)); };
    return at(ix, iy) * (1 - fx) * (1 - fy) + at(ix + 1, iy) * fx * (1 - fy) + at(ix, iy + 1) * (1 - fx) * fy +
           at(ix + 1, iy + 1) * fx * fy;
  }

  void shade(const StarDustParams& p, const Particle& q, const Mask& mask, const Rect& r) {
    const double gp = p.GlowPower, cl = p.HeartCnLight;
    const double cb = -0.16874 * q.red - 0.33126 * q.green + 0.5 * q.blue;
    const double cr = 0.5 * q.red - 0.41869 * q.green - 0.08131 * q.blue;
    auto clamp01 = [](double v) { return std::min(1.0, std::max(0.0, v)); };
    const double full[3] = {clamp01(1 + 1.402 * cr), clamp01(1 - 0.34414 * cb - 0.71414 * cr),
                            clamp01(1 + 1.772 * cb)};
    const double base[3] = {q.red, q.green, q.blue};
    for (int y = r.top; y < r.bottom; ++y)
      for (int x = r.left; x < r.right; ++x) {
        const double dx = x - double(q.cx), dy = y - double(q.cy);
        const double u = (dx * q.cs + dy * q.sn) / q.s, v = (dy * q.cs - dx * q.sn) / q.s;
        const double r2 = u * u + v * v;
        if (r2 >= 1)
          continue;
        double f, colour[3] = {base[0], base[1], base[2]};
        if (p.DustType == 0) {
          const double a = std::pow(std::fabs(u), 0.9) + std::pow(std::fabs(v), 0.9);
          if (a >= 1)
            continue;
          f = std::pow(1 - a, gp);
        } else {
          const double hw = mask.width / 2.0, hh = mask.height / 2.0;
          const double m = bilinear(mask, u * (hw - 1) + hw, v * (hh - 1) + hh);
          if (m == 0)
            continue;
          f = std::pow(1 - r2, gp) * m;
          if (f < 1e-5)
            continue;
          const bool byStrength = p.DustType <= 2;
          const double l = p.HeartRing == 0 ? (byStrength ? (1 - f) * (1 - f) : r2) : (byStrength ? 1 - f : std::sqrt(r2));
          const double V = l * cl + (1 - cl);
          for (int c = 0; c < 3; ++c)
            colour[c] = V * base[c] + (1 - V) * full[c];
        }
        if (f < 1e-5)
          continue;
        double* d = &px[(size_t(y) * W + x) * 4];
        const double a = (1 - f) * d[3], A = f + a;
        for (int c = 0; c < 3; ++c)
          d[c] = (d[c] * a + colour[c] * f) / A;
        d[3] = A;
      }
  }
};

// Largest difference of alpha and of colour times alpha (a colour under a
// vanishing alpha says nothing).
double worstDifference(const std::vector<float>& got, const std::vector<double>& want) {
  double worst = 0;
  for (size_t i = 0; i < want.size(); i += 4) {
    worst = std::max(worst, std::fabs(got[i + 3] - want[i + 3]));
    for (int c = 0; c < 3; ++c)
      worst = std::max(worst, std::fabs(double(got[i + c]) * got[i + 3] - want[i + c] * want[i + 3]));
  }
  return worst;
}

// ---------------------------------------------------------------------------

struct StrokeRow {
  const char* name;
  int dustType;
  int ring;
  double curves;
  double glowPower;
  int baseSize;
  float maxRadius;
};
void PrintTo(const StrokeRow& row, std::ostream* os) { *os << row.name; }

class StarDustStroke : public ::testing::TestWithParam<StrokeRow> {};

TEST_P(StarDustStroke, MatchesAPlainArrayModel) {
  const StrokeRow& row = GetParam();
  LogCapture quiet;
  const int W = 150, H = 120; // edge tiles narrower than 64
  StarDustParams p = baseParams(row.dustType, row.ring);
  p.HeartCurves = row.curves;
  p.GlowPower = row.glowPower;
  p.BaseSize = row.baseSize;
  p.ColorDisp = 0.3;
  p.SizeDisp = 0.6;
  p.Rotation = 20;
  p.AngleDisp = 30;
  p.HeartCnLight = 0.7;

  HalvaneFields f;
  PixelPlane plane = makePlane(W, H);
  DustModel model(W, H);
  // Some layer content to paint over.
  std::vector<float> start(size_t(W) * H * 4);
  std::mt19937 rng(7);
  std::uniform_real_distribution<float> unit(0.0f, 1.0f);
  for (int y = 30; y < 70; ++y)
    for (int x = 20; x < 110; ++x)
      for (int c = 0; c < 4; ++c)
        start[(size_t(y) * W + x) * 4 + c] = unit(rng);
  Orbel::DataStorage::setPixelData(&plane, Rect(0, 0, W, H), start.data(), uint32_t(W * 16), dustPixelFormat());
  for (size_t i = 0; i < start.size(); ++i)
    model.px[i] = start[i];

  std::uniform_real_distribution<float> posX(-20.0f, W + 20.0f), posY(-20.0f, H + 20.0f), rad(0.0f, row.maxRadius);
  for (int dab = 0; dab < 14; ++dab) {
    const float x = posX(rng), y = posY(rng), r = dab == 0 ? 0.0f : rad(rng);
    brushDustDraw(f, p, plane, x, y, r);
    model.dab(p, f.smallDustMask, f.fullDustMask, x, y, r);
    ASSERT_FALSE(model.failed);
    ASSERT_EQ(f.dustRandomState, model.state) << "dab " << dab;
    ASSERT_EQ(f.strokeBounds, model.bounds) << "dab " << dab;
  }
  if (row.maxRadius > 100.0f) {
    EXPECT_GT(model.particles.size(), 14u); // pens above 200 draw several per dab
  }
  EXPECT_EQ(f.strokeRegion.rects, model.region.rects);
  EXPECT_LT(worstDifference(readPlane(plane), model.px), 5e-6);
  if (row.dustType == 0) {
    EXPECT_EQ(f.smallDustMask.width, 0); // the sparkle needs no mask
    EXPECT_EQ(f.dustMaskKey.kind, 0);
  } else {
    EXPECT_GT(f.fullDustMask.width, f.smallDustMask.width);
  }
}

INSTANTIATE_TEST_SUITE_P(
    Kinds, StarDustStroke,
    ::testing::Values(StrokeRow{"Sparkle", 0, 0, 0.0, 1.5, 12, 90.0f},
                      StrokeRow{"SparkleLinearGlow", 0, 0, 0.0, 1.0, 25, 30.0f},
                      StrokeRow{"Heart", 1, 0, 0.0, 2.0, 14, 60.0f},
                      StrokeRow{"HeartRing", 1, 1, 0.0, 1.2, 10, 120.0f},
                      StrokeRow{"RoseRing2", 2, 2, 0.0, 3.0, 16, 60.0f},
                      StrokeRow{"WideRose", 3, 0, 0.0, 2.5, 12, 40.0f},
                      StrokeRow{"PolygonRing", 4, 1, 0.3, 1.7, 11, 60.0f},
                      StrokeRow{"StarPolygon", 4, 0, -0.3, 2.2, 20, 220.0f}),
    [](const ::testing::TestParamInfo<StrokeRow>& info) { return std::string(info.param.name); });

TEST(StarDustBrush, ElevenDrawsPerParticleInTheirOrder) {
  // Radius 0: every candidate is the centre, so the first try succeeds.
  HalvaneFields f;
  f.dustRandomState = 12345u;
  PixelPlane plane = makePlane(64, 64);
  StarDustParams p = baseParams(0);
  p.ColorDisp = 0.25;
  p.SizeDisp = 0.5;
  brushDustDraw(f, p, plane, 30.0f, 31.0f, 0.0f);
  EXPECT_EQ(f.dustRandomState, advance(12345u, 11));

  uint32_t s = advance(12345u, 6);
  float z[5];
  for (float& v : z)
    v = unitOf(s = lcgStep(s));
  // z[0..2] colour, z[3] rotation, z[4] size.
  const float sz = (z[4] * 0.5f + 1.0f) * 9.0f + 1.0f;
  EXPECT_EQ(f.strokeBounds, Rect(int(30.0f - sz), int(31.0f - sz), int(30.0f + sz) + 1, int(31.0f + sz) + 1));
  const std::vector<float> px = readPlane(plane);
  const float* centre = &px[(31 * 64 + 30) * 4];
  EXPECT_FLOAT_EQ(centre[3], 1.0f); // the sparkle's full strength at its centre
  EXPECT_NEAR(centre[0], 0.2 + z[0] * 0.25, 1e-6);
  EXPECT_NEAR(centre[1], 0.6 + z[1] * 0.25, 1e-6);
  EXPECT_NEAR(centre[2], 0.8 + z[2] * 0.25, 1e-6);
}

TEST(StarDustBrush, SameStartSameParticlesAndOverOnAnEmptyPixel) {
  StarDustParams p = baseParams(0);
  p.ColorDisp = 0.5;
  p.SizeDisp = 0.5;
  p.AngleDisp = 40;
  HalvaneFields a, b;
  PixelPlane pa = makePlane(100, 100), pb = makePlane(100, 100);
  for (int i = 0; i < 5; ++i) {
    brushDustDraw(a, p, pa, 20.0f + 10 * i, 50.0f, 30.0f);
    brushDustDraw(b, p, pb, 20.0f + 10 * i, 50.0f, 30.0f);
  }
  EXPECT_EQ(a.dustRandomState, b.dustRandomState);
  EXPECT_EQ(readPlane(pa), readPlane(pb));

  // The same particle twice over a transparent layer: alpha f + (1 - f) f,
  // colour unchanged.
  HalvaneFields c;
  PixelPlane pc = makePlane(64, 64);
  brushDustDraw(c, p, pc, 32.0f, 32.0f, 5.0f);
  const std::vector<float> once = readPlane(pc);
  c.dustRandomState = 1;
  brushDustDraw(c, p, pc, 32.0f, 32.0f, 5.0f);
  const std::vector<float> twice = readPlane(pc);
  int lit = 0;
  for (size_t i = 0; i < once.size(); i += 4) {
    const double fa = once[i + 3];
    EXPECT_NEAR(twice[i + 3], fa + (1 - fa) * fa, 1e-6);
    if (fa > 0) {
      ++lit;
      for (int k = 0; k < 3; ++k)
        EXPECT_NEAR(twice[i + k], once[i + k], 1e-6);
    }
  }
  EXPECT_GT(lit, 10);
}

TEST(StarDustBrush, NoDispersionAndNoCentreLightGiveTheBaseColour) {
  for (int kind : {0, 1, 4}) {
    HalvaneFields f;
    PixelPlane plane = makePlane(128, 128);
    StarDustParams p = baseParams(kind);
    p.SizeDisp = 0.4;
    p.AngleDisp = 45;
    presetMasks(f, p, 0.6, 0.6);
    for (int i = 0; i < 6; ++i)
      brushDustDraw(f, p, plane, 64.0f, 64.0f, 40.0f);
    const std::vector<float> px = readPlane(plane);
    int lit = 0;
    for (size_t i = 0; i < px.size(); i += 4)
      if (px[i + 3] > 0) {
        ++lit;
        ASSERT_NEAR(px[i + 0], float(0.2), 2e-7) << "kind " << kind;
        ASSERT_NEAR(px[i + 1], float(0.6), 2e-7) << "kind " << kind;
        ASSERT_NEAR(px[i + 2], float(0.8), 2e-7) << "kind " << kind;
      }
    EXPECT_GT(lit, 100) << "kind " << kind;
  }
}

TEST(StarDustBrush, SparkleHasFourPointsAlongItsAxes) {
  HalvaneFields f;
  PixelPlane plane = makePlane(64, 64);
  StarDustParams p = baseParams(0); // Rotation 90: u = dx / s, v = dy / s
  p.GlowPower = 1.0;
  presetMasks(f, baseParams(1), 1.0, 1.0); // never read by the sparkle
  const ShapeMaskKey key = f.dustMaskKey;
  brushDustDraw(f, p, plane, 32.0f, 32.0f, 0.0f); // s = BaseSize + 1 = 10
  const std::vector<float> px = readPlane(plane);
  auto alpha = [&](int x, int y) { return double(px[(size_t(y) * 64 + x) * 4 + 3]); };
  auto sparkle = [](double u, double v) {
    const double a = std::pow(std::fabs(u), 0.9) + std::pow(std::fabs(v), 0.9);
    return a < 1 ? 1 - a : 0.0;
  };
  for (int dy = -10; dy <= 10; ++dy)
    for (int dx = -10; dx <= 10; ++dx)
      EXPECT_NEAR(alpha(32 + dx, 32 + dy), sparkle(dx / 10.0, dy / 10.0), 1e-6) << dx << "," << dy;
  EXPECT_GT(alpha(40, 32), 0.1); // a point along each axis
  EXPECT_GT(alpha(32, 24), 0.1);
  EXPECT_EQ(alpha(37, 37), 0.0); // nothing on the diagonals
  EXPECT_EQ(f.dustMaskKey.size, key.size);
  EXPECT_EQ(f.fullDustMask.storage, std::vector<double>(81, 1.0));
}

struct MaskChoiceRow {
  const char* name;
  double sizeDisp;
  bool small;
};
void PrintTo(const MaskChoiceRow& row, std::ostream* os) { *os << row.name; }

class StarDustMaskChoice : public ::testing::TestWithParam<MaskChoiceRow> {};

TEST_P(StarDustMaskChoice, SmallMaskOnlyBelowHalfTheBaseSize) {
  // The size draw is -1: s = (1 - SizeDisp) x 8 + 1, i.e. 3 and 4 against
  // the half base size 4.
  HalvaneFields f;
  f.dustRandomState = stateBefore(0u, 11);
  PixelPlane plane = makePlane(32, 32);
  StarDustParams p = baseParams(1);
  p.BaseSize = 8;
  p.SizeDisp = GetParam().sizeDisp;
  presetMasks(f, p, 1.0, 0.25);
  brushDustDraw(f, p, plane, 16.0f, 16.0f, 0.0f);
  EXPECT_EQ(f.dustRandomState, 0u);
  const std::vector<float> px = readPlane(plane);
  EXPECT_FLOAT_EQ(px[(16 * 32 + 16) * 4 + 3], GetParam().small ? 1.0f : 0.25f);
}

INSTANTIATE_TEST_SUITE_P(Sizes, StarDustMaskChoice,
                         ::testing::Values(MaskChoiceRow{"RadiusThreeIsSmall", 0.75, true},
                                           MaskChoiceRow{"RadiusFourIsFull", 0.625, false}),
                         [](const ::testing::TestParamInfo<MaskChoiceRow>& info) {
                           return std::string(info.param.name);
                         });

struct CentreLightRow {
  const char* name;
  int kind;
  int ring;
};
void PrintTo(const CentreLightRow& row, std::ostream* os) { *os << row.name; }

class StarDustCentreLight : public ::testing::TestWithParam<CentreLightRow> {};

TEST_P(StarDustCentreLight, CoreMovesTowardsFullBrightness) {
  const CentreLightRow& row = GetParam();
  HalvaneFields f;
  PixelPlane plane = makePlane(64, 64);
  StarDustParams p = baseParams(row.kind, row.ring);
  p.HeartCnLight = 0.8;
  p.GlowPower = 1.5;
  presetMasks(f, p, 0.7, 0.7);
  brushDustDraw(f, p, plane, 30.0f, 30.0f, 0.0f); // s = 10
  const std::vector<float> px = readPlane(plane);
  // The particle's hue at luminance 1.
  const double R = float(0.2), G = float(0.6), B = float(0.8);
  const double cb = -0.16874 * R - 0.33126 * G + 0.5 * B, cr = 0.5 * R - 0.41869 * G - 0.08131 * B;
  auto clamp01 = [](double v) { return std::min(1.0, std::max(0.0, v)); };
  const double full[3] = {clamp01(1 + 1.402 * cr), clamp01(1 - 0.34414 * cb - 0.71414 * cr),
                          clamp01(1 + 1.772 * cb)};
  const double base[3] = {R, G, B};
  for (int dx : {0, 3, 6, 9}) {
    const double r2 = dx * dx / 100.0;
    const double fs = std::pow(1 - r2, 1.5) * 0.7;
    const bool byStrength = row.kind <= 2;
    const double l = row.ring == 0 ? (byStrength ? (1 - fs) * (1 - fs) : r2) : (byStrength ? 1 - fs : std::sqrt(r2));
    const double V = l * 0.8 + 0.2;
    const float* got = &px[(30 * 64 + 30 + dx) * 4];
    EXPECT_NEAR(got[3], fs, 1e-6) << dx;
    for (int c = 0; c < 3; ++c)
      EXPECT_NEAR(got[c], V * base[c] + (1 - V) * full[c], 2e-6) << dx << " channel " << c;
  }
}

INSTANTIATE_TEST_SUITE_P(Kinds, StarDustCentreLight,
                         ::testing::Values(CentreLightRow{"Heart", 1, 0}, CentreLightRow{"HeartRing", 1, 1},
                                           CentreLightRow{"RoseRing2", 2, 2}, CentreLightRow{"WideRose", 3, 0},
                                           CentreLightRow{"PolygonRing", 4, 1}, CentreLightRow{"Polygon2", 4, 2}),
                         [](const ::testing::TestParamInfo<CentreLightRow>& info) {
                           return std::string(info.param.name);
                         });

struct CountRow {
  const char* name;
  float radius;
  int particles;
};
void PrintTo(const CountRow& row, std::ostream* os) { *os << row.name; }

class StarDustCount : public ::testing::TestWithParam<CountRow> {};

TEST_P(StarDustCount, OneParticlePlusOnePer40000OfThePenSizeSquared) {
  HalvaneFields f;
  PixelPlane plane = makePlane(500, 500);
  const StarDustParams p = baseParams(0);
  DustModel model(500, 500);
  model.dab(p, f.smallDustMask, f.fullDustMask, 250.0f, 250.0f, GetParam().radius);
  EXPECT_EQ(int(model.particles.size()), GetParam().particles);
  brushDustDraw(f, p, plane, 250.0f, 250.0f, GetParam().radius);
  EXPECT_EQ(f.dustRandomState, model.state);
}

INSTANTIATE_TEST_SUITE_P(PenSizes, StarDustCount,
                         ::testing::Values(CountRow{"PenZero", 0.0f, 1}, CountRow{"NegativeRadius", -3.0f, 1},
                                           CountRow{"Pen100", 50.0f, 1}, CountRow{"Pen199", 99.7f, 1},
                                           CountRow{"Pen200RoundedUp", 99.75f, 2}, CountRow{"Pen400", 200.0f, 5}),
                         [](const ::testing::TestParamInfo<CountRow>& info) {
                           return std::string(info.param.name);
                         });

TEST(StarDustBrush, ParticleAtTheTopLeftBorderIsCut) {
  HalvaneFields f;
  PixelPlane plane = makePlane(200, 150);
  brushDustDraw(f, baseParams(0), plane, 2.0f, 3.0f, 0.0f); // s = 10
  EXPECT_EQ(f.strokeBounds, Rect(0, 0, 13, 14));
  ASSERT_EQ(f.strokeRegion.rects.size(), 1u);
  EXPECT_EQ(f.strokeRegion.rects[0], Rect(0, 0, 64, 64));

  // At the far corner the tile rounding is cut to the plane.
  brushDustDraw(f, baseParams(0), plane, 195.0f, 146.0f, 0.0f);
  EXPECT_EQ(f.strokeBounds, Rect(0, 0, 200, 150));
  EXPECT_EQ(f.strokeRegion.bounds(), Rect(0, 0, 200, 150));
  EXPECT_EQ(f.strokeRegion.rects.back(), Rect(128, 128, 200, 150));
}

TEST(StarDustBrush, ParticleOutsideThePlaneLeavesNoTrace) {
  HalvaneFields f;
  PixelPlane plane = makePlane(64, 64);
  brushDustDraw(f, baseParams(0), plane, -20.0f, 30.0f, 0.0f);
  EXPECT_EQ(f.dustRandomState, advance(1, 11));
  EXPECT_TRUE(f.strokeBounds.isEmpty());
  EXPECT_TRUE(f.strokeRegion.isEmpty());
  EXPECT_EQ(readPlane(plane), std::vector<float>(64 * 64 * 4, 0.0f));
}

TEST(StarDustBrush, FailedPlacementIsLoggedAndEndsTheDab) {
  LogCapture log;
  HalvaneFields f;
  PixelPlane plane = makePlane(64, 64);
  // A NaN radius rejects every candidate.
  brushDustDraw(f, baseParams(0), plane, 32.0f, 32.0f, std::nanf(""));
  EXPECT_EQ(f.dustRandomState, advance(1, 6 * 1001));
  EXPECT_EQ(LogCapture::lines(), QStringList{QStringLiteral("Halvane::brushDustDraw() -- Random failed\n")});
  EXPECT_TRUE(f.strokeBounds.isEmpty());
  EXPECT_TRUE(f.strokeRegion.isEmpty());
  EXPECT_EQ(readPlane(plane), std::vector<float>(64 * 64 * 4, 0.0f));
}

TEST(StarDustBrush, KindsWithoutAShapeDrawNothing) {
  HalvaneFields f;
  PixelPlane plane = makePlane(64, 64);
  brushDustDraw(f, baseParams(5), plane, 32.0f, 32.0f, 0.0f);
  EXPECT_EQ(f.dustRandomState, advance(1, 11)); // the draws are still taken
  EXPECT_TRUE(f.strokeBounds.isEmpty());
  EXPECT_TRUE(f.strokeRegion.isEmpty());
  EXPECT_EQ(readPlane(plane), std::vector<float>(64 * 64 * 4, 0.0f));
}

} // namespace

}  // namespace file_StarDustBrushTest
