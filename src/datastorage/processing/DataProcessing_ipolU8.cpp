// The instances with an 8-bit destination.

#include "datastorage/processing/DataProcessing_ipol.h"

namespace Orbel {
namespace DataStorage {

#define INSTANCE(D, A, B) template class DataProcessing_ipol<D, A, B>;
HALVANE_FOR_EACH_TYPE_PAIR(INSTANCE, -1)
#undef INSTANCE

} // namespace DataStorage
} // namespace Orbel
