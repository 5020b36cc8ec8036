// The Exclusion instances with an 8-bit destination.

#include "datastorage/processing/DataProcessing_exclusion.h"

namespace Orbel {
namespace DataStorage {

HALVANE_COMBINER_INSTANCES(DataProcessing_exclusion, internalFuncExclusion, Simd::ExclusionFn, -1)

} // namespace DataStorage
} // namespace Orbel
