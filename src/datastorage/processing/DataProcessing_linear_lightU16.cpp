// The Linear light instances with a 16-bit destination.

#include "datastorage/processing/DataProcessing_linear_light.h"

namespace Orbel {
namespace DataStorage {

HALVANE_COMBINER_INSTANCES(DataProcessing_linear_light, internalFuncLinearLight, Simd::LinearLightFn, -2)

} // namespace DataStorage
} // namespace Orbel
