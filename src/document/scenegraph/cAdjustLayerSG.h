#pragma once
// The node of an adjustment layer: its result is the composite of
// everything below it in its list run through the layer's adjustment, then
// composited back over what lies below with the layer's mask, opacity,
// blend mode, Blend If and channels. Any change below it in its list is a
// change of its result. The adjusted result is kept per level in the cache;
// an adjustment that leaves alpha alone gets an opaque channel 16 to be
// composited with.

#include "document/layers/AdjustLayer.h"
#include "document/combine/WorkingPlaneCache.h"
#include "document/scenegraph/cBaseNodeSG.h"

namespace Orbel::Document::Detail {

class cAdjustLayerSG : public cBaseNodeSG
{
public:
  using ptr_t = Orbel::ptr_t<cAdjustLayerSG>;

  cAdjustLayerSG() : cBaseNodeSG(AdjustKind) {}
  ~cAdjustLayerSG() override;

  void Prepare(const DataStorage::PixelFormat& format, const QSize& size, const ProfilePtr& profile,
               cBaseNodeSG* old, int shift) override;
  int CollectDirty(ChannelRegions& parentDirty, bool visibleChain, bool first, bool* startHere) override;
  void TakeCachesFrom(cBaseNodeSG& other) override;
  void Render(Level& target, const ChannelRegions& regions, bool first, Rect& covered, const Cancel* cancel,
              WorkingPlaneCache& buffers) override;

  // The layer's adjustment, taken at every collection.
  Adjustment::ptr_t adjustment;
  // The adjusted image in the adjustment's own format when it cannot work
  // on the cache; empty otherwise.
  DataStorage::PlanePyramid workCache;
  // What the adjustment keeps between calls.
  WorkingPlaneCache store;

private:
  static Adjustment::ptr_t AdjustmentOf(const Layer::ptr_t& layer);
};

} // namespace Orbel::Document::Detail
