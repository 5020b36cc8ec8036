// The Lab plus instances with an 8-bit destination.

#include "datastorage/processing/DataProcessing_plus_ab.h"

namespace Orbel {
namespace DataStorage {

HALVANE_COMBINER_INSTANCES(DataProcessing_plus_ab, internalFuncPlusAb, Simd::PlusAbFn, -1)

} // namespace DataStorage
} // namespace Orbel
