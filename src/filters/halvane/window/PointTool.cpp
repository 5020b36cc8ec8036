#include "filters/halvane/window/PointTool.h"

#include "dataview/ImageWindow.h"
#include "gpu/FastViewport.h"
#include "gpu/GPUWidget.h"
#include "planeconv/PlaneImage.h"

namespace Orbel::Document::Filters::ns_Halvane {

PointTool::PointTool(QObject* parent) : QObject(parent), cursor(DataStorage::LoadCursor("EyeDrop_32x32.png", 2, 15)) {}

PointTool::~PointTool() = default;

void PointTool::Attach(DataView::ImageWindow* w)
{
  AbstractTool::Attach(w);
  GPU::FastViewport* current = CurrentViewport();
  if (current && current->ViewportRect().contains(current->MapFromGlobal(QCursor::pos())))
    Enter(nullptr);
}

void PointTool::Detach()
{
  if (viewport)
    Leave(nullptr);
  AbstractTool::Detach();
}

void PointTool::UpdateCursor(int mode)
{
  if (mode == 0 && !IsHovered())
    return;
  if (!viewport)
    return;
  GPU::GPUWidget* widget = viewport->Widget();
  if (!widget)
    return;
  if (mode == 2)
    widget->RestoreCursor();
  else
    GPU::SetWidgetCursor(widget, cursor);
}

void PointTool::Enter(const QPoint*)
{
  viewport = window ? window->CurrentViewport() : nullptr;
  UpdateCursor(1);
}

void PointTool::Leave(const QPoint*)
{
  UpdateCursor(2);
  viewport = nullptr;
}

void PointTool::MousePress(const QPoint* pos, Qt::MouseButtons, Qt::KeyboardModifiers, int button, quint8* handled,
                           qint64, const DataView::TabletInfo*)
{
  if (button != Qt::LeftButton || !viewport || !pos)
    return;
  const ISize size = viewport->BaseImageSize();
  if (size.width <= 0 || size.height <= 0)
    return;
  const QPoint p = viewport->ViewPixelToImage(*pos, nullptr);
  if (p.x() < 0 || p.y() < 0 || p.x() >= size.width || p.y() >= size.height)
    return;
  if (handled)
    *handled = 1;
  emit pointSelected(window && viewport == window->MasterViewport(), p);
}

} // namespace Orbel::Document::Filters::ns_Halvane
