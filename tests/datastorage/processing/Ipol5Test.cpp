// Colour-and-alpha interpolation: every member against an oracle written
// from the definition (integers and single-precision steps), the named
// values of each destination, the two mended cases (a zero denominator with
// a float alpha, and an effective mask of 0 keeping colour A), the classify
// table, and the factory.

#include "ProcessingTestSupport.h"
#include "datastorage/DataStorageTestSupport.h"
#include "datastorage/ElementCodes.h"
#include "datastorage/processing/BasicOpsOracle.h"
#include "datastorage/processing/DataProcessingFactory.h"
#include "datastorage/processing/DataProcessing_ipol5.h"

#include <gtest/gtest.h>

#include <cmath>
#include <random>
#include <string>
#include <typeinfo>
#include <vector>

namespace file_Ipol5Test {

using namespace ProcessingTest;
using BasicOpsOracle::Path;
using DataStorageTest::Buffer;
using DataStorageTest::LogCapture;

namespace {

const float k8 = float(1.0 / 255.0);
const float k16 = float(1.0 / 65535.0);

// ---- The oracle ----

int scalarInteger(double v, int full)
{
  return BasicOpsOracle::toInteger(float(v), full, Path::Scalar);
}

int form16(ElementType T, double v)
{
  return T == -1 ? int(v) * 257 : T == -2 ? int(v) : scalarInteger(v, 65535);
}

int form8(ElementType T, double v)
{
  return T == -1 ? int(v) : T == -2 ? (int(v) + 127) / 257 : scalarInteger(v, 255);
}

bool isZero(ElementType T, double v)
{
  return T == -3 ? float(v) == 0.0f : v == 0;
}

int premultiplied16(ElementType T, double c, double a)
{
  if (T == -1)
    return int(std::floor(c * a / 255.0 + 0.5)) * 257;
  if (T == -2)
    return int(std::floor(c * a / 65535.0 + 0.5));
  return scalarInteger(double(float(c) * float(a)), 65535);
}

// Colour v of type T in the destination's form.
double colourIn(ElementType D, ElementType T, double v)
{
  if (D == -1)
    return form8(T, v);
  if (D == -2)
    return form16(T, v);
  return T == -3 ? double(float(v)) : double(float(v) * (T == -1 ? k8 : k16));
}

double oracle(ElementType D, ElementType A, ElementType B, ElementType M, float p, double cA, double aA, double cB, double aB, double mask)
{
  if (isZero(M, mask))
    return colourIn(D, A, cA);
  const long p16 = scalarInteger(p, 65535);
  const long m = (form16(M, mask) * p16 + 32767) / 65535;
  if (m == 65535)
    return colourIn(D, B, cB);
  if (isZero(B, aB))
    return colourIn(D, A, cA);
  if (isZero(A, aA))
    return colourIn(D, B, cB);
  if (m == 0)
    return colourIn(D, A, cA); // mended: colour A kept
  const long pA = premultiplied16(A, cA, aA), pB = premultiplied16(B, cB, aB);
  const long num = (pA * (65535 - m) + pB * m + 32767) / 65535;
  long den;
  if (A == -2 || B == -2) {
    den = (form16(A, aA) * (65535 - m) + form16(B, aB) * m + 32767) / 65535;
  } else if (A == -3 && B == -3) {
    const float v = float(m) * k16;
    const float s = (1.0f - v) * float(aA) + v * float(aB);
    den = scalarInteger(s, 65535);
  } else {
    const long o = (m + 127) / 257;
    den = (form8(A, aA) * (255 - o) + form8(B, aB) * o + 127) / 255 * 257;
  }
  if (den == 0)
    return colourIn(D, A, cA); // mended: no division by zero
  const long q = std::min(num * 65535 / den, 65535L);
  return D == -1 ? double((q + 127) / 257) : D == -2 ? double(q) : double(float(q) * k16);
}

std::vector<double> values(ElementType T, std::size_t n, std::mt19937& rng)
{
  std::vector<double> v(n);
  std::uniform_int_distribution<int> u(0, T == -1 ? 255 : 65535), pick(0, 4);
  std::uniform_real_distribution<float> f(0.0f, 1.0f);
  const double full = T == -3 ? 1.0 : T == -1 ? 255 : 65535;
  for (double& x : v) {
    const int k = pick(rng);
    x = k == 0 ? 0.0 : k == 1 ? full : T == -3 ? double(f(rng) * (k == 2 ? 0.01f : 1.0f)) : double(u(rng));
  }
  return v;
}

void checkMember(ElementType D, ElementType A, ElementType B, ElementType M, float p, int width, int rows, bool inPlace)
{
  const int stride = width > 64 ? width : 64;
  const std::size_t n = std::size_t(stride * rows);
  std::mt19937 rng(std::uint32_t(1000 * D + 100 * A + 10 * B + M + width));
  const std::vector<double> cA = values(A, n, rng), aA = values(A, n, rng), cB = values(B, n, rng),
                            aB = values(B, n, rng), mk = values(M, n, rng), before = values(D, n, rng);
  Buffer pcA(n * 4, 0), paA(n * 4, 0), pcB(n * 4, 0), paB(n * 4, 0), pm(n * 4, 0), pd(n * 4, 0);
  for (std::size_t i = 0; i < n; ++i) {
    BasicOpsOracle::writeElement(A, pcA.data(), int(i), cA[i]);
    BasicOpsOracle::writeElement(A, paA.data(), int(i), aA[i]);
    BasicOpsOracle::writeElement(B, pcB.data(), int(i), cB[i]);
    BasicOpsOracle::writeElement(B, paB.data(), int(i), aB[i]);
    BasicOpsOracle::writeElement(M, pm.data(), int(i), mk[i]);
    BasicOpsOracle::writeElement(D, pd.data(), int(i), before[i]);
  }
  BaseDataProcessing::ptr_t op = createDataProcessing_ipol5(D, A, B, M);
  ASSERT_TRUE(op);
  op->setParameter(p);
  const TileBlock block{width, rows};
  void* dst = inPlace ? pcA.data() : pd.data();
  op->process(dst, pcA.data(), paA.data(), pcB.data(), paB.data(), pm.data(), &block, 0);
  for (std::size_t i = 0; i < n; ++i) {
    const bool inside = rows == 1 ? int(i) < width : (int(i % 64) < width && int(i / 64) < rows);
    const double want = inside ? oracle(D, A, B, M, p, cA[i], aA[i], cB[i], aB[i], mk[i])
                               : (inPlace ? double(float(cA[i])) : double(float(before[i])));
    const double got = BasicOpsOracle::readElement(D, dst, int(i));
    if (!(D == -3 ? float(got) == float(want) : got == want)) {
      ADD_FAILURE() << "ipol5<" << D << ", " << A << ", " << B << ", " << M << "> p " << p << " width " << width
                    << (inPlace ? " in place" : "") << " element " << i << ": (" << cA[i] << ", " << aA[i] << ", "
                    << cB[i] << ", " << aB[i] << ", " << mk[i] << ") gave " << got << ", expected " << want;
      return;
    }
  }
}

} // namespace

TEST(Ipol5Members, EveryMemberMatchesTheDefinition)
{
  DataStorageTest::forEachCodeValue<4>([](ElementType D, ElementType A, ElementType B, ElementType M) {
    for (float p : {1.0f, 0.5f, 0.0f, 0.003f}) {
      checkMember(D, A, B, M, p, 5, 3, false);
      checkMember(D, A, B, M, p, 64, 4, false);
    }
    checkMember(D, A, B, M, 0.8f, 4096, 1, false);
    if (D == A)
      checkMember(D, A, B, M, 0.7f, 64, 3, true);
  });
}

struct Ipol5Row
{
  const char* name;
  int codes[4];
  float p;
  double cA, aA, cB, aB, m;
  double expected;
};

class Ipol5Values : public testing::TestWithParam<Ipol5Row>
{
};

// The element is surrounded by ordinary ones, computed as usual.
TEST_P(Ipol5Values, ProcessStoresTheValue)
{
  const Ipol5Row r = GetParam();
  BaseDataProcessing::ptr_t op = createDataProcessing_ipol5(r.codes[0], r.codes[1], r.codes[2], r.codes[3]);
  ASSERT_TRUE(op);
  op->setParameter(r.p);
  Buffer pcA(256, 0), paA(256, 0), pcB(256, 0), paB(256, 0), pm(256, 0), pd(256, 0, 0);
  const ElementType A = r.codes[1], B = r.codes[2], M = r.codes[3];
  auto full = [](ElementType t) { return t == -3 ? 1.0 : t == -1 ? 255.0 : 65535.0; };
  for (int i = 0; i < 3; ++i) {
    const bool it = i == 1;
    BasicOpsOracle::writeElement(A, pcA.data(), i, it ? r.cA : full(A) / 2);
    BasicOpsOracle::writeElement(A, paA.data(), i, it ? r.aA : full(A));
    BasicOpsOracle::writeElement(B, pcB.data(), i, it ? r.cB : 0);
    BasicOpsOracle::writeElement(B, paB.data(), i, it ? r.aB : full(B));
    BasicOpsOracle::writeElement(M, pm.data(), i, it ? r.m : full(M));
  }
  const TileBlock block{3, 1};
  op->process(pd.data(), pcA.data(), paA.data(), pcB.data(), paB.data(), pm.data(), &block, 0);
  EXPECT_EQ(BasicOpsOracle::readElement(r.codes[0], pd.data(), 1), r.expected);
  // The neighbours: colour B (0) at a full mask and opacity 1, else the quotient.
  if (r.p == 1.0f) {
    EXPECT_EQ(BasicOpsOracle::readElement(r.codes[0], pd.data(), 0), 0.0);
    EXPECT_EQ(BasicOpsOracle::readElement(r.codes[0], pd.data(), 2), 0.0);
  }
}

INSTANTIATE_TEST_SUITE_P(
    Rows, Ipol5Values,
    testing::Values(
        Ipol5Row{"OpaqueHalfMask", {-1, -1, -1, -1}, 1.0f, 100, 255, 200, 255, 128, 150},
        Ipol5Row{"OpaqueHalfMaskWide", {-2, -1, -1, -1}, 1.0f, 100, 255, 200, 255, 128, 38600},
        Ipol5Row{"OpaqueHalfMaskFloat", {-3, -1, -1, -1}, 1.0f, 100, 255, 200, 255, 128, double(0.58899826f)},
        Ipol5Row{"AlphasWeight", {-1, -1, -1, -1}, 1.0f, 100, 64, 200, 192, 128, 176},
        Ipol5Row{"AlphasWeightWide", {-2, -1, -1, -1}, 1.0f, 100, 64, 200, 192, 128, 45180},
        Ipol5Row{"AlphasWeightFloat", {-3, -1, -1, -1}, 1.0f, 100, 64, 200, 192, 128, double(0.68940258f)},
        Ipol5Row{"AlphasWeightWideB", {-1, -1, -2, -1}, 1.0f, 100, 64, 51400, 49344, 128, 175},
        Ipol5Row{"ZeroMaskIsA", {-1, -1, -1, -1}, 1.0f, 100, 40, 200, 0, 0, 100},
        Ipol5Row{"FullMaskIsBWhateverItsAlpha", {-1, -1, -1, -1}, 1.0f, 100, 128, 200, 0, 255, 200},
        Ipol5Row{"HalfOpacityZeroAlphaBIsA", {-1, -1, -1, -1}, 0.5f, 100, 128, 200, 0, 255, 100},
        Ipol5Row{"BothAlphasZeroIsA", {-1, -1, -1, -1}, 1.0f, 100, 0, 200, 0, 77, 100},
        Ipol5Row{"FloatsAtOpacityOne", {-1, -3, -3, -3}, 1.0f, 0.25, 0.5, 0.75, 1.0, 0.5, 149},
        Ipol5Row{"FloatsAtOpacityOneWide", {-2, -3, -3, -3}, 1.0f, 0.25, 0.5, 0.75, 1.0, 0.5, 38228},
        Ipol5Row{"FloatsAtOpacityOneFloat", {-3, -3, -3, -3}, 1.0f, 0.25, 0.5, 0.75, 1.0, 0.5, double(0.58332187f)},
        Ipol5Row{"WideAlphasWeight", {-2, -2, -2, -2}, 1.0f, 0, 65535, 65535, 16384, 32768, 13107},
        Ipol5Row{"WideHalf", {-2, -2, -2, -2}, 1.0f, 10000, 65535, 50000, 65535, 32768, 30000},
        Ipol5Row{"WideFullMaskHalfOpacity", {-2, -2, -2, -2}, 0.5f, 10000, 65535, 50000, 65535, 65535, 30000},
        Ipol5Row{"QuotientSaturates", {-2, -1, -1, -2}, 1.0f, 255, 255, 255, 1, 32640, 65535},
        Ipol5Row{"QuotientSaturatesFloat", {-3, -1, -1, -2}, 1.0f, 255, 255, 255, 1, 32640, 1.0},
        // Mended: an interpolated alpha of 0 keeps colour A.
        Ipol5Row{"ZeroDenominatorKeepsA", {-1, -1, -3, -3}, 1.0f, 100, 2, 0.5, 0.001, 0.8, 100},
        // Mended: opacity 0 keeps colour A exactly.
        Ipol5Row{"OpacityZeroKeepsA", {-1, -1, -1, -1}, 0.0f, 10, 20, 30, 40, 255, 10},
        Ipol5Row{"OpacityZeroKeepsAWide", {-2, -1, -1, -1}, 0.0f, 10, 20, 30, 40, 255, 2570},
        Ipol5Row{"OpacityZeroKeepsAFloat", {-3, -1, -1, -1}, 0.0f, 10, 20, 30, 40, 255, double(10 * k8)},
        Ipol5Row{"OpacityZeroKeepsAWidePlanes", {-2, -2, -2, -2}, 0.0f, 1, 3, 60000, 65535, 65535, 1},
        Ipol5Row{"OpacityZeroKeepsAFloatPlanes", {-3, -3, -3, -3}, 0.0f, 0.3, 1.0, 0.9, 1.0, 1.0, double(0.3f)},
        Ipol5Row{"FloatColourThroughAShortcut", {-1, -3, -3, -3}, 1.0f, 1.0, 0.5, 0.2, 0.0, 0.5, 255},
        Ipol5Row{"ThreeTimesK8", {-3, -1, -1, -1}, 1.0f, 3, 100, 9, 100, 0, double(3 * k8)}),
    [](const testing::TestParamInfo<Ipol5Row>& info) { return std::string(info.param.name); });

TEST(Ipol5Process, AZeroDenominatorLeavesItsNeighboursComputed)
{
  // <-1, -1, -3, -3>: element 1 has alpha A 2, alpha B 0.001, mask 0.8: the
  // interpolated 8-bit alpha is 0; elements 0 and 2 are ordinary.
  DataProcessing_ipol5<-1, -1, -3, -3> op;
  const std::uint8_t cA[3] = {100, 100, 100}, aA[3] = {200, 2, 200};
  const float cB[3] = {0.5f, 0.5f, 0.5f}, aB[3] = {0.8f, 0.001f, 0.8f}, m[3] = {0.8f, 0.8f, 0.8f};
  std::uint8_t d[3] = {};
  const TileBlock block{3, 1};
  op.process(d, cA, aA, cB, aB, m, &block, 0);
  EXPECT_EQ(d[1], 100);
  for (int i : {0, 2})
    EXPECT_EQ(double(d[i]), (oracle(-1, -1, -3, -3, 1.0f, 100, 200, 0.5, 0.8, 0.8))) << i;
  EXPECT_NE(d[0], 100);
}

struct ClassifyCase
{
  const char* name;
  int codes[4];
  float p;
  // Uniform values; NaN marks an input that is not uniform.
  double cA, aA, cB, aB, m;
  int answer;
};

class Ipol5Classify : public testing::TestWithParam<ClassifyCase>
{
};

TEST_P(Ipol5Classify, Answers)
{
  const ClassifyCase r = GetParam();
  BaseDataProcessing::ptr_t op = createDataProcessing_ipol5(r.codes[0], r.codes[1], r.codes[2], r.codes[3]);
  ASSERT_TRUE(op);
  op->setParameter(r.p);
  const ElementType types[5] = {r.codes[1], r.codes[1], r.codes[2], r.codes[2], r.codes[3]};
  const double v[5] = {r.cA, r.aA, r.cB, r.aB, r.m};
  float storage[5];
  const void* u[5];
  for (int k = 0; k < 5; ++k) {
    if (std::isnan(v[k])) {
      u[k] = nullptr;
    } else {
      BasicOpsOracle::writeElement(types[k], &storage[k], 0, v[k]);
      u[k] = &storage[k];
    }
  }
  EXPECT_EQ(op->classify(u[0], u[1], u[2], u[3], u[4]), r.answer);
}

const double kNo = std::nan("");

INSTANTIATE_TEST_SUITE_P(
    Rows, Ipol5Classify,
    testing::Values(ClassifyCase{"EqualColoursAcrossTypes", {-2, -1, -2, -2}, 1.0f, 10, 100, 2570, 30000, 30000, 1},
                    ClassifyCase{"UnequalColoursAllUniform", {-2, -1, -2, -2}, 1.0f, 10, 100, 2571, 30000, 30000, -1},
                    ClassifyCase{"UnequalColoursMaskVarying", {-2, -1, -2, -2}, 1.0f, 10, 100, 2571, 30000, kNo, 0},
                    ClassifyCase{"FullMaskHalfOpacity", {-1, -1, -1, -1}, 0.5f, kNo, kNo, kNo, kNo, 255, 0},
                    ClassifyCase{"FullMaskFullOpacity", {-1, -1, -1, -1}, 1.0f, kNo, kNo, kNo, kNo, 255, 3},
                    ClassifyCase{"FullMaskBeforeZeroAlphaB", {-1, -1, -1, -1}, 1.0f, kNo, kNo, kNo, 0, 255, 3},
                    ClassifyCase{"ZeroMask", {-1, -1, -1, -1}, 1.0f, kNo, kNo, kNo, kNo, 0, 1},
                    ClassifyCase{"BothAlphasZero", {-1, -1, -1, -1}, 1.0f, kNo, 0, kNo, 0, kNo, 1},
                    ClassifyCase{"EqualInEightBitForms", {-1, -2, -1, -1}, 1.0f, 32896, kNo, 128, kNo, kNo, 1},
                    ClassifyCase{"UnequalInEightBitForms", {-1, -2, -1, -1}, 1.0f, 32767, kNo, 128, kNo, kNo, 0},
                    ClassifyCase{"FloatFormsDiffer", {-3, -1, -2, -1}, 1.0f, 1, 255, 257, 65535, 128, -1},
                    ClassifyCase{"FloatFormsOfZero", {-3, -1, -2, -1}, 1.0f, 0, 255, 0, 65535, 128, 1},
                    ClassifyCase{"FloatFormsOfFull", {-3, -1, -2, -1}, 1.0f, 255, 255, 65535, 65535, 128, 1},
                    ClassifyCase{"NegativeZeroAlphaAIsZero", {-3, -3, -3, -3}, 1.0f, 0.5, -0.0, 0.6, 1.0, kNo, 3},
                    ClassifyCase{"TinyAlphaIsNotZero", {-3, -3, -3, -3}, 1.0f, 0.5, 0.5, 0.6, 1e-30, kNo, 0}),
    [](const testing::TestParamInfo<ClassifyCase>& info) { return std::string(info.param.name); });

TEST(Ipol5Factory, EveryCombinationAndTheRefusal)
{
  for (int d : {-1, -2, -3})
    for (int a : {-1, -2, -3})
      for (int b : {-1, -2, -3})
        for (int m : {-1, -2, -3}) {
          BaseDataProcessing::ptr_t op = createDataProcessing_ipol5(d, a, b, m);
          ASSERT_TRUE(op);
          const int planes[] = {d, a, a, b, b, m, 0};
          for (int k = 0; k < 7; ++k)
            EXPECT_EQ(op->argType(k), planes[k]) << k;
          EXPECT_EQ(op->argType(-1), 0);
          EXPECT_EQ(op->refCount(), 1);
          EXPECT_EQ(op->rawParameter(), 1.0f);
          EXPECT_FALSE(op->isTrivial());
        }
  EXPECT_EQ(typeid(*createDataProcessing_ipol5(-1, -3, -2, -1)), typeid(DataProcessing_ipol5<-1, -3, -2, -1>));
  LogCapture log;
  EXPECT_FALSE(createDataProcessing_ipol5(-1, -1, -1, -4));
  EXPECT_FALSE(createDataProcessing_ipol5(-1, 5, -1, -1));
  EXPECT_EQ(log.messages(), (QStringList{QStringLiteral("critical: ( -1, -1, -1 ) unsupported parameters type\n"),
                                         QStringLiteral("critical: ( -1, 5, -1 ) unsupported parameters type\n")}));
}

}  // namespace file_Ipol5Test
