#include "document/scenegraph/BuildSceneGraph.h"

#include "document/layers/AdjustLayer.h"
#include "document/snapshot/DocumentData.h"
#include "document/layers/RasterLayer.h"
#include "document/layers/ShapesLayer.h"
#include "document/layers/TextLayer.h"
#include "document/layers/TextOnPathLayer.h"
#include "document/scenegraph/cAdjustLayerSG.h"
#include "document/scenegraph/cBaseRasterLayerSG.h"
#include "document/scenegraph/cClippingMaskSG.h"

namespace Orbel::Document::Detail {

namespace {

bool clipped(const cBaseNodeSG& node)
{
  const Layer::ptr_t layer = node.CurrentLayer();
  return layer && (layer->Flags() & LayerFlags::Clipped);
}

} // namespace

BuildSceneGraph::BuildSceneGraph(int model, NodeList& list, std::size_t reserve)
    : LayerVisitor(false, true, false), colorModel(model), output(&list)
{
  output->reserve(reserve);
}

BuildSceneGraph::~BuildSceneGraph() = default;

void BuildSceneGraph::Build(const DocumentData& document, NodeList& output, std::size_t reserve)
{
  BuildSceneGraph builder(int(ColorModelOf(document.ChannelSet())), output, reserve);
  if (document.Size().width() >= 1 && document.Size().height() >= 1 && document.Root())
    document.Root()->Accept(builder);
}

void BuildSceneGraph::Append(const cBaseNodeSG::ptr_t& node, Layer& layer)
{
  node->parentId = currentGroup ? currentGroup->layerId : 0;
  node->layerId = layer.Id();
  node->currentLayer = WeakPtr<Layer>(&layer);
  node->renderedLayer = node->currentLayer;
  if (layer.Flags() & LayerFlags::Clipped)
    ++pendingClipped;
  output->push_back(node);
}

void BuildSceneGraph::EnterGroup(LayerGroup& group)
{
  if (group.Id() == 0)
    return;
  cGroupLayerSG::ptr_t node(new cGroupLayerSG);
  Append(node, group);
  groupStack.emplace_back(currentGroup, pendingClipped);
  currentGroup = node;
  pendingClipped = 0;
  output->swap(node->children);
}

void BuildSceneGraph::VisitAdjustLayer(AdjustLayer& layer)
{
  const Adjustment::ptr_t& adjustment = layer.GetAdjustment();
  if (adjustment && adjustment->SupportsColorModel(colorModel))
    Append(cBaseNodeSG::ptr_t(new cAdjustLayerSG), layer);
}

void BuildSceneGraph::VisitRasterLayer(RasterLayer& layer)
{
  Append(cBaseNodeSG::ptr_t(new cRasterLayerSG), layer);
}

void BuildSceneGraph::VisitShapesLayer(ShapesLayer& layer)
{
  Append(cBaseNodeSG::ptr_t(new cShapesLayerSG), layer);
}

void BuildSceneGraph::VisitTextLayer(TextLayer& layer)
{
  Append(cBaseNodeSG::ptr_t(new cTextLayerSG), layer);
}

void BuildSceneGraph::VisitTextOnPathLayer(TextOnPathLayer& layer)
{
  Append(cBaseNodeSG::ptr_t(new cTextOnPathLayerSG), layer);
}

void BuildSceneGraph::GatherClipped()
{
  NodeList& list = *output;
  std::size_t n = list.size();
  while (n > 0 && pendingClipped > 0) {
    const std::size_t i = n - 1;
    if (!clipped(*list[i])) {
      n = i;
      continue;
    }
    // A clipped run with no layer below it stays as it is.
    if (i == 0)
      return;
    std::size_t j = i - 1;
    while (clipped(*list[j])) {
      if (j == 0)
        return;
      --j;
    }
    cClippingMaskSG::ptr_t stack(new cClippingMaskSG);
    stack->parentId = currentGroup ? currentGroup->layerId : 0;
    stack->layerId = list[j]->layerId;
    stack->currentLayer = list[j]->currentLayer;
    stack->renderedLayer = list[j]->currentLayer;
    stack->baseNode = list[j];
    for (std::size_t k = j + 1; k < n; ++k)
      stack->clippedNodes.push_back(list[k]);
    list.erase(list.begin() + std::ptrdiff_t(j + 1), list.begin() + std::ptrdiff_t(n));
    list[j] = stack;
    pendingClipped -= int(n - 1 - j);
    n = j;
  }
}

void BuildSceneGraph::LeaveGroup(LayerGroup& group)
{
  GatherClipped();
  if (group.Id() == 0 || !currentGroup || group.Id() != currentGroup->layerId)
    return;
  cGroupLayerSG::ptr_t node = currentGroup;
  output->swap(node->children);
  currentGroup = groupStack.back().first;
  pendingClipped = groupStack.back().second;
  groupStack.pop_back();
  if (node->children.empty() && !group.Mask() && !output->empty() && output->back() == node)
    output->pop_back();
}

} // namespace Orbel::Document::Detail
