// The unclipped plus instances with a float destination.

#include "datastorage/processing/DataProcessing_plus_noclip.h"

namespace Orbel {
namespace DataStorage {

HALVANE_COMBINER_INSTANCES(DataProcessing_plus_noclip, internalFuncPlusNoclip, Simd::PlusNoclipFn, -3)

} // namespace DataStorage
} // namespace Orbel
