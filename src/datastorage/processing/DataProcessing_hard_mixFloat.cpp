// The Hard mix instances with a float destination.

#include "datastorage/processing/DataProcessing_hard_mix.h"

namespace Orbel {
namespace DataStorage {

HALVANE_COMBINER_INSTANCES(DataProcessing_hard_mix, internalFuncHardMix, Simd::HardMixFn, -3)

} // namespace DataStorage
} // namespace Orbel
