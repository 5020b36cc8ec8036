// The Darken instances with a float destination.

#include "datastorage/processing/DataProcessing_darken.h"

namespace Orbel {
namespace DataStorage {

HALVANE_COMBINER_INSTANCES(DataProcessing_darken, internalFuncDarken, Simd::DarkenFn, -3)

} // namespace DataStorage
} // namespace Orbel
