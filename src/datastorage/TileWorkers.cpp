#include "datastorage/TileWorkers.h"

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

} // namespace DataStorage
} // namespace Orbel
