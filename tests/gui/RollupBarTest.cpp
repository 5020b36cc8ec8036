// The roll-up bar: hover pop-up with the shared suppression after a
// collapse, the inactive window, leaving into the pop-up, external buttons,
// turning rolling up off, replacing the content and the direction 0 bar.

#include "GuiTestSupport.h"

#include "gui/RollupBar.h"

#include <gtest/gtest.h>

#include <QApplication>
#include <QCursor>
#include <QLabel>
#include <QPointer>
#include <QSignalSpy>
#include <QTest>
#include <QToolButton>
#include <QVBoxLayout>

namespace file_RollupBarTest {

namespace {

using Orbel::GUI::RollupBar;

// The application must exist before the fixture's window.
struct ApplicationFirst
{
  ApplicationFirst() { GuiTest::ensureApplication(); }
};

class RollupBarTest : public testing::Test, ApplicationFirst
{
protected:
  void SetUp() override
  {
    window.setGeometry(100, 100, 400, 300);
    auto* layout = new QVBoxLayout(&window);
    content = new QLabel("content");
    content->setMinimumSize(120, 40);
    bar = new RollupBar(&window, RollupBar::Top, content);
    layout->addWidget(bar);
    layout->addStretch();
    window.show();
    window.activateWindow();
    ASSERT_TRUE(QTest::qWaitForWindowActive(&window));
  }

  void enter(QWidget* w)
  {
    QEvent e(QEvent::Enter);
    QApplication::sendEvent(w, &e);
  }
  void leave(QWidget* w)
  {
    QEvent e(QEvent::Leave);
    QApplication::sendEvent(w, &e);
  }
  void hoverUntilShown()
  {
    enter(bar);
    ASSERT_TRUE(bar->isShowPending());
    ASSERT_TRUE(GuiTest::waitFor([&] { return bar->popupWindow()->isVisible(); }));
  }

  QWidget window;
  QLabel* content = nullptr;
  RollupBar* bar = nullptr;
};

TEST_F(RollupBarTest, CollapsingByItsButtonSkipsOnlyTheNextHover)
{
  QSignalSpy changes(bar, &RollupBar::expandChanged);
  bar->rollupButton()->click();
  EXPECT_FALSE(bar->isExpanded());
  EXPECT_FALSE(content->isVisible());
  EXPECT_EQ(changes.count(), 1);

  enter(bar); // the cursor still rests on the bar after the click
  EXPECT_FALSE(bar->isShowPending());
  leave(bar);

  hoverUntilShown();
  EXPECT_EQ(content->parentWidget(), bar->popupWindow());
  EXPECT_TRUE(content->isVisible());
  // Top, own button: as wide as the bar, just below it.
  const QRect popup = bar->popupWindow()->geometry();
  EXPECT_EQ(popup.width(), bar->width());
  EXPECT_EQ(popup.topLeft(), bar->mapToGlobal(QPoint(0, bar->height())));

  // Expanding takes the content back and closes the pop-up.
  bar->setExpanded(true);
  EXPECT_FALSE(bar->popupWindow()->isVisible());
  EXPECT_EQ(content->parentWidget(), bar);
  EXPECT_TRUE(content->isVisible());
}

TEST_F(RollupBarTest, HoverIsIgnoredWhileExpandedOrTheWindowIsInactive)
{
  enter(bar);
  EXPECT_FALSE(bar->isShowPending());

  bar->setExpanded(false);
  enter(bar); // spends the suppression of the collapse above
  QWidget other;
  other.show();
  other.activateWindow();
  ASSERT_TRUE(QTest::qWaitForWindowActive(&other));
  enter(bar);
  EXPECT_FALSE(bar->isShowPending());
}

TEST_F(RollupBarTest, LeavingIntoThePopupKeepsItOpen)
{
  bar->setExpanded(false);
  enter(bar);
  hoverUntilShown();
  QWidget* popup = bar->popupWindow();

  QCursor::setPos(popup->mapToGlobal(popup->rect().center()));
  leave(bar);
  EXPECT_FALSE(bar->isHidePending());
  enter(popup);

  QCursor::setPos(bar->mapToGlobal(QPoint(2, 2)));
  leave(popup);
  EXPECT_FALSE(bar->isHidePending());

  QCursor::setPos(window.mapToGlobal(QPoint(390, 290)));
  leave(bar);
  EXPECT_TRUE(bar->isHidePending());
  EXPECT_TRUE(GuiTest::waitFor([&] { return !popup->isVisible(); }));
}

TEST_F(RollupBarTest, ExternalButtonsTakeTurns)
{
  QToolButton expand(&window), collapse(&window);
  bar->setExternalButtons(&expand, &collapse);
  bar->setExpanded(true);
  EXPECT_FALSE(bar->rollupButton()->isVisible());
  EXPECT_TRUE(expand.isVisible());
  EXPECT_FALSE(collapse.isVisible());

  expand.click();
  EXPECT_FALSE(bar->isExpanded());
  EXPECT_TRUE(bar->rollupButton()->isVisible());
  EXPECT_FALSE(expand.isVisible());
  EXPECT_TRUE(collapse.isVisible());
  enter(bar); // external buttons: no suppression
  EXPECT_TRUE(bar->isShowPending());
  ASSERT_TRUE(GuiTest::waitFor([&] { return bar->popupWindow()->isVisible(); }));
  // Top with external buttons: over the bar.
  EXPECT_EQ(bar->popupWindow()->pos(), bar->mapToGlobal(QPoint(0, 0)));

  collapse.click();
  EXPECT_TRUE(bar->isExpanded());
  EXPECT_FALSE(bar->popupWindow()->isVisible());

  // Replaced buttons no longer roll the bar.
  QToolButton single(&window);
  bar->setExternalButtons(&single, nullptr);
  expand.click();
  EXPECT_TRUE(bar->isExpanded());
  single.click();
  EXPECT_FALSE(bar->isExpanded());
}

TEST_F(RollupBarTest, TurningRollingUpOffExpands)
{
  bar->setExpanded(false);
  bar->setRollupEnabled(false);
  EXPECT_TRUE(bar->isExpanded());
  EXPECT_FALSE(bar->rollupButton()->isVisible());
  EXPECT_TRUE(content->isVisible());
  bar->setRollupEnabled(true);
  EXPECT_TRUE(bar->rollupButton()->isVisible());
}

TEST_F(RollupBarTest, ReplacingTheContentDeletesTheOldLater)
{
  QPointer<QLabel> old(content);
  bar->setWidget(content);
  QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
  ASSERT_TRUE(old);

  auto* next = new QLabel("next");
  bar->setWidget(next);
  EXPECT_EQ(next->parentWidget(), bar);
  EXPECT_TRUE(next->isVisible());
  QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
  EXPECT_TRUE(old.isNull());

  bar->setExpanded(false);
  auto* hidden = new QLabel("hidden");
  bar->setWidget(hidden);
  EXPECT_FALSE(hidden->isVisible());
}

TEST_F(RollupBarTest, DirectionsSetLayoutAndPolicies)
{
  RollupBar plain(&window, 0, nullptr);
  EXPECT_EQ(plain.sizePolicy().horizontalPolicy(), QSizePolicy::Preferred);
  EXPECT_TRUE(plain.rollupButton()->icon().isNull());
  auto* layout = qobject_cast<QBoxLayout*>(plain.layout());
  ASSERT_NE(layout, nullptr);
  EXPECT_EQ(layout->direction(), QBoxLayout::TopToBottom);
  plain.setExpanded(false); // no content: the state still changes
  EXPECT_FALSE(plain.isExpanded());

  struct Row
  {
    int direction;
    QBoxLayout::Direction layout;
    QSizePolicy::Policy horizontal;
  };
  const Row rows[] = {{1, QBoxLayout::LeftToRight, QSizePolicy::Fixed},
                      {2, QBoxLayout::RightToLeft, QSizePolicy::Fixed},
                      {4, QBoxLayout::TopToBottom, QSizePolicy::Expanding},
                      {8, QBoxLayout::BottomToTop, QSizePolicy::Expanding},
                      {3, QBoxLayout::LeftToRight, QSizePolicy::Expanding}};
  for (const Row& row : rows) {
    plain.setExpandDirection(row.direction);
    EXPECT_EQ(layout->direction(), row.layout) << row.direction;
    EXPECT_EQ(plain.sizePolicy().horizontalPolicy(), row.horizontal) << row.direction;
    EXPECT_EQ(plain.rollupButton()->sizePolicy().horizontalPolicy(), row.horizontal) << row.direction;
  }
}

} // namespace

}  // namespace file_RollupBarTest
