#include "cmm/CmmLog.h"

namespace Orbel::CMM {

const QLoggingCategory& cmmLog()
{
  static const QLoggingCategory category("lib.cmm");
  return category;
}

} // namespace Orbel::CMM
