#include "worker/PixelFill.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <cstring>
#include <vector>

namespace file_PixelFillTest {

using namespace Orbel;

namespace {

constexpr unsigned char kGuard = 0xA5;

std::vector<unsigned char> valueOf(int size)
{
  std::vector<unsigned char> v(static_cast<std::size_t>(size));
  for (int i = 0; i < size; ++i)
    v[std::size_t(i)] = static_cast<unsigned char>(0x10 + i * 7);
  return v;
}

// Byte-wise oracle: which bytes a strided fill must touch and with what.
void expectFilled(const std::vector<unsigned char>& buffer, std::size_t offset, const std::vector<unsigned char>& value,
                  int width, int height, std::ptrdiff_t pixelStep, std::ptrdiff_t rowStep, const char* name)
{
  std::vector<unsigned char> expected(buffer.size(), kGuard);
  for (int y = 0; y < height; ++y)
    for (int x = 0; x < width; ++x)
      std::memcpy(&expected[offset + std::size_t(y * rowStep + x * pixelStep)], value.data(), value.size());
  for (std::size_t i = 0; i < buffer.size(); ++i)
    ASSERT_EQ(int(buffer[i]), int(expected[i])) << name << ": byte " << i;
}

} // namespace

TEST(PixelFill, RowsOfEverySizeAndLength)
{
  // Unaligned starts and every length around the 16- and 64-byte blocks.
  for (int size : {1, 2, 3, 4, 5, 8, 12, 16, 24}) {
    const std::vector<unsigned char> value = valueOf(size);
    for (int count : {0, 1, 2, 3, 7, 8, 9, 15, 16, 17, 31, 33, 63, 64, 65, 129}) {
      for (std::size_t offset : {0u, 1u, 3u}) {
        std::vector<unsigned char> buffer(offset + std::size_t(count * size) + 19, kGuard);
        fillPixelRow(buffer.data() + offset, value.data(), size, count);
        expectFilled(buffer, offset, value, count, 1, size, 0, "row");
      }
    }
  }
}

TEST(PixelFill, NegativeCountsAndSizesWriteNothing)
{
  std::vector<unsigned char> buffer(64, kGuard);
  const std::uint32_t v = 0x01020304;
  fillPixelRow(buffer.data(), &v, 4, -3);
  fillPixelRect(buffer.data(), &v, 4, -1, 4, 16);
  fillPixelRect(buffer.data(), &v, 4, 4, 0, 16);
  fillPixelRectStrided(buffer.data(), &v, 1, 0, 4, 4, 16);
  fillPixelRectStrided(buffer.data(), &v, 1, 4, -2, 4, 16);
  for (unsigned char b : buffer)
    ASSERT_EQ(b, kGuard);
}

TEST(PixelFill, RectanglesLeaveTheGapsBetweenRows)
{
  struct Row { const char* name; int size, width, height; std::ptrdiff_t rowStep; };
  const Row rows[] = {
      {"contiguous rows fill as one run", 4, 5, 3, 20},
      {"wider row step keeps the gap", 4, 5, 3, 27},
      {"single bytes with a gap", 1, 7, 4, 9},
      {"16-byte values", 16, 3, 3, 64},
      {"odd value size", 3, 5, 2, 17},
      {"8-byte values, contiguous", 8, 9, 5, 72},
  };
  for (const Row& r : rows) {
    const std::vector<unsigned char> value = valueOf(r.size);
    std::vector<unsigned char> buffer(std::size_t(r.rowStep * r.height) + 8, kGuard);
    fillPixelRect(buffer.data() + 1, value.data(), r.size, r.width, r.height, r.rowStep);
    expectFilled(buffer, 1, value, r.width, r.height, r.size, r.rowStep, r.name);
  }
}

TEST(PixelFill, StridedFillChangesOneChannelOfInterleavedPixels)
{
  struct Row { const char* name; int size, width, height; std::ptrdiff_t pixelStep, rowStep; };
  const Row rows[] = {
      {"one byte of every four", 1, 6, 3, 4, 24},
      {"one byte of every four, padded rows", 1, 6, 3, 4, 30},
      {"16-bit channel of four", 2, 5, 2, 8, 44},
      {"float channel of three", 4, 7, 2, 12, 84},
      {"double of two", 8, 3, 2, 16, 50},
      {"odd sizes", 3, 4, 2, 5, 21},
      {"step equal to size behaves like a rectangle", 4, 5, 2, 4, 23},
  };
  for (const Row& r : rows) {
    const std::vector<unsigned char> value = valueOf(r.size);
    std::vector<unsigned char> buffer(std::size_t(r.rowStep * r.height) + 8, kGuard);
    fillPixelRectStrided(buffer.data() + 2, value.data(), r.size, r.width, r.height, r.pixelStep, r.rowStep);
    expectFilled(buffer, 2, value, r.width, r.height, r.pixelStep, r.rowStep, r.name);
  }
}

}  // namespace file_PixelFillTest
