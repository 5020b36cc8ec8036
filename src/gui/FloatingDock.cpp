#include "gui/FloatingDock.h"

#include "gui/DockList.h"
#include "gui/DockPanel.h"
#include "gui/DockPanelGroup.h"
#include "gui/DockPanelGroupLayout.h"
#include "gui/LineDockLayout.h"
#include "gui/OrbelMainWindow.h"
#include "gui/ShadowWidget.h"
#include "gui/TabBar.h"
#include "gui/ToolPalette.h"
#include "style/StyleScale.h"
#include "worker/SettingsGroup.h"

#include <QApplication>
#include <QCursor>
#include <QHoverEvent>
#include <QMouseEvent>
#include <QPainter>
#include <QScreen>
#include <QStyle>
#include <QWidget>

#include <algorithm>

namespace Orbel::GUI {

namespace {

int boundedSize(int v, int low, int high)
{
  return std::min(std::max(v, low), high);
}

} // namespace

FloatingDock::FloatingDock(QWidget* parent)
    : LineDock(DockFloatingAreas, new ShadowWidget(parent, this, 4, 3),
               Qt::Tool | Qt::FramelessWindowHint | Qt::NoDropShadowWindowHint)
{
  // The drag signals name their argument types.
  static const bool registered = (qRegisterMetaType<int>("fDockType"), qRegisterMetaType<int>("fDockArea"), true);
  Q_UNUSED(registered);
  setAutoFillBackground(false);
  setAttribute(Qt::WA_Hover);
  updateStyleMetrics();
  lineLayout()->setSizeConstraint(QLayout::SetMinAndMaxSize);
  connect(lineLayout(), &LineDockLayout::FloatingDockAdjustSize, this, &FloatingDock::adjustSize,
          Qt::QueuedConnection);
  if (auto* main = qobject_cast<OrbelMainWindow*>(parent))
    connect(main, &OrbelMainWindow::myStateChanged, this, &FloatingDock::onParentStateChanged);
  DockList* list = DockList::instance();
  connect(this, SIGNAL(showDockZone(const QPoint&, fDockType, fDockArea)), list,
          SLOT(updateDockZone(const QPoint&, fDockType, fDockArea)));
  connect(this, SIGNAL(takeMe()), list, SLOT(comeToMe()));
}

FloatingDock::~FloatingDock()
{
  if (ShadowWidget* shadowWindow = shadow()) {
    // The shadow goes later, without the dock inside it.
    shadowWindow->forgetDock();
    setParent(shadowWindow->parentWidget(), windowFlags());
    shadowWindow->setParent(nullptr);
    shadowWindow->deleteLater();
  }
  cornerHolder.reset();
}

ShadowWidget* FloatingDock::shadow() const
{
  auto* shadowWindow = qobject_cast<ShadowWidget*>(parentWidget());
  return shadowWindow && shadowWindow->dock() == this ? shadowWindow : nullptr;
}

bool FloatingDock::acceptsArea(fDockArea areas) const
{
  return (areas & (cornerHolder ? cornerHolder->corner : DockFloatingAreas)) != 0;
}

std::shared_ptr<CornerHolder> FloatingDock::makeCornerHolder(fDockArea corner)
{
  if (corner != DockTopLeftCorner && corner != DockTopRightCorner)
    return nullptr;
  cornerHolder = std::make_shared<CornerHolder>(this, corner);
  return cornerHolder;
}

void FloatingDock::saveState(Orbel::SettingsGroupRW& group)
{
  Orbel::SettingsArrayRW array(group, QStringLiteral("FloatingDock"));
  array.setValue(QStringLiteral("SavedWidth"), sizeHint().width());
  array.setValue(QStringLiteral("SavedHeight"), sizeHint().height());
  array.setValue(QStringLiteral("Geometry"), saveGeometry());
  array.setValue(QStringLiteral("Area"), cornerHolder ? cornerHolder->corner : 0);
  saveItems(array);
}

void FloatingDock::restoreState(const Orbel::SettingsGroupRO& group, DockPanelList& panels, ToolPaletteList& palettes)
{
  Orbel::SettingsArrayRO array(group, QStringLiteral("FloatingDock"));
  const int savedWidth = array.valueAs<int>(QStringLiteral("SavedWidth"), 0);
  const int savedHeight = array.valueAs<int>(QStringLiteral("SavedHeight"), 0);
  const QMargins m = contentsMargins();
  if (savedWidth > 0 && savedHeight > 0)
    lineLayout()->setHint(QSize(savedWidth - m.left() - m.right(), savedHeight - m.top() - m.bottom()));
  if (array.contains(QStringLiteral("Geometry")))
    restoreGeometry(array.value(QStringLiteral("Geometry")).toByteArray());
  QWidget* owner = shadow() ? shadow()->parentWidget() : parentWidget();
  if (auto* main = qobject_cast<OrbelMainWindow*>(owner)) {
    const int area = array.valueAs<int>(QStringLiteral("Area"), 0);
    if (area == DockTopRightCorner)
      main->setTopRightDock(this);
    else if (area == DockTopLeftCorner)
      main->setTopLeftDock(this);
  }
  restoreItems(array, panels, palettes, owner);
  showWhenNotEmpty();
}

FloatingDock* FloatingDock::floatOff(QWidget* parent, QWidget* w, const QRect& rect, const QPoint& pos)
{
  auto* dock = new FloatingDock(parent);
  // The widget was on screen until its line let it go.
  dock->insertWidget(-1, w, true, false);
  DockList::setQtButtonDown(dock);
  // As if its header had been pressed.
  dock->moving = true;
  dock->lastPos = pos;
  dock->setWindowOpacity(0.75);
  dock->setGeometry(rect.marginsAdded(dock->contentsMargins()));
  dock->raise();
  dock->show();
  return dock;
}

void FloatingDock::adjustSize()
{
  if (!isVisible())
    return;
  const QMargins m = contentsMargins();
  const QSize margins(m.left() + m.right(), m.top() + m.bottom());
  const QSize layoutMin = lineLayout()->minimumSize();
  const QSize layoutMax = lineLayout()->maximumSize();
  const QSize layoutHint = lineLayout()->sizeHint();
  const QSize minimum(std::min(layoutMin.width() + margins.width(), QWIDGETSIZE_MAX),
                      std::min(layoutMin.height() + margins.height(), QWIDGETSIZE_MAX));
  setMinimumSize(minimum);
  const QSize maximum(std::min(std::max(layoutMax.width() + margins.width(), minimum.width()), QWIDGETSIZE_MAX),
                      std::min(std::max(layoutMax.height() + margins.height(), minimum.height()), QWIDGETSIZE_MAX));
  setMaximumSize(maximum);
  const int w = boundedSize(width(), minimum.width(), maximum.width());
  QScreen* screen = QGuiApplication::screenAt(pos());
  if (!screen)
    screen = QGuiApplication::primaryScreen();
  const int screenHeight = screen ? screen->geometry().height() : QWIDGETSIZE_MAX;
  int h = std::min(layoutHint.height() + margins.height(), 9 * screenHeight / 10);
  h = boundedSize(h, minimum.height(), maximum.height());
  if (w >= 0 && h >= 0)
    resize(w, h);
}

void FloatingDock::onParentStateChanged(Qt::WindowStates states)
{
  bool content = false;
  for (int i = 0; i < lineLayout()->count(); ++i)
    content = content || !lineLayout()->itemAt(i)->isEmpty();
  setVisible(!(states & Qt::WindowMinimized) && content);
}

int FloatingDock::resizeEdgesAt(const QPoint& p) const
{
  // A floating tool palette keeps its size.
  if (moving || (dockType() & DockPalettes) || !QRect(0, 0, width(), height()).contains(p))
    return 0;
  const int w = width(), h = height();
  const bool widthResizable = w < maximumWidth() || w > minimumWidth();
  const bool heightResizable = h < maximumHeight() || h > minimumHeight();
  if (widthResizable && heightResizable) {
    if (p.x() + p.y() < 11)
      return 3;
    if ((w - 1 - p.x()) + p.y() < 11)
      return 6;
    if (p.x() + (h - 1 - p.y()) < 11)
      return 9;
    if ((w - 1 - p.x()) + (h - 1 - p.y()) < 11)
      return 12;
  }
  const int t = int(3 * Style::scale());
  const QMargins m = contentsMargins();
  int edges = 0;
  if (widthResizable) {
    if (p.x() <= m.left() + t)
      edges |= 1;
    if (w - 1 - p.x() < 2)
      edges |= 4;
  }
  if (heightResizable) {
    if (p.y() <= m.top() + t)
      edges |= 2;
    if (h - 1 - p.y() <= m.bottom() + t)
      edges |= 8;
  }
  return edges;
}

bool FloatingDock::setEdgeCursor(int edges)
{
  if (edges == cursorEdges)
    return false;
  if (edges == 0) {
    unsetCursor();
    cursorEdges = 0;
    return false;
  }
  const bool left = edges & 1, top = edges & 2, right = edges & 4, bottom = edges & 8;
  Qt::CursorShape shape = Qt::SizeHorCursor;
  if ((left && top) || (right && bottom))
    shape = Qt::SizeFDiagCursor;
  else if ((top && right) || (left && bottom))
    shape = Qt::SizeBDiagCursor;
  else if (top || bottom)
    shape = Qt::SizeVerCursor;
  setCursor(shape);
  cursorEdges = edges;
  return true;
}

bool FloatingDock::eventFilter(QObject* watched, QEvent* e)
{
  if (e->type() != QEvent::MouseButtonPress || static_cast<QMouseEvent*>(e)->button() != Qt::LeftButton)
    return LineDock::eventFilter(watched, e);
  lastPos = static_cast<QMouseEvent*>(e)->globalPos();
  if (auto* group = qobject_cast<DockPanelGroup*>(watched)) {
    group->On_BlickColorFinished();
    resizeEdges = resizeEdgesAt(mapFromGlobal(lastPos));
    if (resizeEdges != 0) {
      DockList::setQtButtonDown(this);
      return true;
    }
    // Only the header moves the dock.
    const TabBar* bar = group->groupLayout()->tabBar();
    if (!QRect(bar->pos(), QSize(group->width(), bar->height())).contains(group->mapFromGlobal(lastPos)))
      return LineDock::eventFilter(watched, e);
  } else if (auto* palette = qobject_cast<ToolPalette*>(watched)) {
    if (!palette->isOnHandle(lastPos))
      return LineDock::eventFilter(watched, e);
  } else {
    return LineDock::eventFilter(watched, e);
  }
  moving = true;
  setWindowOpacity(0.75);
  DockList::setQtButtonDown(this);
  return true;
}

void FloatingDock::mousePressEvent(QMouseEvent* e)
{
  if (e->button() != Qt::LeftButton) {
    e->ignore();
    return;
  }
  // A press on a splitter handle starts a splitter drag.
  LineDock::mousePressEvent(e);
  if (e->isAccepted())
    return;
  lastPos = e->globalPos();
  resizeEdges = resizeEdgesAt(e->pos());
  if (resizeEdges != 0) {
    activateWindow();
    e->accept();
  } else {
    e->ignore();
  }
}

void FloatingDock::mouseMoveEvent(QMouseEvent* e)
{
  QPoint g = e->globalPos();
  const int dx = g.x() - lastPos.x();
  const int dy = g.y() - lastPos.y();
  if (moving) {
    int zoneType = lineLayout()->kind();
    // A single floating group may also merge into another group.
    if ((zoneType & DockGroups) && count() == 1)
      zoneType += DockSingleGroup;
    move(pos() + QPoint(dx, dy));
    emit showDockZone(g, zoneType, lineLayout()->allowedAreas());
    e->accept();
  } else if (resizeEdges != 0) {
    lineLayout()->setResizedFromTop(false);
    const int w = width(), h = height();
    const QSize mn = minimumSize(), mx = maximumSize();
    QRect geo = geometry();
    int newWidth = w, newHeight = h, cx = 0, cy = 0;
    if (resizeEdges & 1) {
      newWidth = boundedSize(w - dx, mn.width(), mx.width());
      geo.moveLeft(geo.left() + w - newWidth);
      cx = (w - dx) - newWidth;
    } else if (resizeEdges & 4) {
      newWidth = boundedSize(w + dx, mn.width(), mx.width());
      cx = newWidth - (w + dx);
    }
    if (resizeEdges & 2) {
      newHeight = boundedSize(h - dy, mn.height(), mx.height());
      geo.moveTop(geo.top() + h - newHeight);
      cy = (h - dy) - newHeight;
      lineLayout()->setResizedFromTop(true);
    } else if (resizeEdges & 8) {
      newHeight = boundedSize(h + dy, mn.height(), mx.height());
      cy = newHeight - (h + dy);
    }
    // The pointer stays on an edge held at a limit.
    if (cx != 0 || cy != 0) {
      g += QPoint(cx, cy);
      QCursor::setPos(g);
    }
    lineLayout()->addResizeFlags((newWidth != w ? 1 : 0) | (newHeight != h ? 2 : 0));
    geo.setSize(QSize(newWidth, newHeight));
    setGeometry(geo);
    e->accept();
  } else {
    e->setAccepted(lineLayout()->dragSplitter(g));
  }
  lastPos = g;
}

void FloatingDock::mouseReleaseEvent(QMouseEvent* e)
{
  if (e->button() == Qt::LeftButton) {
    resizeEdges = 0;
    if (moving) {
      setWindowOpacity(1.0);
      moving = false;
      // The dock list drops the dock into the zone shown last, if any.
      emit takeMe();
    }
  }
  LineDock::mouseReleaseEvent(e);
}

void FloatingDock::hoverEnterEvent(QHoverEvent* e)
{
  if (setEdgeCursor(resizeEdgesAt(e->pos())))
    e->accept();
  else
    LineDock::hoverEnterEvent(e);
}

void FloatingDock::hoverMoveEvent(QHoverEvent* e)
{
  hoverEnterEvent(e);
}

void FloatingDock::hoverLeaveEvent(QHoverEvent* e)
{
  if (cursorEdges != 0) {
    unsetCursor();
    cursorEdges = 0;
  }
  e->ignore();
}

void FloatingDock::leaveEvent(QEvent*)
{
  if (moving || resizeEdges != 0)
    return;
  unsetCursor();
  cursorEdges = 0;
}

bool FloatingDock::event(QEvent* e)
{
  if (e->type() == QEvent::ContextMenu || e->type() == QEvent::StatusTip) {
    // Answered by the window around the dock.
    if (QWidget* parent = parentWidget()) {
      QApplication::sendEvent(parent, e);
      return e->isAccepted();
    }
  }
  return LineDock::event(e);
}

void FloatingDock::applyWindowMask(const QRect& rect)
{
  FloatingDockStyleOption option;
  option.init(this);
  option.rect = rect;
  QStyleHintReturnMask mask;
  style()->styleHint(QStyle::SH_WindowFrame_Mask, &option, this, &mask);
  if (!mask.region.isEmpty())
    setMask(mask.region);
}

void FloatingDock::updateStyleMetrics()
{
  const auto metric = [this](int n) {
    return style()->pixelMetric(QStyle::PixelMetric(QStyle::PM_CustomBase + n), nullptr, this);
  };
  setContentsMargins(metric(8), metric(9), metric(10), metric(11));
  clearMask();
  applyWindowMask(rect());
}

void FloatingDock::followShadow(const QPoint& position, const QSize& size)
{
  if (ShadowWidget* shadowWindow = shadow())
    shadowWindow->setGeometry(QRect(position, size).marginsAdded(shadowWindow->contentsMargins()));
}

void FloatingDock::resizeEvent(QResizeEvent* e)
{
  LineDock::resizeEvent(e);
  applyWindowMask(QRect(QPoint(0, 0), e->size()));
  followShadow(pos(), e->size());
}

void FloatingDock::moveEvent(QMoveEvent* e)
{
  followShadow(e->pos(), size());
}

void FloatingDock::showEvent(QShowEvent*)
{
  if (ShadowWidget* shadowWindow = shadow())
    shadowWindow->show();
}

void FloatingDock::hideEvent(QHideEvent*)
{
  if (ShadowWidget* shadowWindow = shadow())
    shadowWindow->hide();
}

void FloatingDock::changeEvent(QEvent* e)
{
  if (e->type() == QEvent::StyleChange)
    updateStyleMetrics();
}

void FloatingDock::paintEvent(QPaintEvent*)
{
  FloatingDockStyleOption option;
  option.init(this);
  option.margins = contentsMargins();
  QPainter painter(this);
  style()->drawComplexControl(QStyle::ComplexControl(QStyle::CC_CustomBase + 5), &option, &painter, this);
}

} // namespace Orbel::GUI
