// The Subtract instances with a 16-bit destination.

#include "datastorage/processing/DataProcessing_subtract.h"

namespace Orbel {
namespace DataStorage {

HALVANE_COMBINER_INSTANCES(DataProcessing_subtract, internalFuncSubtract, Simd::SubtractFn, -2)

} // namespace DataStorage
} // namespace Orbel
