#pragma once
// The frame every kernel family and its scalar twin run in: the rule that
// chooses between them, the scalar loop and the kernel loop.
//
// A kernel computes whole groups of 16 elements; each group reads all of its
// inputs before it stores, so the destination may be one of the inputs (an
// in-place call stores exactly what a call on separate planes stores).

#include "datastorage/TileBlock.h"
#include "datastorage/simd/KernelChoice.h"
#include "datastorage/simd/LaneArith.h"
#include "datastorage/simd/ReadAhead.h"

#include <emmintrin.h>

#include <array>
#include <cstddef>
#include <cstdint>
#include <utility>

namespace Orbel {
namespace DataStorage {
namespace Simd {

// Loads and stores of one group. The aligned form loads aligned and streams
// its stores past the cache; the other uses unaligned loads and stores.
template<bool Aligned>
struct Mem
{
  static __m128i loadi(const void* p)
  {
    return Aligned ? _mm_load_si128(static_cast<const __m128i*>(p)) : _mm_loadu_si128(static_cast<const __m128i*>(p));
  }
  static void storei(void* p, __m128i v)
  {
    if (Aligned)
      _mm_stream_si128(static_cast<__m128i*>(p), v);
    else
      _mm_storeu_si128(static_cast<__m128i*>(p), v);
  }

  static V8 load(const std::uint8_t* p) { return {loadi(p)}; }
  static V16 load(const std::uint16_t* p) { return {loadi(p), loadi(p + 8)}; }
  static VF load(const float* p)
  {
    if (Aligned)
      return {{_mm_load_ps(p), _mm_load_ps(p + 4), _mm_load_ps(p + 8), _mm_load_ps(p + 12)}};
    return {{_mm_loadu_ps(p), _mm_loadu_ps(p + 4), _mm_loadu_ps(p + 8), _mm_loadu_ps(p + 12)}};
  }

  static void store(std::uint8_t* p, V8 v) { storei(p, v.v); }
  static void store(std::uint16_t* p, V16 v)
  {
    storei(p, v.lo);
    storei(p + 8, v.hi);
  }
  static void store(float* p, const VF& v)
  {
    for (int k = 0; k < 4; ++k) {
      if (Aligned)
        _mm_stream_ps(p + 4 * k, v.q[k]);
      else
        _mm_storeu_ps(p + 4 * k, v.q[k]);
    }
  }
};

// Whether every pointer is a multiple of 16 bytes: one test on their OR.
template<class... P>
inline bool allAligned16(const P*... p)
{
  return ((reinterpret_cast<std::uintptr_t>(p) | ...) & 15u) == 0;
}

// One destination line's groups, group K from column K x kGroup of every
// input: all of them computed before any is stored, and held as values so
// that they stay in registers (forced inline: out of line, a line goes
// through memory).
template<int K, class Group, class M, class... Src>
__attribute__((always_inline)) inline auto groupAt(Group& group, M mem, const Src*... src)
{
  return group(mem, (src + K * kGroup)...);
}

template<class Group, class M, class... Src, std::size_t... K>
__attribute__((always_inline)) inline auto lineAt(Group& group, M mem, std::index_sequence<K...>, const Src*... src)
{
  using Result = decltype(group(mem, src...));
  return std::array<Result, sizeof...(K)>{{groupAt<int(K)>(group, mem, src...)...}};
}

template<class M, class Dst, class Result, std::size_t... K>
__attribute__((always_inline)) inline void storeLine(Dst* dst, const std::array<Result, sizeof...(K)>& line,
                                                     std::index_sequence<K...>)
{
  (M::store(dst + int(K) * kGroup, line[K]), ...);
}

// Asks for the lines of an input's next block that match destination line
// i of this one (none when no next block was named: ahead 0).
template<class Dst, class S>
__attribute__((always_inline)) inline void readAheadOf(int i, std::ptrdiff_t ahead, const S* src)
{
  if (ahead == 0)
    return;
  const char* p = reinterpret_cast<const char*>(src + i) + ahead;
  if constexpr (sizeof(S) >= sizeof(Dst)) {
    for (int k = 0; k < int(sizeof(S) / sizeof(Dst)); ++k)
      _mm_prefetch(p + 64 * k, _MM_HINT_T0);
  } else if (i * int(sizeof(S)) % 64 == 0) {
    _mm_prefetch(p, _MM_HINT_T0);
  }
}

template<class Dst, class... Src, std::size_t... J>
__attribute__((always_inline)) inline void readAheadLine(int i, const std::ptrdiff_t* ahead,
                                                         std::index_sequence<J...>, const Src*... src)
{
  (readAheadOf<Dst>(i, ahead[J], src), ...);
}

// In the streaming form the groups whose destinations share one 64-byte
// line are all computed before any of them is stored: a streaming store
// evicts its line, so in an in-place call a later load from the same line
// would wait for memory. The block's first and last lines are stored
// through the cache even there: the write cursor's uniform test reads a
// tile's first and last 64 bytes right after the call, and a streamed line
// would come back from memory. Both lines are asked for when the loop
// starts and the first is computed and stored last: a store through the
// cache waits for its line, and every later store waits behind it. A line
// is computed in one place, the loop over a row's lines, so that each
// group's formula is compiled into the loop a few times only; the two lines
// it treats apart cost two compares per line. Each whole line also asks for
// the matching lines of the inputs' next blocks where a driver named them
// (ReadAhead.h).
// Flattened: a group's formula left out of line returns its lanes through
// memory.
template<bool Aligned, class Group, class Dst, class... Src>
__attribute__((flatten)) inline void kernelRowLoop(int width, int rows, Group& group, Dst* dst, const Src*... src)
{
  using M = Mem<Aligned>;
  if constexpr (!Aligned) {
    // Stores through the cache: nothing to gain from lines, less code.
    for (int row = 0; row < rows; ++row) {
      for (int i = 0; i < width; i += kGroup)
        M::store(dst + i, group(M{}, (src + i)...));
      dst += kRowStep;
      ((src += kRowStep), ...);
    }
    return;
  }
  constexpr int line = int(64 / sizeof(Dst));
  using Groups = std::make_index_sequence<std::size_t(line / kGroup)>;
  using Inputs = std::index_sequence_for<Src...>;
  // Columns of whole lines; the groups past them are stored one by one.
  const int whole = width - width % line;
  const bool apart = whole > 0;
  Dst* const first = dst;
  const ReadAhead& hint = tReadAhead;
  const std::ptrdiff_t ahead[] = {hint.count ? hint.distance(src) : 0 ...};
  if (apart) {
    _mm_prefetch(reinterpret_cast<const char*>(first), _MM_HINT_T0);
    _mm_prefetch(reinterpret_cast<const char*>(first + std::ptrdiff_t(rows - 1) * kRowStep + width - line),
                 _MM_HINT_T0);
  }
  // The last row's column of the block's last line (-1: none).
  const int lastAt = apart && whole == width ? width - line : -1;
  for (int row = 0; row < rows; ++row) {
    const int holdAt = apart && row == 0 ? 0 : -1;
    const int cacheAt = row == rows - 1 ? lastAt : -1;
    for (int i = 0; i < whole; i += line) {
      readAheadLine<Dst>(i, ahead, Inputs{}, src...);
      if (i == holdAt)
        continue;
      const auto r = lineAt(group, M{}, Groups{}, (src + i)...);
      if (i == cacheAt)
        storeLine<Mem<false>>(dst + i, r, Groups{});
      else
        storeLine<M>(dst + i, r, Groups{});
    }
    for (int i = whole; i < width; i += kGroup)
      M::store(dst + i, group(M{}, (src + i)...));
    dst += kRowStep;
    ((src += kRowStep), ...);
  }
  // The first line last: no store of the loop wrote where it reads.
  if (apart)
    storeLine<Mem<false>>(first, lineAt(group, M{}, Groups{}, (src - std::ptrdiff_t(rows) * kRowStep)...),
                          Groups{});
}

// The kernel loop for groups that load their own inputs:
// group(mem, inputs...) gets the first-element pointers of one column's
// group and loads through decltype(mem)::load what it needs, so a group may
// leave an input unread (a plane that only takes part in the alignment
// test, or one the group's values make unnecessary). The alignment test runs
// once per block on the first-row pointers (every row shares it, rows being
// a multiple of 64 bytes apart). Streamed stores are fenced before
// returning, so the tile may be handed to another thread. The width must be
// a multiple of 16 (kernelAdmits); rows or width of 0 or less write nothing.
template<class Group, class Dst, class... Src>
inline void kernelRowsReading(const TileBlock* block, Group group, Dst* dst, const Src*... src)
{
  const int width = block->width;
  const int rows = block->rows;
  if (width <= 0 || rows <= 0)
    return;
  if (allAligned16(dst, src...)) {
    kernelRowLoop<true>(width, rows, group, dst, src...);
    _mm_sfence();
  } else {
    kernelRowLoop<false>(width, rows, group, dst, src...);
  }
}

// The kernel loop: group(inputs...) maps the lane groups of the inputs at
// one column to the destination's lane group (every input loaded).
template<class Group, class Dst, class... Src>
inline void kernelRows(const TileBlock* block, Group group, Dst* dst, const Src*... src)
{
  kernelRowsReading(
      block, [&group](auto mem, const Src*... p) { return group(decltype(mem)::load(p)...); }, dst, src...);
}

} // namespace Simd
} // namespace DataStorage
} // namespace Orbel
