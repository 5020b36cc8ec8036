#include "document/cSceneGraph.h"

#include <mutex>

namespace Orbel::Document::Detail {

cSceneGraph::cSceneGraph(int threadPriority, bool recordChanges) : recordChanges(recordChanges)
{
  StartThread(this, "1SignalFromWorkThread( int, const void* )", false, QThread::Priority(threadPriority));
}

cSceneGraph::~cSceneGraph()
{
  // The thread calls FetchJobs and RunJobs of this object.
  StopThread();
}

void cSceneGraph::SetEnabled(bool on)
{
  m_cancelled.store(!on);
  WorkJobContext::SetEnabled(on);
}

void cSceneGraph::RebindLayer(int layerId, const Layer::ptr_t& layer, bool changed,
                              const DocumentData::ptr_t& doc, int changeCode)
{
  rebinds.push_back({layerId, layer.get(), changed, changeCode});
  document = doc.get();
  if (changeCode > 0)
    return;
  RecordCode(doc.get(), layerId, changeCode);
}

void cSceneGraph::RecordLayerChange(const DocumentData* object, int layerId, int changeCode)
{
  if (changeCode > 0)
    return;
  RecordCode(object, layerId, changeCode);
}

void cSceneGraph::RecordChannelChange(const DocumentData* object, int channelId)
{
  if (recordChanges)
    RecordChange(2, object, channelId);
}

void cSceneGraph::RecordCode(const DocumentData* object, int layerId, int changeCode)
{
  if (!recordChanges)
    return;
  const int m = -changeCode;
  if (m & 0x1)
    RecordChange(0, object, layerId);
  if (m & 0x2)
    RecordChange(1, object, layerId);
  if (!(m & 0x3))
    RecordChange(0, object, 0);
}

void cSceneGraph::RecordChange(int kind, const DocumentData* object, int layerId)
{
  bool documentRecord = false;
  for (const ChangeRecord& record : changes) {
    // A dead reference matches a null object.
    if (object ? !record.object.refersTo(object) : record.object.alive())
      continue;
    if (record.kind == kind && record.layerId == layerId)
      return;
    if (record.kind == 0 && record.layerId == 0)
      documentRecord = true;
  }
  if ((kind == 0 || kind == 1) && !documentRecord) {
    changes.push_back({0, object, 0});
    if (layerId == 0)
      return;
  }
  changes.push_back({kind, object, layerId});
}

void cSceneGraph::InvalidateLayerRegion(int layerId, int channels, const RectList& region)
{
  if (channels == 0 || region.isEmpty())
    return;
  Invalidation entry;
  entry.layerId = layerId;
  entry.channels = channels;
  entry.region = region;
  entry.byRegion = true;
  invalidations.push_back(entry);
}

void cSceneGraph::InvalidateLayerChannels(int layerId, int changeCode, int channels)
{
  if (channels == 0)
    return;
  Invalidation entry;
  entry.layerId = layerId;
  entry.channels = channels;
  entry.changeCode = changeCode;
  invalidations.push_back(entry);
}

int cSceneGraph::SetDocument(const DocumentData::ptr_t& doc, int, const LayerSelection&, int mode)
{
  document = doc.get();
  documentModes.push_back(mode);
  return 0;
}

void cSceneGraph::SetDocumentRef(const DocumentData::ptr_t& doc)
{
  document = doc.get();
}

void cSceneGraph::Reset()
{
  SetEnabled(false);
  state = 0;
  document.clear();
  imageWindowViewport = nullptr;
  navigatorViewport = nullptr;
}

void cSceneGraph::ResetNodeCaches()
{
  ++nodeCacheResets;
}

void cSceneGraph::Validate(int mode)
{
  validateModes.push_back(mode);
  SetEnabled(true);
  PostJob(nullptr);
}

void cSceneGraph::SetWorkingLayer(const Layer* layer, bool keepMask, bool)
{
  workingLayer = layer;
  workingLayerId = layer ? layer->Id() : 0;
  workingKeepMask = keepMask;
}

void cSceneGraph::ChangeWorkingChannels(DataStorage::ChannelSet set)
{
  workingChannels = set.bits() & 0x1fffe;
}

int cSceneGraph::SchemeValue() const
{
  return scheme;
}

cBaseNodeSG* cSceneGraph::FindNode(int) const
{
  return nullptr;
}

void cSceneGraph::SetImageWindowData(GPU::FastViewport* viewport)
{
  imageWindowViewport = viewport;
}

void cSceneGraph::SetViewport(GPU::FastViewport* viewport)
{
  navigatorViewport = viewport;
}

void cSceneGraph::ViewportZoomed(double zoom)
{
  zooms.push_back(zoom);
}

void cSceneGraph::ViewportPanned()
{
  ++pans;
}

void cSceneGraph::PutJob(const void*)
{
  m_jobScheduled = true;
  m_jobDocument = document;
}

bool cSceneGraph::FetchJobs()
{
  if (!m_jobScheduled)
    return false;
  m_jobScheduled = false;
  return true;
}

void cSceneGraph::RunJobs()
{
  if (m_cancelled.load())
    return;
  // The end of the job; the handler runs on the main thread while the job
  // waits.
  EmitSignalToGUI(1, nullptr);
}

void cSceneGraph::SignalFromWorkThread(int, const void*)
{
  state = 4;
  emit Validated(m_jobDocument.data());
}

} // namespace Orbel::Document::Detail
