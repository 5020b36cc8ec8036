#pragma once
// One shared constant tile per value and element size in use. Every uniform
// tile in a channel slot comes from here, so equal constant tiles are the
// same object and tile identity stands for equality.
//
// Lock order: a channel's slot lock before the pool's mutex; the pool never
// takes a channel's lock.

#include "datastorage/DataChannel.h"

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
  // entries that no channel uses.
  static constexpr int PurgeThreshold = 100;

private:
  void assignLocked(TileRef& slot, int elementSize, const void* value);
  void adoptLocked(TileRef& slot, int elementSize);
  void purge();

  // Recursive like a QMutex in recursive mode, but a pthread mutex, which
  // ThreadSanitizer sees (Qt's own is invisible to it in an uninstrumented Qt).
  mutable std::recursive_mutex mutex_;
  Map map_;
};

} // namespace DataStorage
} // namespace Orbel
