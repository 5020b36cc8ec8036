// The BlendAlphaOpacityFn members with a float destination.

#include "datastorage/simd/BlendFnsT.h"

namespace Orbel {
namespace DataStorage {
namespace Simd {

HALVANE_FOR_EACH_TYPE_TRIPLE(HALVANE_BLEND_ALPHA_OPACITY_FN_INSTANCE, -3)

} // namespace Simd
} // namespace DataStorage
} // namespace Orbel
