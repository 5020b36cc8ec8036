// Interpolation by a constant: the weight forms of the parameter, classify
// from the weight alone, every member through process on the path the
// kernel choice rule picks (and with the scalar path forced) against the
// interpolation oracle, the named values, and a new object through the
// driver.

#include "ProcessingTestSupport.h"
#include "datastorage/DataStorageTestSupport.h"
#include "datastorage/processing/DataProcessingFactory.h"
#include "datastorage/processing/DataProcessing_ipol.h"
#include "datastorage/simd/LerpOracle.h"

#include <gtest/gtest.h>

#include <cmath>
#include <random>
#include <string>
#include <vector>

namespace file_IpolTest {

using namespace ProcessingTest;
using DataStorageTest::Buffer;
using DataStorageTest::ScalarForced;
using LerpOracle::Family;
using LerpOracle::Path;

namespace {

const float kNaN = std::nanf("");

bool sameFloat(float x, float y)
{
  return (std::isnan(x) && std::isnan(y)) || (x == y && std::signbit(x) == std::signbit(y));
}

struct ParameterRow
{
  const char* name;
  float p;
  int w8, w16;
  float wf;
};

class IpolParameter : public testing::TestWithParam<ParameterRow>
{
};

TEST_P(IpolParameter, WeightInEachWorkingType)
{
  const ParameterRow r = GetParam();
  DataProcessing_ipol<-1, -1, -1> op8;
  DataProcessing_ipol<-2, -1, -2> op16;
  DataProcessing_ipol<-1, -3, -3> opf;
  for (BaseDataProcessing* op : {static_cast<BaseDataProcessing*>(&op8), static_cast<BaseDataProcessing*>(&op16),
                                 static_cast<BaseDataProcessing*>(&opf)})
    op->setParameter(r.p);
  EXPECT_EQ(op8.weight(), r.w8);
  EXPECT_EQ(op16.weight(), r.w16);
  EXPECT_TRUE(sameFloat(opf.weight(), r.wf)) << opf.weight();
  EXPECT_TRUE(sameFloat(op8.rawParameter(), r.p));
  EXPECT_EQ(op8.isTrivial(), r.w8 == 0 || r.w8 == 255);
  EXPECT_EQ(op16.isTrivial(), r.w16 == 0 || r.w16 == 65535);
  EXPECT_EQ(opf.isTrivial(), r.wf == 0.0f || r.wf == 1.0f);
}

INSTANTIATE_TEST_SUITE_P(Rows, IpolParameter,
                         testing::Values(ParameterRow{"Half", 0.5f, 128, 32768, 0.5f},
                                         ParameterRow{"AboveOneIsFull", 1.5f, 255, 65535, 1.0f},
                                         ParameterRow{"NegativeIsZero", -0.2f, 0, 0, 0.0f},
                                         ParameterRow{"NegativeZeroIsPositiveZero", -0.0f, 0, 0, 0.0f},
                                         ParameterRow{"TooSmallForEightBits", 0.001f, 0, 66, 0.001f},
                                         ParameterRow{"OneStepInEightBits", 0.002f, 1, 131, 0.002f},
                                         ParameterRow{"JustBelowFull", 0.998f, 254, 65404, 0.998f},
                                         ParameterRow{"RoundsToFull", 0.999f, 255, 65469, 0.999f},
                                         ParameterRow{"NaNIsZeroInIntegersAndStaysInFloat", kNaN, 0, 0, kNaN}),
                         [](const testing::TestParamInfo<ParameterRow>& info) { return std::string(info.param.name); });

TEST(IpolClassify, TheWeightAloneDecidesAndUniformValuesAreNeverRead)
{
  DataProcessing_ipol<-1, -1, -1> op;
  // Pointers that must not be read: any read faults under the sanitizers.
  const void* bad = reinterpret_cast<const void*>(std::uintptr_t(16));
  op.setParameter(0.0f);
  EXPECT_EQ(op.classify(nullptr, nullptr), 1);
  EXPECT_EQ(op.classify(bad, bad), 1);
  op.setParameter(1.0f);
  EXPECT_EQ(op.classify(nullptr, bad), 2);
  op.setParameter(0.001f); // 8-bit weight 0
  EXPECT_EQ(op.classify(bad, nullptr), 1);
  op.setParameter(0.5f);
  EXPECT_EQ(op.classify(bad, bad), BaseDataProcessing::UniformResult);
  EXPECT_EQ(op.classify(bad, nullptr), BaseDataProcessing::Compute);
  EXPECT_EQ(op.classify(nullptr, bad), BaseDataProcessing::Compute);
  EXPECT_EQ(op.classify(nullptr, nullptr), BaseDataProcessing::Compute);
  DataProcessing_ipol<-1, -3, -3> opf;
  opf.setParameter(kNaN);
  EXPECT_EQ(opf.classify(bad, bad), BaseDataProcessing::UniformResult);
  EXPECT_EQ(opf.classify(nullptr, bad), BaseDataProcessing::Compute);
}

// Every element of a random tile with edges through process, checked
// against the oracle of the path the rule picks.
template<ElementType D, ElementType A, ElementType B>
void checkMember(float p, int width, int rows)
{
  constexpr ElementType W = workingType<A, B>();
  DataProcessing_ipol<D, A, B> op;
  op.setParameter(p);
  const bool kernel = width >= 2 && width % 16 == 0 && cpuSimdLevel() > 0 && !isScalarPathForced();
  const Path path = kernel ? Path::Kernel : Path::Scalar;
  const std::size_t n = std::size_t(std::max(width, 64) * rows);
  std::mt19937 rng(std::uint32_t(width * 7 + D * 100 + A * 10 + B));
  auto values = [&](ElementType t) {
    std::vector<double> v(n);
    std::uniform_int_distribution<int> u(0, t == -1 ? 255 : 65535);
    std::uniform_real_distribution<float> f(-0.05f, 1.05f);
    for (double& x : v)
      x = t == -3 ? double(f(rng)) : double(u(rng));
    v[0] = 0;
    v[1] = t == -3 ? 1.0 : t == -1 ? 255 : 65535;
    if (t == -3)
      v[2] = LerpOracle::exactTie(2, 255);
    return v;
  };
  const std::vector<double> va = values(A), vb = values(B);
  Buffer pa(n * elementSize(A), 0), pb(n * elementSize(B), 0), pd(n * elementSize(D), 0, 0);
  for (std::size_t i = 0; i < n; ++i) {
    BasicOpsOracle::writeElement(A, pa.data(), int(i), va[i]);
    BasicOpsOracle::writeElement(B, pb.data(), int(i), vb[i]);
  }
  const TileBlock block{width, rows};
  op.process(pd.data(), pa.data(), pb.data(), &block, 0);
  const double w = double(op.weight());
  for (int r = 0; r < rows; ++r)
    for (int i = 0; i < width; ++i) {
      const int at = r * (width > 64 ? width : 64) + i;
      const double want = LerpOracle::expected<Family::Const, D, A, B, W>(path, w, va[std::size_t(at)],
                                                                          vb[std::size_t(at)], 0.0);
      const double got = BasicOpsOracle::readElement(D, pd.data(), at);
      if (!(got == want || (std::isnan(got) && std::isnan(want)))) {
        ADD_FAILURE() << "ipol<" << D << ", " << A << ", " << B << "> " << BasicOpsOracle::pathName(path) << " p " << p
                      << " width " << width << " element " << at << ": A " << va[std::size_t(at)] << ", B "
                      << vb[std::size_t(at)] << " gave " << got << ", expected " << want;
        return;
      }
    }
}

void checkEveryMember()
{
  BasicOpsOracle::forEachMember([](auto d, auto a, auto b) {
    for (float p : {0.5f, 0.3f, 0.002f, 0.999f})
      for (int width : {1, 15, 16, 17, 63, 64})
        checkMember<decltype(d)::value, decltype(a)::value, decltype(b)::value>(p, width, 3);
    checkMember<decltype(d)::value, decltype(a)::value, decltype(b)::value>(0.7f, 4096, 1);
  });
}

} // namespace

TEST(IpolMembers, EveryMemberOnThePathTheRulePicks)
{
  checkEveryMember();
}

TEST(IpolMembers, EveryMemberWithTheScalarPathForced)
{
  ScalarForced forced(true);
  checkEveryMember();
}

struct IpolValueRow
{
  const char* name;
  int codes[3];
  float p;
  double a, b;
  int width;
  double expected;
  bool needsKernel;
};

class IpolValues : public testing::TestWithParam<IpolValueRow>
{
};

TEST_P(IpolValues, ProcessStoresTheValue)
{
  const IpolValueRow r = GetParam();
  if (r.needsKernel && cpuSimdLevel() == 0)
    GTEST_SKIP() << "no SSE2";
  BaseDataProcessing::ptr_t op = createDataProcessing_ipol(r.codes[0], r.codes[1], r.codes[2]);
  ASSERT_TRUE(op);
  op->setParameter(r.p);
  Buffer pa(64 * 4, 0), pb(64 * 4, 0), pd(64 * 4, 0, 0);
  for (int i = 0; i < 64; ++i) {
    BasicOpsOracle::writeElement(r.codes[1], pa.data(), i, r.a);
    BasicOpsOracle::writeElement(r.codes[2], pb.data(), i, r.b);
  }
  const TileBlock block{r.width, 1};
  op->process(pd.data(), pa.data(), pb.data(), &block, 0);
  for (int i = 0; i < r.width; ++i)
    ASSERT_EQ(BasicOpsOracle::readElement(r.codes[0], pd.data(), i), r.expected) << "element " << i;
}

INSTANTIATE_TEST_SUITE_P(
    Rows, IpolValues,
    testing::Values(IpolValueRow{"EightBitHalfUp", {-1, -1, -1}, 0.5f, 0, 255, 64, 128, false},
                    IpolValueRow{"EightBitHalfDown", {-1, -1, -1}, 0.5f, 255, 0, 64, 127, false},
                    IpolValueRow{"EightBitOneStep", {-1, -1, -1}, 0.002f, 10, 20, 17, 10, false},
                    IpolValueRow{"SixteenBitHalfUp", {-2, -2, -2}, 0.5f, 0, 65535, 64, 32768, false},
                    IpolValueRow{"SixteenBitHalfDown", {-2, -2, -2}, 0.5f, 65535, 0, 15, 32767, false},
                    IpolValueRow{"EightBitWeightIntoFloat", {-3, -1, -1}, 0.5f, 0, 255, 64, double(128 * (1.0f / 255.0f)),
                                 false},
                    IpolValueRow{"EightBitFullIntoFloatIsOne", {-3, -1, -1}, 0.5f, 255, 255, 17, 1.0, false},
                    IpolValueRow{"ByteBesideWordEntersTimes257", {-2, -1, -2}, 0.3f, 255, 65535, 64, 65535, false},
                    IpolValueRow{"ByteBesideWordNarrowed", {-1, -1, -2}, 0.3f, 255, 65535, 16, 255, false},
                    // B is the float nearest 2.5/255: the scalar loop takes it to 3, the kernel to 2.
                    IpolValueRow{"TieInTheScalarLoop", {-1, -1, -3}, 0.5f, 0, double(LerpOracle::exactTie(2, 255)), 63, 2,
                                 false},
                    IpolValueRow{"TieInTheKernel", {-1, -1, -3}, 0.5f, 0, double(LerpOracle::exactTie(2, 255)), 64, 1,
                                 true}),
    [](const testing::TestParamInfo<IpolValueRow>& info) { return std::string(info.param.name); });

TEST(IpolDriver, ANewObjectInterpolatesHalfWay)
{
  BaseDataProcessing::ptr_t op = createDataProcessing_ipol(-1, -1, -1);
  ASSERT_TRUE(op);
  EXPECT_EQ(op->rawParameter(), 0.5f);
  DataChannel a(QSize(150, 70), -1), b(QSize(150, 70), -1), d(QSize(150, 70), -1);
  fillRandom(a, 5);
  fillRandom(b, 6);
  applyProcessing3(op.get(), target(&d, {Rect(0, 0, 150, 70)}), {&a, 0, 0}, {&b, 0, 0});
  for (int y = 0; y < 70; ++y)
    for (int x = 0; x < 150; ++x) {
      const int va = at<std::uint8_t>(a, x, y), vb = at<std::uint8_t>(b, x, y);
      ASSERT_EQ(int(at<std::uint8_t>(d, x, y)), int(std::floor((va * 127.0 + vb * 128.0) / 255.0 + 0.5)))
          << x << ", " << y;
    }
}

TEST(IpolFactory, NewObjectsHoldTheWeightOfOneHalf)
{
  BaseDataProcessing::ptr_t op8 = createDataProcessing_ipol(-2, -3, -1);
  BaseDataProcessing::ptr_t op16 = createDataProcessing_ipol(-3, -1, -2);
  BaseDataProcessing::ptr_t opf = createDataProcessing_ipol(-1, -3, -3);
  ASSERT_TRUE(op8 && op16 && opf);
  using Op8 = DataProcessing_ipol<-2, -3, -1>;
  using Op16 = DataProcessing_ipol<-3, -1, -2>;
  using OpF = DataProcessing_ipol<-1, -3, -3>;
  EXPECT_EQ(static_cast<Op8*>(op8.get())->weight(), 128);
  EXPECT_EQ(static_cast<Op16*>(op16.get())->weight(), 32768);
  EXPECT_EQ(static_cast<OpF*>(opf.get())->weight(), 0.5f);
  EXPECT_EQ(createDataProcessing_ipol(-1, -1, -4), nullptr);
}

}  // namespace file_IpolTest
