// The float steps' colour passes of the normal blend over float colour planes,
// one member per type of the top alpha.

#include "datastorage/simd/BlendColorsStepsT.h"

namespace Orbel {
namespace DataStorage {
namespace Simd {

HALVANE_BLEND_COLORS_STEPS_INSTANCE(-3, -1)
HALVANE_BLEND_COLORS_STEPS_INSTANCE(-3, -2)
HALVANE_BLEND_COLORS_STEPS_INSTANCE(-3, -3)

} // namespace Simd
} // namespace DataStorage
} // namespace Orbel
