#include "gui/FloatingDock.h"

#include "gui/DockList.h"

namespace Orbel::GUI {

FloatingDock::FloatingDock(QWidget* parent)
    : LineDock(DockFloatingAreas, parent, Qt::Tool | Qt::FramelessWindowHint | Qt::NoDropShadowWindowHint)
{
  DockList* list = DockList::instance();
  connect(this, SIGNAL(showDockZone(const QPoint&, fDockType, fDockArea)), list,
          SLOT(updateDockZone(const QPoint&, fDockType, fDockArea)));
  connect(this, SIGNAL(takeMe()), list, SLOT(comeToMe()));
}

bool FloatingDock::acceptsArea(fDockArea areas) const
{
  return (areas & DockFloatingAreas) != 0;
}

FloatingDock* FloatingDock::floatOff(QWidget* parent, QWidget* w, const QRect& rect, const QPoint& pos)
{
  auto* dock = new FloatingDock(parent);
  dock->addWidget(w);
  DockList::setQtButtonDown(dock);
  // As if its header had been pressed.
  dock->moving = true;
  dock->lastPos = pos;
  dock->setWindowOpacity(0.75);
  dock->setGeometry(rect.marginsAdded(dock->contentsMargins()));
  dock->raise();
  dock->show();
  return dock;
}

} // namespace Orbel::GUI
