// Primitive drawing of the skinned style: which skin image is drawn for each
// state, arrows and their cache, colours taken from the extended palette and
// the state-dependent fills, checked on the pixels drawn into an image.

#include "StyleTestSupport.h"

#include "style/ExtendedPalette.h"
#include "style/OrbelStyle.h"
#include "style/StyleDrawing.h"
#include "style/StyleElements.h"
#include "style/StyleScale.h"

#include <QApplication>
#include <QImage>
#include <QPainter>
#include <QPixmapCache>
#include <QStyleOption>
#include <QTabBar>
#include <QWidget>

#include <gtest/gtest.h>

#include <algorithm>

namespace file_OrbelStylePrimitiveTest {

namespace Style = Orbel::Style;
using Style::OrbelStyle;

namespace {

constexpr QRgb kBackdrop = 0xff102030;

class OrbelStylePrimitiveTest : public testing::Test
{
protected:
  void SetUp() override
  {
    StyleTest::ensureApplication();
    StyleTest::install(new OrbelStyle, 1.0);
    style = static_cast<OrbelStyle*>(QApplication::style());
  }

  // The element drawn into an image of the given size over a backdrop.
  QImage draw(QStyle::PrimitiveElement element, const QStyleOption* option, const QWidget* widget = nullptr,
              QSize size = QSize(40, 40)) const
  {
    QImage image(size, QImage::Format_ARGB32);
    image.fill(kBackdrop);
    QPainter painter(&image);
    style->drawPrimitive(element, option, &painter, widget);
    return image;
  }

  QColor own(int role) const { return Style::lookupExtendedColor(style->extendedPalette(), role, QColor()); }

  OrbelStyle* style = nullptr;
};

// True when the image holds the skin image at the top-left corner.
bool showsSkin(const OrbelStyle& style, const QImage& drawn, const char* name)
{
  QPixmap skin;
  if (!style.findPixmap(name, skin))
    return false;
  QImage expected(drawn.size(), QImage::Format_ARGB32);
  expected.fill(kBackdrop);
  QPainter(&expected).drawPixmap(0, 0, skin);
  return expected == drawn;
}

int countColour(const QImage& image, QRgb colour, const QRect& area)
{
  int count = 0;
  for (int y = area.top(); y <= area.bottom(); ++y)
    for (int x = area.left(); x <= area.right(); ++x)
      count += image.pixel(x, y) == colour;
  return count;
}

TEST_F(OrbelStylePrimitiveTest, CheckBoxesAndRadioButtonsShowTheSkinOfTheirState)
{
  struct Row
  {
    QStyle::PrimitiveElement element;
    QStyle::State state;
    const char* image;
  };
  const QStyle::State on = QStyle::State_Enabled;
  const Row rows[] = {
      {QStyle::PE_IndicatorCheckBox, on | QStyle::State_Off, "skin/checkbox-normal.svg"},
      {QStyle::PE_IndicatorCheckBox, on | QStyle::State_On | QStyle::State_MouseOver,
       "skin/checkbox-checked-hovered.svg"},
      // Partial wins over On; pressed wins over hovered.
      {QStyle::PE_IndicatorCheckBox, on | QStyle::State_NoChange | QStyle::State_On, "skin/checkbox-partial.svg"},
      {QStyle::PE_IndicatorCheckBox, on | QStyle::State_Sunken | QStyle::State_MouseOver,
       "skin/checkbox-normal-clicked.svg"},
      // Disabled wins over everything.
      {QStyle::PE_IndicatorCheckBox, QStyle::State_On | QStyle::State_Sunken, "skin/checkbox-checked-disabled.svg"},
      {QStyle::PE_IndicatorItemViewItemCheck, on | QStyle::State_NoChange, "skin/checkbox-partial.svg"},
      {QStyle::PE_IndicatorRadioButton, on | QStyle::State_On, "skin/radiobutton-checked.svg"},
      // Radio buttons have no partial image.
      {QStyle::PE_IndicatorRadioButton, on | QStyle::State_NoChange | QStyle::State_MouseOver,
       "skin/radiobutton-normal-hovered.svg"},
      {QStyle::PE_IndicatorRadioButton, QStyle::State_None, "skin/radiobutton-normal-disabled.svg"},
  };
  for (const Row& row : rows) {
    QStyleOptionButton option;
    option.rect = QRect(0, 0, 20, 20);
    option.state = row.state;
    EXPECT_TRUE(showsSkin(*style, draw(row.element, &option), row.image)) << row.image;
  }
}

TEST_F(OrbelStylePrimitiveTest, FakeDisabledWidgetDrawsEnabledAndTheOptionIsGivenBack)
{
  QWidget panel;
  QWidget box(&panel);
  panel.setEnabled(false);
  Style::setFakeDisabled(&panel, 1, true);

  QStyleOptionButton option;
  option.rect = QRect(0, 0, 20, 20);
  option.state = QStyle::State_Off;
  option.palette.setCurrentColorGroup(QPalette::Disabled);
  EXPECT_TRUE(showsSkin(*style, draw(QStyle::PE_IndicatorCheckBox, &option, &box), "skin/checkbox-normal.svg"));
  EXPECT_EQ(option.state, QStyle::State_Off);
  EXPECT_EQ(option.palette.currentColorGroup(), QPalette::Disabled);

  // Without the mark the same widget draws the disabled image.
  Style::setFakeDisabled(&panel, -1, true);
  EXPECT_TRUE(
      showsSkin(*style, draw(QStyle::PE_IndicatorCheckBox, &option, &box), "skin/checkbox-normal-disabled.svg"));
}

TEST_F(OrbelStylePrimitiveTest, ArrowIsCentredCachedAndColouredFromTheExtendedPalette)
{
  QPixmapCache::clear();
  QStyleOption option;
  option.rect = QRect(3, 2, 9, 20);
  option.state = QStyle::State_Enabled;
  const QImage image = draw(QStyle::PE_IndicatorArrowDown, &option);

  // n = 9, e = 8: an 8 x 8 pixmap at (l, t + 5).
  const QRgb base = own(Style::IndicatorArrowBase).rgb();
  int minX = 99, maxX = -1, minY = 99, maxY = -1;
  for (int y = 0; y < image.height(); ++y)
    for (int x = 0; x < image.width(); ++x)
      if (image.pixel(x, y) != kBackdrop) {
        EXPECT_EQ(image.pixel(x, y), base) << x << "," << y;
        minX = std::min(minX, x), maxX = std::max(maxX, x), minY = std::min(minY, y), maxY = std::max(maxY, y);
      }
  EXPECT_GE(minX, 3);
  EXPECT_LE(maxX, 3 + 7);
  EXPECT_GE(minY, 7);
  EXPECT_LE(maxY, 7 + 7);

  const QString key = QString::asprintf("$orbel_ia-Orbel::Style::OrbelStyle-%d-%d-9-%lld0", int(option.state),
                                        int(QStyle::PE_IndicatorArrowDown),
                                        static_cast<long long>(option.palette.cacheKey()));
  QPixmap cached;
  ASSERT_TRUE(QPixmapCache::find(key, &cached));
  EXPECT_EQ(cached.size(), QSize(8, 8));
  // A second draw is served from the cache: a marked entry shows up.
  cached.fill(Qt::red);
  QPixmapCache::insert(key, cached);
  EXPECT_EQ(draw(QStyle::PE_IndicatorArrowDown, &option).pixel(3, 7), QColor(Qt::red).rgb());

  // Hovered and disabled arrows take their own roles.
  option.state = QStyle::State_Enabled | QStyle::State_MouseOver;
  EXPECT_GT(countColour(draw(QStyle::PE_IndicatorArrowUp, &option), own(Style::IndicatorArrowHidhlight).rgb(),
                        QRect(0, 0, 40, 40)),
            0);
  option.state = QStyle::State_MouseOver;
  EXPECT_GT(countColour(draw(QStyle::PE_IndicatorArrowLeft, &option), own(Style::IndicatorArrowDisabled).rgb(),
                        QRect(0, 0, 40, 40)),
            0);
  option.rect = QRect(0, 0, 1, 20);
  EXPECT_EQ(countColour(draw(QStyle::PE_IndicatorArrowLeft, &option), kBackdrop, QRect(0, 0, 40, 40)), 1600);
}

TEST_F(OrbelStylePrimitiveTest, ToolTypeDownArrowIsACornerTriangleWithAShadowUnlessHovered)
{
  QPixmapCache::clear();
  QWidget button;
  button.setProperty("orbelShape", QStringLiteral("ToolType"));
  QStyleOption option;
  option.rect = QRect(0, 0, 20, 20);
  option.state = QStyle::State_Enabled;
  const QRgb shadow = own(Style::IndicatorArrowShadow).rgb();

  const QImage plain = draw(QStyle::PE_IndicatorArrowDown, &option, &button);
  EXPECT_GT(countColour(plain, shadow, QRect(0, 0, 20, 20)), 5);
  // The corner triangle fills the bottom-right half: top-left stays clear.
  EXPECT_EQ(countColour(plain, kBackdrop, QRect(0, 0, 8, 8)), 64);
  EXPECT_NE(plain.pixel(14, 14), kBackdrop);

  option.state |= QStyle::State_MouseOver;
  const QImage hovered = draw(QStyle::PE_IndicatorArrowDown, &option, &button);
  EXPECT_EQ(countColour(hovered, shadow, QRect(0, 0, 20, 20)), 0);
  EXPECT_GT(countColour(hovered, own(Style::IndicatorArrowHidhlight).rgb(), QRect(0, 0, 20, 20)), 5);
}

TEST_F(OrbelStylePrimitiveTest, ToolButtonPanelMixesWindowAndHighlightByState)
{
  struct Row
  {
    const char* shape;
    QStyle::State state;
    int percent; // of Window in the fill; -1: the highlight itself
  };
  const QStyle::State on = QStyle::State_Enabled;
  const Row rows[] = {
      {"None", on | QStyle::State_Sunken | QStyle::State_On, 65},
      {"ToolButton", on | QStyle::State_MouseOver, 90},
      {"ToolButton", on, 100},
      {"", on | QStyle::State_MouseOver, -1},
      {"ToolType", on | QStyle::State_On, 85}, // the half-transparent inner fill over the highlight
  };
  const QColor highlight = own(Style::ToolButtonHighlight);
  for (const Row& row : rows) {
    QWidget button;
    button.setProperty("orbelShape", QLatin1String(row.shape));
    QStyleOptionToolButton option;
    option.rect = QRect(0, 0, 30, 30);
    option.state = row.state;
    const QImage image = draw(QStyle::PE_PanelButtonTool, &option, &button);
    const QColor window = option.palette.color(QPalette::Window);
    QColor expected = row.percent < 0 ? highlight : Style::mixColors(window, highlight, row.percent);
    if (row.state & QStyle::State_On && QLatin1String(row.shape) == QLatin1String("ToolType")) {
      // Half of the mix over the highlight fill.
      expected = QColor((expected.red() + highlight.red() + 1) / 2, (expected.green() + highlight.green() + 1) / 2,
                        (expected.blue() + highlight.blue() + 1) / 2);
      const QColor got = image.pixel(15, 15);
      EXPECT_NEAR(got.red(), expected.red(), 2) << row.shape;
      EXPECT_NEAR(got.blue(), expected.blue(), 2) << row.shape;
      continue;
    }
    EXPECT_EQ(QColor(image.pixel(15, 15)), expected) << row.shape << " " << int(row.state);
  }

  // The parent's shape counts when the widget has none.
  QWidget bar;
  bar.setProperty("orbelShape", QStringLiteral("None"));
  QWidget child(&bar);
  QStyleOptionToolButton option;
  option.rect = QRect(0, 0, 30, 30);
  option.state = QStyle::State_Enabled | QStyle::State_On;
  EXPECT_EQ(QColor(draw(QStyle::PE_PanelButtonTool, &option, &child).pixel(15, 15)),
            Style::mixColors(option.palette.color(QPalette::Window), highlight, 80));
}

TEST_F(OrbelStylePrimitiveTest, MenuCheckMarkStrokesAndExclusiveDot)
{
  QStyleOptionMenuItem item;
  item.rect = QRect(10, 0, 20, 20);
  item.state = QStyle::State_Enabled;
  item.checked = true;
  item.checkType = QStyleOptionMenuItem::NonExclusive;
  item.palette.setColor(QPalette::Text, Qt::green);
  const QImage image = draw(QStyle::PE_IndicatorMenuCheckMark, &item);
  const QRgb green = QColor(Qt::green).rgb();
  // Seven strokes from x0 = l + 13 / 2 + 1.
  for (int x = 0; x < 40; ++x) {
    const int n = countColour(image, green, QRect(x, 0, 1, 40));
    if (x >= 17 && x < 24)
      EXPECT_GE(n, 2) << x;
    else
      EXPECT_EQ(n, 0) << x;
  }

  item.checked = false;
  EXPECT_EQ(countColour(draw(QStyle::PE_IndicatorMenuCheckMark, &item), kBackdrop, QRect(0, 0, 40, 40)), 1600);

  item.checked = true;
  item.checkType = QStyleOptionMenuItem::Exclusive;
  item.palette.setColor(QPalette::ButtonText, Qt::blue);
  const QImage dot = draw(QStyle::PE_IndicatorMenuCheckMark, &item);
  EXPECT_EQ(countColour(dot, green, QRect(0, 0, 40, 40)), 0);
  EXPECT_EQ(dot.pixel(20, 10), QColor(Qt::blue).rgb());
}

TEST_F(OrbelStylePrimitiveTest, TriangularTabWidgetFrameLines)
{
  QWidget tabs;
  tabs.setContentsMargins(2, 3, 4, 5);
  QStyleOptionTabWidgetFrame option;
  option.rect = QRect(0, 0, 30, 30);
  option.shape = QTabBar::TriangularSouth;
  const QRgb line = own(Style::TabLineHighlight).rgb();

  tabs.setProperty("orbelShape", QStringLiteral("BorderNone"));
  const QImage bottomOnly = draw(QStyle::PE_FrameTabWidget, &option, &tabs, QSize(30, 30));
  // R = (2, 3)-(25, 24), its bottom moved up by one: the line on y = 23 only.
  EXPECT_EQ(countColour(bottomOnly, line, QRect(0, 0, 30, 30)), 24);
  EXPECT_EQ(countColour(bottomOnly, line, QRect(2, 23, 24, 1)), 24);

  tabs.setProperty("orbelShape", QVariant());
  const QImage outline = draw(QStyle::PE_FrameTabWidget, &option, &tabs, QSize(30, 30));
  // (2, 3)-(24, 22) outlined: pixels 2..25 by 3..23, inside R filled with Window.
  for (const QPoint p : {QPoint(2, 10), QPoint(25, 10), QPoint(10, 3), QPoint(10, 23)})
    EXPECT_EQ(outline.pixel(p), line) << p.x() << "," << p.y();
  EXPECT_EQ(outline.pixel(24, 10), option.palette.color(QPalette::Window).rgb());
  EXPECT_EQ(outline.pixel(26, 10), kBackdrop);
  EXPECT_EQ(outline.pixel(10, 24), option.palette.color(QPalette::Window).rgb());
}

TEST_F(OrbelStylePrimitiveTest, ElementsDrawnAsNothing)
{
  QStyleOptionFocusRect focus;
  focus.rect = QRect(0, 0, 40, 40);
  focus.state = QStyle::State_Enabled | QStyle::State_HasFocus;
  QStyleOptionFrame frame;
  frame.rect = focus.rect;
  frame.state = QStyle::State_Enabled;
  const QStyle::PrimitiveElement elements[] = {QStyle::PE_FrameFocusRect, QStyle::PE_FrameDefaultButton,
                                               QStyle::PE_FrameTabBarBase, QStyle::PE_PanelMenuBar,
                                               QStyle::PrimitiveElement(Style::PE_FloatingDockFrame)};
  for (QStyle::PrimitiveElement element : elements) {
    const QStyleOption* option = element == QStyle::PE_FrameFocusRect ? static_cast<QStyleOption*>(&focus) : &frame;
    EXPECT_EQ(countColour(draw(element, option), kBackdrop, QRect(0, 0, 40, 40)), 1600) << element;
  }
  // Elements that need their own option class draw nothing with another.
  QStyleOption plain;
  plain.rect = focus.rect;
  for (int element : {int(QStyle::PE_FrameLineEdit), int(QStyle::PE_PanelButtonCommand),
                      int(Style::PE_NewsItemPanel), int(Style::PE_ToolButtonArrow)})
    EXPECT_EQ(countColour(draw(QStyle::PrimitiveElement(element), &plain), kBackdrop, QRect(0, 0, 40, 40)), 1600)
        << element;
}

TEST_F(OrbelStylePrimitiveTest, OwnElementsTakeExtendedColours)
{
  QStyleOptionFrame frame;
  frame.rect = QRect(5, 5, 10, 10);
  frame.state = QStyle::State_Enabled;
  const QImage news = draw(QStyle::PrimitiveElement(Style::PE_NewsItemPanel), &frame);
  EXPECT_EQ(news.pixel(10, 10), own(Style::NotificationsNewsItemBackgroundColor).rgb());
  EXPECT_EQ(news.pixel(15, 15), own(Style::NotificationsNewsItemBackgroundColor).rgb()); // (l, t)-(r, b)

  Style::ToolButtonArrowOption arrow;
  arrow.rect = QRect(0, 0, 40, 40);
  arrow.state = QStyle::State_Enabled;
  arrow.polygon << QPoint(5, 30) << QPoint(30, 5) << QPoint(30, 30);
  const QImage filled = draw(QStyle::PrimitiveElement(Style::PE_ToolButtonArrow), &arrow);
  EXPECT_EQ(filled.pixel(25, 25), own(Style::IndicatorArrowBase).rgb());
  EXPECT_EQ(filled.pixel(20, 15), own(Style::IndicatorArrowShadow).rgb());
  arrow.state = QStyle::State_None;
  const QImage disabled = draw(QStyle::PrimitiveElement(Style::PE_ToolButtonArrow), &arrow);
  EXPECT_EQ(disabled.pixel(20, 15), own(Style::IndicatorArrowDisabled).rgb());

  QStyleOptionToolButton tool;
  tool.rect = QRect(0, 0, 10, 10);
  const QColor hover = own(Style::MenuItemHighlight);
  const QColor over = draw(QStyle::PrimitiveElement(Style::PE_ToolButtonHoverFill), &tool).pixel(5, 5);
  EXPECT_NEAR(over.red(), (hover.red() * 128 + qRed(kBackdrop) * 127) / 255, 2);
}

TEST_F(OrbelStylePrimitiveTest, ViewRowFillsSelectionOrAlternateBase)
{
  QStyleOptionViewItem item;
  item.rect = QRect(0, 0, 40, 40);
  item.palette.setColor(QPalette::Active, QPalette::Highlight, Qt::red);
  item.palette.setColor(QPalette::Inactive, QPalette::Highlight, Qt::green);
  item.palette.setColor(QPalette::Disabled, QPalette::AlternateBase, Qt::blue);
  item.state = QStyle::State_Enabled | QStyle::State_Active | QStyle::State_Selected;
  EXPECT_EQ(draw(QStyle::PE_PanelItemViewRow, &item).pixel(5, 5), QColor(Qt::red).rgb());
  item.state = QStyle::State_Enabled | QStyle::State_Selected;
  EXPECT_EQ(draw(QStyle::PE_PanelItemViewRow, &item).pixel(5, 5), QColor(Qt::green).rgb());
  item.state = QStyle::State_None;
  item.features = QStyleOptionViewItem::Alternate;
  EXPECT_EQ(draw(QStyle::PE_PanelItemViewRow, &item).pixel(5, 5), QColor(Qt::blue).rgb());
  item.features = QStyleOptionViewItem::None;
  EXPECT_EQ(draw(QStyle::PE_PanelItemViewRow, &item).pixel(5, 5), kBackdrop);
}

TEST_F(OrbelStylePrimitiveTest, ToolBarHandleRecoloursItsGripDots)
{
  QStyleOption option;
  option.rect = QRect(0, 0, 12, 30);
  option.state = QStyle::State_Horizontal;
  option.palette.setColor(QPalette::Light, Qt::white);
  const QImage image = draw(QStyle::PE_IndicatorToolBarHandle, &option, nullptr, QSize(12, 30));
  const QRgb window = option.palette.color(QPalette::Window).rgb();
  // Five 6-pixel images upright at x = 3; index 3 is Light, index 0 shows the fill.
  for (int i = 0; i < 5; ++i) {
    EXPECT_EQ(image.pixel(3 + 2, i * 6 + 1), QColor(Qt::white).rgb()) << i;
    EXPECT_EQ(image.pixel(3 + 5, i * 6 + 0), window) << i;
    EXPECT_NE(image.pixel(3 + 0, i * 6 + 0), window) << i;
  }
  EXPECT_EQ(countColour(image, window, QRect(0, 0, 3, 30)), 90);
}

} // namespace

}  // namespace file_OrbelStylePrimitiveTest
