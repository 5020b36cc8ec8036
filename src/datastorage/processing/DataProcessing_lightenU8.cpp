// The Lighten instances with an 8-bit destination.

#include "datastorage/processing/DataProcessing_lighten.h"

namespace Orbel {
namespace DataStorage {

HALVANE_COMBINER_INSTANCES(DataProcessing_lighten, internalFuncLighten, Simd::LightenFn, -1)

} // namespace DataStorage
} // namespace Orbel
