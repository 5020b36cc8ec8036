#include "gui/DockList.h"

#include "gui/FloatingDock.h"
#include "gui/OrbelMainWindow.h"
#include "worker/SettingsGroup.h"
#include "platform/QtButtonDown.h"

#include <algorithm>

namespace Orbel::GUI {

namespace {

bool g_dockDragEnabled = true;

// Lines (and floating docks, which are lines) are offered a drop before
// panel groups, and groups before the main window.
int rank(const BaseDock* dock)
{
  if (dock->inherits("Orbel::GUI::LineDock"))
    return 1;
  if (dock->inherits("Orbel::GUI::DockPanelGroup"))
    return 10;
  return 100;
}

// A floating dock never docks into itself or into a dock it contains.
bool isSelfOrAncestor(const QWidget* dragged, const QWidget* dock)
{
  if (!dragged)
    return false;
  for (const QWidget* w = dock; w; w = w->parentWidget()) {
    if (w == dragged)
      return true;
    if (w->isWindow())
      break;
  }
  return false;
}

} // namespace

DockList* DockList::instance()
{
  static DockList list;
  return &list;
}

void DockList::add(BaseDock* dock)
{
  registry.append(dock);
}

void DockList::removeDock(BaseDock* dock)
{
  if (zone && zone->first == dock) {
    hideZone();
    zone.reset();
  }
  registry.removeAll(dock);
}

void DockList::moveToEnd(BaseDock* dock)
{
  registry.removeAll(dock);
  registry.append(dock);
}

void DockList::saveDocking(const QString& name, Orbel::SettingsGroupRW& docking)
{
  Orbel::SettingsArrayRW array(docking, name);
  int entry = 0;
  // Lines and groups are written by the windows that hold them.
  for (BaseDock* dock : registry)
    if (dock->isWindow() && (qobject_cast<OrbelMainWindow*>(dock) || qobject_cast<FloatingDock*>(dock))) {
      array.setArrayIndex(entry++);
      dock->saveState(array);
    }
}

void DockList::restoreDocking(const QString& name, OrbelMainWindow* window, const Orbel::SettingsGroupRO& docking,
                              DockPanelList& panels, ToolPaletteList& palettes)
{
  Orbel::SettingsArrayRO array(docking, name);
  const int n = array.storedSize();
  for (int i = 0; i < n; ++i) {
    array.setArrayIndex(i);
    // Only the first class named in the entry decides.
    const QString kind = array.childGroups().value(0);
    if (kind == QLatin1String("FloatingDock")) {
      auto* floating = new FloatingDock(window);
      floating->restoreState(array, panels, palettes);
      if (floating->count() == 0)
        delete floating;
    } else if (kind == QLatin1String("OrbelMainWindow") && window) {
      window->restoreState(array, panels, palettes);
    }
  }
}

void DockList::setDockDragEnabled(bool enabled)
{
  g_dockDragEnabled = enabled;
}

bool DockList::dockDragEnabled()
{
  return g_dockDragEnabled;
}

void DockList::setQtButtonDown(QWidget* w)
{
  orbel_qt_button_down() = w;
}

void DockList::hideZone()
{
  if (!zone || !zone->first)
    return;
  Overlay* overlay = zone->first->overlay();
  overlay->setVisible(false);
  overlay->setGeometry(QRect());
  overlay->update();
}

PDockOptions DockList::findZone(const QPoint& globalPos, fDockType type, fDockArea areas, QWidget* dragged,
                                BaseDock** target) const
{
  QList<BaseDock*> order = registry;
  std::stable_sort(order.begin(), order.end(),
                   [](const BaseDock* a, const BaseDock* b) { return rank(a) < rank(b); });
  for (BaseDock* dock : order) {
    if (!dock->acceptsArea(areas) || !(dock->dockType() & type) ||
        (dock->windowState() & Qt::WindowMinimized) || isSelfOrAncestor(dragged, dock))
      continue;
    if (PDockOptions options = dock->dockZone(globalPos, areas, dragged)) {
      *target = dock;
      return options;
    }
  }
  return nullptr;
}

void DockList::updateDockZone(const QPoint& globalPos, fDockType type, fDockArea areas)
{
  QWidget* dragged = qobject_cast<FloatingDock*>(sender());
  hideZone();
  zone.reset();

  BaseDock* target = nullptr;
  PDockOptions options = findZone(globalPos, type, areas, dragged, &target);
  if (!options)
    return;
  zone = std::make_shared<std::pair<BaseDock*, PDockOptions>>(target, options);
  // A zone without extent is kept (a release still drops into it) but not
  // shown.
  if (!options->rect.isValid())
    return;
  Overlay* overlay = target->overlay();
  overlay->setGeometry(options->rect);
  overlay->setZoneRect(QRect(0, 0, options->rect.width(), options->rect.height()));
  overlay->setVisible(true);
  overlay->raise();
  overlay->update();
}

void DockList::comeToMe()
{
  if (zone) {
    const auto current = zone;
    current->first->dropFloating(qobject_cast<FloatingDock*>(sender()), current->second);
    // The drop may have destroyed the target or moved the zone on.
    if (zone == current)
      hideZone();
  }
  zone.reset();
}

} // namespace Orbel::GUI
