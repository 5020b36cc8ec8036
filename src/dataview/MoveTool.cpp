#include "dataview/MoveTool.h"

#include "dataview/ImageWindow.h"
#include "gpu/GPUWidget.h"
#include "planeconv/PlaneImage.h"
#include "worker/ZoomSteps.h"

namespace Orbel::DataView {

MoveTool::MoveTool()
  : m_handOpenCursor(DataStorage::LoadCursor("HandOpen.png", -1, -1)),
    m_handCloseCursor(DataStorage::LoadCursor("HandClose.png", -1, -1)),
    m_zoomNoneCursor(DataStorage::LoadCursor("ZoomNone.png", 6, 6)),
    m_zoomInCursor(DataStorage::LoadCursor("ZoomIn.png", 6, 6)),
    m_zoomOutCursor(DataStorage::LoadCursor("ZoomOut.png", 6, 6))
{
}

MoveTool::~MoveTool() = default;

void MoveTool::Attach(ImageWindow* w)
{
  AbstractTool::Attach(w);
  UpdateCursor(0);
}

void MoveTool::Detach()
{
  m_zoomMode = 0;
  m_dragging = false;
  AbstractTool::Detach();
}

void MoveTool::UpdateCursor(int mode)
{
  GPU::GPUWidget* widget = CursorTarget(mode);
  if (!widget)
    return;
  const QCursor* cursor = nullptr;
  if (m_zoomMode == 1)
    cursor = window->Zoom() < ZoomSteps::maximum() ? &m_zoomInCursor : &m_zoomNoneCursor;
  else if (m_zoomMode == -1)
    cursor = window->Zoom() > ZoomSteps::minimum() ? &m_zoomOutCursor : &m_zoomNoneCursor;
  else
    cursor = m_dragging ? &m_handCloseCursor : &m_handOpenCursor;
  GPU::SetWidgetCursor(widget, *cursor);
}

void MoveTool::OnImageZoomed(double)
{
  // The zoom cursor may have reached or left a limit.
  if (m_zoomMode != 0)
    UpdateCursor(0);
}

Detail::RectT<int> MoveTool::VisibleRect() const
{
  const ImageWindow::DRect r = window->VisibleImageRect(true);
  return Detail::RectT<int>(int(r.left), int(r.top), int(r.right), int(r.bottom));
}

void MoveTool::MousePress(const QPoint* pos, Qt::MouseButtons, Qt::KeyboardModifiers, int button, quint8* handled,
                          qint64, const TabletInfo*)
{
  if (!window || !pos || button != Qt::LeftButton || !window->HasImage())
    return;
  m_dragging = true;
  *handled = 1;
  if (m_zoomMode != 0)
    return;
  m_lastPos = m_pressPos = *pos;
  m_pressPivot = window->Pivot();
  m_pressVisibleRect = VisibleRect();
  UpdateCursor(0);
}

void MoveTool::MouseDoubleClick(const QPoint* pos, Qt::MouseButtons buttons, Qt::KeyboardModifiers modifiers,
                                int button, quint8* handled, qint64 time, const TabletInfo* tablet)
{
  MousePress(pos, buttons, modifiers, button, handled, time, tablet);
}

void MoveTool::MouseMove(const QPoint* pos, Qt::MouseButtons, Qt::KeyboardModifiers, quint8* handled, qint64,
                         const TabletInfo*)
{
  if (!window || !pos || !m_dragging || m_zoomMode != 0)
    return;
  *handled = 1;
  // The image point under the pointer at the press stays under it.
  const DPoint scale = window->Scale();
  const DPoint pivot{m_pressPivot.x + (m_pressPos.x() - pos->x()) / scale.x,
                     m_pressPivot.y + (m_pressPos.y() - pos->y()) / scale.y};
  window->SetImagePivot(pivot, true);
  m_lastPos = *pos;
}

void MoveTool::MouseRelease(const QPoint* pos, Qt::MouseButtons, Qt::KeyboardModifiers modifiers, int button,
                            quint8* handled, qint64 time, const TabletInfo* tablet)
{
  if (!window || !pos || button != Qt::LeftButton || !m_dragging)
    return;
  if (*pos != m_lastPos) {
    quint8 moved = 0;
    MouseMove(pos, Qt::LeftButton, modifiers, &moved, time, tablet);
  }
  m_dragging = false;
  *handled = 1;
  if (m_zoomMode == -1) {
    ZoomOutAt(*pos);
    return;
  }
  if (m_zoomMode == 1) {
    ZoomInAt(*pos);
    return;
  }
  const Detail::RectT<int> now = VisibleRect();
  const Detail::RectT<int>& then = m_pressVisibleRect;
  if (now.left != then.left || now.top != then.top || now.right != then.right || now.bottom != then.bottom) {
    window->StartViewCheck(false);
    m_pressVisibleRect = Detail::RectT<int>();
  }
  UpdateCursor(0);
}

void MoveTool::Wheel(const QPoint*, Qt::MouseButtons, Qt::KeyboardModifiers, int, int, quint8* handled, qint64)
{
  if (m_dragging)
    *handled = 1;
}

void MoveTool::ZoomAt(const QPoint& pos, bool in)
{
  if (!window)
    return;
  const double z = window->Zoom();
  const double z2 = in ? ZoomSteps::next(z) : ZoomSteps::previous(z);
  if (z2 == z)
    return;
  const DPoint d = window->ViewToImage(DPoint{double(pos.x()), double(pos.y())});
  const DPoint c = window->Pivot();
  const DPoint pivot{d.x + (c.x - d.x) * z / z2, d.y + (c.y - d.y) * z / z2};
  window->SetImagePivotZoom(pivot, z2, true);
  window->StartViewCheck(false);
  UpdateCursor(0);
}

void MoveTool::ZoomInAt(const QPoint& pos)
{
  ZoomAt(pos, true);
}

void MoveTool::ZoomOutAt(const QPoint& pos)
{
  ZoomAt(pos, false);
}

void MoveTool::KeyPress(int key, Qt::KeyboardModifiers, bool autoRepeat, quint8* handled, qint64)
{
  if (autoRepeat)
    return;
  if (key == Qt::Key_Escape) {
    *handled = 1;
    m_zoomMode = 0;
    m_dragging = false;
    UpdateCursor(0);
  } else if ((key == Qt::Key_Control || key == Qt::Key_Alt) && !m_dragging) {
    *handled = 1;
    m_zoomMode = key == Qt::Key_Alt ? -1 : 1;
    UpdateCursor(0);
  }
}

void MoveTool::KeyRelease(int key, Qt::KeyboardModifiers, bool autoRepeat, quint8* handled, qint64)
{
  if (autoRepeat)
    return;
  if (key == Qt::Key_Escape) {
    *handled = 1;
  } else if ((key == Qt::Key_Control || key == Qt::Key_Alt) && m_zoomMode != 0) {
    *handled = 1;
    m_zoomMode = 0;
    UpdateCursor(0);
  }
}

} // namespace Orbel::DataView
