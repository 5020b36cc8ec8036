#pragma once
// The normal blend of three (or two to four) 8-bit colour channels of one
// plane in one pass:
// each channel's top colour x2[c] laid over its base colour x1[c], all three
// with the same alphas a1 and a2 (the top alpha a2, or a2 times an opacity).
// Each channel's destination gets exactly what BlendAlphaFn (opacity 1) or
// BlendAlphaOpacityFn <-1, -1, -1, -1, -1> stores for that channel alone;
// the weight of the top colour, which depends only on the alphas, is
// computed once per pixel instead of once per channel. Its scalar twin is
// each channel's own (BlendAlphaFn::scalar, BlendAlphaOpacityFn::scalar):
// the operation runs those where the kernel rule refuses a piece.

#include "datastorage/ElementType.h"
#include "datastorage/TileBlock.h"

#include <cstdint>

namespace Orbel {
namespace DataStorage {
namespace Simd {

struct BlendColorsFn
{
  static constexpr int kColors = 3;
  // The most channels one pass takes (an ink plane's four).
  static constexpr int kMaxColors = 4;

  // The opacities the pass takes (for the others the kernels run channel by
  // channel).
  static bool admits(float opacity);
  // The kernel: the block's width is a multiple of 16 (kernelAdmits). A
  // destination may be its own channel's x1. A non-null alpha also gets the
  // union of a1 and a2 at the same opacity, as AlphaUnionFn (at 1) or
  // AlphaUnionOpacityFn <-1, -1, -1> stores it; it may be a1.
  static void apply(const TileBlock* block, float opacity, std::uint8_t* const* dst, const std::uint8_t* const* x1,
                    const std::uint8_t* a1, const std::uint8_t* const* x2, const std::uint8_t* a2,
                    std::uint8_t* alpha = nullptr);
  // The same for count channels, 1 to kMaxColors.
  static void apply(const TileBlock* block, float opacity, int count, std::uint8_t* const* dst,
                    const std::uint8_t* const* x1, const std::uint8_t* a1, const std::uint8_t* const* x2,
                    const std::uint8_t* a2, std::uint8_t* alpha = nullptr);

  // The float steps' pass, for colour planes of one type T (destination, x1
  // and x2) over a1 (also T) and a2 of any type: each channel's destination
  // gets exactly what BlendAlphaFn (plane, the top alpha a2) or
  // BlendAlphaOpacityFn (a2 x opacity) <T, T, T, T, A2> stores for it alone,
  // from the alphas' weights formed once per group. The kernel rule holds
  // as above; a destination may be its own channel's x1. count: 1 to
  // kMaxColors.
  template<ElementType T, ElementType A2>
  static void applySteps(const TileBlock* block, bool plane, float opacity, int count, element_t<T>* const* dst,
                         const element_t<T>* const* x1, const element_t<T>* a1, const element_t<T>* const* x2,
                         const element_t<A2>* a2);
};

} // namespace Simd
} // namespace DataStorage
} // namespace Orbel
