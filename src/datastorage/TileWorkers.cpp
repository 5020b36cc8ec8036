#include "datastorage/TileWorkers.h"

#include "worker/JobsPool.h"
#include "worker/ParallelFor.h"

#include <algorithm>

#include <atomic>

namespace Orbel {
namespace DataStorage {

namespace {

std::atomic<unsigned> g_tileWorkers{0};

} // namespace

void setTileWorkers(unsigned count)
{
  g_tileWorkers.store(count, std::memory_order_relaxed);
}

unsigned tileWorkers()
{
  return g_tileWorkers.load(std::memory_order_relaxed);
}

unsigned tileWorkerCount()
{
  const unsigned pool = std::max(JobsPool::threadCount(), 1u);
  const unsigned asked = tileWorkers();
  return asked == 0 ? pool : std::min(asked, pool);
}

void forEachOnTileWorkers(unsigned count, bool threaded, const std::function<void(unsigned)>& each)
{
  const unsigned workers = threaded ? std::min(tileWorkerCount(), count) : 1;
  if (workers < 2) {
    for (unsigned i = 0; i < count; ++i)
      each(i);
    return;
  }
  ParallelFor(
    0, count,
    [&each](unsigned begin, unsigned end) {
      for (unsigned i = begin; i < end; ++i)
        each(i);
    },
    1, workers);
}

} // namespace DataStorage
} // namespace Orbel
