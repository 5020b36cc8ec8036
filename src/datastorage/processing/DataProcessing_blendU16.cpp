// The instances with a 16-bit destination.

#include "datastorage/processing/DataProcessing_blend.h"

namespace Orbel {
namespace DataStorage {

HALVANE_FOR_EACH_TYPE_TRIPLE(HALVANE_BLEND_INSTANCE, -2)

} // namespace DataStorage
} // namespace Orbel
