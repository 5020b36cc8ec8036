#include "RenderHarness.h"

#include "filters/halvane/render/CoreRender.h"
#include "filters/halvane/elements/ElementKinds.h"
#include "filters/halvane/elements/SpikeBallElement.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <functional>
#include <memory>
#include <string>
#include <vector>

namespace file_SpikeBallElementTest {

using namespace HalvaneRenderTest;
using namespace Orbel::Document::Filters::ns_Halvane;
using Rect = Orbel::Detail::RectT<int>;

namespace {

constexpr double kPi = 3.141592653589793;
constexpr int kSpikeBall = 6;

// Agreement with the double walk: every pixel within kPixelBound in alpha
// and colour x alpha except at most kOffShare of the drawn pixels, and the
// sum of alpha within kSumShare. Started at 2e-2, 0.5 % and 0.5 %;
// measured: no pixel off, the worst 1.01e-3 (a pixel whose canvas lies at
// the 0.001 cut on one side only), the sums within 2e-6.
constexpr double kPixelBound = 2e-3;
constexpr double kOffShare = 0.001;
constexpr double kSumShare = 1e-4;

bool allEmpty(const FloatImage& img) {
  return std::all_of(img.a.begin(), img.a.end(), [](float a) { return a == 0.0f; });
}

// The spike ball in double precision: per tile of the image, every ray
// clipped to the tile grown by one pixel and walked in half-pixel steps,
// its dabs united into a canvas, the canvas blended in the glow colour.
ReferenceImage referenceSpikeBall(const RenderHarness& h, const LightElement& e) {
  ReferenceImage ref(h.target->width(), h.target->height());
  const int nR = e.params["Ray Count"].toInt(), nI = e.params["Inner Count"].toInt();
  const double U = h.unit(), b = e.brightness * h.effect.rootBright;
  const double rayStep = 2 * kPi / nR, fan = e.params["Ray Width"].toInt() / 100.0 * rayStep / nI;
  const auto c = h.imageOf(e, 0, 0);
  std::vector<Orbel::Detail::PointT<double>> tips;
  for (int j = 0; j < nR; ++j)
    for (int m = 0; m < nI; ++m) {
      const double angle = m * fan + j * rayStep;
      tips.push_back(h.imageOf(e, std::cos(angle) * U, std::sin(angle) * U));
    }
  std::vector<double> canvas(64 * 64);
  for (int top = 0; top < ref.height; top += 64)
    for (int left = 0; left < ref.width; left += 64) {
      const int right = std::min(left + 64, ref.width), bottom = std::min(top + 64, ref.height);
      const double X1 = left - 1, Y1 = top - 1, X2 = right + 1, Y2 = bottom + 1;
      const auto inside = [&](double x, double y) { return X1 <= x && x < X2 && Y1 <= y && y < Y2; };
      std::fill(canvas.begin(), canvas.end(), 0.0);
      for (const auto& p : tips) {
        std::vector<double> held;
        if (inside(c.x, c.y))
          held.push_back(0);
        else if ((p.x < X1 && c.x < X1) || (p.x > X2 && c.x > X2) || (p.y < Y1 && c.y < Y1) ||
                 (p.y > Y2 && c.y > Y2))
          continue;
        if (inside(p.x, p.y))
          held.push_back(1);
        for (double X : {X1, X2})
          if (held.size() < 2 && (p.x < X) != (c.x < X)) {
            const double t = (X - c.x) / (p.x - c.x), y = c.y + t * (p.y - c.y);
            if (Y1 <= y && y <= Y2)
              held.push_back(t);
          }
        for (double Y : {Y1, Y2})
          if (held.size() < 2 && (p.y < Y) != (c.y < Y)) {
            const double t = (Y - c.y) / (p.y - c.y), x = c.x + t * (p.x - c.x);
            if (X1 <= x && x <= X2)
              held.push_back(t);
          }
        if (held.size() < 2)
          continue;
        const double t0 = std::min(held[0], held[1]), t1 = std::max(held[0], held[1]);
        const double step = 0.5 / std::hypot(p.x - c.x, p.y - c.y);
        for (double t = t0; t <= t1; t += step) {
          const double V = c.y + t * (p.y - c.y) - top, Z = c.x + t * (p.x - c.x) - left;
          const double k = std::sqrt(1 - t) * b * 0.5;
          const int v = int(V), z = int(Z); // toward zero
          for (int row = std::max(1, v) - 1; row <= std::min(bottom - top, v + 2) - 1; ++row)
            for (int col = std::max(1, z) - 1; col <= std::min(right - left, z + 2) - 1; ++col) {
              const double q = std::min(1.0, std::max(0.0, (1 - ((col - Z) * (col - Z) + (row - V) * (row - V))) * k));
              canvas[row * 64 + col] = (1 - q) * canvas[row * 64 + col] + q;
            }
        }
      }
      for (int y = top; y < bottom; ++y)
        for (int x = left; x < right; ++x)
          if (canvas[(y - top) * 64 + (x - left)] >= 0.001)
            ref.blendNormal(x, y, canvas[(y - top) * 64 + (x - left)], h.glow(), h.heat(), 1.0, true);
    }
  return ref;
}

struct SpikeBallCase {
  const char* name;
  std::function<void(LightElement&)> setup;
};

void PrintTo(const SpikeBallCase& c, std::ostream* os) { *os << c.name; }

const std::vector<SpikeBallCase>& spikeBallCases() {
  static const std::vector<SpikeBallCase> cases = {
      {"SpikeBall", [](LightElement&) {}},
      {"SpikeBallTurned",
       [](LightElement& e) {
         e.angle = 20;
         e.scaleX = 0.8;
         e.scaleY = 1.3;
         e.brightness = 0.7;
         e.params["Ray Count"] = 7;
         e.params["Inner Count"] = 5;
         e.params["Ray Width"] = 100;
       }},
  };
  return cases;
}

class SpikeBallRender : public ::testing::TestWithParam<SpikeBallCase> {};

// The engine accumulates t in float, so its dabs drift slightly from the
// reference's and a dab can be gained or lost where a ray meets a tile's
// edge: most pixels agree closely, a few may differ by a dab.
TEST_P(SpikeBallRender, MatchesTheDoubleWalkAndThreadsChangeNothing) {
  const SpikeBallCase& c = GetParam();
  RenderHarness h;
  c.setup(h.addElement(kSpikeBall));
  ASSERT_TRUE(h.render(false));
  const FloatImage single = h.read();
  const ReferenceImage ref = referenceSpikeBall(h, h.effect.elements[0]);
  savePair(QString::fromLatin1(c.name), single, ref);

  int drawn = 0, off = 0;
  double sumGot = 0, sumWant = 0, worst = 0;
  for (int y = 0; y < ref.height; ++y)
    for (int x = 0; x < ref.width; ++x) {
      const size_t i = ref.index(x, y);
      sumGot += single.a[i];
      sumWant += ref.a[i];
      if (single.a[i] == 0.0f && ref.a[i] == 0.0)
        continue;
      ++drawn;
      double d = std::fabs(single.a[i] - ref.a[i]);
      d = std::max(d, std::fabs(double(single.g[i]) * single.a[i] - ref.g[i] * ref.a[i]));
      d = std::max(d, std::fabs(double(single.r[i]) * single.a[i] - ref.r[i] * ref.a[i]));
      if (d > kPixelBound)
        ++off;
      else
        worst = std::max(worst, d);
    }
  EXPECT_GT(drawn, 5000);
  EXPECT_LE(off, drawn * kOffShare) << off << " of " << drawn;
  EXPECT_LE(worst, kPixelBound);
  EXPECT_NEAR(sumGot / sumWant, 1.0, kSumShare) << sumGot << " vs " << sumWant;

  expectThreadedSame([&c](RenderHarness& t) { c.setup(t.addElement(kSpikeBall)); }, single);
}

INSTANTIATE_TEST_SUITE_P(SpikeBallElement, SpikeBallRender, ::testing::ValuesIn(spikeBallCases()),
                         [](const ::testing::TestParamInfo<SpikeBallCase>& info) {
                           return std::string(info.param.name);
                         });

// A spike ball of the harness with these counts, rendered directly.
struct DirectSpikeBall {
  RenderHarness h;
  std::unique_ptr<DirectRender> direct;
  DirectSpikeBall(int rays, int inner, int width = 60) {
    LightElement& e = h.addElement(kSpikeBall);
    e.params["Ray Count"] = rays;
    e.params["Inner Count"] = inner;
    e.params["Ray Width"] = width;
    direct = std::make_unique<DirectRender>(h);
  }
};

TEST(SpikeBallElement, ARayStartsAtTheCentreAndFadesToItsTip) {
  // Two rays: along +x and -x from (750, 500); the tip of the second lies
  // at x = 750 - U = 396.45.
  DirectSpikeBall ball(2, 1);
  const double U = ball.h.unit(), b = 0.4; // the kind's brightness override
  EXPECT_FLOAT_EQ(float(ball.h.effect.elements[0].brightness), 0.4f);
  ASSERT_TRUE(ball.direct->render(Rect(704, 448, 768, 512)));
  // The first dab (t = 0) lies on the centre with 0.5 b; the next, half a
  // pixel on, adds 0.75 of its own intensity, the one after that nothing.
  const double step = 0.5f / float(U);
  const double q0 = 0.5 * b, q1 = 0.75 * std::sqrt(1 - step) * 0.5 * b;
  const double centre = 1 - std::pow(1 - q0, 2) * std::pow(1 - q1, 2); // one such pair per ray
  EXPECT_NEAR(ball.direct->valueAt(750, 500), centre, 1e-5);
  for (const auto& call : ball.direct->calls)
    EXPECT_TRUE(call.keepBaseColour);

  ASSERT_TRUE(ball.direct->render(Rect(384, 448, 448, 512)));
  // sqrt(1 - t) goes to 0 at the tip: the last dabs are faint, and nothing
  // lies beyond them.
  const float nearTip = ball.direct->valueAt(397, 500);
  EXPECT_GT(nearTip, 0.0f);
  EXPECT_LT(nearTip, 0.025f);
  EXPECT_LT(ball.direct->valueAt(396, 500), 0.005f);
  EXPECT_EQ(ball.direct->valueAt(395, 500), -1.0f);
  EXPECT_GT(ball.direct->valueAt(440, 500), 4 * nearTip);
  // The dabs reach one pixel: the rows beside the ray stay dark.
  EXPECT_EQ(ball.direct->valueAt(430, 501), -1.0f);
  EXPECT_EQ(ball.direct->valueAt(430, 499), -1.0f);
}

TEST(SpikeBallElement, RaysParallelToATileSide) {
  // Four rays; the one at 90 degrees runs down the column x = 750.
  DirectSpikeBall ball(4, 1);
  // The grown tile's left side x = 750 holds the ray: it crosses neither
  // x = X1 nor x = X2, enters at y = Y1 and leaves at y = Y2; its dabs on
  // column -1 give nothing inside: reached, no blend call.
  EXPECT_TRUE(ball.direct->render(Rect(751, 576, 815, 640)));
  EXPECT_TRUE(ball.direct->calls.empty());
  // One column to the left the ray lies on the tile's first column.
  EXPECT_TRUE(ball.direct->render(Rect(750, 576, 814, 640)));
  ASSERT_EQ(ball.direct->calls.size(), 64u);
  for (const auto& call : ball.direct->calls) {
    EXPECT_EQ(call.index % 64, 0);
    EXPECT_GT(call.x, 0.001f);
  }
  // A tile the rays miss altogether.
  EXPECT_FALSE(ball.direct->render(Rect(832, 576, 896, 640)));
  EXPECT_TRUE(ball.direct->calls.empty());
}

TEST(SpikeBallElement, ZeroWidthFansRepeatOneRay) {
  RenderHarness one, eight;
  for (auto* h : {&one, &eight}) {
    LightElement& e = h->addElement(kSpikeBall);
    e.params["Ray Width"] = 0;
    e.params["Inner Count"] = h == &one ? 1 : 8;
    ASSERT_TRUE(h->render(false));
  }
  // Each fan is one ray drawn eight times over itself: every dab eight
  // times, so a pixel's canvas v becomes 1 - (1 - v)^8.
  const FloatImage a = one.read(), b = eight.read();
  int brighter = 0;
  for (size_t i = 0; i < a.a.size(); ++i) {
    if (a.a[i] == 0.0f)
      continue;
    ASSERT_NEAR(b.a[i], 1 - std::pow(1 - double(a.a[i]), 8), 1e-4) << i;
    brighter += b.a[i] > a.a[i];
  }
  EXPECT_GT(brighter, 2000);
}

TEST(SpikeBallElement, NoRaysNoDraw) {
  for (const auto& counts : {std::make_pair(0, 8), std::make_pair(12, 0), std::make_pair(-4, 8)}) {
    DirectSpikeBall ball(counts.first, counts.second);
    EXPECT_FALSE(ball.direct->render(Rect(704, 448, 768, 512))) << counts.first << "," << counts.second;
    EXPECT_TRUE(ball.direct->calls.empty());
  }
  // The scratch canvas is cleared on every call, also one that draws nothing.
  DirectSpikeBall ball(0, 8);
  std::fill(ball.direct->scratch.begin(), ball.direct->scratch.end(), 0.5f);
  EXPECT_FALSE(ball.direct->render(Rect(704, 448, 768, 512)));
  EXPECT_TRUE(std::all_of(ball.direct->scratch.begin(), ball.direct->scratch.end(),
                          [](float v) { return v == 0.0f; }));
}

TEST(SpikeBallElement, OnlyTheGlowColourShows) {
  RenderHarness h;
  h.addElement(kSpikeBall);
  ASSERT_TRUE(h.render(false));
  const FloatImage img = h.read();
  const float glowGreen = float(h.glow().g);
  int strong = 0;
  for (size_t i = 0; i < img.a.size(); ++i)
    if (img.a[i] > 0.0f) {
      ASSERT_NEAR(img.g[i], glowGreen, 1e-6) << i; // never shifted toward the white heat
      ASSERT_EQ(img.b[i], 0.0f) << i;
      strong += img.a[i] > 0.5f;
    }
  EXPECT_GT(strong, 0); // values where the heat colour would have shown
}

TEST(SpikeBallElement, CountsOutsideTheRange) {
  EXPECT_EQ(SpikeBallRayCount({{"Ray Count", 100000}}), 48);
  EXPECT_EQ(SpikeBallRayCount({{"Ray Count", -2}}), 0);
  EXPECT_EQ(SpikeBallInnerCount({{"Inner Count", 100000}}), 24);
  EXPECT_EQ(SpikeBallInnerCount({}), 0);

  RenderHarness huge, most;
  huge.addElement(kSpikeBall).params["Ray Count"] = 100000;
  most.addElement(kSpikeBall).params["Ray Count"] = 48;
  ASSERT_TRUE(huge.render(true));
  ASSERT_TRUE(most.render(true));
  EXPECT_TRUE(huge.read() == most.read());

  RenderHarness none;
  none.addElement(kSpikeBall).params["Ray Count"] = -1;
  EXPECT_FALSE(none.render(true));
  EXPECT_TRUE(allEmpty(none.read()));
}

} // namespace

}  // namespace file_SpikeBallElementTest
