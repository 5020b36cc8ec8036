// The Screen instances with a float destination.

#include "datastorage/processing/DataProcessing_screen.h"

namespace Orbel {
namespace DataStorage {

HALVANE_COMBINER_INSTANCES(DataProcessing_screen, internalFuncScreen, Simd::ScreenFn, -3)

} // namespace DataStorage
} // namespace Orbel
