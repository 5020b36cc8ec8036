#include "LensTestSupport.h"
#include "RenderHarness.h"

#include "filters/halvane/elements/ElementBlend.h"
#include "filters/halvane/elements/ElementKinds.h"
#include "filters/halvane/elements/LensHaloElement.h"

#include <gtest/gtest.h>

#include <emmintrin.h>

#include <cmath>
#include <cstring>
#include <limits>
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

// The rule written with the library's single-precision cosines, as the
// quotient was taken before the polynomials replaced it.
Colour spectrumWithCosf(float h, float S, float I) {
  const float m = (1.0f - S) * I;
  const auto a = [S, I](float x) { return (S * std::cos(x) / std::cos(kSpectrumSixth - x) + 1.0f) * I; };
  Colour c{I, I, I};
  if (h >= 0.0f && h <= kSpectrumThird) {
    const float x = a(h);
    c = {x, (3.0f * I - x) - m, m};
  } else if (h >= kSpectrumThird && h <= kSpectrumTwoThirds) {
    const float x = a(h - kSpectrumThird);
    c = {m, x, (3.0f * I - m) - x};
  } else if (h >= kSpectrumTwoThirds && h <= kSpectrumTurn) {
    const float x = a(h - kSpectrumTwoThirds);
    c = {(3.0f * I - m) - x, m, x};
  }
  const auto unit = [](double v) { return std::min(1.0, std::max(0.0, v)); };
  return {unit(c.r), unit(c.g), unit(c.b)};
}

// Hues across the whole circle, densest where the quotient's argument
// reaches the ends of its range: a few ulps either side of each third's
// ends and middle, and a fine sweep between.
std::vector<float> sweepHues() {
  std::vector<float> hues;
  for (int i = 0; i <= 200000; ++i)
    hues.push_back(float(i) * (kSpectrumTurn / 200000.0f));
  for (float edge : {0.0f, kSpectrumSixth, kSpectrumThird, 3.1415927f, kSpectrumTwoThirds, 5.2359877f,
                     kSpectrumTurn}) {
    float up = edge, down = edge;
    for (int k = 0; k < 8; ++k) {
      hues.push_back(up);
      hues.push_back(down);
      up = std::nextafter(up, 10.0f);
      down = std::nextafter(down, -10.0f);
    }
  }
  return hues;
}

TEST(SpectrumColour, PolynomialQuotientAgreesWithTheLibraryCosines) {
  const std::vector<float> hues = sweepHues();
  double worstDouble = 0.0, worstCosf = 0.0;
  for (float S : {0.0f, 0.25f, 0.5f, 1.0f})
    for (float I : {0.5f, 0.75f, 1.0f})
      for (float h : hues) {
        if (!(h >= 0.0f && h <= kSpectrumTurn))
          continue; // no hue beyond the circle reaches the rule
        float rgb[3];
        SpectrumColour(h, S, I, rgb);
        const Colour exact = spectrum(double(h), S, I);
        const Colour library = spectrumWithCosf(h, S, I);
        const double wantExact[3] = {exact.r, exact.g, exact.b};
        const double wantLibrary[3] = {library.r, library.g, library.b};
        for (int c = 0; c < 3; ++c) {
          worstDouble = std::max(worstDouble, std::fabs(rgb[c] - wantExact[c]));
          worstCosf = std::max(worstCosf, std::fabs(rgb[c] - wantLibrary[c]));
        }
      }
  // Measured: 5.5e-7 from the double rule and 9.5e-7 from the cosf
  // writing, both where a channel is the small difference of two values
  // near 3I (a few ulps of 3). A fault in a coefficient, a centre or a
  // third's channel order is off by far more.
  EXPECT_LE(worstDouble, 8e-7);
  EXPECT_LE(worstCosf, 1.5e-6);
}

TEST(SpectrumColour, FourLanesGiveTheScalarBits) {
  std::vector<float> hues = sweepHues();
  for (float odd : {-2.0f, -0.0f, -1e-30f, std::nextafter(kSpectrumTurn, 10.0f), 7.0f, 1e9f,
                    std::numeric_limits<float>::quiet_NaN(), std::numeric_limits<float>::infinity()})
    hues.push_back(odd);
  while (hues.size() % 4)
    hues.push_back(1.0f);
  for (float S : {0.0f, 0.3f, 1.0f})
    for (float I : {0.5f, 0.9f})
      for (size_t i = 0; i < hues.size(); i += 4) {
        __m128 lanes[3];
        SpectrumColour4(_mm_loadu_ps(&hues[i]), S, I, lanes);
        alignas(16) float got[3][4];
        for (int c = 0; c < 3; ++c)
          _mm_store_ps(got[c], lanes[c]);
        for (int k = 0; k < 4; ++k) {
          float want[3];
          SpectrumColour(hues[i + k], S, I, want);
          for (int c = 0; c < 3; ++c)
            ASSERT_EQ(std::memcmp(&got[c][k], &want[c], sizeof(float)), 0)
                << hues[i + k] << " " << S << " " << I << " channel " << c;
        }
      }
}

// The hue turn is fmodf's remainder exactly, in both forms: near every
// multiple of 2 pi (where the quotient's truncation can land one off),
// across the range the lens kinds reach, at signed zeros, far out and at
// values that are not numbers.
TEST(SpectrumTurn, IsTheLibraryRemainderExactly) {
  std::vector<float> xs;
  for (int n = -20; n <= 20; ++n) {
    float up = float(n) * kSpectrumTurn, down = up;
    for (int k = 0; k < 40; ++k) {
      xs.push_back(up);
      xs.push_back(down);
      up = std::nextafter(up, 1e9f);
      down = std::nextafter(down, -1e9f);
    }
  }
  uint32_t state = 12345u;
  for (int i = 0; i < 200000; ++i) {
    state = state * 1664525u + 1013904223u;
    xs.push_back((float(state >> 8) / 16777216.0f - 0.5f) * 300.0f);
  }
  for (float odd : {0.0f, -0.0f, -2.0f, 1048575.9f, 1048576.0f, -3e6f, 1e30f,
                    std::numeric_limits<float>::quiet_NaN(), std::numeric_limits<float>::infinity()})
    xs.push_back(odd);
  while (xs.size() % 4)
    xs.push_back(0.5f);
  const auto sameBits = [](float a, float b) { return std::memcmp(&a, &b, sizeof a) == 0; };
  for (size_t i = 0; i < xs.size(); i += 4) {
    alignas(16) float lanes[4];
    _mm_store_ps(lanes, SpectrumTurnOf4(_mm_loadu_ps(&xs[i])));
    for (int k = 0; k < 4; ++k) {
      const float x = xs[i + k];
      const float want = std::fmod(x, kSpectrumTurn);
      ASSERT_TRUE(sameBits(SpectrumTurnOf(x), want) || (std::isnan(want) && std::isnan(SpectrumTurnOf(x)))) << x;
      ASSERT_TRUE(sameBits(lanes[k], SpectrumTurnOf(x)) || (std::isnan(want) && std::isnan(lanes[k]))) << x;
    }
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
