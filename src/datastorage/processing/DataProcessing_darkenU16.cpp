// The Darken instances with a 16-bit destination.

#include "datastorage/processing/DataProcessing_darken.h"

namespace Orbel {
namespace DataStorage {

HALVANE_COMBINER_INSTANCES(DataProcessing_darken, internalFuncDarken, Simd::DarkenFn, -2)

} // namespace DataStorage
} // namespace Orbel
