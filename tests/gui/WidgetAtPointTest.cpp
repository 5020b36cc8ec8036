// The widget at a screen point from Qt's geometry: the uppermost shown
// window that holds the point, by layer (pop-up, modal dialog, tool window,
// the active window, any other), and its child there.

#include "GuiTestSupport.h"

#include "gui/WidgetAtPoint.h"

#include <gtest/gtest.h>

#include <QApplication>
#include <QDialog>
#include <QLabel>
#include <QTest>

#include <memory>

namespace file_WidgetAtPointTest {

namespace {

using Orbel::GUI::widgetAtPoint;

// A shown window of the type at the rectangle, with one child filling its
// left half.
struct Shown
{
  Shown(Qt::WindowType type, const QRect& rect)
      : window(new QWidget(nullptr, type)), child(new QLabel(window.get()))
  {
    window->setGeometry(rect);
    child->setGeometry(0, 0, rect.width() / 2, rect.height());
    window->show();
    EXPECT_TRUE(QTest::qWaitForWindowExposed(window.get()));
  }
  std::unique_ptr<QWidget> window;
  QLabel* child;
};

} // namespace

TEST(WidgetAtPoint, TheUppermostWindowThatHoldsThePointByLayer)
{
  GuiTest::ensureApplication();
  Shown main(Qt::Window, QRect(0, 0, 400, 300));
  Shown other(Qt::Window, QRect(500, 0, 200, 200));
  Shown tool(Qt::Tool, QRect(100, 50, 200, 100));
  Shown popup(Qt::Popup, QRect(150, 60, 100, 40));
  struct Row
  {
    const char* name;
    QPoint at;
    QWidget* expected;
  };
  const Row rows[] = {
      {"the main window's child", {10, 200}, main.child},
      {"the main window itself, right of its child", {380, 200}, main.window.get()},
      {"another window apart", {520, 20}, other.child},
      {"a tool window over the main one", {110, 140}, tool.child},
      {"a pop-up over both", {160, 70}, popup.child},
      {"the pop-up's own right half", {240, 70}, popup.window.get()},
      {"nothing of ours", {900, 500}, nullptr},
  };
  for (const Row& row : rows)
    EXPECT_EQ(widgetAtPoint(row.at), row.expected) << row.name;

  // A hidden window holds nothing; a modal dialog stands above a tool
  // window.
  popup.window->hide();
  EXPECT_EQ(widgetAtPoint(QPoint(160, 70)), tool.child);
  QDialog dialog;
  dialog.setModal(true);
  dialog.setGeometry(120, 60, 60, 30);
  dialog.show();
  ASSERT_TRUE(QTest::qWaitForWindowExposed(&dialog));
  EXPECT_EQ(widgetAtPoint(QPoint(130, 70)), &dialog);
  dialog.hide();
  tool.window->hide();
  EXPECT_EQ(widgetAtPoint(QPoint(110, 140)), main.child);
}

} // namespace file_WidgetAtPointTest
