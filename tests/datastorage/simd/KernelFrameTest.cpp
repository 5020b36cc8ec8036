// The kernel frame: the choice rule, and the kernel and scalar loops' walk
// over a piece (rows 64 elements apart, only width x rows elements written,
// aligned and unaligned paths alike, in place as on separate planes).

#include "datastorage/DataStorageTestSupport.h"
#include "datastorage/simd/KernelFrame.h"

#include <gtest/gtest.h>

#include <cmath>
#include <cstdint>
#include <cstring>
#include <random>
#include <vector>

namespace file_KernelFrameTest {

using namespace Orbel::DataStorage;
using namespace Orbel::DataStorage::Simd;
using DataStorageTest::Buffer;
using DataStorageTest::ScalarForced;

namespace {

// A plane of rows 64 elements apart, starting `offset` bytes past a 64-byte
// boundary, random contents.
struct Plane
{
  Plane(int rows, std::size_t offset, std::uint32_t seed) : buffer(std::size_t(rows) * 64 * 2, offset)
  {
    std::mt19937 rng(seed);
    for (std::size_t i = 0; i < buffer.size(); ++i)
      buffer.data()[i] = std::uint8_t(rng());
  }
  std::uint16_t* data() { return reinterpret_cast<std::uint16_t*>(buffer.data()); }
  std::vector<std::uint8_t> bytes() { return {buffer.data(), buffer.data() + buffer.size()}; }
  Buffer buffer;
};

// The frame's kernel loop and scalar loop over 16-bit planes with the P16
// product as the formula.
void kernelMul(const TileBlock& b, std::uint16_t* d, const std::uint16_t* x, const std::uint16_t* y)
{
  kernelRows(&b, [](V16 u, V16 v) { return ElementArith<V16>::mul(u, v); }, d, x, y);
}

void scalarMul(const TileBlock& b, std::uint16_t* d, const std::uint16_t* x, const std::uint16_t* y)
{
  scalarRows(&b, [](std::uint16_t& r, std::uint16_t u, std::uint16_t v) { r = Arith::P16(u, v); }, d, x, y);
}

} // namespace

TEST(KernelFrame, KernelOnlyForWidthsFromTwoThatAreMultiplesOf16)
{
  const bool simd = cpuSimdLevel() > 0;
  for (int w : {-16, 0, 1, 2, 15, 17, 31, 63, 65}) {
    const TileBlock b{w, 1};
    EXPECT_FALSE(kernelAdmits(&b)) << w;
  }
  for (int w : {16, 32, 48, 64, 640, 4096}) {
    const TileBlock b{w, 1};
    EXPECT_EQ(kernelAdmits(&b), simd) << w;
    ScalarForced forced(true);
    EXPECT_FALSE(kernelAdmits(&b)) << w << " with the scalar path forced";
  }
}

struct WalkCase
{
  const char* name;
  int width;
  int rows;
};

class KernelWalk : public testing::TestWithParam<WalkCase>
{
};

TEST_P(KernelWalk, WritesExactlyThePieceAlignedOrNotInPlaceOrNot)
{
  const WalkCase c = GetParam();
  const int planeRows = c.width > 64 ? 64 : (c.rows > 0 ? c.rows : 1);
  const TileBlock block{c.width, c.rows};
  // Expected: the rounded product inside the piece, the old value outside.
  Plane a(planeRows, 0, 1), b(planeRows, 0, 2), d0(planeRows, 0, 3);
  std::vector<std::uint16_t> expected(d0.data(), d0.data() + planeRows * 64);
  for (int r = 0; r < c.rows; ++r)
    for (int i = 0; i < c.width; ++i) {
      const int at = r * 64 + i;
      expected[std::size_t(at)] = std::uint16_t(std::llround(double(a.data()[at]) * b.data()[at] / 65535.0));
    }
  auto check = [&](Plane& d, const char* what) {
    EXPECT_EQ(std::vector<std::uint16_t>(d.data(), d.data() + planeRows * 64), expected) << what;
    EXPECT_TRUE(d.buffer.tailIntact(0xA5)) << what;
  };
  {
    Plane d(planeRows, 0, 3);
    scalarMul(block, d.data(), a.data(), b.data());
    check(d, "scalar loop");
  }
  // The kernel on aligned planes and with one plane two bytes off.
  for (std::size_t offset : {std::size_t(0), std::size_t(2)}) {
    Plane bb(planeRows, offset, 2), d(planeRows, 0, 3);
    kernelMul(block, d.data(), a.data(), bb.data());
    check(d, offset ? "kernel, unaligned" : "kernel, aligned");
  }
  // In place: the destination is A (outside the piece it keeps A's values).
  for (std::size_t offset : {std::size_t(0), std::size_t(2)}) {
    Plane d(planeRows, offset, 1), bb(planeRows, offset, 2);
    for (int i = 0; i < planeRows * 64; ++i) {
      const bool inside = (i % 64 < c.width && i / 64 < c.rows) || (i < c.width && c.rows > 0);
      if (!inside)
        expected[std::size_t(i)] = a.data()[i];
    }
    kernelMul(block, d.data(), d.data(), bb.data());
    check(d, offset ? "kernel in place, unaligned" : "kernel in place, aligned");
  }
}

INSTANTIATE_TEST_SUITE_P(Pieces, KernelWalk,
                         testing::Values(WalkCase{"Width16ThreeRows", 16, 3}, WalkCase{"Width32", 32, 5},
                                         WalkCase{"Width48", 48, 2}, WalkCase{"FullTileRows", 64, 64},
                                         WalkCase{"TenTileRowsAsOneRow", 640, 1},
                                         WalkCase{"WholeTileAsOneRow", 4096, 1}, WalkCase{"NoRows", 16, 0},
                                         WalkCase{"NegativeRows", 16, -3}, WalkCase{"NoWidth", 0, 4}),
                         [](const testing::TestParamInfo<WalkCase>& info) { return std::string(info.param.name); });

// A group that loads its own inputs may leave one unread: here the second
// plane is memory that faults on any access and takes part only in the
// alignment test, on both paths.
TEST(KernelFrame, ReadingGroupLoadsOnlyWhatItReads)
{
  DataStorageTest::NoAccessPages never(64 * 2 * 4);
  ASSERT_NE(never.data(), nullptr);
  for (std::size_t offset : {std::size_t(0), std::size_t(2)}) {
    Plane a(4, offset, 1), d(4, 0, 3);
    const auto* b = static_cast<const std::uint16_t*>(never.data());
    const TileBlock block{32, 4};
    kernelRowsReading(
        &block, [](auto mem, const std::uint16_t* pa, const std::uint16_t*) { return decltype(mem)::load(pa); },
        d.data(), a.data(), b);
    for (int r = 0; r < 4; ++r)
      for (int i = 0; i < 32; ++i)
        ASSERT_EQ(d.data()[r * 64 + i], a.data()[r * 64 + i]) << r << ", " << i << " offset " << offset;
    EXPECT_TRUE(d.buffer.tailIntact(0xA5));
  }
}

// A driver may name where each input continues; the kernel loop then asks
// for those lines ahead. Here the named next blocks fault on any access:
// asking for them must neither fault nor change a value, a plane nobody
// named is not read ahead, and the names end with their scope.
TEST(KernelFrame, ReadAheadIntoNamedBlocksChangesNoValueAndEndsWithItsScope)
{
  constexpr std::size_t kBytes = 64 * 64 * 2;
  DataStorageTest::NoAccessPages never(2 * kBytes);
  ASSERT_NE(never.data(), nullptr);
  const auto* nextA = static_cast<const unsigned char*>(never.data());
  const unsigned char* nextB = nextA + kBytes;
  Plane a(64, 0, 1), b(64, 0, 2);
  for (const TileBlock block : {TileBlock{4096, 1}, TileBlock{64, 64}, TileBlock{48, 3}}) {
    Plane plain(64, 0, 3), ahead(64, 0, 3);
    kernelMul(block, plain.data(), a.data(), b.data());
    {
      ReadAheadScope scope;
      scope.add(a.buffer.data(), nextA, kBytes);
      scope.add(b.buffer.data(), nextB, kBytes);
      EXPECT_EQ(tReadAhead.distance(a.data() + 4095), nextA - a.buffer.data());
      EXPECT_EQ(tReadAhead.distance(b.buffer.data()), nextB - b.buffer.data());
      EXPECT_EQ(tReadAhead.distance(a.buffer.data() - 1), 0);
      EXPECT_EQ(tReadAhead.distance(ahead.data()), 0);
      kernelMul(block, ahead.data(), a.data(), b.data());
    }
    EXPECT_EQ(tReadAhead.count, 0);
    EXPECT_EQ(ahead.bytes(), plain.bytes()) << block.width << " x " << block.rows;
  }
}

}  // namespace file_KernelFrameTest
