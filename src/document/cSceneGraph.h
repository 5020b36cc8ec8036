#pragma once
// The background compositor of a work space: it composites the layer tree of
// the current snapshot into pyramids for the view, on its own work thread,
// and records which thumbnails the changes it hears of made stale.
//
// This form keeps the fields and entry points the work space uses, and one
// job: a validation that marks the graph valid and reports Validated with the
// document it was given. It composites nothing; the node tree, rendering and
// publication come with the scene graph proper. Its logs (rebinds,
// invalidations, SetDocument modes) let the work space's callers be checked.

#include "datastorage/ChannelSet.h"
#include "datastorage/DataPyramid.h"
#include "document/DocumentData.h"
#include "document/WorkJobContext.h"
#include "worker/RectList.h"
#include "worker/WeakPtr.h"

#include <QObject>
#include <QPointer>

#include <atomic>
#include <vector>

namespace Orbel::GPU {
class FastViewport;
}

namespace Orbel::Document::Detail {

// A layer's node: the pyramids of its content and of its mask. The
// stand-in graph makes no nodes.
class cBaseNodeSG
{
public:
  DataStorage::DataPyramid contentPyramid;
  DataStorage::DataPyramid maskPyramid;
};

class cSceneGraph : public QObject, public WorkJobContext
{
  Q_OBJECT

public:
  // kind 0: a layer's content (layer id 0: the whole document), 1: a layer's
  // mask, 2: an extra channel. object: the snapshot the change belongs to.
  struct ChangeRecord
  {
    int kind = 0;
    // Weak: the snapshot may go while the record waits.
    WeakPtr<const DocumentData> object;
    int layerId = 0;
  };

  // One RebindLayer call as the graph heard it.
  struct Rebind
  {
    int layerId = 0;
    const Layer* layer = nullptr;
    bool changed = false;
    int changeCode = 0;
  };

  // One invalidation that reached the graph (empty ones do not).
  struct Invalidation
  {
    int layerId = 0;
    int channels = 0;
    RectList region;   // InvalidateLayerRegion
    int changeCode = 0; // InvalidateLayerChannels
    bool byRegion = false;
  };

  // The thread starts disabled, with the given QThread priority.
  cSceneGraph(int threadPriority, bool recordChanges);
  ~cSceneGraph() override;

  // Disabling cancels the running job first.
  void SetEnabled(bool on) override;

  // After a layer was detached for writing: follows the new objects and,
  // with tracking on and a code of 0 or below, records the thumbnails the
  // code names.
  void RebindLayer(int layerId, const Layer::ptr_t& layer, bool changed, const DocumentData::ptr_t& document,
                   int changeCode);
  // The records of a change code without a rebind: -1 the layer, -2 its
  // mask, -3 both, a code whose two low bits are 0 the whole document;
  // positive codes record nothing.
  void RecordLayerChange(const DocumentData* object, int layerId, int changeCode);
  // With tracking on, a kind-2 record (the extra channel's thumbnail).
  void RecordChannelChange(const DocumentData* object, int channelId);

  // An empty region or no channels change nothing.
  void InvalidateLayerRegion(int layerId, int channels, const RectList& region);
  void InvalidateLayerChannels(int layerId, int changeCode, int channels);

  // Takes the snapshot; answers the change bits it adds (none here).
  int SetDocument(const DocumentData::ptr_t& document, int currentId, const LayerSelection& selection, int mode);
  // A weak reference to the snapshot shown, nothing else.
  void SetDocumentRef(const DocumentData::ptr_t& document);
  // Stops the job; state 0 and no document. Records and pyramids stay.
  void Reset();
  void ResetNodeCaches();
  // Runs one validation job on the work thread; its end (on the main
  // thread) sets state 4 and emits Validated.
  void Validate(int mode);

  void SetWorkingLayer(const Layer* layer, bool keepMask, bool runNow);
  void ChangeWorkingChannels(DataStorage::ChannelSet set);
  // The preview colours, 0 to 5: the field scheme here.
  int SchemeValue() const;
  // The node of a layer: none here.
  cBaseNodeSG* FindNode(int layerId) const;

  // 0 reset, 1 empty tree, 4 validated and idle.
  int state = 0;
  // 1 shows the composite, other modes the preview pyramid.
  int workingMode = 1;
  // Colour channels, 0x2000 alpha, 0x4000 mask, 0x8000 selection.
  DataStorage::ChannelSet workingChannels;
  // Thumbnail tracking.
  bool recordChanges;
  std::vector<ChangeRecord> changes;
  QPointer<const DocumentData> document;
  QPointer<const Layer> workingLayer;
  int workingLayerId = 0;
  bool workingKeepMask = false;
  // The composite, the preview (extra-channel) and the channel overlay
  // (selection) pyramids, and the extra channel the overlay shows.
  DataStorage::DataPyramid displayPyramid;
  DataStorage::DataPyramid extraPyramid;
  DataStorage::DataPyramid selectionPyramid;
  int selectionChannelId = 0;

  // The viewports whose visible area the graph follows (null: none): the
  // image window's master viewport and the navigator's. Reset drops them.
  void SetImageWindowData(GPU::FastViewport* viewport);
  void SetViewport(GPU::FastViewport* viewport);
  // The view zoomed or moved: a finer level or newly visible tiles are to
  // be validated. Recorded here.
  void ViewportZoomed(double zoom);
  void ViewportPanned();

  GPU::FastViewport* imageWindowViewport = nullptr;
  GPU::FastViewport* navigatorViewport = nullptr;
  // The reduced copy of the composite that a navigator may show.
  DataStorage::DataPyramid followPyramid;
  int scheme = 4;
  std::vector<double> zooms;
  int pans = 0;

  // What the graph was told.
  std::vector<Rebind> rebinds;
  std::vector<Invalidation> invalidations;
  std::vector<int> documentModes; // SetDocument's modes, in order
  std::vector<int> validateModes;
  int nodeCacheResets = 0;

signals:
  void Validated(const Orbel::Document::DocumentData* document);

private slots:
  void SignalFromWorkThread(int code, const void* data);

protected:
  void PutJob(const void* job) override;
  bool FetchJobs() override;
  void RunJobs() override;

private:
  void RecordChange(int kind, const DocumentData* object, int layerId);
  void RecordCode(const DocumentData* object, int layerId, int changeCode);

  // Under the thread's mutex.
  bool m_jobScheduled = false;
  // Main thread.
  QPointer<const DocumentData> m_jobDocument;
  std::atomic<bool> m_cancelled{true};
};

} // namespace Orbel::Document::Detail
