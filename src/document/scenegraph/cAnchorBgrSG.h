#pragma once
// The background anchor: a node of no layer, placed just below the working
// layer, that keeps a copy of everything composited below it. While only
// the working layer and what lies above it change, rendering starts at the
// anchor, which restores the layers below from its cache instead of
// compositing them again.

#include "document/scenegraph/cBaseNodeSG.h"

namespace Orbel::Document::Detail {

class cAnchorBgrSG : public cBaseNodeSG
{
public:
  using ptr_t = Orbel::ptr_t<cAnchorBgrSG>;

  cAnchorBgrSG() : cBaseNodeSG(AnchorKind) {}

  void Prepare(const DataStorage::PixelFormat& format, const QSize& size, const ProfilePtr& profile,
               cBaseNodeSG* old, int shift) override;
  // Tells through startHere whether nothing below it changed.
  int CollectDirty(ChannelRegions& parentDirty, bool visibleChain, bool first, bool* startHere) override;
  // Only the cache, the pending regions, visibility, contentRect and
  // unchangedBelow move between anchors.
  void TakeCachesFrom(cBaseNodeSG& other) override;
  void Render(Level& target, const ChannelRegions& regions, bool first, Rect& covered, const Cancel* cancel,
              WorkingPlaneCache& store) override;

  // Whether a list may start compositing at this node at the level for the
  // regions: it is an anchor below which nothing changed and whose cache
  // level is valid over them.
  static bool StartsHere(const cBaseNodeSG& node, int levelIndex, const ChannelRegions& regions);

  // Nothing below changed in this validation.
  bool unchangedBelow = false;
};

} // namespace Orbel::Document::Detail
