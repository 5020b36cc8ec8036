// The normal blend: the opacity forms, the classify table and the case it
// leaves for process, every instance in each of the six cases against an
// oracle written from the definitions (compositing in single-precision
// steps, interpolation by the interpolation oracle), the named values of
// each destination, an opacity above 1 and the case word after process.

#include "ProcessingTestSupport.h"
#include "datastorage/DataStorageTestSupport.h"
#include "datastorage/ElementCodes.h"
#include "datastorage/processing/DataProcessing_blend.h"
#include "datastorage/simd/LerpOracle.h"

#include <gtest/gtest.h>

#include <cmath>
#include <cstring>
#include <random>
#include <string>
#include <type_traits>
#include <vector>

namespace file_BlendTest {

using namespace ProcessingTest;
using DataStorageTest::Buffer;
using DataStorageTest::ScalarForced;
using LerpOracle::Family;
using LerpOracle::Path;

namespace {

const float kNaN = std::nanf("");
const float k8 = BasicOpsOracle::k255();
const float k16 = BasicOpsOracle::k65535();

template<ElementType D, ElementType X1, ElementType X2, ElementType A2>
using Blend = DataProcessing_blend<D, X1, X1, X2, A2>;

TEST(BlendParameter, OpacityFormsInEachWorkingType)
{
  Blend<-1, -1, -1, -1> op8;
  Blend<-1, -1, -1, -2> op16; // a 16-bit a2 alone makes W 16-bit
  Blend<-2, -3, -3, -3> opf;
  EXPECT_EQ(op8.opacity(), 255);
  EXPECT_EQ(op16.opacity(), 65535);
  EXPECT_EQ(opf.opacity(), 1.0f);
  struct Row
  {
    float p;
    int w8, w16;
    float wf;
  };
  for (const Row& r : {Row{0.5f, 128, 32768, 0.5f}, Row{0.001f, 0, 66, 0.001f}, Row{0.999f, 255, 65469, 0.999f},
                       Row{-0.25f, 0, 0, 0.0f}, Row{1.5f, 255, 65535, 1.0f}, Row{kNaN, 0, 0, 0.0f}}) {
    op8.setParameter(r.p);
    op16.setParameter(r.p);
    opf.setParameter(r.p);
    EXPECT_EQ(op8.opacity(), r.w8) << r.p;
    EXPECT_EQ(op16.opacity(), r.w16) << r.p;
    EXPECT_EQ(opf.opacity(), r.wf) << r.p;
    const float raw = op8.rawParameter();
    EXPECT_EQ(std::memcmp(&r.p, &raw, 4), 0) << r.p; // kept as given, NaN too
    EXPECT_EQ(op8.isTrivial(), r.w8 == 0 || r.w8 == 255) << r.p;
    EXPECT_EQ(op16.isTrivial(), r.w16 == 0 || r.w16 == 65535) << r.p;
    EXPECT_EQ(opf.isTrivial(), r.wf == 0.0f || r.wf == 1.0f) << r.p;
  }
}

struct ClassifyRow
{
  const char* name;
  float p;
  bool ux1, ux2;
  double a1, a2; // -1: not uniform; else the value as a fraction of full scale
  int answer;
  int kase;
};

class BlendClassify : public testing::TestWithParam<ClassifyRow>
{
};

// On the all-8-bit and the all-float instance; the case stays 0 where none
// is written.
TEST_P(BlendClassify, AnswersAndCases)
{
  const ClassifyRow r = GetParam();
  Blend<-1, -1, -1, -1> op;
  Blend<-1, -3, -3, -3> opf;
  op.setParameter(r.p);
  opf.setParameter(r.p);
  const std::uint8_t x8 = 10, a18 = std::uint8_t(std::lround(r.a1 * 255)), a28 = std::uint8_t(std::lround(r.a2 * 255));
  const float xf = 0.1f, a1f = float(r.a1), a2f = float(r.a2);
  if (r.a1 == -1 || r.a1 * 255 == std::floor(r.a1 * 255)) {
    EXPECT_EQ(op.classify(r.ux1 ? &x8 : nullptr, r.a1 >= 0 ? &a18 : nullptr, r.ux2 ? &x8 : nullptr,
                          r.a2 >= 0 ? &a28 : nullptr),
              r.answer)
        << "8-bit";
    EXPECT_EQ(op.caseWord(), r.kase) << "8-bit";
  }
  EXPECT_EQ(opf.classify(r.ux1 ? &xf : nullptr, r.a1 >= 0 ? &a1f : nullptr, r.ux2 ? &xf : nullptr,
                         r.a2 >= 0 ? &a2f : nullptr),
            r.answer)
      << "float";
  EXPECT_EQ(opf.caseWord(), r.kase) << "float";
}

INSTANTIATE_TEST_SUITE_P(
    Rows, BlendClassify,
    testing::Values(ClassifyRow{"ZeroOpacityIsX1", 0.0f, true, true, 0.5, 0.5, 1, 0},
                    ClassifyRow{"NegativeOpacityIsX1EvenOverTransparentBase", -1.0f, false, false, 0.0, -1, 1, 0},
                    ClassifyRow{"NaNOpacityIsX1", kNaN, false, false, -1, -1, 1, 0},
                    ClassifyRow{"TransparentBaseIsX2EvenWithTopAlphaZero", 0.5f, false, false, 0.0, 0.0, 3, 0},
                    ClassifyRow{"OpaqueBaseVaryingTopIsMask", 1.0f, true, true, 1.0, -1, 0, 3},
                    ClassifyRow{"OpaqueBaseAboveOneOpacityIsMask", 1.5f, true, true, 1.0, -1, 0, 3},
                    ClassifyRow{"OpaqueBasePartOpacityIsMaskOpacity", 0.5f, false, false, 1.0, -1, 0, 5},
                    ClassifyRow{"OpaqueBaseTopZeroIsX1", 0.5f, false, false, 1.0, 0.0, 1, 0},
                    ClassifyRow{"OpaqueBaseTopFullIsX2", 1.0f, false, false, 1.0, 1.0, 3, 0},
                    ClassifyRow{"OpaqueBaseTopFullPartOpacityIsConstant", 0.5f, false, false, 1.0, 1.0, 0, 4},
                    ClassifyRow{"OpaqueBaseAllUniformIsOneValue", 1.0f, true, true, 1.0, 0.4, -1, 4},
                    ClassifyRow{"OpaqueBaseX2VaryingIsConstantPiece", 1.0f, true, false, 1.0, 0.4, 0, 4},
                    ClassifyRow{"VaryingBaseVaryingTopIsAlpha", 1.0f, true, true, -1, -1, 0, 2},
                    ClassifyRow{"PartBaseVaryingTopPartOpacityIsAlphaOpacity", 0.5f, true, true, 0.4, -1, 0, 0},
                    ClassifyRow{"TopZeroIsX1", 0.5f, false, false, -1, 0.0, 1, 0},
                    ClassifyRow{"TopFullFullOpacityIsX2", 1.0f, false, false, 0.4, 1.0, 3, 0},
                    ClassifyRow{"TopFullPartOpacityIsConstantAlpha", 0.5f, false, false, 0.4, 1.0, 0, 1},
                    ClassifyRow{"TopUniformAllUniformIsOneValue", 0.5f, true, true, 0.4, 0.4, -1, 1},
                    ClassifyRow{"TopUniformBaseVaryingIsConstantAlphaPiece", 0.5f, true, true, -1, 0.4, 0, 1},
                    ClassifyRow{"NearlyFullFloatBaseIsNotOpaque", 1.0f, true, true, 0.99999994, -1, 0, 2}),
    [](const testing::TestParamInfo<ClassifyRow>& info) { return std::string(info.param.name); });

TEST(BlendClassify, FullnessIsTestedInEachPlanesOwnType)
{
  // 0.999 is full at 8-bit W and not at 16-bit W.
  Blend<-1, -1, -1, -1> op8;
  Blend<-1, -1, -1, -2> op16;
  op8.setParameter(0.999f);
  op16.setParameter(0.999f);
  const std::uint8_t full8 = 255;
  const std::uint16_t full16 = 65535, nearly16 = 65534;
  EXPECT_EQ(op8.classify(nullptr, nullptr, nullptr, &full8), 3);
  EXPECT_EQ(op16.classify(nullptr, nullptr, nullptr, &full16), 0);
  EXPECT_EQ(op16.caseWord(), 1);
  op16.setParameter(1.0f);
  EXPECT_EQ(op16.classify(nullptr, nullptr, nullptr, &nearly16), 0);
  EXPECT_EQ(op16.caseWord(), 1);
  EXPECT_EQ(op16.classify(nullptr, &full8, nullptr, nullptr), 0);
  EXPECT_EQ(op16.caseWord(), 3);
}

// The planes of one instance, one row `stride` apart per row, random values
// with the edges, or every element given.
struct Planes
{
  Planes(ElementType d, ElementType x1, ElementType x2, ElementType a2, std::size_t n, std::uint32_t seed)
    : types{x1, x1, x2, a2}, pd(n * elementSize(d), 0, 0)
  {
    for (int k = 0; k < 4; ++k) {
      values[k] = random(types[k], n, seed + std::uint32_t(k));
      bytes.emplace_back(n * elementSize(types[k]), 0);
      write(k);
    }
  }
  static std::vector<double> random(ElementType t, std::size_t n, std::uint32_t seed)
  {
    std::mt19937 rng(seed);
    std::vector<double> v(n);
    std::uniform_int_distribution<int> u(0, t == -1 ? 255 : 65535);
    std::uniform_real_distribution<float> f(-0.05f, 1.05f);
    for (double& x : v)
      x = t == -3 ? double(f(rng)) : double(u(rng));
    v[0] = 0;
    if (n > 1)
      v[1] = t == -3 ? 1.0 : t == -1 ? 255 : 65535;
    if (n > 2 && t == -3)
      v[2] = LerpOracle::exactTie(126, 255);
    return v;
  }
  void fill(int k, double v)
  {
    values[k].assign(values[k].size(), v);
    write(k);
  }
  void write(int k)
  {
    for (std::size_t i = 0; i < values[k].size(); ++i)
      BasicOpsOracle::writeElement(types[k], bytes[k].data(), int(i), values[k][i]);
  }
  const void* plane(int k) { return bytes[k].data(); }
  ElementType types[4];
  std::vector<double> values[4]; // x1, a1, x2, a2
  std::vector<Buffer> bytes;
  Buffer pd;
};

// The compositing step in single precision, from the definition. The
// kernels write full scale where the numerator is not below the union and
// round to nearest even; the scalar loops divide and add 0.5.
double composeOracle(ElementType d, ElementType x1c, ElementType x2c, double x1, double a1, double x2, float t,
                     Path path = Path::Scalar)
{
  const float fa1 = float(LerpOracle::convert(-3, x1c, a1, path));
  const float f = (fa1 + t) - fa1 * t;
  if (f == 0.0f)
    return LerpOracle::convert(d, x1c, x1, path);
  const float fx1 = float(LerpOracle::convert(-3, x1c, x1, path));
  const float fx2 = float(LerpOracle::convert(-3, x2c, x2, path));
  const float n = (fa1 * fx1) * (1.0f - t) + fx2 * t;
  if (path == Path::Kernel && !(n < f))
    return LerpOracle::convert(d, -3, 1.0, path);
  return LerpOracle::convert(d, -3, double(n / f), path);
}

// The constant-alpha case's top alpha: the opacity in a2's own scale, the
// rounded product with a2[0], then into float.
float constantAlphaOracle(ElementType a2c, float o, double a20)
{
  if (a2c == -3)
    return float(a20) * o;
  const int full = a2c == -1 ? 255 : 65535;
  const double oi = std::floor(double(o * float(full) + 0.5f));
  const double prod = std::floor((oi * a20 + (full - 1) / 2) / full);
  return float(prod) * (a2c == -1 ? k8 : k16);
}

double fullScaleOf(ElementType t)
{
  return t == -3 ? 1.0 : t == -1 ? 255 : 65535;
}

using Member = MemberByCodes;

Member newMember(ElementType d, ElementType x1, ElementType x2, ElementType a2)
{
  Member m;
  DataStorageTest::forEachCodes<4>([&](auto dc, auto x1c, auto x2c, auto a2c) {
    constexpr ElementType D = decltype(dc)::value, X1 = decltype(x1c)::value, X2 = decltype(x2c)::value,
                          A2 = decltype(a2c)::value;
    if (D == d && X1 == x1 && X2 == x2 && A2 == a2) {
      using Op = Blend<D, X1, X2, A2>;
      m.op = BaseDataProcessing::ptr_t(new Op);
      m.w = Op::OpacityCode;
      m.weightOf = [](const BaseDataProcessing& o) { return double(static_cast<const Op&>(o).opacity()); };
      m.stateOf = [](const BaseDataProcessing& o) { return int(static_cast<const Op&>(o).caseWord()); };
    }
  });
  return m;
}

// Puts the operation into case `kase` as classify would for a piece with a1
// uniformly `a1Full` (cases 3 to 5) and a2 uniformly a20 (cases 1 and 4).
int enterCase(const Member& m, ElementType x1, ElementType a2c, int kase, double a1Full, double a20)
{
  alignas(8) unsigned char a1[8], a2[8];
  BasicOpsOracle::writeElement(x1, a1, 0, a1Full);
  BasicOpsOracle::writeElement(a2c, a2, 0, a20);
  switch (kase) {
  case 1:
  case 2:
    return m.op->classify(nullptr, nullptr, nullptr, kase == 1 ? a2 : nullptr);
  case 3:
  case 4:
  case 5:
    return m.op->classify(nullptr, a1, nullptr, kase == 4 ? a2 : nullptr);
  default:
    return 0; // process without classify
  }
}

void process(const Member& m, Planes& planes, const TileBlock& block)
{
  m.op->process(planes.pd.data(), planes.plane(0), planes.plane(1), planes.plane(2), planes.plane(3), &block, 0);
}

void checkCase(ElementType D, ElementType X1, ElementType X2, ElementType A2, int kase, float p, int width, int rows)
{
  const Member m = newMember(D, X1, X2, A2);
  const ElementType W = m.w;
  m.op->setParameter(p);
  const bool kernel = width >= 2 && width % 16 == 0 && cpuSimdLevel() > 0 && !isScalarPathForced();
  const Path path = kernel ? Path::Kernel : Path::Scalar;
  const int stride = width > 64 ? width : 64;
  const std::size_t n = std::size_t(stride * rows);
  Planes planes(D, X1, X2, A2, n, std::uint32_t(width + 1000 * kase + 100 * D + 10 * X1 + 3 * X2 + A2));
  const double a1Full = fullScaleOf(X1);
  if (kase >= 3)
    planes.fill(1, a1Full);
  if (kase == 1 || kase == 4) {
    // A uniform a2 strictly between 0 and full, varied with the piece.
    const int pick = (width + rows) % 3;
    const double a2Values[3][3] = {{77, 3, 201}, {30001, 777, 60000}, {0.37, 0.8, 0.013}};
    planes.fill(3, a2Values[-1 - A2][pick]);
  }
  ASSERT_EQ(enterCase(m, X1, A2, kase, a1Full, planes.values[3][0]), 0);
  ASSERT_EQ(m.state(), kase);
  const TileBlock block{width, rows};
  process(m, planes, block);
  EXPECT_EQ(m.state(), 0);
  const float o = std::isnan(p) ? 0.0f : std::min(std::max(p, 0.0f), 1.0f);
  const double wOpacity = m.weight();
  const double c =
      LerpOracle::weightTimesMask(W, wOpacity, LerpOracle::convert(W, A2, planes.values[3][0], Path::Scalar));
  const float tConst = constantAlphaOracle(A2, o, planes.values[3][0]);
  for (int r = 0; r < rows; ++r)
    for (int i = 0; i < width; ++i) {
      const std::size_t at = std::size_t(r * stride + i);
      const double x1 = planes.values[0][at], a1 = planes.values[1][at], x2 = planes.values[2][at],
                   a2 = planes.values[3][at];
      const float fa2 = float(LerpOracle::convert(-3, A2, a2, Path::Scalar));
      double want = 0;
      switch (kase) {
      case 0:
        want = composeOracle(D, X1, X2, x1, a1, x2, fa2 * o, path);
        break;
      case 1:
        want = composeOracle(D, X1, X2, x1, a1, x2, tConst, path);
        break;
      case 2:
        want = composeOracle(D, X1, X2, x1, a1, x2, fa2, path);
        break;
      case 3:
        want = LerpOracle::expected(Family::Mask, D, X1, X2, A2, path, 0, x1, x2, a2);
        break;
      case 4:
        want = LerpOracle::expected(Family::Const, D, X1, X2, W, path, c, x1, x2, 0);
        break;
      default:
        want = LerpOracle::expected(Family::MaskOpacity, D, X1, X2, A2, path, wOpacity, x1, x2, a2);
        break;
      }
      const double got = BasicOpsOracle::readElement(D, planes.pd.data(), int(at));
      if (!(got == want || (std::isnan(got) && std::isnan(want)))) {
        ADD_FAILURE() << "blend<" << D << ", " << X1 << ", " << X1 << ", " << X2 << ", " << A2 << "> case " << kase
                      << " " << BasicOpsOracle::pathName(path) << " p " << p << " width " << width << " element "
                      << at << ": x1 " << x1 << ", a1 " << a1 << ", x2 " << x2 << ", a2 " << a2 << " gave " << got
                      << ", expected " << want;
        return;
      }
    }
  EXPECT_TRUE(planes.pd.tailIntact(0));
}

struct SweepRow
{
  const char* name;
  int width, rows;
};

class BlendSweep : public testing::TestWithParam<SweepRow>
{
};

TEST_P(BlendSweep, EveryInstanceInEveryCaseMatchesTheDefinition)
{
  const SweepRow r = GetParam();
  for (bool forced : {false, true}) {
    ScalarForced scalar(forced);
    DataStorageTest::forEachCodeValue<4>([&](ElementType d, ElementType x1, ElementType x2, ElementType a2) {
      for (int kase = 0; kase < 6; ++kase)
        for (float p : {0.7f, 0.5f, 1.0f}) {
          if ((kase == 2 || kase == 3) != (p == 1.0f))
            continue;
          checkCase(d, x1, x2, a2, kase, p, r.width, r.rows);
        }
    });
    if (HasFailure())
      return;
  }
}

INSTANTIATE_TEST_SUITE_P(Widths, BlendSweep,
                         testing::Values(SweepRow{"One", 1, 3}, SweepRow{"Fifteen", 15, 2}, SweepRow{"Sixteen", 16, 3},
                                         SweepRow{"Seventeen", 17, 2}, SweepRow{"SixtyThree", 63, 2},
                                         SweepRow{"SixtyFour", 64, 4}, SweepRow{"FullWidthRun", 4096, 1}),
                         [](const testing::TestParamInfo<SweepRow>& info) { return std::string(info.param.name); });

// One element through case `kase` of the instance, in a row of `width`
// equal elements (every element must agree).
template<ElementType D, ElementType X1, ElementType X2, ElementType A2>
double blendElement(int kase, float p, double x1, double a1, double x2, double a2, int width = 1)
{
  const Member m = newMember(D, X1, X2, A2);
  m.op->setParameter(p);
  Planes planes(D, X1, X2, A2, std::size_t(width), 1);
  planes.fill(0, x1);
  planes.fill(1, a1);
  planes.fill(2, x2);
  planes.fill(3, a2);
  const int answer = enterCase(m, X1, A2, kase, a1, a2);
  EXPECT_EQ(answer, 0);
  EXPECT_EQ(m.state(), kase);
  process(m, planes, TileBlock{width, 1});
  const double first = BasicOpsOracle::readElement(D, planes.pd.data(), 0);
  for (int i = 1; i < width; ++i)
    EXPECT_EQ(BasicOpsOracle::readElement(D, planes.pd.data(), i), first) << i;
  return first;
}

TEST(BlendValues, EightBitDestination)
{
  const bool simd = cpuSimdLevel() > 0;
  for (int w : {1, 16}) {
    const bool kernel = simd && w == 16;
    EXPECT_EQ((blendElement<-1, -1, -1, -1>(2, 1.0f, 200, 128, 40, 100, w)), 110);
    EXPECT_EQ((blendElement<-1, -1, -1, -1>(0, 0.5f, 200, 128, 40, 100, w)), 148);
    EXPECT_EQ((blendElement<-1, -1, -1, -1>(1, 0.5f, 200, 128, 40, 100, w)), 148);
    EXPECT_EQ((blendElement<-1, -1, -1, -1>(3, 1.0f, 200, 255, 40, 100, w)), 137);
    EXPECT_EQ((blendElement<-1, -1, -1, -1>(4, 0.5f, 200, 255, 40, 100, w)), 169);
    EXPECT_EQ((blendElement<-1, -1, -1, -1>(5, 0.5f, 200, 255, 40, 100, w)), 169);
    // Both alphas 0: x1 kept, in the destination's type.
    EXPECT_EQ((blendElement<-1, -1, -1, -1>(0, 0.5f, 200, 0, 40, 0, w)), 200);
    EXPECT_EQ((blendElement<-1, -1, -1, -1>(2, 1.0f, 200, 0, 40, 0, w)), 200);
    EXPECT_EQ((blendElement<-1, -2, -1, -1>(2, 1.0f, 30000, 0, 40, 0, w)), 117);
    // 0.3 x 255 is 76.5 in single precision: the kernels round to even.
    EXPECT_EQ((blendElement<-1, -3, -1, -1>(0, 0.5f, 0.3, 0, 40, 0, w)), kernel ? 76 : 77);
    // a1 uniformly full, varying a2 at full opacity: the 8-bit interpolation.
    EXPECT_EQ((blendElement<-1, -1, -1, -1>(3, 1.0f, 13, 255, 250, 77, w)), (250 * 77 + 13 * 178 + 127) / 255);
  }
}

TEST(BlendValues, SixteenBitDestination)
{
  for (int w : {1, 16}) {
    EXPECT_EQ((blendElement<-2, -1, -1, -1>(2, 1.0f, 200, 128, 50, 64, w)), 35968);
    EXPECT_EQ((blendElement<-2, -2, -2, -2>(2, 1.0f, 40000, 30000, 10000, 50000, w)), 13736);
    EXPECT_EQ((blendElement<-2, -2, -2, -2>(0, 0.5f, 40000, 30000, 10000, 50000, w)), 22781);
    EXPECT_EQ((blendElement<-2, -2, -2, -2>(1, 0.7f, 40000, 30000, 10000, 50000, w)), 18562);
    // T formed at 8 bits in the constant-alpha case, c at 16 bits in the constant case.
    EXPECT_EQ((blendElement<-2, -2, -2, -1>(1, 0.7f, 40000, 65535, 10000, 200, w)), 23529);
    EXPECT_EQ((blendElement<-2, -2, -2, -1>(4, 0.7f, 40000, 65535, 10000, 200, w)), 23529);
    EXPECT_EQ((blendElement<-2, -1, -1, -2>(3, 1.0f, 10, 255, 250, 1000, w)), 3598);
    EXPECT_EQ((blendElement<-2, -1, -1, -2>(4, 1.0f, 10, 255, 250, 1000, w)), 3598);
    EXPECT_EQ((blendElement<-2, -3, -3, -1>(3, 1.0f, 0.25, 1.0, 0.75, 51, w)), 22937);
    EXPECT_EQ((blendElement<-2, -2, -2, -2>(3, 1.0f, 1000, 65535, 60000, 16384, w)), 15750);
    EXPECT_EQ((blendElement<-2, -1, -1, -1>(2, 1.0f, 200, 0, 50, 0, w)), 51400);
  }
  // n / f x 65535 is exactly 51492.5: the scalar loop rounds up.
  EXPECT_EQ((blendElement<-2, -2, -1, -1>(0, 0.5f, 16961, 17493, 242, 236)), 51493);
  // Both alphas 0 with a float x1 of 0.3 (0.3 x 65535 is 19660.5 in single precision).
  EXPECT_EQ((blendElement<-2, -3, -1, -1>(0, 0.5f, 0.3, 0, 50, 0)), 19661);
  // The mask case's float x1 of 0.3 becomes 19661 in the scalar loop and 19660 in the kernel.
  EXPECT_EQ((blendElement<-2, -3, -2, -1>(3, 1.0f, 0.3, 1.0, 40000, 100)), 27637);
  if (cpuSimdLevel() > 0) {
    EXPECT_EQ((blendElement<-2, -3, -2, -1>(3, 1.0f, 0.3, 1.0, 40000, 100, 16)), 27636);
  }
}

TEST(BlendValues, FloatDestination)
{
  const bool simd = cpuSimdLevel() > 0;
  for (int w : {1, 16}) {
    const bool kernel = simd && w == 16;
    EXPECT_FLOAT_EQ(float(blendElement<-3, -3, -3, -3>(2, 1.0f, 0.2, 0.5, 0.6, 0.5, w)), 0.4666667f);
    EXPECT_EQ(float(blendElement<-3, -3, -3, -1>(5, 0.5f, 0.2, 1.0, 0.6, 255, w)), 102 * k8);
    EXPECT_EQ(float(blendElement<-3, -3, -3, -3>(5, 0.5f, 0.2, 1.0, 0.6, 1.0, w)), 0.5f * 0.6f + 0.5f * 0.2f);
    EXPECT_EQ(float(blendElement<-3, -3, -1, -2>(4, 1.0f, 0.2, 1.0, 200, 32768, w)), 125 * k8);
    // The scalar loop stores the compositing result as it comes, neither
    // rounded nor clamped; the kernel writes exactly 1 where the numerator
    // reaches the union.
    EXPECT_EQ(float(blendElement<-3, -3, -3, -3>(2, 1.0f, 0.2f, 0.5f, 1.5f, 0.5f, w)),
              kernel ? 1.0f : (0.5f * (0.5f * 0.2f) + 0.5f * 1.5f) / 0.75f);
  }
}

TEST(BlendValues, FloatDestinationUniformPieces)
{
  Blend<-3, -3, -3, -3> op;
  const float a1 = 1.0f, a2 = 0.25f, x1 = 0.2f, x2 = 0.6f;
  ASSERT_EQ(op.classify(&x1, &a1, &x2, &a2), -1);
  EXPECT_EQ(op.caseWord(), 4);
  float d = -1.0f;
  const TileBlock one{1, 1};
  op.process(&d, &x1, &a1, &x2, &a2, &one, 0);
  EXPECT_EQ(d, 0.6f * 0.25f + 0.75f * 0.2f);
  EXPECT_FLOAT_EQ(d, 0.3f);
  // The constant-alpha case's T from an 8-bit a2 of 128 at opacity 0.5.
  Blend<-3, -3, -3, -1> op8;
  op8.setParameter(0.5f);
  EXPECT_EQ(op8.constantAlpha(128), 64 * k8);
  Blend<-2, -2, -2, -2> op16;
  op16.setParameter(0.7f);
  EXPECT_EQ(op16.constantAlpha(50000), 35000 * k16);
}

// An opacity above 1 is exactly an opacity of 1, in every case at every
// destination (the compositing cases included, which take the opacity as a
// float).
TEST(BlendOpacity, AboveOneBehavesAsOne)
{
  DataStorageTest::forEachCodeValue<4>([&](ElementType D, ElementType X1, ElementType X2, ElementType A2) {
    for (int kase = 0; kase < 5; ++kase) {
      std::vector<unsigned char> results[2];
      for (int k = 0; k < 2; ++k) {
        const Member m = newMember(D, X1, X2, A2);
        m.op->setParameter(k == 0 ? 1.0f : 1.5f);
        Planes planes(D, X1, X2, A2, 64 * 2, std::uint32_t(kase));
        const double a1Full = fullScaleOf(X1);
        if (kase >= 3)
          planes.fill(1, a1Full);
        if (kase == 1 || kase == 4)
          planes.fill(3, A2 == -3 ? 0.6 : A2 == -1 ? 100 : 30000);
        ASSERT_EQ(enterCase(m, X1, A2, kase, a1Full, planes.values[3][0]), 0);
        ASSERT_EQ(m.state(), kase);
        process(m, planes, TileBlock{17, 2});
        results[k].assign(planes.pd.data(), planes.pd.data() + planes.pd.size());
      }
      EXPECT_EQ(results[0], results[1]) << "blend<" << D << ", " << X1 << ", " << X1 << ", " << X2 << ", " << A2
                                        << "> case " << kase;
    }
  });
}

TEST(BlendCase, IsZeroAfterEveryProcessAlsoWithoutRows)
{
  DataStorageTest::forEachCodeValue<4>([&](ElementType D, ElementType X1, ElementType X2, ElementType A2) {
    const Member m = newMember(D, X1, X2, A2);
    m.op->setParameter(0.5f);
    const double full = fullScaleOf(X1);
    const double mid = A2 == -3 ? 0.5 : 100;
    for (int rows : {0, -1, 1})
      for (int kase : {1, 4, 5}) {
        ASSERT_EQ(enterCase(m, X1, A2, kase, full, mid), 0);
        ASSERT_EQ(m.state(), kase);
        Planes planes(D, X1, X2, A2, 64, 3);
        process(m, planes, TileBlock{rows > 0 ? 8 : 0, rows});
        EXPECT_EQ(m.state(), 0) << "blend<" << D << ", " << X1 << ", " << X2 << ", " << A2 << "> rows " << rows;
      }
  });
}

TEST(BlendDriver, UniformAlphaTilesAreSettledAndTheRestComputed)
{
  // Four tiles: a1 uniformly 0 (x2, also where a2 is 0), a1 uniformly full
  // (interpolation by 0.5 x a2), a2 uniformly 0 (x1), both varying.
  const QSize size(256, 64);
  DataChannel x1(size, -1), a1(size, -1), x2(size, -1), a2(size, -1), d(size, -1);
  fillRandom(x1, 21);
  fillRandom(a1, 22);
  fillRandom(x2, 23);
  fillRandom(a2, 24);
  const std::uint8_t zero = 0, full = 255;
  a1.fill(Rect(0, 0, 64, 64), &zero);
  a1.fill(Rect(64, 0, 128, 64), &full);
  a2.fill(Rect(128, 0, 192, 64), &zero);
  a2.fill(Rect(0, 0, 8, 8), &zero); // a2 0 in places under the transparent base
  ASSERT_TRUE(a1.isTileUniform(0) && a1.isTileUniform(1) && a2.isTileUniform(2));
  auto* op = new DataProcessing_blend<-1, -1, -1, -1, -1>;
  BaseDataProcessing::ptr_t holder(op);
  op->setParameter(0.5f);
  applyProcessing5(op, target(&d, {Rect(0, 0, 256, 64)}), {&x1, 0, 0}, {&a1, 0, 0}, {&x2, 0, 0}, {&a2, 0, 0});
  for (int y = 0; y < 64; ++y)
    for (int x = 0; x < 256; ++x) {
      const int v1 = at<std::uint8_t>(x1, x, y), va1 = at<std::uint8_t>(a1, x, y), v2 = at<std::uint8_t>(x2, x, y),
                va2 = at<std::uint8_t>(a2, x, y);
      const int e = (128 * va2 + 127) / 255;
      const double want = x < 64    ? v2
                          : x < 128 ? (v1 * (255 - e) + v2 * e + 127) / 255
                          : x < 192 ? v1
                                    : composeOracle(-1, -1, -1, v1, va1, v2, float(va2) * k8 * 0.5f);
      ASSERT_EQ(int(at<std::uint8_t>(d, x, y)), int(want)) << x << ", " << y << ": " << v1 << " " << va1 << " " << v2 << " " << va2;
    }
  EXPECT_EQ(op->caseWord(), 0);
  // Opacity 0: x1 everywhere.
  op->setParameter(0.0f);
  applyProcessing5(op, target(&d, {Rect(0, 0, 256, 64)}), {&x1, 0, 0}, {&a1, 0, 0}, {&x2, 0, 0}, {&a2, 0, 0});
  for (int y = 0; y < 64; ++y)
    for (int x = 0; x < 256; ++x)
      ASSERT_EQ(at<std::uint8_t>(d, x, y), at<std::uint8_t>(x1, x, y)) << x << ", " << y;
}

TEST(BlendDriver, WholeTilesInPlaceEqualANewChannelAndLeaveASharerAlone)
{
  // Whole destination tiles are opened for overwriting (not copied or
  // cleared first): in place on a base whose tiles another channel shares,
  // and into a new channel, the results agree and the sharer keeps the base.
  const QSize size(256, 128);
  const Rect all(0, 0, 256, 128);
  DataChannel x1(size, -1), a1(size, -1), x2(size, -1), a2(size, -1);
  fillRandom(x1, 31);
  fillRandom(a1, 32);
  fillRandom(x2, 33);
  fillRandom(a2, 34);
  for (const float opacity : {1.0f, 0.5f}) {
    auto* op = new DataProcessing_blend<-1, -1, -1, -1, -1>;
    BaseDataProcessing::ptr_t holder(op);
    op->setParameter(opacity);
    EXPECT_TRUE(op->writesWholeBlock());
    DataChannel apart(size, -1);
    applyProcessing5(op, target(&apart, {all}), {&x1, 0, 0}, {&a1, 0, 0}, {&x2, 0, 0}, {&a2, 0, 0});
    DataChannel base(x1);
    const DataChannel sharer(base);
    applyProcessing5(op, target(&base, {all}), {&base, 0, 0}, {&a1, 0, 0}, {&x2, 0, 0}, {&a2, 0, 0});
    for (int y = 0; y < 128; ++y)
      for (int x = 0; x < 256; ++x) {
        ASSERT_EQ(at<std::uint8_t>(base, x, y), at<std::uint8_t>(apart, x, y)) << opacity << ": " << x << ", " << y;
        ASSERT_EQ(at<std::uint8_t>(sharer, x, y), at<std::uint8_t>(x1, x, y)) << opacity << ": " << x << ", " << y;
      }
  }
}

} // namespace

}  // namespace file_BlendTest
