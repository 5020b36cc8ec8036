#include "filters/halvane/stardust/MaskFilter.h"

#include "worker/ProgressData.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <random>
#include <vector>

namespace file_MaskFilterTest {

using Orbel::MatrixDynamic;
using Orbel::DataStorage::ProgressData;
using namespace Orbel::Document::Filters::ns_Halvane;

namespace {

// A grid with a row stride wider than its width, so that stride mistakes
// show.
struct Grid {
  int w;
  int h;
  int stride;
  std::vector<double> v;
  Grid(int w_, int h_, int pad = 3, double fill = 0.0) : w(w_), h(h_), stride(w_ + pad), v(size_t(stride) * h_, fill) {}
  double& at(int x, int y) { return v[size_t(y) * stride + x]; }
  double at(int x, int y) const { return v[size_t(y) * stride + x]; }
  double* data() { return v.data(); }
};

Grid randomGrid(int w, int h, unsigned seed) {
  Grid g(w, h);
  std::mt19937 rng(seed);
  std::uniform_real_distribution<double> dist(0.0, 1.0);
  for (int y = 0; y < h; ++y)
    for (int x = 0; x < w; ++x)
      g.at(x, y) = dist(rng);
  return g;
}

// Records what the blur reports and cancels after a given number of steps.
class RecordingProgress : public ProgressData {
public:
  int cancelAfter = -1;
  int steps = 0;
  int advanced = 0;
  std::vector<int> totals;
  void step() override {
    totals.push_back(total);
    ++steps;
    ProgressData::step();
    if (steps == cancelAfter)
      setCancelled(true);
  }
  void advance(int n) override {
    totals.push_back(total);
    advanced += n;
    ProgressData::advance(n);
  }
};

// The sampled Gaussian kernel written from its definition, in double.
std::vector<double> referenceKernel(double sigma) {
  int n = int(std::lround(6.0 * sigma));
  n = n < 3 ? 3 : n + 1;
  n |= 1;
  std::vector<double> k(static_cast<size_t>(n));
  const int c = n / 2;
  double sum = 0.0;
  for (int i = 0; i < n; ++i) {
    k[size_t(i)] = std::exp(-double((i - c) * (i - c)) / (2.0 * sigma * sigma));
    sum += k[size_t(i)];
  }
  for (double& x : k)
    x /= sum;
  return k;
}

// Separable convolution with the weights renormalised at the borders.
Grid referenceDirect(const Grid& src, double sigma) {
  const std::vector<double> k = referenceKernel(sigma);
  const int t = int(k.size()) / 2;
  Grid rows(src.w, src.h), out(src.w, src.h);
  for (int y = 0; y < src.h; ++y)
    for (int x = 0; x < src.w; ++x) {
      double s = 0, wsum = 0;
      for (int d = -t; d <= t; ++d)
        if (x + d >= 0 && x + d < src.w) {
          s += k[size_t(d + t)] * src.at(x + d, y);
          wsum += k[size_t(d + t)];
        }
      rows.at(x, y) = s / wsum;
    }
  for (int y = 0; y < src.h; ++y)
    for (int x = 0; x < src.w; ++x) {
      double s = 0, wsum = 0;
      for (int d = -t; d <= t; ++d)
        if (y + d >= 0 && y + d < src.h) {
          s += k[size_t(d + t)] * rows.at(x, y + d);
          wsum += k[size_t(d + t)];
        }
      out.at(x, y) = s / wsum;
    }
  return out;
}

// Young and van Vliet's recursive Gaussian, written from the paper's form:
// the forward filter w[n] = B in[n] + (b1 w[n-1] + b2 w[n-2] + b3 w[n-3]) / b0
// over the line with its edge values repeated, then the same filter backward.
std::vector<double> referenceLine(const std::vector<double>& in, double sigma) {
  const double q = sigma >= 2.5 ? 0.98711 * sigma - 0.96330 : 3.97156 - 4.14554 * std::sqrt(1 - 0.26891 * sigma);
  const double b0 = ((0.422205 * q + 1.4281) * q + 2.44413) * q + 1.57825;
  const double b1 = ((1.26661 * q + 2.85619) * q + 2.44413) * q;
  const double b2 = -((1.26661 * q + 1.4281) * q) * q;
  const double b3 = 0.422205 * q * q * q;
  const double B = 1 - (b1 + b2 + b3) / b0;
  const int n = int(in.size());
  const int p = int(std::floor(3.0 * sigma + 0.5));
  const int u = n + p;
  // Index shifted by 3: three history values equal to the first sample.
  std::vector<double> fwd(size_t(u + 3));
  fwd[0] = fwd[1] = fwd[2] = in[0];
  for (int i = 0; i < u; ++i) {
    const double x = in[size_t(std::min(i, n - 1))];
    fwd[size_t(i + 3)] = B * x + (b1 * fwd[size_t(i + 2)] + b2 * fwd[size_t(i + 1)] + b3 * fwd[size_t(i)]) / b0;
  }
  std::vector<double> bwd(size_t(u + 3));
  bwd[size_t(u)] = bwd[size_t(u + 1)] = bwd[size_t(u + 2)] = fwd[size_t(u + 2)];
  for (int i = u - 1; i >= 0; --i)
    bwd[size_t(i)] = B * fwd[size_t(i + 3)] + (b1 * bwd[size_t(i + 1)] + b2 * bwd[size_t(i + 2)] + b3 * bwd[size_t(i + 3)]) / b0;
  return std::vector<double>(bwd.begin(), bwd.begin() + n);
}

Grid referenceRecursive(const Grid& src, double sigma) {
  Grid rows(src.w, src.h), out(src.w, src.h);
  for (int y = 0; y < src.h; ++y) {
    std::vector<double> line(size_t(src.w));
    for (int x = 0; x < src.w; ++x)
      line[size_t(x)] = src.at(x, y);
    const std::vector<double> r = referenceLine(line, sigma);
    for (int x = 0; x < src.w; ++x)
      rows.at(x, y) = double(float(r[size_t(x)])); // the row pass is kept as floats
  }
  for (int x = 0; x < src.w; ++x) {
    std::vector<double> line(size_t(src.h));
    for (int y = 0; y < src.h; ++y)
      line[size_t(y)] = rows.at(x, y);
    const std::vector<double> r = referenceLine(line, sigma);
    for (int y = 0; y < src.h; ++y)
      out.at(x, y) = r[size_t(y)];
  }
  return out;
}

double maxDifference(const Grid& a, const Grid& b) {
  double worst = 0;
  for (int y = 0; y < a.h; ++y)
    for (int x = 0; x < a.w; ++x)
      worst = std::max(worst, std::fabs(a.at(x, y) - b.at(x, y)));
  return worst;
}

const bool kRun = true;

} // namespace

TEST(NormalizeMask, StretchesToTheFullRangeAndDropsAStaleTail) {
  MatrixDynamic<double> m;
  m.resize(3, 2);
  const double values[] = {0.2, 0.3, 0.6, 0.4, 0.25, 0.5};
  std::copy(std::begin(values), std::end(values), m.storage.begin());
  // A tail beyond width x height (left by a larger mask) takes no part.
  m.storage.push_back(-5.0);
  m.storage.push_back(9.0);
  normalizeMask(m);
  ASSERT_EQ(m.storage.size(), 6u);
  EXPECT_EQ(m.data, m.storage.data());
  for (int i = 0; i < 6; ++i)
    EXPECT_NEAR(m.storage[size_t(i)], (values[i] - 0.2) / 0.4, 1e-15) << i;
  EXPECT_EQ(m.storage[0], 0.0);
  EXPECT_EQ(m.storage[2], 1.0);
}

TEST(NormalizeMask, OneValueEverywhereBecomesHalf) {
  struct Row {
    const char* name;
    int w, h;
    double value;
  };
  const Row rows[] = {{"all zero", 5, 5, 0.0}, {"one by one", 1, 1, 0.8}, {"all one", 4, 3, 1.0}};
  for (const Row& r : rows) {
    MatrixDynamic<double> m;
    m.resize(r.w, r.h);
    m.fill(r.value);
    normalizeMask(m);
    for (double v : m.storage)
      EXPECT_EQ(v, 0.5) << r.name;
  }
  MatrixDynamic<double> empty;
  normalizeMask(empty);
  EXPECT_TRUE(empty.storage.empty());
}

TEST(GaussianBlur, ZeroOrNegativeSigmaCopies) {
  for (float sigma : {0.0f, -1.0f}) {
    const Grid src = randomGrid(9, 7, 1);
    Grid dst(9, 7, 5, -3.0);
    RecordingProgress progress;
    gaussianBlurRecursive(9, 7, src.v.data(), src.stride, dst.data(), dst.stride, sigma, kRun, nullptr, &progress,
                          true, -1);
    EXPECT_EQ(maxDifference(src, dst), 0.0) << sigma;
    EXPECT_EQ(dst.v.back(), -3.0) << "row padding left alone";
    EXPECT_EQ(progress.steps + progress.advanced, 0);

    Grid inPlace = src;
    gaussianBlurRecursive(9, 7, inPlace.v.data(), inPlace.stride, inPlace.data(), inPlace.stride, sigma, kRun,
                          nullptr, nullptr, true, -1);
    EXPECT_EQ(inPlace.v, src.v) << sigma;
  }
}

TEST(GaussianBlur, SmallGridsAndNarrowSigmaRunTheDirectConvolution) {
  struct Row {
    const char* name;
    int w, h;
    float sigma;
  };
  const Row rows[] = {{"3 x 10 grid", 3, 10, 1.0f},
                      {"10 x 3 grid", 10, 3, 2.0f},
                      {"sigma 0.4", 12, 11, 0.4f},
                      {"tiny sigma", 6, 6, 0.01f}};
  for (const Row& r : rows) {
    const Grid src = randomGrid(r.w, r.h, 7);
    Grid dst(r.w, r.h, 2);
    gaussianBlurRecursive(r.w, r.h, src.v.data(), src.stride, dst.data(), dst.stride, r.sigma, kRun, nullptr,
                          nullptr, false, -1);
    EXPECT_LT(maxDifference(dst, referenceDirect(src, r.sigma)), 2e-6) << r.name;

    const Grid flat(r.w, r.h, 3, 0.37);
    Grid flatOut(r.w, r.h, 1);
    gaussianBlurRecursive(r.w, r.h, flat.v.data(), flat.stride, flatOut.data(), flatOut.stride, r.sigma, kRun,
                          nullptr, nullptr, false, -1);
    for (int y = 0; y < r.h; ++y)
      for (int x = 0; x < r.w; ++x)
        EXPECT_NEAR(flatOut.at(x, y), 0.37, 1e-6) << r.name;
  }
}

TEST(GaussianBlur, RecursiveKeepsAConstantGrid) {
  for (float sigma : {0.5f, 1.0f, 2.4f, 2.5f, 5.0f, 12.0f}) {
    const Grid src(30, 9, 2, 1.0);
    Grid dst(30, 9, 0);
    gaussianBlurRecursive(30, 9, src.v.data(), src.stride, dst.data(), dst.stride, sigma, kRun, nullptr, nullptr,
                          false, -1);
    EXPECT_LT(maxDifference(src, dst), 1e-12) << sigma;
  }
}

TEST(GaussianBlur, RecursiveAgreesWithTheRecursionFromItsDefinition) {
  for (float sigma : {0.5f, 1.0f, 2.49f, 2.5f, 4.0f, 9.0f}) {
    const Grid src = randomGrid(23, 17, 11);
    Grid dst(23, 17, 4);
    gaussianBlurRecursive(23, 17, src.v.data(), src.stride, dst.data(), dst.stride, sigma, kRun, nullptr, nullptr,
                          false, -1);
    EXPECT_LT(maxDifference(dst, referenceRecursive(src, sigma)), 1e-6) << sigma;
  }
}

TEST(GaussianBlur, ImpulseMatchesASampledGaussian) {
  // The filter's q formula has two branches that meet badly at sigma 2.5
  // (q jumps from 1.598 to 1.505): there the impulse peaks about 5 % high on
  // each axis, 11 % in two dimensions. Elsewhere the filter keeps within 2 %.
  struct Row {
    float sigma;
    double tolerance;
  };
  const int n = 81, c = 40;
  for (const Row row : {Row{1.0f, 0.02}, Row{2.5f, 0.12}, Row{5.0f, 0.02}}) {
    const float sigma = row.sigma;
    Grid g(n, n, 0);
    g.at(c, c) = 1.0;
    gaussianBlurRecursive(n, n, g.v.data(), g.stride, g.data(), g.stride, sigma, kRun, nullptr, nullptr, false, -1);
    // Peak of the unit-sum sampled 2-D Gaussian: 1 / (sum of the 1-D samples)^2.
    double s = 0;
    for (int i = -c; i <= c; ++i)
      s += std::exp(-double(i * i) / (2.0 * sigma * sigma));
    const double peak = 1.0 / (s * s);
    EXPECT_NEAR(g.at(c, c) / peak, 1.0, row.tolerance) << sigma;
    EXPECT_NEAR(g.at(c + 1, c), g.at(c, c + 1), 1e-6) << "rows and columns filtered alike";
  }
}

TEST(GaussianBlur, InPlaceWithClampStaysInRange) {
  // Hard-edged blocks: the recursive filter overshoots near the edges.
  MatrixDynamic<double> m;
  m.resize(41, 41);
  for (int y = 0; y < 41; ++y)
    for (int x = 0; x < 41; ++x)
      m.at(x, y) = ((x / 3 + y / 5) % 2) ? 1.0 : 0.0;
  const MatrixDynamic<double> original = m;

  Grid unclamped(41, 41, 0);
  gaussianBlurRecursive(41, 41, original.data, 41, unclamped.data(), 41, 1.0f, kRun, nullptr, nullptr, false, -1);

  std::vector<float> scratch(41 * 41);
  gaussianBlurRecursive(41, 41, m.data, 41, m.data, 41, 1.0f, kRun, scratch.data(), nullptr, true, -1);
  for (int y = 0; y < 41; ++y)
    for (int x = 0; x < 41; ++x) {
      const double v = m.at(x, y);
      ASSERT_GE(v, 0.0);
      ASSERT_LE(v, 1.0);
      const float want = std::min(1.0f, std::max(0.0f, float(unclamped.at(x, y))));
      ASSERT_EQ(v, double(want)) << x << "," << y;
    }
}

TEST(GaussianBlur, RunFlagOffCopiesAndCountsEveryStep) {
  struct Row {
    const char* name;
    int w, h;
    float sigma;
  };
  const Row rows[] = {{"recursive", 12, 9, 1.5f}, {"direct", 3, 9, 1.5f}};
  for (const Row& r : rows) {
    const Grid src = randomGrid(r.w, r.h, 3);
    Grid dst(r.w, r.h, 1, -1.0);
    RecordingProgress progress;
    const bool off = false;
    gaussianBlurRecursive(r.w, r.h, src.v.data(), src.stride, dst.data(), dst.stride, r.sigma, off, nullptr,
                          &progress, true, -1);
    EXPECT_EQ(maxDifference(src, dst), 0.0) << r.name;
    EXPECT_EQ(progress.advanced, r.w + r.h) << r.name;
    ASSERT_EQ(progress.totals.size(), 1u) << r.name;
    EXPECT_EQ(progress.totals[0], r.w + r.h) << r.name;
  }
}

TEST(GaussianBlur, ProgressCountsRowsAndColumnsAndCancelStopsBeforeTheColumns) {
  struct Row {
    const char* name;
    int w, h;
    float sigma;
  };
  const Row rows[] = {{"recursive", 12, 9, 1.5f}, {"direct", 12, 9, 0.3f}};
  for (const Row& r : rows) {
    const Grid src = randomGrid(r.w, r.h, 5);
    {
      Grid dst(r.w, r.h, 0);
      RecordingProgress progress;
      gaussianBlurRecursive(r.w, r.h, src.v.data(), src.stride, dst.data(), dst.stride, r.sigma, kRun, nullptr,
                            &progress, false, -1);
      EXPECT_EQ(progress.steps, r.w + r.h) << r.name;
      for (int t : progress.totals)
        EXPECT_EQ(t, r.w + r.h) << r.name;
      EXPECT_TRUE(progress.stages.empty()) << r.name << ": the stage is closed";
    }
    {
      Grid dst(r.w, r.h, 0, -7.0);
      RecordingProgress progress;
      progress.cancelAfter = 4;
      gaussianBlurRecursive(r.w, r.h, src.v.data(), src.stride, dst.data(), dst.stride, r.sigma, kRun, nullptr,
                            &progress, false, -1);
      EXPECT_EQ(progress.steps, 4) << r.name;
      for (double v : dst.v)
        ASSERT_EQ(v, -7.0) << r.name << ": no column was written";
      EXPECT_TRUE(progress.stages.empty()) << r.name;
    }
    {
      // Cancelled during the column pass: the columns done so far stay.
      Grid dst(r.w, r.h, 0, -7.0);
      RecordingProgress progress;
      progress.cancelAfter = r.h + 2;
      gaussianBlurRecursive(r.w, r.h, src.v.data(), src.stride, dst.data(), dst.stride, r.sigma, kRun, nullptr,
                            &progress, false, -1);
      for (int x = 0; x < r.w; ++x)
        EXPECT_EQ(dst.at(x, 0) != -7.0, x < 3) << r.name << " column " << x;
    }
  }
}

}  // namespace file_MaskFilterTest
