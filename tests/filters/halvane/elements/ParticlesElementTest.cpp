#include "RenderHarness.h"

#include "filters/halvane/render/CoreRender.h"
#include "filters/halvane/elements/ElementKinds.h"
#include "filters/halvane/elements/ParticlesElement.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <functional>
#include <limits>
#include <memory>
#include <string>
#include <vector>

namespace file_ParticlesElementTest {

using namespace HalvaneRenderTest;
using namespace Orbel::Document::Filters::ns_Halvane;
using Rect = Orbel::Detail::RectT<int>;

namespace {

constexpr int kParticles = 5;

// Pixel-by-pixel agreement with the double reference in alpha and in
// colour x alpha: about twice the worst case measured (1.57e-5, where the
// single-precision distance meets the 2.5 power near a track's edge).
constexpr double kTolerance = 4e-5;

// The tracks as their definition reads, in double precision from the
// reference generator.
struct Track {
  double hx, hy, jx, jy, length, weight;
  double minX, minY, maxX, maxY; // the local box within reach of the track
};

std::vector<Track> referenceTracks(const LightElement& e, double U) {
  const int n = 10 * e.params["Particle Count"].toInt();
  const double Rd = e.params["Max Distance"].toInt() * U / 100;
  const double lengthScale = U * e.params["Track Length"].toInt() / 100 * 10;
  const double dev = e.params["Deviation"].toInt() / 100.0;
  const double w = e.params["Aureole Width"].toInt() * 3.0 / 100;
  ReferenceRng rng(e.params["Seed"].toInt() + 7);
  std::vector<Track> tracks;
  for (int i = 0; i < n; ++i) {
    int sx = 0, sy = 0;
    for (int k = 0; k < 8; ++k) {
      sx += rng.next() % 1025 - 512;
      sy += rng.next() % 1025 - 512;
    }
    Track t;
    t.hx = sx / 4096.0 * Rd;
    t.hy = sy / 4096.0 * Rd;
    const double dc = std::hypot(t.hx, t.hy);
    const double factor = (rng.next() % 101) * dev / 100 + 1 - dev;
    t.length = ((dc / U) * (dc / U) + 0.01) * factor * lengthScale;
    t.jx = t.hx + t.length * t.hx / dc;
    t.jy = t.hy + t.length * t.hy / dc;
    t.weight = (rng.next() % 101) / 200.0 + 0.5;
    t.minX = std::min(t.hx, t.jx) - w;
    t.maxX = std::max(t.hx, t.jx) + w;
    t.minY = std::min(t.hy, t.jy) - w;
    t.maxY = std::max(t.hy, t.jy) + w;
    tracks.push_back(t);
  }
  return tracks;
}

// Every track for every pixel, in the screen union; < 0 without a blend call.
double particlesIntensity(const std::vector<Track>& tracks, double w, double b, double u, double v) {
  double acc = 0;
  for (const Track& t : tracks) {
    if (u < t.minX || u > t.maxX || v < t.minY || v > t.maxY)
      continue; // farther than w from the segment
    const double kx = t.jx - t.hx, ky = t.jy - t.hy;
    const double along = ((u - t.hx) * kx + (v - t.hy) * ky) / (kx * kx + ky * ky);
    const double s = std::min(1.0, std::max(0.0, along));
    const double n = std::hypot(u - t.hx - s * kx, v - t.hy - s * ky);
    if (n >= w)
      continue;
    const double g = 1 - std::pow(n / w, 2.5);
    if (g < 1e-4)
      continue;
    const double cx = 0.8 * t.hx + 0.2 * t.jx, cy = 0.8 * t.hy + 0.2 * t.jy;
    const double q = std::min(1.0, std::max(0.0, (1 - 2 * std::hypot(u - cx, v - cy) / t.length) * g * t.weight * b));
    acc = (1 - q) * acc + q;
  }
  return acc < 1e-4 ? -1.0 : acc;
}

struct ParticlesCase {
  const char* name;
  std::function<void(LightElement&)> setup;
};

void PrintTo(const ParticlesCase& c, std::ostream* os) { *os << c.name; }

const std::vector<ParticlesCase>& particlesCases() {
  static const std::vector<ParticlesCase> cases = {
      {"Particles", [](LightElement&) {}},
      {"ParticlesTurnedSeed3",
       [](LightElement& e) {
         e.angle = 30;
         e.scaleX = 0.7;
         e.scaleY = 1.4;
         e.params["Seed"] = 3;
         e.params["Aureole Width"] = 100;
         e.params["Track Length"] = 70;
       }},
  };
  return cases;
}

class ParticlesRender : public ::testing::TestWithParam<ParticlesCase> {};

TEST_P(ParticlesRender, MatchesTheDoubleReferenceAndThreadsChangeNothing) {
  const ParticlesCase& c = GetParam();
  RenderHarness h;
  c.setup(h.addElement(kParticles));
  ASSERT_TRUE(h.render(false));
  const FloatImage single = h.read();

  const LightElement& e = h.effect.elements[0];
  const std::vector<Track> tracks = referenceTracks(e, h.unit());
  const double w = e.params["Aureole Width"].toInt() * 3.0 / 100;
  int lit = 0;
  const ReferenceImage ref = paintLocal(
      h, e, [&](double u, double v) { return particlesIntensity(tracks, w, 1.0, u, v); }, &lit);
  EXPECT_GT(lit, 10000);
  expectMatchesReference(QString::fromLatin1(c.name), single, ref, kTolerance);
  expectThreadedSame([&c](RenderHarness& t) { c.setup(t.addElement(kParticles)); }, single);
}

INSTANTIATE_TEST_SUITE_P(ParticlesElement, ParticlesRender, ::testing::ValuesIn(particlesCases()),
                         [](const ::testing::TestParamInfo<ParticlesCase>& info) {
                           return std::string(info.param.name);
                         });

TEST(ParticlesElement, DrawsInOrderAndLengths) {
  RenderHarness h;
  h.addElement(kParticles);
  DirectRender direct(h);
  const auto* tracks = dynamic_cast<const s_prepareParticles*>(direct.frame().prepared);
  ASSERT_NE(tracks, nullptr);
  ASSERT_EQ(tracks->weight.size(), 300u);
  const std::vector<Track> want = referenceTracks(h.effect.elements[0], h.unit());
  for (size_t i = 0; i < 300; ++i) {
    ASSERT_NEAR(tracks->start[i].first, want[i].hx, 1e-3) << i;
    ASSERT_NEAR(tracks->start[i].second, want[i].hy, 1e-3) << i;
    ASSERT_NEAR(tracks->length[i], want[i].length, 1e-4 * want[i].length) << i;
    ASSERT_NEAR(tracks->end[i].first, want[i].jx, 2e-3) << i;
    ASSERT_NEAR(tracks->end[i].second, want[i].jy, 2e-3) << i;
    ASSERT_FLOAT_EQ(tracks->weight[i], static_cast<float>(want[i].weight)) << i;
  }
  // 18 draws a track: the last weight is draw 5400 of the sequence.
  ReferenceRng rng(7);
  for (int k = 1; k < 5400; ++k)
    rng.next();
  EXPECT_EQ(tracks->weight[299], static_cast<float>(rng.next() % 101) / 200.0f + 0.5f);

  RenderHarness fixed;
  fixed.addElement(kParticles).params["Deviation"] = 0;
  DirectRender noDeviation(fixed);
  const auto* same = dynamic_cast<const s_prepareParticles*>(noDeviation.frame().prepared);
  const double U = fixed.unit(), lengthScale = U * 0.4 * 10;
  for (size_t i = 0; i < 300; ++i) {
    const double dc = std::hypot(same->start[i].first, same->start[i].second);
    ASSERT_NEAR(same->length[i], ((dc / U) * (dc / U) + 0.01) * lengthScale, 1e-5 * same->length[i]) << i;
  }
}

// A record of one track by hand, starting at local (hx, 0) and running to
// (jx, 0), marked as the preparation marks it.
s_prepareParticles* handTrack(const DirectRender& direct, float hx, float jx, float weight, float w) {
  auto* record = new s_prepareParticles(1);
  record->start[0] = {hx, 0.0f};
  record->end[0] = {jx, 0.0f};
  record->length[0] = jx - hx;
  record->weight[0] = weight;
  const int tilesX = SegmentTileCount(1000), tilesY = SegmentTileCount(1000);
  record->tiles.resize(size_t(tilesX) * tilesY);
  MarkParticleTrack(*record, 0, toImage(direct.frames[0].toLocal), w, tilesX, tilesY);
  return record;
}

TEST(ParticlesElement, ValuesAlongAndAcrossATrack) {
  RenderHarness h;
  h.addElement(kParticles).params["Aureole Width"] = 100;
  EXPECT_EQ(ParticleHalfWidth(h.effect.elements[0].params), 3.0f);
  DirectRender direct(h);
  direct.setPrepared(handTrack(direct, 100.0f, 200.0f, 0.8f, 3.0f));
  // The centre is at (750, 500): the track runs from pixel 850 to 950.
  ASSERT_TRUE(direct.render(Rect(832, 448, 896, 512)));
  EXPECT_FLOAT_EQ(direct.valueAt(850, 500), 0.6f * 0.8f); // on the start
  EXPECT_FLOAT_EQ(direct.valueAt(870, 500), 0.8f);        // a fifth of the way
  EXPECT_FLOAT_EQ(direct.valueAt(880, 500), 0.8f * 0.8f);
  // Across: 2 units off the track is lit, 3 (the half-width) is not.
  EXPECT_NEAR(direct.valueAt(870, 502), (1 - 2 * 2.0 / 100) * (1 - std::pow(2.0 / 3.0, 2.5)) * 0.8, 1e-6);
  EXPECT_EQ(direct.valueAt(870, 503), -1.0f);
  EXPECT_EQ(direct.valueAt(870, 497), -1.0f);

  // At the default width 50 the half-width is 1.5.
  RenderHarness narrow;
  narrow.addElement(kParticles);
  DirectRender thin(narrow);
  thin.setPrepared(handTrack(thin, 100.0f, 200.0f, 0.8f, 1.5f));
  ASSERT_TRUE(thin.render(Rect(832, 448, 896, 512)));
  EXPECT_GT(thin.valueAt(870, 501), 0.0f);
  EXPECT_EQ(thin.valueAt(870, 502), -1.0f);
}

TEST(ParticlesElement, MarksTheTilesOfTheWidenedTrack) {
  RenderHarness h;
  h.addElement(kParticles).params["Aureole Width"] = 100;
  DirectRender direct(h);
  // From pixel 850 to 1000 on row 500; widened by 3 it reaches row 497, in
  // tile row 7, and row 503 in tile row 7 as well.
  direct.setPrepared(handTrack(direct, 100.0f, 250.0f, 1.0f, 3.0f));
  const auto* record = dynamic_cast<const s_prepareParticles*>(direct.frame().prepared);
  std::vector<int> marked;
  for (size_t t = 0; t < record->tiles.size(); ++t)
    if (record->tiles[t].count(0))
      marked.push_back(int(t));
  EXPECT_EQ(marked, (std::vector<int>{7 * 16 + 13, 7 * 16 + 14, 7 * 16 + 15}));

  // Near a tile row's edge the widened sides reach the next row.
  RenderHarness edge;
  edge.addElement(kParticles).params["Aureole Width"] = 100;
  edge.effect.focusPos = {0.5, 0.513}; // the centre moves to row 513
  edge.effect.lightPos = {0.75, 0.513};
  DirectRender near(edge);
  near.setPrepared(handTrack(near, 100.0f, 110.0f, 1.0f, 3.0f));
  const auto* widened = dynamic_cast<const s_prepareParticles*>(near.frame().prepared);
  EXPECT_EQ(widened->tiles[7 * 16 + 13].count(0), 1u);
  EXPECT_EQ(widened->tiles[8 * 16 + 13].count(0), 1u);
  EXPECT_TRUE(near.render(Rect(832, 448, 896, 512)));
  EXPECT_GT(near.valueAt(855, 511), 0.0f); // two rows above the track
}

TEST(ParticlesElement, TrackWithoutDirectionDrawsNothing) {
  RenderHarness h;
  h.addElement(kParticles);
  DirectRender direct(h);
  // A start at the centre: the direction 0 / 0 leaves the end undefined.
  auto* record = new s_prepareParticles(1);
  const float nan = std::numeric_limits<float>::quiet_NaN();
  record->start[0] = {0.0f, 0.0f};
  record->end[0] = {nan, nan};
  record->length[0] = 0.01f * 1414.2f;
  record->weight[0] = 1.0f;
  record->tiles.resize(16 * 16);
  MarkParticleTrack(*record, 0, toImage(direct.frames[0].toLocal), 1.5f, 16, 16);
  for (const auto& tile : record->tiles)
    EXPECT_TRUE(tile.empty());
  // Even when a tile lists it, it adds nothing.
  record->tiles[7 * 16 + 11].insert(0);
  direct.setPrepared(record);
  EXPECT_FALSE(direct.render(Rect(704, 448, 768, 512)));
  EXPECT_TRUE(direct.calls.empty());
}

TEST(ParticlesElement, SeedsAreDeterministic) {
  const auto image = [](int seed) {
    RenderHarness h;
    h.addElement(kParticles).params["Seed"] = seed;
    EXPECT_TRUE(h.render(true));
    return h.read();
  };
  EXPECT_TRUE(image(12) == image(12));
  EXPECT_FALSE(image(12) == image(13));
}

TEST(ParticlesElement, ParticleCountsOutsideTheRange) {
  EXPECT_EQ(ParticleCount({{"Particle Count", -1}}), 0);
  EXPECT_EQ(ParticleCount({}), 0);
  EXPECT_EQ(ParticleCount({{"Particle Count", 100}}), 100);
  EXPECT_EQ(ParticleCount({{"Particle Count", 100000}}), 100);

  RenderHarness none;
  none.addElement(kParticles).params["Particle Count"] = -1;
  EXPECT_FALSE(none.render(true));
  const FloatImage empty = none.read();
  EXPECT_TRUE(std::all_of(empty.a.begin(), empty.a.end(), [](float a) { return a == 0.0f; }));

  RenderHarness huge, hundred;
  huge.addElement(kParticles).params["Particle Count"] = 100000;
  hundred.addElement(kParticles).params["Particle Count"] = 100;
  ASSERT_TRUE(huge.render(true));
  ASSERT_TRUE(hundred.render(true));
  EXPECT_TRUE(huge.read() == hundred.read());
  DirectRender direct(huge);
  EXPECT_EQ(dynamic_cast<const s_prepareParticles*>(direct.frame().prepared)->weight.size(), 1000u);
}

} // namespace

}  // namespace file_ParticlesElementTest
