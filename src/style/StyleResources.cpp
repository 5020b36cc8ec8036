#include "style/StyleResources.h"

#include <QtGlobal>

#include <mutex>

// Q_INIT_RESOURCE has to be used outside any namespace; naming the init
// functions also keeps the linker from dropping the resources.
static void registerStyleResources()
{
  Q_INIT_RESOURCE(StyleResources);
  Q_INIT_RESOURCE(StyleCursors);
}

namespace Orbel::Style {

void ensureStyleResources()
{
  static std::once_flag registered;
  std::call_once(registered, registerStyleResources);
}

} // namespace Orbel::Style
