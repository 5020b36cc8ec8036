#pragma once
// The walk that completes a snapshot being opened: every layer is adapted to
// the document, unnamed layers and text-on-path layers are collected for the
// work space to finish, extra channels are refitted, and, given a scene
// graph, every missing thumbnail is reported to it.

#include "document/snapshot/Layer.h"

#include <vector>

namespace Orbel::Document {

class DocumentData;

namespace Detail {
class cSceneGraph;
}

// Pre-order, forward.
class InitValidations : public LayerVisitor
{
public:
  // sceneGraph: where missing thumbnails are reported; null reports none.
  InitValidations(DocumentData& document, Detail::cSceneGraph* sceneGraph);

  // Layers and groups; the root group (id 0) stands for the document and
  // its extra channels.
  void VisitLayer(Layer& layer) override;
  // As VisitLayer, then the layer joins TextOnPathLinks.
  void VisitTextOnPathLayer(TextOnPathLayer& layer) override;

  // Not owned, in visiting order.
  std::vector<TextOnPathLayer*> TextOnPathLinks;
  std::vector<Layer*> UnnamedLayers;

private:
  void VisitRoot(Layer& root);

  DocumentData& m_document;
  Detail::cSceneGraph* const m_sceneGraph;
};

} // namespace Orbel::Document
