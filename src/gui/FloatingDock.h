#pragma once
// A small frameless tool window holding a line torn off the main window.
// While the user drags it, it reports the pointer to the dock list and asks
// the list to take it on release.
//
// So far its line and its part in the drag protocol exist: the signals and
// their connections to the dock list, and the areas it accepts as a target.
// Moving, resizing, its window shape and shadow come later.

#include "gui/LineDock.h"

namespace Orbel::GUI {

class FloatingDock : public LineDock
{
  Q_OBJECT

public:
  explicit FloatingDock(QWidget* parent);

  bool acceptsArea(fDockArea areas) const override;

signals:
  void showDockZone(const QPoint& globalPos, fDockType type, fDockArea areas);
  void takeMe();
};

} // namespace Orbel::GUI
