// The Color dodge instances with a float destination.

#include "datastorage/processing/DataProcessing_color_dodge.h"

namespace Orbel {
namespace DataStorage {

HALVANE_COMBINER_INSTANCES(DataProcessing_color_dodge, internalFuncColorDodge, Simd::ColorDodgeFn, -3)

} // namespace DataStorage
} // namespace Orbel
