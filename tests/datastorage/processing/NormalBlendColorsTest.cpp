// The normal blend of two, three and four colour channels in one walk, the alphas'
// union with them (applyNormalBlendColors), against applyProcessing5 on each
// channel in turn and applyProcessing3 for the union: the same elements and
// the same uniform tiles, over channels whose
// tiles mix uniform alphas (0, full, between) and colours with varying
// ones, top layers placed off the tile grid, regions reaching outside (one
// rectangle, or two that share tiles), in
// place on the base (its alpha the union's destination) and into fresh
// channels, kernels and scalar loops, and
// opacities that take every route (0, 0.001, 0.5, 0.7, 0.999, 1).

#include "ProcessingTestSupport.h"
#include "datastorage/DataStorageTestSupport.h"
#include "datastorage/processing/DataProcessingFactory.h"

#include <gtest/gtest.h>

#include <array>
#include <memory>
#include <random>
#include <string>

namespace file_NormalBlendColorsTest {

using namespace ProcessingTest;
using DataStorageTest::ScalarForced;

namespace {

// The most colour channels one walk takes (an ink plane's); the rows run
// with two, three and four.
constexpr int kColors = 4;

// An 8-bit channel whose tiles are, by a seeded draw, random elements, a
// random mix of 0, full and other values (alphas), or one value.
std::unique_ptr<DataChannel> mixedChannel(QSize size, std::uint32_t seed, bool alpha)
{
  auto c = std::make_unique<DataChannel>(size, ElementTypes::UInt8);
  std::mt19937 rng(seed);
  for (int n = 0; n < c->tileCount(); ++n) {
    const unsigned kind = rng() % (alpha ? 5 : 6);
    if (kind >= 2) {
      const std::uint8_t values[] = {0, 255, std::uint8_t(rng())};
      c->setTileUniform(n, &values[kind % 3]);
      continue;
    }
    DataChannel::TileReadWrite w(c.get(), n);
    for (int i = 0; i < 4096; ++i) {
      const unsigned v = rng();
      w.data()[i] = alpha && kind == 1 ? std::uint8_t(v % 3 == 0 ? 0 : v % 3 == 1 ? 255 : v >> 8) : std::uint8_t(v);
    }
  }
  return c;
}

struct Layer
{
  std::unique_ptr<DataChannel> colour[kColors];
  std::unique_ptr<DataChannel> alpha;
};

Layer mixedLayer(QSize size, std::uint32_t seed)
{
  Layer l;
  for (int c = 0; c < kColors; ++c)
    l.colour[c] = mixedChannel(size, seed + std::uint32_t(c), false);
  l.alpha = mixedChannel(size, seed + 10, true);
  return l;
}

struct Row
{
  const char* name;
  float opacity;
  bool inPlace;    // the destination is the base's colour
  bool scalar;     // scalar loops forced
  int topX, topY;  // where the top layer's colour lies
  int alphaX, alphaY; // and its alpha
  bool splitTop = false; // the last channel's top colour placed elsewhere (a walk per channel)
  bool union_ = true;     // the alphas' union too (into the base's alpha in place)
  bool twoRects = false;  // a region of two rectangles sharing tiles (else one)
};

void PrintTo(const Row& r, std::ostream* os)
{
  *os << r.name;
}

class NormalBlendColors : public testing::TestWithParam<Row>
{
};

std::string firstDifference(const DataChannel& want, const DataChannel& got, int c)
{
  for (int n = 0; n < want.tileCount(); ++n) {
    if (want.isTileUniform(n) != got.isTileUniform(n))
      return "channel " + std::to_string(c) + " tile " + std::to_string(n) + ": uniform " +
             std::to_string(want.isTileUniform(n)) + " against " + std::to_string(got.isTileUniform(n));
  }
  for (int y = 0; y < want.height(); ++y)
    for (int x = 0; x < want.width(); ++x)
      if (rawAt(want, x, y) != rawAt(got, x, y))
        return "channel " + std::to_string(c) + " at (" + std::to_string(x) + ", " + std::to_string(y) +
               "): " + std::to_string(rawAt(want, x, y)) + " against " + std::to_string(rawAt(got, x, y));
  return {};
}

void expectEachChannelAlone(const Row& r, int count)
{
  const ScalarForced scalar(r.scalar);
  const QSize size(600, 400);
  const Layer base = mixedLayer(size, 1);
  const Layer top = mixedLayer(QSize(560, 430), 20);
  BaseDataProcessing::ptr_t op = createDataProcessing_blend(-1, -1, -1, -1, -1);
  op->setParameter(r.opacity);
  BaseDataProcessing::ptr_t alphaOp = createDataProcessing_alpha_blend(-1, -1, -1);
  alphaOp->setParameter(r.opacity);

  // want: each channel alone, then the union; got: all together. Each from
  // its own copy of the destination (the base's colour and alpha, shared,
  // or zero).
  std::array<DataChannel, kColors> want, got;
  std::array<DataChannelTarget, kColors> wantTargets, gotTargets;
  std::array<DataChannelSource, kColors> wantX1, gotX1, x2;
  Orbel::RectList region;
  region.add(Rect(-10, 5, 550, 390));
  if (r.twoRects)
    region.add(Rect(100, 350, 620, 430));
  auto regionTarget = [&region](DataChannel* c) {
    DataChannelTarget t;
    t.channel = c;
    t.region = region;
    return t;
  };
  for (int c = 0; c < count; ++c) {
    want[c] = r.inPlace ? *base.colour[c] : DataChannel(size, ElementTypes::UInt8);
    got[c] = r.inPlace ? *base.colour[c] : DataChannel(size, ElementTypes::UInt8);
    wantTargets[c] = regionTarget(&want[c]);
    gotTargets[c] = regionTarget(&got[c]);
    wantX1[c] = {r.inPlace ? &want[c] : base.colour[c].get(), 0, 0};
    gotX1[c] = {r.inPlace ? &got[c] : base.colour[c].get(), 0, 0};
    const bool moved = r.splitTop && c == count - 1;
    x2[c] = {top.colour[c].get(), r.topX + (moved ? 64 : 0), r.topY};
  }
  DataChannel wantAlpha = r.inPlace ? *base.alpha : DataChannel(size, ElementTypes::UInt8);
  DataChannel gotAlpha = r.inPlace ? *base.alpha : DataChannel(size, ElementTypes::UInt8);
  const DataChannelTarget wantAlphaTarget = regionTarget(&wantAlpha);
  const DataChannelTarget gotAlphaTarget = regionTarget(&gotAlpha);
  const DataChannelSource wantA1{r.inPlace ? &wantAlpha : base.alpha.get(), 0, 0};
  const DataChannelSource gotA1{r.inPlace ? &gotAlpha : base.alpha.get(), 0, 0};
  const DataChannelSource a2{top.alpha.get(), r.alphaX, r.alphaY};

  for (int c = 0; c < count; ++c)
    applyProcessing5(op.get(), wantTargets[c], wantX1[c], wantA1, x2[c], a2);
  if (r.union_)
    applyProcessing3(alphaOp.get(), wantAlphaTarget, wantA1, a2);
  applyNormalBlendColors(op.get(), count, gotTargets.data(), gotX1.data(), gotA1, x2.data(), a2,
                         r.union_ ? alphaOp.get() : nullptr, r.union_ ? &gotAlphaTarget : nullptr);

  for (int c = 0; c < count; ++c)
    EXPECT_EQ(firstDifference(want[c], got[c], c), "");
  EXPECT_EQ(firstDifference(wantAlpha, gotAlpha, count), "");
}

TEST_P(NormalBlendColors, StoresWhatEachChannelAloneStores)
{
  for (int count = 2; count <= kColors; ++count) {
    SCOPED_TRACE(std::to_string(count) + " colours");
    expectEachChannelAlone(GetParam(), count);
  }
}

const Row kRows[] = {
  {"Opacity1InPlaceOnTheGrid", 1.0f, true, false, 0, 0, 0, 0},
  {"Opacity1InPlaceOffTheGrid", 1.0f, true, false, -37, 21, -37, 21},
  {"Opacity1AlphaElsewhere", 1.0f, false, false, 16, -48, -5, 3},
  {"OpacityHalfInPlace", 0.5f, true, false, -37, 21, -37, 21},
  {"OpacityHalfFresh", 0.5f, false, false, 64, 0, 64, 0},
  {"Opacity07", 0.7f, true, false, 5, 7, 5, 7},
  {"Opacity07TwoRectangles", 0.7f, true, false, 5, 7, 5, 7, false, true, true},
  {"Opacity1TwoRectanglesFresh", 1.0f, false, false, 0, 0, 0, 0, false, true, true},
  {"Opacity0999FullAt8Bits", 0.999f, true, false, -37, 21, -37, 21},
  {"Opacity0001NothingAt8Bits", 0.001f, true, false, -37, 21, -37, 21},
  {"Opacity0", 0.0f, false, false, 0, 0, 0, 0},
  {"ScalarOpacity1", 1.0f, true, true, -37, 21, -37, 21},
  {"ScalarOpacityHalf", 0.5f, false, true, 0, 0, 0, 0},
  {"TopsPlacedApartWalkPerChannel", 0.5f, true, false, -37, 21, -37, 21, true},
  {"ColoursWithoutUnion", 0.5f, true, false, -37, 21, -37, 21, false, false},
};

INSTANTIATE_TEST_SUITE_P(Rows, NormalBlendColors, testing::ValuesIn(kRows),
                         [](const testing::TestParamInfo<Row>& info) { return std::string(info.param.name); });

// Members other than the all-8-bit one have no pass of their own: they go
// channel by channel and store the same.
TEST(NormalBlendColorsOtherTypes, SixteenBitDestinationStoresWhatEachChannelAloneStores)
{
  const QSize size(130, 70);
  const Layer base = mixedLayer(size, 3);
  const Layer top = mixedLayer(size, 30);
  BaseDataProcessing::ptr_t op = createDataProcessing_blend(-2, -1, -1, -1, -1);
  op->setParameter(0.6f);
  std::array<DataChannel, kColors> want, got;
  std::array<DataChannelTarget, kColors> wantTargets, gotTargets;
  std::array<DataChannelSource, kColors> x1, x2;
  for (int c = 0; c < 3; ++c) {
    want[c] = DataChannel(size, ElementTypes::UInt16);
    got[c] = DataChannel(size, ElementTypes::UInt16);
    wantTargets[c] = target(&want[c], {Rect(0, 0, 130, 70)});
    gotTargets[c] = target(&got[c], {Rect(0, 0, 130, 70)});
    x1[c] = {base.colour[c].get(), 0, 0};
    x2[c] = {top.colour[c].get(), 3, 1};
  }
  const DataChannelSource a1{base.alpha.get(), 0, 0};
  const DataChannelSource a2{top.alpha.get(), 3, 1};
  for (int c = 0; c < 3; ++c)
    applyProcessing5(op.get(), wantTargets[c], x1[c], a1, x2[c], a2);
  applyNormalBlendColors(op.get(), 3, gotTargets.data(), x1.data(), a1, x2.data(), a2);
  for (int c = 0; c < 3; ++c)
    EXPECT_EQ(firstDifference(want[c], got[c], c), "");
}

} // namespace

}  // namespace file_NormalBlendColorsTest
