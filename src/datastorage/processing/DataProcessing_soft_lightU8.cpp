// The Soft light instances with an 8-bit destination.

#include "datastorage/processing/DataProcessing_soft_light.h"

namespace Orbel {
namespace DataStorage {

HALVANE_COMBINER_INSTANCES(DataProcessing_soft_light, internalFuncSoftLight, Simd::SoftLightFn, -1)

} // namespace DataStorage
} // namespace Orbel
