#include "gui/MainDockLayout.h"

#include "gui/LineDock.h"
#include "gui/LineDockLayout.h"
#include "style/StyleScale.h"

#include <QApplication>
#include <QStyle>
#include <QWidget>

#include <algorithm>
#include <array>
#include <utility>
#include <vector>

namespace Orbel::GUI {

namespace {

constexpr int kSideBits[4] = {DockLeft, DockRight, DockTop, DockBottom};

int opposite(int side)
{
  return side ^ 1; // left <-> right, top <-> bottom
}

// The sides across a side's lines: top and bottom for left and right.
std::pair<int, int> perpendicular(int side)
{
  return side < 2 ? std::make_pair(int(MainDockLayout::Top), int(MainDockLayout::Bottom))
                  : std::make_pair(int(MainDockLayout::Left), int(MainDockLayout::Right));
}

// 2 for a panel group, 4 for a tool palette, 0 otherwise.
int dockKind(const QWidget* w)
{
  if (w->inherits("Orbel::GUI::DockPanelGroup"))
    return DockGroups;
  if (w->inherits("Orbel::GUI::ToolPalette"))
    return DockPalettes;
  return 0;
}

bool usable(const QLayoutItem* item)
{
  return item && !item->isEmpty();
}

} // namespace

MainDockLayout::MainDockLayout(QWidget* parent) : QLayout(parent)
{
  setContentsMargins(0, 0, 0, 0);
  setSpacing(0);
  for (PDockSideData& data : sides)
    data = std::make_shared<DockSideData>();
}

MainDockLayout::~MainDockLayout()
{
  for (int side = 0; side < 4; ++side) {
    qDeleteAll(dockLines[side]);
    qDeleteAll(widgetLines[side]);
  }
  delete central;
}

int MainDockLayout::sideIndex(fDockArea area)
{
  switch (area) {
  case DockLeft:
    return Left;
  case DockRight:
    return Right;
  case DockTop:
    return Top;
  case DockBottom:
    return Bottom;
  default:
    return -1;
  }
}

void MainDockLayout::addItem(QLayoutItem* item)
{
  // Items enter only through the placing operations.
  if (item && item->widget())
    item->widget()->setParent(parentWidget());
}

int MainDockLayout::count() const
{
  int n = 0;
  for (const auto& list : dockLines)
    n += int(std::count_if(list.begin(), list.end(), [](const QLayoutItem* i) { return i != nullptr; }));
  return n;
}

QLayoutItem* MainDockLayout::itemAt(int n) const
{
  if (n < 0)
    return nullptr;
  for (int ring = 0; ring < dockLines[0].size(); ++ring)
    for (int side : {Top, Left, Right, Bottom})
      if (QLayoutItem* item = dockLines[side][ring]) {
        if (n == 0)
          return item;
        --n;
      }
  return nullptr;
}

QLayoutItem* MainDockLayout::takeAt(int n)
{
  QLayoutItem* item = itemAt(n);
  if (!item)
    return nullptr;
  for (int side = 0; side < 4; ++side) {
    const int ring = dockLines[side].indexOf(item);
    if (ring >= 0) {
      dockLines[side][ring] = nullptr;
      removeRingIfEmpty(dockLines, ring, side);
      break;
    }
  }
  invalidate();
  return item;
}

QSize MainDockLayout::sizeHint() const
{
  return QSize(1, 1);
}

void MainDockLayout::invalidate()
{
  // The contents margins set while placing would invalidate the pass.
  if (placing)
    return;
  for (auto& map : handles)
    map.clear();
  QLayout::invalidate();
}

void MainDockLayout::setCentralItem(QLayoutItem* item)
{
  central = item;
  invalidate();
}

QLayoutItem* MainDockLayout::makeItem(QWidget* w)
{
  return new MainWindowItem(w);
}

void MainDockLayout::insertIntoRings(QList<QLayoutItem*> (&rings)[4], int side, int ring, QLayoutItem* item)
{
  const int n = rings[0].size();
  const auto [p1, p2] = perpendicular(side);
  // Copies of the bindings: C++17 does not let a lambda capture a structured binding.
  const auto freeAt = [&rings, side, p1 = p1, p2 = p2](int k) {
    return !rings[side][k] && !rings[p1][k] && !rings[p2][k];
  };
  if (ring >= 0 && ring < n) {
    if (freeAt(ring)) {
      rings[side][ring] = item;
      return;
    }
    for (int s = 0; s < 4; ++s)
      rings[s].insert(ring, s == side ? item : nullptr);
    return;
  }
  if (n > 0 && freeAt(n - 1)) {
    rings[side][n - 1] = item;
    return;
  }
  for (int s = 0; s < 4; ++s)
    rings[s].append(s == side ? item : nullptr);
}

void MainDockLayout::removeRingIfEmpty(QList<QLayoutItem*> (&rings)[4], int ring, int side)
{
  if (rings[opposite(side)][ring])
    return;
  for (auto& list : rings)
    list.removeAt(ring);
}

void MainDockLayout::insertDock(fDockArea area, int ring, QWidget* line)
{
  const int side = sideIndex(area);
  if (side < 0 || !line)
    return;
  line->setParent(parentWidget());
  if (auto* dock = qobject_cast<LineDock*>(line))
    dock->setSideData(sides[side]);
  insertIntoRings(dockLines, side, ring, makeItem(line));
  invalidate();
}

void MainDockLayout::insertWidget(fDockArea area, int ring, QWidget* w)
{
  const int side = sideIndex(area);
  if (side < 0 || !w)
    return;
  w->setParent(parentWidget());
  insertIntoRings(widgetLines, side, ring, makeItem(w));
  invalidate();
}

void MainDockLayout::addDock(fDockArea area, QWidget* w, int line, int index)
{
  const int side = sideIndex(area);
  if (side < 0 || !w)
    return;
  if (auto* from = qobject_cast<LineDock*>(w->parentWidget()))
    from->removeWidget(w);
  const int kind = dockKind(w);
  if (!kind) {
    insertWidget(area, line, w);
    w->show();
    return;
  }
  LineDock* target = nullptr;
  LineDock* lastSuitable = nullptr;
  int counter = 0;
  for (QLayoutItem* item : dockLines[side]) {
    if (!item)
      continue;
    auto* dock = qobject_cast<LineDock*>(item->widget());
    if (dock && (dock->dockType() & kind)) {
      lastSuitable = dock;
      if (counter == line)
        target = dock;
    }
    ++counter;
  }
  if (!target)
    target = lastSuitable;
  if (target) {
    target->insertWidget(index, w, false, false);
    return;
  }
  auto* newLine = new LineDock(area);
  newLine->insertWidget(index, w, false, false);
  insertDock(area, line, newLine);
}

void MainDockLayout::addDockInNewLine(fDockArea area, QWidget* w)
{
  if (sideIndex(area) < 0 || !w)
    return;
  if (auto* from = qobject_cast<LineDock*>(w->parentWidget()))
    from->removeWidget(w);
  if (!dockKind(w)) {
    insertWidget(area, -1, w);
    return;
  }
  auto* newLine = new LineDock(area);
  newLine->insertWidget(-1, w, false, false);
  insertDock(area, -1, newLine);
}

void MainDockLayout::removeDock(QWidget* line)
{
  for (int side = 0; side < 4; ++side)
    for (int ring = 0; ring < dockLines[side].size(); ++ring) {
      QLayoutItem* item = dockLines[side][ring];
      if (item && item->widget() == line) {
        dockLines[side][ring] = nullptr;
        delete item;
        removeRingIfEmpty(dockLines, ring, side);
        invalidate();
        return;
      }
    }
}

QWidget* MainDockLayout::lineDockOf(QWidget* w) const
{
  return qobject_cast<LineDock*>(w->parentWidget());
}

void MainDockLayout::removeFromLine(QWidget* w)
{
  auto* dock = qobject_cast<LineDock*>(w ? w->parentWidget() : nullptr);
  if (!dock)
    return;
  for (const auto& list : dockLines)
    for (QLayoutItem* item : list)
      if (item && item->widget() == dock) {
        dock->removeWidget(w);
        return;
      }
}

fDockArea MainDockLayout::areaOf(QWidget* w) const
{
  if (!w)
    return 0;
  QWidget* target = lineDockOf(w) ? w->parentWidget() : w;
  for (int side = 0; side < 4; ++side)
    for (QLayoutItem* item : dockLines[side])
      if (item && item->widget() == target)
        return kSideBits[side];
  return 0;
}

QSize MainDockLayout::centralMinimumSize() const
{
  return central ? central->minimumSize() : QSize(-1, -1);
}

QSize MainDockLayout::minimumSize() const
{
  QSize size = central ? central->minimumSize() : QSize(0, 0);
  int w = size.width(), h = size.height();
  const auto fold = [&](const QList<QLayoutItem*> (&rings)[4]) {
    for (int ring = rings[0].size() - 1; ring >= 0; --ring) {
      const auto minOf = [&](int side) { return rings[side][ring] ? rings[side][ring]->minimumSize() : QSize(0, 0); };
      const QSize l = minOf(Left), r = minOf(Right), t = minOf(Top), b = minOf(Bottom);
      w = l.width() + r.width() + std::max({w, t.width(), b.width()});
      h = t.height() + std::max({h, l.height(), r.height()}) + b.height();
    }
  };
  fold(dockLines);
  fold(widgetLines);
  return QSize(w, h);
}

void MainDockLayout::setGeometry(const QRect& r)
{
  QLayout::setGeometry(r);
  placing = true;
  QWidget* parent = parentWidget();
  QStyle* style = parent ? parent->style() : QApplication::style();
  const int space = spacing();
  const int sep = std::max(space, style->pixelMetric(QStyle::PM_SplitterWidth, nullptr, parent));
  const int ext = sep >= 2 ? sep - 1 : 0;
  int x1 = r.left(), y1 = r.top(), x2 = r.right(), y2 = r.bottom();

  for (int ring = 0; ring < widgetLines[0].size(); ++ring)
    for (int side = 0; side < 4; ++side) {
      QLayoutItem* item = widgetLines[side][ring];
      if (!usable(item))
        continue;
      const QSize mn = item->minimumSize(), hn = item->sizeHint(), mx = item->maximumSize();
      if (side == Left || side == Right) {
        const int w = std::min(std::max(mn.width(), hn.width()), mx.width());
        const int h = std::min(y2 - y1 + 1, mx.height());
        if (side == Left) {
          item->setGeometry(QRect(x1, y1, w, h));
          x1 += w + space;
        } else {
          item->setGeometry(QRect(x2 - w + 1, y1, w, h));
          x2 -= w + space;
        }
      } else {
        const int h = std::min(std::max(mn.height(), hn.height()), mx.height());
        const int w = std::min(x2 - x1 + 1, mx.width());
        if (side == Top) {
          item->setGeometry(QRect(x1, y1, w, h));
          y1 += h + space;
        } else {
          item->setGeometry(QRect(x1, y2 - h + 1, w, h));
          y2 -= h + space;
        }
      }
    }
  dockArea = QRect(QPoint(x1, y1), QPoint(x2, y2));

  // Each line's thickness: its preferred one (its current one while its
  // side is dragged). Where the lines of an axis would leave the central
  // area less than its minimum, or overlap it, the lines placed last give
  // way first, down to their minimum (a widget takes no less). Only a
  // window below the minimum size plus the splitters squeezes the central
  // area.
  const int ringCount = dockLines[0].size();
  std::vector<std::array<int, 4>> thickness(size_t(ringCount), std::array<int, 4>{});
  const auto limits = [&](int side, int ring) {
    const QLayoutItem* item = dockLines[side][ring];
    const bool vertical = side == Left || side == Right;
    const QSize mn = item->minimumSize(), mx = item->maximumSize();
    return std::make_pair(vertical ? mn.width() : mn.height(), vertical ? mx.width() : mx.height());
  };
  // The room a line takes along its axis: itself (a bottom line one row
  // more unless dragged) and the gap after it.
  const auto span = [&](int side, int ring) {
    const auto [minT, maxT] = limits(side, ring);
    const int t = thickness[size_t(ring)][size_t(side)];
    const int a = side == Bottom && !(dragging && draggedSide == DockBottom) ? t + 1 : t;
    return a + (a < maxT || a > minT ? sep : space);
  };
  for (int ring = 0; ring < ringCount; ++ring)
    for (int side = 0; side < 4; ++side) {
      QLayoutItem* item = dockLines[side][ring];
      if (!usable(item))
        continue;
      const bool vertical = side == Left || side == Right;
      const auto [minT, maxT] = limits(side, ring);
      const QSize hn = item->sizeHint();
      int& t = thickness[size_t(ring)][size_t(side)];
      if (dragging && draggedSide == kSideBits[side])
        t = vertical ? item->geometry().width() : item->geometry().height();
      else
        t = std::min(std::max(minT, vertical ? hn.width() : hn.height()), maxT);
    }
  const QSize centralMinimum = central ? central->minimumSize().expandedTo(QSize(0, 0)) : QSize(0, 0);
  for (const bool vertical : {true, false}) {
    const int first = vertical ? Left : Top;
    // The central area is one row taller than the room left (see below).
    const int room = vertical ? x2 - x1 + 1 - centralMinimum.width() : y2 - y1 + 2 - centralMinimum.height();
    const auto taken = [&] {
      int sum = 0;
      for (int ring = 0; ring < ringCount; ++ring)
        for (int side = first; side < first + 2; ++side)
          if (usable(dockLines[side][ring]))
            sum += span(side, ring);
      return sum;
    };
    for (int ring = ringCount - 1; ring >= 0; --ring)
      for (int side = first + 1; side >= first; --side) {
        if (!usable(dockLines[side][ring]))
          continue;
        int& t = thickness[size_t(ring)][size_t(side)];
        const int floor = std::min(limits(side, ring).first, t);
        const int excess = taken() - room;
        if (excess > 0 && t > floor)
          t -= std::min(excess, t - floor);
      }
  }

  for (auto& map : handles)
    map.clear();
  for (int ring = 0; ring < ringCount; ++ring)
    for (int side = 0; side < 4; ++side) {
      QLayoutItem* item = dockLines[side][ring];
      if (!usable(item))
        continue;
      const QSize mx = item->maximumSize();
      const auto [minT, maxT] = limits(side, ring);
      const int t = thickness[size_t(ring)][size_t(side)];
      QRect geometry, assigned;
      QMargins margins;
      int a = t;
      bool resizable = false;
      switch (side) {
      case Left: {
        // One row lower than the right line's: kept as it is drawn.
        geometry = QRect(QPoint(x1, y1), QPoint(x1 + t - 1, y1 + std::min(mx.height(), y2 - y1 + 1)));
        assigned = QRect(QPoint(x1, y1), QPoint(x1 + t - 1, y2));
        resizable = a < maxT || a > minT;
        if (resizable) {
          handles[Left].insert(ring, QRect(QPoint(x1 + t, y1), QPoint(x1 + t + ext, geometry.bottom())));
          x1 += t + sep;
        } else {
          x1 += t + space;
        }
        margins = QMargins(resizable ? 1 : 0, 0, 1, 0);
        break;
      }
      case Right: {
        geometry = QRect(QPoint(x2 - t + 1, y1), QPoint(x2, y1 + std::min(mx.height(), y2 - y1 + 1) - 1));
        assigned = QRect(QPoint(x2 - t + 1, y1), QPoint(x2, y2));
        resizable = a < maxT || a > minT;
        if (resizable) {
          handles[Right].insert(ring, QRect(QPoint(x2 - t - sep, y1), QPoint(x2 - t - sep + ext, geometry.bottom())));
          x2 = x2 - t - sep;
        } else {
          x2 -= t + space;
        }
        margins = QMargins(1, 0, resizable ? 1 : 0, 0);
        break;
      }
      case Top: {
        const int right = x1 + std::min(mx.width(), x2 - x1 + 1) - 1;
        geometry = QRect(QPoint(x1, y1), QPoint(right, y1 + t - 1));
        assigned = QRect(QPoint(x1, y1), QPoint(x2, y1 + t - 1));
        resizable = a < maxT || a > minT;
        if (resizable) {
          handles[Top].insert(ring, QRect(QPoint(x1, y1 + t), QPoint(right, y1 + t + ext)));
          y1 += t + sep;
        } else {
          y1 += t + space;
        }
        margins = QMargins(0, resizable ? 1 : 0, 0, 1);
        break;
      }
      default: {
        const int right = x1 + std::min(mx.width(), x2 - x1 + 1) - 1;
        // One row more than t unless this side is being dragged.
        const int top = dragging && draggedSide == DockBottom ? y2 - t + 1 : y2 - t;
        geometry = QRect(QPoint(x1, top), QPoint(right, y2));
        a = y2 - top + 1;
        assigned = QRect(QPoint(x1, top), QPoint(x2, top + a - 1));
        resizable = a < maxT || a > minT;
        if (resizable) {
          const int c = y2 - a - sep;
          handles[Bottom].insert(ring, QRect(QPoint(x1, c), QPoint(right, c + ext)));
          y2 = c;
        } else {
          y2 -= a + space;
        }
        margins = QMargins(0, 1, 0, 1);
        break;
      }
      }
      item->setGeometry(geometry);
      if (QWidget* w = item->widget())
        w->setContentsMargins(margins);
      if (auto* mainItem = dynamic_cast<MainWindowItem*>(item))
        mainItem->setRect(assigned);
    }

  central_ = QRect(QPoint(x1, y1), QPoint(x2, y2 + 1));
  if (central)
    central->setGeometry(central_);
  placing = false;
  emitCornerPositions();
}

bool MainDockLayout::lineZone(int side, const QPoint& p, QRect* zone, int* ring) const
{
  if (side < 0 || side > 3 || dockLines[side].isEmpty())
    return false;
  QWidget* parent = parentWidget();
  QStyle* style = parent ? parent->style() : QApplication::style();
  const int splitGap = std::max(spacing(), style->pixelMetric(QStyle::PM_SplitterWidth, nullptr, parent));
  const QRect& da = dockArea;
  // Bands across the side's axis: [from, to] on x for the left and right
  // sides, on y for the top and bottom, spanning `over` the other way.
  const auto band = [side](int from, int to, const QRect& over) {
    return side < 2 ? QRect(QPoint(from, over.top()), QPoint(to, over.bottom()))
                    : QRect(QPoint(over.left(), from), QPoint(over.right(), to));
  };
  QRect pending;
  switch (side) {
  case Left:
    pending = band(da.left(), da.left() + 9, da);
    break;
  case Right:
    pending = band(da.right() - 10, da.right() - 1, da);
    break;
  case Top:
    pending = band(da.top(), da.top() + 9, da);
    break;
  default:
    pending = band(da.bottom() - 10, da.bottom() - 1, da);
    break;
  }
  int z = 0;
  for (int i = 0; i < dockLines[side].size(); ++i) {
    const QLayoutItem* item = dockLines[side][i];
    if (!usable(item))
      continue;
    const QRect g = item->geometry();
    const int gap = handles[side].contains(i) ? splitGap : spacing();
    QRect outer, inner;
    switch (side) {
    case Left:
      outer = band(g.left(), g.left() + 9, g);
      inner = band(g.right() - gap - 8, g.right() + 7, g);
      break;
    case Right:
      outer = band(g.right() - 8, g.right() + 1, g);
      inner = band(g.left() - gap - 8, g.left() + 7, g);
      break;
    case Top:
      outer = band(g.top(), g.top() + 9, g);
      inner = band(g.bottom() - gap - 8, g.bottom() + 7, g);
      break;
    default:
      outer = band(g.bottom() - 8, g.bottom() + 1, g);
      inner = band(g.top() - gap - 8, g.top() + 7, g);
      break;
    }
    const QRect joined = pending | outer;
    if (joined.contains(p)) {
      *zone = joined;
      *ring = z;
      return true;
    }
    pending = inner;
    z = i + 1;
  }
  if (!pending.contains(p))
    return false;
  *zone = pending;
  *ring = z;
  return true;
}

fDockArea MainDockLayout::hitTestSplitter(const QPoint& globalPos)
{
  QWidget* parent = parentWidget();
  if (!parent)
    return 0;
  const QPoint p = parent->mapFromGlobal(globalPos);
  const int m = int(2 * Style::scale());
  for (int side = 0; side < 4; ++side)
    for (auto it = handles[side].cbegin(); it != handles[side].cend(); ++it) {
      const QRect widened = side < 2 ? it.value().adjusted(-m, 0, m, 0) : it.value().adjusted(0, -m, 0, m);
      if (widened.contains(p)) {
        draggedRing = it.key();
        return kSideBits[side];
      }
    }
  return 0;
}

bool MainDockLayout::moveSplitter(int dx, int dy, int threshold)
{
  // Without a central widget there is no spare room to take from.
  if (!central)
    return false;
  const QRect g0 = central->geometry();
  const QSize centralMin = centralMinimumSize();
  const int roomW = g0.width() - centralMin.width();
  const int roomH = g0.height() - centralMin.height();
  const int side = sideIndex(draggedSide);
  if (side < 0)
    return false;
  const bool vertical = side == Left || side == Right;
  if (std::abs(vertical ? dx : dy) <= threshold)
    return false;
  if (draggedRing < 0 || draggedRing >= dockLines[side].size())
    return false;
  QLayoutItem* item = dockLines[side][draggedRing];
  if (!usable(item) || !item->widget())
    return false;
  QRect g = item->geometry();
  int n = 0;
  switch (side) {
  case Left:
    n = g.width() + dx;
    break;
  case Right:
    n = g.width() - dx;
    break;
  case Top:
    n = g.height() + dy;
    break;
  default:
    n = g.height() - dy;
    break;
  }
  const int mn = vertical ? item->minimumSize().width() : item->minimumSize().height();
  const int mx = vertical ? item->maximumSize().width() : item->maximumSize().height();
  const int thickness = vertical ? g.width() : g.height();
  const int room = vertical ? roomW : roomH;
  // Refused as a whole when it passes a limit.
  if (std::min(std::min(mx, thickness + room), std::max(mn, n)) != n)
    return false;
  if (auto* dock = qobject_cast<LineDock*>(item->widget()))
    dock->lineLayout()->addResizeFlags(vertical ? 1 : 2);
  switch (side) {
  case Left:
    g.setRight(g.right() + dx);
    break;
  case Right:
    g.setWidth(n);
    break;
  case Top:
    g.setBottom(g.bottom() + dy);
    break;
  default:
    g.setHeight(n);
    break;
  }
  item->setGeometry(g);
  return true;
}

bool MainDockLayout::updateSplitterCursor(const QPoint& globalPos)
{
  const fDockArea side = hitTestSplitter(globalPos);
  QWidget* parent = parentWidget();
  if (!cursorSet) {
    if (side == 0 || !parent)
      return false;
    parent->setCursor((side & (DockLeft | DockRight)) ? Qt::SplitHCursor : Qt::SplitVCursor);
    cursorSet = true;
    return true;
  }
  if (side == 0) {
    if (parent)
      parent->unsetCursor();
    cursorSet = false;
  }
  return false;
}

void MainDockLayout::emitCornerPositions()
{
  QWidget* parent = parentWidget();
  if (!parent)
    return;
  emit newTopLeft(parent->mapToGlobal(central_.topLeft()) + topLeftShift);
  emit newTopRight(parent->mapToGlobal(QPoint(central_.right(), central_.top())) + topRightShift);
}

} // namespace Orbel::GUI
