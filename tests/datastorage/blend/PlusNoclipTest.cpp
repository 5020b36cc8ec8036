// Unclipped plus: the table of pixels through the driver, every opaque 8-bit
// pair, every instance against a double-precision oracle of the mode on
// random rows, and the in-place use of the light-effect compositing (the
// base plane as destination): pieces the classification settles keep their
// tiles, uniform inputs fill a piece from one pixel, and computed pieces
// equal those written into a separate destination.

#include "BlendModeTestSupport.h"
#include "datastorage/processing/DataProcessing_plus_noclip.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cstring>
#include <limits>
#include <random>
#include <type_traits>
#include <vector>

namespace file_PlusNoclipTest {

using namespace BlendModeTest;

namespace {

constexpr auto P = &createDataProcessing_plus_noclip;

static_assert(std::is_same<decltype(&createDataProcessing_plus_noclip), CompositingFactory>::value,
              "createDataProcessing_plus_noclip has the compositing factories' signature");

HALVANE_BLEND_MODE_TABLE(PlusNoclipTable)

// clang-format off
INSTANTIATE_TEST_SUITE_P(EightBit, PlusNoclipTable, testing::Values(
    // The sum is limited as a whole: past full scale it saturates.
    Row{"SumPastFull", P, U8, U8, U8, U8, 100, 255, 200, 255, 1.0f, false, 255, Path::Both},
    Row{"HalfAlphasReachTheUnion", P, U8, U8, U8, U8, 200, 128, 200, 128, 1.0f, false, 255, Path::Both},
    Row{"HalfOpacityStillPastFull", P, U8, U8, U8, U8, 204, 255, 204, 255, 0.5f, false, 255, Path::Both},
    Row{"HalfBlendAlpha", P, U8, U8, U8, U8, 100, 255, 100, 128, 1.0f, false, 150, Path::Both},
    Row{"HalfOpacity", P, U8, U8, U8, U8, 100, 255, 50, 255, 0.5f, false, 125, Path::Both},
    Row{"PartialAlphas", P, U8, U8, U8, U8, 10, 128, 20, 64, 1.0f, false, 16, Path::Both},
    Row{"TransparentBaseGivesBlend", P, U8, U8, U8, U8, 37, 0, 201, 255, 1.0f, false, 201, Path::Both},
    Row{"TransparentBaseGivesBlend_HalfOpacity", P, U8, U8, U8, U8, 37, 0, 201, 255, 0.5f, false, 201, Path::Both},
    Row{"Inverted_ComplementsPastFull", P, U8, U8, U8, U8, 100, 255, 100, 255, 1.0f, Inv, 0, Path::Both},
    Row{"Inverted_Opaque", P, U8, U8, U8, U8, 200, 255, 100, 255, 1.0f, Inv, 45, Path::Both},
    // q x 255 is exactly 42.5: the scalar loops round half up, the kernel to even.
    Row{"Tie_Scalar", P, U8, U8, U8, U8, 46, 192, 0, 64, 1.0f, false, 43, Path::Scalar},
    Row{"Tie_Kernel", P, U8, U8, U8, U8, 46, 192, 0, 64, 1.0f, false, 42, Path::Kernel},
    Row{"Tie_Inverted_Scalar", P, U8, U8, U8, U8, 209, 192, 255, 64, 1.0f, Inv, 212, Path::Scalar},
    Row{"Tie_Inverted_Kernel", P, U8, U8, U8, U8, 209, 192, 255, 64, 1.0f, Inv, 213, Path::Kernel},
    // Other source types into 8 bits.
    Row{"SixteenBitPlanes", P, U8, U16, U16, U16, 25700, 65535, 25700, 32896, 1.0f, false, 150, Path::Both},
    Row{"FloatPlanes", P, U8, F32, F32, F32, 0.4, 1.0, 0.4, 0.5, 1.0f, false, 153, Path::Both}),
    rowName);

INSTANTIATE_TEST_SUITE_P(SixteenBit, PlusNoclipTable, testing::Values(
    Row{"OpaquePastFull", P, U16, U16, U16, U16, 40000, 65535, 40000, 65535, 1.0f, false, 65535, Path::Both},
    Row{"HalfAlphas", P, U16, U16, U16, U16, 20000, 32768, 20000, 32768, 1.0f, false, 26667, Path::Both},
    Row{"TransparentBaseGivesBlend", P, U16, U16, U16, U16, 12345, 0, 30000, 65535, 0.5f, false, 30000, Path::Both},
    Row{"OpaqueSum", P, U16, U16, U16, U16, 10000, 65535, 20000, 65535, 1.0f, false, 30000, Path::Both},
    Row{"OpaqueSum_Inverted", P, U16, U16, U16, U16, 10000, 65535, 20000, 65535, 1.0f, Inv, 0, Path::Both},
    Row{"HalfAlphasHalfOpacity", P, U16, U16, U16, U16, 40000, 32768, 30000, 32768, 0.5f, false, 44000, Path::Both},
    Row{"EightBitPlanes", P, U16, U8, U8, U8, 100, 255, 100, 255, 1.0f, false, 51400, Path::Both},
    Row{"EightBitPlanes_Sum", P, U16, U8, U8, U8, 200, 255, 30, 255, 1.0f, false, 59110, Path::Both},
    Row{"EightBitPlanes_PastFull", P, U16, U8, U8, U8, 200, 255, 100, 255, 1.0f, false, 65535, Path::Both},
    Row{"EightBitPlanes_Inverted", P, U16, U8, U8, U8, 200, 255, 100, 255, 1.0f, Inv, 11565, Path::Both}),
    rowName);

INSTANTIATE_TEST_SUITE_P(Float, PlusNoclipTable, testing::Values(
    Row{"EightBitOpaque", P, F32, U8, U8, U8, 50, 255, 60, 255, 1.0f, false, 0.43137258291244507, Path::Both},
    Row{"EightBitHalfOpacity", P, F32, U8, U8, U8, 50, 255, 60, 255, 0.5f, false, 0.31372553110122681, Path::Both},
    Row{"EightBitPastFullIsOne", P, F32, U8, U8, U8, 100, 255, 200, 255, 1.0f, false, 1.0, Path::Both},
    Row{"EightBitInverted", P, F32, U8, U8, U8, 100, 255, 200, 255, 1.0f, Inv, 0.17647051811218262, Path::Both},
    Row{"FloatSum", P, F32, F32, F32, F32, 0.25, 1.0, 0.5, 1.0, 1.0f, false, 0.75, Path::Both},
    Row{"FloatPastFullIsOne", P, F32, F32, F32, F32, 0.75, 1.0, 0.5, 1.0, 1.0f, false, 1.0, Path::Both},
    // Under the flag the base comes back as 1 - (1 - x1).
    Row{"FloatBaseOverTransparent_Inverted", P, F32, F32, F32, F32, 0.1, 1.0, 0.6, 0.0, 1.0f, Inv, 0.10000002384185791, Path::Both}),
    rowName);

// Both alphas 0 (the base kept in the destination's type) and bad input.
INSTANTIATE_TEST_SUITE_P(KeptAndBad, PlusNoclipTable, testing::Values(
    Row{"Kept16To8_32767", P, U8, U16, U8, U8, 32767, 0, 90, 0, 1.0f, false, 127, Path::Both},
    Row{"Kept16To8_32767_Inverted", P, U8, U16, U8, U8, 32767, 0, 90, 0, 1.0f, Inv, 128, Path::Both},
    Row{"Kept16To8_128", P, U8, U16, U8, U8, 128, 0, 90, 0, 1.0f, false, 0, Path::Both},
    Row{"Kept16To8_129", P, U8, U16, U8, U8, 129, 0, 90, 0, 1.0f, false, 0, Path::Both},
    Row{"Kept16To8_65535", P, U8, U16, U8, U8, 65535, 0, 90, 0, 1.0f, false, 255, Path::Both},
    // Float samples outside 0..1 saturate into integers, never wrap.
    Row{"KeptFloatAboveOneTo8", P, U8, F32, U8, U8, 1.2, 0.0, 90, 0, 1.0f, false, 255, Path::Both},
    Row{"KeptFloatNegativeTo8", P, U8, F32, U8, U8, -0.1, 0.0, 90, 0, 1.0f, false, 0, Path::Both},
    // A NaN sum: full scale in the scalar loops, 0 in the kernel.
    Row{"NaNBlendColour_Scalar", P, U8, U8, F32, U8, 100, 255, kNaN, 255, 1.0f, false, 255, Path::Scalar},
    Row{"NaNBlendColour_Kernel", P, U8, U8, F32, U8, 100, 255, kNaN, 255, 1.0f, false, 0, Path::Kernel},
    // A NaN opacity counts as 0: the base stays.
    Row{"NaNOpacityKeepsTheBase", P, U8, U8, U8, U8, 77, 255, 200, 255, float(kNaN), false, 77, Path::Both}),
    rowName);
// clang-format on

// Every opaque 8-bit pair, in place (the destination is the x1 row): the
// clipped sum, and under the flag the sum less full scale floored at 0, on
// both paths.
TEST(PlusNoclipOpaquePairs, ClippedSumOnBothPaths)
{
  const std::vector<std::uint8_t> x2 = pairLow(), opaque = pairsOf(255);
  forEachPathAndFlag([&](bool inverted, const std::string& how) {
    DataProcessing_plus_noclip<U8, U8, U8, U8, U8> op;
    op.setInverted(inverted);
    std::vector<std::uint8_t> base = pairHigh();
    processPairs(op, base.data(), base.data(), opaque.data(), x2.data(), opaque.data());
    for (std::size_t k = 0; k < kPairs; ++k) {
      const int a = int(k >> 8), b = x2[k];
      const int want = inverted ? std::max(0, a + b - 255) : std::min(255, a + b);
      ASSERT_EQ(int(base[k]), want) << a << " + " << b << ", " << how;
    }
  });
}

// ---- The mode in double precision, written from its definition ----

// A' = A2 x opacity, F = A1 + A2' - A1 x A2'; where F is 0 the base colour;
// otherwise N = A1 x X1 + A2' x X2 limited to 0..1, and full scale where N
// reaches F, else N / F; under the flag the colours and the result are
// complemented. x1, a1, x2 and a2 as unit values; the destination's value
// unrounded (integers scaled).
double plusNoclipOracle(ElementType d, double x1, double a1, double x2, double a2, double op, bool inverted)
{
  const double A1 = a1, A2 = a2 * op, F = A1 + A2 - A1 * A2;
  const double X1 = inverted ? 1.0 - x1 : x1, X2 = inverted ? 1.0 - x2 : x2;
  double q;
  if (F == 0.0) {
    q = X1;
  } else {
    const double N = std::min(1.0, std::max(0.0, A1 * X1 + A2 * X2));
    q = N >= F ? 1.0 : N / F;
  }
  return (inverted ? 1.0 - q : q) * fullScaleOf(d);
}

// Every instance, both flags, several opacities, on the kernel (whole tile
// rows) and the scalar loops (13 x 5 pieces, and everything with the scalar
// path forced): each element within one step of an integer destination or
// 1e-6 of a float one.
TEST(PlusNoclipInstances, EveryInstanceFollowsTheDefinition)
{
  expectEveryInstanceFollows<DataProcessing_plus_noclip>(&plusNoclipOracle, 4700,
                                                         {TileBlock{4096, 1}, TileBlock{13, 5}}, 1e-6);
}

// ---- In place, through the driver ----

using Op8 = DataProcessing_plus_noclip<U8, U8, U8, U8, U8>;

// The 8-bit instance, recording the blocks it is asked to process.
class RecordingPlusNoclip : public Op8
{
public:
  using BaseDataProcessing::process;
  void process(void* d, const void* x1, const void* a1, const void* x2, const void* a2, const TileBlock* block,
               int tileNumber) override
  {
    blocks.push_back(*block);
    Op8::process(d, x1, a1, x2, a2, block, tileNumber);
  }
  std::vector<TileBlock> blocks;
};

DataChannel::Tile* tileOf(const DataChannel& c, int n)
{
  return DataChannel::TileReadOnly(&c, n).tile();
}

void fillRandom(DataChannel& c, std::uint32_t seed)
{
  std::mt19937 rng(seed);
  for (int n = 0; n < c.tileCount(); ++n) {
    DataChannel::TileReadWrite w(&c, n);
    for (int i = 0; i < 4096; ++i)
      w.data()[i] = std::uint8_t(rng());
  }
}

std::uint8_t at(const DataChannel& c, int x, int y)
{
  DataChannel::TileReadOnly r(&c, c.tileNumber(x / 64, y / 64));
  return r.data()[c.elementOffset(x, y)];
}

void compositeInPlace(BaseDataProcessing* op, DataChannel& base, const DataChannel& a1, const DataChannel& x2,
                      const DataChannel& a2, const Rect& rect)
{
  DataChannelTarget t;
  t.channel = &base;
  t.region.add(rect);
  applyProcessing5(op, t, {&base, 0, 0}, {&a1, 0, 0}, {&x2, 0, 0}, {&a2, 0, 0});
}

// Opacity 0, a NaN opacity, or a blend alpha uniformly 0 over a tile: the
// base tiles stay the same objects and nothing is processed there.
TEST(PlusNoclipInPlace, SettledPiecesKeepTheBaseTiles)
{
  const QSize size(192, 64);
  DataChannel base(size, U8), a1(size, U8), x2(size, U8), a2(size, U8);
  fillRandom(base, 1);
  fillRandom(a1, 2);
  fillRandom(x2, 3);
  fillRandom(a2, 4);
  const std::uint8_t zero = 0;
  a2.fill(Rect(0, 0, 64, 64), &zero);
  // Tile 0's bytes, copied (a sharing copy of the channel would make every
  // write copy the tile).
  std::vector<std::uint8_t> tile0(4096);
  std::memcpy(tile0.data(), DataChannel::TileReadOnly(&base, 0).data(), 4096);
  DataChannel::Tile* const tiles[] = {tileOf(base, 0), tileOf(base, 1), tileOf(base, 2)};

  for (const float opacity : {0.0f, std::numeric_limits<float>::quiet_NaN()}) {
    auto* op = new RecordingPlusNoclip;
    BaseDataProcessing::ptr_t holder(op);
    op->setParameter(opacity);
    compositeInPlace(op, base, a1, x2, a2, Rect(0, 0, 192, 64));
    EXPECT_TRUE(op->blocks.empty()) << "opacity " << opacity;
    for (int n = 0; n < 3; ++n)
      EXPECT_EQ(tileOf(base, n), tiles[n]) << "opacity " << opacity << ", tile " << n;
  }

  auto* op = new RecordingPlusNoclip;
  BaseDataProcessing::ptr_t holder(op);
  op->setParameter(0.7f);
  compositeInPlace(op, base, a1, x2, a2, Rect(0, 0, 192, 64));
  EXPECT_EQ(tileOf(base, 0), tiles[0]);
  ASSERT_EQ(op->blocks.size(), 2u) << "tiles 1 and 2 only";
  for (const TileBlock& b : op->blocks)
    EXPECT_TRUE(b.width == 4096 && b.rows == 1) << b.width << " x " << b.rows;
  // The settled tile holds its values as well as its object.
  EXPECT_EQ(std::memcmp(DataChannel::TileReadOnly(&base, 0).data(), tile0.data(), 4096), 0);
}

// Four uniform inputs: each piece is one pixel's value; a whole tile becomes
// the uniform tile of it, a part of a tile is filled with it.
TEST(PlusNoclipInPlace, UniformInputsFillThePieceFromOnePixel)
{
  const QSize size(128, 64);
  const std::uint8_t v100 = 100, v255 = 255, v50 = 50, v128 = 128;
  DataChannel base(size, U8), a1(size, U8), x2(size, U8), a2(size, U8);
  base.fill(Rect(0, 0, 128, 64), &v100);
  a1.fill(Rect(0, 0, 128, 64), &v255);
  x2.fill(Rect(0, 0, 128, 64), &v50);
  a2.fill(Rect(0, 0, 128, 64), &v128);
  auto* op = new RecordingPlusNoclip;
  BaseDataProcessing::ptr_t holder(op);
  // Tile 0 whole, tile 1 a 20 x 10 part of it.
  compositeInPlace(op, base, a1, x2, a2, Rect(0, 0, 64, 64));
  compositeInPlace(op, base, a1, x2, a2, Rect(70, 5, 90, 15));
  ASSERT_EQ(op->blocks.size(), 2u);
  for (const TileBlock& b : op->blocks)
    EXPECT_TRUE(b.width == 1 && b.rows == 1) << b.width << " x " << b.rows;
  // (100 x 255 + 128 x 50) / 65025 of full scale is 125.098.
  std::uint8_t value = 0;
  ASSERT_TRUE(base.isTileUniform(0));
  base.tileUniformValue(0, &value);
  EXPECT_EQ(value, 125);
  for (int y = 0; y < 64; ++y)
    for (int x = 64; x < 128; ++x)
      ASSERT_EQ(at(base, x, y), x >= 70 && x < 90 && y >= 5 && y < 15 ? 125 : 100) << x << ", " << y;
}

// Computed pieces in place equal those written into a separate destination:
// whole tiles (the kernel, or the scalar loops when forced) and pieces of
// odd widths (the scalar loops), 8-bit and float.
TEST(PlusNoclipInPlace, ComputedPiecesEqualASeparateDestination)
{
  const QSize size(192, 128);
  const Rect rects[] = {Rect(0, 0, 192, 128), Rect(5, 3, 181, 120)};
  for (const bool forced : {true, false})
    for (const Rect& rect : rects)
      for (const ElementType type : {U8, F32}) {
        DataStorageTest::ScalarForced scope(forced);
        // x1 holds the base's values in tiles of its own, so the base's
        // tiles are written where they are.
        DataChannel base(size, type), x1(size, type), a1(size, type), x2(size, type), a2(size, type),
            separate(size, type);
        std::mt19937 rng(47);
        for (DataChannel* c : {&base, &a1, &x2, &a2})
          for (int n = 0; n < c->tileCount(); ++n) {
            DataChannel::TileReadWrite w(c, n);
            for (int i = 0; i < 4096; ++i) {
              if (type == U8) {
                w.data()[i] = std::uint8_t(rng());
              } else {
                const float f = float(rng() % 1001u) / 1000.0f;
                std::memcpy(w.data() + i * 4, &f, 4);
              }
            }
            if (c == &base) {
              DataChannel::TileReadWrite copy(&x1, n);
              std::memcpy(copy.data(), w.data(), std::size_t(4096 * base.elementSize()));
            }
          }
        BaseDataProcessing::ptr_t op = createDataProcessing_plus_noclip(type, type, type, type, type);
        op->setParameter(0.8f);
        DataChannelTarget t;
        t.channel = &separate;
        t.region.add(rect);
        applyProcessing5(op.get(), t, {&x1, 0, 0}, {&a1, 0, 0}, {&x2, 0, 0}, {&a2, 0, 0});
        compositeInPlace(op.get(), base, a1, x2, a2, rect);
        const std::size_t bytes = type == U8 ? 1 : 4;
        for (int y = rect.top; y < rect.bottom; ++y)
          for (int x = rect.left; x < rect.right; ++x) {
            DataChannel::TileReadOnly rb(&base, base.tileNumber(x / 64, y / 64)),
                rs(&separate, separate.tileNumber(x / 64, y / 64));
            ASSERT_EQ(std::memcmp(rb.data() + base.elementOffset(x, y), rs.data() + separate.elementOffset(x, y),
                                  bytes),
                      0)
                << x << ", " << y << (type == U8 ? " 8-bit" : " float") << (forced ? ", scalar forced" : "");
          }
      }
}

} // namespace

}  // namespace file_PlusNoclipTest
