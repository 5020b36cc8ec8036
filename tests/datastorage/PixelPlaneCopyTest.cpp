// Plane copies and fills by channel set, and planes taken from pyramid
// levels, checked element by element against plain arrays of the source.

#include "DataPyramidTestSupport.h"

#include "datastorage/ChannelRegions.h"
#include "datastorage/ConvertSamples.h"
#include "datastorage/DataPyramid.h"
#include "datastorage/PixelPlane.h"
#include "datastorage/TileWorkers.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <climits>
#include <cstdint>
#include <cstring>
#include <functional>
#include <ostream>
#include <random>
#include <utility>
#include <vector>

namespace file_PixelPlaneCopyTest {

namespace {

using namespace Orbel::DataStorage;
using namespace PyramidTest;

using U8 = Image<std::uint8_t>;

U8 imageOfId(const PixelPlane& plane, ChannelId id)
{
  return imageOf<std::uint8_t>(*plane.channel(id));
}

// The destination after a copy: expected(x, y) gives the source point a
// destination element comes from, or false where it keeps its old value.
::testing::AssertionResult copiedAs(const U8& before, const U8& source, const U8& after,
                                    const std::function<bool(int, int, int&, int&)>& from)
{
  for (int y = 0; y < after.height; ++y)
    for (int x = 0; x < after.width; ++x) {
      int sx = 0, sy = 0;
      const std::uint8_t expected = from(x, y, sx, sy) ? source.at(sx, sy) : before.at(x, y);
      if (after.at(x, y) != expected)
        return ::testing::AssertionFailure() << "at (" << x << ", " << y << "): expected " << +expected << ", got "
                                             << +after.at(x, y);
    }
  return ::testing::AssertionSuccess();
}

bool inside(const Rect& r, int x, int y)
{
  return r.contains(x, y);
}

class PlaneCopy : public ::testing::Test
{
protected:
  PixelPlane source = randomPlane(QSize(150, 100), ChannelSets::RGBA, ElementTypes::UInt8, 81);
  PixelPlane target = randomPlane(QSize(150, 100), ChannelSets::RGBA, ElementTypes::UInt8, 83);
};

TEST_F(PlaneCopy, TheWholePlaneIsSharedAndTheTagKept)
{
  const int tag = target.tag();
  target.copyFrom(source, ChannelSets::RGBA, Rect(0, 0, 150, 100), Point(0, 0));
  for (ChannelId id : {2, 3, 4, 13})
    EXPECT_EQ(source.channel(id), target.channel(id)) << id;
  EXPECT_EQ(tag, target.tag());
}

TEST_F(PlaneCopy, OneChannelFewerGoesChannelByChannel)
{
  const U8 alphaBefore = imageOfId(target, ChannelIds::Alpha);
  target.copyFrom(source, ChannelSets::RGBModel, Rect(0, 0, 150, 100), Point(0, 0));
  for (ChannelId id : {2, 3, 4}) {
    EXPECT_NE(source.channel(id), target.channel(id)) << id;
    EXPECT_TRUE(sameImage(imageOfId(source, id), imageOfId(target, id))) << id;
    // Aligned whole tiles are shared, not copied.
    DataChannel::TileReadOnly a(source.channel(id), 0), b(target.channel(id), 0);
    EXPECT_EQ(a.tile(), b.tile()) << id;
  }
  EXPECT_TRUE(sameImage(alphaBefore, imageOfId(target, ChannelIds::Alpha)));
}

struct ShiftCase
{
  const char* name;
  Rect rect;
  Point to;
};

void PrintTo(const ShiftCase& c, std::ostream* os)
{
  *os << c.name;
}

const ShiftCase kShifts[] = {
  {"halfOutsideRightAndBottom", Rect(10, 20, 110, 70), Point(100, 50)},
  {"halfOutsideLeftAndTop", Rect(10, 20, 110, 70), Point(-30, -10)},
  {"sourceRectPastTheSource", Rect(100, 50, 200, 150), Point(3, 7)},
  {"negativeSourceRect", Rect(-20, -20, 40, 40), Point(64, 0)},
  {"withinOnePlane", Rect(0, 0, 90, 60), Point(33, 17)},
};

class PlaneCopyShift : public ::testing::TestWithParam<ShiftCase>
{
};

TEST_P(PlaneCopyShift, CopiesWhatLandsInsideFromTheMatchingSourcePart)
{
  const ShiftCase& c = GetParam();
  const PixelPlane source = randomPlane(QSize(150, 100), ChannelSets::RGBA, ElementTypes::UInt8, 85);
  const bool self = std::string(c.name) == "withinOnePlane";
  PixelPlane target = self ? source : randomPlane(QSize(150, 100), ChannelSets::RGBA, ElementTypes::UInt8, 87);
  const U8 before = imageOfId(target, ChannelIds::Green);
  const U8 alphaBefore = imageOfId(target, ChannelIds::Alpha);
  const U8 src = imageOfId(source, ChannelIds::Green);
  target.copyFrom(self ? target : source, ChannelSets::RGBModel, c.rect, c.to);
  const Rect dst(c.to.x, c.to.y, c.to.x + c.rect.width(), c.to.y + c.rect.height());
  EXPECT_TRUE(copiedAs(before, src, imageOfId(target, ChannelIds::Green), [&](int x, int y, int& sx, int& sy) {
    sx = x - c.to.x + c.rect.left;
    sy = y - c.to.y + c.rect.top;
    return inside(dst, x, y) && inside(Rect(0, 0, 150, 100), sx, sy);
  }));
  EXPECT_TRUE(sameImage(alphaBefore, imageOfId(target, ChannelIds::Alpha))) << "not in the set";
}

INSTANTIATE_TEST_SUITE_P(Rects, PlaneCopyShift, ::testing::ValuesIn(kShifts),
                         [](const ::testing::TestParamInfo<ShiftCase>& i) { return std::string(i.param.name); });

TEST_F(PlaneCopy, NothingForAnEmptyListOrASetNeitherHolds)
{
  const DataChannel* red = target.channel(ChannelIds::Red);
  const U8 before = imageOfId(target, ChannelIds::Red);
  target.copyRegionsFrom(source, ChannelSets::RGBA, RectList(), Point(0, 0));
  target.copyRegionsFrom(source, ChannelSet(1u << ChannelIds::Mask), regionOf(Rect(0, 0, 150, 100)), Point(0, 0));
  target.copyTargetRegionsFrom(RectList(), source, ChannelSets::RGBA, Point(0, 0));
  EXPECT_EQ(red, target.channel(ChannelIds::Red));
  EXPECT_TRUE(sameImage(before, imageOfId(target, ChannelIds::Red)));
}

TEST_F(PlaneCopy, RegionsInSourceAndInDestinationCoordinates)
{
  RectList list;
  list.add(Rect(0, 0, 20, 20));
  list.add(Rect(100, 60, 160, 90)); // partly past both planes once moved
  const Point offset(30, 15);
  const U8 before = imageOfId(target, ChannelIds::Blue);
  const U8 src = imageOfId(source, ChannelIds::Blue);

  PixelPlane bySource(target);
  bySource.copyRegionsFrom(source, ChannelSets::RGBModel, list, offset);
  EXPECT_TRUE(copiedAs(before, src, imageOfId(bySource, ChannelIds::Blue), [&](int x, int y, int& sx, int& sy) {
    sx = x - offset.x;
    sy = y - offset.y;
    return (inside(list.rects[0], sx, sy) || inside(list.rects[1], sx, sy)) && inside(Rect(0, 0, 150, 100), sx, sy);
  }));

  PixelPlane byTarget(target);
  byTarget.copyTargetRegionsFrom(list, source, ChannelSets::RGBModel, offset);
  EXPECT_TRUE(copiedAs(before, src, imageOfId(byTarget, ChannelIds::Blue), [&](int x, int y, int& sx, int& sy) {
    sx = x - offset.x;
    sy = y - offset.y;
    return (inside(list.rects[0], x, y) || inside(list.rects[1], x, y)) && inside(Rect(0, 0, 150, 100), sx, sy);
  }));

  // One lone channel into the plane, and one plane channel into a lone one.
  PixelPlane byChannel(target);
  byChannel.copyChannelRegionsFrom(list, *source.channel(ChannelIds::Blue), ChannelIds::Blue, offset);
  EXPECT_TRUE(sameImage(imageOfId(byTarget, ChannelIds::Blue), imageOfId(byChannel, ChannelIds::Blue)));
  DataChannel lone(*target.channel(ChannelIds::Blue));
  lone.copyPlaneRegions(list, source, ChannelIds::Blue, offset);
  EXPECT_TRUE(sameImage(imageOfId(byTarget, ChannelIds::Blue), imageOf<std::uint8_t>(lone)));
  // The untouched source.
  EXPECT_TRUE(sameImage(src, imageOfId(source, ChannelIds::Blue)));
}

TEST_F(PlaneCopy, DirtyRegionsPerChannelGroup)
{
  ChannelRegions record;
  record.add(ChannelSets::RGBModel, Rect(10, 10, 40, 30));
  record.dirty = record.dirty | (1u << ChannelIds::Alpha); // dirty, with an empty list
  const U8 alphaBefore = imageOfId(target, ChannelIds::Alpha);
  const U8 redBefore = imageOfId(target, ChannelIds::Red);
  target.copyDirtyRegionsFrom(record, source, Point(5, 0));
  EXPECT_TRUE(sameImage(alphaBefore, imageOfId(target, ChannelIds::Alpha)));
  EXPECT_TRUE(copiedAs(redBefore, imageOfId(source, ChannelIds::Red), imageOfId(target, ChannelIds::Red),
                       [&](int x, int y, int& sx, int& sy) {
                         sx = x - 5;
                         sy = y;
                         return inside(Rect(10, 10, 40, 30), x, y);
                       }));
}

TEST_F(PlaneCopy, FarOffsetsLandNowhereWithoutWrapping)
{
  // Moved by these amounts, the edges would pass the int range.
  const Point far[] = {Point(INT_MAX - 10, 0), Point(0, INT_MIN + 5), Point(INT_MIN, INT_MAX)};
  const U8 before = imageOfId(target, ChannelIds::Red);
  RectList list;
  list.add(Rect(0, 0, 150, 100));
  list.add(Rect(INT_MAX - 20, INT_MAX - 20, INT_MAX, INT_MAX));
  for (const Point& p : far) {
    target.copyFrom(source, ChannelSets::RGBModel, Rect(0, 0, 150, 100), p);
    target.copyFrom(source, ChannelSets::RGBModel, Rect(INT_MIN, INT_MIN, INT_MIN + 100, INT_MIN + 100), p);
    target.copyRegionsFrom(source, ChannelSets::RGBModel, list, p);
    target.copyTargetRegionsFrom(list, source, ChannelSets::RGBModel, p);
    target.copyChannelRegionsFrom(list, *source.channel(ChannelIds::Red), ChannelIds::Red, p);
  }
  EXPECT_TRUE(sameImage(before, imageOfId(target, ChannelIds::Red)));

  DataPyramid pyramid(ChannelSets::RGBModel, ElementTypes::UInt8, QSize(150, 100));
  pyramid.flushUpdated();
  for (const Point& p : far) {
    pyramid.setData(source, ChannelSets::RGBModel, Rect(0, 0, 150, 100), p);
    pyramid.setChannel(*source.channel(ChannelIds::Red), ChannelIds::Red, Rect(0, 0, 100, 100), p);
    pyramid.setChannelRegions(*source.channel(ChannelIds::Red), ChannelIds::Red, list, p);
    pyramid.setChannelRegions2(list, *source.channel(ChannelIds::Red), ChannelIds::Red, p);
  }
  EXPECT_TRUE(pyramid.updatedRegion().isEmpty()) << "nothing written, nothing marked";
}

// ---------------------------------------------------------------------------
// Fills
// ---------------------------------------------------------------------------

struct FillCase
{
  const char* name;
  ElementType type;
  bool nullPixel;
  std::uint32_t red, green, blue; // expected, in the plane's type (float as bits)
};

void PrintTo(const FillCase& c, std::ostream* os)
{
  *os << c.name;
}

const FillCase kFills[] = {
  {"eightBit", -1, false, 30, 20, 10},
  {"sixteenBitTimes257", -2, false, 30 * 257, 20 * 257, 10 * 257},
  {"nullZeroes", -1, true, 0, 0, 0},
};

class PlaneFill : public ::testing::TestWithParam<FillCase>
{
};

std::uint32_t elementAt(const DataChannel& ch, int x, int y)
{
  std::uint32_t v = 0;
  const int n = ch.tileNumber(x / 64, y / 64);
  if (ch.isTileUniform(n)) {
    ch.tileUniformValue(n, &v);
  } else {
    DataChannel::TileReadOnly r(&ch, n);
    std::memcpy(&v, r.data() + ch.elementOffset(x, y), std::size_t(ch.elementSize()));
  }
  return v;
}

TEST_P(PlaneFill, EachNamedChannelTakesItsSampleAlphaIsIgnoredWithoutAChannel)
{
  const FillCase& c = GetParam();
  PixelPlane plane(ChannelSets::RGBModel, c.type, QSize(130, 70));
  const std::uint8_t filler[3] = {99, 99, 99};
  plane.fill(Rect(0, 0, 130, 70), filler, PixelFormat(ChannelSets::RGBModel, -1));
  const std::uint8_t bgra[4] = {10, 20, 30, 40};
  plane.fill(Rect(0, 0, 128, 64), c.nullPixel ? nullptr : bgra, PixelFormat::makeBGRA8());
  EXPECT_FALSE(plane.hasChannel(ChannelIds::Alpha));
  const std::uint32_t expected[3] = {c.red, c.green, c.blue};
  for (int i = 0; i < 3; ++i) {
    const DataChannel& ch = *plane.channel(ChannelIds::Red + i);
    ASSERT_TRUE(ch.isTileUniform(1)) << "a whole tile becomes a pool tile";
    std::uint32_t value = 0;
    ch.tileUniformValue(1, &value);
    EXPECT_EQ(expected[i], value) << i;
    // Past the rectangle the old value stays.
    std::uint32_t oldExpected = 0;
    const std::uint8_t v99 = 99;
    ConvertSamples(&oldExpected, &v99, c.type, -1, 1);
    EXPECT_EQ(oldExpected, elementAt(ch, 129, 0)) << i;
    EXPECT_EQ(oldExpected, elementAt(ch, 0, 64)) << i;
  }
}

INSTANTIATE_TEST_SUITE_P(Pixels, PlaneFill, ::testing::ValuesIn(kFills),
                         [](const ::testing::TestParamInfo<FillCase>& i) { return std::string(i.param.name); });

TEST(PlaneFillRegions, ListsAndRecordsChooseTheRectanglesPerChannel)
{
  PixelPlane plane(ChannelSets::RGBA, ElementTypes::UInt8, QSize(100, 80));
  const std::uint8_t rgba[4] = {1, 2, 3, 4};
  const PixelFormat format(ChannelSets::RGBA, -1); // Red, Green, Blue, Alpha
  RectList list;
  list.add(Rect(-10, -10, 5, 5));
  list.add(Rect(90, 70, 200, 200));
  plane.fillRegions(list, rgba, format);
  EXPECT_EQ(1, imageOfId(plane, ChannelIds::Red).at(4, 4));
  EXPECT_EQ(4, imageOfId(plane, ChannelIds::Alpha).at(99, 79));
  EXPECT_EQ(0, imageOfId(plane, ChannelIds::Alpha).at(5, 5));

  ChannelRegions record;
  record.add(ChannelSet(1u << ChannelIds::Green), Rect(20, 20, 30, 30));
  record.add(ChannelSet(1u << ChannelIds::Alpha), Rect(50, 50, 60, 60));
  PixelPlane other(ChannelSets::RGBA, ElementTypes::UInt8, QSize(100, 80));
  other.fillTargetRegions(record, rgba, format);
  // The colour region serves every colour channel of the format.
  EXPECT_EQ(1, imageOfId(other, ChannelIds::Red).at(25, 25));
  EXPECT_EQ(3, imageOfId(other, ChannelIds::Blue).at(25, 25));
  EXPECT_EQ(0, imageOfId(other, ChannelIds::Alpha).at(25, 25));
  EXPECT_EQ(4, imageOfId(other, ChannelIds::Alpha).at(55, 55));
  EXPECT_EQ(0, imageOfId(other, ChannelIds::Red).at(55, 55));
}

// ---------------------------------------------------------------------------
// Shifted copies of several channels at once
// ---------------------------------------------------------------------------

// Every byte of every tile from the generator. Tile position by tile
// position across the channels, as a plane written pixel by pixel lays
// them out (the tiles of one position side by side), or channel after
// channel.
void paintPlane(PixelPlane& plane, std::mt19937& rng, bool positionByPosition)
{
  const ChannelSet ids = plane.channels();
  auto paintTile = [&](ChannelId id, int n) {
    DataChannel::TileReadWrite w(plane.writableChannel(id), n);
    for (int i = 0; i < DataChannel::TileElements * w.channel()->elementSize(); ++i)
      w.data()[i] = std::uint8_t(rng());
  };
  const int tiles = plane.tilesPerRow() * plane.tilesPerColumn();
  if (positionByPosition) {
    for (int n = 0; n < tiles; ++n)
      for (ChannelId id = ids.first(); id != -1; id = ids.next(id))
        paintTile(id, n);
  } else {
    for (ChannelId id = ids.first(); id != -1; id = ids.next(id))
      for (int n = 0; n < tiles; ++n)
        paintTile(id, n);
  }
}

std::vector<std::uint8_t> bytesOf(const DataChannel& c)
{
  const std::size_t row = std::size_t(c.width()) * std::size_t(c.elementSize());
  std::vector<std::uint8_t> out(row * std::size_t(c.height()));
  getData(c, Rect(0, 0, c.width(), c.height()), out.data(), std::uint32_t(row));
  return out;
}

TEST(PlaneCopyShifted, ChannelsCopiedTogetherMatchAPlainCopyOfEachChannel)
{
  // Channels walked together have a destination tile position of each
  // copied before the next, each joining its destination tiles from its
  // own source tiles (a plane copy walks so the channels whose tiles lie
  // side by side, the others one after the other). Each shift in x puts the seam of the source rows
  // at another byte. The set skips Green, the source holds uniform and zero
  // tiles, and the destination shares its tiles with a second plane, which
  // must keep them as they were.
  struct Layout
  {
    const char* name;
    ElementType types[4]; // Red, Green, Blue, Alpha
    bool positionByPosition;
  };
  const ElementType u8 = ElementTypes::UInt8, u16 = ElementTypes::UInt16, f32 = ElementTypes::Float32,
                    f64 = ElementTypes::Float64, rgb = ElementType(3);
  const Layout layouts[] = {
    {"8-bit", {u8, u8, u8, u8}, true},
    {"16-bit", {u16, u16, u16, u16}, true},
    {"float", {f32, f32, f32, f32}, true},
    {"double", {f64, f64, f64, f64}, true},
    {"3-byte", {rgb, rgb, rgb, rgb}, true},
    {"mixed types", {u8, u16, f64, rgb}, true},
    {"8-bit, channel after channel", {u8, u8, u8, u8}, false},
  };
  const ChannelId ids[] = {ChannelIds::Red, ChannelIds::Green, ChannelIds::Blue, ChannelIds::Alpha};
  const ChannelSet set = ChannelSet(ChannelSets::RGBA).without(ChannelIds::Green);
  struct Shift
  {
    int dx, dy;
  };
  std::vector<Shift> shifts;
  for (int d = -64; d <= 64; ++d) {
    for (int other : {0, 43})
      shifts.push_back({d, other});
    shifts.push_back({37, d});
  }
  const QSize size(256, 160);
  const Rect rect(3, 5, 253, 158);
  for (const Layout& layout : layouts) {
    SCOPED_TRACE(layout.name);
    PixelPlane src(ChannelSet().with(ids[0]), layout.types[0], size);
    PixelPlane base(ChannelSet().with(ids[0]), layout.types[0], size);
    for (int i = 1; i < 4; ++i) {
      src.addChannel(ids[i], layout.types[i]);
      base.addChannel(ids[i], layout.types[i]);
    }
    std::mt19937 rng(17);
    paintPlane(src, rng, layout.positionByPosition);
    paintPlane(base, rng, layout.positionByPosition);
    // A uniform tile in Red and Alpha, a zero tile in Blue.
    for (ChannelId id : {ChannelIds::Red, ChannelIds::Alpha}) {
      std::vector<unsigned char> seven(std::size_t(src.channel(id)->elementSize()), 7);
      src.writableChannel(id)->fill(Rect(128, 64, 192, 128), seven.data());
    }
    src.writableChannel(ChannelIds::Blue)->fill(Rect(0, 64, 64, 128), nullptr);
    std::vector<std::vector<std::uint8_t>> s, before;
    for (ChannelId id : ids) {
      s.push_back(bytesOf(*src.channel(id)));
      before.push_back(bytesOf(*base.channel(id)));
    }

    for (const Shift& shift : shifts) {
      SCOPED_TRACE(::testing::Message() << "shift " << shift.dx << ", " << shift.dy);
      const Point to(rect.left + shift.dx, rect.top + shift.dy);
      // The plane's own choice of walk, and every channel of the set
      // together whatever the memory layout.
      PixelPlane dst(base);
      dst.copyFrom(src, set, rect, to);
      PixelPlane together(base);
      std::vector<DataChannel::CopyPair> pairs;
      for (ChannelId id : ids)
        if (set.contains(id))
          pairs.push_back({together.writableChannel(id), src.channel(id)});
      DataChannel::copyChannelsFrom(pairs.data(), int(pairs.size()), rect, to, DataChannel::Walk::Together);
      for (int i = 0; i < 4; ++i) {
        SCOPED_TRACE(::testing::Message() << "channel " << ids[i]);
        auto expected = before[std::size_t(i)];
        if (set.contains(ids[i])) {
          const std::size_t e = std::size_t(elementSize(layout.types[i]));
          const std::size_t row = std::size_t(size.width()) * e;
          const int x0 = std::max(rect.left, -shift.dx), x1 = std::min(rect.right, size.width() - shift.dx);
          for (int y = std::max(rect.top, -shift.dy); y < std::min(rect.bottom, size.height() - shift.dy); ++y)
            std::memcpy(&expected[std::size_t(y + shift.dy) * row + std::size_t(x0 + shift.dx) * e],
                        &s[std::size_t(i)][std::size_t(y) * row + std::size_t(x0) * e], std::size_t(x1 - x0) * e);
        }
        ASSERT_EQ(bytesOf(*dst.channel(ids[i])), expected);
        ASSERT_EQ(bytesOf(*together.channel(ids[i])), expected) << "walked together";
      }
    }
    for (int i = 0; i < 4; ++i)
      EXPECT_EQ(bytesOf(*base.channel(ids[i])), before[std::size_t(i)]) << ids[i];
  }
}

// ---------------------------------------------------------------------------
// Large copies and fills on the tile workers
// ---------------------------------------------------------------------------

struct TileWorkersScope
{
  explicit TileWorkersScope(unsigned count) { setTileWorkers(count); }
  ~TileWorkersScope() { setTileWorkers(0); }
  TileWorkersScope(const TileWorkersScope&) = delete;
  TileWorkersScope& operator=(const TileWorkersScope&) = delete;
};

using PlaneBytes = std::vector<std::vector<std::uint8_t>>;

PlaneBytes bytesOfPlane(const PixelPlane& plane)
{
  PlaneBytes out;
  const ChannelSet ids = plane.channels(ChannelSets::All);
  for (ChannelId id = ids.first(); id != -1; id = ids.next(id))
    out.push_back(bytesOf(*plane.channel(id)));
  return out;
}

::testing::AssertionResult samePlaneBytes(const PlaneBytes& expected, const PlaneBytes& actual)
{
  if (expected.size() != actual.size())
    return ::testing::AssertionFailure() << expected.size() << " channels against " << actual.size();
  for (std::size_t c = 0; c < expected.size(); ++c) {
    const auto& e = expected[c];
    const auto& a = actual[c];
    const auto at = std::mismatch(e.begin(), e.end(), a.begin(), a.end());
    if (at.first != e.end() || at.second != a.end())
      return ::testing::AssertionFailure() << "channel " << c << ", byte " << (at.first - e.begin()) << ": "
                                           << (at.first != e.end() ? +*at.first : -1) << " against "
                                           << (at.second != a.end() ? +*at.second : -1);
  }
  return ::testing::AssertionSuccess();
}

// A plane of many tiles copied into or filled per channel on several threads
// ends as on one, and a plane that shared the destination's channels before
// keeps them as they were. Whole tiles at a tile offset are shared in, parts
// and other offsets copied; Alpha has a region of its own and an extra
// channel none.
TEST(PlaneOnTileWorkers, CopiesAndFillsEqualOneThread)
{
  const QSize size(700, 450); // 11 x 8 tiles
  const ChannelSet set = ChannelSet(ChannelSets::RGBA).with(ChannelIds::Extra);
  const PixelPlane source = randomPlane(size, set, ElementTypes::UInt8, 91);
  const PixelPlane base = randomPlane(size, set, ElementTypes::UInt8, 93);
  const auto before = bytesOfPlane(base);

  ChannelRegions record;
  record.add(ChannelSets::RGBModel, Rect(0, 0, 700, 450));
  record.add(ChannelSets::RGBModel, Rect(-30, 400, 650, 900));
  record.add(ChannelSets::Alpha, Rect(61, 3, 640, 390));
  RectList fillList;
  fillList.add(Rect(0, 0, 640, 384));
  fillList.add(Rect(20, 300, 690, 449));
  const std::uint8_t pixel[4] = {9, 0, 200, 255};
  const PixelFormat format(ChannelSets::RGBA, -1);

  for (const Point offset : {Point(0, 0), Point(64, -128), Point(5, -3)}) {
    SCOPED_TRACE(::testing::Message() << "offset " << offset.x << ", " << offset.y);
    PlaneBytes copied[2], filled[2];
    for (int threaded = 0; threaded < 2; ++threaded) {
      const TileWorkersScope workers(threaded ? 8 : 1);
      PixelPlane copy(base);
      copy.copyDirtyRegionsFrom(record, source, offset);
      copied[threaded] = bytesOfPlane(copy);
      PixelPlane fill(copy);
      fill.fillRegions(fillList, pixel, format);
      filled[threaded] = bytesOfPlane(fill);
      EXPECT_TRUE(samePlaneBytes(copied[threaded], bytesOfPlane(copy)))
        << "the copied plane after the fill of a plane sharing its channels";
    }
    ASSERT_FALSE(samePlaneBytes(before, copied[0]));
    EXPECT_TRUE(samePlaneBytes(copied[0], copied[1])) << "copy";
    EXPECT_TRUE(samePlaneBytes(filled[0], filled[1])) << "fill";
    EXPECT_TRUE(samePlaneBytes(before, bytesOfPlane(base)));
  }
}

// ---------------------------------------------------------------------------
// Pyramid levels as sources
// ---------------------------------------------------------------------------

TEST(PlaneFromLevel, SharesTheLevelsChannelsAfterDerivingThem)
{
  PixelPlane image = randomPlane(QSize(300, 200), ChannelSets::RGBModel, ElementTypes::UInt8, 91);
  DataPyramid pyramid(image);
  PixelPlane level1(pyramid.level(1));
  EXPECT_EQ(QSize(150, 100), level1.size());
  EXPECT_EQ(ElementTypes::UInt8, level1.commonType());
  EXPECT_EQ(ChannelSet(ChannelSets::RGBModel), level1.channels());
  for (ChannelId id : {2, 3, 4}) {
    EXPECT_EQ(pyramid.level(1).channel(Rect(), id).get(), level1.channel(id));
    EXPECT_TRUE(sameImage(halve(imageOfId(image, id), true), imageOfId(level1, id)));
  }

  // The whole level to (0, 0) with everything equal: the same short cut.
  PixelPlane target(ChannelSets::RGBModel, ElementTypes::UInt8, QSize(150, 100));
  const int tag = target.tag();
  EXPECT_TRUE(target.tryShareLevel(pyramid.level(1), ChannelSets::RGBModel, Rect(0, 0, 150, 100), Point(0, 0)));
  EXPECT_EQ(level1.channel(2), target.channel(2));
  EXPECT_EQ(tag, target.tag());

  // A part of level 2 into another plane: derived first, then copied.
  PixelPlane part(ChannelSets::RGBModel, ElementTypes::UInt8, QSize(40, 40));
  part.copyFromLevel(pyramid.level(2), ChannelSets::RGBModel, Rect(30, 20, 70, 60), Point(0, 0));
  const U8 red2 = halve(halve(imageOfId(image, 2), true), true);
  const U8 got = imageOfId(part, ChannelIds::Red);
  for (int y = 0; y < 40; ++y)
    for (int x = 0; x < 40; ++x) {
      const bool in = x + 30 < red2.width && y + 20 < red2.height;
      ASSERT_EQ(in ? red2.at(x + 30, y + 20) : 0, got.at(x, y)) << x << ", " << y;
    }
}

} // namespace

}  // namespace file_PixelPlaneCopyTest
