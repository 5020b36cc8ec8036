#include "gui/LineDockLayout.h"
#include "gui/NativeReparent.h"

#include "gui/DockPanelGroup.h"
#include "gui/DockPanelGroupLayout.h"
#include "style/WidgetStyleOptions.h"
#include "gui/ToolPalette.h"
#include "gui/FloatingDock.h"
#include "style/StyleIcons.h"
#include "style/StyleScale.h"

#include <QApplication>
#include <QCursor>
#include <QStyle>
#include <QTimer>
#include <QWindow>
#include <QWidget>

#include <algorithm>

namespace Orbel::GUI {

namespace {

int capped(int v)
{
  return std::min(v, QWIDGETSIZE_MAX);
}

QStyle* styleOf(const QWidget* w)
{
  return w ? w->style() : QApplication::style();
}

// Hides or shows a widget's own native window, when it has one.
void setNativeWindowVisible(QWidget* w, bool visible)
{
  if (!w->testAttribute(Qt::WA_NativeWindow))
    return;
  if (QWindow* window = w->windowHandle())
    window->setVisible(visible);
}

} // namespace

void LineDockScrollBar::showEvent(QShowEvent* e)
{
  QScrollBar::showEvent(e);
  emit showing();
}

bool LineDockLayoutItem::isEmpty() const
{
  if (!wid)
    return true;
  // A panel group is there while one of its panels has a tab, and shows or
  // hides itself accordingly.
  if (auto* groupLayout = qobject_cast<DockPanelGroupLayout*>(wid->layout())) {
    const bool empty = groupLayout->tabCount() == 0;
    if (empty)
      wid->setVisible(false);
    else if (wid->isHidden())
      wid->setVisible(true);
    return empty;
  }
  return QWidgetItem::isEmpty();
}

QSize LineDockLayoutItem::sizeHint() const
{
  if (kind == DockGroups || kind == DockPalettes)
    return QWidgetItem::sizeHint();
  // Other widgets keep the size they were given.
  return wid ? wid->size() : QSize(0, 0);
}

void LineDockLayoutItem::setGeometry(const QRect& rect)
{
  if (!isEmpty())
    wid->setGeometry(QRect(rect.topLeft(), rect.size().boundedTo(maximumSize())));
}

LineDockLayout::LineDockLayout(int area, QWidget* parent)
    : QLayout(parent), lineArea(area), side(std::make_shared<DockSideData>())
{
  static const int registered = qRegisterMetaType<const QWidget*>("const QWidget*");
  Q_UNUSED(registered);
  setSizeConstraint(QLayout::SetMaximumSize);
  // Spacing and margins come from the style's metrics, which are scaled
  // already: the interface scaling must not scale them again.
  Style::setIgnoreScale(this, true, false);
  updateStyleMetrics();
  scrollBar = new LineDockScrollBar(isHorizontal() ? Qt::Horizontal : Qt::Vertical, parent);
  scrollBar->setSingleStep(20);
  scrollBar->hide();
  connect(scrollBar, &QScrollBar::valueChanged, this, &LineDockLayout::onValueChanged);
  connect(scrollBar, &LineDockScrollBar::showing, this, &LineDockLayout::onShowScrollBar);
  connect(this, &LineDockLayout::scrollToWidget, this, &LineDockLayout::onScrollToWidget, Qt::QueuedConnection);
}

LineDockLayout::~LineDockLayout()
{
  qDeleteAll(items);
  items.clear();
}

void LineDockLayout::updateStyleMetrics()
{
  QWidget* parent = parentWidget();
  QStyle* style = styleOf(parent);
  setSpacing(style->pixelMetric(QStyle::PM_SplitterWidth, nullptr, parent));
  LineDockStyleOption option;
  option.orientation = isHorizontal() ? 1 : 2;
  const auto metric = [&](int n) {
    return style->pixelMetric(QStyle::PixelMetric(QStyle::PM_CustomBase + n), &option, parent);
  };
  setContentsMargins(metric(4), metric(5), metric(6), metric(7));
}

QSize LineDockLayout::lineSize(int alongValue, int acrossValue) const
{
  return isHorizontal() ? QSize(alongValue, acrossValue) : QSize(acrossValue, alongValue);
}

int LineDockLayout::splitterWidth() const
{
  return styleOf(parentWidget())->pixelMetric(QStyle::PM_SplitterWidth, nullptr, parentWidget());
}

int LineDockLayout::splitGap() const
{
  return std::max(spacing(), splitterWidth());
}

int LineDockLayout::separatorWidth() const
{
  return styleOf(parentWidget())->pixelMetric(QStyle::PixelMetric(QStyle::PM_CustomBase + 3), nullptr, parentWidget());
}

int LineDockLayout::scrollBarAcross() const
{
  return across(scrollBar->sizeHint());
}

bool LineDockLayout::scrollBarShown() const
{
  return !scrollBar->isHidden() && lineKind != DockPalettes;
}

int LineDockLayout::maxThickness() const
{
  return int(side->maxThickness * Style::scale());
}

int LineDockLayout::minThickness() const
{
  return int(side->minThickness * Style::scale());
}

bool LineDockLayout::isFloating() const
{
  return qobject_cast<FloatingDock*>(parentWidget()) != nullptr;
}

int LineDockLayout::widgetKind(const QWidget* w) const
{
  if (w->inherits("Orbel::GUI::DockPanelGroup"))
    return DockGroups;
  if (w->inherits("Orbel::GUI::ToolPalette"))
    return DockPalettes;
  return 0;
}

bool LineDockLayout::widgetPinned(const QWidget* w, int kind) const
{
  if (kind == DockGroups)
    if (auto* group = qobject_cast<const DockPanelGroup*>(w))
      return group->hasPinnedPanel();
  return kind == DockPalettes;
}

fDockArea LineDockLayout::widgetAllowedAreas(const QWidget* w, int kind) const
{
  if (kind == DockGroups)
    if (auto* group = qobject_cast<const DockPanelGroup*>(w))
      return group->panelAreas();
  if (kind == DockPalettes)
    if (auto* palette = qobject_cast<const ToolPalette*>(w))
      return palette->allowedAreas();
  return DockAllAreas;
}

void LineDockLayout::connectGroup(QWidget* w)
{
  connect(w, SIGNAL(currentChanged(int)), this, SLOT(onChildGroupTabChanged(int)), Qt::QueuedConnection);
  connect(w, SIGNAL(scrollGroup()), this, SLOT(onScrollGroup()), Qt::QueuedConnection);
}

void LineDockLayout::disconnectGroup(QWidget* w)
{
  disconnect(w, SIGNAL(currentChanged(int)), this, SLOT(onChildGroupTabChanged(int)));
  disconnect(w, SIGNAL(scrollGroup()), this, SLOT(onScrollGroup()));
}

void LineDockLayout::insertWidget(int index, QWidget* w, bool show, bool scrollTo)
{
  const int widgetKindValue = widgetKind(w);
  if (widgetKindValue == DockPalettes)
    lineKind = DockPalettes;
  if (widgetKindValue == DockGroups) {
    lineKind = DockGroups;
    connectGroup(w);
  }
  reparentNative(w, parentWidget());
  if (show)
    w->show();
  // Taken as unsigned, so -1 appends.
  const int at = int(std::min<unsigned>(unsigned(index), unsigned(items.size())));
  items.insert(at, new LineDockLayoutItem(w, widgetKindValue));
  invalidate();
  if (scrollTo)
    emit scrollToWidget(w);
}

void LineDockLayout::insertItem(int index, QLayoutItem* item, bool show)
{
  if (QWidget* w = item->widget()) {
    if (widgetKind(w) == DockGroups)
      connectGroup(w);
    reparentNative(w, parentWidget());
    if (show)
      w->show();
  }
  const int at = int(std::min<unsigned>(unsigned(index), unsigned(items.size())));
  items.insert(at, item);
  invalidate();
}

void LineDockLayout::addItem(QLayoutItem* item)
{
  if (item)
    insertItem(-1, item, true);
}

int LineDockLayout::count() const
{
  return items.size();
}

QLayoutItem* LineDockLayout::itemAt(int index) const
{
  return index >= 0 && index < items.size() ? items.at(index) : nullptr;
}

int LineDockLayout::indexOf(QWidget* w) const
{
  for (int i = 0; i < items.size(); ++i)
    if (items.at(i)->widget() == w)
      return i;
  return -1;
}

QLayoutItem* LineDockLayout::takeAt(int index)
{
  if (index < 0 || index >= items.size())
    return nullptr;
  QLayoutItem* item = items.takeAt(index);
  // A widget that has already left (QLayout takes the item of a child that
  // was reparented or is being destroyed) is not touched again.
  QWidget* w = item->widget();
  if (w && parentWidget() && parentWidget()->children().contains(w)) {
    w->setParent(nullptr);
    if (widgetKind(w) == DockGroups)
      disconnectGroup(w);
  }
  // An emptied line deletes its dock, once the caller is done with it, and
  // only if the caller left it empty: a restore fills a line again after
  // dropping an entry it could not use.
  if (items.isEmpty())
    if (QWidget* parent = parentWidget())
      QTimer::singleShot(0, parent, [parent] {
        if (!parent->layout() || parent->layout()->count() == 0)
          parent->deleteLater();
      });
  invalidate();
  return item;
}

void LineDockLayout::invalidate()
{
  if (inSetGeometry)
    return;
  cache.clear();
  handles.clear();
  separator1 = QRect();
  separator2 = QRect();
  dirty = true;
  QLayout::invalidate();
}

void LineDockLayout::updateSizeCache() const
{
  if (!dirty)
    return;
  const bool horizontal = isHorizontal();
  const Qt::Orientation direction = horizontal ? Qt::Horizontal : Qt::Vertical;

  std::vector<LineItemInfo> records;
  std::vector<QLayoutItem*> nonEmpty;
  for (int i = 0; i < items.size(); ++i)
    if (!items.at(i)->isEmpty()) {
      nonEmpty.push_back(items.at(i));
      LineItemInfo info;
      info.index = i;
      records.push_back(info);
    }
  if (records.empty()) {
    if (QWidget* parent = parentWidget())
      parent->setVisible(false);
    return;
  }

  const int gap = splitGap();
  int sumMin = 0, sumHint = 0, sumMax = 0, otherAlong = 0, otherAcross = 0;
  for (size_t k = 0; k < records.size(); ++k) {
    QLayoutItem* item = nonEmpty[k];
    LineItemInfo& info = records[k];
    info.hint = item->sizeHint();
    info.maximum = item->maximumSize();
    info.minimum = item->minimumSize();
    if (item->expandingDirections() & direction) {
      info.canGrow = along(info.hint) < along(info.maximum);
      info.canShrink = along(info.hint) > along(info.minimum);
    }
    QWidget* w = item->widget();
    const int kindOfItem = w ? widgetKind(w) : 0;
    info.pinned = w && widgetPinned(w, kindOfItem);

    sumMin += along(info.minimum);
    sumHint += along(info.hint);
    sumMax = capped(sumMax + along(info.maximum));
    // The same content laid out the other way; a palette turns with its line.
    const QSize m = kindOfItem == DockPalettes ? info.minimum.transposed() : info.minimum;
    otherAlong += across(m);
    otherAcross = std::max(otherAcross, along(m));

    if (k + 1 < records.size()) {
      const int gapAlong = along(info.hint) < along(info.maximum) ? gap : spacing();
      const int gapAcross = across(info.hint) < across(info.maximum) ? gap : spacing();
      sumMin += gapAlong;
      sumMax = capped(sumMax + gapAlong);
      sumHint += gapAlong;
      otherAlong += gapAcross;
    }
  }

  // Only one item takes the line's spare length or shortfall.
  int keeper = int(records.size()) - 1;
  if (!horizontal) {
    keeper = -1;
    for (int k = 0; k < int(records.size()); ++k)
      if (records[k].canGrow || records[k].canShrink)
        keeper = k;
  }
  for (int k = 0; k < int(records.size()); ++k)
    if (k != keeper)
      records[k].canGrow = records[k].canShrink = false;

  if (auto* floating = qobject_cast<FloatingDock*>(parentWidget())) {
    // The first item is the floating dock's drag handle.
    for (QLayoutItem* item : nonEmpty)
      if (item->widget())
        item->widget()->removeEventFilter(floating);
    if (nonEmpty.front()->widget())
      nonEmpty.front()->widget()->installEventFilter(floating);
  }

  // Only the leading and trailing runs of pinned items stay pinned.
  int first = -1, last = -1;
  for (int k = 0; k < int(records.size()); ++k)
    if (!records[k].pinned) {
      if (first < 0)
        first = k;
      last = k;
    }
  for (int k = first; first >= 0 && k < last; ++k)
    records[k].pinned = false;

  cache = records;

  int minAcross = 0;
  for (const LineItemInfo& info : cache)
    minAcross = std::max(minAcross, across(info.minimum));
  int maxAcross = QWIDGETSIZE_MAX;
  int minAcrossSoFar = 0;
  int hintAcrossLargest = 0;
  for (const LineItemInfo& info : cache) {
    minAcrossSoFar = std::max(minAcrossSoFar, across(info.minimum));
    maxAcross = std::min(across(info.maximum), std::max(maxAcross, minAcrossSoFar));
    hintAcrossLargest = std::max(hintAcrossLargest, across(info.hint));
  }
  // The across hint the user gave the dock is sticky; until then it is the
  // items' widest hint now.
  int hintAcross = hintAcrossLargest;
  const QWidget* dock = parentWidget();
  const QMargins margins = dock ? dock->contentsMargins() : QMargins();
  const int marginsAcross = horizontal ? margins.top() + margins.bottom() : margins.left() + margins.right();
  if (resizeFlags != 0) {
    hintAcross = std::max(across(geometry().size()), hintAcrossLargest);
    if (sizedByUser)
      userOuter = hintAcross + marginsAcross;
  } else if (sizedByUser && userOuter >= 0) {
    hintAcross = userOuter - marginsAcross;
  }

  minimum = lineSize(capped(sumMin), capped(minAcross));
  maximum = lineSize(capped(std::max(sumMax, sumMin)), capped(std::max(maxAcross, minAcross)));
  const int hintAlong = std::min(std::max(capped(sumHint), along(minimum)), along(maximum));
  const int hintAcrossBound = std::min(std::max(capped(hintAcross), across(minimum)), across(maximum));
  hint = lineSize(hintAlong, hintAcrossBound);
  otherMinimum = horizontal ? QSize(capped(otherAcross), capped(otherAlong))
                            : QSize(capped(otherAlong), capped(otherAcross));
  dirty = false;
}

QSize LineDockLayout::sizeHint() const
{
  updateSizeCache();
  int a = along(hint), c = across(hint);
  if (scrollBarShown())
    c = std::max(c, across(minimum) + scrollBarAcross());
  if (lineKind == DockGroups) {
    if (minThickness() != 0)
      c = std::max(c, minThickness());
    if (maxThickness() != 0)
      c = std::min(c, maxThickness());
  }
  return lineSize(a, c);
}

QSize LineDockLayout::minimumSize() const
{
  updateSizeCache();
  int a = along(minimum), c = across(minimum);
  if (scrollBarShown()) {
    a -= overflow;
    c += scrollBarAcross();
  }
  if (lineKind == DockGroups && minThickness() != 0)
    c = minThickness();
  return lineSize(a, c);
}

QSize LineDockLayout::maximumSize() const
{
  updateSizeCache();
  int a = along(maximum), c = across(maximum);
  if (scrollBarShown())
    c = capped(std::max(c, across(minimum) + scrollBarAcross()));
  if (lineKind == DockGroups && maxThickness() != 0)
    c = maxThickness();
  // A line without content has no maximum yet; Qt refuses negative ones.
  if (a < 0)
    a = QWIDGETSIZE_MAX;
  if (c < 0)
    c = QWIDGETSIZE_MAX;
  return lineSize(a, c);
}

QSize LineDockLayout::minimumSizeFor(Qt::Orientation orientation) const
{
  updateSizeCache();
  if (orientation != (isHorizontal() ? Qt::Horizontal : Qt::Vertical))
    return otherMinimum;
  int a = along(minimum), c = across(minimum);
  if (scrollBarShown())
    c += scrollBarAcross();
  if (lineKind == DockGroups && minThickness() != 0)
    c = minThickness();
  return lineSize(a, c);
}

void LineDockLayout::setGeometry(const QRect& r)
{
  if (!dirty && r == geometry())
    return;
  const bool horizontal = isHorizontal();
  const bool floating = isFloating();
  bool widthChanged = false, heightChanged = false;
  if (scrollBar->isHidden() && geometry().isValid()) {
    widthChanged = r.width() != geometry().width();
    heightChanged = r.height() != geometry().height();
  }
  updateSizeCache();
  std::vector<LineItemInfo> records = cache;
  if (records.empty())
    return;

  inSetGeometry = true;
  QLayout::setGeometry(r);
  placedRect = r;

  // A user resize of the dock's height is spread over the items, from the
  // edge that was dragged.
  if (!splitterDrag && (resizeFlags & 2)) {
    int delta = r.height() - hint.height();
    const int n = int(records.size());
    for (int visited = 0; visited < n && delta != 0; ++visited) {
      LineItemInfo& info = records[resizedFromTop ? visited : n - 1 - visited];
      int height = std::min(info.hint.height() + delta, info.maximum.height());
      height = std::max(height, info.minimum.height());
      delta -= height - info.hint.height();
      info.hint.setHeight(height);
    }
    cache.clear();
    handles.clear();
    separator1 = separator2 = QRect();
    dirty = true;
  }

  const int gap = splitGap();
  const int space = spacing();
  const int sepW = separatorWidth();
  const int rLen = horizontal ? r.width() : r.height();
  const auto resizable = [&](const LineItemInfo& info, int len) {
    return len < along(info.maximum) || len > along(info.minimum);
  };

  int total = 0;
  bool anyPinned = false;
  for (size_t k = 0; k < records.size(); ++k) {
    total += along(records[k].hint);
    if (k + 1 < records.size())
      total += resizable(records[k], along(records[k].hint)) ? gap : space;
    anyPinned = anyPinned || records[k].pinned;
  }
  if (anyPinned) {
    if (records.front().pinned)
      total += sepW;
    if (records.back().pinned)
      total += sepW;
  }
  overflow = total - rLen;

  // The spare length (or, after the dock itself was resized, the
  // shortfall) goes to the item that may take it; while a handle is
  // dragged, the items up to it keep their lengths.
  int spread = 0, takers = 0;
  const auto freeze = [&] {
    if (!splitterDrag)
      return;
    for (LineItemInfo& info : records)
      if (info.index <= dragIndex)
        info.canGrow = info.canShrink = false;
  };
  if (floating) {
  } else if (overflow < 0) {
    freeze();
    int room = 0;
    for (const LineItemInfo& info : records)
      if (info.canGrow) {
        ++takers;
        room += along(info.maximum) - along(info.hint);
      }
    spread = std::min(room, -overflow);
  } else if (overflow > 0 && ((horizontal && widthChanged) || (!horizontal && heightChanged))) {
    freeze();
    int room = 0;
    for (const LineItemInfo& info : records)
      if (info.canShrink) {
        ++takers;
        room += along(info.minimum) - along(info.hint);
      }
    spread = std::max(room, -overflow);
  }
  overflow += spread;

  // Lengths, and which items stay pinned at the ends.
  int scrollLen = 0, leadLen = 0, trailLen = 0;
  bool leading = true, needScroll = false;
  int newOffset = scrollOffset;
  const int sbAlong = along(scrollBar->sizeHint());
  // The run of pinned items at the line's end stays there past an item
  // longer than the view, as long as the line keeps room for the scroll bar
  // between the pins: a tall panel scrolls between them and the headers at
  // the end stay in view.
  size_t trailStart = records.size();
  int trailRun = 0;
  while (trailStart > 1 && records[trailStart - 1].pinned) {
    --trailStart;
    trailRun += along(records[trailStart].hint) + space;
  }
  for (size_t k = 0; k < records.size(); ++k) {
    LineItemInfo& info = records[k];
    if (auto* item = dynamic_cast<LineDockLayoutItem*>(items.at(info.index)); item && item->scrollTo) {
      newOffset = -scrollLen;
      item->scrollTo = false;
    }
    int len = along(info.hint);
    if (takers > 0 && (info.canGrow || info.canShrink)) {
      int m = std::min(along(info.maximum) - len, spread / takers);
      m = std::max(m, along(info.minimum) - len);
      len += m;
      if (horizontal)
        info.hint.setWidth(len);
      else
        info.hint.setHeight(len);
      spread -= m;
      --takers;
    }
    if (k + 1 < records.size())
      len += resizable(info, len) ? gap : space;
    const bool keepsEnd = !leading && k >= trailStart && leadLen + trailRun + sbAlong <= rLen;
    if (info.pinned && (!needScroll || keepsEnd)) {
      (leading ? leadLen : trailLen) += len;
      continue;
    }
    if (!info.pinned && leadLen + trailLen + std::max(sbAlong, len) > rLen)
      needScroll = true;
    info.pinned = false;
    scrollLen += len;
    leading = false;
  }

  const bool scrolled = !floating && overflow > 0;
  if (scrolled)
    scrollOffset = std::max(newOffset, -overflow);
  const bool showBar = side->alwaysShowScrollBar ? (!floating && scrollLen > 0) : scrolled;
  scrollBar->setVisible(showBar);

  // The viewport of the scrolling part, between the pinned runs; trailing
  // pinned items follow content that is shorter than the line.
  QRect view = r;
  if (leadLen > 0) {
    if (horizontal)
      view.setLeft(view.left() + leadLen + sepW);
    else
      view.setTop(view.top() + leadLen + sepW);
  }
  if (trailLen > 0) {
    const int move = std::min(overflow, 0) - trailLen - sepW;
    if (horizontal)
      view.setRight(view.right() + move);
    else
      view.setBottom(view.bottom() + move);
  }

  if (showBar) {
    const QSize sb = scrollBar->sizeHint();
    QRect bar;
    if (horizontal && lineArea == DockBottom) {
      bar = QRect(QPoint(view.left(), view.bottom() - sb.height() + 2), QPoint(view.right(), view.bottom() + 1));
      view.setBottom(bar.top() - 1);
    } else if (horizontal) {
      bar = QRect(QPoint(view.left(), view.top()), QPoint(view.right(), view.top() + sb.height() - 1));
      view.setTop(bar.bottom());
    } else if (lineArea == DockLeft) {
      bar = QRect(QPoint(view.left() - 1, view.top()), QPoint(view.left() + sb.width() - 2, view.bottom()));
      view.setLeft(bar.right() + 1);
    } else {
      bar = QRect(QPoint(view.right() - sb.width() + 1, view.top()), QPoint(view.right(), view.bottom()));
      view.setRight(bar.left() - 1);
    }
    scrollBar->setGeometry(bar);
    const int value = -scrollOffset;
    scrollBar->setPageStep(horizontal ? view.width() : view.height());
    scrollBar->setRange(0, std::max(overflow, 0));
    scrollBar->setValue(value);
  }

  // Positions.
  enum class State { Before, Leading, Scrolling, Trailing };
  State state = State::Before;
  const int viewLen = horizontal ? view.width() : view.height();
  int fixed = horizontal ? r.left() : r.top();
  int scrolling = (horizontal ? view.left() : view.top()) + (scrolled ? scrollOffset : 0);
  const int handleLen = std::max(gap, 1);
  // A rectangle from `start`, `len` long, spanning `span` across.
  const auto place = [&](int start, int len, const QRect& span) {
    return horizontal ? QRect(start, span.top(), len, span.height()) : QRect(span.left(), start, span.width(), len);
  };
  std::vector<QRect> placed(records.size());
  for (size_t k = 0; k < records.size(); ++k) {
    const LineItemInfo& info = records[k];
    const int len = along(info.hint);
    const bool fixedSize = !resizable(info, len);
    if (info.pinned) {
      if (state == State::Before)
        state = State::Leading;
      else if (state == State::Scrolling) {
        separator2 = place(fixed + viewLen, sepW, r);
        fixed += viewLen + sepW;
        state = State::Trailing;
      }
      placed[k] = place(fixed, len, r);
      if (fixedSize) {
        fixed += len + space;
      } else {
        handles.insert(info.index, place(fixed + len, handleLen, r));
        fixed += len + gap;
      }
    } else {
      if (state == State::Leading) {
        separator1 = place(fixed, sepW, r);
        fixed += sepW;
      }
      placed[k] = place(scrolling, len, view);
      if (fixedSize) {
        scrolling += len + space;
      } else {
        const QRect handle = place(scrolling + len, handleLen, view) & view;
        if (!handle.isEmpty())
          handles.insert(info.index, handle);
        scrolling += len + gap;
      }
      state = State::Scrolling;
    }
  }

  // Applying: items outside the viewport or the contents are masked, so
  // nothing shows through the pinned ends and the scroll bar.
  int flags = resizeFlags;
  if (splitterDrag)
    flags |= horizontal ? 1 : 2;
  const QRect contents = contentsRect();
  view &= contents;
  for (size_t k = 0; k < records.size(); ++k) {
    QLayoutItem* item = items.at(records[k].index);
    const QRect rect = placed[k];
    if (QWidget* w = item->widget()) {
      if (records[k].pinned) {
        if (contents.contains(rect)) {
          w->clearMask();
          w->raise();
        } else {
          w->setMask(QRegion((rect & contents).translated(-rect.topLeft())));
          w->lower();
        }
      } else if (!rect.intersects(view)) {
        w->setMask(QRegion(-1, -1, 1, 1));
        setNativeWindowVisible(w, false);
        w->lower();
      } else {
        w->setMask(QRegion((rect & view).translated(-rect.topLeft())));
        if (widgetKind(w) == DockGroups)
          for (QWidget* child : w->findChildren<QWidget*>(QString(), Qt::FindDirectChildrenOnly))
            if (child->isVisibleTo(w))
              setNativeWindowVisible(child, child->geometry().translated(w->pos()).intersects(view));
        setNativeWindowVisible(w, true);
        w->lower();
      }
    }
    // A group keeps its content's height unless the user resized the line
    // (the handle after it, or the dock).
    DockPanelGroupLayout* groupLayout = nullptr;
    if (QWidget* w = item->widget())
      groupLayout = qobject_cast<DockPanelGroupLayout*>(w->layout());
    if (groupLayout)
      groupLayout->addResizeFlags((records[k].index == dragIndex ? flags : resizeFlags) | 4);
    item->setGeometry(rect);
    if (groupLayout)
      groupLayout->clearResizeFlags();
  }

  resizeFlags = 0;
  if (floating && (flags == 0 || splitterDrag) && r.isValid() && r.height() != hint.height())
    emit FloatingDockAdjustSize();
  inSetGeometry = false;
}

fDockArea LineDockLayout::allowedAreas() const
{
  fDockArea areas = DockAllAreas;
  for (QLayoutItem* item : items)
    if (!item->isEmpty() && item->widget())
      areas &= widgetAllowedAreas(item->widget(), widgetKind(item->widget()));
  return areas;
}

void LineDockLayout::addResizeFlags(int flags)
{
  if (flags & (isHorizontal() ? 2 : 1))
    sizedByUser = true;
  resizeFlags |= flags;
  if (resizeFlags != 0)
    invalidate();
}

void LineDockLayout::setSideData(const PDockSideData& data)
{
  side = data ? data : std::make_shared<DockSideData>();
  cache.clear();
  handles.clear();
  separator1 = separator2 = QRect();
  dirty = true;
}

bool LineDockLayout::hitSplitter(const QPoint& global)
{
  if (splitterDrag)
    return true;
  if (!parentWidget())
    return false;
  const QPoint p = parentWidget()->mapFromGlobal(global);
  const int t = int(Style::scale());
  for (auto it = handles.cbegin(); it != handles.cend(); ++it) {
    // Thin handles are easier to hit; in a column only from above, where
    // the item that the handle resizes ends.
    const QRect widened = isHorizontal() ? it.value().adjusted(-t, 0, t, 0) : it.value().adjusted(0, -t, 0, 0);
    if (widened.contains(p)) {
      dragIndex = it.key();
      return true;
    }
  }
  return false;
}

bool LineDockLayout::pressSplitter(const QPoint& global)
{
  lastDragPos = global;
  if (!hitSplitter(global))
    return false;
  splitterDrag = true;
  return true;
}

void LineDockLayout::releaseSplitter()
{
  if (!splitterDrag)
    return;
  splitterDrag = false;
  dragIndex = -1;
  invalidate();
  setGeometry(placedRect);
}

bool LineDockLayout::dragSplitter(const QPoint& global)
{
  if (!splitterDrag || global == lastDragPos)
    return false;
  const bool horizontal = isHorizontal();
  QPoint p = global;
  const int d = horizontal ? p.x() - lastDragPos.x() : p.y() - lastDragPos.y();
  // Small movements add up until they pass the threshold.
  if (std::abs(d) < 4)
    return false;
  QLayoutItem* item = itemAt(dragIndex);
  if (!item || item->isEmpty())
    return false;
  const QRect g = item->geometry();
  const int current = along(g.size());
  const int wanted = current + d;
  const int limited = std::min(std::max(wanted, along(item->minimumSize())), along(item->maximumSize()));
  if (limited != wanted) {
    // The pointer stays on the handle of an item at its limit.
    p += horizontal ? QPoint(limited - wanted, 0) : QPoint(0, limited - wanted);
    QCursor::setPos(p);
  }
  if (limited == current)
    return false;
  QRect resized = g;
  if (horizontal)
    resized.setWidth(limited);
  else
    resized.setHeight(limited);
  item->setGeometry(resized);
  lastDragPos = p;
  invalidate();
  return true;
}

bool LineDockLayout::updateSplitCursor(const QPoint& global)
{
  const bool hit = hitSplitter(global);
  QWidget* parent = parentWidget();
  if (splitCursorShown && !hit) {
    if (parent)
      parent->unsetCursor();
    splitCursorShown = false;
    return false;
  }
  if (!splitCursorShown && hit) {
    splitCursorShown = true;
    if (parent)
      parent->setCursor(Style::cursor(
          isHorizontal() ? QStringLiteral("split_hor_cursor.svg") : QStringLiteral("split_ver_cursor.svg"), -1, -1,
          QSize(-1, -1)));
    return true;
  }
  return false;
}

void LineDockLayout::clearSplitCursor()
{
  if (!splitCursorShown)
    return;
  if (QWidget* parent = parentWidget())
    parent->unsetCursor();
  splitCursorShown = false;
}

void LineDockLayout::onValueChanged(int value)
{
  scrollOffset = -value;
  invalidate();
}

void LineDockLayout::onShowScrollBar()
{
  invalidate();
}

void LineDockLayout::onChildGroupTabChanged(int)
{
  // A tab chosen in a group that shows on the screen keeps the line where it
  // is; only a group scrolled wholly out of view is brought in.
  auto* w = qobject_cast<QWidget*>(sender());
  if (w && w->visibleRegion().isEmpty())
    onScrollToWidget(w);
}

void LineDockLayout::onScrollGroup()
{
  auto* group = qobject_cast<QWidget*>(sender());
  if (scrollBar->isVisible() && group && widgetKind(group) == DockGroups) {
    for (QLayoutItem* item : items)
      if (!item->isEmpty() && item->widget() == group) {
        if (auto* lineItem = dynamic_cast<LineDockLayoutItem*>(item))
          lineItem->scrollTo = true;
        break;
      }
  }
  invalidate();
}

void LineDockLayout::onScrollToWidget(const QWidget* w)
{
  if (!w)
    return;
  // Along the line: heights in a column, widths in a row.
  const bool horizontal = isHorizontal();
  const int top = horizontal ? w->x() - scrollBar->x() : w->y() - scrollBar->y();
  const int length = horizontal ? w->width() : w->height();
  const int value = scrollBar->value();
  const int page = scrollBar->pageStep();
  const int start = value + top;
  const int end = start + length;
  if (top >= 0 && end <= value + page)
    return;
  if (length > page) {
    scrollBar->setValue(start);
  } else if (top < 0) {
    scrollBar->setValue(start);
    if (end > value + page)
      scrollBar->setValue(end - page);
  } else {
    scrollBar->setValue(end - page);
  }
}

} // namespace Orbel::GUI
