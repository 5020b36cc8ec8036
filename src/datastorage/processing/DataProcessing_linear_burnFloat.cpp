// The Linear burn instances with a float destination.

#include "datastorage/processing/DataProcessing_linear_burn.h"

namespace Orbel {
namespace DataStorage {

HALVANE_COMBINER_INSTANCES(DataProcessing_linear_burn, internalFuncLinearBurn, Simd::LinearBurnFn, -3)

} // namespace DataStorage
} // namespace Orbel
