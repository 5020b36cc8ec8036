#pragma once
// The node of a layer group below the root. An isolated group composites
// its children into its own cache and that onto its parent through the
// group's combiner, layer mask and Blend If; a pass-through group (mode 1,
// or no combiner) lets its children composite straight onto the parent's
// target, or, with its layer mask on, onto a copy of the backdrop that is
// then blended back by mask times opacity.

#include "document/scenegraph/cBaseNodeSG.h"

#include <vector>

namespace Orbel::Document::Detail {

class cGroupLayerSG : public cBaseNodeSG
{
public:
  using ptr_t = Orbel::ptr_t<cGroupLayerSG>;

  cGroupLayerSG() : cBaseNodeSG(GroupKind) {}
  ~cGroupLayerSG() override;

  cBaseNodeSG* FindByLayerId(int id) override;
  // Kind -4 makes the whole cache pending and the composite stale.
  void MarkDirtyChannels(ChannelSet mask, int markKind) override;
  void AcceptLayer() override;
  void RebindLayer(const DocumentData& document) override;
  void Prepare(const DataStorage::PixelFormat& format, const QSize& size, const ProfilePtr& profile,
               cBaseNodeSG* old, int shift) override;
  int CollectDirty(ChannelRegions& parentDirty, bool visibleChain, bool first, bool* startHere) override;
  void ExpandForEffects(int level, const Rect& area, Rect& rect) override;
  void Render(Level& target, const ChannelRegions& regions, bool first, Rect& covered, const Cancel* cancel,
              WorkingPlaneCache& store) override;

  static constexpr int WholeMark = -4;

  // Lowest layer first.
  std::vector<cBaseNodeSG::ptr_t> children;
  // The last child that asked compositing to start at it; -1 when none.
  int startChild = -1;

private:
  bool Isolated() const { return combiner && combiner->mode != 1; }
  // Where compositing of the children may begin at this level.
  int StartIndex(int level, const ChannelRegions& pending) const;
  // False when cancelled.
  bool RenderIsolated(Level& target, const ChannelRegions& regions, const Cancel* cancel, WorkingPlaneCache& store,
                      Rect& drawn);
  bool RenderPassThrough(Level& target, const ChannelRegions& regions, Rect& covered, const Cancel* cancel,
                         WorkingPlaneCache& store, Rect& drawn);
};

} // namespace Orbel::Document::Detail
