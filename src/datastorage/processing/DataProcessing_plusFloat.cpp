// The Plus instances with a float destination.

#include "datastorage/processing/DataProcessing_plus.h"

namespace Orbel {
namespace DataStorage {

HALVANE_COMBINER_INSTANCES(DataProcessing_plus, internalFuncPlus, Simd::PlusFn, -3)

} // namespace DataStorage
} // namespace Orbel
