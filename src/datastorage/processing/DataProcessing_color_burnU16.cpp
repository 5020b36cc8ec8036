// The Color burn instances with a 16-bit destination.

#include "datastorage/processing/DataProcessing_color_burn.h"

namespace Orbel {
namespace DataStorage {

HALVANE_COMBINER_INSTANCES(DataProcessing_color_burn, internalFuncColorBurn, Simd::ColorBurnFn, -2)

} // namespace DataStorage
} // namespace Orbel
