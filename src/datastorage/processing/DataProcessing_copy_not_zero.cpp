#include "datastorage/processing/DataProcessing_copy_not_zero.h"

#include "datastorage/processing/DataProcessingFactory.h"
#include "datastorage/processing/FactoryRule.h"

namespace Orbel {
namespace DataStorage {

BaseDataProcessing::ptr_t newDataProcessing_copy_not_zero(ElementType dst, ElementType a, ElementType b)
{
  return makeOperation<DataProcessing_copy_not_zero>(dst, a, b);
}

BaseDataProcessing::ptr_t createDataProcessing_copy_not_zero(ElementType dst, ElementType a, ElementType b)
{
  return newDataProcessing_copy_not_zero(dst, a, b);
}

} // namespace DataStorage
} // namespace Orbel
