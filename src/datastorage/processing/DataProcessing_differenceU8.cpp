// The Difference instances with an 8-bit destination.

#include "datastorage/processing/DataProcessing_difference.h"

namespace Orbel {
namespace DataStorage {

HALVANE_COMBINER_INSTANCES(DataProcessing_difference, internalFuncDifference, Simd::DifferenceFn, -1)

} // namespace DataStorage
} // namespace Orbel
