// Pyramid levels: what a read derives (and nothing more), how a change is
// marked outward from the active level, derived pixels against a chain of
// plain-array halving and enlarging, and the interleaved, palette and tile
// cursor reads.

#include "DataPyramidTestSupport.h"
#include "DataStorageTestSupport.h"

#include "datastorage/DataPyramid.h"
#include "datastorage/PixelPlane.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <cstring>
#include <ostream>

namespace file_DataPyramidLevelTest {

namespace {

using namespace Orbel::DataStorage;
using namespace PyramidTest;

constexpr std::uint32_t bitOf(ChannelId id)
{
  return 1u << id;
}

// Every valid word of a level, in tile order.
std::vector<std::uint32_t> validWords(const DataPyramid::Level& level)
{
  std::vector<std::uint32_t> words;
  for (int n = 0; n < level.tilesPerRow() * level.tilesPerColumn(); ++n)
    words.push_back(level.validWord(n));
  return words;
}

std::vector<std::uint32_t> allWords(const DataPyramid::Level& level, std::uint32_t word)
{
  return std::vector<std::uint32_t>(std::size_t(level.tilesPerRow() * level.tilesPerColumn()), word);
}

// ---------------------------------------------------------------------------
// Lazy refresh and marking
// ---------------------------------------------------------------------------

TEST(PyramidRefresh, ReadingOneChannelOfLevel2DerivesLevel1ThenLevel2ForItOnly)
{
  DataPyramid pyramid(randomPlane(QSize(256, 200), ChannelSets::RGBModel, ElementTypes::UInt8, 51));
  ASSERT_EQ(3, pyramid.levelCount());
  EXPECT_EQ(allWords(pyramid.level(1), 0), validWords(pyramid.level(1)));

  DataPyramid::Level& level2 = pyramid.level(2);
  level2.channel(level2.rect(), ChannelIds::Green);
  EXPECT_EQ(allWords(pyramid.level(1), bitOf(ChannelIds::Green)), validWords(pyramid.level(1)));
  EXPECT_EQ(allWords(level2, bitOf(ChannelIds::Green)), validWords(level2));
  EXPECT_TRUE(level2.staleRegion().isEmpty());
  EXPECT_TRUE(pyramid.level(1).staleRegion().isEmpty());
  // The active level keeps no valid words.
  EXPECT_EQ(0u, pyramid.level(0).validWord(0));

  // One tile of level 1 only: its word gains the bit, the others do not.
  DataPyramid::Level& level1 = pyramid.level(1);
  level1.channel(Rect(70, 10, 80, 20), ChannelIds::Red);
  EXPECT_EQ(bitOf(ChannelIds::Green) | bitOf(ChannelIds::Red), level1.validWord(1));
  EXPECT_EQ(bitOf(ChannelIds::Green), level1.validWord(0));
}

TEST(PyramidMarking, AnEditSpreadsOutwardOverEveryCurrentLevel)
{
  DataPyramid pyramid(randomPlane(QSize(512, 512), ChannelSets::RGBModel, ElementTypes::UInt8, 53));
  ASSERT_EQ(4, pyramid.levelCount());
  for (int i = 1; i < 4; ++i)
    for (ChannelId id : {2, 3, 4})
      pyramid.level(i).channel(pyramid.level(i).rect(), id);
  for (ChannelId id : {2, 3, 4})
    pyramid.channel(id);
  pyramid.flushUpdated();
  const std::uint32_t rgb = bitOf(2) | bitOf(3) | bitOf(4);
  ASSERT_EQ(allWords(pyramid.level(1), rgb), validWords(pyramid.level(1)));

  const std::uint8_t value = 77;
  pyramid.fillRegions(regionOf(Rect(100, 100, 110, 110)), &value,
                      PixelFormat(ChannelSet(1u << ChannelIds::Red), -1));
  EXPECT_EQ("(64, 64, 128, 128) ", describe(pyramid.level(0).staleRegion().rects));
  EXPECT_EQ("(64, 64, 128, 128) ", describe(pyramid.updatedRegion().rects));
  for (int i = 1; i < 4; ++i) {
    EXPECT_EQ("(0, 0, 64, 64) ", describe(pyramid.level(i).staleRegion().rects)) << "level " << i;
    EXPECT_EQ(0u, pyramid.level(i).validWord(0)) << "level " << i;
  }
  EXPECT_EQ(rgb, pyramid.level(1).validWord(1));
  EXPECT_EQ(rgb, pyramid.level(2).validWord(1));

  // The next read rebuilds what changed, and what it shows is the edit.
  const Bytes level3 = readLevel(pyramid, 3, bgra8());
  EXPECT_EQ(allWords(pyramid.level(3), bitOf(2) | bitOf(3) | bitOf(4)), validWords(pyramid.level(3)));
  EXPECT_TRUE(pyramid.level(3).staleRegion().isEmpty());
  const auto red0 = imageOf<std::uint8_t>(*pyramid.level(0).channel(Rect(), ChannelIds::Red));
  const auto red3 = halve(halve(halve(red0, true), true), true);
  for (int y = 0; y < 64; ++y)
    for (int x = 0; x < 64; ++x)
      ASSERT_EQ(red3.at(x, y), level3[(std::size_t(y) * 64 + std::size_t(x)) * 4 + 2]) << x << ", " << y;
}

TEST(PyramidMarking, OnAFreshPyramidMarkingStopsAtLevel1)
{
  DataPyramid pyramid(ChannelSets::RGBModel, ElementTypes::UInt8, QSize(512, 512));
  const std::uint8_t value[3] = {77, 77, 77};
  pyramid.fillRegions(regionOf(Rect(100, 100, 110, 110)), value, PixelFormat(ChannelSets::RGBModel, -1));
  // Level 0 was trimmed by the edit's refresh and marked again; level 1 was
  // stale all over already, so nothing went further.
  EXPECT_EQ("(0, 0, 512, 512) ", describe(pyramid.level(0).staleRegion().rects));
  for (int i = 1; i < 4; ++i)
    EXPECT_EQ(describe({pyramid.level(i).rect()}), describe(pyramid.level(i).staleRegion().rects)) << i;
}

// ---------------------------------------------------------------------------
// Derived pixels against the plain-array chain
// ---------------------------------------------------------------------------

struct ChainCase
{
  const char* name;
  int width, height;
  ElementType type;
  int active;
};

void PrintTo(const ChainCase& c, std::ostream* os)
{
  *os << c.name;
}

const ChainCase kChains[] = {
  {"halving8bitOddSizes", 301, 199, -1, 0},
  {"halvingFloat", 300, 200, -3, 0},
  {"halving16bitOneRow", 1025, 1, -2, 0},
  {"enlargingFromLevel2", 301, 199, -1, 2},
  {"enlargingFloatFromLevel1", 250, 130, -3, 1},
  // Levels of 16 tiles or more derive whole tile rows at a time.
  {"halving8bitManyTiles", 1301, 1111, -1, 0},
  {"halving16bitManyTiles", 1100, 1290, -2, 0},
  {"halvingFloatManyTiles", 1290, 1100, -3, 0},
  {"enlargingManyTilesFromLevel1", 1301, 1111, -1, 1},
};

class PyramidChain : public ::testing::TestWithParam<ChainCase>
{
};

template<class T>
void checkChain(const ChainCase& c)
{
  // Content of the active level, written through updateFromPlane after the
  // active level moved without refresh (the scene graph's cycle).
  DataPyramid pyramid(ChannelSets::GrayModel, c.type, QSize(c.width, c.height));
  pyramid.setActiveLevel(c.active, false);
  DataPyramid::Level& active = pyramid.level(c.active);
  const Image<T> source = randomImage<T>(active.width(), active.height(), 57);
  PixelPlane plane(*channelOf(source), ChannelIds::Gray);
  pyramid.updateFromPlane(plane, regionOf(active.rect()));

  std::vector<Image<T>> expected(std::size_t(pyramid.levelCount()));
  expected[std::size_t(c.active)] = source;
  for (int i = c.active + 1; i < pyramid.levelCount(); ++i)
    expected[std::size_t(i)] = halve(expected[std::size_t(i - 1)], true);
  for (int i = c.active - 1; i >= 0; --i)
    expected[std::size_t(i)] =
      enlarge(expected[std::size_t(i + 1)], pyramid.level(i).width(), pyramid.level(i).height());

  // Finest first, so the enlarging chain runs through every level between.
  for (int i = 0; i < pyramid.levelCount(); ++i) {
    DataPyramid::Level& level = pyramid.level(i);
    const DataChannel::ptr_t channel = level.channel(level.rect(), ChannelIds::Gray);
    EXPECT_TRUE(sameImage(expected[std::size_t(i)], imageOf<T>(*channel))) << "level " << i;
  }
}

TEST_P(PyramidChain, DerivedLevelsEqualThePlainArrayChain)
{
  const ChainCase& c = GetParam();
  if (c.type == -1)
    checkChain<std::uint8_t>(c);
  else if (c.type == -2)
    checkChain<std::uint16_t>(c);
  else
    checkChain<float>(c);
}

INSTANTIATE_TEST_SUITE_P(Chains, PyramidChain, ::testing::ValuesIn(kChains),
                         [](const ::testing::TestParamInfo<ChainCase>& i) { return std::string(i.param.name); });

// A read of the coarsest level first derives every level on its way in one
// go (blocks of the active level halved through several levels). Checked
// against the plain-array chain, then again after an edit of the whole
// active level (which must reach every derived level again) and after a
// small one (only some blocks stale).
struct CoarsestFirstCase
{
  const char* name;
  int width, height;
  ElementType type;
  int active;
};

void PrintTo(const CoarsestFirstCase& c, std::ostream* os)
{
  *os << c.name;
}

const CoarsestFirstCase kCoarsestFirst[] = {
  // Edges through the middle of blocks and tiles on every level.
  {"8bitOddSizes", 1301, 1111, -1, 0},
  {"16bitWide", 2049, 700, -2, 0},
  {"floatTall", 517, 1500, -3, 0},
  {"8bitFromLevel1", 2600, 1800, -1, 1},
  // Two levels below the active one only.
  {"8bitShortChain", 520, 260, -1, 0},
};

class PyramidCoarsestFirst : public ::testing::TestWithParam<CoarsestFirstCase>
{
};

template<class T>
void checkCoarsestFirst(const CoarsestFirstCase& c)
{
  DataPyramid pyramid(ChannelSets::GrayModel, c.type, QSize(c.width, c.height));
  pyramid.setActiveLevel(c.active, false);
  DataPyramid::Level& active = pyramid.level(c.active);
  Image<T> source = randomImage<T>(active.width(), active.height(), 61);
  const auto check = [&](const char* step) {
    SCOPED_TRACE(step);
    DataPyramid::Level& coarsest = pyramid.level(pyramid.levelCount() - 1);
    coarsest.refresh(coarsest.rect(), ChannelIds::Gray);
    Image<T> expected = source;
    for (int i = c.active + 1; i < pyramid.levelCount(); ++i) {
      expected = halve(expected, true);
      DataPyramid::Level& level = pyramid.level(i);
      EXPECT_EQ(0u, level.staleRegion().rects.size()) << "level " << i;
      const DataChannel::ptr_t channel = level.channel(level.rect(), ChannelIds::Gray);
      EXPECT_TRUE(sameImage(expected, imageOf<T>(*channel))) << "level " << i;
    }
  };
  pyramid.updateFromPlane(PixelPlane(*channelOf(source), ChannelIds::Gray), regionOf(active.rect()));
  check("first derivation");

  source = randomImage<T>(active.width(), active.height(), 62);
  pyramid.updateFromPlane(PixelPlane(*channelOf(source), ChannelIds::Gray), regionOf(active.rect()));
  check("after an edit of everything");

  const Rect edit(active.width() / 3, active.height() / 4, active.width() / 3 + 70, active.height() / 4 + 90);
  const T value = T(7);
  for (int y = edit.top; y < edit.bottom; ++y)
    for (int x = edit.left; x < edit.right; ++x)
      source.at(x, y) = value;
  pyramid.fillRegions(regionOf(edit), &value, PixelFormat(ChannelSets::GrayModel, c.type));
  check("after a small edit");
}

TEST_P(PyramidCoarsestFirst, EveryLevelEqualsThePlainArrayChain)
{
  const CoarsestFirstCase& c = GetParam();
  if (c.type == -1)
    checkCoarsestFirst<std::uint8_t>(c);
  else if (c.type == -2)
    checkCoarsestFirst<std::uint16_t>(c);
  else
    checkCoarsestFirst<float>(c);
}

INSTANTIATE_TEST_SUITE_P(Chains, PyramidCoarsestFirst, ::testing::ValuesIn(kCoarsestFirst),
                         [](const ::testing::TestParamInfo<CoarsestFirstCase>& i) {
                           return std::string(i.param.name);
                         });

TEST(PyramidChainPalette, IndexedLevelsPickInsteadOfAveraging)
{
  // The second size derives its levels whole tile rows at a time.
  for (const QSize size : {QSize(200, 140), QSize(1300, 1030)}) {
    SCOPED_TRACE(testing::Message() << size.width() << " x " << size.height());
    DataPyramid::PalettePtr palette(new DataPalette);
    palette->count = 256;
    DataPyramid pyramid(palette, size);
    const Image<std::uint8_t> indices = randomImage<std::uint8_t>(size.width(), size.height(), 59);
    PixelPlane plane(*channelOf(indices), ChannelIds::Indexed);
    plane.setPalette(palette);
    pyramid.setPlane(plane);
    const Image<std::uint8_t> level1 = halve(indices, false);
    EXPECT_TRUE(sameImage(level1, imageOf<std::uint8_t>(*pyramid.level(1).channel(pyramid.level(1).rect(), 12))));
    EXPECT_TRUE(sameImage(halve(level1, false),
                          imageOf<std::uint8_t>(*pyramid.level(2).channel(pyramid.level(2).rect(), 12))));
  }
}

TEST(PyramidActiveLevel, SwitchingWithRefreshDerivesTheNewLevelFirst)
{
  PixelPlane plane = randomPlane(QSize(300, 200), ChannelSets::GrayModel, ElementTypes::UInt8, 61);
  DataPyramid pyramid(plane);
  pyramid.setActiveLevel(1, true);
  EXPECT_EQ(1, pyramid.activeLevel());
  EXPECT_EQ(0u, pyramid.level(1).validWord(0));
  const auto expected = halve(imageOf<std::uint8_t>(*plane.channel(1)), true);
  EXPECT_TRUE(sameImage(expected, imageOf<std::uint8_t>(*pyramid.channel(ChannelIds::Gray))));
  // Level 0 is a derived level now: enlarged from level 1.
  EXPECT_TRUE(sameImage(enlarge(expected, 300, 200),
                        imageOf<std::uint8_t>(*pyramid.level(0).channel(pyramid.level(0).rect(), 1))));
  EXPECT_EQ(Rect(0, 0, 300, 200), regionBounds(pyramid.updatedRegion()));
}

// ---------------------------------------------------------------------------
// Reads
// ---------------------------------------------------------------------------

TEST(PyramidGetData, MissingAlphaReadsOpaqueInEveryType)
{
  PixelPlane plane = randomPlane(QSize(130, 70), ChannelSets::RGBModel, ElementTypes::UInt8, 63);
  DataPyramid pyramid(plane);
  const Bytes bgra = readLevel(pyramid, 0, bgra8());
  const auto red = imageOf<std::uint8_t>(*plane.channel(ChannelIds::Red));
  const auto blue = imageOf<std::uint8_t>(*plane.channel(ChannelIds::Blue));
  for (int y = 0; y < 70; ++y)
    for (int x = 0; x < 130; ++x) {
      const std::size_t p = (std::size_t(y) * 130 + std::size_t(x)) * 4;
      ASSERT_EQ(255, bgra[p + 3]) << x << ", " << y;
      ASSERT_EQ(red.at(x, y), bgra[p + 2]) << x << ", " << y;
      ASSERT_EQ(blue.at(x, y), bgra[p + 0]) << x << ", " << y;
    }

  // Float: Red, Green, Blue, Alpha; 8-bit values times the single-precision
  // 1/255, alpha exactly 1.
  const Bytes rgbaFloat = readLevel(pyramid, 1, PixelFormat(ChannelSets::RGBA, ElementTypes::Float32));
  const auto red1 = halve(red, true);
  for (int y = 0; y < 35; ++y)
    for (int x = 0; x < 65; ++x) {
      float px[4];
      std::memcpy(px, rgbaFloat.data() + (std::size_t(y) * 65 + std::size_t(x)) * 16, 16);
      ASSERT_EQ(1.0f, px[3]) << x << ", " << y;
      ASSERT_EQ(float(red1.at(x, y)) * (1.0f / 255.0f), px[0]) << x << ", " << y;
    }
}

TEST(PyramidGetData, StridesOffsetsAndUntouchedSamples)
{
  PixelPlane plane = randomPlane(QSize(100, 100), ChannelSets::RGBModel, ElementTypes::UInt8, 65);
  DataPyramid pyramid(plane);
  // A rectangle hanging over the top-left corner, rows 1000 bytes apart,
  // into a format with padding and an id the level lacks (Mask).
  const PixelFormat::Pair pairs[] = {{4, -1}, {0, -1}, {14, -1}, {2, -1}, {-1, 0}};
  const PixelFormat format(pairs);
  Bytes buffer(1000 * 40, 0xEE);
  pyramid.level(0).getData(Rect(-10, -5, 30, 35), buffer.data(), 1000, format);
  const auto red = imageOf<std::uint8_t>(*plane.channel(ChannelIds::Red));
  const auto blue = imageOf<std::uint8_t>(*plane.channel(ChannelIds::Blue));
  for (int y = -5; y < 35; ++y)
    for (int x = -10; x < 30; ++x) {
      const unsigned char* p = buffer.data() + std::size_t(y + 5) * 1000 + std::size_t(x + 10) * 4;
      const bool inside = x >= 0 && y >= 0;
      ASSERT_EQ(inside ? blue.at(x, y) : 0xEE, p[0]) << x << ", " << y;
      ASSERT_EQ(0xEE, p[1]);
      ASSERT_EQ(0xEE, p[2]);
      ASSERT_EQ(inside ? red.at(x, y) : 0xEE, p[3]) << x << ", " << y;
    }
  EXPECT_EQ(0xEE, buffer[10 * 1000 + 160]) << "nothing past the rectangle's row";
}

// Four 8-bit channels into 4-byte pixels go through the interleaving
// kernel: the same bytes as the scalar path at the kernel's edge widths and
// offsets, over data and constant tiles, on level 0 and a derived level,
// with a buffer row wider than the rectangle.
TEST(PyramidGetData, FourByteKernelEqualsTheScalarPath)
{
  const QSize size(300, 200);
  DataPyramid pyramid(randomPlane(size, ChannelSets::RGBA, ElementTypes::UInt8, 67));
  const PixelFormat::Pair pairs[] = {{13, -1}, {4, -1}, {3, -1}, {2, -1}, {-1, 0}};
  const PixelFormat argb(pairs);
  for (const PixelFormat& format : {bgra8(), argb})
    for (int level : {0, 1})
      for (int width : {1, 15, 16, 17, 63, 64, 65, 150}) {
        const Rect r(level == 0 ? 37 : 3, 5, (level == 0 ? 37 : 3) + width, 70);
        const std::ptrdiff_t stride = std::ptrdiff_t(width) * 4 + 12;
        Bytes kernel(std::size_t(stride) * 65, 0xEE), scalar(kernel);
        pyramid.level(level).getData(r, kernel.data(), stride, format);
        {
          const DataStorageTest::ScalarForced forced(true);
          pyramid.level(level).getData(r, scalar.data(), stride, format);
        }
        EXPECT_TRUE(sameBytes(scalar, kernel)) << "level " << level << ", width " << width;
      }
}

// A read of 8 MiB or more is stored past the cache: the same bytes as the
// scalar path, whether the buffer's rows start on 16 bytes or not, and
// nothing written between the rows.
TEST(PyramidGetData, LargeReadsPastTheCacheEqualTheScalarPath)
{
  const QSize size(2100, 1300);
  DataPyramid pyramid(randomPlane(size, ChannelSets::RGBA, ElementTypes::UInt8, 69));
  const Rect r(3, 1, 2003, 1301);
  for (std::ptrdiff_t shift : {0, 4})
    for (std::ptrdiff_t stride : {std::ptrdiff_t(2000 * 4), std::ptrdiff_t(2000 * 4 + 20)}) {
      Bytes kernel(std::size_t(stride) * 1300 + 64, 0xEE), scalar(kernel);
      unsigned char* k = kernel.data() + (16 - reinterpret_cast<std::uintptr_t>(kernel.data()) % 16) % 16 + shift;
      unsigned char* s = scalar.data() + (16 - reinterpret_cast<std::uintptr_t>(scalar.data()) % 16) % 16 + shift;
      pyramid.level(0).getData(r, k, stride, bgra8());
      {
        const DataStorageTest::ScalarForced forced(true);
        pyramid.level(0).getData(r, s, stride, bgra8());
      }
      EXPECT_EQ(0, std::memcmp(k, s, std::size_t(stride) * 1300)) << "shift " << shift << ", stride " << stride;
    }
}

TEST(PyramidTileOf, CountsPaddingAndConstantTiles)
{
  DataPyramid pyramid(ChannelSets::RGBA, ElementTypes::UInt8, QSize(200, 100));
  const std::uint8_t v[4] = {40, 40, 40, 40};
  pyramid.fillRegions(regionOf(Rect(0, 0, 64, 64)), v, PixelFormat(ChannelSets::RGBA, -1));
  pyramid.fillRegions(regionOf(Rect(64, 0, 65, 1)), v, PixelFormat(ChannelSet(1u << 3), -1));
  const PixelFormat::Pair pairs[] = {{4, -1}, {3, -1}, {2, -1}, {0, -1}, {-1, 0}};
  const PixelFormat format(pairs);
  DataChannel::TileReadOnly cursors[4] = {DataChannel::TileReadOnly(nullptr), DataChannel::TileReadOnly(nullptr),
                                          DataChannel::TileReadOnly(nullptr), DataChannel::TileReadOnly(nullptr)};
  EXPECT_EQ(4, pyramid.level(0).tileOf(cursors, format, Rect(0, 0, 64, 64), 0));
  std::uint8_t value = 0;
  cursors[0].uniformValue(&value);
  EXPECT_EQ(40, value);
  EXPECT_EQ(0, cursors[0].tileNumber());
  // Tile 1: Green holds one element of another value.
  EXPECT_EQ(3, pyramid.level(0).tileOf(cursors, format, Rect(64, 0, 128, 64), 1));
  EXPECT_EQ(40, cursors[1].data()[0]);
  // A derived level: its tile is built before the cursor is placed.
  pyramid.fillRegions(regionOf(Rect(0, 0, 200, 100)), v, PixelFormat(ChannelSets::RGBA, -1));
  EXPECT_EQ(4, pyramid.level(1).tileOf(cursors, format, Rect(0, 0, 64, 50), 0));
  cursors[2].uniformValue(&value);
  EXPECT_EQ(40, value);
  EXPECT_EQ(bitOf(2) | bitOf(3) | bitOf(4), pyramid.level(1).validWord(0));
}

TEST(PyramidChannelData, IndicesBecomePaletteColours)
{
  DataPyramid::PalettePtr palette(new DataPalette);
  palette->count = 256;
  for (int i = 0; i < 256; ++i)
    palette->entries[i] = 0x01000000u * std::uint32_t(i) + 0x10203u;
  DataPyramid pyramid(palette, QSize(150, 80));
  Image<std::uint8_t> indices = randomImage<std::uint8_t>(150, 80, 67);
  PixelPlane plane(*channelOf(indices), ChannelIds::Indexed);
  plane.setPalette(palette);
  pyramid.setPlane(plane);
  std::vector<std::uint32_t> colours(150 * 80, 0);
  pyramid.level(0).getChannelData(pyramid.level(0).rect(), colours.data(), 0, *palette);
  for (int y = 0; y < 80; ++y)
    for (int x = 0; x < 150; ++x)
      ASSERT_EQ(palette->entries[indices.at(x, y)], colours[std::size_t(y) * 150 + std::size_t(x)]) << x << ", " << y;
  // Tile (1, 0) is constant in the fixture: one colour fills it.
  ASSERT_TRUE(pyramid.level(0).channel(Rect(), 12)->isTileUniform(1));
}

} // namespace

}  // namespace file_DataPyramidLevelTest
