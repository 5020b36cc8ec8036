#include "dataview/MoveTool.h"

#include "dataview/ImageWindow.h"
#include "gpu/FastViewport.h"
#include "gpu/GPUWidget.h"

namespace Orbel::DataView {

MoveTool::MoveTool() = default;

MoveTool::~MoveTool() = default;

void MoveTool::UpdateCursor(int mode)
{
  if (!window)
    return;
  GPU::GPUWidget* widget = window->ViewWidget();
  if (mode == 2) {
    widget->RestoreCursor();
    return;
  }
  if (mode == 0 && !IsHovered())
    return;
  GPU::SetWidgetCursor(widget, QCursor(m_dragging ? Qt::ClosedHandCursor : Qt::OpenHandCursor));
}

void MoveTool::MousePress(const QPoint* pos, Qt::MouseButtons, Qt::KeyboardModifiers, int button, quint8* handled,
                          qint64, const TabletInfo*)
{
  if (!window || !pos || button != Qt::LeftButton)
    return;
  m_dragging = true;
  m_last = *pos;
  UpdateCursor(0);
  *handled = 1;
}

void MoveTool::MouseMove(const QPoint* pos, Qt::MouseButtons, Qt::KeyboardModifiers, quint8* handled, qint64,
                         const TabletInfo*)
{
  if (!window || !pos || !m_dragging)
    return;
  const DPoint scale = window->Scale();
  const DPoint pivot = window->Pivot();
  const QPoint d = *pos - m_last;
  m_last = *pos;
  window->SetImagePivot(DPoint{pivot.x - d.x() / scale.x, pivot.y - d.y() / scale.y}, true);
  *handled = 1;
}

void MoveTool::MouseRelease(const QPoint*, Qt::MouseButtons, Qt::KeyboardModifiers, int button, quint8* handled,
                            qint64, const TabletInfo*)
{
  if (!m_dragging || button != Qt::LeftButton)
    return;
  m_dragging = false;
  UpdateCursor(0);
  *handled = 1;
}

} // namespace Orbel::DataView
