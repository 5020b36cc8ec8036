// The light-effect filter's calculation jobs: the work thread's job queue, the
// cache and render passes and tool tasks it runs, the transactions that take
// their results into the document, and the stroke histories.

#include "filters/halvane/controller/Halvane.h"

#include "dataview/ImageWindow.h"
#include "dataview/PenTool.h"
#include "document/snapshot/DocumentData.h"
#include "document/jobs/EvalProgressBar.h"
#include "document/snapshot/Layer.h"
#include "document/snapshot/LayerHelpers.h"
#include "document/workspace/UndoRedoTree.h"
#include "document/workspace/WorkSpace.h"
#include "filters/halvane/elements/ElementKinds.h"
#include "filters/halvane/render/EnginePasses.h"
#include "filters/halvane/render/TileRowStrips.h"
#include "filters/halvane/render/UntouchedPixels.h"
#include "datastorage/ChannelSet.h"
#include "datastorage/TileMemory.h"

#include <QAction>
#include <QRunnable>
#include <QThreadPool>

#include <map>
#include <mutex>
#include <utility>
#include <vector>

namespace Orbel::Document::Filters {

using namespace ns_Halvane;

namespace {

void clearPlane(DataStorage::PixelPlane& plane)
{
  const QSize size = plane.size();
  if (!size.isEmpty())
    plane.fill(Orbel::Detail::RectT<int>(0, 0, size.width(), size.height()), nullptr, plane.pixelFormat(0x7ffffffe));
}

// Pieces of tile memory to ready: {block bytes, blocks}. The pool's jobs
// take them through a mutex of the standard library, so that the hand-over
// is one the thread checker sees (the pool's own queue is Qt's).
struct WarmPieces
{
  std::mutex mutex;
  std::vector<std::pair<std::size_t, std::size_t>> pieces;
};

// Never destroyed: a job may still look after the filter is gone.
WarmPieces& warmPieces()
{
  static WarmPieces* pieces = new WarmPieces;
  return *pieces;
}

void warmWaitingPieces()
{
  WarmPieces& w = warmPieces();
  for (;;) {
    std::pair<std::size_t, std::size_t> piece;
    {
      std::lock_guard<std::mutex> hold(w.mutex);
      if (w.pieces.empty())
        return;
      piece = w.pieces.back();
      w.pieces.pop_back();
    }
    DataStorage::warmTileBlocks(piece.first, piece.second);
  }
}

// A job of the pool that readies waiting pieces; it carries nothing itself.
class WarmJob final : public QRunnable
{
public:
  void run() override { warmWaitingPieces(); }
};

} // namespace

bool Halvane::StepStrokeHistory(int direction)
{
  const auto step = [direction](auto& history) {
    if (direction == 2)
      return history.Redo();
    if (direction == 1)
      return history.Undo();
    return false;
  };
  if (currentToolId == kStarDustTool || currentToolId == kEraserTool) {
    if (!step(fields.dustHistory))
      return false;
    fields.dustPlane = fields.dustHistory.Current();
    fields.currentEffect.dustStateId = fields.dustHistory.CurrentSerial();
    PostCalcResult();
    return true;
  }
  if (currentToolId == kMaskBrushTool || currentToolId == kMaskEraserTool) {
    if (!step(fields.maskHistory))
      return false;
    fields.maskChannel = fields.maskHistory.Current();
    fields.currentEffect.maskStateId = fields.maskHistory.CurrentSerial();
    SetMaskPyramidFromChannel();
    PostCalcResult();
    return true;
  }
  return false;
}

void Halvane::OnCalcResult()
{
  PanelsToEffect(fields.currentEffect);
  if (!IsAttachedToDocument())
    return;
  if (IsBusy()) {
    if (jobMode.load() == eTaskRun)
      SetEnabled(false); // the running pass is out of date
    else
      WaitIdle(QEventLoop::AllEvents);
  }
  SetEnabled(true);
  // After the wait: a cache pass that just ended has stamped the effect.
  fields.postEffect();
  jobMode.store(eTaskRun);
  PostJob(nullptr);
}

void Halvane::PutJob(const void* job)
{
  if (!job)
    return;
  std::lock_guard<std::mutex> lock(jobMutex);
  pendingJobs.push_back(*static_cast<const ToolJob*>(job));
}

bool Halvane::FetchJobs()
{
  const int mode = jobMode.load();
  if (mode == eTaskRunCache || mode == eTaskRun)
    return true;
  std::lock_guard<std::mutex> lock(jobMutex);
  if (pendingJobs.empty())
    return false;
  workingJobs.insert(workingJobs.end(), pendingJobs.begin(), pendingJobs.end());
  pendingJobs.clear();
  return true;
}

void Halvane::Report(int code, const void* data, std::unique_lock<std::mutex>& handover)
{
  handover.unlock();
  EmitSignalToGUI(code, data);
  handover.lock();
}

void Halvane::RunJobs()
{
  const int mode = jobMode.load();
  if (mode == eTaskNone)
    return;
  if (mode == eTaskPen) {
    RunToolTasks();
    return;
  }
  std::unique_lock<std::mutex> handover(handoverMutex);
  // The work thread has reset the progress record before this run.
  Report(-1, nullptr, handover);
  bool ok = false;
  if (mode == eTaskRun) {
    DataStorage::DataPyramid::Level* level =
        sceneResult && sceneResult->levelCount() > 0 ? &sceneResult->level(0) : nullptr;
    ok = RunRenderPass(0, level, progress);
  } else if (mode == eTaskRunCache) {
    ok = RunCachePass(progress);
  }
  Report(ok && IsEnabled() ? -2 : -3, nullptr, handover);
}

void Halvane::RunToolTasks()
{
  std::unique_lock<std::mutex> handover(handoverMutex);
  std::deque<ToolJob> jobs;
  {
    std::lock_guard<std::mutex> lock(jobMutex);
    workingJobs.push_front(lastJob);
    jobs = workingJobs;
  }
  // The first entry is where the previous run stopped.
  size_t done = 0;
  for (size_t i = 1; i < jobs.size() && IsEnabled(); ++i) {
    const ToolJob& previous = jobs[i - 1];
    const ToolJob& job = jobs[i];
    switch (job.taskKind) {
    case kTaskStrokeBegins:
      Report(-1, &job, handover);
      fields.spacingCarry = 0.0f;
      StampBrushDab(job);
      break;
    case kTaskStrokeContinues:
      if (inTransaction)
        StrokeSegment(previous, job);
      break;
    case kTaskStrokeEnds:
      if (inTransaction) {
        StrokeSegment(previous, job);
        if (IsEnabled()) {
          RenderAfterStroke(job, true);
          Report(-2, &job, handover);
        }
      }
      break;
    default:
      break;
    }
    done = i;
  }
  lastJob = jobs[done];
  {
    std::lock_guard<std::mutex> lock(jobMutex);
    workingJobs.clear();
  }
  if (inTransaction) {
    if (IsEnabled()) {
      RenderAfterStroke(lastJob, false);
      Report(-4, &lastJob, handover);
    } else {
      Report(-3, &lastJob, handover);
    }
  }
}

bool Halvane::RunCachePass(DataStorage::ProgressData& record)
{
  return ns_Halvane::RunCachePass(fields, &record);
}

bool Halvane::RunRenderPass(int, DataStorage::DataPyramid::Level* level, DataStorage::ProgressData& record)
{
  const QSize size = level ? level->size() : QSize(0, 0);
  const bool ok = ns_Halvane::RunRenderPass(fields, fields.postedEffect(),
                                            Orbel::Detail::RectT<int>(0, 0, size.width(), size.height()), &record);
  TakeStrokeRegion();
  return ok;
}

void Halvane::StampBrushDab(const ToolJob& job)
{
  ns_Halvane::StampBrushDab(fields, job);
}

void Halvane::StrokeSegment(const ToolJob& from, const ToolJob& to)
{
  ns_Halvane::StrokeSegment(fields, from, to);
}

void Halvane::RenderAfterStroke(const ToolJob& job, bool)
{
  ns_Halvane::RenderAfterStroke(fields, job);
  TakeStrokeRegion();
}

void Halvane::TakeStrokeRegion()
{
  dirtyRegion.merge(fields.strokeRegion);
  fields.strokeRegion = RectList();
}

int Halvane::SourceLayerId() const
{
  if (!workSpace)
    return 0;
  const QList<int>& ids = workSpace->View().selection.selectedIds;
  return ids.size() == 1 ? ids.front() : 0;
}

void Halvane::SignalFromWorkThread(int code, const void* data)
{
  std::lock_guard<std::mutex> handover(handoverMutex);
  const int mode = jobMode.load();
  if (mode == eTaskPen) {
    switch (code) {
    case -1:
      TransactionBegin(data);
      break;
    case -2:
      TransactionCommit(data);
      break;
    case -3:
      TransactionRollback(data);
      break;
    case -4:
      CommitStrokeRegion(data);
      break;
    default:
      break;
    }
    return;
  }
  if (mode != eTaskRunCache && mode != eTaskRun)
    return;
  const int busyState = mode == eTaskRunCache ? 10 : 6;
  DataView::ImageWindow* view = GetView();
  const auto setBrushActionsEnabled = [this](bool on) {
    for (int id : {kStarDustTool, kEraserTool, kMaskBrushTool, kMaskEraserTool})
      if (QAction* action = GetAction(id))
        action->setEnabled(on);
  };
  if (code == -1) {
    if (view) {
      if (progressBar) {
        progressBar->SetButtonMode(mode == eTaskRunCache ? 1 : 0);
        view->ShowProgress(progressBar, 500);
      }
      if (mode == eTaskRunCache) {
        view->SetTool(nullptr);
      } else {
        setBrushActionsEnabled(false);
        if (view->Tool() && view->Tool() == penTool)
          view->SetTool(nullptr);
      }
    }
    if (workSpace)
      workSpace->SetBusyState(true, busyState);
    TransactionBegin(data);
  } else if (code == -2 || code == -3) {
    if (mode == eTaskRunCache) {
      fields.currentEffect.dustStateId = fields.dustHistory.CurrentSerial();
      fields.currentEffect.maskStateId = fields.maskHistory.CurrentSerial();
    }
    if (code == -2)
      TransactionCommit(data);
    else
      TransactionRollback(data);
    if (view) {
      view->ShowProgress(nullptr, 1000);
      if (const ToolEntry* current = toolTable.Current())
        view->SetTool(current->tool);
      if (mode == eTaskRun)
        setBrushActionsEnabled(true);
    }
    if (workSpace)
      workSpace->SetBusyState(false, busyState);
    jobMode.store(eTaskNone);
    if (!IsEnabled())
      SetEnabled(true);
  }
}

bool Halvane::TransactionBegin(const void* data)
{
  qWarning("TransactionBegin().+\n");
  if (jobMode.load() == eTaskNone) {
    qWarning("TransactionBegin(eTaskNone).-\n");
    return false;
  }
  inTransaction = true;
  dirtyRegion = RectList();
  transactionRegion = RectList();
  fields.spacingCarry = 0.0f;
  fields.strokeRegion = RectList();
  fields.strokeBounds = Orbel::Detail::RectT<int>();
  if (!data) {
    qWarning("TransactionBegin().-\n");
    return true;
  }
  const auto& job = *static_cast<const ToolJob*>(data);
  const auto prepareStrokePlanes = [this](const DataStorage::PixelFormat& format, const QSize& size) {
    if (fields.strokeBasePlane.size() != size) {
      fields.strokeBasePlane = DataStorage::PixelPlane(format, size);
      fields.dustStrokePlane = DataStorage::PixelPlane(format, size);
    }
    const uint8_t zero[16] = {};
    if (DataStorage::DataChannel* alpha = fields.dustStrokePlane.writableChannel(DataStorage::ChannelIds::Alpha))
      alpha->fill(Orbel::Detail::RectT<int>(0, 0, size.width(), size.height()), zero);
    if (fields.strokeCoverage.size() != size)
      fields.strokeCoverage = DataStorage::DataChannel(size, DataStorage::ElementTypes::UInt16);
    fields.strokeCoverage.fill(Orbel::Detail::RectT<int>(0, 0, size.width(), size.height()), zero);
  };
  if (IsPenTool(job.toolKind)) {
    const DataStorage::PixelPlane& dust = fields.dustPlane;
    prepareStrokePlanes(dust.pixelFormat(0x7ffffffe), dust.size());
    fields.strokeBasePlane.copyFrom(dust, dust.channels(0x7ffffffe),
                                    DataStorage::PixelPlane::Rect(0, 0, dust.size().width(), dust.size().height()),
                                    DataStorage::PixelPlane::Point(0, 0));
    qWarning("TransactionBegin( eToolPen ).-\n");
  } else if (IsMaskTool(job.toolKind)) {
    const DataStorage::PixelPlane& dust = fields.dustPlane;
    prepareStrokePlanes(dust.pixelFormat(0x7ffffffe), fields.maskChannel.size());
    if (DataStorage::DataChannel* alpha = fields.strokeBasePlane.writableChannel(DataStorage::ChannelIds::Alpha))
      *alpha = fields.maskChannel;
    qWarning("TransactionBegin( eToolMask ).-\n");
  } else {
    qWarning("TransactionBegin().-\n");
  }
  return true;
}

void Halvane::CommitStrokeRegion(const void* data)
{
  if (jobMode.load() == eTaskNone || dirtyRegion.isEmpty() || !workSpace)
    return;
  // A pass queued just before the edit was cancelled can run, and report,
  // from the cancel's own event processing after the edit's transaction is
  // over: the edit's changes are gone with it, so there is nothing to write.
  if (!workSpace->History().InTransaction())
    return;
  const int id = SourceLayerId();
  if (DataStorage::PixelPlane* layer = workSpace->RasterLayerPlaneForWrite(id, 0))
    ns_Halvane::ConvertRegionsInTileRows(*layer, fields.resultPlane, dirtyRegion,
                                         DataStorage::PixelPlane::Point(-sourceX, -sourceY));
  const auto* job = static_cast<const ToolJob*>(data);
  if (job && IsMaskTool(job->toolKind) && maskPyramid.levelCount() > 0) {
    maskPyramid.setChannelRegions(fields.maskChannel, DataStorage::ChannelIds::Mask, dirtyRegion,
                                  DataStorage::DataPyramid::Point(0, 0));
    maskPyramid.flushUpdated();
  }
  transactionRegion.merge(dirtyRegion);
  workSpace->InvalidateLayer(id, dirtyRegion, true);
  dirtyRegion = RectList();
}

void Halvane::WarmCommitTiles()
{
  if (!workSpace)
    return;
  const DataStorage::PixelPlane* layer = workSpace->RasterLayerPlane(SourceLayerId()).get();
  if (!layer)
    return;
  // Every tile of the layer: a change may write all of it, and the blocks
  // kept meanwhile serve any later tiles just as well. Counted by block
  // size, less what the shelf already keeps.
  std::map<std::size_t, std::size_t> wanted;
  const DataStorage::ChannelSet ids = layer->channels(DataStorage::ChannelSets::All);
  for (int id = ids.first(); id >= 0; id = ids.next(id))
    if (const DataStorage::DataChannel* channel = layer->channel(id))
      wanted[std::size_t(DataStorage::DataChannel::TileSize) * DataStorage::DataChannel::TileSize *
             std::size_t(channel->elementSize())] += std::size_t(channel->tileCount());
  // Pieces of 1,024 blocks, taken by jobs at the lowest priority: queued
  // work of the renders goes first, and a piece holds a thread for about a
  // millisecond.
  constexpr std::size_t kPiece = 1024;
  std::size_t pieces = 0;
  {
    WarmPieces& w = warmPieces();
    std::lock_guard<std::mutex> hold(w.mutex);
    // Pieces still waiting from an earlier call count as kept.
    std::map<std::size_t, std::size_t> waiting;
    for (const auto& [bytes, n] : w.pieces)
      waiting[bytes] += n;
    for (const auto& [bytes, count] : wanted)
      for (std::size_t done = DataStorage::shelvedTileBlocks(bytes) + waiting[bytes]; done < count;
           done += kPiece, ++pieces)
        w.pieces.emplace_back(bytes, std::min(kPiece, count - done));
  }
  QThreadPool* pool = QThreadPool::globalInstance();
  const std::size_t jobs = std::min(pieces, std::size_t(std::max(pool->maxThreadCount(), 1)));
  for (std::size_t i = 0; i < jobs; ++i)
    pool->start(new WarmJob, -1);
}

void Halvane::TransactionCommit(const void* data)
{
  qWarning("TransactionCommit().+\n");
  inTransaction = false;
  const int mode = jobMode.load();
  if (mode == eTaskNone || mode == eTaskRunCache) {
    qWarning("TransactionCommit( eTaskRunCache ).-\n");
    return;
  }
  if (!dirtyRegion.isEmpty())
    CommitStrokeRegion(data);
  if (transactionRegion.isEmpty()) {
    qWarning("TransactionCommit().isEmpty()-\n");
    return;
  }
  if (mode == eTaskRun) {
    resultReady = true;
    viewOption4 = false;
    qWarning("TransactionCommit( eTaskRun ).-\n");
    return;
  }
  if (mode != eTaskPen) {
    qWarning("TransactionCommit( eTask??? ).-\n");
    return;
  }
  const auto* job = static_cast<const ToolJob*>(data);
  if (!job || job->toolKind == 0) {
    qWarning("TransactionCommit( eToolNone ).-\n");
    return;
  }
  {
    std::lock_guard<std::mutex> lock(fields.strokeParamsMutex);
    fields.strokeParams.remove(job->strokeNumber);
  }
  if (job->toolKind >= kStarDustTool && job->toolKind <= kMaskEraserTool) {
    clearPlane(fields.strokeBasePlane);
    clearPlane(fields.dustStrokePlane);
    if (IsPenTool(job->toolKind)) {
      fields.dustHistory.push(fields.dustPlane);
      fields.currentEffect.dustStateId = fields.renderedEffect.dustStateId = fields.dustHistory.CurrentSerial();
    } else if (IsMaskTool(job->toolKind)) {
      fields.maskHistory.push(fields.maskChannel);
      fields.currentEffect.maskStateId = fields.renderedEffect.maskStateId = fields.maskHistory.CurrentSerial();
    }
    viewOption4 = false;
    emit stackStateChanged();
  }
  qWarning("TransactionCommit().-\n");
}

void Halvane::TransactionRollback(const void* data)
{
  qWarning("TransactionRollback().+\n");
  if (!inTransaction) {
    qWarning("TransactionRollback().-???\n");
    return;
  }
  inTransaction = false;
  const auto* job = static_cast<const ToolJob*>(data);
  if (jobMode.load() == eTaskPen) {
    if (job) {
      std::lock_guard<std::mutex> lock(fields.strokeParamsMutex);
      fields.strokeParams.remove(job->strokeNumber);
    }
    qWarning("TransactionRollback( eTaskPen ).-\n");
    return;
  }
  if (job && job->toolKind >= kStarDustTool && job->toolKind <= kMaskEraserTool) {
    clearPlane(fields.strokeBasePlane);
    clearPlane(fields.dustStrokePlane);
  }
  qWarning("TransactionRollback().-\n");
}

DataStorage::DataChannel Halvane::UntouchedPixels() const
{
  return ns_Halvane::UntouchedPixels(fields);
}

} // namespace Orbel::Document::Filters
