#include "cmm/ProfileResources.h"

#include <QtGlobal>

#include <mutex>

// Q_INIT_RESOURCE has to be used outside any namespace.
static void registerCmmProfiles()
{
  Q_INIT_RESOURCE(CmmProfiles);
}

namespace Orbel::CMM {

void InitProfileResources()
{
  static std::once_flag once;
  std::call_once(once, registerCmmProfiles);
}

} // namespace Orbel::CMM
