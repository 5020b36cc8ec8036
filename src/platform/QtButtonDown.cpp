#include "platform/QtButtonDown.h"

// Exported by QtWidgets (Qt 5): the widget that received the last button
// press, to which QWidgetWindow sends the moves and the release.
extern QWidget* qt_button_down;

namespace Orbel::Platform {

QWidget*& qtButtonDown()
{
  return qt_button_down;
}

} // namespace Orbel::Platform

QWidget*& orbel_qt_button_down()
{
  return Orbel::Platform::qtButtonDown();
}
