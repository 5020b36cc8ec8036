#include "gui/FlowLayout.h"

#include <QApplication>
#include <QWidget>

#include <algorithm>

FlowLayout::FlowLayout(int margin, int hSpacing, int vSpacing) : hSpace(hSpacing), vSpace(vSpacing)
{
  setContentsMargins(margin, margin, margin, margin);
}

FlowLayout::~FlowLayout()
{
  while (QLayoutItem* item = takeAt(0))
    delete item;
}

void FlowLayout::addItem(QLayoutItem* item)
{
  itemList.append(item);
}

int FlowLayout::count() const
{
  return itemList.size();
}

QLayoutItem* FlowLayout::itemAt(int index) const
{
  return index >= 0 && index < itemList.size() ? itemList.at(index) : nullptr;
}

QLayoutItem* FlowLayout::takeAt(int index)
{
  return index >= 0 && index < itemList.size() ? itemList.takeAt(index) : nullptr;
}

Qt::Orientations FlowLayout::expandingDirections() const
{
  return {};
}

bool FlowLayout::hasHeightForWidth() const
{
  return true;
}

int FlowLayout::heightForWidth(int width) const
{
  return doLayout(QRect(0, 0, width, 0), true).height();
}

QSize FlowLayout::minimumSize() const
{
  // -1 x -1 for no items, as the largest of nothing.
  QSize size(-1, -1);
  for (QLayoutItem* item : itemList)
    size = size.expandedTo(item->minimumSize());
  const QMargins m = contentsMargins();
  return size + QSize(m.left() + m.right(), m.top() + m.bottom());
}

QSize FlowLayout::maximumSize() const
{
  return sizeHint();
}

QSize FlowLayout::sizeHint() const
{
  // Everything in one row.
  const int spacing = hSpace >= 0 ? hSpace : parentSpacing(QStyle::PM_LayoutHorizontalSpacing);
  int width = 0;
  int height = 0;
  for (QLayoutItem* item : itemList) {
    const QSize s = item->minimumSize();
    if (s.width() >= 0 && s.height() >= 0) {
      width += s.width();
      height = std::max(height, s.height());
    }
    if (spacing >= 1)
      width += spacing;
  }
  const QMargins m = contentsMargins();
  return QSize(width + m.left() + m.right(), height + m.top() + m.bottom());
}

void FlowLayout::setGeometry(const QRect& rect)
{
  QLayout::setGeometry(rect);
  const QSize content = doLayout(rect, true);

  // Shrink the rectangle to the block of rows where the alignment puts it.
  QRect r = rect;
  const int fw = rect.width() - content.width();
  if (flowAlignment & Qt::AlignLeft)
    r.setRight(r.right() - fw);
  else if (flowAlignment & Qt::AlignRight)
    r.setLeft(r.left() + fw);
  else if (flowAlignment & Qt::AlignHCenter) {
    r.setLeft(r.left() + fw / 2);
    r.setRight(r.right() - fw / 2);
  }
  const int fh = std::max(0, rect.height() - content.height());
  if (flowAlignment & Qt::AlignTop)
    r.setBottom(r.bottom() - fh);
  else if (flowAlignment & Qt::AlignBottom)
    r.setTop(r.top() + fh);
  else if (flowAlignment & Qt::AlignVCenter) {
    r.setTop(r.top() + fh / 2);
    r.setBottom(r.bottom() - fh / 2);
  }
  doLayout(r, false);
}

int FlowLayout::parentSpacing(QStyle::PixelMetric metric) const
{
  QObject* p = parent();
  if (!p)
    return -1;
  if (p->isWidgetType()) {
    auto* w = static_cast<QWidget*>(p);
    return w->style()->pixelMetric(metric, nullptr, w);
  }
  return static_cast<QLayout*>(p)->spacing();
}

int FlowLayout::smartSpacing(int given, QStyle::PixelMetric metric, Qt::Orientation orientation,
                             QLayoutItem* item) const
{
  if (given >= 0)
    return given;
  const int fromParent = parentSpacing(metric);
  if (fromParent != -1)
    return fromParent;
  // A spacer or nested layout has no widget of its own: ask the application's style.
  const QWidget* w = item->widget();
  const QStyle* style = w ? w->style() : QApplication::style();
  return style->layoutSpacing(QSizePolicy::PushButton, QSizePolicy::PushButton, orientation);
}

int FlowLayout::horizontalSpacing(QLayoutItem* item) const
{
  return smartSpacing(hSpace, QStyle::PM_LayoutHorizontalSpacing, Qt::Horizontal, item);
}

int FlowLayout::verticalSpacing(QLayoutItem* item) const
{
  return smartSpacing(vSpace, QStyle::PM_LayoutVerticalSpacing, Qt::Vertical, item);
}

QSize FlowLayout::doLayout(const QRect& rect, bool measureOnly) const
{
  const QMargins m = contentsMargins();
  const int left = rect.x() + m.left();
  const int top = rect.y() + m.top();
  const int right = rect.right() - m.right(); // inclusive
  const int height = rect.bottom() - m.bottom() - top + 1;

  // One walk over the items; squeeze pulls each new row up by that much.
  struct Walk
  {
    int y = 0;
    int lineHeight = 0;
    int rows = 1;
    int reach = 0;
  };
  auto walk = [&](int squeeze, bool place) {
    Walk w;
    int x = left;
    w.y = top;
    for (QLayoutItem* item : itemList) {
      const QSize s = item->sizeHint();
      int end = x + s.width();
      if (end > right + 1 && w.lineHeight > 0) {
        w.y += w.lineHeight + verticalSpacing(item) - squeeze;
        x = left;
        end = x + s.width();
        ++w.rows;
        w.lineHeight = 0;
      }
      if (place)
        item->setGeometry(QRect(QPoint(x, w.y), s));
      w.lineHeight = std::max(w.lineHeight, s.height());
      w.reach = std::max(w.reach, end);
      x = end + horizontalSpacing(item);
    }
    return w;
  };

  const Walk first = walk(0, false);
  const QSize size(first.reach - rect.left() + m.right(), first.y + first.lineHeight - rect.top() + m.bottom());
  if (measureOnly)
    return size;

  const int overflow = (first.y + first.lineHeight - top) - height;
  const int squeeze = overflow > 0 && first.rows >= 2 ? overflow / (first.rows - 1) : 0;
  walk(squeeze, true);
  return size;
}
