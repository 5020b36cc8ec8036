#include "gpu/ViewLog.h"

namespace Orbel::GPU {

const QLoggingCategory& viewLog()
{
  static const QLoggingCategory category("lib.dv");
  return category;
}

} // namespace Orbel::GPU
