#include "filters/halvane/window/FilterImages.h"

#include <QtGlobal>

#include <mutex>

// Q_INIT_RESOURCE has to be used outside any namespace.
static void registerFilterImages() { Q_INIT_RESOURCE(FilterImages); }

namespace Orbel::Document::Filters::ns_Halvane {

void ensureFilterImages()
{
  static std::once_flag registered;
  std::call_once(registered, registerFilterImages);
}

} // namespace Orbel::Document::Filters::ns_Halvane
