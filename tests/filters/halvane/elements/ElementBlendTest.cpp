#include "datastorage/CpuSimdLevel.h"
#include "filters/halvane/elements/ElementBlend.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <array>
#include <cstdint>
#include <cstring>
#include <iterator>
#include <cmath>
#include <limits>
#include <random>
#include <string>
#include <vector>

namespace file_ElementBlendTest {

using namespace Orbel::Document::Filters::ns_Halvane;

namespace {

using RGB = std::array<float, 3>;
using RGBA = std::array<float, 4>;

// One pixel of tile buffers under a frame with the given opacity.
struct Pixel {
  ElementFrame frame;
  ElementRenderContext ctx;
  float r = 0, g = 0, b = 0, a = 0;

  Pixel(double opacity, const RGB& glow, const RGB& heat, const RGBA& dst) {
    frame.opacity = opacity;
    ctx.frame = &frame;
    ctx.red = &r;
    ctx.green = &g;
    ctx.blue = &b;
    ctx.alpha = &a;
    for (int c = 0; c < 3; ++c) {
      ctx.baseColour[c] = glow[c];
      ctx.hotColour[c] = heat[c];
    }
    r = dst[0];
    g = dst[1];
    b = dst[2];
    a = dst[3];
  }
  RGBA value() const { return {r, g, b, a}; }
};

struct BlendRow {
  const char* name;
  ElementBlendFn fn;
  bool keep;
  float x;
  double opacity;
  RGB glow, heat;
  RGBA dst, want;
};

void PrintTo(const BlendRow& row, std::ostream* os) { *os << row.name; }

class BlendExact : public ::testing::TestWithParam<BlendRow> {};

TEST_P(BlendExact, GivesTheExactFloats) {
  const BlendRow& row = GetParam();
  Pixel px(row.opacity, row.glow, row.heat, row.dst);
  row.fn(&px.ctx, 0, row.keep, row.x);
  const RGBA got = px.value();
  for (int c = 0; c < 4; ++c)
    EXPECT_EQ(got[c], row.want[c]) << "channel " << c;
}

const RGB kGlow{0.2f, 0.4f, 0.6f};
const RGB kHeat{0.9f, 0.1f, 0.3f};
const RGBA kEmpty{0, 0, 0, 0};

INSTANTIATE_TEST_SUITE_P(
    ElementBlend, BlendExact,
    ::testing::Values(
        BlendRow{"HalfKeepsGlow", BlendNormal, false, 0.5f, 1.0, kGlow, kHeat, kEmpty,
                 {0.2f, 0.4f, 0.6f, 0.5f}},
        // t = ((0.75 - 0.5) x 2)^2 = 0.25: glow x 0.75 + heat x 0.25.
        BlendRow{"ThreeQuartersMixesAQuarterOfHeat", BlendNormal, false, 0.75f, 1.0,
                 {0.0f, 0.5f, 1.0f}, {1.0f, 1.0f, 0.0f}, kEmpty, {0.25f, 0.625f, 0.75f, 0.75f}},
        BlendRow{"OneIsExactlyHeat", BlendNormal, false, 1.0f, 1.0, kGlow, kHeat, kEmpty,
                 {0.9f, 0.1f, 0.3f, 1.0f}},
        BlendRow{"KeepBaseColourAtOne", BlendNormal, true, 1.0f, 1.0, kGlow, kHeat, kEmpty,
                 {0.2f, 0.4f, 0.6f, 1.0f}},
        BlendRow{"KeepBaseColourAtThreeQuarters", BlendNormal, true, 0.75f, 1.0, kGlow, kHeat,
                 kEmpty, {0.2f, 0.4f, 0.6f, 0.75f}},
        BlendRow{"TwoActsAsOne", BlendNormal, false, 2.0f, 1.0, kGlow, kHeat, kEmpty,
                 {0.9f, 0.1f, 0.3f, 1.0f}},
        BlendRow{"MinusOneActsAsZero", BlendNormal, false, -1.0f, 1.0, kGlow, kHeat,
                 {0.3f, 0.5f, 0.75f, 0.5f}, {0.3f, 0.5f, 0.75f, 0.5f}},
        BlendRow{"NaNActsAsZero", BlendScreen, false, std::nanf(""), 1.0, kGlow, kHeat,
                 {0.3f, 0.5f, 0.75f, 0.5f}, {0.3f, 0.5f, 0.75f, 0.5f}},
        BlendRow{"NormalHalfOpacityOnEmpty", BlendNormal, false, 1.0f, 0.5, kGlow, kHeat, kEmpty,
                 {0.9f, 0.1f, 0.3f, 0.5f}},
        BlendRow{"MultiplyRedOnOpaqueWhite", BlendMultiply, true, 1.0f, 1.0, {1, 0, 0}, kHeat,
                 {1, 1, 1, 1}, {1, 0, 0, 1}},
        BlendRow{"ScreenHalfOnOpaqueHalf", BlendScreen, true, 1.0f, 1.0, {0.5f, 0.5f, 0.5f}, kHeat,
                 {0.5f, 0.5f, 0.5f, 1}, {0.75f, 0.75f, 0.75f, 1}},
        // Both overlay branches agree at Cb = 0.5 in exact arithmetic; in
        // floats these inputs tell them apart (the second gives 0.24468087).
        BlendRow{"OverlayFirstBranchAtHalf", BlendOverlay, true, 0.8f, 1.0, {0.2f, 0.2f, 0.2f},
                 kHeat, {0.5f, 0.5f, 0.5f, 0.7f},
                 {0.24468085169792175f, 0.24468085169792175f, 0.24468085169792175f, 0.94f}},
        // No light on an empty pixel: nothing to divide by, the colour stays.
        BlendRow{"OpacityZeroOnEmptyKeepsColour", BlendNormal, false, 1.0f, 0.0, kGlow, kHeat,
                 {0.25f, 0.5f, 0.75f, 0}, {0.25f, 0.5f, 0.75f, 0}},
        BlendRow{"IntensityZeroOnEmptyKeepsColour", BlendOverlay, false, 0.0f, 1.0, kGlow, kHeat,
                 {0.25f, 0.5f, 0.75f, 0}, {0.25f, 0.5f, 0.75f, 0}},
        BlendRow{"PlusClampsTheSum", BlendPlus, true, 1.0f, 1.0, {1, 1, 0}, kHeat,
                 {1, 0.25f, 0, 1}, {1, 1, 0, 1}}),
    [](const ::testing::TestParamInfo<BlendRow>& info) { return std::string(info.param.name); });

TEST(ElementBlend, ZeroLightLeavesEveryFunctionFinite) {
  for (ElementBlendFn fn : {BlendNormal, BlendPlus, BlendPlusComposite, BlendMultiply, BlendScreen,
                            BlendOverlay, BlendLighten}) {
    Pixel px(0.0, kGlow, kHeat, kEmpty);
    fn(&px.ctx, 0, false, 0.7f);
    for (float v : px.value())
      EXPECT_TRUE(std::isfinite(v));
    EXPECT_EQ(px.a, 0.0f);
  }
}

TEST(ElementBlend, ModeChoosesItsFunction) {
  EXPECT_EQ(blendFnForMode(1), &BlendNormal);
  EXPECT_EQ(blendFnForMode(2), &BlendPlus);
  EXPECT_EQ(blendFnForMode(3), &BlendMultiply);
  EXPECT_EQ(blendFnForMode(4), &BlendScreen);
  EXPECT_EQ(blendFnForMode(5), &BlendOverlay);
  EXPECT_EQ(blendFnForMode(6), &BlendLighten);
  EXPECT_EQ(blendFnForMode(7), &BlendNormal);
  EXPECT_EQ(blendFnForMode(8), &BlendPlusComposite);
  for (int mode : {0, 9, -1, 1000})
    EXPECT_EQ(blendFnForMode(mode), &BlendNormal) << mode;
}

// The separable compositing formula written from its definition in double
// precision: Sa (1 - Da) Cs + Sa Da B(Cb, Cs) + (1 - Sa) Da Cb over the new
// alpha; Plus adds the premultiplied colours and clamps.
enum class Mode { Normal, Plus, PlusComposite, Multiply, Screen, Overlay, Lighten };

double mix(Mode m, double Cs, double Cb) {
  switch (m) {
  case Mode::Normal:
    return Cs;
  case Mode::PlusComposite:
    return std::min(1.0, std::max(0.0, Cs + Cb));
  case Mode::Multiply:
    return Cs * Cb;
  case Mode::Screen:
    return Cs + Cb - Cs * Cb;
  case Mode::Overlay:
    return Cb <= 0.5 ? 2.0 * Cs * Cb : 1.0 - 2.0 * (1.0 - Cs) * (1.0 - Cb);
  case Mode::Lighten:
    return std::max(Cs, Cb);
  case Mode::Plus:
    break;
  }
  return 0.0;
}

TEST(ElementBlend, AgreesWithDoublePrecisionFormulas) {
  struct Fn {
    Mode mode;
    ElementBlendFn fn;
    const char* name;
  };
  const std::vector<Fn> fns = {
      {Mode::Normal, BlendNormal, "Normal"},        {Mode::Plus, BlendPlus, "Plus"},
      {Mode::PlusComposite, BlendPlusComposite, "PlusComposite"},
      {Mode::Multiply, BlendMultiply, "Multiply"},  {Mode::Screen, BlendScreen, "Screen"},
      {Mode::Overlay, BlendOverlay, "Overlay"},     {Mode::Lighten, BlendLighten, "Lighten"},
  };
  std::mt19937 rng(48);
  std::uniform_real_distribution<float> unit(0.0f, 1.0f), wide(-0.5f, 1.5f);
  for (const Fn& f : fns) {
    for (int i = 0; i < 20000; ++i) {
      const RGB glow{unit(rng), unit(rng), unit(rng)}, heat{unit(rng), unit(rng), unit(rng)};
      const RGBA dst{unit(rng), unit(rng), unit(rng), i % 10 == 0 ? 0.0f : unit(rng)};
      const double opacity = unit(rng);
      const float x = wide(rng);
      const bool keep = i % 3 == 0;
      Pixel px(opacity, glow, heat, dst);
      f.fn(&px.ctx, 0, keep, x);

      const double xc = std::min(1.0, std::max(0.0, double(x)));
      const double t = (!keep && xc > 0.5) ? std::pow((xc - 0.5) * 2.0, 2.0) : 0.0;
      const double Sa = xc * opacity, Da = dst[3];
      const double N = Sa + Da - Sa * Da;
      ASSERT_NEAR(px.a, N, 1e-6) << f.name << " row " << i;
      for (int c = 0; c < 3; ++c) {
        const double Cs = glow[c] * (1.0 - t) + heat[c] * t;
        const double Cb = dst[c];
        double want;
        if (N == 0.0)
          want = Cb;
        else if (f.mode == Mode::Plus)
          want = std::min(1.0, std::max(0.0, (Cs * Sa + Cb * Da) / N));
        else
          want = (Sa * (1.0 - Da) * Cs + Sa * Da * mix(f.mode, Cs, Cb) + (1.0 - Sa) * Da * Cb) / N;
        const float got = px.value()[c];
        ASSERT_NEAR(got, want, 1e-6) << f.name << " row " << i << " channel " << c;
        ASSERT_GE(got, 0.0f) << f.name;
        ASSERT_LE(got, 1.0f) << f.name;
      }
    }
  }
}

// A run call gives every pixel the bits of its own call and leaves unlit
// pixels alone: every mode, both colour rules, runs that end inside a group
// of four and full tile rows, over intensities at the edges of the clamp
// and of the heat turn, alphas of 0 and 1 and an opacity of 0.
TEST(ElementBlend, RunEqualsOneCallPerPixel) {
  const ElementBlendFn fns[] = {BlendNormal, BlendPlus,    BlendPlusComposite, BlendMultiply,
                                BlendScreen, BlendOverlay, BlendLighten};
  const float edges[] = {std::nanf(""), -1.0f, -0.0f, 0.0f, 1e-4f, std::nextafter(0.5f, 0.0f), 0.5f,
                         std::nextafter(0.5f, 1.0f), std::nextafter(1.0f, 0.0f), 1.0f, 2.0f,
                         std::numeric_limits<float>::infinity()};
  constexpr int kRow = 65; // a run starts at pixel 1, so that its groups are not aligned
  std::mt19937 rng(89);
  std::uniform_real_distribution<float> unit(0.0f, 1.0f);
  const auto bitsEqual = [](const std::vector<float>& a, const std::vector<float>& b) {
    return std::memcmp(a.data(), b.data(), a.size() * sizeof(float)) == 0;
  };
  for (const bool scalar : {false, true}) {
    const bool previous = Orbel::DataStorage::isScalarPathForced();
    Orbel::DataStorage::setScalarPathForced(scalar);
    for (size_t f = 0; f < std::size(fns); ++f)
      for (const double opacity : {0.8, 0.0, 1.0})
        for (const bool keep : {false, true})
          for (const int n : {1, 3, 4, 5, 15, 16, 17, 63, 64}) {
            std::vector<float> x(kRow), planes[2][4];
            std::vector<int32_t> lit(kRow);
            for (int i = 0; i < kRow; ++i) {
              x[size_t(i)] = i % 3 == 0 ? edges[size_t(i / 3) % std::size(edges)] : unit(rng) * 1.2f;
              lit[size_t(i)] = i % 7 == 5 ? 0 : (i % 2 == 0 ? -1 : 1);
            }
            for (int c = 0; c < 4; ++c) {
              planes[0][c].resize(kRow);
              for (int i = 0; i < kRow; ++i)
                planes[0][c][size_t(i)] = c == 3 && i % 5 == 0 ? float(i % 2) : unit(rng);
              planes[1][c] = planes[0][c];
            }
            ElementFrame frame;
            frame.opacity = opacity;
            ElementRenderContext ctx[2];
            for (int k = 0; k < 2; ++k) {
              ctx[k].frame = &frame;
              ctx[k].red = planes[k][0].data();
              ctx[k].green = planes[k][1].data();
              ctx[k].blue = planes[k][2].data();
              ctx[k].alpha = planes[k][3].data();
              for (int c = 0; c < 3; ++c) {
                ctx[k].baseColour[c] = kGlow[c];
                ctx[k].hotColour[c] = kHeat[c];
              }
            }
            BlendRun(fns[f], &ctx[0], 1, n, keep, x.data() + 1, lit.data() + 1);
            for (int i = 1; i <= n; ++i)
              if (lit[size_t(i)] != 0)
                fns[f](&ctx[1], i, keep, x[size_t(i)]);
            for (int c = 0; c < 4; ++c)
              ASSERT_TRUE(bitsEqual(planes[0][c], planes[1][c]))
                  << "mode function " << f << " opacity " << opacity << " keep " << keep << " n "
                  << n << " channel " << c << (scalar ? " scalar" : "");
          }
    Orbel::DataStorage::setScalarPathForced(previous);
  }
}

TEST(ElementBlend, PlusNeverLeavesTheUnitRange) {
  std::mt19937 rng(7);
  std::uniform_real_distribution<float> unit(0.0f, 1.0f);
  // Bright lights on bright pixels overflow the sum; repeated calls pile up.
  for (int i = 0; i < 2000; ++i) {
    Pixel px(unit(rng), {unit(rng), unit(rng), unit(rng)}, {1, 1, 1},
             {unit(rng), unit(rng), unit(rng), unit(rng)});
    for (int k = 0; k < 8; ++k) {
      BlendPlus(&px.ctx, 0, false, unit(rng) * 2.0f);
      for (float v : px.value()) {
        ASSERT_GE(v, 0.0f);
        ASSERT_LE(v, 1.0f);
      }
    }
  }
}

} // namespace

}  // namespace file_ElementBlendTest
