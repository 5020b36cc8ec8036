// The Plus instances with an 8-bit destination.

#include "datastorage/processing/DataProcessing_plus.h"

namespace Orbel {
namespace DataStorage {

HALVANE_COMBINER_INSTANCES(DataProcessing_plus, internalFuncPlus, Simd::PlusFn, -1)

} // namespace DataStorage
} // namespace Orbel
