#include "plugin/EntryPoint.h"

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
    *result = noErr;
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
