// The legacy proxy style: slider metrics and sizes from its images, slider
// drawing, the image cache rule, missing images and the absolute click.

#include "StyleTestSupport.h"

#include "style/OrbelOldStyle.h"

#include <QApplication>
#include <QImage>
#include <QPainter>
#include <QPixmapCache>
#include <QSlider>
#include <QStyleOption>
#include <QTest>

#include <gtest/gtest.h>

namespace file_OrbelOldStyleTest {

using Orbel::Style::OrbelOldStyle;

namespace {

class OrbelOldStyleTest : public testing::Test
{
protected:
  void SetUp() override { StyleTest::ensureApplication(); }
};

QStyleOptionSlider sliderOption(Qt::Orientation orientation, const QRect& rect, int position)
{
  QStyleOptionSlider option;
  option.rect = rect;
  option.orientation = orientation;
  option.minimum = 0;
  option.maximum = 100;
  option.sliderPosition = position;
  option.state = QStyle::State_Enabled;
  if (orientation == Qt::Horizontal)
    option.state |= QStyle::State_Horizontal;
  option.subControls = QStyle::SC_SliderGroove | QStyle::SC_SliderHandle;
  return option;
}

} // namespace

TEST_F(OrbelOldStyleTest, NameFolderAndSliderMeasuresFromImages)
{
  OrbelOldStyle style;
  EXPECT_EQ(style.objectName(), QStringLiteral("OrbelOldStyle"));
  EXPECT_EQ(style.resourcePath(), QStringLiteral(":/OldStyle/"));
  EXPECT_EQ(style.pixelMetric(QStyle::PM_SliderThickness), 8);
  EXPECT_EQ(style.pixelMetric(QStyle::PM_SliderControlThickness), 8);
  EXPECT_EQ(style.pixelMetric(QStyle::PM_SliderLength), 3);
  EXPECT_EQ(style.pixelMetric(QStyle::PM_SliderTickmarkOffset), 0);
  EXPECT_EQ(style.pixelMetric(QStyle::PM_SliderSpaceAvailable), 0);
  EXPECT_EQ(style.pixelMetric(QStyle::PM_ScrollBarExtent), style.baseStyle()->pixelMetric(QStyle::PM_ScrollBarExtent));
  EXPECT_EQ(style.styleHint(QStyle::SH_Slider_AbsoluteSetButtons), int(Qt::LeftButton));

  QStyleOptionSlider horizontal = sliderOption(Qt::Horizontal, QRect(0, 0, 120, 20), 0);
  EXPECT_EQ(style.pixelMetric(QStyle::PM_SliderSpaceAvailable, &horizontal), 117);
  EXPECT_EQ(style.sizeFromContents(QStyle::CT_Slider, &horizontal, QSize(50, 3)), QSize(50, 8));
  const int tick = style.pixelMetric(QStyle::PM_SliderTickmarkOffset, &horizontal);
  EXPECT_EQ(tick, style.baseStyle()->pixelMetric(QStyle::PM_SliderTickmarkOffset, &horizontal));
  horizontal.tickPosition = QSlider::TicksBothSides;
  EXPECT_EQ(style.sizeFromContents(QStyle::CT_Slider, &horizontal, QSize(50, 3)), QSize(50, 8 + 2 * tick));
  const QStyleOptionSlider vertical = sliderOption(Qt::Vertical, QRect(0, 0, 20, 90), 0);
  EXPECT_EQ(style.pixelMetric(QStyle::PM_SliderSpaceAvailable, &vertical), 87);
  EXPECT_EQ(style.sizeFromContents(QStyle::CT_Slider, &vertical, QSize(3, 40)), QSize(8, 40));
}

TEST_F(OrbelOldStyleTest, ImagesAreCachedUnderTheBareNameAndMissingOnesMeasureZero)
{
  QPixmapCache::clear();
  OrbelOldStyle style;
  QPixmap pixmap;
  ASSERT_TRUE(style.findPixmap("skin/slider_brush.png", pixmap));
  EXPECT_EQ(pixmap.size(), QSize(3, 8));
  QPixmap cached;
  EXPECT_TRUE(QPixmapCache::find(QStringLiteral("skin/slider_brush.png"), &cached));
  EXPECT_FALSE(style.findPixmap("skin/none.png", pixmap));
  EXPECT_EQ(pixmap.size(), QSize(3, 8)) << "left untouched";

  OrbelOldStyle empty;
  empty.setProperty("ResourcePath", QStringLiteral(":/no/folder/"));
  const QStyleOptionSlider horizontal = sliderOption(Qt::Horizontal, QRect(0, 0, 120, 20), 0);
  EXPECT_EQ(empty.pixelMetric(QStyle::PM_SliderThickness), 0);
  EXPECT_EQ(empty.pixelMetric(QStyle::PM_SliderLength), 0);
  EXPECT_EQ(empty.pixelMetric(QStyle::PM_SliderSpaceAvailable, &horizontal), 120);
}

TEST_F(OrbelOldStyleTest, HorizontalSlidersArePaintedFromImagesVerticalOnesNot)
{
  OrbelOldStyle style;
  const QColor blue(56, 120, 196), grey(168, 168, 168);
  QStyleOptionSlider option = sliderOption(Qt::Horizontal, QRect(0, 0, 103, 8), 50);
  const QRect handle = style.subControlRect(QStyle::CC_Slider, &option, QStyle::SC_SliderHandle);
  ASSERT_EQ(handle.size(), QSize(3, 8));
  QImage image(103, 8, QImage::Format_ARGB32);
  image.fill(Qt::transparent);
  {
    QPainter painter(&image);
    style.drawComplexControl(QStyle::CC_Slider, &option, &painter);
  }
  EXPECT_EQ(image.pixelColor(handle.left() - 5, 4), blue);
  EXPECT_EQ(image.pixelColor(handle.right() + 5, 4), grey);
  EXPECT_EQ(image.pixelColor(handle.left() + 1, 4), QColor(236, 236, 236));
  EXPECT_EQ(image.pixelColor(0, 4), QColor(96, 96, 96)) << "left cap";
  EXPECT_EQ(image.pixelColor(102, 4), QColor(96, 96, 96)) << "right cap";

  option = sliderOption(Qt::Vertical, QRect(0, 0, 8, 103), 50);
  image.fill(Qt::transparent);
  {
    QPainter painter(&image);
    style.drawComplexControl(QStyle::CC_Slider, &option, &painter);
  }
  for (int y = 0; y < image.height(); ++y)
    for (int x = 0; x < image.width(); ++x)
      ASSERT_EQ(image.pixelColor(x, y).alpha(), 0) << x << "," << y;
}

TEST_F(OrbelOldStyleTest, ClickOnTheGrooveMovesTheHandleThere)
{
  OrbelOldStyle style;
  QSlider slider(Qt::Horizontal);
  slider.setStyle(&style);
  slider.setRange(0, 100);
  slider.resize(103, 20);
  slider.show();
  QTest::mouseClick(&slider, Qt::LeftButton, Qt::NoModifier, QPoint(80, 10));
  EXPECT_NEAR(slider.value(), 78, 2);
}

}  // namespace file_OrbelOldStyleTest
