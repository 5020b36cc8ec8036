#pragma once
// The main window's layout: the central widget in the middle and, around
// it, rings of fixed widgets (the tool strip) and then rings of line docks
// on the four sides. Ring 0 is the outermost; a ring holds left and right
// lines or top and bottom lines, never both. Resizable lines get splitter
// handles that the window lets the user drag.

#include "gui/BaseDock.h"
#include "style/WidgetStyleOptions.h"

#include <QLayout>
#include <QList>
#include <QMap>
#include <QWidgetItem>

namespace Orbel::GUI {

class MainDockLayout : public QLayout
{
  Q_OBJECT

public:
  explicit MainDockLayout(QWidget* parent = nullptr);
  ~MainDockLayout() override;

  enum Side
  {
    Left = 0,
    Right = 1,
    Top = 2,
    Bottom = 3
  };

  void addItem(QLayoutItem* item) override;
  int count() const override;
  QLayoutItem* itemAt(int n) const override;
  QLayoutItem* takeAt(int n) override;
  QSize sizeHint() const override;
  QSize minimumSize() const override;
  void setGeometry(const QRect& r) override;
  void invalidate() override;

  void setCentralItem(QLayoutItem* item);
  QLayoutItem* centralItem() const { return central; }

  void insertDock(fDockArea area, int ring, QWidget* line);
  void insertWidget(fDockArea area, int ring, QWidget* w);
  void addDock(fDockArea area, QWidget* w, int line, int index);
  void addDockInNewLine(fDockArea area, QWidget* w);
  void removeDock(QWidget* line);
  void removeFromLine(QWidget* w);
  fDockArea areaOf(QWidget* w) const;
  QSize centralMinimumSize() const;

  // The band before, between or after the lines of a side (index Left ..
  // Bottom) that contains the point (parent coordinates): the zone and
  // the ring a new line would be inserted at. False when none does or the
  // window has no rings.
  bool lineZone(int side, const QPoint& localPos, QRect* zone, int* ring) const;

  fDockArea hitTestSplitter(const QPoint& globalPos);
  bool moveSplitter(int dx, int dy, int threshold);
  bool updateSplitterCursor(const QPoint& globalPos);
  void emitCornerPositions();

  // Splitter drag state, driven by the main window.
  bool isDragging() const { return dragging; }
  void setDragging(bool on) { dragging = on; }
  int dragSide() const { return draggedSide; }
  void setDragSide(int side) { draggedSide = side; }
  int dragRing() const { return draggedRing; }
  QPoint lastPos() const { return lastPosition; }
  void setLastPos(const QPoint& p) { lastPosition = p; }
  bool splitCursorSet() const { return cursorSet; }
  void clearSplitCursorFlag() { cursorSet = false; }

  QPoint topLeftOffset() const { return topLeftShift; }
  void setTopLeftOffset(const QPoint& p) { topLeftShift = p; }
  QPoint topRightOffset() const { return topRightShift; }
  void setTopRightOffset(const QPoint& p) { topRightShift = p; }

  // The rings by side (left, right, top, bottom), null slots included.
  const QList<QLayoutItem*>& dockLineList(int side) const { return dockLines[side]; }
  const QList<QLayoutItem*>& widgetLineList(int side) const { return widgetLines[side]; }
  const QMap<int, QRect>& handleMap(int side) const { return handles[side]; }
  QRect centralRect() const { return central_; }
  QRect dockAreaRect() const { return dockArea; }
  const PDockSideData& sideData(int side) const { return sides[side]; }

signals:
  void newTopLeft(const QPoint& globalPos);
  void newTopRight(const QPoint& globalPos);

private:
  static int sideIndex(fDockArea area);
  static void insertIntoRings(QList<QLayoutItem*> (&rings)[4], int side, int ring, QLayoutItem* item);
  static void removeRingIfEmpty(QList<QLayoutItem*> (&rings)[4], int ring, int side);
  static QLayoutItem* makeItem(QWidget* w);
  QWidget* lineDockOf(QWidget* w) const;
  void addWidgetToNewOrExistingLine(fDockArea area, QWidget* w, int line, int index, bool newLine);

  QLayoutItem* central = nullptr;
  QList<QLayoutItem*> widgetLines[4];
  QList<QLayoutItem*> dockLines[4];
  QMap<int, QRect> handles[4];
  bool dragging = false;
  int draggedRing = -1;
  int draggedSide = 0;
  QPoint lastPosition;
  bool cursorSet = false;
  QRect central_;
  QRect dockArea;
  PDockSideData sides[4];
  QPoint topLeftShift;
  QPoint topRightShift;
  // setGeometry is running: invalidate() does nothing meanwhile.
  bool placing = false;
};

} // namespace Orbel::GUI
