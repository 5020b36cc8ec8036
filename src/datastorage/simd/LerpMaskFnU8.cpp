// The LerpMaskFn members with an 8-bit destination.

#include "datastorage/simd/LerpFnsT.h"

namespace Orbel {
namespace DataStorage {
namespace Simd {

HALVANE_FOR_EACH_TYPE_TRIPLE(HALVANE_LERP_MASK_FN_INSTANCE, -1)

} // namespace Simd
} // namespace DataStorage
} // namespace Orbel
