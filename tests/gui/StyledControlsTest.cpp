// The tab-looking push button (construction, exclusivity, the palette after
// a style change, what it hands the style) and the bare tool-button style
// (icon size and mode, the drop-down arrow, text, other controls).

#include "GuiTestSupport.h"

#include "gui/OrbelStyledPushBTab.h"
#include "gui/OrbelToolButtonStyle.h"

#include <gtest/gtest.h>

#include <QApplication>
#include <QImage>
#include <QPainter>
#include <QProxyStyle>
#include <QStyleFactory>
#include <QStyleOptionSlider>
#include <QWidget>

#include <vector>

namespace file_StyledControlsTest {

namespace {

class StyledControlsTest : public testing::Test
{
protected:
  void SetUp() override { GuiTest::ensureApplication(); }
};

// Keeps the options of the tab element it is asked to draw.
class TabRecorder : public QProxyStyle
{
public:
  explicit TabRecorder(std::vector<TabButtonStyleOption>* log)
    : QProxyStyle(QStyleFactory::create("Fusion")), m_log(log)
  {
  }
  void drawControl(ControlElement element, const QStyleOption* option, QPainter* painter,
                   const QWidget* widget) const override
  {
    if (int(element) == OrbelStyledPushBTab::kTabElement)
      m_log->push_back(*static_cast<const TabButtonStyleOption*>(option));
    else
      QProxyStyle::drawControl(element, option, painter, widget);
  }

private:
  std::vector<TabButtonStyleOption>* m_log;
};

TEST_F(StyledControlsTest, TabsAreExclusiveFlatAndTakeNoFocus)
{
  QWidget parent;
  auto* a = new OrbelStyledPushBTab(&parent);
  auto* b = new OrbelStyledPushBTab(&parent);
  EXPECT_TRUE(a->isCheckable() && a->isFlat() && a->autoExclusive());
  EXPECT_EQ(a->focusPolicy(), Qt::NoFocus);
  EXPECT_EQ(a->minimumHeight(), 20);
  EXPECT_EQ(a->maximumHeight(), 20);
  EXPECT_EQ(a->sizePolicy().verticalPolicy(), QSizePolicy::Fixed);
  EXPECT_TRUE(a->autoFillBackground());

  a->click();
  EXPECT_TRUE(a->isChecked());
  b->click();
  EXPECT_TRUE(b->isChecked());
  EXPECT_FALSE(a->isChecked());
}

TEST_F(StyledControlsTest, TabTakesTheApplicationPaletteAgainOnAStyleChange)
{
  const QPalette saved = QGuiApplication::palette();
  OrbelStyledPushBTab tab;
  QPalette own = tab.palette();
  own.setColor(QPalette::Window, QColor(1, 2, 3));
  tab.setPalette(own);

  QPalette app = saved;
  app.setColor(QPalette::Window, QColor(200, 10, 20));
  QApplication::setPalette(app);
  ASSERT_EQ(tab.palette().color(QPalette::Window), QColor(1, 2, 3));

  QEvent change(QEvent::StyleChange);
  QApplication::sendEvent(&tab, &change);
  EXPECT_EQ(tab.palette().color(QPalette::Window), QColor(200, 10, 20));
  QApplication::setPalette(saved);
}

TEST_F(StyledControlsTest, TabPaintsThroughTheStyleWithItsState)
{
  std::vector<TabButtonStyleOption> log;
  TabRecorder recorder(&log);
  QWidget parent;
  auto* tab = new OrbelStyledPushBTab(&parent);
  tab->setStyle(&recorder);
  tab->setText("After");
  tab->resize(60, 20);
  tab->setChecked(true);
  tab->setEnabled(false);
  QImage canvas(60, 20, QImage::Format_ARGB32);
  tab->render(&canvas);

  ASSERT_FALSE(log.empty());
  const TabButtonStyleOption& o = log.back();
  EXPECT_FALSE(o.marked);
  EXPECT_TRUE(o.checked);
  EXPECT_FALSE(o.enabled);
  EXPECT_EQ(o.text, QString("After"));
  EXPECT_EQ(o.rect.size(), QSize(60, 20));
  EXPECT_FALSE(o.state & QStyle::State_Enabled);
  tab->setStyle(nullptr);
}

QPixmap solid(int size, QColor c)
{
  QPixmap p(size, size);
  p.fill(c);
  return p;
}

QImage drawTool(const QStyleOptionToolButton& option, QSize canvas)
{
  QImage image(canvas, QImage::Format_ARGB32);
  image.fill(Qt::transparent);
  QPainter painter(&image);
  OrbelToolButtonStyle style;
  style.drawComplexControl(QStyle::CC_ToolButton, &option, &painter);
  return image;
}

QStyleOptionToolButton toolOption(QRect rect, QSize iconSize)
{
  QStyleOptionToolButton o;
  o.rect = rect;
  o.iconSize = iconSize;
  o.subControls = QStyle::SC_ToolButton;
  o.state = QStyle::State_Enabled;
  return o;
}

TEST_F(StyledControlsTest, ToolIconIsCutDownToTheButton)
{
  QStyleOptionToolButton o = toolOption(QRect(0, 0, 24, 24), QSize(32, 32));
  o.icon = QIcon(solid(32, Qt::red));
  const QImage image = drawTool(o, QSize(48, 48));
  EXPECT_EQ(image.pixelColor(0, 0), QColor(Qt::red));
  EXPECT_EQ(image.pixelColor(23, 23), QColor(Qt::red));
  // A 32-pixel icon centred on the button would reach x = 27.
  EXPECT_EQ(image.pixelColor(25, 12).alpha(), 0);
  EXPECT_EQ(image.pixelColor(12, 25).alpha(), 0);
}

TEST_F(StyledControlsTest, ToolIconModeAndStateFollowTheButton)
{
  struct Row
  {
    const char* name;
    QStyle::State state;
    QColor expected;
  };
  QIcon icon;
  icon.addPixmap(solid(16, Qt::red), QIcon::Normal, QIcon::Off);
  icon.addPixmap(solid(16, Qt::green), QIcon::Disabled, QIcon::Off);
  icon.addPixmap(solid(16, Qt::blue), QIcon::Active, QIcon::Off);
  icon.addPixmap(solid(16, Qt::yellow), QIcon::Normal, QIcon::On);
  const Row rows[] = {
    {"normal", QStyle::State_Enabled, Qt::red},
    {"disabled", QStyle::State_None, Qt::green},
    {"disabled hover stays disabled", QStyle::State_AutoRaise | QStyle::State_MouseOver, Qt::green},
    {"hover on auto-raise", QStyle::State_Enabled | QStyle::State_AutoRaise | QStyle::State_MouseOver, Qt::blue},
    {"hover without auto-raise", QStyle::State_Enabled | QStyle::State_MouseOver, Qt::red},
    {"sunken", QStyle::State_Enabled | QStyle::State_Sunken, Qt::yellow},
    {"on", QStyle::State_Enabled | QStyle::State_On, Qt::yellow},
  };
  for (const Row& row : rows) {
    QStyleOptionToolButton o = toolOption(QRect(0, 0, 16, 16), QSize(16, 16));
    o.icon = icon;
    o.state = row.state;
    EXPECT_EQ(drawTool(o, QSize(16, 16)).pixelColor(8, 8), row.expected) << row.name;
  }
}

TEST_F(StyledControlsTest, ToolTextUsesTheDisabledColourWhenDisabled)
{
  QStyleOptionToolButton o = toolOption(QRect(0, 0, 60, 20), QSize(16, 16));
  o.text = "WWWW";
  o.palette.setColor(QPalette::Active, QPalette::ButtonText, Qt::red);
  o.palette.setColor(QPalette::Inactive, QPalette::ButtonText, Qt::red);
  o.palette.setColor(QPalette::Disabled, QPalette::ButtonText, Qt::blue);
  for (bool enabled : {true, false}) {
    o.state = enabled ? QStyle::State_Enabled : QStyle::State_None;
    // As initFrom leaves it for a disabled button.
    o.palette.setCurrentColorGroup(enabled ? QPalette::Active : QPalette::Disabled);
    const QImage image = drawTool(o, QSize(60, 20));
    int red = 0, blue = 0, other = 0;
    for (int y = 0; y < image.height(); ++y)
      for (int x = 0; x < image.width(); ++x) {
        const QColor c = image.pixelColor(x, y);
        if (c.alpha() == 0)
          continue;
        if (c.red() > 0 && c.blue() == 0)
          ++red;
        else if (c.blue() > 0 && c.red() == 0)
          ++blue;
        else
          ++other;
      }
    EXPECT_EQ(other, 0) << "no panel or frame";
    EXPECT_GT(enabled ? red : blue, 0) << enabled;
    EXPECT_EQ(enabled ? blue : red, 0) << enabled;
  }
}

// Records the primitives the tool-button drawing asks for.
class ArrowRecorder : public OrbelToolButtonStyle
{
public:
  void drawPrimitive(PrimitiveElement element, const QStyleOption* option, QPainter*,
                     const QWidget*) const override
  {
    drawn.push_back({element, option->state, option->rect});
  }
  struct Call
  {
    PrimitiveElement element;
    State state;
    QRect rect;
  };
  mutable std::vector<Call> drawn;
};

TEST_F(StyledControlsTest, MenuArrowWithADropDownOnlyWhenRaisedSunkenOrOn)
{
  struct Row
  {
    const char* name;
    QStyle::State state;
    bool menuActive;
    bool dropDown;
    bool raisedKept;
  };
  using S = QStyle;
  const Row rows[] = {
    {"raised", S::State_Enabled | S::State_Raised, false, true, true},
    {"plain", S::State_Enabled, false, false, false},
    {"on", S::State_Enabled | S::State_On, false, true, false},
    {"menu pressed", S::State_Enabled, true, true, false},
    {"auto-raise idle and disabled loses raised", S::State_AutoRaise | S::State_Raised, false, false, false},
    {"auto-raise enabled keeps raised", S::State_Enabled | S::State_AutoRaise | S::State_Raised, false, true, true},
    {"auto-raise hovered keeps raised", S::State_AutoRaise | S::State_MouseOver | S::State_Raised, false, true, true},
  };
  for (const Row& row : rows) {
    ArrowRecorder style;
    QStyleOptionToolButton o = toolOption(QRect(0, 0, 40, 20), QSize(16, 16));
    o.subControls = QStyle::SC_ToolButtonMenu;
    o.features = QStyleOptionToolButton::MenuButtonPopup;
    o.state = row.state;
    if (row.menuActive)
      o.activeSubControls = QStyle::SC_ToolButtonMenu;
    QImage image(40, 20, QImage::Format_ARGB32);
    QPainter painter(&image);
    style.drawComplexControl(QStyle::CC_ToolButton, &o, &painter);
    const QRect menu = style.subControlRect(QStyle::CC_ToolButton, &o, QStyle::SC_ToolButtonMenu);
    ASSERT_EQ(style.drawn.size(), row.dropDown ? 2u : 1u) << row.name;
    EXPECT_EQ(style.drawn.back().element, QStyle::PE_IndicatorArrowDown) << row.name;
    EXPECT_EQ(style.drawn.back().rect, menu) << row.name;
    if (row.dropDown) {
      EXPECT_EQ(style.drawn.front().element, QStyle::PE_IndicatorButtonDropDown) << row.name;
    }
    const QStyle::State s = style.drawn.back().state;
    EXPECT_EQ(bool(s & QStyle::State_Raised), row.raisedKept) << row.name;
    EXPECT_EQ(bool(s & QStyle::State_Sunken), row.menuActive) << row.name;
  }
}

TEST_F(StyledControlsTest, OtherControlsAreDrawnByTheApplicationStyle)
{
  QStyleOptionSlider o;
  o.rect = QRect(0, 0, 100, 20);
  o.orientation = Qt::Horizontal;
  o.minimum = 0;
  o.maximum = 100;
  o.sliderPosition = 50;
  o.sliderValue = 50;
  o.subControls = QStyle::SC_SliderGroove | QStyle::SC_SliderHandle;
  o.state = QStyle::State_Enabled;
  auto draw = [&](const QStyle& style) {
    QImage image(100, 20, QImage::Format_ARGB32);
    image.fill(Qt::transparent);
    QPainter painter(&image);
    style.drawComplexControl(QStyle::CC_Slider, &o, &painter);
    return image;
  };
  OrbelToolButtonStyle style;
  const QImage ours = draw(style);
  EXPECT_EQ(ours, draw(*QApplication::style()));
  QImage blank(100, 20, QImage::Format_ARGB32);
  blank.fill(Qt::transparent);
  EXPECT_NE(ours, blank);
}

} // namespace

}  // namespace file_StyledControlsTest
