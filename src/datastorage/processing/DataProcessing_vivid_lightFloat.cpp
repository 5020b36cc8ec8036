// The Vivid light instances with a float destination.

#include "datastorage/processing/DataProcessing_vivid_light.h"

namespace Orbel {
namespace DataStorage {

HALVANE_COMBINER_INSTANCES(DataProcessing_vivid_light, internalFuncVividLight, Simd::VividLightFn, -3)

} // namespace DataStorage
} // namespace Orbel
