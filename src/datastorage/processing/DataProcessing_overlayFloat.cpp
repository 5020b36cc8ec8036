// The Overlay instances with a float destination.

#include "datastorage/processing/DataProcessing_overlay.h"

namespace Orbel {
namespace DataStorage {

HALVANE_COMBINER_INSTANCES(DataProcessing_overlay, internalFuncOverlay, Simd::OverlayFn, -3)

} // namespace DataStorage
} // namespace Orbel
