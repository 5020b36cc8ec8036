// The Color burn instances with a float destination.

#include "datastorage/processing/DataProcessing_color_burn.h"

namespace Orbel {
namespace DataStorage {

HALVANE_COMBINER_INSTANCES(DataProcessing_color_burn, internalFuncColorBurn, Simd::ColorBurnFn, -3)

} // namespace DataStorage
} // namespace Orbel
