// The Linear burn instances with a 16-bit destination.

#include "datastorage/processing/DataProcessing_linear_burn.h"

namespace Orbel {
namespace DataStorage {

HALVANE_COMBINER_INSTANCES(DataProcessing_linear_burn, internalFuncLinearBurn, Simd::LinearBurnFn, -2)

} // namespace DataStorage
} // namespace Orbel
