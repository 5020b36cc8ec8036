// The Lab plus instances with a float destination.

#include "datastorage/processing/DataProcessing_plus_ab.h"

namespace Orbel {
namespace DataStorage {

HALVANE_COMBINER_INSTANCES(DataProcessing_plus_ab, internalFuncPlusAb, Simd::PlusAbFn, -3)

} // namespace DataStorage
} // namespace Orbel
