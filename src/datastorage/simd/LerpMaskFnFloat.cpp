// The LerpMaskFn members with a float destination.

#include "datastorage/simd/LerpFnsT.h"

namespace Orbel {
namespace DataStorage {
namespace Simd {

HALVANE_FOR_EACH_TYPE_TRIPLE(HALVANE_LERP_MASK_FN_INSTANCE, -3)

} // namespace Simd
} // namespace DataStorage
} // namespace Orbel
