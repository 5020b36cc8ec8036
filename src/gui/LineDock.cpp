#include "gui/LineDock.h"

#include "gui/DockPanelGroup.h"
#include "style/WidgetStyleOptions.h"
#include "gui/FloatingDock.h"
#include "gui/LineDockLayout.h"
#include "gui/MainDockLayout.h"
#include "gui/ToolPalette.h"
#include "worker/SettingsGroup.h"

#include <QMouseEvent>
#include <QPainter>
#include <QStyle>

#include <algorithm>

namespace Orbel::GUI {

LineDock::LineDock(int area, QWidget* parent, Qt::WindowFlags flags) : BaseDock(parent, flags)
{
  setAutoFillBackground(false);
  setAttribute(Qt::WA_Hover);
  setContentsMargins(0, 0, 0, 0);
  new LineDockLayout(area, this);
}

LineDockLayout* LineDock::lineLayout() const
{
  return static_cast<LineDockLayout*>(layout());
}

bool LineDock::acceptsArea(fDockArea areas) const
{
  return (areas & lineLayout()->area()) != 0;
}

int LineDock::dockType() const
{
  return lineLayout()->kind();
}

PDockOptions LineDock::dockZone(const QPoint& globalPos, fDockArea, QWidget*)
{
  const QPoint p = mapFromGlobal(globalPos);
  if (!QRect(0, 0, width(), height()).contains(p))
    return nullptr;
  const bool horizontal = lineLayout()->isHorizontal();
  // 12-pixel strips at the start and around the end of each item.
  const auto leading = [horizontal](const QRect& g) {
    return horizontal ? QRect(QPoint(g.left(), g.top()), QPoint(g.left() + 11, g.bottom()))
                      : QRect(QPoint(g.left(), g.top()), QPoint(g.right(), g.top() + 11));
  };
  const auto trailing = [horizontal](const QRect& g) {
    return horizontal ? QRect(QPoint(g.right() - 9, g.top()), QPoint(g.right() + 2, g.bottom()))
                      : QRect(QPoint(g.left(), g.bottom() - 9), QPoint(g.right(), g.bottom() + 2));
  };
  QRect zone, previousTrailing;
  int index = -1;
  bool found = false;
  for (int i = 0; i < lineLayout()->count(); ++i) {
    QWidget* w = lineLayout()->itemAt(i)->widget();
    if (!w || !w->isVisible())
      continue;
    const QRect g = w->geometry();
    const QRect joined = previousTrailing | leading(g);
    if (joined.contains(p)) {
      zone = joined;
      index = i;
      found = true;
    }
    previousTrailing = trailing(g);
  }
  if (!previousTrailing.isNull() && previousTrailing.contains(p)) {
    zone = previousTrailing;
    index = -1;
    found = true;
  }
  if (!found)
    return nullptr;
  auto options = std::make_shared<Options>(zone.topLeft(), zone.bottomRight());
  options->area = lineLayout()->area();
  options->index = index;
  return options;
}

void LineDock::dropFloating(FloatingDock* source, const PDockOptions& zone)
{
  auto* options = dynamic_cast<Options*>(zone.get());
  if (!source || !options)
    return;
  int index = options->index;
  const int n = source->count();
  for (int i = 0; i < n; ++i) {
    QLayoutItem* item = source->lineLayout()->takeAt(0);
    if (!item)
      break;
    if (QWidget* w = item->widget()) {
      w->removeEventFilter(source);
      index = insertWidget(index, w, true, true) + 1;
    }
    delete item;
  }
}

void LineDock::addWidget(QWidget* w)
{
  lineLayout()->insertWidget(-1, w, !w->isHidden(), false);
}

int LineDock::insertWidget(int index, QWidget* w, bool show, bool scrollTo)
{
  lineLayout()->insertWidget(index, w, show, scrollTo);
  return lineLayout()->indexOf(w);
}

QWidget* LineDock::takeWidget(int index)
{
  QLayoutItem* item = lineLayout()->takeAt(index);
  if (!item)
    return nullptr;
  QWidget* w = item->widget();
  delete item;
  if (lineLayout()->count() == 0)
    leaveWhenEmpty();
  return w;
}

void LineDock::removeWidget(QWidget* w)
{
  const int index = lineLayout()->indexOf(w);
  if (index < 0)
    return;
  delete lineLayout()->takeAt(index);
  if (lineLayout()->count() == 0)
    leaveWhenEmpty();
}

void LineDock::leaveWhenEmpty()
{
  if (QWidget* parent = parentWidget())
    if (auto* main = qobject_cast<MainDockLayout*>(parent->layout()))
      main->removeDock(this);
  hide();
}

void LineDock::saveItems(Orbel::SettingsGroupRW& array)
{
  for (int p = 0; p < lineLayout()->count(); ++p) {
    QWidget* w = lineLayout()->itemAt(p)->widget();
    if (auto* group = qobject_cast<DockPanelGroup*>(w)) {
      array.setArrayIndex(p);
      group->saveState(array);
    } else if (auto* palette = qobject_cast<ToolPalette*>(w)) {
      array.setArrayIndex(p);
      palette->saveState(array);
    }
  }
}

void LineDock::saveState(Orbel::SettingsGroupRW& group)
{
  Orbel::SettingsArrayRW array(group, QStringLiteral("LineDock"));
  // The user's own thickness, not the hint a longer language widened.
  QSize saved = sizeHint();
  const int thickness = lineLayout()->userThickness();
  if (thickness >= 0) {
    if (lineLayout()->isHorizontal())
      saved.setHeight(thickness);
    else
      saved.setWidth(thickness);
  }
  array.setValue(QStringLiteral("SavedWidth"), saved.width());
  array.setValue(QStringLiteral("SavedHeight"), saved.height());
  array.setValue(QStringLiteral("SizedByUser"), thickness >= 0);
  saveItems(array);
}

void LineDock::restoreItems(Orbel::SettingsArrayRO& array, DockPanelList& panels, ToolPaletteList& palettes,
                            QWidget* owner)
{
  const int n = array.storedSize();
  for (int i = 0; i < n; ++i) {
    array.setArrayIndex(i);
    const QString kind = array.childGroups().value(0);
    if (kind == QLatin1String("DockPanelGroup")) {
      auto* group = new DockPanelGroup(owner ? owner : parentWidget());
      addWidget(group);
      group->restoreState(array, panels);
      if (group->panelCount() == 0) {
        removeWidget(group);
        group->deleteLater();
      }
    } else if (kind == QLatin1String("ToolPalette")) {
      const QString id =
          Orbel::SettingsGroupRO(array, QStringLiteral("ToolPalette")).valueAs<QString>(QStringLiteral("IdString"), QString());
      auto found = std::find_if(palettes.begin(), palettes.end(),
                                [&](ToolPalette* palette) { return palette->idString() == id; });
      if (found == palettes.end())
        continue;
      ToolPalette* palette = *found;
      palettes.erase(found);
      if (owner) {
        palette->setParent(owner);
        addWidget(palette);
        palette->restoreState(array);
      } else {
        palette->restoreState(array);
        if (auto* line = qobject_cast<LineDock*>(palette->parentWidget()))
          line->removeWidget(palette);
        addWidget(palette);
      }
    }
  }
}

void LineDock::showWhenNotEmpty()
{
  bool content = false;
  for (int i = 0; i < lineLayout()->count(); ++i)
    content = content || !lineLayout()->itemAt(i)->isEmpty();
  setVisible(content);
}

void LineDock::restoreState(const Orbel::SettingsGroupRO& group, DockPanelList& panels, ToolPaletteList& palettes)
{
  Orbel::SettingsArrayRO array(group, QStringLiteral("LineDock"));
  const int savedWidth = array.valueAs<int>(QStringLiteral("SavedWidth"), 0);
  const int savedHeight = array.valueAs<int>(QStringLiteral("SavedHeight"), 0);
  const QMargins m = contentsMargins();
  // A state saved before the flag existed cannot tell; its size is kept.
  const bool byUser = array.valueAs<bool>(QStringLiteral("SizedByUser"), true);
  if (byUser && savedWidth > 0 && savedHeight > 0) {
    lineLayout()->setHint(QSize(savedWidth - m.left() - m.right(), savedHeight - m.top() - m.bottom()));
    lineLayout()->setUserThickness(lineLayout()->isHorizontal() ? savedHeight : savedWidth);
  }
  setUpdatesEnabled(false);
  restoreItems(array, panels, palettes, nullptr);
  showWhenNotEmpty();
  setUpdatesEnabled(true);
}

int LineDock::count() const
{
  return lineLayout()->count();
}

Qt::Orientation LineDock::orientation() const
{
  return lineLayout()->isHorizontal() ? Qt::Horizontal : Qt::Vertical;
}

QSize LineDock::minimumSizeFor(Qt::Orientation o) const
{
  const QMargins m = contentsMargins();
  return lineLayout()->minimumSizeFor(o) + QSize(m.left() + m.right(), m.top() + m.bottom());
}

void LineDock::setSideData(const PDockSideData& data)
{
  lineLayout()->setSideData(data);
}

} // namespace Orbel::GUI

namespace Orbel::GUI {

bool LineDock::event(QEvent* e)
{
  switch (e->type()) {
  case QEvent::HoverEnter:
    hoverEnterEvent(static_cast<QHoverEvent*>(e));
    return e->isAccepted();
  case QEvent::HoverLeave:
    hoverLeaveEvent(static_cast<QHoverEvent*>(e));
    return e->isAccepted();
  case QEvent::HoverMove:
    hoverMoveEvent(static_cast<QHoverEvent*>(e));
    return e->isAccepted();
  default:
    return BaseDock::event(e);
  }
}

void LineDock::mousePressEvent(QMouseEvent* e)
{
  if (e->button() == Qt::LeftButton && lineLayout()->pressSplitter(e->screenPos().toPoint())) {
    activateWindow();
    e->accept();
    return;
  }
  e->ignore();
}

void LineDock::mouseMoveEvent(QMouseEvent* e)
{
  if (lineLayout()->dragSplitter(e->screenPos().toPoint()))
    e->accept();
  else
    e->ignore();
}

void LineDock::mouseReleaseEvent(QMouseEvent* e)
{
  if (e->button() == Qt::LeftButton && lineLayout()->isSplitterDrag())
    lineLayout()->releaseSplitter();
  e->ignore();
}

void LineDock::hoverEnterEvent(QHoverEvent* e)
{
  if (lineLayout()->updateSplitCursor(mapToGlobal(e->pos())))
    e->accept();
  else
    e->ignore();
}

void LineDock::hoverMoveEvent(QHoverEvent* e)
{
  hoverEnterEvent(e);
}

void LineDock::hoverLeaveEvent(QHoverEvent* e)
{
  lineLayout()->clearSplitCursor();
  e->ignore();
}

void LineDock::resizeEvent(QResizeEvent* e)
{
  if (e->size() != e->oldSize())
    lineLayout()->invalidate();
}

void LineDock::changeEvent(QEvent* e)
{
  if (e->type() == QEvent::StyleChange) {
    lineLayout()->updateStyleMetrics();
    return;
  }
  BaseDock::changeEvent(e);
}

void LineDock::paintEvent(QPaintEvent*)
{
  LineDockStyleOption option;
  option.init(this);
  option.margins = contentsMargins();
  option.orientation = lineLayout()->isHorizontal() ? 1 : 2;
  option.separator1 = lineLayout()->separatorRect1();
  option.separator2 = lineLayout()->separatorRect2();
  if (QWidget* parent = parentWidget())
    if (auto* main = qobject_cast<MainDockLayout*>(parent->layout()))
      option.side = main->areaOf(this);
  QPainter painter(this);
  style()->drawComplexControl(QStyle::ComplexControl(QStyle::CC_CustomBase + 4), &option, &painter, this);
}

} // namespace Orbel::GUI
