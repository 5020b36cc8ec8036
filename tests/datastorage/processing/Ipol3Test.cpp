// Interpolation by a weight plane: the weight forms, the classify table and
// the mode word it leaves for process, every member in each of the three
// modes on the path the kernel choice rule picks (and with the scalar path
// forced) against the interpolation oracle, and the named values.

#include "ProcessingTestSupport.h"
#include "datastorage/DataStorageTestSupport.h"
#include "datastorage/processing/DataProcessing_ipol3.h"
#include "datastorage/simd/LerpOracle.h"

#include <gtest/gtest.h>

#include <cmath>
#include <random>
#include <string>
#include <vector>

namespace file_Ipol3Test {

using namespace ProcessingTest;
using DataStorageTest::Buffer;
using DataStorageTest::ScalarForced;
using LerpOracle::Family;
using LerpOracle::Path;

namespace {

const float kNaN = std::nanf("");

TEST(Ipol3Parameter, WeightFormsInEachWorkingType)
{
  DataProcessing_ipol3<-1, -1, -1, -1> op8;
  DataProcessing_ipol3<-1, -1, -1, -2> op16; // a 16-bit mask alone makes the 16-bit weight
  DataProcessing_ipol3<-2, -3, -3, -3> opf;
  EXPECT_EQ(op8.weight(), 255);
  EXPECT_EQ(op16.weight(), 65535);
  EXPECT_EQ(opf.weight(), 1.0f);
  EXPECT_EQ(op8.rawParameter(), 1.0f);
  EXPECT_TRUE(op8.isTrivial() && op16.isTrivial() && opf.isTrivial());
  struct Row
  {
    float p;
    int w8, w16;
    float wf;
  };
  for (const Row& r : {Row{0.5f, 128, 32768, 0.5f}, Row{0.001f, 0, 66, 0.001f}, Row{0.999f, 255, 65469, 0.999f},
                       Row{-0.25f, 0, 0, 0.0f}, Row{1.5f, 255, 65535, 1.0f}}) {
    op8.setParameter(r.p);
    op16.setParameter(r.p);
    opf.setParameter(r.p);
    EXPECT_EQ(op8.weight(), r.w8) << r.p;
    EXPECT_EQ(op16.weight(), r.w16) << r.p;
    EXPECT_EQ(opf.weight(), r.wf) << r.p;
    EXPECT_EQ(op8.rawParameter(), r.p);
    EXPECT_EQ(op8.isTrivial(), r.w8 == 0 || r.w8 == 255) << r.p;
    EXPECT_EQ(op16.isTrivial(), r.w16 == 0 || r.w16 == 65535) << r.p;
  }
  opf.setParameter(kNaN);
  EXPECT_TRUE(std::isnan(opf.weight()));
  EXPECT_FALSE(opf.isTrivial());
}

struct ClassifyRow
{
  const char* name;
  float p;
  bool uniformA, uniformB;
  bool uniformM;
  double m; // M's value when uniform
  int answer;
  int mode;
};

class Ipol3Classify : public testing::TestWithParam<ClassifyRow>
{
};

// On <-1, -1, -1, -1> and <-1, -3, -3, -3> (float M); mode 0 stays where no
// mode is written.
TEST_P(Ipol3Classify, AnswersAndModes)
{
  const ClassifyRow r = GetParam();
  const std::uint8_t a = 10, b = 20, m8 = std::uint8_t(r.m);
  const float af = 0.1f, bf = 0.2f, mf = float(r.m);
  DataProcessing_ipol3<-1, -1, -1, -1> op;
  DataProcessing_ipol3<-1, -3, -3, -3> opf;
  op.setParameter(r.p);
  opf.setParameter(r.p);
  if (r.m == std::floor(r.m) && r.m <= 255) {
    EXPECT_EQ(op.classify(r.uniformA ? &a : nullptr, r.uniformB ? &b : nullptr, r.uniformM ? &m8 : nullptr),
              r.answer)
        << "8-bit";
    EXPECT_EQ(op.mode(), r.mode) << "8-bit";
  }
  const float mFloat = r.m > 1.0 ? float(r.m / 255.0) : mf;
  EXPECT_EQ(opf.classify(r.uniformA ? &af : nullptr, r.uniformB ? &bf : nullptr, r.uniformM ? &mFloat : nullptr),
            r.answer)
      << "float";
  EXPECT_EQ(opf.mode(), r.mode) << "float";
}

INSTANTIATE_TEST_SUITE_P(
    Rows, Ipol3Classify,
    testing::Values(ClassifyRow{"ZeroWeightIsA", 0.0f, true, true, true, 128, 1, 0},
                    ClassifyRow{"ZeroWeightIsAWithMaskVarying", 0.0f, false, false, false, 0, 1, 0},
                    ClassifyRow{"FullWeightVaryingMaskIsMaskMode", 1.0f, true, true, false, 0, 0, 1},
                    ClassifyRow{"PartWeightVaryingMaskIsMaskAndWeight", 0.5f, true, true, false, 0, 0, 0},
                    ClassifyRow{"ZeroMaskIsA", 0.5f, false, true, true, 0, 1, 0},
                    ClassifyRow{"FullMaskAndWeightIsB", 1.0f, false, false, true, 255, 2, 0},
                    ClassifyRow{"FullMaskPartWeightIsConstant", 0.5f, false, false, true, 255, 0, 2},
                    ClassifyRow{"AllUniformIsOneValue", 0.5f, true, true, true, 100, -1, 2},
                    ClassifyRow{"AUniformOnlyIsConstantPiece", 0.5f, true, false, true, 100, 0, 2},
                    ClassifyRow{"NearlyFullFloatMaskIsNotFull", 1.0f, true, true, true, 0.9999999, -1, 2},
                    ClassifyRow{"NaNMaskIsNeitherZeroNorFull", 1.0f, false, false, true, std::nan(""), 0, 2}),
    [](const testing::TestParamInfo<ClassifyRow>& info) { return std::string(info.param.name); });

TEST(Ipol3Classify, AWideMaskIsFullOnlyAt65535)
{
  DataProcessing_ipol3<-1, -1, -1, -2> op;
  const std::uint16_t nearly = 65534, full = 65535;
  EXPECT_EQ(op.classify(nullptr, nullptr, &nearly), 0);
  EXPECT_EQ(op.mode(), 2);
  EXPECT_EQ(op.classify(nullptr, nullptr, &full), 2);
}

// The planes of one member, filled with random values and edges.
struct Planes
{
  Planes(ElementType a, ElementType b, ElementType m, ElementType d, std::size_t n, std::uint32_t seed)
    : va(values(a, n, seed)), vb(values(b, n, seed + 1)), vm(values(m, n, seed + 2)),
      pa(n * elementSize(a), 0), pb(n * elementSize(b), 0), pm(n * elementSize(m), 0), pd(n * elementSize(d), 0, 0)
  {
    for (std::size_t i = 0; i < n; ++i) {
      BasicOpsOracle::writeElement(a, pa.data(), int(i), va[i]);
      BasicOpsOracle::writeElement(b, pb.data(), int(i), vb[i]);
      BasicOpsOracle::writeElement(m, pm.data(), int(i), vm[i]);
    }
  }
  static std::vector<double> values(ElementType t, std::size_t n, std::uint32_t seed)
  {
    std::mt19937 rng(seed);
    std::vector<double> v(n);
    std::uniform_int_distribution<int> u(0, t == -1 ? 255 : 65535);
    std::uniform_real_distribution<float> f(-0.05f, 1.05f);
    for (double& x : v)
      x = t == -3 ? double(f(rng)) : double(u(rng));
    v[0] = 0;
    v[1] = t == -3 ? 1.0 : t == -1 ? 255 : 65535;
    if (t == -3)
      v[2] = LerpOracle::exactTie(126, 255);
    return v;
  }
  std::vector<double> va, vb, vm;
  Buffer pa, pb, pm, pd;
};

MemberByCodes newMember(ElementType d, ElementType a, ElementType b, ElementType m)
{
  MemberByCodes member;
  LerpOracle::forEachMember<Family::Mask>([&](auto dc, auto ac, auto bc, auto mc) {
    constexpr ElementType D = decltype(dc)::value, A = decltype(ac)::value, B = decltype(bc)::value,
                          M = decltype(mc)::value;
    if (D == d && A == a && B == b && M == m) {
      using Op = DataProcessing_ipol3<D, A, B, M>;
      member.op = BaseDataProcessing::ptr_t(new Op);
      member.w = Op::WeightCode;
      member.weightOf = [](const BaseDataProcessing& o) { return double(static_cast<const Op&>(o).weight()); };
      member.stateOf = [](const BaseDataProcessing& o) { return int(static_cast<const Op&>(o).mode()); };
    }
  });
  return member;
}

void checkMember(ElementType D, ElementType A, ElementType B, ElementType M, int mode, float p, int width, int rows)
{
  const MemberByCodes member = newMember(D, A, B, M);
  BaseDataProcessing& op = *member.op;
  const ElementType W = member.w;
  op.setParameter(p);
  const bool kernel = width >= 2 && width % 16 == 0 && cpuSimdLevel() > 0 && !isScalarPathForced();
  const Path path = kernel ? Path::Kernel : Path::Scalar;
  const int stride = width > 64 ? width : 64;
  const std::size_t n = std::size_t(stride * rows);
  Planes planes(A, B, M, D, n, std::uint32_t(width + 1000 * mode + 100 * D + 10 * A + 3 * B + M));
  double c = 0;
  if (mode == 2) {
    // A uniform M, as classify sees it.
    planes.vm.assign(n, planes.vm[5]);
    for (std::size_t i = 0; i < n; ++i)
      BasicOpsOracle::writeElement(M, planes.pm.data(), int(i), planes.vm[i]);
    alignas(8) unsigned char m0[8];
    BasicOpsOracle::writeElement(M, m0, 0, planes.vm[0]);
    const int answer = op.classify(nullptr, planes.pb.data(), m0);
    if (answer != 0)
      return; // a uniform M of 0 or full: nothing to compute
    c = LerpOracle::weightTimesMask(W, member.weight(), LerpOracle::convert(W, M, planes.vm[0], Path::Scalar));
  } else if (mode == 1) {
    op.setParameter(1.0f);
    ASSERT_EQ(op.classify(nullptr, nullptr, nullptr), 0);
  }
  ASSERT_EQ(member.state(), mode);
  const TileBlock block{width, rows};
  op.process(planes.pd.data(), planes.pa.data(), planes.pb.data(), planes.pm.data(), &block, 0);
  EXPECT_EQ(member.state(), 0);
  const double w = member.weight();
  for (int r = 0; r < rows; ++r)
    for (int i = 0; i < width; ++i) {
      const std::size_t at = std::size_t(r * stride + i);
      const double a = planes.va[at], b = planes.vb[at], m = planes.vm[at];
      const double want = mode == 1   ? LerpOracle::expected(Family::Mask, D, A, B, M, path, 0, a, b, m)
                          : mode == 2 ? LerpOracle::expected(Family::Const, D, A, B, W, path, c, a, b, 0)
                                      : LerpOracle::expected(Family::MaskOpacity, D, A, B, M, path, w, a, b, m);
      const double got = BasicOpsOracle::readElement(D, planes.pd.data(), int(at));
      if (!(got == want || (std::isnan(got) && std::isnan(want)))) {
        ADD_FAILURE() << "ipol3<" << D << ", " << A << ", " << B << ", " << M << "> mode " << mode << " "
                      << BasicOpsOracle::pathName(path) << " p " << p << " width " << width << " element " << at
                      << ": A " << a << ", B " << b << ", M " << m << " gave " << got << ", expected " << want;
        return;
      }
    }
}

void checkEveryMember()
{
  DataStorageTest::forEachCodeValue<4>([](ElementType d, ElementType a, ElementType b, ElementType m) {
    for (int mode : {0, 1, 2}) {
      for (int width : {1, 15, 16, 17, 64})
        checkMember(d, a, b, m, mode, mode == 1 ? 1.0f : 0.6f, width, 3);
      checkMember(d, a, b, m, mode, 0.3f, 4096, 1);
    }
  });
}

} // namespace

TEST(Ipol3Members, EveryMemberInEveryModeOnThePathTheRulePicks)
{
  checkEveryMember();
}

TEST(Ipol3Members, EveryMemberInEveryModeWithTheScalarPathForced)
{
  ScalarForced forced(true);
  checkEveryMember();
}

TEST(Ipol3Process, TheModeIsZeroAfterEveryProcessAlsoWithoutRows)
{
  DataProcessing_ipol3<-1, -1, -1, -1> op;
  op.setParameter(0.5f);
  std::uint8_t d[64] = {}, a[64] = {}, b[64] = {}, m[64] = {};
  const std::uint8_t m0 = 100;
  for (int rows : {0, -1, 1}) {
    ASSERT_EQ(op.classify(nullptr, nullptr, &m0), 0);
    ASSERT_EQ(op.mode(), 2);
    const TileBlock block{16, rows};
    op.process(d, a, b, m, &block, 0);
    EXPECT_EQ(op.mode(), 0) << rows;
  }
  op.setParameter(1.0f);
  ASSERT_EQ(op.classify(nullptr, nullptr, nullptr), 0);
  ASSERT_EQ(op.mode(), 1);
  const TileBlock none{0, 0};
  op.process(d, a, b, m, &none, 0);
  EXPECT_EQ(op.mode(), 0);
}

struct Ipol3ValueRow
{
  const char* name;
  int codes[4];
  float p;
  double a, b, m;
  bool uniformM; // constant mode when the weight is not full
  double expected;
  // Where a float input lies exactly halfway between two integer steps the
  // kernel's value (ties to even) differs; NaN when it does not.
  double kernel = std::nan("");
};

class Ipol3Values : public testing::TestWithParam<Ipol3ValueRow>
{
};

// Through classify (as the driver calls it) and process, at width 16 and at
// width 17, so that both paths give the value.
TEST_P(Ipol3Values, ClassifyThenProcessStoresTheValue)
{
  const Ipol3ValueRow r = GetParam();
  const ElementType D = r.codes[0], A = r.codes[1], B = r.codes[2], M = r.codes[3];
  for (int width : {16, 17}) {
    const MemberByCodes member = newMember(D, A, B, M);
    ASSERT_TRUE(member.op) << "no member for these codes";
    BaseDataProcessing& op = *member.op;
    op.setParameter(r.p);
    Buffer pa(256, 0), pb(256, 0), pm(256, 0), pd(256, 0, 0);
    for (int i = 0; i < 64; ++i) {
      BasicOpsOracle::writeElement(A, pa.data(), i, r.a);
      BasicOpsOracle::writeElement(B, pb.data(), i, r.b);
      BasicOpsOracle::writeElement(M, pm.data(), i, r.m);
    }
    ASSERT_EQ(op.classify(nullptr, nullptr, r.uniformM ? pm.data() : nullptr), 0);
    const TileBlock block{width, 1};
    op.process(pd.data(), pa.data(), pb.data(), pm.data(), &block, 0);
    const bool kernel = width == 16 && cpuSimdLevel() > 0;
    const double want = kernel && !std::isnan(r.kernel) ? r.kernel : r.expected;
    for (int i = 0; i < width; ++i)
      ASSERT_EQ(BasicOpsOracle::readElement(D, pd.data(), i), want) << "width " << width << " element " << i;
  }
}

INSTANTIATE_TEST_SUITE_P(
    Rows, Ipol3Values,
    testing::Values(
        Ipol3ValueRow{"MaskMode", {-1, -1, -1, -1}, 1.0f, 10, 250, 200, false, 198},
        Ipol3ValueRow{"MaskModeIntoFloat", {-3, -1, -1, -1}, 1.0f, 10, 250, 200, false, double(198 * (1.0f / 255.0f))},
        Ipol3ValueRow{"MaskAndWeight", {-1, -1, -1, -1}, 0.5f, 10, 250, 200, false, 104},
        Ipol3ValueRow{"MaskAndWeightIntoFloat", {-3, -1, -1, -1}, 0.5f, 10, 250, 200, false,
                      double(104 * (1.0f / 255.0f))},
        Ipol3ValueRow{"ConstantGivesTheSameC", {-1, -1, -1, -1}, 0.5f, 10, 250, 200, true, 104},
        Ipol3ValueRow{"WideMaskInMaskMode", {-1, -1, -1, -2}, 1.0f, 0, 255, 32768, false, 127},
        Ipol3ValueRow{"WideMaskWithWeight", {-1, -1, -1, -2}, 0.5f, 0, 255, 32768, false, 64},
        Ipol3ValueRow{"EightBitWeightIntoWide", {-2, -1, -1, -1}, 0.5f, 0, 255, 255, false, 32896},
        Ipol3ValueRow{"FloatHalfWeight", {-1, -3, -3, -3}, 0.5f, 0, 1, 0.5, false, 64},
        Ipol3ValueRow{"FloatMaskMode", {-3, -3, -3, -3}, 1.0f, 0.3, 0.7, 0.25, false, double(float(0.4))},
        Ipol3ValueRow{"FloatConstantMode", {-3, -3, -3, -3}, 0.5f, 0.3, 0.7, 0.5, true, double(float(0.4))},
        Ipol3ValueRow{"FloatMaskAndWeight", {-3, -3, -3, -3}, 0.5f, 0.3, 0.7, 0.5, false, double(float(0.4))},
        Ipol3ValueRow{"ByteMaskConstantOverFloats", {-3, -3, -3, -1}, 0.5f, 0.3, 0.7, 255, true, double(0.50078434f)},
        // A and B taken to 77 and 179 by the scalar loop, 76 and 178 by the kernel (76.5 and 178.5 are ties).
        Ipol3ValueRow{"ByteMaskWithWeightOverFloats", {-3, -3, -3, -1}, 0.5f, 0.3, 0.7, 255, false,
                      double(0.50196081f), double(127 * (1.0f / 255.0f))},
        Ipol3ValueRow{"WordMaskConstantOverFloats", {-3, -3, -3, -2}, 0.5f, 0.3, 0.7, 65535, true, double(0.50000304f)},
        Ipol3ValueRow{"WordMaskWithWeightOverFloats", {-3, -3, -3, -2}, 0.5f, 0.3, 0.7, 65535, false,
                      double(0.50000763f), double(32767 * (1.0f / 65535.0f))},
        Ipol3ValueRow{"WideConstant", {-2, -2, -2, -2}, 0.5f, 0, 65535, 65535, true, 32768},
        Ipol3ValueRow{"WideMaskModeHalf", {-2, -2, -2, -2}, 1.0f, 0, 65535, 32768, false, 32768},
        Ipol3ValueRow{"WideMaskModeNearlyFull", {-2, -2, -2, -2}, 1.0f, 65535, 0, 65534, false, 1},
        Ipol3ValueRow{"ByteMaskOverFloatsIntoWide", {-2, -3, -3, -1}, 1.0f, 0, 1, 128, false, 32896},
        Ipol3ValueRow{"WordMaskIntoFloatMaskMode", {-3, -1, -2, -1}, 1.0f, 255, 0, 128, false, double(0.49803922f)}),
    [](const testing::TestParamInfo<Ipol3ValueRow>& info) { return std::string(info.param.name); });

TEST(Ipol3Driver, UniformAndVaryingMaskTilesThroughTheDriver)
{
  // Two tiles: M uniform 200 in the first (constant mode), varying in the
  // second (mask and weight); A and B vary everywhere.
  DataChannel a(QSize(128, 64), -1), b(QSize(128, 64), -1), m(QSize(128, 64), -1), d(QSize(128, 64), -1);
  fillRandom(a, 11);
  fillRandom(b, 12);
  fillRandom(m, 13);
  const std::uint8_t v200 = 200;
  m.fill(Rect(0, 0, 64, 64), &v200);
  ASSERT_TRUE(m.isTileUniform(0));
  auto* op = new DataProcessing_ipol3<-1, -1, -1, -1>;
  BaseDataProcessing::ptr_t holder(op);
  op->setParameter(0.5f);
  applyProcessing4(op, target(&d, {Rect(0, 0, 128, 64)}), {&a, 0, 0}, {&b, 0, 0}, {&m, 0, 0});
  for (int y = 0; y < 64; ++y)
    for (int x = 0; x < 128; ++x) {
      const int va = at<std::uint8_t>(a, x, y), vb = at<std::uint8_t>(b, x, y), vm = at<std::uint8_t>(m, x, y);
      const int c = (128 * vm + 127) / 255;
      ASSERT_EQ(int(at<std::uint8_t>(d, x, y)), (va * (255 - c) + vb * c + 127) / 255) << x << ", " << y;
    }
  EXPECT_EQ(op->mode(), 0);
}

}  // namespace file_Ipol3Test
