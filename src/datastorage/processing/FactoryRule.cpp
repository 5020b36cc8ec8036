#include "datastorage/processing/FactoryRule.h"

#include "datastorage/DataStorageLog.h"

#include <QByteArray>
#include <QMessageLogger>

namespace Orbel {
namespace DataStorage {

void reportUnsupportedTypes(std::initializer_list<int> codes)
{
  const QLoggingCategory& category = dsLogCategory();
  if (!category.isCriticalEnabled())
    return;
  QByteArray list;
  for (int code : codes) {
    if (!list.isEmpty())
      list += ", ";
    list += QByteArray::number(code);
  }
  // No file, line or function: the message names the factory's arguments,
  // not a place in the code.
  QMessageLogger(nullptr, 0, nullptr, category.categoryName())
      .critical("( %s ) unsupported parameters type\n", list.constData());
}

void requireSameType(ElementType first, ElementType second, const char* message)
{
  if (first != second)
    QMessageLogger(nullptr, 0, nullptr).fatal("%s", message);
}

} // namespace DataStorage
} // namespace Orbel
