#include "document/workspace/InitValidations.h"

#include "document/snapshot/DocumentData.h"
#include "document/core/DocumentLog.h"
#include "document/layers/TextOnPathLayer.h"
#include "document/scenegraph/cSceneGraph.h"

#include <QImage>

#include <exception>

namespace Orbel::Document {

namespace {

// Change codes of the scene graph's records.
constexpr int kLayerThumbnail = -1;
constexpr int kMaskThumbnail = -2;
constexpr int kDocumentThumbnail = -4;

constexpr int kGroupKind = 0;

} // namespace

InitValidations::InitValidations(DocumentData& document, Detail::cSceneGraph* sceneGraph)
    : LayerVisitor(false, true, true), m_document(document), m_sceneGraph(sceneGraph)
{
}

void InitValidations::VisitLayer(Layer& layer)
{
  if (layer.Id() == 0) {
    VisitRoot(layer);
    return;
  }
  // A layer is redrawn in the document's format: a value of the document
  // that asks for more than the storage holds must not end the opening.
  try {
    layer.AdaptToDocument(m_document, false);
  } catch (const std::exception& e) {
    qCCritical(docLog(), "InitValidations: layer %d cannot take the document's format (%s); it is left as it was",
               layer.Id(), e.what());
  }
  if (layer.Name().isEmpty())
    UnnamedLayers.push_back(&layer);
  if (!m_sceneGraph)
    return;
  QImage shown;
  if (!layer.GetThumbnail(shown, false, -1))
    // A group has no thumbnail of its own: it shows in the document's.
    m_sceneGraph->RecordLayerChange(&m_document, layer.Id(),
                                    layer.KindId() == kGroupKind ? kDocumentThumbnail : kLayerThumbnail);
  if (layer.Mask() && !layer.GetThumbnail(shown, true, -1))
    m_sceneGraph->RecordLayerChange(&m_document, layer.Id(), kMaskThumbnail);
}

void InitValidations::VisitTextOnPathLayer(TextOnPathLayer& layer)
{
  VisitLayer(layer);
  TextOnPathLinks.push_back(&layer);
}

void InitValidations::VisitRoot(Layer& root)
{
  QImage shown;
  if (m_sceneGraph && !root.GetThumbnail(shown, false, -1))
    m_sceneGraph->RecordLayerChange(&m_document, 0, kDocumentThumbnail);
  for (const ExtraChannel::ptr_t& channel : qAsConst(m_document.GetExtraChannels())) {
    if (!channel)
      continue;
    channel->Refit(m_document, false);
    if (m_sceneGraph && !channel->GetThumbnail(shown, -1))
      m_sceneGraph->RecordChannelChange(&m_document, channel->id);
  }
}

} // namespace Orbel::Document
