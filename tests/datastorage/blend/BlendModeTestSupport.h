#pragma once
// What every blend-mode test shares: the short names its table rows use, the
// pixel table's fixture, the factory check over all 81 members, the
// kernel-against-scalar-loops check, and the runner over the 65,536 pairs of
// 8-bit colours on each path and flag.

#include "BlendModeTable.h"
#include "KernelPaths.h"
#include "datastorage/DataStorageTestSupport.h"
#include "datastorage/simd/SeparableKernelSupport.h"

#include <QStringList>

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <cstddef>
#include <cstdint>
#include <initializer_list>
#include <limits>
#include <random>
#include <string>
#include <type_traits>
#include <typeinfo>
#include <vector>

namespace BlendModeTest {

constexpr ElementType U8 = ElementTypes::UInt8, U16 = ElementTypes::UInt16, F32 = ElementTypes::Float32;
constexpr bool Inv = true;
const double kInf = std::numeric_limits<double>::infinity();
const double kNaN = std::numeric_limits<double>::quiet_NaN();
// The unit values of the integer samples, as the operations form them.
const float kC8 = 1.0f / 255.0f, kC16 = 1.0f / 65535.0f;

// B(X1, X2) of the modes that more than one test holds them to, in double
// precision.
// Color burn: a base at full scale gives 1, a blend colour of 0 gives 0,
// else 1 - min(1, (1 - X1) / X2).
inline double colorBurnBlend(double X1, double X2)
{
  if (X1 >= 1.0)
    return 1.0;
  if (X2 <= 0.0)
    return 0.0;
  return 1.0 - std::min(1.0, (1.0 - X1) / X2);
}

// Color dodge: a black base gives 0, a blend colour at full scale 1, else
// min(1, X1 / (1 - X2)).
inline double colorDodgeBlend(double X1, double X2)
{
  if (X1 <= 0.0)
    return 0.0;
  if (X2 >= 1.0)
    return 1.0;
  return std::min(1.0, X1 / (1.0 - X2));
}

// Soft light: X1 - (1 - 2 X2) X1 (1 - X1) up to X2 = 1/2, above it
// X1 + (2 X2 - 1) (D - X1) with D the polynomial ((16 X1 - 12) X1 + 4) X1
// up to X1 = 1/4 and the square root of X1 above.
inline double softLightBlend(double X1, double X2)
{
  if (X2 <= 0.5)
    return X1 - (1.0 - 2.0 * X2) * X1 * (1.0 - X1);
  const double d = X1 <= 0.25 ? ((16.0 * X1 - 12.0) * X1 + 4.0) * X1 : std::sqrt(X1);
  return X1 + (2.0 * X2 - 1.0) * (d - X1);
}

// What the factory gave for one member: its own instance of the mode (isOp)
// in the starting state. Whether the member's own checks may go on.
inline bool expectMemberStartsFresh(const BaseDataProcessing* op, bool isOp, float opacity, ElementType d,
                                    ElementType x1, ElementType x2, ElementType a2)
{
  const std::string member = SeparableKernelTest::memberName(d, x1, x2, a2);
  EXPECT_TRUE(op) << member;
  if (!op)
    return false;
  EXPECT_TRUE(isOp) << member << " gave " << typeid(*op).name();
  if (!isOp)
    return false;
  EXPECT_EQ(op->refCount(), 1) << member;
  EXPECT_EQ(op->rawParameter(), 1.0f) << member;
  EXPECT_EQ(opacity, 1.0f) << member;
  EXPECT_FALSE(op->isInverted()) << member;
  return true;
}

// The factory gives every (dst, x1 = a1, x2, a2) member its own instance of
// Op (not another mode's) in the starting state: held once, raw parameter
// and opacity 1, the flag clear. extra(op, d, x1, x2, a2) adds a mode's own
// checks of each member.
template<template<ElementType, ElementType, ElementType, ElementType, ElementType> class Op, class Extra>
void expectFactoryGivesEveryInstance(CompositingFactory create, Extra extra)
{
  SeparableKernelTest::forEachMember([&](auto D, auto X1, auto X2, auto A2) {
    constexpr ElementType d = decltype(D)::value, x1 = decltype(X1)::value, x2 = decltype(X2)::value,
                          a2 = decltype(A2)::value;
    BaseDataProcessing::ptr_t op = create(d, x1, x1, x2, a2);
    const auto* typed = op ? dynamic_cast<const Op<d, x1, x1, x2, a2>*>(op.get()) : nullptr;
    if (expectMemberStartsFresh(op.get(), typed != nullptr, typed ? typed->opacity() : 0.0f, d, x1, x2, a2))
      extra(*op, d, x1, x2, a2);
  });
}

template<template<ElementType, ElementType, ElementType, ElementType, ElementType> class Op>
void expectFactoryGivesEveryInstance(CompositingFactory create)
{
  expectFactoryGivesEveryInstance<Op>(create, [](const BaseDataProcessing&, ElementType, ElementType, ElementType,
                                                 ElementType) {});
}

// Codes the factory does not serve: null, after exactly this critical
// message.
inline void expectRefused(CompositingFactory create, ElementType d, ElementType x1, ElementType a1, ElementType x2,
                          ElementType a2, const char* message)
{
  DataStorageTest::LogCapture log;
  EXPECT_FALSE(create(d, x1, a1, x2, a2));
  EXPECT_EQ(log.messages(), QStringList{QString::fromUtf8(message)});
}

// Every instance on random rows of partial alphas: the kernel equals the
// scalar loops but at exact halves, and follows the formula with the mode's
// B (KernelPaths::expectKernelMatchesScalarLoops). Skipped without SSE2; the
// number of halves met is recorded as a property of the test.
template<template<ElementType, ElementType, ElementType, ElementType, ElementType> class Op, class Blend>
void expectKernelMatchesScalarLoops(Blend blend, unsigned seed, double slack = 3e-6)
{
  if (!KernelPaths::simdAvailable())
    GTEST_SKIP() << "no SSE2";
  const int halves = KernelPaths::expectKernelMatchesScalarLoops<Op>(blend, seed, slack);
  testing::Test::RecordProperty("halves", halves);
}

// Runs op over one row of `width` elements of each plane.
inline void processRow(BaseDataProcessing& op, int width, void* dst, const void* x1, const void* a1, const void* x2,
                       const void* a2)
{
  const TileBlock block{width, 1};
  op.process(dst, x1, a1, x2, a2, &block, 0);
}

// ---- The 65,536 pairs of 8-bit colours ----

constexpr std::size_t kPairs = 65536;

// Element i of the pairs holds (i >> 8, i & 255).
inline std::vector<std::uint8_t> pairHigh()
{
  std::vector<std::uint8_t> v(kPairs);
  for (std::size_t i = 0; i < kPairs; ++i)
    v[i] = std::uint8_t(i >> 8);
  return v;
}

// least raises the low values below it (an alpha of 1 for 0, say).
inline std::vector<std::uint8_t> pairLow(std::uint8_t least = 0)
{
  std::vector<std::uint8_t> v(kPairs);
  for (std::size_t i = 0; i < kPairs; ++i)
    v[i] = std::max(least, std::uint8_t(i));
  return v;
}

// One 8-bit value in every element of the pairs.
inline std::vector<std::uint8_t> pairsOf(std::uint8_t value)
{
  return std::vector<std::uint8_t>(kPairs, value);
}

// Runs op over planes of kPairs elements as 16 rows of a whole tile (4096
// wide, so the kernel takes them unless the scalar path is forced). dst may
// be one of the inputs.
template<class TD, class TX1, class TA1, class TX2, class TA2>
void processPairs(BaseDataProcessing& op, TD* dst, const TX1* x1, const TA1* a1, const TX2* x2, const TA2* a2)
{
  const TileBlock block{4096, 1};
  for (std::size_t at = 0; at < kPairs; at += 4096)
    op.process(dst + at, x1 + at, a1 + at, x2 + at, a2 + at, &block, 0);
}

// op over planes of the pairs into a destination of its own.
template<class TD, class TX1, class TA1, class TX2, class TA2>
std::vector<TD> compositePairs(BaseDataProcessing& op, const std::vector<TX1>& x1, const std::vector<TA1>& a1,
                               const std::vector<TX2>& x2, const std::vector<TA2>& a2)
{
  std::vector<TD> dst(kPairs);
  processPairs(op, dst.data(), x1.data(), a1.data(), x2.data(), a2.data());
  return dst;
}

// The 8-bit member of a mode at this opacity and flag over planes of the
// pairs: its destination.
template<template<ElementType, ElementType, ElementType, ElementType, ElementType> class Op>
std::vector<std::uint8_t> compositeBytes(float opacity, bool inverted, const std::vector<std::uint8_t>& x1,
                                         const std::vector<std::uint8_t>& a1, const std::vector<std::uint8_t>& x2,
                                         const std::vector<std::uint8_t>& a2)
{
  Op<U8, U8, U8, U8, U8> op;
  op.setParameter(opacity);
  op.setInverted(inverted);
  return compositePairs<std::uint8_t>(op, x1, a1, x2, a2);
}

// f(inverted, how) on the kernel and on the scalar loops (the forced-scalar
// switch held around f), each with the flag clear and set; how names the
// path and flag for messages.
template<class F>
void forEachPathAndFlag(F f)
{
  for (const bool scalar : {false, true})
    for (const bool inverted : {false, true}) {
      DataStorageTest::ScalarForced forced(scalar);
      f(inverted, std::string(scalar ? "scalar loops" : "kernel") + (inverted ? ", inverted" : ""));
    }
}

// ---- Every instance against an oracle of the mode ----

// A mode's value in double precision: the destination's code, x1, a1, x2
// and a2 as unit values (an 8-bit sample v as v / 255, a 16-bit one as
// v / 65535, a float as it is), the opacity and the flag; the result in the
// destination's scale.
using Oracle = double (*)(ElementType d, double x1, double a1, double x2, double a2, double opacity,
                          bool inverted);

// The full scale of a code: 255, 65535 or 1.
inline double fullScaleOf(ElementType t)
{
  return t == U8 ? 255.0 : t == U16 ? 65535.0 : 1.0;
}

// Every instance (make's member of each code) on a row of random samples
// (seeded per instance from seed, a quarter of them at 0 or full scale),
// with the scalar path forced and not, both flags, opacities 1, 0.6 and
// 0.003, over each block: every element within one step of an integer
// destination, or floatTolerance of a float one, of the oracle's value.
void expectEveryInstanceFollows(KernelPaths::MakeMember make, Oracle oracle, unsigned seed,
                                std::initializer_list<TileBlock> blocks, double floatTolerance);

template<template<ElementType, ElementType, ElementType, ElementType, ElementType> class Op>
void expectEveryInstanceFollows(Oracle oracle, unsigned seed, std::initializer_list<TileBlock> blocks,
                                double floatTolerance)
{
  expectEveryInstanceFollows(&KernelPaths::newMember<Op>, oracle, seed, blocks, floatTolerance);
}

} // namespace BlendModeTest

// The pixel table of a mode: a fixture Suite whose rows (BlendModeTest::Row)
// are each checked on the paths they name, as Suite.Pixel.
#define HALVANE_BLEND_MODE_TABLE(Suite)                                                                          \
  class Suite : public testing::TestWithParam<BlendModeTest::Row>                                                \
  {                                                                                                              \
  };                                                                                                             \
  TEST_P(Suite, Pixel)                                                                                           \
  {                                                                                                              \
    BlendModeTest::checkRow(GetParam());                                                                         \
  }
