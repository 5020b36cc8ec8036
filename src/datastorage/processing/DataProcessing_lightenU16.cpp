// The Lighten instances with a 16-bit destination.

#include "datastorage/processing/DataProcessing_lighten.h"

namespace Orbel {
namespace DataStorage {

HALVANE_COMBINER_INSTANCES(DataProcessing_lighten, internalFuncLighten, Simd::LightenFn, -2)

} // namespace DataStorage
} // namespace Orbel
