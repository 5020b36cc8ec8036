#include "dataview/PenTool.h"

#include "dataview/ImageWindow.h"
#include "gpu/FastViewport.h"
#include "gpu/GPUWidget.h"
#include "gpu/ViewLog.h"

#include <QCursor>

#include <algorithm>

namespace Orbel::DataView {

namespace {

constexpr double kFullCircle = double(float(6.283185307179586));

QPointF toQt(const DPoint& p)
{
  return QPointF(p.x, p.y);
}

DAffineTransform translation(const QPoint& p)
{
  DAffineTransform t;
  t.m31 = p.x();
  t.m32 = p.y();
  return t;
}

int clampSize(int size)
{
  return std::clamp(size, 1, 5000);
}

} // namespace

PenTool::PenTool(QObject* parent) : QObject(parent)
{
  // Drawn in view pixels around the origin, moved to the pointer.
  m_brushDecoration.Reset(9, true, 4, 1.0f);
  const DPoint mark[] = {{-4, 0}, {0, 0}, {1, 0}, {5, 0}, {0, -4}, {0, 5}};
  m_brushDecoration.AddLines(mark, 6, false, 1);
  m_brushDecoration.AddPie(DPoint{0, 0}, false, false, 2, 20, 1, 0, kFullCircle);
  m_brushDecoration.AddPie(DPoint{0, 0}, false, false, 3, 20, 1, 0, kFullCircle);
  m_brushDecoration.UpdateBounds();
  m_brushDecoration.SetVisible(false);
}

PenTool::~PenTool() = default;

GPU::FastViewport* PenTool::ToolViewport() const
{
  if (!window)
    return nullptr;
  return m_secondViewport ? window->SecondViewport() : window->MasterViewport();
}

bool PenTool::HasImage() const
{
  GPU::FastViewport* v = ToolViewport();
  if (!v)
    return false;
  const ISize size = v->BaseImageSize();
  return size.width > 0 && size.height > 0;
}

void PenTool::SetBrush(int size, bool innerCircle, int centreMarkMode, float ratio)
{
  m_brushSize = clampSize(size);
  m_innerCircle = innerCircle;
  m_centreMarkMode = centreMarkMode;
  innerRatio = ratio;
  UpdateBrushOutline();
}

int PenTool::SetBrushSize(int size)
{
  m_brushSize = clampSize(size);
  UpdateBrushOutline();
  return m_brushSize;
}

void PenTool::UpdateBrushOutline()
{
  if (!window || !ToolViewport())
    return;
  GPU::Decoration& d = m_brushDecoration;
  d.BeginUpdate();
  const double zoom = window->Zoom();
  const double outer = zoom * m_brushSize;
  bool mark = true;
  bool inner = false;
  if (outer >= 10) {
    d.SetPie(3, DPoint{0, 0}, false, outer / 2, 1, 0, kFullCircle);
    if (m_innerCircle) {
      const double diameter = std::min(outer - 4, zoom * double(float(m_brushSize) * innerRatio));
      if (diameter >= 10) {
        d.SetPie(2, DPoint{0, 0}, false, diameter / 2, 1, 0, kFullCircle);
        inner = true;
        mark = m_centreMarkMode == 1 || (m_centreMarkMode == 0 && diameter >= 32);
      }
    } else {
      mark = m_centreMarkMode == 1 || (m_centreMarkMode == 0 && outer >= 32);
    }
  }
  d.SetShapeVisible(1, mark);
  d.SetShapeVisible(2, inner);
  d.SetShapeVisible(3, outer >= 10);
  d.EndUpdate();
}

void PenTool::UpdateCursor(int mode)
{
  if (mode == 0 && !IsHovered())
    return;
  GPU::GPUWidget* widget = window ? window->ViewWidget() : nullptr;
  if (!widget)
    return;
  GPU::FastViewport* v = ToolViewport();
  if (!v || mode == 2) {
    m_brushDecoration.SetVisible(false);
    widget->RestoreCursor();
  } else {
    if (mode == 0)
      UpdateBrushOutline();
    widget->UpdateBlankCursor();
    m_brushDecoration.SetVisible(true);
  }
  qCDebug(GPU::viewLog(), "UpdateCursor: leave\n");
}

void PenTool::Attach(ImageWindow* w)
{
  AbstractTool::Attach(w);
  UpdateBrushOutline();
  GPU::FastViewport* v = ToolViewport();
  if (v) {
    v->ConnectDecoration(&m_brushDecoration, 1, nullptr);
    const QPoint p = v->MapFromGlobal(QCursor::pos());
    if (v->ViewportRect().contains(p)) {
      m_brushDecoration.SetTransform(translation(p));
      UpdateCursor(1);
    } else {
      UpdateCursor(2);
    }
  } else {
    UpdateCursor(2);
  }
  m_drawing = false;
  m_hasStrokeEnd = false;
}

void PenTool::Detach()
{
  UpdateCursor(2);
  GPU::FastViewport* v = ToolViewport();
  if (v && v->IsConnected(&m_brushDecoration))
    v->DisconnectDecoration(&m_brushDecoration);
  if (m_drawing) {
    // An interrupted stroke is closed.
    m_drawing = false;
    emit key_pressed(false, toQt(m_lastImagePos));
  }
  AbstractTool::Detach();
}

void PenTool::OnImageZoomed(double)
{
  UpdateBrushOutline();
}

void PenTool::MousePress(const QPoint* pos, Qt::MouseButtons, Qt::KeyboardModifiers modifiers, int button,
                         quint8* handled, qint64, const TabletInfo*)
{
  if (!pos)
    return;
  if (button != Qt::LeftButton) {
    if (m_drawing)
      *handled = 1;
    return;
  }
  if (!HasImage())
    return;
  m_drawing = true;
  *handled = 1;
  m_lastViewPos = *pos;
  m_lastImagePos = ToolViewport()->ViewToImage(DPoint{double(pos->x()), double(pos->y())}, nullptr);
  if ((modifiers & Qt::ShiftModifier) && m_hasStrokeEnd && m_strokeEnd != m_lastImagePos) {
    // A straight line on from the end of the previous stroke.
    emit key_pressed(true, toQt(m_strokeEnd));
    emit mouse_moved(toQt(m_strokeEnd), toQt(m_lastImagePos));
    return;
  }
  emit key_pressed(true, toQt(m_lastImagePos));
}

void PenTool::MouseDoubleClick(const QPoint* pos, Qt::MouseButtons buttons, Qt::KeyboardModifiers modifiers,
                               int button, quint8* handled, qint64 time, const TabletInfo* tablet)
{
  MousePress(pos, buttons, modifiers, button, handled, time, tablet);
}

void PenTool::FollowPointer(const QPoint& pos)
{
  m_brushDecoration.SetTransform(translation(pos));
}

void PenTool::MouseMove(const QPoint* pos, Qt::MouseButtons, Qt::KeyboardModifiers, quint8* handled, qint64,
                        const TabletInfo*)
{
  if (!pos)
    return;
  FollowPointer(*pos);
  if (!HasImage() || !m_drawing)
    return;
  const int dx = m_lastViewPos.x() - pos->x();
  const int dy = m_lastViewPos.y() - pos->y();
  if (dx * dx + dy * dy <= m_moveThreshold * m_moveThreshold)
    return;
  *handled = 1;
  m_lastViewPos = *pos;
  const DPoint old = m_lastImagePos;
  m_lastImagePos = ToolViewport()->ViewToImage(DPoint{double(pos->x()), double(pos->y())}, nullptr);
  emit mouse_moved(toQt(old), toQt(m_lastImagePos));
}

void PenTool::MouseRelease(const QPoint* pos, Qt::MouseButtons, Qt::KeyboardModifiers, int button, quint8* handled,
                           qint64, const TabletInfo*)
{
  if (!pos)
    return;
  if (button != Qt::LeftButton) {
    if (m_drawing)
      *handled = 1;
    return;
  }
  if (!HasImage() || !m_drawing)
    return;
  m_drawing = false;
  *handled = 1;
  const DPoint old = m_lastImagePos;
  const DPoint now = ToolViewport()->ViewToImage(DPoint{double(pos->x()), double(pos->y())}, nullptr);
  m_lastImagePos = m_strokeEnd = now;
  m_hasStrokeEnd = true;
  // The last segment goes without the distance threshold.
  if (now != old)
    emit mouse_moved(toQt(old), toQt(now));
  emit key_pressed(false, toQt(now));
}

} // namespace Orbel::DataView
