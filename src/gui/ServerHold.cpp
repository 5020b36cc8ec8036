#include "gui/ServerHold.h"

#include <QGuiApplication>
#include <qpa/qplatformnativeinterface.h>

#include <xcb/xcb.h>

namespace Orbel::GUI {

void withServerHeld(const std::function<void()>& step)
{
  QPlatformNativeInterface* native =
      QGuiApplication::platformName() == QLatin1String("xcb") ? QGuiApplication::platformNativeInterface() : nullptr;
  auto* connection =
      native ? static_cast<xcb_connection_t*>(native->nativeResourceForIntegration("connection")) : nullptr;
  if (!connection) {
    step();
    return;
  }
  // Released however the step ends.
  struct Hold
  {
    xcb_connection_t* connection;
    explicit Hold(xcb_connection_t* c) : connection(c) { xcb_grab_server(connection); }
    ~Hold()
    {
      xcb_ungrab_server(connection);
      xcb_flush(connection);
    }
  } hold(connection);
  step();
}

} // namespace Orbel::GUI
