#pragma once
// SSE2 steps shared by the pyramid's kernels: the 2 x 2 mean of 8-bit
// blocks and the interleaving of four 8-bit lanes into 4-byte pixels.

#include <emmintrin.h>

namespace Orbel {
namespace DataStorage {
namespace HalveLanes {

// Sums of the 2 x 2 blocks of 16 source bytes per row as eight 16-bit lanes,
// plus 2, divided by 4: at most 1022, so nothing overflows.
inline __m128i mean8(__m128i top, __m128i bottom)
{
  const __m128i low = _mm_set1_epi16(0x00ff);
  const __m128i sum = _mm_add_epi16(_mm_add_epi16(_mm_and_si128(top, low), _mm_srli_epi16(top, 8)),
                                    _mm_add_epi16(_mm_and_si128(bottom, low), _mm_srli_epi16(bottom, 8)));
  return _mm_srli_epi16(_mm_add_epi16(sum, _mm_set1_epi16(2)), 2);
}

// Sixteen pixels of four channels: p[k] holds pixels 4k to 4k + 3, each
// a[i], b[i], c[i], d[i].
inline void interleave4x16(__m128i a, __m128i b, __m128i c, __m128i d, __m128i p[4])
{
  const __m128i abLow = _mm_unpacklo_epi8(a, b), abHigh = _mm_unpackhi_epi8(a, b);
  const __m128i cdLow = _mm_unpacklo_epi8(c, d), cdHigh = _mm_unpackhi_epi8(c, d);
  p[0] = _mm_unpacklo_epi16(abLow, cdLow);
  p[1] = _mm_unpackhi_epi16(abLow, cdLow);
  p[2] = _mm_unpacklo_epi16(abHigh, cdHigh);
  p[3] = _mm_unpackhi_epi16(abHigh, cdHigh);
}

} // namespace HalveLanes
} // namespace DataStorage
} // namespace Orbel
