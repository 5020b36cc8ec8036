#include "filters/halvane/controller/Halvane.h"
#include "filters/halvane/presets/PresetServices.h"
#include "filters/halvane/presets/PresetThumbnail.h"

#include "filters/halvane/window/TestApplication.h"

#include <QImage>

#include <gtest/gtest.h>

#include <cmath>

namespace file_PresetThumbnailTest {

using Orbel::Document::Filters::Halvane;
using namespace Orbel::Document::Filters::ns_Halvane;

namespace {

LightElement element(int kind, double scaleX = 1.0, double position = 1.0, bool checked = true)
{
  LightElement e;
  e.kind = kind;
  e.scaleX = e.scaleY = scaleX;
  e.position = position;
  e.checked = checked;
  e.opacity = 1.0;
  e.brightness = 1.0;
  return e;
}

LightEffect placed()
{
  LightEffect effect;
  effect.lightPos = {0.8, 0.3};
  effect.focusPos = {0.4, 0.5};
  effect.rootScale = {1.0, 1.0};
  return effect;
}

QImage render(const LightEffect& effect, const QList<LightElement>& elements, int w, int h, bool* ok = nullptr)
{
  QPixmap pixmap;
  const bool done = Halvane::RenderPresetThumbnail(effect, elements, pixmap, w, h);
  if (ok)
    *ok = done;
  return pixmap.toImage().convertToFormat(QImage::Format_RGB32);
}

} // namespace

TEST(PresetFraming, ElementExtents)
{
  struct Row {
    const char* name;
    LightElement element;
    double extent;
  };
  LightElement dim = element(0, 2.0);
  dim.opacity = 0.5;
  dim.brightness = 0.5;
  LightElement spot = element(11, 3.0);
  spot.opacity = 0.25; // spots and glares count at full strength
  LightElement particles = element(5, 2.0);
  particles.params.insert(QStringLiteral("Max Distance"), 150);
  LightElement star = element(7, 1.0);
  star.params.insert(QStringLiteral("Spike Length"), 40);
  const Row rows[] = {
      {"sqrt of opacity times brightness", dim, 1.0},
      {"light spot", spot, 3.0},
      {"particles by Max Distance", particles, 3.0},
      {"particles without Max Distance", element(5, 2.0), 0.0},
      {"star burst by Spike Length", star, double(0.4f)},
  };
  for (const Row& row : rows)
    EXPECT_DOUBLE_EQ(PresetElementExtent(row.element), row.extent) << row.name;
}

TEST(PresetFraming, ScaleAndLightLine)
{
  HalvaneTest::ensureApplication();
  const LightEffect effect = placed();
  // A stripe beside a sphere does not count; stripes alone do.
  const LightEffect bySphere = FramePresetEffect(effect, {element(3, 10.0), element(0, 2.0, 0.5)});
  EXPECT_DOUBLE_EQ(bySphere.rootScale.x, 0.75);
  EXPECT_DOUBLE_EQ(bySphere.rootScale.y, 0.75);
  const LightEffect byStripes = FramePresetEffect(effect, {element(3, 3.0), element(0, 9.0, 1.0, false)});
  EXPECT_DOUBLE_EQ(byStripes.rootScale.x, 0.5);
  // Doubling the largest extent halves the factor.
  EXPECT_DOUBLE_EQ(FramePresetEffect(effect, {element(0, 4.0, 0.5)}).rootScale.x, bySphere.rootScale.x / 2);

  // The line keeps its direction; its longer component becomes 0.25 x (1 + 0.5 a).
  const double a = 0.5;
  const double dx = bySphere.lightPos.x - bySphere.focusPos.x;
  const double dy = bySphere.lightPos.y - bySphere.focusPos.y;
  EXPECT_NEAR(dx, 0.25 * (1 + 0.5 * a), 1e-12);
  EXPECT_NEAR(dy, -0.5 * dx, 1e-12);
  EXPECT_NEAR(bySphere.lightPos.x, 0.5 + (1 - a) * 0.25, 1e-12);

  // Shifting both points by one offset changes nothing.
  LightEffect shifted = effect;
  shifted.lightPos = {effect.lightPos.x - 0.3, effect.lightPos.y + 0.2};
  shifted.focusPos = {effect.focusPos.x - 0.3, effect.focusPos.y + 0.2};
  const LightEffect again = FramePresetEffect(shifted, {element(3, 10.0), element(0, 2.0, 0.5)});
  EXPECT_NEAR(again.lightPos.x, bySphere.lightPos.x, 1e-12);
  EXPECT_NEAR(again.focusPos.y, bySphere.focusPos.y, 1e-12);

  // Degenerate input stays finite: no extent keeps the scale, no line centres both points.
  LightEffect point = effect;
  point.focusPos = point.lightPos;
  const LightEffect degenerate = FramePresetEffect(point, {element(5, 1.0)});
  EXPECT_DOUBLE_EQ(degenerate.rootScale.x, 1.0);
  EXPECT_DOUBLE_EQ(degenerate.lightPos.x, 0.5);
  EXPECT_DOUBLE_EQ(degenerate.focusPos.y, 0.5);
}

TEST(PresetThumbnail, BlankWhenNothingIsSwitchedOn)
{
  HalvaneTest::ensureApplication();
  const QImage blank = BlankPresetPicture().toImage().convertToFormat(QImage::Format_RGB32);
  ASSERT_FALSE(blank.isNull());
  for (const QList<LightElement>& list : {QList<LightElement>{}, QList<LightElement>{element(0, 1.0, 1.0, false)}}) {
    bool ok = false;
    EXPECT_EQ(render(placed(), list, 500, 500, &ok), blank);
    EXPECT_TRUE(ok);
  }
}

TEST(PresetThumbnail, RendersTheEffectOnBlackAtTheAskedSize)
{
  HalvaneTest::ensureApplication();
  const QList<LightElement> list{element(0, 1.0, 0.5)};
  bool ok = false;
  const QImage picture = render(placed(), list, 120, 80, &ok);
  ASSERT_TRUE(ok);
  EXPECT_EQ(picture.size(), QSize(120, 80));
  int lit = 0;
  for (int y = 0; y < picture.height(); ++y)
    for (int x = 0; x < picture.width(); ++x)
      lit += qGray(picture.pixel(x, y)) > 16;
  EXPECT_GT(lit, 0);
  EXPECT_EQ(render(placed(), list, 120, 80), picture) << "deterministic";

  LightEffect shifted = placed();
  shifted.lightPos = {0.1, 0.9};
  shifted.focusPos = {-0.3, 1.1};
  EXPECT_EQ(render(shifted, list, 120, 80), picture) << "placement on the image does not matter";

  EXPECT_EQ(render(placed(), list, 0, 0).size(), QSize(200, 200));
  EXPECT_EQ(render(placed(), list, -5, 40).size(), QSize(200, 200));
}

TEST(PresetThumbnail, AFailedRenderLeavesThePixmap)
{
  HalvaneTest::ensureApplication();
  QPixmap pixmap(3, 3);
  pixmap.fill(Qt::red);
  // A switched-on element of no kind draws nothing: the engine reports failure.
  EXPECT_FALSE(Halvane::RenderPresetThumbnail(placed(), {element(-1)}, pixmap, 50, 50));
  EXPECT_EQ(pixmap.size(), QSize(3, 3));
}

}  // namespace file_PresetThumbnailTest
