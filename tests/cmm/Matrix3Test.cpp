// 3 x 3 inversion: singular matrices are refused, others invert to single
// precision, checked by the product with the original in double precision.

#include "cmm/Matrix3.h"
#include "oracle/LcmsOracle.h"

#include <gtest/gtest.h>

#include <cmath>
#include <limits>

namespace file_Matrix3Test {

using namespace Orbel::CMM;

namespace {

// Largest |(a x b - I)(i, j)|, the product in double precision, relative to
// the norms of a and b (the residual that elimination can promise).
double RelativeResidual(const sMatrix3& a, const sMatrix3& b)
{
  const auto norm = [](const sMatrix3& m) {
    double n = 0.0;
    for (int i = 0; i < 3; ++i)
      n = std::max(n, double(std::fabs(m[i][0])) + std::fabs(m[i][1]) + std::fabs(m[i][2]));
    return n;
  };
  double worst = 0.0;
  for (int i = 0; i < 3; ++i)
    for (int j = 0; j < 3; ++j) {
      double sum = 0.0;
      for (int k = 0; k < 3; ++k)
        sum += double(a[i][k]) * b[k][j];
      worst = std::max(worst, std::fabs(sum - (i == j ? 1.0 : 0.0)));
    }
  return worst / (norm(a) * norm(b));
}

} // namespace

TEST(Matrix3, SingularMatricesAreRefused)
{
  const struct
  {
    const char* name;
    sMatrix3 m;
  } rows[] = {
      {"zero", sMatrix3()},
      {"equal rows", {{{1, 2, 3}, {1, 2, 3}, {0, 0, 1}}}},
      {"dependent columns", {{{1, 2, 3}, {2, 4, 6}, {1, 0, 1}}}},
      {"pivot of exactly 1e-6", {{{1e-6f, 0, 0}, {0, 1, 0}, {0, 0, 1}}}},
      {"NaN", {{{std::numeric_limits<float>::quiet_NaN(), 0, 0}, {0, 1, 0}, {0, 0, 1}}}},
  };
  for (const auto& row : rows) {
    sMatrix3 out;
    EXPECT_FALSE(InvertMatrix3(row.m, out)) << row.name;
  }
  sMatrix3 out;
  EXPECT_TRUE(InvertMatrix3({{{2e-6f, 0, 0}, {0, 1, 0}, {0, 0, 1}}}, out)) << "just above the limit";
  EXPECT_FLOAT_EQ(out[0][0], 5e5f);
}

TEST(Matrix3, PivotingHandlesZerosOnTheDiagonal)
{
  const sMatrix3 permutation{{{0, 1, 0}, {0, 0, 1}, {1, 0, 0}}};
  sMatrix3 inverse;
  ASSERT_TRUE(InvertMatrix3(permutation, inverse));
  for (int i = 0; i < 3; ++i)
    for (int j = 0; j < 3; ++j)
      EXPECT_EQ(inverse[i][j], permutation[j][i]) << i << j;
}

TEST(Matrix3, RandomMatricesInvert)
{
  CmmOracle::Sampler sampler(1405);
  CmmOracle::Worst worst;
  for (int n = 0; n < 20000; ++n) {
    sMatrix3 m;
    for (int i = 0; i < 3; ++i)
      for (int j = 0; j < 3; ++j)
        m[i][j] = sampler.uniformF(-2.0f, 2.0f);
    sMatrix3 inverse;
    if (!InvertMatrix3(m, inverse))
      continue;
    worst.add(RelativeResidual(m, inverse));
  }
  RecordProperty("worst", worst.text());
  // Measured 7e-8 (single precision, pivoted).
  EXPECT_LE(worst.value, 1.5e-7);
}

}  // namespace file_Matrix3Test
