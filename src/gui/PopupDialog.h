#pragma once
// A frameless pop-up form that closes itself: it accepts as soon as
// activation goes to a window that is not its own descendant, Escape
// rejects it, Return, keypad Enter and Ctrl+'.' accept it. Pop-ups nest: an
// inner one closing on deactivation asks its outer pop-up to check too.
//
// Dynamic properties: "IgnoreAll" (any valid value) keeps it open on
// deactivation; "IgnoreWidget" (a widget) keeps it open while that widget
// is the active window or holds the cursor.

#include <QPoint>
#include <QRect>
#include <QWidget>

namespace Orbel::GUI {

class PopupDialog : public QWidget
{
  Q_OBJECT

public:
  PopupDialog(QWidget* parent, bool movable);

  void showAt(const QPoint& globalTopLeft);
  // From now on a close caused by deactivation waits 16 ms.
  void setDeferredClose();
  bool isCloseTimerIdle() const { return closeTimerId == 0; }
  int resultCode() const { return result; }

  virtual void done(int r);
  virtual void accept();
  virtual void reject();

  // Where w would lie if its top-left were put at topLeft, kept two pixels
  // inside the available area of that point's screen.
  static QRect screenRectAt(const QPoint& topLeft, QWidget* w);

signals:
  void finished(int result);
  void accepted();
  void rejected();
  void leave();

public slots:
  void Activate();
  void SetIgnoreKeyboard();
  void SetEnabledKeyboard();

protected slots:
  void TryDeactivate();

protected:
  bool event(QEvent* event) override;
  void timerEvent(QTimerEvent* event) override;
  void mousePressEvent(QMouseEvent* event) override;
  void mouseMoveEvent(QMouseEvent* event) override;
  void mouseReleaseEvent(QMouseEvent* event) override;
  void paintEvent(QPaintEvent* event) override;

private:
  void closeOnDeactivation();
  bool handleKey(QKeyEvent* event);

  int result = 0;
  bool closed = false;
  bool ignoreKeyboard = false;
  bool deferredClose = false;
  int closeTimerId = 0;
  QPoint pressPos;
  bool movable = false;
};

} // namespace Orbel::GUI
