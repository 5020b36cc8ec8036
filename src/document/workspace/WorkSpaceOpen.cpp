// Opening a document in the work space: completing the snapshots, numbering
// untitled ones and handing them to the history; closing it again.

#include "document/workspace/WorkSpace.h"

#include "cmm/ColorModel.h"
#include "cmm/cManagerCMM_Profile.h"
#include "dataview/ImageWindow.h"
#include "dataview/ViewOverlays.h"
#include "document/workspace/InitValidations.h"
#include "document/snapshot/MetaData.h"
#include "document/layers/RenderCache.h"
#include "document/layers/ShapesLayer.h"
#include "document/layers/TextOnPathLayer.h"
#include "document/jobs/ThumbnailThread.h"
#include "document/workspace/WorkSpacePrivate.h"
#include "document/scenegraph/cSceneGraph.h"

#include <algorithm>

namespace Orbel::Document {

namespace {

// The colour model of a snapshot, by its colour channels' exact set.
DataStorage::ColorModel modelOfDocument(const DocumentData& document)
{
  return DataStorage::ColorModel(modelOfLevel(document.ChannelSet().bits() & kColourBits));
}

// Untitled entries get numbers above the largest one ending a title after
// a blank; the last entry stays untitled (the history names it).
void numberTitles(std::vector<snapshots_t::Entry>& entries)
{
  qint64 largest = 0;
  int untitled = 0;
  for (size_t i = 0; i < entries.size(); ++i) {
    const QString& title = entries[i].name;
    if (title.isEmpty()) {
      if (i + 1 == entries.size())
        break;
      ++untitled;
      continue;
    }
    const int blank = title.lastIndexOf(QLatin1Char(' '));
    if (blank < 0)
      continue;
    bool ok = false;
    const int number = title.midRef(blank + 1).toInt(&ok, 10);
    if (ok && number > largest)
      largest = number;
  }
  for (snapshots_t::Entry& entry : entries) {
    if (untitled == 0)
      break;
    if (!entry.name.isEmpty())
      continue;
    entry.name = QString::number(++largest);
    --untitled;
  }
}

} // namespace

void WorkSpace::CloseDocument()
{
  ReleaseClipboard();
  Detail::cSceneGraph& sg = *m_sceneGraph;
  // No job may be taken up while the graph lets its document go.
  if (sg.recordChanges)
    m_thumbnailThread->SetEnabled(false);
  sg.Reset();
  sg.changes.clear();
  if (m_imageWindow)
    m_imageWindow->Overlays()->SetGuides(Guides());
  m_document = nullptr;
  m_cleanTag = 0;
  m_documentTag = 0;
  m_view.selection.clear();
  m_view.currentId = 0;
  m_view.reserved = 0;
  m_name.clear();
  {
    UndoRedoTree fresh;
    fresh.SetLimit(m_history.Limit());
    m_history.swap(fresh);
  }
  m_pendingChanges = 0;
  m_pendingViewUpdates = 0;
  m_historyTag = 0;
}

namespace {

// The first polyline of the shapes' outline, in document coordinates.
std::vector<QPointF> outlineOf(ShapesLayer& shapes, RenderCache& cache)
{
  std::vector<QPointF> polyline;
  const ShapesLayer::sDataHolder::ptr_t& holder = shapes.DataHolder();
  if (!holder || !holder->shapes)
    return polyline;
  for (const Shape_Elements::ptr_t& set : holder->shapes->sets) {
    if (!set)
      continue;
    std::vector<std::vector<QPointF>> lines;
    set->Flatten(lines, 0.5);
    if (!lines.empty()) {
      polyline = std::move(lines.front());
      break;
    }
  }
  const DAffineTransform m = shapes.FitGeometryTo(&cache, true).forward;
  for (QPointF& p : polyline) {
    const DPoint mapped = m.map(p.x(), p.y());
    p = QPointF(mapped.x, mapped.y);
  }
  return polyline;
}

} // namespace

void WorkSpace::RelinkTextOnPath(TextOnPathLayer& layer)
{
  if (!layer.Holder())
    return;
  // The holder is written below: the layer's own from here on.
  TextOnPathLayer::sDataHolder& holder = *layer.HolderForWrite();
  RenderCache cache;
  auto* shapes = qobject_cast<ShapesLayer*>(m_document->FindLayer(holder.link).get());
  if (!shapes)
    holder.link = 0;
  else
    TextOnPathLayer::SetPath(holder, holder.link, outlineOf(*shapes, cache), cache);
  RelayoutTextOnPath(layer, cache, false);
}

void WorkSpace::RelayoutTextOnPath(TextOnPathLayer& layer, RenderCache& cache, bool notify)
{
  TextOnPathLayer::sDataHolder* holder = layer.Holder().get();
  if (!holder || !holder->needsRender || !m_document)
    return;
  RectList region;
  region.reset(layer.GetBounds());
  region.translate(layer.Position().x(), layer.Position().y());
  TextOnPathLayer::PlaceLayer(*holder, layer, cache);
  RectList rendered;
  TextOnPathLayer::RenderText(*holder, m_document->Size(), layer.Position(), cache, &rendered);
  rendered.translate(layer.Position().x(), layer.Position().y());
  if (region.isEmpty())
    region.assign(rendered);
  else
    for (const Rect& r : rendered.rects)
      region.add(r);
  InvalidateLayerFlags(layer.Id(), SceneGraphState(), region, true);
  if (notify)
    NotifyChanges(kTextOnPathLaidOut);
}

void WorkSpace::Open(snapshots_t& snapshots, const QString& name, bool markClean)
{
  if (m_document)
    CloseDocument();
  m_name = name;

  Detail::cSceneGraph& sg = *m_sceneGraph;
  std::vector<snapshots_t::Entry>& entries = snapshots.entries;
  const int last = int(entries.size()) - 1;
  // The entry the history will make current, whose thumbnails are asked
  // for: the list's index (negative or past the end: the last entry), but
  // an untitled last entry always.
  int current = snapshots.currentIndex >= 0 ? std::min(snapshots.currentIndex, last) : last;
  if (last >= 0 && entries.back().name.isEmpty())
    current = last;
  DataStorage::cManagerCMM_Profile* profiles = DataStorage::cManagerCMM_Profile::instance();
  for (int i = 0; i <= last; ++i) {
    DocumentData::ptr_t& slot = entries[size_t(i)].snapshot;
    if (!slot)
      continue;
    DetachShared(slot);
    if (!slot->Profile() && profiles)
      slot->SetProfile(profiles->GetProfile(profiles->DefaultProfileName(modelOfDocument(*slot))));
    if (!slot->GetMetaData())
      slot->SetMetaData(make_ptr<MetaData>());

    InitValidations validations(*slot, sg.recordChanges && i == current ? &sg : nullptr);
    if (slot->Root())
      slot->Root()->Accept(validations);

    // Default names count the names of the snapshot being opened.
    std::swap(m_document, slot);
    for (Layer* layer : validations.UnnamedLayers)
      layer->SetName(DefaultLayerName(layer->KindId()));
    for (TextOnPathLayer* layer : validations.TextOnPathLinks)
      RelinkTextOnPath(*layer);
    std::swap(m_document, slot);

    if (!sg.changes.empty()) {
      QImage shown;
      if (slot->Root() && slot->Root()->GetThumbnail(shown, false, -1)) {
        const auto document = std::find_if(sg.changes.begin(), sg.changes.end(),
                                           [](const Detail::cSceneGraph::ChangeRecord& r) {
                                             return r.kind == 0 && r.layerId == 0;
                                           });
        if (document != sg.changes.end())
          sg.changes.erase(document);
      }
      m_pendingViewUpdates |= kPendingThumbnails;
    }
  }

  numberTitles(entries);

  if (entries.empty()) {
    m_document = nullptr;
    m_cleanTag = 0;
    m_documentTag = 0;
    m_view = ViewState();
    return;
  }

  m_document = m_history.AddCheckpoints(snapshots).snapshot;
  m_documentTag = m_document ? m_document->tag() : 0;
  m_cleanTag = markClean ? m_documentTag : 0;
  CopyViewStateOut();
  if (m_imageWindow) {
    DataView::ViewOverlays* overlays = m_imageWindow->Overlays();
    Guides guides = overlays->Guides();
    ReadGuides(guides);
    overlays->SetGuides(guides);
    UpdateLayerBounds(LayerSelection());
  }
  NotifyChanges(kTakeSnapshot | kCompositeView | kAllPanels | kHistoryChanged);
}

} // namespace Orbel::Document
