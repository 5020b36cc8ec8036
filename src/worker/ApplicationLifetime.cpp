#include "worker/ApplicationLifetime.h"

#include "platform/CocoaGlue.h"
#include "platform/SystemInfo.h"
#include "worker/OrbelApplication.h"
#include "worker/ProductInfo.h"

#include <QLoggingCategory>

#include <exception>
#include <memory>
#include <utility>

namespace Orbel {

namespace {

const QLoggingCategory& pluginLog()
{
  static const QLoggingCategory category("lib.adobeplugin");
  return category;
}

// Qt keeps a reference to the count for the object's life, so it lives for
// the whole process.
int g_applicationArgc = 0;

// What is left of a failed attempt goes: a selector that carried on with a
// half-made or stray application object would abort in its first widget.
void discardFailedApplication(std::unique_ptr<OrbelApplication>& made)
{
  OrbelApplication* running = OrbelApplication::instance();
  if (running && running != made.get())
    delete running;
  made.reset();
}

} // namespace

bool Detail::createApplicationWith(const ApplicationFactory& make)
{
  std::unique_ptr<OrbelApplication> made;
  try {
    made.reset(make(g_applicationArgc));
    if (!OrbelApplication::instance()) {
      showRpcErrorAlert("Application constructor failed");
      throw 0;
    }
    OrbelApplication::instance()->setQuitOnLastWindowClosed(false);
    made.release(); // owned by the running selector until destroyApplication
    return true;
  } catch (...) {
    discardFailedApplication(made);
    qCCritical(pluginLog, "Exception during Application initialization");
    showRpcErrorAlert("Exception during Application initialization");
  }
  return false;
}

namespace {

Detail::ApplicationFactory& replacedFactory()
{
  static Detail::ApplicationFactory factory;
  return factory;
}

} // namespace

Detail::ApplicationFactory Detail::replaceApplicationFactory(ApplicationFactory make)
{
  std::swap(replacedFactory(), make);
  return make;
}

bool createApplication()
{
  Platform::ensureUsableQtPlatform();
  if (replacedFactory())
    return Detail::createApplicationWith(replacedFactory());
  return Detail::createApplicationWith(
      [](int& argc) { return new OrbelApplication(argc, nullptr, productName()); });
}

void destroyApplication()
{
  qCDebug(pluginLog, "HU.Q1");
  try {
    qCDebug(pluginLog, "HU.Q2");
    delete OrbelApplication::instance();
    qCDebug(pluginLog, "HU.Q3");
  } catch (const std::exception& e) {
    qCDebug(pluginLog, "HU.Q4a");
    qCCritical(pluginLog, "Exception during Application cleanup: %s", e.what());
    showRpcErrorAlert("Exception during Application cleanup");
  } catch (...) {
    qCDebug(pluginLog, "HU.Q4b");
    qCCritical(pluginLog, "Unknown Exception during Application cleanup");
    showRpcErrorAlert("Exception during Application cleanup");
  }
  qCDebug(pluginLog, "HU.QE");
}

} // namespace Orbel
