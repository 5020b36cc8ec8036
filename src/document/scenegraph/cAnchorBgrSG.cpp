#include "document/scenegraph/cAnchorBgrSG.h"

#include <utility>

namespace Orbel::Document::Detail {

using namespace DataStorage;

void cAnchorBgrSG::Prepare(const PixelFormat& format, const QSize& size, const ProfilePtr& profile,
                           cBaseNodeSG* old, int shift)
{
  if (!old) {
    ResetCache(format, size, profile);
    return;
  }
  if (old != this)
    TakeCachesFrom(*old);
  if (shift != 0)
    dirty.reset(CacheChannels(), CacheRect());
}

void cAnchorBgrSG::TakeCachesFrom(cBaseNodeSG& other)
{
  if (&other == this)
    return;
  cache.swap(other.cache);
  dirty.swap(other.dirty);
  std::swap(visible, other.visible);
  std::swap(contentRect, other.contentRect);
  if (cAnchorBgrSG* anchor = dynamic_cast<cAnchorBgrSG*>(&other))
    std::swap(unchangedBelow, anchor->unchangedBelow);
}

int cAnchorBgrSG::CollectDirty(ChannelRegions& parentDirty, bool visibleChain, bool, bool* startHere)
{
  unchangedBelow = false;
  if (visibleChain != visible) {
    visible = visibleChain;
    if (!visible) {
      if (!parentDirty.isEmpty())
        cache.mergeRegions(parentDirty);
      return 0;
    }
  } else if (!visible) {
    return 0;
  }
  if (!dirty.isEmpty()) {
    parentDirty.merge(dirty);
    dirty = ChannelRegions();
  } else {
    unchangedBelow = parentDirty.isEmpty();
    if (startHere)
      *startHere = unchangedBelow;
  }
  cache.mergeRegions(parentDirty);
  return 0;
}

bool cAnchorBgrSG::StartsHere(const cBaseNodeSG& node, int levelIndex, const ChannelRegions& regions)
{
  const cAnchorBgrSG* anchorNode = dynamic_cast<const cAnchorBgrSG*>(&node);
  if (!anchorNode || !anchorNode->unchangedBelow || levelIndex >= node.cache.levelCount())
    return false;
  ChannelRegions stale(node.cache.level(levelIndex).dirty);
  return !stale.subtractRegions(regions);
}

void cAnchorBgrSG::Render(Level& target, const ChannelRegions& regions, bool first, Rect& covered, const Cancel*,
                          WorkingPlaneCache&)
{
  const int b = target.index;
  if (!visible || b >= cache.levelCount())
    return;
  PixelPlane& o = cache.level(b).plane;
  const Orbel::Detail::PointT<int> origin(0, 0);
  if (unchangedBelow && first) {
    covered = ToLevel(contentRect, b);
    target.plane.copyDirtyRegionsFrom(regions, o, origin);
    return;
  }
  Rect e = FromLevel(covered, b);
  if (!e.isEmpty())
    e = e.intersected(CacheRect());
  contentRect = e;
  ChannelRegions work(cache.level(b).dirty);
  work.intersect(regions);
  o.copyTargetRegionsFrom(work.unionRegion(), target.plane, o.channels(ChannelSets::All), origin);
  cache.level(b).dirty.subtractRegions(work);
}

} // namespace Orbel::Document::Detail
