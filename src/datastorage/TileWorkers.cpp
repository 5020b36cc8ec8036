#include "datastorage/TileWorkers.h"

#include "worker/JobsPool.h"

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

} // namespace DataStorage
} // namespace Orbel
