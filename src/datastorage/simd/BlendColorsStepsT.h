#pragma once
// The body of BlendColorsFn::applySteps, for the units that instantiate its
// members (one per colour type).

#include "datastorage/simd/BlendColorsFn.h"
#include "datastorage/simd/BlendFnsT.h"

#include <cstddef>

namespace Orbel {
namespace DataStorage {
namespace Simd {

namespace ColorSteps {

// Groups whose weights are formed before the channels' passes over them:
// 12 KiB of weights, which stay in the first-level cache beside the
// channels' lines.
constexpr int kChunk = 64;

// The element offsets of a block's groups in order (whole tile rows as one
// run), and how many there are.
inline int groupOffsets(int width, int rows, std::ptrdiff_t* at)
{
  if (width == kRowStep) {
    width *= rows;
    rows = 1;
  }
  int n = 0;
  for (int r = 0; r < rows; ++r)
    for (int i = 0; i < width; i += kGroup)
      at[n++] = std::ptrdiff_t(r) * kRowStep + i;
  return n;
}

template<TopAlpha Mode, class M, ElementType T, ElementType A2>
void passes(int groups, const std::ptrdiff_t* at, const VF& pl, int count, element_t<T>* const* dst,
            const element_t<T>* const* x1, const element_t<T>* a1, const element_t<T>* const* x2,
            const element_t<A2>* a2)
{
  OverWeights w[kChunk];
  for (int g0 = 0; g0 < groups; g0 += kChunk) {
    const int g1 = g0 + kChunk < groups ? g0 + kChunk : groups;
    for (int g = g0; g < g1; ++g)
      w[g - g0] = overWeights<Mode, M, T, A2>(pl, a1 + at[g], a2 + at[g]);
    // Each channel's pass reads its x1 before it stores: d may be x1.
    // Ordinary stores, into lines the pass has just read.
    for (int c = 0; c < count; ++c) {
      element_t<T>* const d = dst[c];
      const element_t<T>* const s1 = x1[c];
      const element_t<T>* const s2 = x2[c];
      for (int g = g0; g < g1; ++g)
        Mem<false>::store(d + at[g], overColour<M, T, T, T>(w[g - g0], s1 + at[g], s2 + at[g]));
    }
  }
}

template<TopAlpha Mode, ElementType T, ElementType A2>
void stepsBlock(const TileBlock* block, const VF& pl, int count, element_t<T>* const* dst,
           const element_t<T>* const* x1, const element_t<T>* a1, const element_t<T>* const* x2,
           const element_t<A2>* a2)
{
  std::ptrdiff_t at[kRowStep * kRowStep / kGroup];
  const int groups = groupOffsets(block->width, block->rows, at);
  bool aligned = allAligned16(a1, a2);
  for (int c = 0; c < count; ++c)
    aligned = aligned && allAligned16(x1[c], x2[c]);
  if (aligned)
    passes<Mode, Mem<true>, T, A2>(groups, at, pl, count, dst, x1, a1, x2, a2);
  else
    passes<Mode, Mem<false>, T, A2>(groups, at, pl, count, dst, x1, a1, x2, a2);
}

} // namespace ColorSteps

template<ElementType T, ElementType A2>
void BlendColorsFn::applySteps(const TileBlock* block, bool plane, float opacity, int count,
                               element_t<T>* const* dst, const element_t<T>* const* x1, const element_t<T>* a1,
                               const element_t<T>* const* x2, const element_t<A2>* a2)
{
  if (block->width <= 0 || block->rows <= 0 || count < 1 || count > kMaxColors)
    return;
  const VF pl = splat(opacity);
  if (plane)
    ColorSteps::stepsBlock<TopAlpha::Plane, T, A2>(block, pl, count, dst, x1, a1, x2, a2);
  else
    ColorSteps::stepsBlock<TopAlpha::PlaneTimesOpacity, T, A2>(block, pl, count, dst, x1, a1, x2, a2);
}

} // namespace Simd
} // namespace DataStorage
} // namespace Orbel

// One member, inside namespace Simd.
#define HALVANE_BLEND_COLORS_STEPS_INSTANCE(T, A2)                                                               \
  template void BlendColorsFn::applySteps<T, A2>(                                                                \
    const TileBlock*, bool, float, int, element_t<T>* const*, const element_t<T>* const*, const element_t<T>*,    \
    const element_t<T>* const*, const element_t<A2>*);
