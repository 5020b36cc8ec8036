#pragma once
// The frameless, skinned dialog window: a rounded panel with a soft shadow
// and its own title bar (icon, bold title, separator, close and maximise
// buttons). Dragging by its free area, resizing by its edges and corners and
// maximising are each switched on by a bit of the options word.

#include <QDialog>
#include <QIcon>
#include <QPoint>
#include <QRect>

class QLayout;
class QToolButton;

namespace Orbel::GUI {

class FileOptionsDialog : public QDialog
{
  Q_OBJECT

public:
  enum Option {
    Movable = 0x01,
    Resizable = 0x02,
    TitleIcon = 0x04,
    TitleText = 0x08,
    CloseButton = 0x10,
    TitleRoom = 0x20, // read only by adjustTitleMargin
    MaximizeButton = 0x40,
  };

  FileOptionsDialog(QWidget* parent, int options);

  // Makes room for the title bar: 27 more pixels of top margin when the
  // options have any title-bar bit.
  static void adjustTitleMargin(QLayout* layout, int options);

  int options() const { return m_options; }
  bool isMaximized() const { return maximized; }
  QToolButton* closeTitleButton() const { return closeButton; }
  QToolButton* maximizeTitleButton() const { return maximizeButton; }
  QIcon titleIcon() const { return windowIcon; }
  // 0 none, 1 left, 2 top, 3 right, 4 bottom, 5 top-left, 6 top-right,
  // 7 bottom-left, 8 bottom-right.
  int resizeZoneAt() const { return resizeZone; }

  void setVisible(bool visible) override;

protected slots:
  void maximizeWindow();
  void closeWindow();

protected:
  bool event(QEvent* event) override;
  void mousePressEvent(QMouseEvent* event) override;
  void mouseMoveEvent(QMouseEvent* event) override;
  void mouseReleaseEvent(QMouseEvent* event) override;
  void paintEvent(QPaintEvent* event) override;
  void resizeEvent(QResizeEvent* event) override;

private:
  bool hitResizeZone(const QPoint& pos);
  void resizeStep(const QPoint& global);
  void setTitleButtonIcon(QToolButton* button, const char* name);

  QPoint pressPos;
  QToolButton* maximizeButton = nullptr;
  QToolButton* closeButton = nullptr;
  QIcon windowIcon;
  bool maximized = false;
  QRect normalSize;
  QPoint normalPos;
  int resizeZone = 0;
  bool resizing = false;
  QPoint lastResizePos;
  int m_options = 0;
};

} // namespace Orbel::GUI
