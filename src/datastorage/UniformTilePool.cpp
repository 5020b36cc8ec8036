#include "datastorage/UniformTilePool.h"

#include "worker/PixelFill.h"

#include <atomic>
#include <cstring>
#include <mutex>

namespace Orbel {
namespace DataStorage {

namespace {

// Trivially destructible, so they stay readable after the pool is gone.
std::atomic<UniformTilePool*> g_pool{nullptr};
std::atomic<bool> g_poolGone{false};

// Destroys the process-wide pool at exit. Built on first use of the pool, so
// statics constructed before that use outlive the pool's users correctly.
struct PoolReaper
{
  ~PoolReaper()
  {
    g_poolGone.store(true, std::memory_order_release);
    if (UniformTilePool* pool = g_pool.exchange(nullptr, std::memory_order_acq_rel)) {
      pool->destroy();
      delete pool;
    }
  }
};

const unsigned char kZero[256] = {};

// The place of a resident value: zero and full scale of each of the 8-bit,
// 16-bit and float elements; -1 for every other value.
int residentIndex(int elementSize, const void* value)
{
  switch (elementSize) {
  case 1: {
    const unsigned char v = *static_cast<const unsigned char*>(value);
    return v == 0 ? 0 : v == 0xff ? 1 : -1;
  }
  case 2: {
    std::uint16_t v;
    std::memcpy(&v, value, 2);
    return v == 0 ? 2 : v == 0xffff ? 3 : -1;
  }
  case 4: {
    std::uint32_t v;
    std::memcpy(&v, value, 4);
    return v == 0 ? 4 : v == 0x3f800000u ? 5 : -1; // 1.0f
  }
  default:
    return -1;
  }
}

} // namespace

UniformTilePool::UniformTilePool() = default;

UniformTilePool::~UniformTilePool()
{
  destroy();
}

UniformTilePool* UniformTilePool::instance()
{
  if (UniformTilePool* pool = g_pool.load(std::memory_order_acquire))
    return pool;
  if (g_poolGone.load(std::memory_order_acquire))
    return nullptr;
  static std::mutex creation;
  std::lock_guard<std::mutex> lock(creation);
  if (UniformTilePool* pool = g_pool.load(std::memory_order_acquire))
    return pool;
  if (g_poolGone.load(std::memory_order_acquire))
    return nullptr;
  static PoolReaper reaper;
  auto* pool = new UniformTilePool;
  g_pool.store(pool, std::memory_order_release);
  return pool;
}

std::uint32_t UniformTilePool::keyOf(int elementSize, const void* value)
{
  const auto* v = static_cast<const unsigned char*>(value);
  std::uint32_t first = 0;
  switch (elementSize) {
  case 1: first = v[0]; break;
  case 2: { std::uint16_t h; std::memcpy(&h, v, 2); first = h; break; }
  case 3: first = std::uint32_t(v[0]) | std::uint32_t(v[1]) << 8 | std::uint32_t(v[2]) << 16; break;
  default: std::memcpy(&first, v, 4); break; // size 4 and larger: the first four bytes
  }
  return first * 256u + std::uint32_t(elementSize);
}

bool UniformTilePool::find(TileRef& slot, std::uint32_t& key, int elementSize, const void* value)
{
  std::lock_guard<std::recursive_mutex> lock(mutex_);
  key = keyOf(elementSize, value);
  if (elementSize == 1 || elementSize == 2) {
    // The key holds the whole value.
    auto it = map_.find(key);
    if (it == map_.end())
      return false;
    slot = it->second.tile;
    return true;
  }
  auto range = map_.equal_range(key);
  for (auto it = range.first; it != range.second; ++it) {
    Entry& e = it->second;
    bool equal;
    if (elementSize == 4) {
      std::uint32_t mine, theirs;
      std::memcpy(&mine, value, 4);
      e.tile->uniformValue(&theirs);
      equal = mine == theirs;
    } else {
      if (e.elementSize != elementSize)
        continue;
      unsigned char theirs[256];
      e.tile->uniformValue(theirs);
      equal = std::memcmp(theirs, value, std::size_t(elementSize)) == 0;
    }
    if (equal) {
      slot = e.tile;
      return true;
    }
  }
  return false;
}

bool UniformTilePool::takeResident(TileRef& slot, int elementSize, const void* value) const
{
  const int i = residentIndex(elementSize, value);
  if (i < 0)
    return false;
  Tile* tile = resident_[i].load(std::memory_order_acquire);
  if (!tile)
    return false;
  slot = TileRef(tile);
  return true;
}

void UniformTilePool::makeResident(int elementSize, const void* value, Tile* tile)
{
  const int i = residentIndex(elementSize, value);
  if (i >= 0)
    resident_[i].store(tile, std::memory_order_release);
}

bool UniformTilePool::isResident(const Tile* tile) const
{
  for (const auto& r : resident_)
    if (r.load(std::memory_order_relaxed) == tile)
      return true;
  return false;
}

void UniformTilePool::assign(TileRef& slot, int elementSize, const void* value)
{
  if (takeResident(slot, elementSize, value ? value : kZero))
    return;
  std::lock_guard<std::recursive_mutex> lock(mutex_);
  assignLocked(slot, elementSize, value);
}

void UniformTilePool::assignLocked(TileRef& slot, int elementSize, const void* value)
{
  if (!value)
    value = kZero;
  std::uint32_t key = 0;
  if (find(slot, key, elementSize, value))
    return;
  auto* tile = new Tile(elementSize);
  slot = TileRef(tile);
  tile->lock(1);
  fillPixelRow(tile->data(), value, elementSize, DataChannel::TileElements);
  tile->setState(DataChannel::StateUniform);
  tile->unlock(1);
  map_.emplace(key, Entry{elementSize, slot});
  makeResident(elementSize, value, tile);
}

void UniformTilePool::adopt(TileRef& slot, int elementSize)
{
  // Only sizes up to 4 have resident values (and a cached value to read).
  if (elementSize <= 4) {
    unsigned char value[256];
    slot->uniformValue(value);
    if (takeResident(slot, elementSize, value))
      return;
  }
  std::lock_guard<std::recursive_mutex> lock(mutex_);
  adoptLocked(slot, elementSize);
}

void UniformTilePool::adoptLocked(TileRef& slot, int elementSize)
{
  unsigned char value[256];
  slot->uniformValue(value);
  std::uint32_t key = 0;
  if (find(slot, key, elementSize, value))
    return;
  if (int(map_.size()) > PurgeThreshold)
    purge();
  map_.emplace(key, Entry{elementSize, slot});
  makeResident(elementSize, value, slot.get());
}

void UniformTilePool::purge()
{
  // Every entry that no channel, pool user or temporary holds goes; a tile
  // still pinned by a cursor lives on until the pin is dropped. A resident
  // tile stays: a thread may be adding its reference without the mutex.
  for (auto it = map_.begin(); it != map_.end();) {
    if (it->second.tile->references() == 1 && !isResident(it->second.tile.get()))
      it = map_.erase(it);
    else
      ++it;
  }
}

void UniformTilePool::erase(Map::iterator entry)
{
  std::lock_guard<std::recursive_mutex> lock(mutex_);
  // Like destroy, not while another thread may be taking that tile.
  for (auto& r : resident_)
    if (r.load(std::memory_order_relaxed) == entry->second.tile.get())
      r.store(nullptr, std::memory_order_relaxed);
  map_.erase(entry);
}

void UniformTilePool::destroy()
{
  std::lock_guard<std::recursive_mutex> lock(mutex_);
  for (auto& r : resident_)
    r.store(nullptr, std::memory_order_relaxed);
  Map().swap(map_);
}

int UniformTilePool::entryCount() const
{
  std::lock_guard<std::recursive_mutex> lock(mutex_);
  return int(map_.size());
}

} // namespace DataStorage
} // namespace Orbel
