#pragma once
// Interpolation by a constant: dst = A x (1 - w) + B x w with one weight w,
// the parameter limited to 0..1 and kept in the working type W of A and B
// (16-bit when either is 16-bit, float when both are float, else 8-bit;
// 128, 32768 or 0.5 for the parameter 0.5). The arithmetic of every member
// is Simd::LerpConstFn's, kernel or scalar twin by the kernel choice rule.
// classify and process only read the object.

#include "datastorage/processing/DataProcessingT.h"
#include "datastorage/simd/ElementArith.h"
#include "datastorage/simd/KernelChoice.h"
#include "datastorage/simd/LerpConstFn.h"

namespace Orbel {
namespace DataStorage {

template<ElementType Dst, ElementType A, ElementType B>
class DataProcessing_ipol : public tDataProcessing<Dst, A, B>
{
public:
  static constexpr ElementType WeightCode = workingType<A, B>();
  using Weight = element_t<WeightCode>;

  using BaseDataProcessing::classify;
  using BaseDataProcessing::process;

  DataProcessing_ipol() : tDataProcessing<Dst, A, B>(0.5f), weight_(weightForm<Weight>(0.5f)) {}

  void setParameter(float value) override
  {
    this->rawParameter_ = value;
    weight_ = weightForm<Weight>(value);
  }

  bool isTrivial() const override { return ElementArith<Weight>::isZero(weight_) || ElementArith<Weight>::isUnit(weight_); }

  // The uniform values are never read: the weight alone settles a piece.
  int classify(const void* ua, const void* ub) override
  {
    if (ElementArith<Weight>::isZero(weight_))
      return 1;
    if (ElementArith<Weight>::isUnit(weight_))
      return 2;
    return ua && ub ? BaseDataProcessing::UniformResult : BaseDataProcessing::Compute;
  }

  void process(void* dst, const void* a, const void* b, const TileBlock* block, int) override
  {
    Simd::applyPiece<Simd::LerpConstFn, Dst, A, B, WeightCode>(block, weight_, static_cast<element_t<Dst>*>(dst),
                                                              static_cast<const element_t<A>*>(a),
                                                              static_cast<const element_t<B>*>(b));
  }

  Weight weight() const { return weight_; }

private:
  Weight weight_;
};

#define HALVANE_IPOL_EXTERN(D, A, B) extern template class DataProcessing_ipol<D, A, B>;
HALVANE_FOR_EACH_TYPE_PAIR(HALVANE_IPOL_EXTERN, -1)
HALVANE_FOR_EACH_TYPE_PAIR(HALVANE_IPOL_EXTERN, -2)
HALVANE_FOR_EACH_TYPE_PAIR(HALVANE_IPOL_EXTERN, -3)
#undef HALVANE_IPOL_EXTERN

} // namespace DataStorage
} // namespace Orbel
