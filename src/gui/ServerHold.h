#pragma once
// Holds the X server for this client alone while a step runs that reads the
// server's window tree, so that a window manager cannot take windows of
// that tree away halfway. Hiding a modal dialog is such a step: Qt walks
// the windows under the pointer as it hides one (to send the enter the
// window below did not get), the manager's frame of the dialog among them,
// while the manager takes that frame away; the walk then asked for a window
// that was gone. Without an X server (offscreen, another platform) the step
// just runs. GUI thread only; the step must not wait for another client.

#include <functional>

namespace Orbel::GUI {

void withServerHeld(const std::function<void()>& step);

} // namespace Orbel::GUI
