// The Difference instances with a float destination.

#include "datastorage/processing/DataProcessing_difference.h"

namespace Orbel {
namespace DataStorage {

HALVANE_COMBINER_INSTANCES(DataProcessing_difference, internalFuncDifference, Simd::DifferenceFn, -3)

} // namespace DataStorage
} // namespace Orbel
