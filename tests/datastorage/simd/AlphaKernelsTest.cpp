// The alpha kernel families and their scalar twins: every member against an
// oracle written from the formulas (single-precision steps in the stated
// order, integer products as rounded quotients) for each path's rounding, at
// the widths a kernel takes, aligned and not, in place and not; then the
// named values.

#include "datastorage/processing/BasicOpsOracle.h"
#include "datastorage/simd/AlphaScaleFn.h"
#include "datastorage/simd/AlphaUnionFn.h"
#include "datastorage/simd/AlphaUnionOpacityFn.h"

#include <gtest/gtest.h>

#include <cmath>
#include <cstdint>
#include <string>
#include <vector>

namespace file_AlphaKernelsTest {

using namespace Orbel::DataStorage;
using namespace BasicOpsOracle;
using Orbel::DataStorage::Simd::AlphaScaleFn;
using Orbel::DataStorage::Simd::AlphaUnionFn;
using Orbel::DataStorage::Simd::AlphaUnionOpacityFn;

namespace {

// An element of type t as a unit value in single precision.
float fraction(ElementType t, double v)
{
  return t == -1 ? float(v) * k255() : t == -2 ? float(v) * k65535() : float(v);
}

// A single-precision result in destination type d.
double stored(ElementType d, float r, Path path)
{
  return d == -3 ? double(r) : toInteger(r, d == -1 ? 255 : 65535, path);
}

float unionOf(float a, float b)
{
  const float s = a + b;
  const float p = b * a;
  return s - p;
}

// opacity x B in B's own scale: the opacity rounded to that scale by the
// path, the product a rounded quotient; a float B multiplied.
double scaledB(ElementType tb, double b, float opacity, Path path)
{
  if (tb == -3)
    return double(float(b) * opacity);
  const int full = tb == -1 ? 255 : 65535;
  const int o = toInteger(opacity, full, path);
  return double(std::llround(double(o) * b / full));
}

// A member of a family on one path, by its codes: only this needs them at
// compile time, so the checks around it are compiled once.
using MemberRun = void (*)(Path path, void* dst, const void* a, const void* b, const TileBlock* block, float opacity);

template<ElementType D, ElementType A, ElementType B>
void runUnion(Path path, void* dst, const void* a, const void* b, const TileBlock* block, float)
{
  auto* d = static_cast<element_t<D>*>(dst);
  const auto* pa = static_cast<const element_t<A>*>(a);
  const auto* pb = static_cast<const element_t<B>*>(b);
  if (path == Path::Kernel)
    AlphaUnionFn::apply<D, A, B>(block, d, pa, pb);
  else
    AlphaUnionFn::scalar<D, A, B>(block, d, pa, pb);
}

template<ElementType D, ElementType A, ElementType B>
void runUnionOpacity(Path path, void* dst, const void* a, const void* b, const TileBlock* block, float opacity)
{
  auto* d = static_cast<element_t<D>*>(dst);
  const auto* pa = static_cast<const element_t<A>*>(a);
  const auto* pb = static_cast<const element_t<B>*>(b);
  if (path == Path::Kernel)
    AlphaUnionOpacityFn::apply<D, A, B>(block, d, pa, pb, opacity);
  else
    AlphaUnionOpacityFn::scalar<D, A, B>(block, d, pa, pb, opacity);
}

template<ElementType D, ElementType B>
void runScale(Path path, void* dst, const void*, const void* b, const TileBlock* block, float opacity)
{
  auto* d = static_cast<element_t<D>*>(dst);
  const auto* pb = static_cast<const element_t<B>*>(b);
  if (path == Path::Kernel)
    AlphaScaleFn::apply<D, B>(block, d, pb, opacity);
  else
    AlphaScaleFn::scalar<D, B>(block, d, pb, opacity);
}

enum class Family
{
  Union,
  UnionOpacity,
  Scale
};

MemberRun memberRun(Family f, ElementType d, ElementType a, ElementType b)
{
  MemberRun run = nullptr;
  forEachMember([&](auto dc, auto ac, auto bc) {
    constexpr ElementType D = decltype(dc)::value, A = decltype(ac)::value, B = decltype(bc)::value;
    if (D == d && A == a && B == b)
      run = f == Family::Union ? &runUnion<D, A, B> : f == Family::UnionOpacity ? &runUnionOpacity<D, A, B>
                                                                                : &runScale<D, B>;
  });
  return run;
}

struct Piece
{
  int width;
  int rows;
};
const Piece kKernelPieces[] = {{16, 3}, {48, 2}, {64, 4}, {640, 1}, {4096, 1}};
const Piece kScalarPieces[] = {{1, 2}, {15, 2}, {63, 3}, {64, 2}};

const float kOpacities[] = {0.0f, 0.3f, 0.5f, float(126.5 / 255.0), 0.7f, 1.0f};

// Runs check(path, width, rows, offset, inPlace, seed) over the pieces of
// both paths.
template<class Check>
void overPieces(Check check)
{
  std::uint32_t seed = 1;
  for (Path path : {Path::Kernel, Path::Scalar})
    for (const Piece& p : path == Path::Kernel ? std::vector<Piece>(std::begin(kKernelPieces), std::end(kKernelPieces))
                                               : std::vector<Piece>(std::begin(kScalarPieces), std::end(kScalarPieces)))
      for (std::size_t offset : {std::size_t(0), std::size_t(4)})
        for (bool inPlace : {false, true})
          check(path, p.width, p.rows, offset, inPlace, seed++);
}

} // namespace

TEST(AlphaUnionMembers, EveryMemberOnBothPaths)
{
  DataStorageTest::forEachCodeValue<3>([](ElementType D, ElementType A, ElementType B) {
    const MemberRun member = memberRun(Family::Union, D, A, B);
    overPieces([&](Path path, int width, int rows, std::size_t offset, bool inPlace, std::uint32_t seed) {
      const std::string fault = checkTwoInputPiece(
          D, A, B, width, rows, offset, inPlace, seed,
          [&](void* dst, const void* pa, const void* pb, const TileBlock* block) {
            member(path, dst, pa, pb, block, 1.0f);
          },
          [&](double va, double vb) { return stored(D, unionOf(fraction(A, va), fraction(B, vb)), path); },
          pathName(path));
      EXPECT_EQ(fault, "") << "<" << D << ", " << A << ", " << B << "> width " << width;
    });
  });
}

TEST(AlphaUnionOpacityMembers, EveryMemberOnBothPaths)
{
  DataStorageTest::forEachCodeValue<3>([](ElementType D, ElementType A, ElementType B) {
    const MemberRun member = memberRun(Family::UnionOpacity, D, A, B);
    overPieces([&](Path path, int width, int rows, std::size_t offset, bool inPlace, std::uint32_t seed) {
      const float op = kOpacities[seed % 6];
      const std::string fault = checkTwoInputPiece(
          D, A, B, width, rows, offset, inPlace, seed,
          [&](void* dst, const void* pa, const void* pb, const TileBlock* block) {
            member(path, dst, pa, pb, block, op);
          },
          [&](double va, double vb) {
            const float ob = fraction(B, vb) * op;
            const float s = fraction(A, va) + ob;
            const float p = fraction(A, va) * ob;
            return stored(D, s - p, path);
          },
          pathName(path));
      EXPECT_EQ(fault, "") << "<" << D << ", " << A << ", " << B << "> width " << width << " opacity " << op;
    });
  });
}

TEST(AlphaScaleMembers, EveryMemberOnBothPaths)
{
  DataStorageTest::forEachCodeValue<3>([](ElementType D, ElementType A, ElementType B) {
    const MemberRun member = memberRun(Family::Scale, D, A, B);
    overPieces([&](Path path, int width, int rows, std::size_t offset, bool, std::uint32_t seed) {
      const float op = kOpacities[seed % 6];
      const std::string fault = checkTwoInputPiece(
          D, D, B, width, rows, offset, false, seed,
          [&](void* dst, const void* pa, const void* pb, const TileBlock* block) {
            member(path, dst, pa, pb, block, op);
          },
          [&](double, double vb) {
            const ElementType W = B;
            return intoDestination(D, W, scaledB(B, vb, op, path), path);
          },
          pathName(path));
      EXPECT_EQ(fault, "") << "<" << D << ", " << B << "> width " << width << " opacity " << op;
    });
  });
}

TEST(AlphaUnion, EveryEightBitPairIsTheRoundedUnionOnBothPaths)
{
  for (int a = 0; a < 256; ++a) {
    std::uint8_t as[16], bs[16], k[16], s[16];
    for (int b0 = 0; b0 < 256; b0 += 16) {
      for (int i = 0; i < 16; ++i) {
        as[i] = std::uint8_t(a);
        bs[i] = std::uint8_t(b0 + i);
      }
      const TileBlock block{16, 1};
      AlphaUnionFn::apply<-1, -1, -1>(&block, k, as, bs);
      AlphaUnionFn::scalar<-1, -1, -1>(&block, s, as, bs);
      for (int i = 0; i < 16; ++i) {
        const long expected = std::lround(a + bs[i] - a * double(bs[i]) / 255.0);
        ASSERT_EQ(k[i], expected) << a << ", " << int(bs[i]);
        ASSERT_EQ(s[i], expected) << a << ", " << int(bs[i]);
      }
    }
  }
}

namespace {

// One value pair over a 16-wide row through the kernel and the scalar twin.
template<ElementType D, ElementType A, ElementType B>
std::pair<double, double> unionOnBoth(double a, double b)
{
  element_t<A> as[16];
  element_t<B> bs[16];
  element_t<D> k[16], s[16];
  for (int i = 0; i < 16; ++i) {
    as[i] = element_t<A>(a);
    bs[i] = element_t<B>(b);
  }
  const TileBlock block{16, 1};
  AlphaUnionFn::apply<D, A, B>(&block, k, as, bs);
  AlphaUnionFn::scalar<D, A, B>(&block, s, as, bs);
  return {double(k[0]), double(s[0])};
}

template<ElementType D, ElementType B>
std::pair<double, double> scaleOnBoth(double b, float opacity)
{
  element_t<B> bs[16];
  element_t<D> k[16], s[16];
  for (int i = 0; i < 16; ++i)
    bs[i] = element_t<B>(b);
  const TileBlock block{16, 1};
  AlphaScaleFn::apply<D, B>(&block, k, bs, opacity);
  AlphaScaleFn::scalar<D, B>(&block, s, bs, opacity);
  return {double(k[0]), double(s[0])};
}

using Both = std::pair<double, double>; // kernel, scalar twin

} // namespace

TEST(AlphaUnion, NamedValues)
{
  EXPECT_EQ((unionOnBoth<-1, -1, -1>(128, 128)), Both(192, 192));
  EXPECT_EQ((unionOnBoth<-1, -1, -1>(1, 1)), Both(2, 2));
  EXPECT_EQ((unionOnBoth<-1, -1, -1>(200, 100)), Both(222, 222));
  EXPECT_EQ((unionOnBoth<-1, -1, -1>(77, 33)), Both(100, 100));
  EXPECT_EQ((unionOnBoth<-1, -1, -1>(0, 0)), Both(0, 0));
  // Single precision in the stated order: 57034.502 is stored as 57034.
  EXPECT_EQ((unionOnBoth<-2, -2, -2>(52570, 22567)), Both(57034, 57034));
  EXPECT_EQ((unionOnBoth<-2, -2, -2>(9854, 48985)), Both(51474, 51474));
  EXPECT_EQ((unionOnBoth<-2, -2, -2>(32768, 32768)), Both(49152, 49152));
  EXPECT_EQ((unionOnBoth<-3, -3, -3>(0.25, 0.75)), Both(0.8125, 0.8125));
  EXPECT_EQ((unionOnBoth<-1, -3, -3>(0.25, 0.75)), Both(207, 207));
  EXPECT_EQ((unionOnBoth<-2, -3, -3>(0.25, 0.75)), Both(53247, 53247));
  // Out of range: saturated, not the low bits of 319 and 81919.
  EXPECT_EQ((unionOnBoth<-1, -3, -3>(1.5, 0.5)), Both(255, 255));
  EXPECT_EQ((unionOnBoth<-2, -3, -3>(1.5, 0.5)), Both(65535, 65535));
}

TEST(AlphaScale, NamedValues)
{
  EXPECT_EQ((scaleOnBoth<-1, -1>(255, 0.5f)), Both(128, 128));
  EXPECT_EQ((scaleOnBoth<-2, -1>(255, 0.5f)), Both(32896, 32896));
  EXPECT_EQ((scaleOnBoth<-3, -1>(255, 0.5f)), Both(double(128.0f * k255()), double(128.0f * k255())));
  EXPECT_EQ(float(scaleOnBoth<-3, -1>(255, 0.5f).first), 0.50196081f);
  EXPECT_EQ((scaleOnBoth<-2, -2>(65535, 0.5f)), Both(32768, 32768));
  EXPECT_EQ((scaleOnBoth<-1, -2>(65535, 0.5f)), Both(127, 127));
  EXPECT_EQ((scaleOnBoth<-1, -3>(1.0, 0.5f)), Both(128, 128));
  EXPECT_EQ((scaleOnBoth<-2, -3>(1.0, 0.5f)), Both(32768, 32768));
  EXPECT_EQ((scaleOnBoth<-3, -3>(1.0, 0.5f)), Both(0.5, 0.5));
  EXPECT_EQ((scaleOnBoth<-1, -3>(0.3, 0.5f)), Both(38, 38));
  // The opacity nearest 126.5/255 rounds to o8 126 in the kernel, 127 in the twin.
  EXPECT_EQ((scaleOnBoth<-1, -1>(255, float(126.5 / 255.0))), Both(126, 127));
  EXPECT_EQ((scaleOnBoth<-1, -1>(200, 1.0f)), Both(200, 200));
  EXPECT_EQ((scaleOnBoth<-2, -2>(40000, 1.0f)), Both(40000, 40000));
  EXPECT_EQ((scaleOnBoth<-1, -1>(200, 0.0f)), Both(0, 0));
}

TEST(AlphaUnionOpacity, TiesGoToEvenInTheKernelAndUpInTheTwin)
{
  struct Row
  {
    std::uint8_t b;
    int kernel, scalar;
  };
  for (Row r : {Row{1, 0, 1}, Row{5, 2, 3}, Row{9, 4, 5}, Row{3, 2, 2}}) {
    std::uint8_t as[16] = {}, bs[16], k[16], s[16];
    for (auto& v : bs)
      v = r.b;
    const TileBlock block{16, 1};
    AlphaUnionOpacityFn::apply<-1, -1, -1>(&block, k, as, bs, 0.5f);
    AlphaUnionOpacityFn::scalar<-1, -1, -1>(&block, s, as, bs, 0.5f);
    EXPECT_EQ(k[0], r.kernel) << int(r.b);
    EXPECT_EQ(s[0], r.scalar) << int(r.b);
  }
  // A 255 stays 255 for every B and opacity; B 255 at opacity 1 gives 255.
  for (int b = 0; b < 256; ++b)
    for (float op : kOpacities) {
      std::uint8_t as[16], bs[16], k[16];
      for (int i = 0; i < 16; ++i) {
        as[i] = 255;
        bs[i] = std::uint8_t(b);
      }
      const TileBlock block{16, 1};
      AlphaUnionOpacityFn::apply<-1, -1, -1>(&block, k, as, bs, op);
      ASSERT_EQ(k[0], 255) << b << " at " << op;
      for (int i = 0; i < 16; ++i) {
        as[i] = std::uint8_t(b);
        bs[i] = 255;
      }
      AlphaUnionOpacityFn::apply<-1, -1, -1>(&block, k, as, bs, 1.0f);
      ASSERT_EQ(k[0], 255) << b;
    }
}

}  // namespace file_AlphaKernelsTest
