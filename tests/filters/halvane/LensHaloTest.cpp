#include "LensTestSupport.h"
#include "RenderHarness.h"

#include "filters/halvane/ElementBlend.h"
#include "filters/halvane/ElementKinds.h"
#include "filters/halvane/LensHaloElement.h"

#include <gtest/gtest.h>

#include <cmath>
#include <map>
#include <string>
#include <vector>

namespace file_LensHaloTest {

using namespace HalvaneRenderTest;
using namespace Orbel::Document::Filters::ns_Halvane;
using Rect = Orbel::Detail::RectT<int>;
using Orbel::DAffineTransform;

namespace {

constexpr int kKind = 10;
// Agreement with the double reference in alpha and colour x alpha: the worst
// case measured is 3.0e-7 (colour x alpha).
constexpr double kTolerance = 1e-6;

TEST(SpectrumColour, RedAtBothEndsOfTheCircle) {
  for (float h : {0.0f, 6.2831855f}) {
    const SpectrumRgb c = SpectrumComponents(h, 1.0f, 0.5f);
    EXPECT_NEAR(c.r, 1.5f, 1e-6f) << h;
    EXPECT_NEAR(c.g, 0.0f, 1e-6f) << h;
    EXPECT_NEAR(c.b, 0.0f, 1e-6f) << h;
    float rgb[3];
    SpectrumColour(h, 1.0f, 0.5f, rgb);
    EXPECT_EQ(rgb[0], 1.0f) << h;
    EXPECT_NEAR(rgb[1], 0.0f, 1e-6f) << h;
    EXPECT_NEAR(rgb[2], 0.0f, 1e-6f) << h;
  }
}

TEST(SpectrumColour, GreyWithoutSaturationOrHue) {
  for (float h : {0.5f, 2.5f, 5.0f})
    for (float I : {0.25f, 0.5f, 0.75f}) {
      const SpectrumRgb c = SpectrumComponents(h, 0.0f, I);
      EXPECT_FLOAT_EQ(c.r, I) << h;
      EXPECT_FLOAT_EQ(c.g, I) << h;
      EXPECT_FLOAT_EQ(c.b, I) << h;
    }
  const SpectrumRgb grey = SpectrumComponents(-2.0f, 0.4f, 0.7f);
  EXPECT_EQ(grey.r, 0.7f);
  EXPECT_EQ(grey.g, 0.7f);
  EXPECT_EQ(grey.b, 0.7f);
}

TEST(SpectrumColour, AgreesWithTheDoubleRuleAcrossTheThirds) {
  const double third = 2 * kLensPi / 3;
  std::vector<double> hues;
  for (double border : {0.0, third, 2 * third, 3 * third})
    for (double off : {-1e-3, -1e-5, 0.0, 1e-5, 1e-3, 0.3})
      if (border + off >= 0 && border + off < 2 * kLensPi)
        hues.push_back(border + off);
  for (double h : hues)
    for (double S : {0.2, 0.5, 1.0})
      for (double I : {0.5, 0.8}) {
        float rgb[3];
        SpectrumColour(float(h), float(S), float(I), rgb);
        const Colour want = spectrum(double(float(h)), S, I);
        EXPECT_NEAR(rgb[0], want.r, 1e-6) << h << " " << S << " " << I;
        EXPECT_NEAR(rgb[1], want.g, 1e-6) << h << " " << S << " " << I;
        EXPECT_NEAR(rgb[2], want.b, 1e-6) << h << " " << S << " " << I;
      }
}

// The halo as its formulas define it, at its element's centre.
ReferenceImage paintHalo(const RenderHarness& h, const LightElement& e) {
  ReferenceImage ref(h.target->width(), h.target->height());
  const double R = h.unit(), r0 = R / 5.317362;
  const double expo = (100 - e.params["Halo Expand"].toInt()) / 10.0;
  const int CW = e.params["Chrome Width"].toInt();
  const double h0 = 2 * e.params["Chrome Shift"].toInt() / 100.0 * kLensPi;
  const auto c = h.centre(e.position);
  for (int y = 0; y < ref.height; ++y)
    for (int x = 0; x < ref.width; ++x) {
      const double d = std::hypot(x - c.x, y - c.y);
      if (d >= R || d <= r0 / 2)
        continue;
      const double v = d > r0 ? edgeCurve((R - d) / (R - r0), expo)
                              : 1 - edgeCurve((r0 - d) / (r0 / 2), expo);
      if (v < 1e-4)
        continue;
      const double hue = CW == 100 ? h0 : std::fmod(std::pow(d / R, 3) * (100 - CW) + h0, 2 * kLensPi);
      ref.blendNormal(x, y, v, spectrum(hue, 1, 0.5), {}, e.opacity, true);
    }
  return ref;
}

TEST(LensHalo, MatchesTheDoubleReferenceAndIgnoresTheElementColours) {
  RenderHarness h;
  const LightElement e = h.addElement(kKind);
  EXPECT_FLOAT_EQ(float(e.opacity), 0.2f);
  ASSERT_TRUE(h.render(false));
  const FloatImage single = h.read();
  const ReferenceImage ref = paintHalo(h, e);
  expectMatchesReference(QStringLiteral("LensHalo"), single, ref, kTolerance);
  ASSERT_NO_FATAL_FAILURE(expectThreadedSame(
      [](RenderHarness& t) {
        t.effect.globGlow = QColor(0, 0, 255);
        t.effect.globHeat = QColor(0, 255, 0);
        t.addElement(kKind);
      },
      single));

  for (int CW : {100, 1}) {
    RenderHarness other;
    other.addElement(kKind).params["Chrome Width"] = CW;
    ASSERT_TRUE(other.render(true));
    const Difference o = compare(other.read(), paintHalo(other, other.effect.elements[0]));
    EXPECT_LE(o.premult, kTolerance) << CW << " worst at " << o.worstX << "," << o.worstY;
  }
}

// A 64 x 64 tile whose pixel (x, y) is the local point (x, y) x r0 / 50,
// so that pixel (50, 0) lies exactly on r0.
struct HaloCall {
  std::map<int, float> values;
  std::map<int, std::vector<float>> colours;
  std::vector<float> alpha = std::vector<float>(64 * 64, 0.0f);
  bool drew = false;
};
HaloCall* g_call = nullptr;
void capture(ElementRenderContext* ctx, int index, bool keepBase, float x) {
  EXPECT_TRUE(keepBase);
  g_call->values[index] = x;
  g_call->colours[index] = {ctx->baseColour[0], ctx->baseColour[1], ctx->baseColour[2]};
}

constexpr float kHaloR = 265.0f;
const double kPixelScale = double(kHaloR / 5.317362f) / 50.0;

HaloCall callHalo(QVariantMap params, Rect tile, ElementBlendFn blend = capture) {
  ElementFrame frame;
  frame.imageSize = {512, 64};
  frame.unit = kHaloR;
  frame.toLocal = DAffineTransform{kPixelScale, 0, 0, 0, kPixelScale, 0, 0, 0, 1};
  frame.opacity = 0.2;
  frame.blendFn = blend;
  HaloCall call;
  std::vector<float> colour(64 * 64, 0.0f);
  ElementRenderContext ctx;
  ctx.frame = &frame;
  ctx.red = ctx.green = ctx.blue = colour.data();
  ctx.alpha = call.alpha.data();
  g_call = &call;
  call.drew = RenderLensHalo(&tile, &ctx, &params);
  return call;
}

TEST(LensHalo, HollowCentrePeakAtR0NothingFromR) {
  ASSERT_EQ(float(50 * kPixelScale), kHaloR / 5.317362f);
  const HaloCall near = callHalo(defaultParams(kKind), Rect(0, 0, 64, 64));
  ASSERT_TRUE(near.drew);
  for (int x = 0; x <= 25; ++x)
    EXPECT_EQ(near.values.count(x), 0u) << x;
  EXPECT_EQ(near.values.at(50), 1.0f);
  EXPECT_LT(near.values.at(49), 1.0f);
  EXPECT_LT(near.values.at(51), 1.0f);

  const HaloCall real = callHalo(defaultParams(kKind), Rect(0, 0, 64, 64), blendFnForMode(kBlendNormal));
  EXPECT_EQ(real.alpha[50], 0.2f);

  const HaloCall far = callHalo(defaultParams(kKind), Rect(256, 0, 320, 64));
  for (const auto& [index, value] : far.values)
    EXPECT_LT(std::hypot(256 + index % 64, index / 64) * kPixelScale, kHaloR) << index;
  EXPECT_FALSE(callHalo(defaultParams(kKind), Rect(320, 0, 384, 64)).drew);
}

TEST(LensHalo, ChromeWidthAndShift) {
  QVariantMap p = defaultParams(kKind);
  p["Chrome Width"] = 100;
  for (int shift : {0, 100}) {
    p["Chrome Shift"] = shift;
    const HaloCall call = callHalo(p, Rect(0, 0, 64, 64));
    ASSERT_FALSE(call.colours.empty());
    for (const auto& [index, rgb] : call.colours) {
      EXPECT_EQ(rgb[0], 1.0f) << shift;
      EXPECT_NEAR(rgb[1], 0.0f, 1e-6f) << shift;
      EXPECT_NEAR(rgb[2], 0.0f, 1e-6f) << shift;
    }
  }
  p["Chrome Shift"] = 30; // h0 = 0.6 pi, one hue everywhere
  const HaloCall one = callHalo(p, Rect(0, 0, 64, 64));
  const Colour want = spectrum(0.6 * kLensPi, 1, 0.5);
  for (const auto& [index, rgb] : one.colours) {
    EXPECT_NEAR(rgb[0], want.r, 1e-6);
    EXPECT_NEAR(rgb[1], want.g, 1e-6);
    EXPECT_NEAR(rgb[2], want.b, 1e-6);
  }
  // Below 100 the hue turns by 100 - CW radians from the centre to the rim,
  // with the cube of the distance.
  p["Chrome Width"] = 40;
  p["Chrome Shift"] = 0;
  const HaloCall turning = callHalo(p, Rect(0, 0, 64, 64));
  for (int x : {30, 50, 63}) {
    const Colour c = spectrum(std::fmod(std::pow(x * kPixelScale / kHaloR, 3) * 60, 2 * kLensPi), 1, 0.5);
    const std::vector<float>& rgb = turning.colours.at(x);
    EXPECT_NEAR(rgb[0], c.r, 2e-6) << x;
    EXPECT_NEAR(rgb[1], c.g, 2e-6) << x;
    EXPECT_NEAR(rgb[2], c.b, 2e-6) << x;
  }
}

} // namespace

}  // namespace file_LensHaloTest
