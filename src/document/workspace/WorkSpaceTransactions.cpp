// The work space's transactions and write access: beginning, committing and
// rolling back changes, isolation groups, and the copy-on-write accessors.

#include "document/workspace/WorkSpace.h"

#include "dataview/ImageWindow.h"
#include "document/core/DocumentLog.h"
#include "document/layers/ShapesLayer.h"
#include "document/jobs/ThumbnailThread.h"
#include "document/workspace/WorkSpacePrivate.h"
#include "document/scenegraph/cSceneGraph.h"

#include <QEventLoop>

namespace Orbel::Document {

namespace {

// The history holds this very object under the id: in the snapshot the open
// transaction started from, or in the current one. A layer taken for writing
// is in neither, however many counted pointers (a panel's) hold it.
bool historyHoldsLayer(UndoRedoTree& history, int id, const Layer* layer)
{
  const DocumentData* start = history.InTransaction() ? history.Pending().snapshot.get() : nullptr;
  const DocumentData* current = history.CurrentSnapshotSlot().get();
  for (const DocumentData* snapshot : {start, current})
    if (snapshot && snapshot->FindLayer(id).get() == layer)
      return true;
  return false;
}

} // namespace

bool WorkSpace::InTransaction() const
{
  return m_history.InTransaction();
}

void WorkSpace::RequireTransaction() const
{
  if (!InTransaction())
    qFatal("Attempt change document outside transaction\n");
}

void WorkSpace::CopyViewStateIn()
{
  if (!m_document)
    return;
  // Into the snapshot itself: the entry the commit recorded holds the same
  // object and so keeps the view of the moment of the commit. Work threads
  // never read these fields.
  DocumentData& document = *m_document;
  if (document.Selection() != m_view.selection)
    document.Selection() = m_view.selection;
  if (document.CurrentId() != m_view.currentId)
    document.SetCurrentId(m_view.currentId);
  if (document.GetItemSets() != m_view.itemSets)
    document.GetItemSets() = m_view.itemSets;
}

void WorkSpace::CopyViewStateOut()
{
  if (!m_document) {
    m_view = ViewState();
    return;
  }
  m_view.selection = m_document->Selection();
  m_view.currentId = m_document->CurrentId();
  m_view.reserved = 0;
  m_view.itemSets = m_document->GetItemSets();
}

int WorkSpace::RestoredSnapshotFlags(const DocumentData* before, bool withWindow) const
{
  int flags = 0;
  if (withWindow && resolutionsDiffer(before, m_document.get()))
    flags |= kViewResolution;
  if (withWindow && guidesSection(before) != guidesSection(m_document.get()))
    flags |= kReadGuides;
  return flags;
}

void WorkSpace::BeginTransaction(const QString& title, const QString& category, int flags)
{
  // A second begin would replace the starting snapshot of the open
  // transaction, which its rollback must put back.
  if (InTransaction()) {
    qCCritical(docLog(), "BeginTransaction: a transaction is open already");
    return;
  }
  HistoryEntry entry;
  entry.snapshot = m_document;
  entry.title = title;
  entry.category = category;
  entry.kind = 0;
  m_history.BeginTransaction(entry, (flags & kMergeFlag) != 0);
  SetBusyState(true, flags & ~kMergeFlag);
}

void WorkSpace::CommitTransaction()
{
  if (!InTransaction()) {
    qCCritical(docLog(), "CommitTransaction: no transaction is open");
    return;
  }
  m_history.CommitTransaction(m_document);
  CopyViewStateIn();
  NotifyChanges(kHistoryChanged);
  if (m_sceneGraph->state == kValidatedState)
    UpdateThumbnails(m_document.get());
  else
    m_pendingViewUpdates |= kPendingThumbnails;
  PopBusyState();
}

void WorkSpace::RollbackTransaction()
{
  // Without a transaction the history has no starting snapshot: the
  // document would be replaced by nothing.
  if (!InTransaction()) {
    qCCritical(docLog(), "RollbackTransaction: no transaction is open");
    return;
  }
  const DocumentData::ptr_t before = m_document;
  m_history.RollbackTransaction(m_document);
  if (m_document != before) {
    const int flags = kRestored | RestoredSnapshotFlags(before.get(), m_imageWindow != nullptr);
    CopyViewStateOut();
    NotifyChanges(flags);
  } else if (m_pendingViewUpdates & kPendingThumbnails) {
    UpdateThumbnails(m_document.get());
  }
  PopBusyState();
}

int WorkSpace::CreateIsolationGroup(const QString& title, const QString& category, const char* ownerName, int kind)
{
  const int id = m_history.CreateIsolationGroup(title, category, ownerName, kind);
  NotifyChanges(kHistoryChanged);
  return id;
}

void WorkSpace::EndIsolationGroup(int group, bool accept)
{
  const UndoRedo* node = m_history.FindNode(group);
  const int kind = node ? node->kind : -1;
  const bool inTransaction = InTransaction();

  bool ended = false;
  if (inTransaction) {
    const DocumentData::ptr_t before = m_document;
    m_history.RollbackTransaction(m_document);
    if (m_document != before) {
      m_pendingChanges |= kRestored | RestoredSnapshotFlags(before.get(), m_imageWindow != nullptr);
      CopyViewStateOut();
      m_history.EndIsolationGroup(group, accept);
      ended = true;
    }
  }
  if (!ended) {
    if (m_sceneGraph->state != kValidatedState)
      m_sceneGraph->Validate(2);
    // Thumbnail jobs refer to the snapshots the group is about to drop.
    m_thumbnailThread->WaitIdle(QEventLoop::AllEvents);
    m_history.EndIsolationGroup(group, accept);
    m_sceneGraph->SetDocumentRef(m_history.CurrentSnapshotSlot());
  }

  if (kind == 3) {
    const DocumentData::ptr_t& current = m_history.CurrentSnapshotSlot();
    m_cleanTag = current ? current->tag() : 0;
  }
  ApplyHistoryState();
  if (inTransaction)
    PopBusyState();
}

void WorkSpace::ApplyHistoryState()
{
  const DocumentData::ptr_t snapshot = m_history.CurrentSnapshotSlot();
  int flags = kHistoryChanged | kAllPanels;
  if (snapshot != m_document) {
    if (resolutionsDiffer(m_document.get(), snapshot.get()))
      flags |= kViewResolution;
    if (guidesSection(m_document.get()) != guidesSection(snapshot.get()))
      flags |= kReadGuides;
    m_document = snapshot;

    if (m_pendingChanges & kKeepViewState) {
      flags |= kTakeSnapshot;
    } else {
      const int oldMode = m_view.selection.selectionMode;
      CopyViewStateOut();
      const LayerSelection& selection = m_view.selection;
      if (selection.selectionMode == oldMode) {
        flags |= kTakeSnapshot;
      } else {
        const bool oneSelected = selection.selectedIds.size() == 1;
        DataStorage::ChannelSet working;
        if (selection.selectionMode != 0 && oneSelected)
          working = kMaskChannel;
        else if (__builtin_popcount(m_sceneGraph->workingChannels.bits()) == 1)
          working = m_document ? m_document->ChannelSet() : DataStorage::ChannelSet();
        if (oneSelected && selection.selectedIds.first() != 0) {
          const Layer* layer = m_document ? m_document->FindLayer(selection.selectedIds.first()).get() : nullptr;
          m_sceneGraph->SetWorkingLayer(layer, selection.selectionMode != 0, false);
        }
        m_sceneGraph->ChangeWorkingChannels(working);
        m_shownChannels = int(m_sceneGraph->workingChannels.bits());
        flags |= 0xc5;
      }
    }
  }
  if (m_document && m_document->Root() && m_document->Root()->ThumbnailKey(false).isEmpty()) {
    // The document's own thumbnail is missing: ask for it.
    m_sceneGraph->RecordLayerChange(m_document.get(), 0, -4);
    m_pendingViewUpdates |= kPendingThumbnails;
  }
  NotifyChanges(flags);
}

// Write access --------------------------------------------------------------

DocumentData::ptr_t& WorkSpace::DocumentForWrite()
{
  RequireTransaction();
  return m_document;
}

Layer::ptr_t& WorkSpace::LayerForWrite(DocumentData::ptr_t& document, int id, int code)
{
  if (!document)
    return Layer::EmptyWriteSlot();
  // Compared by address only: a counted reference held here would itself
  // make the layer look shared.
  const Layer* found = document->FindLayer(id).get();
  if (!found)
    return Layer::EmptyWriteSlot();
  DetachShared(document);
  DetachShared(document->RootSlot());
  Layer::ptr_t& slot = document->RootSlot()->FindLayerForWrite(id);
  DetachShared(slot);
  RebindLayer(id, slot, slot.get() != found, document, code);
  return slot;
}

Layer::ptr_t& WorkSpace::RasterLayerForWrite(DocumentData::ptr_t& document, int id, int code)
{
  static Layer::ptr_t nullSlot;
  Q_ASSERT(!nullSlot);
  if (!document || !qobject_cast<const RasterLayer*>(document->FindLayer(id).get()))
    return nullSlot;
  return LayerForWrite(document, id, code);
}

Layer::ptr_t& WorkSpace::ShapesLayerForWrite(DocumentData::ptr_t& document, int id, int code)
{
  static Layer::ptr_t nullSlot;
  Q_ASSERT(!nullSlot);
  if (!document || !qobject_cast<const ShapesLayer*>(document->FindLayer(id).get()))
    return nullSlot;
  return LayerForWrite(document, id, code);
}

void WorkSpace::RebindLayer(int id, const Layer::ptr_t& layer, bool changed, DocumentData::ptr_t& document, int code)
{
  m_sceneGraph->RebindLayer(id, layer, changed, document, code);
}

const RasterLayer::PlanePtr& WorkSpace::RasterLayerPlane(int id) const
{
  static const RasterLayer::PlanePtr nullSlot;
  Q_ASSERT(!nullSlot);
  const auto* layer = m_document ? qobject_cast<const RasterLayer*>(m_document->FindLayer(id).get()) : nullptr;
  return layer ? layer->PlaneSlot() : nullSlot;
}

DataStorage::PixelPlane* WorkSpace::RasterLayerPlaneForWrite(int id, int code)
{
  RequireTransaction();
  Layer::ptr_t& slot = RasterLayerForWrite(m_document, id, code);
  if (!slot)
    return nullptr;
  DetachShared(slot);
  RasterLayer::PlanePtr* plane = static_cast<RasterLayer*>(slot.get())->PlaneSlotForWrite();
  // The copy shares the channels tile by tile; only written tiles split.
  if (*plane && (*plane)->refCount() > 1)
    *plane = make_ptr<DataStorage::PixelPlane>(**plane);
  return plane->get();
}

void WorkSpace::InvalidateLayer(int id, const RectList& region, bool refreshBounds)
{
  InvalidateLayerFlags(id, SceneGraphState(), region, refreshBounds);
}

void WorkSpace::InvalidateLayerFlags(int id, int channels, const RectList& region, bool refreshBounds)
{
  if (refreshBounds && m_document && (channels & (kMaskChannel | kAlphaChannel))) {
    Layer* layer = m_document->FindLayer(id).get();
    if (layer && historyHoldsLayer(m_history, id, layer)) {
      // Undo and the scene-graph and thumbnail threads read the history's
      // object: the marks go on a private copy, which only a transaction
      // may take.
      if (InTransaction()) {
        const int code = -(((channels & kAlphaChannel) ? 1 : 0) | ((channels & kMaskChannel) ? 2 : 0));
        layer = LayerForWrite(m_document, id, code).get();
      } else {
        qCCritical(docLog(), "InvalidateLayerFlags: layer %d is the history's and no transaction is open; its bounds are left",
                   id);
        layer = nullptr;
      }
    }
    if (layer) {
      if (channels & kMaskChannel)
        layer->MarkMaskChanged();
      if (channels & kAlphaChannel)
        layer->MarkContentChanged();
    }
  }
  m_sceneGraph->InvalidateLayerRegion(id, channels, region);
}

void WorkSpace::InvalidateLayerRect(int id, int code)
{
  const Layer* layer = m_document ? m_document->FindLayer(id).get() : nullptr;
  if (!layer)
    return;
  m_sceneGraph->InvalidateLayerChannels(id, code, int(layer->ChannelMask().bits()));
}

void WorkSpace::InvalidateRect(int id, int code, int channels)
{
  m_sceneGraph->InvalidateLayerChannels(id, code, channels);
}

} // namespace Orbel::Document
