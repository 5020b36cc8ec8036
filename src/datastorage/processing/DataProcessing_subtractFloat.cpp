// The Subtract instances with a float destination.

#include "datastorage/processing/DataProcessing_subtract.h"

namespace Orbel {
namespace DataStorage {

HALVANE_COMBINER_INSTANCES(DataProcessing_subtract, internalFuncSubtract, Simd::SubtractFn, -3)

} // namespace DataStorage
} // namespace Orbel
