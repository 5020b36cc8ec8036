#pragma once
// The one registry of docks and the drag-to-dock protocol: a floating dock
// being dragged reports the pointer here, the list finds the dock that
// would take it and shows that dock's overlay, and on release hands the
// floating dock over to it. The registry order is also the order in which
// the arrangement is saved.

#include "gui/BaseDock.h"

#include <QList>
#include <QObject>

#include <memory>
#include <utility>

namespace Orbel::GUI {

class OrbelMainWindow;

class DockList : public QObject
{
  Q_OBJECT

public:
  static DockList* instance();

  // Registration (by BaseDock). New docks go to the end.
  void add(BaseDock* dock);
  // Also clears the current zone when it targets the dock.
  void removeDock(BaseDock* dock);
  void moveToEnd(BaseDock* dock);

  const QList<BaseDock*>& docks() const { return registry; }

  // The zone shown now: its target and options; (null, null) when none.
  BaseDock* zoneTarget() const { return zone ? zone->first : nullptr; }
  PDockOptions zoneOptions() const { return zone ? zone->second : nullptr; }

  // Saved arrangements: one entry per main or floating window of the
  // registry, in registry order, under the array `name` of `docking`.
  void saveDocking(const QString& name, Orbel::SettingsGroupRW& docking);
  void restoreDocking(const QString& name, OrbelMainWindow* window, const Orbel::SettingsGroupRO& docking,
                      DockPanelList& panels, ToolPaletteList& palettes);

  // Whether panel groups and tool palettes may be torn off or moved by
  // their tab or handle.
  static void setDockDragEnabled(bool enabled);
  static bool dockDragEnabled();

  // Makes w the receiver of the rest of the current press (its moves and
  // release), although the press began on another widget.
  static void setQtButtonDown(QWidget* w);

public slots:
  // The dragged floating dock (the sender) is over globalPos.
  void updateDockZone(const QPoint& globalPos, fDockType type, fDockArea areas);
  // The dragged floating dock (the sender) was released.
  void comeToMe();

private:
  DockList() = default;

  void hideZone();
  PDockOptions findZone(const QPoint& globalPos, fDockType type, fDockArea areas, QWidget* dragged,
                        BaseDock** target) const;

  QList<BaseDock*> registry;
  std::shared_ptr<std::pair<BaseDock*, PDockOptions>> zone;
};

} // namespace Orbel::GUI
