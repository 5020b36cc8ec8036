#pragma once
// The nodes of layers that produce pixels (raster, text, shapes, text on
// path): each pass they keep the layer's pixels and mask placed in the
// document level by level, build in their cache the layer as it is
// composited (alpha times the mask, dissolved, restricted by Blend If) and
// composite that onto the target through the layer's combiner. The four
// kinds differ only in their kind code.

#include "document/scenegraph/cBaseNodeSG.h"

namespace Orbel::Document::Detail {

class cBaseRasterLayerSG : public cBaseNodeSG
{
public:
  void Prepare(const DataStorage::PixelFormat& format, const QSize& size, const ProfilePtr& profile,
               cBaseNodeSG* old, int shift) override;
  int CollectDirty(ChannelRegions& parentDirty, bool visibleChain, bool first, bool* startHere) override;
  void Render(Level& target, const ChannelRegions& regions, bool first, Rect& covered, const Cancel* cancel,
              WorkingPlaneCache& store) override;
  // Taken when the node has no effects and no Blend If, the only parts of
  // its work that read or draw on the target.
  bool RenderLeavingCombine(Level& target, const ChannelRegions& regions, bool first, Rect& covered,
                            const Cancel* cancel, WorkingPlaneCache& store, std::vector<CombineStep>& steps) override;

protected:
  explicit cBaseRasterLayerSG(int kind) : cBaseNodeSG(kind) {}

private:
  // Render; the composite onto the target goes into steps when not null.
  void RenderNode(Level& target, const ChannelRegions& regions, Rect& covered, const Cancel* cancel,
                  WorkingPlaneCache& store, std::vector<CombineStep>* steps);
  // Marks the 64 x 64 tiles in which the layer's pixels differ between the
  // two versions.
  void ComparePixels(cBaseNodeSG* old);
};

class cRasterLayerSG : public cBaseRasterLayerSG
{
public:
  cRasterLayerSG() : cBaseRasterLayerSG(RasterKind) {}
};

class cTextLayerSG : public cBaseRasterLayerSG
{
public:
  cTextLayerSG() : cBaseRasterLayerSG(TextKind) {}
};

class cShapesLayerSG : public cBaseRasterLayerSG
{
public:
  cShapesLayerSG() : cBaseRasterLayerSG(ShapesKind) {}
};

class cTextOnPathLayerSG : public cBaseRasterLayerSG
{
public:
  cTextOnPathLayerSG() : cBaseRasterLayerSG(TextOnPathKind) {}
};

} // namespace Orbel::Document::Detail
