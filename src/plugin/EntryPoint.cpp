#include "plugin/EntryPoint.h"

#include "RPC/HostWatch.h"
#include "RPC/PISuites.h"
#include "platform/SystemInfo.h"
#include "plugin/AboutBox.h"
#include "plugin/HostImage.h"
#include "plugin/PluginUI.h"
#include "style/StyleCatalog.h"
#include "style/StyleScale.h"
#include "worker/ApplicationLifetime.h"
#include "worker/OrbelException.h"

#include <QApplication>
#include <QtGlobal>

FilterRecord* currentFilterRecord = nullptr;

namespace {

// The Prepare answer: the memory the filter wants the host to leave it.
constexpr std::int32_t kMaxSpace = 20 * 1024 * 1024;

// No further tiles: the host stops calling Continue. A big document reads
// its rectangles from the 32-bit fields, so those are cleared too.
void clearRects(FilterRecord* r)
{
  r->inRect = PIRect{};
  r->outRect = PIRect{};
  r->maskRect = PIRect{};
  if (BigDocumentStruct* big = r->bigDocumentData) {
    big->inRect32 = PIRect32{};
    big->outRect32 = PIRect32{};
    big->maskRect32 = PIRect32{};
  }
}

std::int16_t about()
{
  try {
    if (!Orbel::createApplication())
      return filterBadParameters;
    Orbel::Plugin::showAboutBox(nullptr);
    Orbel::destroyApplication();
    return noErr;
  } catch (const char* text) {
    qCritical("Exception: %s", text);
  } catch (...) {
  }
  // The box failed, not the application object: it goes too.
  Orbel::destroyApplication();
  return filterBadParameters;
}

// The window's run: built on the host image, shown and its event loop run
// until it closes. Where no user could see it (no interactive display) the
// window is built but neither shown nor waited for: the result stays
// "cancelled" and nothing is written back. True when the host went away
// while the window was open: its loop ended there, and nothing that was
// still queued for it is delivered.
bool runWindow(std::int16_t* result)
{
  PluginUI window(nullptr, result);
  Orbel::Glue::HostWatch watch;
  if (Orbel::Platform::hasInteractiveDisplay()) {
    watch.start();
    window.show();
    QApplication::exec();
  }
  if (watch.lost()) {
    qWarning("UI9, the host has gone");
    return true;
  }
  QCoreApplication::processEvents(QEventLoop::ExcludeUserInputEvents);
  qWarning("UI9");
  qWarning("UI10");
  return false;
}

void start(FilterRecord* record, std::int16_t* result)
{
  bool ready = false;
  bool hostLost = false;
  try {
    if (Orbel::createApplication()) {
      Orbel::Style::applyScaleFromSettings(Orbel::Style::createStyle(Orbel::Style::defaultStyleName()));
      qWarning("UI1");
      *result = userCanceledErr;
      qWarning("UI2");
      qWarning("UI8");
      ready = true;
    }
  } catch (...) {
  }
  const QString tooLarge = ready ? Orbel::Plugin::hostImageTooLarge(Orbel::Platform::usableMemoryBytes()) : QString();
  if (!ready) {
    qWarning("UI16");
    *result = filterBadParameters;
  } else if (!tooLarge.isEmpty()) {
    // Refused before anything is fetched: swapping for minutes, or being
    // killed by the system, is worse than the host's out-of-memory answer.
    Orbel::Plugin::showHostError(nullptr, tooLarge);
    *result = memFullErr;
  } else {
    try {
      hostLost = runWindow(result);
    } catch (const Orbel::OrbelOperationCanceled&) {
      qWarning("UI10-a, OrbelOperationCanceled");
      *result = userCanceledErr;
    } catch (const Orbel::OrbelException& e) {
      qWarning("UI11, OrbelException: %d", e.code());
      *result = userCanceledErr;
    } catch (const char* text) {
      qCritical("Exception: %s", text);
      *result = userCanceledErr;
    } catch (...) {
      qWarning("UI12, Exception: Unknown");
      *result = userCanceledErr;
    }
  }
  // Also after a failure before the window: no application object may
  // outlive the selector.
  Orbel::destroyApplication();
  // The selector's Return would go to a host that is no longer there.
  if (hostLost)
    Orbel::Glue::HostWatch::endForLostHost();
  clearRects(record);
  qWarning("UI17");
}

} // namespace

extern "C" void slave_ENTRYPOINT(std::int16_t selector, FilterRecord* filterRecord, std::intptr_t*,
                                 std::int16_t* result)
{
  currentFilterRecord = filterRecord;
  qWarning("EP 1");
  qWarning("selector = %d", selector);

  switch (selector) {
  case filterSelectorAbout:
    qWarning("EP A");
    *result = about();
    break;
  case filterSelectorParameters:
    qWarning("EP PM");
    *result = noErr;
    break;
  case filterSelectorPrepare:
    qWarning("EP PR");
    filterRecord->maxSpace = kMaxSpace;
    filterRecord->bufferSpace = 0;
    *result = noErr;
    break;
  case filterSelectorStart:
    qWarning("EP S");
    start(filterRecord, result);
    break;
  case filterSelectorContinue:
    qWarning("EP C");
    clearRects(filterRecord);
    break;
  case filterSelectorFinish:
    qWarning("EP F");
    break;
  default:
    qCritical("EP: selector = %d", selector);
    *result = filterBadParameters;
    break;
  }

  currentFilterRecord = nullptr;
  qWarning("EP+");
}
