// The Multiply instances with an 8-bit destination.

#include "datastorage/processing/DataProcessing_multiply.h"

namespace Orbel {
namespace DataStorage {

HALVANE_COMBINER_INSTANCES(DataProcessing_multiply, -1)

} // namespace DataStorage
} // namespace Orbel
