#pragma once
// The factories of the two-input pixel operations. Each takes the element
// type codes of the destination, of the driver's first source (A) and of its
// second source (B), and returns the instance made for exactly those codes
// with reference count 1, or null with a critical message on "lib.ds" for
// any code other than -1, -2 and -3 (FactoryRule.h). The create* entries pass
// their arguments unchanged to the new* bodies.

#include "datastorage/processing/BaseDataProcessing.h"

namespace Orbel {
namespace DataStorage {

// DataProcessing_mul<dst, a, b>
BaseDataProcessing::ptr_t createDataProcessing_mul(ElementType dst, ElementType a, ElementType b);
BaseDataProcessing::ptr_t newDataProcessing_mul(ElementType dst, ElementType a, ElementType b);

// DataProcessing_invert_mul<dst, a, b>
BaseDataProcessing::ptr_t createDataProcessing_invert_mul(ElementType dst, ElementType a, ElementType b);
BaseDataProcessing::ptr_t newDataProcessing_invert_mul(ElementType dst, ElementType a, ElementType b);

// DataProcessing_copy_not_zero<dst, a, b>
BaseDataProcessing::ptr_t createDataProcessing_copy_not_zero(ElementType dst, ElementType a, ElementType b);
BaseDataProcessing::ptr_t newDataProcessing_copy_not_zero(ElementType dst, ElementType a, ElementType b);

} // namespace DataStorage
} // namespace Orbel
