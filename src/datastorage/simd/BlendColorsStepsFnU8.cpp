// The float steps' colour passes of the normal blend over 8-bit colour planes,
// one member per type of the top alpha.

#include "datastorage/simd/BlendColorsStepsT.h"

namespace Orbel {
namespace DataStorage {
namespace Simd {

HALVANE_BLEND_COLORS_STEPS_INSTANCE(-1, -1)
HALVANE_BLEND_COLORS_STEPS_INSTANCE(-1, -2)
HALVANE_BLEND_COLORS_STEPS_INSTANCE(-1, -3)

} // namespace Simd
} // namespace DataStorage
} // namespace Orbel
