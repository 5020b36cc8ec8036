// The members of the kernels that round as their scalar loops: one each, all
// planes 8-bit.

#include "datastorage/simd/ByteBlendModeFns.h"
#include "datastorage/simd/SeparableFnT.h"

namespace Orbel {
namespace DataStorage {
namespace Simd {

HALVANE_SEPARABLE_FN_INSTANCE(LinearBurnFn, -1, -1, -1, -1)
HALVANE_SEPARABLE_FN_INSTANCE(LinearLightFn, -1, -1, -1, -1)
HALVANE_SEPARABLE_FN_INSTANCE(PlusAbFn, -1, -1, -1, -1)
HALVANE_SEPARABLE_FN_INSTANCE(VividLightFn, -1, -1, -1, -1)
HALVANE_SEPARABLE_FN_INSTANCE(PinLightFn, -1, -1, -1, -1)
HALVANE_SEPARABLE_FN_INSTANCE(HardMixFn, -1, -1, -1, -1)

} // namespace Simd
} // namespace DataStorage
} // namespace Orbel
