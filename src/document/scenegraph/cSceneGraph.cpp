#include "document/scenegraph/cSceneGraph.h"

#include "document/snapshot/LayerHelpers.h"
#include "gpu/FastViewport.h"

#include <climits>
#include <cmath>

namespace Orbel::Document::Detail {

using namespace DataStorage;

namespace {

int tileFloor(double v)
{
  return saturatedInt(std::floor(v)) & ~63;
}

int tileCeil(double v)
{
  const long long c = (long long)saturatedInt(std::ceil(v)) + 63;
  return int((c > INT_MAX ? INT_MAX : c) & ~63ll);
}

} // namespace

cSceneGraph::cSceneGraph(int threadPriority, bool recordChanges) : recordChanges(recordChanges)
{
  connect(this, &cSceneGraph::DeferredValidate, this, qOverload<>(&cSceneGraph::Validate), Qt::QueuedConnection);
  StartThread(this, "1SignalFromWorkThread( int, const void* )", false, QThread::Priority(threadPriority));
}

cSceneGraph::~cSceneGraph()
{
  disconnect(this, nullptr, this, nullptr);
  // The thread calls FetchJobs and RunJobs of this object.
  StopThread();
}

void cSceneGraph::SetEnabled(bool on)
{
  jobFlags.store(on ? 0 : 1);
  WorkJobContext::SetEnabled(on);
}

// --- what the work space calls -----------------------------------------------

void cSceneGraph::RebindLayer(int layerId, const Layer::ptr_t& layer, bool walkParents, const DocumentData::ptr_t& doc,
                              int changeCode)
{
  if (state <= 1 || !doc)
    return;
  document = doc.get();
  if (walkParents) {
    QList<LayerGroup*> parents;
    Helpers::GetParentsToLayer(*doc, layerId, parents, true);
    int id = layerId;
    Layer* object = layer.get();
    for (int k = 0;; ++k) {
      // Id 0 is no working layer, not the root group.
      if (id != 0 && id == workingLayerId)
        workingLayer = object;
      if (cBaseNodeSG* node = FindNode(id)) {
        // The nodes above already follow their objects.
        if (object ? node->currentLayer.refersTo(object) : !node->currentLayer.alive())
          break;
        node->currentLayer = WeakPtr<Layer>(object);
      }
      if (k >= parents.size())
        break;
      object = parents[k];
      id = object->Id();
    }
    rootTag = changeCode > 0 && rootTag != 0 && doc->Root() ? doc->Root()->tag() : 0;
    if (changeCode > 0)
      return;
  } else {
    if (changeCode > 0)
      return;
    rootTag = 0;
  }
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
  if (state <= 2 || region.isEmpty() || channels == 0)
    return;
  cBaseNodeSG* node = FindNode(layerId);
  if (!node)
    return;
  node->InvalidateRegion(ChannelSet(quint32(channels)), region);
  ScheduleValidation();
}

void cSceneGraph::InvalidateLayerChannels(int layerId, int markKind, int channels)
{
  if (state <= 2 || channels == 0)
    return;
  cBaseNodeSG* node = FindNode(layerId);
  if (!node)
    return;
  node->MarkDirtyChannels(ChannelSet(quint32(channels)), markKind);
  ScheduleValidation();
}

void cSceneGraph::SetDocumentRef(const DocumentData::ptr_t& doc)
{
  document = doc.get();
}

void cSceneGraph::Reset()
{
  SetEnabled(false);
  state = 0;
  rootTag = 0;
  document.clear();
  rootNodes.clear();
  jobLevel = 0;
  requestedLevel = -1;
  priorityRect = Rect();
  jobFlags.store(0);
}

void cSceneGraph::ResetNodeCaches()
{
  for (const cBaseNodeSG::ptr_t& root : rootNodes)
    root->AcceptLayer();
}

void cSceneGraph::SetImageWindowData(GPU::FastViewport* viewport)
{
  mainView = viewport;
}

void cSceneGraph::SetViewport(GPU::FastViewport* viewport)
{
  secondaryView = viewport;
}

void cSceneGraph::ViewportZoomed(double zoom)
{
  zooms.push_back(zoom);
  // Without a prepared tree a job would end marking an empty graph valid.
  if (state <= 2 || cache.levelCount() < 2)
    return;
  if (CompareDisplay() != 0)
    return;
  double scale = zoom;
  const int level = cache.levelForZoom(scale);
  if (level >= displayPyramid.activeLevel())
    return;
  if (requestedLevel >= 0 && level >= requestedLevel)
    return;
  requestedLevel = level;
  if (async.load() && IsBusy() && FetchJobs()) {
    if (backgroundPass.load())
      jobFlags.fetch_or(2);
    changesDuringJob.fetch_add(1);
    return;
  }
  async.store(true);
  StartBackgroundJob();
}

void cSceneGraph::ViewportPanned()
{
  ++pans;
  if (!backgroundPass.load() || !mainView)
    return;
  const GPU::DRect v = mainView->VisibleImageRect(nullptr, true);
  const Rect visible(tileFloor(v.left), tileFloor(v.top), tileCeil(v.right), tileCeil(v.bottom));
  bool revealed = false;
  {
    std::lock_guard<std::mutex> lock(m_levelRegions);
    if (jobLevel >= cache.levelCount() || cache.level(jobLevel).dirty.dirty.isEmpty())
      return;
    revealed = cache.level(jobLevel).dirty.unionRegion().intersects(visible);
  }
  if (revealed && async.load() && IsBusy() && FetchJobs()) {
    jobFlags.fetch_or(2);
    changesDuringJob.fetch_add(1);
  }
}

// --- validation and the job ---------------------------------------------------

int cSceneGraph::CompareDisplay() const
{
  const bool cached = cache.levelCount() > 0;
  const bool shown = displayPyramid.levelCount() > 0;
  const QSize cacheSize = cached ? cache.level(0).plane.size() : QSize(0, 0);
  const QSize shownSize = shown ? displayPyramid.size() : QSize(0, 0);
  const PixelFormat cacheFormat = cached ? cache.level(0).plane.pixelFormat(ChannelSets::ColorAndExtra) : PixelFormat();
  const PixelFormat shownFormat = shown ? displayPyramid.level(0).pixelFormat(ChannelSets::ColorAndExtra) : PixelFormat();
  if (cacheSize != shownSize || cacheFormat != shownFormat)
    return 1;
  const PixelPlane::ProfilePtr none;
  const PixelPlane::ProfilePtr& cacheProfile = cached ? cache.level(0).plane.profile() : none;
  return displayPyramid.profile().get() != cacheProfile.get() ? -1 : 0;
}

void cSceneGraph::ScheduleValidation()
{
  if (shutDown || validatePending || state <= 2 || changesDuringJob.load() != 0)
    return;
  if (async.load() && IsBusy() && FetchJobs()) {
    if (backgroundPass.load())
      jobFlags.fetch_or(2);
    changesDuringJob.fetch_add(1);
    return;
  }
  state = 3;
  validatePending = true;
  emit DeferredValidate();
}

void cSceneGraph::Validate()
{
  Validate(eSGViewResolution);
}

void cSceneGraph::Shutdown()
{
  shutDown = true;
  validatePending = false;
}

void cSceneGraph::Validate(int mode)
{
  if (shutDown)
    return;
  validateModes.push_back(mode);
  if (state < 3)
    return;
  validatePending = false;
  const int d = CompareDisplay();
  const bool background = mode <= eSGViewResolution && d == 0 && mainView;
  if (state == 4) {
    if (background ? changesDuringJob.load() == 0
                   : displayPyramid.activeLevel() == 0 && changesDuringJob.load() == 0)
      return;
    state = 3;
  }
  if (async.load()) {
    if (background && IsBusy() && FetchJobs()) {
      if (backgroundPass.load())
        jobFlags.fetch_or(2);
      changesDuringJob.fetch_add(1);
      return;
    }
    // A job still running, with nothing left to fetch, reads the job's level
    // and rectangles until it ends: it ends before they are prepared anew.
    // The wait is its own: this may run inside an outer SetEnabled(false)'s
    // wait, when the thread is disabled already and the job still running,
    // and SetEnabled(false) then returns at once.
    if (IsBusy()) {
      SetEnabled(false);
      WaitIdle(QEventLoop::ExcludeUserInputEvents);
      changesDuringJob.store(0);
    }
  }
  // A job rendered here must not meet the work thread in RunJobs: an
  // enabled thread may look for work at any wake-up.
  if (!background && IsEnabled())
    SetEnabled(false);
  async.store(background);

  // Only here, with no job left running: a running job reads the anchor at
  // each level, and one merely told above to start again keeps its own.
  anchorStart = -1;
  ChannelRegions collected;
  for (std::size_t i = 0; i < rootNodes.size(); ++i) {
    bool startHere = false;
    rootNodes[i]->CollectDirty(collected, true, i == 0, &startHere);
    if (startHere)
      anchorStart = int(i);
  }
  cache.mergeRegions(collected);
  RefreshSelectionPyramid();
  if (workingMode >= 2)
    RefreshExtraPyramid();

  if (background) {
    if (mode == eSGFullResolution && requestedLevel < 0)
      requestedLevel = 0;
    StartBackgroundJob();
    return;
  }
  jobLevel = 0;
  requestedLevel = -1;
  priorityRect = Rect();
  jobFlags.store(0);
  jobDocument = document;
  backgroundPass.store(false);
  passes.store(cache.levelCount() && !cache.level(0).dirty.dirty.isEmpty() ? 1 : 0);
  RunJobs();
}

void cSceneGraph::StartBackgroundJob()
{
  // An enabled thread fetches whatever job is pending at its next wake-up,
  // and PrepareJob rewrites the level, rectangle and passes that job reads
  // unlocked. A job left pending by a disable would be fetched the moment
  // the thread is enabled: the new job is prepared while the thread cannot
  // fetch (disabled, no job running), and only then is it enabled.
  if (IsEnabled())
    SetEnabled(false);
  // Disabling returns at once when already disabled, with a job still
  // running inside an outer disable's wait.
  WaitIdle(QEventLoop::ExcludeUserInputEvents);
  PostJob(nullptr);
  SetEnabled(true);
}

void cSceneGraph::PutJob(const void*)
{
  PrepareJob();
  jobFlags.store(0);
}

bool cSceneGraph::FetchJobs()
{
  return passes.load() != -1;
}

void cSceneGraph::PrepareJob()
{
  jobDocument = document;
  if (requestedLevel >= 0) {
    jobLevel = requestedLevel;
    requestedLevel = -1;
  } else {
    double zoom = mainView ? mainView->Zoom() : 1.0;
    jobLevel = cache.levelForZoom(zoom);
  }
  if (jobLevel >= cache.levelCount())
    jobLevel = cache.levelCount() ? cache.levelCount() - 1 : 0;

  priorityRect = Rect();
  if (mainView) {
    const GPU::DRect v = mainView->VisibleImageRect(nullptr, true);
    const double area = v.isEmpty() ? 0.0 : (v.right - v.left) * (v.bottom - v.top);
    const QSize size = cache.levelCount() ? cache.level(0).plane.size() : QSize(0, 0);
    if (!(area > 0.5 * double(size.width()) * double(size.height())))
      priorityRect = Rect(tileFloor(v.left), tileFloor(v.top), tileCeil(v.right), tileCeil(v.bottom));
  }
  backgroundPass.store(false);
  const bool dirty = cache.levelCount() && !cache.level(jobLevel).dirty.dirty.isEmpty();
  passes.store(dirty ? 1 : 0);
  if (!priorityRect.isEmpty()) {
    if (dirty)
      passes.store(2);
    else
      priorityRect = Rect();
  }
}

bool cSceneGraph::AnchorCovers(const cBaseNodeSG& node, int levelIndex, const ChannelRegions& d)
{
  return cAnchorBgrSG::StartsHere(node, levelIndex, d);
}

void cSceneGraph::Report(int code, const void* data)
{
  if (async.load()) {
    m_handOver.store(code, std::memory_order_release);
    EmitSignalToGUI(code, data);
    m_handOver.load(std::memory_order_acquire);
  } else {
    SignalFromWorkThread(code, data);
  }
}

void cSceneGraph::RunJobs()
{
  const PixelFormat zero =
    cache.levelCount() ? PixelFormat(cache.level(0).plane.channels(ChannelSets::ColorAndExtra), ElementTypes::UInt8)
                       : PixelFormat();
  if (publishedRects.size() != std::size_t(cache.levelCount()))
    publishedRects.assign(std::size_t(cache.levelCount()), Rect());

  int i = 0;
  for (; i < passes.load(); ++i) {
    if (jobFlags.load() != 0)
      break;
    if (jobLevel < cache.levelCount() && !cache.level(jobLevel).dirty.dirty.isEmpty()) {
      PlanePyramid::Level& level = cache.level(jobLevel);
      ChannelRegions d(level.dirty);
      RectList u = d.unionRegion();
      // Every channel is re-rendered over the union.
      d.addList(level.plane.channels(ChannelSets::ColorAndExtra), u);
      ChannelRegions w(d);
      if (!priorityRect.isEmpty()) {
        w.clip(priorityRect);
        for (const cBaseNodeSG::ptr_t& root : rootNodes) {
          const Rect area = priorityRect;
          root->ExpandForEffects(jobLevel, area, priorityRect);
        }
        if (!priorityRect.isEmpty())
          priorityRect = priorityRect.intersected(cache.level(0).rect());
        d.clip(priorityRect);
        u.clip(priorityRect);
        priorityRect = Rect();
      }
      if (!d.dirty.isEmpty()) {
        const Rect published = publishedRects[std::size_t(jobLevel)];
        if (!published.isEmpty()) {
          u.clip(published);
          level.plane.fillRegions(u, nullptr, zero);
        }
        Rect covered;
        int start = 0;
        if (anchorStart >= 0 && std::size_t(anchorStart) < rootNodes.size() &&
            AnchorCovers(*rootNodes[std::size_t(anchorStart)], jobLevel, d))
          start = anchorStart;
        cBaseNodeSG::RenderInOrder(rootNodes, std::size_t(start), true, level, d, covered, &jobFlags, buffers);
        if (jobFlags.load() == 0 && covered != published) {
          RectList gone;
          gone.reset(published);
          gone.subtract(covered);
          if (!gone.isEmpty())
            level.plane.fillRegions(gone, nullptr, zero);
          publishedRects[std::size_t(jobLevel)] = covered;
        }
      }
      if (jobFlags.load() != 0)
        break;
      {
        std::lock_guard<std::mutex> lock(m_levelRegions);
        level.dirty.subtractRegions(w);
      }
      Report(i + 1, &d);
      if (passes.load() == -1)
        break;
    }
    if (jobFlags.load() != 0)
      break;
    backgroundPass.store(passes.load() >= 2);
  }

  backgroundPass.store(false);
  if (passes.load() != -1) {
    if (jobFlags.load() & 1) {
      passes.store(-1);
    } else {
      passes.store(i);
      Report(i, nullptr);
    }
  }
  if (jobFlags.load() != 0)
    changesDuringJob.store(0);
}

void cSceneGraph::SignalFromWorkThread(int k, const void* data)
{
  TakeHandOver();
  struct Release
  {
    std::atomic<int>& flag;
    ~Release() { flag.store(0, std::memory_order_release); }
  } release{m_handOver};

  if (data && jobLevel < cache.levelCount()) {
    const ChannelRegions& regions = *static_cast<const ChannelRegions*>(data);
    PlanePyramid::Level& level = cache.level(jobLevel);
    if (CompareDisplay() != 0) {
      displayPyramid.setPlane(level.plane);
    } else {
      if (displayPyramid.activeLevel() != jobLevel)
        displayPyramid.setActiveLevel(jobLevel, false);
      if (!regions.dirty.isEmpty())
        displayPyramid.updateFromPlane(level.plane, regions.unionRegion());
    }
  }
  if (k != passes.load())
    return;
  if (k == 0)
    FollowJobLevel();
  passes.store(-1);
  if (shutDown)
    return;
  if (changesDuringJob.load() != 0) {
    changesDuringJob.store(0);
    state = 3;
    emit DeferredValidate();
    return;
  }
  // Listeners see the graph valid.
  state = 4;
  emit Validated(jobDocument.data());
}

void cSceneGraph::FollowJobLevel()
{
  const int target = jobLevel;
  if (target >= cache.levelCount() || target >= displayPyramid.levelCount())
    return;
  const int shown = displayPyramid.activeLevel();
  RectList whole;
  whole.reset(cache.level(target).rect());
  if (shown < target) {
    if (shown < cache.levelCount() && cache.level(shown).dirty.dirty.isEmpty()) {
      displayPyramid.setActiveLevel(target, true);
      return;
    }
    displayPyramid.setActiveLevel(target, false);
    displayPyramid.updateFromPlane(cache.level(target).plane, whole);
  } else if (shown > target) {
    displayPyramid.setActiveLevel(target, false);
    displayPyramid.updateFromPlane(cache.level(target).plane, whole);
  }
}

} // namespace Orbel::Document::Detail
