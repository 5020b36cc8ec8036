#include "datastorage/DataChannel.h"

#include "datastorage/ConvertSamples.h"
#include "datastorage/DataStorageLog.h"
#include "datastorage/SpinByte.h"
#include "datastorage/TileMemory.h"
#include "datastorage/UniformTilePool.h"
#include "worker/PixelFill.h"

#include <algorithm>
#include <cstring>
#include <limits>
#include <stdexcept>
#include <string>

namespace Orbel {
namespace DataStorage {

namespace {

// The tile blocks are read as 32-bit words by the uniform tests.
using Word = std::uint32_t __attribute__((may_alias));

// The pool's tile of the value, or a constant tile of this slot's own once
// the pool is gone at process exit.
void assignUniform(DataChannel::TileRef& slot, int elementSize, const void* value)
{
  if (UniformTilePool* pool = UniformTilePool::instance()) {
    pool->assign(slot, elementSize, value);
    return;
  }
  static const unsigned char zero[256] = {};
  auto* tile = new DataChannel::Tile(elementSize);
  slot = DataChannel::TileRef(tile);
  tile->lock(1);
  fillPixelRow(tile->data(), value ? value : zero, elementSize, DataChannel::TileElements);
  tile->setState(DataChannel::StateUniform);
  tile->unlock(1);
}

// True when all `count` words equal the first.
bool wordsEqual(const unsigned char* p, int count)
{
  const Word* w = reinterpret_cast<const Word*>(p);
  const std::uint32_t first = w[0];
  std::uint32_t diff = 0;
  for (int i = 1; i < count; ++i)
    diff |= w[i] ^ first;
  return diff == 0;
}

bool elementsEqual(const unsigned char* first, const unsigned char* p, int count, int size)
{
  for (int i = 0; i < count; ++i)
    if (std::memcmp(first, p + std::size_t(i) * std::size_t(size), std::size_t(size)) != 0)
      return false;
  return true;
}

// The finish's quick test: 64 bytes at each end of the block (as elements
// of the size) equal to the tail's first element.
bool quickTestMatches(const unsigned char* block, int size)
{
  if (size == 1 || size == 2 || size == 4) {
    const unsigned char* tail = block + std::size_t(DataChannel::TileElements) * std::size_t(size) - 64;
    bool match;
    if (size == 1)
      match = tail[0] == tail[1] && tail[0] == tail[2] && tail[0] == tail[3];
    else if (size == 2)
      match = std::memcmp(tail, tail + 2, 2) == 0;
    else
      match = true;
    if (match) {
      const Word* tw = reinterpret_cast<const Word*>(tail);
      const Word* hw = reinterpret_cast<const Word*>(block);
      const std::uint32_t first = tw[0];
      for (int i = 0; i < 16 && match; ++i)
        match = tw[i] == first && hw[i] == first;
    }
    return match;
  }
  const int count = 64 / size >= 4 ? 64 / size : 3;
  const unsigned char* tail = block + std::size_t(DataChannel::TileElements - count) * std::size_t(size);
  return elementsEqual(tail, tail + size, count - 1, size) && elementsEqual(tail, block, count, size);
}

} // namespace

// ---------------------------------------------------------------------------
// Tile

DataChannel::Tile::Tile(int elementSize) : elementSize_(std::uint8_t(elementSize))
{
  data_ = allocateTileBlock(std::size_t(TileElements) * std::size_t(elementSize));
}

void* DataChannel::Tile::operator new(std::size_t bytes)
{
  static_assert(sizeof(Tile) <= 64, "a tile record fits the kept records");
  return allocateTileRecord(bytes);
}

void DataChannel::Tile::operator delete(void* record)
{
  freeTileRecord(record);
}

DataChannel::Tile::~Tile()
{
  freeData();
}

void DataChannel::Tile::freeData()
{
  freeTileBlock(data_, std::size_t(TileElements) * std::size_t(elementSize_));
  data_ = nullptr;
}

void DataChannel::Tile::addReference()
{
  counts_.fetch_add(1, std::memory_order_relaxed);
}

void DataChannel::Tile::dropReference()
{
  drop(1);
}

void DataChannel::Tile::addReferences(int count)
{
  counts_.fetch_add(std::uint64_t(count), std::memory_order_relaxed);
}

void DataChannel::Tile::dropReferences(int count)
{
  drop(std::uint64_t(count));
}

void DataChannel::Tile::lock(int mode)
{
  counts_.fetch_add(mode == 1 ? kWriter : kReader, std::memory_order_acq_rel);
}

void DataChannel::Tile::holdUnpublished(bool pinned)
{
  counts_.store(pinned ? 1 + kWriter : 1, std::memory_order_relaxed);
}

void DataChannel::Tile::unlock(int mode)
{
  drop(mode == 1 ? kWriter : kReader);
}

void DataChannel::Tile::drop(std::uint64_t delta)
{
  // Two holders dropping at once each see the word before their own
  // change: only the last change finds exactly its own delta there.
  if (counts_.fetch_sub(delta, std::memory_order_acq_rel) == delta)
    delete this;
}

void DataChannel::Tile::setState(int state)
{
  if (state != StateData && elementSize_ <= 4) {
    std::uint32_t first;
    std::memcpy(&first, data_, 4);
    cachedValue_.store(first, std::memory_order_relaxed);
  }
  state_.store(state, std::memory_order_release);
}

bool DataChannel::Tile::fullTest() const
{
  switch (elementSize_) {
  case 1:
    return data_[0] == data_[1] && data_[0] == data_[2] && data_[0] == data_[3] && wordsEqual(data_, 1024);
  case 2:
    return std::memcmp(data_, data_ + 2, 2) == 0 && wordsEqual(data_, 2048);
  case 4:
    return wordsEqual(data_, 4096);
  default:
    return elementsEqual(data_, data_ + elementSize_, TileElements - 1, elementSize_);
  }
}

bool DataChannel::Tile::checkUniform(int elementSize)
{
  Q_UNUSED(elementSize); // the tile knows its own size
  const int s = storedState();
  if (s != StatePending)
    return s == StateUniform;
  if (!fullTest())
    return false;
  setState(StateUniform);
  return true;
}

int DataChannel::Tile::state()
{
  int s = storedState();
  if (s != StatePending)
    return s;
  lock(0);
  int result;
  if (fullTest()) {
    std::uint32_t first = 0;
    if (elementSize_ <= 4)
      std::memcpy(&first, data_, 4);
    cachedValue_.store(first, std::memory_order_relaxed);
    // Only the query that moves the state out of pending reports the proof.
    int expected = StatePending;
    result = state_.compare_exchange_strong(expected, StateUniform, std::memory_order_acq_rel)
               ? StateJustUniform
               : expected;
  } else {
    int expected = StatePending;
    result = state_.compare_exchange_strong(expected, StateData, std::memory_order_acq_rel) ? StateData
                                                                                            : expected;
  }
  unlock(0);
  return result;
}

bool DataChannel::Tile::isUniformIn(int elementSize, const Detail::RectT<int>& rect) const
{
  if (storedState() == StateUniform)
    return true;
  if (rect.isEmpty())
    return true;
  const std::size_t n = std::size_t(elementSize);
  const int x0 = rect.left & 63, y0 = rect.top & 63;
  const int w = rect.width(), h = rect.height();
  const unsigned char* first = data_ + (std::size_t(y0) * TileSize + std::size_t(x0)) * n;
  for (int y = 0; y < h; ++y) {
    const unsigned char* row = data_ + (std::size_t(y0 + y) * TileSize + std::size_t(x0)) * n;
    if (!elementsEqual(first, row, w, elementSize))
      return false;
  }
  return true;
}

void DataChannel::Tile::uniformValue(void* out)
{
  if (elementSize_ <= 4) {
    const std::uint32_t v = cachedValue_.load(std::memory_order_relaxed);
    std::memcpy(out, &v, elementSize_);
    return;
  }
  lock(0);
  std::memcpy(out, data_, elementSize_);
  unlock(0);
}

// ---------------------------------------------------------------------------
// Channel

DataChannel::DataChannel() = default;

DataChannel::DataChannel(const QSize& size, ElementType type)
{
  init(size, type);
}

void DataChannel::init(const QSize& size, ElementType type)
{
  if (!isStorableElementType(type))
    throw std::runtime_error("DataChannel with element size = " + std::to_string(DataStorage::elementSize(type)));
  type_ = type;
  elementSize_ = DataStorage::elementSize(type);
  // A negative extent is an empty channel, not a negative slot count.
  size_ = QSize(std::max(0, size.width()), std::max(0, size.height()));
  const qint64 perRow = (qint64(size_.width()) + TileSize - 1) / TileSize;
  const qint64 perColumn = (qint64(size_.height()) + TileSize - 1) / TileSize;
  if (perRow * perColumn > std::numeric_limits<int>::max())
    throw std::runtime_error("DataChannel size out of range");
  tilesPerRow_ = int(perRow);
  tilesPerColumn_ = int(perColumn);
  const int count = tilesPerRow_ * tilesPerColumn_;
  if (count == 0)
    return;
  slots_.resize(std::size_t(count));
  setTileUniform(0, nullptr);
  Tile* zero = slots_[0].get();
  zero->addReferences(count - 1);
  for (int i = 1; i < count; ++i)
    slots_[std::size_t(i)] = TileRef(zero, TileRef::Adopt());
}

DataChannel::DataChannel(const DataChannel& other)
  : RefCounted(other), Tagged(other), type_(other.type_), elementSize_(other.elementSize_),
    size_(other.size_), tilesPerRow_(other.tilesPerRow_), tilesPerColumn_(other.tilesPerColumn_)
{
  other.lockSlots();
  copySlotsFrom(other);
  other.unlockSlots();
}

void DataChannel::copySlotsFrom(const DataChannel& other)
{
  slots_.resize(other.slots_.size());
  for (std::size_t i = 0; i < slots_.size(); ++i) {
    other.prefetchRecord(i + RecordsAhead);
    other.resolvePending(int(i));
    slots_[i] = other.slots_[i];
  }
}

DataChannel::DataChannel(const DataChannel& other, ElementType type) : RefCounted(other), Tagged(other)
{
  if (!isStorableElementType(type))
    throw std::runtime_error("DataChannel with element size = " + std::to_string(DataStorage::elementSize(type)));
  type_ = type;
  elementSize_ = DataStorage::elementSize(type);
  size_ = other.size_;
  tilesPerRow_ = other.tilesPerRow_;
  tilesPerColumn_ = other.tilesPerColumn_;
  if (type == other.type_) {
    other.lockSlots();
    copySlotsFrom(other);
    other.unlockSlots();
    return;
  }
  const int count = other.tileCount();
  slots_.resize(std::size_t(count));
  if (count == 0)
    return;
  if (!canConvertSamples(type, other.type_)) {
    // The conversion reports the pair; the copy is left all zero rather
    // than holding undefined elements.
    unsigned char probe[8] = {};
    ConvertSamples(probe, probe, type, other.type_, 1);
    setTileUniform(0, nullptr);
    for (int i = 1; i < count; ++i)
      slots_[std::size_t(i)] = slots_[0];
    return;
  }
  unsigned char in[256];
  unsigned char out[256];
  for (int i = 0; i < count; ++i) {
    other.lockSlots();
    other.resolvePending(i);
    const bool uniform = other.slots_[std::size_t(i)]->storedState() != StateData;
    if (uniform)
      other.slots_[std::size_t(i)]->uniformValue(in);
    other.unlockSlots();
    if (uniform) {
      ConvertSamples(out, in, type, other.type_, 1);
      setTileUniform(i, out);
      continue;
    }
    slots_[std::size_t(i)] = TileRef(new Tile(elementSize_));
    TileReadWrite writer(this, i, QuickTest);
    TileReadOnly reader(&other, i);
    ConvertSamples(writer.data(), reader.data(), type, other.type_, std::size_t(TileElements));
    reader.switchTo(-1);
    writer.finish();
  }
}

DataChannel& DataChannel::operator=(const DataChannel& other)
{
  DataChannel copy(other);
  swap(copy);
  return *this;
}

DataChannel& DataChannel::operator=(DataChannel&& other)
{
  swap(other);
  return *this;
}

DataChannel::~DataChannel()
{
  // A walk must close before its channel goes.
  Q_ASSERT(openWalks_.empty());
  releaseTiles();
}

void DataChannel::releaseTiles()
{
  std::vector<TileRef> held;
  lockSlots();
  held.swap(slots_);
  // A walk still open reads the tiles until it closes.
  if (!openWalks_.empty())
    for (TileRef& t : held)
      retireShared(t.get());
  unlockSlots();
  // Neighbouring slots that hold one tile drop their references at once.
  for (std::size_t i = 0; i < held.size();) {
    Tile* t = held[i].release();
    std::size_t j = i + 1;
    while (j < held.size() && held[j].get() == t) {
      held[j].release();
      ++j;
    }
    if (t)
      t->dropReferences(int(j - i));
    i = j;
  }
}

void DataChannel::lockSlots() const
{
  lockSpinByte(lock_);
}

void DataChannel::unlockSlots() const
{
  unlockSpinByte(lock_);
}

void DataChannel::lockPair(const DataChannel& other) const
{
  if (&other == this) {
    lockSlots();
    return;
  }
  // Address order: two threads working on the same two channels in opposite
  // directions cannot deadlock.
  const DataChannel* first = std::less<const DataChannel*>()(this, &other) ? this : &other;
  const DataChannel* second = first == this ? &other : this;
  first->lockSlots();
  second->lockSlots();
}

void DataChannel::unlockPair(const DataChannel& other) const
{
  unlockSlots();
  if (&other != this)
    other.unlockSlots();
}

void DataChannel::resolvePending(int n) const
{
  TileRef& slot = slots_[std::size_t(n)];
  if (slot->state() != StateJustUniform)
    return;
  UniformTilePool* pool = UniformTilePool::instance();
  if (!pool)
    return;
  // The pool works on a reference of its own, so that the slot's tile,
  // when the pool has an equal one, leaves the slot through replaceSlot.
  TileRef proved(slot.get());
  pool->adopt(proved, elementSize_);
  if (proved.get() != slot.get())
    replaceSlot(std::size_t(n), std::move(proved)).reset();
}

DataChannel::Tile* DataChannel::resolvedTile(int n) const
{
  SlotLock lock(*this);
  resolvePending(n);
  return slots_[std::size_t(n)].get();
}

DataChannel::TileRef DataChannel::replaceSlot(std::size_t n, TileRef&& tile) const
{
  return retire(TileRef(slots_[n].exchange(std::move(tile)), TileRef::Adopt()));
}

namespace {

// A resident pool tile stays until the pool goes at exit, after every walk:
// nothing need keep it for one (the zero tile a new channel's slots give up
// to their first writes, mostly).
bool outlivesWalks(const DataChannel::Tile* tile)
{
  const UniformTilePool* pool = UniformTilePool::instance();
  return pool && pool->isResident(tile);
}

} // namespace

DataChannel::TileRef DataChannel::retire(TileRef&& old) const
{
  if (openWalks_.empty() || !old || outlivesWalks(old.get()))
    return std::move(old);
  retired_.push_back({old.release(), walkCount_});
  return TileRef();
}

void DataChannel::retireShared(Tile* tile) const
{
  if (openWalks_.empty() || !tile || outlivesWalks(tile))
    return;
  tile->addReference();
  retired_.push_back({tile, walkCount_});
}

bool DataChannel::holdsTile(int n, const Tile* tile) const
{
  return unsigned(n) < unsigned(slots_.size()) && slots_[std::size_t(n)].get() == tile;
}

void DataChannel::swap(DataChannel& other)
{
  if (&other == this)
    return;
  lockPair(other);
  std::swap(type_, other.type_);
  std::swap(elementSize_, other.elementSize_);
  std::swap(size_, other.size_);
  std::swap(tilesPerRow_, other.tilesPerRow_);
  std::swap(tilesPerColumn_, other.tilesPerColumn_);
  // Tiles leaving a channel with open walks stay for those walks.
  for (const DataChannel* c : {static_cast<const DataChannel*>(this), static_cast<const DataChannel*>(&other)})
    if (!c->openWalks_.empty())
      for (const TileRef& t : c->slots_)
        c->retireShared(t.get());
  slots_.swap(other.slots_);
  unlockPair(other);
}

void DataChannel::resize(const QSize& size, bool keep)
{
  DataChannel fresh(size, type_);
  if (keep) {
    lockSlots();
    const int rows = std::min(tilesPerColumn_, fresh.tilesPerColumn_);
    const int columns = std::min(tilesPerRow_, fresh.tilesPerRow_);
    for (int i = 0; i < rows; ++i)
      for (int j = 0; j < columns; ++j) {
        const int old = i * tilesPerRow_ + j;
        resolvePending(old);
        fresh.slots_[std::size_t(i * fresh.tilesPerRow_ + j)] = slots_[std::size_t(old)];
      }
    unlockSlots();
  }
  swap(fresh);
}

Detail::RectT<int> DataChannel::tileValidRect(int tileNumber) const
{
  const int tx = tileNumber % tilesPerRow_;
  const int ty = tileNumber / tilesPerRow_;
  const int left = tx * TileSize, top = ty * TileSize;
  return {left, top, std::min(size_.width(), left + TileSize), std::min(size_.height(), top + TileSize)};
}

void DataChannel::setTileUniform(int n, const void* value)
{
  TileRef temp;
  assignUniform(temp, elementSize_, value);
  // The temporary's reference becomes the slot's and the slot's old tile is
  // dropped after the lock: a pool tile's counts, which every thread filling
  // or compositing takes turns on, change once here, not three times.
  lockSlots();
  TileRef old = replaceSlot(std::size_t(n), std::move(temp));
  unlockSlots();
}

void DataChannel::shareTile(int n, const DataChannel& other, int m)
{
  lockPair(other);
  other.resolvePending(m);
  TileRef old = replaceSlot(std::size_t(n), TileRef(other.slots_[std::size_t(m)]));
  unlockPair(other);
}

void DataChannel::shareTiles(int n, const DataChannel& other, int m, int count)
{
  lockPair(other);
  if (&other == this) {
    std::vector<TileRef> old(std::size_t(std::max(count, 0)));
    for (int k = 0; k < count; ++k) {
      resolvePending(m + k);
      old[std::size_t(k)] = replaceSlot(std::size_t(n + k), TileRef(slots_[std::size_t(m + k)]));
    }
    unlockPair(other);
    return;
  }
  for (int k = 0; k < count; ++k)
    other.resolvePending(m + k);
  // Neighbouring slots of one tile (a pool tile, mostly: an opaque alpha, a
  // cleared channel) change its counts once per run, both the tiles shared in
  // and the ones they replace: every thread sharing rows takes turns on a
  // pool tile's counts otherwise.
  Tile* dropped = nullptr;
  int drops = 0;
  for (int k = 0; k < count;) {
    Tile* tile = other.slots_[std::size_t(m + k)].get();
    int run = 1;
    while (k + run < count && other.slots_[std::size_t(m + k + run)].get() == tile)
      ++run;
    if (tile)
      tile->addReferences(run);
    for (int j = k; j < k + run; ++j) {
      Tile* old = retire(TileRef(slots_[std::size_t(n + j)].exchange(TileRef(tile, TileRef::Adopt())),
                                 TileRef::Adopt()))
                    .release();
      if (!old)
        continue;
      if (old != dropped) {
        if (dropped)
          dropped->dropReferences(drops);
        dropped = old;
        drops = 0;
      }
      ++drops;
    }
    k += run;
  }
  if (dropped)
    dropped->dropReferences(drops);
  unlockPair(other);
}

void DataChannel::swapTiles(int n, DataChannel& other, int m, int count)
{
  lockPair(other);
  for (int k = 0; k < count; ++k) {
    TileRef& mine = slots_[std::size_t(n + k)];
    TileRef& theirs = other.slots_[std::size_t(m + k)];
    // Each tile stays where it went, and for the walks open where it was.
    retireShared(mine.get());
    other.retireShared(theirs.get());
    mine.swap(theirs);
  }
  unlockPair(other);
}

bool DataChannel::isTileUniform(int n) const
{
  lockSlots();
  resolvePending(n);
  const bool uniform = slots_[std::size_t(n)]->storedState() != StateData;
  unlockSlots();
  return uniform;
}

template<class F>
void DataChannel::forTileRecords(int tileX, int tileY, int across, int down, F f) const
{
  const int x0 = std::max(tileX, 0), x1 = std::min(tileX + across, tilesPerRow_);
  const int y0 = std::max(tileY, 0), y1 = std::min(tileY + down, tilesPerColumn_);
  if (x0 >= x1 || y0 >= y1)
    return;
  lockSlots();
  for (int y = y0; y < y1; ++y)
    for (int x = x0; x < x1; ++x)
      f(slots_[std::size_t(y) * std::size_t(tilesPerRow_) + std::size_t(x)].get());
  unlockSlots();
}

void DataChannel::touchTiles(int tileX, int tileY, int across, int down) const
{
  forTileRecords(tileX, tileY, across, down, [](const Tile* t) { (void)t->storedState(); });
}

void DataChannel::prefetchTiles(int tileX, int tileY, int across, int down) const
{
  forTileRecords(tileX, tileY, across, down, [](const Tile* t) { __builtin_prefetch(t); });
}

void DataChannel::tileUniformValue(int n, void* out) const
{
  lockSlots();
  resolvePending(n);
  slots_[std::size_t(n)]->uniformValue(out);
  unlockSlots();
}

// ---------------------------------------------------------------------------
// Read cursor

DataChannel::TileReadOnly::TileReadOnly(const DataChannel* channel, int tileNumber) : channel_(channel)
{
  switchTo(tileNumber);
}

DataChannel::TileReadOnly::TileReadOnly(const TileReadOnly& other)
  : channel_(other.channel_), tNum_(other.tNum_), data_(other.data_), tile_(other.tile_)
{
  if (tile_)
    tile_->lock(0);
}

DataChannel::TileReadOnly& DataChannel::TileReadOnly::operator=(const TileReadOnly& other)
{
  Tile* previous = tile_;
  if (other.tile_)
    other.tile_->lock(0);
  channel_ = other.channel_;
  tNum_ = other.tNum_;
  data_ = other.data_;
  tile_ = other.tile_;
  if (previous)
    previous->unlock(0);
  return *this;
}

DataChannel::TileReadOnly::~TileReadOnly()
{
  release();
}

void DataChannel::TileReadOnly::release()
{
  Tile* t = tile_;
  tile_ = nullptr;
  data_ = nullptr;
  if (t)
    t->unlock(0);
}

namespace {

// A cursor asked for a tile past the channel's end holds no tile (-1).
int checkedTileNumber(const DataChannel& channel, int n, int current, const char* cursor)
{
  const int slotCount = channel.tileCount();
  if (n == -1 || unsigned(n) < unsigned(slotCount))
    return n;
  if (dsLogCategory().isDebugEnabled())
    qCDebug(dsLogCategory(), "DataChannel::%s::switchTo() -- tNum_ = %d, tileNum = %d, size = %ld\n", cursor,
            current, n, long(slotCount));
  return -1;
}

} // namespace

void DataChannel::TileReadOnly::switchTo(int n)
{
  if (n == tNum_)
    return;
  release();
  if (!channel_) {
    tNum_ = -1;
    return;
  }
  n = checkedTileNumber(*channel_, n, tNum_, "TileReadOnly");
  tNum_ = n;
  if (n == -1)
    return;
  channel_->lockSlots();
  channel_->resolvePending(n);
  Tile* t = channel_->slots_[std::size_t(n)].get();
  t->lock(0);
  channel_->unlockSlots();
  tile_ = t;
  data_ = t->data();
}

void DataChannel::TileReadOnly::switchToTile(int tileX, int tileY)
{
  switchTo(channel_ ? tileY * channel_->tilesPerRow() + tileX : -1);
}

void DataChannel::TileReadOnly::attach(const DataChannel* channel)
{
  release();
  channel_ = channel;
  tNum_ = -1;
}

void DataChannel::TileReadOnly::uniformValue(void* out) const
{
  if (tile_)
    tile_->uniformValue(out);
}

// ---------------------------------------------------------------------------
// Block reader

DataChannel::TileBlockRead::TileBlockRead(const DataChannel* channel) : channel_(channel) {}

DataChannel::TileBlockRead::~TileBlockRead()
{
  release();
}

void DataChannel::TileBlockRead::release()
{
  for (const Held& h : held_)
    if (h.tile)
      h.tile->unlock(0);
  held_.clear();
  x0_ = y0_ = x1_ = y1_ = 0;
}

void DataChannel::TileBlockRead::open(int tileX, int tileY, int across, int down)
{
  release();
  if (!channel_)
    return;
  const DataChannel& ch = *channel_;
  const int x0 = std::max(tileX, 0), x1 = int(std::min<std::int64_t>(std::int64_t(tileX) + across, ch.tilesPerRow_));
  const int y0 = std::max(tileY, 0), y1 = int(std::min<std::int64_t>(std::int64_t(tileY) + down, ch.tilesPerColumn_));
  if (x0 >= x1 || y0 >= y1)
    return;
  x0_ = x0, y0_ = y0, x1_ = x1, y1_ = y1;
  const std::size_t size = std::size_t(ch.elementSize_);
  held_.resize(std::size_t(x1 - x0) * std::size_t(y1 - y0));
  values_.resize(held_.size() * size);
  ch.lockSlots();
  // The records are asked for together first: each pin below is a locked
  // change, which would wait for its record's miss in turn.
  for (int y = y0; y < y1; ++y)
    for (int x = x0; x < x1; ++x)
      ch.prefetchRecord(std::size_t(y) * std::size_t(ch.tilesPerRow_) + std::size_t(x));
  std::size_t i = 0;
  for (int y = y0; y < y1; ++y)
    for (int x = x0; x < x1; ++x, ++i) {
      const int n = y * ch.tilesPerRow_ + x;
      Tile* t = ch.slots_[std::size_t(n)].get();
      int state = t->storedState();
      if (state == StatePending) {
        ch.resolvePending(n);
        t = ch.slots_[std::size_t(n)].get();
        state = t->storedState();
      }
      if (state != StateData) {
        t->uniformValue(values_.data() + i * size);
        held_[i] = {nullptr, nullptr};
        continue;
      }
      t->lock(0);
      held_[i] = {t, t->data()};
    }
  ch.unlockSlots();
}

const unsigned char* DataChannel::TileBlockRead::value(int tileX, int tileY) const
{
  static const unsigned char zero[256] = {};
  const int i = indexOf(tileX, tileY);
  return i < 0 ? zero : values_.data() + std::size_t(i) * std::size_t(channel_->elementSize_);
}

// ---------------------------------------------------------------------------
// Walk

void DataChannel::TileWalk::open(const DataChannel* channel)
{
  hold(channel);
}

void DataChannel::TileWalk::openWriting(DataChannel* channel)
{
  hold(channel);
  writable_ = channel;
}

void DataChannel::TileWalk::hold(const DataChannel* channel)
{
  close();
  if (!channel)
    return;
  SlotLock lock(*channel);
  number_ = ++channel->walkCount_;
  channel->openWalks_.push_back(number_);
  channel_ = channel;
}

void DataChannel::TileWalk::prefetch(int tileX, int tileY, int across, int down) const
{
  if (!channel_)
    return;
  const DataChannel& ch = *channel_;
  const int x0 = std::max(tileX, 0), x1 = std::min(tileX + across, ch.tilesPerRow_);
  const int y0 = std::max(tileY, 0), y1 = std::min(tileY + down, ch.tilesPerColumn_);
  for (int y = y0; y < y1; ++y)
    for (int x = x0; x < x1; ++x)
      __builtin_prefetch(ch.slots_[std::size_t(y) * std::size_t(ch.tilesPerRow_) + std::size_t(x)].get());
}

void DataChannel::TileWalk::close()
{
  const DataChannel* ch = channel_;
  if (!ch)
    return;
  DataChannel* const writable = writable_;
  channel_ = nullptr;
  writable_ = nullptr;
  std::vector<Retired> done;
  {
    SlotLock lock(*ch);
    // A writing walk runs the tests owed meanwhile while it still counts,
    // so that a tile they pool is retired with the rest. A test whose tile
    // somebody still writes is left to that writer's finish.
    if (writable && !ch->owed_.empty()) {
      std::vector<Owed> owed;
      owed.swap(ch->owed_);
      for (const Owed& o : owed)
        if (ch->holdsTile(o.tileNumber, o.tile) && o.tile->writers() == 0 && !o.tile->hasWalkWriter())
          writable->settleOwed(o);
    }
    std::vector<std::uint64_t>& open = ch->openWalks_;
    open.erase(std::find(open.begin(), open.end(), number_));
    // Tiles retired before the oldest walk still open began are no walk's.
    const std::uint64_t oldest = open.empty() ? ~std::uint64_t(0) : *std::min_element(open.begin(), open.end());
    std::vector<Retired>& retired = ch->retired_;
    const auto end = std::find_if(retired.begin(), retired.end(), [oldest](const Retired& r) { return r.stamp >= oldest; });
    if (end == retired.end()) {
      done.swap(retired);
    } else {
      done.assign(retired.begin(), end);
      retired.erase(retired.begin(), end);
    }
  }
  // Outside the lock, a run of one tile (the pool's, mostly) at once.
  for (std::size_t i = 0; i < done.size();) {
    std::size_t j = i + 1;
    while (j < done.size() && done[j].tile == done[i].tile)
      ++j;
    done[i].tile->dropReferences(int(j - i));
    i = j;
  }
}

void DataChannel::settleOwed(const Owed& o)
{
  bool edge;
  // A tile this pools is retired: the closing walk still counts.
  if (writtenConstant(o.tileNumber, o.tile, o.mode, edge))
    pooled(o.tileNumber, o.tile, edge).reset();
}

// ---------------------------------------------------------------------------
// Write cursor

DataChannel::TileReadWrite::TileReadWrite(DataChannel* channel, int tileNumber, int mode, Access access)
  : channel_(channel), mode_(mode), access_(access)
{
  open(tileNumber, -1);
}

DataChannel::TileReadWrite::TileReadWrite(const TileWalk& walk, int tileNumber, int mode, Access access)
  : channel_(walk.writable()), mode_(mode), access_(access), walked_(true)
{
  Q_ASSERT(walk.writable());
  open(tileNumber, -1);
}

DataChannel::TileReadWrite::TileReadWrite(const TileReadWrite& other)
  : channel_(other.channel_), tNum_(other.tNum_), data_(other.data_), tile_(other.tile_), mode_(other.mode_),
    access_(other.access_)
{
  if (tile_)
    tile_->lock(1);
}

DataChannel::TileReadWrite& DataChannel::TileReadWrite::operator=(const TileReadWrite& other)
{
  if (&other == this)
    return *this;
  if (other.tile_)
    other.tile_->lock(1);
  TileReadWrite previous(nullptr);
  previous.channel_ = channel_;
  previous.tNum_ = tNum_;
  previous.data_ = data_;
  previous.tile_ = tile_;
  previous.mode_ = mode_;
  channel_ = other.channel_;
  tNum_ = other.tNum_;
  data_ = other.data_;
  tile_ = other.tile_;
  mode_ = other.mode_;
  access_ = other.access_;
  previous.walked_ = walked_;
  walked_ = false;
  previous.endsDiffer_ = endsDiffer_;
  endsDiffer_ = false;
  previous.finish();
  return *this;
}

DataChannel::TileReadWrite::~TileReadWrite()
{
  finish();
}

void DataChannel::TileReadWrite::switchTo(int n)
{
  if (n == tNum_)
    return;
  const int previous = tNum_;
  finish();
  open(n, previous);
}

void DataChannel::TileReadWrite::open(int n, int previous)
{
  if (!channel_) {
    tNum_ = -1;
    return;
  }
  n = checkedTileNumber(*channel_, n, previous, "TileReadWrite");
  tNum_ = n;
  if (n == -1)
    return;
  if (walked_) {
    // A tile of the channel's own already holding data is written in
    // place: the walk keeps it alive, so nothing is locked or pinned.
    // The pool's resident tiles are told by their address alone: every
    // writer of a new channel changes their counts, and reading their
    // record would cost each of them a contended miss.
    Tile* t = channel_->slots_[std::size_t(n)].get();
    if (!outlivesWalks(t) && t->storedState() == StateData && t->references() == 1) {
      hold(t);
      return;
    }
  }
  if (access_ == Access::Overwrite)
    overwrite();
  else
    detach();
}

void DataChannel::TileReadWrite::detach()
{
  DataChannel& ch = *channel_;
  const std::size_t bytes = std::size_t(TileElements) * std::size_t(ch.elementSize_);
  // A tile that others share is copied outside the slot lock, which parallel
  // writers of other tiles would otherwise spin on for the whole copy. The
  // copy is published only if the slot still holds the tile it was taken
  // from; otherwise the slot is looked at afresh. The reference to the
  // source keeps it shared meanwhile, so a second writer of the same slot
  // copies too instead of writing into the tile being copied, and whichever
  // publishes first is the tile both end up writing.
  Tile* copy = nullptr; // not yet published: no reference, no pin
  TileRef source, replaced;
  SlotLock lock(ch);
  while (TileRef* const held = slotOf(lock)) {
    TileRef& slot = *held;
    if (copy && slot.get() == source.get()) {
      replaced = ch.replaceSlot(std::size_t(tNum_), TileRef(copy));
      if (!walked_)
        copy->lock(1);
      copy = nullptr;
    } else if (slot->references() == 1) {
      if (!walked_)
        slot->lock(1);
    } else {
      TileRef previous(std::move(source));
      source = slot;
      lock.unlock();
      previous.reset();
      if (!copy)
        copy = new Tile(ch.elementSize_);
      // Pinned for writing while it is read, as the writer that copies
      // under the lock would have it: an in-place writer finishing meanwhile
      // leaves its uniform test to the last writer.
      source->lock(1);
      std::memcpy(copy->data(), source->data(), bytes);
      source->unlock(1);
      lock.relock();
      continue;
    }
    take(std::move(lock), slot);
    break;
  }
  // Dropped outside the lock (still held only where the slot was gone): the
  // last holder frees the tile here.
  if (lock.ownsLock())
    lock.unlock();
  replaced.reset();
  source.reset();
  if (copy)
    TileRef(copy).reset();
}

// An overwrite keeps nothing of a shared tile, so nothing of it is held
// while the new block is taken: no reference to the old tile (a pool tile
// that every thread's fresh channels share, whose count every other change
// would take turns on), and the new one's reference and pin are set before
// it is published. A slot that became this channel's own meanwhile (another
// writer published first) is written in place, as the copying path does.
void DataChannel::TileReadWrite::overwrite()
{
  DataChannel& ch = *channel_;
  // Not yet published. Made before the first look at the slot when the last
  // tile this cursor opened needed one (a walk over a new channel's shared
  // zero tiles): the look then finds it ready, where it would otherwise let
  // go of the lock to make it and take the lock again.
  Tile* fresh = freshBefore_ ? new Tile(ch.elementSize_) : nullptr;
  freshBefore_ = false;
  TileRef old;
  SlotLock lock(ch);
  while (TileRef* const held = slotOf(lock)) {
    TileRef& slot = *held;
    if (slot->references() == 1) {
      if (!walked_)
        slot->lock(1);
    } else if (fresh) {
      fresh->holdUnpublished(!walked_);
      old = ch.replaceSlot(std::size_t(tNum_), TileRef(fresh, TileRef::Adopt()));
      fresh = nullptr;
      freshBefore_ = true;
    } else {
      lock.unlock();
      fresh = new Tile(ch.elementSize_);
      lock.relock();
      continue;
    }
    take(std::move(lock), slot);
    break;
  }
  // Outside the lock (still held only where the slot was gone): the last
  // holder of the old tile frees it here.
  if (lock.ownsLock())
    lock.unlock();
  old.reset();
  if (fresh)
    TileRef(fresh).reset();
}

DataChannel::TileRef* DataChannel::TileReadWrite::slotOf(const SlotLock& lock)
{
  Q_ASSERT(lock.ownsLock() && &lock.channel() == channel_);
  Q_UNUSED(lock);
  DataChannel& ch = *channel_;
  if (unsigned(tNum_) < unsigned(ch.slots_.size()))
    return &ch.slots_[std::size_t(tNum_)];
  // Resized while a new tile was made: the tile is gone with the slot.
  tNum_ = -1;
  return nullptr;
}

void DataChannel::TileReadWrite::take(SlotLock lock, TileRef& slot)
{
  slot->setState(StateData);
  Tile* t = slot.get();
  lock.unlock();
  hold(t);
}

void DataChannel::TileReadWrite::hold(Tile* t)
{
  tile_ = t;
  data_ = t->data();
  if (walked_)
    t->setWalkWriter(true);
  // The finish reads the block's last 64 bytes, which a writer reaches last
  // (or streams past the cache): asked for now, they are there then.
  __builtin_prefetch(data_ + std::size_t(TileElements) * std::size_t(channel_->elementSize_) - 64);
}

void DataChannel::TileReadWrite::switchToTile(int tileX, int tileY)
{
  switchTo(channel_ ? tileY * channel_->tilesPerRow() + tileX : -1);
}

void DataChannel::TileReadWrite::attach(DataChannel* channel)
{
  finish();
  channel_ = channel;
  tNum_ = -1;
  mode_ = QuickTest;
  access_ = Access::Update;
  walked_ = false;
}

void DataChannel::TileReadWrite::finish()
{
  Tile* t = tile_;
  if (!t)
    return;
  const int n = tNum_;
  DataChannel* ch = channel_;
  // The pin is dropped here, so the cursor must not reach the tile again
  // (a later finish or the destructor would drop a pin it no longer has).
  tile_ = nullptr;
  data_ = nullptr;
  tNum_ = -1;
  const bool pinned = !walked_;
  const bool endsDiffer = endsDiffer_;
  endsDiffer_ = false;

  // The last writer tests: a plain cursor counts the other plain cursors by
  // their pins and sees a walk's cursor by its mark; a walk's cursor counts
  // the plain ones. Beside another writer the test is owed to the next
  // writing walk to close.
  if (pinned) {
    if (t->writers() != 1) {
      t->unlock(1);
      return;
    }
    if (t->hasWalkWriter() && ch->owe(n, t, mode_, true))
      return;
  } else {
    t->setWalkWriter(false);
    if (t->writers() != 0) {
      ch->owe(n, t, mode_, false);
      return;
    }
  }

  // The channel was resized under the open cursor: the tile is no longer its.
  if (unsigned(n) >= unsigned(ch->tileCount())) {
    if (pinned)
      t->unlock(1);
    return;
  }
  ch->settleWritten(n, t, mode_, pinned, endsDiffer);
}

bool DataChannel::owe(int n, Tile* t, int mode, bool pinned)
{
  SlotLock lock(*this);
  // A plain cursor's walk writer may have finished meanwhile.
  if (pinned && !t->hasWalkWriter())
    return false;
  owed_.push_back({t, n, mode});
  // Under the lock, so that the walk that runs the test finds no pin.
  if (pinned)
    t->unlock(1);
  return true;
}

bool DataChannel::writtenConstant(int n, Tile* t, int mode, bool& edge, bool endsDiffer) const
{
  const int size = elementSize_;
  // Only a channel with a part tile at its edge needs the tile's place (two
  // divisions, on every finish otherwise).
  const bool partRight = (width() & 63) != 0, partBottom = (height() & 63) != 0;
  edge = (partRight && n % tilesPerRow_ == tilesPerRow_ - 1) ||
         (partBottom && n / tilesPerRow_ == tilesPerColumn_ - 1);
  if (edge)
    return t->isUniformIn(size, tileValidRect(n));
  if (mode == FullTest) {
    t->setState(StatePending);
    return t->checkUniform(size);
  }
  // Quick test: a mismatch proves two values; a match defers the full test
  // to the next state query. Ends that differ cannot match.
  if (!endsDiffer && quickTestMatches(t->data(), size))
    t->setState(StatePending);
  return false;
}

DataChannel::TileRef DataChannel::pooled(int n, Tile* t, bool edge)
{
  TileRef constant;
  if (edge) {
    // The valid area starts at the tile's first element.
    unsigned char value[256];
    std::memcpy(value, t->data(), std::size_t(elementSize_));
    assignUniform(constant, elementSize_, value);
  } else if (UniformTilePool* pool = UniformTilePool::instance()) {
    constant = TileRef(t);
    pool->adopt(constant, elementSize_);
  }
  if (!constant || constant.get() == t)
    return TileRef();
  return replaceSlot(std::size_t(n), std::move(constant));
}

void DataChannel::settleWritten(int n, Tile* t, int mode, bool pinned, bool endsDiffer)
{
  bool edge;
  if (!writtenConstant(n, t, mode, edge, endsDiffer)) {
    if (pinned)
      t->unlock(1);
    return;
  }
  TileRef old; // dropped after the lock
  SlotLock lock(*this);
  if (pinned)
    t->unlock(1);
  // Only the tile this cursor wrote is replaced; a slot that was given
  // another tile meanwhile (or a channel resized meanwhile) keeps it.
  if (holdsTile(n, t))
    old = pooled(n, t, edge);
}

} // namespace DataStorage
} // namespace Orbel
