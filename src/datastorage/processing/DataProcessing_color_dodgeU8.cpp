// The Color dodge instances with an 8-bit destination.

#include "datastorage/processing/DataProcessing_color_dodge.h"

namespace Orbel {
namespace DataStorage {

HALVANE_COMBINER_INSTANCES(DataProcessing_color_dodge, internalFuncColorDodge, Simd::ColorDodgeFn, -1)

} // namespace DataStorage
} // namespace Orbel
