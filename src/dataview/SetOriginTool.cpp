#include "dataview/SetOriginTool.h"

#include "dataview/ImageWindow.h"
#include "dataview/MouseInfoPanel.h"
#include "dataview/Ruler.h"
#include "dataview/ViewOverlays.h"
#include "gpu/FastViewport.h"

#include <QLabel>

#include <cmath>

namespace Orbel::DataView {

SetOriginTool::SetOriginTool(ViewOverlays* overlays) : m_overlays(overlays)
{
  m_crosshair.Reset(9, false, 4, 1.0f);
  m_crosshair.AddLine(true, 1, 0, 0, 0, 0);
  m_crosshair.AddLine(true, 2, 0, 0, 0, 0);
  m_crosshair.UpdateBounds();
}

// Detach took the crosshair off its view.
SetOriginTool::~SetOriginTool() = default;

void SetOriginTool::FollowCurrentView()
{
  if (!window)
    return;
  const int c = window->CurrentViewportIndex();
  if (c == m_crosshairView)
    return;
  if (m_crosshairView != 2)
    if (GPU::FastViewport* old = window->Viewport(m_crosshairView))
      old->DisconnectDecoration(&m_crosshair);
  m_crosshairView = c;
  // No single current view: the crosshair stays unconnected.
  if (GPU::FastViewport* view = window->Viewport(c))
    view->ConnectDecoration(&m_crosshair, 1, nullptr);
}

void SetOriginTool::Attach(ImageWindow* w)
{
  AbstractTool::Attach(w);
  FollowCurrentView();
}

void SetOriginTool::ClearPanel()
{
  if (MouseInfoPanel* panel = m_overlays->MouseInfo(false))
    MouseInfoPanel::SetPanelContent(panel, nullptr);
}

void SetOriginTool::Detach()
{
  ClearPanel();
  if (window && m_crosshairView != 2)
    if (GPU::FastViewport* view = window->Viewport(m_crosshairView))
      view->DisconnectDecoration(&m_crosshair);
  m_crosshairView = 2;
  AbstractTool::Detach();
}

void SetOriginTool::ClearLines()
{
  FollowCurrentView();
  m_crosshair.BeginUpdate();
  m_crosshair.SetLine(1, 0, 0, 0, 0);
  m_crosshair.SetLine(2, 0, 0, 0, 0);
  m_crosshair.EndUpdate();
}

void SetOriginTool::MousePress(const QPoint*, Qt::MouseButtons, Qt::KeyboardModifiers, int button, quint8* handled,
                               qint64, const TabletInfo*)
{
  if (button != Qt::LeftButton || !window)
    return;
  m_dragging = true;
  *handled = 1;
  FollowCurrentView();
  m_crosshair.BeginUpdate();
  m_crosshair.SetLine(1, 0, 0, 0, 0);
  m_crosshair.SetLine(2, 0, 0, 0, 0);
  m_crosshair.SetVisible(true);
  m_crosshair.EndUpdate();
  ResetSnapping();
}

DPoint SetOriginTool::Adjusted(const QPoint& pos, Qt::KeyboardModifiers modifiers, bool* changed)
{
  DPoint p = window->ViewToImage(DPoint{double(pos.x()), double(pos.y())});
  *changed = false;
  if (modifiers & Qt::ControlModifier) {
    p.x = std::trunc(p.x / 10) * 10;
    p.y = std::trunc(p.y / 10) * 10;
    *changed = true;
  } else if (!(modifiers & Qt::AltModifier) && EffectiveSnapping()) {
    const DPoint d = Snap(p);
    p.x += d.x;
    p.y += d.y;
    *changed = true;
  }
  return p;
}

void SetOriginTool::Move(const QPoint& pos, Qt::KeyboardModifiers modifiers)
{
  m_lastPos = pos;
  bool changed = false;
  const DPoint p = Adjusted(pos, modifiers, &changed);
  const DPoint q = changed ? window->ImageToView(p) : DPoint{double(pos.x()), double(pos.y())};
  FollowCurrentView();
  GPU::FastViewport* view = window->CurrentViewport();
  const ISize size = view ? view->ViewportSize() : ISize{0, 0};
  m_crosshair.BeginUpdate();
  m_crosshair.SetLine(1, q.x, 0, q.x, size.height);
  m_crosshair.SetLine(2, 0, q.y, size.width, q.y);
  m_crosshair.EndUpdate();
  MouseInfoPanel* panel = m_overlays->MouseInfo(true);
  MouseInfoPanel::PanelLabel(panel)->setText(panel->PointText(p));
  MouseInfoPanel::ShowPanelAt(panel, m_lastPos, -10);
}

void SetOriginTool::MouseMove(const QPoint* pos, Qt::MouseButtons, Qt::KeyboardModifiers modifiers, quint8* handled,
                              qint64, const TabletInfo*)
{
  if (!window)
    return;
  *handled = 1;
  Move(*pos, modifiers);
}

void SetOriginTool::MouseRelease(const QPoint* pos, Qt::MouseButtons, Qt::KeyboardModifiers modifiers, int button,
                                 quint8* handled, qint64, const TabletInfo*)
{
  if (button != Qt::LeftButton || !window || !m_dragging)
    return;
  ClearPanel();
  m_dragging = false;
  *handled = 1;
  bool changed = false;
  const DPoint p = Adjusted(*pos, modifiers, &changed);
  const DPoint q = changed ? window->ImageToView(p) : DPoint{double(pos->x()), double(pos->y())};
  GPU::FastViewport* view = window->CurrentViewport();
  const ISize size = view ? view->ViewportSize() : ISize{0, 0};
  if (q.x >= 0 && q.x < size.width && q.y >= 0 && q.y < size.height) {
    const QPoint origin(int(std::trunc(p.x + 0.5)), int(std::trunc(p.y + 0.5)));
    if (origin != m_overlays->Origin())
      m_overlays->MoveOrigin(origin);
  }
  ClearLines();
  HideSnapIndicator();
  // Clearing the temporary tool detaches this tool.
  window->SetTemporaryTool(nullptr);
}

void SetOriginTool::Wheel(const QPoint* pos, Qt::MouseButtons, Qt::KeyboardModifiers modifiers, int delta, int,
                          quint8* handled, qint64)
{
  if (!m_dragging || !window)
    return;
  NudgeSnap(delta);
  Move(*pos, modifiers);
  *handled = 1;
}

void SetOriginTool::KeyPress(int key, Qt::KeyboardModifiers modifiers, bool, quint8* handled, qint64)
{
  if (!m_dragging || !window)
    return;
  if (key == Qt::Key_Shift)
    HideSnapIndicator();
  Move(m_lastPos, modifiers);
  *handled = 1;
}

void SetOriginTool::KeyRelease(int key, Qt::KeyboardModifiers modifiers, bool, quint8* handled, qint64)
{
  if (!m_dragging || !window)
    return;
  if (key == Qt::Key_Shift)
    ResetSnapping();
  Move(m_lastPos, modifiers);
  *handled = 1;
}

} // namespace Orbel::DataView
