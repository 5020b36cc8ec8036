#include "document/jobs/WorkThread.h"

#include "document/jobs/WorkJobContext.h"

namespace Orbel::Document {

WorkThread::WorkThread(WorkJobContext* owner_, bool enabled_) : owner(owner_), enabled(enabled_) {}

WorkThread::~WorkThread() = default;

void WorkThread::run()
{
  runLoop();
  // The last write of the thread: StopThread reads it once the thread has
  // ended, which orders everything the thread did before whatever the main
  // thread does next (Qt's own end-of-thread signalling is invisible to the
  // thread sanitizer).
  busy.store(false, std::memory_order_release);
}

void WorkThread::runLoop()
{
  for (;;) {
    if (stopRequested.load())
      return;
    busy.store(false);
    std::unique_lock<std::mutex> lock(mutex);
    if (enabled.load() && owner->FetchJobs()) {
      busy.store(true);
      newWork.store(false);
      lock.unlock();
      if (enabled.load()) {
        owner->progress.reset();
        owner->RunJobs();
      }
    } else {
      if (stopRequested.load())
        return;
      idle.store(true);
      newWork.store(false);
      // One wait per pass: whatever woke the thread (or nothing) is looked
      // at again from the top.
      wakeup.wait(lock);
      idle.store(false);
    }
  }
}

} // namespace Orbel::Document
