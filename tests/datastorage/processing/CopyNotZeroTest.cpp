// Copy where not zero: the mask test by type, the conversion of A into the
// destination, classify, and the driver keeping the destination under a
// zero mask.

#include "BasicOpsOracle.h"
#include "ProcessingTestSupport.h"
#include "datastorage/processing/DataProcessingFactory.h"

#include <gtest/gtest.h>

#include <cmath>
#include <string>
#include <vector>

namespace file_CopyNotZeroTest {

using namespace ProcessingTest;
using namespace BasicOpsOracle;

namespace {

struct CopyRow
{
  const char* name;
  ElementType d, a, b;
  std::vector<double> aRow, bRow, dRow, expected;
};

class CopyNotZero : public testing::TestWithParam<CopyRow>
{
};

} // namespace

TEST_P(CopyNotZero, CopiesConvertedAWhereBIsNotZero)
{
  const CopyRow r = GetParam();
  auto op = createDataProcessing_copy_not_zero(r.d, r.a, r.b);
  ASSERT_TRUE(op);
  const int n = int(r.aRow.size());
  // Two rows 64 apart; the second row and the rest of the first keep 99.
  std::vector<std::uint32_t> a(128), b(128), d(128);
  for (int i = 0; i < 128; ++i) {
    writeElement(r.a, a.data(), i, r.aRow[std::size_t(i % 64 % n)]);
    writeElement(r.b, b.data(), i, i % 64 < n ? r.bRow[std::size_t(i % 64)] : 1.0);
    writeElement(r.d, d.data(), i, i % 64 < n ? r.dRow[std::size_t(i % 64)] : 99.0);
  }
  const TileBlock block{n, 2};
  op->process(d.data(), a.data(), b.data(), &block, 0);
  for (int i = 0; i < 128; ++i) {
    const double got = readElement(r.d, d.data(), i);
    const double want = i % 64 < n ? r.expected[std::size_t(i % 64)] : 99.0;
    if (r.d == -3)
      EXPECT_EQ(float(got), float(want)) << "element " << i;
    else
      EXPECT_EQ(got, want) << "element " << i;
  }
}

INSTANTIATE_TEST_SUITE_P(
    Rows, CopyNotZero,
    testing::Values(
        CopyRow{"U8Mask", -1, -1, -1, {10, 20, 30, 40}, {0, 1, 0, 255}, {5, 5, 5, 5}, {5, 20, 5, 40}},
        CopyRow{"U16MaskAndA", -1, -2, -2, {65535, 128, 130, 7}, {0, 1, 65535, 2}, {5, 5, 5, 5}, {5, 0, 1, 0}},
        CopyRow{"FloatMaskZeroesAndNaN", -1, -1, -3, {10, 20, 30, 40}, {0.0, -0.0, std::nan(""), 1e-30},
                {5, 5, 5, 5}, {5, 5, 30, 40}},
        CopyRow{"U8IntoU16", -2, -1, -1, {255, 1}, {1, 1}, {0, 0}, {65535, 257}},
        CopyRow{"U8IntoFloat", -3, -1, -1, {255, 3}, {1, 1}, {0, 0}, {1.0, double(floatFromBits(0x3C40C0C2))}},
        CopyRow{"U16IntoFloat", -3, -2, -1, {65535}, {1}, {0}, {1.0}},
        // The scalar rounding at every width (no kernel): 2.5/255 gives 3.
        CopyRow{"FloatIntoU8", -1, -3, -1, {0.5, 1.0, double(float(2.5 / 255.0)), 1.5, -0.1}, {1, 1, 1, 1, 1},
                {0, 0, 0, 0, 0}, {128, 255, 3, 255, 0}},
        CopyRow{"FloatIntoU16", -2, -3, -1, {0.5, 1.0, 2.0, std::nan("")}, {1, 1, 1, 1}, {0, 0, 0, 0},
                {32768, 65535, 65535, 0}},
        CopyRow{"FloatUnchanged", -3, -3, -2, {-0.0, 0.25, 7.5}, {1, 0, 2}, {3, 3, 3}, {-0.0, 3, 7.5}},
        // Width 16 still runs the scalar loop: the tie gives 3, not 2.
        CopyRow{"Width16FloatTie", -1, -3, -1, std::vector<double>(16, double(float(2.5 / 255.0))),
                std::vector<double>(16, 1.0), std::vector<double>(16, 0.0), std::vector<double>(16, 3.0)}),
    [](const testing::TestParamInfo<CopyRow>& info) { return std::string(info.param.name); });

TEST(CopyNotZeroClassify, OnlyAUniformBDecides)
{
  auto op8 = createDataProcessing_copy_not_zero(-1, -1, -1);
  const std::uint8_t zero = 0, seven = 7;
  EXPECT_EQ(op8->classify(nullptr, &zero), -2);
  EXPECT_EQ(op8->classify(&seven, &zero), -2);
  EXPECT_EQ(op8->classify(nullptr, &seven), 1);
  EXPECT_EQ(op8->classify(&seven, nullptr), 0);
  EXPECT_EQ(op8->classify(nullptr, nullptr), 0);
  auto opF = createDataProcessing_copy_not_zero(-1, -1, -3);
  const float negZero = -0.0f, nan = std::nanf(""), tiny = 1e-38f;
  EXPECT_EQ(opF->classify(nullptr, &negZero), -2);
  EXPECT_EQ(opF->classify(nullptr, &nan), 1);
  EXPECT_EQ(opF->classify(nullptr, &tiny), 1);
  auto op16 = createDataProcessing_copy_not_zero(-1, -1, -2);
  const std::uint16_t z16 = 0, one16 = 1;
  EXPECT_EQ(op16->classify(nullptr, &z16), -2);
  EXPECT_EQ(op16->classify(nullptr, &one16), 1);
}

TEST(CopyNotZeroDriver, ZeroMaskTilesKeepTheDestinationAndFullOnesTakeA)
{
  // Tile 0: mask 0 (kept, same tile object); tile 1: mask 200 (A's tile);
  // tile 2: a varying mask.
  DataChannel dst(QSize(192, 64), -1), a(QSize(192, 64), -1), mask(QSize(192, 64), -1);
  fillRandom(dst, 1);
  fillRandom(a, 2);
  const std::uint8_t v200 = 200;
  mask.fill(Rect(64, 0, 128, 64), &v200);
  {
    DataChannel::TileReadWrite w(&mask, 2);
    for (int i = 0; i < 4096; ++i)
      w.data()[i] = std::uint8_t(i % 3 == 0 ? 0 : 1 + i % 200);
  }
  const DataChannel before(dst, -1);
  DataChannel::Tile* kept = tileOf(dst, 0);
  auto op = createDataProcessing_copy_not_zero(-1, -1, -1);
  applyProcessing3(op.get(), target(&dst, {Rect(0, 0, 192, 64)}), {&a, 0, 0}, {&mask, 0, 0});
  EXPECT_EQ(tileOf(dst, 0), kept);
  EXPECT_EQ(tileOf(dst, 1), tileOf(a, 1));
  for (int y = 0; y < 64; ++y)
    for (int x = 128; x < 192; ++x) {
      const int i = y * 64 + (x - 128);
      const std::uint8_t expected = i % 3 == 0 ? at<std::uint8_t>(before, x, y) : at<std::uint8_t>(a, x, y);
      ASSERT_EQ(at<std::uint8_t>(dst, x, y), expected) << x << ", " << y;
    }
}

}  // namespace file_CopyNotZeroTest
