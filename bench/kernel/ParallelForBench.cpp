// ParallelFor beside OpenMP's parallel for: the cost of one empty loop, and
// the scaling of a tile workload with the number of workers.

#include "worker/JobsPool.h"
#include "worker/ParallelFor.h"

#include <benchmark/benchmark.h>
#include <omp.h>

#include <cmath>
#include <vector>

using namespace Orbel;

namespace {

// An empty body over one index per pool thread: pure scheduling cost.
void BM_ParallelFor_Empty(benchmark::State& state)
{
  const unsigned n = unsigned(state.range(0));
  for (auto _ : state)
    ParallelFor(0, n, [](unsigned b, unsigned e) { benchmark::DoNotOptimize(b + e); });
}

void BM_OpenMP_Empty(benchmark::State& state)
{
  const int n = int(state.range(0));
  for (auto _ : state) {
#pragma omp parallel for schedule(static) num_threads(n)
    for (int i = 0; i < n; ++i)
      benchmark::DoNotOptimize(i);
  }
}

// A float image of 64 x 64 tiles; every tile gets a few arithmetic passes,
// about the weight of a blend operation per element.
struct TileImage
{
  static constexpr int kTile = 64 * 64;
  explicit TileImage(int tiles) : data(std::size_t(tiles) * kTile, 0.5f), tiles(tiles) {}
  void processTile(int t)
  {
    float* p = data.data() + std::size_t(t) * kTile;
    for (int pass = 0; pass < 4; ++pass)
      for (int i = 0; i < kTile; ++i)
        p[i] = p[i] * 0.75f + std::sqrt(p[i]) * 0.25f;
  }
  std::vector<float> data;
  int tiles;
};

constexpr int kTiles = 1024; // a 2048 x 2048 image

void BM_ParallelFor_Tiles(benchmark::State& state)
{
  const unsigned workers = unsigned(state.range(0));
  TileImage image(kTiles);
  for (auto _ : state) {
    ParallelFor(
        0, kTiles,
        [&](unsigned b, unsigned e) {
          for (unsigned t = b; t < e; ++t)
            image.processTile(int(t));
        },
        1, workers);
    benchmark::ClobberMemory();
  }
  state.SetItemsProcessed(state.iterations() * kTiles);
  state.counters["pool"] = double(JobsPool::threadCount());
}

void BM_OpenMP_Tiles(benchmark::State& state)
{
  const int workers = int(state.range(0));
  TileImage image(kTiles);
  for (auto _ : state) {
#pragma omp parallel for schedule(static) num_threads(workers)
    for (int t = 0; t < kTiles; ++t)
      image.processTile(t);
    benchmark::ClobberMemory();
  }
  state.SetItemsProcessed(state.iterations() * kTiles);
}

void workerArgs(benchmark::internal::Benchmark* b)
{
  const int pool = int(JobsPool::threadCount());
  for (int w = 1; w < pool; w *= 2)
    b->Arg(w);
  b->Arg(pool);
}

void emptyArgs(benchmark::internal::Benchmark* b)
{
  b->Arg(2)->Arg(int(JobsPool::threadCount()));
}

} // namespace

BENCHMARK(BM_ParallelFor_Empty)->Apply(emptyArgs)->UseRealTime();
BENCHMARK(BM_OpenMP_Empty)->Apply(emptyArgs)->UseRealTime();
BENCHMARK(BM_ParallelFor_Tiles)->Apply(workerArgs)->UseRealTime()->Unit(benchmark::kMillisecond);
BENCHMARK(BM_OpenMP_Tiles)->Apply(workerArgs)->UseRealTime()->Unit(benchmark::kMillisecond);
