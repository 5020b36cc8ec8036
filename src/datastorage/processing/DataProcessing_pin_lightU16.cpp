// The Pin light instances with a 16-bit destination.

#include "datastorage/processing/DataProcessing_pin_light.h"

namespace Orbel {
namespace DataStorage {

HALVANE_COMBINER_INSTANCES(DataProcessing_pin_light, internalFuncPinLight, Simd::PinLightFn, -2)

} // namespace DataStorage
} // namespace Orbel
