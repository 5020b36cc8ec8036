#include "gui/OrbelMainWindow.h"

#include "gui/DockList.h"
#include "gui/DockPanel.h"
#include "gui/DockPanelGroup.h"
#include "style/WidgetStyleOptions.h"
#include "gui/FloatingDock.h"
#include "gui/LineDock.h"
#include "gui/LineDockLayout.h"
#include "gui/MainDockLayout.h"
#include "gui/ToolPalette.h"
#include "style/StyleScale.h"
#include "worker/OrbelApplication.h"
#include "worker/SettingsGroup.h"

#include <QMouseEvent>

#include <algorithm>
#include <climits>
#include <iterator>
#include <QPainter>
#include <QStyle>

namespace Orbel::GUI {

namespace {

QPoint roundedScreenPos(const QMouseEvent* e)
{
  return e->screenPos().toPoint(); // halves away from zero, as qRound
}

} // namespace

OrbelMainWindow::OrbelMainWindow(QWidget* parent, Qt::WindowFlags flags)
    : BaseDock(parent, flags | Qt::Window), mainLayout(new MainDockLayout(this))
{
  setAttribute(Qt::WA_Hover);
}

OrbelMainWindow::~OrbelMainWindow() = default;

void OrbelMainWindow::setCentralWidget(QWidget* w)
{
  QLayoutItem* current = mainLayout->centralItem();
  if (current && current->widget() == w)
    return;
  if (current) {
    if (QWidget* old = current->widget()) {
      old->hide();
      old->deleteLater();
    }
    delete current;
    mainLayout->setCentralItem(nullptr);
  }
  if (!w)
    return;
  w->setParent(this);
  mainLayout->setCentralItem(new QWidgetItem(w));
}

QWidget* OrbelMainWindow::centralWidget() const
{
  QLayoutItem* item = mainLayout->centralItem();
  return item ? item->widget() : nullptr;
}

void OrbelMainWindow::addDock(fDockArea area, QWidget* w)
{
  mainLayout->addDock(area, w, -1, -1);
}

DockPanelGroup* OrbelMainWindow::groupForDocking(DockPanel* panel)
{
  if (!panel)
    return nullptr;
  DockPanelGroup* group = panel->group();
  if (group && group->panelCount() < 2)
    return group;
  if (group)
    group->removePanel(panel);
  auto* fresh = new DockPanelGroup(nullptr);
  fresh->addPanel(panel);
  return fresh;
}

void OrbelMainWindow::addDockPanel(fDockArea area, DockPanel* panel)
{
  if (DockPanelGroup* group = groupForDocking(panel))
    addDock(area, group);
}

void OrbelMainWindow::addDockPanelInNewLine(fDockArea area, DockPanel* panel)
{
  if (DockPanelGroup* group = groupForDocking(panel))
    mainLayout->addDockInNewLine(area, group);
}

void OrbelMainWindow::removeDockPanel(DockPanel* panel)
{
  if (panel && panel->group())
    panel->group()->removePanel(panel);
}

void OrbelMainWindow::setCornerDock(FloatingDock* dock, int corner)
{
  std::weak_ptr<CornerHolder>& held = corner == DockTopLeftCorner ? topLeftHolder : topRightHolder;
  if (std::shared_ptr<CornerHolder> old = held.lock()) {
    old->corner = DockFloatingAreas;
    disconnect(mainLayout, nullptr, old.get(), nullptr);
  }
  held.reset();
  if (!dock)
    return;
  std::shared_ptr<CornerHolder> holder = dock->makeCornerHolder(corner);
  if (!holder)
    return;
  held = holder;
  if (corner == DockTopLeftCorner)
    connect(mainLayout, SIGNAL(newTopLeft(const QPoint&)), holder.get(), SLOT(onNewTopLeft(const QPoint&)));
  else
    connect(mainLayout, SIGNAL(newTopRight(const QPoint&)), holder.get(), SLOT(onNewTopRight(const QPoint&)));
}

void OrbelMainWindow::setTopLeftDock(FloatingDock* dock)
{
  setCornerDock(dock, DockTopLeftCorner);
}

void OrbelMainWindow::setTopRightDock(FloatingDock* dock)
{
  setCornerDock(dock, DockTopRightCorner);
}

namespace {

const QString kDocking = QStringLiteral("WorkSpace/Docking");

} // namespace

void OrbelMainWindow::saveDocking(const QString& name)
{
  if (OrbelApplication* app = OrbelApplication::instance()) {
    Orbel::SettingsGroupRW root = app->settingsGroup(QString());
    saveDocking(name, root);
  }
}

void OrbelMainWindow::saveDocking(const QString& name, Orbel::SettingsGroupRW& root)
{
  Orbel::SettingsGroupRW docking(root, kDocking);
  // Replaced as a whole: no entry of an older arrangement survives.
  docking.remove(name);
  DockList::instance()->saveDocking(name, docking);
  OrbelApplication::syncSettings(root.settings());
}

void OrbelMainWindow::restoreDocking(const QString& name, DockPanel* const* panels, int panelCount,
                                     ToolPalette* const* palettes, int paletteCount)
{
  if (OrbelApplication* app = OrbelApplication::instance())
    restoreDocking(name, panels, panelCount, palettes, paletteCount, app->settingsGroup(QString()));
}

void OrbelMainWindow::restoreDocking(const QString& name, DockPanel* const* panels, int panelCount,
                                     ToolPalette* const* palettes, int paletteCount, const Orbel::SettingsGroupRO& root)
{
  // What the user is dragging right now stays where it is.
  const auto inMovingDock = [](QWidget* w) {
    auto* floating = w ? qobject_cast<FloatingDock*>(w->parentWidget()) : nullptr;
    return floating && floating->isMoving();
  };
  DockPanelList panelList;
  for (int i = 0; i < panelCount; ++i)
    if (DockPanel* panel = panels[i]; panel && !inMovingDock(panel->group()))
      panelList.append(panel);
  ToolPaletteList paletteList;
  for (int i = 0; i < paletteCount; ++i)
    if (ToolPalette* palette = palettes[i]; palette && !inMovingDock(palette))
      paletteList.append(palette);
  if (panelList.isEmpty() && paletteList.isEmpty())
    return;
  const Orbel::SettingsGroupRO docking(root, kDocking);
  DockList::instance()->restoreDocking(name, this, docking, panelList, paletteList);
}

QStringList OrbelMainWindow::savedDockings() const
{
  if (OrbelApplication* app = OrbelApplication::instance())
    return savedDockings(app->settingsGroup(QString()));
  return {};
}

QStringList OrbelMainWindow::savedDockings(const Orbel::SettingsGroupRO& root) const
{
  return Orbel::SettingsGroupRO(root, kDocking).childGroups();
}

void OrbelMainWindow::saveState(Orbel::SettingsGroupRW& group)
{
  Orbel::SettingsArrayRW array(group, QStringLiteral("OrbelMainWindow"));
  array.setValue(QStringLiteral("TopLeftOffsetX"), mainLayout->topLeftOffset().x());
  array.setValue(QStringLiteral("TopLeftOffsetY"), mainLayout->topLeftOffset().y());
  array.setValue(QStringLiteral("TopRightOffsetX"), mainLayout->topRightOffset().x());
  array.setValue(QStringLiteral("TopRightOffsetY"), mainLayout->topRightOffset().y());
  int entry = 0;
  for (int i = 0; i < mainLayout->count(); ++i) {
    QLayoutItem* item = mainLayout->itemAt(i);
    auto* dock = item ? qobject_cast<BaseDock*>(item->widget()) : nullptr;
    if (!dock)
      continue;
    array.setArrayIndex(entry++);
    array.setValue(QStringLiteral("Area"), mainLayout->areaOf(dock));
    dock->saveState(array);
  }
}

void OrbelMainWindow::restoreState(const Orbel::SettingsGroupRO& group, DockPanelList& panels,
                                   ToolPaletteList& palettes)
{
  Orbel::SettingsArrayRO array(group, QStringLiteral("OrbelMainWindow"));
  mainLayout->setTopLeftOffset(QPoint(array.valueAs<int>(QStringLiteral("TopLeftOffsetX"), 0),
                                      array.valueAs<int>(QStringLiteral("TopLeftOffsetY"), 0)));
  mainLayout->setTopRightOffset(QPoint(array.valueAs<int>(QStringLiteral("TopRightOffsetX"), 0),
                                       array.valueAs<int>(QStringLiteral("TopRightOffsetY"), 0)));
  mainLayout->emitCornerPositions();
  const int n = array.storedSize();
  for (int i = 0; i < n; ++i) {
    array.setArrayIndex(i);
    const int area = array.valueAs<int>(QStringLiteral("Area"), 0);
    if (array.childGroups().value(0) != QLatin1String("LineDock"))
      continue;
    auto* line = new LineDock(area);
    mainLayout->insertDock(area, -1, line);
    line->restoreState(array, panels, palettes);
    if (line->count() == 0) {
      mainLayout->removeDock(line);
      line->setParent(nullptr);
      delete line;
    }
  }
  if (Style::scale() != 1.0)
    Style::scaleLayoutsRecursive(this);
}

void OrbelMainWindow::addDockWidget(fDockArea area, QWidget* w)
{
  addDock(area, w);
}

void OrbelMainWindow::removeDock(QWidget* w)
{
  mainLayout->removeFromLine(w);
  w->hide();
}

bool OrbelMainWindow::acceptsArea(fDockArea areas) const
{
  return (areas & DockAllAreas) != 0;
}

int OrbelMainWindow::dockType() const
{
  return DockGroups | DockPalettes;
}

PDockOptions OrbelMainWindow::dockZone(const QPoint& globalPos, fDockArea areas, QWidget* dragged)
{
  const auto options = [](const QRect& r, int area, int line) {
    auto zone = std::make_shared<Options>(r.topLeft(), r.bottomRight());
    zone->area = area;
    zone->line = line;
    return zone;
  };
  // A corner dock dragged over its window lets go of its corner, so that
  // it may take a corner again in the same drag.
  for (std::weak_ptr<CornerHolder>* held : {&topLeftHolder, &topRightHolder})
    if (std::shared_ptr<CornerHolder> holder = held->lock(); holder && dragged && holder->dock == dragged) {
      holder->corner = DockFloatingAreas;
      disconnect(mainLayout, nullptr, holder.get(), nullptr);
      held->reset();
    }
  const QPoint p = mapFromGlobal(globalPos);

  // Before, between or after the lines of a side.
  const int sideBits[4] = {DockLeft, DockRight, DockTop, DockBottom};
  for (int side = 0; side < 4; ++side) {
    QRect zone;
    int ring = -1;
    if ((areas & sideBits[side]) && mainLayout->lineZone(side, p, &zone, &ring))
      return options(zone, sideBits[side], ring);
  }

  const QRect c = mainLayout->centralRect();
  if (!c.contains(p))
    return nullptr;

  // A free top corner of the central area, by the dragged dock's frame
  // corner rather than the pointer.
  if (dragged) {
    const int r = int(128 * Style::scale());
    const QRect f = dragged->frameGeometry();
    const QPoint topLeft = mapToGlobal(c.topLeft());
    if ((areas & DockTopLeftCorner) && topLeftHolder.expired() && f.left() - topLeft.x() >= 0 &&
        f.left() - topLeft.x() < r && f.top() - topLeft.y() >= 0 && f.top() - topLeft.y() < r)
      return options(QRect(c.left(), c.top(), r, r), DockTopLeftCorner, -1);
    const QPoint topRight = mapToGlobal(QPoint(c.right(), c.top()));
    if ((areas & DockTopRightCorner) && topRightHolder.expired() && f.right() - topRight.x() > -r &&
        f.right() - topRight.x() <= 0 && f.top() - topRight.y() >= 0 && f.top() - topRight.y() < r)
      return options(QRect(QPoint(c.right() - r, c.top()), QPoint(c.right() - 1, c.top() + r - 1)),
                     DockTopRightCorner, -1);
  }

  // A new innermost line at the nearest edge of the central area, when p
  // lies in that edge's strip and the central area can still give the
  // room.
  const int distances[4] = {
      (areas & DockLeft) ? p.x() - c.left() : INT_MAX,
      (areas & DockRight) ? c.right() - p.x() : INT_MAX,
      (areas & DockTop) ? p.y() - c.top() : INT_MAX,
      (areas & DockBottom) ? c.bottom() - p.y() : INT_MAX,
  };
  const int nearest = *std::min_element(std::begin(distances), std::end(distances));
  if (nearest == INT_MAX)
    return nullptr;
  const QSize centralMin = mainLayout->centralMinimumSize();
  auto* line = qobject_cast<LineDock*>(dragged);
  for (int side = 0; side < 4; ++side) {
    if (distances[side] != nearest)
      continue;
    const bool vertical = side < 2;
    const QSize need = line ? line->minimumSizeFor(vertical ? Qt::Vertical : Qt::Horizontal) : QSize(0, 0);
    QRect strip;
    switch (side) {
    case 0:
      strip = QRect(QPoint(c.left(), c.top()), QPoint(c.left() + 49, c.bottom()));
      break;
    case 1:
      strip = QRect(QPoint(c.right() - 50, c.top()), QPoint(c.right() - 1, c.bottom()));
      break;
    case 2:
      strip = QRect(QPoint(c.left(), c.top()), QPoint(c.right(), c.top() + 49));
      break;
    default:
      strip = QRect(QPoint(c.left(), c.bottom() - 50), QPoint(c.right(), c.bottom() - 1));
      break;
    }
    const bool fits = vertical ? c.width() >= centralMin.width() + need.width() &&
                                     c.height() >= std::max(centralMin.height(), need.height())
                               : c.height() >= centralMin.height() + need.height() &&
                                     c.width() >= std::max(centralMin.width(), need.width());
    if (strip.contains(p) && fits)
      return options(strip, sideBits[side], -1);
  }
  return nullptr;
}

void OrbelMainWindow::dropFloating(FloatingDock* source, const PDockOptions& zone)
{
  auto* options = dynamic_cast<Options*>(zone.get());
  if (!source || !options)
    return;
  // The corners hold the floating dock itself.
  if (options->area == DockTopRightCorner) {
    setTopRightDock(source);
    return;
  }
  if (options->area == DockTopLeftCorner) {
    setTopLeftDock(source);
    return;
  }
  auto* line = new LineDock(options->area);
  const int n = source->count();
  for (int i = 0; i < n; ++i)
    if (QWidget* w = source->takeWidget(0))
      line->insertWidget(-1, w, true, false);
  mainLayout->insertDock(options->area, options->line, line);
  line->show();
}

bool OrbelMainWindow::event(QEvent* e)
{
  switch (e->type()) {
  case QEvent::WindowStateChange: {
    e->ignore();
    emit myStateChanged(windowState());
    const bool accepted = e->isAccepted();
    // QWidget hides and shows the children with a minimized window and
    // passes the change on to changeEvent.
    BaseDock::event(e);
    return accepted;
  }
  case QEvent::ToolBarChange:
    e->ignore();
    updateGeometry();
    return e->isAccepted();
  case QEvent::HoverEnter:
    e->ignore();
    hoverEnterEvent(static_cast<QHoverEvent*>(e));
    return e->isAccepted();
  case QEvent::HoverLeave:
    e->ignore();
    hoverLeaveEvent(static_cast<QHoverEvent*>(e));
    return e->isAccepted();
  case QEvent::HoverMove:
    e->ignore();
    hoverMoveEvent(static_cast<QHoverEvent*>(e));
    return e->isAccepted();
  default:
    return BaseDock::event(e);
  }
}

void OrbelMainWindow::mousePressEvent(QMouseEvent* e)
{
  if (e->button() != Qt::LeftButton) {
    e->ignore();
    return;
  }
  const QPoint p = roundedScreenPos(e);
  mainLayout->setLastPos(p);
  const fDockArea side = mainLayout->hitTestSplitter(p);
  mainLayout->setDragSide(side);
  if (side == 0) {
    e->ignore();
    return;
  }
  mainLayout->setDragging(true);
  activateWindow();
  e->accept();
}

void OrbelMainWindow::mouseMoveEvent(QMouseEvent* e)
{
  if (!mainLayout->isDragging()) {
    e->ignore();
    return;
  }
  const QPoint p = roundedScreenPos(e);
  const QPoint last = mainLayout->lastPos();
  const int threshold = int(3 * Style::scale());
  // Small movements are not consumed: they add up until they pass.
  if (mainLayout->moveSplitter(p.x() - last.x(), p.y() - last.y(), threshold)) {
    mainLayout->setLastPos(p);
    mainLayout->invalidate();
    e->accept();
    return;
  }
  e->ignore();
}

void OrbelMainWindow::mouseReleaseEvent(QMouseEvent* e)
{
  e->ignore();
  if (e->button() != Qt::LeftButton || !mainLayout->isDragging())
    return;
  const QPoint p = roundedScreenPos(e);
  const QPoint last = mainLayout->lastPos();
  mainLayout->moveSplitter(p.x() - last.x(), p.y() - last.y(), 0);
  mainLayout->setDragging(false);
  mainLayout->invalidate();
}

void OrbelMainWindow::hoverEnterEvent(QHoverEvent* e)
{
  if (mainLayout->updateSplitterCursor(mapToGlobal(e->pos())))
    e->accept();
  else
    e->ignore();
}

void OrbelMainWindow::hoverMoveEvent(QHoverEvent* e)
{
  hoverEnterEvent(e);
}

void OrbelMainWindow::hoverLeaveEvent(QHoverEvent* e)
{
  if (mainLayout->splitCursorSet()) {
    unsetCursor();
    mainLayout->clearSplitCursorFlag();
  }
  e->ignore();
}

void OrbelMainWindow::paintEvent(QPaintEvent*)
{
  MainWindowStyleOption option;
  option.left = mainLayout->dockLineList(MainDockLayout::Left);
  option.right = mainLayout->dockLineList(MainDockLayout::Right);
  option.top = mainLayout->dockLineList(MainDockLayout::Top);
  option.bottom = mainLayout->dockLineList(MainDockLayout::Bottom);
  option.init(this);
  QPainter painter(this);
  style()->drawComplexControl(QStyle::ComplexControl(QStyle::CC_CustomBase + 3), &option, &painter, this);
}

void OrbelMainWindow::moveEvent(QMoveEvent*)
{
  // Corner docks follow the window.
  mainLayout->emitCornerPositions();
}

} // namespace Orbel::GUI
