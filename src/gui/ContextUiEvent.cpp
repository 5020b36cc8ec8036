#include "gui/ContextUiEvent.h"

#include <QApplication>
#include <QKeyEvent>
#include <QPainter>
#include <QStatusTipEvent>
#include <QStyle>
#include <QStyleOptionFrame>
#include <QWidget>

namespace Orbel::GUI {

ContextUiEvent::ContextUiEvent(QObject* parent) : QObject(parent) {}

void ContextUiEvent::decide(bool keep)
{
  decided = true;
  emit accept(keep);
}

bool ContextUiEvent::eventFilter(QObject* watched, QEvent* event)
{
  switch (event->type()) {
  case QEvent::KeyPress: {
    const auto* key = static_cast<QKeyEvent*>(event);
    const Qt::KeyboardModifiers mods = key->modifiers();
    const int k = key->key();
    // Control+"." is the platform's cancel chord (Command+"." on macOS).
    if ((mods == Qt::ControlModifier && k == Qt::Key_Period) || (mods == Qt::NoModifier && k == Qt::Key_Escape)) {
      decide(false);
      return true;
    }
    if ((mods == Qt::NoModifier && (k == Qt::Key_Return || k == Qt::Key_Enter))
        || ((mods & Qt::KeypadModifier) && k == Qt::Key_Enter)) {
      decide(true);
      return true;
    }
    break;
  }
  case QEvent::Hide:
    // Hidden without a key decision: keep the values.
    if (!decided)
      decide(true);
    break;
  case QEvent::WindowDeactivate:
    // Hiding the active panel deactivates it while it still counts as
    // visible; that is no click elsewhere and must not turn a cancel into
    // an accept, so a panel on its way out is left to the Hide event.
    if (watched->isWidgetType() && static_cast<QWidget*>(watched)->isVisible()
        && !static_cast<QWidget*>(watched)->isHidden()) {
      // A pop-up opened from the panel itself (a combo box's list) does not end it.
      const QWidget* popup = QApplication::activePopupWidget();
      if (!popup || popup->nativeParentWidget() != watched)
        decide(true);
    }
    break;
  case QEvent::Paint:
    if (watched->isWidgetType()) {
      auto* widget = static_cast<QWidget*>(watched);
      QPainter painter(widget);
      QStyleOptionFrame option;
      option.initFrom(widget);
      QApplication::style()->drawPrimitive(QStyle::PE_FrameMenu, &option, &painter, widget);
    }
    break;
  case QEvent::StatusTip:
    if (parent() && parent()->isWidgetType()) {
      // A fresh event is not spontaneous, as a forwarded tip must not be.
      QStatusTipEvent tip(static_cast<QStatusTipEvent*>(event)->tip());
      QCoreApplication::sendEvent(parent(), &tip);
    }
    break;
  default:
    break;
  }
  return QObject::eventFilter(watched, event);
}

} // namespace Orbel::GUI
