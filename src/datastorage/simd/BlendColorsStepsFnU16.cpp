// The float steps' colour passes of the normal blend over 16-bit colour planes,
// one member per type of the top alpha.

#include "datastorage/simd/BlendColorsStepsT.h"

namespace Orbel {
namespace DataStorage {
namespace Simd {

HALVANE_BLEND_COLORS_STEPS_INSTANCE(-2, -1)
HALVANE_BLEND_COLORS_STEPS_INSTANCE(-2, -2)
HALVANE_BLEND_COLORS_STEPS_INSTANCE(-2, -3)

} // namespace Simd
} // namespace DataStorage
} // namespace Orbel
