// The compositing step of the non-separable modes (DataProcessingHSL, the
// six-plane form of the combiner template): the factory and its stops, the
// opacity, the classification of uniform pieces, a table of pixels through
// the five-input driver, lone layers and uniform pieces through the driver,
// the piece geometry, and every instance against a double-precision oracle.

#include "BlendModeTestSupport.h"
#include "datastorage/processing/ApplyProcessing.h"
#include "datastorage/processing/DataProcessingHSL.h"
#include "datastorage/simd/SeparableKernelSupport.h"

#include <QLoggingCategory>

#include <gtest/gtest.h>

#include <cmath>
#include <cstdint>
#include <cstring>
#include <limits>
#include <random>
#include <string>
#include <typeinfo>
#include <vector>

namespace file_HslTest {

using namespace BlendModeTest;
using DataStorageTest::LogCapture;

namespace {

const float kNaNf = std::numeric_limits<float>::quiet_NaN();

// One member as the factory gave it: its own instance (isOp) in the starting
// state, serving six planes.
void expectHslMemberStartsFresh(const BaseDataProcessing* op, bool isOp, float opacity, ElementType d, ElementType x1,
                                ElementType x2, ElementType a2)
{
  const std::string member = SeparableKernelTest::memberName(d, x1, x2, a2);
  ASSERT_TRUE(op) << member;
  ASSERT_TRUE(isOp) << member << " gave " << typeid(*op).name();
  EXPECT_EQ(op->refCount(), 1) << member;
  EXPECT_EQ(op->rawParameter(), 1.0f) << member;
  EXPECT_EQ(opacity, 1.0f) << member;
  EXPECT_FALSE(op->isInverted()) << member;
  EXPECT_FALSE(op->isTrivial()) << member;
  EXPECT_TRUE(op->writesWholeBlock()) << member;
  const int want[] = {d, x1, x1, x2, a2, F32};
  for (int i = 0; i < 6; ++i)
    EXPECT_EQ(op->argType(i), want[i]) << member << " plane " << i;
  EXPECT_EQ(op->argType(6), 0) << member;
  EXPECT_EQ(op->argType(-1), 0) << member;
}

TEST(HslFactory, EveryCombinationGivesItsInstanceWithTheStartingState)
{
  SeparableKernelTest::forEachMember([&](auto D, auto X1, auto X2, auto A2) {
    constexpr ElementType d = decltype(D)::value, x1 = decltype(X1)::value, x2 = decltype(X2)::value,
                          a2 = decltype(A2)::value;
    BaseDataProcessing::ptr_t op = createDataProcessingHSL(d, x1, x1, x2, a2, F32);
    const auto* typed = op ? dynamic_cast<const DataProcessingHSL<d, x1, x1, x2, a2, F32>*>(op.get()) : nullptr;
    expectHslMemberStartsFresh(op.get(), typed != nullptr, typed ? typed->opacity() : 0.0f, d, x1, x2, a2);
  });
}

TEST(HslFactory, UnsupportedCodeGivesNullAfterTheMessage)
{
  LogCapture log;
  EXPECT_FALSE(createDataProcessingHSL(-1, -1, -1, -1, -4, -3)); // a2
  EXPECT_FALSE(createDataProcessingHSL(5, -2, -2, -3, -1, -3));  // dst
  EXPECT_FALSE(createDataProcessingHSL(-2, -1, -1, 0, -1, -3));  // x2
  EXPECT_FALSE(createDataProcessingHSL(-3, 7, 7, -1, -2, -3));   // x1 and a1 alike
  EXPECT_EQ(log.messages(), (QStringList{"critical: ( -1, -1, -1 ) unsupported parameters type\n",
                                         "critical: ( 5, -2, -3 ) unsupported parameters type\n",
                                         "critical: ( -2, -1, 0 ) unsupported parameters type\n",
                                         "critical: ( -3, 7, -1 ) unsupported parameters type\n"}));
  QLoggingCategory::setFilterRules(QStringLiteral("lib.ds.critical=false"));
  EXPECT_FALSE(createDataProcessingHSL(-1, -1, -1, -1, -4, -3));
  QLoggingCategory::setFilterRules(QString());
  EXPECT_EQ(log.messages().size(), 4);
}

TEST(HslFactoryDeathTest, BaseAlphaOfAnotherTypeThenNonFloatResultStop)
{
  EXPECT_DEATH(createDataProcessingHSL(-1, -1, -2, -1, -1, -3), "Assert a1 channelType same as x1 channelType");
  // The pair is tested first, before x3 and before the codes themselves.
  EXPECT_DEATH(createDataProcessingHSL(9, -3, 7, -1, -1, -1), "Assert a1 channelType same as x1 channelType");
  EXPECT_DEATH(createDataProcessingHSL(-1, -1, -1, -1, -1, -1), "Assert x3 channelType is float");
  EXPECT_DEATH(createDataProcessingHSL(-1, -2, -2, -1, -1, -2), "Assert x3 channelType is float");
  // Tested before the codes of the other planes.
  EXPECT_DEATH(createDataProcessingHSL(9, -1, -1, 9, 9, 9), "Assert x3 channelType is float");
}

struct OpacityRow
{
  const char* name;
  float value;
  float opacity; // compared bit for bit
};

class HslOpacity : public testing::TestWithParam<OpacityRow>
{
};

// The flag is the caller's alone: setting the opacity never touches it.
TEST_P(HslOpacity, RawValueKeptOpacityLimitedFlagClear)
{
  const OpacityRow r = GetParam();
  DataProcessingHSL<U8, U8, U8, U8, U8, F32> op;
  op.setParameter(r.value);
  EXPECT_TRUE(op.rawParameter() == r.value || (std::isnan(r.value) && std::isnan(op.rawParameter())));
  EXPECT_EQ(std::signbit(op.rawParameter()), std::signbit(r.value));
  EXPECT_EQ(op.opacity(), r.opacity);
  EXPECT_FALSE(std::signbit(op.opacity()));
  EXPECT_EQ(op.isTrivial(), r.opacity == 0.0f);
  EXPECT_FALSE(op.isInverted());
  if (r.opacity == 0.0f) {
    const std::uint8_t v = 200;
    const float c = 0.5f;
    EXPECT_EQ(op.classify(nullptr, nullptr, nullptr, nullptr, nullptr), 1);
    EXPECT_EQ(op.classify(&v, &v, &v, &v, &c), 1);
  }
}

INSTANTIATE_TEST_SUITE_P(Rows, HslOpacity,
                         testing::Values(OpacityRow{"AboveOne", 1.7f, 1.0f}, OpacityRow{"Half", 0.5f, 0.5f},
                                         OpacityRow{"Negative", -0.2f, 0.0f},
                                         OpacityRow{"NegativeZero", -0.0f, 0.0f},
                                         OpacityRow{"NaNCountsAsZero", kNaNf, 0.0f}),
                         [](const testing::TestParamInfo<OpacityRow>& info) { return std::string(info.param.name); });

// ---- classify ----

struct ClassifyRow
{
  const char* name;
  ElementType a1Type, a2Type;
  float opacity;
  // Uniform alphas: their value, or NaN for "not uniform" (a float alpha
  // that is itself NaN is given by nanA1).
  double a1, a2;
  bool nanA1;
  // Whether x1, x2 and x3 are uniform.
  bool x1, x2, x3;
  int expected;
};

inline std::ostream& operator<<(std::ostream& os, const ClassifyRow& r)
{
  return os << r.name;
}

class HslClassify : public testing::TestWithParam<ClassifyRow>
{
};

// x1, x2 and x3 are handed over as an address that cannot be read: classify
// must only ask whether they are given.
TEST_P(HslClassify, Answer)
{
  const ClassifyRow r = GetParam();
  BaseDataProcessing::ptr_t op = createDataProcessingHSL(U8, r.a1Type, r.a1Type, U8, r.a2Type, F32);
  ASSERT_TRUE(op);
  op->setParameter(r.opacity);
  const void* unreadable = reinterpret_cast<const void*>(std::uintptr_t{16});
  std::uint32_t a1 = r.nanA1 ? rawOf(F32, kNaN) : rawOf(r.a1Type, r.a1);
  std::uint32_t a2 = rawOf(r.a2Type, r.a2);
  const void* ua1 = r.nanA1 || !std::isnan(r.a1) ? &a1 : nullptr;
  const void* ua2 = std::isnan(r.a2) ? nullptr : &a2;
  EXPECT_EQ(op->classify(r.x1 ? unreadable : nullptr, ua1, r.x2 ? unreadable : nullptr, ua2,
                         r.x3 ? unreadable : nullptr),
            r.expected);
}

// clang-format off
INSTANTIATE_TEST_SUITE_P(Rows, HslClassify, testing::Values(
    ClassifyRow{"OpacityZero_NothingUniform", U8, U8, 0.0f, kNaN, kNaN, false, false, false, false, 1},
    ClassifyRow{"OpacityZero_AllUniform", U8, U8, 0.0f, 255, 255, false, true, true, true, 1},
    ClassifyRow{"BothAlphasZero_Bytes", U8, U8, 1.0f, 0, 0, false, false, false, false, 1},
    ClassifyRow{"BothAlphasZero_Words", U16, U16, 1.0f, 0, 0, false, false, false, false, 1},
    ClassifyRow{"BothAlphasZero_FloatNegativeZero", F32, U16, 1.0f, -0.0, 0, false, false, false, false, 1},
    ClassifyRow{"BothAlphasZero_FloatBlendAlpha", U8, F32, 0.5f, 0, -0.0, false, false, false, false, 1},
    ClassifyRow{"BothAlphasZero_AllUniform", U8, U8, 1.0f, 0, 0, false, true, true, true, 1},
    ClassifyRow{"BlendAlphaZero_BaseAlphaVaries", U8, U8, 1.0f, kNaN, 0, false, false, false, false, 0},
    ClassifyRow{"BlendAlphaZero_BaseAlphaNot", U8, U8, 1.0f, 1, 0, false, false, false, false, 0},
    ClassifyRow{"BlendAlphaZero_BaseAlphaNot_AllUniform", U8, U8, 1.0f, 1, 0, false, true, true, true, -1},
    ClassifyRow{"BaseAlphaZero_BlendAlphaVaries", U8, U8, 1.0f, 0, kNaN, false, false, false, false, 0},
    ClassifyRow{"BaseAlphaZero_BlendAlphaNot_AllUniform", U8, U8, 1.0f, 0, 255, false, true, true, true, -1},
    ClassifyRow{"BaseAlphaNaN_IsNotZero", F32, U8, 1.0f, 0, 0, true, false, false, false, 0},
    ClassifyRow{"BaseAlphaNaN_AllUniform", F32, U8, 1.0f, 0, 0, true, true, true, true, -1},
    ClassifyRow{"BaseAlphaTiniestFloat_IsNotZero", F32, U8, 1.0f, 1e-45, 0, false, false, false, false, 0},
    // 256 has a zero low byte: the word is read whole.
    ClassifyRow{"BlendAlphaWord256_IsNotZero", U8, U16, 1.0f, 0, 256, false, false, false, false, 0},
    ClassifyRow{"BaseAlphaWord256_IsNotZero", U16, U8, 1.0f, 256, 0, false, false, false, false, 0},
    ClassifyRow{"AllUniform", U16, F32, 0.3f, 30000, 0.5, false, true, true, true, -1},
    ClassifyRow{"ResultColourVaries", U16, F32, 0.3f, 30000, 0.5, false, true, true, false, 0},
    ClassifyRow{"BaseColourVaries", U16, F32, 0.3f, 30000, 0.5, false, false, true, true, 0},
    ClassifyRow{"BlendColourVaries", U16, F32, 0.3f, 30000, 0.5, false, true, false, true, 0}),
    [](const testing::TestParamInfo<ClassifyRow>& info) { return std::string(info.param.name); });
// clang-format on

// ---- One pixel through the driver ----

struct PixelRow
{
  const char* name;
  // Codes of dst, of x1 and a1, of x2 and of a2 (x3 is float).
  ElementType dst, base, x2Type, a2Type;
  double x1, a1, x2, a2, x3;
  float opacity;
  bool inverted;
  // Compared as the destination's bits (float(expected) for a float one).
  double expected;
};

inline std::ostream& operator<<(std::ostream& os, const PixelRow& r)
{
  return os << r.name;
}

// The destination sample at kColumn after the pixel went through
// applyProcessing6 over [left, right) of the 16-wide row (every other column
// holds other values, so no piece is uniform and process runs).
std::uint32_t runPixel(const PixelRow& r, int left, int right)
{
  BaseDataProcessing::ptr_t op = createDataProcessingHSL(r.dst, r.base, r.base, r.x2Type, r.a2Type, F32);
  if (!op) {
    ADD_FAILURE() << "no operation for the row's codes";
    return 0;
  }
  op->setParameter(r.opacity);
  op->setInverted(r.inverted);
  const DataChannel x1 = pixelChannel(r.base, r.x1), a1 = pixelChannel(r.base, r.a1),
                    x2 = pixelChannel(r.x2Type, r.x2), a2 = pixelChannel(r.a2Type, r.a2),
                    x3 = pixelChannel(F32, r.x3);
  DataChannel d(QSize(kColumns, 1), r.dst);
  DataChannelTarget t;
  t.channel = &d;
  t.region.add(Rect(left, 0, right, 1));
  applyProcessing6(op.get(), t, {&x1, 0, 0}, {&a1, 0, 0}, {&x2, 0, 0}, {&a2, 0, 0}, {&x3, 0, 0});
  DataChannel::TileReadOnly read(&d, 0);
  std::uint32_t raw = 0;
  std::memcpy(&raw, read.data() + d.elementOffset(kColumn, 0), std::size_t(d.elementSize()));
  return raw;
}

class HslPixel : public testing::TestWithParam<PixelRow>
{
};

// No kernel: a piece 16 wide gives the scalar loops' value whether or not
// SSE2 may be used.
TEST_P(HslPixel, Composited)
{
  const PixelRow r = GetParam();
  const std::uint32_t want = rawOf(r.dst, r.expected);
  auto check = [&](const char* how, std::uint32_t got) {
    EXPECT_EQ(got, want) << how << ": got " << describe(r.dst, got) << ", want " << describe(r.dst, want);
  };
  check("1 wide", runPixel(r, kColumn, kColumn + 1));
  {
    DataStorageTest::ScalarForced forced(false);
    check("16 wide", runPixel(r, 0, kColumns));
  }
  DataStorageTest::ScalarForced forced(true);
  check("16 wide, scalar path forced", runPixel(r, 0, kColumns));
}

// clang-format off
INSTANTIATE_TEST_SUITE_P(Computed, HslPixel, testing::Values(
    // Both alphas full: x3 on the destination's scale, whatever x1 and x2.
    PixelRow{"U8_Opaque_Half", U8, U8, U8, U8, 10, 255, 20, 255, 0.5, 1.0f, false, 128},
    PixelRow{"U8_Opaque_OneIsFull", U8, U8, U8, U8, 10, 255, 20, 255, 1.0, 1.0f, false, 255},
    PixelRow{"U8_Opaque_Zero", U8, U8, U8, U8, 10, 255, 20, 255, 0.0, 1.0f, false, 0},
    // Under the flag x3 is taken as it is and the result complemented.
    PixelRow{"U8_Opaque_Inverted", U8, U8, U8, U8, 10, 255, 20, 255, 0.25, 1.0f, Inv, 191},
    PixelRow{"U8_Opaque_OneIsFull_Inverted", U8, U8, U8, U8, 10, 255, 20, 255, 1.0, 1.0f, Inv, 0},
    PixelRow{"FloatTo16_Opaque_Half", U16, F32, F32, F32, 0.1, 1.0, 0.7, 1.0, 0.5, 1.0f, false, 32768},
    PixelRow{"FloatTo16_Opaque_Half_Inverted", U16, F32, F32, F32, 0.1, 1.0, 0.7, 1.0, 0.5, 1.0f, Inv, 32767},
    PixelRow{"Float_Opaque_Quarter", F32, F32, F32, F32, 0.1, 1.0, 0.7, 1.0, 0.25, 1.0f, false, 0.25},
    PixelRow{"Float_Opaque_Quarter_Inverted", F32, F32, F32, F32, 0.1, 1.0, 0.7, 1.0, 0.25, 1.0f, Inv, 0.75},
    // Partial alphas and opacity.
    PixelRow{"Float_Partial", F32, F32, F32, F32, 0.2, 0.5, 0.6, 0.5, 0.9, 1.0f, false, 0.56666666269302368},
    PixelRow{"FloatTo16_Partial_RoundsInSingle", U16, F32, F32, F32, 0.2, 0.5, 0.6, 0.5, 0.9, 1.0f, false, 37137},
    PixelRow{"Float_Partial_Inverted", F32, F32, F32, F32, 0.2, 0.5, 0.6, 0.5, 0.9, 1.0f, Inv, 0.30000001192092896},
    PixelRow{"FloatTo16_Partial_Inverted", U16, F32, F32, F32, 0.2, 0.5, 0.6, 0.5, 0.9, 1.0f, Inv, 19660},
    PixelRow{"Float_Partial_HalfOpacity", F32, F32, F32, F32, 0.2, 0.5, 0.6, 1.0, 0.9, 0.5f, false, 0.56666666269302368},
    // Products and sums in the order written: (t1 + t2) + (x3 x A1) x A2'.
    PixelRow{"Float_Tenths_StepsInOrder", F32, F32, F32, F32, 0.1, 0.1, 0.1, 0.1, 0.9, 1.0f, false, 0.14210526645183563},
    PixelRow{"U8_HalfAlphas_BlackUnderWhiteResult", U8, U8, U8, U8, 0, 128, 0, 128, 1.0, 1.0f, false, 85},
    PixelRow{"U8_Partial", U8, U8, U8, U8, 200, 128, 100, 200, 0.3, 0.7f, false, 121},
    PixelRow{"U8ToFloat_Partial", F32, U8, U8, U8, 200, 128, 100, 200, 0.3, 0.7f, false, 0.47389230132102966},
    PixelRow{"U16_Partial", U16, U16, U16, U16, 40000, 30000, 10000, 50000, 0.6, 1.0f, false, 25487},
    PixelRow{"U16_Partial_Inverted", U16, U16, U16, U16, 40000, 30000, 10000, 50000, 0.6, 1.0f, Inv, 20234},
    PixelRow{"Mixed_U16Base_FloatBlend_U8Alpha_Into8", U8, U16, F32, U8, 40000, 30000, 0.25, 200, 0.6, 0.8f, false, 116},
    // A lone layer: x3 takes no part.
    PixelRow{"U8_TransparentBase_ShowsBlend", U8, U8, U8, U8, 30, 0, 77, 255, 0.9, 1.0f, false, 77},
    PixelRow{"U8_TransparentBase_ShowsBlend_HalfOpacity", U8, U8, U8, U8, 30, 0, 77, 255, 0.9, 0.5f, false, 77},
    PixelRow{"U8To16_TransparentBlend_ShowsBase", U16, U8, U8, U8, 77, 255, 20, 0, 0.9, 1.0f, false, 19789},
    PixelRow{"U8To16_TransparentBlend_ShowsBase_Inverted", U16, U8, U8, U8, 77, 255, 20, 0, 0.9, 1.0f, Inv, 19789},
    // Float samples outside 0..1 are used as they are; integers saturate.
    PixelRow{"FloatTo16_ResultAboveOneIsFull", U16, F32, F32, F32, 0.1, 1.0, 0.7, 1.0, 1.5, 1.0f, false, 65535},
    PixelRow{"Float_ResultAboveOneIsFull", F32, F32, F32, F32, 0.1, 1.0, 0.7, 1.0, 1.5, 1.0f, false, 1.0},
    PixelRow{"Float_NegativeResultStored", F32, F32, F32, F32, 0.1, 1.0, 0.7, 1.0, -0.25, 1.0f, false, -0.25},
    PixelRow{"FloatTo8_NegativeResultSaturates", U8, F32, F32, F32, 0.1, 1.0, 0.7, 1.0, -0.25, 1.0f, false, 0},
    PixelRow{"FloatTo16_NegativeResultSaturates", U16, F32, F32, F32, 0.1, 1.0, 0.7, 1.0, -0.25, 1.0f, false, 0},
    PixelRow{"Float_NegativeInfiniteResultStored", F32, F32, F32, F32, 0.1, 1.0, 0.7, 1.0, -kInf, 1.0f, false, -kInf},
    PixelRow{"Float_InfiniteResultIsFull", F32, F32, F32, F32, 0.1, 1.0, 0.7, 1.0, kInf, 1.0f, false, 1.0},
    PixelRow{"Float_BaseAboveOneReachesFull", F32, F32, F32, F32, 2.0, 1.0, 0.3, 0.0, 0.5, 1.0f, false, 1.0},
    PixelRow{"Float_NegativeBaseStored", F32, F32, F32, F32, -0.5, 1.0, 0.3, 0.0, 0.5, 1.0f, false, -0.5},
    // A NaN numerator is full scale, as in every blend mode: never a NaN
    // stored, nor 0 for an integer destination.
    PixelRow{"Float_NaNResultIsFull", F32, F32, F32, F32, 0.1, 1.0, 0.7, 1.0, kNaN, 1.0f, false, 1.0},
    PixelRow{"Float_NaNResultIsFull_Inverted", F32, F32, F32, F32, 0.1, 1.0, 0.7, 1.0, kNaN, 1.0f, Inv, 0.0},
    PixelRow{"FloatTo8_NaNResultIsFull", U8, F32, F32, F32, 0.1, 1.0, 0.7, 1.0, kNaN, 1.0f, false, 255},
    PixelRow{"Float_NaNBlendAlphaIsFull", F32, F32, F32, F32, 0.1, 1.0, 0.7, kNaN, 0.5, 1.0f, false, 1.0}),
    [](const testing::TestParamInfo<PixelRow>& info) { return std::string(info.param.name); });

// Both alphas 0: x1 in the destination's type, x2 and x3 unread.
INSTANTIATE_TEST_SUITE_P(Kept, HslPixel, testing::Values(
    PixelRow{"U16To8_128", U8, U16, U8, U8, 128, 0, 100, 0, 0.5, 1.0f, false, 0},
    PixelRow{"U16To8_128_Inverted", U8, U16, U8, U8, 128, 0, 100, 0, 0.5, 1.0f, Inv, 1},
    PixelRow{"U16To8_65535", U8, U16, U8, U8, 65535, 0, 100, 0, 0.5, 1.0f, false, 255},
    PixelRow{"U8To16_200", U16, U8, U8, U8, 200, 0, 100, 0, 0.5, 1.0f, false, 51400},
    PixelRow{"U8To16_200_Inverted", U16, U8, U8, U8, 200, 0, 100, 0, 0.5, 1.0f, Inv, 51400},
    PixelRow{"FloatTo16_0_3", U16, F32, U8, U8, 0.3, 0.0, 100, 0, 0.5, 1.0f, false, 19661},
    PixelRow{"FloatTo16_0_3_Inverted", U16, F32, U8, U8, 0.3, 0.0, 100, 0, 0.5, 1.0f, Inv, 19660},
    PixelRow{"U16ToFloat_1000", F32, U16, U8, U8, 1000, 0, 100, 0, 0.5, 1.0f, false, 0.015259021893143654},
    PixelRow{"U16ToFloat_1000_Inverted", F32, U16, U8, U8, 1000, 0, 100, 0, 0.5, 1.0f, Inv, 0.015259027481079102},
    PixelRow{"FloatToFloat_Tenth_Inverted", F32, F32, U8, U8, 0.1, 0.0, 100, 0, 0.5, 1.0f, Inv, 0.10000002384185791},
    PixelRow{"FloatToFloat_NaNResultNotRead", F32, F32, F32, F32, 0.25, 0.0, kNaN, 0.0, kNaN, 1.0f, false, 0.25},
    PixelRow{"FloatTo8_AboveOneSaturates", U8, F32, U8, U8, 1.5, 0.0, 100, 0, 0.5, 1.0f, false, 255},
    PixelRow{"FloatTo16_NegativeSaturates", U16, F32, U8, U8, -0.1, 0.0, 100, 0, 0.5, 1.0f, false, 0}),
    [](const testing::TestParamInfo<PixelRow>& info) { return std::string(info.param.name); });
// clang-format on

// ---- Whole tiles through the driver ----

using Rect64 = Orbel::Detail::RectT<int>;

DataChannel randomChannel(ElementType type, std::mt19937& rng, bool alpha = false)
{
  DataChannel c(QSize(64, 64), type);
  DataChannel::TileReadWrite w(&c, 0);
  for (int i = 0; i < 4096; ++i) {
    const double v = alpha ? SeparableKernelTest::randomAlpha(type, rng) : SeparableKernelTest::randomColour(type, rng);
    const std::uint32_t raw = rawOf(type, v);
    std::memcpy(w.data() + c.elementOffset(i % 64, i / 64), &raw, std::size_t(c.elementSize()));
  }
  return c;
}

DataChannel uniformChannel(ElementType type, double v)
{
  DataChannel c(QSize(64, 64), type);
  const std::uint32_t raw = rawOf(type, v);
  c.setTileUniform(0, &raw);
  return c;
}

template<class T>
std::vector<T> samples(const DataChannel& c)
{
  DataChannel::TileReadOnly r(&c, 0);
  std::vector<T> v(4096);
  for (int i = 0; i < 4096; ++i)
    std::memcpy(&v[std::size_t(i)], r.data() + c.elementOffset(i % 64, i / 64), sizeof(T));
  return v;
}

void composite(BaseDataProcessing& op, DataChannel& dst, const DataChannel& x1, const DataChannel& a1,
               const DataChannel& x2, const DataChannel& a2, const DataChannel& x3)
{
  DataChannelTarget t;
  t.channel = &dst;
  t.region.add(Rect64(0, 0, 64, 64));
  applyProcessing6(&op, t, {&x1, 0, 0}, {&a1, 0, 0}, {&x2, 0, 0}, {&a2, 0, 0}, {&x3, 0, 0});
}

// Opacity 0, or both alphas uniformly 0: the tile is the base colour
// whatever the blend and result planes hold.
TEST(HslDriver, SettledTilesAreTheBase)
{
  std::mt19937 rng(4501);
  const DataChannel x1 = randomChannel(U8, rng), a1 = randomChannel(U8, rng, true), x2 = randomChannel(U8, rng),
                    a2 = randomChannel(U8, rng, true), x3 = randomChannel(F32, rng);
  DataProcessingHSL<U8, U8, U8, U8, U8, F32> op;
  op.setParameter(-0.2f);
  DataChannel d(QSize(64, 64), U8);
  composite(op, d, x1, a1, x2, a2, x3);
  EXPECT_EQ(samples<std::uint8_t>(d), samples<std::uint8_t>(x1)) << "opacity 0";

  op.setParameter(1.0f);
  const DataChannel clear = uniformChannel(U8, 0);
  DataChannel d2(QSize(64, 64), U8);
  composite(op, d2, x1, clear, x2, clear, x3);
  EXPECT_EQ(samples<std::uint8_t>(d2), samples<std::uint8_t>(x1)) << "both alphas uniformly 0";
}

// Five uniform inputs: one pixel computed and the tile made constant.
TEST(HslDriver, UniformInputsGiveAConstantTile)
{
  DataProcessingHSL<U16, U8, U8, F32, U16, F32> op;
  op.setParameter(0.7f);
  const DataChannel x1 = uniformChannel(U8, 200), a1 = uniformChannel(U8, 128), x2 = uniformChannel(F32, 0.25),
                    a2 = uniformChannel(U16, 50000), x3 = uniformChannel(F32, 0.6);
  DataChannel d(QSize(64, 64), U16);
  composite(op, d, x1, a1, x2, a2, x3);
  ASSERT_TRUE(d.isTileUniform(0));
  std::uint16_t v = 0;
  d.tileUniformValue(0, &v);
  const std::uint16_t one = DataProcessingHSL<U16, U8, U8, F32, U16, F32>::compositeElement<false, false>(
      0.7f, std::uint8_t(200), std::uint8_t(128), 0.25f, std::uint16_t(50000), 0.6f);
  EXPECT_EQ(v, one);
  EXPECT_NE(v, 0);
}

// As the layer blending calls it: the base channel is both the destination
// and x1, and the result is the one a separate destination receives.
TEST(HslDriver, BaseCompositedInPlace)
{
  std::mt19937 rng(4502);
  const DataChannel x1 = randomChannel(U16, rng), a1 = randomChannel(U16, rng, true), x2 = randomChannel(F32, rng),
                    a2 = randomChannel(U8, rng, true), x3 = randomChannel(F32, rng);
  DataProcessingHSL<U16, U16, U16, F32, U8, F32> op;
  op.setParameter(0.6f);
  DataChannel separate(QSize(64, 64), U16);
  composite(op, separate, x1, a1, x2, a2, x3);
  DataChannel base = x1;
  composite(op, base, base, a1, x2, a2, x3);
  EXPECT_EQ(samples<std::uint16_t>(base), samples<std::uint16_t>(separate));
  EXPECT_NE(samples<std::uint16_t>(base), samples<std::uint16_t>(x1));
}

// ---- process on its own ----

// A blend layer that covers nothing leaves every 8-bit base as it is, through
// the computed path ((A1 x X1) / A1) at every base alpha, at opacity 1 with
// a2 = 0 and at opacity 0 with a2 full, with the flag clear and set.
TEST(HslProcess, TransparentBlendKeepsEveryByteOfTheBase)
{
  std::vector<std::uint8_t> x1 = pairHigh(), a1 = pairLow(), x2(kPairs), d(kPairs);
  std::vector<float> x3(kPairs);
  for (std::size_t i = 0; i < kPairs; ++i) {
    x2[i] = std::uint8_t(i * 7);
    x3[i] = float(i % 1000) / 999.0f;
  }
  for (const bool inverted : {false, true})
    for (const float opacity : {1.0f, 0.0f}) {
      const std::vector<std::uint8_t> a2 = pairsOf(opacity == 0.0f ? 255 : 0);
      DataProcessingHSL<U8, U8, U8, U8, U8, F32> op;
      op.setParameter(opacity);
      op.setInverted(inverted);
      const TileBlock block{4096, 1};
      for (std::size_t at = 0; at < kPairs; at += 4096)
        op.process(d.data() + at, x1.data() + at, a1.data() + at, x2.data() + at, a2.data() + at, x3.data() + at,
                   &block, 0);
      EXPECT_EQ(d, x1) << "opacity " << opacity << (inverted ? ", inverted" : "");
    }
}

// Only width x rows elements are written, rows 64 elements apart in every
// plane; nothing at all for an empty block.
TEST(HslProcess, WritesOnlyTheBlock)
{
  using SeparableKernelTest::Plane;
  struct Case
  {
    int width, rows;
  };
  for (const Case c : {Case{3, 2}, Case{1, 1}, Case{64, 3}, Case{0, 4}, Case{5, 0}, Case{-1, 2}}) {
    std::mt19937 rng(4503);
    SeparableKernelTest::Planes p(U16, U8, F32, U16, 4);
    SeparableKernelTest::fillRandom(p, 64, 4, rng);
    Plane x3(F32, 4);
    for (int i = 0; i < 256; ++i)
      x3.set(i, float(i) / 255.0f);
    Plane before(U16, 4);
    before.copyFrom(p.dst);
    DataProcessingHSL<U16, U8, U8, F32, U16, F32> op;
    op.setParameter(0.8f);
    const TileBlock block{c.width, c.rows};
    op.process(p.dst.data(), p.x1.data(), p.a1.data(), p.x2.data(), p.a2.data(), x3.data(), &block, 0);
    for (int i = 0; i < 256; ++i) {
      const int row = i / 64, column = i % 64;
      const bool inside = row < c.rows && column < c.width;
      if (!inside) {
        EXPECT_EQ(p.dst.bits(i), before.bits(i)) << c.width << " x " << c.rows << " at " << i;
        continue;
      }
      const std::uint16_t want = DataProcessingHSL<U16, U8, U8, F32, U16, F32>::compositeElement<false, false>(
          0.8f, std::uint8_t(p.x1.get(i)), std::uint8_t(p.a1.get(i)), float(p.x2.get(i)),
          std::uint16_t(p.a2.get(i)), float(x3.get(i)));
      EXPECT_EQ(p.dst.get(i), want) << c.width << " x " << c.rows << " at " << i;
    }
    EXPECT_TRUE(p.dst.tailIntact());
  }
}

// Every instance, both flags, several opacities, on a seeded random tile
// handed over as one row of 4096: a computed pixel is the double-precision
// formula's value (x3 in B's place) at the nearest step of an integer
// destination or within a few float steps, and a pixel whose alphas are both
// 0 keeps x1 exactly (a float x1 in an integer destination at its nearest
// step).
TEST(HslInstances, EveryInstanceFollowsTheDefinition)
{
  using namespace SeparableKernelTest;
  std::mt19937 rng(4504);
  forEachMemberCode([&](ElementType d, ElementType x1, ElementType x2, ElementType a2) {
    for (const float opacity : {1.0f, 0.5f, 0.7f})
      for (const bool inverted : {false, true}) {
        Planes p(d, x1, x2, a2, 64);
        fillRandom(p, 64, 64, rng);
        Plane x3(F32, 64);
        for (int i = 0; i < 4096; ++i)
          x3.set(i, randomColour(F32, rng));
        // The library's own instance of the member.
        const BaseDataProcessing::ptr_t op = createDataProcessingHSL(d, x1, x1, x2, a2, F32);
        ASSERT_TRUE(op) << memberName(d, x1, x2, a2);
        op->setParameter(opacity);
        op->setInverted(inverted);
        const TileBlock block{4096, 1};
        op->process(p.dst.data(), p.x1.data(), p.a1.data(), p.x2.data(), p.a2.data(), x3.data(), &block, 0);
        int faults = 0;
        for (int i = 0; i < 4096; ++i) {
          const double result = x3.get(i);
          const Expected e = expected(d, x1, x2, a2, p.x1.get(i), p.a1.get(i), p.x2.get(i), p.a2.get(i), opacity,
                                      inverted, [result](double, double) { return result; });
          const double got = p.dst.get(i);
          // A kept float x1 is rounded half up into an integer destination
          // (the oracle's value rounds to even), so it is held to the
          // unrounded product like a computed pixel.
          const bool roundedKept = e.kept && x1 == -3 && d != -3;
          const bool ok = e.kept && !roundedKept ? got == e.value : nearOracle(d, got, e.scaled, 3e-6);
          if (!ok && ++faults <= 3)
            ADD_FAILURE() << memberName(d, x1, x2, a2) << " opacity " << opacity << (inverted ? " inverted" : "")
                          << " at " << i << ": (" << p.x1.get(i) << ", " << p.a1.get(i) << ", " << p.x2.get(i)
                          << ", " << p.a2.get(i) << ", " << result << ") stored " << got
                          << (e.kept ? ", kept " : ", oracle ") << e.value;
        }
      }
  });
}

} // namespace

}  // namespace file_HslTest
