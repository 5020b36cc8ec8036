#include "worker/UserFullName.h"

#include "platform/UserAccount.h"

namespace Orbel {

QString userFullName()
{
  return QString::fromStdString(Platform::currentUserFullName());
}

} // namespace Orbel
