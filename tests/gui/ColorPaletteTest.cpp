// The colour spectrum: the point-to-colour mapping at its edges and on the
// frame, the picture against the reported colours (also for a screen with
// its own profile), the pick signals of hovering, dragging and releasing,
// and the disabled palette.

#include "GuiTestSupport.h"
#include "ScreenProfileOverride.h"

#include "gui/ColorPalette.h"

#include <gtest/gtest.h>

#include <QTest>

#include <string>
#include <vector>

namespace file_ColorPaletteTest {

using Orbel::DataStorage::ColorExchange;
using Orbel::GUI::ColorPalette;

namespace {

class ColorPaletteTest : public testing::Test
{
protected:
  static void SetUpTestSuite() { GuiTest::ensureApplication(); }
  void SetUp() override
  {
    palette.resize(104, 64);
    QObject::connect(&palette, &ColorPalette::colorSelected,
                     [this](const ColorExchange& c) { log.push_back("selected " + name(c)); });
    QObject::connect(&palette, &ColorPalette::colorFinished,
                     [this](const ColorExchange& c) { log.push_back("finished " + name(c)); });
    QObject::connect(&palette, &ColorPalette::colorHoverEnter,
                     [this](const ColorExchange& c) { log.push_back("hover " + name(c)); });
    QObject::connect(&palette, &ColorPalette::colorHoverLeave, [this] { log.push_back("leave"); });
  }

  static std::string name(const ColorExchange& c) { return c.toQColor({}).name().toStdString(); }
  std::string nameAt(int x, int y) const
  {
    const auto c = palette.colorAt(QPoint(x, y));
    return c ? name(*c) : "none";
  }
  void move(const QPoint& p, Qt::MouseButtons buttons)
  {
    QMouseEvent event(QEvent::MouseMove, p, Qt::NoButton, buttons, Qt::NoModifier);
    QApplication::sendEvent(&palette, &event);
  }

  ColorPalette palette;
  std::vector<std::string> log;
};

using Log = std::vector<std::string>;

TEST_F(ColorPaletteTest, SpectrumEdgesAndFrame)
{
  struct Row
  {
    QPoint point;
    const char* colour;
  };
  const Row rows[] = {
      {{2, 2}, "#ffffff"},    // hue 0, lightness 1
      {{101, 2}, "#ffffff"},  // hue 1, lightness 1
      {{2, 61}, "#000000"},   // lightness 0
      {{101, 61}, "#000000"}, // hue 1, lightness 0
      {{2, 31}, "#ff0404"},   // hue 0, lightness 1 - 29/59
      {{101, 31}, "#ff0404"}, // hue 1 is red again
      {{1, 10}, "none"},      // gap ring
      {{0, 10}, "none"},      // frame
      {{102, 10}, "none"},
      {{50, 62}, "none"},
      {{50, 1}, "none"},
  };
  for (const Row& row : rows)
    EXPECT_EQ(nameAt(row.point.x(), row.point.y()), row.colour) << row.point.x() << "," << row.point.y();
  const QImage shot = palette.grab().toImage();
  ASSERT_EQ(palette.picture().size(), QSize(100, 60));
  EXPECT_EQ(shot.pixel(2, 2), palette.picture().pixel(0, 0)) << "picture placed at the margin";
  EXPECT_EQ(shot.pixel(101, 61), palette.picture().pixel(99, 59));
}

TEST_F(ColorPaletteTest, PictureFollowsTheScreenReportedColoursDoNot)
{
  palette.grab();
  const QRgb plain = palette.picture().pixel(66, 29);
  const std::string reported = nameAt(68, 31);
  EXPECT_EQ(QColor(plain).name().toStdString(), reported);
  {
    GuiTest::ScreenProfileOverride linear;
    palette.resize(104, 65);
    palette.resize(104, 64);
    palette.grab();
    EXPECT_NE(palette.picture().pixel(66, 29), plain);
    EXPECT_EQ(nameAt(68, 31), reported);
  }
}

TEST_F(ColorPaletteTest, HoverDragAndReleaseReportPicks)
{
  move(QPoint(2, 2), Qt::NoButton);
  move(QPoint(0, 0), Qt::NoButton); // on the frame: nothing
  move(QPoint(101, 61), Qt::NoButton);
  QEvent leave(QEvent::Leave);
  QApplication::sendEvent(&palette, &leave);
  EXPECT_EQ(log, (Log{"hover #ffffff", "hover #000000", "leave"}));

  log.clear();
  QTest::mousePress(&palette, Qt::LeftButton, {}, QPoint(2, 2));
  move(QPoint(101, 61), Qt::LeftButton);
  move(QPoint(200, 200), Qt::LeftButton);
  QTest::mouseRelease(&palette, Qt::LeftButton, {}, QPoint(200, 200));
  EXPECT_EQ(log, (Log{"selected #ffffff", "hover #000000", "selected #000000", "finished #000000"}));

  log.clear();
  QTest::mousePress(&palette, Qt::LeftButton, {}, QPoint(1, 1));
  QTest::mouseRelease(&palette, Qt::LeftButton, {}, QPoint(1, 1));
  EXPECT_EQ(log, (Log{"finished #000000"})) << "a press outside keeps the previous colour";
}

TEST_F(ColorPaletteTest, DisabledPaletteIsGreyAndSilent)
{
  palette.setEnabled(false);
  const QImage shot = palette.grab().toImage();
  const QRgb colour = palette.picture().pixel(33, 29);
  const int g = (11 * qRed(colour) + 16 * qGreen(colour) + 5 * qBlue(colour)) >> 5;
  EXPECT_EQ(palette.disabledPicture().pixel(33, 29), qRgba(g, g, g, 255));
  EXPECT_EQ(shot.pixel(35, 31), palette.disabledPicture().pixel(33, 29));
  QTest::mousePress(&palette, Qt::LeftButton, {}, QPoint(30, 30));
  move(QPoint(31, 31), Qt::LeftButton);
  QTest::mouseRelease(&palette, Qt::LeftButton, {}, QPoint(31, 31));
  QEvent leave(QEvent::Leave);
  QApplication::sendEvent(&palette, &leave);
  EXPECT_TRUE(log.empty());
}

TEST_F(ColorPaletteTest, SpectrumOnePixelWideHasOneHue)
{
  // A single column would divide by zero: it shows hue 0 from white to black.
  palette.resize(5, 11);
  EXPECT_EQ(nameAt(2, 2), "#ffffff");
  EXPECT_EQ(nameAt(2, 8), "#000000");
  palette.grab();
  EXPECT_EQ(palette.picture().size(), QSize(1, 7));
  EXPECT_EQ(palette.picture().pixel(0, 0), qRgb(255, 255, 255));
  palette.resize(3, 11);
  palette.grab();
  EXPECT_TRUE(palette.picture().isNull());
  EXPECT_EQ(nameAt(1, 5), "none");
}

} // namespace

}  // namespace file_ColorPaletteTest
