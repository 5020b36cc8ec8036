// Control drawing of the modern styles: the scroll bar's capsule slider
// without arrow buttons, rounded tabs that open onto their pane, the tab
// layout, menus, headers, combo-box labels, shaped frames and the own
// controls, checked on the pixels drawn in the extended palette's colours.

#include "DistinctModernStyle.h"
#include "StyleTestSupport.h"

#include "gui/OrbelStyledPushBTab.h"
#include "gui/colorButton.h"
#include "style/ExtendedPalette.h"
#include "style/ModernStyle.h"
#include "style/StyleDrawing.h"
#include "style/StyleElements.h"

#include <QApplication>
#include <QFrame>
#include <QImage>
#include <QPainter>
#include <QStyleOption>
#include <QTabBar>
#include <QWidget>

#include <gtest/gtest.h>

#include <functional>

namespace file_ModernStyleControlTest {

namespace Style = Orbel::Style;
using Style::ModernStyle;
using Style::OrbelStyle;
using StyleTest::DistinctModernStyle;

namespace {

constexpr QRgb kBackdrop = 0xff102030;

class ModernStyleControlTest : public StyleTest::DistinctModernStyleTest
{
protected:
  QImage draw(QStyle::ControlElement element, const QStyleOption* option, const QWidget* widget = nullptr,
              QSize size = QSize(40, 40), const QFont* font = nullptr) const
  {
    QImage image(size, QImage::Format_ARGB32);
    image.fill(kBackdrop);
    QPainter painter(&image);
    if (font)
      painter.setFont(*font);
    style->drawControl(element, option, &painter, widget);
    return image;
  }
};

using StyleTest::count;

bool blank(const QImage& image)
{
  return count(image, image.rect(), [](QRgb p) { return p != kBackdrop; }) == 0;
}

QPalette greyPalette()
{
  QPalette palette;
  for (auto group : {QPalette::Active, QPalette::Inactive, QPalette::Disabled}) {
    palette.setColor(group, QPalette::Window, QColor(200, 200, 200));
    palette.setColor(group, QPalette::Midlight, QColor(150, 150, 150));
  }
  return palette;
}

TEST_F(ModernStyleControlTest, ScrollBarHasNoArrowButtonsAndACapsuleSliderLitByState)
{
  QStyleOptionSlider bar;
  bar.rect = QRect(0, 0, 60, 12);
  bar.orientation = Qt::Horizontal;
  bar.state = QStyle::State_Enabled | QStyle::State_MouseOver | QStyle::State_Sunken;
  EXPECT_TRUE(blank(draw(QStyle::CE_ScrollBarAddLine, &bar)));
  EXPECT_TRUE(blank(draw(QStyle::CE_ScrollBarSubLine, &bar)));

  const QColor slider = DistinctModernStyle::roleColour(Style::ScrollSliderColor);
  const QStyle::State on = QStyle::State_Enabled;
  const struct
  {
    QStyle::State state;
    QColor fill;
  } rows[] = {
      {on, slider},
      {on | QStyle::State_MouseOver, slider.lighter(110)},
      {on | QStyle::State_MouseOver | QStyle::State_Sunken, slider.lighter(120)},
      {on | QStyle::State_MouseOver | QStyle::State_On, slider.lighter(120)},
      // Pressed without the mouse over it: not lit.
      {on | QStyle::State_Sunken, slider},
  };
  for (const auto& row : rows) {
    bar.state = row.state;
    const QImage image = draw(QStyle::CE_ScrollBarSlider, &bar, nullptr, QSize(60, 12));
    EXPECT_EQ(image.pixel(30, 6), row.fill.rgba()) << int(row.state);
    // The frame runs one pixel below the top edge.
    EXPECT_EQ(image.pixel(30, 1), own(Style::SliderFrame));
    EXPECT_EQ(image.pixel(30, 0), kBackdrop);
  }

  // A vertical bar without its left border takes the slider to the edge.
  bar.orientation = Qt::Vertical;
  bar.rect = QRect(0, 0, 12, 60);
  bar.state = on;
  QWidget widget;
  EXPECT_EQ(draw(QStyle::CE_ScrollBarSlider, &bar, &widget, QSize(12, 60)).pixel(0, 30), kBackdrop);
  widget.setProperty("noScrollLeftBorder", true);
  EXPECT_EQ(draw(QStyle::CE_ScrollBarSlider, &bar, &widget, QSize(12, 60)).pixel(0, 30), own(Style::SliderFrame));
}

TEST_F(ModernStyleControlTest, TabShapeOverlapsItsNeighbourUnlessLastAndClosesOntoThePane)
{
  // For each shape: a point on the pane-side edge, the point beyond it, and
  // a point on the far end along the bar.
  const struct
  {
    const char* name;
    QTabBar::Shape shape;
    QPoint edge, beyond, far;
  } rows[] = {
      {"North", QTabBar::RoundedNorth, {15, 28}, {15, 29}, {29, 14}},
      {"South", QTabBar::RoundedSouth, {15, 1}, {15, 0}, {29, 14}},
      {"West", QTabBar::TriangularWest, {28, 15}, {29, 15}, {14, 29}},
      {"East", QTabBar::RoundedEast, {1, 15}, {0, 15}, {14, 29}},
  };
  for (const auto& row : rows) {
    QStyleOptionTab tab;
    tab.rect = QRect(0, 0, 30, 30);
    tab.shape = row.shape;
    tab.state = QStyle::State_Enabled;
    tab.position = QStyleOptionTab::Middle;
    const QImage middle = draw(QStyle::CE_TabBarTabShape, &tab, nullptr, QSize(30, 30));
    EXPECT_EQ(middle.pixel(row.edge), own(Style::TabLineHighlight)) << row.name;
    EXPECT_EQ(middle.pixel(row.beyond), kBackdrop) << row.name;
    EXPECT_EQ(middle.pixel(row.far), own(Style::TabShadow)) << row.name;
    tab.position = QStyleOptionTab::End;
    const QImage last = draw(QStyle::CE_TabBarTabShape, &tab, nullptr, QSize(30, 30));
    EXPECT_EQ(last.pixel(row.far), own(Style::TabLineShadow)) << row.name;
  }
}

TEST_F(ModernStyleControlTest, SelectedTabOpensOntoThePaneInItsActiveColour)
{
  QStyleOptionTab tab;
  tab.rect = QRect(0, 0, 30, 30);
  tab.shape = QTabBar::RoundedNorth;
  tab.state = QStyle::State_Enabled | QStyle::State_Selected;
  tab.position = QStyleOptionTab::Middle;
  const QImage plain = draw(QStyle::CE_TabBarTabShape, &tab, nullptr, QSize(30, 30));
  EXPECT_EQ(plain.pixel(15, 28), own(Style::ActiveTabHeaderColor));
  EXPECT_EQ(plain.pixel(15, 15), own(Style::ActiveTabHeaderColor));
  // The edge line stops a pixel short of the tab's sides.
  EXPECT_NE(plain.pixel(0, 28), own(Style::ActiveTabHeaderColor));

  const struct
  {
    const char* name;
    QVariant property;
    QRgb fill;
  } rows[] = {
      {"own colour", QColor(Qt::magenta), QColor(Qt::magenta).rgba()},
      {"invalid variant", QVariant(), own(Style::ActiveTabHeaderColor)},
      {"invalid colour", QColor(), own(Style::ActiveTabHeaderColor)},
  };
  for (const auto& row : rows) {
    QWidget bar;
    bar.setProperty("ActiveTabColor", row.property);
    const QImage image = draw(QStyle::CE_TabBarTabShape, &tab, &bar, QSize(30, 30));
    EXPECT_EQ(image.pixel(15, 15), row.fill) << row.name;
    EXPECT_EQ(image.pixel(15, 28), row.fill) << row.name;
  }
}

TEST_F(ModernStyleControlTest, SelectedTabShowsTheBarsTextReelidedForTheBoldFont)
{
  QTabBar bar;
  bar.addTab(QStringLiteral("Selected tab"));
  bar.setElideMode(Qt::ElideRight);
  QStyleOptionTab tab;
  tab.rect = QRect(0, 0, 150, 24);
  tab.shape = QTabBar::RoundedNorth;
  tab.state = QStyle::State_Enabled | QStyle::State_Selected;
  tab.position = QStyleOptionTab::OnlyOneTab;
  tab.palette = QApplication::palette();
  tab.text = QStringLiteral("Sel\u2026");
  const QImage fromBar = draw(QStyle::CE_TabBarTab, &tab, &bar, QSize(150, 24));
  EXPECT_NE(fromBar, draw(QStyle::CE_TabBarTab, &tab, nullptr, QSize(150, 24)));
  tab.text = QStringLiteral("Selected tab");
  EXPECT_EQ(fromBar, draw(QStyle::CE_TabBarTab, &tab, nullptr, QSize(150, 24)));
}

TEST_F(ModernStyleControlTest, TabLayoutPlacesTextBetweenTheButtonsAndCentresTheIcon)
{
  QPixmap square(16, 16);
  square.fill(Qt::red);
  const QIcon icon(square);
  const auto corners = [](int l, int t, int r, int b) { return QRect(QPoint(l, t), QPoint(r, b)); };
  // At scale 1: u = 4, half the vertical space 6, no vertical shift.
  const struct
  {
    const char* name;
    QTabBar::Shape shape;
    QRect rect;
    Qt::LayoutDirection direction;
    QSize leftButton;
    bool withIcon;
    bool iconAtLeft;
    QRect text;
    QRect icon;
  } rows[] = {
      {"plain", QTabBar::RoundedNorth, QRect(10, 5, 100, 30), Qt::LeftToRight, QSize(), false, false,
       corners(14, -1, 105, 40), QRect()},
      {"left button", QTabBar::RoundedNorth, QRect(10, 5, 100, 30), Qt::LeftToRight, QSize(16, 16), false, false,
       corners(34, -1, 105, 40), QRect()},
      {"left button mirrored", QTabBar::RoundedNorth, QRect(10, 5, 100, 30), Qt::RightToLeft, QSize(16, 16), false,
       false, corners(14, -1, 85, 40), QRect()},
      {"centred icon", QTabBar::RoundedNorth, QRect(10, 5, 100, 30), Qt::LeftToRight, QSize(), true, false,
       corners(34, -1, 105, 40), QRect(51, 12, 16, 16)},
      {"icon at the left", QTabBar::RoundedNorth, QRect(10, 5, 100, 30), Qt::LeftToRight, QSize(), true, true,
       corners(34, -1, 105, 40), QRect(14, 12, 16, 16)},
      {"vertical", QTabBar::RoundedWest, QRect(0, 0, 30, 100), Qt::LeftToRight, QSize(), false, false,
       corners(4, -6, 95, 35), QRect()},
  };
  for (const auto& row : rows) {
    QWidget parent;
    parent.setProperty("leftTabHeaderIcon", row.iconAtLeft);
    QWidget bar(&parent);
    QStyleOptionTab tab;
    tab.rect = row.rect;
    tab.shape = row.shape;
    tab.direction = row.direction;
    tab.state = QStyle::State_Enabled;
    tab.leftButtonSize = row.leftButton;
    tab.iconSize = QSize(16, 16);
    if (row.withIcon)
      tab.icon = icon;
    QRect text, iconRect;
    ModernStyle::tabLayout(style, &tab, &bar, &text, &iconRect);
    EXPECT_EQ(text, row.text) << row.name;
    EXPECT_EQ(iconRect, row.icon) << row.name;
    EXPECT_EQ(style->subElementRect(QStyle::SE_TabBarTabText, &tab, &bar), row.text) << row.name;
  }
}

TEST_F(ModernStyleControlTest, MenuSeparatorLineRunsBesideItsText)
{
  QStyleOptionMenuItem item;
  item.rect = QRect(0, 0, 200, 15);
  item.menuItemType = QStyleOptionMenuItem::Separator;
  item.text = QStringLiteral("Group");
  item.state = QStyle::State_Enabled;
  const int m = 5;
  const int textWidth = item.fontMetrics.horizontalAdvance(item.text) + m;
  const QRgb splitter = own(Style::MenuAndComboboxSplittersColor);
  const auto span = [&](const QImage& image) {
    int first = -1, last = -1;
    for (int x = 0; x < image.width(); ++x)
      if (image.pixel(x, 7) == splitter) {
        if (first < 0)
          first = x;
        last = x;
      }
    return std::make_pair(first, last);
  };
  EXPECT_EQ(span(draw(QStyle::CE_MenuItem, &item, nullptr, QSize(200, 15))),
            std::make_pair(m + textWidth, 199 - m + 2));
  item.direction = Qt::RightToLeft;
  EXPECT_EQ(span(draw(QStyle::CE_MenuItem, &item, nullptr, QSize(200, 15))),
            std::make_pair(m, 199 - (textWidth + m) + 2));
  item.text.clear();
  EXPECT_EQ(span(draw(QStyle::CE_MenuItem, &item, nullptr, QSize(200, 15))), std::make_pair(m, 199 - m + 2));
}

TEST_F(ModernStyleControlTest, CheckableMenuItemsShowABoxBehindTheIconOrACheckMark)
{
  QPixmap empty(16, 16);
  empty.fill(Qt::transparent);
  QStyleOptionMenuItem item;
  item.rect = QRect(0, 0, 120, 22);
  item.menuItemType = QStyleOptionMenuItem::Normal;
  item.checkType = QStyleOptionMenuItem::NonExclusive;
  item.maxIconWidth = 16;
  item.state = QStyle::State_Enabled;
  item.palette = greyPalette();
  item.icon = QIcon(empty);
  const QColor window(200, 200, 200);
  const QColor highlight = DistinctModernStyle::roleColour(Style::ToolButtonHighlight);

  item.checked = false;
  EXPECT_EQ(draw(QStyle::CE_MenuItem, &item, nullptr, QSize(120, 22)).pixel(8, 11), window.lighter(103).rgba());
  item.checked = true;
  const QImage boxed = draw(QStyle::CE_MenuItem, &item, nullptr, QSize(120, 22));
  EXPECT_EQ(boxed.pixel(8, 11), Style::mixColors(window, highlight, 85).rgba());
  EXPECT_EQ(boxed.pixel(1, 11), Style::mixColors(window, highlight, 40).rgba());

  // Without an icon the check mark is drawn instead, and only when checked.
  item.icon = QIcon();
  const QRect mark(2, 4, 13, 13);
  const auto marked = [&](const QImage& image) {
    return count(image, mark, [&](QRgb p) { return p != window.lighter(103).rgba(); });
  };
  EXPECT_GT(marked(draw(QStyle::CE_MenuItem, &item, nullptr, QSize(120, 22))), 0);
  item.checked = false;
  EXPECT_EQ(marked(draw(QStyle::CE_MenuItem, &item, nullptr, QSize(120, 22))), 0);
}

TEST_F(ModernStyleControlTest, HeaderWithNoDownBorderDrawsOnlyItsBottomAndRightLines)
{
  QStyleOptionHeader header;
  header.rect = QRect(0, 0, 40, 20);
  header.orientation = Qt::Horizontal;
  header.position = QStyleOptionHeader::OnlyOneSection;
  const QRgb border = own(Style::WindowBorder), base = own(Style::WindowBase);
  const struct
  {
    bool noDownBorder;
    QRgb left, innerLeft, top, bottom, right, centre;
  } rows[] = {
      {false, border, border, border, border, border, base},
      {true, base, base, base, border, border, base},
  };
  for (const auto& row : rows) {
    QWidget parent;
    parent.setProperty("noDownBorder", row.noDownBorder);
    QWidget view(&parent);
    const QImage image = draw(QStyle::CE_HeaderSection, &header, &view, QSize(40, 20));
    EXPECT_EQ(image.pixel(0, 10), row.left) << row.noDownBorder;
    EXPECT_EQ(image.pixel(1, 10), row.innerLeft) << row.noDownBorder;
    EXPECT_EQ(image.pixel(20, 0), row.top) << row.noDownBorder;
    EXPECT_EQ(image.pixel(20, 19), row.bottom) << row.noDownBorder;
    EXPECT_EQ(image.pixel(39, 10), row.right) << row.noDownBorder;
    EXPECT_EQ(image.pixel(20, 10), row.centre) << row.noDownBorder;
  }
}

TEST_F(ModernStyleControlTest, ComboBoxLabelDrawsTextOnlyWhenThereIsTextRoomAndNoEditor)
{
  const struct
  {
    const char* name;
    bool editable;
    const char* text;
    const char* placeholder;
    int width;
    bool drawn;
  } rows[] = {
      {"text", false, "Mode", "", 80, true},
      {"editable", true, "Mode", "", 80, false},
      {"empty without placeholder", false, "", "", 80, false},
      {"placeholder", false, "", "Choose", 80, true},
      {"narrow field", false, "", "Choose", 26, false},
  };
  for (const auto& row : rows) {
    QWidget combo;
    combo.setProperty("PlaceholderText", QString::fromLatin1(row.placeholder));
    QStyleOptionComboBox box;
    box.rect = QRect(0, 0, row.width, 22);
    box.editable = row.editable;
    box.currentText = QString::fromLatin1(row.text);
    box.state = QStyle::State_Enabled;
    const QRect field = style->subControlRect(QStyle::CC_ComboBox, &box, QStyle::SC_ComboBoxEditField, &combo);
    if (row.width < 80) {
      ASSERT_LE(field.width(), 8) << row.name;
    }
    const QImage image = draw(QStyle::CE_ComboBoxLabel, &box, &combo, QSize(row.width, 22));
    EXPECT_EQ(!blank(image), row.drawn) << row.name;
  }
}

TEST_F(ModernStyleControlTest, HiddenPlainLineDrawsNothingButAShadedOneStays)
{
  const struct
  {
    const char* name;
    QStyle::State state;
    bool needToHide;
    bool drawn;
  } rows[] = {
      {"plain", QStyle::State_None, false, true},
      {"plain hidden", QStyle::State_None, true, false},
      {"sunken hidden", QStyle::State_Sunken, true, true},
  };
  for (const auto& row : rows) {
    QWidget line;
    line.setProperty("needToHide", row.needToHide);
    QStyleOptionFrame frame;
    frame.rect = QRect(0, 0, 40, 10);
    frame.frameShape = QFrame::HLine;
    frame.lineWidth = 1;
    frame.state = row.state;
    EXPECT_EQ(!blank(draw(QStyle::CE_ShapedFrame, &frame, &line, QSize(40, 10))), row.drawn) << row.name;
  }
}

TEST_F(ModernStyleControlTest, PushButtonLabelHighlightsTextOfLitEnabledButtons)
{
  QPalette palette;
  for (auto group : {QPalette::Active, QPalette::Inactive, QPalette::Disabled}) {
    palette.setColor(group, QPalette::ButtonText, Qt::red);
    palette.setColor(group, QPalette::HighlightedText, Qt::green);
  }
  QFont font;
  font.setPixelSize(24);
  font.setBold(true);
  const QStyle::State on = QStyle::State_Enabled;
  const struct
  {
    QStyle::State state;
    bool highlighted;
  } rows[] = {
      {on, false},
      {on | QStyle::State_MouseOver, true},
      {on | QStyle::State_On, true},
      {on | QStyle::State_Sunken, true},
      {QStyle::State_MouseOver, false},
  };
  for (const auto& row : rows) {
    QStyleOptionButton button;
    button.rect = QRect(0, 0, 60, 30);
    button.text = QStringLiteral("MW");
    button.palette = palette;
    button.state = row.state;
    const QImage image = draw(QStyle::CE_PushButtonLabel, &button, nullptr, QSize(60, 30), &font);
    const int green = count(image, image.rect(), [](QRgb p) { return p == QColor(Qt::green).rgba(); });
    EXPECT_EQ(green > 0, row.highlighted) << int(row.state);
  }
}

TEST_F(ModernStyleControlTest, ColourButtonFillsByLookColourAndState)
{
  QPixmap pattern(8, 8);
  pattern.fill(Qt::magenta);
  const QRect inner(8, 8, 24, 8);
  const auto all = [&](const QImage& image, QRgb colour) {
    return count(image, inner, [&](QRgb p) { return p != colour; }) == 0;
  };
  const QRgb blue = QColor(Qt::blue).rgba(), magenta = QColor(Qt::magenta).rgba();
  colorButton button;
  QPalette palette = button.palette();
  palette.setColor(QPalette::Window, QColor(200, 200, 200));
  button.setPalette(palette);
  const struct
  {
    const char* name;
    bool framed;
    int alpha;
    bool enabled;
    std::function<bool(const QImage&)> check;
  } rows[] = {
      {"plain colour", false, 255, true, [&](const QImage& i) { return all(i, blue); }},
      {"framed colour", true, 255, true, [&](const QImage& i) { return all(i, blue); }},
      {"framed pattern", true, 0, true, [&](const QImage& i) { return all(i, magenta); }},
      {"plain hatch", false, 0, true,
       [&](const QImage& i) {
         return count(i, inner, [](QRgb p) { return p == QColor(Qt::gray).rgba(); }) > 0 &&
                count(i, inner, [](QRgb p) { return p == kBackdrop; }) > 0;
       }},
      {"disabled", true, 255, false, [&](const QImage& i) { return all(i, QColor(200, 200, 200).rgba()); }},
  };
  for (const auto& row : rows) {
    button.setEnabled(row.enabled);
    ColorButtonStyleOption option;
    option.rect = QRect(0, 0, 40, 24);
    option.state = QStyle::State_Enabled;
    option.swatchRect = option.rect;
    option.skinned = row.framed;
    option.alpha = row.alpha;
    option.displayColor = Qt::blue;
    option.checker = pattern;
    EXPECT_TRUE(row.check(draw(QStyle::ControlElement(Style::CE_ColorButton), &option, &button, QSize(40, 24))))
        << row.name;
  }
  // Only the colour button's own option is read.
  QStyleOptionToolButton plain;
  plain.rect = QRect(0, 0, 40, 24);
  EXPECT_TRUE(blank(draw(QStyle::ControlElement(Style::CE_ColorButton), &plain, nullptr, QSize(40, 24))));
}

TEST_F(ModernStyleControlTest, TabPushButtonOutlinesCheckedAndMarkedTabs)
{
  OrbelStyledPushBTab widget;
  QPalette palette = widget.palette();
  palette.setColor(QPalette::Window, QColor(200, 200, 200));
  widget.setPalette(palette);
  const QRgb line = own(Style::TabLineHighlight), window = QColor(200, 200, 200).rgba();
  const QRect side(1, 8, 1, 10);
  const struct
  {
    const char* name;
    bool checked, marked;
    int sideLine; // pixels of the left side in the line colour: 0, some or all
    QRgb base;
  } rows[] = {
      {"plain", false, false, 0, line},
      {"checked", true, false, 10, window},
      {"marked", false, true, -1, line},
  };
  for (const auto& row : rows) {
    TabButtonStyleOption option;
    option.rect = QRect(0, 0, 60, 24);
    option.state = QStyle::State_Enabled;
    option.checked = row.checked;
    option.marked = row.marked;
    const QImage image = draw(QStyle::ControlElement(Style::CE_TabPushButton), &option, &widget, QSize(60, 24));
    const int onSide = count(image, side, [&](QRgb p) { return p == line; });
    if (row.sideLine >= 0)
      EXPECT_EQ(onSide, row.sideLine) << row.name;
    else
      EXPECT_TRUE(onSide > 0 && onSide < 10) << row.name;
    EXPECT_EQ(image.pixel(30, 23), row.base) << row.name;
  }
}

TEST_F(ModernStyleControlTest, PopupFrameIsFramedWithAShadowOutsideAndNeedsItsWidget)
{
  QWidget popup;
  popup.resize(60, 40);
  QStyleOption option;
  option.rect = QRect(0, 0, 60, 40);
  const QImage image = draw(QStyle::ControlElement(Style::CE_PopupFrame), &option, &popup, QSize(60, 40));
  EXPECT_EQ(image.pixel(0, 10), own(Style::WindowBorder));
  EXPECT_EQ(image.pixel(55, 20), own(Style::WindowBorder));
  EXPECT_EQ(image.pixel(20, 20), own(Style::WindowBase));
  const QRgb shadow = image.pixel(57, 20);
  EXPECT_LT(qBlue(shadow), qBlue(kBackdrop));
  EXPECT_TRUE(blank(draw(QStyle::ControlElement(Style::CE_PopupFrame), &option, nullptr, QSize(60, 40))));
}

} // namespace

}  // namespace file_ModernStyleControlTest
