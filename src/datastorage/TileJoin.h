// The join kernel of same-type rectangle copies (DataChannelRect.cpp): whole
// destination tiles assembled row by row from the up to four source tiles
// they straddle. Apart from the copies, only the benchmarks that measure the
// kernel alone over the same blocks use it.

#pragma once

#include "datastorage/DataChannel.h"

#include <emmintrin.h>

#include <algorithm>
#include <cstddef>
#include <cstdint>
#include <utility>

namespace Orbel {
namespace DataStorage {
namespace TileJoin {

// A shifted copy of whole tiles of one element type. A destination row is
// the 64-element window that starts fx elements into the row of the source
// tile on its left and runs on into the row of the tile on its right (when
// fx is 0 the left row alone); the first 64 - fy rows come from the upper
// pair of source tiles, the rest from the lower pair. A row is moved in
// 16-byte groups: whole groups of either source row by unaligned loads, and
// the one group that takes its first `Split` bytes from the end of the left
// row and the rest from the start of the right one joined by byte shifts,
// so every destination group is one store and no row is written twice.
//
// A copy larger than a core's cache streams its destination rows past the
// cache: a plain store first reads the line it writes (a third of a copy's
// memory traffic), and the tiles written first would be gone from the
// cache by the time the copy ends anyway. A tile's first and last rows,
// which the finish's uniform test reads next, are stored plainly; those of
// a whole tile are joined in the cache and streamed too, the test's answer
// taken from them there where it is a mismatch (nearly always).
struct JoinPlan
{
  std::ptrdiff_t rowBytes = 0; // one tile row
  int offset = 0;              // fx in bytes
  int fromLeft = 0;            // whole groups read from the left row
  int upperRows = 0;           // 64 - fy
  int prefetchLines = 0;       // lines at the start of a row a later tile reads first
  bool stream = false;         // destination rows streamed (the caller fences)
  // Element sizes whose quick test compares the block's first and last 64
  // bytes (1, 2, 4, 8, 16): a streamed whole tile then streams those rows
  // too and tells the cursor whether they differ.
  bool endsInRows = false;
  static constexpr int kMostEndRowBytes = DataChannel::TileSize * 16;
};

// Source tiles of the rows [firstRow, endRow) of one destination tile:
// upper left, upper right, lower left, lower right (the right ones unused
// when fx is 0, the upper ones when no row comes from them, the lower ones
// when fy is 0 or no row comes from them), and the upper and lower tile
// that a later destination tile of the row reads first (null: nothing to
// prefetch), and, when the rows are not streamed, that later destination
// tile's block when it is written in place (null: not known).
struct JoinSources
{
  const unsigned char* tile[4] = {};
  const unsigned char* ahead[2] = {};
  unsigned char* aheadDestination = nullptr;
  int firstRow = 0;
  int endRow = DataChannel::TileSize;
};

template<bool Stream>
inline void storeGroup(unsigned char* o, __m128i v)
{
  if (Stream)
    _mm_stream_si128(reinterpret_cast<__m128i*>(o), v);
  else
    _mm_storeu_si128(reinterpret_cast<__m128i*>(o), v);
}

template<int Split, bool Stream>
inline void joinRows(unsigned char* d, const unsigned char* left, const unsigned char* right,
                     const unsigned char* ahead, unsigned char* aheadDestination, int rows, const JoinPlan& plan)
{
  const std::ptrdiff_t row = plan.rowBytes;
  const int fromLeft = plan.fromLeft;
  const int offset = plan.offset;
  const int prefetchLines = plan.prefetchLines;
  for (; rows > 0; --rows, d += row, left += row, right += row) {
    // A later tile's rows are asked for while this one is copied: a tile
    // is a short stream of its own that the hardware prefetchers would only
    // learn halfway. The same for the lines a later tile's plain stores
    // will write, which a store would otherwise wait to read.
    if (ahead) {
      for (int i = 0; i < prefetchLines; ++i)
        _mm_prefetch(reinterpret_cast<const char*>(ahead + 64 * i), _MM_HINT_T0);
      ahead += row;
    }
    if (aheadDestination) {
      for (std::ptrdiff_t i = 0; i < row; i += 64)
        __builtin_prefetch(aheadDestination + i, 1);
      aheadDestination += row;
    }
    unsigned char* o = d;
    const unsigned char* s = left + offset;
    for (int k = 0; k < fromLeft; ++k, o += 16, s += 16)
      storeGroup<Stream>(o, _mm_loadu_si128(reinterpret_cast<const __m128i*>(s)));
    s = right;
    if (Split != 0) {
      const __m128i tail = _mm_loadu_si128(reinterpret_cast<const __m128i*>(left + row - 16));
      const __m128i head = _mm_loadu_si128(reinterpret_cast<const __m128i*>(right));
      storeGroup<Stream>(o, _mm_or_si128(_mm_srli_si128(tail, 16 - Split), _mm_slli_si128(head, Split)));
      o += 16;
      s += 16 - Split;
    }
    for (; o < d + row; o += 16, s += 16)
      storeGroup<Stream>(o, _mm_loadu_si128(reinterpret_cast<const __m128i*>(s)));
  }
}

// Rows [first, end) of a destination tile.
template<int Split, bool Stream>
void joinSpan(unsigned char* d, const JoinSources& src, const JoinPlan& plan, int first, int end)
{
  const std::ptrdiff_t row = plan.rowBytes;
  const int upper = plan.upperRows;
  auto offsetBy = [](auto* p, std::ptrdiff_t at) { return p ? p + at : nullptr; };
  unsigned char* const aheadDestination = Stream ? nullptr : src.aheadDestination;
  if (first < upper) {
    // Destination row r is row r + fy of the upper tiles.
    const std::ptrdiff_t at = (DataChannel::TileSize - upper + first) * row;
    const unsigned char* left = src.tile[0] + at;
    const unsigned char* right = src.tile[1] ? src.tile[1] + at : left;
    joinRows<Split, Stream>(d + first * row, left, right, offsetBy(src.ahead[0], at),
                            offsetBy(aheadDestination, first * row), std::min(end, upper) - first, plan);
  }
  if (end > upper) {
    // Destination row r is row r - (64 - fy) of the lower tiles.
    const int r = std::max(first, upper);
    const std::ptrdiff_t at = (r - upper) * row;
    const unsigned char* left = src.tile[2] + at;
    const unsigned char* right = src.tile[3] ? src.tile[3] + at : left;
    joinRows<Split, Stream>(d + r * row, left, right, offsetBy(src.ahead[1], at), offsetBy(aheadDestination, r * row),
                            end - r, plan);
  }
}

// Row r of a destination tile into out (plain stores), asking for the same
// row of the later tile as joinSpan does.
template<int Split>
void joinRowInto(unsigned char* out, const JoinSources& src, const JoinPlan& plan, int r)
{
  const std::ptrdiff_t row = plan.rowBytes;
  const int upper = plan.upperRows;
  const bool fromUpper = r < upper;
  const std::ptrdiff_t at = fromUpper ? (DataChannel::TileSize - upper + r) * row : (r - upper) * row;
  const unsigned char* left = src.tile[fromUpper ? 0 : 2] + at;
  const unsigned char* rightTile = src.tile[fromUpper ? 1 : 3];
  const unsigned char* right = rightTile ? rightTile + at : left;
  const unsigned char* ahead = src.ahead[fromUpper ? 0 : 1];
  joinRows<Split, false>(out, left, right, ahead ? ahead + at : nullptr, nullptr, 1, plan);
}

// Whether the 64 bytes at the start of the block and the 64 at its end
// (the ends the finish's quick test compares) differ, from the block's
// first and last rows.
inline bool endsDiffer(const unsigned char* first, const unsigned char* last, std::ptrdiff_t row)
{
  const unsigned char* tail = last + row - 64;
  __m128i same = _mm_set1_epi8(-1);
  for (int i = 0; i < 64; i += 16)
    same = _mm_and_si128(same, _mm_cmpeq_epi8(_mm_loadu_si128(reinterpret_cast<const __m128i*>(first + i)),
                                              _mm_loadu_si128(reinterpret_cast<const __m128i*>(tail + i))));
  return _mm_movemask_epi8(same) != 0xffff;
}

// Returns whether it wrote the block's two ends itself and found them
// different (see TileReadWrite::setEndsDiffer).
template<int Split>
bool joinTile(unsigned char* d, const JoinSources& src, const JoinPlan& plan)
{
  int first = src.firstRow;
  int end = src.endRow;
  // Streamed stores need 16-byte alignment (blocks from the heap have it
  // too, but not by contract).
  if (!plan.stream || (reinterpret_cast<std::uintptr_t>(d) & 15) != 0) {
    joinSpan<Split, false>(d, src, plan, first, end);
    return false;
  }
  constexpr int last = DataChannel::TileSize - 1;
  if (plan.endsInRows && first == 0 && end == DataChannel::TileSize) {
    // A whole tile: its first and last rows are joined in the cache, their
    // ends compared there, and streamed with the rest, so the finish needs
    // to read them back only where they match.
    alignas(16) unsigned char ends[2][JoinPlan::kMostEndRowBytes];
    joinRowInto<Split>(ends[0], src, plan, 0);
    joinRowInto<Split>(ends[1], src, plan, last);
    const std::ptrdiff_t row = plan.rowBytes;
    unsigned char* lastRow = d + last * row;
    for (std::ptrdiff_t i = 0; i < row; i += 16) {
      _mm_stream_si128(reinterpret_cast<__m128i*>(d + i), _mm_load_si128(reinterpret_cast<const __m128i*>(ends[0] + i)));
      _mm_stream_si128(reinterpret_cast<__m128i*>(lastRow + i),
                       _mm_load_si128(reinterpret_cast<const __m128i*>(ends[1] + i)));
    }
    joinSpan<Split, true>(d, src, plan, 1, last);
    return endsDiffer(ends[0], ends[1], row);
  }
  if (first == 0) {
    joinSpan<Split, false>(d, src, plan, 0, 1);
    first = 1;
  }
  const bool lastRow = end == DataChannel::TileSize;
  if (lastRow)
    end = last;
  if (first < end)
    joinSpan<Split, true>(d, src, plan, first, end);
  if (lastRow)
    joinSpan<Split, false>(d, src, plan, last, DataChannel::TileSize);
  return false;
}

using JoinTileFn = bool (*)(unsigned char*, const JoinSources&, const JoinPlan&);

template<int... Splits>
JoinTileFn joinTileFor(int split, std::integer_sequence<int, Splits...>)
{
  static const JoinTileFn table[] = {&joinTile<Splits>...};
  return table[split];
}

// How many destination tiles further on along the row a join asks for the
// source rows (and blocks written in place) of: far enough ahead for the
// reads to arrive on a busy memory bus.
constexpr int kAhead = 2;

// The plan of a same-type copy of elements of the size by (dx, dy), rows
// stored plainly.
inline JoinPlan planFor(int elementSize, int dx, int dy)
{
  JoinPlan plan;
  const int fx = -dx & (DataChannel::TileSize - 1);
  const int fy = -dy & (DataChannel::TileSize - 1);
  const std::ptrdiff_t row = std::ptrdiff_t(DataChannel::TileSize) * elementSize;
  plan.rowBytes = row;
  plan.offset = fx * elementSize;
  plan.fromLeft = int((row - plan.offset) / 16);
  plan.upperRows = DataChannel::TileSize - fy;
  // A tile first reads the start of its right rows, or the whole of its
  // left rows when it has no right ones.
  plan.prefetchLines = fx != 0 ? (plan.offset + 63) / 64 : int(row / 64);
  plan.endsInRows = elementSize == 1 || elementSize == 2 || elementSize == 4 || elementSize == 8 || elementSize == 16;
  return plan;
}

// The join of whole destination tiles under the plan.
inline JoinTileFn kernelFor(const JoinPlan& plan)
{
  return joinTileFor(int((plan.rowBytes - plan.offset) & 15), std::make_integer_sequence<int, 16>());
}

} // namespace TileJoin
} // namespace DataStorage
} // namespace Orbel
