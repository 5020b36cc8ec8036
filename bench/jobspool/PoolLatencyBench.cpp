// What a fork and join of the jobs pool costs in itself: 8 trivial chunks
// on 8 threads (the caller one of them), beside OpenMP's parallel for of 8
// iterations on 8 threads. Back to back, the pool threads are still awake
// from the fork before; after an idle gap they sleep, and the row shows how
// long they take to come back. Wall time: the figure is latency.

#include "../support/RatioReporter.h"

#include "worker/ParallelFor.h"

#include <benchmark/benchmark.h>
#include <omp.h>

#include <atomic>
#include <chrono>
#include <cstdint>
#include <thread>

using namespace Orbel;

namespace {

constexpr unsigned kThreads = 8;
// Longer than any spin before sleeping, here and in OpenMP's runtime under
// its default wait policy.
constexpr auto kIdleGap = std::chrono::milliseconds(30);

using Clock = std::chrono::steady_clock;

// Each chunk notes when it started, so that the rows also say how long the
// caller took to reach its own chunk (queueing and waking) and the last
// chunk to start (the slowest thread to come).
struct Starts
{
  Clock::time_point fork;
  std::atomic<std::int64_t> caller{0};
  std::atomic<std::int64_t> last{0};
  std::thread::id callerId;

  void begin()
  {
    callerId = std::this_thread::get_id();
    caller.store(0, std::memory_order_relaxed);
    last.store(0, std::memory_order_relaxed);
    fork = Clock::now();
  }
  void started()
  {
    const std::int64_t ns = std::chrono::duration_cast<std::chrono::nanoseconds>(Clock::now() - fork).count();
    if (std::this_thread::get_id() == callerId)
      caller.store(ns, std::memory_order_relaxed);
    std::int64_t seen = last.load(std::memory_order_relaxed);
    while (ns > seen && !last.compare_exchange_weak(seen, ns, std::memory_order_relaxed)) {
    }
  }
};

Starts g_starts;

void poolFork()
{
  g_starts.begin();
  ParallelFor(0, kThreads, [](unsigned, unsigned) { g_starts.started(); }, 1, kThreads);
}

void openMpFork()
{
  g_starts.begin();
#pragma omp parallel for schedule(static) num_threads(kThreads)
  for (int i = 0; i < int(kThreads); ++i)
    g_starts.started();
}

struct StartTotals
{
  double caller = 0, last = 0;
  void add()
  {
    caller += double(g_starts.caller.load()) * 1e-3;
    last += double(g_starts.last.load()) * 1e-3;
  }
  void report(benchmark::State& state) const
  {
    const double n = double(state.iterations());
    state.counters["callerStartUs"] = caller / n;
    state.counters["lastStartUs"] = last / n;
  }
};

template <void (*Fork)()>
void backToBack(benchmark::State& state)
{
  Fork(); // threads started outside the timing
  StartTotals totals;
  for (auto _ : state) {
    Fork();
    totals.add();
  }
  totals.report(state);
}

template <void (*Fork)()>
void afterIdleGap(benchmark::State& state)
{
  Fork();
  StartTotals totals;
  for (auto _ : state) {
    state.PauseTiming();
    std::this_thread::sleep_for(kIdleGap);
    state.ResumeTiming();
    Fork();
    totals.add();
  }
  totals.report(state);
}

} // namespace

BENCHMARK(backToBack<poolFork>)->Name("ForkJoin8/BackToBack/pool")->UseRealTime()->Unit(benchmark::kMicrosecond);
BENCHMARK(backToBack<openMpFork>)->Name("ForkJoin8/BackToBack/openmp")->UseRealTime()->Unit(benchmark::kMicrosecond);
BENCHMARK(afterIdleGap<poolFork>)
  ->Name("ForkJoin8/AfterIdleGap/pool")
  ->Iterations(60)
  ->UseRealTime()
  ->Unit(benchmark::kMicrosecond);
BENCHMARK(afterIdleGap<openMpFork>)
  ->Name("ForkJoin8/AfterIdleGap/openmp")
  ->Iterations(60)
  ->UseRealTime()
  ->Unit(benchmark::kMicrosecond);

int main(int argc, char** argv)
{
  return HalvaneBench::runWithRatios(
    argc, argv,
    {{"fork and join of 8, back to back", "ForkJoin8/BackToBack/pool/real_time",
      "ForkJoin8/BackToBack/openmp/real_time", true},
     {"fork and join of 8, after an idle gap", "ForkJoin8/AfterIdleGap/pool/iterations:60/real_time",
      "ForkJoin8/AfterIdleGap/openmp/iterations:60/real_time", true}});
}
