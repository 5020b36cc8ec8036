// The Hard light instances with a float destination.

#include "datastorage/processing/DataProcessing_hard_light.h"

namespace Orbel {
namespace DataStorage {

HALVANE_COMBINER_INSTANCES(DataProcessing_hard_light, internalFuncHardLight, Simd::HardLightFn, -3)

} // namespace DataStorage
} // namespace Orbel
