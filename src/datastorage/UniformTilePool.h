#pragma once
// One shared constant tile per value and element size in use. Every uniform
// tile in a channel slot comes from here, so equal constant tiles are the
// same object and tile identity stands for equality.
//
// Lock order: a channel's slot lock before the pool's mutex; the pool never
// takes a channel's lock.
//
// The tiles of zero and of full scale of the 8-bit, 16-bit and float
// elements (every new channel, every opaque alpha tile) are handed out
// without the mutex: once made they stay the pool's until it is destroyed,
// so a thread that reads one from its slot can always add its reference.

#include "datastorage/DataChannel.h"

#include <atomic>
#include <cstdint>
#include <map>
#include <mutex>

namespace Orbel {
namespace DataStorage {

class UniformTilePool
{
public:
  using Tile = DataChannel::Tile;
  using TileRef = DataChannel::TileRef;

  struct Entry
  {
    int elementSize;
    TileRef tile; // the pool's own reference
  };
  using Map = std::multimap<std::uint32_t, Entry>;

  // A pool of its own (the process uses instance(); tests build their own).
  UniformTilePool();
  ~UniformTilePool();
  UniformTilePool(const UniformTilePool&) = delete;
  UniformTilePool& operator=(const UniformTilePool&) = delete;

  // The process-wide pool, created on first use; null once it has been
  // destroyed at process exit.
  static UniformTilePool* instance();

  // The slot receives the pool's tile of the value (null: the all-zero
  // element), created when missing.
  void assign(TileRef& slot, int elementSize, const void* value);
  // The slot's tile has just proved uniform: the slot receives the pool's
  // equal tile, or its tile becomes the pool's tile of that value.
  void adopt(TileRef& slot, int elementSize);
  // Looks the value up; on a hit the slot receives the tile. The key is
  // reported either way.
  bool find(TileRef& slot, std::uint32_t& key, int elementSize, const void* value);
  void erase(Map::iterator entry);
  // Drops every entry's reference and frees the map.
  void destroy();

  int entryCount() const;
  // The lookup key: the value's first bytes (at most 4) times 256 plus the
  // element size, in wrapping 32-bit arithmetic.
  static std::uint32_t keyOf(int elementSize, const void* value);

  // Adopting into a map of more than this many entries first drops the
  // entries that no channel uses (never the resident tiles above).
  static constexpr int PurgeThreshold = 100;

  // Whether the tile is one of the resident ones, which stay until the
  // pool is destroyed. No lock taken.
  bool isResident(const Tile* tile) const;

private:
  static constexpr int ResidentCount = 6;

  void assignLocked(TileRef& slot, int elementSize, const void* value);
  void adoptLocked(TileRef& slot, int elementSize);
  void purge();
  // The slot receives the resident tile of the value, when it has one and
  // the tile has been made; no lock taken.
  bool takeResident(TileRef& slot, int elementSize, const void* value) const;
  // Called under the mutex for every new entry.
  void makeResident(int elementSize, const void* value, Tile* tile);

  // Recursive like a QMutex in recursive mode, but a pthread mutex, which
  // ThreadSanitizer sees (Qt's own is invisible to it in an uninstrumented Qt).
  mutable std::recursive_mutex mutex_;
  Map map_;
  // Written under the mutex, read without it; each tile also an entry of
  // the map, whose reference keeps it.
  std::atomic<Tile*> resident_[ResidentCount] = {};
};

} // namespace DataStorage
} // namespace Orbel
