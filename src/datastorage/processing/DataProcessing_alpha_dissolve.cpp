#include "datastorage/processing/DataProcessing_alpha_dissolve.h"

#include "datastorage/processing/DataProcessingFactory.h"
#include "datastorage/processing/FactoryRule.h"

namespace Orbel {
namespace DataStorage {

template class DataProcessing_alpha_dissolve<-1, -1>;
template class DataProcessing_alpha_dissolve<-1, -2>;
template class DataProcessing_alpha_dissolve<-1, -3>;
template class DataProcessing_alpha_dissolve<-2, -1>;
template class DataProcessing_alpha_dissolve<-2, -2>;
template class DataProcessing_alpha_dissolve<-2, -3>;
template class DataProcessing_alpha_dissolve<-3, -1>;
template class DataProcessing_alpha_dissolve<-3, -2>;
template class DataProcessing_alpha_dissolve<-3, -3>;

BaseDataProcessing::ptr_t newDataProcessing_alpha_dissolve(ElementType dst, ElementType src)
{
  return makeOperation<DataProcessing_alpha_dissolve>(dst, src);
}

BaseDataProcessing::ptr_t createDataProcessing_alpha_dissolve(ElementType dst, ElementType src, int seed)
{
  BaseDataProcessing::ptr_t op = newDataProcessing_alpha_dissolve(dst, src);
  // Every instance is a DissolveSeed; a seed for unsupported codes is dropped.
  if (op && seed != 0)
    dynamic_cast<DissolveSeed&>(*op).setSeed(seed);
  return op;
}

} // namespace DataStorage
} // namespace Orbel
