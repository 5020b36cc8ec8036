// DataChannel::contentBounds against a scan of every element: the
// documented cases, then seeded random channels of every numeric element
// type mixing zero and non-zero uniform tiles, pending tiles, sparse and
// dense data tiles, with rectangles on and off the tile grid, partly or
// wholly outside, empty and inverted. Also several readers at once.

#include "DataStorageTestSupport.h"

#include "datastorage/DataChannel.h"

#include <gtest/gtest.h>

#include <cmath>
#include <cstdint>
#include <cstring>
#include <limits>
#include <random>
#include <sstream>
#include <thread>
#include <vector>

namespace file_ContentBoundsTest {

namespace {

using namespace Orbel::DataStorage;
using Rect = Orbel::Detail::RectT<int>;

std::string describe(const Rect& r)
{
  std::ostringstream s;
  s << "(" << r.left << ", " << r.top << ", " << r.right << ", " << r.bottom << ")";
  return s.str();
}

// Content by the definition: integers that are not 0; floats that are NaN
// or compare unequal to 0 (so -0.0 is background).
template<class T>
bool differsFromZero(T v)
{
  if constexpr (std::is_floating_point_v<T>)
    return std::isnan(v) || !(v == T(0));
  else
    return v != 0;
}

// The channel's elements row after row, read tile by tile.
template<class T>
std::vector<T> elements(const DataChannel& c)
{
  std::vector<T> out(std::size_t(c.width()) * std::size_t(c.height()));
  for (int n = 0; n < c.tileCount(); ++n) {
    const DataChannel::TileReadOnly reader(&c, n);
    const Rect valid = c.tileValidRect(n);
    for (int y = valid.top; y < valid.bottom; ++y)
      std::memcpy(&out[std::size_t(y) * std::size_t(c.width()) + std::size_t(valid.left)],
                  reader.data() + c.elementOffset(valid.left, y), std::size_t(valid.width()) * sizeof(T));
  }
  return out;
}

// The oracle: every element of the clipped rectangle looked at.
template<class T>
Rect bruteBounds(const DataChannel& c, const Rect& rect)
{
  const Rect r = rect.intersected(Rect(0, 0, c.width(), c.height()));
  if (rect.isEmpty() || r.isEmpty())
    return Rect(0, 0, 0, 0);
  const std::vector<T> all = elements<T>(c);
  Rect b(r.right, r.bottom, r.left, r.top);
  for (int y = r.top; y < r.bottom; ++y)
    for (int x = r.left; x < r.right; ++x)
      if (differsFromZero(all[std::size_t(y) * std::size_t(c.width()) + std::size_t(x)])) {
        b.left = std::min(b.left, x);
        b.top = std::min(b.top, y);
        b.right = std::max(b.right, x + 1);
        b.bottom = std::max(b.bottom, y + 1);
      }
  return b;
}

template<class T>
void put(DataChannel& c, int x, int y, T v)
{
  DataChannel::TileReadWrite writer(&c, c.tileNumber(x >> 6, y >> 6));
  std::memcpy(writer.data() + c.elementOffset(x, y), &v, sizeof(T));
}

template<class T>
void fillTileWith(DataChannel& c, int n, T v)
{
  c.setTileUniform(n, &v);
}

// Values that are content, chosen to catch comparisons of the wrong width
// or of bytes instead of numbers: a 16-bit value with a zero low byte, a
// double with zero low words, NaNs, the smallest denormal, infinity.
template<class T>
std::vector<T> contentValues()
{
  if constexpr (std::is_same_v<T, std::uint8_t>)
    return {1, 0x80, 255};
  else if constexpr (std::is_same_v<T, std::uint16_t>)
    return {1, 0x100, 0x8000, 65535};
  else
    return {T(1), T(0.5), T(-1), std::numeric_limits<T>::quiet_NaN(), -std::numeric_limits<T>::quiet_NaN(),
            std::numeric_limits<T>::denorm_min(), std::numeric_limits<T>::infinity()};
}

// Zeros: -0.0 is background for the floats.
template<class T>
T backgroundValue(std::mt19937& rng)
{
  if constexpr (std::is_floating_point_v<T>)
    return rng() % 2 ? T(-0.0) : T(0);
  else
    return T(0);
}

template<class T>
T pick(std::mt19937& rng, const std::vector<T>& values)
{
  return values[rng() % values.size()];
}

template<class T>
class ContentBounds : public ::testing::Test
{
};

using ElementTypesUnderTest = ::testing::Types<std::uint8_t, std::uint16_t, float, double>;
using FloatTypesUnderTest = ::testing::Types<float, double>;

template<class T>
constexpr ElementType typeCode()
{
  if constexpr (std::is_same_v<T, std::uint8_t>)
    return ElementTypes::UInt8;
  else if constexpr (std::is_same_v<T, std::uint16_t>)
    return ElementTypes::UInt16;
  else if constexpr (std::is_same_v<T, float>)
    return ElementTypes::Float32;
  else
    return ElementTypes::Float64;
}

class TypeNames
{
public:
  template<class T>
  static std::string GetName(int)
  {
    if constexpr (std::is_same_v<T, std::uint8_t>)
      return "UInt8";
    else if constexpr (std::is_same_v<T, std::uint16_t>)
      return "UInt16";
    else if constexpr (std::is_same_v<T, float>)
      return "Float32";
    else
      return "Float64";
  }
};

// A channel whose tiles are chosen at random: mostly zero (pool tile, or a
// data tile of zeros and -0.0 left pending by its writer), some sparse with
// a few content elements (often on tile edges), some uniform with a content
// value (pooled, or written element by element and left pending), some
// dense with about half the elements content.
template<class T>
DataChannel randomChannel(QSize size, std::mt19937& rng)
{
  DataChannel c(size, typeCode<T>());
  const std::vector<T> values = contentValues<T>();
  for (int n = 0; n < c.tileCount(); ++n) {
    const Rect valid = c.tileValidRect(n);
    const int kind = int(rng() % 20);
    if (kind < 8)
      continue; // the pool's zero tile
    if (kind < 10) {
      DataChannel::TileReadWrite writer(&c, n);
      for (int y = valid.top; y < valid.bottom; ++y)
        for (int x = valid.left; x < valid.right; ++x) {
          const T v = backgroundValue<T>(rng);
          std::memcpy(writer.data() + c.elementOffset(x, y), &v, sizeof(T));
        }
      continue;
    }
    if (kind < 15) {
      for (int i = 1 + int(rng() % 3); i > 0; --i) {
        const int edge = int(rng() % 3);
        const int x = edge == 1 ? valid.left : edge == 2 ? valid.right - 1 : valid.left + int(rng() % unsigned(valid.width()));
        const int y = rng() % 3 == 0 ? valid.bottom - 1 : valid.top + int(rng() % unsigned(valid.height()));
        put(c, x, y, pick(rng, values));
      }
      continue;
    }
    if (kind < 17) {
      fillTileWith(c, n, pick(rng, values));
      continue;
    }
    if (kind < 18) {
      // Every element of the tile, the invalid part of an edge tile too, so
      // the writer leaves it pending and it turns uniform when asked.
      const T v = pick(rng, values);
      DataChannel::TileReadWrite writer(&c, n);
      for (int i = 0; i < DataChannel::TileElements; ++i)
        std::memcpy(writer.data() + std::size_t(i) * sizeof(T), &v, sizeof(T));
      continue;
    }
    DataChannel::TileReadWrite writer(&c, n);
    for (int y = valid.top; y < valid.bottom; ++y)
      for (int x = valid.left; x < valid.right; ++x) {
        const T v = rng() % 2 ? pick(rng, values) : backgroundValue<T>(rng);
        std::memcpy(writer.data() + c.elementOffset(x, y), &v, sizeof(T));
      }
  }
  return c;
}

Rect randomRect(std::mt19937& rng, const QSize& size)
{
  const int w = size.width(), h = size.height();
  switch (rng() % 6) {
  case 0: return Rect(0, 0, w, h);
  case 1: {
    // On the tile grid.
    const int x0 = 64 * int(rng() % unsigned(w / 64 + 1)), y0 = 64 * int(rng() % unsigned(h / 64 + 1));
    return Rect(x0, y0, x0 + 64 * int(1 + rng() % 3), y0 + 64 * int(1 + rng() % 3));
  }
  default: {
    // Anywhere, reaching outside on any side, empty and inverted ones too.
    std::uniform_int_distribution<int> xs(-20, w + 20), ys(-20, h + 20);
    return Rect(xs(rng), ys(rng), xs(rng), ys(rng));
  }
  }
}

} // namespace

TYPED_TEST_SUITE(ContentBounds, ElementTypesUnderTest, TypeNames);

template<class T>
class ContentBoundsFloat : public ::testing::Test
{
};
TYPED_TEST_SUITE(ContentBoundsFloat, FloatTypesUnderTest, TypeNames);

TYPED_TEST(ContentBounds, DocumentedCases)
{
  using T = TypeParam;
  const QSize size(200, 150);
  const Rect whole(0, 0, 200, 150);
  const T one = contentValues<T>().front();

  DataChannel zeros(size, typeCode<T>());
  EXPECT_EQ(zeros.contentBounds(whole), Rect(200, 150, 0, 0));
  EXPECT_EQ(zeros.contentBounds(Rect(10, 20, 30, 40)), Rect(30, 40, 10, 20));

  // One element, inside a tile and on each kind of tile border.
  const std::pair<int, int> points[] = {{0, 0}, {63, 63}, {64, 64}, {63, 64}, {64, 0}, {199, 149}, {127, 100}, {5, 149}};
  for (const auto& p : points) {
    DataChannel c(size, typeCode<T>());
    put(c, p.first, p.second, one);
    EXPECT_EQ(c.contentBounds(whole), Rect(p.first, p.second, p.first + 1, p.second + 1))
      << p.first << ", " << p.second;
  }

  // Every tile uniform with a content value: the rectangle itself.
  DataChannel full(size, typeCode<T>());
  for (int n = 0; n < full.tileCount(); ++n)
    fillTileWith(full, n, one);
  EXPECT_EQ(full.contentBounds(whole), whole);
  EXPECT_EQ(full.contentBounds(Rect(10, 70, 130, 71)), Rect(10, 70, 130, 71));

  // Clipping first; wholly outside, empty and inverted give (0, 0, 0, 0).
  EXPECT_EQ(full.contentBounds(Rect(-10, -20, 50, 1000)), Rect(0, 0, 50, 150));
  EXPECT_EQ(zeros.contentBounds(Rect(-10, -20, 50, 1000)), Rect(50, 150, 0, 0));
  for (const Rect& r : {Rect(200, 0, 300, 150), Rect(-50, -50, 0, 10), Rect(0, 150, 10, 160), Rect(10, 10, 10, 20),
                        Rect(20, 20, 10, 30)})
    EXPECT_EQ(full.contentBounds(r), Rect(0, 0, 0, 0)) << describe(r);

  // Content only in two corners: the whole span between them.
  DataChannel corners(size, typeCode<T>());
  put(corners, 0, 0, one);
  put(corners, 199, 149, one);
  EXPECT_EQ(corners.contentBounds(whole), whole);
  DataChannel otherCorners(size, typeCode<T>());
  put(otherCorners, 3, 140, one);
  put(otherCorners, 190, 7, one);
  EXPECT_EQ(otherCorners.contentBounds(whole), Rect(3, 7, 191, 141));
  EXPECT_EQ(otherCorners.contentBounds(Rect(4, 0, 200, 150)), Rect(190, 7, 191, 8));
}

TYPED_TEST(ContentBoundsFloat, ZeroSignAndNaN)
{
  using T = TypeParam;
  const QSize size(130, 70);
  const Rect whole(0, 0, 130, 70);
  DataChannel c(size, typeCode<T>());
  // -0.0 as data elements and as a pooled uniform tile: background.
  put(c, 5, 5, T(-0.0));
  put(c, 100, 60, T(-0.0));
  fillTileWith(c, 1, T(-0.0));
  EXPECT_EQ(c.contentBounds(whole), Rect(130, 70, 0, 0));
  // A NaN element is content, whatever its sign and payload.
  T nan = std::numeric_limits<T>::quiet_NaN();
  put(c, 70, 30, nan);
  EXPECT_EQ(c.contentBounds(whole), Rect(70, 30, 71, 31));
  put(c, 70, 30, T(0));
  if constexpr (std::is_same_v<T, float>) {
    const std::uint32_t bits = 0xffc01234u;
    std::memcpy(&nan, &bits, sizeof nan);
  } else {
    const std::uint64_t bits = 0xfff0000000000001ull; // a signalling NaN
    std::memcpy(&nan, &bits, sizeof nan);
  }
  put(c, 129, 0, nan);
  EXPECT_EQ(c.contentBounds(whole), Rect(129, 0, 130, 1));
  // A uniform NaN tile is content too.
  fillTileWith(c, 2, std::numeric_limits<T>::quiet_NaN());
  EXPECT_EQ(c.contentBounds(whole), Rect(128, 0, 130, 64));
}

TYPED_TEST(ContentBounds, UniformTilesStandForTheirWholeWindow)
{
  using T = TypeParam;
  const QSize size(300, 200);
  DataChannel c(size, typeCode<T>());
  // Tile (2, 1) uniform with content; a rectangle that cuts into it.
  fillTileWith(c, c.tileNumber(2, 1), contentValues<T>().back());
  EXPECT_EQ(c.contentBounds(Rect(0, 0, 300, 200)), Rect(128, 64, 192, 128));
  EXPECT_EQ(c.contentBounds(Rect(150, 100, 300, 200)), Rect(150, 100, 192, 128));
  EXPECT_EQ(c.contentBounds(Rect(0, 0, 129, 65)), Rect(128, 64, 129, 65));
  // The same value written element by element: a pending tile.
  DataChannel pending(size, typeCode<T>());
  {
    const T v = contentValues<T>().back();
    DataChannel::TileReadWrite writer(&pending, pending.tileNumber(4, 3));
    for (int i = 0; i < DataChannel::TileElements; ++i)
      std::memcpy(writer.data() + std::size_t(i) * sizeof(T), &v, sizeof(T));
  }
  EXPECT_EQ(pending.contentBounds(Rect(0, 0, 300, 200)), Rect(256, 192, 300, 200));
}

TYPED_TEST(ContentBounds, AgreesWithAScanOfEveryElement)
{
  using T = TypeParam;
  std::mt19937 rng(2111);
  const QSize sizes[] = {{1, 1}, {64, 64}, {65, 130}, {200, 150}, {300, 97}, {17, 260}};
  for (const QSize& size : sizes)
    for (int channelNo = 0; channelNo < 6; ++channelNo) {
      const DataChannel c = randomChannel<T>(size, rng);
      for (int i = 0; i < 25; ++i) {
        const Rect r = randomRect(rng, size);
        ASSERT_EQ(c.contentBounds(r), bruteBounds<T>(c, r))
          << size.width() << " x " << size.height() << ", channel " << channelNo << ", rect " << describe(r);
      }
    }
}

TYPED_TEST(ContentBounds, SparseContentAgreesWithTheScan)
{
  // Few elements far apart, so the left and right passes have to find the
  // sides in tile rows between the top and the bottom.
  using T = TypeParam;
  std::mt19937 rng(17);
  const QSize size(333, 280);
  const std::vector<T> values = contentValues<T>();
  for (int iter = 0; iter < 40; ++iter) {
    DataChannel c(size, typeCode<T>());
    for (int k = 1 + int(rng() % 5); k > 0; --k)
      put(c, int(rng() % 333), int(rng() % 280), pick(rng, values));
    if (rng() % 3 == 0)
      fillTileWith(c, int(rng() % unsigned(c.tileCount())), pick(rng, values));
    for (int i = 0; i < 8; ++i) {
      const Rect r = i == 0 ? Rect(0, 0, 333, 280) : randomRect(rng, size);
      ASSERT_EQ(c.contentBounds(r), bruteBounds<T>(c, r)) << "iteration " << iter << ", rect " << describe(r);
    }
  }
}

TEST(ContentBoundsTypes, ElementsThatAreNotNumbersGiveTheZeroRectangle)
{
  DataStorageTest::LogCapture log;
  DataChannel c(QSize(100, 100), 3);
  const unsigned char v[3] = {1, 2, 3};
  c.fill(Rect(0, 0, 100, 100), v);
  EXPECT_EQ(c.contentBounds(Rect(0, 0, 100, 100)), Rect(0, 0, 0, 0));
  ASSERT_EQ(log.messages().size(), 1);
  EXPECT_TRUE(log.messages().front().startsWith("critical: ")) << log.messages().front().toStdString();
  // An empty rectangle is no failure.
  EXPECT_EQ(c.contentBounds(Rect(5, 5, 5, 5)), Rect(0, 0, 0, 0));
  EXPECT_EQ(log.messages().size(), 1);
}

TEST(ContentBoundsThreads, ReadersAtOnceAgreeWhilePendingTilesResolve)
{
  // Every tile written element by element and left pending by its writer:
  // the first readers to ask race to settle them. Each reader must still
  // get the scan's answer (taken from a twin built the same way).
  const auto build = [] {
    std::mt19937 rng(5);
    DataChannel c(QSize(640, 384), ElementTypes::UInt16);
    for (int n = 0; n < c.tileCount(); ++n) {
      const std::uint16_t v = n % 3 == 0 ? 0 : std::uint16_t(1 + rng() % 1000);
      DataChannel::TileReadWrite writer(&c, n);
      for (int i = 0; i < DataChannel::TileElements; ++i)
        std::memcpy(writer.data() + std::size_t(i) * 2, &v, 2);
    }
    put<std::uint16_t>(c, 300, 5, 7);
    return c;
  };
  const DataChannel shared = build();
  const DataChannel twin = build();
  std::mt19937 rng(6);
  std::vector<Rect> rects;
  for (int i = 0; i < 16; ++i)
    rects.push_back(randomRect(rng, shared.size()));
  std::vector<std::vector<Rect>> results(4);
  std::vector<std::thread> threads;
  for (int t = 0; t < 4; ++t)
    threads.emplace_back([&, t] {
      for (int k = 0; k < 16; ++k)
        results[std::size_t(t)].push_back(shared.contentBounds(rects[std::size_t((k + t * 5) % 16)]));
    });
  for (std::thread& th : threads)
    th.join();
  for (int t = 0; t < 4; ++t)
    for (int k = 0; k < 16; ++k) {
      const Rect& r = rects[std::size_t((k + t * 5) % 16)];
      EXPECT_EQ(results[std::size_t(t)][std::size_t(k)], bruteBounds<std::uint16_t>(twin, r)) << describe(r);
    }
}

}  // namespace file_ContentBoundsTest
