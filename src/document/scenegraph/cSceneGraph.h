#pragma once
// The background compositor of a work space: it keeps a tree of nodes for
// the layer tree of the current snapshot, the composite of the whole tree in
// a cache pyramid, and recomposes what changes made stale one pyramid level
// at a time, on its own work thread or synchronously on the main thread.
// Each finished pass is copied into the display pyramid the view shows; the
// end of a job is announced with Validated.
//
// A job renders one cache level in at most two passes: the visible part
// (rounded out to 64-pixel tiles) first when it is at most half of the
// image, then the rest. The work thread reports each pass through a
// blocking queued call, so publication never overlaps rendering.
//
// The tree follows the work space's snapshots: a snapshot whose root group
// the tree was built from keeps it; any other is built anew, and nodes that
// keep their layer and kind hand their caches to their successors. Besides
// the composite the graph keeps the selection and the channel the user
// works on (a layer's alpha or mask, or the selection) as one-channel
// pyramids.

#include "datastorage/ChannelRegions.h"
#include "datastorage/ChannelSet.h"
#include "datastorage/DataPyramid.h"
#include "datastorage/PlanePyramid.h"
#include "document/snapshot/DocumentData.h"
#include "document/jobs/WorkJobContext.h"
#include "document/combine/WorkingPlaneCache.h"
#include "document/scenegraph/cAnchorBgrSG.h"
#include "document/scenegraph/cBaseNodeSG.h"
#include "worker/RectList.h"
#include "worker/RectT.h"
#include "worker/WeakPtr.h"

#include <QObject>
#include <QPointer>

#include <atomic>
#include <mutex>
#include <vector>

namespace Orbel::GPU {
class FastViewport;
}

namespace Orbel::Document::Detail {

enum eSGValidationMode
{
  eSGFullResolution = 0,
  eSGViewResolution = 1,
  eSGImmediate = 2
};

class cSceneGraph : public QObject, public WorkJobContext
{
  Q_OBJECT

public:
  using Rect = Orbel::Detail::RectT<int>;

  // kind 0: a layer's content (layer id 0: the whole document), 1: a layer's
  // mask, 2: an extra channel. object: the snapshot the change belongs to.
  struct ChangeRecord
  {
    int kind = 0;
    // Weak: the snapshot may go while the record waits.
    WeakPtr<const DocumentData> object;
    int layerId = 0;
  };

  // The background anchor of the working layer.
  struct AnchorRecord
  {
    int mode = 1;
    int layerId = 0;
    cAnchorBgrSG::ptr_t node;
  };

  using NodeList = std::vector<cBaseNodeSG::ptr_t>;
  // A place in a node list.
  struct NodeSlot
  {
    NodeList* list = nullptr;
    std::size_t index = 0;
  };

  // The thread exists from here on, disabled, with the given QThread
  // priority.
  cSceneGraph(int threadPriority, bool recordChanges);
  ~cSceneGraph() override;

  // Disabling cancels the running job (the flag word becomes exactly 1) and
  // waits until the thread is idle; enabling clears both flag bits.
  void SetEnabled(bool on) override;

  // After a layer was detached for writing: with walkParents the nodes of
  // the layer and of its parent groups follow the new objects (up to the
  // first that already does). A positive code keeps the tree's structure,
  // so the next snapshot may keep the tree; any other forces a rebuild and,
  // with tracking on, records the thumbnails the code names.
  void RebindLayer(int layerId, const Layer::ptr_t& layer, bool walkParents, const DocumentData::ptr_t& document,
                   int changeCode);
  // The records of a change code without a rebind: -1 the layer, -2 its
  // mask, -3 both, a code whose two low bits are 0 the whole document;
  // positive codes record nothing.
  void RecordLayerChange(const DocumentData* object, int layerId, int changeCode);
  // With tracking on, a kind-2 record (the extra channel's thumbnail).
  void RecordChannelChange(const DocumentData* object, int channelId);

  // A region of a layer, or some of its channels as a whole, changed: the
  // layer's node takes it over for the next validation, which is scheduled.
  // An empty region, no channels or a layer without a node change nothing.
  void InvalidateLayerRegion(int layerId, int channels, const RectList& region);
  // markKind: that of cBaseNodeSG::MarkDirtyChannels.
  void InvalidateLayerChannels(int layerId, int markKind, int channels);

  // Builds or refreshes the tree for the snapshot. mode: 1 rebuild, 2 keep
  // the tree, 4 keep it and rebind its roots to the snapshot, each with 8
  // to force the full path; below state 2 the tree is always rebuilt. The
  // working layer is the only selected layer (none unless exactly one).
  // Answers 4 when the working channels changed, 8 when a selection
  // appeared or disappeared.
  int SetDocument(const DocumentData::ptr_t& document, int selectionChannelId, const QList<int>& selectedLayerIds,
                  int mode);
  // A weak reference to the snapshot shown, nothing else.
  void SetDocumentRef(const DocumentData::ptr_t& document);
  // Stops the job; state 0, no document, no nodes. The cache, the
  // pyramids, the working layer and channels, the anchor and the change
  // records stay.
  void Reset();
  // Every root takes its current layer as the one it has rendered.
  void ResetNodeCaches();

  // Makes the layer the working layer (with placeAnchor, the anchor moves
  // below it). Answers 4 when the working channels fell back to the
  // colour channels because the layer cannot supply the extra channel.
  int SetWorkingLayer(const Layer* layer, bool keepMask, bool placeAnchor);
  // Colour channels of the cache's model, or one extra channel: 0x2000
  // the working layer's alpha, 0x4000 its mask, 0x8000 the selection (an
  // extra channel nobody can supply falls back to the colour channels).
  // False for a refused set or no change.
  bool SetWorkingChannels(DataStorage::ChannelSet set);
  // The work space's entry: the set within ids 1 to 16; true when it
  // changed the channels, which then schedules a validation.
  bool ChangeWorkingChannels(DataStorage::ChannelSet set);
  // How the extra-channel pyramid is shown: schemeSelection, schemeMask,
  // or schemeAlpha (also for the composite).
  int SchemeValue() const;
  // The first root that stands for the layer, or null.
  cBaseNodeSG* FindNode(int layerId) const;
  // Fits the cache and every root to the format, size and profile; old
  // nodes (the previous roots, rootNodes itself, or null) hand their
  // caches over. Answers 4 when the working channels changed.
  int PrepareNodes(const DataStorage::PixelFormat& format, const QSize& size, const DataStorage::PixelPlane::ProfilePtr& profile,
                   NodeList* oldNodes);
  // 1 size or format of the cache's level 0 differ, -1 only its profile, 0
  // equal.
  int CompareCache(const DataStorage::PixelFormat& format, const QSize& size,
                   const DataStorage::PixelPlane::ProfilePtr& profile) const;
  // Places the background anchor just below the working layer in the list
  // (the live roots or a list being built).
  void PlaceAnchor(NodeList& nodes);
  // Depth first in list order, through groups and clipping stacks; a null
  // list when there is no node of the id.
  static NodeSlot FindNodeSlot(NodeList& nodes, int layerId);
  // Every (list, index) descended through down to the node's own; empty
  // when not found.
  static std::vector<NodeSlot> FindNodePath(NodeList& nodes, int layerId);

  // 0 display matches the cache, 1 size or format differ, -1 only the
  // profile differs.
  int CompareDisplay() const;

  // The viewports: the image window's (the zoom and visible area a job
  // follows) and a second one that is only kept.
  void SetImageWindowData(GPU::FastViewport* viewport);
  void SetViewport(GPU::FastViewport* viewport);
  // A zoom that needs a level finer than the one shown and than any level
  // already asked for renders that level in the background; scrolling that
  // reveals stale tiles during the background pass restarts the job.
  void ViewportZoomed(double zoom);
  void ViewportPanned();

  // The job: prepared under the thread's mutex, fetched while passes is
  // not -1, run on the work thread (or the main thread when synchronous).
  void PutJob(const void* job) override;
  bool FetchJobs() override;
  void RunJobs() override;
  // Whether rendering may start at the anchor: D does not overlap what the
  // anchor still has to recompute at the level.
  static bool AnchorCovers(const cBaseNodeSG& node, int levelIndex, const DataStorage::ChannelRegions& d);

  // Tag of the root group the tree was built from; 0 forces a rebuild.
  int rootTag = 0;
  // Top-level nodes, bottom-most layer first.
  std::vector<cBaseNodeSG::ptr_t> rootNodes;
  int workingLayerId = 0;
  QPointer<const Layer> workingLayer;
  // Colour channels, 0x2000 alpha, 0x4000 mask, 0x8000 selection.
  DataStorage::ChannelSet workingChannels;
  // 1 shows the composite, other modes the preview pyramid.
  int workingMode = 1;
  QPointer<const DocumentData> document;
  // 0 reset, 1 empty tree, 2 built, 3 needs validation, 4 valid.
  int state = 0;
  bool validatePending = false;
  // Set by Shutdown: nothing validates or reports Validated any more.
  bool shutDown = false;
  // The composite of the tree, one level per pyramid level.
  DataStorage::PlanePyramid cache;
  // Per cache level, the area the last render covered with content.
  std::vector<Rect> publishedRects;
  // The root whose collection reported an unchanged background; -1 none.
  int anchorStart = -1;
  DataStorage::DataPyramid displayPyramid;
  GPU::FastViewport* mainView = nullptr;
  GPU::FastViewport* secondaryView = nullptr;
  int selectionChannelId = 0;
  WeakPtr<ExtraChannel> selectionChannel;
  RectList selectionDirty;
  Rect selectionBounds;
  // The selection as channel 15, 8-bit, of the document's size.
  DataStorage::DataPyramid selectionPyramid;
  // Display schemes of the alpha, the mask and the selection.
  int schemeAlpha = 4;
  int schemeMask = 0;
  int schemeSelection = 1;
  RectList extraDirty;
  Rect extraBounds;
  // The working extra channel as channel 13, 8-bit, of the cache's size.
  DataStorage::DataPyramid extraPyramid;
  // The reduced copy of the composite that a navigator may show.
  DataStorage::DataPyramid followPyramid;
  // The current job runs on the work thread.
  std::atomic<bool> async{false};
  // Bit 0: job disabled (cancel); bit 1: restart requested.
  std::atomic<int> jobFlags{0};
  std::atomic<int> changesDuringJob{0};
  // -1 no job; otherwise the passes of the current job (0, 1 or 2).
  std::atomic<int> passes{-1};
  int jobLevel = 0;
  int requestedLevel = -1;
  // Rendered in the first of two passes (level-0 pixels, used unscaled).
  Rect priorityRect;
  std::atomic<bool> backgroundPass{false};
  QPointer<const DocumentData> jobDocument;
  // Scratch planes of every Render; one thread at a time.
  WorkingPlaneCache buffers;
  // Thumbnail tracking.
  bool recordChanges;
  std::vector<ChangeRecord> changes;
  AnchorRecord anchor;

  // The calls of the work space's image window and change notification, in
  // order: what its tests read.
  std::vector<int> documentModes; // SetDocument's modes
  std::vector<int> validateModes;
  std::vector<double> zooms;
  int pans = 0;

signals:
  void DeferredValidate();
  void Validated(const Orbel::Document::DocumentData* document);

public slots:
  // Mode 2 renders level 0 now on this thread; modes 0 and 1 start a job on
  // the work thread when an image window's viewport is set and the display
  // matches the cache, else also render now.
  void Validate(int mode);
  void Validate();
  // For an owner going away, before anything processes events: from now on
  // a deferred validation already queued does nothing, none is scheduled,
  // Validate returns at once and no job end reports Validated. The owner
  // still stops the thread.
  void Shutdown();
  // Receives each pass report (k >= 1 with the regions rendered at jobLevel)
  // and the end of a job (k passes done, no data). Main thread.
  virtual void SignalFromWorkThread(int code, const void* data);

protected:
  // An override of SignalFromWorkThread that reads a report before calling
  // this class's calls this first: it pairs with the work thread's hand-over.
  void TakeHandOver() const { m_handOver.load(std::memory_order_acquire); }

private:
  // The scheduling rule of every change that makes the composite stale.
  void ScheduleValidation();
  // The job's level, priority rectangle and pass count.
  void PrepareJob();
  // Posts a job for the work thread and enables it, never with an earlier
  // job running or about to be fetched.
  void StartBackgroundJob();
  // A report to the main thread: queued from the work thread, a direct
  // call when synchronous.
  void Report(int code, const void* data);
  // The level the display pyramid follows after a job of 0 passes.
  void FollowJobLevel();
  void RecordChange(int kind, const DocumentData* object, int layerId);
  void RecordCode(const DocumentData* object, int layerId, int changeCode);

  // The cache's channels within ids 1 to 16 (none without a level), its
  // level-0 size and rectangle.
  DataStorage::ChannelSet CacheChannelSet() const;
  QSize CacheSize() const;
  Rect CacheRect() const;
  // The extra-channel pyramid follows the cache's size.
  void RebuildExtraPyramid();
  // A new selection pyramid when the size changed; marks what differs from
  // the previous selection channel. Answers 8 when a selection appeared or
  // disappeared.
  int UpdateSelectionPyramid(const QSize& size, ExtraChannel* previous);
  void DiffSelection(ExtraChannel* previous);
  int ChangeSelectionChannel(const ExtraChannel::ptr_t& channel);
  // Copy what is stale of the selection, and of the working extra channel
  // (from the working layer's node or the selection pyramid), into their
  // pyramids. Run inside a validation, while no job renders.
  void RefreshSelectionPyramid();
  void RefreshExtraPyramid();

  // Makes each report's hand-over between the threads visible to the
  // thread sanitizer (Qt's blocking queued call happens in uninstrumented
  // code).
  mutable std::atomic<int> m_handOver{0};
  // The job removes a finished pass from its level's stale regions while the
  // main thread may read them to see whether scrolling revealed stale
  // tiles.
  mutable std::mutex m_levelRegions;
};

} // namespace Orbel::Document::Detail
