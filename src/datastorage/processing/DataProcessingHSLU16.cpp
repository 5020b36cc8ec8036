// The HSL compositing instances with a 16-bit destination.

#include "datastorage/processing/DataProcessingHSL.h"

namespace Orbel {
namespace DataStorage {

HALVANE_COMBINER_X3_INSTANCES(DataProcessingHSL, -2)

} // namespace DataStorage
} // namespace Orbel
