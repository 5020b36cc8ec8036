// The LerpConstFn members with a 16-bit destination.

#include "datastorage/simd/LerpFnsT.h"

namespace Orbel {
namespace DataStorage {
namespace Simd {

HALVANE_FOR_EACH_LERP_CONST_TUPLE(HALVANE_LERP_CONST_FN_INSTANCE, -2)

} // namespace Simd
} // namespace DataStorage
} // namespace Orbel
