#pragma once
// The factories of the pixel operations. Each takes the
// element type codes of the destination and of the driver's sources in
// order (A, then B), and returns the instance made for exactly those codes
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

// DataProcessing_ipol<dst, a, b> with raw parameter 0.5 and the weight for it.
BaseDataProcessing::ptr_t createDataProcessing_ipol(ElementType dst, ElementType a, ElementType b);
BaseDataProcessing::ptr_t newDataProcessing_ipol(ElementType dst, ElementType a, ElementType b);

// DataProcessing_ipol5<dst, a, b, m> (planes dst, colour and alpha A, colour
// and alpha B, mask) with opacity 1.0; the message names dst, a and b only.
BaseDataProcessing::ptr_t createDataProcessing_ipol5(ElementType dst, ElementType a, ElementType b, ElementType m);
BaseDataProcessing::ptr_t newDataProcessing_ipol5(ElementType dst, ElementType a, ElementType b, ElementType m);

// DataProcessing_ipol3<dst, a, b, m> with raw weight 1.0, the weight full in
// its working type and mode 0; the message names dst, a and b only.
BaseDataProcessing::ptr_t createDataProcessing_ipol3(ElementType dst, ElementType a, ElementType b, ElementType m);
BaseDataProcessing::ptr_t newDataProcessing_ipol3(ElementType dst, ElementType a, ElementType b, ElementType m);

// DataProcessing_blend<dst, x1, a1, x2, a2> with raw opacity 1.0, the
// opacity full in its working type and case 0. x1 and a1 of different types
// stop the process; the message of an unsupported code names dst, x1 and x2.
// The compositing factories share this signature, so callers can keep them
// in tables of function pointers.
using CompositingFactory = BaseDataProcessing::ptr_t (*)(ElementType dst, ElementType x1, ElementType a1,
                                                         ElementType x2, ElementType a2);
BaseDataProcessing::ptr_t createDataProcessing_blend(ElementType dst, ElementType x1, ElementType a1, ElementType x2,
                                                     ElementType a2);

// DataProcessingHSL<dst, x1, a1, x2, a2, x3>, the compositing step of the
// non-separable modes (x3 the result colour, always float): raw opacity 1.0,
// opacity 1.0, the inverted flag clear. a1 of another type than x1, then an
// x3 that is not float, stop the process; the message of an unsupported
// code names dst, x1 and x2.
BaseDataProcessing::ptr_t createDataProcessingHSL(ElementType dst, ElementType x1, ElementType a1, ElementType x2,
                                                  ElementType a2, ElementType x3);

// The separable blend modes (DataProcessing_combiner_fn.h), on the rule of
// the normal blend: raw opacity 1.0, opacity 1.0, the inverted flag clear.
// DataProcessing_darken<dst, x1, a1, x2, a2>
BaseDataProcessing::ptr_t createDataProcessing_darken(ElementType dst, ElementType x1, ElementType a1, ElementType x2,
                                                      ElementType a2);
// DataProcessing_multiply<dst, x1, a1, x2, a2>
BaseDataProcessing::ptr_t createDataProcessing_multiply(ElementType dst, ElementType x1, ElementType a1, ElementType x2,
                                                        ElementType a2);
// DataProcessing_plus_noclip<dst, x1, a1, x2, a2>
BaseDataProcessing::ptr_t createDataProcessing_plus_noclip(ElementType dst, ElementType x1, ElementType a1,
                                                           ElementType x2, ElementType a2);
// DataProcessing_overlay<dst, x1, a1, x2, a2>
BaseDataProcessing::ptr_t createDataProcessing_overlay(ElementType dst, ElementType x1, ElementType a1, ElementType x2,
                                                       ElementType a2);
// DataProcessing_linear_burn<dst, x1, a1, x2, a2>
BaseDataProcessing::ptr_t createDataProcessing_linear_burn(ElementType dst, ElementType x1, ElementType a1,
                                                           ElementType x2, ElementType a2);
// DataProcessing_lighten<dst, x1, a1, x2, a2>
BaseDataProcessing::ptr_t createDataProcessing_lighten(ElementType dst, ElementType x1, ElementType a1, ElementType x2,
                                                       ElementType a2);
// DataProcessing_screen<dst, x1, a1, x2, a2>
BaseDataProcessing::ptr_t createDataProcessing_screen(ElementType dst, ElementType x1, ElementType a1, ElementType x2,
                                                      ElementType a2);
// DataProcessing_color_burn<dst, x1, a1, x2, a2>
BaseDataProcessing::ptr_t createDataProcessing_color_burn(ElementType dst, ElementType x1, ElementType a1,
                                                          ElementType x2, ElementType a2);
// DataProcessing_color_dodge<dst, x1, a1, x2, a2>
BaseDataProcessing::ptr_t createDataProcessing_color_dodge(ElementType dst, ElementType x1, ElementType a1,
                                                           ElementType x2, ElementType a2);
// DataProcessing_linear_light<dst, x1, a1, x2, a2>
BaseDataProcessing::ptr_t createDataProcessing_linear_light(ElementType dst, ElementType x1, ElementType a1,
                                                            ElementType x2, ElementType a2);
// DataProcessing_soft_light<dst, x1, a1, x2, a2>
BaseDataProcessing::ptr_t createDataProcessing_soft_light(ElementType dst, ElementType x1, ElementType a1,
                                                          ElementType x2, ElementType a2);
// DataProcessing_plus<dst, x1, a1, x2, a2>
BaseDataProcessing::ptr_t createDataProcessing_plus(ElementType dst, ElementType x1, ElementType a1, ElementType x2,
                                                    ElementType a2);
// DataProcessing_plus_ab<dst, x1, a1, x2, a2>
BaseDataProcessing::ptr_t createDataProcessing_plus_ab(ElementType dst, ElementType x1, ElementType a1,
                                                       ElementType x2, ElementType a2);
// DataProcessing_hard_light<dst, x1, a1, x2, a2>
BaseDataProcessing::ptr_t createDataProcessing_hard_light(ElementType dst, ElementType x1, ElementType a1,
                                                          ElementType x2, ElementType a2);
// DataProcessing_vivid_light<dst, x1, a1, x2, a2>
BaseDataProcessing::ptr_t createDataProcessing_vivid_light(ElementType dst, ElementType x1, ElementType a1,
                                                           ElementType x2, ElementType a2);
// DataProcessing_pin_light<dst, x1, a1, x2, a2>
BaseDataProcessing::ptr_t createDataProcessing_pin_light(ElementType dst, ElementType x1, ElementType a1,
                                                         ElementType x2, ElementType a2);
// DataProcessing_hard_mix<dst, x1, a1, x2, a2>
BaseDataProcessing::ptr_t createDataProcessing_hard_mix(ElementType dst, ElementType x1, ElementType a1, ElementType x2,
                                                        ElementType a2);
// DataProcessing_subtract<dst, x1, a1, x2, a2>
BaseDataProcessing::ptr_t createDataProcessing_subtract(ElementType dst, ElementType x1, ElementType a1, ElementType x2,
                                                        ElementType a2);
// DataProcessing_divide<dst, x1, a1, x2, a2>
BaseDataProcessing::ptr_t createDataProcessing_divide(ElementType dst, ElementType x1, ElementType a1, ElementType x2,
                                                      ElementType a2);
// DataProcessing_difference<dst, x1, a1, x2, a2>
BaseDataProcessing::ptr_t createDataProcessing_difference(ElementType dst, ElementType x1, ElementType a1,
                                                          ElementType x2, ElementType a2);
// DataProcessing_exclusion<dst, x1, a1, x2, a2>
BaseDataProcessing::ptr_t createDataProcessing_exclusion(ElementType dst, ElementType x1, ElementType a1,
                                                         ElementType x2, ElementType a2);

// DataProcessing_copy_not_zero<dst, a, b>
BaseDataProcessing::ptr_t createDataProcessing_copy_not_zero(ElementType dst, ElementType a, ElementType b);
BaseDataProcessing::ptr_t newDataProcessing_copy_not_zero(ElementType dst, ElementType a, ElementType b);

// DataProcessing_alpha_blend<dst, a, b> with raw parameter 1.0, opacity 1.0
// and case word 0.
BaseDataProcessing::ptr_t createDataProcessing_alpha_blend(ElementType dst, ElementType a, ElementType b);
BaseDataProcessing::ptr_t newDataProcessing_alpha_blend(ElementType dst, ElementType a, ElementType b);

// DataProcessing_alpha_dissolve<dst, src> with raw parameter 0.0 and seed 1,
// or the caller's seed when it is not 0. The opacity must be set before use.
BaseDataProcessing::ptr_t createDataProcessing_alpha_dissolve(ElementType dst, ElementType src, int seed);
BaseDataProcessing::ptr_t newDataProcessing_alpha_dissolve(ElementType dst, ElementType src);

} // namespace DataStorage
} // namespace Orbel
