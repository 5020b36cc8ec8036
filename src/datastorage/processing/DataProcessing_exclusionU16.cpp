// The Exclusion instances with a 16-bit destination.

#include "datastorage/processing/DataProcessing_exclusion.h"

namespace Orbel {
namespace DataStorage {

HALVANE_COMBINER_INSTANCES(DataProcessing_exclusion, internalFuncExclusion, Simd::ExclusionFn, -2)

} // namespace DataStorage
} // namespace Orbel
