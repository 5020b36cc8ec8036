#include "datastorage/PlanePyramid.h"

#include "datastorage/DataPyramid.h"
#include "datastorage/Downsample.h"

#include <algorithm>
#include <cstdint>

namespace Orbel {
namespace DataStorage {

namespace {

using Rect = PlaneCacheLevel::Rect;
using ProfilePtr = PlaneCacheLevel::ProfilePtr;

// The level count of a cache and the size level 0 gets: one 64 x 64 level
// for an empty size; a minimum side above 64 drops the levels below it.
int cacheLevelCount(QSize& size, int minimumSide)
{
  int n = pyramidLevelCount(size);
  if (n < 1) {
    size = QSize(64, 64);
    n = 1;
  }
  if (minimumSide > 64) {
    const int k = std::max(1, pyramidLevelCount(QSize(minimumSide, minimumSide)));
    n = n > k ? n - k + 1 : 1;
  }
  return n;
}

template<class LevelT>
void buildLevels(std::vector<LevelT>& levels, QSize size, const PixelFormat& format, const ProfilePtr& profile,
                 int minimumSide)
{
  const int n = cacheLevelCount(size, minimumSide);
  levels.resize(std::size_t(n));
  for (int i = 0; i < n; ++i) {
    levels[std::size_t(i)].initLevel(i, size, format, profile);
    size = halvedLevelSize(size);
  }
}

// A level-0 rectangle on level i: divided by 2^i, rounded outward.
Rect scaledToLevel(const Rect& r, int level)
{
  if (level == 0)
    return r;
  const std::int64_t f = std::int64_t(1) << std::min(level, 62);
  return Rect(int(r.left / f), int(r.top / f), int((r.right + f - 1) / f), int((r.bottom + f - 1) / f));
}

// The regions the caches mark: tile-aligned, clipped to level 0.
RectList alignedCopy(const RectList& list, const Rect& level0)
{
  RectList copy(list);
  copy.coarsen(64, false);
  copy.clip(level0);
  return copy;
}

ChannelRegions alignedCopy(const ChannelRegions& record, const Rect& level0)
{
  ChannelRegions copy(record);
  copy.coarsen(64, false);
  copy.clip(level0);
  return copy;
}

// addRegions of both kinds: level 0 takes the list, each coarser level its
// scaled rectangles; changed(i) hears of every level that changed. With
// stopEarly the coarser levels are left alone when level 0 gained nothing.
template<class LevelT, class Changed>
void addListToLevels(std::vector<LevelT>& levels, const RectList& regions, ChannelSet set, bool stopEarly,
                     Changed changed)
{
  if (set.isEmpty() || regions.isEmpty() || levels.empty())
    return;
  const RectList copy = alignedCopy(regions, levels.front().rect());
  if (copy.isEmpty())
    return;
  const bool level0 = levels.front().dirty.addList(set, copy);
  if (level0)
    changed(0);
  else if (stopEarly)
    return;
  for (std::size_t i = 1; i < levels.size(); ++i) {
    bool any = false;
    for (const Rect& r : copy.rects)
      any |= levels[i].dirty.add(set, scaledToLevel(r, int(i)));
    if (any)
      changed(int(i));
  }
}

// mergeRegions of both kinds; answers whether a level from 1 on changed.
template<class LevelT>
bool mergeIntoLevels(std::vector<LevelT>& levels, const ChannelRegions& record, bool stopEarly, bool& level0)
{
  level0 = false;
  if (record.dirty.isEmpty() || levels.empty())
    return false;
  const ChannelRegions copy = alignedCopy(record, levels.front().rect());
  if (copy.dirty.isEmpty())
    return false;
  level0 = levels.front().dirty.merge(copy);
  if (!level0 && stopEarly)
    return false;
  bool any = false;
  for (std::size_t i = 1; i < levels.size(); ++i) {
    ChannelRegions& dirty = levels[i].dirty;
    for (int k = 0; k < ChannelRegions::RegionCount; ++k) {
      const ChannelSet ids = copy.dirty & ChannelRegions::regionChannels(k);
      if (ids.isEmpty())
        continue;
      for (const Rect& r : copy.regions[std::size_t(k)].rects)
        any |= dirty.add(ids, scaledToLevel(r, int(i)));
    }
  }
  return any;
}

// The ids of a set in refresh order with whether each consumes: colour ids
// ascending, consuming only with the highest (they share one region), then
// ids 13 to 16, each consuming.
template<class Step>
void forEachRefreshId(ChannelSet set, Step step)
{
  const ChannelSet colour = set & ChannelSets::ColorChannels;
  if (!colour.isEmpty()) {
    const ChannelId highest = 31 - __builtin_clz(colour.bits());
    for (ChannelId id = colour.first(); id != -1; id = colour.next(id))
      step(id, id == highest);
  }
  const ChannelSet extra = set & ChannelSets::ExtraChannels;
  for (ChannelId id = extra.first(); id != -1; id = extra.next(id))
    step(id, true);
}

} // namespace

// ---------------------------------------------------------------------------
// Levels
// ---------------------------------------------------------------------------

void PlaneCacheLevel::initLevel(int levelIndex, const QSize& size, const PixelFormat& format,
                                const ProfilePtr& profile)
{
  index = levelIndex;
  plane = PixelPlane(format, size, profile);
  dirty.reset(plane.channels(ChannelSets::ColorAndExtra), rect());
}

void PlaneCacheLevel::rebuild(const Rect& rect, ChannelId c, bool consume)
{
  const int k = ChannelRegions::regionIndex(c);
  if (index <= 0 || !finer_ || k < 0 || !dirty.regions[std::size_t(k)].intersects(rect))
    return;
  const Rect r = rect.intersected(this->rect());
  if (r.isEmpty())
    return;
  const Rect finerRect = finer_->rect();
  const bool pick = bool(plane.palette());
  const Rect whole = this->rect();
  const auto footprint = [&](const Rect& t) {
    return Rect(2 * t.left, 2 * t.top, 2 * t.right, 2 * t.bottom).intersected(finerRect);
  };
  for (int ty = r.top / 64; ty * 64 < r.bottom; ++ty) {
    // The finer level under each tile of the row first, then the row's
    // tiles halved in one pass: each tile reads only its own footprint,
    // whose finer tiles no other footprint of the row touches, so the
    // result is the tile by tile one, with one walk instead of one per tile.
    const int tx0 = r.left / 64;
    int tx1 = tx0;
    for (; tx1 * 64 < r.right; ++tx1)
      finer_->refreshChannel(footprint(Rect(64 * tx1, 64 * ty, 64 * tx1 + 64, 64 * ty + 64).intersected(whole)), c,
                             consume);
    const Rect t = Rect(64 * tx0, 64 * ty, 64 * tx1, 64 * ty + 64).intersected(whole);
    const DataChannel::ptr_t source = finer_->plane.sharedChannel(c);
    DataChannel* target = plane.writableChannel(c);
    if (!source || !target)
      continue;
    if (pick)
      downsamplePick(*target, *source, t, footprint(t));
    else
      downsampleAverage(*target, *source, t, footprint(t));
  }
}

void PlaneCacheLevel::refreshChannel(const Rect& rect, ChannelId c, bool consume)
{
  rebuild(rect, c, consume);
  if (consume)
    dirty.subtract(c, rect);
}

void PlaneCacheLevel::refresh(const Rect& rect, ChannelSet set)
{
  forEachRefreshId(set, [&](ChannelId id, bool consume) { refreshChannel(rect, id, consume); });
}

void PlaneCacheLevel::refreshChannelRegions(const RectList& regions, ChannelId c, bool consume)
{
  // The list may be this level's own region, which consuming changes.
  const RectList list(regions);
  for (const Rect& r : list.rects)
    rebuild(r, c, consume);
  if (consume)
    dirty.subtractList(c, regions);
}

void PlaneCacheLevel::refreshRegions(const RectList& regions, ChannelSet set)
{
  forEachRefreshId(set, [&](ChannelId id, bool consume) { refreshChannelRegions(regions, id, consume); });
}

void PlaneCacheLevel::refreshDirty(const ChannelRegions& record)
{
  const ChannelRegions copy(record); // the record may be this level's own
  forEachRefreshId(copy.dirty,
                   [&](ChannelId id, bool consume) { refreshChannelRegions(copy.region(id), id, consume); });
}

void PlanePyramid::Level::compactRegions()
{
  const auto compact = [](RectList& region, int& g) {
    if (region.rects.size() >= 100) {
      g = g == 0 ? 64 : std::min(2 * g, 6400);
      region.coarsen(g, true);
    } else if (g >= 65) {
      const unsigned half = unsigned(g) / 2;
      g = half >= 65 ? int(half) : 64;
    }
  };
  compact(dirty.regions[0], granularity[ColorGranularity]);
  for (int k = 1; k < ChannelRegions::RegionCount; ++k)
    compact(dirty.regions[std::size_t(k)], granularity[k - 1]);
}

// ---------------------------------------------------------------------------
// PlanePyramid
// ---------------------------------------------------------------------------

PlanePyramid::PlanePyramid(const PixelFormat& format, const QSize& size, const ProfilePtr& profile, int minimumSide)
{
  build(size, format, profile, minimumSide);
}

PlanePyramid::PlanePyramid(ChannelSet set, ElementType type, const QSize& size, const ProfilePtr& profile,
                           int minimumSide)
{
  build(size, PixelFormat(set, type), profile, minimumSide);
}

PlanePyramid::PlanePyramid(const PlanePyramid& other) : minimumSide_(other.minimumSide_), levels_(other.levels_)
{
  repoint();
}

PlanePyramid& PlanePyramid::operator=(const PlanePyramid& other)
{
  PlanePyramid copy(other);
  swap(copy);
  return *this;
}

void PlanePyramid::swap(PlanePyramid& other)
{
  std::swap(minimumSide_, other.minimumSide_);
  levels_.swap(other.levels_);
  repoint();
  other.repoint();
}

void PlanePyramid::repoint()
{
  PlaneCacheLevel::linkLevels(levels_, this);
}

void PlanePyramid::build(const QSize& size, const PixelFormat& format, const ProfilePtr& profile, int minimumSide)
{
  minimumSide_ = minimumSide;
  buildLevels(levels_, size, format, profile, minimumSide);
  for (Level& level : levels_)
    std::fill(std::begin(level.granularity), std::end(level.granularity), 64);
  repoint();
}

void PlanePyramid::clear()
{
  levels_.clear();
}

void PlanePyramid::setProfile(const ProfilePtr& profile)
{
  if (levels_.empty())
    return;
  const ChannelSet set = levels_.front().plane.channels(ChannelSets::ColorAndExtra);
  for (Level& level : levels_) {
    level.plane.setProfile(profile);
    level.dirty.reset(set, level.rect());
    std::fill(std::begin(level.granularity), std::end(level.granularity), 64);
  }
}

int PlanePyramid::levelForZoom(double& zoom) const
{
  return pyramidLevelForZoom(levelCount(), zoom);
}

void PlanePyramid::compactIf(int i, bool changed)
{
  if (changed)
    levels_[std::size_t(i)].compactRegions();
}

void PlanePyramid::invalidate(const Rect& rect, ChannelSet set)
{
  if (set.isEmpty() || rect.isEmpty())
    return;
  const auto down = [](int v) { return std::int64_t(v) & ~std::int64_t(63); };
  const auto up = [](int v) { return (std::int64_t(v) + 63) & ~std::int64_t(63); };
  const Rect whole = levels_.empty() ? Rect(0, 0, 0, 0) : levels_.front().rect();
  const std::int64_t l = std::max<std::int64_t>(0, down(rect.left));
  const std::int64_t t = std::max<std::int64_t>(0, down(rect.top));
  const std::int64_t r = std::min<std::int64_t>(whole.right, up(rect.right));
  const std::int64_t b = std::min<std::int64_t>(whole.bottom, up(rect.bottom));
  if (l >= r || t >= b)
    return;
  const Rect widened{int(l), int(t), int(r), int(b)};
  for (int i = 0; i < levelCount(); ++i)
    compactIf(i, levels_[std::size_t(i)].dirty.add(set, scaledToLevel(widened, i)));
}

void PlanePyramid::invalidateAll(ChannelSet set)
{
  for (Level& level : levels_) {
    level.dirty.reset(set, level.rect());
    if ((set & ChannelSets::ColorChannels) != 0)
      level.granularity[Level::ColorGranularity] = 64;
    for (ChannelId id = ChannelIds::Alpha; id <= ChannelIds::Extra; ++id)
      if (set.contains(id))
        level.granularity[id - ChannelIds::Alpha] = 64;
  }
}

void PlanePyramid::addRegions(const RectList& regions, ChannelSet set)
{
  addListToLevels(levels_, regions, set, false, [this](int i) { compactIf(i, true); });
}

void PlanePyramid::mergeRegions(const ChannelRegions& regions)
{
  bool level0 = false;
  const bool coarser = mergeIntoLevels(levels_, regions, false, level0);
  compactIf(0, level0);
  if (coarser)
    for (int i = 1; i < levelCount(); ++i)
      levels_[std::size_t(i)].compactRegions();
}

void PlanePyramid::clearRegions()
{
  for (Level& level : levels_)
    level.dirty = ChannelRegions();
}

void PlanePyramid::addChannel(ChannelId id, ElementType type)
{
  for (Level& level : levels_) {
    if (level.plane.hasChannel(id))
      continue;
    level.plane.addChannel(id, type);
    if (id >= ChannelIds::Gray && id <= ChannelIds::Extra)
      level.dirty.add(ChannelSet(1u << id), level.rect()); // nothing for an empty level
  }
}

void PlanePyramid::removeChannel(ChannelId id)
{
  const int k = ChannelRegions::regionIndex(id);
  for (Level& level : levels_) {
    if (!level.plane.hasChannel(id))
      continue;
    level.plane.removeChannel(id);
    if (k < 0)
      continue;
    // The colour region is shared: removing any colour channel empties it.
    level.dirty.regions[std::size_t(k)] = RectList();
    level.dirty.dirty = level.dirty.dirty & ~ChannelRegions::regionChannels(k).bits();
  }
}

// ---------------------------------------------------------------------------
// SimplePlanePyramid
// ---------------------------------------------------------------------------

SimplePlanePyramid::SimplePlanePyramid(const PixelFormat& format, const QSize& size, const ProfilePtr& profile,
                                       int minimumSide)
{
  build(size, format, profile, minimumSide);
}

SimplePlanePyramid::SimplePlanePyramid(const SimplePlanePyramid& other)
  : minimumSide_(other.minimumSide_), levels_(other.levels_)
{
  repoint();
}

SimplePlanePyramid& SimplePlanePyramid::operator=(const SimplePlanePyramid& other)
{
  SimplePlanePyramid copy(other);
  swap(copy);
  return *this;
}

void SimplePlanePyramid::swap(SimplePlanePyramid& other)
{
  std::swap(minimumSide_, other.minimumSide_);
  levels_.swap(other.levels_);
  repoint();
  other.repoint();
}

void SimplePlanePyramid::repoint()
{
  PlaneCacheLevel::linkLevels(levels_, this);
}

void SimplePlanePyramid::build(const QSize& size, const PixelFormat& format, const ProfilePtr& profile,
                               int minimumSide)
{
  minimumSide_ = minimumSide;
  buildLevels(levels_, size, format, profile, minimumSide);
  repoint();
}

void SimplePlanePyramid::clear()
{
  levels_.clear();
}

void SimplePlanePyramid::setProfile(const ProfilePtr& profile)
{
  for (Level& level : levels_)
    level.plane.setProfile(profile);
}

void SimplePlanePyramid::addRegions(const RectList& regions, ChannelSet set)
{
  addListToLevels(levels_, regions, set, true, [](int) {});
}

void SimplePlanePyramid::mergeRegions(const ChannelRegions& regions)
{
  bool level0 = false;
  mergeIntoLevels(levels_, regions, true, level0);
}

} // namespace DataStorage
} // namespace Orbel
