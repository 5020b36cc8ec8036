// Saved dock arrangements: a round trip through the settings of lines on
// every side, a palette, a floating dock and its corner, and the restore's
// rules on hand-written trees (first place wins, missing keys, unknown
// classes, empty lines dropped, panels not handed in or being dragged).

#include "DockTestSupport.h"

#include "gui/DockList.h"
#include "gui/DockPanel.h"
#include "gui/DockPanelGroup.h"
#include "gui/DockPanelGroupLayout.h"
#include "gui/FloatingDock.h"
#include "gui/LineDock.h"
#include "gui/LineDockLayout.h"
#include "gui/MainDockLayout.h"
#include "gui/OrbelMainWindow.h"
#include "gui/ToolPalette.h"
#include "worker/SettingsGroup.h"
#include "worker/SettingsMap.h"

#include <gtest/gtest.h>

#include <QAction>
#include <QApplication>
#include <QMouseEvent>
#include <QToolButton>

#include <memory>

namespace file_DockArrangementTest {

using namespace Orbel::GUI;

namespace {

void settle()
{
  for (int i = 0; i < 3; ++i) {
    QApplication::processEvents();
    QApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
  }
}

class DockArrangementTest : public testing::Test
{
protected:
  void SetUp() override
  {
    DockTest::ensureApplication();
    window = std::make_unique<OrbelMainWindow>();
    window->setCentralWidget(new QWidget);
    DockTest::showAt(window.get(), QRect(0, 0, 700, 500));
  }

  void TearDown() override
  {
    window.reset();
    settle();
  }

  DockPanel* panel(const char* id)
  {
    auto* p = new DockPanel(id, window.get());
    auto* w = new QWidget;
    w->resize(150, 100);
    p->setWidget(w);
    p->setTitle(QString::fromLatin1(id));
    panels.push_back(p);
    return p;
  }

  int sideOf(QWidget* w) const
  {
    QWidget* line = w ? w->parentWidget() : nullptr;
    return qobject_cast<LineDock*>(line) ? window->dockLayout()->areaOf(line) : 0;
  }

  void restore(const QString& name, std::vector<DockPanel*> given, std::vector<ToolPalette*> palettes = {})
  {
    window->restoreDocking(name, given.data(), int(given.size()), palettes.data(), int(palettes.size()),
                           Orbel::SettingsGroupRO(&map, QStringLiteral("App")));
    settle();
  }

  void set(const QString& key, const QVariant& value) { map.setValue(QStringLiteral("App/WorkSpace/Docking/") + key, value); }

  std::unique_ptr<OrbelMainWindow> window;
  std::vector<DockPanel*> panels;
  Orbel::SettingsMap map;
};

TEST_F(DockArrangementTest, RoundTripOfSidesPaletteFloatingDockAndCorner)
{
  DockPanel* a = panel("A");
  DockPanel* b = panel("B");
  DockPanel* c = panel("C");
  DockPanel* d = panel("D");
  window->addDockPanel(DockLeft, a);
  a->group()->addPanel(b);
  a->group()->groupLayout()->setCurrentPanel(b);
  window->addDockPanel(DockRight, c);
  c->group()->setMinimized(true);
  auto* palette = new ToolPalette("Tools", nullptr);
  palette->addAction(new QAction(QStringLiteral("tool"), palette));
  window->addDock(DockTop, palette);
  auto* floating = new FloatingDock(window.get());
  floating->insertWidget(-1, d->group(), true, false);
  floating->setGeometry(QRect(300, 200, 170, 180));
  floating->show();
  window->setTopRightDock(floating);
  settle();
  const QRect floatingGeometry = floating->geometry();

  Orbel::SettingsGroupRW root(&map, QStringLiteral("App"));
  window->saveDocking(QStringLiteral("one"), root);
  EXPECT_EQ(window->savedDockings(root), QStringList{QStringLiteral("one")});
  EXPECT_EQ(map.value(QStringLiteral("App/WorkSpace/Docking/one/size")).toInt(), 2);

  // Scramble everything, then restore.
  for (DockPanel* p : {a, c, d})
    window->addDockPanel(DockBottom, p);
  window->removeDock(palette);
  settle();
  ASSERT_EQ(sideOf(a->group()), DockBottom);

  restore(QStringLiteral("one"), {a, b, c, d}, {palette});
  ASSERT_EQ(a->group(), b->group());
  EXPECT_EQ(sideOf(a->group()), DockLeft);
  DockPanelGroupLayout* ab = a->group()->groupLayout();
  EXPECT_EQ(ab->tabPanel(ab->currentTab()), b);
  EXPECT_EQ(sideOf(c->group()), DockRight);
  EXPECT_FALSE(c->group()->groupLayout()->isExpanded()) << "minimized comes back";
  EXPECT_EQ(sideOf(palette), DockTop);
  auto* restored = qobject_cast<FloatingDock*>(d->group()->parentWidget());
  ASSERT_NE(restored, nullptr);
  EXPECT_TRUE(restored->acceptsArea(DockTopRightCorner)) << "held at the top-right corner again";
  EXPECT_FALSE(restored->acceptsArea(DockLeft));
  EXPECT_EQ(restored->size(), floatingGeometry.size());
}

TEST_F(DockArrangementTest, SavingAgainReplacesTheWholeTree)
{
  DockPanel* a = panel("A");
  auto* floating = new FloatingDock(window.get());
  floating->insertWidget(-1, a->group(), true, false);
  floating->show();
  Orbel::SettingsGroupRW root(&map, QStringLiteral("App"));
  window->saveDocking(QStringLiteral("one"), root);
  ASSERT_TRUE(map.contains(QStringLiteral("App/WorkSpace/Docking/one/2/FloatingDock/size")));
  window->addDockPanel(DockLeft, a);
  settle();
  window->saveDocking(QStringLiteral("one"), root);
  EXPECT_FALSE(map.contains(QStringLiteral("App/WorkSpace/Docking/one/2/FloatingDock/size")));
  EXPECT_EQ(map.value(QStringLiteral("App/WorkSpace/Docking/one/size")).toInt(), 1);
  EXPECT_EQ(map.value(QStringLiteral("App/WorkSpace/Docking/one/1/OrbelMainWindow/1/Area")).toInt(), DockLeft);
}

TEST_F(DockArrangementTest, HandWrittenTreesFollowTheRestoreRules)
{
  DockPanel* a = panel("A");
  DockPanel* b = panel("B");
  DockPanel* kept = panel("Kept");
  window->addDockPanel(DockRight, a);
  window->addDockPanel(DockRight, b);
  window->addDockPanel(DockRight, kept);
  settle();
  const QString line = QStringLiteral("t/1/OrbelMainWindow/%1/LineDock/");
  // Entry 1 of the window: a left line; A stored twice; B without Visible.
  set(QStringLiteral("t/size"), 2);
  set(QStringLiteral("t/1/OrbelMainWindow/size"), 2);
  set(QStringLiteral("t/1/OrbelMainWindow/1/Area"), DockLeft);
  set(line.arg(1) + QStringLiteral("size"), 2);
  set(line.arg(1) + QStringLiteral("1/DockPanelGroup/size"), 3);
  set(line.arg(1) + QStringLiteral("1/DockPanelGroup/1/DockPanel/IdString"), QStringLiteral("A"));
  set(line.arg(1) + QStringLiteral("1/DockPanelGroup/1/DockPanel/Visible"), true);
  set(line.arg(1) + QStringLiteral("1/DockPanelGroup/2/DockPanel/IdString"), QStringLiteral("B"));
  set(line.arg(1) + QStringLiteral("1/DockPanelGroup/3/DockPanel/IdString"), QStringLiteral("Kept"));
  set(line.arg(1) + QStringLiteral("2/DockPanelGroup/size"), 1);
  set(line.arg(1) + QStringLiteral("2/DockPanelGroup/1/DockPanel/IdString"), QStringLiteral("A"));
  set(line.arg(1) + QStringLiteral("2/DockPanelGroup/1/DockPanel/Visible"), true);
  // A bottom line whose only panel is unknown.
  set(QStringLiteral("t/1/OrbelMainWindow/2/Area"), DockBottom);
  set(line.arg(2) + QStringLiteral("size"), 1);
  set(line.arg(2) + QStringLiteral("1/DockPanelGroup/size"), 1);
  set(line.arg(2) + QStringLiteral("1/DockPanelGroup/1/DockPanel/IdString"), QStringLiteral("Nobody"));
  // Entry 2: first class unknown, although a known one follows.
  set(QStringLiteral("t/2/Alien/x"), 1);
  set(QStringLiteral("t/2/FloatingDock/size"), 1);
  set(QStringLiteral("t/2/FloatingDock/1/DockPanelGroup/size"), 1);
  set(QStringLiteral("t/2/FloatingDock/1/DockPanelGroup/1/DockPanel/IdString"), QStringLiteral("Kept"));

  const int ringsBefore = window->dockLayout()->count();
  restore(QStringLiteral("t"), {a, b});
  EXPECT_EQ(sideOf(a->group()), DockLeft) << "the first stored place wins";
  EXPECT_EQ(a->group(), b->group());
  EXPECT_FALSE(b->isShown()) << "no Visible key: hidden";
  EXPECT_EQ(sideOf(kept->group()), DockRight) << "not handed in: never moved";
  int floatingDocks = 0;
  for (BaseDock* dock : DockList::instance()->docks())
    floatingDocks += qobject_cast<FloatingDock*>(dock) ? 1 : 0;
  EXPECT_EQ(floatingDocks, 0) << "the entry naming Alien first is skipped";
  // One left line added; the right line keeps Kept; the bottom one is gone.
  EXPECT_EQ(window->dockLayout()->count(), ringsBefore + 1);

  restore(QStringLiteral("unknown name"), {a, b});
  EXPECT_EQ(sideOf(a->group()), DockLeft);
}

// A count is only a claim of the file: two billion entries in any of the
// four arrays cost what is stored, and the stored entries still count.
TEST_F(DockArrangementTest, HugeArrayCountsCostOnlyWhatIsStored)
{
  DockPanel* a = panel("A");
  window->addDockPanel(DockRight, a);
  settle();
  const QString group = QStringLiteral("t/1/OrbelMainWindow/1/LineDock/1/DockPanelGroup/");
  const QStringList counts = {QStringLiteral("t/size"), QStringLiteral("t/1/OrbelMainWindow/size"),
                              QStringLiteral("t/1/OrbelMainWindow/1/LineDock/size"), group + QStringLiteral("size")};
  for (const QString& huge : counts) {
    SCOPED_TRACE(huge.toStdString());
    map.clear();
    for (const QString& count : counts)
      set(count, 1);
    set(QStringLiteral("t/1/OrbelMainWindow/1/Area"), DockLeft);
    set(group + QStringLiteral("1/DockPanel/IdString"), QStringLiteral("A"));
    set(group + QStringLiteral("1/DockPanel/Visible"), true);
    set(huge, 2000000000);
    window->addDockPanel(DockRight, a);
    settle();
    restore(QStringLiteral("t"), {a});
    EXPECT_EQ(sideOf(a->group()), DockLeft);
  }
}

TEST_F(DockArrangementTest, PanelsInADraggedFloatingDockStayPut)
{
  DockPanel* a = panel("A");
  set(QStringLiteral("d/size"), 1);
  set(QStringLiteral("d/1/OrbelMainWindow/size"), 1);
  set(QStringLiteral("d/1/OrbelMainWindow/1/Area"), DockLeft);
  set(QStringLiteral("d/1/OrbelMainWindow/1/LineDock/size"), 1);
  set(QStringLiteral("d/1/OrbelMainWindow/1/LineDock/1/DockPanelGroup/size"), 1);
  set(QStringLiteral("d/1/OrbelMainWindow/1/LineDock/1/DockPanelGroup/1/DockPanel/IdString"), QStringLiteral("A"));
  set(QStringLiteral("d/1/OrbelMainWindow/1/LineDock/1/DockPanelGroup/1/DockPanel/Visible"), true);

  DockPanelGroup* group = a->group();
  FloatingDock* floating = FloatingDock::floatOff(window.get(), group, QRect(300, 100, 160, 150), QPoint(320, 110));
  ASSERT_TRUE(floating->isMoving());
  restore(QStringLiteral("d"), {a});
  EXPECT_EQ(a->group(), group);
  EXPECT_EQ(group->parentWidget(), floating);

  QMouseEvent release(QEvent::MouseButtonRelease, QPoint(5, 5), QPoint(320, 110), Qt::LeftButton, Qt::NoButton,
                      Qt::NoModifier);
  QApplication::sendEvent(floating, &release);
  restore(QStringLiteral("d"), {a});
  EXPECT_EQ(sideOf(a->group()), DockLeft);
}

} // namespace

}  // namespace file_DockArrangementTest
