#pragma once
// The work thread on which a work space makes the thumbnails of layers,
// masks, extra channels and the whole document.
//
// The work space posts a ThumbnailJob per stale thumbnail; the thread keeps
// them oldest first, renders the newest one whose snapshot and object still
// exist into an image of at most 256 pixels on its longer side, and hands it
// back through SignalToGUI (a blocking call: the work space has stored the
// image when it returns). A job posted again for the same object before its
// turn only replaces the source, so repeated edits cost one rendering.
// The receiver reads the job it is handed under ThreadMutex(), without
// posting meanwhile.

#include "datastorage/PixelPlane.h"
#include "document/snapshot/DocumentData.h"
#include "document/jobs/WorkJobContext.h"
#include "worker/WeakPtr.h"

#include <QImage>
#include <QPoint>
#include <QString>

#include <memory>
#include <vector>

namespace Orbel::Document::Detail {

// What gets the thumbnail: a layer (the root group for the whole document)
// or an extra channel. Weak, like every reference a job holds: the main
// thread may drop the object while the work thread tests it.
class ThumbnailObject
{
public:
  ThumbnailObject() = default;
  ThumbnailObject(Layer* layer) : m_layer(layer) {}
  ThumbnailObject(ExtraChannel* channel) : m_channel(channel) {}

  // Never set, or released.
  bool isNull() const { return m_layer.isNull() && m_channel.isNull(); }
  bool alive() const { return m_layer.isNull() ? m_channel.alive() : m_layer.alive(); }
  // The same object; two references whose objects are gone count as the
  // same too (neither can get a thumbnail).
  bool sameObject(const ThumbnailObject& other) const;
  Layer::ptr_t lockLayer() const { return m_layer.lock(); }
  ExtraChannel::ptr_t lockChannel() const { return m_channel.lock(); }
  void reset();

private:
  WeakPtr<Layer> m_layer;
  WeakPtr<ExtraChannel> m_channel;
};

struct ThumbnailJob
{
  // 0 a layer (the document when the object is the root group), 1 a
  // layer's mask, 2 an extra channel.
  int kind = 0;
  WeakPtr<const DocumentData> document;
  ThumbnailObject object;
  // Shares its channels with the layer, mask, channel or pyramid level.
  DataStorage::PixelPlane source;
  // Where the source lies in the document; (0, 0) for sources that cover
  // the document already (the scene graph's levels).
  QPoint offset;
  QString key;
  // Filled by the thread.
  QImage image;
};

class ThumbnailThread : public WorkJobContext
{
public:
  // Side of the thumbnails and of the placeholders.
  static constexpr int kSide = 256;

  ThumbnailThread();
  // Stops the thread, then deletes the queued jobs.
  ~ThumbnailThread() override;

  // For tests and the work space: the queued jobs, oldest first. Lock
  // ThreadMutex() while the thread runs.
  const std::vector<std::unique_ptr<ThumbnailJob>>& Jobs() const { return jobs; }

  // Position of the job picked by the last fetch, -1 when none.
  int currentJob = -1;

protected:
  // job: a ThumbnailJob. Merges with a queued job for the same document,
  // kind and object (never the one being rendered) by taking its source;
  // otherwise queues a copy.
  void PutJob(const void* job) override;
  // The newest job whose document and object still exist becomes current,
  // the jobs after it go; without one every job goes.
  bool FetchJobs() override;
  // Renders the current job and hands it over.
  void RunJobs() override;
  // An extension point; nothing calls it.
  virtual void ExtraHook();

  // The image of the job's source, or false when there is none to make (no
  // pixels, or the snapshot that gives a placed source its size is gone).
  static bool RenderImage(const ThumbnailJob& job, QImage& image);

private:

  std::vector<std::unique_ptr<ThumbnailJob>> jobs;
};

} // namespace Orbel::Document::Detail
