// The HSL compositing instances with an 8-bit destination.

#include "datastorage/processing/DataProcessingHSL.h"

namespace Orbel {
namespace DataStorage {

HALVANE_COMBINER_X3_INSTANCES(DataProcessingHSL, -1)

} // namespace DataStorage
} // namespace Orbel
