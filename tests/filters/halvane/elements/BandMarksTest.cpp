// The beam kinds mark the tiles their bands reach before they draw. A huge
// stored scale (1e12 in the settings) makes a band millions of pixels wide
// around a small image: the marks are bounded by the image, so such a
// render takes the time of one at a visible size and draws what each
// pixel's own formula gives. The default bound of the test's time is what
// catches a walk that grows with the scale again.

#include "RenderHarness.h"
#include "filters/halvane/elements/ElementRaster.h"

#include <gtest/gtest.h>

#include <string>

namespace file_BandMarksTest {

using namespace HalvaneRenderTest;
namespace MarkDetail = Orbel::Document::Filters::ns_Halvane::MarkDetail;

namespace {

constexpr int kPolyStripe = 4;
constexpr int kPhotonSpikeBall = 8;

struct Placement
{
  const char* name;
  double lightX, lightY; // fractions of the image
  double rootAngle;
};

// The light on the image, and off it, so that a band's end, side or
// middle crosses the image.
const Placement kPlacements[] = {
    {"centred", 0.75, 0.5, 0.0},
    {"turned", 0.6, 0.3, 33.0},
    {"light beyond the corner", 1.7, -0.6, 12.0},
    {"light far to the left", -3.0, 0.45, 90.0},
};

FloatImage renderWith(int kind, double scaleX, double scaleY, const Placement& at)
{
  RenderHarness h(200, 150);
  h.addElement(kind);
  h.effect.rootScale = {scaleX, scaleY};
  h.effect.rootAngle = at.rootAngle;
  h.effect.lightPos = {at.lightX, at.lightY};
  h.render(false);
  return h.read();
}

struct Forced
{
  Forced(void (*set)(bool)) : m_set(set) { m_set(true); }
  ~Forced() { m_set(false); }
  void (*m_set)(bool);
};

size_t litPixels(const FloatImage& image)
{
  size_t n = 0;
  for (float a : image.a)
    n += a > 0.0f;
  return n;
}

} // namespace

// Where the lines of a band finish, its outline marks the tiles they mark:
// the same floats.
TEST(BandMarks, TheOutlineMarksWhatTheLinesMark)
{
  for (const int kind : {kPolyStripe, kPhotonSpikeBall})
    for (const Placement& at : kPlacements)
      for (const double scale : {0.3, 1.0, 2.5, 7.0, 40.0, 300.0}) {
        SCOPED_TRACE(std::string(at.name) + ", kind " + std::to_string(kind) + ", scale " + std::to_string(scale));
        const FloatImage outlined = renderWith(kind, scale, scale * 0.8, at);
        FloatImage lined;
        {
          const Forced lines(&MarkDetail::setLinesForced);
          lined = renderWith(kind, scale, scale * 0.8, at);
        }
        EXPECT_TRUE(outlined == lined);
      }
}

// 1e6, 1e12 and 1e20: the render finishes and equals the one that marks
// every beam on every tile, so no tile a band reaches is passed over.
TEST(BandMarks, HugeScalesDrawWhatEveryPixelsFormulaGives)
{
  for (const int kind : {kPolyStripe, kPhotonSpikeBall})
    for (const Placement& at : kPlacements)
      for (const double scale : {1e4, 1e6, 1e12, 1e20}) {
        SCOPED_TRACE(std::string(at.name) + ", kind " + std::to_string(kind) + ", scale " + std::to_string(scale));
        const FloatImage bounded = renderWith(kind, scale, scale, at);
        FloatImage everywhere;
        {
          const Forced every(&MarkDetail::setEveryTileMarkedForced);
          everywhere = renderWith(kind, scale, scale, at);
        }
        EXPECT_TRUE(bounded == everywhere) << litPixels(bounded) << " lit, " << litPixels(everywhere)
                                           << " where every tile is walked";
      }
  // The centred beams cover the image at a huge scale.
  EXPECT_GT(litPixels(renderWith(kPolyStripe, 1e12, 1e12, kPlacements[0])), 0u);
}

} // namespace file_BandMarksTest
