#include "gui/LineDock.h"

#include "gui/LineDockLayout.h"
#include "gui/MainDockLayout.h"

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

void LineDock::dropFloating(FloatingDock*, const PDockOptions&) {}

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
