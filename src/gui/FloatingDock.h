#pragma once
// A small frameless tool window holding a vertical line torn off the main
// window. The user moves it by the header of its first group (or the handle
// of its first palette), resizes it at its edges and docks it again by
// dropping it on a line, a group or a side of the main window: while it
// moves it asks the dock list to show the zone under the pointer, and on
// release asks the list to take it. A shadow window behind it paints its
// drop shadow and is its Qt parent.

#include "gui/LineDock.h"

#include <QStyleOptionComplex>

#include <memory>

namespace Orbel::GUI {

class CornerHolder;
class ShadowWidget;

class FloatingDockStyleOption : public QStyleOptionComplex
{
public:
  FloatingDockStyleOption() : QStyleOptionComplex(1, 0xf0000) {}

  QMargins margins;
};

class FloatingDock : public LineDock
{
  Q_OBJECT

public:
  explicit FloatingDock(QWidget* parent);
  ~FloatingDock() override;

  bool acceptsArea(fDockArea areas) const override;
  void saveState(Orbel::SettingsGroupRW& group) override;
  void restoreState(const Orbel::SettingsGroupRO& group, DockPanelList& panels, ToolPaletteList& palettes) override;

  bool isMoving() const { return moving; }
  QPoint lastPosition() const { return lastPos; }
  int resizingEdges() const { return resizeEdges; }
  ShadowWidget* shadow() const;

  // Holds the dock in the main window's top-left (16) or top-right (32)
  // corner; any other corner gives null and changes nothing.
  std::shared_ptr<CornerHolder> makeCornerHolder(fDockArea corner);

  // Edges of the dock (1 left, 2 top, 4 right, 8 bottom) a press at p
  // (dock coordinates) would resize.
  int resizeEdgesAt(const QPoint& p) const;
  // The resize cursor of the edges; whether a new one was set.
  bool setEdgeCursor(int edges);
  void applyWindowMask(const QRect& rect);
  void updateStyleMetrics();

  // A widget torn off in the middle of a drag: a new floating dock with
  // the parent takes it, gets the rest of the press and follows the
  // pointer from pos; the widget lands in rect.
  static FloatingDock* floatOff(QWidget* parent, QWidget* w, const QRect& rect, const QPoint& pos);

signals:
  void showDockZone(const QPoint& globalPos, fDockType type, fDockArea areas);
  void takeMe();

private slots:
  // Fits the window to its line (only while shown).
  void adjustSize();
  void onParentStateChanged(Qt::WindowStates states);

protected:
  void hoverEnterEvent(QHoverEvent* e) override;
  void hoverLeaveEvent(QHoverEvent* e) override;
  void hoverMoveEvent(QHoverEvent* e) override;

  bool event(QEvent* e) override;
  bool eventFilter(QObject* watched, QEvent* e) override;
  void mousePressEvent(QMouseEvent* e) override;
  void mouseReleaseEvent(QMouseEvent* e) override;
  void mouseMoveEvent(QMouseEvent* e) override;
  void leaveEvent(QEvent* e) override;
  void paintEvent(QPaintEvent* e) override;
  void moveEvent(QMoveEvent* e) override;
  void resizeEvent(QResizeEvent* e) override;
  void showEvent(QShowEvent* e) override;
  void hideEvent(QHideEvent* e) override;
  void changeEvent(QEvent* e) override;

private:
  void followShadow(const QPoint& position, const QSize& size);

  bool moving = false;
  int resizeEdges = 0;
  int cursorEdges = 0;
  QPoint lastPos;
  std::shared_ptr<CornerHolder> cornerHolder;
};

} // namespace Orbel::GUI
