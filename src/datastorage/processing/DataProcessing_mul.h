#pragma once
// Multiply: dst = A x B, element by element, each value read as a fraction
// of its full scale (Simd::MulFn gives the arithmetic of every member). The
// operation has no parameter of its own. The destination may be A or B.

#include "datastorage/processing/DataProcessingT.h"
#include "datastorage/simd/ElementArith.h"
#include "datastorage/simd/KernelChoice.h"
#include "datastorage/simd/MulFn.h"

namespace Orbel {
namespace DataStorage {

template<ElementType Dst, ElementType A, ElementType B>
class DataProcessing_mul : public tDataProcessing<Dst, A, B>
{
public:
  using BaseDataProcessing::classify;
  using BaseDataProcessing::process;

  // A zero A or B is the result itself (a float -0.0 counts as zero, NaN
  // does not); a full-scale input is no short cut.
  int classify(const void* ua, const void* ub) override
  {
    if (ua && ElementArith<element_t<A>>::isZero(uniformValue<A>(ua)))
      return 1;
    if (ub && ElementArith<element_t<B>>::isZero(uniformValue<B>(ub)))
      return 2;
    return ua && ub ? BaseDataProcessing::UniformResult : BaseDataProcessing::Compute;
  }

  void process(void* dst, const void* a, const void* b, const TileBlock* block, int) override
  {
    Simd::applyPiece<Simd::MulFn, Dst, A, B>(block, static_cast<element_t<Dst>*>(dst),
                                             static_cast<const element_t<A>*>(a),
                                             static_cast<const element_t<B>*>(b));
  }
};

#define HALVANE_MUL_EXTERN(D, A, B) extern template class DataProcessing_mul<D, A, B>;
HALVANE_FOR_EACH_TYPE_PAIR(HALVANE_MUL_EXTERN, -1)
HALVANE_FOR_EACH_TYPE_PAIR(HALVANE_MUL_EXTERN, -2)
HALVANE_FOR_EACH_TYPE_PAIR(HALVANE_MUL_EXTERN, -3)
#undef HALVANE_MUL_EXTERN

} // namespace DataStorage
} // namespace Orbel
