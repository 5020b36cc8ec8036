// The instances with a float destination.

#include "datastorage/processing/DataProcessing_ipol5.h"

namespace Orbel {
namespace DataStorage {

#define INSTANCE(D, A, B, M) template class DataProcessing_ipol5<D, A, B, M>;
HALVANE_FOR_EACH_TYPE_TRIPLE(INSTANCE, -3)
#undef INSTANCE

} // namespace DataStorage
} // namespace Orbel
