// The Lighten instances with a float destination.

#include "datastorage/processing/DataProcessing_lighten.h"

namespace Orbel {
namespace DataStorage {

HALVANE_COMBINER_INSTANCES(DataProcessing_lighten, internalFuncLighten, Simd::LightenFn, -3)

} // namespace DataStorage
} // namespace Orbel
