// The work space's change notification: announcing changes and finishing the
// refreshes that waited for the scene graph.

#include "document/workspace/WorkSpace.h"

#include "dataview/ImageWindow.h"
#include "dataview/ViewOverlays.h"
#include "document/workspace/WorkSpacePrivate.h"
#include "document/scenegraph/cSceneGraph.h"

namespace Orbel::Document {

void WorkSpace::NotifyChanges(int flags)
{
  if (flags & kViewResolution) {
    flags &= ~kViewResolution;
    if (m_imageWindow)
      UpdateViewResolution();
  }
  if (flags & kReadGuides) {
    flags &= ~kReadGuides;
    if (m_imageWindow) {
      Guides guides;
      ReadGuides(guides);
      m_imageWindow->Overlays()->SetGuides(guides);
    }
  }
  if (!flags)
    return;

  if (flags & kHistoryChanged) {
    if (flags & kAllPanels)
      flags |= kPanelBits;
    const UndoRedo* active = m_history.ActiveNode(m_history.CurrentVersion());
    const int activeId = active ? active->id : 0;
    if (activeId == m_historyTag) {
      flags |= kAnnounce;
    } else {
      m_historyTag = activeId;
      flags |= kAnnounce | kActiveNodeChanged;
    }
  }
  const int tag = m_document ? m_document->tag() : 0;
  if (tag != m_documentTag) {
    m_documentTag = tag;
    flags |= kDocumentReplaced;
  }
  int changes = flags | m_pendingChanges;

  if (!(flags & kAnnounce)) {
    m_pendingChanges = changes;
    if (!(changes & kFlush))
      return;
    if (m_pendingChanges & (kTakeSnapshot | kTakeSnapshotFull)) {
      const int mode = (m_pendingChanges & kTakeSnapshotFull) ? 10 : (m_pendingChanges & kKeepViewState) ? 12 : 9;
      m_pendingChanges |= m_sceneGraph->SetDocument(m_document, m_view.currentId, m_view.selection.selectedIds, mode);
    }
    if (m_pendingChanges & (kCompositeView | kChannelOverlay))
      RefreshView(m_pendingChanges);
    m_pendingChanges &= ~(kTakeSnapshot | kTakeSnapshotFull | kKeepViewState | kFlush);
    return;
  }

  m_pendingChanges = 0;
  if (changes & (kTakeSnapshot | kTakeSnapshotFull)) {
    const int mode = (changes & kTakeSnapshotFull) ? 2 : (changes & kKeepViewState) ? 4 : 1;
    changes |= m_sceneGraph->SetDocument(m_document, m_view.currentId, m_view.selection.selectedIds, mode);
  }
  if (changes & kHistoryChanged) {
    m_sceneGraph->ResetNodeCaches();
    if (m_imageWindow)
      UpdateLayerBounds(LayerSelection());
  }
  RefreshView(changes);
  // Only the filter hears of the changes: a work-space tool has no change
  // hook (and none is ever attached here).
  if (m_filter) {
    // The filter may replace itself from its hook.
    const WorkSpaceFilter::ptr_t filter = m_filter;
    const int masked = changes & (filter->GetView() ? kFilterViewChanges : kActiveNodeChanged);
    if (masked)
      filter->OnWorkSpaceChanged(masked);
  }
  emit WorkSpaceChanges(changes);
}

void WorkSpace::RefreshView(int changes)
{
  if (!(changes & (kCompositeView | kChannelOverlay)))
    return;
  UpdateShownChannels(true);
  if (m_sceneGraph->state != kValidatedState)
    m_pendingViewUpdates |= (changes >> 2) & (kPendingComposite | kPendingOverlay);
  else if (changes & kCompositeView)
    UpdateCompositeView();
  else
    UpdateChannelOverlay();
}

void WorkSpace::SG_Validated(const DocumentData* document)
{
  if (m_pendingViewUpdates & kPendingComposite)
    UpdateCompositeView();
  else if (m_pendingViewUpdates & kPendingOverlay)
    UpdateChannelOverlay();
  if ((m_pendingViewUpdates & kPendingThumbnails) && !InTransaction())
    UpdateThumbnails(document);
}

void WorkSpace::EmitRemove_NIG_Filter()
{
  if (m_filter)
    emit WorkSpaceChanges(kRemoveFilter);
}

} // namespace Orbel::Document
