// The Hard light instances with an 8-bit destination.

#include "datastorage/processing/DataProcessing_hard_light.h"

namespace Orbel {
namespace DataStorage {

HALVANE_COMBINER_INSTANCES(DataProcessing_hard_light, internalFuncHardLight, Simd::HardLightFn, -1)

} // namespace DataStorage
} // namespace Orbel
