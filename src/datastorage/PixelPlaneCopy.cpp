// Copies and fills of planes by channel set, and planes made from pyramid
// levels.

#include "datastorage/PixelPlane.h"

#include "datastorage/ConvertSamples.h"

#include <cstring>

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

Rect moved(const Rect& r, const Point& by)
{
  return r.translated(by.x, by.y);
}

Rect movedBack(const Rect& r, const Point& by)
{
  return r.translated(-by.x, -by.y);
}

Point topLeftPlus(const Rect& r, const Point& by)
{
  return Point(r.left + by.x, r.top + by.y);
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
  const Rect dst = clipped(Rect(to.x, to.y, to.x + rect.width(), to.y + rect.height()), planeRect(*this));
  if (dst.isEmpty() || set.isEmpty())
    return;
  const Rect src = dst.translated(rect.left - to.x, rect.top - to.y);
  for (ChannelId id = set.first(); id != -1; id = set.next(id)) {
    // A counted reference: copying within this plane then reads the
    // channel as it was, whatever writableChannel does to the slot.
    const DataChannel::ptr_t from = source.sharedChannel(id);
    if (!from || !hasChannel(id))
      continue;
    writableChannel(id)->copyFrom(*from, src, Point(dst.left, dst.top));
  }
}

void PixelPlane::copyFromLevel(DataPyramid::Level& level, ChannelSet set, const Rect& rect, const Point& to)
{
  if (tryShareLevel(level, set, rect, to))
    return;
  const Rect dst = clipped(Rect(to.x, to.y, to.x + rect.width(), to.y + rect.height()), planeRect(*this));
  if (dst.isEmpty() || set.isEmpty())
    return;
  const Rect src = dst.translated(rect.left - to.x, rect.top - to.y);
  for (ChannelId id = set.first(); id != -1; id = set.next(id)) {
    if (!hasChannel(id) || !level.hasChannel(id))
      continue;
    const DataChannel::ptr_t from = level.channel(src, id);
    if (from)
      writableChannel(id)->copyFrom(*from, src, Point(dst.left, dst.top));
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
  if (clipped(moved(regions.bounds(), offset), planeRect(*this)).isEmpty() || set.isEmpty())
    return;
  for (ChannelId id = set.first(); id != -1; id = set.next(id)) {
    const DataChannel::ptr_t from = source.sharedChannel(id);
    if (!from || !hasChannel(id))
      continue;
    for (const Rect& r : regions.rects) {
      const Rect dst = clipped(moved(r, offset), planeRect(*this));
      if (dst.isEmpty())
        continue;
      writableChannel(id)->copyFrom(*from, movedBack(dst, offset), Point(dst.left, dst.top));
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
  if (clipped(movedBack(regions.bounds(), offset), planeRect(source)).isEmpty() || set.isEmpty())
    return;
  for (ChannelId id = set.first(); id != -1; id = set.next(id)) {
    const DataChannel::ptr_t from = source.sharedChannel(id);
    if (!from || !hasChannel(id))
      continue;
    for (const Rect& r : regions.rects) {
      const Rect src = clipped(movedBack(r, offset), planeRect(source));
      if (src.isEmpty())
        continue;
      writableChannel(id)->copyFrom(*from, src, topLeftPlus(src, offset));
    }
  }
}

void PixelPlane::copyChannelRegionsFrom(const RectList& regions, const DataChannel& source, ChannelId id,
                                        const Point& offset)
{
  if (!hasChannel(id))
    return;
  for (const Rect& r : regions.rects) {
    const Rect src = clipped(movedBack(r, offset), channelRect(source));
    if (src.isEmpty())
      continue;
    writableChannel(id)->copyFrom(source, src, topLeftPlus(src, offset));
  }
}

void DataChannel::copyPlaneRegions(const RectList& regions, const PixelPlane& plane, int id,
                                   const Detail::PointT<int>& offset)
{
  const DataChannel::ptr_t from = plane.sharedChannel(id);
  if (!from)
    return;
  const Rect whole = planeRect(plane);
  if (clipped(movedBack(regions.bounds(), offset), whole).isEmpty())
    return;
  for (const Rect& r : regions.rects) {
    const Rect src = clipped(movedBack(r, offset), whole);
    if (!src.isEmpty())
      copyFrom(*from, src, topLeftPlus(src, offset));
  }
}

void PixelPlane::copyDirtyRegionsFrom(const ChannelRegions& dirty, const PixelPlane& source, const Point& offset)
{
  const ChannelSet set = dirty.dirty;
  if (set.isEmpty())
    return;
  const Rect whole = planeRect(source);
  for (ChannelId id = set.first(); id != -1; id = set.next(id)) {
    const DataChannel::ptr_t from = source.sharedChannel(id);
    if (!from || !hasChannel(id))
      continue;
    const RectList& list = listFor(dirty, id);
    if (clipped(movedBack(list.bounds(), offset), whole).isEmpty())
      continue;
    for (const Rect& r : list.rects) {
      const Rect src = clipped(movedBack(r, offset), whole);
      if (src.isEmpty())
        continue;
      writableChannel(id)->copyFrom(*from, src, topLeftPlus(src, offset));
    }
  }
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
  for (int i = 0; i < format.count; ++i) {
    const ChannelId id = format.channels[i].id;
    if (id == ChannelIds::None || !hasChannel(id))
      continue;
    DataChannel* channel = writableChannel(id);
    FillValue value;
    if (!channel || !value.prepare(pixel, format, id, channel->type()))
      continue;
    for (const Rect& r : regions.rects) {
      const Rect c = clipped(r, whole);
      if (!c.isEmpty())
        channel->fill(c, value.value);
    }
  }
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
