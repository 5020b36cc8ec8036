// Dock panels in their groups: tabs and the header, the placement of the
// current panel, collapsing, tearing a panel off by its tab and a group by
// its header, merging, and the panels' own show, hide and widget rules.

#include "DockTestSupport.h"

#include "gui/DockList.h"
#include "gui/DockPanel.h"
#include "gui/DockPanelGroup.h"
#include "gui/DockPanelGroupLayout.h"
#include "gui/FloatingDock.h"
#include "gui/LineDock.h"
#include "gui/LineDockLayout.h"
#include "gui/OrbelMainWindow.h"
#include "gui/TabBar.h"

#include <gtest/gtest.h>

#include <QAction>
#include <QApplication>
#include <QMenu>
#include <QMouseEvent>
#include <QPointer>
#include <QScreen>
#include <QSignalSpy>
#include <QToolButton>
#include <QVariantAnimation>

#include <memory>

namespace file_DockPanelGroupTest {

using namespace Orbel::GUI;

namespace {

void flushDeletes()
{
  QApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
}

FloatingDock* newestFloatingDock()
{
  const QList<BaseDock*>& docks = DockList::instance()->docks();
  for (auto it = docks.crbegin(); it != docks.crend(); ++it)
    if (auto* floating = qobject_cast<FloatingDock*>(*it))
      return floating;
  return nullptr;
}

bool send(QWidget* target, QEvent::Type type, const QPoint& global, Qt::MouseButtons buttons)
{
  const Qt::MouseButton button = type == QEvent::MouseMove ? Qt::NoButton : Qt::LeftButton;
  QMouseEvent e(type, target->mapFromGlobal(global), global, button, buttons, Qt::NoModifier);
  QApplication::sendEvent(target, &e);
  return e.isAccepted();
}

class DockPanelGroupTest : public testing::Test
{
protected:
  void SetUp() override
  {
    DockTest::ensureApplication();
    line = std::make_unique<LineDock>(DockLeft);
  }

  void TearDown() override
  {
    line.reset();
    while (FloatingDock* floating = newestFloatingDock())
      delete floating;
    flushDeletes();
  }

  // A panel with a widget of the given size, in its own group on the line.
  DockPanel* panel(const char* title, QSize size = QSize(150, 120))
  {
    auto* p = new DockPanel(title, line.get());
    p->setTitle(QString::fromLatin1(title));
    auto* w = new QWidget;
    w->resize(size);
    w->setMinimumSize(40, 30);
    p->setWidget(w);
    return p;
  }

  // Panels sharing the first one's group, which sits on the line.
  DockPanelGroup* groupOf(std::initializer_list<DockPanel*> panels)
  {
    DockPanelGroup* group = (*panels.begin())->group();
    for (DockPanel* p : panels)
      group->addPanel(p);
    line->addWidget(group);
    return group;
  }

  void showLine() { DockTest::showAt(line.get(), QRect(100, 100, 200, 400)); }

  static QRect barRect(DockPanelGroup* group)
  {
    TabBar* bar = group->groupLayout()->tabBar();
    return QRect(group->mapToGlobal(bar->pos()), bar->size());
  }

  std::unique_ptr<LineDock> line;
};

TEST_F(DockPanelGroupTest, TabsFollowThePanelsThatCanShow)
{
  DockPanel* a = panel("Alpha");
  DockPanelGroupLayout* layout = a->group()->groupLayout();
  EXPECT_TRUE(a->group()->isVisibleTo(line.get())) << "a panel with a widget gives its group a tab";
  EXPECT_EQ(layout->currentTab(), 0) << "the first tab of an empty group becomes current";
  EXPECT_TRUE(layout->tabBar()->isHidden()) << "a single tab is the header's title";
  EXPECT_TRUE(layout->tabBar()->testAttribute(Qt::WA_TransparentForMouseEvents));

  auto* b = new DockPanel("Beta", line.get());
  b->setTitle(QStringLiteral("Beta"));
  DockPanel* c = panel("Gamma");
  groupOf({a, b, c});
  EXPECT_EQ(layout->tabCount(), 2) << "no tab without a widget";
  EXPECT_FALSE(layout->tabBar()->isHidden());
  EXPECT_FALSE(layout->tabBar()->testAttribute(Qt::WA_TransparentForMouseEvents));

  b->setWidget(new QWidget);
  ASSERT_EQ(layout->tabCount(), 3);
  EXPECT_EQ(layout->tabBar()->tabText(1), QStringLiteral("Beta")) << "inserted at its place, not at the end";
  EXPECT_EQ(layout->tabPanel(1), b);

  // Hiding the current panel hides its widget; the tab bar then names the
  // new current tab.
  layout->setCurrentPanel(b);
  QWidget* bw = b->widget();
  b->hide();
  EXPECT_TRUE(bw->isHidden());
  ASSERT_GE(layout->currentTab(), 0);
  EXPECT_EQ(layout->tabBar()->currentIndex(), layout->currentTab());
  EXPECT_NE(layout->tabPanel(layout->currentTab()), b);

  a->hide();
  c->hide();
  EXPECT_EQ(layout->currentTab(), -1);
  EXPECT_TRUE(a->group()->isHidden()) << "no tab left";
  EXPECT_TRUE(line->lineLayout()->itemAt(0)->isEmpty());

  c->setVisible(true);
  EXPECT_FALSE(line->lineLayout()->itemAt(0)->isEmpty());
  EXPECT_FALSE(a->group()->isHidden());
}

TEST_F(DockPanelGroupTest, ContentKeepsItsHeightUnlessTheLineWasResized)
{
  DockPanel* a = panel("Alpha", QSize(150, 120));
  DockPanelGroup* group = groupOf({a});
  showLine();
  DockPanelGroupLayout* layout = group->groupLayout();
  QWidget* w = a->widget();
  layout->setGeometry(QRect(0, 0, 200, 300));
  layout->setGeometry(QRect(0, 0, 200, 300));
  ASSERT_TRUE(w->isVisible()) << "shown by one pass, placed by the next";
  const int header = w->y() - 1;
  EXPECT_GE(header, layout->tabBar()->sizeHint().height());
  EXPECT_EQ(w->geometry(), QRect(0, header + 1, 200, 120));

  layout->setGeometry(QRect(0, 0, 200, 250));
  EXPECT_EQ(w->height(), 120) << "no resize flag: the widget keeps its height";

  layout->addResizeFlags(2);
  layout->setGeometry(QRect(0, 0, 200, 260));
  EXPECT_EQ(w->geometry(), QRect(0, header + 1, 200, 260 - 1 - (header + 1)));
  EXPECT_EQ(a->savedSize(), QSize(150, w->height())) << "the user's height is remembered, the width not";

  // Collapsed: the content goes and the group's maximum is the header.
  layout->expanderButton()->setChecked(false);
  layout->setGeometry(QRect(0, 0, 200, 261));
  EXPECT_TRUE(w->isHidden());
  EXPECT_EQ(group->maximumHeight(), header);
  DockPanel* b = panel("Beta");
  group->addPanel(b);
  layout->setCurrentPanel(b);
  EXPECT_TRUE(layout->expanderButton()->isChecked()) << "another tab expands the group";
}

TEST_F(DockPanelGroupTest, APanelWithoutTabShowsItsContentWithoutHeader)
{
  DockPanel* a = panel("Alpha", QSize(150, 120));
  DockPanelGroup* group = groupOf({a});
  showLine();
  DockPanelGroupLayout* layout = group->groupLayout();
  QWidget* w = a->widget();
  layout->setGeometry(QRect(0, 0, 200, 300));
  layout->setGeometry(QRect(0, 0, 200, 300));
  ASSERT_TRUE(w->isVisible());
  const int withHeader = w->y();
  ASSERT_GT(withHeader, 0);
  const QSize hintWithHeader = layout->sizeHint();

  a->setTabVisible(false);
  EXPECT_FALSE(layout->headerShown());
  layout->setGeometry(QRect(0, 0, 200, 300));
  const QMargins m = layout->contentsMargins();
  EXPECT_EQ(w->pos(), QPoint(m.left(), m.top())) << "the content takes the header's place";
  EXPECT_TRUE(layout->expanderButton()->isHidden());
  EXPECT_TRUE(layout->menuButton()->isHidden());
  EXPECT_TRUE(layout->tabBar()->isHidden());
  EXPECT_EQ(layout->sizeHint(), QSize(150 + m.left() + m.right(), 120 + m.top() + m.bottom()));
  EXPECT_LT(layout->sizeHint().height(), hintWithHeader.height());

  // A second panel that keeps its tab brings the header back, with its tabs.
  DockPanel* b = panel("Beta");
  group->addPanel(b);
  EXPECT_TRUE(layout->headerShown());
  layout->setGeometry(QRect(0, 0, 200, 300));
  EXPECT_FALSE(layout->tabBar()->isHidden());
  b->hide();
  EXPECT_FALSE(layout->headerShown());

  a->setTabVisible(true);
  layout->setGeometry(QRect(0, 0, 200, 300));
  EXPECT_EQ(w->y(), withHeader);
  EXPECT_EQ(layout->sizeHint(), hintWithHeader);
}

TEST_F(DockPanelGroupTest, CloseButtonOnlyInAFloatingDockForAClosablePanel)
{
  DockPanel* a = panel("Alpha");
  DockPanelGroup* group = groupOf({a});
  DockPanelGroupLayout* layout = group->groupLayout();
  a->setClosable(true);
  layout->setGeometry(QRect(0, 0, 200, 300));
  EXPECT_TRUE(layout->closeButton()->isHidden()) << "docked in a line";

  line->removeWidget(group);
  FloatingDock floating(nullptr);
  floating.addWidget(group);
  layout->setGeometry(QRect(0, 0, 200, 301));
  EXPECT_FALSE(layout->closeButton()->isHidden());
  QSignalSpy closed(a, &DockPanel::hidden_by_close);
  layout->closeButton()->click();
  EXPECT_EQ(closed.count(), 1);
  EXPECT_FALSE(a->isShown());

  a->setClosable(false);
  a->show();
  layout->setGeometry(QRect(0, 0, 200, 302));
  EXPECT_TRUE(layout->closeButton()->isHidden());
}

TEST_F(DockPanelGroupTest, DraggingATabOutOfTheHeaderTearsThePanelOff)
{
  DockPanel* a = panel("Alpha");
  DockPanel* b = panel("Beta");
  DockPanelGroup* group = groupOf({a, b});
  showLine();
  line->lineLayout()->activate();
  group->groupLayout()->activate();
  TabBar* bar = group->groupLayout()->tabBar();
  const QRect r = barRect(group);
  bar->setCurrentIndex(1);
  const QPoint press(r.left() + bar->tabRect(1).center().x(), r.bottom());
  send(bar, QEvent::MouseButtonPress, press, Qt::LeftButton);
  ASSERT_EQ(group->groupLayout()->tabPanel(group->groupLayout()->currentTab()), b);

  struct Step
  {
    const char* name;
    QPoint to;
    bool tears;
  };
  const Step steps[] = {
      {"inside the stay zone", press + QPoint(0, 15), false},
      {"outside the zone but only 16 from the press", press + QPoint(0, 16), false},
      {"outside and 26 away", press + QPoint(0, 26), true},
  };
  FloatingDock* floating = nullptr;
  for (const Step& step : steps) {
    send(bar, QEvent::MouseMove, step.to, Qt::LeftButton);
    floating = newestFloatingDock();
    EXPECT_EQ(floating != nullptr, step.tears) << step.name;
  }
  ASSERT_NE(floating, nullptr);
  EXPECT_TRUE(floating->isMoving());
  EXPECT_EQ(floating->lastPosition(), press + QPoint(0, 26));
  ASSERT_EQ(floating->count(), 1);
  auto* torn = qobject_cast<DockPanelGroup*>(floating->lineLayout()->itemAt(0)->widget());
  ASSERT_NE(torn, nullptr);
  EXPECT_EQ(b->group(), torn);
  EXPECT_EQ(a->group(), group);
  EXPECT_EQ(group->panelCount(), 1);
  EXPECT_EQ(floating->geometry().topLeft(), line->mapToGlobal(group->pos()) + QPoint(0, 26))
      << "the grab point stays under the pointer";
}

TEST_F(DockPanelGroupTest, DraggingTheHeaderTearsTheGroupOffKeepingTheGrabPoint)
{
  DockPanel* a = panel("Alpha", QSize(100, 120));
  DockPanel* b = panel("Beta", QSize(100, 120));
  DockPanelGroup* first = groupOf({a});
  line->addWidget(b->group());
  showLine();
  line->lineLayout()->activate();
  ASSERT_EQ(first->width(), 200);
  const int hintWidth = first->sizeHint().width();
  ASSERT_LT(hintWidth, 200);

  // A press on the lowest row of the group hits the handle after it.
  const QPoint onHandle = first->mapToGlobal(QPoint(50, first->height() - 1));
  EXPECT_TRUE(send(first, QEvent::MouseButtonPress, onHandle, Qt::LeftButton));
  EXPECT_TRUE(line->lineLayout()->isSplitterDrag());
  EXPECT_FALSE(first->groupLayout()->hasPressPoint());
  send(first, QEvent::MouseButtonRelease, onHandle, Qt::NoButton);
  EXPECT_FALSE(line->lineLayout()->isSplitterDrag());

  const QRect header = barRect(first);
  const QPoint origin = first->mapToGlobal(QPoint(0, 0));
  const QPoint press(header.right() - 1, header.center().y());
  const double across = double(press.x() - origin.x()) / 200.0;
  ASSERT_TRUE(send(first, QEvent::MouseButtonPress, press, Qt::LeftButton));
  EXPECT_FALSE(send(first, QEvent::MouseMove, press + QPoint(20, 5), Qt::LeftButton)) << "25 is not enough";
  const QPoint pos = press + QPoint(30, 40);
  EXPECT_TRUE(send(first, QEvent::MouseMove, pos, Qt::LeftButton));

  FloatingDock* floating = newestFloatingDock();
  ASSERT_NE(floating, nullptr);
  EXPECT_EQ(first->parentWidget(), floating);
  EXPECT_EQ(line->count(), 1);
  EXPECT_NEAR(floating->windowOpacity(), 0.75, 0.01);
  // The grab point keeps its relative place across the narrower dock.
  const QRect g = floating->geometry();
  EXPECT_EQ(g.size(), first->sizeHint());
  EXPECT_NEAR(pos.x() - g.left(), across * hintWidth, 1.0);
  EXPECT_EQ(g.top(), origin.y() + 40);
}

TEST_F(DockPanelGroupTest, MergingAppendsThePanelsInOrderWithTheirCurrentTab)
{
  DockPanel* target = panel("Target");
  DockPanelGroup* group = groupOf({target});
  DockPanel* p1 = panel("One");
  DockPanel* p2 = panel("Two");
  DockPanel* p3 = panel("Three");
  DockPanelGroup* other = p1->group();
  other->addPanel(p2);
  other->addPanel(p3);
  other->groupLayout()->setCurrentPanel(p2);
  QPointer<DockPanelGroup> otherGuard(other);
  FloatingDock floating(nullptr);
  floating.addWidget(other);
  QPointer<FloatingDock> floatingGuard(&floating);

  group->dropFloating(&floating, nullptr);
  DockPanelGroupLayout* layout = group->groupLayout();
  ASSERT_EQ(group->panelCount(), 4);
  EXPECT_EQ(layout->panelAt(1), p1);
  EXPECT_EQ(layout->panelAt(2), p2);
  EXPECT_EQ(layout->panelAt(3), p3);
  EXPECT_EQ(layout->tabPanel(layout->currentTab()), p2);
  for (DockPanel* p : {p1, p2, p3})
    EXPECT_EQ(p->group(), group);
  flushDeletes();
  EXPECT_TRUE(otherGuard.isNull()) << "an emptied group deletes itself";
}

TEST_F(DockPanelGroupTest, TakingTheLastPanelRemovesTheGroupFromItsLine)
{
  DockPanel* a = panel("Alpha");
  DockPanel* b = panel("Beta");
  DockPanelGroup* group = groupOf({a});
  line->addWidget(b->group());
  QPointer<DockPanelGroup> guard(group);
  EXPECT_EQ(group->takePanelAt(1), nullptr);
  EXPECT_EQ(group->takePanelAt(-1), nullptr);
  EXPECT_EQ(group->takePanelAt(0), a);
  EXPECT_EQ(a->group(), nullptr);
  EXPECT_EQ(line->count(), 1);
  flushDeletes();
  EXPECT_TRUE(guard.isNull());
  b->group()->addPanel(a);
  EXPECT_EQ(a->group(), b->group());
}

TEST_F(DockPanelGroupTest, BlinkOnlyWhileVisibleAndEndedByHidingAPanel)
{
  QWidget host;
  DockPanel hidden("Hidden", &host);
  hidden.setWidget(new QWidget);
  ASSERT_FALSE(hidden.group()->isVisible());
  hidden.group()->On_BlickColorFinished();
  QMetaObject::invokeMethod(hidden.group(), "On_BlickColorChanged", Q_ARG(QColor, QColor(Qt::red)));
  EXPECT_FALSE(hidden.group()->currentBlinkColor().isValid()) << "not on screen";

  DockPanel* a = panel("Alpha");
  DockPanelGroup* group = groupOf({a});
  showLine();
  auto* animation = new QVariantAnimation;
  QPointer<QVariantAnimation> guard(animation);
  group->startBlink(animation);
  animation->setStartValue(QColor(Qt::red));
  animation->setEndValue(QColor(Qt::blue));
  animation->setCurrentTime(0);
  EXPECT_EQ(group->currentBlinkColor(), QColor(Qt::red));
  a->hide();
  EXPECT_FALSE(group->isBlinking());
  flushDeletes();
  EXPECT_TRUE(guard.isNull());
}

TEST_F(DockPanelGroupTest, MenuIsShiftedBackOntoTheScreenOnlyToTheLeftAndUp)
{
  DockPanel* a = panel("Alpha");
  QMenu menu;
  for (int i = 0; i < 8; ++i)
    menu.addAction(QStringLiteral("A fairly long menu entry %1").arg(i));
  a->menu = &menu;
  DockPanelGroup* group = groupOf({a});
  const QRect screen = QGuiApplication::primaryScreen()->availableGeometry();
  struct Row
  {
    const char* name;
    QPoint at;
  };
  const Row rows[] = {{"bottom right", screen.bottomRight() - QPoint(199, 99)}, {"top left", screen.topLeft()}};
  for (const Row& row : rows) {
    DockTest::showAt(line.get(), QRect(row.at, QSize(200, 100)));
    line->lineLayout()->activate();
    group->groupLayout()->setGeometry(group->rect());
    ASSERT_FALSE(group->groupLayout()->menuButton()->isHidden()) << row.name;
    group->groupLayout()->buttonMenuClick();
    const QRect m = menu.geometry();
    const QPoint natural = group->mapToGlobal(group->groupLayout()->menuButton()->geometry().bottomLeft()) + QPoint(0, 1);
    EXPECT_LE(m.right(), screen.right()) << row.name;
    EXPECT_LE(m.bottom(), screen.bottom()) << row.name;
    if (natural.x() + m.width() - 1 <= screen.right()) {
      EXPECT_EQ(m.left(), natural.x()) << row.name << ": not shifted";
    }
    if (natural.y() + m.height() - 1 <= screen.bottom()) {
      EXPECT_EQ(m.top(), natural.y()) << row.name << ": not shifted";
    }
    menu.hide();
  }
}

TEST_F(DockPanelGroupTest, LineSeesPinsAndAreasOfTheShownPanels)
{
  DockPanel* a = panel("Alpha");
  DockPanel* b = panel("Beta");
  groupOf({a, b});
  a->setAllowedAreas(DockLeft | DockRight | DockTop);
  b->setAllowedAreas(DockLeft | DockBottom);
  EXPECT_EQ(line->lineLayout()->allowedAreas(), DockLeft);
  b->setPinned(true);
  EXPECT_TRUE(a->group()->hasPinnedPanel());
  b->hide();
  EXPECT_FALSE(a->group()->hasPinnedPanel()) << "a hidden panel pins nothing";
}

class DockPanelTest : public DockPanelGroupTest
{
};

TEST_F(DockPanelTest, WidgetExchange)
{
  DockPanel* a = panel("Alpha", QSize(150, 120));
  QWidget* first = a->widget();
  EXPECT_EQ(a->savedSize(), QSize(150, 120)) << "the widget's size when it came";
  EXPECT_EQ(a->setWidget(first), nullptr) << "the same widget changes nothing";
  EXPECT_EQ(a->widget(), first);

  EXPECT_EQ(a->setWidget(nullptr), first);
  EXPECT_EQ(first->parentWidget(), nullptr);
  EXPECT_TRUE(first->isHidden());
  EXPECT_FALSE(a->hasSavedSize());
  EXPECT_EQ(a->group()->groupLayout()->tabCount(), 0) << "no widget, no tab";
  EXPECT_EQ(a->group()->panelCount(), 1) << "the panel stays in its group";
  delete first;
}

TEST_F(DockPanelTest, ActionAndSlotsShowAndHideTheTab)
{
  DockPanel* a = panel("Alpha");
  DockPanelGroupLayout* layout = a->group()->groupLayout();
  QSignalSpy closed(a, &DockPanel::hidden_by_close);
  a->toggleAction()->trigger();
  EXPECT_FALSE(a->toggleAction()->isChecked());
  EXPECT_EQ(layout->tabCount(), 0);
  a->toggleAction()->trigger();
  EXPECT_EQ(layout->tabCount(), 1);

  a->hide();
  EXPECT_EQ(closed.count(), 0);
  a->show();
  int tabsWhenClosed = -1;
  QObject::connect(a, &DockPanel::hidden_by_close, [&] { tabsWhenClosed = layout->tabCount(); });
  a->hide_by_close();
  EXPECT_EQ(closed.count(), 1);
  EXPECT_EQ(tabsWhenClosed, 0) << "emitted after the tab went";

  // Flag set but the group hidden (as after a restore).
  a->show();
  a->group()->hide();
  ASSERT_TRUE(a->isShown());
  a->setVisible(true);
  EXPECT_FALSE(a->group()->isHidden());
  EXPECT_EQ(layout->tabCount(), 1);
}

TEST_F(DockPanelTest, DestroyedPanelLeavesItsGroup)
{
  DockPanel* a = panel("Alpha");
  DockPanel* b = panel("Beta");
  DockPanelGroup* group = groupOf({a, b});
  delete b;
  EXPECT_EQ(group->panelCount(), 1);
  EXPECT_EQ(group->groupLayout()->tabCount(), 1);
}

TEST(CornerHolderTest, TopRightPlacesTheRightEdgeAtThePoint)
{
  DockTest::ensureApplication();
  QWidget window;
  QWidget dock(&window);
  dock.resize(200, 80);
  CornerHolder holder(&dock, DockTopRightCorner);
  holder.onNewTopRight(QPoint(500, 40));
  EXPECT_EQ(dock.pos(), QPoint(301, 40));
  holder.onNewTopLeft(QPoint(7, 9));
  EXPECT_EQ(dock.pos(), QPoint(7, 9));
}

TEST(MainWindowPanelTest, APanelSharingItsGroupDocksInANewGroup)
{
  DockTest::ensureApplication();
  OrbelMainWindow window;
  auto* a = new DockPanel("A", &window);
  auto* b = new DockPanel("B", &window);
  a->setWidget(new QWidget);
  b->setWidget(new QWidget);
  DockPanelGroup* shared = a->group();
  shared->addPanel(b);
  window.addDockPanel(DockLeft, b);
  EXPECT_EQ(shared->panelCount(), 1);
  ASSERT_NE(b->group(), shared);
  EXPECT_NE(qobject_cast<LineDock*>(b->group()->parentWidget()), nullptr);

  window.addDockPanel(DockRight, a);
  EXPECT_EQ(a->group(), shared) << "a panel alone docks with its group";
  EXPECT_NE(qobject_cast<LineDock*>(shared->parentWidget()), nullptr);
  window.removeDockPanel(a);
  EXPECT_EQ(a->group(), nullptr);
  flushDeletes();
}

} // namespace

}  // namespace file_DockPanelGroupTest
