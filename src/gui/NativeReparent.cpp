#include "gui/NativeReparent.h"

#include <QWidget>
#include <QWindow>

namespace Orbel::GUI {

namespace {

bool hasPlatformWindow(const QWidget* w)
{
  const QWindow* window = w->windowHandle();
  return window && window->handle();
}

} // namespace

void reparentNative(QWidget* child, QWidget* parent)
{
  if (!child)
    return;
  // The child's own window id is no guide: a native widget taken out of
  // its parent forgets it but keeps its native window.
  if (parent && hasPlatformWindow(child) && !hasPlatformWindow(parent) &&
      parent->window()->testAttribute(Qt::WA_WState_Created))
    parent->winId();
  child->setParent(parent);
}

} // namespace Orbel::GUI
