// The instances with a float destination.

#include "datastorage/processing/DataProcessing_blend.h"

namespace Orbel {
namespace DataStorage {

HALVANE_FOR_EACH_TYPE_TRIPLE(HALVANE_BLEND_INSTANCE, -3)

} // namespace DataStorage
} // namespace Orbel
