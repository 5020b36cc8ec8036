#include "worker/JobsPool.h"

#include "platform/SystemInfo.h"
#include "platform/ThreadName.h"

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <system_error>

#include <emmintrin.h>

namespace Orbel {

namespace {

// The process-wide pool: a pointer behind a one-byte spin lock, taken for
// creation and for destruction at exit. Constant-initialised, so it is usable
// from any static initialiser.
struct PoolHolder
{
  std::atomic<unsigned char> lock{0};
  std::atomic<JobsPool*> pool{nullptr};
  // Set once the holder has been destroyed: loops that still run during
  // process exit then stay on their calling thread.
  std::atomic<bool> gone{false};

  void take()
  {
    while (lock.exchange(1, std::memory_order_acquire) != 0)
      std::this_thread::yield();
  }
  void give() { lock.store(0, std::memory_order_release); }

  ~PoolHolder()
  {
    take();
    gone.store(true, std::memory_order_release);
    JobsPool* p = pool.exchange(nullptr, std::memory_order_acq_rel);
    if (p) {
      p->stop();
      delete p;
    }
    give();
  }
};

PoolHolder g_holder;

// A forked child has only the thread that forked: the pool's threads are
// gone (stopping the pool at the child's exit would wait for them forever)
// and its locks may be held by them. The child forgets it, and makes a pool
// of its own when it needs one.
void forgetPoolInForkedChild()
{
  g_holder.pool.store(nullptr, std::memory_order_relaxed);
  g_holder.lock.store(0, std::memory_order_relaxed);
}

// The pool whose thread this is, if any, and the thread's index in it.
thread_local const JobsPool* t_threadPool = nullptr;
thread_local unsigned t_threadIndex = 0;

// How long a thread that ran out of work watches for more before it sleeps:
// long enough to bridge the serial steps between the forks of one pass.
constexpr std::chrono::microseconds kSpinWindow{200};
// Sleeping threads that a fork wakes itself, and that each woken thread
// wakes in turn while jobs are left for them: the wake-ups then run side by
// side on several threads instead of one after another on the caller.
constexpr unsigned kWakeFanOut = 2;

unsigned computeThreadCount()
{
  const unsigned hardware = std::thread::hardware_concurrency();
  return std::clamp(hardware, 1u, JobsPool::kMaxThreads);
}

// Computed by a static initialiser; the function-local copy covers callers
// that run before it.
[[maybe_unused]] const unsigned g_threadCountAtStart = JobsPool::threadCount();

} // namespace

unsigned JobsPool::threadCount()
{
  static const unsigned count = computeThreadCount();
  return count;
}

JobsPool* JobsPool::instance()
{
  if (JobsPool* p = g_holder.pool.load(std::memory_order_acquire))
    return p;
  g_holder.take();
  JobsPool* p = g_holder.pool.load(std::memory_order_relaxed);
  if (!p && !g_holder.gone.load(std::memory_order_acquire)) {
    static const bool forkHandled = (Platform::runInForkedChildren(forgetPoolInForkedChild), true);
    (void)forkHandled;
    p = new JobsPool;
    try {
      p->startThreads(0);
    } catch (...) {
      delete p;
      g_holder.give();
      throw;
    }
    g_holder.pool.store(p, std::memory_order_release);
  }
  g_holder.give();
  return p;
}

JobsPool* JobsPool::existingInstance()
{
  return g_holder.pool.load(std::memory_order_acquire);
}

JobsPool::JobsPool() = default;

JobsPool::~JobsPool()
{
  stop();
}

void JobsPool::startThreads(int n)
{
  const unsigned poolSize = threadCount();
  const unsigned wanted = (n < 1 || unsigned(n) > poolSize) ? poolSize : unsigned(n);
  if (m_threadCount > 0 || isStopping())
    return;
  // Spinning threads beyond the processors the process may run on would take
  // them from the threads with work; one of them is the caller's.
  const int processors = Platform::usableProcessorCount();
  m_spinBudget = processors > 1 ? unsigned(processors - 1) : 0;
  try {
    while (m_threadCount < wanted) {
      m_threads[m_threadCount] = std::thread(&JobsPool::threadMain, this, m_threadCount);
      ++m_threadCount;
    }
  } catch (...) {
    // Let the threads already running end before the error leaves, so that
    // no joinable thread handle is destroyed.
    stop();
    throw;
  }
}

void JobsPool::stop()
{
  {
    std::lock_guard<std::mutex> lock(m_mutex);
    m_stopping.store(true, std::memory_order_release);
  }
  for (Sleeper& s : m_sleepers)
    s.wake.notify_all();
  m_jobAvailable.notify_all();
  m_jobDone.notify_all();
  // Producers waiting for room give up as well.
  m_spaceAvailable.notify_all();
  for (unsigned i = 0; i < m_threadCount; ++i) {
    if (m_threads[i].joinable())
      m_threads[i].join();
  }
  m_threadCount = 0;

  std::lock_guard<std::mutex> lock(m_mutex);
  for (unsigned i = 0; i < m_count; ++i)
    m_ring[(m_head + i) % kRingSize].job = nullptr;
  setCount(0);
  for (Group& g : m_groups) {
    g.firstException = nullptr;
    g.body = nullptr;
  }
}

std::uint32_t JobsPool::submitRange(const RangeBody& body, unsigned long begin, unsigned long end,
                                    unsigned long chunkLength)
{
  if (chunkLength == 0)
    chunkLength = 1;

  std::uint32_t id = 0;
  for (;;) {
    std::uint32_t cursor = m_groupCursor.load(std::memory_order_relaxed);
    if (!m_groupCursor.compare_exchange_weak(cursor, (cursor + 1) % kGroupCount, std::memory_order_relaxed))
      continue;
    // The exchange keeps two submitters that meet after a wrap-around from
    // taking one record.
    if (!m_groups[cursor].busy.exchange(true, std::memory_order_acquire)) {
      id = cursor;
      break;
    }
    std::this_thread::yield();
  }

  // The record is this thread's until waitGroup frees it; the mutex that
  // queues the chunks hands it to the threads that run them.
  const unsigned long n = end > begin ? end - begin : 0;
  Group& g = m_groups[id];
  g.firstException = nullptr;
  g.body = body;
  g.pending.store(std::uint32_t(n / chunkLength + (n % chunkLength ? 1 : 0)), std::memory_order_relaxed);

  std::unique_lock<std::mutex> lock(m_mutex);
  for (unsigned long b = begin; b < end;) {
    if (isStopping())
      return id;
    // As many chunks as there is room for under one hold of the lock; the
    // threads they need are woken after it is released.
    unsigned count = m_count;
    for (; b < end && count < kMaxQueued; ++count) {
      const unsigned long e = end - b > chunkLength ? b + chunkLength : end;
      Slot& slot = m_ring[(m_head + count) % kRingSize];
      slot.group = id;
      slot.begin = b;
      slot.end = e;
      b = e;
    }
    setCount(count);
    unlockAndWake(lock);
    if (b == end)
      return id;
    lock.lock();
    waitForRoom(lock);
  }
  return id;
}

void JobsPool::enqueue(Job job, std::uint32_t group)
{
  std::unique_lock<std::mutex> lock(m_mutex);
  for (;;) {
    if (isStopping())
      return;
    if (tryEnqueue(job, group)) {
      unlockAndWake(lock);
      return;
    }
    waitForRoom(lock);
  }
}

void JobsPool::unlockAndWake(std::unique_lock<std::mutex>& lock)
{
  unsigned chosen[kWakeFanOut];
  const unsigned woken = chooseSleepers(kWakeFanOut, chosen);
  const bool outside = m_outsideWaiters > 0 && m_count > 0;
  const bool producer = m_spaceWaiters > 0 && m_count < kMaxQueued;
  lock.unlock();
  wakeChosen(chosen, woken);
  if (outside)
    m_jobAvailable.notify_all();
  if (producer)
    m_spaceAvailable.notify_one();
}

void JobsPool::waitForRoom(std::unique_lock<std::mutex>& lock)
{
  while (m_count >= kMaxQueued && !isStopping()) {
    if (t_threadPool == this) {
      // A pool thread never waits for room: were every one of them a
      // producer, nobody would make any. It runs the oldest job instead.
      lock.unlock();
      runOne(true);
      lock.lock();
    } else {
      ++m_spaceWaiters;
      m_spaceAvailable.wait(lock, [this] { return m_count < kMaxQueued || isStopping(); });
      --m_spaceWaiters;
    }
  }
}

bool JobsPool::tryEnqueue(Job& job, std::uint32_t group)
{
  if (m_count >= kMaxQueued)
    return false;
  Slot& slot = m_ring[(m_head + m_count) % kRingSize];
  slot.job = std::move(job);
  slot.group = group;
  slot.begin = 0;
  slot.end = 0;
  setCount(m_count + 1);
  return true;
}

void JobsPool::setCount(unsigned count)
{
  m_count = count;
  m_queued.store(count, std::memory_order_relaxed);
}

unsigned JobsPool::chooseSleepers(unsigned most, unsigned* chosen)
{
  // Spinning threads and threads already woken will take queued jobs without
  // being called.
  const unsigned coming = m_spinning + m_waking;
  if (m_count <= coming)
    return 0;
  const unsigned wanted = std::min(m_count - coming, most);
  unsigned n = 0;
  while (n < wanted && m_idleCount > 0) {
    const unsigned index = m_idle[--m_idleCount];
    m_sleepers[index].woken = true;
    chosen[n++] = index;
  }
  m_waking += n;
  return n;
}

void JobsPool::wakeChosen(const unsigned* chosen, unsigned n)
{
  for (unsigned i = 0; i < n; ++i)
    m_sleepers[chosen[i]].wake.notify_one();
}

void JobsPool::waitForJob(std::unique_lock<std::mutex>& lock)
{
  if (t_threadPool != this) {
    ++m_outsideWaiters;
    m_jobAvailable.wait(lock, [this] { return m_count > 0 || isStopping(); });
    --m_outsideWaiters;
    return;
  }
  Sleeper& self = m_sleepers[t_threadIndex];
  m_idle[m_idleCount++] = t_threadIndex;
  self.wake.wait(lock, [&] { return self.woken || isStopping(); });
  if (self.woken) {
    self.woken = false;
    --m_waking;
  }
}

bool JobsPool::spinUntil(const std::atomic<std::uint32_t>* pending)
{
  const auto start = std::chrono::steady_clock::now();
  for (unsigned turn = 1;; ++turn) {
    if (m_queued.load(std::memory_order_relaxed) > 0 || isStopping())
      return true;
    if (pending && pending->load(std::memory_order_relaxed) == 0)
      return true;
    _mm_pause();
    if (turn % 32 == 0) {
      if (std::chrono::steady_clock::now() - start >= kSpinWindow)
        return false;
      // Cheap when the core is free; on a loaded one it lets others run.
      if (turn % 256 == 0)
        std::this_thread::yield();
    }
  }
}

void JobsPool::runOne(bool returnIfEmpty)
{
  std::unique_lock<std::mutex> lock(m_mutex);
  bool spunOut = false;
  while (m_count == 0 && !isStopping()) {
    if (returnIfEmpty)
      return;
    if (!spunOut && t_threadPool == this && m_spinning < m_spinBudget) {
      ++m_spinning;
      lock.unlock();
      // A job seen and lost to another thread is a reason to watch on.
      spunOut = !spinUntil(nullptr);
      lock.lock();
      --m_spinning;
      continue;
    }
    waitForJob(lock);
    spunOut = false;
  }
  if (isStopping())
    return;

  Slot& slot = m_ring[m_head];
  Job job = std::move(slot.job);
  slot.job = nullptr;
  const std::uint32_t group = slot.group;
  const unsigned long begin = slot.begin;
  const unsigned long end = slot.end;
  m_head = (m_head + 1) % kRingSize;
  setCount(m_count - 1);
  unlockAndWake(lock);

  Group& g = m_groups[group];
  try {
    if (job)
      job();
    else
      g.body(begin, end);
  } catch (...) {
    storeException(group);
  }
  // The job goes before the group can count as done, so nothing of it
  // outlives its waiter.
  job = nullptr;
  jobFinished(g);
}

void JobsPool::jobFinished(Group& g)
{
  if (g.pending.fetch_sub(1, std::memory_order_acq_rel) != 1)
    return;
  bool asleep = false;
  {
    std::lock_guard<std::mutex> lock(m_mutex);
    asleep = g.waiterAsleep;
  }
  if (asleep)
    m_jobDone.notify_all();
}

void JobsPool::waitGroup(std::uint32_t group)
{
  Group& g = m_groups[group % kGroupCount];
  const bool spin = m_spinBudget > 0;
  for (;;) {
    if (g.pending.load(std::memory_order_acquire) == 0 || isStopping())
      break;
    if (m_queued.load(std::memory_order_relaxed) > 0) {
      runOne(true);
      continue;
    }
    if (spin && spinUntil(&g.pending))
      continue;
    std::unique_lock<std::mutex> lock(m_mutex);
    if (m_count > 0)
      continue;
    if (g.pending.load(std::memory_order_acquire) == 0 || isStopping())
      break;
    // Woken by the group's last job, not by every job's end.
    g.waiterAsleep = true;
    m_jobDone.wait(lock, [&] { return g.pending.load(std::memory_order_acquire) == 0 || isStopping(); });
    g.waiterAsleep = false;
  }

  std::exception_ptr error;
  if (g.pending.load(std::memory_order_acquire) == 0) {
    // Every job of the group has ended: nothing else touches the record.
    error = std::move(g.firstException);
    g.firstException = nullptr;
    g.body = nullptr;
  } else {
    // A stopping pool: jobs may still be running.
    std::lock_guard<std::mutex> lock(m_mutex);
    error = std::move(g.firstException);
    g.firstException = nullptr;
  }
  g.pending.store(0, std::memory_order_relaxed);
  g.busy.store(false, std::memory_order_release);
  if (error)
    std::rethrow_exception(error);
}

void JobsPool::storeException(std::uint32_t group)
{
  std::exception_ptr current = std::current_exception();
  std::lock_guard<std::mutex> lock(m_mutex);
  Group& g = m_groups[group % kGroupCount];
  if (!g.firstException)
    g.firstException = std::move(current);
}

unsigned JobsPool::queuedJobs() const
{
  std::lock_guard<std::mutex> lock(m_mutex);
  return m_count;
}

bool JobsPool::isStopping() const
{
  return m_stopping.load(std::memory_order_acquire);
}

void JobsPool::threadMain(unsigned index)
{
  char name[16];
  std::snprintf(name, sizeof name, "JobsPool #%02u", index);
  Platform::setCurrentThreadName(name);
  t_threadPool = this;
  t_threadIndex = index;
  while (!isStopping())
    runOne(false);
}

} // namespace Orbel
