// The normal blend's compositing kernels and their scalar twins: every
// member of the three families against the single-precision oracle on each
// path, on random tiles with groups of zero alphas, at the widths a kernel
// takes and the scalar loop's, aligned and not, in place and not; then the
// named values, the groups kept without reading x2, exact identities of
// 8-bit inputs and float inputs out of range.

#include "BlendOracle.h"
#include "datastorage/DataStorageTestSupport.h"

#include <gtest/gtest.h>

#include <cmath>
#include <cstdint>
#include <cstring>
#include <random>
#include <string>
#include <vector>

namespace file_BlendKernelsTest {

using namespace Orbel::DataStorage;
using BasicOpsOracle::Path;
using BasicOpsOracle::pathName;
using BlendOracle::Family;
using DataStorageTest::Buffer;
using DataStorageTest::NoAccessPages;

namespace {

const float k8 = BasicOpsOracle::k255();
const float k16 = BasicOpsOracle::k65535();
const float kNaN = std::nanf("");

bool sameValue(ElementType t, double got, double want)
{
  if (t != -3)
    return got == want;
  if (std::isnan(got) && std::isnan(want))
    return true;
  const float g = float(got), w = float(want);
  return std::memcmp(&g, &w, 4) == 0;
}

// The five planes of one call, rows `stride` elements apart: x1, a1, x2, a2
// and the destination, each `offset` bytes past a 64-byte boundary (the
// destination too, unless it is x1 itself).
struct Tile
{
  Tile(const ElementType codes[4], int stride, int rows, std::size_t offset, bool inPlace)
    : dstType(codes[0]), types{codes[1], codes[1], codes[2], codes[3]}, n(std::size_t(stride) * rows),
      inPlace(inPlace && codes[0] == codes[1])
  {
    for (int k = 0; k < 4; ++k) {
      values[k].assign(n, 0.0);
      bytes.emplace_back(n * elementSize(types[k]), k == 3 ? 0 : offset);
    }
    for (int k = 0; k < 4; ++k)
      write(k);
    dst.emplace_back(n * elementSize(dstType), offset);
    for (std::size_t i = 0; i < n; ++i)
      BasicOpsOracle::writeElement(dstType, dst[0].data(), int(i), dstType == -3 ? -7.0 : 7.0);
  }
  // Colours random with every edge; alphas by group of 16: all zero, zero in
  // some lanes, or random.
  void randomise(std::uint32_t seed)
  {
    std::mt19937 rng(seed);
    auto element = [&](ElementType t) -> double {
      if (t == -1)
        return BasicOpsOracle::randomElement<std::uint8_t>(rng);
      if (t == -2)
        return BasicOpsOracle::randomElement<std::uint16_t>(rng);
      return BasicOpsOracle::randomElement<float>(rng);
    };
    for (std::size_t g = 0; g < n; g += 16) {
      const unsigned pattern = rng() % 4;
      const unsigned zeroLanes = rng();
      for (std::size_t i = g; i < g + 16 && i < n; ++i) {
        values[0][i] = element(types[0]);
        values[2][i] = element(types[2]);
        const bool zero = pattern == 0 || (pattern == 1 && (zeroLanes >> (i - g)) & 1);
        values[1][i] = zero ? 0.0 : element(types[1]);
        values[3][i] = zero ? 0.0 : element(types[3]);
      }
    }
    for (int k = 0; k < 4; ++k)
      write(k);
  }
  void write(int k)
  {
    for (std::size_t i = 0; i < n; ++i)
      BasicOpsOracle::writeElement(types[k], bytes[k].data(), int(i), values[k][i]);
  }
  void* out() { return inPlace ? bytes[0].data() : dst[0].data(); }
  double result(std::size_t i) { return BasicOpsOracle::readElement(dstType, out(), int(i)); }

  ElementType dstType;
  ElementType types[4];
  std::size_t n;
  bool inPlace;
  std::vector<double> values[4];
  std::vector<Buffer> bytes;
  std::vector<Buffer> dst;
};

struct Piece
{
  int width, rows;
};
const Piece kKernelPieces[] = {{16, 3}, {32, 2}, {64, 4}, {640, 1}, {4096, 1}};
const Piece kScalarPieces[] = {{1, 2}, {15, 2}, {16, 1}, {17, 2}, {63, 3}, {64, 2}, {4096, 1}};

// The opacities and constant top alphas the sweep passes (0 gives whole
// groups of zero unions to the constant-alpha members).
float parameterFor(Family fam, std::uint32_t seed)
{
  static const float opacities[] = {0.3f, 0.5f, 0.7f, float(126.5 / 255.0), 1.0f};
  static const float constants[] = {0.0f, 100 * k8, 0.5f, 1.0f, 30001 * k16, 0.0f};
  return fam == Family::ConstAlpha ? constants[seed % 6] : opacities[seed % 5];
}

// One call of member `codes` of `fam` on one path over random planes: every
// element of the piece must be the oracle's, and nothing else may change.
// A tuple's member and its oracle, the only parts of the sweep that need the
// codes at compile time.
struct Tuple
{
  ElementType codes[4];
  void (*run)(Family, Path, const TileBlock*, float, void*, const void*, const void*, const void*, const void*);
  double (*expected)(Family, Path, float, double, double, double, double);
};

template<ElementType D, ElementType X1, ElementType X2, ElementType A2>
Tuple tuple()
{
  return Tuple{{D, X1, X2, A2}, &BlendOracle::run<D, X1, X2, A2>, &BlendOracle::expected<D, X1, X2, A2>};
}

std::string checkPiece(const Tuple& t, Family fam, Path path, Piece piece, std::size_t offset, bool inPlace,
                       std::uint32_t seed)
{
  const ElementType* codes = t.codes;
  const ElementType D = codes[0], X1 = codes[1], X2 = codes[2], A2 = codes[3];
  const int stride = piece.width > 64 ? piece.width : 64;
  Tile tile(codes, stride, piece.rows, offset, inPlace);
  tile.randomise(seed);
  const float p = parameterFor(fam, seed);
  std::vector<double> before(tile.n);
  for (std::size_t i = 0; i < tile.n; ++i)
    before[i] = tile.result(i);
  const TileBlock block{piece.width, piece.rows};
  t.run(fam, path, &block, p, tile.out(), tile.bytes[0].data(), tile.bytes[1].data(), tile.bytes[2].data(),
        tile.bytes[3].data());
  for (std::size_t i = 0; i < tile.n; ++i) {
    const bool inside = int(i % std::size_t(stride)) < piece.width;
    const double want = inside ? t.expected(fam, path, p, tile.values[0][i], tile.values[1][i], tile.values[2][i],
                                            tile.values[3][i])
                               : before[i];
    const double got = tile.result(i);
    if (!sameValue(D, got, want))
      return std::string(BlendOracle::familyName(fam)) + "<" + std::to_string(D) + ", " + std::to_string(X1) +
             ", " + std::to_string(X1) + ", " + std::to_string(X2) + ", " + std::to_string(A2) + "> " +
             pathName(path) + " width " + std::to_string(piece.width) + " offset " + std::to_string(offset) +
             (tile.inPlace ? " in place" : "") + " p " + std::to_string(p) + " element " + std::to_string(i) +
             ": x1 " + std::to_string(tile.values[0][i]) + ", a1 " + std::to_string(tile.values[1][i]) + ", x2 " +
             std::to_string(tile.values[2][i]) + ", a2 " + std::to_string(tile.values[3][i]) + " gave " +
             std::to_string(got) + ", expected " + std::to_string(want);
  }
  for (auto& b : tile.bytes)
    if (!b.tailIntact())
      return "an input written past its end";
  if (!tile.dst[0].tailIntact())
    return "written past the destination";
  return {};
}

struct FamilyRow
{
  const char* name;
  Family family;
};

void PrintTo(const FamilyRow& r, std::ostream* os)
{
  *os << r.name;
}

class BlendMembers : public testing::TestWithParam<FamilyRow>
{
};

TEST_P(BlendMembers, EveryMemberOnBothPathsMatchesTheDefinition)
{
  const Family fam = GetParam().family;
  std::uint32_t seed = 1;
  std::vector<Tuple> tuples;
  BlendOracle::forEachTuple([&](auto d, auto x1, auto x2, auto a2) {
    tuples.push_back(tuple<decltype(d)::value, decltype(x1)::value, decltype(x2)::value, decltype(a2)::value>());
  });
  // A fault ends its tuple's checks; the next tuple goes on.
  auto checkTuple = [&](const Tuple& t) {
    for (Path path : {Path::Kernel, Path::Scalar}) {
      const auto& pieces = path == Path::Kernel ? std::vector<Piece>(std::begin(kKernelPieces), std::end(kKernelPieces))
                                                : std::vector<Piece>(std::begin(kScalarPieces), std::end(kScalarPieces));
      for (const Piece& piece : pieces)
        for (std::size_t offset : {std::size_t(0), std::size_t(4)})
          for (bool inPlace : {false, true}) {
            const std::string fault = checkPiece(t, fam, path, piece, offset, inPlace, seed++);
            ASSERT_EQ(fault, "");
          }
    }
  };
  for (const Tuple& t : tuples)
    checkTuple(t);
}

INSTANTIATE_TEST_SUITE_P(Families, BlendMembers,
                         testing::Values(FamilyRow{"Alpha", Family::Alpha},
                                         FamilyRow{"AlphaOpacity", Family::AlphaOpacity},
                                         FamilyRow{"ConstAlpha", Family::ConstAlpha}),
                         [](const testing::TestParamInfo<FamilyRow>& info) { return std::string(info.param.name); });

// One element value (x1, a1, x2, a2) repeated over a 16-wide row through
// member `codes` on one path; every element must agree.
double blendOne(Family fam, const ElementType codes[4], Path path, float p, double x1, double a1, double x2,
                double a2)
{
  Tile tile(codes, 64, 1, 0, false);
  const double in[4] = {x1, a1, x2, a2};
  for (int k = 0; k < 4; ++k) {
    tile.values[k].assign(tile.n, in[k]);
    tile.write(k);
  }
  const TileBlock block{16, 1};
  BlendOracle::withTuple(codes, [&](auto d, auto c1, auto c2, auto ca2) {
    BlendOracle::run<decltype(d)::value, decltype(c1)::value, decltype(c2)::value, decltype(ca2)::value>(
        fam, path, &block, p, tile.out(), tile.bytes[0].data(), tile.bytes[1].data(), tile.bytes[2].data(),
        tile.bytes[3].data());
  });
  const double first = tile.result(0);
  for (int i = 1; i < 16; ++i)
    EXPECT_TRUE(sameValue(codes[0], tile.result(std::size_t(i)), first)) << i;
  return first;
}

struct ValueRow
{
  const char* name;
  Family family;
  ElementType codes[4]; // dst, x1 (and a1), x2, a2
  float p;              // opacity or constant top alpha
  double x1, a1, x2, a2;
  double kernel, scalar;
};

void PrintTo(const ValueRow& r, std::ostream* os)
{
  *os << r.name;
}

class BlendValues : public testing::TestWithParam<ValueRow>
{
};

TEST_P(BlendValues, KernelAndScalarTwinGiveTheirOwnValues)
{
  const ValueRow r = GetParam();
  const double k = blendOne(r.family, r.codes, Path::Kernel, r.p, r.x1, r.a1, r.x2, r.a2);
  const double s = blendOne(r.family, r.codes, Path::Scalar, r.p, r.x1, r.a1, r.x2, r.a2);
  EXPECT_TRUE(sameValue(r.codes[0], k, r.kernel)) << "kernel " << k << " (" << float(k) << "), expected "
                                                  << float(r.kernel);
  EXPECT_TRUE(sameValue(r.codes[0], s, r.scalar)) << "scalar twin " << s << " (" << float(s) << "), expected "
                                                  << float(r.scalar);
}

double bits(std::uint32_t b)
{
  return BasicOpsOracle::floatFromBits(b);
}

const float c100 = 100 * k8;
const Family A = Family::Alpha, AO = Family::AlphaOpacity, CA = Family::ConstAlpha;

INSTANTIATE_TEST_SUITE_P(
    Named, BlendValues,
    testing::Values(
        ValueRow{"AlphaEightBit", A, {-1, -1, -1, -1}, 1, 200, 128, 50, 64, 140, 140},
        ValueRow{"AlphaFloatIntoEightBit", A, {-1, -3, -3, -3}, 1, 0.25, 0.5, 0.75, 0.5, 149, 149},
        ValueRow{"AlphaTieEightBit", A, {-1, -1, -1, -1}, 1, 196, 68, 234, 156, 228, 229},
        ValueRow{"AlphaTieSixteenBit", A, {-2, -1, -1, -1}, 1, 187, 151, 62, 37, 40902, 40903},
        ValueRow{"AlphaHalfTopOverOpaqueBlack", A, {-2, -1, -1, -1}, 1, 0, 255, 255, 128, 32896, 32896},
        ValueRow{"AlphaFullColoursIntoFloat", A, {-3, -1, -1, -1}, 1, 255, 1, 255, 4, 1.0, bits(0x3F800001)},
        ValueRow{"AlphaNegativeTopColourIntoFloat", A, {-3, -3, -3, -3}, 1, 0, 0.5, -0.5, 1.0, -0.5, -0.5},
        ValueRow{"AlphaTopOfFullAlphaIsTopColour", A, {-2, -1, -1, -1}, 1, 17, 77, 201, 255, 201 * 257, 201 * 257},
        ValueRow{"AlphaNaNBaseAlphaIsFullScale", A, {-1, -3, -3, -3}, 1, 0.2, kNaN, 0.4, 0.5, 255, 0},
        ValueRow{"AlphaNaNTopAlphaIsFullScale", A, {-2, -1, -1, -3}, 1, 20, 30, 40, kNaN, 65535, 0},
        ValueRow{"AlphaNaNUnionIntoFloat", A, {-3, -3, -3, -3}, 1, 0.2, kNaN, 0.4, 0.5, 1.0, kNaN},
        ValueRow{"AlphaTopColourAboveOne", A, {-1, -3, -3, -3}, 1, 0.2, 0.5, 1.5, 1.0, 255, 255},
        ValueRow{"AlphaTopColourAboveOneSixteenBit", A, {-2, -3, -3, -3}, 1, 0.2, 0.0, 1.5, 1.0, 65535, 65535},
        ValueRow{"AlphaTopColourAboveOneIntoFloat", A, {-3, -3, -3, -3}, 1, 0.2, 0.0, 2.0, 1.0, 1.0, 2.0},
        ValueRow{"AlphaSlightlyNegativeTopColourSaturates", A, {-1, -3, -3, -3}, 1, 0.2, 0.5, -0.004, 1.0, 0, 0},
        ValueRow{"AlphaSlightlyNegativeSixteenBit", A, {-2, -3, -3, -3}, 1, 0.2, 0.0, -0.004, 1.0, 0, 0},
        ValueRow{"OpacityOrderOfTheProduct", AO, {-1, -1, -1, -1}, 0.7f, 206, 210, 253, 180, 232, 232},
        ValueRow{"OpacityTieEightBit", AO, {-1, -1, -1, -1}, 0.5f, 0, 255, 1, 255, 0, 1},
        ValueRow{"OpacityHalfIntoSixteenBit", AO, {-2, -1, -1, -1}, 0.5f, 100, 255, 200, 255, 38550, 38550},
        ValueRow{"OpacitySixteenBit", AO, {-2, -2, -2, -2}, 0.5f, 1000, 65535, 60000, 65535, 30500, 30500},
        ValueRow{"OpacityTieSixteenBit", AO, {-2, -1, -1, -1}, 0.5f, 0, 10, 56, 210, 13628, 13629},
        ValueRow{"OpacityHalfIntoFloat", AO, {-3, -1, -1, -1}, 0.5f, 0, 255, 255, 255, 0.5, 0.5},
        ValueRow{"OpacityNumeratorBelowUnionIntoFloat", AO, {-3, -1, -1, -1}, 0.5f, 255, 1, 255, 1,
                 bits(0x3F7FFFFF), bits(0x3F7FFFFF)},
        ValueRow{"OpacityNumeratorAboveUnionIntoFloat", AO, {-3, -1, -1, -1}, 0.5f, 255, 1, 255, 8, 1.0,
                 bits(0x3F800001)},
        ValueRow{"OpacityOneUnitAboveHalfFactor", AO, {-3, -1, -1, -1}, 0.5f, 0, 255, 1, 255, bits(0x3B008081),
                 bits(0x3B008081)},
        ValueRow{"ConstEightBitBelow", CA, {-1, -1, -1, -1}, c100, 200, 128, 50, 0, 116, 116},
        ValueRow{"ConstSixteenBitBelow", CA, {-2, -1, -1, -1}, c100, 200, 128, 50, 0, 29719, 29719},
        ValueRow{"ConstFloatBelow", CA, {-3, -1, -1, -1}, c100, 200, 128, 50, 0, bits(0x3EE82E89), bits(0x3EE82E89)},
        ValueRow{"ConstEightBitOverBlack", CA, {-1, -1, -1, -2}, c100, 0, 255, 255, 0, 100, 100},
        ValueRow{"ConstSixteenBitOverBlack", CA, {-2, -1, -1, -3}, c100, 0, 255, 255, 0, 25700, 25700},
        ValueRow{"ConstFloatOverBlack", CA, {-3, -1, -1, -1}, c100, 0, 255, 255, 0, bits(0x3EC8C8CB),
                 bits(0x3EC8C8CB)},
        ValueRow{"ConstEightBitBlackOverWhite", CA, {-1, -1, -1, -1}, c100, 255, 255, 0, 0, 155, 155},
        ValueRow{"ConstSixteenBitBlackOverWhite", CA, {-2, -1, -1, -1}, c100, 255, 255, 0, 0, 39835, 39835},
        ValueRow{"ConstFloatBlackOverWhite", CA, {-3, -1, -1, -1}, c100, 255, 255, 0, 0, bits(0x3F1B9B9C),
                 bits(0x3F1B9B9C)},
        ValueRow{"ConstEightBitOpaqueBase", CA, {-1, -1, -1, -1}, c100, 200, 255, 0, 0, 122, 122},
        ValueRow{"ConstSixteenBitOpaqueBase", CA, {-2, -1, -1, -1}, c100, 200, 255, 0, 0, 31243, 31243},
        ValueRow{"ConstFloatOpaqueBase", CA, {-3, -1, -1, -1}, c100, 200, 255, 0, 0, bits(0x3EF4173C),
                 bits(0x3EF4173C)},
        ValueRow{"ConstEightBitThinBase", CA, {-1, -1, -1, -1}, c100, 50, 32, 150, 0, 134, 134},
        ValueRow{"ConstSixteenBitThinBase", CA, {-2, -1, -1, -1}, c100, 50, 32, 150, 0, 34365, 34365},
        ValueRow{"ConstFloatThinBase", CA, {-3, -1, -1, -1}, c100, 50, 32, 150, 0, bits(0x3F063DA2),
                 bits(0x3F063DA2)},
        ValueRow{"ConstEightBitNoBase", CA, {-1, -1, -1, -1}, c100, 200, 0, 50, 0, 50, 50},
        ValueRow{"ConstSixteenBitNoBase", CA, {-2, -1, -1, -1}, c100, 200, 0, 50, 0, 12850, 12850},
        ValueRow{"ConstFloatNoBase", CA, {-3, -1, -1, -1}, c100, 200, 0, 50, 0, bits(0x3E48C8CA), bits(0x3E48C8CA)},
        ValueRow{"ConstNegativeBaseAlphaGivesZeroUnion", CA, {-1, -3, -3, -3}, 0.5f, 0.25, -1.0, 0.75, 0, 64, 64},
        ValueRow{"ConstFloatTopColourAboveUnion", CA, {-1, -1, -3, -1}, 0.5f, 100, 255, 2.0, 0, 255, 255},
        ValueRow{"ConstFloatTopColourBelowUnion", CA, {-1, -1, -3, -1}, 0.5f, 100, 255, 1.5, 0, 241, 241},
        ValueRow{"ConstNaNConstantIsFullScale", CA, {-2, -1, -1, -1}, kNaN, 100, 0, 50, 0, 65535, 0},
        ValueRow{"ConstFloatOneAboveUnionIntoFloat", CA, {-3, -1, -1, -1}, 1.0f, 0, 96, 77, 0, bits(0x3E9A9A9C),
                 bits(0x3E9A9A9C)}),
    [](const testing::TestParamInfo<ValueRow>& info) { return std::string(info.param.name); });

// Keeping x1 where every union of a group is 0: the x2 plane is memory that
// faults on any access, so a kernel that read it would crash.
struct KeepRow
{
  const char* name;
  ElementType codes[4];
  double x1, kept;
};

void PrintTo(const KeepRow& r, std::ostream* os)
{
  *os << r.name;
}

class BlendKeep : public testing::TestWithParam<KeepRow>
{
};

TEST_P(BlendKeep, AllZeroGroupKeepsX1WithoutReadingX2)
{
  const KeepRow r = GetParam();
  NoAccessPages never(4096 * 4);
  ASSERT_NE(never.data(), nullptr);
  for (Family fam : {Family::Alpha, Family::AlphaOpacity, Family::ConstAlpha}) {
    Tile tile(r.codes, 64, 2, 0, false);
    tile.values[0].assign(tile.n, r.x1);
    tile.write(0);
    const TileBlock block{64, 2};
    BlendOracle::withTuple(r.codes, [&](auto d, auto c1, auto c2, auto ca2) {
      BlendOracle::run<decltype(d)::value, decltype(c1)::value, decltype(c2)::value, decltype(ca2)::value>(
          fam, Path::Kernel, &block, fam == Family::ConstAlpha ? 0.0f : 0.6f, tile.out(), tile.bytes[0].data(),
          tile.bytes[1].data(), never.data(), tile.bytes[3].data());
    });
    for (std::size_t i = 0; i < tile.n; ++i)
      ASSERT_TRUE(sameValue(r.codes[0], tile.result(i), r.kept))
          << BlendOracle::familyName(fam) << " element " << i << " gave " << tile.result(i);
  }
}

INSTANTIATE_TEST_SUITE_P(
    Conversions, BlendKeep,
    testing::Values(KeepRow{"SixteenBitFullIntoEightBit", {-1, -2, -1, -2}, 65535, 255},
                    KeepRow{"SixteenBit128IntoEightBit", {-1, -2, -3, -1}, 128, 0},
                    KeepRow{"SixteenBit130IntoEightBit", {-1, -2, -2, -2}, 130, 1},
                    KeepRow{"FloatHalfIntoEightBitTiesToEven", {-1, -3, -1, -3}, 0.5, 128},
                    KeepRow{"FloatAboveOneSaturatesInEightBit", {-1, -3, -3, -3}, 2.0, 255},
                    KeepRow{"FloatNegativeSaturatesInSixteenBit", {-2, -3, -1, -1}, -0.25, 0},
                    KeepRow{"EightBitIntoSixteenBit", {-2, -1, -2, -1}, 187, 48059},
                    KeepRow{"FloatHalfIntoSixteenBit", {-2, -3, -3, -2}, 0.5, 32768},
                    KeepRow{"EightBitIntoFloatIsTheLoaderValue", {-3, -1, -1, -1}, 3, double(3.0f * k8)},
                    KeepRow{"SixteenBitIntoFloat", {-3, -2, -2, -3}, 32768, double(32768.0f * k16)},
                    KeepRow{"FloatNaNKeptAsIs", {-3, -3, -2, -1}, kNaN, kNaN}),
    [](const testing::TestParamInfo<KeepRow>& info) { return std::string(info.param.name); });

// The constant-alpha members never read a2: it only takes part in the
// alignment test.
TEST(BlendConstAlpha, NeverReadsTheTopAlphaPlane)
{
  NoAccessPages never(4096 * 4);
  ASSERT_NE(never.data(), nullptr);
  const ElementType codes[4] = {-1, -1, -1, -3};
  Tile tile(codes, 64, 4, 0, false);
  tile.randomise(7);
  const TileBlock block{64, 4};
  BlendOracle::run<-1, -1, -1, -3>(Family::ConstAlpha, Path::Kernel, &block, 0.25f, tile.out(), tile.bytes[0].data(),
                                   tile.bytes[1].data(), tile.bytes[2].data(), never.data());
  for (std::size_t i = 0; i < tile.n; ++i)
    ASSERT_EQ(tile.result(i), (BlendOracle::expected<-1, -1, -1, -3>(Family::ConstAlpha, Path::Kernel, 0.25f,
                                                                      tile.values[0][i], tile.values[1][i],
                                                                      tile.values[2][i], 0)))
        << i;
}

// In a group where only some unions are 0, exactly those lanes keep x1,
// even under a top colour that would give another value (NaN, full scale).
TEST(BlendAlpha, ZeroUnionLanesKeepX1InAMixedGroup)
{
  for (Path path : {Path::Kernel, Path::Scalar}) {
    float x1[16], a1[16], x2[16], a2[16];
    std::uint8_t d8[16];
    std::uint16_t d16[16];
    float df[16];
    for (int i = 0; i < 16; ++i) {
      x1[i] = 0.25f;
      x2[i] = i % 3 == 0 ? kNaN : 1.0f;
      const bool zero = (0x5A0Fu >> i) & 1;
      a1[i] = zero ? 0.0f : 0.5f;
      a2[i] = zero ? (i % 2 ? -0.0f : 0.0f) : 0.5f;
    }
    const TileBlock block{16, 1};
    BlendOracle::run<-1, -3, -3, -3>(Family::Alpha, path, &block, 1, d8, x1, a1, x2, a2);
    BlendOracle::run<-2, -3, -3, -3>(Family::Alpha, path, &block, 1, d16, x1, a1, x2, a2);
    BlendOracle::run<-3, -3, -3, -3>(Family::Alpha, path, &block, 1, df, x1, a1, x2, a2);
    for (int i = 0; i < 16; ++i) {
      const bool zero = (0x5A0Fu >> i) & 1;
      SCOPED_TRACE(std::string(pathName(path)) + " lane " + std::to_string(i));
      if (zero) {
        EXPECT_EQ(d8[i], 64); // 63.75
        EXPECT_EQ(d16[i], 16384);
        EXPECT_EQ(df[i], 0.25f);
      } else if (!std::isnan(x2[i])) {
        // f = 0.75, n = 0.5 x 0.125 + 0.5 = 0.5625: 0.75 exactly.
        EXPECT_EQ(d8[i], 191); // 191.25
        EXPECT_EQ(d16[i], 49151);
        EXPECT_EQ(df[i], 0.75f);
      } else if (path == Path::Kernel) {
        EXPECT_EQ(d8[i], 255);
        EXPECT_EQ(d16[i], 65535);
        EXPECT_EQ(df[i], 1.0f);
      }
    }
  }
}

// Exact identities of 8-bit inputs on both paths, over every x1 and base
// alpha: a top alpha of 255 gives x2 (x 257 into 16 bits), a top alpha of 0
// over a base alpha above 0 gives x1, equal colours give that colour.
TEST(BlendAlpha, EightBitIdentities)
{
  for (Path path : {Path::Kernel, Path::Scalar}) {
    std::uint8_t x1[4096], a1[4096], x2[4096], full[4096], none[4096], d8[4096];
    std::uint16_t d16[4096];
    for (int x = 0; x < 256; ++x) {
      for (int a = 0; a < 16; ++a) {
        const int i = x * 16 + a;
        x1[i] = std::uint8_t(x);
        x2[i] = std::uint8_t((255 - x) ^ a);
        full[i] = 255;
        none[i] = 0;
      }
    }
    const TileBlock block{4096, 1};
    for (int a0 = 0; a0 < 256; a0 += 16) {
      for (int i = 0; i < 4096; ++i)
        a1[i] = std::uint8_t(a0 + i % 16);
      BlendOracle::run<-1, -1, -1, -1>(Family::Alpha, path, &block, 1, d8, x1, a1, x2, full);
      BlendOracle::run<-2, -1, -1, -1>(Family::Alpha, path, &block, 1, d16, x1, a1, x2, full);
      for (int i = 0; i < 4096; ++i) {
        ASSERT_EQ(d8[i], x2[i]) << pathName(path) << " a2 255, x1 " << int(x1[i]) << ", a1 " << int(a1[i]);
        ASSERT_EQ(d16[i], x2[i] * 257) << pathName(path) << " a2 255, x1 " << int(x1[i]) << ", a1 " << int(a1[i]);
      }
      BlendOracle::run<-1, -1, -1, -1>(Family::Alpha, path, &block, 1, d8, x1, a1, x2, none);
      BlendOracle::run<-2, -1, -1, -1>(Family::Alpha, path, &block, 1, d16, x1, a1, x2, none);
      for (int i = 0; i < 4096; ++i) {
        ASSERT_EQ(d8[i], x1[i]) << pathName(path) << " a2 0, x1 " << int(x1[i]) << ", a1 " << int(a1[i]);
        ASSERT_EQ(d16[i], x1[i] * 257) << pathName(path) << " a2 0, x1 " << int(x1[i]) << ", a1 " << int(a1[i]);
      }
      // Equal colours under every top alpha.
      BlendOracle::run<-1, -1, -1, -1>(Family::Alpha, path, &block, 1, d8, x1, a1, x1, a1 + 0);
      for (int i = 0; i < 4096; ++i)
        ASSERT_EQ(d8[i], x1[i]) << pathName(path) << " equal colours, x1 " << int(x1[i]) << ", a1 " << int(a1[i]);
    }
  }
}

// With the constant top alpha 0 an 8-bit destination receives x1 and with 1
// it receives x2, exactly, for every x1, base alpha and x2 tried.
TEST(BlendConstAlpha, ConstantZeroGivesX1AndOneGivesX2)
{
  for (Path path : {Path::Kernel, Path::Scalar}) {
    std::uint8_t x1[4096], a1[4096], x2[4096], d8[4096];
    for (int i = 0; i < 4096; ++i) {
      x1[i] = std::uint8_t(i >> 4);
      x2[i] = std::uint8_t(i * 37 + 11);
    }
    const TileBlock block{4096, 1};
    for (int a0 = 0; a0 < 256; a0 += 16) {
      for (int i = 0; i < 4096; ++i)
        a1[i] = std::uint8_t(a0 + i % 16);
      BlendOracle::run<-1, -1, -1, -1>(Family::ConstAlpha, path, &block, 0.0f, d8, x1, a1, x2, a1);
      for (int i = 0; i < 4096; ++i)
        ASSERT_EQ(d8[i], x1[i]) << pathName(path) << " c 0, a1 " << int(a1[i]);
      BlendOracle::run<-1, -1, -1, -1>(Family::ConstAlpha, path, &block, 1.0f, d8, x1, a1, x2, a1);
      for (int i = 0; i < 4096; ++i)
        ASSERT_EQ(d8[i], x2[i]) << pathName(path) << " c 1, a1 " << int(a1[i]);
    }
  }
}

// At an opacity of exactly 1 the opacity members write what the
// per-element-alpha members write, byte for byte, on random tiles.
TEST(BlendAlphaOpacity, OpacityOneIsTheAlphaMember)
{
  std::uint32_t seed = 500;
  std::vector<Tuple> tuples;
  BlendOracle::forEachTuple([&](auto d, auto x1, auto x2, auto a2) {
    tuples.push_back(tuple<decltype(d)::value, decltype(x1)::value, decltype(x2)::value, decltype(a2)::value>());
  });
  // A fault ends its tuple's checks; the next tuple goes on.
  auto checkTuple = [&](const Tuple& t) {
    const ElementType* codes = t.codes;
    const ElementType D = codes[0], X1 = codes[1], X2 = codes[2], A2 = codes[3];
    for (Path path : {Path::Kernel, Path::Scalar}) {
      Tile one(codes, 64, 4, 0, false), other(codes, 64, 4, 0, false);
      one.randomise(seed);
      other.randomise(seed++);
      const TileBlock block{64, 4};
      t.run(Family::AlphaOpacity, path, &block, 1.0f, one.out(), one.bytes[0].data(), one.bytes[1].data(),
            one.bytes[2].data(), one.bytes[3].data());
      t.run(Family::Alpha, path, &block, 0.0f, other.out(), other.bytes[0].data(), other.bytes[1].data(),
            other.bytes[2].data(), other.bytes[3].data());
      ASSERT_EQ(std::memcmp(one.out(), other.out(), one.n * elementSize(D)), 0)
          << "<" << D << ", " << X1 << ", " << X2 << ", " << A2 << "> " << pathName(path);
    }
  };
  for (const Tuple& t : tuples)
    checkTuple(t);
}

} // namespace

}  // namespace file_BlendKernelsTest
