#include "document/jobs/WorkJobContext.h"

#include "document/core/DocumentLog.h"
#include "document/jobs/WorkThread.h"

#include <QCoreApplication>
#include <QPointer>

namespace Orbel::Document {

namespace {

// One poll of a main-thread wait.
void pollEvents(QEventLoop::ProcessEventsFlags flags)
{
  QThread::msleep(10);
  QCoreApplication::processEvents(flags);
}

} // namespace

WorkJobContext::WorkJobContext() = default;

WorkJobContext::~WorkJobContext()
{
  if (thread && thread->isRunning())
    StopThread();
  delete thread;
}

void WorkJobContext::StartThread(QObject* receiver, const char* slot, bool enabled, QThread::Priority priority)
{
  if (!thread) {
    thread = new WorkThread(this, enabled);
    thread->moveToThread(thread);
    if (receiver && slot &&
        !QObject::connect(thread, "2SignalToGUI( int, const void* )", receiver, slot, Qt::BlockingQueuedConnection))
      qCCritical(docLog(), "WorkJobContext: results cannot reach %s of %s", slot,
                 receiver->metaObject()->className());
  } else if (thread->enabled.load() != enabled) {
    std::lock_guard<std::mutex> lock(thread->mutex);
    thread->enabled.store(enabled);
    if (enabled)
      thread->newWork.store(true);
    thread->wakeup.notify_all();
  }
  if (!thread->isRunning()) {
    thread->stopRequested.store(false);
    thread->start(priority);
  }
}

void WorkJobContext::StopThread()
{
  if (!thread)
    return;
  {
    std::lock_guard<std::mutex> lock(thread->mutex);
    thread->stopRequested.store(true);
    thread->enabled.store(false);
    thread->wakeup.notify_all();
  }
  // A thread blocked in a SignalToGUI delivery ends once the events are
  // processed.
  QPointer<WorkThread> guard(thread);
  while (guard && guard->isRunning())
    pollEvents(QEventLoop::ExcludeUserInputEvents);
  if (guard)
    guard->busy.load(std::memory_order_acquire); // pairs with the thread's last write
}

void WorkJobContext::SetEnabled(bool on)
{
  if (!thread || thread->enabled.load() == on)
    return;
  {
    std::lock_guard<std::mutex> lock(thread->mutex);
    thread->enabled.store(on);
    if (on)
      thread->newWork.store(true);
    thread->wakeup.notify_all();
  }
  if (!on)
    WaitIdle(QEventLoop::ExcludeUserInputEvents);
}

bool WorkJobContext::IsEnabled() const
{
  return thread && thread->enabled.load();
}

bool WorkJobContext::waitPredicate() const
{
  // During a post the work thread cannot fetch (PostJob holds the mutex), so
  // only a running job can end.
  if (posting.load())
    return !thread->idle.load() && thread->busy.load();
  return thread->newWork.load() || !thread->idle.load();
}

bool WorkJobContext::IsBusy() const
{
  return thread && thread->isRunning() && waitPredicate();
}

void WorkJobContext::WaitIdle(QEventLoop::ProcessEventsFlags flags)
{
  if (!thread || QThread::currentThread() == thread || !thread->isRunning() || !waitPredicate())
    return;
  QPointer<WorkThread> guard(thread);
  while (guard && thread && guard->isRunning() && waitPredicate())
    pollEvents(flags);
  // A wait that ends because the thread has ended orders its last writes
  // before what the caller does next, as StopThread's does.
  if (guard && !guard->isRunning())
    guard->busy.load(std::memory_order_acquire);
}

std::mutex* WorkJobContext::ThreadMutex() const
{
  return thread ? &thread->mutex : nullptr;
}

void WorkJobContext::PostJob(const void* job)
{
  if (!thread || posting.load())
    return;
  std::unique_lock<std::mutex> lock(thread->mutex);
  posting.store(true);
  try {
    PutJob(job);
  } catch (...) {
    posting.store(false);
    throw; // the lock is released on the way out
  }
  posting.store(false);
  thread->newWork.store(true);
  thread->wakeup.notify_all();
}

void WorkJobContext::EmitSignalToGUI(int code, const void* data)
{
  if (thread)
    emit thread->SignalToGUI(code, data);
}

} // namespace Orbel::Document
