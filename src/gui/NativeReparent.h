#pragma once
// Moving a widget that has a native window of its own into another widget.

class QWidget;

namespace Orbel::GUI {

// Sets child's parent. A child with a native window makes Qt give the new
// parent (and its ancestors) native windows too; Qt 5 creates them from the
// child's side, and a parent window made that way re-creates its own child
// windows while they are being created: the first native window of such a
// child is lost but stays registered, and the X events it gets after the
// widget is gone reach a deleted window. The parent's native window is
// made first here, from the top down, as Qt does for a widget that asks
// for its own window id.
void reparentNative(QWidget* child, QWidget* parent);

} // namespace Orbel::GUI
