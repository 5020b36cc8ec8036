#include "RenderHarness.h"

#include "datastorage/CpuSimdLevel.h"

#include "filters/halvane/render/CoreRender.h"
#include "filters/halvane/elements/ElementKinds.h"
#include "filters/halvane/elements/ElementRaster.h"
#include "filters/halvane/elements/PolySpikeBallElement.h"

#include <gtest/gtest.h>

#include <emmintrin.h>

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <cstring>
#include <functional>
#include <limits>
#include <memory>
#include <string>
#include <vector>

namespace file_PolySpikeBallElementTest {

using namespace HalvaneRenderTest;
using namespace Orbel::Document::Filters::ns_Halvane;
using Rect = Orbel::Detail::RectT<int>;

namespace {

constexpr double kPi = 3.141592653589793;
constexpr int kPolySpikeBall = 7;

// Pixel-by-pixel agreement with the double reference in alpha and in
// colour x alpha: about twice the worst case measured (3.7e-5, on the
// sharp edges of the 128 spikes; the default row 2.0e-5).
constexpr double kTolerance = 8e-5;

// The spikes as their definition reads, in double precision from the
// reference generator.
struct Spike {
  double c, s, len, widthPrev, widthNext;
};

std::vector<Spike> referenceSpikes(const LightElement& e, double U) {
  const int n = e.params["Spike Count"].toInt();
  const double L = U * e.params["Spike Length"].toInt() / 100;
  const double dev = e.params["Deviation"].toInt() / 100.0;
  ReferenceRng rng(e.params["Seed"].toInt() + 9);
  std::vector<double> angles;
  for (int i = 0; i < n; ++i) {
    const double v = (rng.next() % 31416) / 10000.0;
    rng.next();
    angles.push_back((rng.state >> 16) % 2 ? v : v + 3.1415927);
  }
  std::sort(angles.begin(), angles.end());
  std::vector<Spike> spikes;
  for (int j = 0; j < n; ++j) {
    const double len = ((rng.next() % 101) * dev / 100 + 1 - dev) * L, theta = angles[j];
    const double prev = j > 0 ? angles[j - 1] : angles[n - 1] - 2 * kPi;
    const double next = j < n - 1 ? angles[j + 1] : angles[0] + 2 * kPi;
    // The distance at half the length from the axis to each bisector.
    double m = std::tan((theta - prev) / 2) * len / 2;
    if (m < 0 || m > len)
      m = len;
    double q = std::tan((theta - next) / 2) * len / 2;
    if (q > 0 || q < -len)
      q = -len;
    spikes.push_back({std::cos(theta), std::sin(theta), len, std::max(20.0, m), std::min(-20.0, q)});
  }
  return spikes;
}

double edgeProfile(double x) {
  if (x > -1)
    return 1 + 0.9664 * x + 0.3536 * x * x;
  return x > -2.4938 ? 0.2592 * x + 0.6464 : 0;
}

// Every spike for every pixel; < 0 without a blend call.
double starBurstIntensity(const std::vector<Spike>& spikes, double k, double b, double u, double v) {
  double acc = 0;
  for (const Spike& sp : spikes) {
    const double e = u * sp.c + v * sp.s, a = v * sp.c - u * sp.s;
    if (e >= sp.len)
      continue;
    double d;
    if (std::fabs(e) < 1e-4 && std::fabs(a) < 1e-4) {
      d = 1; // the centre
    } else if (e < 1e-4) {
      continue;
    } else {
      // The half-width grows to its side's width at 0.15 len, then
      // narrows to the tip.
      const double g = e < 0.15 * sp.len ? e / (0.15 * sp.len) : (sp.len - e) / (0.85 * sp.len);
      const double w = a > 0 ? -sp.widthNext : sp.widthPrev;
      d = edgeProfile(-k * std::fabs(a) / (w * g));
    }
    if (d < 1e-4)
      continue;
    const double q = std::min(1.0, (1 - e / sp.len) * d * b);
    acc = (1 - q) * acc + q;
  }
  return acc < 1e-4 ? -1.0 : acc;
}

struct StarCase {
  const char* name;
  std::function<void(LightElement&)> setup;
};

void PrintTo(const StarCase& c, std::ostream* os) { *os << c.name; }

const std::vector<StarCase>& starCases() {
  static const std::vector<StarCase> cases = {
      {"PolySpikeBall", [](LightElement&) {}},
      {"PolySpikeBallSoftTurned",
       [](LightElement& e) {
         e.angle = 40;
         e.scaleX = 0.6;
         e.scaleY = 1.2;
         e.brightness = 0.6;
         e.params["Seed"] = 21;
         e.params["Thick"] = 100;
         e.params["Spike Count"] = 9;
         e.params["Spike Length"] = 70;
       }},
      {"PolySpikeBallSharpMany",
       [](LightElement& e) {
         e.params["Thick"] = 10;
         e.params["Spike Count"] = 128;
         e.params["Deviation"] = 100;
       }},
  };
  return cases;
}

class StarBurstRender : public ::testing::TestWithParam<StarCase> {};

TEST_P(StarBurstRender, MatchesTheDoubleReferenceAndThreadsChangeNothing) {
  const StarCase& c = GetParam();
  RenderHarness h;
  c.setup(h.addElement(kPolySpikeBall));
  ASSERT_TRUE(h.render(false));
  const FloatImage single = h.read();

  const LightElement& e = h.effect.elements[0];
  const std::vector<Spike> spikes = referenceSpikes(e, h.unit());
  const double k = (e.params["Thick"].toInt() / -100.0 + 1.1) * 4;
  const ReferenceImage ref = paintLocal(
      h, e, [&](double u, double v) { return starBurstIntensity(spikes, k, e.brightness, u, v); });
  expectMatchesReference(QString::fromLatin1(c.name), single, ref, kTolerance);
  expectThreadedSame([&c](RenderHarness& t) { c.setup(t.addElement(kPolySpikeBall)); }, single);
}

INSTANTIATE_TEST_SUITE_P(PolySpikeBallElement, StarBurstRender, ::testing::ValuesIn(starCases()),
                         [](const ::testing::TestParamInfo<StarCase>& info) {
                           return std::string(info.param.name);
                         });

// The record of the harness's star burst after the setup.
struct PreparedSpikes {
  RenderHarness h;
  std::unique_ptr<DirectRender> direct;
  const s_preparePolySpikeBall* spikes = nullptr;

  explicit PreparedSpikes(const std::function<void(LightElement&)>& setup = {}) {
    LightElement& e = h.addElement(kPolySpikeBall);
    if (setup)
      setup(e);
    direct = std::make_unique<DirectRender>(h);
    spikes = dynamic_cast<const s_preparePolySpikeBall*>(direct->frame().prepared);
  }
};

TEST(PolySpikeBallElement, SeededAnglesLengthsAndWidths) {
  PreparedSpikes star;
  ASSERT_NE(star.spikes, nullptr);
  ASSERT_EQ(star.spikes->length.size(), 23u);
  const std::vector<Spike> want = referenceSpikes(star.h.effect.elements[0], star.h.unit());
  const double L = star.h.unit();
  for (size_t j = 0; j < 23; ++j) {
    if (j > 0) {
      EXPECT_LE(star.spikes->angles[j - 1], star.spikes->angles[j]);
    }
    EXPECT_NEAR(star.spikes->dirCos[j], want[j].c, 1e-6) << j;
    EXPECT_NEAR(star.spikes->dirSin[j], want[j].s, 1e-6) << j;
    EXPECT_NEAR(star.spikes->length[j], want[j].len, 1e-4) << j;
    EXPECT_NEAR(star.spikes->widthPrev[j], want[j].widthPrev, 1e-3) << j;
    EXPECT_NEAR(star.spikes->widthNext[j], want[j].widthNext, 1e-3) << j;
    // Deviation 60: lengths 40 to 100 % of the unit.
    EXPECT_GE(star.spikes->length[j], 0.4 * L - 1e-3);
    EXPECT_LE(star.spikes->length[j], L + 1e-3);
  }

  PreparedSpikes fixed([](LightElement& e) { e.params["Deviation"] = 0; });
  for (float len : fixed.spikes->length)
    EXPECT_EQ(len, static_cast<float>(fixed.h.unit()));
  PreparedSpikes spread([](LightElement& e) { e.params["Deviation"] = 100; });
  const auto [shortest, longest] = std::minmax_element(spread.spikes->length.begin(), spread.spikes->length.end());
  EXPECT_GE(*shortest, 0.0f);
  EXPECT_LT(*shortest, 0.2 * L);
  EXPECT_GT(*longest, 0.8 * L);
  EXPECT_LE(*longest, L + 1e-3);

  // "Thick" shapes the edges only.
  PreparedSpikes thin([](LightElement& e) { e.params["Thick"] = 10; });
  PreparedSpikes thick([](LightElement& e) { e.params["Thick"] = 100; });
  EXPECT_EQ(thin.spikes->angles, thick.spikes->angles);
  EXPECT_EQ(thin.spikes->length, thick.spikes->length);
  EXPECT_EQ(thin.spikes->widthPrev, thick.spikes->widthPrev);
  EXPECT_EQ(thin.spikes->widthNext, thick.spikes->widthNext);
}

TEST(PolySpikeBallElement, HalfWidthsTowardTheNeighbours) {
  // 0.2 rad apart, length 1000: tan(0.1) x 500 = 50.17 on the sides facing
  // each other.
  EXPECT_NEAR(SpikeWidthPrev(0.2f, 0.1f, 1000.0f), std::tan(0.1) * 500, 1e-3);
  EXPECT_NEAR(SpikeWidthNext(0.0f, 0.1f, 1000.0f), -std::tan(0.1) * 500, 1e-3);
  EXPECT_NEAR(SpikeWidthPrev(0.2f, 0.1f, 1000.0f), 50.17, 5e-3);
  // 0.01 rad apart: the minimum 20.
  EXPECT_EQ(SpikeWidthPrev(1.01f, 1.005f, 1000.0f), 20.0f);
  EXPECT_EQ(SpikeWidthNext(1.0f, 1.005f, 1000.0f), -20.0f);
  // Alone on a half circle: the bisector lies more than a quarter turn
  // away, and the side gets the spike's length.
  EXPECT_EQ(SpikeWidthNext(0.0f, 1.75f, 300.0f), -300.0f);
  EXPECT_EQ(SpikeWidthPrev(3.5f, 1.75f, 300.0f), 300.0f);
  // A tangent beyond the length is cut to it.
  EXPECT_EQ(SpikeWidthPrev(1.5f, 0.0f, 100.0f), 100.0f);
  EXPECT_NEAR(SpikeWidthPrev(1.0f, 0.0f, 100.0f), std::tan(1.0) * 50, 1e-4);
}

TEST(PolySpikeBallElement, EdgeProfile) {
  EXPECT_FLOAT_EQ(SpikeEdgeProfile(0.0f), 1.0f);
  EXPECT_NEAR(SpikeEdgeProfile(-1.0f), 0.3872, 1e-6);
  EXPECT_NEAR(SpikeEdgeProfile(-0.999999f), 0.3872, 1e-5); // the pieces meet
  EXPECT_NEAR(SpikeEdgeProfile(-2.0f), 0.2592 * -2 + 0.6464, 1e-6);
  EXPECT_GT(SpikeEdgeProfile(-2.49f), 0.0f);
  EXPECT_EQ(SpikeEdgeProfile(-2.4938f), 0.0f);
  EXPECT_EQ(SpikeEdgeProfile(-7.0f), 0.0f);
  for (float x = -2.4f; x < 0.0f; x += 0.1f)
    EXPECT_LT(SpikeEdgeProfile(x - 0.1f), SpikeEdgeProfile(x)) << x;
}

// The edge profile of four values gives each lane the scalar bits: on
// both pieces, at their borders, beyond the end and for NaN.
TEST(PolySpikeBallElement, EdgeProfileGroupsEqualTheScalar) {
  const auto bits = [](float f) {
    uint32_t u;
    std::memcpy(&u, &f, sizeof u);
    return u;
  };
  std::vector<float> xs = {0.0f, -0.0f, 0.5f, -0.3f, -1.0f, std::nextafter(-1.0f, 0.0f), -2.4938f,
                           std::nextafter(-2.4938f, 0.0f), -2.5f, -7.0f, -1e30f,
                           std::numeric_limits<float>::quiet_NaN()};
  for (float x = -3.0f; x < 0.2f; x += 0.00137f)
    xs.push_back(x);
  while (xs.size() % 4 != 0)
    xs.push_back(-1.5f);
  for (size_t i = 0; i < xs.size(); i += 4) {
    alignas(16) float got[4];
    _mm_store_ps(got, SpikeEdgeProfile4(_mm_loadu_ps(&xs[i])));
    for (size_t k = 0; k < 4; ++k)
      ASSERT_EQ(bits(got[k]), bits(SpikeEdgeProfile(xs[i + k]))) << xs[i + k];
  }
}

// Where SSE2 is on, four pixels take the spikes together: every pixel gets
// the bits of the pixel walk, over soft and sharp edges, many spikes, the
// modes with and without a four-lane form, a turned and squeezed element
// and an opacity of 0 on a clear background.
TEST(PolySpikeBallElement, PixelGroupsEqualTheScalarWalk) {
  struct Case {
    const char* name;
    int thick;
    int count;
    int blendMode;
    double opacity;
    float backgroundAlpha;
  };
  const Case cases[] = {{"Default", 60, 23, 1, 1.0, 0.5f},          {"SoftScreen", 10, 23, 4, 1.0, 0.5f},
                        {"SharpManyPlus", 100, 128, 2, 0.7, 0.5f}, {"FewMultiply", 40, 3, 3, 1.0, 0.5f},
                        {"OverlayOnClear", 60, 23, 5, 1.0, 0.0f},  {"NoOpacityOnClear", 60, 23, 1, 0.0, 0.0f}};
  for (const Case& c : cases)
    ExpectGroupsEqualTheScalarWalk(c.name, c.backgroundAlpha, 5000u, [&](RenderHarness& h) -> LightElement& {
      LightElement& e = h.addElement(kPolySpikeBall);
      e.params["Thick"] = c.thick;
      e.params["Spike Count"] = c.count;
      e.angle = 20;
      e.scaleY = 0.7;
      e.brightness = 0.9;
      e.blendMode = c.blendMode;
      e.opacity = c.opacity;
      return e;
    });
}

// One spike by hand along the local +x axis, length 400, half-width 20 on
// both sides.
s_preparePolySpikeBall* handSpike() {
  auto* record = new s_preparePolySpikeBall(1);
  record->dirCos[0] = 1.0f;
  record->length[0] = 400.0f;
  record->widthPrev[0] = 20.0f;
  record->widthNext[0] = -20.0f;
  return record;
}

TEST(PolySpikeBallElement, EdgesEndWhereThickSays) {
  // At e = 60 = 0.15 len the half-width is the full 20; the centre is at
  // (750, 500). At "Thick" 10 (k = 4) the edge ends at 0.62 w = 12.4, at
  // "Thick" 100 (k = 0.4) at 6.2 w = 124.
  struct Row {
    int thick, lit, dark;
  };
  for (const Row& r : {Row{10, 12, 13}, Row{100, 124, 126}}) {
    RenderHarness h;
    LightElement& e = h.addElement(kPolySpikeBall);
    e.params["Spike Count"] = 1;
    e.params["Thick"] = r.thick;
    DirectRender direct(h);
    direct.setPrepared(handSpike());
    for (int side : {1, -1}) {
      const int lit = 500 + side * r.lit, dark = 500 + side * r.dark;
      const Rect litTile(768, lit / 64 * 64, 832, lit / 64 * 64 + 64);
      ASSERT_TRUE(direct.render(litTile)) << r.thick;
      EXPECT_GT(direct.valueAt(810, lit), 0.0f) << r.thick << " " << side;
      const Rect darkTile(768, dark / 64 * 64, 832, dark / 64 * 64 + 64);
      direct.render(darkTile);
      EXPECT_EQ(direct.valueAt(810, dark), -1.0f) << r.thick << " " << side;
    }
  }
  // The square the tiles are tested against: H = max(L / k^2, L).
  RenderHarness h;
  LightElement& e = h.addElement(kPolySpikeBall);
  e.params["Spike Count"] = 1;
  e.params["Thick"] = 100; // k = 0.4: H = 6.25 L = 2210, the whole image
  DirectRender soft(h);
  soft.setPrepared(handSpike());
  EXPECT_FALSE(soft.render(Rect(0, 0, 64, 64))); // reached by the test, nothing to draw
  e.params["Thick"] = 60; // k = 2: H = L = 353.55
  DirectRender sharp(h);
  sharp.setPrepared(handSpike());
  EXPECT_FALSE(sharp.render(Rect(0, 0, 64, 64)));
  EXPECT_TRUE(sharp.calls.empty());
}

TEST(PolySpikeBallElement, ValuesAlongASpike) {
  RenderHarness h;
  LightElement& e = h.addElement(kPolySpikeBall);
  e.params["Spike Count"] = 1;
  e.brightness = 0.5;
  DirectRender direct(h);
  direct.setPrepared(handSpike());
  ASSERT_TRUE(direct.render(Rect(768, 448, 832, 512)));
  // On the axis d = 1: q = (1 - e / len) b.
  EXPECT_NEAR(direct.valueAt(810, 500), (1 - 60.0 / 400) * 0.5, 1e-6);
  EXPECT_NEAR(direct.valueAt(790, 500), (1 - 40.0 / 400) * 0.5, 1e-6);
  // Off the axis at e = 40 < 0.15 len: the half-width is 20 x 40 / 60.
  const double k = 2.0, ratio = 5.0 / (20.0 * 40 / 60);
  const double profile = 1 - 0.9664 * k * ratio + 0.3536 * (k * ratio) * (k * ratio);
  EXPECT_NEAR(direct.valueAt(790, 505), (1 - 40.0 / 400) * profile * 0.5, 1e-5);
  EXPECT_NEAR(direct.valueAt(790, 495), direct.valueAt(790, 505), 1e-6);
  // Behind the centre nothing.
  EXPECT_TRUE(direct.render(Rect(704, 448, 768, 512)));
  EXPECT_EQ(direct.valueAt(745, 500), -1.0f);
}

TEST(PolySpikeBallElement, CentreUnitesEverySpike) {
  RenderHarness h;
  h.addElement(kPolySpikeBall).brightness = 0.05;
  DirectRender direct(h);
  ASSERT_TRUE(direct.render(Rect(704, 448, 768, 512)));
  EXPECT_NEAR(direct.valueAt(750, 500), 1 - std::pow(0.95, 23), 1e-5);

  // Turned and scaled, the placement maps the centre pixel to (0, -1.4e-14):
  // behind half of the spikes by rounding alone. It still gets every one.
  RenderHarness turned;
  LightElement& e = turned.addElement(kPolySpikeBall);
  e.brightness = 0.05;
  e.angle = 40;
  e.scaleX = 0.6;
  e.scaleY = 1.2;
  DirectRender centre(turned);
  const auto p = Orbel::Document::Filters::ns_Halvane::LocalPoint(centre.frame().toLocal, 750, 500);
  EXPECT_LT(std::fabs(p.y), 1e-10f);
  ASSERT_TRUE(centre.render(Rect(704, 448, 768, 512)));
  EXPECT_NEAR(centre.valueAt(750, 500), 1 - std::pow(0.95, 23), 1e-5);
}

TEST(PolySpikeBallElement, SeedsAreDeterministic) {
  const auto image = [](int seed) {
    RenderHarness h;
    h.addElement(kPolySpikeBall).params["Seed"] = seed;
    EXPECT_TRUE(h.render(true));
    return h.read();
  };
  EXPECT_TRUE(image(4) == image(4));
  EXPECT_FALSE(image(4) == image(5));
}

TEST(PolySpikeBallElement, SpikeCountsOutsideTheRange) {
  EXPECT_EQ(PolySpikeCount({{"Spike Count", -3}}), 0);
  EXPECT_EQ(PolySpikeCount({}), 0);
  EXPECT_EQ(PolySpikeCount({{"Spike Count", 100000}}), 128);

  RenderHarness none;
  none.addElement(kPolySpikeBall).params["Spike Count"] = -3;
  EXPECT_FALSE(none.render(true));
  const FloatImage empty = none.read();
  EXPECT_TRUE(std::all_of(empty.a.begin(), empty.a.end(), [](float a) { return a == 0.0f; }));
  DirectRender direct(none);
  EXPECT_TRUE(dynamic_cast<const s_preparePolySpikeBall*>(direct.frame().prepared)->length.empty());
}

} // namespace

}  // namespace file_PolySpikeBallElementTest
