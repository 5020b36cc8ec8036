// The Subtract instances with an 8-bit destination.

#include "datastorage/processing/DataProcessing_subtract.h"

namespace Orbel {
namespace DataStorage {

HALVANE_COMBINER_INSTANCES(DataProcessing_subtract, internalFuncSubtract, Simd::SubtractFn, -1)

} // namespace DataStorage
} // namespace Orbel
