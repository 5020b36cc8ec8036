#include "platform/CocoaGlue.h"

#include "platform/SystemInfo.h"

#include <QApplication>
#include <QCoreApplication>
#include <QMessageBox>
#include <QThread>

#include <cstdio>
#include <memory>
#include <mutex>
#include <vector>
#include <syslog.h>

namespace Orbel {

NSOrbelApplication* NSOrbelApplication::sharedApplication()
{
  static NSOrbelApplication app;
  return &app;
}

void NSOrbelApplication::run()
{
  _catchMouseRelease = false;
  _callback = nullptr;
  _userData = nullptr;
}

bool NSOrbelApplication::sendEvent(int eventType)
{
  if (_catchMouseRelease && eventType == LeftMouseUp) {
    _catchMouseRelease = false;
    if (_callback)
      _callback(_userData);
    return true;
  }
  return false;
}

void NSOrbelApplication::catchMouseRelease(Callback callback, void* context)
{
  _catchMouseRelease = true;
  _callback = callback;
  _userData = context;
}

void installCocoaApplication()
{
  (void)NSOrbelApplication::sharedApplication();
}

namespace {

AlertTranslator g_alertTranslator = nullptr;

// The literal texts below stay visible to lupdate, in their context.
QString alertText(const char* context, const char* sourceText)
{
  return g_alertTranslator ? g_alertTranslator(context, sourceText) : QString::fromUtf8(sourceText);
}

// Runs a modal box on a widget application, creating a temporary one when
// there is none yet. Returns false when no box could be shown, so the caller
// falls back to standard error.
template <typename ShowBox>
bool runModalBox(ShowBox&& show)
{
  if (QCoreApplication* existing = QCoreApplication::instance()) {
    if (!qobject_cast<QApplication*>(existing) || QThread::currentThread() != existing->thread() ||
        !Platform::hasInteractiveDisplay())
      return false;
    show();
    return true;
  }
  if (!Platform::hasInteractiveDisplay())
    return false;
  // Only the application object can tell whether the display really opens.
  Platform::ensureUsableQtPlatform();
  static int argc = 1;
  static char name[] = "halvane-worker";
  static char* argv[] = {name, nullptr};
  std::unique_ptr<QApplication> app(new QApplication(argc, argv));
  if (!Platform::hasInteractiveDisplay())
    return false;
  show();
  return true;
}

} // namespace

void setAlertTranslator(AlertTranslator translator)
{
  g_alertTranslator = translator;
}

namespace {

// Alerts raised on other threads (the host's bands are read on one), which
// only the main thread can show.
std::mutex g_queuedAlertsMutex;
std::vector<QString> g_queuedAlerts;

// On standard error when no box can be had (or `boxAllowed` is false: a
// thread that may not make an application).
void showRpcErrorText(const QString& text, bool boxAllowed = true)
{
  const QString title = alertText("PluginErrorMessage", QT_TRANSLATE_NOOP("PluginErrorMessage", "RPC Error"));
  const bool shown = boxAllowed && runModalBox([&] {
    QMessageBox box(QMessageBox::Critical, title, title);
    box.setInformativeText(text);
    box.addButton(alertText("PluginErrorMessage", QT_TRANSLATE_NOOP("PluginErrorMessage", "Ok")),
                  QMessageBox::AcceptRole);
    box.exec();
  });
  if (!shown)
    std::fprintf(stderr, "%s\n%s\n", title.toUtf8().constData(), text.toUtf8().constData());
}

} // namespace

void showRpcErrorAlert(const char* utf8Text)
{
  const QString text = QString::fromUtf8(utf8Text ? utf8Text : "");
  if (Platform::onMainThread()) {
    showQueuedAlerts(); // the earlier ones first
    showRpcErrorText(text);
    return;
  }
  QCoreApplication* app = QCoreApplication::instance();
  if (!app) {
    // No event loop to hand it to, and no application may be made here.
    showRpcErrorText(text, false);
    return;
  }
  {
    const std::lock_guard<std::mutex> lock(g_queuedAlertsMutex);
    g_queuedAlerts.push_back(text);
  }
  QMetaObject::invokeMethod(app, &showQueuedAlerts, Qt::QueuedConnection);
}

void showQueuedAlerts()
{
  if (!Platform::onMainThread())
    return;
  std::vector<QString> texts;
  {
    const std::lock_guard<std::mutex> lock(g_queuedAlertsMutex);
    texts.swap(g_queuedAlerts);
  }
  for (const QString& text : texts)
    showRpcErrorText(text);
}

void showWarningAlert(const char* utf8Title, const char* utf8Text)
{
  const QString title = QString::fromUtf8(utf8Title ? utf8Title : "");
  const QString text = QString::fromUtf8(utf8Text ? utf8Text : "");
  const bool shown = runModalBox([&] { QMessageBox::warning(nullptr, title, text, QMessageBox::Ok); });
  if (!shown)
    std::fprintf(stderr, "%s\n%s\n", title.toUtf8().constData(), text.toUtf8().constData());
}

void systemLog(const char* text)
{
  syslog(LOG_NOTICE, "%s", text ? text : "");
}

namespace {

QString installMessage()
{
  return alertText("PluginErrorMessage",
                   QT_TRANSLATE_NOOP("PluginErrorMessage",
                                     "Please drag this file into the Plugins folder of Photoshop or Photoshop Elements."));
}

} // namespace

std::unique_ptr<QMessageBox> installMessageBox()
{
  const char* context = "PluginErrorMessage";
  auto box = std::make_unique<QMessageBox>(
      QMessageBox::Critical, alertText(context, QT_TRANSLATE_NOOP("PluginErrorMessage", "Installation")),
      installMessage());
  box->addButton(alertText(context, QT_TRANSLATE_NOOP("PluginErrorMessage", "Ok")), QMessageBox::AcceptRole);
  return box;
}

void showInstallMessage(int argc, char** argv)
{
  if (Platform::hasInteractiveDisplay() && !QCoreApplication::instance()) {
    Platform::ensureUsableQtPlatform();
    QApplication app(argc, argv);
    if (Platform::hasInteractiveDisplay()) {
      installMessageBox()->exec();
      return;
    }
  }
  std::fprintf(stderr, "%s\n", installMessage().toUtf8().constData());
}

} // namespace Orbel
