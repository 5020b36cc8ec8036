#include "plugin/EntryPoint.h"

#include "platform/SystemInfo.h"
#include "worker/ApplicationLifetime.h"
#include "worker/ProductInfo.h"

#include <QMessageBox>
#include <QtGlobal>

#include <cstdio>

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

// The product and its version. Where nobody could close a box (no display a
// user can see) the text goes to standard error instead, so that a headless
// run never blocks.
void showAboutBox()
{
  const QString text = Orbel::productTitle() + QLatin1Char(' ') + Orbel::productFullVersion();
  if (!Orbel::Platform::hasInteractiveDisplay()) {
    std::fprintf(stderr, "About: %s\n", text.toUtf8().constData());
    return;
  }
  QMessageBox::about(nullptr, Orbel::productTitle(), text);
}

std::int16_t about()
{
  try {
    if (!Orbel::createApplication())
      return filterBadParameters;
    showAboutBox();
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
    // Without the window the user cannot apply anything.
    *result = userCanceledErr;
    clearRects(filterRecord);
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
