#include "datastorage/processing/DataProcessingHSL.h"

#include "datastorage/processing/DataProcessingFactory.h"
#include "datastorage/processing/FactoryRule.h"

namespace Orbel {
namespace DataStorage {

namespace {

// The instance of the five codes the factory still chooses from: x3 is
// float by then.
template<ElementType Dst, ElementType X1, ElementType A1, ElementType X2, ElementType A2>
using HslWithFloatResult = DataProcessingHSL<Dst, X1, A1, X2, A2, ElementTypes::Float32>;

} // namespace

BaseDataProcessing::ptr_t createDataProcessingHSL(ElementType dst, ElementType x1, ElementType a1, ElementType x2,
                                                  ElementType a2, ElementType x3)
{
  requireSameType(a1, x1, "Assert a1 channelType same as x1 channelType\n");
  // The result colour plane is the caller's own working plane, always float.
  requireSameType(x3, ElementTypes::Float32, "Assert x3 channelType is float\n");
  if (BaseDataProcessing* op = newOperationInstance<HslWithFloatResult, PairedBaseColourAndAlpha>(dst, x1, a1, x2, a2))
    return BaseDataProcessing::ptr_t(op);
  reportUnsupportedTypes({dst, x1, x2});
  return {};
}

} // namespace DataStorage
} // namespace Orbel
