// The InvertMulFn members with a float destination.

#include "datastorage/simd/InvertMulFn.h"
#include "datastorage/simd/BinaryFnT.h"

namespace Orbel {
namespace DataStorage {
namespace Simd {

#define INSTANCE(D, A, B) HALVANE_BINARY_FN_INSTANCE(InvertMulFn, D, A, B)
HALVANE_FOR_EACH_TYPE_PAIR(INSTANCE, -3)
#undef INSTANCE

} // namespace Simd
} // namespace DataStorage
} // namespace Orbel
