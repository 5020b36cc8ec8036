#include "filters/halvane/stardust/ShapeMaskCache.h"

#include "filters/halvane/render/HalvaneFields.h"
#include "filters/halvane/stardust/HeartMask.h"
#include "filters/halvane/stardust/MaskFilter.h"
#include "filters/halvane/stardust/PolygonMask.h"
#include "filters/halvane/stardust/RoseMask.h"
#include "filters/halvane/stardust/ShapeMask.h"

#include <gtest/gtest.h>

#include <QtGlobal>

#include <algorithm>
#include <functional>
#include <vector>

namespace file_ShapeMaskCacheTest {

using Orbel::MatrixDynamic;
using namespace Orbel::Document::Filters::ns_Halvane;

namespace {

using Mask = MatrixDynamic<double>;

// The generators log a line per mask; keep the test output readable.
class QuietLog {
public:
  QuietLog() : previous_(qInstallMessageHandler([](QtMsgType, const QMessageLogContext&, const QString&) {})) {}
  ~QuietLog() { qInstallMessageHandler(previous_); }

private:
  QtMessageHandler previous_;
};

StarDustParams shapeParams(int dustType, int baseSize = 10) {
  StarDustParams p;
  p.BaseSize = baseSize;
  p.DustType = dustType;
  p.HeartRing = 0;
  p.HeartCreamy = 0.5;
  p.HeartPattern = 4;
  p.HeartCurves = 0.2;
  return p;
}

// Marks both masks so that a rebuild shows.
void mark(HalvaneFields& f) {
  for (Mask* m : {&f.smallDustMask, &f.fullDustMask}) {
    m->resize(1, 1);
    m->fill(-1.0);
  }
}

bool marked(const HalvaneFields& f) {
  return f.smallDustMask.storage == std::vector<double>{-1.0} && f.fullDustMask.storage == std::vector<double>{-1.0};
}

// Builds for p, marks the masks, then asks for q: true when q rebuilt.
bool rebuildsAfter(const StarDustParams& p, const StarDustParams& q) {
  HalvaneFields f;
  ShapeMaskCache(f, p, f.smallDustMask, f.fullDustMask, true);
  mark(f);
  ShapeMaskCache(f, q, f.smallDustMask, f.fullDustMask, true);
  return !marked(f);
}

void expectKey(const ShapeMaskKey& k, const StarDustParams& p, const char* name) {
  EXPECT_EQ(k.kind, p.DustType) << name;
  EXPECT_EQ(k.ringMode, p.HeartRing) << name;
  EXPECT_EQ(k.size, double(p.BaseSize)) << name;
  EXPECT_EQ(k.creamy, double(float(p.HeartCreamy))) << name;
  EXPECT_EQ(k.pattern, p.HeartPattern) << name;
  EXPECT_EQ(k.curves, double(float(p.HeartCurves))) << name;
}

void stretch(Mask& m) {
  const auto [lo, hi] = std::minmax_element(m.storage.begin(), m.storage.end());
  const double low = *lo, high = *hi;
  for (double& v : m.storage)
    v = high > low ? (v - low) / (high - low) : 0.5;
}

void blurred(Mask& m) {
  const bool run = true;
  gaussianBlurRecursive(m.width, m.height, m.data, m.width, m.data, m.width, 1.0f, run, nullptr, nullptr, true, -1);
}

} // namespace

TEST(ShapeMaskKey, StartsAllZero) {
  const ShapeMaskKey k;
  EXPECT_EQ(k.kind, 0);
  EXPECT_EQ(k.ringMode, 0);
  EXPECT_EQ(k.size, 0.0);
  EXPECT_EQ(k.creamy, 0.0);
  EXPECT_EQ(k.pattern, 0);
  EXPECT_EQ(k.curves, 0.0);
}

TEST(ShapeMaskCache, SizesWithinFiveOfTheKeptOneAreHits) {
  QuietLog quiet;
  HalvaneFields f;
  ShapeMaskCache(f, shapeParams(kDustHeart, 20), f.smallDustMask, f.fullDustMask, true);
  EXPECT_EQ(f.fullDustMask.width, 41);
  EXPECT_EQ(f.smallDustMask.width, 13); // radius 0.3 x 20 = 6
  expectKey(f.dustMaskKey, shapeParams(kDustHeart, 20), "built at 20");
  mark(f);
  for (int size : {24, 25, 15}) {
    ShapeMaskCache(f, shapeParams(kDustHeart, size), f.smallDustMask, f.fullDustMask, true);
    EXPECT_TRUE(marked(f)) << size;
    EXPECT_EQ(f.dustMaskKey.size, 20.0) << size;
  }
  ShapeMaskCache(f, shapeParams(kDustHeart, 26), f.smallDustMask, f.fullDustMask, true);
  EXPECT_FALSE(marked(f));
  EXPECT_EQ(f.fullDustMask.width, 53);
  EXPECT_EQ(f.dustMaskKey.size, 26.0);
}

TEST(ShapeMaskCache, OnlyTheSettingsThatShapeAKindRebuildIt) {
  QuietLog quiet;
  struct Row {
    const char* name;
    int dustType;
    std::function<void(StarDustParams&)> change;
    bool rebuilds;
  };
  const auto pattern = [](StarDustParams& p) { p.HeartPattern = 6; };
  const auto curves = [](StarDustParams& p) { p.HeartCurves = 0.35; };
  const Row rows[] = {
      {"heart pattern", kDustHeart, pattern, false},
      {"heart curves", kDustHeart, curves, false},
      {"rose pattern", kDustRose, pattern, true},
      {"rose curves", kDustRose, curves, false},
      {"wide rose pattern", kDustRoseWide, pattern, true},
      {"wide rose curves", kDustRoseWide, curves, false},
      {"polygon pattern", kDustPolygon, pattern, true},
      {"polygon curves", kDustPolygon, curves, true},
      {"polygon curves within float", kDustPolygon, [](StarDustParams& p) { p.HeartCurves += 1e-12; }, false},
      {"creamy within float", kDustRose, [](StarDustParams& p) { p.HeartCreamy = 0.5 + 1e-12; }, false},
      {"creamy", kDustHeart, [](StarDustParams& p) { p.HeartCreamy = 0.6; }, true},
      {"ring", kDustHeart, [](StarDustParams& p) { p.HeartRing = 1; }, true},
      {"kind", kDustHeart, [](StarDustParams& p) { p.DustType = kDustRose; }, true},
      {"nothing", kDustPolygon, [](StarDustParams&) {}, false},
  };
  for (const Row& r : rows) {
    const StarDustParams p = shapeParams(r.dustType);
    StarDustParams q = p;
    r.change(q);
    EXPECT_EQ(rebuildsAfter(p, q), r.rebuilds) << r.name;
  }
}

TEST(ShapeMaskCache, SparkleLeavesMasksAndKeyAlone) {
  QuietLog quiet;
  HalvaneFields f;
  const StarDustParams rose = shapeParams(kDustRose);
  ShapeMaskCache(f, rose, f.smallDustMask, f.fullDustMask, true);
  mark(f);
  for (int sparkle : {0, -3}) {
    ShapeMaskCache(f, shapeParams(sparkle, 50), f.smallDustMask, f.fullDustMask, true);
    EXPECT_TRUE(marked(f));
    expectKey(f.dustMaskKey, rose, "sparkle");
  }
  ShapeMaskCache(f, rose, f.smallDustMask, f.fullDustMask, true);
  EXPECT_TRUE(marked(f)) << "back to the rose: a hit";
}

TEST(ShapeMaskCache, UnknownKindBuildsNothingButRewritesTheKey) {
  QuietLog quiet;
  HalvaneFields f;
  mark(f);
  const StarDustParams p = shapeParams(5, 30);
  ShapeMaskCache(f, p, f.smallDustMask, f.fullDustMask, true);
  EXPECT_TRUE(marked(f));
  expectKey(f.dustMaskKey, p, "kind 5");
}

TEST(ShapeMaskCache, WithoutTheCacheEveryCallBuildsAndTheKeyIsUntouched) {
  QuietLog quiet;
  for (int kind = kDustHeart; kind <= kDustPolygon; ++kind) {
    HalvaneFields f;
    const StarDustParams p = shapeParams(kind);
    // A key that would match is not consulted.
    f.dustMaskKey = {kind, 0, 10.0, 0.5, 4, double(0.2f)};
    const ShapeMaskKey before = f.dustMaskKey;
    Mask small, full;
    for (int call = 0; call < 2; ++call) {
      small.resize(1, 1);
      small.fill(-1.0);
      full = small;
      ShapeMaskCache(f, p, small, full, false);
      EXPECT_GE(full.width, 21) << kind;
      EXPECT_NE(small.storage, std::vector<double>{-1.0}) << kind;
    }
    EXPECT_EQ(f.dustMaskKey.kind, before.kind);
    EXPECT_EQ(f.dustMaskKey.size, before.size);
    EXPECT_TRUE(f.smallDustMask.storage.empty()) << "the filter's own masks are not used";
  }
}

TEST(ShapeMaskCache, MasksAreThoseOfTheChosenGenerator) {
  QuietLog quiet;
  const int size = 12;
  const float full = 12.0f, small = 0.3f * 12.0f, creamy = 0.5f;
  using Build = std::function<void(Mask&, float)>;
  struct Row {
    const char* name;
    int dustType;
    int ring;
    double curves;
    Build build;
    std::function<void(Mask&)> post;
  };
  const auto none = [](Mask&) {};
  const WideRoseCurve wide = wideRoseCurve(4);
  const Row rows[] = {
      {"heart", 1, 0, 0.2, [&](Mask& m, float a) { GetMaskHeart(m, a, 0, creamy); }, none},
      {"heart ring", 1, 1, 0.2, [&](Mask& m, float a) { GetMaskHeartRing(m, a, 0, creamy); }, none},
      {"heart ring 2", 1, 2, 0.2, [&](Mask& m, float a) { GetMaskHeartRing2(m, a, 0, creamy); }, none},
      {"heart ring 3 draws ring 2", 1, 3, 0.2, [&](Mask& m, float a) { GetMaskHeartRing2(m, a, 0, creamy); }, none},
      {"rose", 2, 0, 0.2, [&](Mask& m, float a) { GetMaskRose(m, a, 0, 5.0f, creamy); }, none},
      {"rose ring, blurred", 2, 1, 0.2, [&](Mask& m, float a) { GetMaskRoseRing(m, a, 0, 5.0f, creamy); }, blurred},
      {"rose ring 2", 2, 2, 0.2, [&](Mask& m, float a) { GetMaskRoseRing2(m, a, 0, 5.0f, creamy); }, none},
      {"rose ring -1 draws ring 2", 2, -1, 0.2,
       [&](Mask& m, float a) { GetMaskRoseRing2(m, a, 0, 5.0f, creamy); }, none},
      {"wide rose", 3, 0, 0.2, [&](Mask& m, float a) { GetMaskRoseWide(m, a, 0, wide.u, wide.tMax, creamy); }, none},
      {"wide rose ring", 3, 1, 0.2,
       [&](Mask& m, float a) { GetMaskRoseWideRing(m, a, 0, wide.u, wide.tMax, creamy); }, none},
      {"wide rose ring 2", 3, 2, 0.2,
       [&](Mask& m, float a) { GetMaskRoseWideRing2(m, a, 0, wide.u, wide.tMax, creamy); }, none},
      {"polygon", 4, 0, 0.2, [&](Mask& m, float a) { GetMaskPolygon(6, m, a, 0, 0.2f, creamy); }, none},
      {"polygon ring", 4, 1, 0.2, [&](Mask& m, float a) { GetMaskPolygonRing(6, m, a, 0, 0.2f, creamy); }, none},
      {"polygon ring 2, normalised", 4, 2, 0.2,
       [&](Mask& m, float a) { GetMaskPolygonRing2(6, m, a, 0, 0.2f, creamy); }, stretch},
      {"polygon ring 3 draws the plain form", 4, 3, 0.2,
       [&](Mask& m, float a) { GetMaskPolygon(6, m, a, 0, 0.2f, creamy); }, none},
      {"star, depth 0.5, normalised", 4, 0, -0.5,
       [&](Mask& m, float a) { GetMaskPolygonStar(6, m, a, 0, 0.5f, creamy); }, stretch},
      {"star ring, depth 0.9", 4, 1, -0.5,
       [&](Mask& m, float a) { GetMaskPolygonStarRing(6, m, a, 0, 0.9f, creamy); }, none},
      {"star ring 2, depth 0.9, normalised", 4, 2, -0.5,
       [&](Mask& m, float a) { GetMaskPolygonStarRing2(6, m, a, 0, 0.9f, creamy); }, stretch},
      {"star ring 3: plain form, depth 0.9, not normalised", 4, 3, -0.5,
       [&](Mask& m, float a) { GetMaskPolygonStar(6, m, a, 0, 0.9f, creamy); }, none},
      {"star ring -1: plain form, depth 0.5, not normalised", 4, -1, -0.5,
       [&](Mask& m, float a) { GetMaskPolygonStar(6, m, a, 0, 0.5f, creamy); }, none},
  };
  for (const Row& r : rows) {
    StarDustParams p = shapeParams(r.dustType, size);
    p.HeartRing = r.ring;
    p.HeartCurves = r.curves;
    HalvaneFields f;
    ShapeMaskCache(f, p, f.smallDustMask, f.fullDustMask, true);
    Mask wantSmall, wantFull;
    r.build(wantSmall, small);
    r.build(wantFull, full);
    r.post(wantSmall);
    r.post(wantFull);
    EXPECT_EQ(f.smallDustMask.width, wantSmall.width) << r.name;
    EXPECT_EQ(f.smallDustMask.storage, wantSmall.storage) << r.name;
    EXPECT_EQ(f.fullDustMask.width, wantFull.width) << r.name;
    EXPECT_EQ(f.fullDustMask.storage, wantFull.storage) << r.name;
  }
}

TEST(SampleMaskBilinear, MixesFourElementsAndStaysInsideTinyMasks) {
  Mask m;
  m.resize(3, 3);
  for (int i = 0; i < 9; ++i)
    m.storage[size_t(i)] = 0.1 * i;
  // (1.25, 0.5): between columns 1, 2 and rows 0, 1.
  const double want = 0.1 * (1 * 0.75 * 0.5 + 2 * 0.25 * 0.5 + 4 * 0.75 * 0.5 + 5 * 0.25 * 0.5);
  EXPECT_EQ(sampleMaskBilinear(m, 1.25f, 0.5f), float(want));
  EXPECT_EQ(sampleMaskBilinear(m, 1.0f, 1.0f), float(0.4));
  // The far edge: the neighbours beyond the last column and row are clamped.
  EXPECT_EQ(sampleMaskBilinear(m, 2.5f, 2.0f), float(0.8));

  Mask one;
  one.resize(1, 1);
  one.fill(0.7);
  EXPECT_EQ(sampleMaskBilinear(one, 0.5f, 0.5f), float(0.7));
  EXPECT_EQ(sampleMaskBilinear(Mask(), 0.5f, 0.5f), 0.0f);
}

}  // namespace file_ShapeMaskCacheTest
