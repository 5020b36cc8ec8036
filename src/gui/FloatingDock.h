#pragma once
// A small frameless tool window holding a line torn off the main window.
// While the user drags it, it reports the pointer to the dock list and asks
// the list to take it on release.
//
// So far only its part in the drag protocol exists: the signals and their
// connections to the dock list, and the areas it accepts as a target. Its
// line, moving, resizing and shadow come with the line dock.

#include "gui/BaseDock.h"

namespace Orbel::GUI {

class FloatingDock : public BaseDock
{
  Q_OBJECT

public:
  explicit FloatingDock(QWidget* parent);

  bool acceptsArea(fDockArea areas) const override;
  void dropFloating(FloatingDock* source, const PDockOptions& zone) override;

signals:
  void showDockZone(const QPoint& globalPos, fDockType type, fDockArea areas);
  void takeMe();
};

} // namespace Orbel::GUI
