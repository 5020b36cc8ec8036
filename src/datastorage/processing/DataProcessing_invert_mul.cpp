#include "datastorage/processing/DataProcessing_invert_mul.h"

#include "datastorage/processing/DataProcessingFactory.h"
#include "datastorage/processing/FactoryRule.h"

namespace Orbel {
namespace DataStorage {

BaseDataProcessing::ptr_t newDataProcessing_invert_mul(ElementType dst, ElementType a, ElementType b)
{
  return makeOperation<DataProcessing_invert_mul>(dst, a, b);
}

BaseDataProcessing::ptr_t createDataProcessing_invert_mul(ElementType dst, ElementType a, ElementType b)
{
  return newDataProcessing_invert_mul(dst, a, b);
}

} // namespace DataStorage
} // namespace Orbel
