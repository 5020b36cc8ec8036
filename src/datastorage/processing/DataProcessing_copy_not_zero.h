#pragma once
// Copy where not zero: the destination takes A, brought into its type,
// wherever B is not zero, and keeps its own values wherever B is zero; a
// copy through a mask. Scalar loop only, at every width. No parameter.

#include "datastorage/processing/DataProcessingT.h"
#include "datastorage/simd/ElementArith.h"
#include "datastorage/simd/KernelChoice.h"

namespace Orbel {
namespace DataStorage {

// The predicate of the copy: the B element is not zero. Floats compare as
// numbers, so +0.0 and -0.0 are zero and NaN is not.
struct internalFuncNotZero
{
  template<class T>
  static constexpr bool test(T v)
  {
    return !ElementArith<T>::isZero(v);
  }
};

// The copy of A into the destination wherever Predicate holds on B.
template<class Predicate, ElementType Dst, ElementType A, ElementType B>
class DataProcessing_copy_if : public tDataProcessing<Dst, A, B>
{
public:
  using BaseDataProcessing::classify;
  using BaseDataProcessing::process;

  // Only B decides: the piece is A where the uniform B passes, the
  // destination where it fails; a uniform A changes nothing.
  int classify(const void*, const void* ub) override
  {
    if (!ub)
      return BaseDataProcessing::Compute;
    return Predicate::test(uniformValue<B>(ub)) ? 1 : BaseDataProcessing::KeepDestination;
  }

  void process(void* dst, const void* a, const void* b, const TileBlock* block, int) override
  {
    Simd::scalarRows(
        block,
        [](element_t<Dst>& d, element_t<A> va, element_t<B> vb) {
          if (Predicate::test(vb))
            d = ElementArith<element_t<Dst>>::from(va);
        },
        static_cast<element_t<Dst>*>(dst), static_cast<const element_t<A>*>(a),
        static_cast<const element_t<B>*>(b));
  }
};

template<ElementType Dst, ElementType A, ElementType B>
class DataProcessing_copy_not_zero : public DataProcessing_copy_if<internalFuncNotZero, Dst, A, B>
{
};

#define HALVANE_COPY_NOT_ZERO_EXTERN(D, A, B)                                                                    \
  extern template class DataProcessing_copy_if<internalFuncNotZero, D, A, B>;                                   \
  extern template class DataProcessing_copy_not_zero<D, A, B>;
HALVANE_FOR_EACH_TYPE_PAIR(HALVANE_COPY_NOT_ZERO_EXTERN, -1)
HALVANE_FOR_EACH_TYPE_PAIR(HALVANE_COPY_NOT_ZERO_EXTERN, -2)
HALVANE_FOR_EACH_TYPE_PAIR(HALVANE_COPY_NOT_ZERO_EXTERN, -3)
#undef HALVANE_COPY_NOT_ZERO_EXTERN

} // namespace DataStorage
} // namespace Orbel
