#include "datastorage/processing/DataProcessing_ipol3.h"

#include "datastorage/processing/DataProcessingFactory.h"
#include "datastorage/processing/FactoryRule.h"

namespace Orbel {
namespace DataStorage {

BaseDataProcessing::ptr_t newDataProcessing_ipol3(ElementType dst, ElementType a, ElementType b, ElementType m)
{
  if (BaseDataProcessing* op = newOperationInstance<DataProcessing_ipol3>(dst, a, b, m))
    return BaseDataProcessing::ptr_t(op);
  // The weight plane's code is not part of the message.
  reportUnsupportedTypes({dst, a, b});
  return {};
}

BaseDataProcessing::ptr_t createDataProcessing_ipol3(ElementType dst, ElementType a, ElementType b, ElementType m)
{
  return newDataProcessing_ipol3(dst, a, b, m);
}

} // namespace DataStorage
} // namespace Orbel
