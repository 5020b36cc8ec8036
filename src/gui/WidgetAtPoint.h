#pragma once
// The application's widget at a point of the screen, found from the
// geometry Qt holds. QApplication::widgetAt asks the X server instead, one
// round trip per level of the server's window tree, and a window manager's
// frame that goes meanwhile (a dialog's, as it closes) makes the server
// report a request on a window that is gone. GUI thread only.

class QPoint;
class QWidget;

namespace Orbel::GUI {

// The widget under the point in the uppermost shown window of the
// application that holds it: an open pop-up, then a modal dialog, then a
// tool window (a floating dock), then the active window, then any other;
// null where none does.
QWidget* widgetAtPoint(const QPoint& global);

} // namespace Orbel::GUI
