#pragma once
// The compositing step of the non-separable modes (darker and lighter colour,
// hue, saturation, colour, luminosity): the caller computes each pixel's
// result colour from all channels into a float plane x3, and this operation
// composites it onto one channel of the base with both alphas and the
// opacity, x3 standing where the separable modes have B(X1, X2). Planes dst,
// x1, a1, x2, a2, x3. Where every other plane is 8-bit, pieces the kernel
// rule admits go sixteen pixels a step through an SSE2 twin of the scalar
// loops with their very values (simd/ResultColourBytes.h); everything else
// runs the scalar loops.

#include "datastorage/processing/DataProcessing_combiner_fn.h"
#include "datastorage/simd/ResultColourBytes.h"

namespace Orbel {
namespace DataStorage {

struct internalFuncHSL
{
  // N = (t1 + t2) + t3: the base colour where only the base covers, the
  // blend colour where only the blend covers, the result colour where both do.
  static float numerator(float A1, float A2p, float X1, float X2, float X3)
  {
    const float t1 = (A1 * X1) * (1.0f - A2p);
    const float t2 = (A2p * X2) * (1.0f - A1);
    const float t3 = (X3 * A1) * A2p;
    return (t1 + t2) + t3;
  }
};

template<ElementType Dst, ElementType X1, ElementType A1, ElementType X2, ElementType A2, ElementType X3>
class DataProcessingHSL
  : public DataProcessing_combiner_fn<internalFuncHSL, Simd::VoidFn, Dst, X1, A1, X2, A2, X3>
{
  using Base = DataProcessing_combiner_fn<internalFuncHSL, Simd::VoidFn, Dst, X1, A1, X2, A2, X3>;

public:
  static constexpr bool kBytes = Dst == ElementTypes::UInt8 && X1 == ElementTypes::UInt8 &&
                                 X2 == ElementTypes::UInt8 && A2 == ElementTypes::UInt8;

  using Base::process;

  void process(void* d, const void* px1, const void* pa1, const void* px2, const void* pa2, const void* px3,
               const TileBlock* block, int tileNumber) override
  {
    if constexpr (kBytes) {
      // The complemented form is the scalar loops' alone (no caller of
      // this operation sets the flag).
      if (!this->isInverted() && Simd::kernelAdmits(block)) {
        const auto* x1 = static_cast<const std::uint8_t*>(px1);
        const auto* a1 = static_cast<const std::uint8_t*>(pa1);
        const auto* x2 = static_cast<const std::uint8_t*>(px2);
        const auto* a2 = static_cast<const std::uint8_t*>(pa2);
        const auto* x3 = static_cast<const float*>(px3);
        auto* dst = static_cast<std::uint8_t*>(d);
        if (this->opacity() == 1.0f)
          Simd::compositeResultColourBytes<true>(block, 1.0f, dst, x1, a1, x2, a2, x3);
        else
          Simd::compositeResultColourBytes<false>(block, this->opacity(), dst, x1, a1, x2, a2, x3);
        return;
      }
    }
    Base::process(d, px1, pa1, px2, pa2, px3, block, tileNumber);
  }
};

HALVANE_COMBINER_X3_EXTERN(DataProcessingHSL)

} // namespace DataStorage
} // namespace Orbel
