// The progress record's step, counted once per tile by every pixel loop,
// beside OpenMP's atomic increment of a shared counter: the same loop over
// the same threads, one thread and eight threads on one record.

#include "worker/ProgressData.h"

#include <benchmark/benchmark.h>
#include <omp.h>

#include <QMutexLocker>

using Orbel::DataStorage::ProgressData;

namespace {

constexpr int kSteps = 1 << 16; // the tiles of a 16384 x 16384 image

void BM_ProgressData_Step(benchmark::State& state)
{
  const int threads = int(state.range(0));
  ProgressData record;
  for (auto _ : state) {
    record.reset();
    {
      QMutexLocker lock(&record.mutex);
      record.total = kSteps;
    }
#pragma omp parallel for schedule(static) num_threads(threads)
    for (int i = 0; i < kSteps; ++i)
      record.step();
    benchmark::DoNotOptimize(record.value.load());
  }
  state.SetItemsProcessed(state.iterations() * kSteps);
}

void BM_OpenMP_AtomicIncrement(benchmark::State& state)
{
  const int threads = int(state.range(0));
  long counter = 0;
  for (auto _ : state) {
    counter = 0;
#pragma omp parallel for schedule(static) num_threads(threads)
    for (int i = 0; i < kSteps; ++i) {
#pragma omp atomic
      ++counter;
    }
    benchmark::DoNotOptimize(counter);
  }
  state.SetItemsProcessed(state.iterations() * kSteps);
}

} // namespace

BENCHMARK(BM_ProgressData_Step)->Arg(1)->Arg(8)->UseRealTime();
BENCHMARK(BM_OpenMP_AtomicIncrement)->Arg(1)->Arg(8)->UseRealTime();
