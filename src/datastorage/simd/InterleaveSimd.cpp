#include "datastorage/simd/InterleaveSimd.h"

#include "datastorage/simd/HalveLanes.h"

#include <emmintrin.h>

namespace Orbel {
namespace DataStorage {

namespace {

template<bool Streaming>
int interleave(int count, std::uint8_t* dst, const std::uint8_t* const src[4])
{
  const int done = count & ~15;
  for (int i = 0; i < done; i += 16) {
    const __m128i a = _mm_loadu_si128(reinterpret_cast<const __m128i*>(src[0] + i));
    const __m128i b = _mm_loadu_si128(reinterpret_cast<const __m128i*>(src[1] + i));
    const __m128i c = _mm_loadu_si128(reinterpret_cast<const __m128i*>(src[2] + i));
    const __m128i d = _mm_loadu_si128(reinterpret_cast<const __m128i*>(src[3] + i));
    __m128i p[4];
    HalveLanes::interleave4x16(a, b, c, d, p);
    auto* out = reinterpret_cast<__m128i*>(dst + 4 * i);
    for (int k = 0; k < 4; ++k) {
      if (Streaming)
        _mm_stream_si128(out + k, p[k]);
      else
        _mm_storeu_si128(out + k, p[k]);
    }
  }
  return done;
}

} // namespace

int interleave4U8Simd(int count, std::uint8_t* dst, const std::uint8_t* const src[4], bool streaming)
{
  if (streaming && (reinterpret_cast<std::uintptr_t>(dst) & 15) == 0)
    return interleave<true>(count, dst, src);
  return interleave<false>(count, dst, src);
}

} // namespace DataStorage
} // namespace Orbel
