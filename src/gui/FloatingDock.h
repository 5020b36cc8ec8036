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

  bool isMoving() const { return moving; }
  QPoint lastPosition() const { return lastPos; }
  // A widget torn off in the middle of a drag: a new floating dock with
  // the parent takes it, gets the rest of the press and follows the
  // pointer from pos; the widget lands in rect.
  static FloatingDock* floatOff(QWidget* parent, QWidget* w, const QRect& rect, const QPoint& pos);

signals:
  void showDockZone(const QPoint& globalPos, fDockType type, fDockArea areas);
  void takeMe();

private:
  bool moving = false;
  QPoint lastPos;
};

} // namespace Orbel::GUI
