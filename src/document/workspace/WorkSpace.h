#pragma once
// The open document of the plug-in window: the current snapshot and its view
// state, the undo and redo history, the scene graph that composites the
// snapshot for the view, the thumbnail thread and a stack of busy states.
//
// Nothing changes the document but a transaction: writers take the document
// or a layer through the *ForWrite accessors, which copy only the path from
// the snapshot down to what is written, and commit (the history records the
// new snapshot) or roll back. Every change is announced through
// NotifyChanges: changes gathered inside a transaction are announced at its
// end with WorkSpaceChanges. Main thread only.

#include "dataview/Guide.h"
#include "dataview/GuideTool.h"
#include "datastorage/DataPyramid.h"
#include "document/snapshot/DocumentData.h"
#include "document/layers/RasterLayer.h"
#include "document/workspace/UndoRedoTree.h"
#include "document/workspace/WorkSpaceFilter.h"
#include "document/workspace/WorkSpaceTool.h"
#include "worker/RectList.h"
#include "worker/RectT.h"
#include "worker/RefCounted.h"
#include "worker/Tagged.h"

#include <QColor>
#include <QObject>
#include <QPointer>
#include <QString>

#include <memory>
#include <vector>

namespace Orbel::DataView {
class ImageWindow;
class Navigator;
} // namespace Orbel::DataView

namespace Orbel::GPU {
class FastViewport;
}

namespace Orbel::Document {

class WorkSpace;

namespace Detail {
class cSceneGraph;
class ThumbnailThread;
struct WorkSpaceTestSeam;
} // namespace Detail

// The guide tool of a work space: every change of the view's guides becomes
// one transaction that writes them into the document.
class GuideToolWS : public DataView::GuideTool
{
  Q_OBJECT

public:
  explicit GuideToolWS(WorkSpace* workSpace);
  ~GuideToolWS() override;

  void CommitGuides(const QString& title) override;

private:
  WorkSpace* const m_workSpace;
};

class WorkSpace : public QObject, public RefCounted<MultiThreadedLocks>, public Tagged
{
  Q_OBJECT

public:
  // The view fields of a snapshot, as the work space keeps them between
  // transactions.
  struct ViewState
  {
    LayerSelection selection;
    int currentId = 0;
    // Set to 0 by every copy into the work space; nothing reads it.
    int reserved = 0;
    DocumentData::ItemSets itemSets;
  };
  using Guides = std::vector<DataView::Guide>;

  // priority: the scene graph's QThread priority.
  WorkSpace(int priority, bool thumbnailTracking);
  ~WorkSpace() override;

  // Transactions. Flags: bit 0x20 merges with the previous step of the same
  // title; the rest is pushed as a busy state. A begin inside a transaction,
  // and a commit or rollback outside one, log a critical message on
  // "lib.doc" and change nothing.
  void BeginTransaction(const QString& title, const QString& category, int flags);
  void CommitTransaction();
  void RollbackTransaction();
  int CreateIsolationGroup(const QString& title, const QString& category, const char* ownerName, int kind);
  // Rolls an open transaction back first; kind 3 marks the result clean.
  void EndIsolationGroup(int group, bool accept);
  // Takes over the history's current snapshot and announces it.
  void ApplyHistoryState();

  // Replaces the document, its view state and the whole history by the
  // list: each snapshot is completed in place (unshared, the built-in
  // profile of its colour model, metadata, names for unnamed layers),
  // untitled entries but the last are numbered, the history takes the list
  // as checkpoints and its current snapshot becomes the document, clean
  // when markClean. An empty list leaves no document and announces nothing.
  void Open(snapshots_t& snapshots, const QString& name, bool markClean);

  // Write access; outside a transaction the process stops.
  DocumentData::ptr_t& DocumentForWrite();
  // The slot of the layer in its parent, after detaching the snapshot and
  // every group down to the layer and the layer itself; the null slot for a
  // missing id (nothing copied). The code tells the scene graph which
  // thumbnails go stale: positive none, -1 the layer, -2 its mask, -3 both,
  // a value whose two low bits are 0 the document.
  Layer::ptr_t& LayerForWrite(DocumentData::ptr_t& document, int id, int code);
  // The same for a raster (shapes) layer; any other kind gives a null slot.
  Layer::ptr_t& RasterLayerForWrite(DocumentData::ptr_t& document, int id, int code);
  Layer::ptr_t& ShapesLayerForWrite(DocumentData::ptr_t& document, int id, int code);
  void RebindLayer(int id, const Layer::ptr_t& layer, bool changed, DocumentData::ptr_t& document, int code);
  // For reading: the plane slot of a raster layer, or a null slot.
  const RasterLayer::PlanePtr& RasterLayerPlane(int id) const;
  // The raster layer's plane, unshared and ready for writing; null when there
  // is no such layer. Outside a transaction the process stops.
  DataStorage::PixelPlane* RasterLayerPlaneForWrite(int id, int code);
  // Tell the scene graph what part of a layer changed.
  void InvalidateLayer(int id, const RectList& region, bool refreshBounds);
  void InvalidateLayerFlags(int id, int channels, const RectList& region, bool refreshBounds);
  void InvalidateLayerRect(int id, int code);
  void InvalidateRect(int id, int code, int channels);
  // A text-on-path layer whose holder asks for a render: placed and
  // rendered again with the render cache, its old and new regions
  // invalidated (and, with notify, announced). The holder must be private.
  void RelayoutTextOnPath(TextOnPathLayer& layer, RenderCache& cache, bool notify);

  void NotifyChanges(int flags);

  // "Layer n" (any kind but 0) or "Group n" (kind 0), n one above the
  // largest number ending a name of that kind in the document.
  QString DefaultLayerName(int kind) const;

  // Connects the filter (null: none) and attaches it to the window; a filter
  // connected to another work space leaves that one first. Installing a
  // filter removes the tool.
  void SetFilter(const WorkSpaceFilter::ptr_t& filter);
  // Nothing in this system attaches a tool: null clears the slot.
  void SetTool(const WorkSpaceTool::ptr_t& tool);
  const WorkSpaceFilter::ptr_t& Filter() const { return m_filter; }
  const WorkSpaceTool::ptr_t& Tool() const { return m_tool; }

  // Couples the work space to the window (null: none): the composite, the
  // preview and the channel overlay become draw items of its master
  // viewport, the overlays get the guide tool, the guides, the resolution
  // and the layer outlines, the window's zoom and pan reach the scene graph,
  // and the filter (or tool) is handed to it. The window let go gets its own
  // effect colour and transparency grid back and loses every draw item of
  // the work space.
  void SetImageWindow(DataView::ImageWindow* window);
  DataView::ImageWindow* GetImageWindow() const;
  // Shows the composite in the navigator's viewport (null: none) and links
  // the navigator to the window.
  void SetViewport(DataView::Navigator* navigator);
  DataView::Navigator* GetViewport() const;
  // The channels the view shows: the working channels' mask, alpha and
  // selection bits, the colour channels the user chose while the colour
  // model stays, and alpha.
  int ShownChannels() const { return m_shownChannels; }

  // The composite of the whole document; validated first when mode > 1.
  DataStorage::DataPyramid& GetResultImage(int mode);
  // Validates; the composite in display mode 1, else the preview.
  DataStorage::DataPyramid& ValidateSceneGraph(int mode);
  // The scene graph's working channels.
  int SceneGraphState() const;
  // Thumbnail tracking.
  void SetSceneGraphOption(bool on);

  void SetBusyState(bool push, int state);
  // The first entry from the bottom with bit 0x1, else the top; 0 empty.
  int BusyState() const;

  // The guides live in "/ORBEL", "Guidelines" of the snapshot.
  void WriteGuides(const Guides& guides);
  // Appends the document's guides; leaves the list alone without any.
  void ReadGuides(Guides& guides) const;

  const DocumentData::ptr_t& Document() const { return m_document; }
  int CleanTag() const { return m_cleanTag; }
  const QString& Name() const { return m_name; }
  // The view state for reading and for the panels that change it; commits
  // copy it into the snapshot.
  const ViewState& View() const { return m_view; }
  ViewState& View() { return m_view; }
  UndoRedoTree& History() { return m_history; }
  const UndoRedoTree& History() const { return m_history; }
  const std::vector<int>& BusyStates() const { return m_busyStates; }
  int PendingChanges() const { return m_pendingChanges; }
  int PendingViewUpdates() const { return m_pendingViewUpdates; }
  GuideToolWS& GetGuideTool() { return m_guideTool; }
  Detail::cSceneGraph* SceneGraph() const { return m_sceneGraph.get(); }
  Detail::ThumbnailThread* GetThumbnailThread() const { return m_thumbnailThread.get(); }

signals:
  void WorkSpaceBusyChanged();
  void ThumbnailReady(int kind, int id);
  void WorkSpaceChanges(int flags);

private slots:
  void EmitRemove_NIG_Filter();
  void SG_Validated(const DocumentData* document);
  void SignalFromThumbnailThread(int code, const void* job);
  void ImageWindowEffectSchemeChanged(int effect);
  void ImageWindowSetBaseImage();
  void ImageWindowZoomed(double zoom);
  void ImageWindowMoved(DPoint pivot);
  void ImageWindowSized(ISize size);

private:
  // Open's relink: the path of the linked shapes layer (or link 0 when it is
  // gone), then the layout and render.
  void RelinkTextOnPath(TextOnPathLayer& layer);
  friend struct Detail::WorkSpaceTestSeam;

  bool InTransaction() const;
  void RequireTransaction() const;
  // Clipboard data must not name this work space once its document is gone.
  void ReleaseClipboard();
  // Drops the document, its view state, the history and everything pending.
  void CloseDocument();
  void PopBusyState();
  void CopyViewStateIn();
  void CopyViewStateOut();
  // 0x800000 and 0x1000000 for a restored snapshot.
  int RestoredSnapshotFlags(const DocumentData* before, bool withWindow) const;

  void UpdateThumbnails(const DocumentData* document);
  void UpdateCompositeView();
  void UpdateChannelOverlay();
  void UpdateShownChannels(bool force);
  void UpdatePreviewScheme();
  void UpdateViewResolution();
  void UpdateLayerBounds(const LayerSelection& excluded);
  void RefreshView(int changes);
  GPU::FastViewport* MasterViewport() const;
  // Gives the viewport the effect colour and transparency grid it had when
  // the window was attached.
  void RestoreViewColors(GPU::FastViewport* viewport) const;

  DocumentData::ptr_t m_document;
  int m_cleanTag = 0;
  int m_documentTag = 0;
  QString m_name;
  ViewState m_view;
  UndoRedoTree m_history;
  int m_historyTag = 0;
  std::vector<int> m_busyStates;
  int m_pendingChanges = 0;
  // 0x1 composite view, 0x2 channel overlay, 0x10 thumbnails.
  int m_pendingViewUpdates = 0;
  // Neither is owned; a window or navigator destroyed first is forgotten.
  QPointer<DataView::Navigator> m_viewport;
  QPointer<DataView::ImageWindow> m_imageWindow;
  DataStorage::DataPyramid m_navigatorImage;
  int m_shownChannels = 0;
  int m_overlayKind = 8;
  int m_scheme = 4;
  // The window's transparency grid and effect colour, given back when the
  // window is let go.
  QColor m_gridColor1;
  QColor m_gridColor2;
  int m_gridSize = 0;
  QColor m_effectColor;
  WorkSpaceTool::ptr_t m_tool;
  WorkSpaceFilter::ptr_t m_filter;
  GuideToolWS m_guideTool;
  std::unique_ptr<Detail::cSceneGraph> m_sceneGraph;
  std::unique_ptr<Detail::ThumbnailThread> m_thumbnailThread;
};

namespace Detail {
// Registers the document's value types with Qt by name, skipping names that
// are registered already; returns how many it registered. The first work
// space of the process calls it.
int registerDocumentMetaTypes();
} // namespace Detail

} // namespace Orbel::Document
