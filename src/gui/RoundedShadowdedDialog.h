#pragma once
// The frameless, skinned dialog: a rounded body with a drop shadow to the
// lower right, its own 25 px title bar with minimise, maximise and close
// buttons, dragged by the mouse; the question asked when the window closes
// with unapplied changes; and the shadow painter the skinned frames share.

#include <QDialog>
#include <QMessageBox>
#include <QPoint>
#include <QRect>

#include "style/StyleDrawing.h"

class QLayout;
class QPainter;
class QToolButton;
class QVBoxLayout;

namespace Orbel::GUI {

// The skinned frames' shadow painter lives with the styles, which draw it too.
using Orbel::Style::drawRoundedShadow;

class RoundedShadowdedDialog : public QDialog
{
  Q_OBJECT

public:
  enum TitleButton { MinimizeButton = 1, MaximizeButton = 2, CloseButton = 4 };

  RoundedShadowdedDialog(QWidget* parent, int buttons);

  void setContentLayout(QLayout* layout);
  QWidget* contentWidget() const { return content; }
  QToolButton* minimizeTitleButton() const { return minimizeButton; }
  QToolButton* maximizeTitleButton() const { return maximizeButton; }
  QToolButton* closeTitleButton() const { return closeButton; }
  bool isFolded() const { return minimized; }
  bool isSpread() const { return maximized; }

protected slots:
  void minimizeWindow();
  void maximizeWindow();

protected:
  void mousePressEvent(QMouseEvent* event) override;
  void mouseReleaseEvent(QMouseEvent* event) override;
  void mouseMoveEvent(QMouseEvent* event) override;
  void paintEvent(QPaintEvent* event) override;
  void resizeEvent(QResizeEvent* event) override;

private:
  QPoint pressPos;
  int buttons;
  QToolButton* closeButton = nullptr;
  QToolButton* minimizeButton = nullptr;
  QToolButton* maximizeButton = nullptr;
  QVBoxLayout* outerLayout = nullptr;
  QWidget* content = nullptr;
  bool minimized = false;
  int savedHeight = 0;
  bool maximized = false;
  QRect savedGeometry;
};

// Asks whether to keep the changes of the named document before closing:
// Save (apply), Discard or Cancel; Escape and the close button give Cancel.
QMessageBox::StandardButton showQuitDialog(QWidget* parent, const QString& documentName);

} // namespace Orbel::GUI
