// The 15.16 matrix product and the forward and reverse evaluation of sampled
// 16-bit curves.

#include "cmm/FixedPoint.h"
#include "oracle/LcmsOracle.h"

#include <gtest/gtest.h>

#include <cmath>

namespace file_FixedPointTest {

using namespace Orbel::CMM;
using CmmOracle::Sampler;
using CmmOracle::Worst;

namespace {

std::vector<uint16_t> RandomTable(Sampler& sampler, size_t n, bool monotonic)
{
  std::vector<uint16_t> table = sampler.codes(n);
  if (monotonic)
    std::sort(table.begin(), table.end());
  return table;
}

// Entries (j / (n - 1))^gamma, the 16-bit sampling of a gamma curve.
std::vector<uint16_t> GammaTable(size_t n, double gamma)
{
  std::vector<uint16_t> table(n);
  for (size_t j = 0; j < n; ++j)
    table[j] = uint16_t(std::lround(std::pow(double(j) / double(n - 1), gamma) * 65535.0));
  return table;
}

} // namespace

TEST(FixedPoint, MatrixProductRoundsAndFloors)
{
  const int32_t identity[3][3] = {{65536, 0, 0}, {0, 65536, 0}, {0, 0, 65536}};
  const int32_t v[3] = {-70000, 5, 123456789};
  int32_t r[3];
  EvalMatrixFixed(r, identity, v);
  EXPECT_EQ(r[0], -70000);
  EXPECT_EQ(r[1], 5);
  EXPECT_EQ(r[2], 123456789);

  // (m v + 0x8000) >> 16 with m = 1/65536: halves go up, negatives floor.
  const int32_t tiny[3][3] = {{1, 0, 0}, {0, 1, 0}, {0, 0, 1}};
  const int32_t halves[3] = {32768, 32767, -32769};
  EvalMatrixFixed(r, tiny, halves);
  EXPECT_EQ(r[0], 1);
  EXPECT_EQ(r[1], 0);
  EXPECT_EQ(r[2], -1);

  // Random products whose sums need 64 bits, against floor in double.
  Sampler sampler(1410);
  for (int n = 0; n < 100000; ++n) {
    int32_t m[3][3], x[3];
    for (auto& row : m)
      for (int32_t& e : row)
        e = sampler.integer(-(1 << 21), 1 << 21);
    for (int32_t& e : x)
      e = sampler.integer(-(1 << 18), 1 << 18);
    EvalMatrixFixed(r, m, x);
    for (int i = 0; i < 3; ++i) {
      const double sum = double(m[i][0]) * x[0] + double(m[i][1]) * x[1] + double(m[i][2]) * x[2];
      ASSERT_EQ(r[i], int32_t(std::floor((sum + 32768.0) / 65536.0))) << n;
    }
  }
}

TEST(FixedPoint, CurveEndsAndSingleEntry)
{
  const std::vector<uint16_t> table = {100, 2000, 65000};
  const sCurveParams params = CurveParamsFor(3);
  EXPECT_EQ(EvalCurve16(params, 0, table.data()), 100);
  EXPECT_EQ(EvalCurve16(params, 65535, table.data()), 65000);
  // 32768 on two intervals lies at 1 + 1/65536 (the position rounds up).
  EXPECT_EQ(EvalCurve16(params, 32768, table.data()), 2000 + ((65000 - 2000 + 32768) >> 16));
  EXPECT_EQ(EvalCurve16(params, 32767, table.data()), 100 + ((1900 * 65535 + 32768) >> 16));

  // One entry: every input reads it, and only it.
  const std::vector<uint16_t> single = {4321};
  for (uint32_t v : {0u, 1u, 32768u, 65534u, 65535u})
    EXPECT_EQ(EvalCurve16(CurveParamsFor(1), uint16_t(v), single.data()), 4321);
}

// The stepped evaluation of every input against the one-input evaluation,
// on tables from one entry to more entries than inputs.
TEST(FixedPoint, EveryInputAtOnceEqualsEachInput)
{
  Sampler sampler(1907);
  for (size_t n : {1u, 2u, 3u, 17u, 4096u, 65535u, 65536u, 70001u}) {
    for (bool monotonic : {true, false}) {
      SCOPED_TRACE(testing::Message() << n << " entries, monotonic " << monotonic);
      const std::vector<uint16_t> table = RandomTable(sampler, n, monotonic);
      const sCurveParams params = CurveParamsFor(int32_t(n));
      std::vector<uint16_t> all(65536);
      EvalCurve16All(params, table.data(), all.data());
      for (uint32_t v = 0; v <= 65535; ++v)
        ASSERT_EQ(all[v], EvalCurve16(params, uint16_t(v), table.data())) << "at " << v;
    }
  }
}

TEST(FixedPointOracle, CurveEvaluationAgreesWithLcms)
{
  Sampler sampler(1411);
  Worst worst;
  // (lcms2 2.14 itself fails on tables of 65530 entries; 10000 stands in.)
  for (size_t n : {2u, 3u, 17u, 256u, 1000u, 4096u, 10000u}) {
    for (bool monotonic : {true, false}) {
      const std::vector<uint16_t> table = RandomTable(sampler, n, monotonic);
      const CmmOracle::LcmsCurve curve = CmmOracle::LcmsTabulated(table);
      ASSERT_TRUE(curve);
      const sCurveParams params = CurveParamsFor(int32_t(n));
      for (uint32_t v = 0; v <= 65535; ++v) {
        const uint16_t ours = EvalCurve16(params, uint16_t(v), table.data());
        worst.add(std::abs(ours - cmsEvalToneCurve16(curve.get(), uint16_t(v))));
        int32_t fixed = -1;
        EvalCurveFixed(fixed, params, uint16_t(v), table.data());
        ASSERT_EQ(fixed, ours) << n << " " << v;
      }
    }
  }
  RecordProperty("worst", worst.text());
  // The same lerp, bit for bit.
  EXPECT_EQ(worst.value, 0.0);
}

TEST(FixedPoint, ReverseOfZeroWithoutLeadingZeros)
{
  const std::vector<uint16_t> table = {100, 30000, 65535};
  EXPECT_EQ(EvalCurveReverse16(CurveParamsFor(3), 0, table.data()), 0);
}

TEST(FixedPoint, ReverseReturnsAnExactHitAtOnce)
{
  // The first probe of the search is input 32767: on the identity it hits.
  const std::vector<uint16_t> identity = {0, 65535};
  EXPECT_EQ(EvalCurveReverse16(CurveParamsFor(2), 32767, identity.data()), 32767);
}

TEST(FixedPoint, ReverseStaysNextToTheTrueInverse)
{
  // The search can step past an input that hits (it stops when its bounds
  // meet without probing there); it then answers from the nodes around the
  // last probe. Either way the answer lies within a few inputs of the inputs
  // whose value is the target, or of the real-number inverse of the
  // piecewise-linear curve where no input hits it.
  const struct
  {
    const char* name;
    std::vector<uint16_t> table;
  } rows[] = {
      {"gamma 2.2", GammaTable(256, 2.2)},
      {"gamma 0.45", GammaTable(1024, 0.45)},
      {"identity", {0, 65535}},
      {"flat ends", {0, 0, 0, 0, 5000, 20000, 40000, 60000, 65535, 65535, 65535}},
      {"leading zeros only", {0, 0, 0, 1000, 30000, 65000}},
      {"steep middle", {0, 1000, 64000, 65000, 65535}},
  };
  Worst worst;
  for (const auto& row : rows) {
    const std::vector<uint16_t>& t = row.table;
    const sCurveParams params = CurveParamsFor(int32_t(t.size()));
    const double step = 65535.0 / params.domain;
    // First and last input of each value (the curve is non-decreasing).
    std::vector<int32_t> first(65536, -1), last(65536, -1);
    for (int32_t x = 0; x <= 65535; ++x) {
      const uint16_t y = EvalCurve16(params, uint16_t(x), t.data());
      if (first[y] < 0)
        first[y] = x;
      last[y] = x;
    }
    // Only the rising part: flat runs at the ends have no single inverse.
    for (uint32_t v = t.front() + 1; v < t.back(); ++v) {
      const int32_t x = EvalCurveReverse16(params, uint16_t(v), t.data());
      double distance;
      if (first[v] >= 0) {
        distance = x < first[v] ? first[v] - x : x > last[v] ? x - last[v] : 0;
      } else {
        size_t k = 0;
        while (t[k + 1] < v)
          ++k;
        const double exact = (k + (v - t[k]) / double(t[k + 1] - t[k])) * step;
        distance = std::fabs(x - exact);
      }
      worst.add(distance);
      // Measured 16: next to a node the search can end in the neighbouring
      // interval and answer from that interval's line.
      ASSERT_LE(distance, 33.0) << row.name << " value " << v;
    }
  }
  RecordProperty("worst", worst.text());
}

TEST(FixedPoint, ReverseReachesTheStretchBeforeTrailing65535)
{
  // A curve that saturates: the search must cover the rise from 30000 to the
  // first 65535 entry, not stop at the node before it.
  const std::vector<uint16_t> table = {0, 30000, 65535, 65535, 65535};
  const sCurveParams params = CurveParamsFor(5);
  for (uint32_t v : {30001u, 40000u, 50000u, 65000u, 65534u}) {
    const double exact = 16383.75 + (v - 30000.0) * 16383.75 / 35535.0;
    EXPECT_NEAR(EvalCurveReverse16(params, uint16_t(v), table.data()), exact, 1.5) << v;
  }
}

TEST(FixedPoint, ReverseOnANearlyFlatStretchKeepsTheSearchedInput)
{
  // 101 is never reached: the search ends at the start of the last stretch,
  // and the stretch before it, from 100 to 100, is too flat to invert.
  const std::vector<uint16_t> table = {0, 100, 100, 65535};
  const sCurveParams params = CurveParamsFor(4);
  const uint16_t x = EvalCurveReverse16(params, 101, table.data());
  EXPECT_GE(x, 43689);
  EXPECT_LE(x, 43691);
  EXPECT_LT(EvalCurve16(params, uint16_t(x - 1), table.data()), 101);
}

}  // namespace file_FixedPointTest
