#include "plugin/WarmTileMemory.h"

#include "datastorage/TileMemory.h"
#include "worker/JobsPool.h"

namespace Orbel::Plugin {

namespace {

constexpr std::uint64_t kTileSide = 64;
constexpr std::size_t kFloatBlockBytes = 4096 * sizeof(float);
constexpr std::uint64_t kFloatChannels = 2 * 4; // source and result, RGBA each

} // namespace

WarmTileMemory::WarmTileMemory(int width, int height)
{
  if (width <= 0 || height <= 0 || !DataStorage::keepsFreedTileMemory())
    return;
  const std::uint64_t tiles =
      ((std::uint64_t(width) + kTileSide - 1) / kTileSide) * ((std::uint64_t(height) + kTileSide - 1) / kTileSide);
  // The shelf bounds what is kept; asking for more than that only costs the
  // shelf's lock.
  const std::uint64_t blocks = tiles * kFloatChannels;
  try {
    JobsPool* pool = JobsPool::instance();
    const unsigned long parts = pool->runningThreads();
    if (parts == 0)
      return;
    const std::size_t each = std::size_t((blocks + parts - 1) / parts);
    m_group = pool->submitRange(
        [each](unsigned long begin, unsigned long end) {
          // An unwarmed block is only a slower first pass: nothing to report.
          try {
            for (unsigned long i = begin; i < end; ++i)
              DataStorage::prefaultTileBlocks(kFloatBlockBytes, each);
          } catch (...) {
          }
        },
        0, parts, 1);
    m_started = true;
  } catch (...) {
    // No pool: the passes fault their pages in themselves, as before.
  }
}

WarmTileMemory::~WarmTileMemory()
{
  if (m_started)
    JobsPool::instance()->waitGroup(m_group);
}

} // namespace Orbel::Plugin
