// The self-closing pop-up: keys that accept or reject (and those that do
// not), done's signals, closing on deactivation with its exceptions (own
// child windows, "IgnoreAll", "IgnoreWidget", hidden), nesting, the deferred
// close, delete-on-close, dragging and the on-screen placement.

#include "GuiTestSupport.h"

#include "gui/PopupDialog.h"

#include <gtest/gtest.h>

#include <QApplication>
#include <QLabel>
#include <QPointer>
#include <QScreen>
#include <QSignalSpy>
#include <QTest>
#include <QVBoxLayout>

namespace file_PopupDialogTest {

namespace {

using Orbel::GUI::PopupDialog;

class PopupDialogTest : public testing::Test
{
protected:
  void SetUp() override { GuiTest::ensureApplication(); }

  static void showActive(PopupDialog* popup)
  {
    popup->resize(120, 80);
    popup->showAt(QPoint(50, 50));
    ASSERT_TRUE(QTest::qWaitForWindowActive(popup));
  }
  static void activate(QWidget* w)
  {
    if (!w->isVisible()) {
      w->resize(100, 100);
      w->show();
    }
    w->activateWindow();
    ASSERT_TRUE(QTest::qWaitForWindowActive(w));
  }
};

TEST_F(PopupDialogTest, KeysAcceptRejectOrPassOn)
{
  struct Row
  {
    int key;
    Qt::KeyboardModifiers modifiers;
    int outcome; // -1: stays open
  };
  const Row rows[] = {
      {Qt::Key_Escape, Qt::NoModifier, 0},
      {Qt::Key_Escape, Qt::ShiftModifier | Qt::ControlModifier, 0},
      {Qt::Key_Return, Qt::NoModifier, 1},
      {Qt::Key_Return, Qt::ShiftModifier, -1},
      {Qt::Key_Enter, Qt::KeypadModifier, 1},
      {Qt::Key_Enter, Qt::NoModifier, -1},
      {Qt::Key_Period, Qt::ControlModifier, 1},
      {Qt::Key_Period, Qt::ControlModifier | Qt::ShiftModifier, -1},
      {Qt::Key_Period, Qt::NoModifier, -1},
      {Qt::Key_A, Qt::NoModifier, -1},
  };
  for (const Row& row : rows) {
    PopupDialog popup(nullptr, false);
    popup.show();
    QSignalSpy finished(&popup, &PopupDialog::finished);
    QSignalSpy accepted(&popup, &PopupDialog::accepted);
    QSignalSpy rejected(&popup, &PopupDialog::rejected);
    QTest::keyClick(&popup, Qt::Key(row.key), row.modifiers);
    EXPECT_EQ(finished.count(), row.outcome < 0 ? 0 : 1) << row.key << " " << int(row.modifiers);
    EXPECT_EQ(accepted.count(), row.outcome == 1 ? 1 : 0) << row.key;
    EXPECT_EQ(rejected.count(), row.outcome == 0 ? 1 : 0) << row.key;
    EXPECT_EQ(popup.isVisible(), row.outcome < 0) << row.key;
  }
}

TEST_F(PopupDialogTest, IgnoredKeyboardAndClosedStateLeaveKeysAlone)
{
  PopupDialog popup(nullptr, false);
  popup.show();
  QSignalSpy finished(&popup, &PopupDialog::finished);
  popup.SetIgnoreKeyboard();
  QTest::keyClick(&popup, Qt::Key_Escape);
  EXPECT_EQ(finished.count(), 0);
  EXPECT_TRUE(popup.isVisible());
  popup.SetEnabledKeyboard();
  QTest::keyClick(&popup, Qt::Key_Escape);
  EXPECT_EQ(finished.count(), 1);

  QTest::keyClick(&popup, Qt::Key_Return); // closed: not handled
  EXPECT_EQ(finished.count(), 1);
  popup.show(); // showing again clears the closed state
  QTest::keyClick(&popup, Qt::Key_Return);
  ASSERT_EQ(finished.count(), 2);
  EXPECT_EQ(finished.at(1).at(0).toInt(), 1);
}

TEST_F(PopupDialogTest, DoneEmitsEveryTime)
{
  PopupDialog popup(nullptr, false);
  QSignalSpy finished(&popup, &PopupDialog::finished);
  QSignalSpy accepted(&popup, &PopupDialog::accepted);
  QSignalSpy rejected(&popup, &PopupDialog::rejected);
  popup.done(2);
  popup.done(2);
  ASSERT_EQ(finished.count(), 2);
  EXPECT_EQ(finished.at(0).at(0).toInt(), 2);
  EXPECT_EQ(accepted.count() + rejected.count(), 0);
  EXPECT_EQ(popup.resultCode(), 2);

  auto* doomed = new PopupDialog(nullptr, false);
  doomed->setAttribute(Qt::WA_DeleteOnClose);
  QPointer<PopupDialog> guard(doomed);
  doomed->show();
  doomed->accept();
  QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
  EXPECT_TRUE(guard.isNull());
}

TEST_F(PopupDialogTest, DeactivationAcceptsUnlessKeptOpen)
{
  QWidget other;
  PopupDialog popup(nullptr, false);
  QSignalSpy accepted(&popup, &PopupDialog::accepted);
  showActive(&popup);
  activate(&other);
  EXPECT_EQ(accepted.count(), 1);
  EXPECT_FALSE(popup.isVisible());

  popup.setProperty("IgnoreAll", false); // presence counts, not the value
  showActive(&popup);
  activate(&other);
  EXPECT_TRUE(popup.isVisible());
  popup.setProperty("IgnoreAll", QVariant());

  // The ignored widget is the active window: the pop-up takes activation back.
  popup.setProperty("IgnoreWidget", QVariant::fromValue<QObject*>(&other));
  showActive(&popup);
  activate(&other);
  EXPECT_TRUE(popup.isVisible());
  EXPECT_TRUE(QTest::qWaitForWindowActive(&popup));
  popup.setProperty("IgnoreWidget", QVariant());

  // No active window left in this application (another program's window).
  QApplication::setActiveWindow(nullptr);
  EXPECT_EQ(accepted.count(), 2);

  // A hidden pop-up ignores deactivation.
  QEvent deactivate(QEvent::WindowDeactivate);
  QApplication::sendEvent(&popup, &deactivate);
  EXPECT_EQ(accepted.count(), 2);
}

// Qt counts a tool window whose parent is active as active too, so which
// pop-up hears of a change depends on the platform; the pop-ups are told
// directly here, with the newly active window set.
TEST_F(PopupDialogTest, NestedPopupsCloseTogether)
{
  QWidget other;
  other.show();
  PopupDialog outer(nullptr, false);
  auto* inner = new PopupDialog(&outer, false);
  QSignalSpy outerDone(&outer, &PopupDialog::finished);
  QSignalSpy innerDone(inner, &PopupDialog::finished);
  auto moveActivation = [](QWidget* to, PopupDialog* told) {
    QApplication::setActiveWindow(to);
    QEvent deactivate(QEvent::WindowDeactivate);
    QApplication::sendEvent(told, &deactivate);
  };
  outer.show();
  inner->show();
  moveActivation(inner, &outer); // a child window of the outer one
  EXPECT_EQ(outerDone.count(), 0);

  moveActivation(&outer, inner); // clicking on the outer pop-up closes only the inner
  EXPECT_EQ(innerDone.count(), 1);
  EXPECT_EQ(outerDone.count(), 0);

  inner->show();
  moveActivation(&other, inner); // outside both
  EXPECT_EQ(innerDone.count(), 2);
  EXPECT_EQ(outerDone.count(), 1);
  EXPECT_FALSE(outer.isVisible());
  QApplication::setActiveWindow(nullptr);
}

TEST_F(PopupDialogTest, DeferredCloseHappensEvenIfReactivated)
{
  QWidget other;
  PopupDialog popup(nullptr, false);
  popup.setDeferredClose();
  QSignalSpy accepted(&popup, &PopupDialog::accepted);
  showActive(&popup);
  EXPECT_TRUE(popup.isCloseTimerIdle());
  activate(&other);
  EXPECT_FALSE(popup.isCloseTimerIdle());
  EXPECT_EQ(accepted.count(), 0);
  popup.Activate();
  ASSERT_TRUE(GuiTest::waitFor([&] { return accepted.count() == 1; }));
  EXPECT_TRUE(popup.isCloseTimerIdle());
  EXPECT_FALSE(popup.isVisible());
}

TEST_F(PopupDialogTest, MovablePopupFollowsTheDrag)
{
  PopupDialog fixed(nullptr, false), movable(nullptr, true);
  for (PopupDialog* popup : {&fixed, &movable}) {
    popup->setGeometry(100, 100, 120, 80);
    popup->show();
    QTest::mousePress(popup, Qt::LeftButton, {}, QPoint(10, 10));
    QMouseEvent move(QEvent::MouseMove, QPointF(25.4, 3.6), Qt::NoButton, Qt::LeftButton, Qt::NoModifier);
    QApplication::sendEvent(popup, &move);
    QTest::mouseRelease(popup, Qt::LeftButton, {}, QPoint(25, 4));
  }
  EXPECT_EQ(fixed.geometry(), QRect(100, 100, 120, 80));
  EXPECT_EQ(movable.geometry(), QRect(115, 94, 120, 80));
}

TEST_F(PopupDialogTest, ScreenRectStaysTwoPixelsInside)
{
  const QRect a = QGuiApplication::primaryScreen()->availableGeometry();
  QLabel box, wide;
  box.setFixedSize(100, 50);
  wide.setFixedSize(a.width() + 200, 50);
  struct Row
  {
    QWidget* w;
    QPoint at;
    QPoint expected;
  };
  const Row rows[] = {
      {&box, QPoint(a.left() - 50, a.top() + 10), QPoint(a.left() + 2, a.top() + 10)},
      {&box, QPoint(a.left() + 30, a.top() - 5), QPoint(a.left() + 30, a.top() + 2)},
      {&box, QPoint(a.right() - 20, a.bottom() - 10), QPoint(a.right() - 1 - 100, a.bottom() - 1 - 50)},
      {&box, QPoint(a.left() + 40, a.top() + 40), QPoint(a.left() + 40, a.top() + 40)},
      {&wide, QPoint(a.left() - 50, a.top() + 10), QPoint(a.left() + 2, a.top() + 10)},
      {&wide, QPoint(a.left() + 100, a.top() + 10), QPoint(a.right() - 1 - wide.width(), a.top() + 10)},
  };
  for (const Row& row : rows) {
    const QRect r = PopupDialog::screenRectAt(row.at, row.w);
    EXPECT_EQ(r.topLeft(), row.expected) << row.at.x() << "," << row.at.y();
    EXPECT_EQ(r.size(), row.w->size());
  }
  EXPECT_TRUE(PopupDialog::screenRectAt(QPoint(5, 5), nullptr).isNull());
}

} // namespace

}  // namespace file_PopupDialogTest
