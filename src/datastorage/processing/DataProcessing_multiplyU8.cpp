// The Multiply instances with an 8-bit destination.

#include "datastorage/processing/DataProcessing_multiply.h"

namespace Orbel {
namespace DataStorage {

HALVANE_COMBINER_INSTANCES(DataProcessing_multiply, internalFuncMultiply, Simd::MultiplyFn, -1)

} // namespace DataStorage
} // namespace Orbel
