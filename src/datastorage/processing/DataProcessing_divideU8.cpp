// The Divide instances with an 8-bit destination.

#include "datastorage/processing/DataProcessing_divide.h"

namespace Orbel {
namespace DataStorage {

HALVANE_COMBINER_INSTANCES(DataProcessing_divide, internalFuncDivide, Simd::DivideFn, -1)

} // namespace DataStorage
} // namespace Orbel
