// Control drawing of the skinned style: triangular tabs and their layout,
// progress bars, menu items, scroll-bar buttons, headers, size grip,
// splitter, tool-bar lines, frames and item-view icons, checked on the
// pixels drawn into an image.

#include "StyleTestSupport.h"

#include "style/ExtendedPalette.h"
#include "style/OrbelStyle.h"
#include "style/StyleDrawing.h"

#include <QApplication>
#include <QFrame>
#include <QImage>
#include <QPainter>
#include <QStyleOption>
#include <QTabBar>
#include <QWidget>

#include <gtest/gtest.h>

#include <functional>

namespace file_OrbelStyleControlTest {

namespace Style = Orbel::Style;
using Style::OrbelStyle;

namespace {

constexpr QRgb kBackdrop = 0xff000000;

class OrbelStyleControlTest : public testing::Test
{
protected:
  void SetUp() override
  {
    StyleTest::ensureApplication();
    StyleTest::install(new OrbelStyle, 1.0);
    style = static_cast<OrbelStyle*>(QApplication::style());
  }
  void TearDown() override { StyleTest::install(new OrbelStyle, 1.0); }

  QImage draw(QStyle::ControlElement element, const QStyleOption* option, const QWidget* widget = nullptr,
              QSize size = QSize(60, 40)) const
  {
    QImage image(size, QImage::Format_ARGB32);
    image.fill(kBackdrop);
    QPainter painter(&image);
    style->drawControl(element, option, &painter, widget);
    return image;
  }

  QColor own(int role) const { return Style::lookupExtendedColor(style->extendedPalette(), role, QColor()); }

  OrbelStyle* style = nullptr;
};

// The columns (x) that hold a pixel for which the test is true.
QVector<int> columnsWhere(const QImage& image, const std::function<bool(QRgb)>& test)
{
  QVector<int> columns;
  for (int x = 0; x < image.width(); ++x)
    for (int y = 0; y < image.height(); ++y)
      if (test(image.pixel(x, y))) {
        columns.append(x);
        break;
      }
  return columns;
}

TEST_F(OrbelStyleControlTest, TriangularTabShapesAndRoundedOnesDrawNothing)
{
  QWidget bar;
  bar.setProperty("ActiveTabColor", QColor(Qt::magenta));
  QStyleOptionTab tab;
  tab.rect = QRect(0, 0, 40, 20);
  tab.state = QStyle::State_Enabled;
  tab.position = QStyleOptionTab::Middle;
  const QRgb highlight = own(Style::TabLineHighlight).rgb();

  tab.shape = QTabBar::RoundedNorth;
  const QImage rounded = draw(QStyle::CE_TabBarTabShape, &tab, &bar);
  EXPECT_EQ(rounded, [] {
    QImage blank(60, 40, QImage::Format_ARGB32);
    blank.fill(kBackdrop);
    return blank;
  }());

  tab.shape = QTabBar::TriangularNorth;
  const QImage plain = draw(QStyle::CE_TabBarTabShape, &tab, &bar);
  EXPECT_EQ(plain.pixel(20, 10), own(Style::TabShadow).rgb());
  EXPECT_EQ(plain.pixel(20, 18), highlight); // the line along the pane side
  EXPECT_EQ(plain.pixel(20, 0), own(Style::TabLineShadow).rgb());

  tab.state |= QStyle::State_Selected;
  const QImage selected = draw(QStyle::CE_TabBarTabShape, &tab, &bar);
  EXPECT_EQ(selected.pixel(20, 10), QColor(Qt::magenta).rgb());
  EXPECT_EQ(selected.pixel(20, 0), highlight);
  EXPECT_EQ(selected.pixel(20, 18), QColor(Qt::magenta).rgb()); // opens into the pane
  EXPECT_EQ(selected.pixel(20, 19), kBackdrop);
}

TEST_F(OrbelStyleControlTest, TabLayoutPlacesTextAndIcon)
{
  QStyleOptionTab tab;
  tab.rect = QRect(10, 0, 80, 24);
  tab.shape = QTabBar::TriangularNorth;
  tab.state = QStyle::State_Enabled;
  QRect text, icon(1, 2, 3, 4);
  OrbelStyle::tabLayout(style, &tab, nullptr, &text, &icon);
  EXPECT_EQ(text.left(), 14); // max(2, 4) from the left edge
  EXPECT_EQ(text.right(), 89 - 4);
  EXPECT_EQ(icon, QRect(1, 2, 3, 4)); // no icon: untouched
  EXPECT_EQ(style->subElementRect(QStyle::SE_TabBarTabText, &tab), text);

  QPixmap red(16, 16);
  red.fill(Qt::red);
  tab.icon = QIcon(red);
  tab.iconSize = QSize(16, 16);
  tab.leftButtonSize = QSize(10, 10);
  OrbelStyle::tabLayout(style, &tab, nullptr, &text, &icon);
  EXPECT_EQ(icon.left(), 10 + 8 + 10);
  EXPECT_EQ(icon.size(), QSize(16, 16));
  EXPECT_EQ(text.left(), 10 + 8 + 10 + 4 + 16);

  // Mirrored in the tab: the icon 28 .. 43 becomes 56 .. 71.
  tab.direction = Qt::RightToLeft;
  OrbelStyle::tabLayout(style, &tab, nullptr, &text, &icon);
  EXPECT_EQ(icon.left(), 56);
  EXPECT_EQ(text.right(), 55 - 4);
}

TEST_F(OrbelStyleControlTest, ProgressBarSegmentBusyAndDeterminate)
{
  QStyleOptionProgressBar bar;
  bar.rect = QRect(130, 0, 102, 20); // L = 102 - 2 - 2 = 98, x0 = 132
  bar.state = QStyle::State_Enabled;
  bar.minimum = 0;
  bar.maximum = 100;
  bar.progress = 50;
  const QRgb item = Style::extendedColor(Style::ProgressBarItem, Qt::gray).rgb();
  const auto isItem = [item](QRgb p) { return p == item; };
  QImage image(240, 20, QImage::Format_ARGB32);

  QVector<int> columns = columnsWhere(draw(QStyle::CE_ProgressBarContents, &bar, nullptr, image.size()), isItem);
  ASSERT_FALSE(columns.isEmpty());
  EXPECT_EQ(columns.first(), 132);
  EXPECT_EQ(columns.last(), 132 + 49 - 1);

  bar.progress = -1;
  EXPECT_TRUE(columnsWhere(draw(QStyle::CE_ProgressBarContents, &bar, nullptr, image.size()), isItem).isEmpty());

  // Busy at step 0: the whole segment lies before the groove's start.
  bar.maximum = 0;
  const int c = style->pixelMetric(QStyle::PixelMetric(QStyle::PM_CustomBase + 27));
  ASSERT_LT(c, 132);
  columns = columnsWhere(draw(QStyle::CE_ProgressBarContents, &bar, nullptr, image.size()), isItem);
  ASSERT_FALSE(columns.isEmpty());
  EXPECT_GE(columns.first(), 132 - c);
  EXPECT_LT(columns.last(), 132);
}

TEST_F(OrbelStyleControlTest, ProgressLabelSecondPassOverTheFilledPart)
{
  QStyleOptionProgressBar bar;
  bar.rect = QRect(0, 0, 200, 30);
  bar.state = QStyle::State_Enabled;
  bar.minimum = 0;
  bar.maximum = 100;
  bar.text = QStringLiteral("MMMMMMMMMMMMMMMMMMMM");
  bar.palette.setColor(QPalette::Text, Qt::red);
  bar.palette.setColor(QPalette::BrightText, Qt::blue);
  const auto reddish = [](QRgb p) { return qRed(p) > 60 && qBlue(p) == 0; };
  const auto bluish = [](QRgb p) { return qBlue(p) > 60 && qRed(p) == 0; };

  bar.progress = 50;
  const QImage half = draw(QStyle::CE_ProgressBarLabel, &bar, nullptr, QSize(200, 30));
  const QVector<int> red = columnsWhere(half, reddish), blue = columnsWhere(half, bluish);
  ASSERT_FALSE(red.isEmpty());
  ASSERT_FALSE(blue.isEmpty());
  EXPECT_GE(red.first(), 100);
  EXPECT_LT(blue.last(), 100);

  bar.progress = 0;
  const QImage none = draw(QStyle::CE_ProgressBarLabel, &bar, nullptr, QSize(200, 30));
  EXPECT_TRUE(columnsWhere(none, bluish).isEmpty());
  EXPECT_LT(columnsWhere(none, reddish).first(), 100);
}

TEST_F(OrbelStyleControlTest, MenuSeparatorTextThenLine)
{
  QStyleOptionMenuItem item;
  item.rect = QRect(0, 0, 200, 20);
  item.state = QStyle::State_Enabled;
  item.menuItemType = QStyleOptionMenuItem::Separator;
  item.text = QStringLiteral("Tools");
  item.palette.setColor(QPalette::Text, Qt::red);
  item.palette.setColor(QPalette::Disabled, QPalette::Window, Qt::blue);
  item.palette.setColor(QPalette::Disabled, QPalette::WindowText, Qt::blue);
  const QImage image = draw(QStyle::CE_MenuItem, &item, nullptr, QSize(200, 20));
  const int width = item.fontMetrics.horizontalAdvance(item.text);
  const QRgb line = QColor(Qt::blue).rgb();
  // The line on y = 19 / 2 from 5 + (5 + text width) to 200 - 1 - 5.
  EXPECT_EQ(image.pixel(10 + width, 9), line);
  EXPECT_NE(image.pixel(10 + width - 1, 9), line);
  EXPECT_EQ(image.pixel(194, 9), line);
  EXPECT_NE(image.pixel(195, 9), line);
  const QVector<int> text = columnsWhere(image, [](QRgb p) { return qRed(p) > 128 && qBlue(p) < 100; });
  ASSERT_FALSE(text.isEmpty());
  EXPECT_GE(text.first(), 5);
  EXPECT_LE(text.first(), 7);
}

TEST_F(OrbelStyleControlTest, HighlightedMenuItemAndSubMenuArrow)
{
  QWidget menu;
  QStyleOptionMenuItem item;
  item.rect = QRect(0, 0, 120, 22);
  item.state = QStyle::State_Enabled | QStyle::State_Selected;
  item.menuItemType = QStyleOptionMenuItem::SubMenu;
  item.maxIconWidth = 16;
  const QImage image = draw(QStyle::CE_MenuItem, &item, &menu, QSize(120, 22));
  EXPECT_EQ(image.pixel(30, 2), own(Style::MenuItemHighlight).rgb());
  // The arrow right of the text, near the right edge.
  const QRgb arrow = own(Style::IndicatorArrowHidhlight).rgb();
  const QVector<int> columns = columnsWhere(image, [arrow](QRgb p) { return p == arrow; });
  ASSERT_FALSE(columns.isEmpty());
  EXPECT_GE(columns.first(), 120 - 19 / 2 - 4);
  EXPECT_LE(columns.last(), 116);
}

TEST_F(OrbelStyleControlTest, ScrollBarButtonsFrameAndOverlayLine)
{
  QWidget bar;
  QStyleOptionSlider option;
  option.rect = QRect(0, 0, 16, 16);
  option.orientation = Qt::Horizontal;
  option.state = QStyle::State_Enabled;
  option.palette.setColor(QPalette::Window, Qt::darkGreen);
  const QRgb midlight = option.palette.color(QPalette::Active, QPalette::Midlight).rgb();
  const QRgb window = QColor(Qt::darkGreen).rgb();

  // End button: frame (l - 1, t)-(r - 1, b - 1), stroked to r and b; its
  // left edge lies outside the clip.
  const QImage normal = draw(QStyle::CE_ScrollBarAddLine, &option, &bar, QSize(16, 16));
  EXPECT_EQ(normal.pixel(15, 8), midlight);
  EXPECT_EQ(normal.pixel(8, 15), midlight);
  EXPECT_EQ(normal.pixel(0, 8), window);

  bar.setProperty("orbelShape", QStringLiteral("ScrollOver"));
  const QImage over = draw(QStyle::CE_ScrollBarAddLine, &option, &bar, QSize(16, 16));
  EXPECT_EQ(over.pixel(15, 8), window);
  EXPECT_EQ(over.pixel(14, 8), midlight);
  // The arrow points right in the slider-arrow colour.
  const QRgb arrow = own(Style::SliderArrow).rgb();
  const QVector<int> columns = columnsWhere(over, [arrow](QRgb p) { return p == arrow; });
  ASSERT_EQ(columns.size(), 4);
  EXPECT_EQ(columns.last(), 7 + 2);
}

TEST_F(OrbelStyleControlTest, HeaderSectionPressedFill)
{
  QStyleOptionHeader header;
  header.rect = QRect(0, 0, 40, 20);
  header.orientation = Qt::Horizontal;
  header.state = QStyle::State_Enabled;
  header.palette.setColor(QPalette::Button, QColor(100, 100, 100));
  header.palette.setColor(QPalette::Window, QColor(200, 200, 200));
  EXPECT_EQ(draw(QStyle::CE_HeaderSection, &header).pixel(10, 10), QColor(100, 100, 100).lighter(104).rgb());
  header.state |= QStyle::State_Sunken;
  EXPECT_EQ(draw(QStyle::CE_HeaderSection, &header).pixel(10, 10), QColor(200, 200, 200).darker(110).rgb());
}

TEST_F(OrbelStyleControlTest, SizeGripImageByStateFiveAboveTheRectangle)
{
  struct Row
  {
    QStyle::State state;
    const char* image;
  };
  const Row rows[] = {
      {QStyle::State_Enabled, "skin/statusbar-resizeico.png"},
      {QStyle::State_Enabled | QStyle::State_MouseOver, "skin/statusbar-resizeico-hover.png"},
      {QStyle::State_Enabled | QStyle::State_MouseOver | QStyle::State_Sunken, "skin/statusbar-resizeico-clicked.png"},
      {QStyle::State_Sunken, "skin/statusbar-resizeico-disabled.png"},
  };
  for (const Row& row : rows) {
    QStyleOption option;
    option.rect = QRect(10, 10, 12, 12);
    option.state = row.state;
    QPixmap skin;
    ASSERT_TRUE(style->findPixmap(row.image, skin));
    const QImage image = draw(QStyle::CE_SizeGrip, &option);
    EXPECT_EQ(image.pixel(10, 5), skin.toImage().pixel(0, 0)) << row.image;
    EXPECT_EQ(image.pixel(10, 4), kBackdrop);
  }
}

TEST_F(OrbelStyleControlTest, SplitterHoverFillAndGripDots)
{
  QStyleOption option;
  option.rect = QRect(0, 0, 6, 60);
  option.state = QStyle::State_Enabled | QStyle::State_Horizontal;
  option.palette.setColor(QPalette::Light, Qt::white);
  const QImage plain = draw(QStyle::CE_Splitter, &option, nullptr, QSize(6, 60));
  // Grip at x = (5 - 1) / 2 = 2, from y = 29 - 10 = 19, dots every 5 pixels.
  const QRgb white = QColor(Qt::white).rgb();
  for (int y : {19, 24, 29, 34})
    EXPECT_EQ(plain.pixel(2 + 2, y + 1), white) << y;
  EXPECT_EQ(plain.pixel(2, 10), kBackdrop);

  option.state |= QStyle::State_MouseOver;
  const QColor hover = draw(QStyle::CE_Splitter, &option, nullptr, QSize(6, 60)).pixel(2, 10);
  EXPECT_NE(hover.rgb(), kBackdrop);
}

TEST_F(OrbelStyleControlTest, ToolBarEdgeLinesByAreaAndPosition)
{
  QStyleOptionToolBar bar;
  bar.rect = QRect(0, 0, 40, 20);
  bar.lineWidth = 1;
  bar.palette.setColor(QPalette::Window, QColor(200, 200, 200));
  const QRgb light = QColor(200, 200, 200).lighter(104).rgb();
  bar.toolBarArea = Qt::TopToolBarArea;
  bar.positionOfLine = QStyleOptionToolBar::End;
  QImage image = draw(QStyle::CE_ToolBar, &bar, nullptr, QSize(40, 20));
  EXPECT_EQ(image.pixel(10, 19), light);
  EXPECT_NE(image.pixel(10, 18), kBackdrop);
  EXPECT_NE(image.pixel(10, 18), light);
  EXPECT_EQ(image.pixel(10, 0), light);

  bar.toolBarArea = Qt::LeftToolBarArea;
  bar.positionOfLine = QStyleOptionToolBar::Beginning;
  image = draw(QStyle::CE_ToolBar, &bar, nullptr, QSize(40, 20));
  EXPECT_EQ(image.pixel(0, 10), kBackdrop);
  EXPECT_NE(image.pixel(39, 10), kBackdrop);
  EXPECT_NE(image.pixel(39, 10), light);

  bar.lineWidth = 0;
  EXPECT_EQ(draw(QStyle::CE_ToolBar, &bar, nullptr, QSize(40, 20)).pixel(39, 10), kBackdrop);
}

TEST_F(OrbelStyleControlTest, PlainLineFrameScalesItsWidthUnlessIgnored)
{
  StyleTest::install(new OrbelStyle, 2.0);
  style = static_cast<OrbelStyle*>(QApplication::style());
  QWidget frameWidget;
  QStyleOptionFrame frame;
  frame.rect = QRect(0, 0, 40, 21);
  frame.frameShape = QFrame::HLine;
  frame.lineWidth = 1;
  const QRgb midlight = frame.palette.color(QPalette::Active, QPalette::Midlight).rgb();
  const auto thickness = [&](const QImage& image) {
    int n = 0;
    for (int y = 0; y < image.height(); ++y)
      n += image.pixel(20, y) == midlight;
    return n;
  };
  EXPECT_EQ(thickness(draw(QStyle::CE_ShapedFrame, &frame, &frameWidget)), 2);
  frameWidget.setProperty("IgnoreScale", true);
  EXPECT_EQ(thickness(draw(QStyle::CE_ShapedFrame, &frame, &frameWidget)), 1);
}

TEST_F(OrbelStyleControlTest, SelectedItemViewRowShowsTheIconUnchanged)
{
  QPixmap red(16, 16);
  red.fill(Qt::red);
  QStyleOptionViewItem item;
  item.rect = QRect(0, 0, 60, 20);
  item.state = QStyle::State_Enabled | QStyle::State_Selected | QStyle::State_Active;
  item.features = QStyleOptionViewItem::HasDecoration;
  item.icon = QIcon(red);
  item.decorationSize = QSize(16, 16);
  item.palette.setColor(QPalette::Highlight, Qt::blue);
  const QImage image = draw(QStyle::CE_ItemViewItem, &item, nullptr, QSize(60, 20));
  const QVector<int> pure = columnsWhere(image, [](QRgb p) { return p == QColor(Qt::red).rgb(); });
  EXPECT_GE(pure.size(), 12);
}

} // namespace

}  // namespace file_OrbelStyleControlTest
