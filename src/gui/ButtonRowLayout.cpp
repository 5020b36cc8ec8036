#include "gui/ButtonRowLayout.h"

#include <algorithm>

namespace Orbel::GUI {

ButtonRowLayout::ButtonRowLayout(QWidget* parent) : QLayout(parent) {}

ButtonRowLayout::~ButtonRowLayout()
{
  while (QLayoutItem* item = takeAt(0))
    delete item;
}

void ButtonRowLayout::addItem(QLayoutItem* item)
{
  itemList.append(item);
  invalidate();
}

QLayoutItem* ButtonRowLayout::itemAt(int index) const
{
  return index >= 0 && index < itemList.size() ? itemList.at(index) : nullptr;
}

QLayoutItem* ButtonRowLayout::takeAt(int index)
{
  if (index < 0 || index >= itemList.size())
    return nullptr;
  QLayoutItem* item = itemList.takeAt(index);
  invalidate();
  return item;
}

int ButtonRowLayout::count() const
{
  return itemList.size();
}

Qt::Orientations ButtonRowLayout::expandingDirections() const
{
  return Qt::Horizontal;
}

QList<QLayoutItem*> ButtonRowLayout::shown() const
{
  QList<QLayoutItem*> list;
  for (QLayoutItem* item : itemList)
    if (!item->isEmpty())
      list.append(item);
  return list;
}

int ButtonRowLayout::lineWidth() const
{
  const QList<QLayoutItem*> items = shown();
  int width = 0;
  for (const QLayoutItem* item : items)
    width += item->sizeHint().width();
  return width + std::max(int(items.size()) - 1, 0) * std::max(spacing(), 0);
}

int ButtonRowLayout::stackHeight() const
{
  const QList<QLayoutItem*> items = shown();
  int height = 0;
  for (const QLayoutItem* item : items)
    height += item->sizeHint().height();
  return height + std::max(int(items.size()) - 1, 0) * contentsMargins().top();
}

bool ButtonRowLayout::fitsInOneLine(int width) const
{
  const QMargins m = contentsMargins();
  return lineWidth() <= width - m.left() - m.right();
}

QSize ButtonRowLayout::sizeHint() const
{
  int height = 0;
  for (const QLayoutItem* item : shown())
    height = std::max(height, item->sizeHint().height());
  const QMargins m = contentsMargins();
  return QSize(lineWidth() + m.left() + m.right(), height + m.top() + m.bottom());
}

QSize ButtonRowLayout::minimumSize() const
{
  int width = 0;
  int height = 0;
  for (const QLayoutItem* item : shown()) {
    width = std::max(width, std::max(item->minimumSize().width(), item->sizeHint().width()));
    height = std::max(height, item->sizeHint().height());
  }
  const QMargins m = contentsMargins();
  return QSize(width + m.left() + m.right(), height + m.top() + m.bottom());
}

bool ButtonRowLayout::hasHeightForWidth() const
{
  return true;
}

int ButtonRowLayout::heightForWidth(int width) const
{
  if (fitsInOneLine(width))
    return sizeHint().height();
  const QMargins m = contentsMargins();
  return stackHeight() + m.top() + m.bottom();
}

void ButtonRowLayout::setGeometry(const QRect& rect)
{
  QLayout::setGeometry(rect);
  const QRect r = rect.marginsRemoved(contentsMargins());
  const QList<QLayoutItem*> items = shown();
  if (items.isEmpty())
    return;
  if (fitsInOneLine(rect.width())) {
    // Equal free space before, between and after the items; the remainder
    // goes to the first gaps.
    const int free = r.width() - lineWidth();
    const int gaps = int(items.size()) + 1;
    int x = r.left();
    for (int i = 0; i < items.size(); ++i) {
      x += free / gaps + (i < free % gaps ? 1 : 0);
      const QSize s = items[i]->sizeHint();
      items[i]->setGeometry(QRect(QPoint(x, r.top() + (r.height() - s.height()) / 2), s));
      x += s.width() + std::max(spacing(), 0);
    }
    return;
  }
  int y = r.top();
  for (QLayoutItem* item : items) {
    const QSize s = item->sizeHint();
    const int width = std::min(s.width(), r.width());
    item->setGeometry(QRect(r.left() + (r.width() - width) / 2, y, width, s.height()));
    y += s.height() + contentsMargins().top();
  }
}

} // namespace Orbel::GUI
