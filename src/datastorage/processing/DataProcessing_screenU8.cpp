// The Screen instances with an 8-bit destination.

#include "datastorage/processing/DataProcessing_screen.h"

namespace Orbel {
namespace DataStorage {

HALVANE_COMBINER_INSTANCES(DataProcessing_screen, internalFuncScreen, Simd::ScreenFn, -1)

} // namespace DataStorage
} // namespace Orbel
