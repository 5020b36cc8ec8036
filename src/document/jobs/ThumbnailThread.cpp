#include "document/jobs/ThumbnailThread.h"

#include "planeconv/PlaneImage.h"

#include <QThread>

#include <mutex>

namespace Orbel::Document::Detail {

using DataStorage::ChannelSet;
using DataStorage::PixelPlane;

bool ThumbnailObject::sameObject(const ThumbnailObject& other) const
{
  if (m_layer.sameObject(other.m_layer) || m_channel.sameObject(other.m_channel))
    return true;
  return !alive() && !other.alive();
}

void ThumbnailObject::reset()
{
  m_layer.reset();
  m_channel.reset();
}

ThumbnailThread::ThumbnailThread() = default;

ThumbnailThread::~ThumbnailThread()
{
  // The thread calls FetchJobs and RunJobs on the job list.
  StopThread();
}

void ThumbnailThread::PutJob(const void* data)
{
  const auto& job = *static_cast<const ThumbnailJob*>(data);
  if (job.document.alive()) {
    for (std::size_t i = 0; i < jobs.size(); ++i) {
      ThumbnailJob& queued = *jobs[i];
      // The job being rendered is left alone: RunJobs reads it without the
      // mutex.
      if (int(i) == currentJob)
        continue;
      if (queued.document.sameObject(job.document) && queued.kind == job.kind &&
          queued.object.sameObject(job.object)) {
        queued.source = job.source;
        return;
      }
    }
  }
  jobs.push_back(std::make_unique<ThumbnailJob>(job));
}

bool ThumbnailThread::FetchJobs()
{
  currentJob = -1;
  for (int i = int(jobs.size()) - 1; i >= 0; --i) {
    const ThumbnailJob& job = *jobs[std::size_t(i)];
    if (job.document.alive() && job.object.alive()) {
      currentJob = i;
      jobs.erase(jobs.begin() + i + 1, jobs.end());
      return true;
    }
  }
  jobs.clear();
  return false;
}

bool ThumbnailThread::RenderImage(const ThumbnailJob& job, QImage& image)
{
  const PixelPlane& source = job.source;
  if (source.width() < 1 || source.height() < 1)
    return false;
  if (job.offset.isNull())
    return DataStorage::MakeThumbnail(source, kSide, image) && !image.isNull();

  // A source that lies elsewhere in the document is placed in a plane of the
  // document's size first, so that the thumbnail shows where it lies.
  QSize size;
  if (const ptr_t<const DocumentData> document = job.document.lock())
    size = document->Size();
  else
    return false; // the snapshot went; the work space drops the result
  const DataStorage::ElementType type = source.channelType(0);
  if (size.isEmpty() || type == 0)
    return false;
  PixelPlane placed(source.channels(ChannelSet(0x7ffffffeu)), type, size, source.profile());
  placed.convertFrom(source, PixelPlane::Rect(0, 0, source.width(), source.height()),
                     PixelPlane::Point(job.offset.x(), job.offset.y()));
  return DataStorage::MakeThumbnail(placed, kSide, image) && !image.isNull();
}

void ThumbnailThread::RunJobs()
{
  ThumbnailJob* job = nullptr;
  {
    // PutJob may grow the list meanwhile.
    std::lock_guard<std::mutex> lock(*ThreadMutex());
    if (currentJob < 0 || currentJob >= int(jobs.size()))
      return;
    job = jobs[std::size_t(currentJob)].get();
  }

  QImage image;
  if (!RenderImage(*job, image)) {
    image = QImage(kSide, kSide, QImage::Format_ARGB32);
    image.fill(job->kind == 0 ? 0x00ffffffu : 0xff000000u);
  }
  {
    // The receiver reads the job under the mutex as well: Qt's hand-over
    // of the call is invisible to the thread sanitizer.
    std::lock_guard<std::mutex> lock(*ThreadMutex());
    job->image = image;
  }

  // Returns once the work space has stored the image.
  EmitSignalToGUI(0, job);

  bool more = false;
  {
    std::lock_guard<std::mutex> lock(*ThreadMutex());
    // Done: the next fetch drops it.
    job->document.reset();
    job->object.reset();
    more = jobs.size() > 1;
  }
  if (more)
    QThread::msleep(100);
}

void ThumbnailThread::ExtraHook() {}

} // namespace Orbel::Document::Detail
