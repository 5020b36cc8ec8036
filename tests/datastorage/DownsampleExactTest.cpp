// The averaging kernel against the rule on every 8-bit block there is;
// destination tiles at the halved rectangle's edges; and halving into a
// channel that holds only part of the destination against halving into the
// whole destination.

#include "SamplingTestSupport.h"
#include "simd/ParallelSearch.h"

#include "datastorage/DataChannel.h"
#include "datastorage/Downsample.h"
#include "datastorage/simd/HalveSimd.h"

#include <gtest/gtest.h>

#include <QtGlobal>

#include <cstdint>
#include <cstdio>
#include <cstring>
#include <emmintrin.h>
#include <string>

namespace file_DownsampleExactTest {

namespace {

using namespace SamplingTest;
using namespace Orbel::DataStorage;

// All 2^32 blocks (a, b over c, d): one work item per (a, b), whose rows
// hold every (c, d) with d across the row, against (a + b + c + d + 2) / 4
// computed from the definition.
TEST(DownsampleKernel, EveryEightBitBlockRoundsHalfUp)
{
  expectNoMismatch(65536, [](int ab, std::uint8_t* buf) -> std::string {
    std::uint8_t* top = buf;
    std::uint8_t* bottom = buf + 512;
    std::uint8_t* out = buf + 1024;
    const int a = ab >> 8, b = ab & 255;
    for (int i = 0; i < 256; ++i) {
      top[2 * i] = std::uint8_t(a);
      top[2 * i + 1] = std::uint8_t(b);
    }
    for (int c = 0; c < 256; ++c) {
      for (int d = 0; d < 256; ++d) {
        bottom[2 * d] = std::uint8_t(c);
        bottom[2 * d + 1] = std::uint8_t(d);
      }
      const int done = halveRowU8Simd(256, out, top, bottom);
      for (int d = 0; d < 256; ++d) {
        const int expected = int((double(a) + b + c + d) / 4.0 + 0.5);
        if (done != 256 || out[d] != expected) {
          char text[160];
          std::snprintf(text, sizeof text, "block %d %d / %d %d: kernel %d of 256 blocks, %d, rule %d", a, b, c, d,
                        done, out[d], expected);
          return text;
        }
      }
    }
    return std::string();
  });
}

// The same blocks through the whole-tile kernel: per (a, b) 64 source tiles
// of 32 row pairs, each row pair 32 blocks of (c, d), written into the left
// half of 64-byte destination rows whose right half must stay as it was;
// each tile once with plain stores and once stored past the cache.
TEST(DownsampleKernel, EveryEightBitBlockRoundsHalfUpInWholeTiles)
{
  expectNoMismatch(65536, [](int ab, std::uint8_t* buf) -> std::string {
    std::uint8_t* src = buf;
    std::uint8_t* out = buf + 4096;
    const std::uint8_t* ahead = buf + 8192;
    if (reinterpret_cast<std::uintptr_t>(out) & 15)
      return "destination off a 16-byte boundary: the streamed stores would not be tried";
    const int a = ab >> 8, b = ab & 255;
    for (int t = 0; t < 64; ++t) {
      for (int k = 0; k < 32; ++k)
        for (int i = 0; i < 32; ++i) {
          const int j = t * 1024 + k * 32 + i;
          src[128 * k + 2 * i] = std::uint8_t(a);
          src[128 * k + 2 * i + 1] = std::uint8_t(b);
          src[128 * k + 64 + 2 * i] = std::uint8_t(j >> 8);
          src[128 * k + 64 + 2 * i + 1] = std::uint8_t(j & 255);
        }
      for (const bool streamed : {false, true}) {
        std::memset(out, 0xA5, 2048);
        halveTileU8Simd(32, out, src, ahead, 0, streamed ? 32 : 0);
        if (streamed)
          _mm_sfence();
        for (int k = 0; k < 32; ++k)
          for (int i = 0; i < 64; ++i) {
            const int j = t * 1024 + k * 32 + i;
            const int c = j >> 8, d = j & 255;
            const int expected = i < 32 ? int((double(a) + b + c + d) / 4.0 + 0.5) : 0xA5;
            if (out[64 * k + i] != expected) {
              char text[160];
              std::snprintf(text, sizeof text, "%s: tile %d row %d element %d (block %d %d / %d %d): %d, expected %d",
                            streamed ? "streamed" : "stored", t, k, i, a, b, c, d, out[64 * k + i], expected);
              return text;
            }
          }
      }
    }
    return std::string();
  });
}

// Which rows the whole-tile kernel stores past the cache is the caller's
// choice of a row range (clamped to the rows asked for, empty when reversed),
// and the kernel walks the rows before, inside and after it separately: every
// row of every range is written once with the rule's value, with and without
// a tile to fetch ahead, and nothing past the rows asked for or beside the
// 32 columns of each.
struct StreamRangeCase
{
  const char* name;
  int pairs, streamFrom, streamTo;
};

class WholeTileStreamRange : public ::testing::TestWithParam<StreamRangeCase>
{
};

TEST_P(WholeTileStreamRange, EveryRowWrittenOnceWithTheRule)
{
  const StreamRangeCase& row = GetParam();
  alignas(16) static std::uint8_t src[4096], ahead[4096], out[4096];
  std::uint32_t seed = 0x2545F491u;
  for (std::uint8_t& v : src) {
    seed = seed * 1664525u + 1013904223u;
    v = std::uint8_t(seed >> 24);
  }
  for (const bool fetch : {false, true}) {
    SCOPED_TRACE(fetch ? "fetching ahead" : "nothing ahead");
    std::memset(out, 0xA5, sizeof out);
    halveTileU8Simd(row.pairs, out, src, fetch ? ahead : nullptr, row.streamFrom, row.streamTo);
    _mm_sfence();
    for (int k = 0; k < 32; ++k)
      for (int i = 0; i < 64; ++i) {
        const int a = src[128 * k + 2 * (i & 31)], b = src[128 * k + 2 * (i & 31) + 1];
        const int c = src[128 * k + 64 + 2 * (i & 31)], d = src[128 * k + 64 + 2 * (i & 31) + 1];
        const int expected = k < row.pairs && i < 32 ? int((double(a) + b + c + d) / 4.0 + 0.5) : 0xA5;
        ASSERT_EQ(int(out[64 * k + i]), expected) << "row " << k << " column " << i;
      }
    for (int k = 32; k < 64; ++k)
      for (int i = 0; i < 64; ++i)
        ASSERT_EQ(int(out[64 * k + i]), 0xA5) << "row " << k << " column " << i;
  }
}

INSTANTIATE_TEST_SUITE_P(
  DownsampleKernel, WholeTileStreamRange,
  ::testing::Values(StreamRangeCase{"noneStreamed", 32, 0, 0}, StreamRangeCase{"allStreamed", 32, 0, 32},
                    StreamRangeCase{"allButFirstAndLast", 32, 1, 31}, StreamRangeCase{"oneRowInTheMiddle", 32, 9, 10},
                    StreamRangeCase{"rangeFromBeforeTheFirstRow", 32, -3, 5},
                    StreamRangeCase{"rangePastTheLastRow", 32, 20, 63},
                    StreamRangeCase{"rangeWhollyPastTheRows", 17, 20, 40},
                    StreamRangeCase{"reversedRange", 32, 20, 10}, StreamRangeCase{"fewerRowsThanTheRange", 17, 1, 31},
                    StreamRangeCase{"oneRow", 1, 0, 32}, StreamRangeCase{"noRows", 0, 0, 32}),
  [](const ::testing::TestParamInfo<StreamRangeCase>& info) { return info.param.name; });

// The same blocks through the four-channel kernel: per (a, b) eight calls,
// each 4 channels x 32 row pairs x 64 blocks of (c, d) from a left and a
// right source block, into 64-byte tile rows and interleaved pixels whose
// rows are 16 bytes wider than what is written; each call once with plain
// stores and once stored past the cache.
TEST(DownsampleKernel, EveryEightBitBlockRoundsHalfUpInFourChannelsAtOnce)
{
  expectNoMismatch(65536, [](int ab, std::uint8_t* buf) -> std::string {
    constexpr std::ptrdiff_t kStride = 64 * 4 + 16;
    std::uint8_t* tiles = buf; // 4 x 2048
    std::uint8_t* sources = buf + 8192; // 8 x 4096: left and right of each channel
    std::uint8_t* out = buf + 8192 + 32768; // 32 rows of kStride
    if (reinterpret_cast<std::uintptr_t>(buf) & 15)
      return "buffer off a 16-byte boundary: the streamed stores would not be tried";
    std::uint8_t* dst[4];
    const std::uint8_t *left[4], *right[4], *ahead[8];
    for (int c = 0; c < 4; ++c) {
      dst[c] = tiles + 2048 * c;
      left[c] = sources + 4096 * (2 * c);
      right[c] = sources + 4096 * (2 * c + 1);
    }
    for (int t = 0; t < 8; ++t)
      ahead[t] = sources + 4096 * ((t + 1) % 8);
    const int a = ab >> 8, b = ab & 255;
    for (int call = 0; call < 8; ++call) {
      // Block (c, d) = j of channel e, row pair k, column x.
      const auto blockOf = [call](int e, int k, int x) { return call * 8192 + e * 2048 + k * 64 + x; };
      for (int e = 0; e < 4; ++e)
        for (int k = 0; k < 32; ++k)
          for (int x = 0; x < 64; ++x) {
            std::uint8_t* block = (x < 32 ? sources + 4096 * (2 * e) : sources + 4096 * (2 * e + 1)) + 128 * k +
                                  2 * (x & 31);
            const int j = blockOf(e, k, x);
            block[0] = std::uint8_t(a);
            block[1] = std::uint8_t(b);
            block[64] = std::uint8_t(j >> 8);
            block[65] = std::uint8_t(j & 255);
          }
      for (const bool streamed : {false, true}) {
        std::memset(tiles, 0xA5, 8192);
        std::memset(out, 0xA5, std::size_t(32 * kStride));
        halveInterleave4U8Simd(32, dst, left, right, streamed ? ahead : nullptr, out, kStride, streamed, 0,
                               streamed ? 32 : 0);
        if (streamed)
          _mm_sfence();
        for (int e = 0; e < 4; ++e)
          for (int k = 0; k < 32; ++k)
            for (int x = 0; x < 64; ++x) {
              const int j = blockOf(e, k, x);
              const int expected = int((double(a) + b + (j >> 8) + (j & 255)) / 4.0 + 0.5);
              const int tile = dst[e][64 * k + x], pixel = out[kStride * k + 4 * x + e];
              if (tile != expected || pixel != expected) {
                char text[200];
                std::snprintf(text, sizeof text,
                              "%s: call %d channel %d row %d column %d (block %d %d / %d %d): tile %d, pixel %d, "
                              "expected %d",
                              streamed ? "streamed" : "stored", call, e, k, x, a, b, j >> 8, j & 255, tile, pixel,
                              expected);
                return text;
              }
            }
        for (int k = 0; k < 32; ++k)
          for (int i = 256; i < kStride; ++i)
            if (out[kStride * k + i] != 0xA5)
              return "a byte past a row of pixels was written";
      }
    }
    return std::string();
  });
}

// The destination's tiles from (x0, y0) on, held by a channel of just the
// tiles the rectangle covers, equal the whole destination's: both filters,
// every element type, odd image edges and constant source tiles.
template<class T>
void expectPartEqualsWhole(int width, int height, const Rect& src, bool average)
{
  SCOPED_TRACE(testing::Message() << width << " x " << height << " source {" << src.left << ", " << src.top
                                  << ", " << src.right << ", " << src.bottom << "}"
                                  << (average ? " averaged" : " picked"));
  const DataChannel::ptr_t source = channelOf(mixedImage<T>(width, height, 5));
  const Rect dst(src.left / 2, src.top / 2, (src.right + 1) / 2, (src.bottom + 1) / 2);
  DataChannel whole(QSize((width + 1) / 2, (height + 1) / 2), typeOf<T>());
  ASSERT_TRUE(average ? downsampleAverage(whole, *source, dst, src) : downsamplePick(whole, *source, dst, src));

  const int x0 = dst.left / 64, y0 = dst.top / 64;
  const int across = (dst.right + 63) / 64 - x0, down = (dst.bottom + 63) / 64 - y0;
  DataChannel part(QSize(64 * across, 64 * down), typeOf<T>());
  ASSERT_TRUE(downsampleIntoPart(part, *source, dst, src, average, x0, y0));
  const Image<T> expected = imageOf<T>(whole), actual = imageOf<T>(part);
  for (int y = dst.top; y < dst.bottom; ++y)
    for (int x = dst.left; x < dst.right; ++x)
      if (std::memcmp(&expected.at(x, y), &actual.at(x - 64 * x0, y - 64 * y0), sizeof(T)) != 0) {
        ADD_FAILURE() << "element (" << x << ", " << y << ") differs";
        return;
      }
}

TEST(DownsamplePart, EqualsHalvingIntoTheWholeDestination)
{
  for (bool average : {true, false}) {
    // A run of tiles of one tile row inside the image, and one reaching
    // its odd right and bottom edges.
    expectPartEqualsWhole<std::uint8_t>(901, 777, Rect(256, 128, 768, 256), average);
    expectPartEqualsWhole<std::uint8_t>(901, 777, Rect(512, 640, 901, 777), average);
    expectPartEqualsWhole<std::uint16_t>(901, 777, Rect(0, 256, 901, 384), average);
    expectPartEqualsWhole<float>(901, 777, Rect(128, 0, 640, 128), average);
    expectPartEqualsWhole<double>(901, 777, Rect(768, 384, 901, 640), average);
  }
}

// Destination tiles the halved rectangle covers only in part keep their
// other elements, also when another holder shares them; tiles inside it
// are written whole.
TEST(DownsampleEdges, ElementsBesideTheRectangleKeepTheirValues)
{
  const DataChannel::ptr_t source = channelOf(mixedImage<std::uint8_t>(700, 500, 9));
  const Image<std::uint8_t> before = mixedImage<std::uint8_t>(350, 250, 11);
  const DataChannel::ptr_t destination = channelOf(before);
  const DataChannel holder(*destination); // shares every tile
  // Starts inside the first tile column and row, ends inside the last ones.
  const Rect src(40, 20, 651, 463);
  const Rect dst(20, 10, 326, 232);
  ASSERT_TRUE(downsampleAverage(*destination, *source, dst, src));
  const Image<std::uint8_t> after = imageOf<std::uint8_t>(*destination);
  const Image<std::uint8_t> image = imageOf<std::uint8_t>(*source);
  for (int y = 0; y < 250; ++y)
    for (int x = 0; x < 350; ++x) {
      std::uint8_t expected = before.at(x, y);
      if (dst.contains(x, y)) {
        const int sx = 2 * x, sy = 2 * y;
        const bool right = sx + 1 < src.right, down = sy + 1 < src.bottom;
        const unsigned a = image.at(sx, sy), b = right ? image.at(sx + 1, sy) : 0;
        const unsigned c = down ? image.at(sx, sy + 1) : 0, d = right && down ? image.at(sx + 1, sy + 1) : 0;
        expected = std::uint8_t(right && down ? (a + b + c + d + 2) / 4 : right ? (a + b + 1) / 2 : down ? (a + c + 1) / 2 : a);
      }
      ASSERT_EQ(expected, after.at(x, y)) << "at (" << x << ", " << y << ")";
    }
  EXPECT_TRUE(sameImage(before, imageOf<std::uint8_t>(holder)));
}

TEST(DownsamplePart, ADestinationOutsideThePartWritesNothing)
{
  QtMessageHandler previous = qInstallMessageHandler([](QtMsgType, const QMessageLogContext&, const QString&) {});
  const DataChannel::ptr_t source = channelOf(Image<std::uint8_t>(512, 256));
  DataChannel part(QSize(128, 64), ElementTypes::UInt8);
  const std::uint8_t seven = 7;
  part.fill(Rect(0, 0, 128, 64), &seven);
  // Tiles 2 and 3 of row 0 from origin (2, 0) fit; from origin (3, 0) the
  // first lies left of the part, and three tiles from (2, 0) reach past it.
  EXPECT_FALSE(downsampleIntoPart(part, *source, Rect(128, 0, 256, 64), Rect(256, 0, 512, 128), true, 3, 0));
  EXPECT_FALSE(downsampleIntoPart(part, *source, Rect(128, 0, 256, 128), Rect(256, 0, 512, 256), true, 2, 0));
  qInstallMessageHandler(previous);
  std::uint8_t v = 0;
  EXPECT_TRUE(part.isUniform(&v));
  EXPECT_EQ(7, v);
  EXPECT_TRUE(downsampleIntoPart(part, *source, Rect(128, 0, 256, 64), Rect(256, 0, 512, 128), true, 2, 0));
  EXPECT_TRUE(part.isUniform(&v));
  EXPECT_EQ(0, v);
}

} // namespace

}  // namespace file_DownsampleExactTest
