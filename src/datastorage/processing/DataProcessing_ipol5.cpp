#include "datastorage/processing/DataProcessing_ipol5.h"

#include "datastorage/processing/DataProcessingFactory.h"
#include "datastorage/processing/FactoryRule.h"

namespace Orbel {
namespace DataStorage {

BaseDataProcessing::ptr_t newDataProcessing_ipol5(ElementType dst, ElementType a, ElementType b, ElementType m)
{
  if (BaseDataProcessing* op = newOperationInstance<DataProcessing_ipol5>(dst, a, b, m))
    return BaseDataProcessing::ptr_t(op);
  // The mask's code is not part of the message.
  reportUnsupportedTypes({dst, a, b});
  return {};
}

BaseDataProcessing::ptr_t createDataProcessing_ipol5(ElementType dst, ElementType a, ElementType b, ElementType m)
{
  return newDataProcessing_ipol5(dst, a, b, m);
}

} // namespace DataStorage
} // namespace Orbel
