#pragma once
// The few native pieces the worker needs before, beside and without a Qt
// application object. On this platform they are thin stand-ins: alerts go to
// a QMessageBox when a display is reachable and to standard error otherwise,
// so a headless run never blocks.

#include <QString>

#include <memory>

class QMessageBox;

namespace Orbel {

// A hook that swallows the next left-mouse-up event and calls a callback
// instead. Nothing in the worker sets it; the class keeps the interface its
// callers are written against.
class NSOrbelApplication
{
public:
  using Callback = void (*)(void*);

  enum EventType { LeftMouseDown = 1, LeftMouseUp = 2 };

  static NSOrbelApplication* sharedApplication();

  // Clears the hook, as starting the native run loop does.
  void run();
  // Returns true when the event was swallowed by the hook.
  bool sendEvent(int eventType);
  void catchMouseRelease(Callback callback, void* context);

  bool isCatchingMouseRelease() const { return _catchMouseRelease; }

private:
  bool _catchMouseRelease = false;
  Callback _callback = nullptr;
  void* _userData = nullptr;
};

// Makes NSOrbelApplication the shared application. First call of the process.
void installCocoaApplication();

// Translates the alerts' own texts (title, button, the installation
// message); null, the default, leaves them in English. The alerts can show
// before any catalogue is loaded, so the worker sets one that knows the
// user's stored language.
using AlertTranslator = QString (*)(const char* context, const char* sourceText);
void setAlertTranslator(AlertTranslator translator);

// "RPC Error" alert with one "Ok" button; standard error when headless.
// Called on another thread while an application runs, the alert is queued
// to the main thread and shown there once, by the next pass of its event
// loop or by showQueuedAlerts, whichever comes first.
void showRpcErrorAlert(const char* utf8Text);
// Shows the alerts other threads queued, in their order. Main thread only.
void showQueuedAlerts();

// A warning alert with one "Ok" button, titled `utf8Title`; standard error
// when headless.
void showWarningAlert(const char* utf8Title, const char* utf8Text);

// One line to the system log (syslog).
void systemLog(const char* text);

// The message shown when the executable is started without the host's
// arguments.
void showInstallMessage(int argc, char** argv);
// The box that shows it, in the language of the alerts (needs a widget
// application).
std::unique_ptr<QMessageBox> installMessageBox();

} // namespace Orbel
