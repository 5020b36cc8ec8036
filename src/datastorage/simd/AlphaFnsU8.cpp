// The members of AlphaUnionFn, AlphaUnionOpacityFn and AlphaScaleFn with
// an 8-bit destination.

#include "datastorage/simd/AlphaFnsT.h"

namespace Orbel {
namespace DataStorage {
namespace Simd {

HALVANE_ALPHA_FNS_INSTANCES(-1)

} // namespace Simd
} // namespace DataStorage
} // namespace Orbel
