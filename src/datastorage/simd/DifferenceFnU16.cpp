// The DifferenceFn members with a 16-bit destination.

#include "datastorage/simd/DifferenceFn.h"
#include "datastorage/simd/SeparableFnT.h"

namespace Orbel {
namespace DataStorage {
namespace Simd {

#define INSTANCE(D, X1, X2, A2) HALVANE_SEPARABLE_FN_INSTANCE(DifferenceFn, D, X1, X2, A2)
HALVANE_FOR_EACH_TYPE_TRIPLE(INSTANCE, -2)
#undef INSTANCE

} // namespace Simd
} // namespace DataStorage
} // namespace Orbel
