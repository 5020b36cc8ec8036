// The 8-bit kernels at opacity 1 of the modes that compute their ratio from
// the integers (Darken, Multiply): over every (x1, a1, x2, a2) with a1 > 0,
// both flags, each stored value equals the float steps' own (the staged
// float group of the same kernel), near-half lanes included. Groups with a
// zero a1 take the float way whole and are covered by the kernel tests.

#include "datastorage/simd/DarkenFn.h"
#include "datastorage/simd/MultiplyFn.h"
#include "datastorage/simd/SeparableFnT.h"

#include "ParallelSearch.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <atomic>
#include <mutex>
#include <cstdint>
#include <cstdio>
#include <string>
#include <thread>
#include <vector>

namespace file_ByteRatioTest {

using namespace Orbel::DataStorage;
using namespace Orbel::DataStorage::Simd;

namespace {

using u8 = std::uint8_t;
constexpr ElementType U8 = ElementTypes::UInt8;

// One (a1, a2) pair over all 65,536 colour pairs: x1 the high byte of the
// lane index, x2 the low one, in pieces of 4096 lanes (one row of a whole
// tile). Returns the first mismatch, or an empty string.
template<class Mode, bool Inverted>
std::string checkAlphas(int a1, int a2, u8* buf)
{
  const int n = 65536;
  u8* x1 = buf;
  u8* al1 = x1 + n;
  u8* x2 = al1 + n;
  u8* al2 = x2 + n;
  u8* out = al2 + n;
  for (int i = 0; i < n; ++i) {
    x1[i] = u8(i >> 8);
    x2[i] = u8(i);
  }
  std::fill(al1, al1 + n, u8(a1));
  std::fill(al2, al2 + n, u8(a2));
  const TileBlock block{4096, 1};
  for (int c = 0; c < n; c += 4096)
    Mode::template applyRows<U8, U8, U8, U8, U8>(&block, 16, Inverted, out + c, x1 + c, al1 + c, 1.0f, x2 + c,
                                                 al2 + c);
  for (int g = 0; g < n; g += 16) {
    const V8 want = Separable::boundedGroup<Mode, false, true, Mem<false>, u8, u8, u8>(
        Separable::FixedFlag<Inverted>{}, _mm_set1_ps(1.0f), Mem<false>::load(al1 + g), x1 + g, al2 + g, x2 + g);
    alignas(16) u8 w[16];
    _mm_store_si128(reinterpret_cast<__m128i*>(w), want.v);
    for (int k = 0; k < 16; ++k)
      if (out[g + k] != w[k]) {
        char text[160];
        std::snprintf(text, sizeof text, "x1 %d a1 %d x2 %d a2 %d inverted %d: kernel %d, float steps %d",
                      x1[g + k], a1, x2[g + k], a2, int(Inverted), out[g + k], w[k]);
        return text;
      }
  }
  return {};
}

// Every a1 from 1 and every a2, both directions, over all 65,536 colour pairs.
template<class Mode>
void expectEveryInputAsTheFloatSteps()
{
  expectNoMismatch(255 * 256, [](int i, u8* buf) {
    const int a1 = 1 + i / 256, a2 = i % 256;
    std::string m = checkAlphas<Mode, false>(a1, a2, buf);
    return m.empty() ? checkAlphas<Mode, true>(a1, a2, buf) : m;
  });
}

} // namespace

TEST(ByteRatio, DarkenStoresTheFloatStepsValueForEveryInput)
{
  expectEveryInputAsTheFloatSteps<DarkenFn>();
}

TEST(ByteRatio, MultiplyStoresTheFloatStepsValueForEveryInput)
{
  expectEveryInputAsTheFloatSteps<MultiplyFn>();
}

}  // namespace file_ByteRatioTest
