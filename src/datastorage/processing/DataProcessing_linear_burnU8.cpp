// The Linear burn instances with an 8-bit destination.

#include "datastorage/processing/DataProcessing_linear_burn.h"

namespace Orbel {
namespace DataStorage {

HALVANE_COMBINER_INSTANCES(DataProcessing_linear_burn, internalFuncLinearBurn, Simd::LinearBurnFn, -1)

} // namespace DataStorage
} // namespace Orbel
