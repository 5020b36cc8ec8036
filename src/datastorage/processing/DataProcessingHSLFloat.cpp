// The HSL compositing instances with a float destination.

#include "datastorage/processing/DataProcessingHSL.h"

namespace Orbel {
namespace DataStorage {

HALVANE_COMBINER_X3_INSTANCES(DataProcessingHSL, -3)

} // namespace DataStorage
} // namespace Orbel
