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

} // namespace Orbel::GUI
