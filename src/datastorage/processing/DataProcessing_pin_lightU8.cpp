// The Pin light instances with an 8-bit destination.

#include "datastorage/processing/DataProcessing_pin_light.h"

namespace Orbel {
namespace DataStorage {

HALVANE_COMBINER_INSTANCES(DataProcessing_pin_light, internalFuncPinLight, Simd::PinLightFn, -1)

} // namespace DataStorage
} // namespace Orbel
