#include "style/StyleLog.h"

namespace Orbel::Style {

const QLoggingCategory& styleLog()
{
  static const QLoggingCategory category("lib.gui");
  return category;
}

} // namespace Orbel::Style
