// The Darken instances with an 8-bit destination.

#include "datastorage/processing/DataProcessing_darken.h"

namespace Orbel {
namespace DataStorage {

HALVANE_COMBINER_INSTANCES(DataProcessing_darken, internalFuncDarken, Simd::DarkenFn, -1)

} // namespace DataStorage
} // namespace Orbel
