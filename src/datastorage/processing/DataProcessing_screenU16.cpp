// The Screen instances with a 16-bit destination.

#include "datastorage/processing/DataProcessing_screen.h"

namespace Orbel {
namespace DataStorage {

HALVANE_COMBINER_INSTANCES(DataProcessing_screen, internalFuncScreen, Simd::ScreenFn, -2)

} // namespace DataStorage
} // namespace Orbel
