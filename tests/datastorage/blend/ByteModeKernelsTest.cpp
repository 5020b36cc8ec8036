// The 8-bit kernels of Linear burn, Linear light, Lab plus, Vivid light, Pin
// light and Hard mix store exactly what their scalar loops store, exact
// halves included: each operation's process on 8-bit planes (the kernel)
// against its scalar loops' element (compositeElement), over all 65,536
// colour pairs (x1, x2) for each alpha case, both flags. The alpha cases:
// every a1 beside each a2 of 0, 1, 2, 3, 127, 128, 129, 253, 254 and 255 and
// every a2 beside each such a1, at opacities 1 and 0.5; and alphas that
// change from lane to lane (groups with some a1 of zero, some lanes kept) at
// five opacities. Pieces are whole 4096-element rows or 64 x 64 blocks,
// aligned and not. Their conversion of a quotient into 8 bits is checked on
// every float.

#include "../simd/ParallelSearch.h"

#include "datastorage/ConvertSamples.h"
#include "datastorage/CpuSimdLevel.h"
#include "datastorage/processing/DataProcessingFactory.h"
#include "datastorage/processing/DataProcessing_hard_mix.h"
#include "datastorage/processing/DataProcessing_linear_burn.h"
#include "datastorage/processing/DataProcessing_linear_light.h"
#include "datastorage/processing/DataProcessing_pin_light.h"
#include "datastorage/processing/DataProcessing_plus_ab.h"
#include "datastorage/processing/DataProcessing_vivid_light.h"
#include "datastorage/simd/SeparableFnT.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <cstdio>
#include <cstring>
#include <string>
#include <vector>

namespace file_ByteModeKernelsTest {

using namespace Orbel::DataStorage;

namespace {

using u8 = std::uint8_t;
constexpr ElementType U8 = ElementTypes::UInt8;
constexpr int kPairs = 65536;

// The alphas of one check: constant (a1, a2), or lane-varying ones from a
// seed.
struct AlphaCase
{
  int a1, a2;
  bool varying;
};

std::vector<AlphaCase> constantCases()
{
  const int marks[] = {0, 1, 2, 3, 127, 128, 129, 253, 254, 255};
  std::vector<AlphaCase> cases;
  for (const int m : marks)
    for (int v = 0; v < 256; ++v) {
      cases.push_back({m, v, false});
      bool marked = false;
      for (const int n : marks)
        marked = marked || n == v;
      if (!marked)
        cases.push_back({v, m, false});
    }
  return cases;
}

// Lane-varying alphas: about one lane in eight of a1 is zero, and among
// those about one in four of a2, so most groups mix kept, computed and
// blend-only lanes.
void fillVarying(int seed, u8* a1, u8* a2)
{
  std::uint32_t s = 0x9E3779B9u * std::uint32_t(seed + 1);
  for (int i = 0; i < kPairs; ++i) {
    s = s * 1664525u + 1013904223u;
    const std::uint32_t r = s >> 8;
    a1[i] = (r & 7) == 0 ? u8(0) : u8(r >> 3);
    a2[i] = a1[i] == 0 && ((r >> 11) & 3) == 0 ? u8(0) : u8(r >> 13);
  }
}

// One alpha case over every colour pair, both flags: the operation's
// process (its kernel, the library's instance from the factory) against its
// scalar loops' element. shifted moves every plane one byte off 16-byte
// alignment; square takes 64 x 64 blocks instead of whole rows.
template<template<ElementType, ElementType, ElementType, ElementType, ElementType> class Op>
std::string checkCase(CompositingFactory create, const char* name, const AlphaCase& c, float opacity, bool shifted,
                      bool square)
{
  using O = Op<U8, U8, U8, U8, U8>;
  static_assert(O::hasKernel, "the 8-bit instance has its kernel");
  thread_local std::vector<u8> store(5 * (kPairs + 64));
  u8* base = store.data() + (16 - reinterpret_cast<std::uintptr_t>(store.data()) % 16) % 16;
  u8* plane[5];
  for (int p = 0; p < 5; ++p)
    plane[p] = base + p * (kPairs + 32) + (shifted ? 1 : 0);
  u8 *x1 = plane[0], *a1 = plane[1], *x2 = plane[2], *a2 = plane[3], *out = plane[4];
  for (int i = 0; i < kPairs; ++i) {
    x1[i] = u8(i >> 8);
    x2[i] = u8(i);
  }
  if (c.varying) {
    fillVarying(c.a1, a1, a2);
  } else {
    std::memset(a1, c.a1, kPairs);
    std::memset(a2, c.a2, kPairs);
  }
  for (const bool inverted : {false, true}) {
    const BaseDataProcessing::ptr_t op = create(U8, U8, U8, U8, U8);
    op->setParameter(opacity);
    op->setInverted(inverted);
    const TileBlock block = square ? TileBlock{64, 64} : TileBlock{4096, 1};
    for (int at = 0; at < kPairs; at += 4096)
      op->process(out + at, x1 + at, a1 + at, x2 + at, a2 + at, &block, 0);
    const auto* typed = dynamic_cast<const O*>(op.get());
    if (!typed)
      return std::string(name) + ": the factory's 8-bit member is not this mode's";
    const float o = typed->opacity();
    std::string mismatch;
    Combiner::withLoopForm(inverted, o == 1.0f, [&](auto inv, auto full) {
      for (int i = 0; i < kPairs && mismatch.empty(); ++i) {
        const u8 want = O::template compositeElement<decltype(inv)::value, decltype(full)::value>(
            o, x1[i], a1[i], x2[i], a2[i]);
        if (out[i] != want) {
          char text[200];
          std::snprintf(text, sizeof text, "%s x1 %d a1 %d x2 %d a2 %d opacity %.9g%s: kernel %d, scalar loops %d",
                        name, x1[i], a1[i], x2[i], a2[i], double(opacity), inverted ? " inverted" : "", out[i],
                        want);
          mismatch = text;
        }
      }
    });
    if (!mismatch.empty())
      return mismatch;
  }
  return {};
}

template<template<ElementType, ElementType, ElementType, ElementType, ElementType> class Op>
void expectScalarLoopsValues(CompositingFactory create, const char* name)
{
  ASSERT_GT(cpuSimdLevel(), 0) << "the kernels need SSE2";
  const std::vector<AlphaCase> constant = constantCases();
  const int constantItems = int(constant.size()) * 2;
  const float varyingOpacities[] = {1.0f, 0.5f, 0.7f, 0.999f, 0.003f};
  const int varyingSeeds = 32;
  expectNoMismatch(constantItems + 5 * varyingSeeds, [&](int i, u8*) {
    if (i < constantItems) {
      const AlphaCase& c = constant[std::size_t(i / 2)];
      return checkCase<Op>(create, name, c, i % 2 == 0 ? 1.0f : 0.5f, (i / 2) % 3 == 0, (i / 2) % 5 == 0);
    }
    const int v = i - constantItems;
    return checkCase<Op>(create, name, {v / 5, 0, true}, varyingOpacities[v % 5], v % 2 == 1, v % 3 == 0);
  });
}

} // namespace

TEST(ByteModeKernels, LinearBurnStoresTheScalarLoopsValues)
{
  expectScalarLoopsValues<DataProcessing_linear_burn>(&createDataProcessing_linear_burn, "Linear burn");
}

TEST(ByteModeKernels, LinearLightStoresTheScalarLoopsValues)
{
  expectScalarLoopsValues<DataProcessing_linear_light>(&createDataProcessing_linear_light, "Linear light");
}

TEST(ByteModeKernels, LabPlusStoresTheScalarLoopsValues)
{
  expectScalarLoopsValues<DataProcessing_plus_ab>(&createDataProcessing_plus_ab, "Lab plus");
}

TEST(ByteModeKernels, VividLightStoresTheScalarLoopsValues)
{
  expectScalarLoopsValues<DataProcessing_vivid_light>(&createDataProcessing_vivid_light, "Vivid light");
}

TEST(ByteModeKernels, PinLightStoresTheScalarLoopsValues)
{
  expectScalarLoopsValues<DataProcessing_pin_light>(&createDataProcessing_pin_light, "Pin light");
}

TEST(ByteModeKernels, HardMixStoresTheScalarLoopsValues)
{
  expectScalarLoopsValues<DataProcessing_hard_mix>(&createDataProcessing_hard_mix, "Hard mix");
}

// Only the 8-bit instances take these kernels; the others keep their
// scalar loops.
TEST(ByteModeKernels, OnlyEightBitPlanesTakeTheKernel)
{
  constexpr ElementType U16 = ElementTypes::UInt16, F32 = ElementTypes::Float32;
  static_assert(DataProcessing_vivid_light<U8, U8, U8, U8, U8>::hasKernel, "all 8-bit");
  static_assert(!DataProcessing_vivid_light<U16, U8, U8, U8, U8>::hasKernel, "16-bit destination");
  static_assert(!DataProcessing_vivid_light<U8, U16, U16, U8, U8>::hasKernel, "16-bit base");
  static_assert(!DataProcessing_vivid_light<U8, U8, U8, F32, U8>::hasKernel, "float blend colour");
  static_assert(!DataProcessing_vivid_light<U8, U8, U8, U8, U16>::hasKernel, "16-bit blend alpha");
  static_assert(!DataProcessing_linear_burn<F32, F32, F32, F32, F32>::hasKernel, "all float");
}

// The kernels' conversion of a quotient into 8 bits is the scalar loops'
// (x 255 + 0.5, truncated, saturated, NaN 0) on every float bit pattern.
TEST(ByteModeKernels, QuotientConversionEqualsTheScalarOnEveryFloat)
{
  expectNoMismatch(65536, [](int hi, u8*) -> std::string {
    alignas(16) std::uint32_t bits[16];
    alignas(16) u8 got[16];
    for (std::uint32_t lo = 0; lo < 65536; lo += 16) {
      Simd::VF q;
      for (int k = 0; k < 16; ++k)
        bits[k] = std::uint32_t(hi) << 16 | (lo + std::uint32_t(k));
      for (int k = 0; k < 4; ++k)
        q.q[k] = _mm_castsi128_ps(_mm_load_si128(reinterpret_cast<const __m128i*>(bits + 4 * k)));
      _mm_store_si128(reinterpret_cast<__m128i*>(got), Simd::Separable::halfUpBytes(q).v);
      for (int k = 0; k < 16; ++k) {
        float f;
        std::memcpy(&f, bits + k, sizeof f);
        const u8 want = Samples::floatToU8(f);
        if (got[k] != want) {
          char text[120];
          std::snprintf(text, sizeof text, "float bits 0x%08x (%.9g): kernel %d, scalar %d", bits[k], double(f),
                        got[k], want);
          return text;
        }
      }
    }
    return {};
  });
}

}  // namespace file_ByteModeKernelsTest
