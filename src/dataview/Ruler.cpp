#include "dataview/Ruler.h"

namespace Orbel::DataView {

Ruler::Ruler(int orientation, ViewOverlays* overlays, QWidget* parent)
  : QWidget(parent), m_orientation(orientation), m_overlays(overlays)
{
  hide();
}

void Ruler::Repaint()
{
  m_pictureDirty = true;
  ++m_repaints;
  update();
}

void Ruler::SetMarkerPos(const QPoint& global)
{
  m_markerPos = global;
  Repaint();
}

void Ruler::RetranslateUnits() {}

void Ruler::paintEvent(QPaintEvent*)
{
  m_pictureDirty = false;
}

CornerWidget::CornerWidget(ViewOverlays* overlays, QWidget* parent) : QWidget(parent), m_overlays(overlays)
{
  hide();
}

void CornerWidget::Repaint()
{
  ++m_repaints;
  update();
}

} // namespace Orbel::DataView
