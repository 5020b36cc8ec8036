#pragma once
// The normal blend: the colour of a top plane x2 with alpha a2, scaled by an
// opacity o, laid over a base colour x1 with alpha a1 (planes dst, x1, a1,
// x2, a2; x1 and a1 always share one type). Only the colour is computed;
// callers unite the alphas with the alpha blend.
//
// The opacity is kept limited to 0..1 (a NaN counts as 0) and, for the
// interpolation kernels and the tests of zero and full, in the working type
// W of x1, x2 and a2, so 0.999 is full at 8-bit W and not at 16-bit W.
// classify settles uniform pieces from the opacity and the uniform alphas
// and picks one of six cases for the process call that follows, kept in the
// case word (so one object serves one driver call at a time):
//   0 alpha-opacity: t = a2 x o per element, also whenever process runs
//     without a classify;
//   1 constant-alpha: a2 uniform, one t for the piece, formed in a2's own
//     type (integer a2: the opacity in a2's scale times a2[0], rounded);
//   2 alpha: opacity full, t = a2;
// and, over a uniformly opaque base, where the blend is a plain
// interpolation of x1 towards x2:
//   3 mask: opacity full, weight a2 (Simd::LerpMaskFn, in the pair type of
//     x1 and x2);
//   4 constant: a2 uniform, one weight c = o x a2[0] in W
//     (Simd::LerpConstFn);
//   5 mask-opacity: weight o x a2 per element in W
//     (Simd::LerpMaskOpacityFn).
// process resets the case to 0 on every path. Every case runs its kernel
// family's kernel or scalar twin by the kernel choice rule: the compositing
// cases Simd::BlendAlphaOpacityFn, BlendConstAlphaFn and BlendAlphaFn (whose
// twins run Simd::blendOverStep), the interpolation cases the interpolation
// families.

#include "datastorage/processing/DataProcessingT.h"
#include "datastorage/simd/BlendAlphaFn.h"
#include "datastorage/simd/BlendAlphaOpacityFn.h"
#include "datastorage/simd/BlendColorsFn.h"
#include "datastorage/simd/BlendConstAlphaFn.h"
#include "datastorage/simd/ElementArith.h"
#include "datastorage/simd/KernelChoice.h"
#include "datastorage/simd/LerpConstFn.h"
#include "datastorage/simd/LerpMaskFn.h"
#include "datastorage/simd/LerpMaskOpacityFn.h"

#include <cmath>
#include <limits>

namespace Orbel {
namespace DataStorage {

// What the walk of several colour channels over one pair of alphas
// (applyNormalBlendColors) asks of a normal blend member, whatever its types.
class NormalBlendColorsPass
{
public:
  // The opacity at which the member's pass for count channels of the block
  // also forms the alphas' union of an 8-bit alpha blend, NaN where it does
  // not (DataProcessing_blend::colorsPassOpacity).
  virtual float colorsPassOpacity(int count, const TileBlock* block) const = 0;
  // count channels of the block in the case the classify before it chose
  // (DataProcessing_blend::processColors).
  virtual void processColors(int count, void* const* d, const void* const* px1, const void* pa1,
                             const void* const* px2, const void* pa2, const TileBlock* block, void* alpha) = 0;

protected:
  ~NormalBlendColorsPass() = default;
};

template<ElementType Dst, ElementType X1, ElementType A1, ElementType X2, ElementType A2>
class DataProcessing_blend : public tDataProcessing<Dst, X1, A1, X2, A2>, public NormalBlendColorsPass
{
  static_assert(X1 == A1, "the base colour and alpha share one type");

  using TD = element_t<Dst>;
  using TX1 = element_t<X1>;
  using TA1 = element_t<A1>;
  using TX2 = element_t<X2>;
  using TA2 = element_t<A2>;
  using F = ElementArith<float>;

public:
  // W: the working type of x1, x2 and a2, as the constant interpolation
  // weight of a top alpha of type A2 needs it.
  static constexpr ElementType OpacityCode = Simd::LerpConstFn::weightType<X1, X2, A2>();
  using Opacity = element_t<OpacityCode>;
  using OArith = ElementArith<Opacity>;

  enum Case : int
  {
    AlphaOpacity = 0,
    ConstantAlpha = 1,
    Alpha = 2,
    Mask = 3,
    Constant = 4,
    MaskOpacity = 5
  };

  using BaseDataProcessing::classify;
  using BaseDataProcessing::process;

  DataProcessing_blend() : tDataProcessing<Dst, X1, A1, X2, A2>(1.0f), opacity_(OArith::unit) {}

  void setParameter(float value) override
  {
    this->rawParameter_ = value;
    clampedOpacity_ = unitOpacity(value);
    opacity_ = weightForm<Opacity>(clampedOpacity_);
  }

  bool isTrivial() const override { return OArith::isZero(opacity_) || OArith::isUnit(opacity_); }
  // Every case stores each element of its piece and reads the destination
  // only as x1: a whole destination tile needs no copy or clearing first.
  bool writesWholeBlock() const override { return true; }

  int classify(const void* ux1, const void* ua1, const void* ux2, const void* ua2) override
  {
    const bool full = OArith::isUnit(opacity_);
    if (OArith::isZero(opacity_))
      return 1;
    if (ua1) {
      const TA1 u = uniformValue<A1>(ua1);
      if (ElementArith<TA1>::isZero(u))
        return 3; // nothing below the top: x2, also where a2 is 0
      if (ElementArith<TA1>::isUnit(u)) {
        if (!ua2) {
          case_ = full ? Mask : MaskOpacity;
          return BaseDataProcessing::Compute;
        }
        const TA2 v = uniformValue<A2>(ua2);
        if (ElementArith<TA2>::isZero(v))
          return 1;
        if (ElementArith<TA2>::isUnit(v) && full)
          return 3;
        case_ = Constant;
        return ux1 && ux2 ? BaseDataProcessing::UniformResult : BaseDataProcessing::Compute;
      }
    }
    if (!ua2) {
      case_ = full ? Alpha : AlphaOpacity;
      return BaseDataProcessing::Compute;
    }
    const TA2 v = uniformValue<A2>(ua2);
    if (ElementArith<TA2>::isZero(v))
      return 1;
    if (ElementArith<TA2>::isUnit(v) && full)
      return 3;
    case_ = ConstantAlpha;
    return ux1 && ua1 && ux2 ? BaseDataProcessing::UniformResult : BaseDataProcessing::Compute;
  }

  void process(void* d, const void* px1, const void* pa1, const void* px2, const void* pa2, const TileBlock* block,
               int) override
  {
    const int kase = case_;
    case_ = AlphaOpacity;
    // The constant cases read a2[0], which exists only in a piece with
    // elements; a piece without any has nothing to write.
    if (block->width <= 0 || block->rows <= 0)
      return;
    auto* dst = static_cast<TD*>(d);
    const auto* x1 = static_cast<const TX1*>(px1);
    const auto* a1 = static_cast<const TA1*>(pa1);
    const auto* x2 = static_cast<const TX2*>(px2);
    const auto* a2 = static_cast<const TA2*>(pa2);
    switch (kase) {
    case ConstantAlpha:
      Simd::applyPiece<Simd::BlendConstAlphaFn, Dst, X1, A1, X2, A2>(block, constantAlpha(a2[0]), dst, x1, a1, x2,
                                                                     a2);
      break;
    case Alpha:
      Simd::applyPiece<Simd::BlendAlphaFn, Dst, X1, A1, X2, A2>(block, dst, x1, a1, x2, a2);
      break;
    case Mask:
      Simd::applyPiece<Simd::LerpMaskFn, Dst, X1, X2, A2>(block, dst, x1, x2, a2);
      break;
    case Constant:
      Simd::applyPiece<Simd::LerpConstFn, Dst, X1, X2, OpacityCode>(block, constantWeight(a2[0]), dst, x1, x2);
      break;
    case MaskOpacity:
      Simd::applyPiece<Simd::LerpMaskOpacityFn, Dst, X1, X2, A2>(block, opacity_, dst, x1, x2, a2);
      break;
    default:
      Simd::applyPiece<Simd::BlendAlphaOpacityFn, Dst, X1, A1, X2, A2>(block, dst, x1, a1, x2, a2, clampedOpacity_);
      break;
    }
  }

  // The opacity Simd::BlendColorsFn's pass takes for count channels of the
  // block in the case the classify before it chose: the all-8-bit member's
  // alpha cases, two to four channels, where the kernel rule and the opacity
  // admit it. NaN where the channels go one by one.
  float colorsPassOpacity(int count, const TileBlock* block) const override
  {
    constexpr ElementType U8 = ElementTypes::UInt8;
    if constexpr (Dst == U8 && X1 == U8 && X2 == U8 && A2 == U8) {
      const int kase = case_;
      const bool alphaCase = kase != ConstantAlpha && kase != Mask && kase != Constant && kase != MaskOpacity;
      const float p = kase == Alpha ? 1.0f : clampedOpacity_;
      if (count >= 2 && count <= Simd::BlendColorsFn::kMaxColors && alphaCase && Simd::kernelAdmits(block) &&
          Simd::BlendColorsFn::admits(p))
        return p;
    }
    return std::numeric_limits<float>::quiet_NaN();
  }

  // Several colour channels of one plane over those of another, sharing a1
  // and a2 (d, x1 and x2 one pointer per channel), in the case the
  // classify before it chose, as process would compute each channel; the
  // case is reset as there. Where colorsPassOpacity is a number, the
  // channels take Simd::BlendColorsFn's pass, which stores the same values
  // (and, with alpha, the union of a1 and a2 at that opacity). The other
  // members whose colour planes share one type take the float steps' pass
  // in the alpha cases where the kernel rule admits the block (no union).
  void processColors(int count, void* const* d, const void* const* px1, const void* pa1,
                     const void* const* px2, const void* pa2, const TileBlock* block, void* alpha) override
  {
    const int kase = case_;
    constexpr ElementType U8 = ElementTypes::UInt8;
    constexpr bool allBytes = Dst == U8 && X1 == U8 && X2 == U8 && A2 == U8;
    if constexpr (allBytes) {
      const float p = colorsPassOpacity(count, block);
      if (!std::isnan(p)) {
        case_ = AlphaOpacity;
        const ColorPointers c = colorPointers(count, d, px1, px2);
        Simd::BlendColorsFn::apply(block, p, count, c.dst, c.x1, static_cast<const TA1*>(pa1), c.x2,
                                   static_cast<const TA2*>(pa2), static_cast<std::uint8_t*>(alpha));
        return;
      }
    } else {
      (void)alpha;
    }
    if constexpr (!allBytes && Dst == X1 && X2 == X1) {
      const bool alphaCase = kase != ConstantAlpha && kase != Mask && kase != Constant && kase != MaskOpacity;
      if (alphaCase && count >= 1 && count <= Simd::BlendColorsFn::kMaxColors && Simd::kernelAdmits(block)) {
        case_ = AlphaOpacity;
        const ColorPointers c = colorPointers(count, d, px1, px2);
        // As process: the plane's alpha at full opacity, else a2 x the
        // limited opacity.
        const bool plane = kase == Alpha;
        Simd::BlendColorsFn::applySteps<X1, A2>(block, plane, plane ? 1.0f : clampedOpacity_, count, c.dst, c.x1,
                                                static_cast<const TA1*>(pa1), c.x2, static_cast<const TA2*>(pa2));
        return;
      }
    }
    for (int c = 0; c < count; ++c) {
      case_ = kase;
      process(d[c], px1[c], pa1, px2[c], pa2, block, 0);
    }
    case_ = AlphaOpacity;
  }

  // The top alpha of the constant-alpha case, formed in a2's own type: an
  // integer a2 takes the opacity in its own scale and the rounded product
  // with it, then enters float; a float a2 is multiplied by the opacity.
  float constantAlpha(TA2 a20) const
  {
    using AA = ElementArith<TA2>;
    return F::from(AA::mul(weightForm<TA2>(clampedOpacity_), a20));
  }

  // The one weight of the constant case: o x a2[0] in W (a2[0] brought into
  // W by the scalar loops' conversion, on both paths).
  Opacity constantWeight(TA2 a20) const { return OArith::mul(opacity_, OArith::from(a20)); }

  // The opacity in W, and limited to 0..1 as a float.
  Opacity opacity() const { return opacity_; }
  float clampedOpacity() const { return clampedOpacity_; }
  int caseWord() const { return case_; }

private:
  // The channels' planes as the passes take them.
  struct ColorPointers
  {
    TD* dst[Simd::BlendColorsFn::kMaxColors];
    const TX1* x1[Simd::BlendColorsFn::kMaxColors];
    const TX2* x2[Simd::BlendColorsFn::kMaxColors];
  };
  static ColorPointers colorPointers(int count, void* const* d, const void* const* px1, const void* const* px2)
  {
    ColorPointers p;
    for (int c = 0; c < count; ++c) {
      p.dst[c] = static_cast<TD*>(d[c]);
      p.x1[c] = static_cast<const TX1*>(px1[c]);
      p.x2[c] = static_cast<const TX2*>(px2[c]);
    }
    return p;
  }

  float clampedOpacity_ = 1.0f;
  Opacity opacity_;
  int case_ = AlphaOpacity;
};

// The instances of one destination type: x1 and a1 share one code.
#define HALVANE_BLEND_INSTANCE(D, X1, X2, A2) template class DataProcessing_blend<D, X1, X1, X2, A2>;
#define HALVANE_BLEND_EXTERN(D, X1, X2, A2) extern template class DataProcessing_blend<D, X1, X1, X2, A2>;
HALVANE_FOR_EACH_TYPE_TRIPLE(HALVANE_BLEND_EXTERN, -1)
HALVANE_FOR_EACH_TYPE_TRIPLE(HALVANE_BLEND_EXTERN, -2)
HALVANE_FOR_EACH_TYPE_TRIPLE(HALVANE_BLEND_EXTERN, -3)
#undef HALVANE_BLEND_EXTERN

} // namespace DataStorage
} // namespace Orbel
