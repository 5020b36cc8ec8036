#pragma once
// Turns the layer tree of a document into a fresh tree of empty nodes:
// lowest layer first in every list, one node per layer (adjustment layers
// only when their adjustment works in the document's colour model), no
// node for the root group, groups left without children and without a
// layer mask dropped, and every run of clipped layers gathered with the
// layer below it into a clipping node. Matching the new nodes with the
// previous ones is left to their owners.

#include "document/snapshot/Layer.h"
#include "document/scenegraph/cBaseNodeSG.h"
#include "document/scenegraph/cGroupLayerSG.h"

#include <utility>
#include <vector>

namespace Orbel::Document::Detail {

class BuildSceneGraph : public LayerVisitor
{
public:
  using NodeList = std::vector<cBaseNodeSG::ptr_t>;

  // reserve: room for as many nodes as the previous root list held.
  BuildSceneGraph(int colorModel, NodeList& output, std::size_t reserve = 0);
  ~BuildSceneGraph() override;

  // Fills the output list from the document's root group; an empty
  // document gives an empty list.
  static void Build(const DocumentData& document, NodeList& output, std::size_t reserve = 0);

  void EnterGroup(LayerGroup& group) override;
  void LeaveGroup(LayerGroup& group) override;
  void VisitAdjustLayer(AdjustLayer& layer) override;
  void VisitRasterLayer(RasterLayer& layer) override;
  void VisitShapesLayer(ShapesLayer& layer) override;
  void VisitTextLayer(TextLayer& layer) override;
  void VisitTextOnPathLayer(TextOnPathLayer& layer) override;

  int colorModel;
  NodeList* output;
  cGroupLayerSG::ptr_t currentGroup;
  // Nodes of clipped layers in the current list no clipping node took yet.
  int pendingClipped = 0;
  std::vector<std::pair<cGroupLayerSG::ptr_t, int>> groupStack;

private:
  void Append(const cBaseNodeSG::ptr_t& node, Layer& layer);
  void GatherClipped();
};

} // namespace Orbel::Document::Detail
