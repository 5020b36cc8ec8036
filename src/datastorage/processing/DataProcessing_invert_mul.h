#pragma once
// Inverted multiply: dst = A x (1 - B), 1 being B's full scale, element by
// element (Simd::InvertMulFn gives the arithmetic of every member, with the
// two orders of complement and conversion for a float B). The operation has
// no parameter of its own. The destination may be A or B.

#include "datastorage/processing/DataProcessingT.h"
#include "datastorage/simd/ElementArith.h"
#include "datastorage/simd/InvertMulFn.h"
#include "datastorage/simd/KernelChoice.h"

namespace Orbel {
namespace DataStorage {

template<ElementType Dst, ElementType A, ElementType B>
class DataProcessing_invert_mul : public tDataProcessing<Dst, A, B>
{
public:
  using BaseDataProcessing::classify;
  using BaseDataProcessing::process;

  // A zero A or B gives A; B at exactly full scale gives 0 everywhere (a
  // float just below 1.0 is not full scale). Floats compare as numbers:
  // -0.0 is zero, NaN neither zero nor full.
  int classify(const void* ua, const void* ub) override
  {
    using ArithB = ElementArith<element_t<B>>;
    if (ua && ElementArith<element_t<A>>::isZero(uniformValue<A>(ua)))
      return 1;
    if (ub && ArithB::isZero(uniformValue<B>(ub)))
      return 1;
    if (ub && ArithB::isUnit(uniformValue<B>(ub)))
      return BaseDataProcessing::UniformResult;
    return ua && ub ? BaseDataProcessing::UniformResult : BaseDataProcessing::Compute;
  }

  void process(void* dst, const void* a, const void* b, const TileBlock* block, int) override
  {
    Simd::applyPiece<Simd::InvertMulFn, Dst, A, B>(block, static_cast<element_t<Dst>*>(dst),
                                                   static_cast<const element_t<A>*>(a),
                                                   static_cast<const element_t<B>*>(b));
  }
};

#define HALVANE_INVERT_MUL_EXTERN(D, A, B) extern template class DataProcessing_invert_mul<D, A, B>;
HALVANE_FOR_EACH_TYPE_PAIR(HALVANE_INVERT_MUL_EXTERN, -1)
HALVANE_FOR_EACH_TYPE_PAIR(HALVANE_INVERT_MUL_EXTERN, -2)
HALVANE_FOR_EACH_TYPE_PAIR(HALVANE_INVERT_MUL_EXTERN, -3)
#undef HALVANE_INVERT_MUL_EXTERN

} // namespace DataStorage
} // namespace Orbel
