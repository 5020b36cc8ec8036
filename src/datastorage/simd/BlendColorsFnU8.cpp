// The three-channel pass of the 8-bit normal blend.

#include "datastorage/simd/BlendColorsFn.h"

#include "datastorage/simd/BlendFnsT.h"
#include "datastorage/simd/ReadAhead.h"

#include <cstddef>

namespace Orbel {
namespace DataStorage {
namespace Simd {

namespace {

// A block holds at most one tile's elements (TileBlock).
constexpr int kBlockElements = kRowStep * kRowStep;

// Calls line(offset) at the start of each line of the block (a row, or in
// one run every kRowStep elements), then f(offset, slot) for the line's
// groups in order, slot counting them from 0. One run goes a whole line per
// step: a group's work is a few dozen instructions, so a test and a branch
// of each group's own cost a pass about a tenth.
template<class L, class F>
[[gnu::always_inline]] inline void forGroups(int width, int rows, L line, F f)
{
  if (rows == 1 && width % kRowStep == 0) {
    for (std::ptrdiff_t at = 0; at < width; at += kRowStep) {
      line(at);
#pragma GCC unroll 4
      for (int k = 0; k < kRowStep / kGroup; ++k)
        f(at + k * kGroup, int(at / kGroup) + k);
    }
    return;
  }
  int slot = 0;
  for (int r = 0; r < rows; ++r) {
    const std::ptrdiff_t row = std::ptrdiff_t(r) * kRowStep;
    line(row);
    for (int i = 0; i < width; i += kGroup)
      f(row + i, slot++);
  }
}

// Asks for the line at in two planes, once per line, while the pass works
// on the planes before: a tile is a page of each plane, and the processor's
// own prefetchers start on a page only from its first misses, which would
// each stall a pass at its start. The requests take load slots only; the
// passes are bound by their vector arithmetic.
[[gnu::always_inline]] inline void askLine(const std::uint8_t* p, const std::uint8_t* q, std::ptrdiff_t at)
{
  _mm_prefetch(reinterpret_cast<const char*>(p + at), _MM_HINT_T0);
  _mm_prefetch(reinterpret_cast<const char*>(q + at), _MM_HINT_T0);
}

// The same place of a plane in its next block where a driver named it
// (ReadAhead.h), else the plane itself: asking again for a line being read
// costs a load slot and no branch.
inline const std::uint8_t* nextBlock(const ReadAhead& hint, const std::uint8_t* p)
{
  return p + hint.distance(p);
}

// One channel's pass over the block's weights; with Sparse, a group whose
// alphas are all 0 keeps x1 (live[slot] false: colorWeights wrote no
// weights for it). n1 and n2 are the planes of the pass after it, asked for
// ahead, f1 and f2 its own planes in the next block, asked for one line per
// line to spread that block's misses over this one's work (the last pass
// asks for those only). With StoreUnion (the last pass) it also stores each
// group's union, after the group's colour: alpha may be a1, which the float
// steps read. One loop fewer per block than a pass of its own.
template<bool Sparse, class M, TopAlpha Mode, bool StoreUnion>
void colorPass(int width, int rows, const VF& pl, std::uint8_t* d, const std::uint8_t* s1, const std::uint8_t* a1,
               const std::uint8_t* s2, const std::uint8_t* a2, const std::uint8_t* n1, const std::uint8_t* n2,
               const std::uint8_t* f1, const std::uint8_t* f2, std::uint8_t* alpha, const float* w,
               const std::uint8_t* u, const bool* live)
{
  // In one run (whole tile rows) the group's weights lie at its own offset,
  // and one index serves every plane.
  const bool run = rows == 1;
  const bool last = n1 == nullptr;
  forGroups(
    width, rows,
    [&](std::ptrdiff_t at) __attribute__((always_inline)) {
      if (!last)
        askLine(n1, n2, at);
      askLine(f1, f2, at);
    },
    [&](std::ptrdiff_t at, int slot) __attribute__((always_inline)) {
      const std::ptrdiff_t weightsAt = run ? at : std::ptrdiff_t(slot) * kGroup;
      if (Sparse && !live[slot])
        Mem<false>::store(d + at, M::load(s1 + at));
      else
        ByteOver::colorChannel<Mode, M>(pl, w + weightsAt, d + at, s1 + at, a1 + at, s2 + at, a2 + at);
      if constexpr (StoreUnion)
        Mem<false>::store(alpha + at, V8{_mm_load_si128(reinterpret_cast<const __m128i*>(u + weightsAt))});
    });
}

template<bool Sparse, class M, TopAlpha Mode, bool Union>
void colorPasses(int count, int width, int rows, const VF& pl, std::uint8_t* const* dst, const std::uint8_t* const* x1,
                 const std::uint8_t* a1, const std::uint8_t* const* x2, const std::uint8_t* a2,
                 std::uint8_t* alpha, const float* w, const std::uint8_t* u, const bool* live)
{
  const ReadAhead& hint = tReadAhead;
  for (int c = 0; c + 1 < count; ++c)
    colorPass<Sparse, M, Mode, false>(width, rows, pl, dst[c], x1[c], a1, x2[c], a2, x1[c + 1], x2[c + 1],
                                      nextBlock(hint, x1[c]), nextBlock(hint, x2[c]), alpha, w, u, live);
  // The last pass has no pass after it to ask for.
  const int c = count - 1;
  colorPass<Sparse, M, Mode, Union>(width, rows, pl, dst[c], x1[c], a1, x2[c], a2, nullptr, nullptr,
                                    nextBlock(hint, x1[c]), nextBlock(hint, x2[c]), alpha, w, u, live);
}

// The weights of the whole block first, into buffers that stay in the L1
// cache while each channel's pass reads them back: a pass then holds only
// its own channel's planes in registers. Ordinary stores: the pass usually
// writes in place on x1, into lines it has just read.
template<bool Aligned, TopAlpha Mode, bool Union>
void colorRows(int count, int width, int rows, const VF& pl, std::uint8_t* const* dst, const std::uint8_t* const* x1,
               const std::uint8_t* a1, const std::uint8_t* const* x2, const std::uint8_t* a2, std::uint8_t* alpha)
{
  using M = Mem<Aligned>;
  alignas(16) float w[kBlockElements];
  alignas(16) std::uint8_t u[Union ? kBlockElements : kGroup];
  bool live[kBlockElements / kGroup];
  // Whole tile rows are one run of elements.
  if (width == kRowStep) {
    width *= rows;
    rows = 1;
  }
  bool sparse = false;
  const ReadAhead& hint = tReadAhead;
  const std::uint8_t* const f1 = nextBlock(hint, a1);
  const std::uint8_t* const f2 = nextBlock(hint, a2);
  forGroups(
    width, rows,
    [&](std::ptrdiff_t at) __attribute__((always_inline)) {
      askLine(x1[0], x2[0], at);
      askLine(f1, f2, at);
    },
    [&](std::ptrdiff_t at, int slot) __attribute__((always_inline)) {
      live[slot] = ByteOver::colorWeights<Mode, Union, M>(pl, a1 + at, a2 + at, w + slot * kGroup,
                                                          u + (Union ? slot * kGroup : 0));
      sparse |= !live[slot];
    });
  if (sparse)
    colorPasses<true, M, Mode, Union>(count, width, rows, pl, dst, x1, a1, x2, a2, alpha, w, u, live);
  else
    colorPasses<false, M, Mode, Union>(count, width, rows, pl, dst, x1, a1, x2, a2, alpha, w, u, live);
}

template<TopAlpha Mode, bool Union>
void colorBlock(const TileBlock* block, const VF& pl, int count, std::uint8_t* const* dst,
                const std::uint8_t* const* x1, const std::uint8_t* a1, const std::uint8_t* const* x2,
                const std::uint8_t* a2, std::uint8_t* alpha)
{
  bool aligned = allAligned16(a1, a2);
  for (int c = 0; c < count; ++c)
    aligned = aligned && allAligned16(x1[c], x2[c]);
  if (aligned)
    colorRows<true, Mode, Union>(count, block->width, block->rows, pl, dst, x1, a1, x2, a2, alpha);
  else
    colorRows<false, Mode, Union>(count, block->width, block->rows, pl, dst, x1, a1, x2, a2, alpha);
}

template<TopAlpha Mode>
void colorBlock(const TileBlock* block, const VF& pl, int count, std::uint8_t* const* dst,
                const std::uint8_t* const* x1, const std::uint8_t* a1, const std::uint8_t* const* x2,
                const std::uint8_t* a2, std::uint8_t* alpha)
{
  if (alpha)
    colorBlock<Mode, true>(block, pl, count, dst, x1, a1, x2, a2, alpha);
  else
    colorBlock<Mode, false>(block, pl, count, dst, x1, a1, x2, a2, alpha);
}

} // namespace

bool BlendColorsFn::admits(float opacity)
{
  return ByteOver::admits(opacity);
}

void BlendColorsFn::apply(const TileBlock* block, float opacity, std::uint8_t* const* dst,
                          const std::uint8_t* const* x1, const std::uint8_t* a1, const std::uint8_t* const* x2,
                          const std::uint8_t* a2, std::uint8_t* alpha)
{
  apply(block, opacity, kColors, dst, x1, a1, x2, a2, alpha);
}

void BlendColorsFn::apply(const TileBlock* block, float opacity, int count, std::uint8_t* const* dst,
                          const std::uint8_t* const* x1, const std::uint8_t* a1, const std::uint8_t* const* x2,
                          const std::uint8_t* a2, std::uint8_t* alpha)
{
  if (block->width <= 0 || block->rows <= 0 || count < 1 || count > kMaxColors)
    return;
  const VF pl = splat(opacity);
  // At 1 the product with the opacity changes nothing: leave it out.
  if (opacity == 1.0f)
    colorBlock<TopAlpha::Plane>(block, pl, count, dst, x1, a1, x2, a2, alpha);
  else
    colorBlock<TopAlpha::PlaneTimesOpacity>(block, pl, count, dst, x1, a1, x2, a2, alpha);
}

} // namespace Simd
} // namespace DataStorage
} // namespace Orbel
