#include "datastorage/DataPyramid.h"

#include "datastorage/ConvertSamples.h"
#include "datastorage/DataStorageLog.h"
#include "datastorage/PixelPlane.h"
#include "datastorage/RectPlacement.h"
#include "datastorage/TileWorkers.h"

#include <QtGlobal>

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <limits>

namespace Orbel {
namespace DataStorage {

namespace {

using Rect = DataPyramid::Rect;

std::atomic<unsigned> g_transactionCounter{0};

// The larger tile count of a size, in 64 bits so that no width overflows.
std::int64_t tileCountOf(const QSize& size)
{
  return std::max((std::int64_t(size.width()) + 63) / 64, (std::int64_t(size.height()) + 63) / 64);
}

// The size a pyramid is built with: 64 x 64 when nothing fits a tile.
QSize pyramidSize(const QSize& size)
{
  return tileCountOf(size) <= 0 ? QSize(64, 64) : size;
}

// What the constructors build: 64 x 64 for a side below 1.
QSize constructorSize(const QSize& size)
{
  return size.width() < 1 || size.height() < 1 ? QSize(64, 64) : size;
}

} // namespace

QSize halvedLevelSize(const QSize& size)
{
  return QSize(std::max(1, int((std::int64_t(size.width()) + 1) / 2)),
               std::max(1, int((std::int64_t(size.height()) + 1) / 2)));
}

int pyramidLevelCount(const QSize& size)
{
  std::int64_t c = tileCountOf(size);
  if (c <= 0)
    return 0;
  if (c == 1)
    return 1;
  int n = 1;
  for (;;) {
    ++n;
    if (c <= 2)
      return n;
    c = (c + 1) / 2;
  }
}

// ---------------------------------------------------------------------------
// The pyramid
// ---------------------------------------------------------------------------

int DataPyramid::transactionCounter()
{
  return int(g_transactionCounter.load(std::memory_order_relaxed));
}

void DataPyramid::setTransactionCounter(int value)
{
  g_transactionCounter.store(unsigned(value), std::memory_order_relaxed);
}

int DataPyramid::nextTransaction()
{
  // Unsigned, so that the step from the largest int to the most negative is
  // defined; -1 is followed by 1, so 0 is never handed out.
  unsigned old = g_transactionCounter.load(std::memory_order_relaxed);
  unsigned next;
  do
    next = old == ~0u ? 1u : old + 1u;
  while (!g_transactionCounter.compare_exchange_weak(old, next, std::memory_order_relaxed));
  return int(next);
}

DataPyramid::DataPyramid() = default;

DataPyramid::DataPyramid(const PixelPlane& plane)
{
  const PixelFormat format = plane.pixelFormat(ChannelSets::ColorAndExtra);
  // A plane without area has nothing to share: its channels could not
  // stand for a 64 x 64 level.
  const bool share = plane.width() >= 1 && plane.height() >= 1;
  create(constructorSize(plane.size()), format, plane.palette(), plane.profile(), share);
  if (!share)
    return;
  Level& level0 = levels_.front();
  level0.lockSlots();
  for (int i = 0; i < format.count; ++i) {
    const ChannelId id = format.channels[i].id;
    if (id != ChannelIds::None)
      level0.slots_[id] = plane.sharedChannel(id);
  }
  level0.unlockSlots();
}

DataPyramid::DataPyramid(const PalettePtr& palette, const QSize& size, const ProfilePtr& profile)
  : smoothing_(0)
{
  const PixelFormat::Pair pairs[] = {{ChannelIds::Indexed, ElementTypes::UInt8}, {-1, 0}};
  create(constructorSize(size), PixelFormat(pairs), palette, profile, false);
}

DataPyramid::DataPyramid(ChannelSet set, ElementType type, const QSize& size, const ProfilePtr& profile)
{
  create(constructorSize(size), PixelFormat(set, type), PalettePtr(), profile, false);
}

DataPyramid::DataPyramid(const PixelFormat& format, const QSize& size, const ProfilePtr& profile)
{
  create(constructorSize(size), format, PalettePtr(), profile, false);
}

DataPyramid::DataPyramid(const DataPyramid& other)
  : QObject(), activeLevel_(other.activeLevel_), palette_(other.palette_), profile_(other.profile_),
    smoothing_(other.smoothing_)
{
  levels_.reserve(other.levels_.size());
  for (const Level& level : other.levels_) {
    levels_.emplace_back(level);
    levels_.back().owner_ = this;
  }
  updatedRegion_.reset(level0Rect());
}

DataPyramid::~DataPyramid()
{
  profile_.reset();
  palette_.reset();
  levels_.clear();
}

void DataPyramid::create(const QSize& requested, const PixelFormat& format, const PalettePtr& palette,
                         const ProfilePtr& profile, bool shareLevel0)
{
  bool typed = false;
  ElementType first = ElementTypes::Invalid;
  for (int i = 0; i < format.count; ++i) {
    const ChannelId id = format.channels[i].id;
    const ElementType type = format.channels[i].type;
    if (id == ChannelIds::None)
      continue;
    if (id < ChannelIds::Gray || id > ChannelIds::Extra)
      qFatal("Unsupported ChannelId: %d\n", id);
    if (id == ChannelIds::Indexed && !palette)
      qFatal("For indexed mode, palette must be defined\n");
    if (id != ChannelIds::Indexed && palette)
      qFatal("Unsupported ChannelId: %d with palette\n", id);
    if (type >= 0)
      qFatal("Unsupported ChannelType: %d\n", type);
    if (!typed) {
      if (palette && type != ElementTypes::UInt8)
        qFatal("Palette supported only 8bit channel type\n");
      first = type;
      typed = true;
    } else if (type != first) {
      qFatal("Expected ChannelType: %d\n", first);
    }
  }

  palette_ = palette;
  profile_ = profile;

  QSize size = pyramidSize(requested);
  const int count = std::max(1, pyramidLevelCount(size));
  levels_.resize(std::size_t(count));
  for (int j = 0; j < count; ++j) {
    levels_[std::size_t(j)].init(this, j, size, format, j == 0 && shareLevel0);
    size = halvedLevelSize(size);
  }
}

QSize DataPyramid::size() const
{
  return levels_.empty() ? QSize(0, 0) : levels_.front().size_;
}

Rect DataPyramid::level0Rect() const
{
  const QSize s = size();
  return Rect(0, 0, s.width(), s.height());
}

int DataPyramid::activeLevel() const
{
  std::lock_guard<std::mutex> lock(mutex_);
  return activeLevel_;
}

bool DataPyramid::compatible(const QSize& size, ElementType type, ChannelSet set, bool hasPalette) const
{
  if (levels_.empty() || pyramidSize(size) != this->size())
    return false;
  const Level& level0 = levels_.front();
  return type == level0.channelType(ChannelIds::None) && set == level0.channels(ChannelSets::ColorAndExtra) &&
         hasPalette == bool(palette_);
}

void DataPyramid::activateLevel0Locked()
{
  levels_[std::size_t(activeLevel_)].resetValidLocked(false);
  activeLevel_ = 0;
  levels_.front().resetValidLocked(true);
}

void DataPyramid::setPlane(const PixelPlane& plane)
{
  if (!compatible(plane.size(), plane.colorChannelType(), plane.channels(ChannelSets::All), bool(plane.palette()))) {
    DataPyramid rebuilt(plane);
    swap(rebuilt);
    return;
  }
  RectList changed;
  {
    std::lock_guard<std::mutex> lock(mutex_);
    Level& level0 = levels_.front();
    if (profile_.get() == plane.profile().get()) {
      changed.merge(level0.staleRegion_);
      const ChannelSet set = level0.channels(ChannelSets::ColorAndExtra);
      for (ChannelId id = set.first(); id != -1; id = set.next(id)) {
        const DataChannel::ptr_t mine = level0.slot(id);
        const DataChannel::ptr_t theirs = plane.sharedChannel(id);
        if (mine && theirs)
          mine->collectDifferences(*theirs, changed);
      }
    } else {
      changed.reset(level0Rect());
    }
    updatedRegion_.merge(changed);
    if (activeLevel_ != 0)
      activateLevel0Locked();
  }
  updateFromPlane(plane, changed);
}

void DataPyramid::updateFromPlane(const PixelPlane& plane, const RectList& region)
{
  if (levels_.empty())
    return;
  // The channels replaced are dropped after the lock, each on a tile worker
  // of its own: the last reference to one frees every tile of the old
  // picture, which neither readers waiting on the lock nor the other
  // channels need wait for.
  DataChannel::ptr_t replaced[Level::SlotCount];
  unsigned count = 0;
  {
    std::lock_guard<std::mutex> lock(mutex_);
    const ChannelSet set = levels_.front().channels(ChannelSets::ColorAndExtra);
    Level& active = levels_[std::size_t(activeLevel_)];
    active.lockSlots();
    for (ChannelId id = set.first(); id != -1; id = set.next(id)) {
      // A plane without the id keeps the level's channel: an empty slot
      // would break the pyramid's channel set.
      DataChannel::ptr_t channel = plane.sharedChannel(id);
      if (channel) {
        replaced[count++] = std::move(active.slots_[id]);
        active.slots_[id] = std::move(channel);
      }
    }
    active.unlockSlots();
    // One pass marks every channel: marking clears whole tile words.
    if (!set.isEmpty())
      for (const Rect& r : region.rects)
        active.markUpdatedLocked(r, set.first());
  }
  // A level of a few tiles is not worth the hand-over.
  const bool large = count > 1 && replaced[0] && replaced[0]->tileCount() >= 64;
  forEachOnTileWorkers(count, large, [&replaced](unsigned i) { replaced[i].reset(); });
  signalTakeOver(plane.profile(), plane.palette());
}

void DataPyramid::signalTakeOver(const ProfilePtr& profile, const PalettePtr& palette)
{
  // Rebuilds on readers' threads choose averaging or picking by the
  // palette: it changes under the lock.
  if (profile.get() != profile_.get()) {
    profile_ = profile;
    {
      std::lock_guard<std::mutex> lock(mutex_);
      palette_ = palette;
    }
    emit ProfileChanged(nextTransaction());
  } else if (!palette_ || palette_.get() == palette.get() || (palette && *palette_ == *palette)) {
    if (updatedRegion_.isEmpty())
      return;
    emit Updated(nextTransaction());
  } else {
    {
      std::lock_guard<std::mutex> lock(mutex_);
      palette_ = palette;
    }
    emit PaletteChanged(nextTransaction());
  }
  updatedRegion_ = RectList();
}

void DataPyramid::assign(const DataPyramid& other)
{
  if (&other == this)
    return;
  // A source whose active level is not 0 would have its change region
  // applied to the wrong level: such sources are rebuilt from.
  const bool otherHasLevels = !other.levels_.empty();
  const bool fits = otherHasLevels && other.activeLevel_ == 0 && levels_.size() == other.levels_.size() &&
                    compatible(other.size(), other.levels_.front().channelType(ChannelIds::None),
                               other.levels_.front().channels(ChannelSets::ColorAndExtra), bool(other.palette_));
  if (!fits) {
    DataPyramid rebuilt(other);
    swap(rebuilt);
    return;
  }

  DataPyramid& source = const_cast<DataPyramid&>(other); // refreshing only brings its caches up to date
  Level& mine = levels_.front();
  Level& theirs = source.levels_.front();
  const ChannelSet set = mine.channels(ChannelSets::ColorAndExtra);
  RectList changed;
  {
    std::scoped_lock lock(mutex_, source.mutex_);
    if (profile_.get() == other.profile_.get() && smoothing_ == other.smoothing_) {
      changed.merge(mine.staleRegion_);
      for (ChannelId id = set.first(); id != -1; id = set.next(id)) {
        const DataChannel::ptr_t a = mine.slot(id);
        const DataChannel::ptr_t b = theirs.slot(id);
        if (a && b)
          a->collectDifferences(*b, changed);
      }
    } else {
      changed.reset(mine.rect());
    }
    updatedRegion_.merge(changed);
    if (activeLevel_ != 0)
      activateLevel0Locked();
    smoothing_ = other.smoothing_;
  }

  for (ChannelId id = set.first(); id != -1; id = set.next(id)) {
    for (const Rect& r : changed.rects)
      theirs.refresh(r, id);
    std::lock_guard<std::mutex> lock(mutex_);
    DataChannel::ptr_t channel = theirs.slot(id);
    mine.lockSlots();
    if (channel)
      mine.slots_[id] = std::move(channel);
    mine.unlockSlots();
    if (id == set.first())
      for (const Rect& r : changed.rects)
        mine.markUpdatedLocked(r, id);
  }
  signalTakeOver(other.profile_, other.palette_);
}

void DataPyramid::swap(DataPyramid& other)
{
  if (&other == this)
    return;
  {
    std::scoped_lock lock(mutex_, other.mutex_);
    std::swap(activeLevel_, other.activeLevel_);
    levels_.swap(other.levels_);
    palette_.swap(other.palette_);
    profile_.swap(other.profile_);
    std::swap(smoothing_, other.smoothing_);
    for (Level& level : levels_)
      level.owner_ = this;
    for (Level& level : other.levels_)
      level.owner_ = &other;
  }
  const int transaction = nextTransaction();
  for (DataPyramid* p : {this, &other}) {
    p->updatedRegion_.reset(p->level0Rect());
    emit p->Recreated(transaction);
    p->updatedRegion_ = RectList();
  }
}

DataChannel* DataPyramid::editChannelLocked(const Rect& rect, ChannelId id)
{
  if (levels_.empty() || id < 0 || id >= Level::SlotCount)
    return nullptr;
  Level& active = levels_[std::size_t(activeLevel_)];
  const Rect r = rect.intersected(active.rect());
  if (r.isEmpty())
    return nullptr;
  // The active level is always current: its refresh only trims the stale
  // region.
  active.staleRegion_.subtract(Rect(r.left & ~63, r.top & ~63, (r.right + 63) & ~63, (r.bottom + 63) & ~63));
  active.markUpdatedLocked(r, id);
  active.lockSlots();
  DataChannel::ptr_t& slot = active.slots_[id];
  if (slot && slot->refCount() > 1)
    slot = new DataChannel(*slot);
  DataChannel* channel = slot.get();
  active.unlockSlots();
  return channel;
}

void DataPyramid::copyChannelRect(const DataChannel& source, ChannelId id, const Rect& from, const Rect& to)
{
  // Marked and written in one hold of the lock: a reader deriving a tile
  // in between would take the old pixels as current.
  std::lock_guard<std::mutex> lock(mutex_);
  if (DataChannel* channel = editChannelLocked(to, id))
    channel->copyFrom(source, from, Point(to.left, to.top));
}

void DataPyramid::setData(const PixelPlane& plane, ChannelSet set, const Rect& source, const Point& to)
{
  if (levels_.empty())
    return;
  const Level& level0 = levels_.front();
  const Rect activeRect = levels_[std::size_t(activeLevel_)].rect();
  const ElementType type = level0.channelType(ChannelIds::None);
  const Rect whole(0, 0, plane.width(), plane.height());
  const QSize activeSize(activeRect.width(), activeRect.height());
  if (source == whole && to == Point(0, 0) && plane.size() == activeSize && type != 0 &&
      type == plane.colorChannelType() && profile_.get() == plane.profile().get() &&
      bool(palette_) == bool(plane.palette()) && set == plane.channels(ChannelSets::All) &&
      set == level0.channels(ChannelSets::ColorAndExtra)) {
    RectList region;
    region.add(source);
    updateFromPlane(plane, region);
    return;
  }
  // Only what lands inside the level and comes from inside the plane is
  // written and marked.
  const RectPlacement place = placeRect(source, std::int64_t(to.x) - source.left,
                                        std::int64_t(to.y) - source.top, whole, activeRect);
  if (place.isEmpty())
    return;
  for (ChannelId id = set.first(); id != -1; id = set.next(id)) {
    if (id >= Level::SlotCount || !level0.hasChannel(id))
      continue;
    const DataChannel::ptr_t channel = plane.sharedChannel(id);
    if (channel)
      copyChannelRect(*channel, id, place.from, place.to);
  }
}

bool DataPyramid::acceptsChannel(ChannelId id) const
{
  return !levels_.empty() && id >= 0 && id < Level::SlotCount && levels_.front().hasChannel(id);
}

bool DataPyramid::canShareChannel(const DataChannel& channel) const
{
  const Rect activeRect = levels_[std::size_t(activeLevel_)].rect();
  const ElementType type = levels_.front().channelType(ChannelIds::None);
  return channel.size() == QSize(activeRect.width(), activeRect.height()) && channel.type() == type && type != 0;
}

void DataPyramid::setChannel(const DataChannel& channel, ChannelId id, const Rect& source, const Point& to)
{
  if (!acceptsChannel(id))
    return;
  if (Point(source.left, source.top) == to && canShareChannel(channel)) {
    RectList region;
    region.add(source);
    setChannelShared(id, channel, region);
    return;
  }
  const RectPlacement place = placeRect(source, std::int64_t(to.x) - source.left, std::int64_t(to.y) - source.top,
                                        Rect(0, 0, channel.width(), channel.height()),
                                        levels_[std::size_t(activeLevel_)].rect());
  if (!place.isEmpty())
    copyChannelRect(channel, id, place.from, place.to);
}

bool DataPyramid::shareChannelRegions(const DataChannel& channel, ChannelId id, const RectList& regions,
                                      const Point& offset)
{
  if (!acceptsChannel(id))
    return true;
  if (offset == Point(0, 0) && canShareChannel(channel)) {
    setChannelShared(id, channel, regions);
    return true;
  }
  return false;
}

void DataPyramid::setChannelRegions(const DataChannel& channel, ChannelId id, const RectList& regions,
                                    const Point& offset)
{
  if (shareChannelRegions(channel, id, regions, offset))
    return;
  const Rect channelRect(0, 0, channel.width(), channel.height());
  const Rect activeRect = levels_[std::size_t(activeLevel_)].rect();
  for (const Rect& r : regions.rects) {
    const RectPlacement place = placeRect(r, offset.x, offset.y, channelRect, activeRect);
    if (!place.isEmpty())
      copyChannelRect(channel, id, place.from, place.to);
  }
}

void DataPyramid::setChannelRegions2(const RectList& regions, const DataChannel& channel, ChannelId id,
                                     const Point& offset)
{
  if (shareChannelRegions(channel, id, regions, offset))
    return;
  // The list in destination coordinates: each from the offset back.
  const Rect channelRect(0, 0, channel.width(), channel.height());
  const Rect activeRect = levels_[std::size_t(activeLevel_)].rect();
  for (const Rect& r : regions.rects) {
    const RectPlacement place =
      placeRect(r, -std::int64_t(offset.x), -std::int64_t(offset.y), activeRect, channelRect);
    if (!place.isEmpty())
      copyChannelRect(channel, id, place.to, place.from);
  }
}

void DataPyramid::fillRegions(const RectList& regions, const void* pixel, const PixelFormat& format)
{
  if (levels_.empty())
    return;
  const Level& level0 = levels_.front();
  const Rect activeRect = levels_[std::size_t(activeLevel_)].rect();
  if (activeRect.isEmpty())
    return;
  for (int i = 0; i < format.count; ++i) {
    const ChannelId id = format.channels[i].id;
    if (id == ChannelIds::None || id >= Level::SlotCount || !level0.hasChannel(id))
      continue;
    // One value per entry, in the channel's element type.
    alignas(8) unsigned char value[16] = {};
    const void* fillValue = nullptr;
    if (pixel) {
      const auto* sample = static_cast<const unsigned char*>(pixel) + format.offsets[i];
      const ElementType channelType = level0.channelType(id);
      if (!ConvertSamples(value, sample, channelType, format.channels[i].type, 1))
        continue;
      fillValue = value;
    }
    for (const Rect& r : regions.rects) {
      const Rect dst = r.intersected(activeRect);
      if (dst.isEmpty())
        continue;
      std::lock_guard<std::mutex> lock(mutex_);
      if (DataChannel* channel = editChannelLocked(dst, id))
        channel->fill(dst, fillValue);
    }
  }
}

void DataPyramid::setChannelShared(ChannelId id, const DataChannel& channel, const RectList& regions)
{
  if (levels_.empty() || id < 0 || id >= Level::SlotCount)
    return;
  {
    std::lock_guard<std::mutex> lock(mutex_);
    Level& active = levels_[std::size_t(activeLevel_)];
    DataChannel::ptr_t copy(new DataChannel(channel));
    active.lockSlots();
    active.slots_[id].swap(copy);
    active.unlockSlots();
    for (const Rect& r : regions.rects)
      active.markUpdatedLocked(r, id);
  }
  flushUpdated();
}

void DataPyramid::flushUpdated()
{
  if (updatedRegion_.isEmpty())
    return;
  emit Updated(nextTransaction());
  updatedRegion_ = RectList();
}

void DataPyramid::setProfile(const ProfilePtr& profile)
{
  if (profile.get() == profile_.get())
    return;
  profile_ = profile;
  emit ProfileChanged(nextTransaction());
  updatedRegion_ = RectList();
}

void DataPyramid::setActiveLevel(int level, bool refresh)
{
  if (level == activeLevel_)
    return;
  if (level < 0 || level >= levelCount()) {
    qCCritical(dsLogCategory(), "Pyramid level %d does not exist (%d levels)", level, levelCount());
    return;
  }
  if (refresh) {
    Level& next = levels_[std::size_t(level)];
    const ChannelSet set = levels_.front().channels(ChannelSets::ColorAndExtra);
    for (ChannelId id = set.first(); id != -1; id = set.next(id))
      next.refresh(next.rect(), id);
  }
  {
    std::lock_guard<std::mutex> lock(mutex_);
    levels_[std::size_t(activeLevel_)].resetValidLocked(false);
    activeLevel_ = level;
    levels_[std::size_t(level)].resetValidLocked(true);
    if (!refresh)
      for (Level& l : levels_) {
        l.staleRegion_.reset(l.rect());
        if (l.index_ != level)
          l.resetValidLocked(false);
      }
  }
  updatedRegion_.reset(level0Rect());
}

DataChannel::ptr_t DataPyramid::channel(ChannelId id)
{
  if (levels_.empty())
    return DataChannel::ptr_t();
  Level& active = levels_[std::size_t(activeLevel())];
  return active.channel(active.rect(), id);
}

int DataPyramid::levelForZoom(double& zoom) const
{
  return pyramidLevelForZoom(levelCount(), zoom);
}

int pyramidLevelForZoom(int n, double& zoom)
{
  if (n <= 0)
    return 0;
  const double e = double(1e-6f);
  int i = 0;
  while (i < n && !(zoom + e >= std::ldexp(1.0, -i)))
    ++i;
  if (i == 0)
    return 0;
  int result;
  if (i == n)
    result = n - 1;
  else
    result = std::abs(zoom - std::ldexp(1.0, -i)) <= e ? i : i - 1;
  zoom = zoom / std::ldexp(1.0, -result);
  return result;
}

} // namespace DataStorage
} // namespace Orbel
