#include "datastorage/processing/DataProcessing_ipol.h"

#include "datastorage/processing/DataProcessingFactory.h"
#include "datastorage/processing/FactoryRule.h"

namespace Orbel {
namespace DataStorage {

BaseDataProcessing::ptr_t newDataProcessing_ipol(ElementType dst, ElementType a, ElementType b)
{
  return makeOperation<DataProcessing_ipol>(dst, a, b);
}

BaseDataProcessing::ptr_t createDataProcessing_ipol(ElementType dst, ElementType a, ElementType b)
{
  return newDataProcessing_ipol(dst, a, b);
}

} // namespace DataStorage
} // namespace Orbel
