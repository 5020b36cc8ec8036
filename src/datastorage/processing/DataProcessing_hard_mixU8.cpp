// The Hard mix instances with an 8-bit destination.

#include "datastorage/processing/DataProcessing_hard_mix.h"

namespace Orbel {
namespace DataStorage {

HALVANE_COMBINER_INSTANCES(DataProcessing_hard_mix, internalFuncHardMix, Simd::HardMixFn, -1)

} // namespace DataStorage
} // namespace Orbel
