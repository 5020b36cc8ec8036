// The BlendAlphaFn members with an 8-bit destination.

#include "datastorage/simd/BlendFnsT.h"

namespace Orbel {
namespace DataStorage {
namespace Simd {

HALVANE_FOR_EACH_TYPE_TRIPLE(HALVANE_BLEND_ALPHA_FN_INSTANCE, -1)

} // namespace Simd
} // namespace DataStorage
} // namespace Orbel
