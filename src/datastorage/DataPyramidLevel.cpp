// The level record of a data pyramid: marking, the lazy refresh and reading.

#include "datastorage/DataPyramid.h"

#include "datastorage/ConvertSamples.h"
#include "datastorage/CpuSimdLevel.h"
#include "datastorage/Downsample.h"
#include "datastorage/ResampleChannel.h"
#include "datastorage/SpinByte.h"
#include "datastorage/TileWorkers.h"
#include "datastorage/simd/HalveSimd.h"
#include "datastorage/simd/InterleaveSimd.h"
#include "worker/ParallelFor.h"
#include "worker/PixelFill.h"

#include <algorithm>
#include <cstdint>
#include <cstring>
#include <emmintrin.h>
#include <mutex>
#include <utility>
#include <vector>

namespace Orbel {
namespace DataStorage {

namespace {

using Rect = DataPyramid::Rect;

// The rectangle widened to the 64-pixel grid, in 64 bits so that edges near
// the largest int cannot wrap.
Rect widened(const Rect& r)
{
  const auto down = [](int v) { return int(std::int64_t(v) & ~std::int64_t(63)); };
  const auto up = [](int v) {
    return int(std::min<std::int64_t>((std::int64_t(v) + 63) & ~std::int64_t(63), 0x7fffffc0));
  };
  return Rect(down(r.left), down(r.top), up(r.right), up(r.bottom));
}

// Tile columns and rows a rectangle covers (exclusive ends); a range that
// would be empty holds the tile at its start. Cut to the level's grid.
struct TileRange
{
  int x0, y0, x1, y1;

  TileRange(const Rect& r, int tilesPerRow, int tilesPerColumn)
  {
    x0 = std::max(0, r.left / 64);
    y0 = std::max(0, r.top / 64);
    x1 = int((std::int64_t(r.right) + 63) / 64);
    y1 = int((std::int64_t(r.bottom) + 63) / 64);
    x1 = std::min(std::max(x1, x0 + 1), tilesPerRow);
    y1 = std::min(std::max(y1, y0 + 1), tilesPerColumn);
  }
};

// The source rectangle a destination rectangle of a level is derived from:
// twice as large from the finer level, half as large from the coarser one.
Rect sourceRectOf(const Rect& dst, bool halving)
{
  return halving ? Rect(2 * dst.left, 2 * dst.top, 2 * dst.right, 2 * dst.bottom)
                 : Rect(dst.left / 2, dst.top / 2, (dst.right + 1) / 2, (dst.bottom + 1) / 2);
}

// One tile of a level from the neighbouring level: halved from the finer
// one (averaged or picked), resampled from the coarser one.
void deriveTile(DataChannel& target, const DataChannel& from, const Rect& dst, const Rect& src, bool halving,
                bool average)
{
  if (!halving)
    resampleChannel(target, from, dst, src);
  else if (average)
    downsampleAverage(target, from, dst, src);
  else
    downsamplePick(target, from, dst, src);
}

// Below this many tiles a refresh derives tile by tile on the caller's
// thread: the hand-over would cost more than it saves.
constexpr int kParallelTiles = 16;

// Levels a block takes from the active level at once: a block of 2^d x 2^d
// tiles of the first level derived, 4^d of the active one.
constexpr int kBlockDepth = 3;

// Tiles per channel that getData derives before reading them: 1 MiB of
// 8-bit tiles for four channels, enough to share out on the jobs pool.
constexpr int kBandTiles = 64;

// Whether getData stores a rectangle's pixels past the cache: from 8 MiB
// on, well beyond what one core's caches keep.
bool streamsPast(const Rect& clipped, std::ptrdiff_t pixelSize)
{
  return std::int64_t(clipped.width()) * clipped.height() * pixelSize >= (std::int64_t(8) << 20);
}

// A value of 8 bytes at most, converted to another element type.
struct Sample
{
  alignas(8) unsigned char bytes[16] = {};
};

// getData's general path: tile by tile, entry by entry, converting.
void readTiles(DataPyramid::Level& level, const Rect& clipped, const Rect& rect, unsigned char* out,
               std::ptrdiff_t stride, const PixelFormat& format, ChannelSet present, const Sample* opaque)
{
  const std::ptrdiff_t pixelSize = format.pixelSize;
  const TileRange range(clipped, level.tilesPerRow(), level.tilesPerColumn());
  for (int ty = range.y0; ty < range.y1; ++ty)
    for (int tx = range.x0; tx < range.x1; ++tx) {
      const Rect t = Rect(64 * tx, 64 * ty, 64 * tx + 64, 64 * ty + 64).intersected(clipped);
      if (t.isEmpty())
        continue;
      unsigned char* pixel =
        out + std::ptrdiff_t(t.top - rect.top) * stride + std::ptrdiff_t(t.left - rect.left) * pixelSize;
      for (int e = 0; e < format.count; ++e) {
        const ChannelId id = format.channels[e].id;
        const ElementType type = format.channels[e].type;
        unsigned char* dst = pixel + format.offsets[e];
        if (id == ChannelIds::None)
          continue;
        if (id < DataPyramid::Level::SlotCount && present.contains(id)) {
          const DataChannel::ptr_t channel = level.channel(t, id);
          if (!channel)
            continue;
          const int n = channel->tileNumber(tx, ty);
          if (channel->isTileUniform(n)) {
            Sample value, converted;
            channel->tileUniformValue(n, value.bytes);
            const unsigned char* v = value.bytes;
            if (type != channel->type()) {
              if (!ConvertSamples(converted.bytes, value.bytes, type, channel->type(), 1))
                continue;
              v = converted.bytes;
            }
            fillPixelRectStrided(dst, v, elementSize(type), t.width(), t.height(), pixelSize, stride);
          } else {
            const DataChannel::TileReadOnly reader(channel.get(), n);
            if (!reader.data())
              continue;
            const int es = channel->elementSize();
            ConvertSamplesStrided(dst, reader.data() + channel->elementOffset(t.left, t.top), type, channel->type(),
                                  t.width(), t.height(), pixelSize, es, stride, std::ptrdiff_t(64) * es);
          }
        } else if (id == ChannelIds::Alpha) {
          fillPixelRectStrided(dst, opaque[e].bytes, elementSize(type), t.width(), t.height(), pixelSize, stride);
        }
      }
    }
}

} // namespace

DataPyramid::Level::Level() = default;

DataPyramid::Level::Level(const Level& other)
  : owner_(other.owner_), size_(other.size_), tilesPerRow_(other.tilesPerRow_),
    tilesPerColumn_(other.tilesPerColumn_), index_(other.index_)
{
  if (other.owner_) {
    std::lock_guard<std::mutex> lock(other.owner_->mutex_);
    staleRegion_.assign(other.staleRegion_);
    validTiles_ = other.validTiles_;
  } else {
    staleRegion_.assign(other.staleRegion_);
    validTiles_ = other.validTiles_;
  }
  other.lockSlots();
  for (int i = 0; i < SlotCount; ++i)
    if (other.slots_[i])
      slots_[i] = new DataChannel(*other.slots_[i]);
  other.unlockSlots();
}

DataPyramid::Level::Level(Level&& other) noexcept
  : owner_(other.owner_), size_(other.size_), tilesPerRow_(other.tilesPerRow_),
    tilesPerColumn_(other.tilesPerColumn_), index_(other.index_), staleRegion_(std::move(other.staleRegion_)),
    validTiles_(std::move(other.validTiles_))
{
  for (int i = 0; i < SlotCount; ++i)
    slots_[i] = std::move(other.slots_[i]);
}

DataPyramid::Level::~Level()
{
  for (int i = SlotCount - 1; i >= 0; --i)
    slots_[i].reset();
}

void DataPyramid::Level::lockSlots() const
{
  lockSpinByte(spinLock_);
}

void DataPyramid::Level::unlockSlots() const
{
  unlockSpinByte(spinLock_);
}

DataChannel::ptr_t DataPyramid::Level::slot(ChannelId id) const
{
  if (id < 0 || id >= SlotCount)
    return DataChannel::ptr_t();
  lockSlots();
  DataChannel::ptr_t channel = slots_[id];
  unlockSlots();
  return channel;
}

void DataPyramid::Level::init(DataPyramid* owner, int index, const QSize& size, const PixelFormat& format,
                              bool share)
{
  std::lock_guard<std::mutex> lock(owner->mutex_);
  lockSlots();
  owner_ = owner;
  index_ = index;
  size_ = size;
  tilesPerRow_ = int((std::int64_t(size.width()) + 63) / 64);
  tilesPerColumn_ = int((std::int64_t(size.height()) + 63) / 64);
  if (!(index == 0 && share)) {
    ChannelSet wanted;
    for (int i = 0; i < format.count; ++i) {
      const ChannelId id = format.channels[i].id;
      if (id <= ChannelIds::None || id >= SlotCount)
        continue;
      wanted = wanted.with(id);
      slots_[id] = new DataChannel(size, format.channels[i].type);
    }
    // A reused level keeps nothing of an earlier format.
    for (int id = 0; id < SlotCount; ++id)
      if (!wanted.contains(id))
        slots_[id].reset();
  }
  unlockSlots();
  staleRegion_.reset(rect());
  resetValidLocked(index == owner->activeLevel_);
  if (index == 0)
    owner->updatedRegion_.assign(staleRegion_);
}

void DataPyramid::Level::resetValidLocked(bool active)
{
  if (owner_)
    ++owner_->marks_;
  if (active) {
    validTiles_.clear();
    validTiles_.shrink_to_fit();
  } else {
    validTiles_.assign(std::size_t(tilesPerRow_) * std::size_t(tilesPerColumn_), 0u);
  }
}

RectList DataPyramid::Level::staleRegion() const
{
  std::lock_guard<std::mutex> lock(owner_->mutex_);
  RectList copy;
  copy.assign(staleRegion_);
  return copy;
}

std::uint32_t DataPyramid::Level::validWord(int tileNumber) const
{
  std::lock_guard<std::mutex> lock(owner_->mutex_);
  return tileNumber >= 0 && std::size_t(tileNumber) < validTiles_.size() ? validTiles_[std::size_t(tileNumber)]
                                                                          : 0u;
}

void DataPyramid::Level::markUpdated(const Rect& rect, ChannelId id)
{
  std::lock_guard<std::mutex> lock(owner_->mutex_);
  markUpdatedLocked(rect, id);
}

void DataPyramid::Level::markUpdatedLocked(const Rect& rect, ChannelId id)
{
  if (rect.isEmpty())
    return;
  ++owner_->marks_;
  const Rect r = widened(rect).intersected(this->rect());
  const bool added = staleRegion_.add(r);
  DataPyramid& pyramid = *owner_;
  const int active = pyramid.activeLevel_;
  if (index_ == active)
    pyramid.updatedRegion_.add(Rect(r.left << active, r.top << active, r.right << active, r.bottom << active));
  if (!added)
    return;
  if (index_ != active) {
    bool wasValid = false;
    const TileRange range(r, tilesPerRow_, tilesPerColumn_);
    for (int ty = range.y0; ty < range.y1; ++ty)
      for (int tx = range.x0; tx < range.x1; ++tx) {
        std::uint32_t& word = validTiles_[std::size_t(ty) * std::size_t(tilesPerRow_) + std::size_t(tx)];
        wasValid |= word != 0;
        word = 0;
      }
    if (!wasValid)
      return;
  }
  const int count = pyramid.levelCount();
  if (index_ + 1 < count && index_ >= active)
    pyramid.levels_[std::size_t(index_ + 1)].markUpdatedLocked(
      Rect(r.left / 2, r.top / 2, (r.right + 1) / 2, (r.bottom + 1) / 2), id);
  if (index_ > 0 && index_ <= active)
    pyramid.levels_[std::size_t(index_ - 1)].markUpdatedLocked(
      Rect(2 * r.left, 2 * r.top, 2 * r.right, 2 * r.bottom), id);
}

bool DataPyramid::Level::tilesValidLocked(const Rect& rect, std::uint32_t bit) const
{
  if (validTiles_.empty())
    return false;
  const TileRange range(rect, tilesPerRow_, tilesPerColumn_);
  for (int ty = range.y0; ty < range.y1; ++ty)
    for (int tx = range.x0; tx < range.x1; ++tx)
      if (!(validTiles_[std::size_t(ty) * std::size_t(tilesPerRow_) + std::size_t(tx)] & bit))
        return false;
  return true;
}

void DataPyramid::Level::refresh(const Rect& rect, ChannelId id)
{
  DataPyramid& pyramid = *owner_;
  int active;
  const std::uint32_t bit = id >= 0 && id < SlotCount ? 1u << id : 0u;
  {
    std::lock_guard<std::mutex> lock(pyramid.mutex_);
    staleRegion_.subtract(widened(rect));
    active = pyramid.activeLevel_;
    // Current already (a coarser level's refresh asks again for every level
    // on its way): one look at the words instead of a lock per tile on each
    // level down to the active one.
    if (index_ != active && bit != 0 && tilesValidLocked(rect, bit))
      return;
  }
  if (index_ == active || bit == 0)
    return;
  const bool halving = index_ > active;
  Level& source = pyramid.levels_[std::size_t(halving ? index_ - 1 : index_ + 1)];
  const TileRange range(rect, tilesPerRow_, tilesPerColumn_);
  if (halving && index_ >= active + 2)
    deriveInBlocks(rect, id, active);
  if ((range.x1 - range.x0) * (range.y1 - range.y0) >= kParallelTiles) {
    deriveInParallel(rect, id, active);
    // Mostly all of it: then the pass below would only take the lock once
    // per tile to see so.
    std::lock_guard<std::mutex> lock(pyramid.mutex_);
    if (pyramid.activeLevel_ == active && tilesValidLocked(rect, bit))
      return;
  }
  // What is left (all of it on one thread, or tiles whose source an edit
  // changed meanwhile), tile by tile.
  for (int ty = range.y0; ty < range.y1; ++ty)
    for (int tx = range.x0; tx < range.x1; ++tx) {
      const std::size_t n = std::size_t(ty) * std::size_t(tilesPerRow_) + std::size_t(tx);
      {
        std::unique_lock<std::mutex> lock(pyramid.mutex_);
        if (pyramid.activeLevel_ != active) {
          lock.unlock();
          refresh(rect, id); // the roles of the levels changed under us
          return;
        }
        if (validTiles_[n] & bit)
          continue;
      }
      const Rect dst(64 * tx, 64 * ty, std::min(64 * tx + 64, width()), std::min(64 * ty + 64, height()));
      Rect src = sourceRectOf(dst, halving);
      if (!src.isEmpty())
        src = src.intersected(source.rect());
      source.refresh(src, id);
      for (;;) {
        std::unique_lock<std::mutex> lock(pyramid.mutex_);
        if (pyramid.activeLevel_ != active) {
          lock.unlock();
          refresh(rect, id);
          return;
        }
        if (validTiles_[n] & bit)
          break; // another reader rebuilt it meanwhile
        // An edit may have made the source stale again since it was
        // refreshed: building from it would keep old pixels as current.
        if (source.index_ != active && !source.tilesValidLocked(src, bit)) {
          lock.unlock();
          source.refresh(src, id);
          continue;
        }
        rebuildTileLocked(id, source, dst, src);
        // Current only now that its pixels are; and no longer stale, so that
        // the next mark over it spreads again.
        staleRegion_.subtract(dst);
        validTiles_[n] |= bit;
        break;
      }
    }
}

void DataPyramid::Level::rebuildTileLocked(ChannelId c, Level& source, const Rect& dst, const Rect& src)
{
  const DataPyramid& pyramid = *owner_;
  lockSlots();
  source.lockSlots();
  DataChannel::ptr_t& target = slots_[c];
  // Whoever holds the channel keeps seeing what it saw: the rebuild writes
  // into a tile-sharing copy.
  if (target && target->refCount() >= 2)
    target = new DataChannel(*target);
  const DataChannel* from = source.slots_[c].get();
  if (target && from)
    deriveTile(*target, *from, dst, src, index_ > source.index_, !pyramid.palette_ && pyramid.smoothing_);
  source.unlockSlots();
  unlockSlots();
}

bool DataPyramid::Level::startDeriveLocked(const Level& source, ChannelId id, int active, DeriveStart& start) const
{
  const DataPyramid& pyramid = *owner_;
  if (pyramid.activeLevel_ != active)
    return false;
  start.marks = pyramid.marks_;
  start.average = !pyramid.palette_ && pyramid.smoothing_;
  start.from = source.slot(id);
  return start.from && slot(id);
}

bool DataPyramid::Level::stillCurrentLocked(int active, const DeriveStart& start) const
{
  return owner_->activeLevel_ == active && owner_->marks_ == start.marks;
}

DataChannel* DataPyramid::Level::ownSlotLocked(ChannelId id)
{
  DataChannel::ptr_t& target = slots_[id];
  if (target && target->refCount() >= 2)
    target = new DataChannel(*target);
  return target.get();
}

// The tiles are derived on the jobs pool into a channel of their own,
// without the pyramid's lock, from a counted reference to the source channel
// (an edit meanwhile writes into a copy of it); then, under the lock, the
// tiles nobody derived meanwhile are shared into the level, unless the
// pyramid was marked changed in between: then all are dropped and the tile
// by tile pass redoes them from the new content.
void DataPyramid::Level::deriveInParallel(const Rect& rect, ChannelId id, int active)
{
  DataPyramid& pyramid = *owner_;
  const std::uint32_t bit = 1u << id;
  const bool halving = index_ > active;
  Level& source = pyramid.levels_[std::size_t(halving ? index_ - 1 : index_ + 1)];
  const TileRange range(rect, tilesPerRow_, tilesPerColumn_);
  const Rect whole = Rect(64 * range.x0, 64 * range.y0, 64 * range.x1, 64 * range.y1).intersected(this->rect());
  // The source first, itself in parallel where it is large.
  source.refresh(sourceRectOf(whole, halving).intersected(source.rect()), id);

  struct Job
  {
    int tile;
    Rect dst, src;
  };
  std::vector<Job> jobs;
  jobs.reserve(std::size_t(range.x1 - range.x0) * std::size_t(range.y1 - range.y0));
  DeriveStart start;
  {
    std::lock_guard<std::mutex> lock(pyramid.mutex_);
    if (!startDeriveLocked(source, id, active, start))
      return;
    for (int ty = range.y0; ty < range.y1; ++ty)
      for (int tx = range.x0; tx < range.x1; ++tx) {
        const int n = ty * tilesPerRow_ + tx;
        if (validTiles_[std::size_t(n)] & bit)
          continue;
        const Rect dst(64 * tx, 64 * ty, std::min(64 * tx + 64, width()), std::min(64 * ty + 64, height()));
        Rect src = sourceRectOf(dst, halving);
        if (!src.isEmpty())
          src = src.intersected(source.rect());
        // A source tile made stale since is left to the tile by tile pass.
        if (source.index_ != active && !source.tilesValidLocked(src, bit))
          continue;
        jobs.push_back({n, dst, src});
      }
  }
  if (jobs.size() < 2)
    return;
  const DataChannel::ptr_t& from = start.from;
  const bool average = start.average;

  // Neighbouring tiles of a tile row are halved in one pass, so that the
  // walk reads ahead across their edges; enlarged tiles go one by one. On
  // several threads the runs are shorter, so that there are enough of them
  // to share out, and each thread takes the next run when it is free.
  // Alone, a thread halves a whole rectangle of stale tiles in one pass:
  // one destination channel, one walk, one set of cursors for all its rows.
  struct Run
  {
    std::size_t first, end;
    int across, down; // tiles
    Rect dst, src;
  };
  const unsigned workers = tileWorkerCount();
  const std::size_t longest =
    !halving ? 1 : workers == 1 ? jobs.size() : std::max<std::size_t>(1, jobs.size() / (4 * std::size_t(workers)));
  std::vector<Run> runs;
  const int across = range.x1 - range.x0, down = range.y1 - range.y0;
  if (halving && workers == 1 && jobs.size() == std::size_t(across) * std::size_t(down))
    runs.push_back({0, jobs.size(), across, down, whole,
                    Rect(jobs.front().src.left, jobs.front().src.top, jobs.back().src.right, jobs.back().src.bottom)});
  else
    for (std::size_t i = 0; i < jobs.size();) {
      std::size_t j = i + 1;
      while (j < jobs.size() && j - i < longest && jobs[j].tile == jobs[j - 1].tile + 1 &&
             jobs[j].dst.top == jobs[i].dst.top)
        ++j;
      runs.push_back({i, j, int(j - i), 1,
                      Rect(jobs[i].dst.left, jobs[i].dst.top, jobs[j - 1].dst.right, jobs[j - 1].dst.bottom),
                      Rect(jobs[i].src.left, jobs[i].src.top, jobs[j - 1].src.right, jobs[j - 1].src.bottom)});
      i = j;
    }

  // Each run is halved into a channel of its own, one tile row of just its
  // tiles: writers of one channel would take turns on its slot lock for
  // every new tile, and a channel of the level's size costs a reference to
  // the zero tile per tile to make and to drop. Enlarged tiles go into one
  // level-sized channel per thread.
  // Each run's channel is held once, by its run: a count per tile would be
  // two locked changes of the one channel's count for every tile of it.
  struct Derived
  {
    DataChannel* channel;
    int tile;
  };
  std::vector<Derived> derived(jobs.size());
  std::vector<DataChannel::ptr_t> holding(runs.size());
  const unsigned threads = takesThreads(unsigned(runs.size()), 1, workers);
  // The derived tiles are stored through the cache, however many: stores
  // past it made every tile switch's locked instruction (pin, slot lock)
  // wait for the tile's streamed rows to reach memory, which doubled the
  // cost per megapixel from 32 megapixels on.
  // Enlarging threads each read through a sharing copy of their own, made
  // here: readers of one channel object take turns on its slot lock for
  // every tile, and so would copies made on the threads at once. On several
  // threads a halved run reads its source tiles through a channel of just
  // those tiles, made on its thread: a copy of the whole source per thread
  // costs a reference to every source tile, made and dropped on this
  // thread alone.
  std::vector<DataChannel::ptr_t> sources;
  if (!halving) {
    sources.assign(threads, from);
    for (unsigned t = 1; t < threads; ++t)
      sources[t] = new DataChannel(*from);
  }
  ParallelTakes(unsigned(runs.size()), 1, threads, [&](unsigned thread, Takes& takes) {
    DataChannel::ptr_t whole;
    for (unsigned r, end; takes.next(r, end);) {
      const Run& run = runs[r];
      if (halving) {
        const int x0 = run.dst.left / 64, y0 = run.dst.top / 64;
        const DataChannel::ptr_t part(new DataChannel(QSize(run.across * 64, run.down * 64), from->type()));
        if (threads == 1) {
          // Alone, the thread reads the source itself: nobody takes turns
          // with it on the slot lock.
          downsampleIntoPart(*part, *from, run.dst, run.src, average, x0, y0);
        } else {
          // The run's source tile rows from column 2 x0 on, that tile at
          // the origin of both channels: same tiles, same offsets in them.
          const int sx0 = 2 * x0, sy0 = 2 * y0;
          const Rect src = run.src.translated(-64 * sx0, -64 * sy0);
          DataChannel read(QSize(src.right, src.bottom), from->type());
          for (int row = 0; row < read.tilesPerColumn(); ++row)
            read.shareTiles(row * read.tilesPerRow(), *from, from->tileNumber(sx0, sy0 + row), read.tilesPerRow());
          downsampleIntoPart(*part, read, run.dst.translated(-64 * x0, -64 * y0), src, average, 0, 0);
        }
        for (std::size_t i = run.first; i < run.end; ++i)
          derived[i] = {part.get(), int(i - run.first)};
        holding[r] = part;
      } else {
        if (!whole)
          whole = new DataChannel(size_, from->type());
        resampleChannel(*whole, *sources[thread], run.dst, run.src);
        derived[run.first] = {whole.get(), jobs[run.first].tile};
        holding[r] = whole;
      }
    }
  });

  std::lock_guard<std::mutex> lock(pyramid.mutex_);
  if (!stillCurrentLocked(active, start))
    return;
  lockSlots();
  DataChannel* target = ownSlotLocked(id);
  if (!target) {
    unlockSlots();
    return;
  }
  // Neighbouring tiles are moved in together by exchanging slots: the tile
  // records, last written on other cores, are not touched here.
  for (std::size_t i = 0; i < jobs.size();) {
    if (validTiles_[std::size_t(jobs[i].tile)] & bit) {
      ++i; // another reader derived it meanwhile
      continue;
    }
    std::size_t j = i + 1;
    while (j < jobs.size() && !(validTiles_[std::size_t(jobs[j].tile)] & bit) &&
           jobs[j].tile == jobs[j - 1].tile + 1 && derived[j].channel == derived[i].channel &&
           derived[j].tile == derived[j - 1].tile + 1)
      ++j;
    target->swapTiles(jobs[i].tile, *derived[i].channel, derived[i].tile, int(j - i));
    // Mostly nothing is stale here any more (the refresh took its rectangle
    // out first, and a mark since would have stopped the move).
    for (; i < j; ++i) {
      if (!staleRegion_.isEmpty())
        staleRegion_.subtract(jobs[i].dst);
      validTiles_[std::size_t(jobs[i].tile)] |= bit;
    }
  }
  unlockSlots();
}

// Each block is one tile of the coarsest level it reaches and every tile
// under it on the levels between, halved level after level into channels of
// the block's own. A block of the active level (8 x 8 tiles at depth 3, a
// quarter of a megabyte of 8-bit tiles) stays in a core's cache while its
// coarser levels are made from it, where the level by level pass would read
// each level back from memory for the next. Block edges lie on even
// coordinates of every level, so the halves are the ones the tile by tile
// pass makes. As in deriveInParallel, the tiles go into the levels under
// the lock only when nothing was marked meanwhile.
class DataPyramid::Level::BlockPass
{
public:
  // Levels active + 1 .. top of one channel.
  BlockPass(DataPyramid& pyramid, ChannelId id, int active, int top)
    : pyramid_(pyramid), id_(id), bit_(1u << id), active_(active), top_(top), levels_(top - active)
  {
  }

  // Under the pyramid's lock: the blocks (tiles of level top) whose tiles
  // are stale on every level between. False when there is nothing to do
  // this way: the roles changed, a channel is missing, or the work is
  // small enough to be quicker tile by tile.
  bool collectLocked(const TileRange& range)
  {
    if (!level(0).startDeriveLocked(pyramid_.levels_[std::size_t(active_)], id_, active_, start_))
      return false;
    for (int k = 1; k < levels_; ++k)
      if (!level(k).slot(id_))
        return false;
    std::int64_t firstLevelTiles = 0;
    for (int ty = range.y0; ty < range.y1; ++ty)
      for (int tx = range.x0; tx < range.x1; ++tx)
        if (wholeBlockStale(tx, ty)) {
          blocks_.push_back({tx, ty});
          const Span sp = spanOf(tx, ty, 0);
          firstLevelTiles += std::int64_t(sp.nx) * sp.ny;
        }
    if (blocks_.empty() || firstLevelTiles < kParallelTiles)
      return false;
    parts_.resize(blocks_.size() * std::size_t(levels_));
    return true;
  }

  unsigned blockCount() const { return unsigned(blocks_.size()); }

  // Block b's tiles, level after level, into channels of its own; threads
  // is the number of threads deriving blocks at once.
  void derive(unsigned b, unsigned threads)
  {
    const Block& block = blocks_[b];
    const DataChannel& from = *start_.from;
    for (int k = 0; k < levels_; ++k) {
      const Level& l = level(k);
      const Level& s = pyramid_.levels_[std::size_t(active_ + k)];
      const Span sp = spanOf(block.tx, block.ty, k);
      const Rect dst = Rect(64 * sp.x0, 64 * sp.y0, 64 * (sp.x0 + sp.nx), 64 * (sp.y0 + sp.ny)).intersected(l.rect());
      const Rect src = sourceRectOf(dst, true).intersected(s.rect());
      const DataChannel::ptr_t part(new DataChannel(QSize(64 * sp.nx, 64 * sp.ny), from.type()));
      const Rect partDst = dst.translated(-64 * sp.x0, -64 * sp.y0);
      if (k > 0) {
        // From the block's finer level, just made on this thread.
        const Span fine = spanOf(block.tx, block.ty, k - 1);
        downsampleIntoPart(*part, *partOf(b, k - 1), partDst, src.translated(-64 * fine.x0, -64 * fine.y0),
                           start_.average, 0, 0);
      } else if (threads == 1) {
        downsampleIntoPart(*part, from, dst, src, start_.average, sp.x0, sp.y0);
      } else {
        // The block's source tile rows through a channel of just those
        // tiles: threads reading the active level's channel itself would
        // take turns on its slot lock for every tile.
        const int sx0 = 2 * sp.x0, sy0 = 2 * sp.y0;
        const Rect local = src.translated(-64 * sx0, -64 * sy0);
        DataChannel read(QSize(local.right, local.bottom), from.type());
        for (int row = 0; row < read.tilesPerColumn(); ++row)
          read.shareTiles(row * read.tilesPerRow(), from, from.tileNumber(sx0, sy0 + row), read.tilesPerRow());
        downsampleIntoPart(*part, read, partDst, local, start_.average, 0, 0);
      }
      partOf(b, k) = part;
    }
  }

  // Under the pyramid's lock, when nothing was marked since the start: the
  // tiles nobody derived meanwhile into the levels, by exchanging slots
  // (the parts then hold the levels' old tiles).
  void installLocked()
  {
    if (!level(0).stillCurrentLocked(active_, start_))
      return;
    for (int k = 0; k < levels_; ++k) {
      Level& l = level(k);
      l.lockSlots();
      if (DataChannel* target = l.ownSlotLocked(id_))
        for (std::size_t b = 0; b < blocks_.size(); ++b)
          installBlock(l, *target, b, k);
      l.unlockSlots();
    }
  }

  // The parts hold the tiles the levels had before: freed on the tile
  // workers, not one after another on the caller.
  void release(bool parallel)
  {
    forEachOnTileWorkers(unsigned(blocks_.size()), parallel, [&](unsigned b) {
      for (int k = 0; k < levels_; ++k)
        partOf(b, k).reset();
    });
  }

private:
  // One block's tiles on level active + 1 + k: columns x0.., rows y0.., nx
  // by ny of them (cut to the level).
  struct Span
  {
    int x0, y0, nx, ny;
  };
  struct Block
  {
    int tx, ty;
  };

  Level& level(int k) const { return pyramid_.levels_[std::size_t(active_ + 1 + k)]; }
  DataChannel::ptr_t& partOf(unsigned b, int k) { return parts_[b * std::size_t(levels_) + std::size_t(k)]; }

  Span spanOf(int tx, int ty, int k) const
  {
    const Level& l = level(k);
    const int s = top_ - (active_ + 1 + k);
    const int x0 = tx << s, y0 = ty << s;
    return Span{x0, y0, std::min(x0 + (1 << s), l.tilesPerRow_) - x0, std::min(y0 + (1 << s), l.tilesPerColumn_) - y0};
  }

  bool wholeBlockStale(int tx, int ty) const
  {
    for (int k = 0; k < levels_; ++k) {
      const Level& l = level(k);
      const Span sp = spanOf(tx, ty, k);
      for (int y = sp.y0; y < sp.y0 + sp.ny; ++y)
        for (int x = sp.x0; x < sp.x0 + sp.nx; ++x)
          if (l.validTiles_[std::size_t(y) * std::size_t(l.tilesPerRow_) + std::size_t(x)] & bit_)
            return false;
    }
    return true;
  }

  void installBlock(Level& l, DataChannel& target, std::size_t b, int k)
  {
    const Span sp = spanOf(blocks_[b].tx, blocks_[b].ty, k);
    DataChannel& part = *partOf(unsigned(b), k);
    for (int y = 0; y < sp.ny; ++y) {
      const std::size_t row = std::size_t(sp.y0 + y) * std::size_t(l.tilesPerRow_) + std::size_t(sp.x0);
      // Runs of tiles nobody derived meanwhile.
      for (int x = 0; x < sp.nx;) {
        if (l.validTiles_[row + std::size_t(x)] & bit_) {
          ++x;
          continue;
        }
        int e = x + 1;
        while (e < sp.nx && !(l.validTiles_[row + std::size_t(e)] & bit_))
          ++e;
        target.swapTiles(int(row) + x, part, part.tileNumber(x, y), e - x);
        for (; x < e; ++x)
          l.validTiles_[row + std::size_t(x)] |= bit_;
      }
    }
    // Every tile of the block is current now, whoever derived it.
    l.staleRegion_.subtract(
      Rect(64 * sp.x0, 64 * sp.y0, 64 * (sp.x0 + sp.nx), 64 * (sp.y0 + sp.ny)).intersected(l.rect()));
  }

  DataPyramid& pyramid_;
  const ChannelId id_;
  const std::uint32_t bit_;
  const int active_, top_, levels_;
  DeriveStart start_;
  std::vector<Block> blocks_;
  // parts_[b * levels_ + k]: block b's tiles of level active + 1 + k.
  std::vector<DataChannel::ptr_t> parts_;
};

void DataPyramid::Level::deriveInBlocks(const Rect& rect, ChannelId id, int active)
{
  DataPyramid& pyramid = *owner_;
  const int top = std::min(index_, active + kBlockDepth);
  const int shift = index_ - top;
  Level& coarsest = pyramid.levels_[std::size_t(top)];
  const auto scaled = [](int v, int by, int limit) { return int(std::min<std::int64_t>(std::int64_t(v) << by, limit)); };
  const Rect atTop(scaled(rect.left, shift, coarsest.width()), scaled(rect.top, shift, coarsest.height()),
                   scaled(rect.right, shift, coarsest.width()), scaled(rect.bottom, shift, coarsest.height()));
  if (atTop.isEmpty())
    return;
  const TileRange blockRange(atTop, coarsest.tilesPerRow_, coarsest.tilesPerColumn_);
  // The active level is read as it is, but no longer counts as stale there,
  // so that the next edit of it spreads to the levels derived here again.
  Level& base = pyramid.levels_[std::size_t(active)];
  const int depth = top - active + 6; // block tiles are 64 pixels of the top
  base.refresh(Rect(scaled(blockRange.x0, depth, base.width()), scaled(blockRange.y0, depth, base.height()),
                    scaled(blockRange.x1, depth, base.width()), scaled(blockRange.y1, depth, base.height())),
               id);

  BlockPass pass(pyramid, id, active, top);
  {
    std::lock_guard<std::mutex> lock(pyramid.mutex_);
    if (!pass.collectLocked(blockRange))
      return;
  }
  const unsigned threads = takesThreads(pass.blockCount(), 1, tileWorkerCount());
  ParallelTakes(pass.blockCount(), 1, threads, [&](unsigned, Takes& takes) {
    for (unsigned b, end; takes.next(b, end);)
      pass.derive(b, threads);
  });
  {
    std::lock_guard<std::mutex> lock(pyramid.mutex_);
    pass.installLocked();
  }
  pass.release(threads > 1);
}

DataChannel::ptr_t DataPyramid::Level::channel(const Rect& rect, ChannelId id)
{
  if (id < 0 || id >= SlotCount)
    return DataChannel::ptr_t();
  const Rect r = rect.intersected(this->rect());
  if (!r.isEmpty())
    refresh(r, id);
  // Taken under the pyramid's lock: an edit or a rebuild that has begun is
  // finished first, and later ones see the reference and write into copies.
  std::lock_guard<std::mutex> lock(owner_->mutex_);
  return slot(id);
}

DataChannel::ptr_t DataPyramid::Level::writableChannel(const Rect& rect, ChannelId id)
{
  if (id < 0 || id >= SlotCount)
    return DataChannel::ptr_t();
  const Rect r = rect.intersected(this->rect());
  if (!r.isEmpty()) {
    refresh(r, id);
    std::lock_guard<std::mutex> lock(owner_->mutex_);
    markUpdatedLocked(r, id);
  }
  lockSlots();
  DataChannel::ptr_t& s = slots_[id];
  if (s && s->refCount() > 1)
    s = new DataChannel(*s);
  DataChannel::ptr_t channel = s;
  unlockSlots();
  return channel;
}

ElementType DataPyramid::Level::channelType(ChannelId id) const
{
  if (id < 0 || id >= SlotCount)
    return ElementTypes::Invalid;
  ElementType type = ElementTypes::Invalid;
  lockSlots();
  if (id == ChannelIds::None) {
    for (int i = 0; i < SlotCount; ++i)
      if (slots_[i]) {
        type = slots_[i]->type();
        break;
      }
  } else if (slots_[id]) {
    type = slots_[id]->type();
  }
  unlockSlots();
  return type;
}

ChannelSet DataPyramid::Level::channels(ChannelSet set) const
{
  std::uint32_t present = 0;
  lockSlots();
  for (int i = 0; i < SlotCount; ++i)
    if (slots_[i])
      present |= 1u << i;
  unlockSlots();
  return present & set.bits();
}

int DataPyramid::Level::channelCount() const
{
  return channels().count();
}

bool DataPyramid::Level::hasChannel(ChannelId id) const
{
  return id >= 0 && id < SlotCount && channels().contains(id);
}

PixelFormat DataPyramid::Level::pixelFormat(ChannelSet set) const
{
  PixelFormat::Pair pairs[SlotCount + 1];
  int n = 0;
  lockSlots();
  for (int i = 0; i < SlotCount; ++i)
    if (slots_[i] && set.contains(i) && n < PixelFormat::MaxEntries)
      pairs[n++] = {i, slots_[i]->type()};
  unlockSlots();
  pairs[n] = {-1, 0};
  return PixelFormat(pairs);
}

const DataPyramid::PalettePtr& DataPyramid::Level::palette() const
{
  return owner_->palette_;
}

const DataPyramid::ProfilePtr& DataPyramid::Level::profile() const
{
  return owner_->profile_;
}

void DataPyramid::Level::getData(const Rect& rect, void* buffer, std::ptrdiff_t stride, const PixelFormat& format)
{
  const Rect clipped = rect.intersected(this->rect());
  if (clipped.isEmpty())
    return;
  const std::ptrdiff_t pixelSize = format.pixelSize;
  if (stride == 0)
    stride = std::ptrdiff_t(rect.width()) * pixelSize;
  auto* out = static_cast<unsigned char*>(buffer);

  // Opaque alpha in each entry's type, for levels without Alpha.
  Sample opaque[PixelFormat::MaxEntries];
  const ChannelSet present = channels(ChannelSets::ColorAndExtra);
  for (int e = 0; e < format.count; ++e)
    if (format.channels[e].id == ChannelIds::Alpha && !present.contains(ChannelIds::Alpha)) {
      const std::uint8_t full = 255;
      ConvertSamples(opaque[e].bytes, &full, format.channels[e].type, ElementTypes::UInt8, 1);
    }

  // Read in bands of tile rows, each brought up to date just before it is
  // read (on the jobs pool when it is large), so that the tiles derived
  // for a band are read while they are still in the cache.
  const TileRange all(clipped, tilesPerRow_, tilesPerColumn_);
  const int across = all.x1 - all.x0;
  const int bandRows = std::max(1, (kBandTiles + across - 1) / across);
  // An output much larger than the cache is written past it: it would only
  // push out the tiles being read, and the stores need not read the lines
  // they fill.
  const bool streaming = streamsPast(clipped, pixelSize);
  for (int by = all.y0; by < all.y1; by += bandRows) {
    const Rect band(clipped.left, int(std::max<std::int64_t>(clipped.top, 64 * std::int64_t(by))), clipped.right,
                    int(std::min<std::int64_t>(clipped.bottom, 64 * (std::int64_t(by) + bandRows))));
    if (deriveFourBytes(band, rect, out, stride, format, streaming))
      continue;
    for (int e = 0; e < format.count; ++e) {
      const ChannelId id = format.channels[e].id;
      if (id > ChannelIds::None && id < SlotCount && present.contains(id))
        refresh(band, id);
    }
    if (!getFourBytes(band, rect, out, stride, format))
      readTiles(*this, band, rect, out, stride, format, present, opaque);
  }
  if (streaming)
    _mm_sfence();
}

// Four 8-bit channels the level holds into 4-byte pixels (the screen's
// formats): each tile row interleaved by the kernel, a constant tile read
// as a row of its value. False, with nothing written, for other formats or
// without the kernel.
bool DataPyramid::Level::getFourBytes(const Rect& clipped, const Rect& rect, unsigned char* out, std::ptrdiff_t stride,
                                      const PixelFormat& format)
{
  // The same decision as getData's, which fences.
  const bool streaming = streamsPast(rect.intersected(this->rect()), format.pixelSize);
  if (cpuSimdLevel() == 0 || format.count != 4 || format.pixelSize != 4)
    return false;
  DataChannel::ptr_t channels[4];
  for (int e = 0; e < 4; ++e) {
    const ChannelId id = format.channels[e].id;
    if (format.channels[e].type != ElementTypes::UInt8 || id <= ChannelIds::None || id >= SlotCount ||
        format.offsets[e] != e)
      return false;
    if (channelType(id) != ElementTypes::UInt8)
      return false;
  }
  const TileRange range(clipped, tilesPerRow_, tilesPerColumn_);
  std::uint8_t constant[4][64];
  DataChannel::TileReadOnly readers[4] = {DataChannel::TileReadOnly(nullptr), DataChannel::TileReadOnly(nullptr),
                                          DataChannel::TileReadOnly(nullptr), DataChannel::TileReadOnly(nullptr)};
  for (int ty = range.y0; ty < range.y1; ++ty)
    for (int tx = range.x0; tx < range.x1; ++tx) {
      const Rect t = Rect(64 * tx, 64 * ty, 64 * tx + 64, 64 * ty + 64).intersected(clipped);
      if (t.isEmpty())
        continue;
      // Let go of the last tile's channels first: a rebuild of a held
      // channel would copy it.
      for (int e = 0; e < 4; ++e) {
        readers[e].attach(nullptr);
        channels[e].reset();
      }
      bool uniform[4];
      for (int e = 0; e < 4; ++e) {
        // The channel as a reader after this refresh sees it (a rebuild
        // since writes into a copy).
        channels[e] = channel(t, format.channels[e].id);
        const int n = channels[e]->tileNumber(tx, ty);
        uniform[e] = channels[e]->isTileUniform(n);
        if (uniform[e]) {
          channels[e]->tileUniformValue(n, constant[e]);
          std::memset(constant[e], constant[e][0], sizeof constant[e]);
          readers[e].attach(nullptr);
        } else {
          readers[e].attach(channels[e].get());
          readers[e].switchTo(n);
          if (!readers[e].data()) {
            uniform[e] = true;
            std::memset(constant[e], 0, sizeof constant[e]);
          }
        }
      }
      for (int y = t.top; y < t.bottom; ++y) {
        const std::uint8_t* rows[4];
        for (int e = 0; e < 4; ++e)
          rows[e] = uniform[e] ? constant[e] : readers[e].data() + channels[e]->elementOffset(t.left, y);
        std::uint8_t* dst = out + std::ptrdiff_t(y - rect.top) * stride + std::ptrdiff_t(t.left - rect.left) * 4;
        for (int i = interleave4U8Simd(t.width(), dst, rows, streaming); i < t.width(); ++i)
          for (int e = 0; e < 4; ++e)
            dst[4 * i + e] = rows[e][i];
      }
    }
  return true;
}

bool DataPyramid::Level::deriveFourBytes(const Rect& band, const Rect& rect, unsigned char* out,
                                         std::ptrdiff_t stride, const PixelFormat& format, bool streaming)
{
  // On several threads the band's tiles are derived on the pool channel by
  // channel instead.
  if (cpuSimdLevel() == 0 || format.count != 4 || format.pixelSize != 4 || tileWorkerCount() != 1)
    return false;
  ChannelId ids[4];
  std::uint32_t bits = 0;
  for (int e = 0; e < 4; ++e) {
    ids[e] = format.channels[e].id;
    if (format.channels[e].type != ElementTypes::UInt8 || ids[e] <= ChannelIds::None || ids[e] >= SlotCount ||
        format.offsets[e] != e || (bits & (1u << ids[e])) || channelType(ids[e]) != ElementTypes::UInt8)
      return false;
    bits |= 1u << ids[e];
  }
  DataPyramid& pyramid = *owner_;
  int active;
  {
    std::lock_guard<std::mutex> lock(pyramid.mutex_);
    active = pyramid.activeLevel_;
  }
  // From the active level only: a derived source would be derived for the
  // four channels first and read back after, where channel by channel it is
  // read while it is still in the cache.
  if (index_ != active + 1)
    return false;
  Level& source = pyramid.levels_[std::size_t(index_ - 1)];
  const TileRange range(band, tilesPerRow_, tilesPerColumn_);
  const Rect whole = Rect(64 * range.x0, 64 * range.y0, 64 * range.x1, 64 * range.y1).intersected(this->rect());
  const Rect sourceWhole = sourceRectOf(whole, true).intersected(source.rect());
  for (ChannelId id : ids)
    source.refresh(sourceWhole, id); // only trims its stale region

  DataChannel::ptr_t from[4];
  std::uint64_t marks;
  {
    std::lock_guard<std::mutex> lock(pyramid.mutex_);
    if (pyramid.activeLevel_ != active || pyramid.palette_ || !pyramid.smoothing_)
      return false;
    marks = pyramid.marks_;
    // Tiles current already in some channel are read, not derived again.
    for (int ty = range.y0; ty < range.y1; ++ty)
      for (int tx = range.x0; tx < range.x1; ++tx)
        if (validTiles_[std::size_t(ty) * std::size_t(tilesPerRow_) + std::size_t(tx)] & bits)
          return false;
    for (int e = 0; e < 4; ++e) {
      from[e] = source.slot(ids[e]);
      if (!from[e] || !slot(ids[e]))
        return false;
    }
  }

  // The band's tiles of each channel, derived into a channel of their own
  // and moved into the level at the end, as the pool's derivation does.
  const int across = range.x1 - range.x0, down = range.y1 - range.y0;
  DataChannel::ptr_t parts[4];
  for (DataChannel::ptr_t& part : parts)
    part = new DataChannel(QSize(64 * across, 64 * down), ElementTypes::UInt8);
  std::vector<int> later; // tiles left to the plain halving, read once they are in
  {
    // Which tiles go through the fused kernel: whole tiles of data only;
    // edges, constant source tiles and tiles the band shows in part take
    // the plain halving.
    struct Planned
    {
      int tx, ty;
      Rect dst; // the tile, clipped to the level
      bool fused;
      int n[4][4]; // source tile of each channel and quarter
    };
    std::vector<Planned> plan;
    plan.reserve(std::size_t(across) * std::size_t(down));
    // The source channels are held by walks for the band: the plan reads
    // their tiles' states and the halving their elements with no slot lock
    // or pin per tile.
    DataChannel::TileWalk sources[4];
    for (int e = 0; e < 4; ++e)
      sources[e].open(from[e].get());
    for (int ty = range.y0; ty < range.y1; ++ty) {
      for (int e = 0; e < 4; ++e)
        from[e]->touchTiles(2 * range.x0, 2 * ty, 2 * across, 2);
      for (int tx = range.x0; tx < range.x1; ++tx) {
        const Rect dst(64 * tx, 64 * ty, std::min(64 * tx + 64, width()), std::min(64 * ty + 64, height()));
        const Rect src = sourceRectOf(dst, true).intersected(source.rect());
        Planned p{tx, ty, dst, dst.width() == 64 && dst.height() == 64 && src.width() == 128 && src.height() == 128 &&
                            band.intersected(dst) == dst,
                  {}};
        for (int e = 0; e < 4 && p.fused; ++e)
          for (int q = 0; q < 4 && p.fused; ++q) {
            p.n[e][q] = from[e]->tileNumber(2 * tx + (q & 1), 2 * ty + (q >> 1));
            p.fused = sources[e].tile(p.n[e][q])->storedState() == DataChannel::StateData;
          }
        plan.push_back(p);
      }
    }

    // The parts are written through walks of their own (the plain halving
    // below writes other tiles of them through walks of its own).
    DataChannel::TileWalk written[4];
    for (int e = 0; e < 4; ++e)
      written[e].openWriting(parts[e].get());
    DataChannel::TileReadWrite writers[4] = {
      DataChannel::TileReadWrite(written[0], -1, DataChannel::QuickTest, DataChannel::Access::Overwrite),
      DataChannel::TileReadWrite(written[1], -1, DataChannel::QuickTest, DataChannel::Access::Overwrite),
      DataChannel::TileReadWrite(written[2], -1, DataChannel::QuickTest, DataChannel::Access::Overwrite),
      DataChannel::TileReadWrite(written[3], -1, DataChannel::QuickTest, DataChannel::Access::Overwrite)};
    // Two sets of sixteen source blocks: the tile being halved and the next
    // one, fetched meanwhile.
    const std::uint8_t* held[2][16] = {};
    const auto open = [&](int set, const Planned& p) {
      for (int e = 0; e < 4; ++e)
        for (int q = 0; q < 4; ++q)
          held[set][4 * e + q] = sources[e].tile(p.n[e][q])->data();
    };
    // Source blocks of one half of a tile: left and right of each channel.
    const auto blocks = [&](int set, int half, const std::uint8_t* lefts[4], const std::uint8_t* rights[4]) {
      for (int e = 0; e < 4; ++e) {
        lefts[e] = held[set][4 * e + 2 * half];
        rights[e] = held[set][4 * e + 2 * half + 1];
      }
    };
    int current = 0;
    bool opened = false; // the current set holds this tile's sources already
    for (std::size_t i = 0; i < plan.size(); ++i) {
      const Planned& p = plan[i];
      const Rect& dst = p.dst;
      if (!p.fused) {
        const Rect src = sourceRectOf(dst, true).intersected(source.rect());
        for (int e = 0; e < 4; ++e)
          downsampleIntoPart(*parts[e], *from[e], dst, src, true, range.x0, range.y0, streaming);
        later.push_back(p.ty * tilesPerRow_ + p.tx);
        opened = false;
        continue;
      }
      if (!opened)
        open(current, p);
      const bool next = i + 1 < plan.size() && plan[i + 1].fused;
      if (next)
        open(current ^ 1, plan[i + 1]);
      const int partTile = (p.ty - range.y0) * across + (p.tx - range.x0);
      for (int e = 0; e < 4; ++e)
        writers[e].switchTo(partTile);
      // The upper half from the upper source tiles, then the lower half;
      // finishing a tile reads its first and last rows back.
      for (int half = 0; half < 2; ++half) {
        const int row = 32 * half;
        std::uint8_t* tiles[4];
        const std::uint8_t* lefts[4];
        const std::uint8_t* rights[4];
        for (int e = 0; e < 4; ++e)
          tiles[e] = writers[e].data() + 64 * row;
        blocks(current, half, lefts, rights);
        const std::uint8_t* ahead[8];
        const bool fetch = half == 0 || next;
        if (fetch)
          blocks(half == 0 ? current : current ^ 1, half ^ 1, ahead, ahead + 4);
        halveInterleave4U8Simd(32, tiles, lefts, rights, fetch ? ahead : nullptr,
                               out + std::ptrdiff_t(dst.top + row - rect.top) * stride +
                                 std::ptrdiff_t(dst.left - rect.left) * 4,
                               stride, streaming, streaming ? std::max(0, 1 - row) : 0, streaming ? 63 - row : 0);
      }
      current ^= next ? 1 : 0;
      opened = next;
    }
    // The parts' last tiles are finished before their walks close.
    for (DataChannel::TileReadWrite& writer : writers)
      writer.finish();
    for (int e = 0; e < 4; ++e) {
      written[e].close();
      sources[e].close();
    }
  }
  // Streamed tiles are ordered before the level hands them out.
  if (streaming)
    _mm_sfence();

  {
    std::lock_guard<std::mutex> lock(pyramid.mutex_);
    if (pyramid.activeLevel_ != active || pyramid.marks_ != marks)
      return false; // an edit overtook the band: it is read afresh
    lockSlots();
    for (ChannelId id : ids)
      if (slots_[id]->refCount() >= 2)
        slots_[id] = new DataChannel(*slots_[id]);
    for (int e = 0; e < 4; ++e)
      for (int ty = range.y0; ty < range.y1; ++ty)
        slots_[ids[e]]->swapTiles(ty * tilesPerRow_ + range.x0, *parts[e], (ty - range.y0) * across, across);
    unlockSlots();
    for (int ty = range.y0; ty < range.y1; ++ty)
      for (int tx = range.x0; tx < range.x1; ++tx)
        validTiles_[std::size_t(ty) * std::size_t(tilesPerRow_) + std::size_t(tx)] |= bits;
    staleRegion_.subtract(widened(band));
  }
  for (const int t : later) {
    const int tx = t % tilesPerRow_, ty = t / tilesPerRow_;
    getFourBytes(Rect(64 * tx, 64 * ty, 64 * tx + 64, 64 * ty + 64).intersected(band), rect, out, stride, format);
  }
  return true;
}

void DataPyramid::Level::getChannelData(const Rect& rect, void* buffer, std::ptrdiff_t stride,
                                        const DataPalette& palette)
{
  const Rect clipped = rect.intersected(this->rect());
  if (clipped.isEmpty())
    return;
  if (stride == 0)
    stride = std::ptrdiff_t(rect.width()) * 4;
  auto* out = static_cast<unsigned char*>(buffer);
  const TileRange range(clipped, tilesPerRow_, tilesPerColumn_);
  for (int ty = range.y0; ty < range.y1; ++ty)
    for (int tx = range.x0; tx < range.x1; ++tx) {
      const Rect t = Rect(64 * tx, 64 * ty, 64 * tx + 64, 64 * ty + 64).intersected(clipped);
      if (t.isEmpty())
        continue;
      const DataChannel::ptr_t channel = this->channel(t, ChannelIds::Indexed);
      if (!channel || channel->elementSize() != 1)
        continue;
      unsigned char* dst = out + std::ptrdiff_t(t.top - rect.top) * stride + std::ptrdiff_t(t.left - rect.left) * 4;
      const int n = channel->tileNumber(tx, ty);
      if (channel->isTileUniform(n)) {
        std::uint8_t index = 0;
        channel->tileUniformValue(n, &index);
        fillPixelRect(dst, &palette.entries[index], 4, t.width(), t.height(), stride);
        continue;
      }
      const DataChannel::TileReadOnly reader(channel.get(), n);
      if (!reader.data())
        continue;
      for (int y = t.top; y < t.bottom; ++y) {
        const unsigned char* row = reader.data() + channel->elementOffset(t.left, y);
        auto* colours = reinterpret_cast<std::uint32_t*>(dst + std::ptrdiff_t(y - t.top) * stride);
        for (int x = 0; x < t.width(); ++x)
          std::memcpy(colours + x, &palette.entries[row[x]], 4);
      }
    }
}

int DataPyramid::Level::tileOf(DataChannel::TileReadOnly* cursors, const PixelFormat& format, const Rect& rect,
                               int tileNumber)
{
  int count = 0;
  int k = 0;
  const Rect clipped = rect.intersected(this->rect());
  for (int e = 0; e < format.count; ++e) {
    const ChannelId id = format.channels[e].id;
    if (id == ChannelIds::None) {
      ++count;
      continue;
    }
    if (!clipped.isEmpty())
      refresh(clipped, id);
    DataChannel::ptr_t channel;
    {
      std::lock_guard<std::mutex> lock(owner_->mutex_);
      channel = slot(id);
    }
    // The uniform test first: it may swap a proved tile for the pool's.
    const bool constant = channel && tileNumber >= 0 && tileNumber < channel->tileCount() &&
                          channel->isTileUniform(tileNumber);
    cursors[k] = DataChannel::TileReadOnly(channel.get(), channel ? tileNumber : -1);
    ++k;
    if (constant)
      ++count;
  }
  return count;
}

} // namespace DataStorage
} // namespace Orbel
