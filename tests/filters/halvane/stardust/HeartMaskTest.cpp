#include "filters/halvane/stardust/HeartMask.h"

#include <gtest/gtest.h>

#include <QString>
#include <QtGlobal>

#include <algorithm>
#include <cmath>
#include <functional>
#include <limits>
#include <vector>

namespace file_HeartMaskTest {

using Orbel::MatrixDynamic;
using namespace Orbel::Document::Filters::ns_Halvane;

namespace {

const double kPi = std::acos(-1.0);

using Generator = std::function<void(MatrixDynamic<double>&, float, float, float)>;

struct Mode {
  const char* name;
  RingMode ring;
  Generator generate;
};

const Mode kModes[] = {
    {"GetMaskHeart", kRingPlain, GetMaskHeart},
    {"GetMaskHeartRing", kRingBand, GetMaskHeartRing},
    {"GetMaskHeartRing2", kRingGlow, GetMaskHeartRing2},
};

// The heart written again from its definition, all in double except the
// steps the definition itself takes in single precision (a cos phi, a sin phi,
// a G, 1 - G); exponentials are double here and float in the product.
struct Reference {
  int radiusInt, sz, x0, y0;
  double c;
  std::vector<std::pair<double, double>> points;

  Reference(float a, float phi) {
    radiusInt = static_cast<int>(a + 0.5f);
    sz = 2 * radiusInt + 1;
    c = a / kPi;
    const double step0 = kPi / (4.0 * a);
    const double ox = static_cast<double>(a * std::cos(phi)) * 5.0 / 12.0;
    const double oy = static_cast<double>(a * std::sin(phi)) * 5.0 / 12.0;
    x0 = static_cast<int>(std::floor(radiusInt + ox + 0.5)); // offsets never hit a half exactly here
    y0 = static_cast<int>(std::floor(radiusInt - oy + 0.5));
    std::vector<double> ts;
    // Arm 1: coarse steps of 2 step0 from step0 up to pi/2, then step0 up to pi.
    double t = step0;
    while (t <= kPi / 2) {
      ts.push_back(t);
      t += 2 * step0;
    }
    while (t <= kPi) {
      ts.push_back(t);
      t += step0;
    }
    ts.push_back(kPi);
    t = -step0;
    while (t >= -kPi / 2) {
      ts.push_back(t);
      t -= 2 * step0;
    }
    while (t >= -kPi) {
      ts.push_back(t);
      t -= step0;
    }
    for (double s : ts)
      points.emplace_back(x0 + c * std::fabs(s) * std::cos(s - phi), y0 + c * std::fabs(s) * std::sin(s - phi));
  }

  double distance(int i, int j) const {
    double best = std::numeric_limits<double>::infinity();
    for (const auto& p : points)
      best = std::min(best, std::hypot(p.first - i, p.second - j));
    return best;
  }

  bool inside(int i, int j, float phi, double* rr, double* curve) const {
    const double dx = i - x0, dy = j - y0;
    *rr = std::hypot(dx, dy);
    double theta = std::atan2(dy, dx) + phi;
    theta = std::remainder(theta, 2 * kPi); // (-pi, pi], up to the sign at exactly pi
    *curve = c * std::fabs(theta);
    return *curve >= *rr;
  }

  double value(RingMode mode, int i, int j, float a, float phi, float g) const {
    double rr = 0, curve = 0;
    const bool in = inside(i, j, phi, &rr, &curve);
    const double d = distance(i, j);
    switch (mode) {
    case kRingPlain: {
      const double w = 2.0 * static_cast<double>(a * g) / kPi;
      const double k = w * w + 0.0001;
      if (in)
        return d > w ? 1.0 : std::exp(-(d - w) * (d - w) / k);
      return d <= radiusInt ? std::exp(-(d + w) * (d + w) / k) : 0.0;
    }
    case kRingBand: {
      const double e = static_cast<double>(1.0f - g) * (a * 5.0 / 12.0);
      if (in) {
        if (d <= e)
          return 1.0;
        const double u = (d * d - e * e) / ((e + 1) * (e + 1) - e * e);
        return u <= 1.0 ? 1.0 - u * g : 0.0;
      }
      if (rr > curve + 1.0)
        return 0.0;
      return d <= 1.0 ? 1.0 - d : 0.0;
    }
    case kRingGlow: {
      const double e2 = static_cast<double>(1.0f - g) * (a * 5.0 / 12.0) + 1.0;
      const double r0 = std::hypot(i - radiusInt, j - radiusInt);
      if (r0 > a + 1.0 || d >= 2 * e2)
        return 0.0;
      return (1.0 - r0 / (a + 1.0)) * std::exp(-d * d / (e2 * e2));
    }
    }
    return -1.0;
  }
};

// Float exponential of a float-rounded argument x <= 0 against the double
// one: value x |x| x 2^-24 from the argument's rounding (at most 0.37 x 6e-8)
// plus a few float ulps of the value; 1e-6 covers both with room and still
// catches a wrong formula.
constexpr double kTolerance = 1e-6;

struct Silence {
  QtMessageHandler previous;
  Silence() : previous(qInstallMessageHandler([](QtMsgType, const QMessageLogContext&, const QString&) {})) {}
  ~Silence() { qInstallMessageHandler(previous); }
};

} // namespace

TEST(HeartMask, OutlineOfRadius20) {
  const HeartOutline heart = heartOutline(20.0f, 0.0f);
  EXPECT_EQ(heart.radiusInt, 20);
  EXPECT_EQ(heart.sz, 41);
  EXPECT_EQ(heart.centreX, 28); // 20 + round(8.33)
  EXPECT_EQ(heart.centreY, 20);
  // The tip is at distance a to the left of the notch, and is one point.
  int tips = 0;
  for (const OutlinePoint& p : heart.points)
    if (std::hypot(p.x - 8.0, p.y - 20.0) < 1e-9)
      ++tips;
  EXPECT_EQ(tips, 1);
  // The notch itself is never sampled.
  for (const OutlinePoint& p : heart.points)
    EXPECT_GT(std::hypot(p.x - 28.0, p.y - 20.0), 0.0);

  const Reference ref(20.0f, 0.0f);
  ASSERT_EQ(heart.points.size(), ref.points.size());
  for (size_t n = 0; n < ref.points.size(); ++n) {
    EXPECT_NEAR(heart.points[n].x, ref.points[n].first, 1e-12);
    EXPECT_NEAR(heart.points[n].y, ref.points[n].second, 1e-12);
  }
}

TEST(HeartMask, OutlineIsDenseAndGrowsAboutSixPointsPerPixelOfRadius) {
  for (float a : {2.0f, 10.0f, 20.0f, 50.0f, 100.0f}) {
    SCOPED_TRACE(a);
    const HeartOutline heart = heartOutline(a, 0.3f);
    const double perRadius = heart.points.size() / static_cast<double>(a);
    EXPECT_GT(perRadius, 5.5);
    EXPECT_LT(perRadius, 6.6);
    // Every point has a neighbour closer than a pixel (0.93 on the coarse
    // stretch), so the nearest-point distance has no gaps.
    for (size_t n = 0; n < heart.points.size(); ++n) {
      double nearest = std::numeric_limits<double>::infinity();
      for (size_t m = 0; m < heart.points.size(); ++m)
        if (m != n)
          nearest = std::min(nearest, std::hypot(heart.points[n].x - heart.points[m].x,
                                                 heart.points[n].y - heart.points[m].y));
      ASSERT_LT(nearest, 0.94) << "point " << n;
    }
  }
}

TEST(HeartMask, AllModesFollowTheReferenceAndStayInRange) {
  Silence silence;
  struct Shape {
    float a, phi;
  };
  const Shape shapes[] = {{1.0f, 0.0f}, {2.5f, 0.0f}, {5.0f, 0.0f}, {20.0f, 0.0f}, {30.0f, 0.0f},
                          {12.0f, 0.7f}, {15.0f, -2.5f}, {9.0f, 3.1f}};
  for (const Mode& mode : kModes) {
    for (const Shape& s : shapes) {
      for (float g : {0.1f, 0.5f, 0.73f, 1.0f}) {
        SCOPED_TRACE(testing::Message() << mode.name << " a " << s.a << " phi " << s.phi << " G " << g);
        MatrixDynamic<double> mask;
        mode.generate(mask, s.a, s.phi, g);
        const Reference ref(s.a, s.phi);
        ASSERT_EQ(mask.width, ref.sz);
        ASSERT_EQ(mask.height, ref.sz);
        ASSERT_EQ(mask.storage.size(), static_cast<size_t>(ref.sz * ref.sz));
        for (int j = 0; j < ref.sz; ++j)
          for (int i = 0; i < ref.sz; ++i) {
            const double v = mask.at(i, j);
            ASSERT_GE(v, 0.0) << i << "," << j;
            ASSERT_LE(v, 1.0) << i << "," << j;
            ASSERT_NEAR(v, ref.value(mode.ring, i, j, s.a, s.phi, g), kTolerance) << i << "," << j;
          }
      }
    }
  }
}

TEST(HeartMask, SymmetricAboutTheAxisAtAngleZero) {
  Silence silence;
  for (const Mode& mode : kModes) {
    SCOPED_TRACE(mode.name);
    MatrixDynamic<double> mask;
    mode.generate(mask, 20.0f, 0.0f, 0.5f);
    ASSERT_EQ(mask.width, 41);
    double total = 0;
    for (int j = 0; j <= 20; ++j)
      for (int i = 0; i < 41; ++i) {
        // Mirrored outline points differ only by rounding of their coordinates.
        ASSERT_NEAR(mask.at(i, j), mask.at(i, 40 - j), 1e-12) << i << "," << j;
        total += mask.at(i, j);
      }
    EXPECT_GT(total, 10.0); // something is drawn
  }
}

TEST(HeartMask, PlainEdgeWithLowCreamy) {
  Silence silence;
  MatrixDynamic<double> mask;
  GetMaskHeart(mask, 20.0f, 0.0f, 0.1f);
  const double w = 2.0 * static_cast<double>(20.0f * 0.1f) / kPi; // 0.0637 a
  EXPECT_NEAR(w, 0.0637 * 20, 0.001);
  // The tip (8, 20) is a sampled point: the value there is the outline value
  // from either side, just above 1/e.
  const double onOutline = std::exp(-w * w / (w * w + 0.0001));
  EXPECT_NEAR(mask.at(8, 20), onOutline, kTolerance);
  EXPECT_GT(mask.at(8, 20), std::exp(-1.0));
  EXPECT_EQ(static_cast<double>(static_cast<float>(mask.at(8, 20))), mask.at(8, 20)); // float exponential
  // Deep inside everything is 1; far outside the outline, nothing.
  EXPECT_EQ(mask.at(20, 20), 1.0);
  EXPECT_EQ(mask.at(0, 0), 0.0);
}

TEST(HeartMask, RingWithFullCreamyIsAThinOutline) {
  Silence silence;
  MatrixDynamic<double> mask;
  GetMaskHeartRing(mask, 20.0f, 0.0f, 1.0f);
  const Reference ref(20.0f, 0.0f);
  EXPECT_EQ(mask.at(8, 20), 1.0); // on the tip
  int lit = 0;
  for (int j = 0; j < 41; ++j)
    for (int i = 0; i < 41; ++i) {
      const double d = ref.distance(i, j);
      double rr = 0, curve = 0;
      const bool in = ref.inside(i, j, 0.0f, &rr, &curve);
      const double want = d > 1.0 ? 0.0 : (in ? 1.0 - d * d : (rr > curve + 1.0 ? 0.0 : 1.0 - d));
      ASSERT_NEAR(mask.at(i, j), want, 1e-12) << i << "," << j;
      lit += mask.at(i, j) > 0.0;
    }
  EXPECT_GT(lit, 60);
}

TEST(HeartMask, RingBandOfHalfCreamyEndsWithAStep) {
  Silence silence;
  MatrixDynamic<double> mask;
  GetMaskHeartRing(mask, 24.0f, 0.0f, 0.5f);
  const Reference ref(24.0f, 0.0f);
  const double band = 5.0 * 24 / 24; // 5a/24
  bool sawBand = false, sawHollow = false;
  for (int j = 0; j < ref.sz; ++j)
    for (int i = 0; i < ref.sz; ++i) {
      double rr = 0, curve = 0;
      if (!ref.inside(i, j, 0.0f, &rr, &curve))
        continue;
      const double d = ref.distance(i, j);
      const double v = mask.at(i, j);
      if (d <= band) {
        ASSERT_EQ(v, 1.0);
        sawBand = true;
      } else if (d * d > (band + 1) * (band + 1)) {
        ASSERT_EQ(v, 0.0);
        sawHollow = true;
      } else {
        ASSERT_GE(v, 0.5); // falls only to 1 - G before the step
      }
    }
  EXPECT_TRUE(sawBand);
  EXPECT_TRUE(sawHollow);
}

TEST(HeartMask, GlowIsCutAtTheDiscAndFadesFromTheMaskCentre) {
  Silence silence;
  for (float g : {0.1f, 0.5f, 1.0f}) {
    SCOPED_TRACE(g);
    MatrixDynamic<double> mask;
    GetMaskHeartRing2(mask, 20.0f, 0.0f, g);
    for (int j = 0; j < 41; ++j)
      for (int i = 0; i < 41; ++i)
        if (std::hypot(i - 20, j - 20) > 21.0) {
          ASSERT_EQ(mask.at(i, j), 0.0) << i << "," << j;
        }
    const Reference ref(20.0f, 0.0f);
    const double e2 = static_cast<double>(1.0f - g) * (20.0 * 5.0 / 12.0) + 1.0;
    const double d = ref.distance(20, 20);
    const double want = d < 2 * e2 ? std::exp(-d * d / (e2 * e2)) : 0.0;
    EXPECT_NEAR(mask.at(20, 20), want, kTolerance);
    // The exponential is taken in single precision (the fade factor is 1 here).
    EXPECT_EQ(static_cast<double>(static_cast<float>(mask.at(20, 20))), mask.at(20, 20));
  }
}

TEST(HeartMask, TinyAndInvalidRadiiGiveOnePixel) {
  Silence silence;
  struct Row {
    const char* name;
    float a;
    double plainValue;
  };
  const Row rows[] = {
      {"zero: only the tip, at the centre", 0.0f, 1.0},
      {"below half a pixel", 0.3f, -1.0},
      {"negative", -4.0f, 1.0},
      {"NaN", std::numeric_limits<float>::quiet_NaN(), 1.0},
  };
  for (const Row& row : rows) {
    for (const Mode& mode : kModes) {
      SCOPED_TRACE(testing::Message() << row.name << " " << mode.name);
      MatrixDynamic<double> mask;
      mask.resize(9, 9);
      mask.fill(0.75);
      mode.generate(mask, row.a, 0.0f, 0.5f);
      ASSERT_EQ(mask.width, 1);
      ASSERT_EQ(mask.height, 1);
      ASSERT_EQ(mask.storage.size(), 1u);
      EXPECT_GE(mask.at(0, 0), 0.0);
      EXPECT_LE(mask.at(0, 0), 1.0);
      if (mode.ring == kRingPlain && row.plainValue >= 0.0) {
        EXPECT_EQ(mask.at(0, 0), row.plainValue);
      }
    }
  }
}

TEST(HeartMask, ShrinkingLeavesNothingOfTheOldMask) {
  Silence silence;
  for (const Mode& mode : kModes) {
    SCOPED_TRACE(mode.name);
    MatrixDynamic<double> fresh, reused;
    mode.generate(fresh, 6.0f, 0.0f, 0.5f);
    mode.generate(reused, 30.0f, 0.0f, 0.1f);
    mode.generate(reused, 6.0f, 0.0f, 0.5f);
    ASSERT_EQ(reused.width, 13);
    ASSERT_EQ(reused.storage.size(), 169u);
    EXPECT_EQ(reused.storage, fresh.storage);
  }
}

TEST(HeartMask, OutOfRangeArgumentsStayInRange) {
  Silence silence;
  // Non-finite angles draw the unturned heart; creamy outside 0..1 or NaN
  // must not push values out of 0..1.
  MatrixDynamic<double> unturned;
  GetMaskHeart(unturned, 8.0f, 0.0f, 0.5f);
  for (float phi : {std::numeric_limits<float>::quiet_NaN(), std::numeric_limits<float>::infinity()}) {
    MatrixDynamic<double> mask;
    GetMaskHeart(mask, 8.0f, phi, 0.5f);
    EXPECT_EQ(mask.storage, unturned.storage);
  }
  for (const Mode& mode : kModes)
    for (float g : {-1.0f, 0.0f, 2.0f, std::numeric_limits<float>::quiet_NaN()}) {
      SCOPED_TRACE(testing::Message() << mode.name << " G " << g);
      MatrixDynamic<double> mask;
      mode.generate(mask, 8.0f, 0.0f, g);
      for (double v : mask.storage) {
        ASSERT_GE(v, 0.0);
        ASSERT_LE(v, 1.0);
      }
    }
}

namespace {
std::vector<QString> g_lines;
std::vector<QString> g_categories;
void collect(QtMsgType type, const QMessageLogContext& context, const QString& text) {
  if (type == QtWarningMsg) {
    g_lines.push_back(text);
    g_categories.push_back(QString::fromLatin1(context.category ? context.category : ""));
  }
}
} // namespace

TEST(HeartMask, EachGeneratorLogsItsBuildLine) {
  const size_t points = heartOutline(20.0f, 0.0f).points.size();
  for (const Mode& mode : kModes) {
    g_lines.clear();
    g_categories.clear();
    const QtMessageHandler previous = qInstallMessageHandler(collect);
    MatrixDynamic<double> mask;
    mode.generate(mask, 20.0f, 0.0f, 0.5f);
    qInstallMessageHandler(previous);
    ASSERT_EQ(g_lines.size(), 1u) << mode.name;
    EXPECT_EQ(g_categories[0], QStringLiteral("default"));
    EXPECT_EQ(g_lines[0], QStringLiteral("%1(): radius_int = 20, sz = 41 x 41, curv_vector.size() = %2\n")
                              .arg(QLatin1String(mode.name))
                              .arg(points));
  }
}

}  // namespace file_HeartMaskTest
