#include "filters/halvane/stardust/RoseMask.h"

#include <gtest/gtest.h>

#include <QString>
#include <QtGlobal>

#include <algorithm>
#include <cmath>
#include <vector>

namespace file_RoseMaskTest {

using Orbel::MatrixDynamic;
using namespace Orbel::Document::Filters::ns_Halvane;

namespace {

const double kPi = std::acos(-1.0);

enum class Gen { Rose, RoseRing, RoseRing2, Wide, WideRing, WideRing2 };
const Gen kAllGens[] = {Gen::Rose, Gen::RoseRing, Gen::RoseRing2,
                        Gen::Wide, Gen::WideRing, Gen::WideRing2};

bool isWide(Gen g) {
  return g == Gen::Wide || g == Gen::WideRing || g == Gen::WideRing2;
}

// For the rose family f is the petal count; for the wide rose the curve comes
// from the pattern.
void generate(Gen g, MatrixDynamic<double> &mask, float a, float f, int pattern,
              float creamy) {
  const WideRoseCurve w = wideRoseCurve(pattern);
  switch (g) {
  case Gen::Rose:
    GetMaskRose(mask, a, 0.0f, f, creamy);
    break;
  case Gen::RoseRing:
    GetMaskRoseRing(mask, a, 0.0f, f, creamy);
    break;
  case Gen::RoseRing2:
    GetMaskRoseRing2(mask, a, 0.0f, f, creamy);
    break;
  case Gen::Wide:
    GetMaskRoseWide(mask, a, 0.0f, w.u, w.tMax, creamy);
    break;
  case Gen::WideRing:
    GetMaskRoseWideRing(mask, a, 0.0f, w.u, w.tMax, creamy);
    break;
  case Gen::WideRing2:
    GetMaskRoseWideRing2(mask, a, 0.0f, w.u, w.tMax, creamy);
    break;
  }
}

struct Reference {
  int radiusInt = 0;
  size_t outlinePoints = 0;
  std::vector<double> values; // row-major
};

// Straight from the definitions, everything in double (exp included) except
// the quantities defined in single precision: the mask radius, 1 - G and 4 f.
Reference reference(Gen g, float a, float f, int pattern, float creamy) {
  const bool wide = isWide(g);
  const float freq = wide ? wideRoseCurve(pattern).u : f;
  const double tEnd = wide ? wideRoseCurve(pattern).tMax : 2.0 * kPi;
  float radius = 0.0f;
  double step = 0.0;
  switch (g) {
  case Gen::Rose:
    radius = a * creamy + a;
    step = 0.25 / a;
    break;
  case Gen::RoseRing:
    radius = a + 3.0f;
    step = 0.0625 / a;
    break;
  case Gen::RoseRing2:
    radius = (2.5f - creamy) * a + 3.0f;
    step = 0.0625 / a;
    break;
  case Gen::Wide:
    radius = a * creamy + a;
    step = 0.5 / a;
    break;
  case Gen::WideRing:
    radius = a + 3.0f;
    step = 0.25 / a;
    break;
  case Gen::WideRing2:
    radius = (3.0f - creamy) * a + 3.0f;
    step = 0.25 / a;
    break;
  }
  Reference ref;
  const int r = radius >= 0.0f ? int(float(radius + 0.5f)) : 0;
  ref.radiusInt = r;
  const int sz = 2 * r + 1;

  std::vector<std::pair<double, double>> pts{{r, r}};
  for (double t = step; t <= tEnd; t += step) {
    const double rho = double(a) * std::sin(double(freq) * t);
    if (rho >= 0)
      pts.push_back({r + rho * std::cos(t), r + rho * std::sin(t)});
  }
  const double rhoEnd = double(a) * std::sin(double(freq) * tEnd);
  if (rhoEnd > 0)
    pts.push_back({r + rhoEnd * std::cos(tEnd), r + rhoEnd * std::sin(tEnd)});
  ref.outlinePoints = pts.size();

  const double G = creamy;
  const double W = G * a * 0.5;
  const double K = W * W + (g == Gen::Wide ? double(0.0001f) : 0.0001);
  const double E = double(1.0f - creamy) * a * std::sqrt(0.5) *
                   std::sin(kPi / double(4.0f * freq));
  const double E2 = E + 1.0;
  ref.values.assign(size_t(sz) * sz, 0.0);
  for (int j = 0; j < sz; ++j) {
    for (int i = 0; i < sz; ++i) {
      const double x = i - r, y = j - r;
      const double rr = std::hypot(x, y);
      double d = 1e300;
      for (const auto &p : pts)
        d = std::min(d, std::hypot(p.first - i, p.second - j));
      double beta = std::atan2(y, x);
      if (beta < 0)
        beta += 2 * kPi;
      double rho = a * std::sin(freq * beta);
      for (int m = 1; wide && beta + 2 * kPi * m <= tEnd; ++m)
        rho = std::max(rho, a * std::sin(freq * (beta + 2 * kPi * m)));
      double v = 0;
      switch (g) {
      case Gen::Rose:
      case Gen::Wide:
        if (rr <= rho)
          v = d > W ? 1.0 : std::exp(-(d - W) * (d - W) / K);
        else if (d <= r)
          v = std::exp(-(d + W) * (d + W) / K);
        break;
      case Gen::RoseRing:
      case Gen::WideRing: {
        const bool inside = g == Gen::RoseRing ? rho > rr : rr <= rho;
        if (inside) {
          if (d <= E)
            v = 1;
          else if (d * d <= (E + 1) * (E + 1)) {
            const double u = (d * d - E * E) / ((E + 1) * (E + 1) - E * E);
            v = (1 - u) + u * (1 - G);
          }
        } else if (rr <= rho + 3) {
          if (g == Gen::RoseRing)
            v = d <= 2 ? (4 - d * d) / 4 : 0;
          else
            v = d <= 1 ? 1 - d : 0;
        }
        break;
      }
      case Gen::RoseRing2:
      case Gen::WideRing2:
        if (rr <= r && d < 4 * E2)
          v = std::exp(-d * d / (4 * E2 * E2));
        break;
      }
      ref.values[size_t(j) * sz + i] = v;
    }
  }
  return ref;
}

struct Captured {
  int count = 0;
  QString text;
};
Captured g_log;

void captureHandler(QtMsgType type, const QMessageLogContext &,
                    const QString &text) {
  if (type == QtWarningMsg) {
    ++g_log.count;
    g_log.text = text;
  }
}

} // namespace

TEST(RoseMask, WideRoseTable) {
  struct Row {
    int pattern;
    int p, q, turns;
  };
  const Row rows[] = {{1, 4, 3, 6},   {2, 5, 3, 6},  {3, 6, 5, 10},
                      {4, 7, 3, 6},   {5, 7, 5, 10}, {6, 8, 3, 6},
                      {7, 8, 5, 10},  {8, 8, 7, 14}, {9, 9, 5, 10},
                      {10, 9, 7, 14}, {11, 7, 3, 3}, {0, 5, 3, 6},
                      {12, 5, 3, 6},  {-4, 5, 3, 6}};
  for (const Row &row : rows) {
    SCOPED_TRACE(row.pattern);
    const WideRoseCurve c = wideRoseCurve(row.pattern);
    EXPECT_EQ(c.u, float(row.p) / float(row.q));
    EXPECT_EQ(c.tMax, row.turns * M_PI);
  }
}

// Against the double-precision reference. The generators take every
// exponential in single precision; for v = exp(-x) that moves v by at most
// v (x + 1) 2^-24 < 1e-7, so 1e-6 leaves room and still catches any wrong
// branch or constant.
TEST(RoseMask, MatchesReferenceAndStaysInUnitRange) {
  struct Case {
    float a;
    float k;
    int pattern;
    float creamy;
  };
  const Case cases[] = {{12.0f, 5.0f, 1, 0.5f},
                        {7.5f, 2.0f, 8, 0.1f},
                        {9.0f, 12.0f, 11, 1.0f},
                        {4.5f, 3.0f, 3, 0.3f}};
  for (Gen g : kAllGens) {
    for (const Case &c : cases) {
      SCOPED_TRACE(testing::Message()
                   << "generator " << int(g) << " a " << c.a << " k " << c.k
                   << " pattern " << c.pattern << " G " << c.creamy);
      MatrixDynamic<double> mask;
      generate(g, mask, c.a, c.k, c.pattern, c.creamy);
      const Reference ref = reference(g, c.a, c.k, c.pattern, c.creamy);
      const int sz = 2 * ref.radiusInt + 1;
      ASSERT_EQ(mask.width, sz);
      ASSERT_EQ(mask.height, sz);
      ASSERT_EQ(mask.storage.size(), ref.values.size());
      int bad = 0;
      for (size_t n = 0; n < ref.values.size(); ++n) {
        if (std::fabs(mask.storage[n] - ref.values[n]) > 1e-6 && ++bad <= 3)
          ADD_FAILURE() << "pixel (" << n % sz << ", " << n / sz
                        << "): " << mask.storage[n] << " vs " << ref.values[n];
      }
      EXPECT_EQ(bad, 0);
    }
  }
}

TEST(RoseMask, EveryValueInUnitRangeForAllPatterns) {
  for (Gen g : kAllGens) {
    for (int pattern = 1; pattern <= 11; ++pattern) {
      for (float creamy : {0.1f, 1.0f}) {
        SCOPED_TRACE(testing::Message()
                     << int(g) << " " << pattern << " " << creamy);
        MatrixDynamic<double> mask;
        generate(g, mask, 6.0f, float(pattern + 1), pattern, creamy);
        const auto [lo, hi] =
            std::minmax_element(mask.storage.begin(), mask.storage.end());
        EXPECT_GE(*lo, 0.0);
        EXPECT_LE(*hi, 1.0);
        EXPECT_GT(*hi, 0.0);
      }
    }
  }
}

TEST(RoseMask, CentrePixelLiesOnTheOutline) {
  const float a = 10.0f, creamy = 0.5f;
  const double w = creamy * a * 0.5;
  struct Row {
    Gen g;
    double expected;
  };
  const Row rows[] = {{Gen::Rose, std::exp(-w * w / (w * w + 0.0001))},
                      {Gen::RoseRing, 1.0},
                      {Gen::RoseRing2, 1.0},
                      {Gen::Wide, std::exp(-w * w / (w * w + double(0.0001f)))},
                      {Gen::WideRing, 1.0},
                      {Gen::WideRing2, 1.0}};
  for (const Row &row : rows) {
    SCOPED_TRACE(int(row.g));
    MatrixDynamic<double> mask;
    generate(row.g, mask, a, 5.0f, 4, creamy);
    const int c = mask.width / 2;
    EXPECT_NEAR(mask.at(c, c), row.expected, 1e-7);
  }
}

TEST(RoseMask, FivePetalRoseHasFivePetals) {
  MatrixDynamic<double> mask;
  GetMaskRose(mask, 20.0f, 0.0f, 5.0f, 0.5f);
  ASSERT_EQ(mask.width, 61); // R = 30
  // Walk the circle of radius 14 around (30, 30): inside a petal the soft
  // edge stays above 0.5, between petals it is below exp(-1).
  int runs = 0;
  bool prev = false, first = false;
  for (int n = 0; n < 720; ++n) {
    const double t = n * kPi / 360;
    const int x = int(std::lround(30 + 14 * std::cos(t)));
    const int y = int(std::lround(30 + 14 * std::sin(t)));
    const bool lit = mask.at(x, y) > 0.5;
    if (n == 0)
      first = lit;
    else if (lit && !prev)
      ++runs;
    prev = lit;
  }
  if (first && !prev)
    ++runs;
  EXPECT_EQ(runs, 5);
  // A petal's axis at angle pi/10: deep in the petal (more than W = 5 from
  // the outline is impossible in so thin a petal), its tip near radius 20.
  EXPECT_GT(mask.at(30 + int(std::lround(14 * std::cos(kPi / 10))),
                    30 + int(std::lround(14 * std::sin(kPi / 10)))),
            0.5);
  EXPECT_LT(mask.at(30 + 14, 30), 0.37); // angle 0 lies between petals
}

TEST(RoseMask, WideRoseSweepSelectsTheCurve) {
  MatrixDynamic<double> half, full, other, fallback;
  generate(Gen::Wide, half, 12.0f, 0, 11, 0.5f);
  generate(Gen::Wide, full, 12.0f, 0, 4, 0.5f);
  ASSERT_EQ(half.width, full.width);
  double sumHalf = 0, sumFull = 0;
  for (size_t n = 0; n < half.storage.size(); ++n) {
    sumHalf += half.storage[n];
    sumFull += full.storage[n];
  }
  EXPECT_LT(sumHalf, 0.8 * sumFull);

  generate(Gen::Wide, other, 12.0f, 0, 2, 0.5f);
  generate(Gen::Wide, fallback, 12.0f, 0, 99, 0.5f);
  EXPECT_EQ(other.storage, fallback.storage);
}

TEST(RoseMask, MaskSizesFollowTheirRadius) {
  struct Row {
    Gen g;
    float a, creamy;
    int sz;
  };
  const Row rows[] = {
      {Gen::Rose, 20.0f, 0.5f, 61},      {Gen::Wide, 20.0f, 0.1f, 45},
      {Gen::RoseRing, 20.0f, 0.1f, 47},  {Gen::RoseRing, 20.0f, 1.0f, 47},
      {Gen::WideRing, 10.0f, 0.1f, 27},  {Gen::WideRing, 10.0f, 1.0f, 27},
      {Gen::RoseRing2, 10.0f, 0.5f, 47}, {Gen::RoseRing2, 10.0f, 1.0f, 37},
      {Gen::WideRing2, 10.0f, 0.5f, 57}, {Gen::WideRing2, 10.0f, 1.0f, 47},
  };
  for (const Row &row : rows) {
    SCOPED_TRACE(testing::Message()
                 << int(row.g) << " " << row.a << " " << row.creamy);
    MatrixDynamic<double> mask;
    generate(row.g, mask, row.a, 4.0f, 4, row.creamy);
    EXPECT_EQ(mask.width, row.sz);
    EXPECT_EQ(mask.height, row.sz);
    if (row.g == Gen::RoseRing2 || row.g == Gen::WideRing2) {
      // Only the inscribed disc is lit.
      const int r = row.sz / 2;
      for (int j = 0; j < row.sz; ++j) {
        for (int i = 0; i < row.sz; ++i) {
          if ((i - r) * (i - r) + (j - r) * (j - r) > r * r) {
            ASSERT_EQ(mask.at(i, j), 0.0) << i << ", " << j;
          }
        }
      }
    }
  }
}

TEST(RoseMask, DegenerateRadiiAndReuse) {
  for (Gen g : kAllGens) {
    SCOPED_TRACE(int(g));
    MatrixDynamic<double> mask;
    mask.resize(90, 90);
    mask.fill(5.0);
    generate(g, mask, 0.0f, 5.0f, 4, 0.5f);
    // Radius 0 samples only the centre; the plain forms shrink to 1 x 1.
    const int expected = (g == Gen::Rose || g == Gen::Wide) ? 1 : 7;
    ASSERT_EQ(mask.width, expected);
    EXPECT_EQ(mask.storage.size(), size_t(expected * expected));
    EXPECT_EQ(mask.at(expected / 2, expected / 2), 1.0);
    for (double v : mask.storage) {
      EXPECT_GE(v, 0.0);
      EXPECT_LE(v, 1.0);
    }
    // A negative radius must not sweep forever.
    generate(g, mask, -4.0f, 5.0f, 4, 0.5f);
    EXPECT_EQ(mask.width, mask.height);
    // Reuse of a bigger mask keeps nothing of it.
    generate(g, mask, 3.0f, 5.0f, 4, 0.5f);
    const Reference ref = reference(g, 3.0f, 5.0f, 4, 0.5f);
    ASSERT_EQ(mask.storage.size(), ref.values.size());
    for (size_t n = 0; n < ref.values.size(); ++n)
      EXPECT_NEAR(mask.storage[n], ref.values[n], 1e-6) << n;
  }
}

TEST(RoseMask, LogsOneLinePerBuild) {
  struct Row {
    Gen g;
    const char *name;
  };
  const Row rows[] = {{Gen::Rose, "GetMaskRose"},
                      {Gen::RoseRing, "GetMaskRoseRing"},
                      {Gen::RoseRing2, "GetMaskRoseRing2"},
                      {Gen::Wide, "GetMaskRoseWide"},
                      {Gen::WideRing, "GetMaskRoseWideRing"},
                      {Gen::WideRing2, "GetMaskRoseWideRing2"}};
  for (const Row &row : rows) {
    const Reference ref = reference(row.g, 8.0f, 3.0f, 5, 0.5f);
    g_log = {};
    MatrixDynamic<double> mask;
    const QtMessageHandler previous = qInstallMessageHandler(captureHandler);
    generate(row.g, mask, 8.0f, 3.0f, 5, 0.5f);
    qInstallMessageHandler(previous);
    const int sz = 2 * ref.radiusInt + 1;
    EXPECT_EQ(g_log.count, 1);
    EXPECT_EQ(
        g_log.text,
        QString::asprintf(
            "%s(): radius_int = %d, sz = %d x %d, curv_vector.size() = %d\n",
            row.name, ref.radiusInt, sz, sz, int(ref.outlinePoints)));
  }
}

}  // namespace file_RoseMaskTest
