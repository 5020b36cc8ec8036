// The Overlay instances with a 16-bit destination.

#include "datastorage/processing/DataProcessing_overlay.h"

namespace Orbel {
namespace DataStorage {

HALVANE_COMBINER_INSTANCES(DataProcessing_overlay, internalFuncOverlay, Simd::OverlayFn, -2)

} // namespace DataStorage
} // namespace Orbel
