// Multiply and inverted multiply: every member against the oracle through
// process at the widths of the kernel rule, aligned and not, in place and
// not; the named values of each path; classify; and runs through the driver.

#include "BasicOpsOracle.h"
#include "ProcessingTestSupport.h"
#include "datastorage/DataStorageTestSupport.h"
#include "datastorage/processing/DataProcessingFactory.h"
#include "datastorage/processing/DataProcessing_invert_mul.h"
#include "datastorage/processing/DataProcessing_mul.h"

#include <gtest/gtest.h>

#include <cmath>
#include <limits>
#include <random>
#include <string>
#include <vector>

namespace file_processing_MultiplyTest {

using namespace ProcessingTest;
using namespace BasicOpsOracle;
using DataStorageTest::ScalarForced;

namespace {

const bool kSimd = cpuSimdLevel() > 0;

// The path the kernel rule picks for a width.
Path pathFor(int width)
{
  return width >= 2 && kSimd && !isScalarPathForced() && width % 16 == 0 ? Path::Kernel : Path::Scalar;
}

enum class Op
{
  Mul,
  InvertMul
};

template<ElementType D, ElementType A, ElementType B>
element_t<D> oracle(Op op, element_t<A> a, element_t<B> b, Path path)
{
  return op == Op::Mul ? multiply<D, A, B>(a, b, path) : invertMultiply<D, A, B>(a, b, path);
}

// The library's member from its factory, so that this program does not
// compile every member's loops again.
BaseDataProcessing::ptr_t makeOp(Op op, ElementType d, ElementType a, ElementType b)
{
  return op == Op::Mul ? createDataProcessing_mul(d, a, b) : createDataProcessing_invert_mul(d, a, b);
}

// The oracle of member <D, A, B>: only this needs the codes at compile time.
using MemberOracle = double (*)(Op op, double a, double b, Path path);

template<ElementType D, ElementType A, ElementType B>
double memberOracle(Op op, double a, double b, Path path)
{
  return double(oracle<D, A, B>(op, element_t<A>(a), element_t<B>(b), path));
}

MemberOracle oracleOf(ElementType d, ElementType a, ElementType b)
{
  MemberOracle found = nullptr;
  forEachMember([&](auto dc, auto ac, auto bc) {
    constexpr ElementType D = decltype(dc)::value, A = decltype(ac)::value, B = decltype(bc)::value;
    if (D == d && A == a && B == b)
      found = &memberOracle<D, A, B>;
  });
  return found;
}

// One member over one piece through process, against the oracle of the
// path the rule picks.
std::string checkPiece(Op op, ElementType D, ElementType A, ElementType B, int width, int rows, std::size_t offset,
                       bool inPlace, std::uint32_t seed)
{
  const Path path = pathFor(width);
  const MemberOracle expect = oracleOf(D, A, B);
  return checkTwoInputPiece(
      D, A, B, width, rows, offset, inPlace, seed,
      [&](void* d, const void* a, const void* b, const TileBlock* block) {
        const BaseDataProcessing::ptr_t member = makeOp(op, D, A, B);
        if (member)
          member->process(d, a, b, block, 0);
      },
      [&](double a, double b) { return expect(op, a, b, path); }, pathName(path));
}

struct Shape
{
  int width;
  int rows;
};
const Shape kShapes[] = {{1, 3}, {8, 2}, {15, 2}, {16, 3}, {17, 2}, {48, 2}, {63, 2}, {64, 4}, {640, 1}, {4096, 1}};

void checkEveryMember(Op op)
{
  DataStorageTest::forEachCodeValue<3>([&](ElementType D, ElementType A, ElementType B) {
    ASSERT_TRUE(makeOp(op, D, A, B)) << "member <" << D << ", " << A << ", " << B << ">";
    std::uint32_t seed = 1;
    for (const Shape& s : kShapes)
      for (std::size_t offset : {std::size_t(0), std::size_t(elementSize(B))})
        for (bool inPlace : {false, true}) {
          if (inPlace && D != A)
            continue;
          const std::string fault = checkPiece(op, D, A, B, s.width, s.rows, offset, inPlace, seed++);
          EXPECT_EQ(fault, "") << "member <" << D << ", " << A << ", " << B << "> width " << s.width << " rows "
                               << s.rows << (offset ? " unaligned" : " aligned") << (inPlace ? " in place" : "");
        }
  });
}

} // namespace

TEST(MultiplyMembers, EveryMemberFollowsTheRuleAndItsPathsFormula)
{
  checkEveryMember(Op::Mul);
}

TEST(MultiplyMembers, EveryMemberWithTheScalarPathForced)
{
  ScalarForced forced(true);
  checkEveryMember(Op::Mul);
}

TEST(InvertMultiplyMembers, EveryMemberFollowsTheRuleAndItsPathsFormula)
{
  checkEveryMember(Op::InvertMul);
}

TEST(InvertMultiplyMembers, EveryMemberWithTheScalarPathForced)
{
  ScalarForced forced(true);
  checkEveryMember(Op::InvertMul);
}

// ---- Named values: one element repeated over a 63-wide (scalar loop) and a
// 64-wide (kernel, where SSE2 is present) piece ----

struct ValueRow
{
  const char* name;
  Op op;
  ElementType d, a, b;
  double aValue, bValue;
  double scalar; // expected from the scalar loop
  double kernel; // expected from the kernel
};

class NamedValues : public testing::TestWithParam<ValueRow>
{
};

TEST_P(NamedValues, EachPathGivesItsValue)
{
  const ValueRow r = GetParam();
  BaseDataProcessing::ptr_t op = r.op == Op::Mul ? createDataProcessing_mul(r.d, r.a, r.b)
                                                 : createDataProcessing_invert_mul(r.d, r.a, r.b);
  ASSERT_TRUE(op);
  for (int width : {63, 64}) {
    std::vector<std::uint32_t> a(64), b(64), d(64, 0);
    for (int i = 0; i < 64; ++i) {
      writeElement(r.a, a.data(), i, r.aValue);
      writeElement(r.b, b.data(), i, r.bValue);
    }
    const TileBlock block{width, 1};
    op->process(d.data(), a.data(), b.data(), &block, 0);
    const double expected = pathFor(width) == Path::Kernel ? r.kernel : r.scalar;
    for (int i = 0; i < width; ++i) {
      const double got = readElement(r.d, d.data(), i);
      if (r.d == -3)
        ASSERT_EQ(float(got), float(expected)) << "width " << width << " element " << i;
      else
        ASSERT_EQ(got, expected) << "width " << width << " element " << i;
    }
  }
}

const double kHalfOver255 = double(float(0.5 / 255.0));

INSTANTIATE_TEST_SUITE_P(
    Multiply, NamedValues,
    testing::Values(ValueRow{"U8_200x128", Op::Mul, -1, -1, -1, 200, 128, 100, 100},
                    ValueRow{"U8_128x128", Op::Mul, -1, -1, -1, 128, 128, 64, 64},
                    ValueRow{"U8_255x255", Op::Mul, -1, -1, -1, 255, 255, 255, 255},
                    ValueRow{"U8_255x1", Op::Mul, -1, -1, -1, 255, 1, 1, 1},
                    ValueRow{"U8_1x1", Op::Mul, -1, -1, -1, 1, 1, 0, 0},
                    // The 16-bit product 32768, then (32768 + 127) / 257.
                    ValueRow{"U8DstAndA_U16B", Op::Mul, -1, -1, -2, 255, 32768, 127, 127},
                    ValueRow{"U16Dst_U8Planes", Op::Mul, -2, -1, -1, 200, 128, 25700, 25700},
                    ValueRow{"U16_Full", Op::Mul, -2, -2, -2, 65535, 65535, 65535, 65535},
                    ValueRow{"U16_Half", Op::Mul, -2, -2, -2, 32768, 32768, 16384, 16384},
                    ValueRow{"FloatDst_U8Full", Op::Mul, -3, -1, -1, 255, 255, 1.0, 1.0},
                    // 3 x f255: one unit in the last place above the float nearest 3/255.
                    ValueRow{"FloatDst_U8Three", Op::Mul, -3, -1, -1, 3, 255, double(floatFromBits(0x3C40C0C2)),
                             double(floatFromBits(0x3C40C0C2))},
                    ValueRow{"U8Dst_FloatHalves", Op::Mul, -1, -3, -3, 0.5, 0.5, 64, 64},
                    ValueRow{"U16Dst_FloatHalves", Op::Mul, -2, -3, -3, 0.5, 0.5, 16384, 16384},
                    ValueRow{"FloatHalves", Op::Mul, -3, -3, -3, 0.5, 0.5, 0.25, 0.25},
                    // B x 255 is exactly 0.5: F8 gives 1, R8 gives 0.
                    ValueRow{"U8_FloatTieIntoTheDomain", Op::Mul, -1, -1, -3, 255, kHalfOver255, 1, 0},
                    // Out-of-range floats saturate: 1.5 enters as 255, -0.1 and NaN as 0.
                    ValueRow{"U8_FloatAboveOne", Op::Mul, -1, -3, -1, 1.5, 255, 255, 255},
                    ValueRow{"U8_FloatBelowZero", Op::Mul, -1, -3, -1, -0.1, 255, 0, 0},
                    ValueRow{"U8_FloatNaN", Op::Mul, -1, -3, -1, std::nan(""), 255, 0, 0}),
    [](const testing::TestParamInfo<ValueRow>& info) { return std::string(info.param.name); });

INSTANTIATE_TEST_SUITE_P(
    InvertMultiply, NamedValues,
    testing::Values(ValueRow{"U8_200With128", Op::InvertMul, -1, -1, -1, 200, 128, 100, 100},
                    ValueRow{"U8_BZeroGivesA", Op::InvertMul, -1, -1, -1, 200, 0, 200, 200},
                    ValueRow{"U8_BFullGivesZero", Op::InvertMul, -1, -1, -1, 200, 255, 0, 0},
                    ValueRow{"U8_AZero", Op::InvertMul, -1, -1, -1, 0, 77, 0, 0},
                    // 16-bit product of 65535 and 32767, then D.
                    ValueRow{"U8DstAndA_U16B", Op::InvertMul, -1, -1, -2, 255, 32768, 127, 127},
                    ValueRow{"U16Dst_U8Planes", Op::InvertMul, -2, -1, -1, 200, 128, 25700, 25700},
                    // F8(1 - 0.5) = 128 against 255 - R8(0.5) = 127.
                    ValueRow{"U8_FloatHalfB", Op::InvertMul, -1, -1, -3, 255, 0.5, 128, 127},
                    ValueRow{"FloatPlanes", Op::InvertMul, -3, -3, -3, 0.5, 0.25, 0.375, 0.375}),
    [](const testing::TestParamInfo<ValueRow>& info) { return std::string(info.param.name); });

// ---- classify ----

struct ClassifyRow
{
  const char* name;
  Op op;
  ElementType a, b;
  bool aUniform;
  double aValue;
  bool bUniform;
  double bValue;
  int expected;
};

class Classify : public testing::TestWithParam<ClassifyRow>
{
};

TEST_P(Classify, AnswersFromTheUniformValues)
{
  const ClassifyRow r = GetParam();
  BaseDataProcessing::ptr_t op = r.op == Op::Mul ? createDataProcessing_mul(-1, r.a, r.b)
                                                 : createDataProcessing_invert_mul(-1, r.a, r.b);
  ASSERT_TRUE(op);
  std::uint32_t a = 0, b = 0;
  writeElement(r.a, &a, 0, r.aValue);
  writeElement(r.b, &b, 0, r.bValue);
  EXPECT_EQ(op->classify(r.aUniform ? &a : nullptr, r.bUniform ? &b : nullptr), r.expected);
}

const double kNaN = std::nan("");
const double kJustBelowOne = double(std::nextafter(1.0f, 0.0f)); // 0.99999994

INSTANTIATE_TEST_SUITE_P(
    Multiply, Classify,
    testing::Values(ClassifyRow{"ZeroAWhateverB", Op::Mul, -1, -1, true, 0, false, 0, 1},
                    ClassifyRow{"ZeroAWithZeroB", Op::Mul, -1, -1, true, 0, true, 0, 1},
                    ClassifyRow{"ZeroBWithAVarying", Op::Mul, -1, -1, false, 0, true, 0, 2},
                    ClassifyRow{"ZeroBWithUniformA", Op::Mul, -1, -2, true, 9, true, 0, 2},
                    ClassifyRow{"BothUniform", Op::Mul, -1, -1, true, 200, true, 128, -1},
                    ClassifyRow{"FullScaleIsNoShortCut", Op::Mul, -1, -1, true, 255, false, 0, 0},
                    ClassifyRow{"OnlyBUniform", Op::Mul, -1, -1, false, 0, true, 7, 0},
                    ClassifyRow{"NegativeZeroFloatA", Op::Mul, -3, -1, true, -0.0, false, 0, 1},
                    ClassifyRow{"NegativeZeroFloatB", Op::Mul, -1, -3, false, 0, true, -0.0, 2},
                    ClassifyRow{"NaNIsNotZero", Op::Mul, -3, -3, true, kNaN, false, 0, 0},
                    ClassifyRow{"NaNBothUniform", Op::Mul, -3, -3, true, kNaN, true, kNaN, -1}),
    [](const testing::TestParamInfo<ClassifyRow>& info) { return std::string(info.param.name); });

INSTANTIATE_TEST_SUITE_P(
    InvertMultiply, Classify,
    testing::Values(ClassifyRow{"ZeroAWhateverB", Op::InvertMul, -1, -1, true, 0, true, 255, 1},
                    ClassifyRow{"ZeroBGivesA", Op::InvertMul, -1, -1, false, 0, true, 0, 1},
                    ClassifyRow{"NegativeZeroFloatB", Op::InvertMul, -1, -3, false, 0, true, -0.0, 1},
                    ClassifyRow{"FullU16B", Op::InvertMul, -1, -2, false, 0, true, 65535, -1},
                    ClassifyRow{"FullFloatB", Op::InvertMul, -1, -3, false, 0, true, 1.0, -1},
                    ClassifyRow{"FloatJustBelowOneAVarying", Op::InvertMul, -1, -3, false, 0, true, kJustBelowOne, 0},
                    ClassifyRow{"FloatJustBelowOneAUniform", Op::InvertMul, -1, -3, true, 9, true, kJustBelowOne, -1},
                    ClassifyRow{"NaNBIsNeitherZeroNorFull", Op::InvertMul, -1, -3, false, 0, true, kNaN, 0},
                    ClassifyRow{"FullAIsNoShortCut", Op::InvertMul, -1, -1, true, 255, false, 0, 0},
                    ClassifyRow{"BothUniform", Op::InvertMul, -1, -1, true, 200, true, 128, -1}),
    [](const testing::TestParamInfo<ClassifyRow>& info) { return std::string(info.param.name); });

// ---- Through the driver ----

TEST(MultiplyDriver, UniformInputsFillTheTileWithTheScalarLoopsValue)
{
  // A 255 and a float B of 0.5, both uniform, over whole 64-wide tiles: the
  // driver computes one element on a 1 x 1 block (the scalar loop's 128),
  // where the kernel would have given 127.
  DataChannel dst(QSize(128, 64), -1), a(QSize(128, 64), -1), b(QSize(128, 64), -3);
  const std::uint8_t a255 = 255;
  const float half = 0.5f;
  a.fill(Rect(0, 0, 128, 64), &a255);
  b.fill(Rect(0, 0, 128, 64), &half);
  auto op = createDataProcessing_invert_mul(-1, -1, -3);
  applyProcessing3(op.get(), target(&dst, {Rect(0, 0, 128, 64)}), {&a, 0, 0}, {&b, 0, 0});
  for (int n = 0; n < 2; ++n) {
    ASSERT_TRUE(dst.isTileUniform(n));
    EXPECT_EQ(at<std::uint8_t>(dst, n * 64 + 5, 7), 128);
  }
  auto mul = createDataProcessing_mul(-1, -1, -1);
  const std::uint8_t a200 = 200, b128 = 128;
  a.fill(Rect(0, 0, 128, 64), &a200);
  DataChannel b8(QSize(128, 64), -1);
  b8.fill(Rect(0, 0, 128, 64), &b128);
  applyProcessing3(mul.get(), target(&dst, {Rect(0, 0, 128, 64)}), {&a, 0, 0}, {&b8, 0, 0});
  EXPECT_TRUE(dst.isTileUniform(0));
  EXPECT_EQ(at<std::uint8_t>(dst, 3, 3), 100);
}

TEST(MultiplyDriver, InPlaceOnAChannelAgainstASecondPlane)
{
  // The raster layer's use: its alpha multiplied in place (destination and
  // A one channel) by a mask placed at another origin; every element from
  // the values as they were.
  DataChannel alpha(QSize(150, 90), -1), mask(QSize(200, 120), -2);
  fillRandom(alpha, 11);
  fillRandom(mask, 12);
  const DataChannel before(alpha, -1);
  auto op = createDataProcessing_mul(-1, -1, -2);
  applyProcessing3(op.get(), target(&alpha, {Rect(0, 0, 150, 90)}), {&alpha, 0, 0}, {&mask, -20, -7});
  for (int y = 0; y < 90; ++y)
    for (int x = 0; x < 150; ++x) {
      const std::uint8_t expected =
          multiply<-1, -1, -2>(at<std::uint8_t>(before, x, y), at<std::uint16_t>(mask, x + 20, y + 7), Path::Scalar);
      ASSERT_EQ(at<std::uint8_t>(alpha, x, y), expected) << x << ", " << y;
    }
}

}  // namespace file_processing_MultiplyTest
