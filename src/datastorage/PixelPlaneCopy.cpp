// Copies and fills of planes by channel set, and planes made from pyramid
// levels.

#include "datastorage/PixelPlane.h"

#include "datastorage/ConvertSamples.h"
#include "datastorage/RectPlacement.h"
#include "datastorage/TileWorkers.h"

#include <algorithm>
#include <cstdint>
#include <cstring>
#include <utility>
#include <vector>

namespace Orbel {
namespace DataStorage {

namespace {

using Rect = PixelPlane::Rect;
using Point = PixelPlane::Point;

Rect planeRect(const PixelPlane& plane)
{
  return Rect(0, 0, plane.width(), plane.height());
}

Rect channelRect(const DataChannel& channel)
{
  return Rect(0, 0, channel.width(), channel.height());
}

// Clipping applies to rectangles that are not empty; an empty one stays
// empty and is skipped by the callers.
Rect clipped(const Rect& r, const Rect& to)
{
  return r.isEmpty() ? r : r.intersected(to);
}

Point topLeft(const Rect& r)
{
  return Point(r.left, r.top);
}

// Below this many tiles per channel the pool's hand-over costs more than a
// channel's walk over its tile records.
constexpr std::int64_t kTilesForThreads = 64;

std::int64_t tilesUnder(const Rect& r)
{
  if (r.isEmpty())
    return 0;
  const std::int64_t side = DataChannel::TileSize;
  return (std::int64_t(r.right) - r.left + side - 1) / side * ((std::int64_t(r.bottom) - r.top + side - 1) / side);
}

// The fill value of one id: the sample of the entry the format names for
// it, converted to the channel's type. False when nothing can be filled.
struct FillValue
{
  alignas(8) unsigned char bytes[256] = {};
  const void* value = nullptr;

  bool prepare(const void* pixel, const PixelFormat& format, ChannelId id, ElementType channelType)
  {
    value = nullptr;
    if (!pixel)
      return true; // zeros
    const int k = format.indexOf(id);
    if (k < 0)
      return false;
    const auto* sample = static_cast<const unsigned char*>(pixel) + format.offsets[k];
    const ElementType type = format.channels[k].type;
    if (type == channelType) {
      const int size = elementSize(type);
      if (size <= 0 || size > int(sizeof(bytes)))
        return false;
      std::memcpy(bytes, sample, std::size_t(size));
    } else if (!ConvertSamples(bytes, sample, channelType, type, 1)) {
      return false;
    }
    value = bytes;
    return true;
  }
};

// The rectangles a regions record lists for an id: the colour region for
// ids 1 to 12, the id's own for 13 to 16, none otherwise.
const RectList& listFor(const ChannelRegions& record, ChannelId id)
{
  return record.region(id);
}

} // namespace

PixelPlane::PixelPlane(DataPyramid::Level& level)
{
  setGeometry(level.size());
  commonType_ = level.channelType(ChannelIds::None);
  palette_ = level.palette();
  profile_ = level.profile();
  const Rect whole = level.rect();
  for (ChannelId id = 0; id < DataPyramid::Level::SlotCount; ++id) {
    if (!level.hasChannel(id))
      continue;
    DataChannel::ptr_t channel = level.channel(whole, id);
    if (!channel)
      continue;
    slots_[id] = std::move(channel);
    ++channelCount_;
  }
}

PixelPlane& PixelPlane::operator=(DataPyramid::Level& level)
{
  PixelPlane built(level);
  swap(built);
  return *this;
}

bool PixelPlane::tryShareAll(const PixelPlane& source, ChannelSet set, const Rect& rect, const Point& to)
{
  if (rect != planeRect(source) || to != Point(0, 0) || source.size() != size())
    return false;
  const ElementType type = source.commonType();
  if (type == ElementTypes::Invalid || type != commonType())
    return false;
  if (source.profile().get() != profile().get() || bool(source.palette()) != bool(palette()))
    return false;
  if (set != source.channels(ChannelSets::All) || set != channels(ChannelSets::All))
    return false;
  *this = source; // keeps this plane's tag
  return true;
}

bool PixelPlane::tryShareLevel(DataPyramid::Level& level, ChannelSet set, const Rect& rect, const Point& to)
{
  if (rect != level.rect() || to != Point(0, 0) || level.size() != size())
    return false;
  const ElementType type = level.channelType(ChannelIds::None);
  if (type == ElementTypes::Invalid || type != commonType())
    return false;
  if (level.profile().get() != profile().get() || bool(level.palette()) != bool(palette()))
    return false;
  if (set != level.channels(ChannelSets::ColorAndExtra) || set != channels(ChannelSets::All))
    return false;
  *this = level;
  return true;
}

void PixelPlane::copyFrom(const PixelPlane& source, ChannelSet set, const Rect& rect, const Point& to)
{
  if (tryShareAll(source, set, rect, to))
    return;
  // Cut to the source too: the channel copy would do the same.
  const RectPlacement place = placeRect(rect, std::int64_t(to.x) - rect.left, std::int64_t(to.y) - rect.top,
                                        planeRect(source), planeRect(*this));
  if (place.isEmpty() || set.isEmpty())
    return;
  // Counted references: copying within this plane then reads each channel
  // as it was, whatever writableChannel does to the slot.
  DataChannel::ptr_t held[SlotCount];
  DataChannel::CopyPair pairs[SlotCount];
  int count = 0;
  for (ChannelId id = set.first(); id != -1 && count < SlotCount; id = set.next(id)) {
    DataChannel::ptr_t from = source.sharedChannel(id);
    if (!from || !hasChannel(id))
      continue;
    pairs[count] = DataChannel::CopyPair{writableChannel(id), from.get()};
    held[count++] = std::move(from);
  }
  // All channels in one walk: channels filled together keep their tiles
  // side by side, and a walk channel by channel would read and write them
  // with gaps the processor's prefetchers do not follow.
  DataChannel::copyChannelsFrom(pairs, count, place.from, topLeft(place.to));
}

void PixelPlane::copyFromLevel(DataPyramid::Level& level, ChannelSet set, const Rect& rect, const Point& to)
{
  if (tryShareLevel(level, set, rect, to))
    return;
  const RectPlacement place = placeRect(rect, std::int64_t(to.x) - rect.left, std::int64_t(to.y) - rect.top,
                                        level.rect(), planeRect(*this));
  if (place.isEmpty() || set.isEmpty())
    return;
  for (ChannelId id = set.first(); id != -1; id = set.next(id)) {
    if (!hasChannel(id) || !level.hasChannel(id))
      continue;
    const DataChannel::ptr_t from = level.channel(place.from, id);
    if (from)
      writableChannel(id)->copyFrom(*from, place.from, topLeft(place.to));
  }
}

void PixelPlane::copyRegionsFrom(const PixelPlane& source, ChannelSet set, const RectList& regions,
                                 const Point& offset)
{
  if (regions.rects.size() == 1 && offset == Point(0, 0)) {
    const Rect& only = regions.rects.front();
    if (tryShareAll(source, set, only, Point(only.left, only.top)))
      return;
  }
  if (placeRect(regions.bounds(), offset.x, offset.y, kEverywhere, planeRect(*this)).isEmpty() || set.isEmpty())
    return;
  for (ChannelId id = set.first(); id != -1; id = set.next(id)) {
    const DataChannel::ptr_t from = source.sharedChannel(id);
    if (!from || !hasChannel(id))
      continue;
    for (const Rect& r : regions.rects) {
      const RectPlacement place = placeRect(r, offset.x, offset.y, planeRect(source), planeRect(*this));
      if (!place.isEmpty())
        writableChannel(id)->copyFrom(*from, place.from, topLeft(place.to));
    }
  }
}

void PixelPlane::copyTargetRegionsFrom(const RectList& regions, const PixelPlane& source, ChannelSet set,
                                       const Point& offset)
{
  if (regions.rects.size() == 1 && offset == Point(0, 0)) {
    const Rect& only = regions.rects.front();
    if (tryShareAll(source, set, only, Point(only.left, only.top)))
      return;
  }
  if (placeRect(regions.bounds(), -std::int64_t(offset.x), -std::int64_t(offset.y), kEverywhere, planeRect(source))
        .isEmpty() ||
      set.isEmpty())
    return;
  for (ChannelId id = set.first(); id != -1; id = set.next(id)) {
    const DataChannel::ptr_t from = source.sharedChannel(id);
    if (!from || !hasChannel(id))
      continue;
    copyRegionsOfChannel(regions, *from, id, offset);
  }
}

void PixelPlane::copyChannelRegionsFrom(const RectList& regions, const DataChannel& source, ChannelId id,
                                        const Point& offset)
{
  if (hasChannel(id))
    copyRegionsOfChannel(regions, source, id, offset);
}

void PixelPlane::copyRegionsOfChannel(const RectList& regions, const DataChannel& source, ChannelId id,
                                      const Point& offset)
{
  // Rectangles in this plane's coordinates; their sources lie the offset
  // back.
  for (const Rect& r : regions.rects) {
    const RectPlacement place =
      placeRect(r, -std::int64_t(offset.x), -std::int64_t(offset.y), planeRect(*this), channelRect(source));
    if (!place.isEmpty())
      writableChannel(id)->copyFrom(source, place.to, topLeft(place.from));
  }
}

void DataChannel::copyPlaneRegions(const RectList& regions, const PixelPlane& plane, int id,
                                   const Detail::PointT<int>& offset)
{
  const DataChannel::ptr_t from = plane.sharedChannel(id);
  if (!from)
    return;
  const std::int64_t dx = -std::int64_t(offset.x), dy = -std::int64_t(offset.y);
  if (placeRect(regions.bounds(), dx, dy, kEverywhere, planeRect(plane)).isEmpty())
    return;
  for (const Rect& r : regions.rects) {
    const RectPlacement place = placeRect(r, dx, dy, channelRect(*this), planeRect(plane));
    if (!place.isEmpty())
      copyFrom(*from, place.to, topLeft(place.from));
  }
}

void PixelPlane::copyDirtyRegionsFrom(const ChannelRegions& dirty, const PixelPlane& source, const Point& offset)
{
  const ChannelSet set = dirty.dirty;
  if (set.isEmpty())
    return;
  std::vector<std::pair<ChannelId, DataChannel::ptr_t>> from;
  std::int64_t tiles = 0;
  for (ChannelId id = set.first(); id != -1; id = set.next(id)) {
    DataChannel::ptr_t channel = source.sharedChannel(id);
    if (!channel || !hasChannel(id))
      continue;
    // Each list's bounds are computed here, on one thread: they are
    // computed lazily.
    const Rect bounds = listFor(dirty, id).bounds();
    if (placeRect(bounds, -std::int64_t(offset.x), -std::int64_t(offset.y), kEverywhere, planeRect(source)).isEmpty())
      continue;
    from.emplace_back(id, std::move(channel));
    tiles = std::max(tiles, tilesUnder(bounds));
  }
  // Each channel is an object of its own with its own slot lock, so a large
  // copy walks several channels at once on the tile workers; the walks' cost
  // is the tile records' cache misses, which overlap then.
  forEachOnTileWorkers(unsigned(from.size()), tiles >= kTilesForThreads, [&](unsigned i) {
    copyRegionsOfChannel(listFor(dirty, from[i].first), *from[i].second, from[i].first, offset);
  });
}

void PixelPlane::fill(const Rect& rect, const void* pixel, const PixelFormat& format)
{
  for (int i = 0; i < format.count; ++i) {
    const ChannelId id = format.channels[i].id;
    if (id == ChannelIds::None || !hasChannel(id))
      continue;
    DataChannel* channel = writableChannel(id);
    FillValue value;
    if (channel && value.prepare(pixel, format, id, channel->type()))
      channel->fill(rect, value.value);
  }
}

void PixelPlane::fillRegions(const RectList& regions, const void* pixel, const PixelFormat& format)
{
  const Rect whole = planeRect(*this);
  if (whole.isEmpty())
    return;
  std::vector<ChannelId> ids;
  ChannelSet seen;
  bool twice = false;
  for (int i = 0; i < format.count; ++i) {
    const ChannelId id = format.channels[i].id;
    if (id == ChannelIds::None || !hasChannel(id))
      continue;
    twice = twice || seen.contains(id);
    seen = seen.with(id);
    ids.push_back(id);
  }
  // A format naming a channel twice fills it twice, in order.
  const std::int64_t tiles = twice ? 0 : tilesUnder(clipped(regions.bounds(), whole));
  forEachOnTileWorkers(unsigned(ids.size()), tiles >= kTilesForThreads, [&](unsigned i) {
    const ChannelId id = ids[i];
    DataChannel* channel = writableChannel(id);
    FillValue value;
    if (!channel || !value.prepare(pixel, format, id, channel->type()))
      return;
    for (const Rect& r : regions.rects) {
      const Rect c = clipped(r, whole);
      if (!c.isEmpty())
        channel->fill(c, value.value);
    }
  });
}

void PixelPlane::fillTargetRegions(const ChannelRegions& regions, const void* pixel, const PixelFormat& format)
{
  const Rect whole = planeRect(*this);
  for (int i = 0; i < format.count; ++i) {
    const ChannelId id = format.channels[i].id;
    if (id == ChannelIds::None || !hasChannel(id))
      continue;
    DataChannel* channel = writableChannel(id);
    FillValue value;
    if (!channel || !value.prepare(pixel, format, id, channel->type()))
      continue;
    for (const Rect& r : listFor(regions, id).rects) {
      const Rect c = clipped(r, whole);
      if (!c.isEmpty())
        channel->fill(c, value.value);
    }
  }
}

} // namespace DataStorage
} // namespace Orbel
