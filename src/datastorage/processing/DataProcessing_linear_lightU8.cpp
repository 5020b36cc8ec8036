// The Linear light instances with an 8-bit destination.

#include "datastorage/processing/DataProcessing_linear_light.h"

namespace Orbel {
namespace DataStorage {

HALVANE_COMBINER_INSTANCES(DataProcessing_linear_light, internalFuncLinearLight, Simd::LinearLightFn, -1)

} // namespace DataStorage
} // namespace Orbel
