// The Plus instances with a 16-bit destination.

#include "datastorage/processing/DataProcessing_plus.h"

namespace Orbel {
namespace DataStorage {

HALVANE_COMBINER_INSTANCES(DataProcessing_plus, internalFuncPlus, Simd::PlusFn, -2)

} // namespace DataStorage
} // namespace Orbel
