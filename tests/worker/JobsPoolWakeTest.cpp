#include "worker/JobsPool.h"
#include "worker/ParallelFor.h"

#include <gtest/gtest.h>

#include <atomic>
#include <chrono>
#include <condition_variable>
#include <cstdio>
#include <cstdlib>
#include <mutex>
#include <stdexcept>
#include <string>
#include <thread>
#include <vector>

#include <time.h>

namespace file_JobsPoolWakeTest {

using namespace Orbel;
using namespace std::chrono_literals;

namespace {

// A lost wake-up hangs; the watchdog turns that into a failure (the whole
// program ends, naming the test) instead of a run that never finishes.
class Watchdog
{
public:
  Watchdog(const char* what, std::chrono::seconds limit)
    : thread_([this, what, limit] {
        std::unique_lock<std::mutex> lock(mutex_);
        if (!changed_.wait_for(lock, limit, [this] { return done_; })) {
          std::fprintf(stderr, "watchdog: %s still running after %lld s\n", what, (long long)limit.count());
          std::abort();
        }
      })
  {
  }
  ~Watchdog()
  {
    {
      std::lock_guard<std::mutex> lock(mutex_);
      done_ = true;
    }
    changed_.notify_all();
    thread_.join();
  }

private:
  std::mutex mutex_;
  std::condition_variable changed_;
  bool done_ = false;
  std::thread thread_;
};

// Gaps between forks around the time an idle pool thread keeps spinning:
// none, inside it, past it (the threads have gone to sleep).
const std::chrono::microseconds kGaps[] = {0us, 50us, 400us, 3000us};

// Chunks that wait for each other: the fork ends only when every thread it
// needs has come, so a thread left asleep with its job queued hangs it (the
// caller alone cannot run them all).
void forkWhoseChunksMeet(unsigned chunks)
{
  std::atomic<unsigned> arrived{0};
  ParallelFor(
    0, chunks,
    [&](unsigned, unsigned) {
      arrived.fetch_add(1);
      while (arrived.load() < chunks)
        std::this_thread::yield();
    },
    1, chunks);
}

double processCpuSeconds()
{
  timespec t{};
  clock_gettime(CLOCK_PROCESS_CPUTIME_ID, &t);
  return double(t.tv_sec) + double(t.tv_nsec) * 1e-9;
}

} // namespace

TEST(JobsPoolWake, ForksWhoseChunksMeetEndAfterEveryGapFromSeveralCallers)
{
  // Three callers at once, each needing three pool threads per fork.
  constexpr unsigned kCallers = 3, kChunks = 4;
  if (JobsPool::threadCount() < kCallers * (kChunks - 1))
    GTEST_SKIP() << "needs a pool of at least " << kCallers * (kChunks - 1) << " threads";
  Watchdog watchdog("forks whose chunks meet", 240s);
  std::vector<std::thread> callers;
  for (unsigned c = 0; c < kCallers; ++c) {
    callers.emplace_back([c] {
      for (unsigned k = 0; k < 120; ++k) {
        std::this_thread::sleep_for(kGaps[(k + c) % std::size(kGaps)]);
        forkWhoseChunksMeet(kChunks);
      }
    });
  }
  for (std::thread& t : callers)
    t.join();
}

TEST(JobsPoolWake, ManyForksFromSeveralThreadsRunEveryIndexOnceAndRethrow)
{
  Watchdog watchdog("many forks", 240s);
  constexpr unsigned kCallers = 6, kForks = 400, kN = 64;
  std::atomic<unsigned long> sum{0};
  std::atomic<unsigned> caught{0}, wrong{0};
  std::vector<std::thread> callers;
  for (unsigned c = 0; c < kCallers; ++c) {
    callers.emplace_back([&, c] {
      for (unsigned k = 0; k < kForks; ++k) {
        if (k % 16 == 0)
          std::this_thread::sleep_for(kGaps[(k / 16 + c) % std::size(kGaps)]);
        // Every seventh fork throws from one chunk; its other chunks still
        // count, and the exception reaches this caller only.
        const bool throws = k % 7 == 3;
        const unsigned thrower = (k * 13 + c) % kN;
        try {
          ParallelFor(
            0, kN,
            [&](unsigned b, unsigned e) {
              for (unsigned i = b; i < e; ++i) {
                if (throws && i == thrower)
                  throw std::runtime_error(std::to_string(c) + "/" + std::to_string(k));
                sum.fetch_add(i);
              }
            },
            1, 8);
          if (throws)
            wrong.fetch_add(1);
        } catch (const std::runtime_error& e) {
          caught.fetch_add(1);
          if (!throws || e.what() != std::to_string(c) + "/" + std::to_string(k))
            wrong.fetch_add(1);
        }
      }
    });
  }
  for (std::thread& t : callers)
    t.join();
  EXPECT_EQ(wrong.load(), 0u);
  unsigned throwing = 0;
  for (unsigned k = 0; k < kForks; ++k)
    throwing += k % 7 == 3;
  EXPECT_EQ(caught.load(), kCallers * throwing);
  // A throwing chunk stops at its thrower: the indices after it in that chunk
  // are not counted, so only a lower bound holds for the sum.
  const unsigned long perFork = (kN - 1) * kN / 2;
  EXPECT_LE(sum.load(), kCallers * kForks * perFork);
  EXPECT_GE(sum.load(), kCallers * (kForks - throwing) * perFork);
}

TEST(JobsPoolWake, NestedForksFromSeveralThreadsEnd)
{
  Watchdog watchdog("nested forks", 240s);
  std::atomic<unsigned> leaves{0};
  std::vector<std::thread> callers;
  for (unsigned c = 0; c < 4; ++c) {
    callers.emplace_back([&, c] {
      for (unsigned k = 0; k < 20; ++k) {
        std::this_thread::sleep_for(kGaps[(k + c) % std::size(kGaps)]);
        ParallelFor(0, 16, [&](unsigned b0, unsigned e0) {
          for (unsigned i = b0; i < e0; ++i)
            ParallelFor(0, 16, [&](unsigned b1, unsigned e1) { leaves.fetch_add(e1 - b1); });
        });
      }
    });
  }
  for (std::thread& t : callers)
    t.join();
  EXPECT_EQ(leaves.load(), 4u * 20u * 16u * 16u);
}

TEST(JobsPoolWake, ParallelForDoesNotCopyItsBody)
{
  // One body serves every chunk: copying it per chunk costs a heap copy of
  // its state each time.
  struct Counted
  {
    std::atomic<unsigned>* copies;
    std::atomic<unsigned>* calls;
    Counted(std::atomic<unsigned>* c, std::atomic<unsigned>* n) : copies(c), calls(n) {}
    Counted(const Counted& o) : copies(o.copies), calls(o.calls) { copies->fetch_add(1); }
    void operator()(unsigned b, unsigned e) const { calls->fetch_add(e - b); }
  };
  std::atomic<unsigned> copies{0}, calls{0};
  const ParallelBody body = Counted(&copies, &calls);
  const unsigned before = copies.load();
  ParallelFor(0, 1000, body);
  EXPECT_EQ(calls.load(), 1000u);
  EXPECT_EQ(copies.load() - before, 0u);
}

TEST(JobsPoolWake, StopReleasesASleepingWaiterAndDropsQueuedJobs)
{
  Watchdog watchdog("stop", 120s);
  JobsPool pool;
  pool.startThreads(2);
  std::mutex gateMutex;
  std::condition_variable gate;
  bool open = false;
  std::atomic<unsigned> blocked{0};
  const std::uint32_t blockers = pool.submitRange(
    [&](unsigned long, unsigned long) {
      blocked.fetch_add(1);
      std::unique_lock<std::mutex> lock(gateMutex);
      gate.wait(lock, [&] { return open; });
    },
    0, 2, 1);
  while (blocked.load() < 2)
    std::this_thread::yield();

  // A waiter on the held group, given time to stop spinning and sleep.
  std::thread waiter([&] { pool.waitGroup(blockers); });
  std::this_thread::sleep_for(20ms);
  // Both pool threads are held: these stay queued (unless the waiter, still
  // awake, helps with some before the stop).
  std::atomic<unsigned> ranWhileStopping{0};
  pool.submitRange(
    [&](unsigned long, unsigned long) {
      if (pool.isStopping())
        ranWhileStopping.fetch_add(1);
    },
    0, 5, 1);

  std::thread stopper([&] { pool.stop(); });
  waiter.join(); // before the held jobs end: the watchdog fails a waiter left asleep
  {
    std::lock_guard<std::mutex> lock(gateMutex);
    open = true;
  }
  gate.notify_all();
  stopper.join();
  EXPECT_EQ(ranWhileStopping.load(), 0u) << "a stopping pool runs no queued job";
  EXPECT_EQ(pool.queuedJobs(), 0u);
  EXPECT_EQ(pool.runningThreads(), 0u);
}

TEST(JobsPoolWake, AForkedChildWithThePoolStartedRunsLoopsAndExits)
{
  // The child has none of the parent's pool threads; its exit must not wait
  // for them.
#if defined(__SANITIZE_THREAD__)
  GTEST_SKIP() << "ThreadSanitizer refuses to start threads in the child of a threaded process";
#elif defined(__SANITIZE_ADDRESS__)
  // Its allocator's locks are not taken around fork(): one held by another
  // thread at the fork is held in the child for ever.
  GTEST_SKIP() << "AddressSanitizer's allocator may be locked in the child of a threaded process";
#elif defined(__has_feature)
#if __has_feature(thread_sanitizer)
  GTEST_SKIP() << "ThreadSanitizer refuses to start threads in the child of a threaded process";
#elif __has_feature(address_sanitizer)
  GTEST_SKIP() << "AddressSanitizer's allocator may be locked in the child of a threaded process";
#endif
#endif
  ParallelFor(0, 64, [](unsigned, unsigned) {});
  ASSERT_NE(JobsPool::existingInstance(), nullptr);
  Watchdog watchdog("forked child", 60s);
  EXPECT_EXIT(
    {
      std::atomic<unsigned> ran{0};
      ParallelFor(0, 64, [&](unsigned b, unsigned e) { ran.fetch_add(e - b); });
      std::exit(ran.load() == 64 ? 0 : 1);
    },
    ::testing::ExitedWithCode(0), "");
}

TEST(JobsPoolWake, IdlePoolThreadsUseNoProcessorTime)
{
  // Wake every pool thread, let them spin out and sleep, then watch the
  // process for half a second.
  ParallelFor(0, JobsPool::threadCount() * 4, [](unsigned, unsigned) { std::this_thread::sleep_for(1ms); });
  std::this_thread::sleep_for(100ms);
  const double before = processCpuSeconds();
  std::this_thread::sleep_for(500ms);
  const double used = processCpuSeconds() - before;
  // One thread spinning on would use the whole 0.5 s.
  EXPECT_LT(used, 0.05) << "processor seconds over an idle half second";
}

} // namespace file_JobsPoolWakeTest
