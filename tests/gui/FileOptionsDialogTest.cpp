// The frameless options dialog frame: the title-bar margin, its buttons and
// icon, maximising and restoring, the resize zones and the resize and move
// drags.

#include "GuiTestSupport.h"

#include "gui/FileOptionsDialog.h"
#include "style/ExtendedPalette.h"
#include "style/ModernStyle.h"

#include <gtest/gtest.h>

#include <QApplication>
#include <QCursor>
#include <QHoverEvent>
#include <QImage>
#include <QMouseEvent>
#include <QScreen>
#include <QToolButton>
#include <QVBoxLayout>

namespace file_FileOptionsDialogTest {

namespace {

using Orbel::GUI::FileOptionsDialog;

class FileOptionsDialogTest : public testing::Test
{
protected:
  void SetUp() override { GuiTest::ensureApplication(); }
};

bool sendHover(QWidget& widget, QPoint at)
{
  QHoverEvent event(QEvent::HoverMove, at, at);
  return QApplication::sendEvent(&widget, &event);
}

void sendMouse(QWidget& widget, QEvent::Type type, QPoint local, QPoint global)
{
  const Qt::MouseButtons buttons = type == QEvent::MouseButtonRelease ? Qt::NoButton : Qt::LeftButton;
  const Qt::MouseButton button = type == QEvent::MouseMove ? Qt::NoButton : Qt::LeftButton;
  QMouseEvent event(type, local, global, button, buttons, Qt::NoModifier);
  QApplication::sendEvent(&widget, &event);
}

TEST_F(FileOptionsDialogTest, TitleMarginGrowsOnlyForTitleBits)
{
  const std::pair<int, int> rows[] = {{0, 0},     {0x01, 0},  {0x02, 0},  {0x04, 27}, {0x08, 27},
                                      {0x10, 27}, {0x20, 27}, {0x40, 27}, {0x80, 0},  {0x1d, 27}};
  for (const auto& [options, added] : rows) {
    SCOPED_TRACE(options);
    QVBoxLayout layout;
    layout.setContentsMargins(1, 2, 3, 4);
    FileOptionsDialog::adjustTitleMargin(&layout, options);
    EXPECT_EQ(layout.contentsMargins(), QMargins(1, 2 + added, 3, 4));
  }
  FileOptionsDialog::adjustTitleMargin(nullptr, 0x20);
}

TEST_F(FileOptionsDialogTest, FrameButtonsAndIconFollowTheOptions)
{
  FileOptionsDialog plain(nullptr, 0);
  EXPECT_EQ(plain.windowFlags() & (Qt::Window | Qt::FramelessWindowHint), Qt::Window | Qt::FramelessWindowHint);
  EXPECT_EQ(plain.contentsMargins(), QMargins(3, 3, 9, 9));
  EXPECT_EQ(plain.closeTitleButton(), nullptr);
  EXPECT_EQ(plain.maximizeTitleButton(), nullptr);
  EXPECT_TRUE(plain.titleIcon().isNull());

  FileOptionsDialog dialog(nullptr, 0x1d | 0x40);
  dialog.resize(400, 200);
  dialog.show();
  ASSERT_NE(dialog.closeTitleButton(), nullptr);
  ASSERT_NE(dialog.maximizeTitleButton(), nullptr);
  // The contents end at x = 390.
  EXPECT_EQ(dialog.closeTitleButton()->geometry(), QRect(367, 9, 16, 16));
  EXPECT_EQ(dialog.maximizeTitleButton()->geometry(), QRect(343, 9, 16, 16));
  EXPECT_EQ(dialog.closeTitleButton()->focusPolicy(), Qt::NoFocus);
  EXPECT_EQ(dialog.closeTitleButton()->property("orbelIcon").toString(), "skin/top-icon-closew");
  EXPECT_EQ(dialog.titleIcon().availableSizes(),
            (QList<QSize>{{16, 16}, {24, 24}, {32, 32}, {48, 48}, {64, 64}, {96, 96}, {128, 128}, {256, 256}}));

  FileOptionsDialog maximiseOnly(nullptr, 0x40);
  maximiseOnly.resize(400, 200);
  maximiseOnly.show();
  EXPECT_EQ(maximiseOnly.maximizeTitleButton()->geometry(), QRect(367, 9, 16, 16));

  dialog.closeTitleButton()->click();
  EXPECT_FALSE(dialog.isVisible());
  EXPECT_EQ(dialog.result(), QDialog::Rejected);
}

TEST_F(FileOptionsDialogTest, MaximiseAndRestore)
{
  FileOptionsDialog dialog(nullptr, 0x40);
  dialog.setGeometry(40, 30, 300, 150);
  QToolButton* button = dialog.maximizeTitleButton();
  ASSERT_NE(button, nullptr);

  ASSERT_TRUE(QMetaObject::invokeMethod(&dialog, "maximizeWindow"));
  ASSERT_TRUE(dialog.isMaximized());
  const QRect area = QGuiApplication::primaryScreen()->availableGeometry();
  EXPECT_EQ(dialog.geometry(), area.adjusted(3, 3, 20, 20));
  EXPECT_EQ(button->property("orbelIcon").toString(), "skin/top-icon-restoresize");
  button->click();
  EXPECT_FALSE(dialog.isMaximized());
  EXPECT_EQ(dialog.geometry(), QRect(40, 30, 300, 150));
  EXPECT_EQ(button->property("orbelIcon").toString(), "skin/top-icon-maxw");
}

TEST_F(FileOptionsDialogTest, ResizeZonesAndCursors)
{
  FileOptionsDialog dialog(nullptr, 0x03);
  dialog.resize(200, 100); // contents (3, 3) to (190, 90): W 188, H 88, b 8
  struct Row
  {
    QPoint at;
    int zone;
    Qt::CursorShape cursor;
  };
  const Row rows[] = {
      {{5, 50}, 1, Qt::SizeHorCursor},    {{100, 5}, 2, Qt::SizeVerCursor},    {{185, 50}, 3, Qt::SizeHorCursor},
      {{100, 85}, 4, Qt::SizeVerCursor},  {{4, 4}, 5, Qt::SizeFDiagCursor},    {{185, 4}, 6, Qt::SizeBDiagCursor},
      {{4, 85}, 7, Qt::SizeBDiagCursor},  {{185, 85}, 8, Qt::SizeFDiagCursor}, {{13, 13}, 5, Qt::SizeFDiagCursor},
      {{14, 14}, 0, Qt::ArrowCursor},     {{100, 50}, 0, Qt::ArrowCursor},     {{1, 1}, 0, Qt::ArrowCursor},
      {{195, 50}, 0, Qt::ArrowCursor},
  };
  for (const Row& row : rows) {
    SCOPED_TRACE(testing::Message() << row.at.x() << "," << row.at.y());
    const bool consumed = sendHover(dialog, row.at);
    EXPECT_EQ(dialog.resizeZoneAt(), row.zone);
    EXPECT_EQ(dialog.cursor().shape(), row.cursor);
    EXPECT_EQ(consumed, row.zone != 0);
  }

  FileOptionsDialog fixed(nullptr, 0x01);
  fixed.resize(200, 100);
  fixed.setCursor(Qt::SizeHorCursor);
  sendHover(fixed, QPoint(5, 50));
  EXPECT_EQ(fixed.resizeZoneAt(), 0);
  EXPECT_EQ(fixed.cursor().shape(), Qt::ArrowCursor);
}

TEST_F(FileOptionsDialogTest, ResizeDragStopsAtTheLimitsAndKeepsTheCursorOnTheEdge)
{
  struct Row
  {
    const char* label;
    QPoint press; // local
    QPoint by;    // cursor travel
    QRect geometry;
    QPoint cursor; // global, after the move
  };
  // The dialog stands at (100, 100), 200 x 100, within 150 x 80 .. 250 x 140.
  const Row rows[] = {
      {"right edge within limits", {185, 50}, {20, 0}, {100, 100, 220, 100}, {305, 150}},
      {"right edge past the maximum", {185, 50}, {100, 0}, {100, 100, 250, 100}, {335, 150}},
      {"left edge past the minimum", {5, 50}, {80, 0}, {150, 100, 150, 100}, {155, 150}},
      {"bottom-right corner, both limits", {185, 85}, {100, -50}, {100, 100, 250, 80}, {335, 165}},
  };
  for (const Row& row : rows) {
    SCOPED_TRACE(row.label);
    FileOptionsDialog dialog(nullptr, 0x03);
    dialog.setMinimumSize(150, 80);
    dialog.setMaximumSize(250, 140);
    dialog.setGeometry(100, 100, 200, 100);
    const QPoint global = row.press + QPoint(100, 100);
    sendMouse(dialog, QEvent::MouseButtonPress, row.press, global);
    ASSERT_NE(dialog.resizeZoneAt(), 0);
    const Qt::CursorShape during = dialog.cursor().shape();
    sendHover(dialog, QPoint(100, 50));
    EXPECT_EQ(dialog.cursor().shape(), during) << "hover during the drag changes nothing";
    sendMouse(dialog, QEvent::MouseMove, row.press + row.by, global + row.by);
    EXPECT_EQ(dialog.geometry(), row.geometry);
    if (row.cursor != global + row.by) {
      EXPECT_EQ(QCursor::pos(), row.cursor);
    }
    sendMouse(dialog, QEvent::MouseButtonRelease, row.press + row.by, global + row.by);
    EXPECT_EQ(dialog.cursor().shape(), Qt::ArrowCursor);
  }
}

TEST_F(FileOptionsDialogTest, DragByTheFreeAreaMovesOnlyWhenMovable)
{
  for (const int options : {0x01, 0x03, 0x00}) {
    SCOPED_TRACE(options);
    FileOptionsDialog dialog(nullptr, options);
    dialog.setGeometry(100, 100, 200, 100);
    sendMouse(dialog, QEvent::MouseButtonPress, QPoint(100, 50), QPoint(200, 150));
    sendMouse(dialog, QEvent::MouseMove, QPoint(110, 57), QPoint(210, 157));
    EXPECT_EQ(dialog.pos(), (options & 0x01) ? QPoint(110, 107) : QPoint(100, 100));
    EXPECT_EQ(dialog.size(), QSize(200, 100));
  }
}

TEST_F(FileOptionsDialogTest, PanelAndTitleSeparatorInThePaletteColours)
{
  const QString previous = QApplication::style()->objectName();
  QApplication::setStyle(new Orbel::Style::ModernStyle);
  const QColor line = Orbel::Style::extendedColor(46, QColor());
  const QColor body = Orbel::Style::extendedColor(64, QColor());
  ASSERT_TRUE(line.isValid() && body.isValid());
  ASSERT_NE(line.rgb(), body.rgb());
  for (const int options : {0x08, 0x10, 0x01}) {
    SCOPED_TRACE(options);
    FileOptionsDialog dialog(nullptr, options);
    dialog.resize(200, 100);
    QImage image(dialog.size(), QImage::Format_ARGB32_Premultiplied);
    image.fill(Qt::transparent);
    dialog.render(&image, QPoint(), QRegion(), QWidget::DrawWindowBackground);
    // The title bar is 27 pixels high below the contents' top at y = 3.
    const QRgb separator = image.pixel(60, 29);
    EXPECT_EQ(qRed(separator), (options & 0x5c) ? line.red() : body.red());
    EXPECT_EQ(image.pixel(60, 50), body.rgb());
    EXPECT_EQ(qAlpha(image.pixel(1, 1)), 0) << "outside the panel stays clear";
  }
  QApplication::setStyle(previous);
}

} // namespace

}  // namespace file_FileOptionsDialogTest
