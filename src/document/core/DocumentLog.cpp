#include "document/core/DocumentLog.h"

namespace Orbel::Document {

const QLoggingCategory& docLog()
{
  static const QLoggingCategory category("lib.doc");
  return category;
}

} // namespace Orbel::Document
