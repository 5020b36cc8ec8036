#pragma once
// One channel of one element type, stored as a grid of 64 x 64 tiles.
//
// Tiles are counted and shared: copying a channel copies tile pointers, and a
// write cursor copies a tile only when somebody else also holds it. Constant
// tiles come from the uniform tile pool, so a new or flat channel costs one
// shared tile. Elements are reached only through the tile cursors. One spin
// byte per channel guards the slots for the few instructions that read or
// replace one; element data is never locked, and pins keep a tile alive for
// an open cursor after its slot was given another tile. A walk holds a
// channel once for a run of tiles instead: while one is open, a tile the
// channel's slots give up is retired, not dropped, until the last walk on
// the channel closes, so its cursors read and write without a pin each.

#include "datastorage/ElementType.h"
#include "worker/RectList.h"
#include "worker/RectT.h"
#include "worker/RefCounted.h"
#include "worker/Tagged.h"

#include <QSize>

#include <atomic>
#include <cstdint>
#include <vector>

namespace Orbel {
namespace DataStorage {

class PixelPlane;
class UniformTilePool;

class DataChannel : public RefCounted<MultiThreadedLocks>, public Tagged
{
public:
  using ptr_t = Orbel::ptr_t<DataChannel>;

  static constexpr int TileSize = 64;
  static constexpr int TileShift = 6;
  static constexpr int TileElements = TileSize * TileSize;

  class Tile;
  class TileRef;
  class TileReadOnly;
  class TileReadWrite;
  class TileBlockRead;
  class SlotLock;
  class TileWalk;

  // Tile states.
  enum : int
  {
    StateData = 0,       // elements may differ
    StateUniform = 1,    // all 4096 elements equal, value cached
    StatePending = 2,    // the quick test passed; the full test runs at the next query
    StateJustUniform = 3 // answer of Tile::state when a pending tile just proved uniform
  };

  // Uniform test run when a write cursor finishes.
  enum : int
  {
    QuickTest = 0,
    FullTest = 1
  };

  // How a write cursor opens its tiles. Overwrite is for a user that writes
  // every element of each tile it opens before it lets go: a tile shared
  // with another holder is then replaced by a fresh block whose elements are
  // not copied (they would all be overwritten).
  enum class Access
  {
    Update,
    Overwrite
  };

  // Empty: 0 x 0, 8-bit, no tiles.
  DataChannel();
  // Every slot holds the pool's zero tile. Throws std::runtime_error for a
  // type whose elements cannot be stored (code 0, or more than 255 bytes).
  DataChannel(const QSize& size, ElementType type);
  // Shares every tile of the other channel.
  DataChannel(const DataChannel& other);
  // A copy converted to the type (the sharing copy for the same type).
  DataChannel(const DataChannel& other, ElementType type);
  DataChannel& operator=(const DataChannel& other);
  DataChannel& operator=(DataChannel&& other);
  ~DataChannel() override;

  // Exchanges type, size and tiles; counts and tags stay with the objects.
  void swap(DataChannel& other);
  // A channel of the new size, all zero; with keep, the tiles of the grid
  // both sizes have in common stay (as they are, edges included).
  void resize(const QSize& size, bool keep);
  void releaseTiles();

  ElementType type() const { return type_; }
  int elementSize() const { return elementSize_; }
  QSize size() const { return size_; }
  int width() const { return size_.width(); }
  int height() const { return size_.height(); }
  int tilesPerRow() const { return tilesPerRow_; }
  int tilesPerColumn() const { return tilesPerColumn_; }
  int tileCount() const { return int(slots_.size()); }
  int tileNumber(int tileX, int tileY) const { return tileY * tilesPerRow_ + tileX; }
  // The tile area inside the channel (in channel coordinates).
  Detail::RectT<int> tileValidRect(int tileNumber) const;
  // Byte offset of element (x, y) inside its tile.
  int elementOffset(int x, int y) const { return (((y & 63) << TileShift) + (x & 63)) * elementSize_; }

  // Per-tile operations; n must be below tileCount().
  // Slot n receives the pool's tile of the value (null: zero).
  void setTileUniform(int n, const void* value);
  // Slot n receives the tile of slot m of the other channel (may be this one).
  // The caller sees to equal element sizes.
  void shareTile(int n, const DataChannel& other, int m);
  // Runs of count slots, under one hold of each channel's slot lock, for
  // threads that work on private channels holding a piece of a shared one
  // (the slot lock of a channel many threads read and write is the
  // bottleneck otherwise). shareTiles: slots n.. receive the tiles of slots
  // m.. of the other channel. swapTiles: slots n.. and the other's slots
  // m.. exchange their tiles, counts and pins untouched, so a tile held by
  // one channel alone is still written in place where it went. The other
  // channel is another one; the caller sees to equal element sizes and to
  // runs inside both channels.
  void shareTiles(int n, const DataChannel& other, int m, int count);
  void swapTiles(int n, DataChannel& other, int m, int count);
  bool isTileUniform(int n) const;
  // Reads the records of the tiles in columns tileX.. and rows tileY..
  // (across x down, cut to the channel) so that a walk over them that
  // follows finds them in the cache: these reads are independent and wait
  // on memory together, the walk's would each wait in turn.
  void touchTiles(int tileX, int tileY, int across, int down) const;
  // The same without waiting: asks for the records and returns, for a walk
  // that asks a few tiles ahead of itself while it works on the tiles
  // before (a row's worth read at its start would be out of the cache again
  // by its end).
  void prefetchTiles(int tileX, int tileY, int across, int down) const;
  // The uniform value of tile n (elementSize() bytes); meaningful only when
  // isTileUniform(n).
  void tileUniformValue(int n, void* out) const;

  // Rectangle operations. The writing ones expect a channel object the
  // caller holds alone; its tiles may still be shared (copied on write).

  // Fills the rectangle (clipped to the channel) with the value (null: zero).
  // Tiles it covers become the pool's tile of the value without an element
  // written; tiles that hold the value already are skipped.
  void fill(const Detail::RectT<int>& rect, const void* value);
  // Whether every element of the rectangle (clipped) holds one value; on
  // true the value is copied to out (elementSize() bytes) unless out is
  // null. An empty rectangle answers true with the element at its corner.
  bool isUniform(const Detail::RectT<int>& rect, void* out) const;
  bool isUniform(void* out = nullptr) const;
  // Copies the source rectangle to the rectangle of the same size whose
  // top-left corner is `to`, converting element types; both are clipped
  // to their channels. Whole aligned tiles of equal element size are
  // shared, uniform source tiles become fills.
  void copyFrom(const DataChannel& source, const Detail::RectT<int>& rect, const Detail::PointT<int>& to);
  // One channel pair of copyChannelsFrom: the destination from the source.
  struct CopyPair
  {
    DataChannel* destination;
    const DataChannel* source;
  };
  // How copyChannelsFrom walks the pairs whose destination rectangles
  // come out the same (the channels of one plane).
  enum class Walk
  {
    // Together where the source tiles lie side by side in memory (channels
    // filled together, a plane written pixel by pixel), in address order;
    // one after the other where each channel's tiles lie together.
    AsLaidOut,
    // All of them together, in the order given.
    Together
  };
  // copyFrom for every pair, one rectangle and point for all. Pairs walked
  // together have each destination tile position copied for all of them
  // before the next. The destinations must be distinct channels; a source
  // that is also a destination is read as it was before the call.
  static void copyChannelsFrom(const CopyPair* pairs, int count, const Detail::RectT<int>& rect,
                               const Detail::PointT<int>& to, Walk walk = Walk::AsLaidOut);
  // The smallest copy (destination bytes of the channels walked together)
  // whose rows are streamed past the cache: about a core's own cache. For
  // tests: another bound (0: the default again; SIZE_MAX: never).
  static std::size_t streamedCopyBytes();
  static void setStreamedCopyBytes(std::size_t bytes);
  // copyFrom for every rectangle of the list (destination coordinates);
  // offset is destination minus source.
  void copyRegionsFrom(const RectList& regions, const DataChannel& source, const Detail::PointT<int>& offset);
  // One channel of a plane into this channel (which belongs to the caller
  // and is written directly): each rectangle of the list (this channel's
  // coordinates) from itself minus the offset, clipped to the plane.
  // Nothing when the plane lacks the id. In PixelPlaneCopy.cpp.
  void copyPlaneRegions(const RectList& regions, const PixelPlane& plane, int id, const Detail::PointT<int>& offset);
  // Adds to the list the rectangle of every tile whose object differs from
  // the other channel's (the whole channel when the sizes differ); tiles
  // that were shared or pooled compare equal.
  void collectDifferences(const DataChannel& other, RectList& regions) const;
  // The smallest rectangle holding every element of the rectangle (clipped
  // to the channel) that is not zero; NaN counts, -0.0 does not. Without
  // such an element: the clipped rectangle turned inside out (right, bottom,
  // left, top). (0, 0, 0, 0) when nothing is left after clipping or the
  // elements are not numbers.
  Detail::RectT<int> contentBounds(const Detail::RectT<int>& rect) const;

private:
  friend class TileReadOnly;
  friend class TileReadWrite;
  friend class TileBlockRead;
  friend class SlotLock;
  friend class TileWalk;
  // A write cursor's uniform test, owed while writing walks are open.
  struct Owed
  {
    Tile* tile;
    int tileNumber;
    int mode;
  };
  // One pair's part of copyChannelsFrom (DataChannelRect.cpp).
  class RectCopy;

  void init(const QSize& size, ElementType type);
  void lockSlots() const;
  void unlockSlots() const;
  // f(record) for the tiles of columns tileX.. and rows tileY.. (across x
  // down, cut to the channel), under the slot lock.
  template<class F>
  void forTileRecords(int tileX, int tileY, int across, int down, F f) const;
  // Both locks without deadlock, whatever order two threads ask in.
  void lockPair(const DataChannel& other) const;
  void unlockPair(const DataChannel& other) const;
  // A pending uniform test of slot n is resolved and the proved tile pooled
  // (the slot lock is held).
  void resolvePending(int n) const;
  void copySlotsFrom(const DataChannel& other);
  // Whether slot n exists and holds the tile (the slot lock is held).
  bool holdsTile(int n, const Tile* tile) const;
  // The one way a slot gives up its tile (the slot lock is held): slot n
  // takes the reference handed over, and the reference to the tile it held
  // comes back for the caller to drop after the lock; while a walk is open
  // on the channel the old tile is retired instead (kept until the last
  // walk closes) and nothing comes back.
  TileRef replaceSlot(std::size_t n, TileRef&& tile) const;
  // The same for a reference leaving the channel some other way (an old
  // slot vector, a tile exchanged into another channel): retired with a
  // reference of its own while walks are open.
  TileRef retire(TileRef&& old) const;
  // Retires a tile that stays reachable elsewhere (a reference is added).
  void retireShared(Tile* tile) const;
  // The last writer's uniform test of tile t in slot n (quick or full test
  // by mode, the valid area of an edge tile); a constant tile is pooled
  // where the slot still holds it. pinned: the caller's write pin, dropped
  // here. endsDiffer: the writer knows the quick test's two ends differ.
  void settleWritten(int n, Tile* t, int mode, bool pinned, bool endsDiffer);
  // The test alone: true when the tile (an edge tile's valid area) proved
  // constant; edge tells which.
  bool writtenConstant(int n, Tile* t, int mode, bool& edge, bool endsDiffer = false) const;
  // Slot n, holding t, receives the pool's tile of t's value (or t becomes
  // it); the old reference comes back as from replaceSlot (lock held).
  TileRef pooled(int n, Tile* t, bool edge);
  // An owed test, run by the last writing walk to close (lock held).
  void settleOwed(const Owed& o);
  // A test left to the next writing walk to close, where another writer
  // is on the tile: false when a plain cursor finds the walk's cursor gone
  // from it meanwhile (the caller tests itself).
  bool owe(int n, Tile* t, int mode, bool pinned);
  // Slot n's tile with a pending test resolved (rule R), under the lock.
  Tile* resolvedTile(int n) const;
  // Asks for the record of slot n's tile, when there is one, ahead of a
  // change of its counts: a locked change waits for its miss, and a
  // channel's records need not lie in slot order (the slot lock is held).
  void prefetchRecord(std::size_t n) const;
  static constexpr std::size_t RecordsAhead = 8;

  ElementType type_ = ElementTypes::UInt8;
  int elementSize_ = 1;
  QSize size_{0, 0};
  int tilesPerRow_ = 0;
  int tilesPerColumn_ = 0;
  mutable std::vector<TileRef> slots_;
  mutable std::atomic<unsigned char> lock_{0};
  // Under the slot lock: the open walks by the number each took when it
  // opened (from walkCount_), the tiles the slots gave up while walks were
  // open (each with a reference and the last number taken then: only walks
  // of that number or below may read it), and the uniform tests owed to the
  // next writing walk to close.
  struct Retired
  {
    Tile* tile;
    std::uint64_t stamp;
  };
  mutable std::uint64_t walkCount_ = 0;
  mutable std::vector<std::uint64_t> openWalks_;
  mutable std::vector<Retired> retired_;
  mutable std::vector<Owed> owed_;
};

// A tile: 4096 elements with three counts (references, read pins, write
// pins) in one atomic word, a state and the cached uniform value. Whoever
// drops the last of its references and pins frees it.
class DataChannel::Tile
{
public:
  explicit Tile(int elementSize);
  Tile(const Tile&) = delete;
  // Records come from the kept ones first (TileMemory.h).
  static void* operator new(std::size_t bytes);
  static void operator delete(void* record);
  Tile& operator=(const Tile&) = delete;

  unsigned char* data() const { return data_; }
  int elementSize() const { return elementSize_; }

  int references() const { return int(counts_.load(std::memory_order_acquire) & (kReader - 1)); }
  int readers() const { return int((counts_.load(std::memory_order_acquire) & (kWriter - 1)) / kReader); }
  int writers() const { return int(counts_.load(std::memory_order_acquire) / kWriter); }

  void addReference();
  // Frees the tile when this was its last reference and no pin is left.
  void dropReference();
  // count references at once: one change of the counts, not count of them
  // (a channel's slots holding one pool tile are many references to one
  // record that every thread making channels would take turns on).
  void addReferences(int count);
  void dropReferences(int count);
  // Mode 1 pins for writing, any other mode for reading.
  void lock(int mode);
  // A tile nobody else can reach yet: one reference and, when pinned, one
  // write pin, set by a plain store instead of locked changes. The slot
  // lock under which it is then published orders the store before any
  // other reader.
  void holdUnpublished(bool pinned);
  // Drops the pin; frees the tile when it was the last hold.
  void unlock(int mode);
  // Whether a walk's write cursor (which takes no pin) is open on the tile,
  // marked by plain stores: walks on one channel write tiles of their own,
  // as parallel loops divide their work by tiles, so one walk's cursor at
  // most is on a tile. A plain cursor finishing beside it leaves its test.
  void setWalkWriter(bool on) { walkWriter_.store(on ? 1 : 0, std::memory_order_relaxed); }
  bool hasWalkWriter() const { return walkWriter_.load(std::memory_order_relaxed) != 0; }

  // Stores the state; a non-zero state caches the first 4 bytes of the data
  // (element sizes up to 4).
  void setState(int state);
  // The stored state, without running a pending test.
  int storedState() const { return state_.load(std::memory_order_acquire); }
  // A pending tile: the full test (the state becomes 1 when it passes,
  // otherwise stays). Any other: whether the state is 1.
  bool checkUniform(int elementSize);
  // 0 or 1; a pending tile is tested first: 3 when it just proved uniform
  // (the caller pools it), else the recorded 0.
  int state();
  // Whether every element of the rectangle (channel coordinates inside this
  // tile) equals its first one, bit for bit.
  bool isUniformIn(int elementSize, const Detail::RectT<int>& rect) const;
  // Copies the uniform value (elementSize bytes).
  void uniformValue(void* out);

  void freeData();

private:
  // The counts' places in the word: references in the low 32 bits, read
  // pins in the next 20 and write pins in the top 12 (pins are cursors, a
  // few per walk on each thread). Every change is one locked instruction on
  // the record, and the one whose change leaves the word at zero frees.
  static constexpr std::uint64_t kReader = std::uint64_t(1) << 32;
  static constexpr std::uint64_t kWriter = std::uint64_t(1) << 52;

  ~Tile();
  // Takes the counts down by delta; frees the tile when nothing is left.
  void drop(std::uint64_t delta);
  bool fullTest() const;

  std::atomic<std::uint64_t> counts_{0};
  std::atomic<std::uint32_t> cachedValue_{0};
  std::atomic<std::uint8_t> walkWriter_{0};
  unsigned char* data_ = nullptr;
  std::atomic<int> state_{StateData};
  std::uint8_t elementSize_ = 0;
};

// A counted reference to a tile (a channel slot, a pool entry, a temporary).
// The pointer is atomic: a walk reads a channel's slots without the slot
// lock, under which they are replaced (publishing a tile made before).
class DataChannel::TileRef
{
public:
  TileRef() = default;
  explicit TileRef(Tile* tile) : tile_(tile)
  {
    if (tile)
      tile->addReference();
  }
  TileRef(const TileRef& o) : TileRef(o.get()) {}
  TileRef(TileRef&& o) noexcept : tile_(o.release()) {}
  ~TileRef() { reset(); }
  TileRef& operator=(const TileRef& o)
  {
    TileRef(o).swap(*this);
    return *this;
  }
  TileRef& operator=(TileRef&& o) noexcept
  {
    TileRef(std::move(o)).swap(*this);
    return *this;
  }
  // Drops the reference and becomes null.
  void reset()
  {
    if (Tile* t = release())
      t->dropReference();
  }
  // Not atomic as a whole: the slot lock orders exchanges of slots.
  void swap(TileRef& o) noexcept
  {
    Tile* t = get();
    tile_.store(o.get(), std::memory_order_release);
    o.tile_.store(t, std::memory_order_release);
  }

  Tile* get() const { return tile_.load(std::memory_order_acquire); }
  Tile* operator->() const { return get(); }
  explicit operator bool() const { return get() != nullptr; }

private:
  friend class DataChannel;
  struct Adopt
  {
  };
  // Takes over a reference already counted (Tile::addReferences).
  TileRef(Tile* tile, Adopt) : tile_(tile) {}
  // Lets go of the tile without dropping its reference; returns it.
  Tile* release()
  {
    Tile* t = get();
    tile_.store(nullptr, std::memory_order_relaxed);
    return t;
  }
  // Points at the tile of the reference handed over; returns the tile held
  // before, whose reference the caller now owns.
  Tile* exchange(TileRef&& o)
  {
    Tile* t = get();
    tile_.store(o.release(), std::memory_order_release);
    return t;
  }

  std::atomic<Tile*> tile_{nullptr};
};

// A channel's slot lock as one owner's, as std::unique_lock holds a mutex:
// taken on construction, let go by the destructor when still held, and
// passed on by moving, so that the type says who lets go. unlock() and
// relock() bracket work done outside the lock (a tile copied meanwhile).
class DataChannel::SlotLock
{
public:
  explicit SlotLock(const DataChannel& channel) : channel_(&channel)
  {
    channel.lockSlots();
    held_ = true;
  }
  SlotLock(SlotLock&& other) noexcept : channel_(other.channel_), held_(other.held_) { other.held_ = false; }
  SlotLock(const SlotLock&) = delete;
  SlotLock& operator=(const SlotLock&) = delete;
  SlotLock& operator=(SlotLock&&) = delete;
  ~SlotLock()
  {
    if (held_)
      channel_->unlockSlots();
  }

  void unlock()
  {
    Q_ASSERT(held_);
    held_ = false;
    channel_->unlockSlots();
  }
  void relock()
  {
    Q_ASSERT(!held_);
    channel_->lockSlots();
    held_ = true;
  }
  bool ownsLock() const { return held_; }
  const DataChannel& channel() const { return *channel_; }

private:
  const DataChannel* channel_;
  bool held_ = false;
};

inline void DataChannel::prefetchRecord(std::size_t n) const
{
  if (n < slots_.size())
    __builtin_prefetch(slots_[n].get());
}

// A walk's hold on a channel for a run of tiles (a tile row, say): opening
// and closing each take the slot lock once; in between, the walk reads
// slots without it and without pinning their tiles, which stay alive until
// it closes (a tile its slot gave up meanwhile is retired, and dropped once
// every walk open when it left has closed). A writing walk also makes write
// cursors that take no pin (TileReadWrite(walk, ...)); a tile such a cursor
// wrote is tested at its finish when no plain cursor writes it too, or else
// by the next writing walk to close. Walks writing one channel from several
// threads write tiles of their own. The channel must outlive the walk; a
// walk is used by one thread.
class DataChannel::TileWalk
{
public:
  TileWalk() = default;
  TileWalk(const TileWalk&) = delete;
  TileWalk& operator=(const TileWalk&) = delete;
  // The hold moves with the walk.
  TileWalk(TileWalk&& other) noexcept
    : channel_(other.channel_), writable_(other.writable_), number_(other.number_)
  {
    other.channel_ = nullptr;
    other.writable_ = nullptr;
  }
  TileWalk& operator=(TileWalk&& other) noexcept
  {
    if (&other != this) {
      close();
      std::swap(channel_, other.channel_);
      std::swap(writable_, other.writable_);
      std::swap(number_, other.number_);
    }
    return *this;
  }
  ~TileWalk() { close(); }

  // Holds the channel for reading (closing what was held before).
  void open(const DataChannel* channel);
  // Holds it for reading and for write cursors made on the walk.
  void openWriting(DataChannel* channel);
  void close();

  bool isOpen() const { return channel_ != nullptr; }
  const DataChannel* channel() const { return channel_; }
  DataChannel* writable() const { return writable_; }

  // Slot n's tile (n below the tile count), in state 0 or 1: a pending
  // test is resolved first, as a read cursor's opening resolves it.
  Tile* tile(int n) const
  {
    Q_ASSERT(unsigned(n) < unsigned(channel_->slots_.size()));
    Tile* t = channel_->slots_[std::size_t(n)].get();
    return t->storedState() == StatePending ? channel_->resolvedTile(n) : t;
  }
  // Slot n's elements as they are stored now, for reading ahead only (a
  // pending test is not resolved; null for n outside the channel).
  const unsigned char* dataAhead(int n) const
  {
    if (unsigned(n) >= unsigned(channel_->slots_.size()))
      return nullptr;
    return channel_->slots_[std::size_t(n)].get()->data();
  }
  // Asks for the records of the tiles in columns tileX.. and rows tileY..
  // (across x down, cut to the channel) ahead of the walk reaching them,
  // without waiting (DataChannel::prefetchTiles without the lock).
  void prefetch(int tileX, int tileY, int across, int down) const;
  // How many tiles ahead of the one it works on a walk asks for records: a
  // row's worth asked for at its start would be out of the cache again by
  // its end.
  static constexpr int RecordsAhead = 4;

private:
  void hold(const DataChannel* channel);

  const DataChannel* channel_ = nullptr;
  DataChannel* writable_ = nullptr;
  std::uint64_t number_ = 0;
};

// Read cursor: pins one tile of a channel for reading. The channel must
// outlive the cursor. data() is null when the cursor holds no tile.
class DataChannel::TileReadOnly
{
public:
  explicit TileReadOnly(const DataChannel* channel, int tileNumber = -1);
  TileReadOnly(const TileReadOnly& other);
  TileReadOnly& operator=(const TileReadOnly& other);
  ~TileReadOnly();

  void switchTo(int tileNumber);
  void switchToTile(int tileX, int tileY);
  // Lets go of the tile and points at another channel, holding nothing.
  void attach(const DataChannel* channel);

  const unsigned char* data() const { return data_; }
  Tile* tile() const { return tile_; }
  int tileNumber() const { return tNum_; }
  const DataChannel* channel() const { return channel_; }
  void uniformValue(void* out) const;

private:
  void release();

  const DataChannel* channel_ = nullptr;
  int tNum_ = -1;
  const unsigned char* data_ = nullptr;
  Tile* tile_ = nullptr;
};

// Read pins on a block of tiles at once, for a walk that works through the
// block tile by tile: one hold of the slot lock for all of them and their
// pins' locked changes back to back, where a cursor per tile takes the lock
// and changes its tile's counts between the walk's work on two tiles (and
// each such change waits for that work's stores to leave the core). The
// channel must outlive the reader.
class DataChannel::TileBlockRead
{
public:
  explicit TileBlockRead(const DataChannel* channel);
  TileBlockRead(const TileBlockRead&) = delete;
  TileBlockRead& operator=(const TileBlockRead&) = delete;
  ~TileBlockRead();

  // Lets go of the tiles held, then holds those of columns tileX.. and rows
  // tileY.. (across x down, cut to the channel): a tile with elements that
  // may differ is pinned, a constant one is kept as its value (a pending
  // uniform test is run first, as a cursor's opening runs it).
  void open(int tileX, int tileY, int across, int down);
  void release();

  // Tile (tileX, tileY) of the channel: its elements when the block holds
  // it pinned; null when it is constant or outside the block.
  const unsigned char* data(int tileX, int tileY) const
  {
    const int i = indexOf(tileX, tileY);
    return i < 0 ? nullptr : held_[std::size_t(i)].data;
  }
  // Its value (elementSize() bytes of the channel) when data() is null:
  // zero outside the block.
  const unsigned char* value(int tileX, int tileY) const;

private:
  struct Held
  {
    Tile* tile;
    const unsigned char* data;
  };
  int indexOf(int tileX, int tileY) const
  {
    if (tileX < x0_ || tileX >= x1_ || tileY < y0_ || tileY >= y1_)
      return -1;
    return (tileY - y0_) * (x1_ - x0_) + (tileX - x0_);
  }

  const DataChannel* channel_;
  int x0_ = 0, y0_ = 0, x1_ = 0, y1_ = 0;
  std::vector<Held> held_;
  std::vector<unsigned char> values_;
};

// Write cursor: makes the tile private to the channel (copy on write), pins
// it for writing, and when it lets go tests whether the tile became constant.
class DataChannel::TileReadWrite
{
public:
  explicit TileReadWrite(DataChannel* channel, int tileNumber = -1, int mode = QuickTest,
                         Access access = Access::Update);
  // A cursor of a writing walk (open): the walk keeps its tiles alive, so
  // it takes no pin. A copy of it is a plain cursor.
  TileReadWrite(const TileWalk& walk, int tileNumber, int mode = QuickTest, Access access = Access::Update);
  TileReadWrite(const TileReadWrite& other);
  TileReadWrite& operator=(const TileReadWrite& other);
  ~TileReadWrite();

  void switchTo(int tileNumber);
  void switchToTile(int tileX, int tileY);
  // Finishes the tile and points at another channel, holding nothing (mode 0,
  // Update).
  void attach(DataChannel* channel);
  // Lets go of the tile; as its last writer, runs the uniform test. The
  // cursor holds no tile afterwards.
  void finish();
  // Told by a writer that wrote the first and the last 64 bytes of the
  // tile's block itself, from values still in its registers, and found
  // them different: the quick test then fails without reading them back
  // (a writer that streamed them past the cache would wait for them).
  // Holds until the cursor lets go of the tile; for element sizes 1, 2, 4,
  // 8 and 16, whose quick test compares those 64 bytes.
  void setEndsDiffer() { endsDiffer_ = true; }

  unsigned char* data() const { return data_; }
  Tile* tile() const { return tile_; }
  int tileNumber() const { return tNum_; }
  DataChannel* channel() const { return channel_; }
  int mode() const { return mode_; }
  Access access() const { return access_; }

private:
  void open(int tileNumber, int previous);
  // The copy on write and the write pin; takes the slot lock itself.
  void detach();
  // detach for a tile the writer fills whole.
  void overwrite();
  // The cursor's slot under the held lock; null, with the cursor on no
  // tile, where the channel has no such slot (resized while a new tile was
  // made outside the lock).
  TileRef* slotOf(const SlotLock& lock);
  // The slot's tile (pinned for writing) as the cursor's, marked as data;
  // the lock ends with the call.
  void take(SlotLock lock, TileRef& slot);
  // t as the cursor's tile.
  void hold(Tile* t);

  DataChannel* channel_ = nullptr;
  int tNum_ = -1;
  unsigned char* data_ = nullptr;
  Tile* tile_ = nullptr;
  int mode_ = QuickTest;
  Access access_ = Access::Update;
  // Whether the last overwrite replaced a shared tile by a new one.
  bool freshBefore_ = false;
  // Made on a writing walk: no pins.
  bool walked_ = false;
  // See setEndsDiffer.
  bool endsDiffer_ = false;
};

// Reads the rectangle (which lies inside the channel) into the buffer:
// elements packed within a row, rows `stride` bytes apart. Tiles are read
// in parallel on up to 3 threads of the jobs pool.
void getData(const DataChannel& channel, const Detail::RectT<int>& rect, void* buffer, std::uint32_t stride);

} // namespace DataStorage
} // namespace Orbel
