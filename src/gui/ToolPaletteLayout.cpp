#include "gui/ToolPaletteLayout.h"

#include "gui/DockList.h"
#include "gui/ToolPalette.h"
#include "style/StyleIcons.h"

#include <QAction>
#include <QApplication>
#include <QLoggingCategory>
#include <QMenu>
#include <QMouseEvent>
#include <QScreen>
#include <QStyle>
#include <QWidgetAction>
#include <QWidget>

#include <algorithm>

namespace Orbel::GUI {

namespace {

ToolPaletteButton* makeButton(QAction* action, ToolPalette* palette)
{
  auto* button = new ToolPaletteButton(palette);
  button->setAutoRaise(true);
  button->setFocusPolicy(Qt::NoFocus);
  button->setIconSize(palette->iconSize());
  button->setToolButtonStyle(palette->toolButtonStyle());
  QObject::connect(palette, &ToolPalette::iconSizeChanged, button, &QToolButton::setIconSize);
  QObject::connect(palette, &ToolPalette::toolButtonStyleChanged, button, &QToolButton::setToolButtonStyle);
  button->setDefaultAction(action);
  Style::setButtonShape(button, QStringLiteral("ToolType"));
  QObject::connect(button, &QToolButton::triggered, palette, &ToolPalette::actionTriggered);
  return button;
}

QWidget* requestWidget(QWidgetAction* action, ToolPalette* palette)
{
  QWidget* w = action->requestWidget(palette);
  if (w)
    w->setAttribute(Qt::WA_LayoutUsesWidgetRect);
  return w;
}

} // namespace

ToolPaletteSeparator::ToolPaletteSeparator(int orientation, QWidget* parent) : QFrame(parent)
{
  setSizePolicy(QSizePolicy::Minimum, QSizePolicy::Minimum);
  setOrientation(Qt::Orientation(orientation));
}

void ToolPaletteSeparator::setOrientation(Qt::Orientation orientation)
{
  lineOrientation = orientation;
  setFrameStyle((orientation == Qt::Horizontal ? QFrame::VLine : QFrame::HLine) | QFrame::Plain);
}

bool ToolPaletteItem::isEmpty() const
{
  return !action || !action->isVisible();
}

ToolPaletteButtonItem::ToolPaletteButtonItem(QAction* action, ToolPalette* palette)
    : ToolPaletteItem(makeButton(action, palette), action)
{
}

ToolPaletteButtonItem::~ToolPaletteButtonItem()
{
  if (wid)
    wid->deleteLater();
}

ToolPaletteWidgetItem::ToolPaletteWidgetItem(QWidgetAction* action, ToolPalette* palette)
    : ToolPaletteItem(requestWidget(action, palette), action)
{
}

ToolPaletteWidgetItem::~ToolPaletteWidgetItem()
{
  if (wid && action)
    if (auto* widgetAction = qobject_cast<QWidgetAction*>(action.data()))
      widgetAction->releaseWidget(wid);
}

ToolPaletteSeparatorItem::ToolPaletteSeparatorItem(QAction* action, ToolPalette* palette, int orientation)
    : ToolPaletteItem(new ToolPaletteSeparator(orientation, palette), action)
{
  separator = static_cast<ToolPaletteSeparator*>(wid);
  QObject::connect(palette, &ToolPalette::orientationChanged, separator.data(), &ToolPaletteSeparator::setOrientation);
}

ToolPaletteSeparatorItem::~ToolPaletteSeparatorItem()
{
  delete separator.data();
}

int ToolPaletteSeparatorItem::extent() const
{
  QWidget* w = separator;
  QStyle* style = w ? w->style() : QApplication::style();
  return style->pixelMetric(QStyle::PM_ToolBarSeparatorExtent, nullptr, w);
}

QSize ToolPaletteSeparatorItem::sizeHint() const
{
  const bool across = separator && separator->orientation() == Qt::Horizontal;
  return across ? QSize(extent(), -1) : QSize(-1, extent());
}

QSize ToolPaletteSeparatorItem::minimumSize() const
{
  const bool across = separator && separator->orientation() == Qt::Horizontal;
  return across ? QSize(extent(), 0) : QSize(0, extent());
}

QSize ToolPaletteSeparatorItem::maximumSize() const
{
  const bool across = separator && separator->orientation() == Qt::Horizontal;
  return across ? QSize(extent(), QWIDGETSIZE_MAX) : QSize(QWIDGETSIZE_MAX, extent());
}

Qt::Orientations ToolPaletteSeparatorItem::expandingDirections() const
{
  const bool across = separator && separator->orientation() == Qt::Horizontal;
  return across ? Qt::Vertical : Qt::Horizontal;
}

ToolPaletteButton::ToolPaletteButton(QWidget* parent) : QToolButton(parent)
{
  setMinimumSize(29, 29);
  Style::setButtonShape(this, QStringLiteral("ToolType"));
  // The menu opens on a held press, not through QToolButton's own
  // handling.
  disconnect(this, &QAbstractButton::pressed, nullptr, nullptr);
  connect(this, &QAbstractButton::pressed, this, &ToolPaletteButton::onButtonPressed);
}

void ToolPaletteButton::setDefaultAction(QAction* action)
{
  if (QAction* previous = defaultAction())
    if (QMenu* menu = previous->menu())
      disconnect(menu, &QMenu::triggered, this, &ToolPaletteButton::onMenuTriggered);
  QToolButton::setDefaultAction(action);
  if (action)
    if (QMenu* menu = action->menu())
      connect(menu, &QMenu::triggered, this, &ToolPaletteButton::onMenuTriggered);
}

void ToolPaletteButton::onButtonPressed()
{
  QAction* action = defaultAction();
  if (!action || !action->menu() || popupMode() == QToolButton::MenuButtonPopup)
    return;
  const int delay = style()->styleHint(QStyle::SH_ToolButton_PopupDelay, nullptr, this);
  if (popupMode() == QToolButton::DelayedPopup && popupTimerId == 0 && delay > 0)
    popupTimerId = startTimer(delay, Qt::CoarseTimer);
  else if (delay == 0 || popupMode() == QToolButton::InstantPopup)
    showMenu();
}

void ToolPaletteButton::timerEvent(QTimerEvent* e)
{
  if (e->timerId() != popupTimerId || popupTimerId == 0) {
    QToolButton::timerEvent(e);
    return;
  }
  killTimer(popupTimerId);
  popupTimerId = 0;
  if (isDown())
    showMenu();
}

void ToolPaletteButton::mousePressEvent(QMouseEvent* e)
{
  if (e->button() == Qt::LeftButton && popupMode() == QToolButton::MenuButtonPopup) {
    if (defaultAction() && defaultAction()->menu())
      showMenu();
    return;
  }
  QAbstractButton::mousePressEvent(e);
}

void ToolPaletteButton::onMenuTriggered(QAction* action)
{
  if (action)
    emit triggered(action);
}

void ToolPaletteButton::onUpdateButtonDown()
{
  if (isDown())
    setDown(false);
}

QPoint ToolPaletteButton::menuPosition(const QSize& s) const
{
  auto* palette = qobject_cast<ToolPalette*>(parentWidget());
  const bool vertical = palette && !palette->paletteLayout()->isHorizontal();
  const bool rightToLeft = layoutDirection() == Qt::RightToLeft;
  const QRect r = rect();
  QScreen* screen = QGuiApplication::screenAt(mapToGlobal(QPoint(0, 0)));
  if (!screen)
    screen = QGuiApplication::primaryScreen();
  const QRect S = screen->availableGeometry();
  QPoint point;
  int x = 0;
  if (!vertical) {
    const bool below = mapToGlobal(QPoint(0, r.bottom())).y() + s.height() <= S.bottom();
    if (!rightToLeft) {
      point = below ? mapToGlobal(QPoint(0, r.bottom())) : mapToGlobal(QPoint(0, -s.height()));
      x = point.x();
    } else {
      point = below ? mapToGlobal(QPoint(r.right(), r.bottom())) : mapToGlobal(QPoint(r.right(), -s.height()));
      x = point.x() - s.width();
    }
  } else if (!rightToLeft) {
    const bool beside = mapToGlobal(QPoint(r.right(), 0)).x() + s.width() <= S.right();
    point = beside ? mapToGlobal(QPoint(r.right(), 0)) : mapToGlobal(QPoint(-s.width(), 0));
    x = point.x();
  } else if (mapToGlobal(QPoint(0, 0)).x() - s.width() <= S.left()) {
    point = mapToGlobal(QPoint(r.right(), 0));
    x = point.x();
  } else {
    point = mapToGlobal(QPoint(0, 0));
    x = point.x() - s.width();
  }
  x = std::max(S.left(), std::min(x, S.right() - s.width()));
  return QPoint(x, point.y() + 1);
}

void ToolPaletteButton::showMenu()
{
  QMenu* menu = defaultAction() ? defaultAction()->menu() : nullptr;
  if (!menu)
    return;
  const QPoint at = menuPosition(menu->sizeHint());
  const QMetaObject::Connection hidden = connect(menu, &QMenu::aboutToHide, this, &ToolPaletteButton::onUpdateButtonDown);
  menu->exec(at);
  disconnect(hidden);
}

ToolPaletteLayout::ToolPaletteLayout(ToolPalette* palette) : QLayout(palette)
{
  setContentsMargins(0, 0, 0, 0);
  setSizeConstraint(QLayout::SetMinAndMaxSize);
  setSpacing(1);
  const int s = palette->style()->pixelMetric(QStyle::PM_ToolBarIconSize, nullptr, palette);
  icons = QSize(s, s);
}

ToolPaletteLayout::~ToolPaletteLayout()
{
  while (!items.isEmpty())
    delete items.takeFirst();
}

ToolPalette* ToolPaletteLayout::palette() const
{
  return static_cast<ToolPalette*>(parentWidget());
}

void ToolPaletteLayout::addItem(QLayoutItem*)
{
  qWarning("ToolPaletteLayout::addItem(): please use addAction() instead");
}

void ToolPaletteLayout::insertAction(int index, QAction* action)
{
  if (!action)
    return;
  QLayoutItem* item = nullptr;
  if (auto* widgetAction = qobject_cast<QWidgetAction*>(action))
    item = new ToolPaletteWidgetItem(widgetAction, palette());
  else if (action->isSeparator())
    item = new ToolPaletteSeparatorItem(action, palette(), lineOrientation);
  else
    item = new ToolPaletteButtonItem(action, palette());
  items.insert(int(std::min<unsigned>(unsigned(index), unsigned(items.size()))), item);
}

QLayoutItem* ToolPaletteLayout::itemAt(int index) const
{
  return index >= 0 && index < items.size() ? items.at(index) : nullptr;
}

QLayoutItem* ToolPaletteLayout::takeAt(int index)
{
  if (unsigned(index) >= unsigned(items.size()))
    return nullptr;
  QLayoutItem* item = items.takeAt(index);
  if (auto* paletteItem = dynamic_cast<ToolPaletteItem*>(item)) {
    QWidget* w = paletteItem->widget();
    if (auto* widgetAction = qobject_cast<QWidgetAction*>(paletteItem->action.data())) {
      if (w)
        widgetAction->releaseWidget(w);
    } else if (w) {
      w->hide();
      w->deleteLater();
    }
  }
  invalidate();
  return item;
}

int ToolPaletteLayout::count() const
{
  return items.size();
}

Qt::Orientations ToolPaletteLayout::expandingDirections() const
{
  return Qt::Orientations(lineOrientation);
}

void ToolPaletteLayout::invalidate()
{
  dirty = true;
  QLayout::invalidate();
}

int ToolPaletteLayout::handleExtent() const
{
  if (!movable || !DockList::dockDragEnabled())
    return 0;
  QWidget* w = parentWidget();
  return w ? w->style()->pixelMetric(QStyle::PM_ToolBarHandleExtent, nullptr, w) : 0;
}

void ToolPaletteLayout::updateCache() const
{
  if (!dirty)
    return;
  const bool horizontal = isHorizontal();
  const int e = handleExtent();
  QMargins m = contentsMargins();
  if (e > 0) {
    if (horizontal)
      m.setLeft(m.left() + e + spacing());
    else
      m.setTop(m.top() + e + spacing());
  }
  std::vector<ItemRecord> records;
  int minAlong = 0, hintAlong = 0, minAcross = 0, hintAcross = 0;
  for (int i = 0; i < items.size(); ++i) {
    QLayoutItem* item = items.at(i);
    if (item->isEmpty())
      continue;
    ItemRecord record;
    record.min = item->minimumSize();
    record.hint = item->sizeHint();
    record.max = item->maximumSize();
    const auto along = [horizontal](const QSize& s) { return horizontal ? s.width() : s.height(); };
    const auto across = [horizontal](const QSize& s) { return horizontal ? s.height() : s.width(); };
    record.stretch = (along(record.hint) < along(record.max) || along(record.hint) > along(record.min)) &&
                     (item->expandingDirections() & (horizontal ? Qt::Horizontal : Qt::Vertical));
    minAlong += along(record.min);
    hintAlong += along(record.hint);
    // Counted after every item but the last in the list, shown or not.
    if (i + 1 < items.size()) {
      minAlong += spacing();
      hintAlong += spacing();
    }
    minAcross = std::max(minAcross, across(record.min));
    hintAcross = std::max(hintAcross, across(record.hint));
    records.push_back(record);
  }
  const int mh = m.left() + m.right();
  const int mv = m.top() + m.bottom();
  const QSize minimum = horizontal ? QSize(minAlong + mh, minAcross + mv) : QSize(minAcross + mh, minAlong + mv);
  QSize maximum = horizontal ? QSize(QWIDGETSIZE_MAX, minimum.height()) : QSize(minimum.width(), QWIDGETSIZE_MAX);
  maximum = maximum.boundedTo(QSize(QWIDGETSIZE_MAX, QWIDGETSIZE_MAX)).expandedTo(minimum);
  QSize hint = horizontal ? QSize(hintAlong + mh, hintAcross + mv) : QSize(hintAcross + mh, hintAlong + mv);
  hint = hint.expandedTo(minimum).boundedTo(maximum);
  cachedMinimumSize = minimum;
  cachedMaximumSize = maximum;
  cachedSizeHint = hint;
  itemRecords = records;
  dirty = false;
}

QSize ToolPaletteLayout::sizeHint() const
{
  updateCache();
  return cachedSizeHint;
}

QSize ToolPaletteLayout::minimumSize() const
{
  updateCache();
  return cachedMinimumSize;
}

QSize ToolPaletteLayout::maximumSize() const
{
  updateCache();
  return cachedMaximumSize;
}

void ToolPaletteLayout::setGeometry(const QRect& rect)
{
  if (!dirty && rect == geometry())
    return;
  QLayout::setGeometry(rect);
  updateCache();
  const bool horizontal = isHorizontal();
  const QRect cr = contentsRect();
  const int e = handleExtent();
  int extra = horizontal ? cr.width() - cachedSizeHint.width() : cr.height() - cachedSizeHint.height();
  int stretching = 0;
  if (extra <= 0)
    extra = 0;
  else
    for (const ItemRecord& record : itemRecords)
      stretching += record.stretch ? 1 : 0;

  int p = (horizontal ? cr.left() : cr.top()) + (e > 0 ? e + spacing() : 0);
  std::vector<QRect> rects;
  for (const ItemRecord& record : itemRecords) {
    // Along the line: w and the hint's width; across: h (horizontal shown).
    const QSize hint = horizontal ? record.hint : record.hint.transposed();
    const QSize mn = horizontal ? record.min : record.min.transposed();
    const QSize mx = horizontal ? record.max : record.max.transposed();
    const int crAcross = horizontal ? cr.height() : cr.width();
    const int crAcrossStart = horizontal ? cr.top() : cr.left();
    int w = hint.width();
    const int h = hint.height() < 0 ? crAcross : hint.height();
    if (extra > 0 && record.stretch && stretching > 0) {
      const int share = extra / stretching;
      int add = std::min(mx.width() - w, share);
      add = std::max(add, mn.width() - w);
      w += add;
      extra -= add;
      --stretching;
    }
    const int y = crAcrossStart + std::max(0, crAcross - h) / 2;
    rects.push_back(horizontal ? QRect(p, y, w, h) : QRect(y, p, h, w));
    p += w + spacing();
  }

  QList<QWidget*> toShow, toHide;
  size_t next = 0;
  for (QLayoutItem* item : qAsConst(items)) {
    QWidget* w = item->widget();
    if (!item->isEmpty()) {
      if (next < rects.size())
        item->setGeometry(rects[next++]);
      if (w && w->isHidden())
        toShow.append(w);
    } else if (w && !w->isHidden()) {
      toHide.append(w);
    }
  }
  for (QWidget* w : qAsConst(toShow))
    w->show();
  for (QWidget* w : qAsConst(toHide))
    w->hide();
}

bool ToolPaletteLayout::mousePress(QMouseEvent* e)
{
  if (e->button() == Qt::LeftButton && handleExtent() > 0 && palette()->isOnHandle(e->globalPos())) {
    dragAnchor = std::make_unique<QPoint>(e->globalPos());
    return true;
  }
  dragAnchor.reset();
  return false;
}

bool ToolPaletteLayout::mouseMove(QMouseEvent* e)
{
  if (!(e->buttons() & Qt::LeftButton) || !dragAnchor)
    return false;
  const QPoint anchor = *dragAnchor;
  if ((e->globalPos() - anchor).manhattanLength() < 26)
    return false;
  dragAnchor.reset();
  palette()->tearOff(anchor, e->globalPos());
  return true;
}

} // namespace Orbel::GUI
