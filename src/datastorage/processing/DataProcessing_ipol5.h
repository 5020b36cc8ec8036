#pragma once
// Colour-and-alpha interpolation: merges side B (colour and alpha) into side
// A through a mask M scaled by the opacity (the raw parameter, 1.0 in a new
// object). Both colours are premultiplied by their alphas in 16 bits, the
// products interpolated by the effective mask m = Mw x p16 (P16), the
// alphas interpolated in the pair type of A and B, and the quotient of the
// two (saturated to 65535) stored in the destination's type. Where the mask,
// the opacity or an alpha makes the answer one of the colours, that colour
// is passed through in the destination's form:
//   M zero: colour A; m full: colour B; alpha B zero: A; alpha A zero: B;
//   m zero (opacity 0, or a mask too small for it): colour A, which the
//     quotient would rebuild from its premultiplied form and change;
//   an interpolated alpha of 0 (possible only with a float alpha plane):
//     colour A, rather than a division by zero.
// Planes: dst, colour A, alpha A, colour B, alpha B, M. Scalar loops only;
// classify and process only read the object, and the destination may be
// colour A itself.

#include "datastorage/processing/DataProcessingT.h"
#include "datastorage/simd/ElementArith.h"
#include "datastorage/simd/KernelChoice.h"
#include "datastorage/simd/LerpStep.h"

#include <cstdint>

namespace Orbel {
namespace DataStorage {

template<ElementType Dst, ElementType A, ElementType B, ElementType M>
class DataProcessing_ipol5 : public tDataProcessing<Dst, A, A, B, B, M>
{
  using TD = element_t<Dst>;
  using TA = element_t<A>;
  using TB = element_t<B>;
  using TM = element_t<M>;
  using U16 = ElementArith<std::uint16_t>;
  // The type the two alphas are interpolated in.
  using Pair = working_t<A, B>;

public:
  using BaseDataProcessing::classify;
  using BaseDataProcessing::process;

  DataProcessing_ipol5() : tDataProcessing<Dst, A, A, B, B, M>(1.0f) {}

  int classify(const void* ucA, const void* uaA, const void* ucB, const void* uaB, const void* um) override
  {
    if (um && ElementArith<TM>::isZero(uniformValue<M>(um)))
      return 1;
    if (um && ElementArith<TM>::isUnit(uniformValue<M>(um)) && this->rawParameter_ == 1.0f)
      return 3;
    if (uaB && ElementArith<TB>::isZero(uniformValue<B>(uaB)))
      return 1;
    if (uaA && ElementArith<TA>::isZero(uniformValue<A>(uaA)))
      return 3;
    if (ucA && ucB && ElementArith<TD>::from(uniformValue<A>(ucA)) == ElementArith<TD>::from(uniformValue<B>(ucB)))
      return 1;
    return ucA && uaA && ucB && uaB && um ? BaseDataProcessing::UniformResult : BaseDataProcessing::Compute;
  }

  void process(void* d, const void* pcA, const void* paA, const void* pcB, const void* paB, const void* pm,
               const TileBlock* block, int) override
  {
    const std::uint16_t p16 = U16::from(this->rawParameter_);
    Simd::scalarRows(
        block,
        [p16](TD& r, TA cA, TA aA, TB cB, TB aB, TM mask) { r = element(p16, cA, aA, cB, aB, mask); },
        static_cast<TD*>(d), static_cast<const TA*>(pcA), static_cast<const TA*>(paA), static_cast<const TB*>(pcB),
        static_cast<const TB*>(paB), static_cast<const TM*>(pm));
  }

  // One element, the opacity given in 16 bits.
  static TD element(std::uint16_t p16, TA cA, TA aA, TB cB, TB aB, TM mask)
  {
    const TD colourA = ElementArith<TD>::from(cA);
    if (ElementArith<TM>::isZero(mask))
      return colourA;
    const std::uint16_t m = U16::mul(U16::from(mask), p16);
    if (U16::isUnit(m))
      return ElementArith<TD>::from(cB);
    if (ElementArith<TB>::isZero(aB))
      return colourA;
    if (ElementArith<TA>::isZero(aA))
      return ElementArith<TD>::from(cB);
    if (m == 0)
      return colourA;
    // The premultiplied colours in 16 bits, interpolated by m.
    const std::uint16_t num =
        Simd::lerpStep<std::uint16_t, std::uint16_t>(premultiplied(cA, aA), premultiplied(cB, aB), m);
    const std::uint16_t den = Simd::lerpStep<std::uint16_t, Pair>(aA, aB, ElementArith<Pair>::from(m));
    if (den == 0)
      return colourA;
    const std::uint32_t q = std::uint32_t(num) * 65535u / den;
    return ElementArith<TD>::from(std::uint16_t(q < 65535u ? q : 65535u));
  }

private:
  // c x a in the side's own type, then in 16 bits.
  template<class T>
  static std::uint16_t premultiplied(T c, T a)
  {
    return U16::from(ElementArith<T>::mul(c, a));
  }
};

#define HALVANE_IPOL5_EXTERN(D, A, B, M) extern template class DataProcessing_ipol5<D, A, B, M>;
HALVANE_FOR_EACH_TYPE_TRIPLE(HALVANE_IPOL5_EXTERN, -1)
HALVANE_FOR_EACH_TYPE_TRIPLE(HALVANE_IPOL5_EXTERN, -2)
HALVANE_FOR_EACH_TYPE_TRIPLE(HALVANE_IPOL5_EXTERN, -3)
#undef HALVANE_IPOL5_EXTERN

} // namespace DataStorage
} // namespace Orbel
