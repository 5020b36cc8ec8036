#pragma once
// Alpha blend: the union of the coverage A with the coverage B weakened by
// the opacity, dst = A + oB - A x oB with oB = opacity x B, every value a
// fraction of its full scale: the alpha of B laid over A. classify settles
// uniform pieces and an opacity of 0 or 1 without a pass over the pixels
// where it can, and otherwise picks one of five computing cases, kept in the
// case word for the process call that follows (so one object serves one
// driver call at a time).
//
// Cases: 0 union with opacity x B per element (AlphaUnionOpacityFn), also
// whenever process runs without a classify; 1 the same with a uniform B (the
// scalar loop rounds opacity x B to B's scale once, the kernel does not, so
// the two differ by up to one step of B's scale); 2 union at opacity 1
// (AlphaUnionFn); 3 A uniformly 0 and B uniform: the one value
// opacity x B; 4 A uniformly 0: opacity x B per element (AlphaScaleFn).

#include "datastorage/processing/DataProcessingT.h"
#include "datastorage/simd/AlphaScaleFn.h"
#include "datastorage/simd/AlphaUnionFn.h"
#include "datastorage/simd/AlphaUnionOpacityFn.h"
#include "datastorage/simd/ElementArith.h"
#include "datastorage/simd/KernelChoice.h"

#include <cmath>
#include <limits>

namespace Orbel {
namespace DataStorage {

template<ElementType Dst, ElementType A, ElementType B>
class DataProcessing_alpha_blend : public tDataProcessing<Dst, A, B>
{
  using TD = element_t<Dst>;
  using TA = element_t<A>;
  using TB = element_t<B>;

public:
  using BaseDataProcessing::classify;
  using BaseDataProcessing::process;

  DataProcessing_alpha_blend() : tDataProcessing<Dst, A, B>(1.0f) {}

  // The opacity limited to 0..1. A NaN gives 0: the blend then leaves A as
  // it is instead of turning every coverage into NaN (and 0 in an integer
  // destination).
  void setParameter(float value) override
  {
    this->rawParameter_ = value;
    opacity_ = unitOpacity(value);
  }

  bool isTrivial() const override { return opacity_ == 0.0f || opacity_ == 1.0f; }
  // Each case stores every element of the block.
  bool writesWholeBlock() const override { return true; }

  int classify(const void* ua, const void* ub) override
  {
    if (opacity_ == 0.0f)
      return 1;
    if (ua) {
      const TA a0 = uniformValue<A>(ua);
      if (ElementArith<TA>::isUnit(a0))
        return 1;
      if (ElementArith<TA>::isZero(a0)) {
        if (!ub) {
          case_ = 4;
          return BaseDataProcessing::Compute;
        }
        const TB b0 = uniformValue<B>(ub);
        if (scaled(b0) == b0)
          return 2;
        case_ = 3;
        return BaseDataProcessing::UniformResult;
      }
    }
    if (!ub) {
      case_ = opacity_ == 1.0f ? 2 : 0;
      return BaseDataProcessing::Compute;
    }
    const TB b0 = uniformValue<B>(ub);
    if (ElementArith<TB>::isZero(b0))
      return 1;
    if (ElementArith<TB>::isUnit(b0) && opacity_ == 1.0f)
      return 2;
    case_ = 1;
    return ua ? BaseDataProcessing::UniformResult : BaseDataProcessing::Compute;
  }

  void process(void* d, const void* pa, const void* pb, const TileBlock* block, int) override
  {
    const int which = case_;
    case_ = 0;
    auto* dst = static_cast<TD*>(d);
    const auto* a = static_cast<const TA*>(pa);
    const auto* b = static_cast<const TB*>(pb);
    switch (which) {
    case 1:
      if (Simd::kernelAdmits(block)) {
        Simd::AlphaUnionOpacityFn::apply<Dst, A, B>(block, dst, a, b, opacity_);
      } else {
        // opacity x B rounded to B's scale once, then as a fraction.
        const float x = ElementArith<float>::from(scaled(b[0]));
        Simd::scalarRows(
            block, [x](TD& r, TA va) { r = Simd::AlphaUnionFn::element<TD, float>(va, x); }, dst, a);
      }
      break;
    case 2:
      Simd::applyPiece<Simd::AlphaUnionFn, Dst, A, B>(block, dst, a, b);
      break;
    case 3: {
      const TD v = Simd::AlphaScaleFn::element<TD, TB>(b[0], ElementArith<TB>::from(opacity_));
      Simd::scalarRows(block, [v](TD& r) { r = v; }, dst);
      break;
    }
    case 4:
      Simd::applyPiece<Simd::AlphaScaleFn, Dst, B>(block, dst, b, opacity_);
      break;
    default:
      Simd::applyPiece<Simd::AlphaUnionOpacityFn, Dst, A, B>(block, dst, a, b, opacity_);
      break;
    }
  }

  float opacity() const { return opacity_; }
  int caseWord() const { return case_; }

  // The opacity of the plain union the case word asks for (1 in case 2, the
  // opacity in case 0), NaN in the other cases; for a caller that forms
  // that union itself and then resets the case.
  float unionOpacity() const
  {
    return case_ == 2 ? 1.0f : case_ == 0 ? opacity_ : std::numeric_limits<float>::quiet_NaN();
  }
  void resetCase() { case_ = 0; }

private:
  // S(x): the opacity applied to x in B's own type (P8 with o8 = F8(opacity),
  // P16 with o16 = F16(opacity), or x x opacity).
  TB scaled(TB x) const { return ElementArith<TB>::mul(ElementArith<TB>::from(opacity_), x); }

  float opacity_ = 1.0f;
  int case_ = 0;
};

#define HALVANE_ALPHA_BLEND_EXTERN(D, A, B) extern template class DataProcessing_alpha_blend<D, A, B>;
HALVANE_FOR_EACH_TYPE_PAIR(HALVANE_ALPHA_BLEND_EXTERN, -1)
HALVANE_FOR_EACH_TYPE_PAIR(HALVANE_ALPHA_BLEND_EXTERN, -2)
HALVANE_FOR_EACH_TYPE_PAIR(HALVANE_ALPHA_BLEND_EXTERN, -3)
#undef HALVANE_ALPHA_BLEND_EXTERN

} // namespace DataStorage
} // namespace Orbel
