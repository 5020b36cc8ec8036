#include "datastorage/processing/DataProcessing_alpha_blend.h"

#include "datastorage/processing/DataProcessingFactory.h"
#include "datastorage/processing/FactoryRule.h"

namespace Orbel {
namespace DataStorage {

BaseDataProcessing::ptr_t newDataProcessing_alpha_blend(ElementType dst, ElementType a, ElementType b)
{
  return makeOperation<DataProcessing_alpha_blend>(dst, a, b);
}

BaseDataProcessing::ptr_t createDataProcessing_alpha_blend(ElementType dst, ElementType a, ElementType b)
{
  return newDataProcessing_alpha_blend(dst, a, b);
}

} // namespace DataStorage
} // namespace Orbel
