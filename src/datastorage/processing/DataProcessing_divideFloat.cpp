// The Divide instances with a float destination.

#include "datastorage/processing/DataProcessing_divide.h"

namespace Orbel {
namespace DataStorage {

HALVANE_COMBINER_INSTANCES(DataProcessing_divide, internalFuncDivide, Simd::DivideFn, -3)

} // namespace DataStorage
} // namespace Orbel
