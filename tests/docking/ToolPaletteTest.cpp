// Tool palettes: their layout (sizes, spacing, centring, stretch,
// separators, hidden actions), the tool button's delayed menu and its
// placement, tearing off by the handle into a floating dock, and the
// palette's areas, icon size, visibility and saved state.

#include "DockTestSupport.h"

#include "gui/DockList.h"
#include "gui/FloatingDock.h"
#include "gui/LineDock.h"
#include "gui/LineDockLayout.h"
#include "gui/ToolPalette.h"
#include "gui/ToolPaletteLayout.h"
#include "worker/SettingsGroup.h"
#include "worker/SettingsMap.h"

#include <gtest/gtest.h>

#include <QAction>
#include <QApplication>
#include <QMenu>
#include <QMouseEvent>
#include <QPointer>
#include <QProxyStyle>
#include <QScreen>
#include <QSignalSpy>
#include <QStyleFactory>
#include <QTest>
#include <QTimer>
#include <QWidgetAction>

#include <memory>

namespace file_docking_ToolPaletteTest {

using namespace Orbel::GUI;

namespace {

// Fusion with a handle along the palette's leading edge and short delays.
class PaletteStyle : public QProxyStyle
{
public:
  PaletteStyle() : QProxyStyle(QStyleFactory::create(QStringLiteral("Fusion"))) {}

  int pixelMetric(PixelMetric metric, const QStyleOption* option, const QWidget* widget) const override
  {
    switch (metric) {
    case PM_ToolBarHandleExtent:
      return 8;
    case PM_ToolBarFrameWidth:
      return 2;
    case PM_ToolBarSeparatorExtent:
      return 6;
    default:
      return QProxyStyle::pixelMetric(metric, option, widget);
    }
  }
  int styleHint(StyleHint hint, const QStyleOption* option, const QWidget* widget,
                QStyleHintReturn* data) const override
  {
    if (hint == SH_ToolButton_PopupDelay)
      return 40;
    return QProxyStyle::styleHint(hint, option, widget, data);
  }
  QRect subElementRect(SubElement element, const QStyleOption* option, const QWidget* widget) const override
  {
    if (element == SE_ToolBarHandle && option->type == 0) {
      const QRect r = option->rect;
      return (option->state & State_Horizontal) ? QRect(r.left(), r.top(), 8, r.height())
                                                 : QRect(r.left(), r.top(), r.width(), 8);
    }
    return QProxyStyle::subElementRect(element, option, widget);
  }
};

// A widget of the test's sizes, expanding along both directions.
class Box : public QWidget
{
public:
  Box(QSize hint, QSize minimum, QSize maximum) : hint(hint)
  {
    setMinimumSize(minimum);
    setMaximumSize(maximum);
    setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Expanding);
  }
  QSize sizeHint() const override { return hint; }
  QSize minimumSizeHint() const override { return minimumSize(); }

  QSize hint;
};

QAction* boxAction(QObject* parent, QSize hint, QSize minimum = QSize(0, 0), QSize maximum = QSize(16777215, 16777215))
{
  auto* action = new QWidgetAction(parent);
  action->setDefaultWidget(new Box(hint, minimum, maximum));
  return action;
}

void send(QWidget* target, QEvent::Type type, const QPoint& global)
{
  const Qt::MouseButton button = type == QEvent::MouseMove ? Qt::NoButton : Qt::LeftButton;
  const Qt::MouseButtons buttons = type == QEvent::MouseButtonRelease ? Qt::NoButton : Qt::MouseButtons(Qt::LeftButton);
  QMouseEvent e(type, target->mapFromGlobal(global), global, button, buttons, Qt::NoModifier);
  QApplication::sendEvent(target, &e);
}

class ToolPaletteTest : public testing::Test
{
protected:
  void SetUp() override
  {
    DockTest::ensureApplication();
    qRegisterMetaType<Qt::Orientation>();
    QApplication::setStyle(new PaletteStyle);
    palette = new ToolPalette("Tools", nullptr);
    guard = palette;
  }

  void TearDown() override
  {
    delete guard.data();
    for (BaseDock* dock : DockList::instance()->docks())
      if (qobject_cast<FloatingDock*>(dock))
        dock->deleteLater();
    QApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    QApplication::setStyle(QStyleFactory::create(QStringLiteral("Fusion")));
    DockList::setDockDragEnabled(true);
  }

  ToolPaletteLayout* layout() const { return palette->paletteLayout(); }

  void horizontal()
  {
    layout()->setOrientation(Qt::Horizontal);
    layout()->invalidate();
  }

  ToolPalette* palette;
  QPointer<ToolPalette> guard;
};

TEST_F(ToolPaletteTest, SizesCountEverySpacingButTheLastItemsAndKeepTheMinimumAcross)
{
  DockList::setDockDragEnabled(false);
  horizontal();
  palette->addAction(boxAction(palette, QSize(30, 20), QSize(10, 10)));
  palette->addAction(boxAction(palette, QSize(40, 40), QSize(20, 25)));
  QAction* hidden = boxAction(palette, QSize(50, 20));
  palette->addAction(hidden);
  hidden->setVisible(false);
  layout()->invalidate();
  // Spacing 1 after the second item too: it is not the last in the list.
  EXPECT_EQ(layout()->sizeHint(), QSize(30 + 1 + 40 + 1, 25));
  EXPECT_EQ(layout()->minimumSize(), QSize(10 + 1 + 20 + 1, 25)) << "as high as the tallest minimum";
  EXPECT_EQ(layout()->maximumSize(), QSize(16777215, 25));

  DockList::setDockDragEnabled(true);
  layout()->invalidate();
  EXPECT_EQ(layout()->sizeHint().width(), 8 + 1 + 72) << "the handle and a spacing lead the line";
}

TEST_F(ToolPaletteTest, SpareLengthIsSharedAndItemsAreCentredAcross)
{
  DockList::setDockDragEnabled(false);
  horizontal();
  QAction* a = boxAction(palette, QSize(30, 10));
  QAction* b = boxAction(palette, QSize(30, 20));
  QAction* c = boxAction(palette, QSize(30, 20), QSize(0, 0), QSize(31, 20));
  QAction* separator = new QAction(palette);
  separator->setSeparator(true);
  for (QAction* action : {a, b, c, separator})
    palette->addAction(action);
  const int hint = layout()->sizeHint().width();
  ASSERT_EQ(hint, 30 + 1 + 30 + 1 + 30 + 1 + 6);
  layout()->setGeometry(QRect(0, 0, hint + 6, 40));
  const auto geometryOf = [](QAction* action) {
    return static_cast<QWidgetAction*>(action)->defaultWidget()->geometry();
  };
  // 6 spare pixels over three stretching items: 2, then 4 / 2 = 2 (the
  // third takes only 1 up to its maximum... it comes last: 2 / 1 capped
  // at 1).
  EXPECT_EQ(geometryOf(a), QRect(0, 15, 32, 10)) << "centred across";
  EXPECT_EQ(geometryOf(b), QRect(33, 10, 32, 20));
  EXPECT_EQ(geometryOf(c), QRect(66, 10, 31, 20));
  QWidget* line = layout()->itemAt(3)->widget();
  EXPECT_EQ(line->geometry(), QRect(98, 0, 6, 40)) << "a separator spans the whole height";

  b->setVisible(false);
  layout()->setGeometry(QRect(0, 0, hint + 6, 40));
  EXPECT_TRUE(geometryOf(b).isValid());
  EXPECT_TRUE(static_cast<QWidgetAction*>(b)->defaultWidget()->isHidden());
  EXPECT_EQ(geometryOf(c).left(), 33 + 16) << "the gap closes (the spare now 37)";
  b->setVisible(true);
  layout()->setGeometry(QRect(0, 0, hint + 6, 40));
  EXPECT_FALSE(static_cast<QWidgetAction*>(b)->defaultWidget()->isHidden());

  EXPECT_EQ(layout()->takeAt(-1), nullptr);
  const int before = layout()->count();
  layout()->insertAction(-1, boxAction(palette, QSize(5, 5)));
  ASSERT_EQ(layout()->count(), before + 1);
  EXPECT_NE(layout()->itemAt(before), nullptr);
}

TEST_F(ToolPaletteTest, AreasIconSizeAndToolButtonStyle)
{
  QSignalSpy areas(palette, &ToolPalette::allowedAreasChanged);
  palette->setAllowedAreas(0x7F);
  EXPECT_EQ(palette->allowedAreas(), 63);
  EXPECT_EQ(areas.count(), 0) << "63 was stored already";
  palette->setAllowedAreas(DockLeft | 0x40);
  EXPECT_EQ(palette->allowedAreas(), DockLeft);
  EXPECT_EQ(areas.count(), 1);

  const QSize icons = palette->iconSize();
  QSignalSpy iconSpy(palette, &ToolPalette::iconSizeChanged);
  palette->setIconSize(QSize(-1, 16));
  EXPECT_EQ(palette->iconSize(), icons);
  EXPECT_EQ(iconSpy.count(), 0);

  QAction* tool = palette->addAction(QIcon(), QStringLiteral("Tool"), nullptr, nullptr);
  auto* button = qobject_cast<QToolButton*>(layout()->itemAt(0)->widget());
  ASSERT_NE(button, nullptr);
  EXPECT_EQ(button->defaultAction(), tool);
  palette->setIconSize(QSize(20, 20));
  EXPECT_EQ(button->iconSize(), QSize(20, 20));
  palette->setToolButtonStyle(Qt::ToolButtonTextOnly);
  EXPECT_EQ(button->toolButtonStyle(), Qt::ToolButtonTextOnly);
  EXPECT_EQ(palette->ownActions(), QList<QAction*>{tool});

  QSignalSpy triggered(palette, &ToolPalette::actionTriggered);
  button->click();
  EXPECT_EQ(triggered.count(), 1);
  delete tool;
  EXPECT_EQ(layout()->count(), 0) << "a removed action takes its item";
}

TEST_F(ToolPaletteTest, HandleDragTearsOffOnlyFromTwentySixPixels)
{
  LineDock line(DockTop);
  horizontal();
  for (int i = 0; i < 3; ++i)
    palette->addAction(boxAction(palette, QSize(30, 30), QSize(30, 30)));
  line.addWidget(palette);
  DockTest::showAt(&line, QRect(50, 50, 400, 40));
  line.lineLayout()->activate();
  ASSERT_EQ(palette->paletteLayout()->orientation(), int(Qt::Horizontal));

  // A press beside the handle after a handle click arms nothing.
  const QPoint handle = palette->mapToGlobal(QPoint(4, palette->height() / 2));
  send(palette, QEvent::MouseButtonPress, handle);
  send(palette, QEvent::MouseButtonRelease, handle);
  const QPoint margin = palette->mapToGlobal(QPoint(palette->width() - 1, 0));
  send(palette, QEvent::MouseButtonPress, margin);
  send(palette, QEvent::MouseMove, margin + QPoint(40, 40));
  EXPECT_EQ(palette->parentWidget(), &line);

  QSignalSpy turned(palette, &ToolPalette::orientationChanged);
  const QRect before(line.mapToGlobal(palette->pos()), palette->size());
  send(palette, QEvent::MouseButtonPress, handle);
  send(palette, QEvent::MouseMove, handle + QPoint(20, 5));
  EXPECT_EQ(palette->parentWidget(), &line) << "25 pixels away";
  const QPoint cursor = handle + QPoint(20, 6);
  send(palette, QEvent::MouseMove, cursor);
  auto* floating = qobject_cast<FloatingDock*>(palette->parentWidget());
  ASSERT_NE(floating, nullptr);
  EXPECT_TRUE(floating->isMoving());
  EXPECT_EQ(turned.count(), 1);
  EXPECT_EQ(palette->paletteLayout()->orientation(), int(Qt::Vertical));

  // Turned a quarter about the cursor: the grab point keeps its place in
  // the turned rectangle.
  const QRect g = floating->geometry().marginsRemoved(floating->contentsMargins());
  EXPECT_EQ(g.width(), before.height());
  const QPoint grab = handle - before.topLeft();
  EXPECT_EQ(g.topLeft() + QPoint(before.height() - 1 - grab.y(), grab.x()), cursor);
  EXPECT_EQ(floating->resizeEdgesAt(QPoint(0, 0)), 0) << "a floating palette is not resized";
}

TEST_F(ToolPaletteTest, HandleOfTheFirstPaletteMovesItsFloatingDock)
{
  palette->addAction(boxAction(palette, QSize(30, 30), QSize(30, 30)));
  auto* other = new ToolPalette("Other", nullptr);
  other->addAction(boxAction(other, QSize(30, 30), QSize(30, 30)));
  FloatingDock* floating = new FloatingDock(nullptr);
  floating->insertWidget(-1, palette, true, false);
  floating->insertWidget(-1, other, true, false);
  DockTest::showAt(floating, QRect(300, 100, 60, 200));
  floating->lineLayout()->activate();
  QSignalSpy zones(floating, &FloatingDock::showDockZone);

  send(other, QEvent::MouseButtonPress, other->mapToGlobal(QPoint(10, 4)));
  EXPECT_FALSE(floating->isMoving());
  send(palette, QEvent::MouseButtonPress, palette->mapToGlobal(QPoint(10, 20)));
  EXPECT_FALSE(floating->isMoving()) << "off the handle";
  const QPoint press = palette->mapToGlobal(QPoint(10, 4));
  send(palette, QEvent::MouseButtonPress, press);
  ASSERT_TRUE(floating->isMoving());
  send(floating, QEvent::MouseMove, press + QPoint(10, 10));
  ASSERT_EQ(zones.count(), 1);
  EXPECT_EQ(zones.at(0).at(1).toInt(), DockPalettes);
  send(floating, QEvent::MouseButtonRelease, press + QPoint(10, 10));
}

TEST_F(ToolPaletteTest, SavedStateHasExactlyThreeKeys)
{
  Orbel::SettingsMap map;
  {
    Orbel::SettingsGroupRW entry(&map, QStringLiteral("Docks/1"));
    palette->saveState(entry);
  }
  EXPECT_EQ(map.allKeys(), (QStringList{QStringLiteral("Docks/1/ToolPalette/IdString"),
                                        QStringLiteral("Docks/1/ToolPalette/Visible"),
                                        QStringLiteral("Docks/1/ToolPalette/size")}));
  EXPECT_EQ(map.value(QStringLiteral("Docks/1/ToolPalette/IdString")).toString(), QStringLiteral("Tools"));
  EXPECT_EQ(map.value(QStringLiteral("Docks/1/ToolPalette/size")).toInt(), 0);

  palette->setVisible(false);
  map.remove(QStringLiteral("Docks/1/ToolPalette/Visible"));
  palette->restoreState(Orbel::SettingsGroupRO(&map, QStringLiteral("Docks/1")));
  EXPECT_TRUE(palette->toggleViewAction()->isChecked()) << "shown when the entry says nothing";
  palette->hide();
}

TEST_F(ToolPaletteTest, ToggleActionHidesThePaletteAndShowsItsLine)
{
  LineDock line(DockLeft);
  palette->addAction(boxAction(palette, QSize(30, 30)));
  line.addWidget(palette);
  palette->toggleViewAction()->trigger();
  EXPECT_TRUE(palette->isHidden());
  EXPECT_FALSE(line.isVisible());
  palette->toggleViewAction()->trigger();
  EXPECT_TRUE(line.isVisible()) << "showing the palette shows its line";
  EXPECT_TRUE(palette->isVisible());
}

class ToolPaletteButtonTest : public ToolPaletteTest
{
};

TEST_F(ToolPaletteButtonTest, DelayedMenuOpensOnlyWhileHeld)
{
  QMenu menu;
  menu.addAction(QStringLiteral("entry"));
  auto* action = new QAction(QStringLiteral("Tool"), palette);
  action->setMenu(&menu);
  palette->addAction(action);
  DockTest::showAt(palette, QRect(100, 100, 40, 80));
  auto* button = qobject_cast<ToolPaletteButton*>(layout()->itemAt(0)->widget());
  ASSERT_NE(button, nullptr);
  button->setPopupMode(QToolButton::DelayedPopup);

  bool opened = false;
  QObject::connect(&menu, &QMenu::aboutToShow, [&] {
    opened = true;
    QTimer::singleShot(0, &menu, &QMenu::close);
  });
  const QPoint at = button->rect().center();
  QTest::mousePress(button, Qt::LeftButton, Qt::NoModifier, at);
  QTest::mouseRelease(button, Qt::LeftButton, Qt::NoModifier, at);
  QTest::qWait(120);
  EXPECT_FALSE(opened) << "released before the delay";

  QTest::mousePress(button, Qt::LeftButton, Qt::NoModifier, at);
  QTest::qWait(120);
  EXPECT_TRUE(opened);
  EXPECT_FALSE(button->isDown()) << "the closing menu releases the button";
}

TEST_F(ToolPaletteButtonTest, MenuBesideAVerticalPaletteStaysOnTheScreen)
{
  palette->addAction(new QAction(QStringLiteral("Tool"), palette));
  const QRect screen = QGuiApplication::primaryScreen()->availableGeometry();
  struct Row
  {
    const char* name;
    QPoint at;
    QSize menu;
    bool horizontalPalette;
  };
  const Row rows[] = {
      {"room on the right", screen.topLeft() + QPoint(100, 100), QSize(120, 80), false},
      {"no room on the right: on the left", screen.topRight() + QPoint(-60, 100), QSize(120, 80), false},
      {"horizontal: below", screen.topLeft() + QPoint(100, 100), QSize(120, 80), true},
      {"horizontal, near the bottom: above", screen.bottomLeft() + QPoint(100, -60), QSize(120, 80), true},
      {"horizontal, wider than the room: kept inside", screen.topRight() + QPoint(-60, 100), QSize(120, 80), true},
  };
  for (const Row& row : rows) {
    layout()->setOrientation(row.horizontalPalette ? Qt::Horizontal : Qt::Vertical);
    layout()->invalidate();
    DockTest::showAt(palette, QRect(row.at, QSize(50, 50)));
    auto* button = qobject_cast<ToolPaletteButton*>(layout()->itemAt(0)->widget());
    ASSERT_NE(button, nullptr);
    layout()->setGeometry(palette->contentsRect());
    const QRect b(button->mapToGlobal(QPoint(0, 0)), button->size());
    const QPoint p = button->menuPosition(row.menu);
    EXPECT_GE(p.x(), screen.left()) << row.name;
    EXPECT_LE(p.x() + row.menu.width(), screen.right() + 1) << row.name;
    if (!row.horizontalPalette) {
      EXPECT_EQ(p.y(), b.top() + 1) << row.name;
      if (b.right() + row.menu.width() <= screen.right())
        EXPECT_EQ(p.x(), b.right()) << row.name;
      else
        EXPECT_EQ(p.x(), b.left() - row.menu.width()) << row.name;
    } else if (b.bottom() + row.menu.height() <= screen.bottom()) {
      EXPECT_EQ(p.y(), b.bottom() + 1) << row.name;
    } else {
      EXPECT_EQ(p.y(), b.top() - row.menu.height() + 1) << row.name;
    }
  }
}

} // namespace

}  // namespace file_docking_ToolPaletteTest
