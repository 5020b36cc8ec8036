// The interface scale: the factor from the screen, installing and
// re-scaling, remembered unscaled sizes of widgets and layouts, the font and
// the fake-disabled look.

#include "StyleTestSupport.h"

#include "style/OrbelStyle.h"
#include "style/StyleScale.h"
#include "worker/OrbelApplication.h"

#include <QApplication>
#include <QBoxLayout>
#include <QComboBox>
#include <QFormLayout>
#include <QGridLayout>
#include <QPushButton>
#include <QSignalSpy>
#include <QStyleFactory>

#include <gtest/gtest.h>

namespace file_StyleScaleTest {

namespace Style = Orbel::Style;
using Orbel::OrbelApplication;
using Style::OrbelStyle;

namespace {

constexpr int kMax = QWIDGETSIZE_MAX;

class StyleScaleTest : public testing::Test
{
protected:
  void SetUp() override
  {
    StyleTest::ensureApplication();
    StyleTest::install(new OrbelStyle, 1.0);
  }
  void TearDown() override
  {
    OrbelApplication::instance()->settingsGroup(QString()).remove(QStringLiteral("UIScale"));
    StyleTest::install(new OrbelStyle, 1.0);
  }
};

QStringList comboTexts(const QComboBox& combo)
{
  QStringList texts;
  for (int i = 0; i < combo.count(); ++i)
    if (combo.itemData(i).isValid())
      texts << combo.itemText(i);
  return texts;
}

// Everything scaling touches in a small tree, as text.
QString describeTree(QWidget& root)
{
  QString text;
  const auto size = [](QSize s) { return QStringLiteral("%1x%2 ").arg(s.width()).arg(s.height()); };
  QList<QWidget*> widgets = root.findChildren<QWidget*>();
  widgets << &root;
  for (QWidget* w : widgets)
    text += w->objectName() + QLatin1Char(' ') + size(w->minimumSize()) + size(w->maximumSize());
  for (QLayout* l : root.findChildren<QLayout*>()) {
    const QMargins m = l->contentsMargins();
    text += QStringLiteral("| %1 %2 %3 %4 %5 ").arg(m.left()).arg(m.top()).arg(m.right()).arg(m.bottom()).arg(l->spacing());
    if (auto* g = qobject_cast<QGridLayout*>(l)) {
      text += QStringLiteral("%1 %2 ").arg(g->verticalSpacing()).arg(g->horizontalSpacing());
      for (int r = 0; r < g->rowCount(); ++r)
        text += QString::number(g->rowMinimumHeight(r)) + QLatin1Char(',');
      for (int c = 0; c < g->columnCount(); ++c)
        text += QString::number(g->columnMinimumWidth(c)) + QLatin1Char(';');
    }
    if (auto* f = qobject_cast<QFormLayout*>(l))
      text += QStringLiteral("%1 %2 ").arg(f->verticalSpacing()).arg(f->horizontalSpacing());
  }
  return text;
}

} // namespace

TEST(ScreenMaximum, TheStepAtWhichTheFramedFormFitsTheWorkArea)
{
  // openbox's frame: a title bar and thin borders.
  const QMargins framed(1, 22, 1, 3);
  struct Row
  {
    const char* name;
    QSize room;
    QMargins frame;
    double maximum;
  };
  const Row rows[] = {
      {"1920x1080", {1920, 1080}, {}, 2.0},
      {"1920x1080 framed", {1920, 1080}, framed, 2.0},
      {"1440x900", {1440, 900}, {}, 1.5},
      {"3840x2160 clamped to 3", {3840, 2160}, framed, 3.0},
      {"800x600 below 1", {800, 600}, {}, 1.0},
      {"nothing", {0, 0}, {}, 1.0},
      // Rounded to the nearest step these gave a form taller than the room.
      {"1024x768 down to 1", {1024, 768}, {}, 1.0},
      {"2560x1440 down to 2.5", {2560, 1440}, {}, 2.5},
      {"2200x1200 down to 2", {2200, 1200}, {}, 2.0},
      {"1366x768 framed, 750 + 25 px do not fit", {1366, 768}, framed, 1.25},
      {"1280x800 less a 40 px panel, framed", {1280, 760}, framed, 1.25},
      {"exactly 2 with the frame", {1802, 1025}, framed, 2.0},
      {"one pixel short of 2", {1802, 1024}, framed, 1.75},
      {"one pixel narrower than 2", {1801, 1025}, framed, 1.75},
  };
  for (const Row& row : rows)
    EXPECT_EQ(Style::screenMaximumFor(row.room, row.frame), row.maximum) << row.name;
}

TEST(AutoScale, ResolutionLimitWithinTheScreenMaximum)
{
  EXPECT_EQ(Style::autoScaleFor(96 / 72.0, 2.0), 1.25);
  EXPECT_EQ(Style::autoScaleFor(72 / 72.0, 3.0), 1.0);
  EXPECT_EQ(Style::autoScaleFor(0.5, 3.0), 1.0);
  EXPECT_EQ(Style::autoScaleFor(144 / 72.0, 3.0), 2.0);
  EXPECT_EQ(Style::autoScaleFor(300 / 72.0, 3.0), 3.0);
  EXPECT_EQ(Style::autoScaleFor(300 / 72.0, 1.5), 1.5);
}

TEST_F(StyleScaleTest, ScaleComboOffersWhatTheScreenAllows)
{
  struct Row
  {
    QSize screen;
    QStringList texts;
  };
  const QString a = QStringLiteral("Auto");
  const Row rows[] = {
      {{1920, 1080}, {a, "100%", "125%", "150%", "175%", "200%"}},
      {{1440, 900}, {a, "100%", "125%", "150%"}},
      {{3840, 2160}, {a, "100%", "125%", "150%", "175%", "200%", "250%", "300%"}},
      {{800, 600}, {a, "100%"}},
      // The work area of a laptop screen: 150 % would not fit it framed.
      {{1366, 768}, {a, "100%", "125%"}},
  };
  for (const Row& row : rows) {
    StyleTest::ScreenSize screen(row.screen);
    QComboBox combo;
    Style::fillScaleCombo(&combo);
    EXPECT_EQ(comboTexts(combo), row.texts);
    EXPECT_EQ(combo.itemText(1), QString()); // the separator
    EXPECT_EQ(combo.currentIndex(), 0);
  }

  StyleTest::ScreenSize screen({1920, 1080});
  auto settings = OrbelApplication::instance()->settingsGroup(QString());
  settings.setValue(QStringLiteral("UIScale"), 1.75);
  QComboBox combo;
  Style::fillScaleCombo(&combo);
  EXPECT_EQ(combo.currentText(), QStringLiteral("175%"));
  EXPECT_EQ(combo.currentData().toDouble(), 1.75);
  settings.setValue(QStringLiteral("UIScale"), 1.1);
  Style::fillScaleCombo(&combo);
  EXPECT_EQ(combo.currentIndex(), 0);
  Style::fillScaleCombo(nullptr);
}

TEST_F(StyleScaleTest, SetScaleBoundsTheFactorAndAnnouncesIt)
{
  OrbelApplication* app = OrbelApplication::instance();
  QSignalSpy scaleSpy(app, &OrbelApplication::styleScaleChanged);
  QSignalSpy styleSpy(app, &OrbelApplication::styleChanged);
  struct Row
  {
    double asked, applied;
  };
  const Row rows[] = {{2.5, 2.0}, {0.5, 0.5}, {1.5, 1.5}, {1.5, 1.5}};
  for (const Row& row : rows) {
    auto* style = new OrbelStyle;
    StyleTest::install(style, row.asked);
    EXPECT_EQ(style->scale(), row.applied);
    EXPECT_EQ(Style::scale(), row.applied);
    EXPECT_EQ(app->styleScale(), row.applied);
  }
  EXPECT_EQ(scaleSpy.count(), 3); // the repeated 1.5 is no change
  EXPECT_EQ(styleSpy.count(), 4);

  auto* automatic = new Style::DarkStyle;
  StyleTest::install(automatic, 0.0);
  {
    StyleTest::ScreenSize screen({1920, 1080});
    EXPECT_EQ(automatic->scale(), Style::autoScale());
  }

  StyleTest::install(QStyleFactory::create(QStringLiteral("Fusion")), 2.0);
  EXPECT_EQ(Style::scale(), 1.0);
  EXPECT_EQ(app->styleScale(), 2.0);
}

TEST_F(StyleScaleTest, ApplyScaleFromSettingsReadsUIScale)
{
  OrbelApplication::instance()->settingsGroup(QString()).setValue(QStringLiteral("UIScale"), 1.25);
  auto* style = new OrbelStyle;
  {
    StyleTest::ScreenSize screen({1920, 1080});
    Style::applyScaleFromSettings(style);
  }
  EXPECT_EQ(QApplication::style(), style);
  EXPECT_EQ(style->scale(), 1.25);
}

TEST_F(StyleScaleTest, WidgetSizesScaleFromTheirRememberedValues)
{
  struct Row
  {
    QSize min, max;
    double factor;
    QSize scaledMin, scaledMax;
  };
  const Row rows[] = {
      {{0, 0}, {kMax, kMax}, 2.0, {0, 0}, {kMax, kMax}},
      {{0, 0}, {100, kMax}, 2.0, {0, 0}, {200, kMax}},
      {{15, 7}, {31, 9}, 1.5, {22, 10}, {46, 13}},
      {{15, 7}, {31, 9}, 0.5, {7, 3}, {15, 4}},
      {{10, 10}, {kMax - 1, 50}, 3.0, {30, 30}, {kMax, 150}},
  };
  for (const Row& row : rows) {
    QWidget widget;
    widget.setMinimumSize(row.min);
    widget.setMaximumSize(row.max);
    Style::scaleWidgetTree(&widget, false, row.factor);
    EXPECT_EQ(widget.minimumSize(), row.scaledMin);
    EXPECT_EQ(widget.maximumSize(), row.scaledMax);
    EXPECT_EQ(widget.property("MinSizeScaled").isValid(), row.min != QSize(0, 0));
    EXPECT_EQ(widget.property("MaxSizeScaled").isValid(), row.max != QSize(kMax, kMax));
    Style::scaleWidgetTree(&widget, false, 1.0);
    EXPECT_EQ(widget.minimumSize(), row.min);
    EXPECT_EQ(widget.maximumSize(), row.max);
  }
}

TEST_F(StyleScaleTest, RepeatedScalingReturnsEveryValueExactly)
{
  QWidget root;
  root.setObjectName(QStringLiteral("root"));
  root.setMinimumSize(33, 17);
  auto* box = new QVBoxLayout(&root);
  box->setContentsMargins(3, 5, 7, 9);
  box->setSpacing(5);
  auto* grid = new QGridLayout;
  box->addLayout(grid);
  grid->setVerticalSpacing(3);
  grid->setHorizontalSpacing(7);
  auto* child = new QWidget;
  child->setObjectName(QStringLiteral("child"));
  child->setMaximumSize(101, 57);
  grid->addWidget(child, 0, 0);
  grid->addWidget(new QWidget, 1, 1);
  grid->setRowMinimumHeight(0, 11);
  grid->setColumnMinimumWidth(1, 13);
  auto* form = new QFormLayout;
  box->addLayout(form);
  form->setVerticalSpacing(9);
  form->setHorizontalSpacing(0);
  form->setContentsMargins(1, 1, 1, 1);

  const QString before = describeTree(root);
  Style::scaleWidgetTree(&root, true, 2.0);
  EXPECT_EQ(root.minimumSize(), QSize(66, 34));
  EXPECT_EQ(child->maximumSize(), QSize(202, 114));
  EXPECT_EQ(box->contentsMargins(), QMargins(6, 10, 14, 18));
  EXPECT_EQ(box->spacing(), 10);
  EXPECT_EQ(grid->rowMinimumHeight(0), 22);
  EXPECT_EQ(grid->columnMinimumWidth(1), 26);
  EXPECT_EQ(grid->property("MinRowScaled").toString(), QStringLiteral("11,0"));
  EXPECT_EQ(form->verticalSpacing(), 18);
  EXPECT_EQ(form->horizontalSpacing(), 0);
  Style::scaleWidgetTree(&root, true, 1.5);
  EXPECT_EQ(box->contentsMargins(), QMargins(4, 7, 10, 13));
  Style::scaleWidgetTree(&root, true, 1.0);
  EXPECT_EQ(describeTree(root), before);
}

TEST_F(StyleScaleTest, LayoutConstraintDecidesWhichSizesScale)
{
  struct Row
  {
    QLayout::SizeConstraint constraint;
    bool min, max;
  };
  const Row rows[] = {{QLayout::SetDefaultConstraint, true, true}, {QLayout::SetFixedSize, true, true},
                      {QLayout::SetMinAndMaxSize, false, false},   {QLayout::SetMinimumSize, false, true},
                      {QLayout::SetMaximumSize, true, false}};
  for (const Row& row : rows) {
    QWidget widget;
    auto* layout = new QHBoxLayout(&widget);
    layout->setSizeConstraint(row.constraint);
    widget.setMinimumSize(10, 10);
    widget.setMaximumSize(50, 50);
    Style::scaleWidgetTree(&widget, false, 2.0);
    EXPECT_EQ(widget.property("MinSizeScaled").isValid(), row.min) << row.constraint;
    EXPECT_EQ(widget.property("MaxSizeScaled").isValid(), row.max) << row.constraint;
  }
}

TEST_F(StyleScaleTest, GridWithChangedRowCountKeepsItsRowHeights)
{
  QWidget widget;
  auto* grid = new QGridLayout(&widget);
  grid->addWidget(new QWidget, 0, 0);
  grid->setRowMinimumHeight(0, 10);
  Style::scaleWidgetTree(&widget, false, 2.0);
  EXPECT_EQ(grid->rowMinimumHeight(0), 20);
  grid->addWidget(new QWidget, 1, 0);
  grid->setRowMinimumHeight(1, 4);
  Style::scaleWidgetTree(&widget, false, 3.0);
  EXPECT_EQ(grid->rowMinimumHeight(0), 20);
  EXPECT_EQ(grid->rowMinimumHeight(1), 4);
}

TEST_F(StyleScaleTest, IgnoreScaleSparesOnlyTheObjectItself)
{
  QWidget root;
  root.setMinimumSize(10, 10);
  auto* layout = new QHBoxLayout(&root);
  layout->setContentsMargins(2, 2, 2, 2);
  auto* child = new QWidget;
  child->setMinimumSize(5, 5);
  layout->addWidget(child);
  Style::setIgnoreScale(&root, true, false);
  Style::scaleWidgetTree(&root, true, 2.0);
  EXPECT_EQ(root.minimumSize(), QSize(10, 10));
  EXPECT_EQ(layout->contentsMargins(), QMargins(4, 4, 4, 4));
  EXPECT_EQ(child->minimumSize(), QSize(10, 10));

  Style::setIgnoreScale(&root, true, true);
  EXPECT_TRUE(layout->property("IgnoreScale").toBool());
  EXPECT_TRUE(child->property("IgnoreScale").toBool());
  Style::setIgnoreScale(&root, false, true);
  EXPECT_FALSE(root.property("IgnoreScale").isValid());
  EXPECT_FALSE(child->property("IgnoreScale").isValid());
  Style::setIgnoreScale(nullptr, true, true);
}

TEST_F(StyleScaleTest, ClearedSizesMakeTheCurrentOnesUnscaled)
{
  QWidget root;
  root.setMinimumSize(10, 10);
  auto* layout = new QHBoxLayout(&root);
  layout->setContentsMargins(2, 2, 2, 2);
  auto* child = new QWidget;
  child->setMinimumSize(4, 4);
  layout->addWidget(child);
  Style::scaleWidgetTree(&root, true, 2.0);
  Style::clearScaledSizes(&root, true);
  for (QObject* object : {static_cast<QObject*>(&root), static_cast<QObject*>(child)})
    EXPECT_FALSE(object->property("MinSizeScaled").isValid());
  EXPECT_FALSE(layout->property("MarginsScaled").isValid());
  EXPECT_FALSE(layout->property("SpacingScaled").isValid());
  EXPECT_EQ(root.minimumSize(), QSize(20, 20)); // the sizes stay
  Style::scaleWidgetTree(&root, true, 1.5);
  EXPECT_EQ(root.minimumSize(), QSize(30, 30));
  EXPECT_EQ(child->minimumSize(), QSize(12, 12));
  EXPECT_EQ(layout->contentsMargins(), QMargins(6, 6, 6, 6));
}

TEST_F(StyleScaleTest, ApplicationFontFollowsTheScale)
{
  StyleTest::install(new OrbelStyle, 1.5);
  EXPECT_EQ(qApp->property("FontSizeScaled").toInt(), 12);
  EXPECT_EQ(QApplication::font().pixelSize(), 18);
  StyleTest::ScreenSize screen({1920, 1080});
  Style::rescale(2.0);
  EXPECT_EQ(QApplication::font().pixelSize(), 24);
}

TEST_F(StyleScaleTest, RescaleKeepsTheStyleAndAnnouncesOnlyTheScale)
{
  auto* style = new OrbelStyle;
  StyleTest::install(style, 1.0);
  QWidget window;
  window.setMinimumSize(10, 20);
  window.show();
  QSignalSpy styleSpy(OrbelApplication::instance(), &OrbelApplication::styleChanged);
  QSignalSpy scaleSpy(OrbelApplication::instance(), &OrbelApplication::styleScaleChanged);
  {
    StyleTest::ScreenSize screen({1920, 1080});
    Style::rescale(2.0);
  }
  EXPECT_EQ(QApplication::style(), style);
  EXPECT_EQ(style->scale(), 2.0);
  EXPECT_EQ(window.minimumSize(), QSize(20, 40));
  EXPECT_EQ(styleSpy.count(), 0);
  EXPECT_EQ(scaleSpy.count(), 1);
}

TEST_F(StyleScaleTest, FakeDisabledLookSpreadsBelowButSparesOwnDisabledAndOwnPalettes)
{
  QWidget panel;
  auto* plain = new QPushButton(&panel);
  auto* disabled = new QPushButton(&panel);
  disabled->setEnabled(false);
  auto* coloured = new QPushButton(&panel);
  QPalette own;
  own.setColor(QPalette::Button, Qt::red);
  coloured->setPalette(own);

  Style::setFakeDisabled(&panel, 1, true);
  EXPECT_EQ(panel.property("FakeDisabled").toInt(), 1);
  EXPECT_EQ(panel.property("FakePalette").toInt(), 1);
  for (int role = 0; role < 20; ++role) {
    const auto r = QPalette::ColorRole(role);
    EXPECT_EQ(panel.palette().color(QPalette::Disabled, r), panel.palette().color(QPalette::Active, r)) << role;
  }
  EXPECT_TRUE(Style::isFakeDisabled(plain));
  EXPECT_FALSE(Style::isFakeDisabled(disabled));
  EXPECT_EQ(disabled->property("FakePalette").toInt(), 1);
  EXPECT_NE(disabled->palette().color(QPalette::Disabled, QPalette::ButtonText),
            disabled->palette().color(QPalette::Active, QPalette::ButtonText));
  EXPECT_FALSE(coloured->property("FakePalette").isValid());
  EXPECT_EQ(coloured->palette().color(QPalette::Button), QColor(Qt::red));

  // On again: nothing changes.
  const qint64 key = panel.palette().cacheKey();
  Style::setFakeDisabled(&panel, 1, true);
  EXPECT_EQ(panel.palette().cacheKey(), key);

  Style::setFakeDisabled(&panel, -1, true);
  for (QWidget* w : {&panel, static_cast<QWidget*>(plain), static_cast<QWidget*>(disabled)}) {
    EXPECT_FALSE(w->property("FakeDisabled").isValid());
    EXPECT_FALSE(w->property("FakePalette").isValid());
    EXPECT_FALSE(w->testAttribute(Qt::WA_SetPalette));
  }
  EXPECT_FALSE(Style::isFakeDisabled(plain));
  EXPECT_EQ(coloured->palette().color(QPalette::Button), QColor(Qt::red));
  Style::setFakeDisabled(&panel, -1, true); // off when off
  Style::setFakeDisabled(&panel, 0, true);  // no such state
  EXPECT_FALSE(panel.property("FakeDisabled").isValid());
}

TEST_F(StyleScaleTest, InstallingAStyleSwitchesEveryFakeDisabledLookOff)
{
  QWidget panel;
  Style::setFakeDisabled(&panel, 1, false);
  EXPECT_TRUE(Style::isFakeDisabled(&panel));
  StyleTest::install(new Style::DarkStyle, 1.0);
  EXPECT_FALSE(Style::isFakeDisabled(&panel));
  EXPECT_FALSE(panel.testAttribute(Qt::WA_SetPalette));
}

TEST_F(StyleScaleTest, FakeDisabledIsAskedUpToTheWindow)
{
  QWidget window;
  QWidget middle(&window);
  QWidget leaf(&middle);
  EXPECT_FALSE(Style::isFakeDisabled(&leaf));
  EXPECT_FALSE(Style::isFakeDisabled(nullptr));
  middle.setProperty("FakeDisabled", 1);
  EXPECT_TRUE(Style::isFakeDisabled(&leaf));
  EXPECT_FALSE(Style::isFakeDisabled(&window));
  leaf.setEnabled(false); // disabled on its own account
  EXPECT_FALSE(Style::isFakeDisabled(&leaf));
  leaf.setProperty("FakeDisabled", 1);
  EXPECT_TRUE(Style::isFakeDisabled(&leaf));
  // An ancestor disabled on its own account ends the look above it.
  leaf.setProperty("FakeDisabled", QVariant());
  leaf.setEnabled(true);
  middle.setProperty("FakeDisabled", QVariant());
  window.setProperty("FakeDisabled", 1);
  EXPECT_TRUE(Style::isFakeDisabled(&leaf));
  middle.setEnabled(false);
  EXPECT_FALSE(Style::isFakeDisabled(&leaf));
}

}  // namespace file_StyleScaleTest
