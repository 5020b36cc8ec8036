// The gradient renderer's instances for destination type -3, one per mask type.
#include "gradient/GradientRenderer.h"

namespace Orbel::DataStorage {

HALVANE_GRADIENT_INSTANCES(HALVANE_GRADIENT_INSTANCE, -3)

} // namespace Orbel::DataStorage
