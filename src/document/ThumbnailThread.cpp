#include "document/ThumbnailThread.h"

namespace Orbel::Document::Detail {

ThumbnailThread::ThumbnailThread() = default;

ThumbnailThread::~ThumbnailThread()
{
  StopThread();
}

void ThumbnailThread::PutJob(const void*) {}

bool ThumbnailThread::FetchJobs()
{
  return false;
}

void ThumbnailThread::RunJobs() {}

} // namespace Orbel::Document::Detail
