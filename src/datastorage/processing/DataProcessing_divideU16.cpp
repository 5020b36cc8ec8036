// The Divide instances with a 16-bit destination.

#include "datastorage/processing/DataProcessing_divide.h"

namespace Orbel {
namespace DataStorage {

HALVANE_COMBINER_INSTANCES(DataProcessing_divide, internalFuncDivide, Simd::DivideFn, -2)

} // namespace DataStorage
} // namespace Orbel
