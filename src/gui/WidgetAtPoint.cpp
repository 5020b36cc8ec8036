#include "gui/WidgetAtPoint.h"

#include <QApplication>
#include <QPoint>
#include <QWidget>

namespace Orbel::GUI {

namespace {

// Higher stands above lower, as window managers stack them.
int layerOf(const QWidget* window)
{
  switch (window->windowType()) {
  case Qt::Popup:
    return 4;
  case Qt::Tool:
    return 2;
  default:
    break;
  }
  if (window->isModal())
    return 3;
  return window->isActiveWindow() ? 1 : 0;
}

} // namespace

QWidget* widgetAtPoint(const QPoint& global)
{
  QWidget* found = nullptr;
  int layer = -1;
  for (QWidget* window : QApplication::topLevelWidgets()) {
    if (!window->isVisible() || window->isMinimized() || window->windowType() == Qt::ToolTip ||
        window->windowType() == Qt::Desktop || window->testAttribute(Qt::WA_TransparentForMouseEvents) ||
        !window->geometry().contains(global))
      continue;
    const int own = layerOf(window);
    if (own > layer) {
      layer = own;
      found = window;
    }
  }
  if (!found)
    return nullptr;
  QWidget* child = found->childAt(found->mapFromGlobal(global));
  return child ? child : found;
}

} // namespace Orbel::GUI
