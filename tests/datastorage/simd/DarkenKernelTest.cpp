// The Darken kernels (the separable kernel skeleton with Darken's
// numerator): every member against a double-precision oracle of the
// compositing formula on random rows, the named values (ties rounded to
// even, kept values, bad float input), a transparent group beside an
// unreadable x2, and the shapes of a piece.

#include "datastorage/simd/DarkenFn.h"
#include "datastorage/simd/SeparableKernelSupport.h"

#include <gtest/gtest.h>

#include <cmath>
#include <cstdint>
#include <cstring>
#include <limits>
#include <random>
#include <string>
#include <vector>

namespace file_DarkenKernelTest {

using namespace Orbel::DataStorage;
using namespace SeparableKernelTest;
using Orbel::DataStorage::Simd::DarkenFn;

namespace {

double darkenBlend(double X1, double X2)
{
  return std::min(X1, X2);
}

} // namespace

// Each pixel of every member: a computed pixel is the oracle's value rounded
// to an integer destination's nearest step (either neighbour within a
// millionth of a half) or within a few float steps in a float destination; a
// pixel whose alphas are both 0 keeps x1 exactly. Elements past the width and
// past the planes are left alone.
TEST(DarkenKernel, EveryMemberMatchesTheOracleOnRandomRows)
{
  struct Shape
  {
    int width, rows;
  };
  const Shape shapes[] = {{16, 3}, {48, 3}, {64, 2}, {4096, 1}};
  const float opacities[] = {1.0f, 0.5f, 0.7f, 0.0f};
  std::mt19937 rng(4501);
  forEachMemberCode([&](ElementType d, ElementType x1, ElementType x2, ElementType a2) {
    for (const Shape& s : shapes)
      for (const float op : opacities)
        for (const bool inverted : {false, true}) {
          const int rows = s.width > 64 ? 64 : s.rows;
          Planes p(d, x1, x2, a2, rows);
          fillRandom(p, s.width, s.rows, rng);
          p.apply<DarkenFn>(TileBlock{s.width, s.rows}, inverted, op);
          int faults = 0;
          for (int r = 0; r < s.rows; ++r)
            for (int c = 0; c < s.width; ++c) {
              const int i = r * 64 + c;
              const Expected e = expected(d, x1, x2, a2, p.x1.get(i), p.a1.get(i), p.x2.get(i), p.a2.get(i), op,
                                          inverted, darkenBlend);
              const double got = p.dst.get(i);
              const bool ok = e.kept ? got == e.value : nearOracle(d, got, e.value, 3e-6);
              if (!ok && ++faults <= 3)
                ADD_FAILURE() << memberName(d, x1, x2, a2) << " width " << s.width << " opacity " << op
                              << (inverted ? " inverted" : "") << " at " << i << ": (" << p.x1.get(i) << ", "
                              << p.a1.get(i) << ", " << p.x2.get(i) << ", " << p.a2.get(i) << ") stored " << got
                              << (e.kept ? ", kept " : ", oracle ") << e.value;
            }
          const std::uint32_t untouched = Plane(d, 1).bits(0);
          for (int r = 0; r < rows; ++r)
            for (int c = s.width; c < 64; ++c) {
              ASSERT_EQ(p.dst.bits(r * 64 + c), untouched)
                  << memberName(d, x1, x2, a2) << " wrote past the width at row " << r << " column " << c;
            }
          ASSERT_TRUE(p.dst.tailIntact()) << memberName(d, x1, x2, a2) << " wrote past its plane";
        }
  });
}

namespace {

const double kNaN = std::numeric_limits<double>::quiet_NaN();

// One pixel (raw samples) through a member.
struct ValueCase
{
  const char* name;
  ElementType dst, x1t, x2t, a2t;
  double x1, a1, x2, a2;
  float opacity;
  bool inverted;
  double stored;
};

void PrintTo(const ValueCase& c, std::ostream* os)
{
  *os << c.name;
}

class DarkenKernelValues : public testing::TestWithParam<ValueCase>
{
};

// The pixel is lane 5 of a group; the other 15 lanes are the same pixel (so
// a transparent pixel makes an all-transparent group) or opaque (a mixed
// group): it must store the same in both.
TEST_P(DarkenKernelValues, StoresTheKernelsValueInEitherGroup)
{
  const ValueCase c = GetParam();
  for (const bool mixed : {false, true}) {
    Planes p(c.dst, c.x1t, c.x2t, c.a2t, 1);
    for (int i = 0; i < 16; ++i) {
      const bool other = mixed && i != 5;
      p.x1.set(i, other ? 0.25 * fullScale(c.x1t) : c.x1);
      p.a1.set(i, other ? fullScale(c.x1t) : c.a1);
      p.x2.set(i, other ? 0.5 * fullScale(c.x2t) : c.x2);
      p.a2.set(i, other ? fullScale(c.a2t) : c.a2);
    }
    p.apply<DarkenFn>(TileBlock{16, 1}, c.inverted, c.opacity);
    const double expect = c.dst == -3 ? double(float(c.stored)) : c.stored;
    EXPECT_EQ(p.dst.get(5), expect) << (mixed ? "in a mixed group" : "in a group of equal pixels");
  }
}

// x1 = 0.0098039219... makes x1 x 255 exactly 2.5 in single precision,
// x1 = 3.8147554732859135e-05 makes x1 x 65535 exactly 2.5.
const double kHalf255 = 0.0098039219155907631;
const double kHalf65535 = 3.8147554732859135e-05;

const ValueCase kValueCases[] = {
    // Opaque pixels: the smaller colour, the larger one under the flag.
    {"OpaqueSmaller", -1, -1, -1, -1, 200, 255, 100, 255, 1.0f, false, 100},
    {"OpaqueLargerInverted", -1, -1, -1, -1, 200, 255, 100, 255, 1.0f, true, 200},
    {"OpaqueHalfOpacity", -1, -1, -1, -1, 200, 255, 100, 255, 0.5f, false, 150},
    {"OpaqueHalfOpacityBlendDarker", -1, -1, -1, -1, 100, 255, 200, 255, 0.5f, false, 100},
    {"HalfAlphas", -1, -1, -1, -1, 200, 128, 100, 128, 1.0f, false, 133},
    {"TransparentBaseGivesBlend", -1, -1, -1, -1, 200, 0, 77, 255, 1.0f, false, 77},
    {"TransparentBlendKeepsBase", -1, -1, -1, -1, 200, 255, 77, 0, 1.0f, false, 200},
    // Scaled values at exact halves round to even (the scalar loops round up).
    {"TieAt180Point5", -1, -1, -1, -1, 172, 170, 206, 170, 1.0f, false, 180},
    {"TieAt22Point5", -1, -1, -1, -1, 0, 130, 81, 102, 1.0f, false, 22},
    {"TieAt160Point5", -1, -1, -1, -1, 148, 101, 179, 226, 0.5f, false, 160},
    {"TieAt54Point5", -1, -1, -1, -1, 55, 255, 38, 15, 0.5f, false, 54},
    // Kept 16-bit x1 in 8 bits: (v + 127) / 257; under the flag (v + 129) / 257.
    {"Kept16To8At127", -1, -2, -1, -1, 127, 0, 9, 0, 1.0f, false, 0},
    {"Kept16To8At128", -1, -2, -1, -1, 128, 0, 9, 0, 1.0f, false, 0},
    {"Kept16To8At129", -1, -2, -1, -1, 129, 0, 9, 0, 1.0f, false, 0},
    {"Kept16To8At130", -1, -2, -1, -1, 130, 0, 9, 0, 1.0f, false, 1},
    {"Kept16To8At385", -1, -2, -1, -1, 385, 0, 9, 0, 1.0f, false, 1},
    {"Kept16To8At65408", -1, -2, -1, -1, 65408, 0, 9, 0, 1.0f, false, 255},
    {"Kept16To8At65535", -1, -2, -1, -1, 65535, 0, 9, 0, 1.0f, false, 255},
    {"Kept16To8At128Inverted", -1, -2, -1, -1, 128, 0, 9, 0, 1.0f, true, 1},
    {"Kept16To8At129Inverted", -1, -2, -1, -1, 129, 0, 9, 0, 1.0f, true, 1},
    {"Kept16To8At385Inverted", -1, -2, -1, -1, 385, 0, 9, 0, 1.0f, true, 2},
    {"Kept16To8At65535Inverted", -1, -2, -1, -1, 65535, 0, 9, 0, 1.0f, true, 255},
    // Kept float x1: its product with full scale rounded to even.
    {"KeptFloatHalfTo8", -1, -3, -1, -1, 0.5, 0, 9, 0, 1.0f, false, 128},
    {"KeptFloatHalfTo8Inverted", -1, -3, -1, -1, 0.5, 0, 9, 0, 1.0f, true, 127},
    {"KeptFloatHalfTo16", -2, -3, -1, -1, 0.5, 0, 9, 0, 1.0f, false, 32768},
    {"KeptFloatHalfTo16Inverted", -2, -3, -1, -1, 0.5, 0, 9, 0, 1.0f, true, 32767},
    {"KeptFloatTieTo8", -1, -3, -1, -1, kHalf255, 0, 9, 0, 1.0f, false, 2},
    {"KeptFloatTieTo8Inverted", -1, -3, -1, -1, kHalf255, 0, 9, 0, 1.0f, true, 3},
    {"KeptFloatTieTo16", -2, -3, -1, -1, kHalf65535, 0.0, 9, 0, 1.0f, false, 2},
    {"KeptFloatTieTo16Inverted", -2, -3, -1, -1, kHalf65535, 0.0, 9, 0, 1.0f, true, 3},
    {"KeptFloatOneTo8", -1, -3, -1, -1, 1.0, 0, 9, 0, 1.0f, false, 255},
    {"KeptFloatZeroTo16", -2, -3, -1, -1, 0.0, 0, 9, 0, 1.0f, true, 0},
    // Kept integer x1 in 16 bits: x 257 or as stored, with either flag.
    {"Kept8To16", -2, -1, -1, -1, 200, 0, 9, 0, 0.3f, false, 51400},
    {"Kept8To16Inverted", -2, -1, -1, -1, 200, 0, 9, 0, 0.3f, true, 51400},
    {"Kept16To16Inverted", -2, -2, -1, -1, 40001, 0, 9, 0, 1.0f, true, 40001},
    // Kept x1 in a float destination: its unit value; under the flag 1.0
    // minus the complement's unit value.
    {"Kept8ToFloat", -3, -1, -1, -1, 1, 0, 9, 0, 1.0f, false, 0.003921568859368563},
    {"Kept8ToFloatInverted", -3, -1, -1, -1, 1, 0, 9, 0, 1.0f, true, 0.0039215087890625},
    {"Kept16ToFloat", -3, -2, -1, -1, 1, 0, 9, 0, 1.0f, false, 1.5259021893143654e-05},
    {"Kept16ToFloatInverted", -3, -2, -1, -1, 1, 0, 9, 0, 1.0f, true, 1.52587890625e-05},
    {"KeptFloatToFloat", -3, -3, -1, -1, 0.1, 0, 9, 0, 1.0f, false, 0.10000000149011612},
    {"KeptFloatToFloatInverted", -3, -3, -1, -1, 0.1, 0, 9, 0, 1.0f, true, 0.10000002384185791},
    {"KeptFullToFloatInverted", -3, -2, -1, -1, 65535, 0, 9, 0, 1.0f, true, 1.0},
    // Opacity 0 leaves x1 where a1 is 0 too.
    {"TransparentBaseAtOpacity0", -1, -1, -1, -1, 201, 0, 9, 255, 0.0f, false, 201},
    // Float destinations.
    {"FloatOpaque", -3, -3, -3, -3, 0.8, 1.0, 0.3, 1.0, 1.0f, false, 0.30000001192092896},
    {"FloatOpaqueInverted", -3, -3, -3, -3, 0.8, 1.0, 0.3, 1.0, 1.0f, true, 0.800000011920929},
    {"FloatHalfOpacity", -3, -3, -3, -3, 0.8, 1.0, 0.3, 1.0, 0.5f, false, 0.550000011920929},
    {"FloatAllFull", -3, -3, -3, -3, 1.0, 1.0, 1.0, 1.0, 1.0f, false, 1.0},
    {"FloatAllFullInverted", -3, -3, -3, -3, 1.0, 1.0, 1.0, 1.0, 1.0f, true, 1.0},
    {"FloatFrom8BitBaseOverTransparent", -3, -1, -1, -1, 200, 255, 9, 0, 0.6f, false, 0.7843137979507446},
    // 16-bit destinations.
    {"EightBitInto16", -2, -1, -1, -1, 128, 255, 200, 255, 1.0f, false, 32896},
    {"EightBitInto16HalfBlend", -2, -1, -1, -1, 200, 255, 100, 128, 1.0f, false, 38500},
    {"FullScaleInvertedIs0", -2, -2, -2, -2, 0, 65535, 0, 65535, 1.0f, true, 0},
    {"AllFullInverted16", -2, -1, -1, -1, 255, 255, 255, 255, 1.0f, true, 65535},
    // Bad float input: saturated, never wrapped.
    {"FloatBaseAboveFullTo8", -1, -3, -1, -1, 2.0, 1.0, 9, 0, 1.0f, false, 255},
    {"FloatBaseAboveFullTo16", -2, -3, -1, -1, 2.0, 1.0, 9, 0, 1.0f, false, 65535},
    {"FloatBaseAboveFullToFloat", -3, -3, -1, -1, 2.0, 1.0, 9, 0, 1.0f, false, 1.0},
    {"KeptFloatAboveFullTo8", -1, -3, -1, -1, 1.5, 0, 9, 0, 1.0f, false, 255},
    {"KeptFloatAboveFullTo16", -2, -3, -1, -1, 1.5, 0, 9, 0, 1.0f, false, 65535},
    {"KeptFloatNegativeTo8", -1, -3, -1, -1, -0.1, 0, 9, 0, 1.0f, false, 0},
    {"KeptFloatNegativeTo16", -2, -3, -1, -1, -0.1, 0, 9, 0, 1.0f, false, 0},
    // A NaN alpha: the pixel is computed and N < F fails, so full scale.
    {"NaNBaseAlphaTo8", -1, -3, -1, -1, 0.5, kNaN, 9, 255, 1.0f, false, 255},
    {"NaNBlendAlphaTo16", -2, -1, -1, -3, 7, 255, 9, kNaN, 1.0f, false, 65535},
    {"NaNBlendAlphaToFloat", -3, -1, -1, -3, 7, 0, 9, kNaN, 1.0f, false, 1.0},
    {"NaNBlendAlphaToFloatInverted", -3, -1, -1, -3, 7, 0, 9, kNaN, 1.0f, true, 0.0},
};

INSTANTIATE_TEST_SUITE_P(Table, DarkenKernelValues, testing::ValuesIn(kValueCases),
                         [](const testing::TestParamInfo<ValueCase>& info) { return std::string(info.param.name); });

} // namespace

// A group whose union alphas are all 0 (both alphas 0, or a1 0 at opacity
// 0) stores the kept values without reading x2: here x2 lies in pages that
// cannot be read, over a whole tile's row.
TEST(DarkenKernel, AllTransparentGroupsNeverReadX2)
{
  DataStorageTest::NoAccessPages x2(4096 * sizeof(float));
  ASSERT_NE(x2.data(), nullptr);
  std::mt19937 rng(4502);
  forEachMemberCode([&](ElementType d, ElementType x1, ElementType x2t, ElementType a2) {
    for (const bool inverted : {false, true})
      for (const float op : {1.0f, 0.0f}) {
        Planes p(d, x1, -1, a2, 64);
        for (int i = 0; i < 4096; ++i) {
          p.x1.set(i, randomColour(x1, rng));
          p.a1.set(i, 0.0);
          p.a2.set(i, op == 0.0f ? randomAlpha(a2, rng) : 0.0);
        }
        const TileBlock block{4096, 1};
        applyMember<DarkenFn>(d, x1, x2t, a2, block, inverted, p.dst.data(), p.x1.data(), p.a1.data(), op,
                              x2.data(), p.a2.data());
        for (int i = 0; i < 4096; ++i)
          ASSERT_EQ(p.dst.get(i), keptValue(d, x1, p.x1.get(i), inverted))
              << memberName(d, x1, x2t, a2) << " at " << i << (inverted ? " inverted" : "");
      }
  });
}

// The shapes a piece comes in give the same pixels: a whole tile as one row
// of 4096 or as 64 rows of 64, planes at odd addresses, and the destination
// on the x1 plane.
TEST(DarkenKernel, ShapesOfAPieceGiveTheSameResults)
{
  std::mt19937 rng(4503);
  forEachMemberCode([&](ElementType d, ElementType x1, ElementType x2, ElementType a2) {
    const std::string name = memberName(d, x1, x2, a2);
    for (const bool inverted : {false, true}) {
      Planes whole(d, x1, x2, a2, 64);
      fillRandom(whole, 4096, 1, rng);
      whole.apply<DarkenFn>(TileBlock{4096, 1}, inverted, 0.7f);

      Planes rows(d, x1, x2, a2, 64);
      rows.copyInputs(whole);
      rows.apply<DarkenFn>(TileBlock{64, 64}, inverted, 0.7f);

      Planes odd(d, x1, x2, a2, 64, 1);
      odd.copyInputs(whole);
      odd.apply<DarkenFn>(TileBlock{4096, 1}, inverted, 0.7f);

      for (int i = 0; i < 4096; ++i) {
        ASSERT_EQ(rows.dst.bits(i), whole.dst.bits(i)) << name << " as 64 rows, at " << i;
        ASSERT_EQ(odd.dst.bits(i), whole.dst.bits(i)) << name << " at odd addresses, at " << i;
      }

      if (d == x1) {
        // In place: the destination is the x1 plane itself.
        Planes in(d, x1, x2, a2, 64);
        in.copyInputs(whole);
        const TileBlock block{4096, 1};
        applyMember<DarkenFn>(d, x1, x2, a2, block, inverted, in.x1.data(), in.x1.data(), in.a1.data(), 0.7f,
                              in.x2.data(), in.a2.data());
        for (int i = 0; i < 4096; ++i)
          ASSERT_EQ(in.x1.bits(i), whole.dst.bits(i)) << name << " in place, at " << i;
      }
    }
  });
}

// A block of no width or no rows writes nothing.
TEST(DarkenKernel, EmptyBlocksWriteNothing)
{
  for (const TileBlock block : {TileBlock{0, 4}, TileBlock{16, 0}, TileBlock{-16, 2}, TileBlock{32, -1}}) {
    Planes p(-1, -1, -1, -1, 4);
    for (int i = 0; i < 256; ++i) {
      p.a1.set(i, 255);
      p.a2.set(i, 255);
    }
    p.apply<DarkenFn>(block, false, 1.0f);
    for (int i = 0; i < 256; ++i)
      ASSERT_EQ(p.dst.bits(i), 0xA5u) << block.width << " x " << block.rows << " at " << i;
  }
}

}  // namespace file_DarkenKernelTest
