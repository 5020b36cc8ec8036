// The Overlay instances with an 8-bit destination.

#include "datastorage/processing/DataProcessing_overlay.h"

namespace Orbel {
namespace DataStorage {

HALVANE_COMBINER_INSTANCES(DataProcessing_overlay, internalFuncOverlay, Simd::OverlayFn, -1)

} // namespace DataStorage
} // namespace Orbel
