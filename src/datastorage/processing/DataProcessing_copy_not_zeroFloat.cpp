// The instances with a float destination.

#include "datastorage/processing/DataProcessing_copy_not_zero.h"

namespace Orbel {
namespace DataStorage {

#define INSTANCE(D, A, B) template class DataProcessing_copy_if<internalFuncNotZero, D, A, B>; template class DataProcessing_copy_not_zero<D, A, B>;
HALVANE_FOR_EACH_TYPE_PAIR(INSTANCE, -3)
#undef INSTANCE

} // namespace DataStorage
} // namespace Orbel
