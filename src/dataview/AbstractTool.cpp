#include "dataview/AbstractTool.h"

#include "dataview/ImageWindow.h"
#include "dataview/ViewOverlays.h"
#include "gpu/GPUWidget.h"

namespace Orbel::DataView {

AbstractTool::~AbstractTool() = default;

bool AbstractTool::EffectiveSnapping()
{
  if (!window)
    return false;
  return window->Overlays()->HasSnapTargets(SnapMask(), window->MasterViewport());
}

int AbstractTool::SnapMask()
{
  return 15;
}

void AbstractTool::Attach(ImageWindow* w)
{
  window = w;
  snapWindow = w;
  if (w && (ViewportMask() & 3))
    if (GPU::GPUWidget* widget = w->ViewWidget())
      widget->PushCursor();
}

void AbstractTool::Detach()
{
  if (window && (ViewportMask() & 3))
    if (GPU::GPUWidget* widget = window->ViewWidget())
      widget->PopCursor();
  window = nullptr;
  snapWindow = nullptr;
}

void AbstractTool::SetNavigator(Navigator* n)
{
  navigator = n;
}

void AbstractTool::ClearNavigator()
{
  navigator = nullptr;
}

int AbstractTool::ViewportMask()
{
  return 1;
}

bool AbstractTool::AllowsPanWhileDragging()
{
  return false;
}

void AbstractTool::ViewportChanged(int index)
{
  const int mask = ViewportMask();
  if (mask == 3)
    return;
  UpdateCursor((mask >> index) & 1 ? 1 : 2);
}

void AbstractTool::OnViewTimer() {}

void AbstractTool::OnImageZoomed(double) {}

void AbstractTool::OnViewportMoved(const DPoint&) {}

void AbstractTool::OnViewportSized(const ISize&) {}

void AbstractTool::OnNavigatorSized(const ISize&) {}

void AbstractTool::Enter(const QPoint*)
{
  UpdateCursor(0);
}

void AbstractTool::Leave(const QPoint*)
{
  UpdateCursor(2);
}

void AbstractTool::MousePress(const QPoint*, Qt::MouseButtons, Qt::KeyboardModifiers, int, quint8*, qint64,
                              const TabletInfo*)
{
}

void AbstractTool::MouseRelease(const QPoint*, Qt::MouseButtons, Qt::KeyboardModifiers, int, quint8*, qint64,
                                const TabletInfo*)
{
}

void AbstractTool::MouseDoubleClick(const QPoint*, Qt::MouseButtons, Qt::KeyboardModifiers, int, quint8*, qint64,
                                    const TabletInfo*)
{
}

void AbstractTool::MouseMove(const QPoint*, Qt::MouseButtons, Qt::KeyboardModifiers, quint8*, qint64,
                             const TabletInfo*)
{
}

void AbstractTool::Wheel(const QPoint*, Qt::MouseButtons, Qt::KeyboardModifiers, int, int, quint8*, qint64) {}

void AbstractTool::KeyPress(int, Qt::KeyboardModifiers, bool, quint8*, qint64) {}

void AbstractTool::KeyRelease(int, Qt::KeyboardModifiers, bool, quint8*, qint64) {}

GPU::GPUWidget* AbstractTool::CursorTarget(int mode) const
{
  if ((mode == 0 && !IsHovered()) || !window)
    return nullptr;
  GPU::GPUWidget* widget = window->ViewWidget();
  if (widget && mode == 2) {
    widget->RestoreCursor();
    return nullptr;
  }
  return widget;
}

bool AbstractTool::IsHovered() const
{
  if (!window)
    return false;
  if (window->Tool() == this)
    return window->HoverCounter(false) > 0 && window->HoverCounter(true) > 0;
  return window->IsTemporaryToolActive() && window->TemporaryTool() == this && window->HoverCounter(false) > 0;
}

GPU::FastViewport* AbstractTool::MasterViewport() const
{
  return window ? window->MasterViewport() : nullptr;
}

GPU::FastViewport* AbstractTool::CurrentViewport() const
{
  return window ? window->CurrentViewport() : nullptr;
}

} // namespace Orbel::DataView
