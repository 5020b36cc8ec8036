// The general slider and the colour slider: values from track pixels, the
// orientation taken from the shape, live and final reports of drags and
// other changes, gradient grooves and what the style is given to paint.

#include "GuiTestSupport.h"
#include "ScreenProfileOverride.h"

#include "datastorage/ColorExchange.h"
#include "gui/ColorSliderNew.h"
#include "gui/GeneralSlider.h"
#include "style/StyleElements.h"

#include <gtest/gtest.h>

#include <QApplication>
#include <QLinearGradient>
#include <QMouseEvent>
#include <QProxyStyle>
#include <QSignalSpy>
#include <QStyleFactory>
#include <QTest>
#include <QWheelEvent>

#include <optional>

namespace file_GeneralSliderTest {

using Orbel::GUI::ColorSliderNew;
using Orbel::GUI::GeneralSlider;

namespace {

// Fusion with a slider length of our choosing, keeping what the sliders
// hand over for painting.
class RecordingStyle : public QProxyStyle
{
public:
  explicit RecordingStyle(int sliderLength)
    : QProxyStyle(QStyleFactory::create(QStringLiteral("Fusion"))), length(sliderLength)
  {
  }

  int pixelMetric(PixelMetric metric, const QStyleOption* option, const QWidget* widget) const override
  {
    return metric == PM_SliderLength ? length : QProxyStyle::pixelMetric(metric, option, widget);
  }

  void drawComplexControl(ComplexControl control, const QStyleOptionComplex* option, QPainter* painter,
                          const QWidget* widget) const override
  {
    if (control == CC_Slider && option->version >= Orbel::Style::SkinnedSliderStyleOption::Version)
      slider = *static_cast<const Orbel::Style::SkinnedSliderStyleOption*>(option);
    else if (control == ComplexControl(Orbel::Style::CC_ColorSlider) &&
             option->type == Orbel::Style::ColorSliderStyleOption::Type) {
      colour = *static_cast<const Orbel::Style::ColorSliderStyleOption*>(option);
      return; // Fusion does not know it
    }
    QProxyStyle::drawComplexControl(control, option, painter, widget);
  }

  int length;
  mutable std::optional<Orbel::Style::SkinnedSliderStyleOption> slider;
  mutable std::optional<Orbel::Style::ColorSliderStyleOption> colour;
};

class SliderTest : public testing::Test
{
protected:
  static void SetUpTestSuite() { GuiTest::ensureApplication(); }

  // A 100 x 20 slider whose handle is 10 pixels long: values 0 to 89.
  void SetUp() override
  {
    slider.setStyle(&style);
    slider.resize(100, 20);
    slider.show(); // so that resizes arrive at once
  }

  void move(int x, Qt::MouseButtons held = Qt::LeftButton)
  {
    QMouseEvent event(QEvent::MouseMove, QPointF(x, 10), Qt::NoButton, held, Qt::NoModifier);
    QApplication::sendEvent(&slider, &event);
  }

  RecordingStyle style{10};
  GeneralSlider slider;
};

std::vector<int> ints(const QSignalSpy& spy)
{
  std::vector<int> out;
  for (const auto& arguments : spy)
    out.push_back(arguments.at(0).toInt());
  return out;
}

TEST_F(SliderTest, ValuesAreTrackPixels)
{
  EXPECT_EQ(slider.handleHalfLength(), 5);
  EXPECT_EQ(slider.orientation(), Qt::Horizontal);
  EXPECT_EQ(slider.minimum(), 0);
  EXPECT_EQ(slider.maximum(), 89);
  EXPECT_EQ(slider.trackLength(), 90);

  const struct
  {
    int x;
    int value;
  } rows[] = {{50, 45}, {5, 0}, {3, 0}, {94, 89}, {99, 89}, {-40, 0}, {6, 1}};
  for (const auto& row : rows) {
    SCOPED_TRACE(row.x);
    QTest::mousePress(&slider, Qt::LeftButton, Qt::NoModifier, {row.x, 10});
    EXPECT_EQ(slider.value(), row.value);
    QTest::mouseRelease(&slider, Qt::LeftButton, Qt::NoModifier, {row.x, 10});
  }

  // On a range other than the pixels the value scales, truncated.
  slider.setRange(0, 1000);
  EXPECT_EQ(slider.valueAtPixel(50), 505); // 45 * 1000 / 89 = 505.6
  slider.setRange(-10, 10);
  EXPECT_EQ(slider.valueAtPixel(6), -9); // -10 + 20 / 89
}

TEST_F(SliderTest, ShapeDecidesOrientationAndRangeAtEachResize)
{
  QSignalSpy ranges(&slider, &QSlider::rangeChanged);
  QSignalSpy changed(&slider, &QSlider::valueChanged);
  slider.setValue(80);
  changed.clear();
  slider.resize(20, 60);
  EXPECT_EQ(slider.orientation(), Qt::Vertical);
  EXPECT_EQ(slider.maximum(), 49);
  EXPECT_EQ(slider.value(), 49);
  EXPECT_EQ(changed.count(), 0); // the range moved quietly
  ASSERT_EQ(ranges.count(), 1);
  EXPECT_EQ(ranges.at(0).at(1).toInt(), 49);
  QTest::mousePress(&slider, Qt::LeftButton, Qt::NoModifier, {3, 15});
  EXPECT_EQ(slider.value(), 10);

  // A handle as long as the slider leaves one position, the minimum.
  slider.resize(10, 8);
  EXPECT_EQ(slider.maximum(), 0);
  EXPECT_EQ(slider.valueAtPixel(7), 0);
}

TEST_F(SliderTest, DragReportsLiveAndFinalizesOnceAtTheRelease)
{
  slider.setValue(10);
  QSignalSpy changed(&slider, &QSlider::valueChanged);
  QSignalSpy finals(&slider, &GeneralSlider::finalizedValue);
  QTest::mousePress(&slider, Qt::LeftButton, Qt::NoModifier, {15, 10});
  for (int x = 16; x <= 45; ++x)
    move(x);
  EXPECT_EQ(finals.count(), 0);
  QTest::mouseRelease(&slider, Qt::LeftButton, Qt::NoModifier, {45, 10});
  std::vector<int> steps;
  for (int v = 11; v <= 40; ++v)
    steps.push_back(v);
  EXPECT_EQ(ints(changed), steps);
  EXPECT_EQ(ints(finals), std::vector<int>{40});
  EXPECT_FALSE(slider.isPressed());

  // With tracking on, every step of a drag is final as well.
  slider.setTracking(true);
  finals.clear();
  QTest::mousePress(&slider, Qt::LeftButton, Qt::NoModifier, {45, 10});
  move(46);
  move(47);
  EXPECT_EQ(ints(finals), (std::vector<int>{41, 42}));
  QTest::mouseRelease(&slider, Qt::LeftButton, Qt::NoModifier, {47, 10});
  EXPECT_EQ(ints(finals), (std::vector<int>{41, 42, 42}));
}

TEST_F(SliderTest, ChangesWithoutDraggingFinalizeAtOnce)
{
  QSignalSpy finals(&slider, &GeneralSlider::finalizedValue);
  slider.setValue(20);
  EXPECT_EQ(ints(finals), std::vector<int>{20});

  QWheelEvent wheel(QPointF(50, 10), QPointF(50, 10), QPoint(), QPoint(0, 120), Qt::NoButton, Qt::NoModifier,
                    Qt::NoScrollPhase, false);
  QApplication::sendEvent(&slider, &wheel);
  ASSERT_EQ(finals.count(), 2);
  EXPECT_NE(finals.at(1).at(0).toInt(), 20);
  EXPECT_EQ(finals.at(1).at(0).toInt(), slider.value());

  // Other buttons are ignored; a release without a press does nothing.
  QTest::mouseClick(&slider, Qt::RightButton, Qt::NoModifier, {80, 10});
  QTest::mouseRelease(&slider, Qt::LeftButton, Qt::NoModifier, {80, 10});
  EXPECT_EQ(finals.count(), 2);
}

TEST_F(SliderTest, AMissedReleaseEndsTheDragAtTheNextMove)
{
  QSignalSpy finals(&slider, &GeneralSlider::finalizedValue);
  QTest::mousePress(&slider, Qt::LeftButton, Qt::NoModifier, {30, 10});
  move(60, Qt::NoButton);
  EXPECT_FALSE(slider.isPressed());
  EXPECT_TRUE(slider.isHovered());
  EXPECT_EQ(ints(finals), std::vector<int>{55});
}

TEST_F(SliderTest, HoverFollowsTheHandleAndThePaintedOption)
{
  slider.setValue(0);
  move(80, Qt::NoButton);
  EXPECT_FALSE(slider.isHovered());
  slider.grab();
  ASSERT_TRUE(style.slider);
  EXPECT_EQ(style.slider->activeSubControls, QStyle::SC_None);
  EXPECT_EQ(style.slider->subControls, QStyle::SC_SliderGroove | QStyle::SC_SliderHandle);

  move(4, Qt::NoButton); // over the handle at value 0
  EXPECT_TRUE(slider.isHovered());
  QTest::mousePress(&slider, Qt::LeftButton, Qt::NoModifier, {4, 10});
  EXPECT_FALSE(slider.isHovered());
  slider.setTickPosition(QSlider::TicksBelow);
  slider.grab();
  EXPECT_EQ(style.slider->activeSubControls, QStyle::SC_SliderHandle);
  EXPECT_TRUE(style.slider->state & QStyle::State_Sunken);
  EXPECT_TRUE(style.slider->subControls & QStyle::SC_SliderTickmarks);
}

QGradientStops stopsOf(const QBrush& brush)
{
  return brush.gradient() ? brush.gradient()->stops() : QGradientStops();
}

TEST_F(SliderTest, GradientGrooveByColourCount)
{
  EXPECT_EQ(slider.groove(), QBrush(Qt::transparent, Qt::SolidPattern));

  const QColor one[] = {QColor(10, 20, 30)};
  slider.setColors(one, 1);
  ASSERT_EQ(slider.groove().style(), Qt::LinearGradientPattern);
  EXPECT_EQ(stopsOf(slider.groove()), (QGradientStops{{0.0, one[0]}, {1.0, one[0]}}));
  const auto* linear = static_cast<const QLinearGradient*>(slider.groove().gradient());
  EXPECT_EQ(linear->start(), QPointF(5, 0));
  EXPECT_EQ(linear->finalStop(), QPointF(89, 0));

  const QColor three[] = {Qt::red, Qt::green, Qt::blue};
  slider.setColors(three, 3);
  EXPECT_EQ(stopsOf(slider.groove()), (QGradientStops{{0.0, three[0]}, {0.5, three[1]}, {1.0, three[2]}}));
  slider.grab();
  EXPECT_EQ(stopsOf(style.slider->grooveBrush), stopsOf(slider.groove()));

  // The resize that turns the slider follows with the gradient.
  slider.resize(20, 60);
  linear = static_cast<const QLinearGradient*>(slider.groove().gradient());
  EXPECT_EQ(linear->start(), QPointF(0, 5));
  EXPECT_EQ(linear->finalStop(), QPointF(0, 49));

  slider.setColors(nullptr, 0);
  EXPECT_EQ(slider.groove(), QBrush(Qt::transparent, Qt::SolidPattern));
}

TEST_F(SliderTest, GradientColoursAreConvertedForTheScreen)
{
  const QColor given[] = {QColor(200, 100, 50, 128), QColor(0, 0, 0, 0)};
  slider.setColors(given, 2);
  EXPECT_EQ(slider.gradientColors(), (std::vector<QColor>{given[0], given[1]})); // sRGB screen: as given

  GuiTest::ScreenProfileOverride linear;
  slider.setColors(given, 2);
  const QColor expected = Orbel::DataStorage::ColorExchange(QColor(200, 100, 50)).toQColor(linear.profile);
  const QColor shown = slider.gradientColors()[0];
  EXPECT_EQ(shown.alpha(), 255);
  EXPECT_NEAR(shown.red(), expected.red(), 1);
  EXPECT_NEAR(shown.green(), expected.green(), 1);
  EXPECT_NEAR(shown.blue(), expected.blue(), 1);
  EXPECT_EQ(slider.gradientColors()[1], QColor(0, 0, 0));
}

TEST_F(SliderTest, StyleChangeRereadsTheHandleAndTheRangeFollowsAtTheResize)
{
  RecordingStyle longer(30);
  slider.setStyle(&longer);
  EXPECT_EQ(slider.handleHalfLength(), 15);
  EXPECT_EQ(slider.maximum(), 89);
  slider.resize(101, 20);
  EXPECT_EQ(slider.maximum(), 70);
  slider.setStyle(&style);
}

TEST_F(SliderTest, ColourSliderKeepsItsOwnHandleAndPaintsAsTheColourSlider)
{
  ColorSliderNew colour;
  colour.setStyle(&style);
  EXPECT_EQ(colour.handleHalfLength(), 5);
  RecordingStyle longer(30);
  colour.setStyle(&longer);
  EXPECT_EQ(colour.handleHalfLength(), 5);
  colour.resize(100, 16);
  colour.show();
  EXPECT_EQ(colour.maximum(), 89);

  const QColor ends[] = {Qt::black, Qt::white};
  colour.setColors(ends, 2);
  colour.setValue(42);
  colour.grab();
  ASSERT_TRUE(longer.colour);
  EXPECT_EQ(longer.colour->position, 42);
  EXPECT_EQ(longer.colour->margin, 5);
  EXPECT_EQ(stopsOf(longer.colour->grooveBrush), stopsOf(colour.groove()));
  EXPECT_FALSE(longer.slider);

  QSignalSpy finals(&colour, &GeneralSlider::finalizedValue);
  QTest::mousePress(&colour, Qt::LeftButton, Qt::NoModifier, {50, 8});
  QTest::mouseRelease(&colour, Qt::LeftButton, Qt::NoModifier, {50, 8});
  EXPECT_EQ(ints(finals), std::vector<int>{45});
}

} // namespace

}  // namespace file_GeneralSliderTest
