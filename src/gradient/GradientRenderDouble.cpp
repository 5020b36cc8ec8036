// The gradient renderer's instances for destination type -4, one per mask type.
#include "gradient/GradientRenderer.h"

namespace Orbel::DataStorage {

HALVANE_GRADIENT_INSTANCES(HALVANE_GRADIENT_INSTANCE, -4)

} // namespace Orbel::DataStorage
