#include "gui/PopupDialog.h"

#include "platform/WidgetClose.h"
#include "style/ModernStyle.h"

#include <QApplication>
#include <QCursor>
#include <QGuiApplication>
#include <QKeyEvent>
#include <QMouseEvent>
#include <QPainter>
#include <QScreen>
#include <QStyle>
#include <QStyleOptionFrame>
#include <QTimer>

#include <algorithm>

namespace Orbel::GUI {

PopupDialog::PopupDialog(QWidget* parent, bool movable)
  : QWidget(parent, Qt::Tool | Qt::FramelessWindowHint), movable(movable)
{
  if (Style::isModernStyle()) {
    // The style's panel drawing gives the visible shape.
    setAttribute(Qt::WA_TranslucentBackground);
    setAutoFillBackground(false);
  }
}

void PopupDialog::showAt(const QPoint& globalTopLeft)
{
  move(globalTopLeft);
  show();
  raise();
  activateWindow();
}

void PopupDialog::Activate()
{
  raise();
  activateWindow();
}

void PopupDialog::SetIgnoreKeyboard()
{
  ignoreKeyboard = true;
}

void PopupDialog::SetEnabledKeyboard()
{
  ignoreKeyboard = false;
}

void PopupDialog::setDeferredClose()
{
  deferredClose = true;
}

void PopupDialog::done(int r)
{
  closed = true;
  result = r;
  hide();
  Platform::closeWithoutEvent(this);
  emit finished(r);
  if (r == 1)
    emit accepted();
  else if (r == 0)
    emit rejected();
}

void PopupDialog::accept()
{
  done(1);
}

void PopupDialog::reject()
{
  done(0);
}

bool PopupDialog::handleKey(QKeyEvent* event)
{
  const Qt::KeyboardModifiers mods = event->modifiers();
  switch (event->key()) {
  case Qt::Key_Escape:
    reject();
    return true;
  case Qt::Key_Return:
    if (mods != Qt::NoModifier)
      return false;
    accept();
    return true;
  case Qt::Key_Enter:
    if (!mods.testFlag(Qt::KeypadModifier))
      return false;
    accept();
    return true;
  case Qt::Key_Period:
    // Control (the Command key on macOS) and nothing else.
    if (mods != Qt::ControlModifier)
      return false;
    accept();
    return true;
  default:
    return false;
  }
}

bool PopupDialog::event(QEvent* event)
{
  switch (event->type()) {
  case QEvent::KeyPress:
    if (!ignoreKeyboard && !closed && handleKey(static_cast<QKeyEvent*>(event)))
      return true;
    break;
  case QEvent::Leave:
    emit leave();
    break;
  case QEvent::Show:
    closed = false;
    break;
  case QEvent::WindowDeactivate:
    TryDeactivate();
    break;
  default:
    break;
  }
  return QWidget::event(event);
}

void PopupDialog::TryDeactivate()
{
  if (closed || !isVisible())
    return;
  if (property("IgnoreAll").isValid())
    return;
  QWidget* active = QApplication::activeWindow();
  if (active) {
    if (active == this)
      return;
    const QVariant ignore = property("IgnoreWidget");
    QObject* object = ignore.isValid() ? qvariant_cast<QObject*>(ignore) : nullptr;
    if (auto* widget = qobject_cast<QWidget*>(object)) {
      const bool underCursor =
          QRect(0, 0, widget->width(), widget->height()).contains(widget->mapFromGlobal(QCursor::pos()));
      if (widget == active || (underCursor && widget->isVisible())) {
        QTimer::singleShot(0, this, SLOT(Activate()));
        return;
      }
    }
    // A child window of this pop-up, such as a nested pop-up.
    for (QObject* p = active->parent(); p; p = p->parent())
      if (p == this)
        return;
  }
  if (deferredClose) {
    if (closeTimerId == 0)
      closeTimerId = startTimer(16, Qt::CoarseTimer);
  } else {
    closeOnDeactivation();
  }
}

void PopupDialog::closeOnDeactivation()
{
  if (closed)
    return;
  for (QObject* p = parent(); p; p = p->parent()) {
    if (auto* outer = qobject_cast<PopupDialog*>(p)) {
      outer->TryDeactivate();
      break;
    }
  }
  accept();
}

void PopupDialog::timerEvent(QTimerEvent* event)
{
  if (event->timerId() != closeTimerId || closeTimerId == 0)
    return;
  killTimer(closeTimerId);
  closeTimerId = 0;
  closeOnDeactivation();
}

void PopupDialog::mousePressEvent(QMouseEvent* event)
{
  if (movable && event->button() == Qt::LeftButton) {
    pressPos = event->localPos().toPoint();
    setCursor(Qt::ArrowCursor);
  }
  QWidget::mousePressEvent(event);
}

void PopupDialog::mouseMoveEvent(QMouseEvent* event)
{
  if (movable)
    setGeometry(QRect(pos() + event->localPos().toPoint() - pressPos, size()));
  QWidget::mouseMoveEvent(event);
}

void PopupDialog::mouseReleaseEvent(QMouseEvent* event)
{
  if (movable && event->button() == Qt::LeftButton)
    setCursor(Qt::ArrowCursor);
  QWidget::mouseReleaseEvent(event);
}

void PopupDialog::paintEvent(QPaintEvent* event)
{
  {
    QPainter painter(this);
    QStyleOptionFrame option;
    option.initFrom(this);
    style()->drawControl(QStyle::ControlElement(QStyle::CE_CustomBase + 2), &option, &painter, this);
  }
  QWidget::paintEvent(event);
}

QRect PopupDialog::screenRectAt(const QPoint& topLeft, QWidget* w)
{
  if (!w)
    return QRect(QPoint(0, 0), QPoint(-1, -1));
  QScreen* screen = QGuiApplication::screenAt(topLeft);
  if (!screen)
    screen = QGuiApplication::primaryScreen();
  const QRect available = screen ? screen->availableGeometry() : QRect();
  const int left = available.left() + 2;
  const int top = available.top() + 2;
  const int right = available.right() - 1;
  const int bottom = available.bottom() - 1;

  const QSize hint = w->sizeHint();
  const int width = std::min(std::max(hint.width(), w->minimumWidth()), w->maximumWidth());
  const int height = std::min(std::max(hint.height(), w->minimumHeight()), w->maximumHeight());
  auto shift = [](int at, int extent, int low, int high) {
    if (at < low)
      return low - at;
    if (at + extent > high)
      return high - (at + extent);
    return 0;
  };
  return QRect(topLeft.x() + shift(topLeft.x(), width, left, right),
               topLeft.y() + shift(topLeft.y(), height, top, bottom), width, height);
}

} // namespace Orbel::GUI
