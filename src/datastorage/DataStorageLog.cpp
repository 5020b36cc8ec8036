#include "datastorage/DataStorageLog.h"

namespace Orbel {
namespace DataStorage {

const QLoggingCategory& dsLogCategory()
{
  static const QLoggingCategory category("lib.ds");
  return category;
}

} // namespace DataStorage
} // namespace Orbel
