#include "RenderHarness.h"

#include "filters/halvane/render/CoreRender.h"
#include "filters/halvane/elements/ElementKinds.h"
#include "filters/halvane/elements/FastExp.h"
#include "filters/halvane/elements/StripeElements.h"

#include "datastorage/CpuSimdLevel.h"

#include <gtest/gtest.h>

#include <emmintrin.h>

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <cstring>
#include <functional>
#include <limits>
#include <memory>
#include <random>
#include <string>
#include <vector>

namespace file_StripeElementsTest {

using namespace HalvaneRenderTest;
using namespace Orbel::Document::Filters::ns_Halvane;
using Rect = Orbel::Detail::RectT<int>;

namespace {

constexpr double kPi = 3.141592653589793;
constexpr int kStripe = 3, kPolyStripe = 4;

// Pixel-by-pixel agreement with the double references in alpha and in
// colour x alpha: about twice the worst case measured (1.75e-6, PolyStripe;
// the Stripe rows 4e-7). A tile the beams' marking leaves out differs by
// 1e-3 and more.
constexpr double kTolerance = 4e-6;

bool allEmpty(const FloatImage& img) {
  return std::all_of(img.a.begin(), img.a.end(), [](float a) { return a == 0.0f; });
}

double falloff(double d, double S, double p) { return std::exp(-std::pow(d / S, p)); }

// The beams of a PolyStripe as their definition reads, in double precision
// from the reference generator.
struct Beam {
  double c, s, lengthPos, lengthNeg, weight;
};

std::vector<Beam> referenceBeams(const LightElement& e, double U) {
  const int n = e.params["Stripe Count"].toInt();
  const double A = e.params["Length Deviation"].toInt() * 0.8 / 100;
  const bool randomAngles = e.params["Angle Randomize"].toBool();
  ReferenceRng rng(e.params["Seed"].toInt() + 6);
  std::vector<Beam> beams;
  for (int i = 0; i < n; ++i) {
    const int r1 = rng.next();
    const double angle = randomAngles ? (2.0 * r1 / 32767 - 1) * kPi : i * kPi / n;
    Beam b;
    b.c = std::cos(angle);
    b.s = std::sin(angle);
    b.lengthPos = (rng.next() / 32767.0 * A + 1 - A) * U;
    b.lengthNeg = -(rng.next() / 32767.0 * A + 1 - A) * U;
    b.weight = rng.next() / 32767.0 * A + 1 - A;
    beams.push_back(b);
  }
  return beams;
}

// A streak kind's intensity at a local point (u, v), or < 0 where it makes
// no blend call.
using Intensity = std::function<double(double u, double v)>;

Intensity stripeIntensity(const LightElement& e, double U, double b) {
  const double S = e.params["Aureole Width"].toInt() * 0.1 * U / 100;
  const double p = e.params["Aureole Power"].toDouble();
  const bool half = e.params["Half"].toBool();
  return [=](double u, double v) {
    const double N = 1 - (u / U) * (u / U);
    if (N <= 0)
      return -1.0;
    const double f = falloff(half && u < 0 ? std::hypot(u, v) : std::fabs(v), S, p);
    return f < 1e-4 ? -1.0 : N * f * b;
  };
}

// Every beam for every pixel, in the screen union.
Intensity polyStripeIntensity(const LightElement& e, double U, double b) {
  const double S = e.params["Aureole Width"].toInt() * 0.1 * U / 100;
  const double p = e.params["Aureole Power"].toDouble();
  const std::vector<Beam> beams = referenceBeams(e, U);
  return [=](double u, double v) {
    double acc = 0;
    for (const Beam& beam : beams) {
      const double t = u * beam.c + v * beam.s;
      const double tau = t > 0 ? t / beam.lengthPos : t / beam.lengthNeg;
      if (tau >= 1)
        continue;
      const double f = falloff(std::fabs(u * beam.s - v * beam.c), S, p);
      if (f < 1e-4)
        continue;
      const double q = std::min(1.0, (1 - tau) * f * b * beam.weight);
      acc = (1 - q) * acc + q;
    }
    return acc < 1e-4 ? -1.0 : acc;
  };
}

struct StreakCase {
  const char* name;
  int kind;
  std::function<void(LightElement&)> setup;
};

void PrintTo(const StreakCase& c, std::ostream* os) { *os << c.name; }

const std::vector<StreakCase>& streakCases() {
  static const std::vector<StreakCase> cases = {
      {"Stripe", kStripe, [](LightElement&) {}},
      {"StripeHalf", kStripe, [](LightElement& e) { e.params["Half"] = true; }},
      {"StripeTurned", kStripe,
       [](LightElement& e) {
         e.angle = 30;
         e.scaleX = 0.8;
         e.scaleY = 1.5;
         e.params["Aureole Power"] = 2.0; // the integer power
       }},
      {"PolyStripe", kPolyStripe, [](LightElement&) {}},
      {"PolyStripeEven", kPolyStripe, [](LightElement& e) { e.params["Angle Randomize"] = false; }},
      {"PolyStripeSeed7", kPolyStripe, [](LightElement& e) { e.params["Seed"] = 7; }},
      {"PolyStripeTurnedWide", kPolyStripe,
       [](LightElement& e) {
         e.angle = 30;
         e.scaleX = 0.7;
         e.scaleY = 1.3;
         e.params["Seed"] = 11;
         e.params["Stripe Count"] = 25;
         e.params["Aureole Width"] = 100; // a band wide enough for parallel lines
         e.params["Aureole Power"] = 1.0;
       }},
  };
  return cases;
}

class StreakRender : public ::testing::TestWithParam<StreakCase> {};

TEST_P(StreakRender, MatchesTheDoubleReferenceAndThreadsChangeNothing) {
  const StreakCase& c = GetParam();
  RenderHarness h;
  c.setup(h.addElement(c.kind));
  ASSERT_TRUE(h.render(false));
  const FloatImage single = h.read();

  const LightElement& e = h.effect.elements[0];
  const Intensity light = c.kind == kStripe ? stripeIntensity(e, h.unit(), 1.0)
                                            : polyStripeIntensity(e, h.unit(), 1.0);
  const ReferenceImage ref = paintLocal(h, e, light);
  expectMatchesReference(QString::fromLatin1(c.name), single, ref, kTolerance);
  expectThreadedSame([&c](RenderHarness& t) { c.setup(t.addElement(c.kind)); }, single);
}

INSTANTIATE_TEST_SUITE_P(StripeElements, StreakRender, ::testing::ValuesIn(streakCases()),
                         [](const ::testing::TestParamInfo<StreakCase>& info) {
                           return std::string(info.param.name);
                         });

// The record of the harness's PolyStripe element after the setup.
struct PreparedBeams {
  RenderHarness h;
  std::unique_ptr<DirectRender> direct;
  const s_preparePolyStripe* beams = nullptr;

  explicit PreparedBeams(const std::function<void(LightElement&)>& setup = {}) {
    LightElement& e = h.addElement(kPolyStripe);
    if (setup)
      setup(e);
    direct = std::make_unique<DirectRender>(h);
    beams = dynamic_cast<const s_preparePolyStripe*>(direct->frame().prepared);
  }
};

TEST(StripeElements, SeededAnglesLengthsAndWeights) {
  PreparedBeams random;
  ASSERT_NE(random.beams, nullptr);
  ASSERT_EQ(random.beams->dirCos.size(), 10u);
  // Seed 0 starts the generator at 6; the first draw is 58.
  EXPECT_EQ(ReferenceRng(6).next(), 58);
  const float first = static_cast<float>(static_cast<double>(116.0f / 32767.0f - 1.0f) * kPi);
  EXPECT_NEAR(first, -3.1304709, 1e-6);
  EXPECT_EQ(random.beams->dirCos[0], std::cos(first));
  EXPECT_EQ(random.beams->dirSin[0], std::sin(first));

  // Even angles keep the lengths and weights: draws 2 to 4 of each group.
  PreparedBeams even([](LightElement& e) { e.params["Angle Randomize"] = false; });
  ASSERT_NE(even.beams, nullptr);
  const double U = even.h.unit();
  const std::vector<Beam> want = referenceBeams(even.h.effect.elements[0], U);
  for (size_t i = 0; i < 10; ++i) {
    const double degrees = std::atan2(even.beams->dirSin[i], even.beams->dirCos[i]) * 180 / kPi;
    EXPECT_NEAR(degrees, 18.0 * i, 1e-4) << i;
    EXPECT_EQ(even.beams->lengthPos[i], random.beams->lengthPos[i]) << i;
    EXPECT_EQ(even.beams->lengthNeg[i], random.beams->lengthNeg[i]) << i;
    EXPECT_EQ(even.beams->weight[i], random.beams->weight[i]) << i;
    EXPECT_NEAR(even.beams->lengthPos[i], want[i].lengthPos, 1e-3) << i;
    EXPECT_NEAR(even.beams->lengthNeg[i], want[i].lengthNeg, 1e-3) << i;
    EXPECT_NEAR(even.beams->weight[i], want[i].weight, 1e-6) << i;
    EXPECT_GT(even.beams->lengthPos[i], 0.6 * U);
    EXPECT_LT(even.beams->lengthNeg[i], -0.6 * U);
  }
  EXPECT_NE(random.beams->lengthPos[0], random.beams->lengthPos[1]);

  // No deviation: every beam reaches U on both sides with weight 1.
  PreparedBeams fixed([](LightElement& e) { e.params["Length Deviation"] = 0; });
  const float Uf = static_cast<float>(U);
  for (size_t i = 0; i < 10; ++i) {
    EXPECT_EQ(fixed.beams->lengthPos[i], Uf);
    EXPECT_EQ(fixed.beams->lengthNeg[i], -Uf);
    EXPECT_EQ(fixed.beams->weight[i], 1.0f);
  }
}

TEST(StripeElements, CentrePixelUnitesEveryBeam) {
  RenderHarness h;
  h.addElement(kPolyStripe).brightness = 0.1;
  DirectRender direct(h);
  const auto* beams = dynamic_cast<const s_preparePolyStripe*>(direct.frame().prepared);
  ASSERT_NE(beams, nullptr);
  double keep = 1.0;
  for (float w : beams->weight)
    keep *= 1.0 - 0.1 * w;
  ASSERT_TRUE(direct.render(Rect(704, 448, 768, 512)));
  EXPECT_NEAR(direct.valueAt(750, 500), 1.0 - keep, 1e-6);
  EXPECT_GT(1.0 - keep, 0.5);
}

TEST(StripeElements, StripeEndsAtTheUnitAndHalfMakesASpot) {
  RenderHarness h;
  h.addElement(kStripe);
  ASSERT_TRUE(h.render(false));
  const FloatImage img = h.read();
  // U = 353.55: the taper N reaches 0 there (the right end lies outside
  // the image).
  EXPECT_GT(img.a[img.index(750 - 353, 500)], 0.0f);
  EXPECT_LT(img.a[img.index(750 - 353, 500)], 0.01f);
  EXPECT_EQ(img.a[img.index(750 - 354, 500)], 0.0f);
  EXPECT_NEAR(img.a[img.index(750 - 300, 500)], 1 - std::pow(300 / h.unit(), 2), 1e-6);
  // Thickest in the middle.
  EXPECT_EQ(img.a[img.index(750, 500)], 1.0f);
  EXPECT_GT(img.a[img.index(750, 505)], img.a[img.index(750 + 200, 505)]);

  RenderHarness half;
  half.addElement(kStripe).params["Half"] = true;
  ASSERT_TRUE(half.render(false));
  const FloatImage spot = half.read();
  const double S = 30 * 0.1 * half.unit() / 100;
  EXPECT_NEAR(S, 10.6066, 1e-4);
  // Left of the centre the value depends on the distance to it: a round
  // spot of radius about S, nothing 100 px out.
  for (int k : {5, 10, 15, 20})
    EXPECT_NEAR(spot.a[spot.index(750 - k, 500)], spot.a[spot.index(750 - k * 3 / 5, 500 + k * 4 / 5)],
                0.02)
        << k;
  EXPECT_GT(spot.a[spot.index(750 - 10, 500)], 0.2f);
  EXPECT_EQ(spot.a[spot.index(750 - 100, 500)], 0.0f);
  EXPECT_GT(img.a[img.index(750 - 100, 500)], 0.9f);
  EXPECT_EQ(spot.a[spot.index(750 + 100, 500)], img.a[img.index(750 + 100, 500)]);
}

TEST(StripeElements, TilesBeyondTheUnitMakeNoBlendCall) {
  RenderHarness h;
  h.addElement(kStripe);
  DirectRender direct(h);
  // Left of -U on the streak's own row, above and below +-U.
  for (const Rect& far : {Rect(0, 448, 64, 512), Rect(320, 448, 384, 512), Rect(704, 0, 768, 64),
                          Rect(704, 896, 768, 960)}) {
    EXPECT_FALSE(direct.render(far)) << far.left << "," << far.top;
    EXPECT_TRUE(direct.calls.empty());
  }
  EXPECT_TRUE(direct.render(Rect(704, 448, 768, 512)));
  EXPECT_FALSE(direct.calls.empty());
}

TEST(StripeElements, SeedsAreDeterministic) {
  const auto image = [](int seed) {
    RenderHarness h;
    h.addElement(kPolyStripe).params["Seed"] = seed;
    EXPECT_TRUE(h.render(false));
    return h.read();
  };
  EXPECT_TRUE(image(5) == image(5));
  EXPECT_FALSE(image(5) == image(6));
}

TEST(StripeElements, StripeCountsOutsideTheRange) {
  EXPECT_EQ(PolyStripeCount({{"Stripe Count", -5}}), 0);
  EXPECT_EQ(PolyStripeCount({}), 0);
  EXPECT_EQ(PolyStripeCount({{"Stripe Count", 2}}), 2);
  EXPECT_EQ(PolyStripeCount({{"Stripe Count", 100000}}), 100);

  RenderHarness none;
  none.addElement(kPolyStripe).params["Stripe Count"] = -5;
  EXPECT_FALSE(none.render(true));
  EXPECT_TRUE(allEmpty(none.read()));

  RenderHarness huge, hundred;
  huge.addElement(kPolyStripe).params["Stripe Count"] = 100000;
  hundred.addElement(kPolyStripe).params["Stripe Count"] = 100;
  ASSERT_TRUE(huge.render(true));
  ASSERT_TRUE(hundred.render(true));
  EXPECT_TRUE(huge.read() == hundred.read());
  DirectRender direct(huge);
  EXPECT_EQ(dynamic_cast<const s_preparePolyStripe*>(direct.frame().prepared)->weight.size(), 100u);
}

uint32_t bitsOf(float f) {
  uint32_t u;
  std::memcpy(&u, &f, sizeof u);
  return u;
}

// The streaks' falloff by polynomials: the groups give the scalar bits,
// the value stays near the double exp(-t^p) over the whole drawn range and
// beyond the far bound, and it draws exactly where expf(-powf(t, p))
// draws, except within rounding of the cut. Powers: powf's (the default
// 1.8, the extremes of the slider 0.5 and 7.5, an odd one), the integer
// path (2.0005) and the half path (2.5).
TEST(StripeElements, StreakFalloffGroupsEqualTheScalarAndStayNearTheDoubleFalloff) {
  const float nan = std::numeric_limits<float>::quiet_NaN();
  std::vector<float> ts = {0.0f, 1e-45f, 1e-38f, 1e-20f, 1e-6f, 0.5f, 1.0f, std::nextafter(1.0f, 2.0f), 3.0f,
                           100.0f, 1e30f, std::numeric_limits<float>::infinity(), nan};
  for (float t = 1e-5f; t < 40.0f; t *= 1.0003f)
    ts.push_back(t);
  std::mt19937 rng(20261229);
  std::uniform_real_distribution<float> any(0.0f, 8.0f);
  for (int i = 0; i < 20000; ++i)
    ts.push_back(any(rng));
  while (ts.size() % 4 != 0)
    ts.push_back(0.25f);
  double worst = 0.0, worstFromLibm = 0.0;
  for (double p : {1.8, 0.5, 7.5, 1.37, 2.0005, 2.5}) {
    const AureolePower power(p);
    const float far = power.farBeyondCut();
    for (size_t i = 0; i < ts.size(); i += 4) {
      alignas(16) float got[4];
      _mm_store_ps(got, StreakFalloff4(_mm_loadu_ps(&ts[i]), power));
      for (size_t k = 0; k < 4; ++k) {
        const float t = ts[i + k];
        const float f = StreakFalloff(t, power);
        ASSERT_EQ(bitsOf(got[k]), bitsOf(f)) << "t " << t << " p " << p;
        if (!(t <= far)) { // also NaN: never drawn
          EXPECT_FALSE(FalloffDraws(f)) << "t " << t << " p " << p;
          continue;
        }
        // The integer path takes the whole power n, as the definition does.
        const double exponent = power.isInteger() ? power.n : static_cast<double>(power.p);
        const double want = std::exp(-std::pow(static_cast<double>(t), exponent));
        worst = std::max(worst, std::fabs(f - want));
        const float libm = expf(-power.raise(t));
        worstFromLibm = std::max(worstFromLibm, std::fabs(static_cast<double>(f) - libm));
        if (std::fabs(want - kMinContribution) > 1e-9) {
          EXPECT_EQ(FalloffDraws(f), FalloffDraws(libm)) << "t " << t << " p " << p;
        }
      }
    }
    // Just beyond the far bound no form of the falloff draws: the streaks',
    // the round kinds' (FastExp of raiseForFalloff) and libm's.
    for (float t = std::nextafter(far, 100.0f), k = 0; k < 64; ++k, t = std::nextafter(t, 100.0f)) {
      EXPECT_FALSE(FalloffDraws(StreakFalloff(t, power))) << "t " << t << " p " << p;
      EXPECT_FALSE(FalloffDraws(FastExp(-power.raiseForFalloff(t)))) << "t " << t << " p " << p;
      EXPECT_FALSE(FalloffDraws(AureoleFalloff(t, power))) << "t " << t << " p " << p;
    }
  }
  // Measured: 1.4e-7 from the double falloff, 1.5e-7 from expf(-powf(t, p))
  // (absolute, on values up to 1).
  EXPECT_LE(worst, 3e-7);
  EXPECT_LE(worstFromLibm, 3e-7);
}

// Where SSE2 is on, four pixels take the streaks' steps together: every
// pixel gets the bits of the pixel walk, over the half spot, the powers'
// paths, the modes with and without a four-lane form, and an opacity of 0
// on a clear background.
TEST(StripeElements, PixelGroupsEqualTheScalarWalk) {
  struct Case {
    const char* name;
    int kind;
    double power;
    int blendMode;
    double opacity;
    float backgroundAlpha;
    std::function<void(LightElement&)> setup;
  };
  const Case cases[] = {
      {"Stripe", kStripe, 1.8, 1, 1.0, 0.5f, {}},
      {"StripeHalfScreen", kStripe, 1.8, 4, 1.0, 0.5f, [](LightElement& e) { e.params["Half"] = true; }},
      {"StripeIntegerPlus", kStripe, 2.0, 2, 0.7, 0.5f, {}},
      {"StripeHalfPowerLightenTurned", kStripe, 2.5, 6, 1.0, 0.5f,
       [](LightElement& e) {
         e.angle = 30;
         e.scaleY = 1.5;
         e.params["Half"] = true;
       }},
      {"StripeSteepOverlay", kStripe, 7.5, 5, 1.0, 0.5f, {}},
      {"StripeNoOpacityOnClear", kStripe, 1.8, 1, 0.0, 0.0f, {}},
      {"PolyStripe", kPolyStripe, 1.8, 1, 1.0, 0.5f, {}},
      {"PolyStripeShallowScreen", kPolyStripe, 0.5, 4, 1.0, 0.0f, {}},
      {"PolyStripeMultiply", kPolyStripe, 1.8, 3, 0.8, 0.5f, [](LightElement& e) { e.params["Seed"] = 7; }},
      {"PolyStripeTurnedWide", kPolyStripe, 1.0, 1, 1.0, 0.5f,
       [](LightElement& e) {
         e.angle = 30;
         e.scaleX = 0.7;
         e.scaleY = 1.3;
         e.params["Stripe Count"] = 25;
         e.params["Aureole Width"] = 100;
       }},
      {"PolyStripeEvenHalfPowerPlus", kPolyStripe, 1.5, 2, 1.0, 0.5f,
       [](LightElement& e) { e.params["Angle Randomize"] = false; }},
  };
  for (const Case& c : cases)
    ExpectGroupsEqualTheScalarWalk(c.name, c.backgroundAlpha, 5000u, [&](RenderHarness& h) -> LightElement& {
      LightElement& e = h.addElement(c.kind);
      e.params["Aureole Power"] = c.power;
      if (c.setup)
        c.setup(e);
      e.blendMode = c.blendMode;
      e.opacity = c.opacity;
      return e;
    });
}

TEST(StripeElements, ReachSearchEnds) {
  const BoxF image{-500.0f, -500.0f, 500.0f, 500.0f};
  // Steps of 10 from S = 5 until the falloff exp(-(r / 5)^2) drops below the
  // cut: at r = 25.
  EXPECT_EQ(PolyStripeReach(image, 5.0f, 2.0f), 25.0f);
  // Steps of S / 2 above S = 20.
  EXPECT_EQ(PolyStripeReach(image, 40.0f, 2.0f), 140.0f);
  // An extent no larger than S: S itself.
  EXPECT_EQ(PolyStripeReach(BoxF{0, 0, 30, 30}, 40.0f, 2.0f), 40.0f);
  // A power of 0 never drops below the cut: the extent ends the search.
  EXPECT_EQ(PolyStripeReach(image, 10.0f, 0.0f), 1000.0f);
  // ... also on an extent so large that a step is lost in r.
  const float huge = PolyStripeReach(BoxF{-2e9f, 0, 2e9f, 1}, 10.0f, 0.0f);
  EXPECT_GT(huge, 1e8f);
}

} // namespace

}  // namespace file_StripeElementsTest
