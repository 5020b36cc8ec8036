// The normal blend's 8-bit kernels with the top alpha from a2 (at opacity 1
// and times an opacity): over every (x1, a1, x2, a2) at opacities 1 and 0.5,
// and over seeded random pixels at other opacities, each stored value
// equals the float steps' own (blendOverGroup, the kernel's general group),
// near-half lanes and transparent pixels included, in aligned and unaligned
// pieces and in the loop's tail.

#include "datastorage/simd/BlendFnsT.h"

#include "ByteOverSupport.h"
#include "ParallelSearch.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <atomic>
#include <cstdint>
#include <cstdio>
#include <mutex>
#include <random>
#include <string>
#include <thread>
#include <vector>

namespace file_ByteOverTest {

using namespace Orbel::DataStorage;
using namespace Orbel::DataStorage::Simd;

namespace {

using u8 = std::uint8_t;
constexpr ElementType U8 = ElementTypes::UInt8;
constexpr int kLanes = 65536;

// The kernel over kLanes pixels in one of three layouts: rows of 4096 (one
// whole tile each), aligned; 64 x 64 blocks into a destination one byte off
// alignment (the unaligned loop); rows of 4080 and a last of 256, aligned,
// whose last 48 elements miss a whole 64-byte line (the loop's tail). At
// opacity 1 through BlendAlphaFn, or through BlendAlphaOpacityFn with the
// opacity 1 where viaOpacity is set; otherwise through BlendAlphaOpacityFn.
// Returns where the values were stored.
u8* runKernel(float opacity, int layout, bool viaOpacity, u8* out, const u8* x1, const u8* a1, const u8* x2,
              const u8* a2)
{
  thread_local std::vector<u8> shifted(kLanes + 16);
  if (layout == 1)
    out = shifted.data() + 1;
  auto piece = [&](const TileBlock& block, int c) {
    if (opacity == 1.0f && !viaOpacity)
      BlendAlphaFn::applyRows<U8, U8, U8, U8, U8>(&block, 16, out + c, x1 + c, a1 + c, x2 + c, a2 + c);
    else
      BlendAlphaOpacityFn::applyRows<U8, U8, U8, U8, U8>(&block, 16, out + c, x1 + c, a1 + c, x2 + c, a2 + c,
                                                         opacity);
  };
  const TileBlock block{layout == 1 ? 64 : layout == 2 ? 4080 : 4096, layout == 1 ? 64 : 1};
  int c = 0;
  for (; c + 4096 <= kLanes; c += block.width * block.rows)
    piece(block, c);
  if (c < kLanes)
    piece(TileBlock{kLanes - c, 1}, c);
  return out;
}

// The first pixel whose stored value differs from the float steps', or an
// empty string.
std::string firstMismatch(float opacity, const u8* out, const u8* x1, const u8* a1, const u8* x2, const u8* a2)
{
  for (int g = 0; g < kLanes; g += 16) {
    u8 w[16];
    ByteOverSupport::floatSteps(opacity, x1 + g, a1 + g, x2 + g, a2 + g, w);
    for (int k = 0; k < 16; ++k)
      if (out[g + k] != w[k]) {
        char text[160];
        std::snprintf(text, sizeof text, "x1 %d a1 %d x2 %d a2 %d opacity %.9g: kernel %d, float steps %d",
                      x1[g + k], a1[g + k], x2[g + k], a2[g + k], double(opacity), out[g + k], w[k]);
        return text;
      }
  }
  return {};
}

// Every (a1, a2) pair over all 65,536 colour pairs: x1 the high byte of the
// lane index, x2 the low one.
void expectEveryInputAsTheFloatSteps(float opacity)
{
  expectNoMismatch(65536, [opacity](int i, u8* buf) {
    u8* x1 = buf;
    u8* a1 = x1 + kLanes;
    u8* x2 = a1 + kLanes;
    u8* a2 = x2 + kLanes;
    u8* out = a2 + kLanes;
    for (int k = 0; k < kLanes; ++k) {
      x1[k] = u8(k >> 8);
      x2[k] = u8(k);
    }
    std::fill(a1, a1 + kLanes, u8(i >> 8));
    std::fill(a2, a2 + kLanes, u8(i));
    out = runKernel(opacity, i % 3, i % 2 == 1, out, x1, a1, x2, a2);
    return firstMismatch(opacity, out, x1, a1, x2, a2);
  });
}

} // namespace

TEST(ByteOver, OpacityOneStoresTheFloatStepsValueForEveryInput)
{
  expectEveryInputAsTheFloatSteps(1.0f);
}

TEST(ByteOver, OpacityHalfStoresTheFloatStepsValueForEveryInput)
{
  expectEveryInputAsTheFloatSteps(0.5f);
}

// Other opacities, the smallest the route takes among them, on random
// pixels with every fourth alpha 0 (so groups mix transparent pixels with
// others, and some are transparent whole).
TEST(ByteOver, OtherOpacitiesStoreTheFloatStepsValue)
{
  const int perOpacity = 64;
  expectNoMismatch(int(std::size(ByteOverSupport::kOtherOpacities)) * perOpacity, [](int i, u8* buf) {
    const float opacity = ByteOverSupport::kOtherOpacities[i / perOpacity];
    std::mt19937 rng(static_cast<unsigned>(i));
    for (int k = 0; k < 4 * kLanes; ++k) {
      const unsigned v = rng();
      buf[k] = (k / kLanes) % 2 == 1 && v % 4 == 0 ? 0 : u8(v >> 8);
    }
    u8* x1 = buf;
    u8* a1 = x1 + kLanes;
    u8* x2 = a1 + kLanes;
    u8* a2 = x2 + kLanes;
    u8* out = a2 + kLanes;
    for (int g = 0; g < kLanes; g += 4096) { // a transparent group in every row
      std::fill(a1 + g + 32, a1 + g + 48, u8(0));
      std::fill(a2 + g + 32, a2 + g + 48, u8(0));
    }
    out = runKernel(opacity, i % 3, false, out, x1, a1, x2, a2);
    return firstMismatch(opacity, out, x1, a1, x2, a2);
  });
}

}  // namespace file_ByteOverTest
