// The Hard light instances with a 16-bit destination.

#include "datastorage/processing/DataProcessing_hard_light.h"

namespace Orbel {
namespace DataStorage {

HALVANE_COMBINER_INSTANCES(DataProcessing_hard_light, internalFuncHardLight, Simd::HardLightFn, -2)

} // namespace DataStorage
} // namespace Orbel
