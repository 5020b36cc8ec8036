// The three-colour pass of the 8-bit normal blend (Simd::BlendColorsFn) on
// one set of tiles that stays in the first-level cache, as the walk hands it
// a whole tile (one row of 4096 elements): its own pace, without memory
// traffic or tile bookkeeping, beside which the walk's row shows what
// feeding it costs. The twelve blocks (three x1, a1, three x2, a2, three
// destinations and the union) lie at chosen offsets in their 4 KiB pages:
// blocks at one offset share the first-level cache's sets.

#include "datastorage/TileBlock.h"
#include "datastorage/simd/BlendColorsFn.h"

#include <benchmark/benchmark.h>

#include <algorithm>
#include <cstdint>
#include <random>
#include <vector>

namespace {

using namespace Orbel::DataStorage;

constexpr int kTileElements = 4096;

// Blocks of random bytes, pitch apart from a page start inside arena; the
// blocks from shiftFrom on lie shift bytes further.
std::vector<std::uint8_t*> randomBlocks(std::vector<std::uint8_t>& arena, int count, std::size_t pitch,
                                        int shiftFrom = 0, std::size_t shift = 0)
{
  arena.assign(pitch * std::size_t(count) + 16384, 0);
  std::uint8_t* base = reinterpret_cast<std::uint8_t*>((reinterpret_cast<std::uintptr_t>(arena.data()) + 4095) &
                                                       ~std::uintptr_t(4095));
  std::vector<std::uint8_t*> p(static_cast<std::size_t>(count));
  std::mt19937 rng(7);
  for (int k = 0; k < count; ++k) {
    p[std::size_t(k)] = base + std::size_t(k) * pitch + (k >= shiftFrom ? shift : 0);
    for (int i = 0; i < kTileElements; ++i)
      p[std::size_t(k)][i] = std::uint8_t(rng());
  }
  return p;
}

void blendColorsKernel(benchmark::State& state)
{
  // Planes: x1 (3), a1, x2 (3), a2, then the destinations (3) and the union.
  constexpr int kPlanes = 12;
  const std::size_t stagger = std::size_t(state.range(0));
  const std::size_t outShift = std::size_t(state.range(1));
  const std::size_t pitch = kTileElements * 2 + stagger;
  std::vector<std::uint8_t> arena;
  const std::vector<std::uint8_t*> p = randomBlocks(arena, kPlanes, pitch, 8, outShift);
  std::uint8_t* const dst[] = {p[8], p[9], p[10]};
  const std::uint8_t* const x1[] = {p[0], p[1], p[2]};
  const std::uint8_t* const x2[] = {p[4], p[5], p[6]};
  const TileBlock block{kTileElements, 1};
  for (auto _ : state) {
    Simd::BlendColorsFn::apply(&block, 1.0f, dst, x1, p[3], x2, p[7], p[11]);
    benchmark::ClobberMemory();
  }
  state.SetItemsProcessed(state.iterations() * kTileElements);
}

} // namespace

BENCHMARK(blendColorsKernel)->Name("BM_BlendColorsKernelInCache")
    ->ArgNames({"stagger", "outShift"})
    ->Args({64, 0})    // every block a line further than the one before
    ->Args({0, 2048})  // the inputs at one page offset, the outputs half a page away
    ->Args({0, 0})     // all twelve at one page offset: one cache set for all
    ->Args({0, 16});   // outputs a group ahead: each load meets the last store's page offset

namespace {

// The same pass over one to four colours (state.range(0)), the blocks a
// line apart: what each further colour's pass adds to the weights' pass.
void blendColoursCountKernel(benchmark::State& state)
{
  using namespace Orbel::DataStorage;
  constexpr int kColours = 4;
  // x1 (4), a1, x2 (4), a2, the destinations (4), the union
  constexpr int kPlanes = 3 * kColours + 3;
  const int count = int(state.range(0));
  const std::size_t pitch = kTileElements * 2 + 64;
  std::vector<std::uint8_t> arena;
  const std::vector<std::uint8_t*> p = randomBlocks(arena, kPlanes, pitch);
  std::uint8_t* const dst[] = {p[10], p[11], p[12], p[13]};
  const std::uint8_t* const x1[] = {p[0], p[1], p[2], p[3]};
  const std::uint8_t* const x2[] = {p[5], p[6], p[7], p[8]};
  const TileBlock block{kTileElements, 1};
  for (auto _ : state) {
    Simd::BlendColorsFn::apply(&block, 1.0f, count, dst, x1, p[4], x2, p[9], p[14]);
    benchmark::ClobberMemory();
  }
  state.SetItemsProcessed(state.iterations() * kTileElements);
}

} // namespace

BENCHMARK(blendColoursCountKernel)->Name("BM_BlendColorsKernelInCacheColours")->ArgName("colours")->DenseRange(1, 4);

namespace {

// The pass as the walk runs it on a layer's tiles: in place on x1 and the
// base alpha, over 64 sets of tiles in turn (2 MiB: from the second- and
// third-level caches), each plane a page of its own, all at one page
// offset as the tile blocks are, or (stagger) each a line further than the
// one before. Time per set of tiles.
void blendColorsInPlaceKernel(benchmark::State& state)
{
  constexpr int kPlanes = 8; // x1 (3), a1, x2 (3), a2
  constexpr int kSets = 64;
  const std::size_t pitch = kTileElements + std::size_t(state.range(0));
  std::vector<std::uint8_t> arena;
  const std::vector<std::uint8_t*> p = randomBlocks(arena, kPlanes * kSets, pitch);
  // Fresh bytes each time (outside the timing): in place, repeated passes
  // would drive the alphas to opaque.
  std::vector<std::uint8_t> saved(p[0], p[0] + pitch * kPlanes * kSets);
  const TileBlock block{kTileElements, 1};
  for (auto _ : state) {
    state.PauseTiming();
    std::copy(saved.begin(), saved.end(), p[0]);
    state.ResumeTiming();
    for (int k = 0; k < kSets; ++k) {
      std::uint8_t* const* q = &p[std::size_t(k * kPlanes)];
      std::uint8_t* const dst[] = {q[0], q[1], q[2]};
      const std::uint8_t* const x1[] = {q[0], q[1], q[2]};
      const std::uint8_t* const x2[] = {q[4], q[5], q[6]};
      Simd::BlendColorsFn::apply(&block, 1.0f, dst, x1, q[3], x2, q[7], q[3]);
    }
    benchmark::ClobberMemory();
  }
  state.SetItemsProcessed(state.iterations() * kTileElements * kSets);
  state.counters["per_set"] =
    benchmark::Counter(double(state.iterations()) * kSets, benchmark::Counter::kIsRate | benchmark::Counter::kInvert);
}

} // namespace

BENCHMARK(blendColorsInPlaceKernel)->Name("BM_BlendColorsKernelInPlaceSets")->ArgName("stagger")->Arg(0)->Arg(64);
