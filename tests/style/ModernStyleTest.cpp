// The modern styles: classes and folders, polish and unpolish per widget
// class, fixed and scaled metrics, contents sizes, sub-rectangles and the
// family's own drawing helpers.

#include "StyleTestSupport.h"

#include "gui/OrbelSpinBox.h"
#include "style/ModernStyle.h"
#include "style/PaletteReader.h"

#include <QApplication>
#include <QComboBox>
#include <QFile>
#include <QGroupBox>
#include <QHeaderView>
#include <QImage>
#include <QLabel>
#include <QListView>
#include <QPainter>
#include <QPixmapCache>
#include <QPushButton>
#include <QScrollBar>
#include <QSpinBox>
#include <QStyleOption>
#include <QTabBar>
#include <QToolButton>
#include <QTreeView>

#include <gtest/gtest.h>

#include <functional>
#include <memory>

namespace file_ModernStyleTest {

namespace Style = Orbel::Style;
using Style::ModernGray;
using Style::ModernStyle;
using Style::OrbelStyle;

namespace {

class ModernStyleTest : public testing::Test
{
protected:
  void SetUp() override { StyleTest::ensureApplication(); }
  void TearDown() override { StyleTest::install(new OrbelStyle, 1.0); }
};

QStyleOptionSlider sliderOption(Qt::Orientation orientation, const QRect& rect, int position)
{
  QStyleOptionSlider option;
  option.rect = rect;
  option.orientation = orientation;
  option.minimum = 0;
  option.maximum = 100;
  option.pageStep = 10;
  option.sliderPosition = position;
  option.state = QStyle::State_Enabled;
  return option;
}

} // namespace

TEST_F(ModernStyleTest, ClassesNamesFoldersKindAndPalettes)
{
  struct Row
  {
    std::function<ModernStyle*()> make;
    const char* name;
    const char* superClass;
    int windowGrey; // of the folder's standard palette
  };
  const Row rows[] = {{[] { return new ModernStyle; }, "ModernStyle", "Orbel::Style::OrbelStyle", 242},
                      {[] { return new ModernGray; }, "ModernGray", "Orbel::Style::ModernStyle", 74}};
  for (const Row& row : rows) {
    SCOPED_TRACE(row.name);
    ModernStyle* style = row.make();
    const QString folder = QStringLiteral(":/Styles/") + QLatin1String(row.name) + QLatin1Char('/');
    EXPECT_EQ(style->objectName(), QLatin1String(row.name));
    EXPECT_EQ(style->resourcePath(), folder);
    EXPECT_EQ(style->styleKind(), 1);
    EXPECT_STREQ(style->metaObject()->superClass()->className(), row.superClass);
    StyleTest::install(style, 1.0);
    EXPECT_EQ(Style::installedOrbelStyle(), style);
    EXPECT_EQ(style->extendedPalette().size(), Style::extendedColorRoleCount);
    EXPECT_EQ(QApplication::palette().color(QPalette::Window), QColor(row.windowGrey, row.windowGrey, row.windowGrey));
  }
  // The grey style has no icons of its own: the dark style's stand in.
  QPixmap icon;
  EXPECT_FALSE(QFile::exists(QStringLiteral(":/Styles/ModernGray/std/arrow_back-normal.svg")));
  EXPECT_TRUE(Style::installedOrbelStyle()->findPixmap("std/arrow_back-normal.svg", icon));
}

TEST_F(ModernStyleTest, PolishSetsHoverBoldAlignmentAndFlatnessAndSwitchingBackUndoesThem)
{
  StyleTest::install(new ModernGray, 1.0);
  QPushButton button;
  QComboBox combo;
  QSpinBox spin;
  QDoubleSpinBox doubleSpin;
  QTabBar tabs;
  QTreeView tree;
  QListView list;
  QToolButton tool;
  QGroupBox group;
  QLabel label;
  QPushButton unbold;
  unbold.setProperty("unBoldFont", true);
  OrbelSpinBox own;
  for (QWidget* w : std::initializer_list<QWidget*>{&button, &combo, &spin, &doubleSpin, &tabs, &tree, &list, &tool,
                                                    &group, &label, &unbold, &own, own.spinBox()})
    w->ensurePolished();

  struct Row
  {
    const char* what;
    QWidget* widget;
    bool hover;
    int weight;
  };
  const Row rows[] = {{"push", &button, true, 75},   {"combo", &combo, true, 75}, {"spin", &spin, true, 75},
                      {"tabs", &tabs, true, 75},     {"tree", &tree, true, 75},   {"list", &list, true, 75},
                      {"tool", &tool, true, 50},     {"group", &group, true, 50}, {"label", &label, false, 50},
                      {"unBoldFont", &unbold, true, 50}};
  for (const Row& row : rows) {
    EXPECT_EQ(row.widget->testAttribute(Qt::WA_Hover), row.hover) << row.what;
    EXPECT_EQ(row.widget->font().weight(), row.weight) << row.what;
  }
  const Qt::Alignment centred = Qt::AlignHCenter | Qt::AlignVCenter;
  EXPECT_EQ(spin.alignment(), centred);
  EXPECT_EQ(doubleSpin.alignment(), centred);
  EXPECT_EQ(own.spinBox()->alignment(), centred);
  EXPECT_TRUE(group.isFlat());
  EXPECT_EQ(group.alignment(), Qt::AlignLeft | Qt::AlignVCenter);
  QPixmap arrow;
  for (const char* state : {"normal", "checked", "disabled"})
    EXPECT_TRUE(QPixmapCache::find(QStringLiteral(":/Styles/ModernGray/components/arrow_down-") +
                                       QLatin1String(state) + QStringLiteral(".svg"),
                                   &arrow))
        << state;

  // Another family's style unpolishes every widget first.
  StyleTest::install(new OrbelStyle, 1.0);
  EXPECT_EQ(button.font().weight(), 50);
  EXPECT_EQ(combo.font().weight(), 50);
  EXPECT_EQ(spin.alignment(), Qt::AlignLeft | Qt::AlignVCenter);
  EXPECT_EQ(doubleSpin.alignment(), Qt::AlignLeft | Qt::AlignVCenter);
  EXPECT_FALSE(group.isFlat());
}

TEST_F(ModernStyleTest, MetricsAtTwoScales)
{
  struct Row
  {
    QStyle::PixelMetric metric;
    const char* shape; // null: no widget
    int atOne, atOneAndHalf;
  };
  const Row rows[] = {
      {QStyle::PM_ScrollBarExtent, "", 12, 16},          {QStyle::PM_ScrollBarExtent, "ScrollMini", 10, 13},
      {QStyle::PM_ScrollBarExtent, "ScrollMidi", 10, 13}, {QStyle::PM_ScrollBarSliderMin, nullptr, 25, 37},
      {QStyle::PM_SliderThickness, nullptr, 15, 22},     {QStyle::PM_SliderLength, nullptr, 13, 19},
      {QStyle::PM_SliderControlThickness, nullptr, 13, 19}, {QStyle::PM_SpinBoxFrameWidth, nullptr, 2, 2},
      {QStyle::PM_TabBarTabHSpace, nullptr, 24, 24},     {QStyle::PM_TabBarTabVSpace, nullptr, -1, -1},
      {QStyle::PM_TabBarTabOverlap, nullptr, 3, 3},      {QStyle::PM_ToolBarHandleExtent, nullptr, 6, 6},
      {QStyle::PM_DockWidgetHandleExtent, nullptr, 20, 20}, {QStyle::PM_SplitterWidth, nullptr, 1, 1},
      {QStyle::PM_ToolBarFrameWidth, "TopBar", 0, 0},    {QStyle::PM_ToolBarFrameWidth, "", 1, 1},
      {QStyle::PM_ToolBarIconSize, nullptr, 29, 29},     {QStyle::PM_CheckBoxLabelSpacing, nullptr, 8, 8},
      {QStyle::PM_TitleBarHeight, nullptr, 30, 30},      {QStyle::PM_TabBarIconSize, nullptr, 12, 12},
      {QStyle::PM_SizeGripSize, nullptr, 7, 7}, // the 12-pixel grip image less 5
      {QStyle::PM_ButtonMargin, nullptr, 6, 9},          // the skinned style's, scaled there
  };
  for (double s : {1.0, 1.5}) {
    ModernStyle style;
    style.setScale(s);
    for (const Row& row : rows) {
      QWidget widget;
      if (row.shape)
        widget.setProperty("orbelShape", QLatin1String(row.shape));
      EXPECT_EQ(style.pixelMetric(row.metric, nullptr, row.shape ? &widget : nullptr),
                s == 1.0 ? row.atOne : row.atOneAndHalf)
          << row.metric << " at " << s << " " << (row.shape ? row.shape : "-");
    }
    QStyleOptionTab tab;
    tab.shape = QTabBar::RoundedNorth;
    EXPECT_EQ(style.pixelMetric(QStyle::PM_TabBarTabVSpace, &tab), int(12 * s));
    EXPECT_EQ(style.pixelMetric(QStyle::PM_TabBarTabOverlap, &tab), 2);
    tab.shape = QTabBar::TriangularWest;
    EXPECT_EQ(style.pixelMetric(QStyle::PM_TabBarTabVSpace, &tab), int(6 * s));
    EXPECT_EQ(style.pixelMetric(QStyle::PM_TabBarTabOverlap, &tab), 1);
    const QStyleOptionSlider slider = sliderOption(Qt::Horizontal, QRect(0, 0, 100, 20), 0);
    EXPECT_EQ(style.pixelMetric(QStyle::PM_SliderSpaceAvailable, &slider), 100 - int(13 * s));
  }
}

TEST_F(ModernStyleTest, OwnMetrics)
{
  ModernStyle style;
  style.setScale(1.5);
  const auto own = [&style](int n, const QStyleOption* option = nullptr) {
    return style.pixelMetric(QStyle::PixelMetric(QStyle::PM_CustomBase + n), option);
  };
  const int expected[] = {20, 2, 2, 0, 0, 0, 0, 1, 1, 1, 3, 65, 65, 35, 36, 233, 14, 22, 60, 64, 64, 70, 70, 62,
                          23, 20, 82, 5};
  for (int n = 1; n <= 28; ++n)
    EXPECT_EQ(own(n), expected[n - 1]) << n;
  QStyleOptionProgressBar bar;
  for (const auto& [width, quarter] : {std::pair{203, 51}, {202, 51}, {201, 50}, {0, 0}}) {
    bar.rect = QRect(0, 0, width, 10);
    EXPECT_EQ(own(27, &bar), quarter) << width;
  }
}

TEST_F(ModernStyleTest, ContentsSizes)
{
  ModernStyle style;
  style.setScale(1.5);
  QStyleOptionButton push;
  QPushButton button(QStringLiteral("Go"));
  const QSize pushSize = style.sizeFromContents(QStyle::CT_PushButton, &push, QSize(10, 10), &button);
  EXPECT_EQ(pushSize, QSize(114, 37));
  EXPECT_EQ(style.sizeFromContents(QStyle::CT_PushButton, &push, QSize(200, 10), &button).width(),
            int(200 + 15) + 30);

  QStyleOptionComboBox comboOption;
  QComboBox combo;
  const QSize comboBase = style.QCommonStyle::sizeFromContents(QStyle::CT_ComboBox, &comboOption, QSize(40, 10));
  EXPECT_EQ(style.sizeFromContents(QStyle::CT_ComboBox, &comboOption, QSize(40, 10), &combo),
            QSize(comboBase.width(), 35));
  combo.setProperty("fixedWidthTwinCombo", true);
  EXPECT_EQ(style.sizeFromContents(QStyle::CT_ComboBox, &comboOption, QSize(40, 10), &combo).width(),
            comboBase.width() + 30);

  QStyleOptionSpinBox spinOption;
  EXPECT_EQ(style.sizeFromContents(QStyle::CT_SpinBox, &spinOption, QSize(10, 10)), QSize(93, 35));
  EXPECT_EQ(style.sizeFromContents(QStyle::CT_SpinBox, &spinOption, QSize(150, 10)).width(),
            style.QCommonStyle::sizeFromContents(QStyle::CT_SpinBox, &spinOption, QSize(150, 10)).width());

  QStyleOptionHeader header;
  EXPECT_EQ(style.sizeFromContents(QStyle::CT_HeaderSection, &header, QSize(30, 5)).height(), 24);

  QStyleOptionMenuItem separator;
  separator.menuItemType = QStyleOptionMenuItem::Separator;
  EXPECT_EQ(style.sizeFromContents(QStyle::CT_MenuItem, &separator, QSize(10, 10)).height(), 3);
  separator.text = QStringLiteral("Group");
  EXPECT_EQ(style.sizeFromContents(QStyle::CT_MenuItem, &separator, QSize(10, 10)).height(),
            QFontMetrics(separator.font).lineSpacing() + 1);

  // Scroll bars, at scale 1: extent 12, shortest slider 25, borders trimmed.
  style.setScale(1.0);
  QScrollBar bar;
  const QStyleOptionSlider horizontal = sliderOption(Qt::Horizontal, QRect(), 0);
  const QStyleOptionSlider vertical = sliderOption(Qt::Vertical, QRect(), 0);
  EXPECT_EQ(style.sizeFromContents(QStyle::CT_ScrollBar, &horizontal, QSize(), &bar), QSize(25, 12));
  bar.setProperty("noDownBorder", true);
  EXPECT_EQ(style.sizeFromContents(QStyle::CT_ScrollBar, &horizontal, QSize(), &bar), QSize(25, 11));
  bar.setProperty("noScrollLeftBorder", true);
  EXPECT_EQ(style.sizeFromContents(QStyle::CT_ScrollBar, &vertical, QSize(), &bar), QSize(11, 25));
  bar.setProperty("noScrollRightBorder", true);
  EXPECT_EQ(style.sizeFromContents(QStyle::CT_ScrollBar, &vertical, QSize(), &bar), QSize(10, 25));
}

TEST_F(ModernStyleTest, SpinBoxAndComboBoxSubControls)
{
  ModernStyle style;
  QStyleOptionSpinBox spin;
  spin.rect = QRect(0, 0, 80, 24);
  spin.frame = true;
  spin.subControls = QStyle::SC_SpinBoxUp | QStyle::SC_SpinBoxDown | QStyle::SC_SpinBoxFrame |
                     QStyle::SC_SpinBoxEditField;
  QSpinBox widget;
  for (auto sc : {QStyle::SC_SpinBoxUp, QStyle::SC_SpinBoxDown, QStyle::SC_SpinBoxFrame})
    EXPECT_EQ(style.subControlRect(QStyle::CC_SpinBox, &spin, sc, &widget), spin.rect) << sc;
  EXPECT_EQ(style.subControlRect(QStyle::CC_SpinBox, &spin, QStyle::SC_SpinBoxEditField, &widget),
            QRect(QPoint(2, 0), QPoint(77, 21)));

  widget.setProperty("SpinBoxDownArrow", true);
  EXPECT_TRUE(style.subControlRect(QStyle::CC_SpinBox, &spin, QStyle::SC_SpinBoxUp, &widget).isEmpty());
  EXPECT_EQ(style.subControlRect(QStyle::CC_SpinBox, &spin, QStyle::SC_SpinBoxDown, &widget),
            QRect(79 - 16 - 2 + 2, 0, 24, 24));
  EXPECT_EQ(style.subControlRect(QStyle::CC_SpinBox, &spin, QStyle::SC_SpinBoxEditField, &widget),
            QRect(QPoint(8, 0), QPoint(61, 21)));
  EXPECT_EQ(style.hitTestComplexControl(QStyle::CC_SpinBox, &spin, QPoint(70, 10), &widget), QStyle::SC_SpinBoxDown);
  EXPECT_EQ(style.hitTestComplexControl(QStyle::CC_SpinBox, &spin, QPoint(5, 10), &widget), QStyle::SC_SpinBoxFrame);
  spin.direction = Qt::RightToLeft;
  EXPECT_EQ(style.subControlRect(QStyle::CC_SpinBox, &spin, QStyle::SC_SpinBoxEditField, &widget),
            QRect(QPoint(18, 0), QPoint(71, 21)));

  style.setScale(1.5);
  QStyleOptionComboBox combo;
  combo.rect = QRect(0, 0, 100, 30);
  const int f = style.pixelMetric(QStyle::PM_DefaultFrameWidth);
  EXPECT_EQ(style.subControlRect(QStyle::CC_ComboBox, &combo, QStyle::SC_ComboBoxArrow),
            QRect(QPoint(99 - 24, 2), QPoint(98, 27)));
  EXPECT_EQ(style.subControlRect(QStyle::CC_ComboBox, &combo, QStyle::SC_ComboBoxEditField),
            QRect(QPoint(f, f), QPoint(99 - 24, 29 - f)));
  EXPECT_EQ(style.subControlRect(QStyle::CC_ComboBox, &combo, QStyle::SC_ComboBoxFrame), combo.rect);
  combo.direction = Qt::RightToLeft;
  EXPECT_EQ(style.subControlRect(QStyle::CC_ComboBox, &combo, QStyle::SC_ComboBoxArrow),
            QRect(QPoint(1, 2), QPoint(24, 27)));
}

TEST_F(ModernStyleTest, ScrollBarRunsOverItsWholeLengthAndSliderHandleIsASquare)
{
  ModernStyle style;
  QStyleOptionSlider bar = sliderOption(Qt::Horizontal, QRect(0, 0, 200, 12), 0);
  EXPECT_TRUE(style.subControlRect(QStyle::CC_ScrollBar, &bar, QStyle::SC_ScrollBarAddLine).isEmpty());
  EXPECT_TRUE(style.subControlRect(QStyle::CC_ScrollBar, &bar, QStyle::SC_ScrollBarSubLine).isEmpty());
  EXPECT_EQ(style.subControlRect(QStyle::CC_ScrollBar, &bar, QStyle::SC_ScrollBarGroove), bar.rect);
  // Page 10 of 110 over 200 pixels: 18, raised to the shortest slider 25.
  EXPECT_EQ(style.subControlRect(QStyle::CC_ScrollBar, &bar, QStyle::SC_ScrollBarSlider),
            QRect(QPoint(0, 1), QPoint(24, 10)));
  bar.sliderPosition = 100;
  EXPECT_EQ(style.subControlRect(QStyle::CC_ScrollBar, &bar, QStyle::SC_ScrollBarSlider),
            QRect(QPoint(175, 1), QPoint(199, 10)));
  bar.direction = Qt::RightToLeft;
  EXPECT_EQ(style.subControlRect(QStyle::CC_ScrollBar, &bar, QStyle::SC_ScrollBarSlider),
            QRect(QPoint(0, 1), QPoint(24, 10)));
  bar.state = QStyle::State_None;
  EXPECT_TRUE(style.subControlRect(QStyle::CC_ScrollBar, &bar, QStyle::SC_ScrollBarSlider).isEmpty());
  QStyleOptionSlider vertical = sliderOption(Qt::Vertical, QRect(0, 0, 12, 200), 50);
  EXPECT_EQ(style.subControlRect(QStyle::CC_ScrollBar, &vertical, QStyle::SC_ScrollBarSlider),
            QRect(QPoint(1, 88), QPoint(10, 112)));

  QStyleOptionSlider slider = sliderOption(Qt::Horizontal, QRect(10, 5, 113, 20), 100);
  EXPECT_EQ(style.subControlRect(QStyle::CC_Slider, &slider, QStyle::SC_SliderGroove),
            QRect(QPoint(10, 5), QPoint(122, 19)));
  EXPECT_EQ(style.subControlRect(QStyle::CC_Slider, &slider, QStyle::SC_SliderHandle), QRect(110, 6, 13, 13));
  slider.orientation = Qt::Vertical;
  slider.rect = QRect(0, 0, 20, 113);
  slider.sliderPosition = 0;
  EXPECT_EQ(style.subControlRect(QStyle::CC_Slider, &slider, QStyle::SC_SliderGroove),
            QRect(QPoint(0, 0), QPoint(14, 112)));
  EXPECT_EQ(style.subControlRect(QStyle::CC_Slider, &slider, QStyle::SC_SliderHandle), QRect(1, 0, 13, 13));
}

TEST_F(ModernStyleTest, SubElementRectangles)
{
  ModernStyle style;
  QWidget parent;
  QHeaderView header(Qt::Horizontal, &parent);
  QStyleOptionHeader headerOption;
  headerOption.rect = QRect(0, 0, 60, 20);
  const QRect base = style.QCommonStyle::subElementRect(QStyle::SE_HeaderLabel, &headerOption, &header);
  EXPECT_EQ(style.subElementRect(QStyle::SE_HeaderLabel, &headerOption, &header), base.adjusted(1, 0, -1, 0));
  parent.setProperty("noDownBorder", true);
  EXPECT_EQ(style.subElementRect(QStyle::SE_HeaderLabel, &headerOption, &header), base.adjusted(1, -4, -1, 0));

  QStyleOptionTabWidgetFrame frame;
  frame.rect = QRect(0, 0, 100, 80);
  frame.lineWidth = 1;
  QWidget tabWidget;
  const QRect pane = style.QCommonStyle::subElementRect(QStyle::SE_TabWidgetTabPane, &frame, &tabWidget);
  EXPECT_EQ(style.subElementRect(QStyle::SE_TabWidgetTabContents, &frame, &tabWidget), pane.adjusted(2, 2, -2, -2));
  tabWidget.setProperty("rawDialogTabs", true);
  EXPECT_EQ(style.subElementRect(QStyle::SE_TabWidgetTabContents, &frame, &tabWidget), pane.adjusted(0, 2, 0, -2));
  tabWidget.setProperty("orbelShape", QStringLiteral("ScrollOver"));
  EXPECT_EQ(style.subElementRect(QStyle::SE_TabWidgetTabContents, &frame, &tabWidget), pane.adjusted(0, 1, 0, 0));
  frame.lineWidth = 0;
  EXPECT_EQ(style.subElementRect(QStyle::SE_TabWidgetTabContents, &frame, &tabWidget), pane);
  QStyleOption plain;
  plain.rect = QRect(0, 0, 100, 80);
  EXPECT_TRUE(style.subElementRect(QStyle::SE_TabWidgetTabContents, &plain).isNull());

  plain.rect = QRect(10, 10, 50, 30);
  plain.state = QStyle::State_Horizontal;
  EXPECT_EQ(style.subElementRect(QStyle::SE_ToolBarHandle, &plain), QRect(QPoint(11, 11), QPoint(15, 38)));
  plain.state = QStyle::State_None;
  EXPECT_EQ(style.subElementRect(QStyle::SE_ToolBarHandle, &plain), QRect(QPoint(11, 11), QPoint(58, 15)));

  StyleTest::install(new ModernGray, 2.0);
  QStyleOptionComplex complex;
  complex.rect = QRect(5, 5, 100, 100);
  EXPECT_EQ(style.subElementRect(QStyle::SubElement(QStyle::SE_CustomBase + 10), &complex), QRect(51, 5, 14, 14));
}

TEST_F(ModernStyleTest, HintsAndCutCornerMask)
{
  ModernStyle style;
  EXPECT_EQ(style.styleHint(QStyle::SH_ScrollBar_LeftClickAbsolutePosition), 1);
  EXPECT_EQ(style.styleHint(QStyle::SH_ToolButton_PopupDelay), 400);

  EXPECT_TRUE(style.cutCornerRegion(QRect()).isEmpty());
  const QRegion octagon = style.cutCornerRegion(QRect(40, 40, 40, 30));
  EXPECT_EQ(octagon.boundingRect(), QRect(0, 0, 40, 30));
  for (QPoint out : {QPoint(0, 0), QPoint(39, 0), QPoint(0, 29), QPoint(39, 29), QPoint(3, 3)})
    EXPECT_FALSE(octagon.contains(out)) << out.x() << "," << out.y();
  for (QPoint in : {QPoint(8, 1), QPoint(20, 15), QPoint(1, 9), QPoint(31, 1)})
    EXPECT_TRUE(octagon.contains(in)) << in.x() << "," << in.y();

  QStyleHintReturnMask mask;
  mask.region = QRegion(0, 0, 3, 3);
  QStyleOption frame;
  frame.rect = QRect(0, 0, 40, 30);
  EXPECT_EQ(style.styleHint(QStyle::SH_WindowFrame_Mask, &frame, nullptr, &mask), 1);
  EXPECT_EQ(mask.region, QRegion(0, 0, 3, 3));
  QStyleOptionTitleBar title;
  title.rect = QRect(40, 40, 40, 30);
  EXPECT_EQ(style.styleHint(QStyle::SH_WindowFrame_Mask, &title, nullptr, &mask), 1);
  EXPECT_EQ(mask.region, octagon);
}

TEST_F(ModernStyleTest, DrawingHelpers)
{
  StyleTest::install(new ModernStyle, 1.0);
  auto* style = static_cast<ModernStyle*>(Style::installedOrbelStyle());
  const QString arrow = QStringLiteral(":/Styles/ModernStyle/components/arrow_down-normal.svg");
  QPixmapCache::clear();
  const auto lightened = [&] {
    QImage image(30, 30, QImage::Format_ARGB32_Premultiplied);
    image.fill(Qt::transparent);
    QPainter painter(&image);
    style->drawLightenedPixmap(&painter, arrow, 150, 15, 15);
    return image;
  };
  const QImage first = lightened();
  const QImage second = lightened();
  EXPECT_EQ(first, second);
  // The arrow's dark grey (0x50) made lighter, centred at (15, 15).
  const QColor tip = first.pixelColor(15, 13);
  EXPECT_GT(tip.alpha(), 200);
  EXPECT_GT(tip.red(), 0x50 + 20);
  EXPECT_EQ(first.pixelColor(2, 2).alpha(), 0);
  QImage none(10, 10, QImage::Format_ARGB32);
  none.fill(Qt::transparent);
  {
    QPainter painter(&none);
    style->drawLightenedPixmap(&painter, QStringLiteral(":/no/such.svg"), 150, 5, 5);
  }
  EXPECT_EQ(none.pixelColor(5, 5).alpha(), 0);

  QStyleOptionComplex option;
  option.rect = QRect(0, 0, 40, 20);
  QImage ring(40, 20, QImage::Format_ARGB32);
  ring.fill(Qt::transparent);
  {
    QPainter painter(&ring);
    painter.setPen(Qt::red);
    style->drawFocusRing(&option, &painter);
    EXPECT_EQ(ring.pixelColor(20, 1).alpha(), 0) << "no focus, no ring";
    option.state = QStyle::State_HasFocus;
    style->drawFocusRing(&option, &painter);
    EXPECT_EQ(painter.pen().color(), QColor(Qt::red));
    EXPECT_EQ(painter.opacity(), 1.0);
    EXPECT_FALSE(painter.testRenderHint(QPainter::Antialiasing));
  }
  EXPECT_GT(ring.pixelColor(20, 1).alpha(), 0);
  EXPECT_EQ(ring.pixelColor(20, 10).alpha(), 0);

  // Left half: the disc's left side filled, the right side untouched.
  QImage disc(20, 20, QImage::Format_ARGB32);
  for (bool left : {true, false}) {
    disc.fill(Qt::transparent);
    QPainter painter(&disc);
    style->drawHalfDiscHandle(&painter, QRect(0, 0, 20, 20), left);
    EXPECT_FALSE(painter.testRenderHint(QPainter::Antialiasing));
    painter.end();
    EXPECT_EQ(disc.pixelColor(left ? 5 : 15, 10).alpha(), 255) << left;
    EXPECT_EQ(disc.pixelColor(left ? 15 : 5, 10).alpha(), 0) << left;
  }
}

}  // namespace file_ModernStyleTest
