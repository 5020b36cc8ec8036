#include "filters/halvane/stardust/HeartMask.h"
#include "filters/halvane/stardust/RoseMask.h"
#include "filters/halvane/stardust/ShapeMask.h"

#include <gtest/gtest.h>

#include <QtGlobal>

#include <cmath>
#include <functional>
#include <limits>
#include <random>
#include <string>

namespace file_OutlineIndexTest {

using Orbel::MatrixDynamic;
using namespace Orbel::Document::Filters::ns_Halvane;

namespace {

class QuietLog {
public:
  QuietLog() : previous_(qInstallMessageHandler([](QtMsgType, const QMessageLogContext&, const QString&) {})) {}
  ~QuietLog() { qInstallMessageHandler(previous_); }

private:
  QtMessageHandler previous_;
};

// A rose r = a sin(k t) sampled like a generator would, with its centre.
OutlinePoints rosePoints(double a, double k, double tEnd, double step, double c) {
  OutlinePoints p{{c, c}};
  for (double t = step; t <= tEnd; t += step) {
    const double rho = a * std::sin(k * t);
    if (rho >= 0)
      p.push_back({c + rho * std::cos(t), c + rho * std::sin(t)});
  }
  return p;
}

// Every pixel of the square around the outline, in row order (as the
// generators walk), then random points in random order.
void expectExactEverywhere(const OutlinePoints& outline, int side, const std::string& name) {
  OutlineIndex index(outline);
  for (int j = -3; j < side + 3; ++j)
    for (int i = -3; i < side + 3; ++i)
      ASSERT_EQ(index.distance(i, j), outlineDistance(outline, i, j)) << name << " at " << i << "," << j;
  std::mt19937 rng(9);
  std::uniform_real_distribution<double> at(-2.0 * side, 3.0 * side);
  for (int n = 0; n < 3000; ++n) {
    const double x = at(rng), y = at(rng);
    ASSERT_EQ(index.distance(x, y), outlineDistance(outline, x, y)) << name << " at " << x << "," << y;
  }
}

} // namespace

TEST(OutlineIndex, EqualsTheBruteForceMinimumOnShapeOutlines) {
  for (float a : {3.0f, 20.0f, 57.5f})
    for (float phi : {0.0f, 1.1f}) {
      const HeartOutline heart = heartOutline(a, phi);
      expectExactEverywhere(heart.points, heart.sz, "heart " + std::to_string(a));
    }
  const double kPi = 3.141592653589793;
  expectExactEverywhere(rosePoints(40, 5, 2 * kPi, 0.0625 / 40, 60), 121, "rose of 5 petals");
  const WideRoseCurve wide = wideRoseCurve(8);
  expectExactEverywhere(rosePoints(30, wide.u, wide.tMax, 0.25 / 30, 50), 101, "wide rose");
}

TEST(OutlineIndex, EqualsTheBruteForceMinimumOnOddPointSets) {
  const double inf = std::numeric_limits<double>::infinity();
  const double nan = std::numeric_limits<double>::quiet_NaN();
  std::mt19937 rng(4);
  std::uniform_real_distribution<double> cloud(0.0, 40.0);
  OutlinePoints random;
  for (int n = 0; n < 500; ++n)
    random.push_back({cloud(rng), cloud(rng)});
  OutlinePoints line;
  for (int n = 0; n < 100; ++n)
    line.push_back({5.0, 0.37 * n});
  const struct {
    const char* name;
    OutlinePoints points;
  } rows[] = {
      {"one point", {{3.5, 4.25}}},
      {"one point many times", OutlinePoints(50, {7.0, 7.0})},
      {"vertical line", line},
      {"random cloud", random},
      {"with NaN and infinite points", {{nan, 1.0}, {2.0, 3.0}, {inf, 4.0}, {9.0, -inf}, {12.0, 12.0}}},
  };
  for (const auto& r : rows)
    expectExactEverywhere(r.points, 40, r.name);

  OutlineIndex empty{OutlinePoints()};
  EXPECT_EQ(empty.distance(1.0, 2.0), inf);
  OutlineIndex onlyNaN{OutlinePoints{{nan, nan}}};
  EXPECT_EQ(onlyNaN.distance(1.0, 2.0), inf);
}

TEST(OutlineIndex, GeneratorMasksAreThoseOfTheBruteForceSearch) {
  QuietLog quiet;
  using Gen = std::function<void(MatrixDynamic<double>&, float a, float phi, float g)>;
  const WideRoseCurve wide = wideRoseCurve(4);
  const struct {
    const char* name;
    Gen gen;
  } rows[] = {
      {"GetMaskHeart", GetMaskHeart},
      {"GetMaskHeartRing", GetMaskHeartRing},
      {"GetMaskHeartRing2", GetMaskHeartRing2},
      {"GetMaskRose", [](auto& m, float a, float phi, float g) { GetMaskRose(m, a, phi, 5.0f, g); }},
      {"GetMaskRoseRing", [](auto& m, float a, float phi, float g) { GetMaskRoseRing(m, a, phi, 4.0f, g); }},
      {"GetMaskRoseRing2", [](auto& m, float a, float phi, float g) { GetMaskRoseRing2(m, a, phi, 7.0f, g); }},
      {"GetMaskRoseWide",
       [wide](auto& m, float a, float phi, float g) { GetMaskRoseWide(m, a, phi, wide.u, wide.tMax, g); }},
      {"GetMaskRoseWideRing",
       [wide](auto& m, float a, float phi, float g) { GetMaskRoseWideRing(m, a, phi, wide.u, wide.tMax, g); }},
      {"GetMaskRoseWideRing2",
       [wide](auto& m, float a, float phi, float g) { GetMaskRoseWideRing2(m, a, phi, wide.u, wide.tMax, g); }},
  };
  for (const auto& r : rows)
    for (float a : {6.5f, 24.0f})
      for (float phi : {0.0f, 0.6f}) {
        MatrixDynamic<double> indexed, brute;
        r.gen(indexed, a, phi, 0.4f);
        OutlineIndex::setBruteForce(true);
        r.gen(brute, a, phi, 0.4f);
        OutlineIndex::setBruteForce(false);
        ASSERT_EQ(indexed.width, brute.width) << r.name;
        EXPECT_EQ(indexed.storage, brute.storage) << r.name << " a " << a << " phi " << phi;
      }
}

}  // namespace file_OutlineIndexTest
