// The Color burn instances with an 8-bit destination.

#include "datastorage/processing/DataProcessing_color_burn.h"

namespace Orbel {
namespace DataStorage {

HALVANE_COMBINER_INSTANCES(DataProcessing_color_burn, internalFuncColorBurn, Simd::ColorBurnFn, -1)

} // namespace DataStorage
} // namespace Orbel
