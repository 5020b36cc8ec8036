// The instances with an 8-bit destination.

#include "datastorage/processing/DataProcessing_ipol5.h"

namespace Orbel {
namespace DataStorage {

#define INSTANCE(D, A, B, M) template class DataProcessing_ipol5<D, A, B, M>;
HALVANE_FOR_EACH_TYPE_TRIPLE(INSTANCE, -1)
#undef INSTANCE

} // namespace DataStorage
} // namespace Orbel
