// The Linear light instances with a float destination.

#include "datastorage/processing/DataProcessing_linear_light.h"

namespace Orbel {
namespace DataStorage {

HALVANE_COMBINER_INSTANCES(DataProcessing_linear_light, internalFuncLinearLight, Simd::LinearLightFn, -3)

} // namespace DataStorage
} // namespace Orbel
