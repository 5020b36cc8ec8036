#pragma once
// Interpolation by a weight plane: dst = A + (B - A) x (w x M), M a weight
// per element and w the parameter limited to 0..1 (1 in a new object), kept
// in the working type W of A, B and M. classify settles uniform pieces from
// the weight and M's value and picks one of three modes for the process call
// that follows, kept in the mode word (so one object serves one driver call
// at a time):
//   1 mask: w full and M not uniform, the weight is M (Simd::LerpMaskFn,
//     which computes in the pair type of A and B);
//   2 constant: M uniform, one weight c = w x M[0] in W for the piece
//     (Simd::LerpConstFn, c handed over in W);
//   0 mask and weight: w x M per element in W (Simd::LerpMaskOpacityFn),
//     also whenever process runs without a classify.
// process resets the mode to 0 on every path. Each mode runs its kernel or
// the kernel's scalar twin by the kernel choice rule.

#include "datastorage/processing/DataProcessingT.h"
#include "datastorage/simd/ElementArith.h"
#include "datastorage/simd/KernelChoice.h"
#include "datastorage/simd/LerpConstFn.h"
#include "datastorage/simd/LerpMaskFn.h"
#include "datastorage/simd/LerpMaskOpacityFn.h"

namespace Orbel {
namespace DataStorage {

template<ElementType Dst, ElementType A, ElementType B, ElementType M>
class DataProcessing_ipol3 : public tDataProcessing<Dst, A, B, M>
{
  using TD = element_t<Dst>;
  using TA = element_t<A>;
  using TB = element_t<B>;
  using TM = element_t<M>;

public:
  static constexpr ElementType WeightCode = Simd::LerpConstFn::weightType<A, B, M>();
  using Weight = element_t<WeightCode>;
  using WArith = ElementArith<Weight>;

  enum Mode : int
  {
    MaskAndWeight = 0,
    MaskMode = 1,
    ConstantMode = 2
  };

  using BaseDataProcessing::classify;
  using BaseDataProcessing::process;

  DataProcessing_ipol3() : tDataProcessing<Dst, A, B, M>(1.0f), weight_(WArith::unit) {}

  void setParameter(float value) override
  {
    this->rawParameter_ = value;
    weight_ = weightForm<Weight>(value);
  }

  bool isTrivial() const override { return WArith::isZero(weight_) || WArith::isUnit(weight_); }

  int classify(const void* ua, const void* ub, const void* um) override
  {
    if (WArith::isZero(weight_))
      return 1;
    if (!um) {
      mode_ = WArith::isUnit(weight_) ? MaskMode : MaskAndWeight;
      return BaseDataProcessing::Compute;
    }
    const TM m0 = uniformValue<M>(um);
    if (ElementArith<TM>::isZero(m0))
      return 1;
    if (ElementArith<TM>::isUnit(m0) && WArith::isUnit(weight_))
      return 2;
    mode_ = ConstantMode;
    return ua && ub ? BaseDataProcessing::UniformResult : BaseDataProcessing::Compute;
  }

  void process(void* d, const void* pa, const void* pb, const void* pm, const TileBlock* block, int) override
  {
    const int mode = mode_;
    mode_ = MaskAndWeight;
    auto* dst = static_cast<TD*>(d);
    const auto* a = static_cast<const TA*>(pa);
    const auto* b = static_cast<const TB*>(pb);
    const auto* m = static_cast<const TM*>(pm);
    switch (mode) {
    case MaskMode:
      Simd::applyPiece<Simd::LerpMaskFn, Dst, A, B, M>(block, dst, a, b, m);
      break;
    case ConstantMode:
      // M[0] exists only in a piece with elements.
      if (block->width > 0 && block->rows > 0)
        Simd::applyPiece<Simd::LerpConstFn, Dst, A, B, WeightCode>(block, constantWeight(m[0]), dst, a, b);
      break;
    default:
      Simd::applyPiece<Simd::LerpMaskOpacityFn, Dst, A, B, M>(block, weight_, dst, a, b, m);
      break;
    }
  }

  // The one weight of constant mode: w x M[0] in W (M[0] brought into W by
  // the scalar loops' conversion, on both paths).
  Weight constantWeight(TM m0) const { return WArith::mul(weight_, WArith::from(m0)); }

  Weight weight() const { return weight_; }
  int mode() const { return mode_; }

private:
  Weight weight_;
  int mode_ = MaskAndWeight;
};

#define HALVANE_IPOL3_EXTERN(D, A, B, M) extern template class DataProcessing_ipol3<D, A, B, M>;
HALVANE_FOR_EACH_TYPE_TRIPLE(HALVANE_IPOL3_EXTERN, -1)
HALVANE_FOR_EACH_TYPE_TRIPLE(HALVANE_IPOL3_EXTERN, -2)
HALVANE_FOR_EACH_TYPE_TRIPLE(HALVANE_IPOL3_EXTERN, -3)
#undef HALVANE_IPOL3_EXTERN

} // namespace DataStorage
} // namespace Orbel
