// The image window's input routing: the event filter that hands mouse, tablet,
// wheel and key events to the tool, the temporary tool, and hover bookkeeping.

#include "dataview/ImageWindow.h"

#include "dataview/AbstractFilter.h"
#include "dataview/ImageWindowLayout.h"
#include "dataview/MultiViewport.h"
#include "dataview/Navigator.h"
#include "dataview/TabletTracker.h"
#include "dataview/ViewOverlays.h"
#include "gpu/FastViewport.h"
#include "gpu/GPUWidget.h"
#include "gui/WidgetAtPoint.h"
#include "worker/ZoomSteps.h"

#include <QApplication>
#include <QCursor>
#include <QDateTime>
#include <QGuiApplication>
#include <QKeyEvent>
#include <QMenu>
#include <QMouseEvent>
#include <QPointer>
#include <QTabletEvent>
#include <QWheelEvent>

namespace Orbel::DataView {

namespace {

// Stops the progress window's repositioning from recursing through the
// move and resize events it causes.
int s_progressReentry = 0;
// The widget whose cursor was refreshed last while a popup held the mouse.
QPointer<QWidget> s_lastRefreshed;

Qt::KeyboardModifiers modifierOfKey(int key)
{
  switch (key) {
  case Qt::Key_Shift:
    return Qt::ShiftModifier;
  case Qt::Key_Control:
    return Qt::ControlModifier;
  case Qt::Key_Meta:
    return Qt::MetaModifier;
  case Qt::Key_Alt:
    return Qt::AltModifier;
  case Qt::Key_NumLock:
    return Qt::KeypadModifier;
  default:
    return Qt::NoModifier;
  }
}

// A popup or tool window.
bool isPopupLike(const QWidget* w)
{
  return (int(w->windowFlags()) & 0xd) == 9;
}

bool isAncestor(const QObject* ancestor, const QWidget* w)
{
  for (const QWidget* p = w->parentWidget(); p; p = p->parentWidget())
    if (p == ancestor)
      return true;
  return false;
}

} // namespace

Qt::MouseButtons ImageWindow::ToolButtons(Qt::MouseButtons buttons) const
{
  return (buttons | m_releasedButtons) & ~m_pressedButtons;
}

Qt::KeyboardModifiers ImageWindow::ToolModifiers(Qt::KeyboardModifiers modifiers) const
{
  return (modifiers | m_releasedModifiers) & ~m_pressedModifiers;
}

bool ImageWindow::IsToolActive() const
{
  AbstractTool* tool = m_temporaryActive ? m_temporaryTool : m_tool;
  // Positions are taken in the current viewport: there must be one.
  return Serves(tool, CurrentViewportIndex()) && CurrentViewport();
}

bool ImageWindow::OnDivider(const QPoint& global) const
{
  return m_layout->IsSplit() && m_multiViewport->ViewportAt(global, true) == m_multiViewport->DividerViewport();
}

QPoint ImageWindow::CursorPosInView() const
{
  const QPoint global = QCursor::pos();
  if (GPU::FastViewport* v = CurrentViewport())
    return v->MapFromGlobal(global);
  if (m_viewWidget)
    return m_viewWidget->mapFromGlobal(global);
  return mapFromGlobal(global);
}

const TabletInfo* ImageWindow::TabletInfoFor(QEvent* event, qint64 time, bool updatePointer)
{
  const TabletInfo* match = nullptr;
  switch (event->type()) {
  case QEvent::MouseButtonPress:
  case QEvent::MouseButtonRelease:
  case QEvent::MouseButtonDblClick:
  case QEvent::MouseMove:
    match = m_tabletTracker->Match(static_cast<QMouseEvent*>(event), time);
    break;
  default:
    break;
  }
  if (updatePointer)
    m_defaultTablet.pointerType = match ? match->pointerType : 1;
  if (match)
    return match;
  return m_defaultTablet.device != 0 ? &m_defaultTablet : nullptr;
}

// Temporary tool.

void ImageWindow::SwitchTemporaryTool(int mode)
{
  if (mode == 1)
    StartTemporaryTool(&m_handTool);
  else
    EndTemporaryTool(mode);
}

void ImageWindow::SetTemporaryTool(AbstractTool* tool)
{
  if (!tool)
    EndTemporaryTool(0);
  else
    StartTemporaryTool(tool);
}

void ImageWindow::StartTemporaryTool(AbstractTool* tool)
{
  if (m_temporaryActive || !tool)
    return;
  if (--m_cursorCounterB == 0 && m_cursorCounterA > 0)
    CursorRequest(2);
  m_temporaryActive = true;
  m_temporaryTool = tool;
  m_panHoverBalance = 0;
  m_panStartPos = CursorPosInView();
  m_releasedModifiers = QGuiApplication::keyboardModifiers();
  m_releasedButtons = QGuiApplication::mouseButtons();
  tool->Attach(this);
}

void ImageWindow::EndTemporaryTool(int mode)
{
  if (!m_temporaryActive)
    return;
  if (mode == 0) {
    m_panHoverBalance = 0;
    m_hoverViewport = nullptr;
    m_releasedButtons = Qt::NoButton;
    m_releasedModifiers = Qt::NoModifier;
    m_pressedButtons = Qt::NoButton;
    m_pressedModifiers = Qt::NoModifier;
  }
  AbstractTool* tool = m_temporaryTool;
  m_temporaryActive = false;
  m_temporaryTool = nullptr;
  tool->Detach();
  const qint64 time = QDateTime::currentMSecsSinceEpoch();
  const bool serving = Serves(m_tool, CurrentViewportIndex());
  if (!serving && !m_filter) {
    if (m_cursorCounterB++ == 0 && m_cursorCounterA > 0)
      m_viewWidget->RestoreCursor();
    return;
  }
  const Qt::MouseButtons b = QGuiApplication::mouseButtons();
  const Qt::KeyboardModifiers m = QGuiApplication::keyboardModifiers();
  if (mode == -1) {
    const Qt::MouseButtons b0 = m_releasedButtons;
    const Qt::KeyboardModifiers m0 = m_releasedModifiers;
    m_releasedButtons = b0 & ~b;
    m_releasedModifiers = m0 & ~m;
    m_pressedButtons = b & ~b0;
    m_pressedModifiers = m & ~m0;
  }
  QPoint p = CursorPosInView();
  GPU::FastViewport* current = CurrentViewport();
  if (serving && current && current->ViewportRect().contains(p)) {
    m_hoverViewport = current;
    m_tool->Enter(&p);
  }
  if (m_cursorCounterB++ == 0 && m_cursorCounterA > 0)
    CursorRequest(1);
  if (serving && p != m_panStartPos) {
    quint8 handled = 0;
    m_tool->MouseMove(&p, ToolButtons(b), ToolModifiers(m), &handled, time, nullptr);
  }
  if (m_panHoverBalance < 0) {
    m_panHoverBalance = 0;
    if (serving)
      m_tool->Leave(&p);
  }
}

// Hover bookkeeping.

bool ImageWindow::SetHoverViewport(QObject* viewport, const QPoint& global)
{
  if (!viewport) {
    if (m_hoverViewport)
      ClearHoverViewport();
    return false;
  }
  if (viewport == m_hoverViewport)
    return true;
  if (m_hoverViewport)
    ClearHoverViewport();
  auto* v = qobject_cast<GPU::FastViewport*>(viewport);
  if (v && v != CurrentViewport() && v != m_multiViewport->DividerViewport())
    m_multiViewport->SetCurrentIndex(m_multiViewport->IndexOf(v));
  const QPoint local = v ? v->MapFromGlobal(global) : mapFromGlobal(global);
  EnterHoverViewport(v, local);
  m_hoverViewport = viewport;
  return true;
}

void ImageWindow::EnterHoverViewport(GPU::FastViewport* viewport, const QPoint& local)
{
  QPoint p = local;
  const int k = CurrentViewportIndex();
  if (m_layout->IsSplit() && viewport && viewport == m_multiViewport->DividerViewport()) {
    m_viewWidget->PushCursor();
    GPU::SetWidgetCursor(m_viewWidget,
                         QCursor(m_multiViewport->Direction() == 0 ? Qt::SplitHCursor : Qt::SplitVCursor));
  } else if (m_temporaryActive) {
    ++m_panHoverBalance;
    if (Serves(m_temporaryTool, k))
      m_temporaryTool->Enter(&p);
  } else if (Serves(m_tool, k)) {
    m_tool->Enter(&p);
  }
  m_hoverViewport = viewport;
}

void ImageWindow::ClearHoverViewport()
{
  QPoint origin(0, 0);
  const int k = CurrentViewportIndex();
  if (m_layout->IsSplit() && m_hoverViewport && m_hoverViewport == m_multiViewport->DividerViewport()) {
    m_viewWidget->PopCursor();
  } else if (m_temporaryActive) {
    --m_panHoverBalance;
    if (Serves(m_temporaryTool, k))
      m_temporaryTool->Leave(&origin);
  } else if (Serves(m_tool, k)) {
    m_tool->Leave(&origin);
  }
  m_hoverViewport = nullptr;
}

// The event filter.

bool ImageWindow::eventFilter(QObject* watched, QEvent* event)
{
  const qint64 time = QDateTime::currentMSecsSinceEpoch();
  if (!m_multiViewport)
    return false;
  const QEvent::Type type = event->type();
  if (type == QEvent::TabletEnterProximity) {
    const auto* tablet = static_cast<QTabletEvent*>(event);
    m_defaultTablet.device = tablet->deviceType();
    m_defaultTablet.pointerType = tablet->pointerType();
  } else if (type == QEvent::TabletLeaveProximity) {
    m_defaultTablet.device = 0;
    m_defaultTablet.pointerType = 0;
  }

  if (s_progressReentry == 0) {
    QWidget* progress = m_layout->ProgressWidget();
    if (progress && watched == progress) {
      FollowProgress(watched, event);
      return false;
    }
    if (progress && type == QEvent::Move && watched->isWidgetType()) {
      const auto* w = static_cast<QWidget*>(watched);
      if (w->isWindow() && isAncestor(w, progress))
        FollowProgress(watched, event);
    }
  }

  if (m_navigatorObject && watched == m_navigatorObject.data()) {
    if (type == QEvent::Hide) {
      if (m_tool && m_tool->navigator)
        m_tool->ClearNavigator();
      if (m_filter && m_filter->navigator)
        m_filter->ClearNavigator();
    } else if (type == QEvent::Show) {
      if (m_filter && !m_filter->navigator)
        m_filter->SetNavigator(m_navigator);
      if (m_tool && !m_tool->navigator)
        m_tool->SetNavigator(m_navigator);
    }
    return false;
  }

  if (!isVisible())
    return false;

  if (watched != m_viewWidget) {
    if (!watched->isWidgetType())
      return false;
    auto* w = static_cast<QWidget*>(watched);
    if (type == QEvent::Show && w->isWindow() && isPopupLike(w)) {
      ++m_popupCount;
      s_lastRefreshed = nullptr;
    } else if (type == QEvent::Hide && w->isWindow() && isPopupLike(w)) {
      if (m_popupCount > 0)
        --m_popupCount;
      if (m_popupCount == 0)
        s_lastRefreshed = nullptr;
    } else if (type == QEvent::MouseMove && m_popupCount > 0 && isPopupLike(w->window())) {
      auto* mouse = static_cast<QMouseEvent*>(event);
      if (!(mouse->buttons() & Qt::LeftButton))
        HoverUnderPopup(mouse, time);
    }
    return false;
  }

  switch (type) {
  case QEvent::MouseButtonPress:
    return MousePressEvent(static_cast<QMouseEvent*>(event), time);
  case QEvent::MouseButtonRelease:
    return MouseReleaseEvent(static_cast<QMouseEvent*>(event), time);
  case QEvent::MouseButtonDblClick:
    return MouseDoubleClickEvent(static_cast<QMouseEvent*>(event), time);
  case QEvent::MouseMove:
    return MouseMoveEvent(static_cast<QMouseEvent*>(event), time);
  case QEvent::Enter: {
    const QPoint global = static_cast<QEnterEvent*>(event)->globalPos();
    GPU::FastViewport* v = m_multiViewport->ViewportAt(global, true);
    SetHoverViewport(v ? v : CurrentViewport(), global);
    return false;
  }
  case QEvent::Leave:
    m_overlays->SetRulerMarker(QPoint(0, 0));
    SetHoverViewport(nullptr, QPoint());
    return false;
  case QEvent::Wheel:
    return WheelEvent(static_cast<QWheelEvent*>(event), time);
  case QEvent::KeyPress:
    return KeyEvent(static_cast<QKeyEvent*>(event), time, true);
  case QEvent::KeyRelease:
    return KeyEvent(static_cast<QKeyEvent*>(event), time, false);
  case QEvent::TabletMove:
  case QEvent::TabletPress:
  case QEvent::TabletRelease: {
    // Qt still makes the mouse events; the tracker lends them the pen's data.
    const auto* tablet = static_cast<QTabletEvent*>(event);
    if (!m_temporaryActive && !OnDivider(tablet->globalPos()) && IsToolActive())
      m_tabletTracker->Store(tablet, time);
    return false;
  }
  default:
    return false;
  }
}

void ImageWindow::FollowProgress(QObject* watched, QEvent* event)
{
  QWidget* progress = m_layout->ProgressWidget();
  const QEvent::Type type = event->type();
  bool follow = false;
  if (watched == progress) {
    const bool marked = progress->property("RefreshGeomety").isValid();
    follow = progress->isVisible() && progress->layout() &&
             (type == QEvent::LayoutRequest || ((type == QEvent::Resize || type == QEvent::Show) && marked));
  } else {
    follow = type == QEvent::Move;
  }
  if (!follow)
    return;
  s_progressReentry = 1;
  m_layout->RepositionProgress();
  s_progressReentry = 0;
}

bool ImageWindow::PressToCompare(QMouseEvent* event)
{
  if (m_multiViewport->Mode() != 1 || !m_pressToCompare || event->buttons() != Qt::LeftButton || !isEnabled())
    return false;
  m_compareState = 1;
  SwitchTab(1 - m_layout->ActiveTab(), true);
  return true;
}

bool ImageWindow::MousePressEvent(QMouseEvent* event, qint64 time)
{
  const QPoint global = event->globalPos();
  if (event->button() == Qt::LeftButton)
    SetHoverViewport(m_multiViewport->ViewportAt(global, true), global);
  if (OnDivider(global)) {
    if (event->button() == Qt::LeftButton) {
      m_layout->BeginDividerDrag(event->pos());
    } else if (event->button() == Qt::RightButton) {
      QMenu menu;
      for (int percent : {25, 33, 50, 66, 75})
        menu.addAction(QStringLiteral("%1%").arg(percent))->setData(percent);
      connect(&menu, &QMenu::triggered, this, &ImageWindow::OnMenuSplitDivider);
      menu.exec(global);
    }
    return true;
  }
  if (IsToolActive()) {
    QPoint pos = CurrentViewport()->MapFromGlobal(global);
    const TabletInfo* tablet = TabletInfoFor(event, time, true);
    quint8 handled = 0;
    if (m_temporaryActive) {
      m_temporaryTool->MousePress(&pos, event->buttons(), event->modifiers(), event->button(), &handled, time, tablet);
    } else {
      if (m_releasedButtons & event->button()) {
        m_releasedButtons &= ~event->button();
        return false;
      }
      m_tool->MousePress(&pos, ToolButtons(event->buttons()), ToolModifiers(event->modifiers()), event->button(),
                         &handled, time, tablet);
    }
    if (handled)
      return true;
  }
  return PressToCompare(event);
}

bool ImageWindow::MouseReleaseEvent(QMouseEvent* event, qint64 time)
{
  const QPoint global = event->globalPos();
  if (m_compareState != 0 && event->button() == Qt::LeftButton) {
    m_compareState = 2;
    SwitchTab(1 - m_layout->ActiveTab(), true);
    m_compareState = 0;
  }
  if (m_layout->IsDividerDragging())
    m_layout->EndDividerDrag(event->pos());
  quint8 handled = 0;
  if (IsToolActive()) {
    QPoint pos = CurrentViewport()->MapFromGlobal(global);
    const TabletInfo* tablet = TabletInfoFor(event, time, true);
    if (m_temporaryActive) {
      m_temporaryTool->MouseRelease(&pos, event->buttons(), event->modifiers(), event->button(), &handled, time,
                                    tablet);
    } else if (m_pressedButtons & event->button()) {
      // Pressed during the pan: the tool never saw the press.
      m_pressedButtons &= ~event->button();
    } else {
      m_tool->MouseRelease(&pos, ToolButtons(event->buttons()), ToolModifiers(event->modifiers()), event->button(),
                           &handled, time, tablet);
    }
  }
  if (event->button() == Qt::LeftButton)
    SetHoverViewport(m_multiViewport->ViewportAt(global, true), global);
  return handled != 0;
}

bool ImageWindow::MouseDoubleClickEvent(QMouseEvent* event, qint64 time)
{
  const QPoint global = event->globalPos();
  if (OnDivider(global)) {
    m_layout->SetSplitFraction(0.5);
    return true;
  }
  if (IsToolActive()) {
    AbstractTool* tool = m_temporaryActive ? m_temporaryTool : m_tool;
    QPoint pos = CurrentViewport()->MapFromGlobal(global);
    const TabletInfo* tablet = TabletInfoFor(event, time, false);
    quint8 handled = 0;
    tool->MouseDoubleClick(&pos, event->buttons(), event->modifiers(), event->button(), &handled, time, tablet);
    if (handled)
      return true;
  }
  return m_compareState == 0 && PressToCompare(event);
}

bool ImageWindow::MouseMoveEvent(QMouseEvent* event, qint64 time)
{
  const QPoint global = event->globalPos();
  if (!m_viewWidget->hasFocus()) {
    // Only well inside the view: passing over its edge takes no focus.
    const int w = m_viewWidget->width();
    const int h = m_viewWidget->height();
    const QRect inner(QPoint(w / 10, h / 10), QPoint(w - w / 10 - 1, h - h / 10 - 1));
    if (!inner.isEmpty() && inner.contains(event->pos()))
      m_viewWidget->setFocus(Qt::MouseFocusReason);
  }
  m_overlays->SetRulerMarker(global);
  if (m_layout->IsDividerDragging()) {
    m_layout->DragDivider(event->pos());
    return true;
  }
  if (!(event->buttons() & Qt::LeftButton))
    SetHoverViewport(m_multiViewport->ViewportAt(global, true), global);
  if (!IsToolActive())
    return false;
  return ToolMouseMove(event, global, time);
}

bool ImageWindow::ToolMouseMove(QMouseEvent* event, const QPoint& global, qint64 time)
{
  QPoint pos = CurrentViewport()->MapFromGlobal(global);
  const TabletInfo* tablet = TabletInfoFor(event, time, false);
  quint8 handled = 0;
  if (m_temporaryActive)
    m_temporaryTool->MouseMove(&pos, event->buttons(), event->modifiers(), &handled, time, tablet);
  else
    m_tool->MouseMove(&pos, ToolButtons(event->buttons()), ToolModifiers(event->modifiers()), &handled, time, tablet);
  return handled != 0;
}

void ImageWindow::HoverUnderPopup(QMouseEvent* event, qint64 time)
{
  const QPoint global = event->globalPos();
  GPU::FastViewport* v = m_multiViewport->ViewportAt(global, true);
  if (v) {
    s_lastRefreshed = m_viewWidget;
  } else if (!m_hoverViewport) {
    QWidget* under = GUI::widgetAtPoint(global);
    if (!under)
      under = QApplication::activePopupWidget();
    if (under && under != s_lastRefreshed) {
      s_lastRefreshed = under;
      // Setting another cursor and the own one again makes the window
      // system show the widget's cursor under the popup.
      const bool own = under->testAttribute(Qt::WA_SetCursor);
      const QCursor cursor = under->cursor();
      under->setCursor(cursor.shape() == Qt::BlankCursor ? Qt::IBeamCursor : Qt::BlankCursor);
      under->setCursor(cursor);
      if (!own)
        under->unsetCursor();
    }
    return;
  } else {
    s_lastRefreshed = nullptr;
  }
  if (SetHoverViewport(v, global) && IsToolActive())
    ToolMouseMove(event, global, time);
}

bool ImageWindow::WheelEvent(QWheelEvent* event, qint64 time)
{
  const QPoint global = event->globalPosition().toPoint();
  if (m_compareState != 0 || OnDivider(global))
    return true;
  GPU::FastViewport* v = CurrentViewport();
  if (!v)
    return false;
  const QPoint angle = event->angleDelta();
  const bool horizontal = angle.y() == 0 && angle.x() != 0;
  const int delta = horizontal ? angle.x() : angle.y();
  QPoint pos = v->MapFromGlobal(global);
  if (IsToolActive()) {
    quint8 handled = 0;
    if (m_temporaryActive)
      m_temporaryTool->Wheel(&pos, event->buttons(), event->modifiers(), delta,
                             horizontal ? Qt::Horizontal : Qt::Vertical, &handled, time);
    else
      m_tool->Wheel(&pos, ToolButtons(event->buttons()), ToolModifiers(event->modifiers()), delta,
                    horizontal ? Qt::Horizontal : Qt::Vertical, &handled, time);
    if (handled)
      return true;
  }
  const ISize size = v->BaseImageSize();
  if (size.width <= 0 || size.height <= 0)
    return true;
  if (event->modifiers() & Qt::AltModifier) {
    const double z = m_multiViewport->Zoom();
    const double next = delta >= 0 ? ZoomSteps::next(z) : ZoomSteps::previous(z);
    if (next == z)
      return false;
    // The image point under the pointer stays where it is.
    const DPoint p = m_multiViewport->ViewToImage(DPoint{double(pos.x()), double(pos.y())}, true);
    const DPoint c = m_multiViewport->Pivot();
    SetImagePivotScale(DPoint{p.x + (c.x - p.x) * z / next, p.y + (c.y - p.y) * z / next}, DPoint{next, next},
                       true);
    return false;
  }
  const DPoint scale = m_multiViewport->Scale();
  const double step = delta >= 0 ? -20.0 : 20.0;
  DPoint pivot = m_multiViewport->Pivot();
  if (event->modifiers() & Qt::ControlModifier)
    pivot.x += step / scale.x;
  else
    pivot.y += step / scale.y;
  SetImagePivot(pivot);
  return false;
}

bool ImageWindow::KeyEvent(QKeyEvent* event, qint64 time, bool press)
{
  const int key = event->key();
  const bool autoRepeat = event->isAutoRepeat();
  if (key == Qt::Key_Space) {
    if (!press) {
      if (!m_temporaryActive || m_temporaryTool != &m_handTool)
        return false;
      if (!autoRepeat)
        EndTemporaryTool(-1);
      return !m_keysBypassTools;
    }
    if (m_temporaryActive)
      return m_temporaryTool == &m_handTool;
    const Qt::MouseButtons buttons = QGuiApplication::mouseButtons();
    if (m_noSpacePan || ((buttons & Qt::LeftButton) && m_tool && !m_tool->AllowsPanWhileDragging()) ||
        CurrentViewportIndex() > 1)
      return false;
    if (autoRepeat)
      return true;
    StartTemporaryTool(&m_handTool);
    if (buttons & Qt::LeftButton) {
      // The drag that was running becomes the pan.
      quint8 handled = 0;
      m_temporaryTool->MousePress(&m_panStartPos, buttons, QGuiApplication::keyboardModifiers(), Qt::LeftButton,
                                  &handled, time, nullptr);
    }
    return true;
  }
  quint8 handled = 0;
  if (m_temporaryActive) {
    if (Serves(m_temporaryTool, CurrentViewportIndex())) {
      if (press)
        m_temporaryTool->KeyPress(key, event->modifiers(), autoRepeat, &handled, time);
      else
        m_temporaryTool->KeyRelease(key, event->modifiers(), autoRepeat, &handled, time);
    }
    return handled != 0;
  }
  if (m_keysBypassTools)
    return false;
  const Qt::KeyboardModifiers bit = modifierOfKey(key);
  Qt::KeyboardModifiers& swallow = press ? m_releasedModifiers : m_pressedModifiers;
  if (bit != Qt::NoModifier && (swallow & bit)) {
    swallow &= ~bit;
    return false;
  }
  const Qt::KeyboardModifiers modifiers = ToolModifiers(event->modifiers());
  if (IsToolActive()) {
    if (press)
      m_tool->KeyPress(key, modifiers, autoRepeat, &handled, time);
    else
      m_tool->KeyRelease(key, modifiers, autoRepeat, &handled, time);
    if (handled)
      return true;
  }
  if (m_filter) {
    if (press)
      m_filter->OnKeyPress(key, modifiers, autoRepeat, &handled, time);
    else
      m_filter->OnKeyRelease(key, modifiers, autoRepeat, &handled, time);
  }
  return handled != 0;
}

} // namespace Orbel::DataView
