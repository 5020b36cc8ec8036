#include "worker/ParallelFor.h"

#include "worker/JobsPool.h"
#include "worker/Logger.h"

#include <algorithm>
#include <cstdint>

namespace Orbel {

namespace Detail {

ParallelPlan parallelPlan(unsigned n, unsigned grain, unsigned maxWorkers, unsigned poolSize)
{
  if (grain == 0)
    grain = 1;
  poolSize = std::max(poolSize, 1u);
  const unsigned workers = maxWorkers == 0 ? poolSize : std::min(maxWorkers, poolSize);
  if (grain >= n)
    return {n, 1};
  unsigned parts = grain >= 2 ? n / grain : n;
  parts = std::max(1u, std::min(parts, workers));
  // 64-bit sums: n may be close to the top of the unsigned range.
  const unsigned chunk = std::max<unsigned>(1, unsigned((std::uint64_t(n) + parts - 1) / parts));
  const unsigned chunks = unsigned((std::uint64_t(n) + chunk - 1) / chunk);
  return {chunk, chunks};
}

} // namespace Detail

void ParallelFor(unsigned begin, unsigned end, const ParallelBody& body, unsigned grain, unsigned maxWorkers)
{
  if (begin > end) {
    QMessageLogger(__FILE__, __LINE__, Q_FUNC_INFO, kernelLog().categoryName())
        .fatal("ParallelFor: range begin %u lies past its end %u", begin, end);
  }
  const unsigned n = end - begin;
  const Detail::ParallelPlan plan = Detail::parallelPlan(n, grain, maxWorkers, JobsPool::threadCount());
  if (plan.chunks <= 1) {
    body(begin, end);
    return;
  }

  JobsPool* pool = JobsPool::instance();
  if (!pool) { // only during process exit, after the pool is gone
    body(begin, end);
    return;
  }

  const unsigned last = begin + (plan.chunks - 1) * plan.chunk;
  // The body outlives the wait, so the group's copy can refer to it: no copy
  // of its state, nothing on the heap.
  const std::uint32_t group = pool->submitRange(
      [&body](unsigned long b, unsigned long e) { body(unsigned(b), unsigned(e)); }, begin, last, plan.chunk);
  try {
    body(last, end);
  } catch (...) {
    pool->storeException(group);
  }
  pool->waitGroup(group);
}

unsigned takesThreads(unsigned n, unsigned take, unsigned workers)
{
  const unsigned pool = std::max(JobsPool::threadCount(), 1u);
  const unsigned threads = workers == 0 ? pool : std::min(workers, pool);
  take = std::max(take, 1u);
  const unsigned takes = unsigned((std::uint64_t(n) + take - 1) / take);
  return std::max(1u, std::min(threads, takes));
}

void ParallelTakes(unsigned n, unsigned take, unsigned workers, const TakesBody& body)
{
  Takes takes(n, take);
  const unsigned threads = takesThreads(n, take, workers);
  // One index per thread: each body runs until the takes run out.
  ParallelFor(
      0, threads,
      [&](unsigned begin, unsigned end) {
        for (unsigned t = begin; t < end; ++t)
          body(t, takes);
      },
      1, threads);
}

} // namespace Orbel
