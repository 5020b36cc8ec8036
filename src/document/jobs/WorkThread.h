#pragma once
// The work thread of a job context: it fetches the context's jobs under the
// thread's mutex, runs them without it, and sleeps while disabled or out of
// work. Results go to the main thread through SignalToGUI, a blocking queued
// call: the thread waits until the receiver has handled the result.

#include <QThread>

#include <atomic>
#include <condition_variable>
#include <mutex>

namespace Orbel::Document {

class WorkJobContext;

class WorkThread : public QThread
{
  Q_OBJECT

public:
  WorkThread(WorkJobContext* owner, bool enabled);
  ~WorkThread() override;

  WorkJobContext* const owner;
  // Written under mutex (busy and idle by the work thread only; busy is
  // cleared without it at the start of each pass), read without it by the
  // context's waits.
  std::atomic<bool> stopRequested{false};
  std::atomic<bool> idle{false};
  std::atomic<bool> newWork{false};
  std::atomic<bool> enabled;
  std::atomic<bool> busy{false};
  // Guards the owner's job queue and the flags. A standard mutex and
  // condition rather than Qt's, so that the thread sanitizer sees every
  // hand-over (the distribution's Qt is not instrumented).
  std::mutex mutex;
  std::condition_variable wakeup;

signals:
  void SignalToGUI(int code, const void* data);

protected:
  void run() override;

private:
  void runLoop();
};

} // namespace Orbel::Document
