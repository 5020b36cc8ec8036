// The work space's thumbnails: turning what the scene graph found stale into
// jobs for the thumbnail thread, and storing what comes back.

#include "document/workspace/WorkSpace.h"

#include "document/jobs/ThumbnailThread.h"
#include "document/workspace/WorkSpacePrivate.h"
#include "document/scenegraph/cSceneGraph.h"

#include <algorithm>
#include <mutex>

namespace Orbel::Document {

namespace {

// Every channel of every tile of the level is current.
bool levelComplete(const DataStorage::DataPyramid& pyramid, int index)
{
  if (index == pyramid.activeLevel())
    return true;
  const DataStorage::DataPyramid::Level& level = pyramid.level(index);
  const std::uint32_t held = level.channels(DataStorage::ChannelSets::All).bits();
  const int tiles = level.tilesPerRow() * level.tilesPerColumn();
  for (int tile = 0; tile < tiles; ++tile) {
    if ((level.validWord(tile) & held) != held)
      return false;
  }
  return true;
}

// The plane of the pyramid's coarsest completely valid level (level 0 when
// no later one is), with the channels of the set; empty without levels.
DataStorage::PixelPlane coarsestValidPlane(DataStorage::DataPyramid& pyramid, DataStorage::ChannelSet set)
{
  const int count = pyramid.levelCount();
  if (count == 0)
    return DataStorage::PixelPlane();
  int index = 0;
  for (int i = count - 1; i >= 1; --i) {
    if (levelComplete(pyramid, i)) {
      index = i;
      break;
    }
  }
  DataStorage::PixelPlane plane(pyramid.level(index));
  const DataStorage::ChannelSet outside = plane.channels() & ~set.bits();
  for (DataStorage::ChannelId id = outside.first(); id != -1; id = outside.next(id))
    plane.removeChannel(id);
  return plane;
}

// The plane of a node cache's coarsest level with nothing stale (level 0
// when no later one is), with the channels of the set; empty without levels.
DataStorage::PixelPlane coarsestValidPlane(const DataStorage::SimplePlanePyramid& pyramid, DataStorage::ChannelSet set)
{
  const int count = pyramid.levelCount();
  if (count == 0)
    return DataStorage::PixelPlane();
  int index = 0;
  for (int i = count - 1; i >= 1; --i)
    if (pyramid.level(i).dirty.isEmpty()) {
      index = i;
      break;
    }
  DataStorage::PixelPlane plane(pyramid.level(index).plane);
  const DataStorage::ChannelSet outside = plane.channels() & ~set.bits();
  for (DataStorage::ChannelId id = outside.first(); id != -1; id = outside.next(id))
    plane.removeChannel(id);
  return plane;
}

// The thumbnail shown carries this generation or a newer one.
bool isNewer(const QImage& shown, int generation)
{
  const QString key = shown.text(QStringLiteral("Thumbnail"));
  return !key.isEmpty() && ThumbnailSerial(key) >= generation;
}

} // namespace

void WorkSpace::UpdateThumbnails(const DocumentData* document)
{
  Detail::cSceneGraph& graph = *m_sceneGraph;
  if (graph.changes.empty()) {
    m_pendingViewUpdates &= ~kPendingThumbnails;
    return;
  }
  using Record = Detail::cSceneGraph::ChangeRecord;
  // A ThumbnailReady handler may record changes of its own: they are kept
  // for the next call, behind the records that wait.
  const std::vector<Record> records = std::move(graph.changes);
  graph.changes.clear();
  std::vector<Record> retry;
  bool met = false;
  bool posted = false;

  auto post = [&](const Detail::ThumbnailJob& job) {
    m_thumbnailThread->PostJob(&job);
    posted = true;
  };
  // Another record of the snapshot waits already: this one waits with it.
  auto waiting = [&](const DocumentData* snapshot) {
    return std::any_of(retry.begin(), retry.end(), [&](const Record& r) { return r.object.refersTo(snapshot); });
  };

  for (const Record& record : records) {
    const ptr_t<const DocumentData> snapshot = record.object.lock();
    if (!snapshot)
      continue;
    if (snapshot.get() == document)
      met = true;
    const bool ready = snapshot.get() == document && graph.state != kEmptyTreeState;
    Detail::ThumbnailJob job;
    job.kind = record.kind;
    job.document = snapshot;

    if (record.kind == 0 && record.layerId == 0) {
      if (ready) {
        Layer* root = snapshot->Root().get();
        job.source = coarsestValidPlane(graph.displayPyramid, DataStorage::ChannelSets::All);
        job.object = root;
        job.key = MakeThumbnailKey(*snapshot, *root);
        post(job);
      } else if (met) {
        retry.push_back({0, snapshot, 0});
      }
      continue;
    }

    if (record.kind == 0 || record.kind == 1) {
      const Layer::ptr_t& layer = snapshot->FindLayer(record.layerId);
      if (!layer)
        continue;
      if (record.kind == 0 && layer->KindId() != kRasterKind && layer->KindId() != kShapesKind)
        continue;
      Detail::cBaseNodeSG* node = ready ? graph.FindNode(record.layerId) : nullptr;
      job.object = layer.get();
      if (node) {
        job.source = coarsestValidPlane(record.kind == 0 ? node->contentCache : node->maskCache, 0x1fffe);
        job.key = MakeThumbnailKey(*snapshot, *layer);
        post(job);
        continue;
      }
      if (waiting(snapshot.get())) {
        retry.push_back(record);
        continue;
      }
      job.key = MakeThumbnailKey(*snapshot, *layer);
      bool direct = true;
      if (record.kind == 1) {
        if (const DataStorage::DataChannel::ptr_t& mask = layer->Mask()) {
          job.source = DataStorage::PixelPlane(*mask, DataStorage::ChannelIds::Mask);
          job.offset = layer->MaskOffset();
          direct = false;
        }
      } else {
        const DataStorage::PixelPlane& plane = layer->Plane();
        if (plane.width() >= 1 && plane.height() >= 1) {
          job.source = plane;
          job.offset = layer->Position();
          direct = false;
        }
      }
      if (direct) {
        // Nothing to draw: the thumbnail goes.
        layer->SetThumbnail(QImage(), record.kind == 1, QString());
        emit ThumbnailReady(record.kind, record.layerId);
      } else {
        post(job);
      }
      continue;
    }

    if (record.kind == 2) {
      const ExtraChannel::ptr_t& channel = snapshot->FindChannel(record.layerId, false);
      if (!channel)
        continue;
      job.object = channel.get();
      if (ready && channel->id == graph.selectionChannelId) {
        job.source = coarsestValidPlane(graph.selectionPyramid, DataStorage::ChannelSets::All);
        job.key = MakeThumbnailKey(*snapshot, *channel);
        post(job);
      } else if (waiting(snapshot.get())) {
        retry.push_back(record);
      } else if (channel->channel && channel->channel->width() >= 1 && channel->channel->height() >= 1) {
        job.source = DataStorage::PixelPlane(*channel->channel, DataStorage::ChannelIds::Selection);
        job.offset = channel->offset;
        job.key = MakeThumbnailKey(*snapshot, *channel);
        post(job);
      } else {
        channel->SetThumbnail(QImage(), QString());
        emit ThumbnailReady(2, record.layerId);
      }
    }
  }

  retry.insert(retry.end(), graph.changes.begin(), graph.changes.end());
  graph.changes = std::move(retry);
  if (graph.changes.empty())
    m_pendingViewUpdates &= ~kPendingThumbnails;
  if (posted)
    m_thumbnailThread->SetEnabled(true);
}

void WorkSpace::SignalFromThumbnailThread(int, const void* data)
{
  const auto& job = *static_cast<const Detail::ThumbnailJob*>(data);
  int kind = 0;
  Layer::ptr_t layer;
  ExtraChannel::ptr_t channel;
  ptr_t<const DocumentData> snapshot;
  QString key;
  QImage image;
  {
    // The job was written on the work thread and handed over inside Qt;
    // taking the thread's mutex orders that in a way the thread sanitizer
    // sees too. Released before anything is stored or emitted: a handler may
    // post jobs.
    std::unique_lock<std::mutex> lock;
    if (std::mutex* mutex = m_thumbnailThread->ThreadMutex())
      lock = std::unique_lock<std::mutex>(*mutex);
    kind = job.kind;
    if (kind == 2)
      channel = job.object.lockChannel();
    else
      layer = job.object.lockLayer();
    snapshot = job.document.lock();
    key = job.key;
    image = job.image;
  }
  if (!layer && !channel)
    return;
  if (!snapshot)
    snapshot = m_document;

  const bool isMask = kind == 1;
  const int id = channel ? channel->id : layer->Id();
  if (channel)
    channel->SetThumbnail(image, key);
  else
    layer->SetThumbnail(image, isMask, key);

  // The same object in the later steps of the history gets the image too,
  // up to the first step that shows this generation or a newer one.
  const int generation = ThumbnailSerial(key);
  QList<DocumentData::ptr_t> later;
  m_history.SnapshotsAfter(snapshot.get(), later);
  for (const DocumentData::ptr_t& step : later) {
    QImage shown;
    if (channel) {
      const ExtraChannel::ptr_t& same = step->FindChannel(id, false);
      if (!same)
        break;
      same->GetThumbnail(shown, -1);
      if (isNewer(shown, generation))
        break;
      same->SetThumbnail(image, key);
    } else {
      Layer* same = id == 0 ? step->Root().get() : step->FindLayer(id).get();
      if (!same)
        break;
      same->GetThumbnail(shown, isMask, -1);
      if (isNewer(shown, generation))
        break;
      same->SetThumbnail(image, isMask, key);
    }
  }
  emit ThumbnailReady(kind, id);
}

} // namespace Orbel::Document
