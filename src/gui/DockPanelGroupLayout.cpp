#include "gui/DockPanelGroupLayout.h"

#include "gui/DockList.h"
#include "gui/DockPanel.h"
#include "gui/DockPanelGroup.h"
#include "gui/FloatingDock.h"
#include "gui/LineDock.h"
#include "gui/NativeReparent.h"
#include "gui/TabBar.h"
#include "style/StyleIcons.h"

#include <QAbstractButton>
#include <QApplication>
#include <QScreen>
#include <QHoverEvent>
#include <QMenu>
#include <QMouseEvent>
#include <QSignalBlocker>
#include <QStatusTipEvent>
#include <QStyle>
#include <QToolButton>
#include <QWidget>

#include <algorithm>

namespace Orbel::GUI {

namespace {

bool counts(const QWidget* w)
{
  return w && !w->isHidden();
}

} // namespace

QSize DockPanelItem::sizeHint() const
{
  return panel->savedSize();
}

QSize DockPanelItem::minimumSize() const
{
  QWidget* w = panel->widget();
  if (!w)
    return QSize(0, 0);
  // A minimum set on the panel is a floor, not a licence to squeeze its
  // controls: a row whose texts a language makes wider still gets its room.
  const QSize set = w->minimumSize();
  const QSize hint = w->minimumSizeHint();
  const int width = std::max(set.width(), hint.width());
  const int height = set.height() > 0 ? set.height() : hint.height();
  if (width < 0 || height < 0)
    return QSize(0, 0);
  return QSize(width, height);
}

QSize DockPanelItem::maximumSize() const
{
  QWidget* w = panel->widget();
  return w ? w->maximumSize() : QSize(0, 0);
}

Qt::Orientations DockPanelItem::expandingDirections() const
{
  return Qt::Vertical;
}

void DockPanelItem::setGeometry(const QRect& r)
{
  if (QWidget* w = panel->widget())
    w->setGeometry(r);
}

QRect DockPanelItem::geometry() const
{
  QWidget* w = panel->widget();
  return w ? w->geometry() : QRect();
}

bool DockPanelItem::isEmpty() const
{
  return !panel->widget();
}

QWidget* DockPanelItem::widget()
{
  return panel->widget();
}

DockPanelGroupLayout::DockPanelGroupLayout(DockPanelGroup* group)
    : QLayout(group), bar(new TabBar(group)), closeBtn(new QToolButton(group)), expanderBtn(new QToolButton(group)),
      menuBtn(new QToolButton(group))
{
  setSizeConstraint(QLayout::SetMaximumSize);

  closeBtn->setAutoRaise(true);
  Style::setButtonIcon(closeBtn, QStringLiteral("Docking/close"), QStringLiteral("None"), QSize(-1, -1));
  closeBtn->setEnabled(false);
  connect(closeBtn, &QToolButton::clicked, this, &DockPanelGroupLayout::buttonCloseClick);

  expanderBtn->setAutoRaise(true);
  expanderBtn->setCheckable(true);
  Style::setButtonIcon(expanderBtn, QStringLiteral("Docking/expander"), QStringLiteral("None"), QSize(-1, -1));
  expanderBtn->setChecked(true);
  connect(expanderBtn, &QToolButton::toggled, this, &DockPanelGroupLayout::buttonMinimizeClick);

  menuBtn->setAutoRaise(true);
  Style::setButtonIcon(menuBtn, QStringLiteral("Docking/menu_c"), QStringLiteral("None"), QSize(-1, -1));
  menuBtn->setEnabled(false);
  connect(menuBtn, &QToolButton::clicked, this, &DockPanelGroupLayout::buttonMenuClick);

  bar->setDrawBase(true);
  bar->setExpanding(false);
  bar->setUsesScrollButtons(false);
  bar->setElideMode(Qt::ElideRight);
  bar->setSizePolicy(QSizePolicy::Maximum, QSizePolicy::Maximum);
  bar->setAttribute(Qt::WA_TransparentForMouseEvents);
  QFont font = bar->font();
  font.setWeight(75);
  bar->setFont(font);
  bar->installEventFilter(this);
  connect(bar, &QTabBar::currentChanged, this, &DockPanelGroupLayout::currentTabChanged);
  connect(bar, &QTabBar::tabMoved, this, &DockPanelGroupLayout::tabMoved);
  connect(bar, &QTabBar::tabCloseRequested, this, &DockPanelGroupLayout::onCloseTab);
}

DockPanelGroupLayout::~DockPanelGroupLayout()
{
  // Neither the panels nor their widgets belong to the layout.
  while (!items.isEmpty())
    delete items.takeFirst();
  tabs.clear();
}

DockPanelGroup* DockPanelGroupLayout::group() const
{
  return static_cast<DockPanelGroup*>(parentWidget());
}

int DockPanelGroupLayout::itemIndexOf(const DockPanel* panel) const
{
  for (int i = 0; i < items.size(); ++i)
    if (auto* item = dynamic_cast<DockPanelItem*>(items.at(i)); item && item->panel == panel)
      return i;
  return -1;
}

DockPanel* DockPanelGroupLayout::panelAt(int index) const
{
  if (index < 0 || index >= items.size())
    return nullptr;
  auto* item = dynamic_cast<DockPanelItem*>(items.at(index));
  return item ? item->panel : nullptr;
}

DockPanel* DockPanelGroupLayout::tabPanel(int i) const
{
  return i >= 0 && i < tabs.size() ? tabs.at(i)->panel : nullptr;
}

DockPanelItem* DockPanelGroupLayout::currentItem() const
{
  return current >= 0 && current < tabs.size() ? tabs.at(current) : nullptr;
}

bool DockPanelGroupLayout::isExpanded() const
{
  return expanderBtn->isHidden() || expanderBtn->isChecked();
}

void DockPanelGroupLayout::setPinButton(QAbstractButton* button)
{
  if (pinBtn)
    disconnect(pinBtn, &QAbstractButton::toggled, this, &DockPanelGroupLayout::buttonPinnedClick);
  pinBtn = button;
  if (pinBtn) {
    pinBtn->setParent(group());
    pinBtn->setCheckable(true);
    connect(pinBtn, &QAbstractButton::toggled, this, &DockPanelGroupLayout::buttonPinnedClick);
  }
  invalidate();
}

std::optional<QPoint> DockPanelGroupLayout::takePressPoint()
{
  std::optional<QPoint> p = pressPoint;
  pressPoint.reset();
  return p;
}

int DockPanelGroupLayout::insertPanel(int index, DockPanel* panel)
{
  if (!panel)
    return -1;
  if (QWidget* w = panel->widget()) {
    w->hide();
    reparentNative(w, group());
  }
  const int at = int(std::min<unsigned>(unsigned(index), unsigned(items.size())));
  items.insert(at, new DockPanelItem(panel));
  panel->panelGroup = group();
  if (panel->widget() && panel->visible)
    showTab(panel);
  return at;
}

void DockPanelGroupLayout::updateTabBarState()
{
  // A single tab is drawn as the header's title; presses then reach the
  // group itself.
  bar->setAttribute(Qt::WA_TransparentForMouseEvents, tabs.size() == 1);
  bar->setVisible(tabs.size() > 1 && headerShown());
}

bool DockPanelGroupLayout::headerShown() const
{
  for (const DockPanelItem* tabbed : qAsConst(tabs))
    if (tabbed->panel->tabShown)
      return true;
  return tabs.isEmpty();
}

void DockPanelGroupLayout::headerChanged()
{
  updateTabBarState();
  invalidate();
  group()->update();
}

QSize DockPanelGroupLayout::contentOnly(QSize (DockPanelItem::*size)() const) const
{
  const QMargins m = contentsMargins();
  DockPanelItem* item = currentItem();
  const QSize s = item ? (item->*size)() : QSize(0, 0);
  return QSize(int(std::min<qint64>(qint64(s.width()) + m.left() + m.right(), QWIDGETSIZE_MAX)),
               int(std::min<qint64>(qint64(s.height()) + m.top() + m.bottom(), QWIDGETSIZE_MAX)));
}

void DockPanelGroupLayout::placeWithoutHeader(const QRect& r)
{
  for (QWidget* w : {static_cast<QWidget*>(bar), static_cast<QWidget*>(closeBtn),
                     static_cast<QWidget*>(expanderBtn), static_cast<QWidget*>(menuBtn),
                     static_cast<QWidget*>(pinBtn)})
    if (w && !w->isHidden())
      w->hide();
  DockPanelItem* item = currentItem();
  QWidget* w = item ? item->widget() : nullptr;
  if (!w)
    return;
  if (w->isHidden()) {
    // Placed by the next pass, as with a header.
    w->show();
    return;
  }
  // Without an expander the group cannot stay collapsed.
  const QSize mx = item->maximumSize();
  const QRect inner = r.marginsRemoved(contentsMargins());
  item->setGeometry(QRect(inner.topLeft(), QSize(std::min(inner.width(), mx.width()),
                                                 std::min(inner.height(), mx.height()))));
}

void DockPanelGroupLayout::showTab(DockPanel* panel)
{
  if (!panel || !panel->widget())
    return;
  QList<DockPanelItem*> updated;
  int k = 0;
  for (QLayoutItem* layoutItem : qAsConst(items)) {
    auto* item = dynamic_cast<DockPanelItem*>(layoutItem);
    if (!item)
      continue;
    if (tabs.contains(item)) {
      updated.append(item);
      ++k;
    } else if (item->panel == panel) {
      panel->visible = true;
      updated.append(item);
      // The tab bar reports its first tab while the old list is still in
      // place, which changes nothing.
      bar->insertTab(k, panel->icon, panel->title());
      // As unsigned, so that no current tab (-1) becomes the first one.
      if (unsigned(current) >= unsigned(k))
        ++current;
    }
  }
  tabs = updated;
  updateTabBarState();
  group()->setVisible(!tabs.isEmpty());
  invalidate();
  if (auto* line = qobject_cast<LineDock*>(group()->parentWidget()))
    line->show();
}

void DockPanelGroupLayout::hideTab(DockPanel* panel)
{
  const int index = itemIndexOf(panel);
  const int b = index < 0 ? -1 : tabs.indexOf(static_cast<DockPanelItem*>(items.at(index)));
  if (b < 0)
    return;
  if (b == current) {
    if (QWidget* w = panel->widget())
      w->hide();
    current = -1;
  } else if (b < current) {
    --current;
  }
  tabs.removeAt(b);
  bar->removeTab(b);
  updateTabBarState();
  if (tabs.isEmpty())
    group()->hide();
}

void DockPanelGroupLayout::removePanel(DockPanel* panel)
{
  const int index = itemIndexOf(panel);
  if (index < 0)
    return;
  delete takeAt(index);
}

DockPanel* DockPanelGroupLayout::takePanelAt(int index)
{
  DockPanel* panel = panelAt(index);
  if (!panel)
    return nullptr;
  delete takeAt(index);
  return panel;
}

QLayoutItem* DockPanelGroupLayout::takeAt(int index)
{
  if (index < 0 || index >= items.size())
    return nullptr;
  auto* item = dynamic_cast<DockPanelItem*>(items.at(index));
  if (item && tabs.contains(item))
    hideTab(item->panel);
  // The item leaves the list before its widget leaves the group: losing a
  // child makes QLayout look for the child's item again.
  QLayoutItem* taken = items.takeAt(index);
  if (item) {
    item->panel->panelGroup = nullptr;
    if (QWidget* w = item->panel->widget())
      w->setParent(nullptr);
  } else if (QWidget* w = taken->widget(); w && group()->children().contains(w)) {
    w->setParent(nullptr);
  }
  invalidate();
  return taken;
}

void DockPanelGroupLayout::setCurrentPanel(DockPanel* panel)
{
  const int index = itemIndexOf(panel);
  if (index < 0)
    return;
  auto* item = static_cast<DockPanelItem*>(items.at(index));
  if (!tabs.contains(item))
    showTab(panel);
  currentTabChanged(tabs.indexOf(item));
}

void DockPanelGroupLayout::setTabText(int itemIndex, const QString& text)
{
  if (itemIndex < 0 || itemIndex >= items.size())
    return;
  auto* item = dynamic_cast<DockPanelItem*>(items.at(itemIndex));
  const int t = item ? tabs.indexOf(item) : -1;
  bar->setTabText(t, text);
  group()->update();
}

void DockPanelGroupLayout::currentTabChanged(int index)
{
  if (tabs.isEmpty())
    return;
  QWidget* old = current >= 0 && current < tabs.size() ? tabs.at(current)->panel->widget() : nullptr;
  if (index < 0 || index >= tabs.size())
    return;
  QWidget* now = tabs.at(index)->panel->widget();
  if (!now || now == old)
    return;
  if (old) {
    old->clearFocus();
    old->hide();
  }
  current = index;
  {
    const QSignalBlocker blocker(bar);
    bar->setCurrentIndex(index);
  }
  // Switching tabs always expands a collapsed group.
  expanderBtn->setChecked(true);
  emit currentChanged(index);
}

void DockPanelGroupLayout::tabMoved(int from, int to)
{
  // Both looked up in the tab list as it was before the move.
  const int f = from >= 0 && from < tabs.size() ? items.indexOf(tabs.at(from)) : -1;
  const int h = to >= 0 && to < tabs.size() ? items.indexOf(tabs.at(to)) : -1;
  if (f >= 0 && h >= 0)
    items.move(f, h);
  QList<DockPanelItem*> updated;
  for (QLayoutItem* item : qAsConst(items))
    if (auto* panelItem = dynamic_cast<DockPanelItem*>(item); panelItem && tabs.contains(panelItem))
      updated.append(panelItem);
  tabs = updated;
  if (current == to)
    current = from;
}

void DockPanelGroupLayout::onCloseTab(int index)
{
  if (index < 0 || index >= tabs.size())
    return;
  DockPanel* panel = tabs.at(index)->panel;
  panel->setVisible(false);
  emit panel->hidden_by_close();
}

void DockPanelGroupLayout::buttonCloseClick()
{
  if (current >= 0)
    onCloseTab(current);
}

void DockPanelGroupLayout::buttonMinimizeClick(bool)
{
  // Collapsed, the maximum is the header alone.
  if (!tabs.isEmpty())
    group()->setMaximumSize(maximumSize());
}

void DockPanelGroupLayout::buttonMenuClick()
{
  DockPanelItem* item = currentItem();
  QMenu* menu = item ? item->panel->menu : nullptr;
  if (!menu)
    return;
  const QSize s = menu->sizeHint();
  QRect r(group()->mapToGlobal(menuBtn->pos() + QPoint(0, menuBtn->height())), s);
  const QRect available = QGuiApplication::primaryScreen()->availableGeometry();
  if (r.right() > available.right())
    r.moveRight(available.right());
  if (r.bottom() > available.bottom())
    r.moveBottom(available.bottom());
  menu->setGeometry(r);
  menu->popup(r.topLeft());
}

void DockPanelGroupLayout::buttonPinnedClick(bool checked)
{
  if (DockPanelItem* item = currentItem())
    item->panel->pinned = checked;
  invalidate();
}

void DockPanelGroupLayout::addItem(QLayoutItem* item)
{
  if (!item)
    return;
  if (QWidget* w = item->widget())
    reparentNative(w, group());
  items.append(item);
}

QLayoutItem* DockPanelGroupLayout::itemAt(int index) const
{
  return index >= 0 && index < items.size() ? items.at(index) : nullptr;
}

int DockPanelGroupLayout::indexOf(QWidget* w) const
{
  for (int i = 0; i < items.size(); ++i)
    if (items.at(i)->widget() == w)
      return i;
  return -1;
}

int DockPanelGroupLayout::count() const
{
  return items.size();
}

Qt::Orientations DockPanelGroupLayout::expandingDirections() const
{
  DockPanelItem* item = currentItem();
  QWidget* w = item ? item->panel->widget() : nullptr;
  return w ? w->sizePolicy().expandingDirections() : Qt::Orientations();
}

// The header as setGeometry lays it out: the bar's inset, the buttons at
// their hints right to left, and the bar at its shortest (the current tab
// whole, the others elided, each with its whole text as its tool tip). The
// bar is cut to the width the group's content gives it, and never widens
// the group beyond what its panels' controls need.
QSize DockPanelGroupLayout::headerMinimum() const
{
  int h = bar->sizeHint().height();
  int w = 23 + group()->style()->pixelMetric(QStyle::PixelMetric(QStyle::PM_CustomBase + 2), nullptr, group());
  for (const QWidget* b : {static_cast<const QWidget*>(closeBtn), static_cast<const QWidget*>(expanderBtn),
                           static_cast<const QWidget*>(menuBtn), static_cast<const QWidget*>(pinBtn)})
    if (counts(b)) {
      w += std::max(b->minimumSize().width(), b->sizeHint().width()) + 3;
      h = std::max(h, b->minimumSize().height());
    }
  // A single tab is the header's title, whole.
  w += std::max(bar->minimumSize().width(), bar->minimumSizeHint().width());
  h = std::max(h, bar->minimumSize().height());
  return QSize(w, h);
}

QSize DockPanelGroupLayout::sizeHint() const
{
  if (!headerShown())
    return contentOnly(&DockPanelItem::sizeHint);
  const QMargins m = contentsMargins();
  const QSize header = headerMinimum();
  int w = header.width();
  int h = std::max(header.height(), bar->sizeHint().height());
  for (const QWidget* b : {static_cast<QWidget*>(closeBtn), static_cast<QWidget*>(expanderBtn),
                           static_cast<QWidget*>(menuBtn)})
    if (counts(b))
      h = std::max(h, b->sizeHint().height());
  if (DockPanelItem* item = currentItem(); item && isExpanded()) {
    const QSize itemHint = item->sizeHint();
    w = std::max(w, itemHint.width());
    h += itemHint.height();
  }
  return QSize(w + m.left() + m.right(), h + m.top() + m.bottom());
}

QSize DockPanelGroupLayout::minimumSize() const
{
  if (!headerShown())
    return contentOnly(&DockPanelItem::minimumSize);
  const QMargins m = contentsMargins();
  const QSize header = headerMinimum();
  int w = header.width();
  int h = header.height();
  if (DockPanelItem* item = currentItem(); item && isExpanded()) {
    const QSize itemMin = item->minimumSize();
    w = std::max(w, itemMin.width());
    h += itemMin.height();
  }
  return QSize(w + m.left() + m.right(), h + m.top() + m.bottom());
}

QSize DockPanelGroupLayout::maximumSize() const
{
  if (!headerShown())
    return contentOnly(&DockPanelItem::maximumSize);
  const QMargins m = contentsMargins();
  int w = counts(closeBtn) ? closeBtn->sizeHint().width() + 26 : 23;
  int h = counts(closeBtn) ? closeBtn->sizeHint().height() : 0;
  for (const QWidget* b : {static_cast<QWidget*>(expanderBtn), static_cast<QWidget*>(menuBtn)})
    if (counts(b)) {
      w += b->sizeHint().width() + 3;
      h = std::max(h, b->sizeHint().height());
    }
  const QSize barHint = bar->sizeHint();
  w = std::min(w + barHint.width(), QWIDGETSIZE_MAX);
  h = std::min(std::max(h, barHint.height()), QWIDGETSIZE_MAX);
  if (DockPanelItem* item = currentItem()) {
    const QSize itemMax = item->maximumSize();
    w = std::max(w, itemMax.width());
    // Collapsed: the header alone, without the margins.
    if (isExpanded())
      h = int(std::min<qint64>(qint64(h) + itemMax.height() + m.top() + m.bottom(), QWIDGETSIZE_MAX));
  }
  w = int(std::min<qint64>(qint64(w) + m.left() + m.right(), QWIDGETSIZE_MAX));
  return QSize(w, std::min(h, QWIDGETSIZE_MAX));
}

void DockPanelGroupLayout::setGeometry(const QRect& r)
{
  if (r.left() > r.right() || r.top() > r.bottom()) {
    resizeFlags = 0;
    return;
  }
  QLayout::setGeometry(r);
  if (!headerShown()) {
    placeWithoutHeader(r);
    resizeFlags = 0;
    return;
  }
  if (bar->isHidden() == (tabs.size() > 1))
    updateTabBarState();
  const QMargins m = contentsMargins();
  const int R = r.right() - m.right();
  const int top = r.top() + m.top();
  const int bottom = r.bottom() - m.bottom();
  int headerH = bar->sizeHint().height();
  DockPanelItem* item = currentItem();
  DockPanel* panel = item ? item->panel : nullptr;

  // Header buttons, right to left.
  const bool closable = qobject_cast<FloatingDock*>(group()->parentWidget()) && panel && panel->closable;
  closeBtn->setVisible(closable);
  closeBtn->setEnabled(closable);
  int cursor = R - 3;
  const auto place = [&](QWidget* button) {
    if (!button || button->isHidden())
      return;
    const QSize hint = button->sizeHint();
    headerH = std::max(headerH, hint.height());
    const int e = (headerH - hint.height()) / 2 + top;
    button->setGeometry(QRect(QPoint(cursor - hint.width(), e - 1), QPoint(cursor - 1, e + hint.height() - 2)));
    cursor -= hint.width() + 3;
  };
  place(closeBtn);
  bool expander = false;
  for (const DockPanelItem* tabbed : qAsConst(tabs))
    expander = expander || tabbed->panel->expanderShown;
  expanderBtn->setVisible(expander);
  place(expanderBtn);
  if (panel) {
    menuBtn->setVisible(panel->menuButtonShown && panel->menu);
    menuBtn->setEnabled(panel->menu != nullptr);
    if (pinBtn) {
      pinBtn->setVisible(panel->pinnable);
      pinBtn->setEnabled(panel->pinnable);
      pinBtn->setChecked(panel->pinned && panel->visible);
    }
  }
  place(menuBtn);
  place(pinBtn);

  // The tab bar covers the top margin, left of the buttons.
  const QSize barHint = bar->sizeHint();
  const int inset = group()->style()->pixelMetric(QStyle::PixelMetric(QStyle::PM_CustomBase + 2), nullptr, group());
  const int x0 = r.left() + m.left() + inset;
  const int barWidth = std::min(cursor - x0 - 19, barHint.width());
  const QRect barRect(QPoint(r.left() + inset, r.top()), QPoint(x0 + barWidth - 1, top + barHint.height() - 1));
  if (bar->geometry() == barRect)
    bar->update();
  else
    bar->setGeometry(barRect);
  headerH = std::max(headerH, barHint.height());

  if (QWidget* w = item ? item->widget() : nullptr) {
    if (!isExpanded()) {
      w->hide();
    } else if (w->isHidden()) {
      // Placed by the next pass.
      w->show();
    } else {
      const int y = top + headerH;
      const int x = r.left() + m.left();
      const QSize mx = item->maximumSize();
      const int width = std::min(R - x + 1, mx.width());
      // The widget keeps its height unless it appears for the first time
      // or the user has just resized the line.
      const QSize before = item->sizeHint();
      QRect placed(QPoint(x, y), QPoint(x + width - 1, y + w->height() - 1));
      if (!w->isVisible() || resizeFlags != 0) {
        const int hh = std::min(bottom - y + 1, mx.height());
        if (hh > 0)
          placed.setBottom(y + hh - 1);
      }
      item->setGeometry(placed);

      if (resizeFlags & 3) {
        // The user's resize of the line is remembered per panel.
        const int newWidth = (resizeFlags & 1) ? width : before.width();
        const int newHeight = (resizeFlags & 2) ? std::min(bottom - y + 1, mx.height()) : before.height();
        panel->setSavedSize(QSize(newWidth, newHeight));
      }
    }
  }
  resizeFlags = 0;
}

QRect DockPanelGroupLayout::tabBarGlobalRect() const
{
  return QRect(group()->mapToGlobal(bar->pos()), bar->size());
}

bool DockPanelGroupLayout::eventFilter(QObject* watched, QEvent* e)
{
  if (watched != bar)
    return QLayout::eventFilter(watched, e);
  switch (e->type()) {
  case QEvent::MouseButtonPress: {
    auto* me = static_cast<QMouseEvent*>(e);
    if (DockList::dockDragEnabled() && me->button() == Qt::LeftButton &&
        tabBarGlobalRect().contains(me->globalPos())) {
      pressPoint = me->globalPos();
      pressTabBarOrigin = bar->mapToGlobal(QPoint(0, 0));
    }
    break;
  }
  case QEvent::MouseButtonRelease:
    if (static_cast<QMouseEvent*>(e)->button() == Qt::LeftButton)
      pressPoint.reset();
    break;
  case QEvent::MouseButtonDblClick: {
    auto* me = static_cast<QMouseEvent*>(e);
    if (me->button() == Qt::LeftButton && tabBarGlobalRect().contains(me->globalPos()))
      expanderBtn->click();
    break;
  }
  case QEvent::MouseMove: {
    if (!pressPoint)
      break;
    const QPoint pos = static_cast<QMouseEvent*>(e)->globalPos();
    const QRect stay = tabBarGlobalRect().adjusted(-25, -15, 25, 15);
    if (stay.contains(pos) || (*pressPoint - pos).manhattanLength() <= 25)
      break;
    // End the tab bar's own press and tab drag first.
    bar->removeEventFilter(this);
    QMouseEvent release(QEvent::MouseButtonRelease, QPointF(0, 0), Qt::LeftButton, Qt::NoButton, Qt::NoModifier);
    QApplication::sendEvent(bar, &release);
    bar->installEventFilter(this);
    const int k = current >= 0 && current < tabs.size() ? items.indexOf(tabs.at(current)) : -1;
    // The press point moves along when the tab bar moved since the press.
    const QPoint grab = bar->mapToGlobal(QPoint(0, 0)) + *pressPoint - pressTabBarOrigin;
    pressPoint.reset();
    group()->tearOffPanel(pos, grab, k);
    return true;
  }
  case QEvent::HoverEnter:
  case QEvent::HoverMove:
  case QEvent::HoverLeave: {
    const int i = bar->tabAt(static_cast<QHoverEvent*>(e)->pos());
    QWidget* w = i >= 0 && i < tabs.size() ? tabs.at(i)->panel->widget() : nullptr;
    if (w && !w->statusTip().isEmpty()) {
      QStatusTipEvent tip(e->type() == QEvent::HoverLeave ? QString() : w->statusTip());
      QApplication::sendEvent(group(), &tip);
    }
    break;
  }
  default:
    break;
  }
  return false;
}

bool DockPanelGroupLayout::headerPress(const QPoint& global)
{
  if (!DockList::dockDragEnabled())
    return false;
  // The tab bar's geometry stays current while it is hidden.
  if (!QRect(bar->pos(), bar->size()).contains(group()->mapFromGlobal(global)))
    return false;
  pressPoint = global;
  return true;
}

bool DockPanelGroupLayout::headerDoubleClick(const QPoint& global)
{
  if (!QRect(bar->pos(), bar->size()).contains(group()->mapFromGlobal(global)))
    return false;
  expanderBtn->click();
  return true;
}

} // namespace Orbel::GUI
