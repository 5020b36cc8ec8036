#pragma once
// The scene graph's caches of a composited plane at several resolutions.
//
// Level 0 is written by the owner; each further level halves the previous
// one and is rebuilt on demand by 2 x 2 down-sampling, finer levels first,
// only where its own dirty record says so. Dirty areas are kept per channel
// group (ChannelRegions: one region for the colour channels, one each for
// ids 13 to 16), tile-aligned. PlanePyramid coarsens a region that reaches
// 100 rectangles onto a grid and relaxes the grid as the region shrinks;
// SimplePlanePyramid keeps exact regions. Neither locks anything: the owner
// serialises access, and refreshed channels go through the planes' copy on
// write, so copies held elsewhere keep their data.

#include "datastorage/ChannelRegions.h"
#include "datastorage/ChannelSet.h"
#include "datastorage/PixelFormat.h"
#include "datastorage/PixelPlane.h"
#include "worker/RectList.h"
#include "worker/RectT.h"

#include <QSize>

#include <vector>

namespace Orbel {
namespace DataStorage {

// One level of either cache kind: its plane, its dirty record and the
// refresh operations, which rebuild it from the next finer level.
class PlaneCacheLevel
{
public:
  using Rect = Detail::RectT<int>;
  using ProfilePtr = PixelPlane::ProfilePtr;

  // Level 0 is the base and is never computed.
  int index = 0;
  PixelPlane plane;
  ChannelRegions dirty;

  // Rebuilds channel c over the rectangle (this level's pixels) where the
  // level's region of c meets it, tile by tile, after the finer level over
  // each tile's footprint; with consume, the rectangle then leaves the
  // region (also on level 0, which computes nothing).
  void refreshChannel(const Rect& rect, ChannelId c, bool consume);
  // Every colour id of the set in ascending order, consuming the shared
  // colour region only with the highest one; then each id 13 to 16.
  void refresh(const Rect& rect, ChannelSet set);
  // refreshChannel for each rectangle, consuming the list afterwards.
  void refreshChannelRegions(const RectList& regions, ChannelId c, bool consume);
  void refreshRegions(const RectList& regions, ChannelSet set);
  // For each dirty id of the record, the record's region of that id.
  void refreshDirty(const ChannelRegions& record);

  Rect rect() const { return Rect(0, 0, plane.width(), plane.height()); }
  // The next finer level, null on level 0; set by the owner.
  PlaneCacheLevel* finer() const { return finer_; }

  // A new plane of the format, size and profile; wholly dirty for its
  // channels among ids 1 to 16 (used by the owners' build).
  void initLevel(int levelIndex, const QSize& size, const PixelFormat& format, const ProfilePtr& profile);

protected:
  PlaneCacheLevel() = default;
  PlaneCacheLevel(const PlaneCacheLevel&) = default;
  PlaneCacheLevel& operator=(const PlaneCacheLevel&) = default;
  ~PlaneCacheLevel() = default;

private:
  // Step 1 of refreshChannel: the rebuild, without consuming here.
  void rebuild(const Rect& rect, ChannelId c, bool consume);

  // Owner, index and finer neighbour of every level, after the level
  // vector was built, copied or exchanged.
  template<class LevelT, class Owner>
  static void linkLevels(std::vector<LevelT>& levels, Owner* owner)
  {
    for (std::size_t i = 0; i < levels.size(); ++i) {
      levels[i].owner = owner;
      levels[i].index = int(i);
      levels[i].finer_ = i ? &levels[i - 1] : nullptr;
    }
  }

  friend class PlanePyramid;
  friend class SimplePlanePyramid;

  PlaneCacheLevel* finer_ = nullptr;
};

class PlanePyramid
{
public:
  using Rect = Detail::RectT<int>;
  using ProfilePtr = PixelPlane::ProfilePtr;

  class Level : public PlaneCacheLevel
  {
  public:
    // Region order of the granularities: ids 13, 14, 15, 16, then colour.
    static constexpr int ColorGranularity = 4;

    Level() = default;
    Level(const Level&) = default;
    Level& operator=(const Level&) = default;
    ~Level() = default;

    // Each region of 100 rectangles or more doubles its grid (64 up to
    // 6400) and is coarsened onto it; a smaller one halves it back to 64.
    void compactRegions();

    PlanePyramid* owner = nullptr;
    int granularity[5] = {64, 64, 64, 64, 64};
  };

  PlanePyramid() = default;
  PlanePyramid(const PixelFormat& format, const QSize& size, const ProfilePtr& profile, int minimumSide = -1);
  PlanePyramid(ChannelSet set, ElementType type, const QSize& size, const ProfilePtr& profile,
               int minimumSide = -1);
  PlanePyramid(const PlanePyramid& other);
  PlanePyramid& operator=(const PlanePyramid& other);
  ~PlanePyramid() = default;
  void swap(PlanePyramid& other);

  // Recomputes the levels; every level is then wholly dirty. A minimum
  // side above 64 drops the levels smaller than it.
  void build(const QSize& size, const PixelFormat& format, const ProfilePtr& profile, int minimumSide);
  void clear();
  // Every level's plane takes the profile and becomes wholly dirty.
  void setProfile(const ProfilePtr& profile);
  int levelForZoom(double& zoom) const;

  // The rectangle (level-0 pixels), widened to 64-pixel tiles, becomes
  // dirty on every level for the set.
  void invalidate(const Rect& rect, ChannelSet set);
  // Every level wholly dirty for exactly the set.
  void invalidateAll(ChannelSet set);
  // The list (level-0 pixels), tile-aligned, dirty on every level.
  void addRegions(const RectList& regions, ChannelSet set);
  void mergeRegions(const ChannelRegions& regions);
  void clearRegions();
  // A zero channel on each level that lacks it, wholly dirty there.
  void addChannel(ChannelId id, ElementType type);
  // The channel leaves every level with its group's dirty region.
  void removeChannel(ChannelId id);

  int levelCount() const { return int(levels_.size()); }
  Level& level(int i) { return levels_[std::size_t(i)]; }
  const Level& level(int i) const { return levels_[std::size_t(i)]; }
  int minimumSide() const { return minimumSide_; }

private:
  void repoint();
  // Compacts level i when changed says so.
  void compactIf(int i, bool changed);

  int minimumSide_ = -1;
  std::vector<Level> levels_;
};

class SimplePlanePyramid
{
public:
  using Rect = Detail::RectT<int>;
  using ProfilePtr = PixelPlane::ProfilePtr;

  class Level : public PlaneCacheLevel
  {
  public:
    Level() = default;
    Level(const Level&) = default;
    Level& operator=(const Level&) = default;
    ~Level() = default;

    SimplePlanePyramid* owner = nullptr;
  };

  SimplePlanePyramid() = default;
  SimplePlanePyramid(const PixelFormat& format, const QSize& size, const ProfilePtr& profile,
                     int minimumSide = -1);
  SimplePlanePyramid(const SimplePlanePyramid& other);
  SimplePlanePyramid& operator=(const SimplePlanePyramid& other);
  ~SimplePlanePyramid() = default;
  void swap(SimplePlanePyramid& other);

  void build(const QSize& size, const PixelFormat& format, const ProfilePtr& profile, int minimumSide);
  void clear();
  // Only the planes' profile; nothing becomes dirty.
  void setProfile(const ProfilePtr& profile);
  // As PlanePyramid's, without compaction; when level 0 gains nothing the
  // coarser levels are left alone.
  void addRegions(const RectList& regions, ChannelSet set);
  void mergeRegions(const ChannelRegions& regions);

  int levelCount() const { return int(levels_.size()); }
  Level& level(int i) { return levels_[std::size_t(i)]; }
  const Level& level(int i) const { return levels_[std::size_t(i)]; }
  int minimumSide() const { return minimumSide_; }

private:
  void repoint();

  int minimumSide_ = -1;
  std::vector<Level> levels_;
};

} // namespace DataStorage
} // namespace Orbel
