// The MulFn members with an 8-bit destination.

#include "datastorage/simd/MulFn.h"
#include "datastorage/simd/BinaryFnT.h"

namespace Orbel {
namespace DataStorage {
namespace Simd {

#define INSTANCE(D, A, B) HALVANE_BINARY_FN_INSTANCE(MulFn, D, A, B)
HALVANE_FOR_EACH_TYPE_PAIR(INSTANCE, -1)
#undef INSTANCE

} // namespace Simd
} // namespace DataStorage
} // namespace Orbel
