// The normal blend of two, three and four colour channels in one walk, the alphas'
// union with them (applyNormalBlendColors), against applyProcessing5 on each
// channel in turn and applyProcessing3 for the union: the same elements and
// the same uniform tiles, over 8-bit, 16-bit and float planes (top alphas
// of the colours' depth or another) whose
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
#include <cstring>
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

// Element i of a tile, of the channel's type, from a draw: a colour, or an
// alpha of the values that decide rounding and the zero and full cases (0,
// the smallest step, just below and at full scale, a half; float also -0
// and a tiny value) beside any value.
void putElement(ElementType type, std::uint8_t* p, std::uint32_t v, bool special)
{
  if (type == ElementTypes::Float32) {
    const float specials[] = {0.0f, 1.0f, -0.0f, 0.99999994f, 1e-30f, 0.5f};
    float f = float(v >> 8) * (1.0f / 16777216.0f);
    if (special && v % 7 < 6)
      f = specials[v % 7];
    else if (!special && v % 16 < 2)
      f = float(v % 16);
    std::memcpy(p, &f, 4);
  } else if (type == ElementTypes::UInt16) {
    const std::uint16_t specials[] = {0, 65535, 1, 65534, 32768};
    const std::uint16_t e = special && v % 6 < 5 ? specials[v % 6] : std::uint16_t(v >> 16);
    std::memcpy(p, &e, 2);
  } else {
    const std::uint8_t specials[] = {0, 255, 1, 254, 128};
    *p = special && v % 6 < 5 ? specials[v % 6] : std::uint8_t(v >> 8);
  }
}

// A channel whose tiles are, by a seeded draw, random elements, a random
// mix of putElement's alphas, or one value (0, full or other).
std::unique_ptr<DataChannel> mixedChannel(QSize size, std::uint32_t seed, bool alpha,
                                          ElementType type = ElementTypes::UInt8)
{
  auto c = std::make_unique<DataChannel>(size, type);
  const int bytes = c->elementSize();
  std::mt19937 rng(seed);
  for (int n = 0; n < c->tileCount(); ++n) {
    const unsigned kind = rng() % (alpha ? 5 : 6);
    if (kind >= 2) {
      std::uint8_t value[4];
      const std::uint32_t other = std::uint32_t(rng()) | 1u << 16;
      if (kind % 3 == 2)
        putElement(type, value, other, false);
      else
        putElement(type, value, kind % 3 == 0 ? 0 : 1, true); // 0 or full scale
      c->setTileUniform(n, value);
      continue;
    }
    DataChannel::TileReadWrite w(c.get(), n);
    for (int i = 0; i < 4096; ++i)
      putElement(type, w.data() + i * bytes, std::uint32_t(rng()), alpha && kind == 1);
  }
  return c;
}

struct Layer
{
  std::unique_ptr<DataChannel> colour[kColors];
  std::unique_ptr<DataChannel> alpha;
};

Layer mixedLayer(QSize size, std::uint32_t seed, ElementType colour = ElementTypes::UInt8,
                 ElementType alpha = ElementTypes::UInt8)
{
  Layer l;
  for (int c = 0; c < kColors; ++c)
    l.colour[c] = mixedChannel(size, seed + std::uint32_t(c), false, colour);
  l.alpha = mixedChannel(size, seed + 10, true, alpha);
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
  ElementType type = ElementTypes::UInt8;     // the colours' and the base alpha's
  ElementType topAlpha = ElementTypes::UInt8; // the top alpha's
  // In place, the walked destination's tiles of data its own (written in
  // place) and the base's shared ones left as they were.
  bool ownTiles = false;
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
  const ElementType T = r.type;
  const Layer base = mixedLayer(size, 1, T, T);
  const Layer top = mixedLayer(QSize(560, 430), 20, T, r.topAlpha);
  BaseDataProcessing::ptr_t op = createDataProcessing_blend(T, T, T, T, r.topAlpha);
  op->setParameter(r.opacity);
  BaseDataProcessing::ptr_t alphaOp = createDataProcessing_alpha_blend(T, T, r.topAlpha);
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
    want[c] = r.inPlace ? *base.colour[c] : DataChannel(size, T);
    got[c] = r.inPlace ? *base.colour[c] : DataChannel(size, T);
    wantTargets[c] = regionTarget(&want[c]);
    gotTargets[c] = regionTarget(&got[c]);
    wantX1[c] = {r.inPlace ? &want[c] : base.colour[c].get(), 0, 0};
    gotX1[c] = {r.inPlace ? &got[c] : base.colour[c].get(), 0, 0};
    const bool moved = r.splitTop && c == count - 1;
    x2[c] = {top.colour[c].get(), r.topX + (moved ? 64 : 0), r.topY};
  }
  DataChannel wantAlpha = r.inPlace ? *base.alpha : DataChannel(size, T);
  DataChannel gotAlpha = r.inPlace ? *base.alpha : DataChannel(size, T);
  const DataChannelTarget wantAlphaTarget = regionTarget(&wantAlpha);
  const DataChannelTarget gotAlphaTarget = regionTarget(&gotAlpha);
  const DataChannelSource wantA1{r.inPlace ? &wantAlpha : base.alpha.get(), 0, 0};
  const DataChannelSource gotA1{r.inPlace ? &gotAlpha : base.alpha.get(), 0, 0};
  const DataChannelSource a2{top.alpha.get(), r.alphaX, r.alphaY};
  auto ownDataTiles = [](DataChannel& channel) {
    for (int n = 0; n < channel.tileCount(); ++n)
      if (!channel.isTileUniform(n))
        DataChannel::TileReadWrite open(&channel, n); // the copy on write
  };
  if (r.ownTiles) {
    for (int c = 0; c < count; ++c)
      ownDataTiles(got[c]);
    ownDataTiles(gotAlpha);
  }

  for (int c = 0; c < count; ++c)
    applyProcessing5(op.get(), wantTargets[c], wantX1[c], wantA1, x2[c], a2);
  if (r.union_)
    applyProcessing3(alphaOp.get(), wantAlphaTarget, wantA1, a2);
  applyNormalBlendColors(op.get(), count, gotTargets.data(), gotX1.data(), gotA1, x2.data(), a2,
                         r.union_ ? alphaOp.get() : nullptr, r.union_ ? &gotAlphaTarget : nullptr);

  for (int c = 0; c < count; ++c)
    EXPECT_EQ(firstDifference(want[c], got[c], c), "");
  EXPECT_EQ(firstDifference(wantAlpha, gotAlpha, count), "");
  if (r.inPlace) {
    // The base, which shares tiles with the walked channels (unless they
    // have their own), unchanged.
    const Layer again = mixedLayer(size, 1, T, T);
    for (int c = 0; c < count; ++c)
      EXPECT_EQ(firstDifference(*again.colour[c], *base.colour[c], c), "");
    EXPECT_EQ(firstDifference(*again.alpha, *base.alpha, count), "");
  }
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
  // Destination tiles of its own: written in place where the colours and
  // the union read them.
  {"Opacity1InPlaceOnTheGridOwnTiles", 1.0f, true, false, 0, 0, 0, 0, false, true, false, -1, -1, true},
  {"OpacityHalfInPlaceOnTheGridOwnTiles", 0.5f, true, false, 0, 0, 0, 0, false, true, false, -1, -1, true},
  {"Opacity1InPlaceOffTheGridOwnTiles", 1.0f, true, false, -37, 21, -37, 21, false, true, false, -1, -1, true},
  {"OpacityHalfOnTheGridOwnTilesTwoRectangles", 0.5f, true, false, 0, 0, 0, 0, false, true, true, -1, -1, true},
  {"Opacity1AlphaElsewhere", 1.0f, false, false, 16, -48, -5, 3},
  // All on the grid, the top colours a tile left of (above) their alpha:
  // the colours end where the top colour does, the union a tile further.
  {"OnTheGridTopColourATileLeft", 1.0f, true, false, -64, 0, 0, 0},
  {"OnTheGridTopColourATileUpFresh", 0.5f, false, false, 0, -64, 0, 0},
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
  // 16-bit and float planes, and top alphas of another depth than the colours'
  {"U16Opacity1InPlaceOffTheGrid", 1.0f, true, false, -37, 21, -37, 21, false, true, false, -2, -2},
  {"U16OpacityHalfFresh", 0.5f, false, false, 64, 0, 64, 0, false, true, false, -2, -2},
  {"U16Opacity07TwoRectangles", 0.7f, true, false, 5, 7, 5, 7, false, true, true, -2, -2},
  {"U16Opacity0999NotFull", 0.999f, true, false, 16, -48, -5, 3, false, true, false, -2, -2},
  {"U16ScalarOpacityHalf", 0.5f, true, true, -37, 21, -37, 21, false, true, false, -2, -2},
  {"F32Opacity1InPlaceOffTheGrid", 1.0f, true, false, -37, 21, -37, 21, false, true, false, -3, -3},
  {"F32Opacity07Fresh", 0.7f, false, false, 5, 7, 5, 7, false, true, false, -3, -3},
  {"F32OpacityTinyTwoRectangles", 1e-6f, true, false, 0, 0, 0, 0, false, true, true, -3, -3},
  {"F32ScalarOpacity1", 1.0f, true, true, 0, 0, 0, 0, false, true, false, -3, -3},
  {"U8ColoursFloatTopAlpha", 0.7f, true, false, -37, 21, -37, 21, false, true, false, -1, -3},
  {"U8ColoursU16TopAlphaOpacity1", 1.0f, true, false, 5, 7, 5, 7, false, true, false, -1, -2},
  {"U16ColoursU8TopAlpha", 0.5f, true, false, -37, 21, -37, 21, false, true, false, -2, -1},
  {"U16ColoursFloatTopAlphaOpacity1", 1.0f, false, false, 16, -48, -5, 3, false, true, false, -2, -3},
  {"F32ColoursU8TopAlpha", 1.0f, true, false, -37, 21, -37, 21, false, true, false, -3, -1},
  {"F32ColoursU16TopAlphaOpacity07", 0.7f, true, false, 5, 7, 5, 7, false, true, true, -3, -2},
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
