// The members of AlphaUnionFn, AlphaUnionOpacityFn and AlphaScaleFn with
// a float destination.

#include "datastorage/simd/AlphaFnsT.h"

namespace Orbel {
namespace DataStorage {
namespace Simd {

HALVANE_ALPHA_FNS_INSTANCES(-3)

} // namespace Simd
} // namespace DataStorage
} // namespace Orbel
