// The Multiply instances with a float destination.

#include "datastorage/processing/DataProcessing_multiply.h"

namespace Orbel {
namespace DataStorage {

HALVANE_COMBINER_INSTANCES(DataProcessing_multiply, internalFuncMultiply, Simd::MultiplyFn, -3)

} // namespace DataStorage
} // namespace Orbel
