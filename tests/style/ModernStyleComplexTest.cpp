// Complex controls of the modern styles: spin and combo boxes without step
// buttons, scroll bars of one slider, the two-colour slider band, tab-bar
// scroll arrows, the text glow and the own controls, checked on the pixels
// drawn in the extended palette's colours.

#include "DistinctModernStyle.h"
#include "StyleTestSupport.h"

#include "gui/DockPanelGroup.h"
#include "style/WidgetStyleOptions.h"
#include "gui/LineDock.h"
#include "gui/MainDockLayout.h"
#include "gui/OrbelMainWindow.h"
#include "style/DrawingSupport.h"
#include "style/ExtendedPalette.h"
#include "style/ModernStyle.h"
#include "style/StyleDrawing.h"
#include "style/StyleElements.h"

#include <QApplication>
#include <QImage>
#include <QPainter>
#include <QStyleOption>
#include <QTabBar>
#include <QToolButton>

#include <gtest/gtest.h>

#include <cmath>
#include <functional>

namespace file_ModernStyleComplexTest {

namespace Style = Orbel::Style;
using Style::ModernStyle;
using Style::OrbelStyle;
using StyleTest::DistinctModernStyle;

namespace {

constexpr QRgb kBackdrop = 0xff102030;

class ModernStyleComplexTest : public StyleTest::DistinctModernStyleTest
{
protected:
  QImage draw(QStyle::ComplexControl control, const QStyleOptionComplex* option, const QWidget* widget = nullptr,
              QSize size = QSize(60, 40)) const
  {
    QImage image(size, QImage::Format_ARGB32);
    image.fill(kBackdrop);
    QPainter painter(&image);
    style->drawComplexControl(control, option, &painter, widget);
    return image;
  }
};

using StyleTest::count;

int countNot(const QImage& image, const QRect& area, QRgb colour)
{
  return count(image, area, [colour](QRgb p) { return p != colour; });
}

TEST_F(ModernStyleComplexTest, SpinBoxHasNoStepButtonsAndADownArrowOnlyWhenAsked)
{
  QStyleOptionSpinBox box;
  box.rect = QRect(0, 0, 60, 24);
  box.subControls = QStyle::SC_SpinBoxUp | QStyle::SC_SpinBoxDown | QStyle::SC_SpinBoxFrame;
  box.stepEnabled = QAbstractSpinBox::StepUpEnabled | QAbstractSpinBox::StepDownEnabled;
  box.state = QStyle::State_Enabled;
  const QRgb background = own(Style::SpinBoxBackgroundColor);
  const QRect inside(3, 3, 54, 18);

  QWidget spin;
  const QImage plain = draw(QStyle::CC_SpinBox, &box, &spin);
  EXPECT_EQ(plain.pixel(0, 12), own(Style::SpinBoxFrameColor));
  EXPECT_EQ(countNot(plain, inside, background), 0);

  spin.setProperty("SpinBoxDownArrow", true);
  EXPECT_GT(countNot(draw(QStyle::CC_SpinBox, &box, &spin), inside, background), 0);

  // Focus widens the frame to two pixels in the focus colour.
  box.state |= QStyle::State_HasFocus;
  const QImage focused = draw(QStyle::CC_SpinBox, &box);
  EXPECT_EQ(focused.pixel(0, 12), own(Style::OnKeyBoardFocusColor));
  EXPECT_EQ(focused.pixel(1, 12), own(Style::OnKeyBoardFocusColor));
  EXPECT_EQ(focused.pixel(2, 12), background);
}

TEST_F(ModernStyleComplexTest, ComboBoxFillAndArrowByState)
{
  QPalette palette;
  palette.setColor(QPalette::Window, QColor(200, 200, 200));
  const QStyle::State on = QStyle::State_Enabled;
  const struct
  {
    const char* name;
    QStyle::State state;
    bool editable;
    QRgb fill;
  } rows[] = {
      {"plain", on, false, QColor(200, 200, 200).rgba()},
      {"hovered", on | QStyle::State_MouseOver, false, own(Style::ActiveTabHeaderColor)},
      {"pressed", on | QStyle::State_Sunken, false, own(Style::ActiveTabHeaderColor)},
      {"editable", on | QStyle::State_MouseOver, true, own(Style::SpinBoxBackgroundColor)},
      // A disabled box counts as not editable.
      {"disabled editable", QStyle::State_MouseOver, true, QColor(200, 200, 200).rgba()},
  };
  for (const auto& row : rows) {
    QStyleOptionComboBox box;
    box.rect = QRect(0, 0, 60, 22);
    box.palette = palette;
    box.state = row.state;
    box.editable = row.editable;
    EXPECT_EQ(draw(QStyle::CC_ComboBox, &box).pixel(10, 11), row.fill) << row.name;
  }

  // An editable box keeps the normal arrow when hovered: same picture as
  // when it is not; a plain one turns to the checked arrow.
  QStyleOptionComboBox box;
  box.rect = QRect(0, 0, 60, 22);
  box.state = on;
  box.editable = true;
  const QImage editable = draw(QStyle::CC_ComboBox, &box);
  box.state = on | QStyle::State_MouseOver;
  EXPECT_EQ(draw(QStyle::CC_ComboBox, &box), editable);
  const QRect arrow = style->subControlRect(QStyle::CC_ComboBox, &box, QStyle::SC_ComboBoxArrow);
  box.editable = false;
  box.palette.setColor(QPalette::Window, DistinctModernStyle::roleColour(Style::ActiveTabHeaderColor));
  const QImage hovered = draw(QStyle::CC_ComboBox, &box);
  box.state = on;
  EXPECT_NE(draw(QStyle::CC_ComboBox, &box).copy(arrow), hovered.copy(arrow));
}

TEST_F(ModernStyleComplexTest, ScrollBarDrawsItsEdgesAndOnlyTheSlider)
{
  QStyleOptionSlider bar;
  bar.rect = QRect(0, 0, 100, 12);
  bar.orientation = Qt::Horizontal;
  bar.minimum = 0;
  bar.maximum = 100;
  bar.pageStep = 100;
  bar.sliderPosition = 0;
  bar.subControls = QStyle::SC_All;
  bar.palette.setColor(QPalette::Window, QColor(200, 200, 200));
  bar.palette.setColor(QPalette::Active, QPalette::Midlight, QColor(150, 150, 150));
  const QRgb window = QColor(200, 200, 200).rgba(), midlight = QColor(150, 150, 150).rgba();
  const QColor slider = DistinctModernStyle::roleColour(Style::ScrollSliderColor);
  const struct
  {
    const char* name;
    QStyle::State extra;
    QStyle::SubControl active;
    bool noDownBorder;
    QRgb bottom;
    QRgb sliderFill;
  } rows[] = {
      {"plain", QStyle::State_None, QStyle::SC_None, false, midlight, slider.rgba()},
      {"no down border", QStyle::State_None, QStyle::SC_None, true, window, slider.rgba()},
      {"hover elsewhere", QStyle::State_MouseOver, QStyle::SC_ScrollBarAddPage, false, midlight, slider.rgba()},
      {"hover on the slider", QStyle::State_MouseOver, QStyle::SC_ScrollBarSlider, false, midlight,
       slider.lighter(110).rgba()},
  };
  for (const auto& row : rows) {
    QWidget widget;
    widget.setProperty("noDownBorder", row.noDownBorder);
    bar.state = QStyle::State_Enabled | row.extra;
    bar.activeSubControls = row.active;
    const QRect handle = style->subControlRect(QStyle::CC_ScrollBar, &bar, QStyle::SC_ScrollBarSlider, &widget);
    ASSERT_TRUE(handle.isValid()) << row.name;
    const QImage image = draw(QStyle::CC_ScrollBar, &bar, &widget, QSize(100, 12));
    EXPECT_EQ(image.pixel(50, 0), midlight) << row.name;
    EXPECT_EQ(image.pixel(50, 11), row.bottom) << row.name;
    EXPECT_EQ(image.pixel(handle.center()), row.sliderFill) << row.name;
    // No arrow buttons at the ends: only the window colour beside the slider.
    EXPECT_EQ(image.pixel(0, 6), window) << row.name;
    EXPECT_EQ(image.pixel(99, 6), window) << row.name;
  }
}

TEST_F(ModernStyleComplexTest, SliderBandIsFilledUpToTheHandleUnderARoundHandle)
{
  const QColor track = DistinctModernStyle::roleColour(Style::WindowBase).darker(120);
  const struct
  {
    const char* name;
    bool enabled;
    QBrush brush;
    QRgb left, right, handle;
  } rows[] = {
      {"plain", true, QBrush(Qt::transparent), own(Style::SliderLeftColor), track.rgba(),
       own(Style::SliderHandleColor)},
      {"disabled", false, QBrush(Qt::transparent), own(Style::SliderLeftColor), track.rgba(),
       own(Style::SliderDisableHandleColor)},
      {"own brush", true, QBrush(Qt::red), QColor(Qt::red).rgba(), QColor(Qt::red).rgba(),
       own(Style::SliderHandleColor)},
  };
  for (const auto& row : rows) {
    Style::SkinnedSliderStyleOption slider;
    slider.rect = QRect(0, 0, 100, 15);
    slider.orientation = Qt::Horizontal;
    slider.minimum = 0;
    slider.maximum = 100;
    slider.sliderPosition = 50;
    slider.subControls = QStyle::SC_SliderGroove | QStyle::SC_SliderHandle;
    slider.state = row.enabled ? QStyle::State_Enabled : QStyle::State_None;
    slider.grooveBrush = row.brush;
    const QImage image = draw(QStyle::CC_Slider, &slider, nullptr, QSize(100, 15));
    const QRect handle = style->subControlRect(QStyle::CC_Slider, &slider, QStyle::SC_SliderHandle);
    // The band is five pixels high in the middle of the fifteen.
    EXPECT_EQ(image.pixel(5, 7), row.left) << row.name;
    EXPECT_EQ(image.pixel(95, 7), row.right) << row.name;
    EXPECT_EQ(image.pixel(5, 4), kBackdrop) << row.name;
    EXPECT_EQ(image.pixel(5, 10), kBackdrop) << row.name;
    EXPECT_EQ(image.pixel(handle.center()), row.handle) << row.name;
  }
}

TEST_F(ModernStyleComplexTest, TabBarScrollButtonArrowPointsItsWay)
{
  QTabBar bar;
  const QRgb arrow = own(Style::SliderArrow);
  // The arrow's pixels on its first and last row (or column) along its
  // direction: one at the point, the widest row at the back.
  const struct
  {
    Qt::ArrowType type;
    bool vertical;
    bool pointFirst;
  } rows[] = {
      {Qt::UpArrow, true, true},
      {Qt::DownArrow, true, false},
      {Qt::LeftArrow, false, true},
      {Qt::RightArrow, false, false},
  };
  for (const auto& row : rows) {
    QToolButton button(&bar);
    button.setArrowType(row.type);
    QStyleOptionToolButton option;
    option.rect = QRect(0, 0, 20, 24);
    option.state = QStyle::State_Enabled;
    const QImage image = draw(QStyle::CC_ToolButton, &option, &button, QSize(20, 24));
    QRect box;
    for (int y = 0; y < image.height(); ++y)
      for (int x = 0; x < image.width(); ++x)
        if (image.pixel(x, y) == arrow)
          box |= QRect(x, y, 1, 1);
    ASSERT_TRUE(box.isValid()) << int(row.type);
    const auto line = [&](int at) {
      return row.vertical ? count(image, QRect(box.left(), at, box.width(), 1), [&](QRgb p) { return p == arrow; })
                          : count(image, QRect(at, box.top(), 1, box.height()), [&](QRgb p) { return p == arrow; });
    };
    const int first = line(row.vertical ? box.top() : box.left());
    const int last = line(row.vertical ? box.bottom() : box.right());
    EXPECT_EQ(row.pointFirst ? first : last, 1) << int(row.type);
    EXPECT_EQ(row.pointFirst ? last : first, 7) << int(row.type);
  }
}

TEST_F(ModernStyleComplexTest, ToolButtonLooksByShapeAndFlags)
{
  QPixmap dot(4, 4);
  dot.fill(Qt::blue);
  QStyleOptionToolButton option;
  option.rect = QRect(0, 0, 40, 30);
  option.state = QStyle::State_Enabled;
  option.icon = QIcon(dot);
  option.iconSize = QSize(4, 4);
  option.toolButtonStyle = Qt::ToolButtonIconOnly;
  option.subControls = QStyle::SC_ToolButton;

  // The learning panel's scroll buttons: a grey face with a darker outline.
  QToolButton learn;
  learn.setProperty("orbelShape", QStringLiteral("None"));
  learn.setProperty("LearnPanelScrollButtons", true);
  const QImage grey = draw(QStyle::CC_ToolButton, &option, &learn, QSize(40, 30));
  EXPECT_EQ(grey.pixel(0, 15), qRgb(130, 130, 130));
  EXPECT_EQ(grey.pixel(3, 3), qRgb(155, 155, 155));
  EXPECT_EQ(grey.pixel(20, 15), QColor(Qt::blue).rgba());

  // Shapes the common style draws get a square focus frame.
  QToolButton common;
  option.state |= QStyle::State_HasFocus;
  EXPECT_EQ(draw(QStyle::CC_ToolButton, &option, &common, QSize(40, 30)).pixel(1, 15),
            own(Style::OnKeyBoardFocusColor));

  // A menu arrow in the corner, except for shape "None".
  option.state = QStyle::State_Enabled;
  option.features = QStyleOptionToolButton::HasMenu;
  option.icon = QIcon();
  QToolButton none, tool;
  none.setProperty("orbelShape", QStringLiteral("None"));
  tool.setProperty("orbelShape", QStringLiteral("AboutButton"));
  const QRect corner(26, 16, 14, 14);
  const QImage withoutArrow = draw(QStyle::CC_ToolButton, &option, &none, QSize(40, 30));
  option.features = QStyleOptionToolButton::None;
  EXPECT_EQ(draw(QStyle::CC_ToolButton, &option, &none, QSize(40, 30)), withoutArrow);
  const QImage plainAbout = draw(QStyle::CC_ToolButton, &option, &tool, QSize(40, 30));
  option.features = QStyleOptionToolButton::HasMenu;
  const QImage menuAbout = draw(QStyle::CC_ToolButton, &option, &tool, QSize(40, 30));
  EXPECT_NE(menuAbout.copy(corner), plainAbout.copy(corner));
  EXPECT_EQ(menuAbout.copy(0, 0, 20, 15), plainAbout.copy(0, 0, 20, 15));
}

TEST_F(ModernStyleComplexTest, GlowFadesOutFromHalfItsRadiusAndSparesTheGlyphs)
{
  QImage text(21, 21, QImage::Format_ARGB32);
  text.fill(0);
  text.setPixel(10, 10, qRgba(255, 255, 255, 255));
  text.setPixel(11, 10, qRgba(255, 255, 255, 20)); // too faint to count as a glyph
  const QColor colour(10, 20, 30);
  const int r = 5;
  const QImage glow = Style::Drawing::glowImage(text, r, colour);
  for (int y = 0; y < 21; ++y)
    for (int x = 0; x < 21; ++x) {
      const double d = (x - 10) * (x - 10) + (y - 10) * (y - 10);
      const bool inSquare = std::abs(x - 10) <= r && std::abs(y - 10) <= r;
      const double limit = (r + 1) * (r + 1);
      double expected = 0;
      if (d > 0 && inSquare && d < limit) {
        const double q = 1 - 2 * std::abs(0.5 - std::sqrt(d / limit));
        expected = 128 * q * q;
      }
      // The kernel works in single precision: within one step of alpha.
      EXPECT_NEAR(qAlpha(glow.pixel(x, y)), expected, 1.0) << x << "," << y;
      EXPECT_LE(qAlpha(glow.pixel(x, y)), 128);
    }
  EXPECT_EQ(qAlpha(glow.pixel(10, 10)), 0);
  EXPECT_EQ(qAlpha(glow.pixel(13, 10)), 128);
  EXPECT_EQ(QColor::fromRgba(glow.pixel(13, 10)).rgb(), colour.rgb());
}

TEST_F(ModernStyleComplexTest, TextOnlyToolButtonGlowsInTheHoverColourOnlyWhenHovered)
{
  QToolButton button;
  button.setProperty("orbelShape", QStringLiteral("None"));
  QStyleOptionToolButton option;
  option.rect = QRect(0, 0, 80, 30);
  option.text = QStringLiteral("Glow");
  option.toolButtonStyle = Qt::ToolButtonTextOnly;
  option.palette.setColor(QPalette::ButtonText, Qt::white);
  const QColor hover = DistinctModernStyle::roleColour(Style::ProductModeHoveredColor);
  // A glow pixel is the hover colour blended over the backdrop: its red
  // rises several times faster than its blue (the white text raises both
  // alike).
  const auto tinted = [&](QRgb p) {
    const int red = qRed(p) - qRed(kBackdrop), blue = qBlue(p) - qBlue(kBackdrop);
    return red > 10 && 3 * blue < red;
  };
  ASSERT_TRUE(tinted(hover.rgba()));
  option.state = QStyle::State_Enabled | QStyle::State_MouseOver;
  EXPECT_GT(count(draw(QStyle::CC_ToolButton, &option, &button, QSize(80, 30)), QRect(0, 0, 80, 30), tinted), 20);
  option.state = QStyle::State_Enabled;
  EXPECT_EQ(count(draw(QStyle::CC_ToolButton, &option, &button, QSize(80, 30)), QRect(0, 0, 80, 30), tinted), 0);
}

TEST_F(ModernStyleComplexTest, MainWindowSeparatorsFollowTheItemsMargins)
{
  Orbel::GUI::OrbelMainWindow window;
  QWidget holder;
  QWidget plain(&holder), framed(&holder);
  framed.setContentsMargins(1, 0, 1, 0);
  Orbel::GUI::MainWindowItem plainItem(&plain), framedItem(&framed);
  plainItem.setRect(QRect(10, 10, 20, 20));
  framedItem.setRect(QRect(10, 10, 20, 20));
  Orbel::GUI::MainWindowStyleOption option;
  option.rect = QRect(0, 0, 60, 40);
  option.palette.setColor(QPalette::Active, QPalette::Midlight, QColor(150, 150, 150));
  const QRgb midlight = QColor(150, 150, 150).rgba();

  option.left = {&plainItem};
  option.right = {nullptr};
  option.top = {&plainItem};
  option.bottom = {};
  EXPECT_EQ(countNot(draw(QStyle::ComplexControl(Style::CC_MainWindowSeparators), &option, &window), QRect(0, 0, 60, 40),
                     kBackdrop),
            0);

  // First list, left and right margins: the sides from one above the item.
  option.left = {&framedItem};
  const QImage image = draw(QStyle::ComplexControl(Style::CC_MainWindowSeparators), &option, &window);
  EXPECT_EQ(image.pixel(10, 9), midlight);
  EXPECT_EQ(image.pixel(10, 29), midlight);
  EXPECT_EQ(image.pixel(29, 20), midlight);
  EXPECT_EQ(image.pixel(20, 10), kBackdrop);
  // Without the main window the lists are not read.
  EXPECT_EQ(countNot(draw(QStyle::ComplexControl(Style::CC_MainWindowSeparators), &option), QRect(0, 0, 60, 40),
                     kBackdrop),
            0);
}

TEST_F(ModernStyleComplexTest, LineDockFrameLinesBySideAndMargins)
{
  Orbel::GUI::LineDock dock(1);
  Orbel::GUI::LineDockStyleOption option;
  option.rect = QRect(0, 0, 40, 30);
  option.palette.setColor(QPalette::Active, QPalette::Midlight, QColor(150, 150, 150));
  const QRgb midlight = QColor(150, 150, 150).rgba();
  const auto lines = [&](const QImage& image) {
    return QVector<bool>{image.pixel(20, 0) == midlight, image.pixel(20, 29) == midlight,
                         image.pixel(0, 15) == midlight, image.pixel(39, 15) == midlight,
                         image.pixel(20, 12) == midlight};
  };
  const struct
  {
    const char* name;
    int side;
    QMargins margins;
    QRect extra;
    QVector<bool> expected; // top, bottom, left, right, extra rectangle's bottom
  } rows[] = {
      {"left side", 1, QMargins(), QRect(), {false, true, false, false, false}},
      {"right side with margins", 2, QMargins(1, 1, 1, 1), QRect(), {false, true, true, true, false}},
      {"side with a second rectangle", 1, QMargins(), QRect(5, 5, 30, 8), {false, true, false, false, true}},
      {"top", 4, QMargins(), QRect(), {false, false, true, true, false}},
      {"bottom with margins", 8, QMargins(0, 1, 0, 1), QRect(), {true, true, true, true, false}},
      {"elsewhere", 0, QMargins(1, 1, 1, 1), QRect(), {false, false, true, true, false}},
  };
  for (const auto& row : rows) {
    option.side = row.side;
    option.margins = row.margins;
    option.separator2 = row.extra;
    EXPECT_EQ(lines(draw(QStyle::ComplexControl(Style::CC_LineDockFrame), &option, &dock)), row.expected)
        << row.name;
  }
}

TEST_F(ModernStyleComplexTest, FloatingDockFrameIsAnOctagon)
{
  QStyleOptionComplex option;
  option.rect = QRect(0, 0, 60, 40);
  option.palette.setColor(QPalette::Window, QColor(200, 200, 200));
  const QRgb window = QColor(200, 200, 200).rgba();
  const QImage image = draw(QStyle::ComplexControl(Style::CC_FloatingDockFrame), &option);
  EXPECT_EQ(image.pixel(30, 0), window);
  EXPECT_EQ(image.pixel(0, 20), window);
  EXPECT_EQ(image.pixel(59, 20), window);
  EXPECT_EQ(image.pixel(30, 39), window);
  // The corners are cut at 45 degrees, seven pixels in.
  EXPECT_EQ(image.pixel(0, 0), kBackdrop);
  EXPECT_EQ(image.pixel(3, 4), window);
  EXPECT_EQ(image.pixel(30, 20), kBackdrop);
}

TEST_F(ModernStyleComplexTest, DockGroupHeaderRoundsItsTopCornersAndDrawsItsLines)
{
  QWidget holder;
  Orbel::GUI::DockPanelGroup group(&holder);
  Orbel::GUI::DockPanelGroupStyleOption option;
  option.rect = QRect(0, 0, 60, 40);
  option.headerHeight = 20;
  option.palette.setColor(QPalette::Active, QPalette::Window, QColor(200, 200, 200));
  option.palette.setColor(QPalette::Active, QPalette::Midlight, QColor(150, 150, 150));
  const QRgb window = QColor(200, 200, 200).rgba(), midlight = QColor(150, 150, 150).rgba();
  const struct
  {
    const char* name;
    bool rounded, blinking, bottomLine, collapsed;
    QRgb corner, fill, bottom;
  } rows[] = {
      {"square", false, false, true, false, window, window, midlight},
      {"rounded", true, false, true, false, kBackdrop, window, midlight},
      {"blinking", false, true, false, false, QColor(Qt::red).rgba(), QColor(Qt::red).rgba(), kBackdrop},
      {"collapsed", false, false, true, true, window, window, kBackdrop},
  };
  for (const auto& row : rows) {
    option.firstInFloating = row.rounded;
    option.blinking = row.blinking;
    option.blinkColor = Qt::red;
    option.notLastInFloating = row.bottomLine;
    option.minimized = row.collapsed;
    const QImage image = draw(QStyle::ComplexControl(Style::CC_DockPanelGroupHeader), &option, &group);
    EXPECT_EQ(image.pixel(0, 0), row.corner) << row.name;
    EXPECT_EQ(image.pixel(1, 0), row.corner) << row.name;
    EXPECT_EQ(image.pixel(0, 1), row.corner) << row.name;
    EXPECT_EQ(image.pixel(1, 1), row.fill) << row.name;
    EXPECT_EQ(image.pixel(30, 10), row.fill) << row.name;
    EXPECT_EQ(image.pixel(30, 18), own(Style::TabLineHighlight)) << row.name;
    EXPECT_EQ(image.pixel(30, 39), row.bottom) << row.name;
  }
}

TEST_F(ModernStyleComplexTest, ColorPairSwatchesAndFocusRing)
{
  Style::ColorPairStyleOption pair;
  pair.rect = QRect(0, 0, 60, 60);
  pair.state = QStyle::State_Enabled;
  pair.front = Qt::red;
  pair.back = Qt::blue;
  const QRect front = style->subElementRect(QStyle::SubElement(QStyle::SE_CustomBase + 1), &pair);
  const QRect back = style->subElementRect(QStyle::SubElement(QStyle::SE_CustomBase + 2), &pair);
  ASSERT_TRUE(front.isValid() && back.isValid());
  const QRgb focus = own(Style::OnKeyBoardFocusColor);
  const QImage plain = draw(QStyle::ComplexControl(Style::CC_ColorPair), &pair, nullptr, QSize(60, 60));
  EXPECT_EQ(plain.pixel(front.center()), QColor(Qt::red).rgba());
  EXPECT_EQ(plain.pixel(back.bottomRight() - QPoint(3, 3)), QColor(Qt::blue).rgba());
  EXPECT_EQ(count(plain, plain.rect(), [focus](QRgb p) { return p == focus; }), 0);
  pair.state |= QStyle::State_HasFocus;
  const QImage focused = draw(QStyle::ComplexControl(Style::CC_ColorPair), &pair, nullptr, QSize(60, 60));
  EXPECT_GT(count(focused, focused.rect(), [focus](QRgb p) { return p == focus; }), 0);
  EXPECT_EQ(focused.pixel(front.center()), QColor(Qt::red).rgba());
}

TEST_F(ModernStyleComplexTest, RangeSliderFillsTrackAndRangeWithOwnOrGivenBrushes)
{
  Style::RangeSliderStyleOption range;
  range.rect = QRect(0, 0, 100, 20);
  range.leftPosition = 30;
  range.rightPosition = 70;
  range.handleWidth = 10;
  range.leftHandleOffset = 5;
  range.rightHandleOffset = 5;
  const QColor middle = DistinctModernStyle::roleColour(Style::DualSliderMiddleArea);
  const struct
  {
    const char* name;
    QBrush track, between;
    bool hovered, pressed;
    QRgb outside, inside;
  } rows[] = {
      {"own colours", QBrush(Qt::transparent), QBrush(Qt::transparent), false, false,
       DistinctModernStyle::roleColour(Style::WindowBase).darker(120).rgba(), middle.rgba()},
      {"hovered", QBrush(Qt::transparent), QBrush(Qt::transparent), true, false,
       DistinctModernStyle::roleColour(Style::WindowBase).darker(120).rgba(), middle.lighter(120).rgba()},
      {"hovered and pressed", QBrush(Qt::transparent), QBrush(Qt::transparent), true, true,
       DistinctModernStyle::roleColour(Style::WindowBase).darker(120).rgba(), middle.lighter(130).rgba()},
      {"given brushes", QBrush(Qt::green), QBrush(Qt::red), false, false, QColor(Qt::green).rgba(),
       QColor(Qt::red).rgba()},
  };
  for (const auto& row : rows) {
    range.trackBrush = row.track;
    range.rangeBrush = row.between;
    range.bandHovered = row.hovered;
    range.bandPressed = row.pressed;
    const QImage image = draw(QStyle::ComplexControl(Style::CC_RangeSlider), &range, nullptr, QSize(100, 20));
    EXPECT_EQ(image.pixel(10, 10), row.outside) << row.name;
    EXPECT_EQ(image.pixel(50, 10), row.inside) << row.name;
    EXPECT_EQ(image.pixel(50, 2), kBackdrop) << row.name;
  }
}

TEST_F(ModernStyleComplexTest, ColorSliderGrooveAndMarker)
{
  QWidget widget;
  widget.resize(60, 20);
  Style::ColorSliderStyleOption slider;
  slider.rect = QRect(0, 0, 60, 20);
  slider.margin = 4;
  slider.position = 20;
  slider.grooveBrush = QBrush(Qt::red);
  const QImage image = draw(QStyle::ComplexControl(Style::CC_ColorSlider), &slider, &widget, QSize(60, 20));
  // The groove runs from one pixel below the top to half the control's
  // thickness, inside the margins; the marker points up into it.
  EXPECT_EQ(image.pixel(40, 3), QColor(Qt::red).rgba());
  EXPECT_EQ(image.pixel(2, 3), kBackdrop);
  EXPECT_EQ(image.pixel(40, 12), kBackdrop);
  EXPECT_EQ(image.pixel(24, 11), QColor(Qt::white).rgba());
  // The contents rectangle comes from the widget: nothing without one.
  EXPECT_EQ(countNot(draw(QStyle::ComplexControl(Style::CC_ColorSlider), &slider, nullptr, QSize(60, 20)),
                     QRect(0, 0, 60, 20), kBackdrop),
            0);
}

TEST_F(ModernStyleComplexTest, FocusedNewsButtonGetsTheFocusRing)
{
  QPixmap icon(16, 16);
  icon.fill(Qt::blue);
  Style::NewsButtonStyleOption news;
  news.rect = QRect(0, 0, 40, 30);
  news.state = QStyle::State_Enabled;
  news.icon = QIcon(icon);
  const QImage plain = draw(QStyle::ComplexControl(Style::CC_NewsButton), &news);
  EXPECT_EQ(plain.pixel(20, 15), QColor(Qt::blue).rgba());
  EXPECT_EQ(plain.pixel(1, 15), kBackdrop);
  news.state |= QStyle::State_HasFocus;
  EXPECT_NE(draw(QStyle::ComplexControl(Style::CC_NewsButton), &news).pixel(1, 15), kBackdrop);
}

} // namespace

}  // namespace file_ModernStyleComplexTest
