#include "dataview/ZoomTool.h"

#include "dataview/ImageWindow.h"
#include "gpu/FastViewport.h"
#include "gpu/GPUWidget.h"
#include "planeconv/PlaneImage.h"
#include "worker/ZoomSteps.h"

#include <algorithm>
#include <cmath>

namespace Orbel::DataView {

ZoomTool::ZoomTool()
  : m_zoomNoneCursor(DataStorage::LoadCursor("ZoomNone.png", 6, 6)),
    m_zoomInCursor(DataStorage::LoadCursor("ZoomIn.png", 6, 6)),
    m_zoomOutCursor(DataStorage::LoadCursor("ZoomOut.png", 6, 6)),
    m_handOpenCursor(DataStorage::LoadCursor("HandOpen.png", -1, -1)),
    m_handCloseCursor(DataStorage::LoadCursor("HandClose.png", -1, -1))
{
  m_rectDecoration.Reset(8, false, 4, 1.0f);
  m_rectDecoration.SetPenColor(Qt::white);
  m_rectDecoration.AddArea(false, true, 1, 0, 0, -1, -1);
  m_rectDecoration.UpdateBounds();
}

// Detach disconnects the rectangle; the viewport may be gone by now.
ZoomTool::~ZoomTool() = default;

void ZoomTool::Attach(ImageWindow* w)
{
  AbstractTool::Attach(w);
  if (CurrentViewport())
    UpdateCursor(0);
}

void ZoomTool::Detach()
{
  m_panning = m_zoomOut = m_panKey = false;
  if (m_rectViewport) {
    m_rectViewport->DisconnectDecoration(&m_rectDecoration);
    m_rectViewport = nullptr;
  }
  AbstractTool::Detach();
}

void ZoomTool::UpdateCursor(int mode)
{
  GPU::GPUWidget* widget = CursorTarget(mode);
  if (!widget)
    return;
  const QCursor* cursor;
  if (m_panning || m_panKey)
    cursor = m_pressed ? &m_handCloseCursor : &m_handOpenCursor;
  else if (m_zoomOut)
    cursor = window->Zoom() > ZoomSteps::minimum() ? &m_zoomOutCursor : &m_zoomNoneCursor;
  else
    cursor = window->Zoom() < ZoomSteps::maximum() ? &m_zoomInCursor : &m_zoomNoneCursor;
  GPU::SetWidgetCursor(widget, *cursor);
}

void ZoomTool::OnImageZoomed(double)
{
  UpdateCursor(0);
}

DPoint ZoomTool::Snapped(const QPoint& pos)
{
  const DPoint p{double(pos.x()), double(pos.y())};
  if (!EffectiveSnapping())
    return p;
  DPoint i = window->ViewToImage(p);
  const DPoint d = Snap(i);
  i.x += d.x;
  i.y += d.y;
  return window->ImageToView(i);
}

Detail::RectT<int> ZoomTool::VisibleRect() const
{
  const ImageWindow::DRect r = window->VisibleImageRect(true);
  return Detail::RectT<int>(int(r.left), int(r.top), int(r.right), int(r.bottom));
}

void ZoomTool::MousePress(const QPoint* pos, Qt::MouseButtons, Qt::KeyboardModifiers, int button, quint8* handled,
                          qint64, const TabletInfo*)
{
  if (!window || !pos || button != Qt::LeftButton || !window->HasImage())
    return;
  m_pressed = true;
  *handled = 1;
  if (m_panKey)
    m_panning = true;
  if (m_panning) {
    m_lastPanPos = *pos;
    m_pressVisibleRect = VisibleRect();
  } else {
    ResetSnapping();
    const DPoint s = Snapped(*pos);
    m_pressPoint = DPoint{std::trunc(s.x), std::trunc(s.y)};
  }
  UpdateCursor(0);
}

void ZoomTool::MouseDoubleClick(const QPoint* pos, Qt::MouseButtons buttons, Qt::KeyboardModifiers modifiers,
                                int button, quint8* handled, qint64 time, const TabletInfo* tablet)
{
  MousePress(pos, buttons, modifiers, button, handled, time, tablet);
}

void ZoomTool::MouseMove(const QPoint* pos, Qt::MouseButtons buttons, Qt::KeyboardModifiers, quint8* handled, qint64,
                         const TabletInfo*)
{
  if (!window || !pos || buttons != Qt::LeftButton || !m_pressed || m_zoomOut)
    return;
  *handled = 1;
  if (m_panning) {
    // Incremental from the last position.
    const DPoint scale = window->Scale();
    const DPoint c = window->Pivot();
    window->SetImagePivot(
      DPoint{c.x + (m_lastPanPos.x() - pos->x()) / scale.x, c.y + (m_lastPanPos.y() - pos->y()) / scale.y}, true);
    m_lastPanPos = *pos;
    return;
  }
  const DPoint b = Snapped(*pos);
  const DPoint& d = m_pressPoint;
  const double ex = std::fabs(d.x - b.x);
  const double ey = std::fabs(d.y - b.y);
  if (!m_rectDecoration.IsVisible() && ex < 20 && ey < 20)
    return;
  const double x1 = std::min(b.x, d.x);
  const double y1 = std::min(b.y, d.y);
  GPU::FastViewport* current = CurrentViewport();
  if (current != m_rectViewport) {
    if (m_rectViewport)
      m_rectViewport->DisconnectDecoration(&m_rectDecoration);
    m_rectViewport = current;
    if (current)
      current->ConnectDecoration(&m_rectDecoration, 1, nullptr);
  }
  m_rectDecoration.BeginUpdate();
  m_rectDecoration.SetArea(1, false, x1, y1, x1 + ex - 1, y1 + ey - 1);
  m_rectDecoration.SetVisible(true);
  m_rectDecoration.EndUpdate();
}

void ZoomTool::MouseRelease(const QPoint* pos, Qt::MouseButtons, Qt::KeyboardModifiers modifiers, int button,
                            quint8* handled, qint64 time, const TabletInfo* tablet)
{
  if (!window || !pos || button != Qt::LeftButton || !m_pressed)
    return;
  quint8 moved = 0;
  MouseMove(pos, Qt::LeftButton, modifiers, &moved, time, tablet);
  m_pressed = false;
  *handled = 1;
  if (m_panning) {
    m_panning = false;
    const Detail::RectT<int> now = VisibleRect();
    const Detail::RectT<int>& then = m_pressVisibleRect;
    if (now.left != then.left || now.top != then.top || now.right != then.right || now.bottom != then.bottom) {
      window->StartViewCheck(false);
      m_pressVisibleRect = Detail::RectT<int>();
    }
    UpdateCursor(0);
    HideSnapIndicator();
    return;
  }
  if (!m_rectDecoration.IsVisible()) {
    HideSnapIndicator();
    if (m_zoomOut)
      ZoomOutAt(*pos);
    else
      ZoomInAt(*pos);
    return;
  }
  GPU::DRect r = m_rectDecoration.ViewBounds();
  if (r.left < r.right && r.top < r.bottom) {
    const ImageWindow::IRect u = window->ImageRectToView(window->ImageRect());
    r.left = std::max(r.left, double(u.left));
    r.top = std::max(r.top, double(u.top));
    r.right = std::min(r.right, double(u.right));
    r.bottom = std::min(r.bottom, double(u.bottom));
    const ImageWindow::IRect view(int(std::floor(r.left)), int(std::floor(r.top)), int(std::ceil(r.right)),
                                  int(std::ceil(r.bottom)));
    window->FitRect2Viewport(window->ViewRectToImage(view), true);
    window->StartViewCheck(false);
  }
  m_rectDecoration.SetVisible(false);
  HideSnapIndicator();
}

void ZoomTool::ZoomAt(const QPoint& pos, bool in)
{
  if (!window)
    return;
  const double z = window->Zoom();
  const double z2 = in ? ZoomSteps::next(z) : ZoomSteps::previous(z);
  if (z2 == z)
    return;
  const DPoint d = window->ViewToImage(DPoint{double(pos.x()), double(pos.y())});
  const DPoint c = window->Pivot();
  window->SetImagePivotZoom(DPoint{d.x + (c.x - d.x) * z / z2, d.y + (c.y - d.y) * z / z2}, z2, true);
  window->StartViewCheck(false);
  UpdateCursor(0);
}

void ZoomTool::ZoomInAt(const QPoint& pos)
{
  ZoomAt(pos, true);
}

void ZoomTool::ZoomOutAt(const QPoint& pos)
{
  ZoomAt(pos, false);
}

void ZoomTool::Wheel(const QPoint* pos, Qt::MouseButtons buttons, Qt::KeyboardModifiers modifiers, int delta, int,
                     quint8* handled, qint64 time)
{
  if (!m_pressed || m_panning || !EffectiveSnapping())
    return;
  NudgeSnap(delta);
  quint8 moved = 0;
  MouseMove(pos, buttons, modifiers, &moved, time, nullptr);
  *handled = 1;
}

void ZoomTool::KeyPress(int key, Qt::KeyboardModifiers, bool autoRepeat, quint8* handled, qint64)
{
  if (autoRepeat)
    return;
  if (m_pressed) {
    if (key != Qt::Key_Escape)
      return;
    *handled = 1;
    HideSnapIndicator();
    m_rectDecoration.SetVisible(false);
    m_pressed = m_zoomOut = m_panKey = m_panning = false;
    UpdateCursor(0);
    return;
  }
  if (key == Qt::Key_Control && !m_zoomOut) {
    *handled = 1;
    m_panKey = m_panning = true;
    UpdateCursor(0);
  } else if (key == Qt::Key_Alt && !m_panning && !m_panKey) {
    *handled = 1;
    m_zoomOut = true;
    UpdateCursor(0);
  }
}

void ZoomTool::KeyRelease(int key, Qt::KeyboardModifiers, bool autoRepeat, quint8* handled, qint64)
{
  if (autoRepeat)
    return;
  if (key == Qt::Key_Alt && m_zoomOut) {
    *handled = 1;
    m_zoomOut = false;
    UpdateCursor(0);
  } else if (key == Qt::Key_Control && (m_panKey || m_panning)) {
    *handled = 1;
    m_panKey = false;
    // A pan under way continues until the button is released.
    if (!m_pressed)
      m_panning = false;
    UpdateCursor(0);
  }
}

} // namespace Orbel::DataView
