#pragma once
// The common base of everything that computes on a work thread (the filter,
// the scene graph, the thumbnails). The context owns one lazily created
// WorkThread, hands jobs to it under the thread's mutex and carries the
// progress and cancel record that the running job updates.
//
// Subclasses supply the queue: PutJob stores a posted job (mutex held),
// FetchJobs picks the next work on the work thread (mutex held), RunJobs
// computes without the mutex and reports through EmitSignalToGUI.
// A subclass calls StopThread in its own destructor: the thread calls its
// FetchJobs and RunJobs, which must not run while it is being destroyed.
//
// Every wait of the main thread on the work thread polls every 10 ms and
// processes events in between, so that a result the thread is blocked on is
// delivered during the wait.

#include "worker/ProgressData.h"

#include <QEventLoop>
#include <QThread>

#include <atomic>
#include <mutex>

class QObject;

namespace Orbel::Document {

class WorkThread;

class WorkJobContext
{
public:
  WorkJobContext();
  WorkJobContext(const WorkJobContext&) = delete;
  WorkJobContext& operator=(const WorkJobContext&) = delete;
  // Stops a running thread and deletes it.
  virtual ~WorkJobContext();

  // Enabling lets the thread fetch jobs; disabling returns only once the
  // thread is idle (the running job has ended). The current value does
  // nothing. Overrides may first cancel the running job, then call this.
  virtual void SetEnabled(bool on);

  // Creates and starts the thread on first use, connecting its signal
  // "2SignalToGUI( int, const void* )" to the receiver's slot signature
  // (such as "1SignalFromWorkThread( int, const void* )") as a blocking
  // queued call; later calls update the enabled state without waiting and
  // restart a stopped thread. Main thread.
  void StartThread(QObject* receiver, const char* slot, bool enabled, QThread::Priority priority);
  // Asks the thread to end after its current job and waits until it has.
  void StopThread();

  bool IsEnabled() const;
  // The thread runs and has work (or, during a post, runs a job).
  bool IsBusy() const;
  // Waits until the thread is no longer busy, processing events with the
  // flags between polls. Returns at once on the work thread itself.
  void WaitIdle(QEventLoop::ProcessEventsFlags flags);
  // The thread's mutex, null without a thread: lock it to touch the job
  // queue outside PutJob and FetchJobs.
  std::mutex* ThreadMutex() const;

  // Hands one job to PutJob under the mutex and wakes the thread. Ignored
  // without a thread and from inside PutJob.
  void PostJob(const void* job);
  // From RunJobs: emits the thread's SignalToGUI (nothing without a thread).
  void EmitSignalToGUI(int code, const void* data);

  // Reset before each RunJobs; read by the interface, cancelled by it.
  DataStorage::ProgressData progress;

protected:
  // The job is valid only during the call; copy, store or merge it.
  virtual void PutJob(const void* job) = 0;
  // True when there is work for the next RunJobs.
  virtual bool FetchJobs() = 0;
  virtual void RunJobs() = 0;

private:
  friend class WorkThread;

  bool waitPredicate() const;

  WorkThread* thread = nullptr;
  // True only while PostJob runs PutJob.
  std::atomic<bool> posting{false};
};

} // namespace Orbel::Document
