#include "datastorage/processing/DataProcessing_mul.h"

#include "datastorage/processing/DataProcessingFactory.h"
#include "datastorage/processing/FactoryRule.h"

namespace Orbel {
namespace DataStorage {

BaseDataProcessing::ptr_t newDataProcessing_mul(ElementType dst, ElementType a, ElementType b)
{
  return makeOperation<DataProcessing_mul>(dst, a, b);
}

BaseDataProcessing::ptr_t createDataProcessing_mul(ElementType dst, ElementType a, ElementType b)
{
  return newDataProcessing_mul(dst, a, b);
}

} // namespace DataStorage
} // namespace Orbel
