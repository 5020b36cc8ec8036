// The Multiply instances with a 16-bit destination.

#include "datastorage/processing/DataProcessing_multiply.h"

namespace Orbel {
namespace DataStorage {

HALVANE_COMBINER_INSTANCES(DataProcessing_multiply, internalFuncMultiply, Simd::MultiplyFn, -2)

} // namespace DataStorage
} // namespace Orbel
