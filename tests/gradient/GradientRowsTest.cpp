// The gradient walk's two-pixel row steps against the per-pixel formulas
// they replace, on the inputs that decide rounding and at every width
// from 1 to 64, so that each vector body and scalar tail is exercised; the
// dither's draws against their scalar streams and its two-value stores.

#include "gradient/GradientRenderer.h"

#include <gtest/gtest.h>

#include <cmath>
#include <cstdint>
#include <cstring>
#include <limits>
#include <random>
#include <vector>

namespace file_GradientRowsTest {

using namespace Orbel::DataStorage;
namespace GD = GradientDetail;

namespace {

constexpr double kNaN = std::numeric_limits<double>::quiet_NaN();
constexpr double kInf = std::numeric_limits<double>::infinity();

bool sameBits(double a, double b)
{
  return std::memcmp(&a, &b, sizeof a) == 0;
}

// Values around every rounding edge of 8- and 16-bit storing: the halves,
// the ends and beyond, the float narrowing's ties, NaN and infinities.
std::vector<double> storeEdges()
{
  std::vector<double> v = {0.0, -0.0, 0.5, 0.49999999, 0.5000001, 1.0, -0.5, -1.0, -1e300, 1e300, kNaN, -kNaN,
                           kInf, -kInf, 254.5, 254.49999, 254.5000001, 255.0, 255.49, 255.5, 256.0, 65534.5,
                           65534.499999, 65535.0, 65535.5, 65536.0, 1e9, 2147483648.0, 4294967296.0};
  for (int k = 0; k <= 256; ++k) {
    const double h = k - 0.5;
    v.push_back(h);
    v.push_back(std::nextafter(h, -kInf));
    v.push_back(std::nextafter(h, kInf));
    // Nearest doubles to a float tie: narrowing decides which way they go.
    v.push_back(double(std::nextafter(float(h), 1e9f)) - std::ldexp(1.0, -40));
  }
  std::mt19937 random(7);
  std::uniform_real_distribution<double> wide(-10.0, 65600.0);
  for (int k = 0; k < 2000; ++k)
    v.push_back(wide(random));
  return v;
}

} // namespace

TEST(GradientRows, StoringEqualsTheScalarStoreAtEveryWidth)
{
  const std::vector<double> values = storeEdges();
  for (std::size_t at = 0; at + 64 <= values.size(); at += 7) {
    const double* v = values.data() + at;
    for (int n = 1; n <= 64; ++n) {
      std::uint8_t narrow[64];
      std::uint16_t wide[64];
      GD::storeRowU8(narrow, v, n);
      GD::storeRowU16(wide, v, n);
      for (int i = 0; i < n; ++i) {
        ASSERT_EQ(narrow[i], GD::storeValue<ElementTypes::UInt8>(v[i])) << v[i] << " width " << n;
        ASSERT_EQ(wide[i], GD::storeValue<ElementTypes::UInt16>(v[i])) << v[i] << " width " << n;
      }
    }
  }
}

TEST(GradientRows, ParametersWeightsAndMixesEqualThePerPixelFormulas)
{
  struct Row
  {
    const char* name;
    double startX, dy, length, ax, rowTerm;
    float p0, p1, smooth;
  };
  const Row rows[] = {
    {"centred", 2048.0, -3.0, 2048.0, 1.0 / 2048.0, 0.0, 0.0f, 1.0f, 1.0f},
    {"off-grid", 20.5, 31.25, 231.7, 0.00371, -0.25, 0.2f, 0.45f, 0.35f},
    {"stops at one place", -7.0, 0.0, 1.0, -0.5, 1.0, 0.45f, 0.45f, 0.0f},
    {"infinite start", kInf, 0.0, kInf, kNaN, 0.0, 0.0f, 0.7f, 0.5f},
    {"not a number", kNaN, 1.0, 10.0, 0.1, kNaN, 0.7f, 1.0f, 1.0f},
  };
  for (const Row& r : rows) {
    for (int x0 : {-70, 0, 63, 2047}) {
      for (int n = 1; n <= 64; ++n) {
        double t[64], w[64], v[64];
        GD::radialRow(t, x0, n, r.startX, r.dy, r.length);
        for (int i = 0; i < n; ++i) {
          const double dx = double(x0 + i) - r.startX;
          ASSERT_TRUE(sameBits(t[i], std::sqrt(dx * dx + r.dy * r.dy) / r.length)) << r.name << " radial " << i;
        }
        for (bool reflected : {false, true}) {
          GD::linearRow(t, x0, n, r.startX, r.ax, r.rowTerm, reflected);
          for (int i = 0; i < n; ++i) {
            const double e = (double(x0 + i) - r.startX) * r.ax + r.rowTerm;
            ASSERT_TRUE(sameBits(t[i], reflected ? std::fabs(e) : e)) << r.name << " linear " << i;
          }
        }
        // Weights over t from below the lower stop to beyond the upper one.
        std::mt19937 random{unsigned(n)};
        std::uniform_real_distribution<double> around(-0.1, 1.1);
        for (int fill = 0; fill < 20; ++fill) {
          for (int i = 0; i < n; ++i)
            t[i] = i % 9 == 8 ? kNaN : around(random);
          t[0] = fill % 2 ? double(r.p0) : double(r.p1);
          double back[64];
          std::memcpy(back, t, sizeof t);
          GD::reverseRow(back, n);
          for (int i = 0; i < n; ++i)
            ASSERT_TRUE(sameBits(back[i], 1.0 - t[i])) << r.name << " reverse " << i;
          const int begin = fill % 3 == 0 ? 0 : n / 3;
          GD::pairWeights(w, t, begin, n, r.p0, r.p1, r.smooth);
          GD::mixRow(v, w, begin, n, 0.8117647, 17.0);
          for (int i = begin; i < n; ++i) {
            const double h = (t[i] - double(r.p0)) / double(r.p1 - r.p0);
            const float q = smoothStep(float(h)) * r.smooth;
            const double weight = double(1.0f - r.smooth) * h + double(q);
            ASSERT_TRUE(sameBits(w[i], weight)) << r.name << " weight " << i << " width " << n;
            ASSERT_TRUE(sameBits(v[i], weight * 0.8117647 + (1.0 - weight) * 17.0)) << r.name << " mix " << i;
          }
        }
      }
    }
  }
}

TEST(GradientRows, ScansStopWhereTheStopSearchWould)
{
  // t at the ends, on and around the stops, NaN and infinities.
  const double pool[] = {-kInf, -0.25, -0.0, 0.0, 1e-300, 0.2, std::nextafter(0.2, 1.0), 0.45, 0.5,
                         std::nextafter(1.0, 0.0), 1.0, 1.5, kInf, kNaN, 0.3, 0.7};
  const double lows[] = {0.0, 0.2, 0.45, HUGE_VAL};
  const double highs[] = {0.45, 0.5, 1.0, HUGE_VAL};
  std::mt19937 random(3);
  std::uniform_int_distribution<std::size_t> pick(0, std::size(pool) - 1);
  for (int round = 0; round < 200; ++round) {
    double t[64];
    // Mostly one kind of value, so that runs grow long.
    const double common = pool[pick(random)];
    for (double& v : t)
      v = random() % 4 ? common : pool[pick(random)];
    for (int n = 1; n <= 64; ++n) {
      for (int i = 0; i <= n; i += 1 + n / 8) {
        const auto expect = [&](auto pass) {
          int e = i;
          while (e < n && pass(t[e]))
            ++e;
          return e;
        };
        ASSERT_EQ(GD::runAtMost(t, i, n, 0.0), expect([](double v) { return v <= 0.0; })) << n << " " << i;
        ASSERT_EQ(GD::runAtLeast(t, i, n, 1.0), expect([](double v) { return v >= 1.0; })) << n << " " << i;
        for (double lo : lows)
          for (double hi : highs)
            ASSERT_EQ(GD::runWithin(t, i, n, lo, hi), expect([=](double v) {
                        return std::isnan(v) || (v > 0.0 && v < 1.0 && v > lo && v <= hi);
                      }))
              << n << " " << i << " " << lo << " " << hi;
      }
    }
  }
}

// ---------------------------------------------------------------------------
// Dither: the draws, the two values a dithered store can take, and their
// stores.

TEST(GradientDither, DrawsEqualTheScalarStreamsAtEveryLength)
{
  GD::DitherSource packed(20261219);
  GD::DitherSource scalar(20261219);
  for (int n : {1, 15, 16, 17, 63, 64, 4096, 3, 8, 33}) {
    std::vector<std::uint8_t> a(std::size_t(n), 99);
    std::vector<std::uint8_t> b(std::size_t(n), 99);
    packed.draws(a.data(), n);
    scalar.drawsScalar(b.data(), n);
    ASSERT_EQ(a, b) << "length " << n;
    for (std::uint8_t k : a)
      ASSERT_LT(k, 11) << "length " << n;
  }
}

TEST(GradientDither, DrawsAreEvenAndEverySourceHasItsOwn)
{
  // Each of the eleven draws about an eleventh of the time: within six
  // standard deviations over 11 x 100,000 draws.
  GD::DitherSource source(5);
  constexpr int kDraws = 1100000;
  std::vector<std::uint8_t> k(kDraws);
  source.draws(k.data(), kDraws);
  int counts[11] = {};
  int repeats = 0;
  for (int i = 0; i < kDraws; ++i) {
    ++counts[k[std::size_t(i)]];
    repeats += i > 0 && k[std::size_t(i)] == k[std::size_t(i) - 1];
  }
  const double expected = kDraws / 11.0;
  const double sigma = std::sqrt(expected * (1.0 - 1.0 / 11.0));
  for (int d = 0; d < 11; ++d)
    EXPECT_LT(std::fabs(counts[d] - expected), 6.0 * sigma) << "draw " << d << ": " << counts[d];
  // Neighbours are independent: equal about one time in eleven.
  EXPECT_LT(std::fabs(repeats - expected), 6.0 * sigma) << repeats;

  // Sources made one after the other (threads of one walk, renderings one
  // after the other) draw different sequences.
  GD::DitherSource first;
  GD::DitherSource second;
  std::uint8_t a[64];
  std::uint8_t b[64];
  first.draws(a, 64);
  second.draws(b, 64);
  EXPECT_NE(std::memcmp(a, b, 64), 0);
}

namespace {

// Values at which a dithered store changes: each half step less each
// offset, its neighbours, and the store edges.
std::vector<double> ditherEdges()
{
  std::vector<double> v = storeEdges();
  for (int k = 0; k < 11; ++k) {
    for (double h : {-0.5, 0.5, 127.5, 254.5, 255.5, 32767.5, 65534.5, 65535.5}) {
      const double at = h - GD::DitherSource::kOffsets[k];
      v.push_back(at);
      v.push_back(std::nextafter(at, -kInf));
      v.push_back(std::nextafter(at, kInf));
    }
  }
  return v;
}

template<ElementType D>
void expectTwoValuesGiveEveryStore()
{
  using E = element_t<D>;
  const std::vector<double> values = ditherEdges();
  for (double v : values) {
    for (bool between : {true, false}) {
      E low = 0;
      std::uint8_t step = 0;
      GD::ditherSteps<D>(&v, &between, 1, &low, &step);
      for (int k = 0; k < 11; ++k) {
        const E expected = GD::storeValue<D>(between ? v + GD::DitherSource::kOffsets[k] : v);
        ASSERT_EQ(E(low + (k >= step ? 1 : 0)), expected) << v << " draw " << k << " between " << between;
      }
    }
  }
}

} // namespace

TEST(GradientDither, TwoValuesGiveEveryDitheredStore)
{
  expectTwoValuesGiveEveryStore<ElementTypes::UInt8>();
  expectTwoValuesGiveEveryStore<ElementTypes::UInt16>();
}

TEST(GradientDither, DitheredRowsEqualThePerPixelSumAtEveryWidth)
{
  // Between the stops v + the draw's offset, elsewhere v itself, bit for
  // bit (-0.0 and NaN included).
  const std::vector<double> values = storeEdges();
  std::mt19937 random(13);
  for (std::size_t at = 0; at + 64 <= values.size(); at += 29) {
    const double* v = values.data() + at;
    for (int n = 1; n <= 64; ++n) {
      std::uint8_t k[64];
      bool between[64];
      double out[64];
      for (int i = 0; i < n; ++i) {
        k[i] = std::uint8_t(random() % 11);
        between[i] = random() % 4 != 0;
      }
      GD::ditherRow(out, v, between, k, GD::DitherSource::kOffsets, n);
      for (int i = 0; i < n; ++i)
        ASSERT_TRUE(sameBits(out[i], between[i] ? v[i] + GD::DitherSource::kOffsets[k[i]] : v[i]))
          << v[i] << " draw " << int(k[i]) << " between " << between[i] << " width " << n;
    }
  }
}

TEST(GradientDither, SteppedStoresEqualTheScalarFormAtEveryWidth)
{
  std::mt19937 random(11);
  std::uniform_int_distribution<int> draw(0, 10);
  std::uniform_int_distribution<int> step(0, 11);
  std::uniform_int_distribution<int> value(0, 65535);
  for (int n = 1; n <= 64; ++n) {
    std::uint8_t k[64], s[64], narrow[64], lowNarrow[64];
    std::uint16_t wide[64], lowWide[64];
    for (int i = 0; i < n; ++i) {
      k[i] = std::uint8_t(draw(random));
      s[i] = std::uint8_t(i % 13 == 12 ? 11 : step(random));
      // The top values only under step 11, as the stepped form has them.
      lowWide[i] = std::uint16_t(s[i] == 11 ? 65535 - i % 2 : value(random) % 65535);
      lowNarrow[i] = std::uint8_t(s[i] == 11 ? 255 - i % 2 : lowWide[i] % 255);
    }
    GD::ditherStepsU8(narrow, lowNarrow, s, k, n);
    GD::ditherStepsU16(wide, lowWide, s, k, n);
    for (int i = 0; i < n; ++i) {
      ASSERT_EQ(narrow[i], lowNarrow[i] + (k[i] >= s[i] ? 1 : 0)) << i << " width " << n;
      ASSERT_EQ(wide[i], lowWide[i] + (k[i] >= s[i] ? 1 : 0)) << i << " width " << n;
    }
  }
}

}  // namespace file_GradientRowsTest
