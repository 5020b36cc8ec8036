// The Exclusion instances with a float destination.

#include "datastorage/processing/DataProcessing_exclusion.h"

namespace Orbel {
namespace DataStorage {

HALVANE_COMBINER_INSTANCES(DataProcessing_exclusion, internalFuncExclusion, Simd::ExclusionFn, -3)

} // namespace DataStorage
} // namespace Orbel
