// The Difference instances with a 16-bit destination.

#include "datastorage/processing/DataProcessing_difference.h"

namespace Orbel {
namespace DataStorage {

HALVANE_COMBINER_INSTANCES(DataProcessing_difference, internalFuncDifference, Simd::DifferenceFn, -2)

} // namespace DataStorage
} // namespace Orbel
