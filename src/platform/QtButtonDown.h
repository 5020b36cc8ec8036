#pragma once
// The widget that holds Qt's implicit mouse grab while a button is down.
// Qt delivers the moves and the release of a press to that widget; storing
// another widget there hands the rest of the press over to it (a floating
// dock torn off in the middle of a drag keeps receiving the drag).

class QWidget;

namespace Orbel::Platform {

// A reference to the pointer QtWidgets keeps for the button that is down
// (null while no button is down).
QWidget*& qtButtonDown();

} // namespace Orbel::Platform

// The name the docking code knows this hook by.
QWidget*& orbel_qt_button_down();
