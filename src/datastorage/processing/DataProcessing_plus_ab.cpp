#include "datastorage/processing/DataProcessing_plus_ab.h"

#include "datastorage/processing/DataProcessingFactory.h"
#include "datastorage/processing/FactoryRule.h"

namespace Orbel {
namespace DataStorage {

BaseDataProcessing::ptr_t createDataProcessing_plus_ab(ElementType dst, ElementType x1, ElementType a1,
                                                       ElementType x2, ElementType a2)
{
  return makeCompositingOperation<DataProcessing_plus_ab>(dst, x1, a1, x2, a2);
}

} // namespace DataStorage
} // namespace Orbel
