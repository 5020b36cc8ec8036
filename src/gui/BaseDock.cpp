#include "gui/BaseDock.h"

#include "gui/DockList.h"
#include "gui/OrbelMainWindow.h"
#include "style/ExtendedPalette.h"

#include <QEvent>
#include <QPainter>

namespace Orbel::GUI {

BaseDock::BaseDock(QWidget* parent, Qt::WindowFlags flags) : QWidget(parent, flags), dockOverlay(new Overlay(this))
{
  DockList::instance()->add(this);
}

BaseDock::~BaseDock()
{
  // Before the children go: the list hides this dock's overlay when it
  // shows the current zone.
  DockList::instance()->removeDock(this);
}

bool BaseDock::acceptsArea(fDockArea) const
{
  return false;
}

int BaseDock::dockType() const
{
  return 0;
}

PDockOptions BaseDock::dockZone(const QPoint& globalPos, fDockArea, QWidget*)
{
  if (!isVisible() || !rect().contains(mapFromGlobal(globalPos)))
    return nullptr;
  return std::make_shared<DockOptions>(rect().topLeft(), rect().bottomRight());
}

void BaseDock::saveState(Orbel::SettingsGroupRW&) {}

bool BaseDock::event(QEvent* e)
{
  // The docks of the most recently activated floating window are offered
  // a drop last among their rank.
  if (e->type() == QEvent::WindowActivate && !qobject_cast<OrbelMainWindow*>(window()))
    DockList::instance()->moveToEnd(this);
  return QWidget::event(e);
}

Overlay::Overlay(QWidget* parent) : QWidget(parent)
{
  setAttribute(Qt::WA_NoSystemBackground);
  setAttribute(Qt::WA_TransparentForMouseEvents);
  setGeometry(QRect());
  hide();
}

void Overlay::paintEvent(QPaintEvent*)
{
  if (!paintRect.isValid())
    return;
  QPainter painter(this);
  painter.fillRect(paintRect, Style::extendedColor(Style::OverlayTransparent, QColor(0, 160, 255, 100)));
  const QPen previous = painter.pen();
  painter.setPen(QPen(Style::extendedColor(Style::OverlayEdge, QColor(0, 160, 255, 255)), 2));
  painter.drawRect(QRect(QPoint(paintRect.left() + 1, paintRect.top() + 1),
                         QPoint(paintRect.right() - 2, paintRect.bottom() - 2)));
  painter.setPen(previous);
}

} // namespace Orbel::GUI
