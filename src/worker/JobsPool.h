#pragma once
// The process-wide pool of worker threads behind ParallelFor. Jobs wait in a
// fixed ring; each belongs to a group whose waiter helps run queued jobs of
// any group, so a ParallelFor inside a job never blocks a pool thread idly.
// A thread that runs out of work spins for a short while before it sleeps:
// waking a sleeping thread costs far more than a short job, and forks often
// come back to back.

#include <atomic>
#include <condition_variable>
#include <cstdint>
#include <exception>
#include <functional>
#include <mutex>
#include <thread>

namespace Orbel {

class JobsPool
{
public:
  using Job = std::function<void()>;
  using RangeBody = std::function<void(unsigned long, unsigned long)>;

  static constexpr unsigned kRingSize = 16384;
  static constexpr unsigned kMaxQueued = kRingSize - 1;
  static constexpr unsigned kGroupCount = 16384;
  static constexpr unsigned kMaxThreads = 16;

  // min(hardware threads, 16), at least 1; fixed for the process.
  static unsigned threadCount();

  // The process-wide pool, created with threadCount() threads on first use.
  // Throws std::system_error when a thread can't be started (no pool is kept
  // then).
  static JobsPool* instance();
  // The pool when it exists, without creating it.
  static JobsPool* existingInstance();

  JobsPool();
  ~JobsPool(); // stops the pool when still running
  JobsPool(const JobsPool&) = delete;
  JobsPool& operator=(const JobsPool&) = delete;

  // Starts n threads (threadCount() when n < 1 or above it). A thread that
  // can't be created throws std::system_error; the threads already started
  // are stopped first.
  void startThreads(int n);
  // Stops the pool and joins its threads; queued jobs are dropped.
  void stop();

  // Queues [begin, end) in chunks of chunkLength as jobs of one new group;
  // the group keeps one copy of the body for all of them.
  std::uint32_t submitRange(const RangeBody& body, unsigned long begin, unsigned long end,
                            unsigned long chunkLength);
  // Queues one job; a stopping pool drops it. While the ring is full, a
  // pool thread runs queued jobs and any other thread waits.
  void enqueue(Job job, std::uint32_t group);
  // Runs one queued job. With returnIfEmpty it returns at once when nothing
  // is queued; otherwise it waits for a job (or the pool stopping).
  void runOne(bool returnIfEmpty);
  // Returns when every job of the group has finished, running queued jobs of
  // any group meanwhile; frees the group and rethrows its first exception.
  void waitGroup(std::uint32_t group);
  // Records the exception being handled as the group's first one, unless the
  // group has one already.
  void storeException(std::uint32_t group);

  unsigned runningThreads() const { return m_threadCount; }
  unsigned queuedJobs() const;
  bool isStopping() const;

private:
  struct Slot
  {
    Job job; // a job of its own (enqueue); empty for a chunk of a range
    std::uint32_t group = 0;
    unsigned long begin = 0; // a range's chunk, run with its group's body
    unsigned long end = 0;
  };
  struct Group
  {
    std::atomic<std::uint32_t> pending{0};
    std::exception_ptr firstException; // guarded by m_mutex
    // The range's one body, which all its chunks call; set before they are
    // queued, dropped by waitGroup.
    RangeBody body;
    bool waiterAsleep = false; // guarded by m_mutex
    std::atomic<bool> busy{false};
  };
  // A pool thread asleep: woken by name, so that a fork wakes exactly the
  // threads it needs.
  struct Sleeper
  {
    std::condition_variable wake;
    bool woken = false; // guarded by m_mutex
  };

  bool tryEnqueue(Job& job, std::uint32_t group); // m_mutex held
  void setCount(unsigned count); // m_mutex held
  unsigned chooseSleepers(unsigned most, unsigned* chosen); // m_mutex held
  void wakeChosen(const unsigned* chosen, unsigned n);
  // Wakes the sleepers that the queued jobs need, and a producer waiting for
  // room, after releasing the lock.
  void unlockAndWake(std::unique_lock<std::mutex>& lock);
  // Returns, the lock held, once the ring has room or the pool stops.
  void waitForRoom(std::unique_lock<std::mutex>& lock);
  void waitForJob(std::unique_lock<std::mutex>& lock);
  bool spinUntil(const std::atomic<std::uint32_t>* pending);
  void jobFinished(Group& g);
  void threadMain(unsigned index);

  Slot m_ring[kRingSize];
  unsigned m_head = 0;
  unsigned m_count = 0;
  // m_count for spinning threads, which read it without the mutex.
  std::atomic<unsigned> m_queued{0};
  Group m_groups[kGroupCount];
  std::atomic<std::uint32_t> m_groupCursor{0};

  mutable std::mutex m_mutex;
  std::condition_variable m_jobAvailable; // callers of runOne(false) outside the pool
  std::condition_variable m_spaceAvailable;
  std::condition_variable m_jobDone;
  // Set under m_mutex, so that waits on the conditions see it; read
  // without it by spinning threads and waiters.
  std::atomic<bool> m_stopping{false};

  // Guarded by m_mutex: pool threads asleep and not yet woken (a stack of
  // their indices), woken ones that have not taken a job yet, pool threads
  // spinning before they sleep and how many may spin at once, and threads
  // outside the pool waiting in runOne.
  Sleeper m_sleepers[kMaxThreads];
  unsigned m_idle[kMaxThreads];
  unsigned m_idleCount = 0;
  unsigned m_waking = 0;
  unsigned m_spinning = 0;
  unsigned m_spinBudget = 0;
  unsigned m_outsideWaiters = 0;
  unsigned m_spaceWaiters = 0;

  std::thread m_threads[kMaxThreads];
  unsigned m_threadCount = 0;
};

} // namespace Orbel
