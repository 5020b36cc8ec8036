// Complex controls of the skinned style: spin-box and combo-box faces,
// slider ticks, tool buttons (tab-bar scrollers, the menu arrow, the text
// glow) and the floating dock frame, checked on the pixels drawn.

#include "StyleTestSupport.h"

#include "style/WidgetStyleOptions.h"
#include "gui/LineDock.h"
#include "style/ExtendedPalette.h"
#include "style/OrbelStyle.h"
#include "style/StyleElements.h"

#include <QAbstractSpinBox>
#include <QApplication>
#include <QImage>
#include <QPainter>
#include <QSet>
#include <QSlider>
#include <QStyleOption>
#include <QTabBar>
#include <QToolButton>

#include <gtest/gtest.h>

#include <functional>

namespace file_OrbelStyleComplexTest {

namespace Style = Orbel::Style;
using Style::OrbelStyle;

namespace {

constexpr QRgb kBackdrop = 0xff000000;

class OrbelStyleComplexTest : public testing::Test
{
protected:
  void SetUp() override
  {
    StyleTest::ensureApplication();
    StyleTest::install(new OrbelStyle, 1.0);
    style = static_cast<OrbelStyle*>(QApplication::style());
  }

  QImage draw(QStyle::ComplexControl control, const QStyleOptionComplex* option, const QWidget* widget = nullptr,
              QSize size = QSize(60, 40)) const
  {
    QImage image(size, QImage::Format_ARGB32);
    image.fill(kBackdrop);
    QPainter painter(&image);
    style->drawComplexControl(control, option, &painter, widget);
    return image;
  }

  OrbelStyle* style = nullptr;
};

using StyleTest::count;

TEST_F(OrbelStyleComplexTest, SpinBoxAtItsMaximumDrawsTheUpButtonUnusable)
{
  QStyleOptionSpinBox box;
  box.rect = QRect(0, 0, 60, 24);
  box.subControls = QStyle::SC_SpinBoxUp | QStyle::SC_SpinBoxDown | QStyle::SC_SpinBoxFrame;
  box.stepEnabled = QAbstractSpinBox::StepDownEnabled;
  box.state = QStyle::State_Enabled | QStyle::State_MouseOver | QStyle::State_Sunken;
  box.activeSubControls = QStyle::SC_SpinBoxUp;
  box.palette.setColor(QPalette::Shadow, QColor(100, 100, 100));
  box.palette.setColor(QPalette::Disabled, QPalette::BrightText, Qt::red);
  box.palette.setColor(QPalette::Active, QPalette::BrightText, Qt::green);
  const QImage image = draw(QStyle::CC_SpinBox, &box);
  const QRect up = style->subControlRect(QStyle::CC_SpinBox, &box, QStyle::SC_SpinBoxUp);
  const QRect down = style->subControlRect(QStyle::CC_SpinBox, &box, QStyle::SC_SpinBoxDown);
  ASSERT_TRUE(up.isValid());
  const QRgb face = QColor(100, 100, 100).darker(120).rgb();
  EXPECT_GT(count(image, up, [face](QRgb p) { return p == face; }), 4);
  EXPECT_GT(count(image, up, [](QRgb p) { return p == QColor(Qt::red).rgb(); }), 2);
  EXPECT_EQ(count(image, up, [](QRgb p) { return p == QColor(Qt::green).rgb(); }), 0);
  // The down button stays usable and plain: the face itself, the active arrow.
  EXPECT_GT(count(image, down, [](QRgb p) { return p == qRgb(100, 100, 100); }), 4);
  EXPECT_GT(count(image, down, [](QRgb p) { return p == QColor(Qt::green).rgb(); }), 2);
}

TEST_F(OrbelStyleComplexTest, ComboBoxArrowFaceByState)
{
  QStyleOptionComboBox box;
  box.rect = QRect(0, 0, 60, 24);
  box.subControls = QStyle::SC_All;
  box.palette.setColor(QPalette::Shadow, QColor(100, 100, 100));
  const QRect arrow = style->subControlRect(QStyle::CC_ComboBox, &box, QStyle::SC_ComboBoxArrow);
  const struct
  {
    QStyle::State state;
    QRgb face;
  } rows[] = {
      {QStyle::State_Enabled, qRgb(100, 100, 100)},
      {QStyle::State_Enabled | QStyle::State_MouseOver, QColor(100, 100, 100).lighter(110).rgb()},
      {QStyle::State_Enabled | QStyle::State_On, QColor(100, 100, 100).lighter(130).rgb()},
      {QStyle::State_None, QColor(100, 100, 100).darker(120).rgb()},
  };
  for (const auto& row : rows) {
    box.state = row.state;
    const QImage image = draw(QStyle::CC_ComboBox, &box);
    EXPECT_EQ(image.pixel(arrow.left() + 2, arrow.top() + 2), row.face) << int(row.state);
  }
}

TEST_F(OrbelStyleComplexTest, SliderTicksEveryStepGradedOnBothSides)
{
  QStyleOptionSlider slider;
  slider.rect = QRect(0, 0, 130, 50);
  slider.orientation = Qt::Horizontal;
  slider.minimum = 0;
  slider.maximum = 10;
  slider.singleStep = 1;
  slider.pageStep = 5;
  slider.tickInterval = 0;
  slider.tickPosition = QSlider::TicksBothSides;
  slider.subControls = QStyle::SC_SliderTickmarks | QStyle::SC_SliderGroove;
  slider.state = QStyle::State_Enabled;
  const QRgb tick = Style::extendedColor(Style::NavigatorTicks, QColor(179, 179, 179)).rgb();
  const QImage image = draw(QStyle::CC_Slider, &slider, nullptr, QSize(130, 50));
  const QRect groove = style->subControlRect(QStyle::CC_Slider, &slider, QStyle::SC_SliderGroove);
  ASSERT_GT(style->pixelMetric(QStyle::PM_SliderTickmarkOffset, &slider), 0);

  const auto columns = [&](int top, int bottom) {
    QVector<int> xs;
    QVector<int> heights;
    for (int x = 0; x < image.width(); ++x) {
      const int n = count(image, QRect(x, top, 1, bottom - top + 1), [tick](QRgb p) { return p == tick; });
      if (n > 0) {
        xs.append(x);
        heights.append(n);
      }
    }
    return std::make_pair(xs, heights);
  };
  const auto above = columns(0, groove.top() - 1);
  const auto below = columns(groove.bottom() + 1, image.height() - 1);
  ASSERT_EQ(above.first.size(), 11);
  EXPECT_EQ(above.first, below.first);
  // The tick at the minimum is the shortest, the one at the maximum the longest.
  EXPECT_LT(above.second.first(), above.second.last());
  EXPECT_LT(below.second.first(), below.second.last());

  // A slider of one value draws its one tick at full length (no 0 / 0).
  slider.minimum = slider.maximum = 5;
  const QImage single = draw(QStyle::CC_Slider, &slider, nullptr, QSize(130, 50));
  QVector<int> heights;
  for (int x = 0; x < single.width(); ++x)
    if (const int n = count(single, QRect(x, 0, 1, groove.top()), [tick](QRgb p) { return p == tick; }))
      heights.append(n);
  EXPECT_EQ(heights, QVector<int>{above.second.last()});
}

TEST_F(OrbelStyleComplexTest, TabBarScrollButtonFrameByItsProportions)
{
  QTabBar bar;
  QToolButton button(&bar);
  button.setArrowType(Qt::LeftArrow);
  QStyleOptionToolButton option;
  option.state = QStyle::State_Enabled;
  const QRgb midlight = option.palette.color(QPalette::Active, QPalette::Midlight).rgb();

  option.rect = QRect(0, 0, 10, 20); // taller: (l, t)-(r - 1, b - 2)
  QImage image = draw(QStyle::CC_ToolButton, &option, &button, QSize(10, 20));
  EXPECT_EQ(image.pixel(9, 5), midlight);
  EXPECT_EQ(image.pixel(5, 18), midlight);
  EXPECT_EQ(image.pixel(5, 19), kBackdrop);

  option.rect = QRect(0, 0, 20, 10); // wider: (l, t)-(r - 2, b - 1)
  image = draw(QStyle::CC_ToolButton, &option, &button, QSize(20, 10));
  EXPECT_EQ(image.pixel(18, 5), midlight);
  EXPECT_EQ(image.pixel(19, 5), kBackdrop);
  EXPECT_EQ(image.pixel(5, 9), midlight);
  const QRgb arrow = Style::lookupExtendedColor(style->extendedPalette(), Style::SliderArrow, QColor()).rgb();
  EXPECT_GT(count(image, QRect(0, 0, 20, 10), [arrow](QRgb p) { return p == arrow; }), 5);
}

TEST_F(OrbelStyleComplexTest, MenuArrowInTheCornerUnlessShapeNone)
{
  const QRgb base = Style::lookupExtendedColor(OrbelStyle().extendedPalette(), Style::IndicatorArrowBase, QColor()).rgb();
  for (const char* shape : {"ToolButton", "None"}) {
    QToolButton button;
    button.setProperty("orbelShape", QLatin1String(shape));
    QStyleOptionToolButton option;
    option.rect = QRect(0, 0, 40, 40);
    option.state = QStyle::State_Enabled;
    option.features = QStyleOptionToolButton::HasMenu;
    option.subControls = QStyle::SC_ToolButton;
    option.toolButtonStyle = Qt::ToolButtonIconOnly;
    const QImage image = draw(QStyle::CC_ToolButton, &option, &button, QSize(40, 40));
    const int arrows = count(image, QRect(20, 20, 20, 20), [base](QRgb p) { return p == base; });
    if (QLatin1String(shape) == QLatin1String("None"))
      EXPECT_EQ(arrows, 0);
    else
      EXPECT_GT(arrows, 3);
    EXPECT_EQ(count(image, QRect(0, 0, 18, 18), [base](QRgb p) { return p == base; }), 0) << shape;
  }
}

TEST_F(OrbelStyleComplexTest, TextOnlyToolButtonGlowsOnlyWhenHovered)
{
  QToolButton button;
  button.setProperty("orbelShape", QStringLiteral("None"));
  QStyleOptionToolButton option;
  option.rect = QRect(20, 20, 80, 24);
  option.text = QStringLiteral("Glow");
  option.toolButtonStyle = Qt::ToolButtonTextOnly;
  option.palette.setColor(QPalette::BrightText, Qt::yellow);
  option.palette.setColor(QPalette::ButtonText, Qt::white);
  const auto yellowish = [](QRgb p) { return qRed(p) > 10 && qRed(p) == qGreen(p) && qBlue(p) == 0; };
  const QRect outside(0, 0, 120, 19); // above the button: only a halo reaches there

  option.state = QStyle::State_Enabled | QStyle::State_MouseOver;
  const QImage hovered = draw(QStyle::CC_ToolButton, &option, &button, QSize(120, 64));
  EXPECT_GT(count(hovered, QRect(0, 0, 120, 64), yellowish), 20);

  option.state = QStyle::State_Enabled;
  const QImage plain = draw(QStyle::CC_ToolButton, &option, &button, QSize(120, 64));
  EXPECT_EQ(count(plain, QRect(0, 0, 120, 64), yellowish), 0);
  EXPECT_EQ(count(plain, outside, [](QRgb p) { return p != kBackdrop; }), 0);

  option.state = QStyle::State_MouseOver;
  EXPECT_EQ(count(draw(QStyle::CC_ToolButton, &option, &button, QSize(120, 64)), QRect(0, 0, 120, 64), yellowish),
            0);
}

TEST_F(OrbelStyleComplexTest, LineDockFrameLinesBySideAndMargins)
{
  Orbel::GUI::LineDock dock(1);
  Orbel::GUI::LineDockStyleOption option;
  option.rect = QRect(0, 0, 40, 30);
  const QRgb midlight = option.palette.color(QPalette::Active, QPalette::Midlight).rgb();
  const auto lines = [&](const QImage& image) {
    return QVector<bool>{image.pixel(20, 0) == midlight, image.pixel(20, 29) == midlight,
                         image.pixel(0, 15) == midlight, image.pixel(39, 15) == midlight};
  };
  // Left side, no margins: top and bottom only.
  option.side = 1;
  EXPECT_EQ(lines(draw(QStyle::ComplexControl(Style::CC_LineDockFrame), &option, &dock)),
            (QVector<bool>{true, true, false, false}));
  option.margins = QMargins(1, 0, 0, 0);
  EXPECT_EQ(lines(draw(QStyle::ComplexControl(Style::CC_LineDockFrame), &option, &dock)),
            (QVector<bool>{true, true, true, false}));
  option.side = 8;
  option.margins = QMargins(0, 0, 0, 1);
  EXPECT_EQ(lines(draw(QStyle::ComplexControl(Style::CC_LineDockFrame), &option, &dock)),
            (QVector<bool>{false, true, true, true}));
  option.side = 0;
  EXPECT_EQ(lines(draw(QStyle::ComplexControl(Style::CC_LineDockFrame), &option, &dock)),
            (QVector<bool>{false, false, true, true}));
}

TEST_F(OrbelStyleComplexTest, OwnControlsNeedTheirOptions)
{
  QStyleOptionComplex option;
  option.rect = QRect(0, 0, 40, 30);
  const QRgb midlight = option.palette.color(QPalette::Active, QPalette::Midlight).rgb();
  const QImage frame = draw(QStyle::ComplexControl(Style::CC_FloatingDockFrame), &option);
  EXPECT_EQ(frame.pixel(1, 10), midlight);
  EXPECT_EQ(frame.pixel(0, 10), kBackdrop);
  EXPECT_EQ(frame.pixel(38, 10), midlight);

  // A plain complex option is none of the own options that carry fields.
  for (unsigned control : {unsigned(Style::CC_NewsButton), unsigned(Style::CC_ColorPair),
                           unsigned(Style::CC_ColorSlider), unsigned(Style::CC_RangeSlider),
                           unsigned(Style::CC_LineDockFrame), unsigned(Style::CC_MainWindowSeparators)})
    EXPECT_EQ(count(draw(QStyle::ComplexControl(control), &option), QRect(0, 0, 60, 40),
                    [](QRgb p) { return p != kBackdrop; }),
              0)
        << control;

  // The news button shows its icon's On image while lit.
  QPixmap off(16, 16), on(16, 16);
  off.fill(Qt::blue);
  on.fill(Qt::red);
  Style::NewsButtonStyleOption news;
  news.rect = QRect(0, 0, 40, 30);
  news.state = QStyle::State_Enabled;
  news.icon.addPixmap(off, QIcon::Normal, QIcon::Off);
  news.icon.addPixmap(on, QIcon::Normal, QIcon::On);
  EXPECT_EQ(draw(QStyle::ComplexControl(Style::CC_NewsButton), &news).pixel(20, 15), QColor(Qt::blue).rgb());
  news.lit = true;
  EXPECT_EQ(draw(QStyle::ComplexControl(Style::CC_NewsButton), &news).pixel(20, 15), QColor(Qt::red).rgb());
}

} // namespace

}  // namespace file_OrbelStyleComplexTest
