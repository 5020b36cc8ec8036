#pragma once
// The layout of one line of panel groups or tool palettes: a row (top and
// bottom sides) or a column (left and right sides, floating docks). Items
// follow one another with splitter handles between resizable ones; pinned
// items stay at the two ends while the rest scrolls through a viewport with
// a scroll bar when the line is too short. Item sizes are gathered once per
// change into a cache that every size query and placement pass reuses.

#include "gui/BaseDock.h"

#include <QLayout>
#include <QList>
#include <QMap>
#include <QScrollBar>
#include <QWidgetItem>

#include <vector>

namespace Orbel::GUI {

class LineDockScrollBar : public QScrollBar
{
  Q_OBJECT

public:
  using QScrollBar::QScrollBar;

signals:
  void showing();

protected:
  void showEvent(QShowEvent* e) override;
};

class LineDockLayoutItem : public QWidgetItem
{
public:
  // kind: what the widget is to the line (LineDockLayout::widgetKind).
  LineDockLayoutItem(QWidget* w, int kind) : QWidgetItem(w), kind(kind) {}

  bool isEmpty() const override;
  QSize sizeHint() const override;
  // Exactly the rectangle given: scrolled items lie partly before the
  // line's start, where QWidgetItem would push them back in.
  void setGeometry(const QRect& rect) override;

  // Scroll the item into view at the next placement pass.
  bool scrollTo = false;
  const int kind;
};

class LineDockLayout : public QLayout
{
  Q_OBJECT

public:
  LineDockLayout(int area, QWidget* parent);
  ~LineDockLayout() override;

  bool isHorizontal() const { return (lineArea & DockHorizontalSides) != 0; }
  int area() const { return lineArea; }
  // What the line holds: 6 undecided, 2 panel groups, 4 tool palettes.
  int kind() const { return lineKind; }

  void insertWidget(int index, QWidget* w, bool show, bool scrollTo);
  void insertItem(int index, QLayoutItem* item, bool show);
  void addItem(QLayoutItem* item) override;
  int count() const override;
  QLayoutItem* itemAt(int index) const override;
  QLayoutItem* takeAt(int index) override;
  int indexOf(QWidget* w) const override;

  void invalidate() override;
  QSize sizeHint() const override;
  QSize minimumSize() const override;
  QSize maximumSize() const override;
  QSize minimumSizeFor(Qt::Orientation orientation) const;
  void setGeometry(const QRect& r) override;

  // The areas every item of the line may go to.
  fDockArea allowedAreas() const;
  // Pending user resizes of the dock: 1 width, 2 height.
  void addResizeFlags(int flags);

  void setSideData(const PDockSideData& data);
  // Spacing and margins from the current style (after a style change).
  void updateStyleMetrics();
  const PDockSideData& sideData() const { return side; }
  void setHint(const QSize& size) { hint = size; }
  // Whether the user gave the line its thickness (a drag of its edge, or a
  // restored width the user had given it). Until then the thickness follows
  // the items' hints in the current language, so a longer language does not
  // keep the line wide after it.
  bool isSizedByUser() const { return sizedByUser; }
  // The thickness the user gave the line, the dock's margins included (what
  // the user sees and the saved state holds), -1 when none. Kept with the
  // margins because the main window sets them only when it places the dock:
  // a restored dock has none yet, and its content would take theirs.
  int userThickness() const { return sizedByUser ? userOuter : -1; }
  void setUserThickness(int thickness)
  {
    sizedByUser = true;
    userOuter = thickness;
    invalidate();
  }

  // Splitter handles and the split cursor (global positions).
  bool hitSplitter(const QPoint& global);
  bool dragSplitter(const QPoint& global);
  bool updateSplitCursor(const QPoint& global);
  // The press and release of a handle drag, as the line dock forwards
  // them: true when the press starts a drag.
  bool pressSplitter(const QPoint& global);
  void releaseSplitter();
  // Unsets the split cursor when shown (the pointer left the line).
  void clearSplitCursor();

  bool isSplitterDrag() const { return splitterDrag; }
  int draggedIndex() const { return dragIndex; }
  void setLastDragPos(const QPoint& p) { lastDragPos = p; }
  void setResizedFromTop(bool fromTop) { resizedFromTop = fromTop; }

  const QMap<int, QRect>& handleRects() const { return handles; }
  QRect separatorRect1() const { return separator1; }
  QRect separatorRect2() const { return separator2; }
  LineDockScrollBar* lineScrollBar() const { return scrollBar; }
  int overflowLength() const { return overflow; }
  int scrolledBy() const { return scrollOffset; }

  // What a widget is to a line: 2 a panel group, 4 a tool palette, 0
  // anything else.
  virtual int widgetKind(const QWidget* w) const;

signals:
  void FloatingDockAdjustSize();
  void scrollToWidget(const QWidget* w);

protected:
  // Whether the widget stays at its end of the line: a tool palette always,
  // a panel group while one of its shown panels is pinned.
  virtual bool widgetPinned(const QWidget* w, int kind) const;
  // The areas the widget's contents may be docked at.
  virtual fDockArea widgetAllowedAreas(const QWidget* w, int kind) const;

private slots:
  void onValueChanged(int value);
  void onChildGroupTabChanged(int index);
  void onScrollToWidget(const QWidget* w);
  void onShowScrollBar();
  void onScrollGroup();

private:
  struct LineItemInfo
  {
    QSize hint;
    QSize maximum;
    QSize minimum;
    bool pinned = false;
    bool canGrow = false;
    bool canShrink = false;
    int index = 0; // in items, empty items counted
  };

  int along(const QSize& s) const { return isHorizontal() ? s.width() : s.height(); }
  int across(const QSize& s) const { return isHorizontal() ? s.height() : s.width(); }
  QSize lineSize(int alongValue, int acrossValue) const;
  int splitterWidth() const;
  int splitGap() const;
  int separatorWidth() const;
  int scrollBarAcross() const;
  bool scrollBarShown() const;
  int maxThickness() const;
  int minThickness() const;
  bool isFloating() const;
  void updateSizeCache() const;
  void connectGroup(QWidget* w);
  void disconnectGroup(QWidget* w);

  QList<QLayoutItem*> items;
  mutable QMap<int, QRect> handles;
  int lineArea;
  int lineKind = DockGroups | DockPalettes;
  LineDockScrollBar* scrollBar = nullptr;
  mutable bool dirty = true;
  int overflow = 0;
  int scrollOffset = 0;
  bool splitterDrag = false;
  int dragIndex = -1;
  QPoint lastDragPos;
  mutable std::vector<LineItemInfo> cache;
  mutable QSize hint{-1, -1};
  mutable QSize minimum{-1, -1};
  mutable QSize maximum{-1, -1};
  mutable QSize otherMinimum{-1, -1};
  int resizeFlags = 0;
  bool sizedByUser = false;
  // Kept apart from the hint, which a longer language's minimum widens.
  mutable int userOuter = -1;
  bool splitCursorShown = false;
  bool inSetGeometry = false;
  PDockSideData side;
  mutable QRect separator1;
  mutable QRect separator2;
  bool resizedFromTop = false;
  // The rectangle of the last placement pass; QLayout forgets its own on
  // invalidate().
  QRect placedRect;
};

} // namespace Orbel::GUI
