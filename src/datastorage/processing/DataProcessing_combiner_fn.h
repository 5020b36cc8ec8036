#pragma once
// The separable blend modes: one colour channel of a blend layer (x2 with
// alpha a2, weighted by an opacity) composited onto one colour channel of a
// base layer (x1 with alpha a1), planes dst, x1, a1, x2, a2. Every mode is
// this template; a mode supplies only its numerator N (Func) and, where it
// has one, its SSE2 kernel (SimdFn, Simd::VoidFn for none). Per pixel, with
// every value a single-precision unit value and every step rounded once, in
// this order:
//   A1 = U(a1), A2' = U(a2) x opacity (not multiplied at opacity 1),
//   F = (A1 + A2') - A1 x A2'; where F == 0, x1 converted (the kept value);
//   X1 = U(x1), X2 = U(x2) (of their complements when inverted),
//   N = Func::numerator(A1, A2', X1, X2),
//   N < F: q = N / F converted to dst; anything else (NaN included): full
//   scale; the result complemented when inverted.
// Only dst is written; callers composite the alpha channel separately.
//
// The six-plane form adds x3 (always float): a result colour the caller has
// already computed per pixel, which takes B's place in the same formula (the
// non-separable modes, whose colour arithmetic needs all channels at once).
// It has no kernel.

#include "datastorage/processing/DataProcessingT.h"
#include "datastorage/simd/ElementArith.h"
#include "datastorage/simd/KernelChoice.h"
#include "datastorage/simd/VoidFn.h"

#include <xmmintrin.h>

#include <type_traits>

namespace Orbel {
namespace DataStorage {

// The element operations of the separable modes, one set per element type,
// so that a loop never tests a type. Integer samples enter float by a
// multiplication with the reciprocal of full scale; complements are taken
// on the stored element (255 - v, 65535 - v, 1.0 - v), before any
// conversion.
namespace Combiner {

// U(v): the unit value of a source sample (a float as stored, never clamped).
template<class T>
inline float unitValue(T v)
{
  return ElementArith<float>::from(v);
}

// The complement of a sample in its own type (source or destination).
template<class T>
inline T complement(T v)
{
  return ElementArith<T>::inv(v);
}

// The destination's full-scale sample: 255, 65535 or 1.0.
template<class TD>
constexpr TD fullScale()
{
  return ElementArith<TD>::unit;
}

// A quotient q (N < F) into the destination: x full + 0.5, truncated and
// saturated (NaN 0) for an integer one; a float one stores q + 0.0, so a
// -0.0 quotient is stored as +0.0.
template<class TD>
inline TD fromQuotient(float q)
{
  if constexpr (std::is_same<TD, float>::value)
    return q + 0.0f;
  else
    return ElementArith<TD>::from(q);
}

// The kept value where F == 0: x1 brought into the destination's type
// (integer to integer by integer arithmetic, a float into an integer type by
// the quotient's rule, an integer into float as its unit value). Inverted,
// it is formed on the complement of x1 and complemented in the destination.
template<class TD, bool Inverted, class TX1>
inline TD kept(TX1 v)
{
  if constexpr (Inverted)
    return complement(ElementArith<TD>::from(complement(v)));
  else
    return ElementArith<TD>::from(v);
}

// One destination element of the scalar loops; numerator(A1, A2', X1, X2)
// gives N. Every step but N is the template's.
template<class TD, bool Inverted, bool FullOpacity, class TX1, class TA1, class TX2, class TA2, class Numerator>
inline TD compositeElement(float op, TX1 x1, TA1 a1, TX2 x2, TA2 a2, Numerator numerator)
{
  const float alpha1 = unitValue(a1);
  const float alpha2 = FullOpacity ? unitValue(a2) : unitValue(a2) * op;
  const float f = ElementArith<float>::unite(alpha1, alpha2);
  if (f == 0.0f)
    return kept<TD, Inverted>(x1);
  const float colour1 = Inverted ? unitValue(complement(x1)) : unitValue(x1);
  const float colour2 = Inverted ? unitValue(complement(x2)) : unitValue(x2);
  const float n = numerator(alpha1, alpha2, colour1, colour2);
  // The kernels' test: only N < F divides; N >= F and NaN are full scale.
  const TD r = n < f ? fromQuotient<TD>(n / f) : fullScale<TD>();
  return Inverted ? complement(r) : r;
}

// f(Inverted, FullOpacity) with both as std::bool_constant: the scalar
// loops' four forms, chosen once per piece by the flag and by whether the
// opacity is exactly 1.
template<class F>
inline void withLoopForm(bool inverted, bool fullOpacity, F f)
{
  if (inverted) {
    if (fullOpacity)
      f(std::true_type{}, std::true_type{});
    else
      f(std::true_type{}, std::false_type{});
  } else {
    if (fullOpacity)
      f(std::false_type{}, std::true_type{});
    else
      f(std::false_type{}, std::false_type{});
  }
}

} // namespace Combiner

// S = (1 - A1) x (X2 x A2') + (1 - A2') x (X1 x A1): the blend colour where
// only the blend layer covers plus the base colour where only the base
// covers. For the modes whose numerator is S plus a mode term.
inline float separableS(float A1, float A2p, float X1, float X2)
{
  return (1.0f - A1) * (X2 * A2p) + (1.0f - A2p) * (X1 * A1);
}

// v limited to 0..1 as v < 0 ? 0 : (v > 1 ? 1 : v), without a branch (on
// random colours a branch would mispredict for every other pixel): maxss
// and minss answer their second operand for a NaN, which so passes both
// limits, and keep -0.0 as the comparisons do.
inline float unitLimit(float v)
{
  return _mm_cvtss_f32(_mm_min_ss(_mm_set_ss(1.0f), _mm_max_ss(_mm_setzero_ps(), _mm_set_ss(v))));
}

// The mode term of a blend value B written as (B x A1) x A2'.
inline float separableBlendTerm(float B, float A1, float A2p)
{
  return (B * A1) * A2p;
}

// Whether a kernel tag's kernel rounds as the scalar loops do
// (SeparableFn::scalarRounding); such a kernel serves 8-bit planes only.
template<class SimdFn, class = void>
struct RoundsAsScalarLoops : std::false_type
{
};

template<class SimdFn>
struct RoundsAsScalarLoops<SimdFn, std::void_t<decltype(SimdFn::scalarRounding)>>
  : std::bool_constant<SimdFn::scalarRounding>
{
};

// Five planes (dst, x1, a1, x2, a2), or six with x3 last.
template<class Func, class SimdFn, ElementType Dst, ElementType X1, ElementType A1, ElementType X2, ElementType A2,
         ElementType... X3>
class DataProcessing_combiner_fn;

// The separable modes: Func::numerator(A1, A2', X1, X2).
template<class Func, class SimdFn, ElementType Dst, ElementType X1, ElementType A1, ElementType X2, ElementType A2>
class DataProcessing_combiner_fn<Func, SimdFn, Dst, X1, A1, X2, A2> : public tDataProcessing<Dst, X1, A1, X2, A2>
{
  static_assert(X1 == A1, "the base colour and alpha share one type");

public:
  using TD = element_t<Dst>;
  using TX1 = element_t<X1>;
  using TA1 = element_t<A1>;
  using TX2 = element_t<X2>;
  using TA2 = element_t<A2>;

  // Whether process hands pieces the kernel rule admits to SimdFn::apply.
  static constexpr bool hasKernel =
      !std::is_same<SimdFn, Simd::VoidFn>::value &&
      (!RoundsAsScalarLoops<SimdFn>::value ||
       (Dst == ElementTypes::UInt8 && X1 == ElementTypes::UInt8 && X2 == ElementTypes::UInt8 &&
        A2 == ElementTypes::UInt8));

  using BaseDataProcessing::classify;
  using BaseDataProcessing::process;

  DataProcessing_combiner_fn() : tDataProcessing<Dst, X1, A1, X2, A2>(1.0f) {}

  // The virtual members are defined below the class, so that only the units
  // that instantiate a mode compile them, not every unit that makes one.

  // The raw value is kept as given; the opacity is limited to 0..1 with
  // -0.0 made +0.0. A NaN gives opacity 0, so the base stays as it is
  // instead of every pixel taking a NaN blend alpha.
  void setParameter(float value) override;
  bool isTrivial() const override;
  // Every lane stores its result or its kept value.
  bool writesWholeBlock() const override;
  // Opacity 0 or a blend alpha uniformly zero in its own type: the piece is
  // x1. Reads no other input's value.
  int classify(const void* ux1, const void* ua1, const void* ux2, const void* ua2) override;
  void process(void* d, const void* px1, const void* pa1, const void* px2, const void* pa2, const TileBlock* block,
               int) override;

  // The opacity the pixels are computed with (0..1).
  float opacity() const { return opacity_; }

  // One destination element of the scalar loops.
  template<bool Inverted, bool FullOpacity>
  static TD compositeElement(float op, TX1 x1, TA1 a1, TX2 x2, TA2 a2)
  {
    return Combiner::compositeElement<TD, Inverted, FullOpacity>(
        op, x1, a1, x2, a2, [](float alpha1, float alpha2, float colour1, float colour2) {
          return Func::numerator(alpha1, alpha2, colour1, colour2);
        });
  }

private:
  template<bool Inverted, bool FullOpacity>
  static void scalarLoop(const TileBlock* block, float op, TD* dst, const TX1* x1, const TA1* a1, const TX2* x2,
                         const TA2* a2)
  {
    Simd::scalarRows(
        block,
        [op](TD& r, TX1 c1, TA1 alpha1, TX2 c2, TA2 alpha2) {
          r = compositeElement<Inverted, FullOpacity>(op, c1, alpha1, c2, alpha2);
        },
        dst, x1, a1, x2, a2);
  }

  float opacity_ = 1.0f;
};

template<class Func, class SimdFn, ElementType Dst, ElementType X1, ElementType A1, ElementType X2, ElementType A2>
void DataProcessing_combiner_fn<Func, SimdFn, Dst, X1, A1, X2, A2>::setParameter(float value)
{
  this->rawParameter_ = value;
  opacity_ = unitOpacity(value) + 0.0f;
}

template<class Func, class SimdFn, ElementType Dst, ElementType X1, ElementType A1, ElementType X2, ElementType A2>
bool DataProcessing_combiner_fn<Func, SimdFn, Dst, X1, A1, X2, A2>::isTrivial() const
{
  return opacity_ == 0.0f;
}

template<class Func, class SimdFn, ElementType Dst, ElementType X1, ElementType A1, ElementType X2, ElementType A2>
bool DataProcessing_combiner_fn<Func, SimdFn, Dst, X1, A1, X2, A2>::writesWholeBlock() const
{
  return true;
}

template<class Func, class SimdFn, ElementType Dst, ElementType X1, ElementType A1, ElementType X2, ElementType A2>
int DataProcessing_combiner_fn<Func, SimdFn, Dst, X1, A1, X2, A2>::classify(const void* ux1, const void* ua1,
                                                                    const void* ux2, const void* ua2)
{
  if (opacity_ == 0.0f)
    return 1;
  if (ua2 && ElementArith<TA2>::isZero(uniformValue<A2>(ua2)))
    return 1;
  return ux1 && ua1 && ux2 && ua2 ? BaseDataProcessing::UniformResult : BaseDataProcessing::Compute;
}

template<class Func, class SimdFn, ElementType Dst, ElementType X1, ElementType A1, ElementType X2, ElementType A2>
void DataProcessing_combiner_fn<Func, SimdFn, Dst, X1, A1, X2, A2>::process(void* d, const void* px1, const void* pa1,
                                                                    const void* px2, const void* pa2,
                                                                    const TileBlock* block, int)
{
  auto* dst = static_cast<TD*>(d);
  const auto* x1 = static_cast<const TX1*>(px1);
  const auto* a1 = static_cast<const TA1*>(pa1);
  const auto* x2 = static_cast<const TX2*>(px2);
  const auto* a2 = static_cast<const TA2*>(pa2);
  const bool inverted = this->isInverted();
  if constexpr (hasKernel) {
    if (Simd::kernelAdmits(block)) {
      SimdFn::template apply<Dst, X1, A1, X2, A2>(block, inverted, dst, x1, a1, opacity_, x2, a2);
      return;
    }
  }
  Combiner::withLoopForm(inverted, opacity_ == 1.0f, [&](auto inv, auto full) {
    scalarLoop<decltype(inv)::value, decltype(full)::value>(block, opacity_, dst, x1, a1, x2, a2);
  });
}

// The six-plane form: N = Func::numerator(A1, A2', X1, X2, X3), X3 the
// caller's result colour as stored in x3 (never converted or complemented,
// so under the flag an opaque pixel receives its complement). No kernel:
// every piece runs the scalar loops.
template<class Func, class SimdFn, ElementType Dst, ElementType X1, ElementType A1, ElementType X2, ElementType A2,
         ElementType X3>
class DataProcessing_combiner_fn<Func, SimdFn, Dst, X1, A1, X2, A2, X3>
  : public tDataProcessing<Dst, X1, A1, X2, A2, X3>
{
  static_assert(X1 == A1, "the base colour and alpha share one type");
  static_assert(X3 == ElementTypes::Float32, "the result colour plane is float");
  static_assert(std::is_same<SimdFn, Simd::VoidFn>::value, "the six-plane form has no kernel");

public:
  using TD = element_t<Dst>;
  using TX1 = element_t<X1>;
  using TA1 = element_t<A1>;
  using TX2 = element_t<X2>;
  using TA2 = element_t<A2>;

  static constexpr bool hasKernel = false;

  using BaseDataProcessing::classify;
  using BaseDataProcessing::process;

  DataProcessing_combiner_fn() : tDataProcessing<Dst, X1, A1, X2, A2, X3>(1.0f) {}

  // As the five-plane form: raw value kept, opacity limited to 0..1, NaN 0.
  void setParameter(float value) override
  {
    this->rawParameter_ = value;
    opacity_ = unitOpacity(value) + 0.0f;
  }

  bool isTrivial() const override { return opacity_ == 0.0f; }
  // Every element stores its result or its kept value.
  bool writesWholeBlock() const override { return true; }

  // Opacity 0, or both alphas uniformly zero in their own types: the piece is
  // x1. Only where every pixel keeps x1 exactly: a transparent blend over a
  // partly covered base is computed ((A1 x X1) / A1 may be one unit off x1
  // outside 8 bits). Reads no value but the alphas'.
  int classify(const void* ux1, const void* ua1, const void* ux2, const void* ua2, const void* ux3) override
  {
    if (opacity_ == 0.0f)
      return 1;
    if (ua1 && ua2 && ElementArith<TA1>::isZero(uniformValue<A1>(ua1)) &&
        ElementArith<TA2>::isZero(uniformValue<A2>(ua2)))
      return 1;
    return ux1 && ua1 && ux2 && ua2 && ux3 ? BaseDataProcessing::UniformResult : BaseDataProcessing::Compute;
  }

  void process(void* d, const void* px1, const void* pa1, const void* px2, const void* pa2, const void* px3,
               const TileBlock* block, int) override
  {
    auto* dst = static_cast<TD*>(d);
    const auto* x1 = static_cast<const TX1*>(px1);
    const auto* a1 = static_cast<const TA1*>(pa1);
    const auto* x2 = static_cast<const TX2*>(px2);
    const auto* a2 = static_cast<const TA2*>(pa2);
    const auto* x3 = static_cast<const float*>(px3);
    Combiner::withLoopForm(this->isInverted(), opacity_ == 1.0f, [&](auto inv, auto full) {
      scalarLoop<decltype(inv)::value, decltype(full)::value>(block, opacity_, dst, x1, a1, x2, a2, x3);
    });
  }

  float opacity() const { return opacity_; }

  template<bool Inverted, bool FullOpacity>
  static TD compositeElement(float op, TX1 x1, TA1 a1, TX2 x2, TA2 a2, float x3)
  {
    return Combiner::compositeElement<TD, Inverted, FullOpacity>(
        op, x1, a1, x2, a2, [x3](float alpha1, float alpha2, float colour1, float colour2) {
          return Func::numerator(alpha1, alpha2, colour1, colour2, x3);
        });
  }

private:
  template<bool Inverted, bool FullOpacity>
  static void scalarLoop(const TileBlock* block, float op, TD* dst, const TX1* x1, const TA1* a1, const TX2* x2,
                         const TA2* a2, const float* x3)
  {
    Simd::scalarRows(
        block,
        [op](TD& r, TX1 c1, TA1 alpha1, TX2 c2, TA2 alpha2, float result) {
          r = compositeElement<Inverted, FullOpacity>(op, c1, alpha1, c2, alpha2, result);
        },
        dst, x1, a1, x2, a2, x3);
  }

  float opacity_ = 1.0f;
};

// Explicit instances of a mode Op<dst, x1, a1, x2, a2> (x1 and a1 one code)
// and of its base, DataProcessing_combiner_fn<Func, SimdFn, ...>, which holds
// the members: HALVANE_COMBINER_EXTERN(Op, Func, SimdFn) in the mode's header
// declares all 81, and HALVANE_COMBINER_INSTANCES(Op, Func, SimdFn, D) in one
// unit per destination type defines the 27 of destination D. The six-plane
// forms Op<dst, x1, a1, x2, a2, -3> likewise (the mode class alone) with
// HALVANE_COMBINER_X3_EXTERN and HALVANE_COMBINER_X3_INSTANCES.
#define HALVANE_COMBINER_UNPACK(...) __VA_ARGS__
#define HALVANE_COMBINER_ONE_MODE(Prefix, Mode, D, X1, X2, A2)                                                   \
  HALVANE_COMBINER_ONE_MODE_ARGS(Prefix, D, X1, X2, A2, HALVANE_COMBINER_UNPACK Mode)
#define HALVANE_COMBINER_ONE_MODE_ARGS(...) HALVANE_COMBINER_ONE_MODE_BOTH(__VA_ARGS__)
#define HALVANE_COMBINER_ONE_MODE_BOTH(Prefix, D, X1, X2, A2, Op, Func, SimdFn)                                  \
  Prefix template class DataProcessing_combiner_fn<Func, SimdFn, D, X1, X1, X2, A2>;                             \
  Prefix template class Op<D, X1, X1, X2, A2>;
#define HALVANE_COMBINER_ONE_X3(Prefix, Op, D, X1, X2, A2) Prefix template class Op<D, X1, X1, X2, A2, -3>;
#define HALVANE_COMBINER_X2(One, Prefix, Op, D, X1, X2)                                                          \
  One(Prefix, Op, D, X1, X2, -1) One(Prefix, Op, D, X1, X2, -2) One(Prefix, Op, D, X1, X2, -3)
#define HALVANE_COMBINER_X1(One, Prefix, Op, D, X1)                                                              \
  HALVANE_COMBINER_X2(One, Prefix, Op, D, X1, -1)                                                                \
  HALVANE_COMBINER_X2(One, Prefix, Op, D, X1, -2) HALVANE_COMBINER_X2(One, Prefix, Op, D, X1, -3)
#define HALVANE_COMBINER_DST(One, Prefix, Op, D)                                                                 \
  HALVANE_COMBINER_X1(One, Prefix, Op, D, -1)                                                                    \
  HALVANE_COMBINER_X1(One, Prefix, Op, D, -2) HALVANE_COMBINER_X1(One, Prefix, Op, D, -3)
#define HALVANE_COMBINER_ALL(One, Op)                                                                            \
  HALVANE_COMBINER_DST(One, extern, Op, -1)                                                                      \
  HALVANE_COMBINER_DST(One, extern, Op, -2) HALVANE_COMBINER_DST(One, extern, Op, -3)
#define HALVANE_COMBINER_INSTANCES(Op, Func, SimdFn, D)                                                          \
  HALVANE_COMBINER_DST(HALVANE_COMBINER_ONE_MODE, , (Op, Func, SimdFn), D)
#define HALVANE_COMBINER_EXTERN(Op, Func, SimdFn) HALVANE_COMBINER_ALL(HALVANE_COMBINER_ONE_MODE, (Op, Func, SimdFn))
#define HALVANE_COMBINER_X3_INSTANCES(Op, D) HALVANE_COMBINER_DST(HALVANE_COMBINER_ONE_X3, , Op, D)
#define HALVANE_COMBINER_X3_EXTERN(Op) HALVANE_COMBINER_ALL(HALVANE_COMBINER_ONE_X3, Op)

} // namespace DataStorage
} // namespace Orbel
