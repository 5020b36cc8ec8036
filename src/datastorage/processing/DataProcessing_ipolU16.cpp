// The instances with a 16-bit destination.

#include "datastorage/processing/DataProcessing_ipol.h"

namespace Orbel {
namespace DataStorage {

#define INSTANCE(D, A, B) template class DataProcessing_ipol<D, A, B>;
HALVANE_FOR_EACH_TYPE_PAIR(INSTANCE, -2)
#undef INSTANCE

} // namespace DataStorage
} // namespace Orbel
