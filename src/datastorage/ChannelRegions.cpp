#include "datastorage/ChannelRegions.h"

#include <algorithm>
#include <utility>
#include <vector>

namespace Orbel {
namespace DataStorage {

int ChannelRegions::regionIndex(ChannelId id)
{
  if (id >= ChannelIds::Gray && id <= ChannelIds::Indexed)
    return 0;
  if (id >= ChannelIds::Alpha && id <= ChannelIds::Extra)
    return id - ChannelIds::Indexed;
  return -1;
}

ChannelSet ChannelRegions::regionChannels(int index)
{
  if (index == 0)
    return ChannelSets::ColorChannels;
  return ChannelSet(1u << (ChannelIds::Indexed + index));
}

const RectList& ChannelRegions::region(ChannelId id) const
{
  static const RectList none;
  const int k = regionIndex(id);
  return k < 0 ? none : regions[std::size_t(k)];
}

bool ChannelRegions::clearRegion(int index)
{
  RectList& r = regions[std::size_t(index)];
  const bool changed = !r.isEmpty();
  RectList().swap(r);
  dirty = dirty & ~regionChannels(index);
  return changed;
}

void ChannelRegions::dropBitsIfEmpty(int index)
{
  if (regions[std::size_t(index)].isEmpty())
    dirty = dirty & ~regionChannels(index);
}

namespace {

// Whether the list covers exactly the rectangle: its members (disjoint by
// the list's invariant) all lie inside it and add up to its area.
bool coversExactly(const RectList& list, const Detail::RectT<int>& rect)
{
  long long area = 0;
  for (const Detail::RectT<int>& m : list.rects) {
    if (m.isEmpty())
      continue;
    if (m.intersected(rect) != m)
      return false;
    area += (long long)m.width() * m.height();
  }
  return area == (long long)rect.width() * rect.height();
}

} // namespace

bool ChannelRegions::reset(ChannelSet set, const Rect& rect)
{
  set = set & RegionChannels;
  if (rect.isEmpty())
    return clearChannels(set);
  bool changed = false;
  for (int k = 0; k < RegionCount; ++k) {
    RectList& r = regions[std::size_t(k)];
    if (set & regionChannels(k)) {
      changed |= !coversExactly(r, rect);
      r.reset(rect);
    } else {
      changed |= !r.isEmpty();
      RectList().swap(r);
    }
  }
  dirty = set;
  return changed;
}

bool ChannelRegions::clearChannels(ChannelSet set)
{
  const ChannelSet named = set & dirty;
  bool changed = false;
  for (int k = 0; k < RegionCount; ++k)
    if (named & regionChannels(k))
      changed |= clearRegion(k);
  return changed;
}

bool ChannelRegions::add(ChannelSet set, const Rect& rect)
{
  set = set & RegionChannels;
  if (rect.isEmpty() || set.isEmpty())
    return false;
  dirty = dirty | set;
  bool changed = false;
  for (int k = 0; k < RegionCount; ++k)
    if (set & regionChannels(k))
      changed |= regions[std::size_t(k)].add(rect);
  return changed;
}

bool ChannelRegions::addList(ChannelSet set, const RectList& list)
{
  set = set & RegionChannels;
  // A list without area adds nothing, so it must not mark anything dirty.
  const bool hasArea =
    std::any_of(list.rects.begin(), list.rects.end(), [](const Rect& r) { return !r.isEmpty(); });
  if (set.isEmpty() || !hasArea)
    return false;
  dirty = dirty | set;
  bool changed = false;
  for (int k = 0; k < RegionCount; ++k) {
    if (!(set & regionChannels(k)))
      continue;
    RectList& r = regions[std::size_t(k)];
    if (r.isEmpty()) {
      r = list;
      changed = true;
      continue;
    }
    if (&r == &list)
      continue; // a region added to itself stays as it is
    for (const Rect& member : list.rects)
      changed |= r.add(member);
  }
  return changed;
}

RectList ChannelRegions::unionRegion() const
{
  RectList result(regions[0]);
  for (int k = 1; k < RegionCount; ++k)
    result.merge(regions[k]);
  return result;
}

bool ChannelRegions::merge(const ChannelRegions& other)
{
  if (&other == this)
    return false;
  dirty = dirty | (other.dirty & RegionChannels);
  bool changed = false;
  for (int k = 0; k < RegionCount; ++k) {
    const RectList& from = other.regions[std::size_t(k)];
    if (from.isEmpty())
      continue;
    RectList& r = regions[std::size_t(k)];
    if (r.isEmpty()) {
      r = from;
      changed = true;
      continue;
    }
    for (const Rect& member : from.rects)
      changed |= r.add(member);
  }
  return changed;
}

bool ChannelRegions::coarsen(int granularity, bool clip)
{
  bool changed = false;
  for (RectList& r : regions) {
    if (r.isEmpty())
      continue;
    const std::vector<Rect> before = r.rects;
    r.coarsen(granularity, clip);
    changed |= r.rects != before;
  }
  return changed;
}

bool ChannelRegions::clip(const Rect& rect)
{
  if (dirty.isEmpty())
    return false;
  bool changed = false;
  if (rect.isEmpty()) {
    for (int k = 0; k < RegionCount; ++k)
      changed |= clearRegion(k);
    dirty = ChannelSet();
    return changed;
  }
  for (int k = 0; k < RegionCount; ++k) {
    if (!(dirty & regionChannels(k)))
      continue;
    RectList& r = regions[std::size_t(k)];
    changed |= std::any_of(r.rects.begin(), r.rects.end(),
                           [&](const Rect& m) { return !m.isEmpty() && m.intersected(rect) != m; });
    r.clip(rect);
    dropBitsIfEmpty(k);
  }
  return changed;
}

bool ChannelRegions::subtract(ChannelId id, const Rect& rect)
{
  const int k = regionIndex(id);
  if (k < 0 || !dirty.contains(id) || rect.isEmpty())
    return false;
  const bool changed = regions[std::size_t(k)].subtract(rect);
  dropBitsIfEmpty(k);
  return changed;
}

bool ChannelRegions::subtractList(ChannelId id, const RectList& list)
{
  const int k = regionIndex(id);
  if (k < 0 || !dirty.contains(id))
    return false;
  RectList& r = regions[std::size_t(k)];
  if (&list == &r)
    return clearRegion(k);
  bool changed = false;
  for (const Rect& member : list.rects)
    changed |= r.subtract(member);
  dropBitsIfEmpty(k);
  return changed;
}

bool ChannelRegions::subtractList(ChannelSet set, const RectList& list)
{
  const ChannelSet named = set & dirty;
  bool changed = false;
  for (int k = 0; k < RegionCount; ++k) {
    if (!(named & regionChannels(k)))
      continue;
    RectList& r = regions[std::size_t(k)];
    if (&list == &r) {
      changed |= clearRegion(k);
      continue;
    }
    for (const Rect& member : list.rects)
      changed |= r.subtract(member);
    dropBitsIfEmpty(k);
  }
  return changed;
}

bool ChannelRegions::subtractRegions(const ChannelRegions& other)
{
  bool changed = false;
  for (int k = 0; k < RegionCount; ++k) {
    const ChannelSet group = regionChannels(k);
    if (!(dirty & group) || !(other.dirty & group))
      continue;
    if (&other == this) {
      changed |= clearRegion(k);
      continue;
    }
    RectList& r = regions[std::size_t(k)];
    for (const Rect& member : other.regions[std::size_t(k)].rects)
      changed |= r.subtract(member);
    dropBitsIfEmpty(k);
  }
  return changed;
}

RectList ChannelRegions::unionChannels(ChannelSet set) const
{
  RectList result;
  for (int k = 0; k < RegionCount; ++k)
    if (set & regionChannels(k))
      result.merge(regions[std::size_t(k)]);
  return result;
}

bool ChannelRegions::addChannelList(ChannelId id, const RectList& list)
{
  const int k = regionIndex(id);
  if (k < 0)
    return false;
  return addList(ChannelSet().with(id), list);
}

void ChannelRegions::intersect(const ChannelRegions& other)
{
  if (dirty.isEmpty() || &other == this)
    return;
  if (other.dirty.isEmpty()) {
    for (int k = 0; k < RegionCount; ++k)
      clearRegion(k);
    dirty = ChannelSet();
    return;
  }
  dirty = dirty & other.dirty;
  for (int k = 0; k < RegionCount; ++k) {
    if (dirty & regionChannels(k))
      regions[std::size_t(k)].intersect(other.regions[std::size_t(k)]);
    else
      RectList().swap(regions[std::size_t(k)]);
    dropBitsIfEmpty(k);
  }
}

ChannelRegions ChannelRegions::fromRegion(ChannelSet set, const RectList& list)
{
  ChannelRegions record;
  set = set & RegionChannels;
  if (list.isEmpty() || set.isEmpty())
    return record;
  record.dirty = set;
  for (int k = 0; k < RegionCount; ++k)
    if (set & regionChannels(k))
      record.regions[std::size_t(k)] = list;
  return record;
}

void ChannelRegions::setRegion(ChannelId id, const RectList& list)
{
  const int k = regionIndex(id);
  if (k < 0)
    return;
  if (list.isEmpty()) {
    clearRegion(k);
    return;
  }
  regions[std::size_t(k)] = list;
  dirty = dirty.with(id);
}

void ChannelRegions::swap(ChannelRegions& other) noexcept
{
  std::swap(dirty, other.dirty);
  for (int k = 0; k < RegionCount; ++k)
    regions[std::size_t(k)].swap(other.regions[std::size_t(k)]);
}

} // namespace DataStorage
} // namespace Orbel
