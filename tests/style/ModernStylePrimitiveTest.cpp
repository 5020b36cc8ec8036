// Primitive drawing of the modern styles: the state choices of buttons and
// tool panels in extended colours, skin images and their focus forms, the
// frames chosen by shape and flags, and the rounded shade panel.

#include "StyleTestSupport.h"

#include "style/ExtendedPalette.h"
#include "style/ModernStyle.h"
#include "style/StyleDrawing.h"
#include "style/StyleElements.h"
#include "style/StyleScale.h"

#include <QApplication>
#include <QFrame>
#include <QImage>
#include <QPainter>
#include <QStyleOption>
#include <QTabBar>
#include <QTabWidget>
#include <QWidget>
#include <qdrawutil.h>

#include <gtest/gtest.h>

namespace file_ModernStylePrimitiveTest {

namespace Style = Orbel::Style;
using Style::ModernStyle;
using Style::OrbelStyle;

namespace {

constexpr QRgb kBackdrop = 0xff102030;

class ModernStylePrimitiveTest : public testing::Test
{
protected:
  void SetUp() override
  {
    StyleTest::ensureApplication();
    StyleTest::install(new ModernStyle, 1.0);
    style = static_cast<ModernStyle*>(QApplication::style());
  }
  void TearDown() override { StyleTest::install(new OrbelStyle, 1.0); }

  QImage draw(QStyle::PrimitiveElement element, const QStyleOption* option, const QWidget* widget = nullptr,
              QSize size = QSize(40, 40)) const
  {
    QImage image(size, QImage::Format_ARGB32);
    image.fill(kBackdrop);
    QPainter painter(&image);
    style->drawPrimitive(element, option, &painter, widget);
    return image;
  }

  QRgb own(int role) const { return Style::lookupExtendedColor(style->extendedPalette(), role, QColor()).rgba(); }

  ModernStyle* style = nullptr;
};

QImage withSkinAt(const ModernStyle& style, const char* name, QPoint at)
{
  QPixmap skin;
  EXPECT_TRUE(style.findPixmap(name, skin)) << name;
  QImage expected(QSize(40, 40), QImage::Format_ARGB32);
  expected.fill(kBackdrop);
  QPainter(&expected).drawPixmap(at, skin);
  return expected;
}

TEST_F(ModernStylePrimitiveTest, CommandButtonFillFollowsTheFirstMatchingState)
{
  const QStyle::State on = QStyle::State_Enabled;
  const struct
  {
    QStyle::State state;
    int fill;
  } rows[] = {
      {on, Style::ButtonNormalColor},
      {on | QStyle::State_MouseOver | QStyle::State_On | QStyle::State_Sunken, Style::ButtonHoveredColor},
      {on | QStyle::State_On | QStyle::State_Sunken, Style::ButtonCheckedColor},
      {on | QStyle::State_Sunken, Style::ButtonClickedColor},
      // A disabled button never takes the hover colour.
      {QStyle::State_MouseOver, Style::ButtonNormalColor},
  };
  for (const auto& row : rows) {
    QStyleOptionButton option;
    option.rect = QRect(0, 0, 30, 20);
    option.state = row.state;
    const QImage image = draw(QStyle::PE_PanelButtonCommand, &option);
    EXPECT_EQ(image.pixel(15, 10), own(row.fill)) << int(row.state);
  }

  // Focus draws a two-pixel frame in the focus colour; the rounded form
  // leaves the corner pixel alone.
  QWidget button;
  button.setProperty("RectangularPushButton", true);
  QStyleOptionButton option;
  option.rect = QRect(0, 0, 30, 20);
  option.state = on | QStyle::State_HasFocus;
  EXPECT_EQ(draw(QStyle::PE_PanelButtonCommand, &option, &button).pixel(0, 10), own(Style::OnKeyBoardFocusColor));
  EXPECT_EQ(draw(QStyle::PE_PanelButtonCommand, &option, &button).pixel(15, 10), own(Style::ButtonNormalColor));
  EXPECT_EQ(draw(QStyle::PE_PanelButtonCommand, &option).pixel(0, 0), kBackdrop);

  // An option that is no button draws nothing.
  QStyleOption plain;
  plain.rect = option.rect;
  plain.state = on;
  EXPECT_EQ(draw(QStyle::PE_PanelButtonCommand, &plain).pixel(15, 10), kBackdrop);
}

TEST_F(ModernStylePrimitiveTest, ToolButtonShapeMixesNormalAndHighlightByState)
{
  QWidget button;
  button.setProperty("orbelShape", "ToolButton");
  const QStyle::State on = QStyle::State_Enabled;
  const struct
  {
    QStyle::State state;
    int percent;
  } rows[] = {
      {on, 100},
      {on | QStyle::State_Sunken, 85},
      {on | QStyle::State_On, 80},
      {on | QStyle::State_On | QStyle::State_Sunken, 65},
      {on | QStyle::State_On | QStyle::State_Sunken | QStyle::State_MouseOver, 55},
  };
  const QColor normal = QColor::fromRgba(own(Style::ButtonNormalColor));
  const QColor highlight = QColor::fromRgba(own(Style::ToolButtonHighlight));
  for (const auto& row : rows) {
    QStyleOptionToolButton option;
    option.rect = QRect(0, 0, 24, 24);
    option.state = row.state;
    const QImage image = draw(QStyle::PE_PanelButtonTool, &option, &button);
    EXPECT_EQ(image.pixel(12, 12), Style::mixColors(normal, highlight, row.percent).rgba()) << row.percent;
  }

  // The parent's shape serves a button that has none of its own.
  QWidget bar;
  bar.setProperty("orbelShape", "ToolButton");
  QWidget child(&bar);
  QStyleOptionToolButton option;
  option.rect = QRect(0, 0, 24, 24);
  option.state = on | QStyle::State_On;
  EXPECT_EQ(draw(QStyle::PE_PanelButtonTool, &option, &child).pixel(12, 12),
            Style::mixColors(normal, highlight, 80).rgba());
}

TEST_F(ModernStylePrimitiveTest, ToolPanelOfOtherShapesFramesOnlyPlainRaisedButtons)
{
  QWidget button;
  button.setProperty("orbelShape", "PushLeft");
  button.setProperty("RectangularPushButton", true);
  const QRgb frame = QColor(QApplication::palette().color(QPalette::Active, QPalette::Midlight)).rgba();
  const QStyle::State on = QStyle::State_Enabled;
  const struct
  {
    QStyle::State state;
    QRgb centre;
    bool framed;
  } rows[] = {
      {on, own(Style::ButtonNormalColor), true},
      {on | QStyle::State_MouseOver, own(Style::ToolButtonHighlight), true},
      {on | QStyle::State_On, own(Style::ToolButtonHighlight), false},
      {on | QStyle::State_AutoRaise, own(Style::ButtonNormalColor), false},
      // Hovered but disabled: the normal fill.
      {QStyle::State_MouseOver, own(Style::ButtonNormalColor), true},
  };
  for (const auto& row : rows) {
    QStyleOptionToolButton option;
    option.rect = QRect(0, 0, 24, 24);
    option.state = row.state;
    option.palette = QApplication::palette();
    option.palette.setColor(QPalette::Disabled, QPalette::Midlight, QColor::fromRgba(frame));
    const QImage image = draw(QStyle::PE_PanelButtonTool, &option, &button);
    EXPECT_EQ(image.pixel(12, 12), row.centre) << int(row.state);
    EXPECT_EQ(image.pixel(0, 12) == frame, row.framed) << int(row.state);
  }
}

TEST_F(ModernStylePrimitiveTest, SkinImagesByStateWithTheirFocusForms)
{
  QStyleOptionButton option;
  option.rect = QRect(0, 0, 13, 13);
  option.state = QStyle::State_Enabled | QStyle::State_On | QStyle::State_MouseOver;
  EXPECT_EQ(draw(QStyle::PE_IndicatorCheckBox, &option), withSkinAt(*style, "skin/checkbox-checked-hovered.svg", {}));
  option.state = QStyle::State_Enabled | QStyle::State_NoChange | QStyle::State_On | QStyle::State_Sunken;
  EXPECT_EQ(draw(QStyle::PE_IndicatorCheckBox, &option), withSkinAt(*style, "skin/checkbox-partial-clicked.svg", {}));

  // A focused radio button sits one pixel to the right, under its ring.
  option.state = QStyle::State_Enabled | QStyle::State_On;
  EXPECT_EQ(draw(QStyle::PE_IndicatorRadioButton, &option), withSkinAt(*style, "skin/radiobutton-checked.svg", {}));
  option.state |= QStyle::State_HasFocus;
  const QImage focused = draw(QStyle::PE_IndicatorRadioButton, &option);
  const QImage shifted = withSkinAt(*style, "skin/radiobutton-checked.svg", {1, 0});
  EXPECT_EQ(focused.pixel(7, 7), shifted.pixel(7, 7));
  EXPECT_NE(focused, withSkinAt(*style, "skin/radiobutton-checked.svg", {}));
}

TEST_F(ModernStylePrimitiveTest, FakeDisabledCheckBoxShowsTheEnabledImageAndGivesTheOptionBack)
{
  QWidget panel;
  QWidget box(&panel);
  panel.setEnabled(false);
  Style::setFakeDisabled(&panel, 1, true);
  QStyleOptionButton option;
  option.rect = QRect(0, 0, 13, 13);
  option.state = QStyle::State_Off;
  option.palette.setCurrentColorGroup(QPalette::Disabled);
  EXPECT_EQ(draw(QStyle::PE_IndicatorCheckBox, &option, &box), withSkinAt(*style, "skin/checkbox-normal.svg", {}));
  EXPECT_EQ(option.state, QStyle::State_Off);
  EXPECT_EQ(option.palette.currentColorGroup(), QPalette::Disabled);
  EXPECT_EQ(draw(QStyle::PE_IndicatorCheckBox, &option), withSkinAt(*style, "skin/checkbox-normal-disabled.svg", {}));
}

TEST_F(ModernStylePrimitiveTest, FramesByShapeAndFlags)
{
  QStyleOptionFrame frame;
  frame.rect = QRect(0, 0, 40, 40);
  frame.state = QStyle::State_Enabled;
  frame.palette.setColor(QPalette::Midlight, QColor(200, 10, 10));
  frame.palette.setColor(QPalette::Window, QColor(10, 200, 10));
  const QRgb midlight = qRgb(200, 10, 10), window = qRgb(10, 200, 10);

  frame.lineWidth = 0;
  EXPECT_EQ(draw(QStyle::PE_Frame, &frame).pixel(0, 20), kBackdrop);
  frame.lineWidth = 1;
  EXPECT_EQ(draw(QStyle::PE_Frame, &frame).pixel(0, 20), midlight);
  QWidget filled;
  filled.setProperty("orbelShape", "RoundedFillBack");
  const QImage rounded = draw(QStyle::PE_Frame, &frame, &filled);
  EXPECT_EQ(rounded.pixel(20, 20), window);
  EXPECT_EQ(rounded.pixel(0, 0), kBackdrop) << "rounded corner";

  // The tab-widget frame draws the tab side and, for "BorderOver", the
  // opposite one.
  QTabWidget tabs;
  tabs.setContentsMargins(0, 0, 0, 0);
  tabs.setProperty("orbelShape", "BorderOver");
  QStyleOptionTabWidgetFrame tabFrame;
  tabFrame.rect = QRect(0, 0, 40, 40);
  tabFrame.palette = frame.palette;
  tabFrame.shape = QTabBar::RoundedWest;
  QImage image = draw(QStyle::PE_FrameTabWidget, &tabFrame, &tabs);
  EXPECT_EQ(image.pixel(0, 20), midlight);
  EXPECT_EQ(image.pixel(39, 20), midlight);
  EXPECT_EQ(image.pixel(20, 0), window);
  tabs.setProperty("orbelShape", QVariant());
  tabs.setProperty("rawDialogTabsIns", true);
  image = draw(QStyle::PE_FrameTabWidget, &tabFrame, &tabs);
  EXPECT_EQ(image.pixel(20, 0), midlight);
  EXPECT_EQ(image.pixel(0, 20), window);
}

TEST_F(ModernStylePrimitiveTest, StatusBarFillsWithTheApplicationWindowColour)
{
  QStyleOption option;
  option.rect = QRect(0, 0, 40, 10);
  option.palette.setColor(QPalette::Window, QColor(1, 2, 3));
  const QImage image = draw(QStyle::PE_PanelStatusBar, &option);
  EXPECT_EQ(image.pixel(20, 5), QApplication::palette().color(QPalette::Window).rgba());
  EXPECT_EQ(image.pixel(20, 0), option.palette.color(QPalette::Active, QPalette::Midlight).rgba());
}

TEST_F(ModernStylePrimitiveTest, StylePanelWithoutRadiusIsQtsPanelAndWarnsOnNegativeSizes)
{
  QPalette palette;
  palette.setColor(QPalette::Dark, Qt::red);
  palette.setColor(QPalette::Light, Qt::blue);
  const auto paint = [&](auto&& body) {
    QImage image(QSize(20, 20), QImage::Format_ARGB32);
    image.fill(kBackdrop);
    QPainter painter(&image);
    body(painter);
    return image;
  };
  const QRect rect(2, 2, 16, 16);
  EXPECT_EQ(paint([&](QPainter& p) { Style::qDrawStylePanel(&p, rect, palette, QFrame::Sunken, 2, nullptr, 0); }),
            paint([&](QPainter& p) { qDrawShadePanel(&p, rect, palette, true, 2, nullptr); }));

  // Sunken: dark above, light below.
  const QImage sunken =
      paint([&](QPainter& p) { Style::qDrawStylePanel(&p, rect, palette, QFrame::Sunken, 1, nullptr, 4); });
  EXPECT_EQ(sunken.pixel(10, 2), QColor(Qt::red).rgba());
  EXPECT_EQ(sunken.pixel(10, 17), QColor(Qt::blue).rgba());
  EXPECT_EQ(sunken.pixel(10, 10), kBackdrop);

  StyleTest::WarningCapture warnings;
  paint([&](QPainter& p) { Style::qDrawStylePanel(&p, rect, palette, QFrame::Plain, -1, nullptr, 4); });
  EXPECT_TRUE(warnings.contains("qDrawStylePanel: Invalid parameters"));
}

TEST_F(ModernStylePrimitiveTest, OwnElementsUseTheirColoursAndRequireTheirOptions)
{
  QStyleOptionViewItem item;
  item.rect = QRect(0, 0, 40, 40);
  EXPECT_EQ(draw(QStyle::PrimitiveElement(Style::PE_PresetItemBackground), &item).pixel(20, 20),
            Style::extendedColor(Style::BrushPresetUncheckedColor, QColor()).rgba());
  QStyleOption plain;
  plain.rect = item.rect;
  EXPECT_EQ(draw(QStyle::PrimitiveElement(Style::PE_PresetItemBackground), &plain).pixel(20, 20), kBackdrop);

  // The floating-dock frame reads its extra fields only from the shadow widget.
  QStyleOption bare(1, 0);
  bare.rect = item.rect;
  EXPECT_EQ(draw(QStyle::PrimitiveElement(Style::PE_FloatingDockFrame), &bare, nullptr).pixel(20, 20), kBackdrop);
}

} // namespace

}  // namespace file_ModernStylePrimitiveTest
