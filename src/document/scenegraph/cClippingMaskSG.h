#pragma once
// A clipping stack: a base layer and the run of clipped layers directly
// above it. The stack is composed in the node's cache, where the clipped
// layers survive only where the base layer has alpha, and reaches the
// target through the base layer's combiner. The node stands in the base
// layer's place in its list and forwards every node operation to the
// nodes it holds.

#include "document/scenegraph/cBaseNodeSG.h"

#include <vector>

namespace Orbel::Document::Detail {

class cClippingMaskSG : public cBaseNodeSG
{
public:
  using ptr_t = Orbel::ptr_t<cClippingMaskSG>;

  cClippingMaskSG();
  ~cClippingMaskSG() override;

  // The base node's or a clipped node's answer; never this node.
  cBaseNodeSG* FindByLayerId(int id) override;
  void AcceptLayer() override;
  void RebindLayer(const DocumentData& document) override;
  void Prepare(const DataStorage::PixelFormat& format, const QSize& size, const ProfilePtr& profile,
               cBaseNodeSG* old, int shift) override;
  int CollectDirty(ChannelRegions& parentDirty, bool visibleChain, bool first, bool* startHere) override;
  void ExpandForEffects(int level, const Rect& area, Rect& rect) override;
  void Render(Level& target, const ChannelRegions& regions, bool first, Rect& covered, const Cancel* cancel,
              WorkingPlaneCache& store) override;

  cBaseNodeSG::ptr_t baseNode;
  // Lowest first.
  std::vector<cBaseNodeSG::ptr_t> clippedNodes;
  // The last clipped node that asked compositing to start at it; -1 when
  // none.
  int startClipped = -1;
};

} // namespace Orbel::Document::Detail
