// The skinned style's measures: metrics by scale and shape, own metrics,
// hints, contents sizes, own sub-elements and the scroll-bar and slider
// geometry with its hit test.

#include "StyleTestSupport.h"

#include "style/OrbelStyle.h"

#include <QMenu>
#include <QFontMetrics>
#include <QPushButton>
#include <QSlider>
#include <QStyleOption>

#include <gtest/gtest.h>

namespace file_OrbelStyleMetricsTest {

namespace Style = Orbel::Style;
using Style::OrbelStyle;

namespace {

class OrbelStyleMetricsTest : public testing::Test
{
protected:
  void SetUp() override { StyleTest::ensureApplication(); }
  void TearDown() override { StyleTest::install(new OrbelStyle, 1.0); }
};

QStyleOptionSlider scrollBar(int width, bool enabled)
{
  QStyleOptionSlider option;
  option.rect = QRect(0, 0, width, 15);
  option.orientation = Qt::Horizontal;
  option.minimum = 0;
  option.maximum = 100;
  option.pageStep = 10;
  option.sliderPosition = 0;
  option.state = enabled ? QStyle::State_Enabled : QStyle::State_None;
  return option;
}

} // namespace

TEST_F(OrbelStyleMetricsTest, MetricsScaleByFactorAndShape)
{
  struct Row
  {
    QStyle::PixelMetric metric;
    double scale;
    const char* shape; // null: no widget
    int expected;
  };
  const Row rows[] = {
      {QStyle::PM_ScrollBarExtent, 1.0, "", 15},          {QStyle::PM_ScrollBarExtent, 1.0, "ScrollMini", 7},
      {QStyle::PM_ScrollBarExtent, 1.0, "ScrollMidi", 11}, {QStyle::PM_ScrollBarExtent, 1.25, "", 17},
      {QStyle::PM_ScrollBarSliderMin, 1.0, nullptr, 19},   {QStyle::PM_SliderThickness, 1.5, nullptr, 11},
      {QStyle::PM_SliderThickness, 2.5, nullptr, 19},      {QStyle::PM_ButtonMargin, 1.5, nullptr, 9},
      {QStyle::PM_MenuButtonIndicator, 1.25, nullptr, 15}, {QStyle::PM_DefaultFrameWidth, 2.0, "", 4},
      {QStyle::PM_SmallIconSize, 1.5, "ToolType", 43},     {QStyle::PM_SmallIconSize, 1.5, "IconMenu", 31},
      {QStyle::PM_SmallIconSize, 1.5, "", 24},             {QStyle::PM_ToolBarFrameWidth, 2.0, "TopBar", 0},
      {QStyle::PM_ToolBarFrameWidth, 2.0, nullptr, 4},     {QStyle::PM_LayoutHorizontalSpacing, 2.0, nullptr, -1},
      {QStyle::PM_MaximumDragDistance, 2.0, nullptr, -1},  {QStyle::PM_DockWidgetFrameWidth, 3.0, nullptr, 1},
      {QStyle::PM_TabBarTabOverlap, 1.5, nullptr, 4},      {QStyle::PM_TabBarTabHSpace, 1.5, nullptr, 36},
      {QStyle::PM_MessageBoxIconSize, 1.25, nullptr, 40},  {QStyle::PM_ToolBarIconSize, 1.5, nullptr, 43},
      {QStyle::PM_IndicatorWidth, 1.0, nullptr, 13}, // the 13-pixel check-box skin
  };
  for (const Row& row : rows) {
    OrbelStyle style;
    style.setScale(row.scale);
    QWidget widget;
    if (row.shape)
      widget.setProperty("orbelShape", QLatin1String(row.shape));
    EXPECT_EQ(style.pixelMetric(row.metric, nullptr, row.shape ? &widget : nullptr), row.expected)
        << row.metric << " at " << row.scale << " " << (row.shape ? row.shape : "-");
  }
  OrbelStyle style;
  style.setScale(2.0);
  QMenu menu;
  EXPECT_EQ(style.pixelMetric(QStyle::PM_DefaultFrameWidth, nullptr, &menu), 2);
  EXPECT_GE(style.pixelMetric(QStyle::PM_TitleBarHeight), 60);
  QWidget window;
  QWidget child(&window);
  EXPECT_EQ(style.pixelMetric(QStyle::PM_LayoutLeftMargin, nullptr, &window), 11);
  EXPECT_EQ(style.pixelMetric(QStyle::PM_LayoutLeftMargin, nullptr, &child), 9);
  EXPECT_EQ(style.pixelMetric(QStyle::PM_LayoutBottomMargin), 9);
}

TEST_F(OrbelStyleMetricsTest, OwnMetricsScaleAndAliases)
{
  const auto own = [](int n) { return QStyle::PixelMetric(QStyle::PM_CustomBase + n); };
  for (double scale : {1.0, 1.25, 1.5, 2.5, 3.0}) {
    OrbelStyle style;
    style.setScale(scale);
    EXPECT_EQ(style.pixelMetric(own(22)), style.pixelMetric(own(20))) << scale;
    EXPECT_EQ(style.pixelMetric(own(23)), style.pixelMetric(own(21))) << scale;
    EXPECT_EQ(style.pixelMetric(own(16)), int(133 * scale)) << scale;
    EXPECT_EQ(style.pixelMetric(own(24)), int(54 * scale)) << scale;
    EXPECT_EQ(style.pixelMetric(own(2)), 0);
  }
}

TEST_F(OrbelStyleMetricsTest, StyleHintsAndWindowMask)
{
  OrbelStyle style;
  EXPECT_EQ(style.styleHint(QStyle::SH_DialogButtonLayout), 2);
  EXPECT_EQ(style.styleHint(QStyle::SH_FormLayoutFormAlignment), int(Qt::AlignLeft | Qt::AlignTop));
  EXPECT_EQ(style.styleHint(QStyle::SH_ToolButton_PopupDelay), 400);
  EXPECT_EQ(style.styleHint(QStyle::SH_Slider_AbsoluteSetButtons), int(Qt::LeftButton));
  EXPECT_EQ(style.styleHint(QStyle::SH_MainWindow_SpaceBelowMenuBar), 0);
  QStyleOptionComboBox combo;
  combo.editable = false;
  EXPECT_EQ(style.styleHint(QStyle::SH_ComboBox_Popup, &combo), 1);
  combo.editable = true;
  EXPECT_EQ(style.styleHint(QStyle::SH_ComboBox_Popup, &combo), 0);
  EXPECT_EQ(style.styleHint(QStyle::SH_ComboBox_Popup), 0);

  QStyleHintReturnMask mask;
  mask.region = QRegion(0, 0, 3, 3);
  QStyleOptionTitleBar title;
  title.rect = QRect(0, 0, 10, 10);
  EXPECT_EQ(style.styleHint(QStyle::SH_WindowFrame_Mask, &title, nullptr, &mask), 1);
  EXPECT_TRUE(mask.region.isEmpty());

  QStyleOption frame;
  frame.rect = QRect(0, 0, 10, 8);
  EXPECT_EQ(style.styleHint(QStyle::SH_WindowFrame_Mask, &frame, nullptr, &mask), 1);
  for (QPoint cut : {QPoint(0, 0), QPoint(1, 0), QPoint(0, 1), QPoint(9, 0), QPoint(8, 0), QPoint(9, 1),
                     QPoint(0, 7), QPoint(9, 7)})
    EXPECT_FALSE(mask.region.contains(cut)) << cut.x() << "," << cut.y();
  for (QPoint kept : {QPoint(2, 0), QPoint(1, 1), QPoint(0, 2), QPoint(8, 1), QPoint(1, 7), QPoint(8, 7)})
    EXPECT_TRUE(mask.region.contains(kept)) << kept.x() << "," << kept.y();
  EXPECT_EQ(mask.region.rectCount() > 0, true);
}

TEST_F(OrbelStyleMetricsTest, ContentsSizes)
{
  OrbelStyle style;
  QPushButton ok(QStringLiteral("OK"));
  ok.setProperty("orbelShape", QStringLiteral("PushLeft"));
  QStyleOptionButton option;
  EXPECT_EQ(style.sizeFromContents(QStyle::CT_PushButton, &option, QSize(20, 14), &ok), QSize(50, 19));
  EXPECT_EQ(style.sizeFromContents(QStyle::CT_PushButton, &option, QSize(60, 14), &ok), QSize(81, 19));
  QPushButton empty;
  EXPECT_EQ(style.sizeFromContents(QStyle::CT_PushButton, &option, QSize(60, 14), &empty), QSize(80, 19));
  style.setScale(1.5);
  EXPECT_EQ(style.sizeFromContents(QStyle::CT_PushButton, &option, QSize(60, 14), &empty).height(), 27);

  style.setScale(1.0);
  QStyleOptionComboBox combo;
  EXPECT_EQ(style.sizeFromContents(QStyle::CT_ComboBox, &combo, QSize(40, 10)).height(), 19);
  QStyleOptionSlider bar = scrollBar(100, true);
  EXPECT_EQ(style.sizeFromContents(QStyle::CT_ScrollBar, &bar, QSize()), QSize(49, 15));
  QStyleOption plain;
  EXPECT_EQ(style.sizeFromContents(QStyle::CT_Splitter, &plain, QSize(9, 9)), QSize(3, 3));
  QStyleOptionSlider slider;
  slider.orientation = Qt::Horizontal;
  slider.tickPosition = QSlider::TicksBothSides;
  EXPECT_EQ(style.sizeFromContents(QStyle::CT_Slider, &slider, QSize(100, 5)).height(), 8 + 12 + 12);
  QStyleOptionProgressBar progress;
  progress.orientation = Qt::Vertical;
  style.setScale(2.0);
  EXPECT_EQ(style.sizeFromContents(QStyle::CT_ProgressBar, &progress, QSize(10, 10)).width(), 37);
}

TEST_F(OrbelStyleMetricsTest, ScrollBarGeometryAndHitTest)
{
  OrbelStyle style;
  const auto rect = [&](const QStyleOptionSlider& option, QStyle::SubControl control, QWidget* widget = nullptr) {
    return style.subControlRect(QStyle::CC_ScrollBar, &option, control, widget);
  };
  // 200 long, extent 15: the slider is 10 * 170 / 110 = 15, raised to 19.
  const QStyleOptionSlider bar = scrollBar(200, true);
  EXPECT_EQ(rect(bar, QStyle::SC_ScrollBarSubLine), QRect(0, 0, 15, 15));
  EXPECT_EQ(rect(bar, QStyle::SC_ScrollBarAddLine), QRect(185, 0, 15, 15));
  EXPECT_EQ(rect(bar, QStyle::SC_ScrollBarSlider), QRect(15, 0, 19, 15));
  EXPECT_EQ(rect(bar, QStyle::SC_ScrollBarSubPage), QRect(QPoint(15, 0), QPoint(23, 14)));
  EXPECT_EQ(rect(bar, QStyle::SC_ScrollBarAddPage), QRect(QPoint(24, 0), QPoint(184, 14)));
  EXPECT_EQ(rect(bar, QStyle::SC_ScrollBarGroove), QRect(QPoint(15, 0), QPoint(184, 14)));
  EXPECT_EQ(style.hitTestComplexControl(QStyle::CC_ScrollBar, &bar, QPoint(20, 7)), QStyle::SC_ScrollBarSlider);

  QWidget over;
  over.setProperty("orbelShape", QStringLiteral("ScrollOver"));
  EXPECT_EQ(rect(bar, QStyle::SC_ScrollBarAddLine, &over), QRect(184, 0, 16, 15));
  EXPECT_EQ(rect(bar, QStyle::SC_ScrollBarAddPage, &over), QRect(QPoint(24, 0), QPoint(183, 14)));

  // Disabled: no slider, and the pages meet in the middle.
  const QStyleOptionSlider disabled = scrollBar(200, false);
  EXPECT_FALSE(rect(disabled, QStyle::SC_ScrollBarSlider).isValid());
  EXPECT_EQ(rect(disabled, QStyle::SC_ScrollBarSubPage).right(), 99);
  EXPECT_EQ(rect(disabled, QStyle::SC_ScrollBarAddPage).left(), 100);
}

TEST_F(OrbelStyleMetricsTest, SliderGrooveHandleAndHitTest)
{
  OrbelStyle style;
  QStyleOptionSlider slider;
  slider.rect = QRect(0, 0, 200, 30);
  slider.orientation = Qt::Horizontal;
  slider.minimum = 0;
  slider.maximum = 100;
  slider.sliderPosition = 50;
  // Thickness 8 centred in 30: moved down by 11; groove 6 thick one further.
  EXPECT_EQ(style.subControlRect(QStyle::CC_Slider, &slider, QStyle::SC_SliderGroove),
            QRect(QPoint(0, 12), QPoint(199, 17)));
  EXPECT_EQ(style.subControlRect(QStyle::CC_Slider, &slider, QStyle::SC_SliderHandle), QRect(87, 11, 26, 8));
  EXPECT_EQ(style.hitTestComplexControl(QStyle::CC_Slider, &slider, QPoint(100, 15)), QStyle::SC_SliderHandle);
  EXPECT_EQ(style.hitTestComplexControl(QStyle::CC_Slider, &slider, QPoint(5, 14)), QStyle::SC_SliderGroove);
}

TEST_F(OrbelStyleMetricsTest, OwnSubElementsFollowTheCurrentScale)
{
  auto* style = new OrbelStyle;
  StyleTest::install(style, 2.0);
  QStyleOptionComplex complex;
  complex.rect = QRect(10, 20, 200, 200);
  const auto own = [](int n) { return QStyle::SubElement(QStyle::SE_CustomBase + n); };
  EXPECT_EQ(style->subElementRect(own(1), &complex), QRect(14, 26, 78, 78));
  EXPECT_EQ(style->subElementRect(own(5), &complex), QRect(94, 22, 25, 22));
  EXPECT_EQ(style->subElementRect(own(10), &complex), QRect(58, 20, 14, 14));
  QStyleOption plain;
  plain.rect = complex.rect;
  EXPECT_TRUE(style->subElementRect(own(1), &plain).isNull());
  EXPECT_EQ(style->subElementRect(QStyle::SE_ProgressBarGroove, &plain), plain.rect);
}

TEST_F(OrbelStyleMetricsTest, MenuItemSizes)
{
  OrbelStyle style;
  QStyleOptionMenuItem item;
  item.text = QStringLiteral("Apply the effect");
  item.maxIconWidth = 0;
  item.menuItemType = QStyleOptionMenuItem::Normal;
  const QSize normal = style.sizeFromContents(QStyle::CT_MenuItem, &item, QSize(100, 10));
  // 100 + the icon column (14) + 6 after the text; the font height + 6.
  EXPECT_EQ(normal, QSize(120, QFontMetrics(item.font).height() + 6));

  item.menuItemType = QStyleOptionMenuItem::DefaultItem;
  QFont bold = item.font;
  bold.setWeight(75);
  const int widening =
      QFontMetrics(bold).horizontalAdvance(item.text) - QFontMetrics(item.font).horizontalAdvance(item.text);
  EXPECT_EQ(style.sizeFromContents(QStyle::CT_MenuItem, &item, QSize(100, 10)).width(), 120 + widening);

  item.menuItemType = QStyleOptionMenuItem::SubMenu;
  EXPECT_EQ(style.sizeFromContents(QStyle::CT_MenuItem, &item, QSize(100, 10)).width(),
            120 + (normal.height() - 4) / 2 + 8);

  item.menuItemType = QStyleOptionMenuItem::Separator;
  item.text.clear();
  EXPECT_EQ(style.sizeFromContents(QStyle::CT_MenuItem, &item, QSize(100, 10)).height(), 2);
}

TEST_F(OrbelStyleMetricsTest, SpinBoxIsWideEnoughForFourDigits)
{
  for (double scale : {1.0, 1.5, 2.0}) {
    OrbelStyle style;
    style.setScale(scale);
    QStyleOptionSpinBox spin;
    spin.frame = true;
    spin.buttonSymbols = QAbstractSpinBox::UpDownArrows;
    const QSize size = style.sizeFromContents(QStyle::CT_SpinBox, &spin, QSize(0, 0));
    EXPECT_EQ(size.height(), int(18 * scale) | 1);
    spin.rect = QRect(QPoint(0, 0), size);
    const int digits = spin.fontMetrics.horizontalAdvance(QStringLiteral("1000"));
    EXPECT_EQ(style.subControlRect(QStyle::CC_SpinBox, &spin, QStyle::SC_SpinBoxEditField).width(), digits + 2)
        << scale;
    // Wide contents widen it further.
    EXPECT_EQ(style.sizeFromContents(QStyle::CT_SpinBox, &spin, QSize(500, 0)).width(),
              500 + size.height() + 2 * int(scale));
  }
}

TEST_F(OrbelStyleMetricsTest, TabButtonsToolBarHandleAndGroupBoxRectangles)
{
  OrbelStyle style;
  QStyleOptionTab tab;
  tab.rect = QRect(0, 0, 100, 30);
  tab.leftButtonSize = QSize(10, 10);
  tab.rightButtonSize = QSize(10, 10);
  tab.shape = QTabBar::RoundedNorth;
  EXPECT_EQ(style.subElementRect(QStyle::SE_TabBarTabLeftButton, &tab), QRect(4, 10, 10, 10));
  EXPECT_EQ(style.subElementRect(QStyle::SE_TabBarTabRightButton, &tab), QRect(85, 10, 10, 10));
  tab.shape = QTabBar::RoundedWest;
  tab.rect = QRect(0, 0, 30, 100);
  EXPECT_EQ(style.subElementRect(QStyle::SE_TabBarTabLeftButton, &tab), QRect(10, 86, 10, 10));
  EXPECT_EQ(style.subElementRect(QStyle::SE_TabBarTabRightButton, &tab), QRect(10, 4, 10, 10));

  QWidget palette;
  palette.setContentsMargins(1, 2, 3, 4);
  QStyleOption handle;
  handle.rect = QRect(0, 0, 50, 40);
  handle.state = QStyle::State_Horizontal;
  EXPECT_EQ(style.subElementRect(QStyle::SE_ToolBarHandle, &handle, &palette), QRect(QPoint(1, 2), QPoint(9, 37)));
  handle.state = QStyle::State_None;
  EXPECT_EQ(style.subElementRect(QStyle::SE_ToolBarHandle, &handle, &palette), QRect(QPoint(1, 2), QPoint(47, 10)));

  QStyleOptionGroupBox box;
  box.rect = QRect(0, 0, 120, 80);
  box.text = QStringLiteral("Light");
  box.subControls = QStyle::SC_GroupBoxFrame | QStyle::SC_GroupBoxLabel;
  const int fh = box.fontMetrics.height();
  EXPECT_EQ(style.subElementRect(QStyle::SE_GroupBoxLayoutItem, &box), QRect(0, 2, 120, 78));
  EXPECT_EQ(style.subControlRect(QStyle::CC_GroupBox, &box, QStyle::SC_GroupBoxFrame).top(), fh / 2);
  EXPECT_EQ(style.subControlRect(QStyle::CC_GroupBox, &box, QStyle::SC_GroupBoxContents),
            QRect(QPoint(2, fh + 2), QPoint(117, 77)));
  box.features = QStyleOptionFrame::Flat;
  box.text.clear();
  box.subControls = QStyle::SC_GroupBoxFrame;
  EXPECT_EQ(style.subControlRect(QStyle::CC_GroupBox, &box, QStyle::SC_GroupBoxContents), box.rect);
  EXPECT_EQ(style.subControlRect(QStyle::CC_GroupBox, &box, QStyle::SC_GroupBoxFrame), box.rect);
}

}  // namespace file_OrbelStyleMetricsTest
