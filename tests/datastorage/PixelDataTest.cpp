// Rectangle reads and writes of planes as interleaved pixels: clipping and
// buffer addressing, element conversion, missing channels, copy on write,
// uniform tiles, and equal results whether tile rows run on one thread or
// on the whole pool.

#include "DataStorageTestSupport.h"

#include "datastorage/ConvertSamples.h"
#include "datastorage/PixelData.h"
#include "datastorage/PixelPlane.h"
#include "datastorage/UniformTilePool.h"

#include <gtest/gtest.h>

#include <cctype>
#include <cstdint>
#include <cstring>
#include <atomic>
#include <random>
#include <string>
#include <thread>
#include <vector>

namespace file_PixelDataTest {

namespace {

using namespace Orbel::DataStorage;
using Rect = Orbel::Detail::RectT<int>;
namespace Id = ChannelIds;

template<class T>
T elementAt(const DataChannel& c, int x, int y)
{
  DataChannel::TileReadOnly r(&c, c.tileNumber(x >> 6, y >> 6));
  T v;
  std::memcpy(&v, r.data() + c.elementOffset(x, y), sizeof(T));
  return v;
}

// Writes value(id, x, y) into every element of every channel of the plane
// through write cursors.
template<class T, class F>
void paint(PixelPlane& p, F value)
{
  for (ChannelId id = 0; id < PixelPlane::SlotCount; ++id) {
    DataChannel* c = p.writableChannel(id);
    if (!c)
      continue;
    for (int y = 0; y < p.height(); ++y)
      for (int x = 0; x < p.width(); ++x) {
        DataChannel::TileReadWrite w(c, c->tileNumber(x >> 6, y >> 6));
        const T v = value(id, x, y);
        std::memcpy(w.data() + c->elementOffset(x, y), &v, sizeof(T));
      }
  }
}

std::uint8_t pattern8(ChannelId id, int x, int y)
{
  return std::uint8_t(id * 31 + x * 7 + y * 13);
}

std::uint16_t pattern16(ChannelId id, int x, int y)
{
  return std::uint16_t(id * 4099 + x * 517 + y * 1301);
}

template<class T>
T read(const std::vector<unsigned char>& buf, std::size_t at)
{
  T v;
  std::memcpy(&v, buf.data() + at, sizeof(T));
  return v;
}

DataChannel::Tile* tileOf(const DataChannel& c, int n)
{
  return DataChannel::TileReadOnly(&c, n).tile();
}

} // namespace

TEST(PixelData, ReadsBGRAWithOpaqueAlphaAndClipping)
{
  PixelPlane p(ChannelSets::RGBModel, -1, QSize(150, 100));
  paint<std::uint8_t>(p, pattern8);
  const PixelFormat bgra = PixelFormat::makeBGRA8();

  struct Row
  {
    const char* name;
    Rect rect;
    std::uint32_t stride; // 0: packed
  };
  const Row rows[] = {
    {"inside, packed", Rect(10, 20, 140, 90), 0},
    {"beyond the top-left corner", Rect(-30, -10, 40, 50), 0},
    {"beyond the bottom-right corner, padded rows", Rect(100, 60, 200, 130), 500},
    {"the whole plane and more", Rect(-1, -1, 151, 101), 0},
  };
  for (const Row& row : rows) {
    SCOPED_TRACE(row.name);
    const std::size_t stride = row.stride ? row.stride : std::size_t(row.rect.width()) * 4;
    std::vector<unsigned char> buf(stride * std::size_t(row.rect.height()), 0xA5);
    getPixelData(&p, row.rect, buf.data(), row.stride, bgra);
    for (int y = 0; y < row.rect.height(); ++y)
      for (std::size_t b = 0; b < stride; ++b) {
        const int x = row.rect.left + int(b / 4);
        const int py = row.rect.top + y;
        const bool inside = b < std::size_t(row.rect.width()) * 4 && x >= 0 && x < 150 && py >= 0 && py < 100;
        const std::uint8_t got = buf[std::size_t(y) * stride + b];
        if (!inside) {
          ASSERT_EQ(got, 0xA5) << "untouched byte " << b << " of row " << y;
          continue;
        }
        const ChannelId ids[] = {Id::Blue, Id::Green, Id::Red};
        const std::uint8_t want = b % 4 == 3 ? 255 : pattern8(ids[b % 4], x, py);
        ASSERT_EQ(got, want) << x << "," << py << " byte " << b % 4;
      }
  }
}

TEST(PixelData, WhollyOutsideTouchesNothing)
{
  PixelPlane p(ChannelSets::RGBA, -1, QSize(64, 64));
  std::vector<unsigned char> buf(64 * 4 * 10, 0x5A);
  for (const Rect& r : {Rect(64, 0, 80, 10), Rect(-20, 0, 0, 10), Rect(0, 64, 16, 74), Rect(5, 5, 5, 15)}) {
    getPixelData(&p, r, buf.data(), 0, PixelFormat::makeBGRA8());
    setPixelData(&p, r, buf.data(), 0, PixelFormat::makeBGRA8());
  }
  for (unsigned char b : buf)
    ASSERT_EQ(b, 0x5A);
  std::uint8_t v = 1;
  EXPECT_TRUE(p.channel(Id::Red)->isUniform(&v));
  EXPECT_EQ(v, 0);
}

TEST(PixelData, ConvertsEveryDepthOnRead)
{
  // The same 16-bit content read as 8-bit, 16-bit and float; Alpha absent.
  PixelPlane p(ChannelSets::RGBModel, -2, QSize(70, 66));
  paint<std::uint16_t>(p, pattern16);
  const Rect r(0, 0, 70, 66);

  const PixelFormat bgra8 = PixelFormat::makeBGRA8();
  std::vector<unsigned char> b8(70 * 66 * 4);
  getPixelData(&p, r, b8.data(), 0, bgra8);

  const PixelFormat rgba16(ChannelSets::RGBA, -2);
  std::vector<unsigned char> b16(70 * 66 * 8);
  getPixelData(&p, r, b16.data(), 0, rgba16);

  const PixelFormat rgbaF(ChannelSets::RGBA, -3);
  std::vector<unsigned char> bf(70 * 66 * 16);
  getPixelData(&p, r, bf.data(), 0, rgbaF);

  const ChannelId bgr[] = {Id::Blue, Id::Green, Id::Red};
  const ChannelId rgb[] = {Id::Red, Id::Green, Id::Blue};
  for (int y = 0; y < 66; ++y)
    for (int x = 0; x < 70; ++x) {
      const std::size_t i = std::size_t(y) * 70 + std::size_t(x);
      for (int c = 0; c < 3; ++c) {
        const unsigned v8 = pattern16(bgr[c], x, y);
        ASSERT_EQ(b8[i * 4 + std::size_t(c)], (v8 + 127) / 257) << x << "," << y;
        const std::uint16_t v = pattern16(rgb[c], x, y);
        ASSERT_EQ(read<std::uint16_t>(b16, i * 8 + std::size_t(c) * 2), v);
        ASSERT_EQ(read<float>(bf, i * 16 + std::size_t(c) * 4), float(v) * (1.0f / 65535.0f));
      }
      ASSERT_EQ(b8[i * 4 + 3], 255);
      ASSERT_EQ(read<std::uint16_t>(b16, i * 8 + 6), 65535);
      ASSERT_EQ(read<float>(bf, i * 16 + 12), 1.0f);
    }
}

TEST(PixelData, UniformTilesAreSpreadAndConverted)
{
  PixelPlane p(ChannelSets::GrayModel, -1, QSize(130, 64));
  const std::uint8_t v = 51;
  p.writableChannel(Id::Gray)->fill(Rect(0, 0, 130, 64), &v);
  const PixelFormat f(ChannelSets::GrayModel, -3);
  std::vector<unsigned char> buf(130 * 64 * 4);
  getPixelData(&p, Rect(0, 0, 130, 64), buf.data(), 0, f);
  for (std::size_t i = 0; i < 130 * 64; ++i)
    ASSERT_EQ(read<float>(buf, i * 4), 51.0f * (1.0f / 255.0f));
}

TEST(PixelData, MissingChannelsAndPadding)
{
  // Gray plane read with a format naming Gray, Red (absent), padding and
  // a repeated Gray: only the entry positionOf names is written.
  PixelPlane p(ChannelSets::GrayModel, -1, QSize(8, 8));
  paint<std::uint8_t>(p, pattern8);
  const PixelFormat::Pair pairs[] = {{Id::Gray, -1}, {Id::Red, -1}, {0, -1}, {Id::Gray, -2}, {-1, 0}};
  const PixelFormat f(pairs);
  ASSERT_EQ(f.pixelSize, 5);
  std::vector<unsigned char> buf(8 * 8 * 5, 0x77);
  getPixelData(&p, Rect(0, 0, 8, 8), buf.data(), 0, f);
  for (int y = 0; y < 8; ++y)
    for (int x = 0; x < 8; ++x) {
      const std::size_t i = (std::size_t(y) * 8 + std::size_t(x)) * 5;
      EXPECT_EQ(buf[i], pattern8(Id::Gray, x, y));
      EXPECT_EQ(buf[i + 1], 0x77);
      EXPECT_EQ(buf[i + 2], 0x77);
      EXPECT_EQ(read<std::uint16_t>(buf, i + 3), 0x7777);
    }
}

TEST(PixelData, WritesOnlyTheChannelsBothName)
{
  PixelPlane p(ChannelSets::RGBModel | 0x4000u, -1, QSize(100, 80)); // RGB and Mask
  const std::uint8_t m = 17;
  p.writableChannel(Id::Mask)->fill(Rect(0, 0, 100, 80), &m);
  const PixelFormat bgra = PixelFormat::makeBGRA8();
  std::vector<unsigned char> buf(100 * 80 * 4);
  for (std::size_t i = 0; i < buf.size(); ++i)
    buf[i] = std::uint8_t(i * 7 + i / 400);
  setPixelData(&p, Rect(0, 0, 100, 80), buf.data(), 0, bgra);

  EXPECT_FALSE(p.hasChannel(Id::Alpha));
  for (int y = 0; y < 80; ++y)
    for (int x = 0; x < 100; ++x) {
      const std::size_t i = (std::size_t(y) * 100 + std::size_t(x)) * 4;
      ASSERT_EQ(elementAt<std::uint8_t>(*p.channel(Id::Blue), x, y), buf[i]);
      ASSERT_EQ(elementAt<std::uint8_t>(*p.channel(Id::Green), x, y), buf[i + 1]);
      ASSERT_EQ(elementAt<std::uint8_t>(*p.channel(Id::Red), x, y), buf[i + 2]);
    }
  std::uint8_t v = 0;
  EXPECT_TRUE(p.channel(Id::Mask)->isUniform(&v));
  EXPECT_EQ(v, 17);
}

TEST(PixelData, WritesConvertAndClip)
{
  const auto code = [](int x, int y, int c) { return unsigned((x * 4 + c + y) * 331 % 65536); };
  PixelPlane p(ChannelSets::RGBA, -2, QSize(90, 70));
  const PixelFormat f(ChannelSets::RGBA, -3);
  const Rect r(-10, 50, 100, 90); // beyond left, right and bottom
  const std::uint32_t stride = std::uint32_t(r.width()) * 16 + 12;
  std::vector<unsigned char> buf(std::size_t(stride) * std::size_t(r.height()));
  for (int y = 0; y < r.height(); ++y)
    for (int x = 0; x < r.width(); ++x)
      for (int c = 0; c < 4; ++c) {
        // Within a rounding error of a 16-bit code, far from any tie.
        const float v = float(code(x, y, c)) * (1.0f / 65535.0f);
        std::memcpy(buf.data() + std::size_t(y) * stride + std::size_t(x) * 16 + std::size_t(c) * 4, &v, 4);
      }
  setPixelData(&p, r, buf.data(), stride, f);

  const ChannelId ids[] = {Id::Red, Id::Green, Id::Blue, Id::Alpha};
  for (int c = 0; c < 4; ++c)
    for (int y = 0; y < 70; ++y)
      for (int x = 0; x < 90; ++x) {
        const unsigned want = y >= 50 ? code(x + 10, y - 50, c) : 0u;
        ASSERT_EQ(elementAt<std::uint16_t>(*p.channel(ids[c]), x, y), want) << x << "," << y << " c" << c;
      }
}

TEST(PixelData, ConstantDataOverATileLeavesItUniform)
{
  PixelPlane p(ChannelSets::GrayModel, -1, QSize(128, 100));
  std::vector<unsigned char> buf(128 * 100, 200);
  setPixelData(&p, Rect(0, 0, 128, 100), buf.data(), 0, PixelFormat(ChannelSets::GrayModel, -1));
  const DataChannel& c = *p.channel(Id::Gray);
  const std::uint8_t v = 200;
  DataChannel::TileRef pooled;
  UniformTilePool::instance()->assign(pooled, 1, &v);
  for (int n = 0; n < c.tileCount(); ++n)
    EXPECT_EQ(tileOf(c, n), pooled.get()) << n;
}

TEST(PixelData, WritingACopyLeavesTheOtherHolderAlone)
{
  PixelPlane a(ChannelSets::RGBA, -1, QSize(150, 150));
  paint<std::uint8_t>(a, pattern8);
  const PixelPlane b(a);
  std::vector<unsigned char> buf(30 * 30 * 4, 9);
  setPixelData(&a, Rect(50, 50, 80, 80), buf.data(), 0, PixelFormat::makeBGRA8());
  for (ChannelId id : {Id::Red, Id::Green, Id::Blue, Id::Alpha}) {
    EXPECT_NE(a.channel(id), b.channel(id));
    for (int y = 0; y < 150; ++y)
      for (int x = 0; x < 150; ++x) {
        ASSERT_EQ(elementAt<std::uint8_t>(*b.channel(id), x, y), pattern8(id, x, y));
        const bool written = x >= 50 && x < 80 && y >= 50 && y < 80;
        ASSERT_EQ(elementAt<std::uint8_t>(*a.channel(id), x, y), written ? 9 : pattern8(id, x, y));
      }
  }
  // Tiles the write did not reach are still shared by both planes.
  const DataChannel& red = *a.channel(Id::Red);
  EXPECT_EQ(tileOf(red, red.tileNumber(2, 2)), tileOf(*b.channel(Id::Red), red.tileNumber(2, 2)));
  EXPECT_NE(tileOf(red, 0), tileOf(*b.channel(Id::Red), 0));
}

TEST(PixelData, StrideZeroIsThePackedUnclippedWidth)
{
  PixelPlane p(ChannelSets::RGBModel, -1, QSize(50, 50));
  paint<std::uint8_t>(p, pattern8);
  const Rect r(-7, -3, 60, 40);
  const PixelFormat f(ChannelSets::RGBModel, -1);
  std::vector<unsigned char> packed(std::size_t(r.width()) * 3 * std::size_t(r.height()), 1);
  std::vector<unsigned char> explicitStride = packed;
  getPixelData(&p, r, packed.data(), 0, f);
  getPixelData(&p, r, explicitStride.data(), std::uint32_t(r.width()) * 3, f);
  EXPECT_EQ(packed, explicitStride);
  EXPECT_EQ(packed[(std::size_t(3) * std::size_t(r.width()) + 7) * 3], pattern8(Id::Red, 0, 0));

  PixelPlane q(ChannelSets::RGBModel, -1, QSize(50, 50));
  setPixelData(&q, r, packed.data(), 0, f);
  for (int y = 0; y < 40; ++y)
    for (int x = 0; x < 50; ++x)
      ASSERT_EQ(elementAt<std::uint8_t>(*q.channel(Id::Green), x, y), pattern8(Id::Green, x, y));
}

TEST(PixelData, OneThreadAndThePoolAgree)
{
  // The whole rectangle spreads its tile rows over the pool; reading it
  // one tile row at a time keeps every call on the caller alone.
  PixelPlane p(ChannelSets::RGBA, -1, QSize(700, 650));
  std::mt19937 rng(11);
  paint<std::uint8_t>(p, [&](ChannelId, int, int) { return std::uint8_t(rng()); });
  const std::uint8_t v = 99;
  p.writableChannel(Id::Alpha)->fill(Rect(0, 0, 700, 320), &v);
  const Rect r(5, 3, 697, 649);
  const PixelFormat f(ChannelSets::RGBA, -2);
  const std::uint32_t stride = std::uint32_t(r.width()) * 8;

  std::vector<unsigned char> parallel(std::size_t(stride) * std::size_t(r.height()));
  getPixelData(&p, r, parallel.data(), stride, f);
  std::vector<unsigned char> serial(parallel.size());
  for (int top = r.top; top < r.bottom; top = (top / 64 + 1) * 64) {
    const Rect band(r.left, top, r.right, std::min(r.bottom, (top / 64 + 1) * 64));
    getPixelData(&p, band, serial.data() + std::size_t(top - r.top) * stride, stride, f);
  }
  EXPECT_EQ(parallel, serial);
  EXPECT_EQ(read<std::uint16_t>(parallel, 6), 99 * 257);

  // And written back both ways, the planes agree tile by tile.
  PixelPlane a(ChannelSets::RGBA, -1, QSize(700, 650)), b(ChannelSets::RGBA, -1, QSize(700, 650));
  setPixelData(&a, r, parallel.data(), stride, f);
  for (int top = r.top; top < r.bottom; top = (top / 64 + 1) * 64) {
    const Rect band(r.left, top, r.right, std::min(r.bottom, (top / 64 + 1) * 64));
    setPixelData(&b, band, parallel.data() + std::size_t(top - r.top) * stride, stride, f);
  }
  for (ChannelId id : {Id::Red, Id::Green, Id::Blue, Id::Alpha}) {
    std::vector<unsigned char> ca(700 * 650), cb(700 * 650);
    getData(*a.channel(id), Rect(0, 0, 700, 650), ca.data(), 700);
    getData(*b.channel(id), Rect(0, 0, 700, 650), cb.data(), 700);
    EXPECT_EQ(ca, cb);
    for (int y = r.top; y < r.bottom; y += 17)
      for (int x = r.left; x < r.right; x += 13)
        ASSERT_EQ(ca[std::size_t(y) * 700 + std::size_t(x)], elementAt<std::uint8_t>(*p.channel(id), x, y));
  }
}

// Planes whose tiles hold data, the pool's constant tiles, pending tiles
// (written constant, not yet tested) and cut edge tiles, read and written
// through rectangles and compared element by element with plain read
// cursors, for pairs of plane and buffer depths.
struct TileMixRow
{
  const char* name;
  ElementType plane;
  ElementType buffer;
  Rect rect;
};

std::ostream& operator<<(std::ostream& os, const TileMixRow& row)
{
  return os << row.name;
}

const TileMixRow kTileMixRows[] = {
  {"8-bit as 8-bit, the whole plane", -1, -1, Rect(0, 0, 200, 150)},
  {"8-bit as 16-bit, inside one tile", -1, -2, Rect(70, 70, 120, 100)},
  {"16-bit as 8-bit, across tile rows and columns", -2, -1, Rect(10, 50, 190, 140)},
  {"float as 16-bit, half outside", -3, -2, Rect(-20, -10, 150, 90)},
  {"8-bit as float, the edge tiles", -1, -3, Rect(120, 120, 200, 150)},
};

class TileMix : public ::testing::TestWithParam<TileMixRow>
{
};

// The element of channel c at (x, y) through a plain read cursor.
void plainElement(const DataChannel& c, int x, int y, unsigned char* out)
{
  DataChannel::TileReadOnly r(&c, c.tileNumber(x >> 6, y >> 6));
  std::memcpy(out, r.data() + c.elementOffset(x, y), std::size_t(c.elementSize()));
}

PixelPlane mixedTiles(ElementType type)
{
  PixelPlane p(ChannelSets::RGBA, type, QSize(200, 150));
  const int size = elementSize(type);
  for (ChannelId id : {Id::Red, Id::Green, Id::Blue, Id::Alpha}) {
    DataChannel* c = p.writableChannel(id);
    for (int y = 0; y < 150; ++y)
      for (int x = 0; x < 200; ++x) {
        DataChannel::TileReadWrite w(c, c->tileNumber(x >> 6, y >> 6));
        const std::uint8_t v = pattern8(id, x, y);
        ConvertSamples(w.data() + c->elementOffset(x, y), &v, type, ElementTypes::UInt8, 1);
      }
    // A constant tile of the pool's, and a tile written constant and left
    // pending by the quick test.
    unsigned char value[8];
    const std::uint8_t seven = std::uint8_t(7 + id);
    ConvertSamples(value, &seven, type, ElementTypes::UInt8, 1);
    c->fill(Rect(64, 0, 128, 64), value);
    DataChannel::TileReadWrite w(c, c->tileNumber(0, 1));
    for (int i = 0; i < DataChannel::TileElements; ++i)
      std::memcpy(w.data() + std::size_t(i) * std::size_t(size), value, std::size_t(size));
  }
  return p;
}

TEST_P(TileMix, RectanglesEqualPlainCursorReads)
{
  const TileMixRow& row = GetParam();
  PixelPlane p = mixedTiles(row.plane);
  const PixelFormat f(ChannelSets::RGBA, row.buffer);
  const std::size_t es = std::size_t(elementSize(row.buffer));
  const Rect inside = row.rect.intersected(Rect(0, 0, 200, 150));
  const ChannelId ids[] = {Id::Red, Id::Green, Id::Blue, Id::Alpha};
  const std::size_t stride = std::size_t(row.rect.width()) * std::size_t(f.pixelSize);
  std::vector<unsigned char> got(stride * std::size_t(row.rect.height()), 0xa5);
  getPixelData(&p, row.rect, got.data(), 0, f);
  // The same buffer written into a plane of its own and read back by plain
  // cursors, element for element.
  PixelPlane written(ChannelSets::RGBA, row.plane, QSize(200, 150));
  setPixelData(&written, row.rect, got.data(), 0, f);
  for (int y = inside.top; y < inside.bottom; ++y)
    for (int x = inside.left; x < inside.right; ++x)
      for (int e = 0; e < 4; ++e) {
        const DataChannel& c = *p.channel(f.channels[e].id);
        unsigned char element[8], expected[8], back[8], rounded[8];
        plainElement(c, x, y, element);
        ConvertSamples(expected, element, row.buffer, row.plane, 1);
        const std::size_t at = std::size_t(y - row.rect.top) * stride +
                               std::size_t(x - row.rect.left) * std::size_t(f.pixelSize) + std::size_t(f.offsets[e]);
        ASSERT_EQ(std::memcmp(got.data() + at, expected, es), 0) << "read, id " << ids[e] << " at " << x << ", " << y;
        plainElement(*written.channel(f.channels[e].id), x, y, back);
        ConvertSamples(rounded, got.data() + at, row.plane, row.buffer, 1);
        ASSERT_EQ(std::memcmp(back, rounded, std::size_t(c.elementSize())), 0)
          << "written, id " << ids[e] << " at " << x << ", " << y;
      }
  // The constant tiles come back constant from the write, data tiles not.
  const DataChannel& red = *written.channel(Id::Red);
  if (inside.intersected(Rect(64, 0, 128, 64)) == Rect(64, 0, 128, 64)) {
    EXPECT_TRUE(red.isTileUniform(1));
  }
  if (inside.intersected(Rect(0, 0, 64, 64)) == Rect(0, 0, 64, 64)) {
    EXPECT_FALSE(red.isTileUniform(0));
  }
}

INSTANTIATE_TEST_SUITE_P(PixelData, TileMix, ::testing::ValuesIn(kTileMixRows),
                         [](const ::testing::TestParamInfo<TileMixRow>& info) {
                           std::string name;
                           for (const char* c = info.param.name; *c; ++c)
                             name += std::isalnum(static_cast<unsigned char>(*c)) ? *c : '_';
                           return name;
                         });

TEST(PixelData, ReadersOfAPlaneWhileItsCopyIsWritten)
{
  // A work thread writes its copy of a plane while other threads read the
  // original: the readers see the original throughout.
  PixelPlane original(ChannelSets::RGBA, -1, QSize(300, 200));
  paint<std::uint8_t>(original, pattern8);
  PixelPlane copy(original);
  const PixelFormat bgra = PixelFormat::makeBGRA8();
  std::vector<unsigned char> expected(300 * 200 * 4);
  getPixelData(&original, Rect(0, 0, 300, 200), expected.data(), 0, bgra);

  std::atomic<bool> mismatch{false};
  std::vector<std::thread> readers;
  for (int t = 0; t < 3; ++t)
    readers.emplace_back([&] {
      std::vector<unsigned char> got(expected.size());
      for (int i = 0; i < 10; ++i) {
        getPixelData(&original, Rect(0, 0, 300, 200), got.data(), 0, bgra);
        if (got != expected)
          mismatch = true;
      }
    });
  std::vector<unsigned char> ones(300 * 200 * 4, 1);
  for (int i = 0; i < 10; ++i)
    setPixelData(&copy, Rect(i * 7, i * 5, 300, 200), ones.data(), 0, bgra);
  for (std::thread& t : readers)
    t.join();
  EXPECT_FALSE(mismatch);
  EXPECT_EQ(elementAt<std::uint8_t>(*copy.channel(Id::Alpha), 299, 199), 1);
}

}  // namespace file_PixelDataTest
