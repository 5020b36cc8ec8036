#include "worker/JobsPool.h"

#include "platform/ThreadName.h"

#include <algorithm>
#include <cstdio>
#include <system_error>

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

// The pool whose thread this is, if any.
thread_local const JobsPool* t_threadPool = nullptr;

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
    m_stop = true;
  }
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
  m_count = 0;
  for (Group& g : m_groups)
    g.firstException = nullptr;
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

  const unsigned long n = end > begin ? end - begin : 0;
  {
    std::lock_guard<std::mutex> lock(m_mutex);
    Group& g = m_groups[id];
    g.firstException = nullptr;
    g.pending = std::uint32_t(n / chunkLength + (n % chunkLength ? 1 : 0));
  }

  for (unsigned long b = begin; b < end;) {
    const unsigned long e = end - b > chunkLength ? b + chunkLength : end;
    enqueue([body, b, e] { body(b, e); }, id);
    b = e;
  }
  return id;
}

void JobsPool::enqueue(Job job, std::uint32_t group)
{
  std::unique_lock<std::mutex> lock(m_mutex);
  for (;;) {
    if (m_stop)
      return;
    if (tryEnqueue(job, group))
      return;
    if (t_threadPool == this) {
      // A pool thread never waits for room: were every one of them a
      // producer, nobody would make any. It runs the oldest job instead.
      lock.unlock();
      runOne(true);
      lock.lock();
      continue;
    }
    m_spaceAvailable.wait(lock, [this] { return m_count < kMaxQueued || m_stop; });
  }
}

bool JobsPool::tryEnqueue(Job& job, std::uint32_t group)
{
  if (m_count >= kMaxQueued)
    return false;
  Slot& slot = m_ring[(m_head + m_count) % kRingSize];
  slot.job = std::move(job);
  slot.group = group;
  ++m_count;
  m_jobAvailable.notify_one();
  return true;
}

void JobsPool::runOne(bool returnIfEmpty)
{
  std::unique_lock<std::mutex> lock(m_mutex);
  if (m_count == 0) {
    if (returnIfEmpty)
      return;
    m_jobAvailable.wait(lock, [this] { return m_count > 0 || m_stop; });
  }
  if (m_stop)
    return;

  Slot& slot = m_ring[m_head];
  Job job = std::move(slot.job);
  slot.job = nullptr;
  const std::uint32_t group = slot.group;
  m_head = (m_head + 1) % kRingSize;
  --m_count;
  m_spaceAvailable.notify_one();
  lock.unlock();

  try {
    job();
  } catch (...) {
    storeException(group);
  }
  // The job's copy of the body goes before the group can count as done, so
  // nothing of the job outlives its waiter.
  job = nullptr;

  lock.lock();
  --m_groups[group].pending;
  lock.unlock();
  m_jobDone.notify_all();
}

void JobsPool::waitGroup(std::uint32_t group)
{
  Group& g = m_groups[group % kGroupCount];
  std::unique_lock<std::mutex> lock(m_mutex);
  while (g.pending > 0 && !m_stop) {
    if (m_count == 0) {
      m_jobDone.wait(lock, [&] { return g.pending == 0 || m_stop; });
    } else {
      lock.unlock();
      runOne(true);
      lock.lock();
    }
  }
  std::exception_ptr error = std::move(g.firstException);
  g.firstException = nullptr;
  g.pending = 0;
  lock.unlock();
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
  std::lock_guard<std::mutex> lock(m_mutex);
  return m_stop;
}

void JobsPool::threadMain(unsigned index)
{
  char name[16];
  std::snprintf(name, sizeof name, "JobsPool #%02u", index);
  Platform::setCurrentThreadName(name);
  t_threadPool = this;
  while (!isStopping())
    runOne(false);
}

} // namespace Orbel
