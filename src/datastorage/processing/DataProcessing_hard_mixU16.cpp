// The Hard mix instances with a 16-bit destination.

#include "datastorage/processing/DataProcessing_hard_mix.h"

namespace Orbel {
namespace DataStorage {

HALVANE_COMBINER_INSTANCES(DataProcessing_hard_mix, internalFuncHardMix, Simd::HardMixFn, -2)

} // namespace DataStorage
} // namespace Orbel
