#pragma once
// The outlines of the layers that show in the composite: a rectangle per
// contributing layer, in document pixels, skipping layers under a hidden or
// empty group and layers in the excluded selection. The view uses them as
// snapping targets.

#include "document/snapshot/DocumentData.h"
#include "document/snapshot/Layer.h"
#include "worker/RectT.h"

#include <vector>

namespace Orbel::Document {

class LayersBounds : public LayerVisitor
{
public:
  // x0, y0, x1, y1.
  using Bounds = Orbel::Detail::RectT<double>;

  // Walks groups before their children, children in list order.
  // usePlaneSize: a layer's rectangle is its plane placed at its position,
  // not its content bounds. clipToData: content bounds are cut to the
  // non-zero part of the layer's mask.
  LayersBounds(bool usePlaneSize, bool clipToData, const LayerSelection& excluded);
  ~LayersBounds() override;

  void LeaveGroup(LayerGroup& group) override;
  void VisitGroup(LayerGroup& group) override;
  void VisitLayer(Layer& layer) override;

  std::vector<Bounds> bounds;
  bool usePlaneSize;
  bool clipToData;
  LayerSelection excluded;
};

} // namespace Orbel::Document
