#include "worker/JobsPool.h"
#include "worker/ParallelFor.h"

#include "platform/ThreadName.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <atomic>
#include <chrono>
#include <condition_variable>
#include <mutex>
#include <regex>
#include <set>
#include <stdexcept>
#include <thread>
#include <vector>

namespace file_ParallelForTest {

using namespace Orbel;

namespace {

struct Chunk
{
  unsigned begin;
  unsigned end;
  bool onCaller;
  bool operator<(const Chunk& o) const { return begin < o.begin; }
};

// Runs ParallelFor and records every chunk with the thread that ran it.
std::vector<Chunk> recordChunks(unsigned begin, unsigned end, unsigned grain, unsigned maxWorkers)
{
  std::mutex mutex;
  std::vector<Chunk> chunks;
  const std::thread::id caller = std::this_thread::get_id();
  ParallelFor(
      begin, end,
      [&](unsigned b, unsigned e) {
        std::lock_guard<std::mutex> lock(mutex);
        chunks.push_back({b, e, std::this_thread::get_id() == caller});
      },
      grain, maxWorkers);
  std::sort(chunks.begin(), chunks.end());
  return chunks;
}

} // namespace

TEST(ParallelForPlan, SplitsAsDocumented)
{
  struct Row
  {
    const char* name;
    unsigned n, grain, maxWorkers, poolSize;
    unsigned chunk, chunks;
  };
  const Row rows[] = {
      {"hundred on three workers", 100, 1, 3, 8, 34, 3},
      {"grain four halves ten", 10, 4, 0, 8, 5, 2},
      {"seven single indices", 7, 1, 16, 16, 1, 7},
      {"one worker runs all", 1000, 1, 1, 16, 1000, 1},
      {"range not longer than grain", 8, 8, 0, 16, 8, 1},
      {"empty range", 0, 1, 0, 16, 0, 1},
      {"grain zero means one", 5, 0, 0, 16, 1, 5},
      {"workers limited by pool", 100, 1, 64, 4, 25, 4},
      {"maxWorkers zero takes the pool", 64, 1, 0, 16, 4, 16},
      {"uneven: ceil leaves fewer chunks", 10, 1, 4, 16, 3, 4},
      {"grain above half", 10, 6, 0, 16, 10, 1},
      {"top of the unsigned range", 0xffffffffu, 1, 3, 16, 0x55555555u, 3},
  };
  for (const Row& r : rows) {
    const Detail::ParallelPlan plan = Detail::parallelPlan(r.n, r.grain, r.maxWorkers, r.poolSize);
    EXPECT_EQ(plan.chunk, r.chunk) << r.name;
    EXPECT_EQ(plan.chunks, r.chunks) << r.name;
  }
}

TEST(ParallelFor, PoolRunsLeadingChunksCallerTheLast)
{
  if (JobsPool::threadCount() < 3)
    GTEST_SKIP() << "needs a pool of at least 3 threads";
  const std::vector<Chunk> chunks = recordChunks(0, 100, 1, 3);
  ASSERT_EQ(chunks.size(), 3u);
  EXPECT_EQ(chunks[0].begin, 0u);
  EXPECT_EQ(chunks[0].end, 34u);
  EXPECT_EQ(chunks[1].begin, 34u);
  EXPECT_EQ(chunks[1].end, 68u);
  EXPECT_EQ(chunks[2].begin, 68u);
  EXPECT_EQ(chunks[2].end, 100u);
  EXPECT_TRUE(chunks[2].onCaller) << "the caller takes the last, shorter chunk";
}

TEST(ParallelFor, SmallRangesStayOnTheCaller)
{
  const bool poolBefore = JobsPool::existingInstance() != nullptr;
  struct Row { const char* name; unsigned begin, end, grain, maxWorkers; };
  const Row rows[] = {
      {"empty range", 5, 5, 1, 0},
      {"not longer than grain", 10, 18, 8, 0},
      {"one worker", 0, 1000, 1, 1},
  };
  for (const Row& r : rows) {
    const std::vector<Chunk> chunks = recordChunks(r.begin, r.end, r.grain, r.maxWorkers);
    ASSERT_EQ(chunks.size(), 1u) << r.name;
    EXPECT_EQ(chunks[0].begin, r.begin) << r.name;
    EXPECT_EQ(chunks[0].end, r.end) << r.name;
    EXPECT_TRUE(chunks[0].onCaller) << r.name;
  }
  if (!poolBefore) {
    EXPECT_EQ(JobsPool::existingInstance(), nullptr) << "no pool for work the caller does alone";
  }
}

TEST(ParallelFor, SevenSingleIndicesCoverTheRangeOnce)
{
  // With 7 or more pool threads: six single-index jobs and the caller's one.
  const std::vector<Chunk> chunks = recordChunks(3, 10, 1, 16);
  const Detail::ParallelPlan plan = Detail::parallelPlan(7, 1, 16, JobsPool::threadCount());
  ASSERT_EQ(chunks.size(), plan.chunks);
  if (JobsPool::threadCount() >= 7) {
    EXPECT_EQ(chunks.size(), 7u);
  }
  unsigned next = 3;
  for (const Chunk& c : chunks) {
    EXPECT_EQ(c.begin, next);
    next = c.end;
  }
  EXPECT_EQ(next, 10u);
  EXPECT_TRUE(chunks.back().onCaller);
}

TEST(ParallelFor, EveryIndexRunsExactlyOnce)
{
  struct Row { unsigned begin, end, grain, maxWorkers; };
  const Row rows[] = {{0, 1, 1, 0}, {0, 2, 1, 0}, {7, 1000, 1, 0}, {0, 4096, 64, 0}, {100, 10000, 3, 5}, {0, 17, 1, 16}};
  for (const Row& r : rows) {
    std::vector<std::atomic<int>> hits(r.end);
    ParallelFor(
        r.begin, r.end,
        [&](unsigned b, unsigned e) {
          for (unsigned i = b; i < e; ++i)
            hits[i].fetch_add(1);
        },
        r.grain, r.maxWorkers);
    for (unsigned i = 0; i < r.end; ++i) {
      ASSERT_EQ(hits[i].load(), i >= r.begin ? 1 : 0) << "index " << i << " of [" << r.begin << ", " << r.end << ")";
    }
  }
}

// Every item taken exactly once, in takes of at most `take`, by threads
// numbered below takesThreads, each body run once per thread.
TEST(ParallelTakes, EveryItemIsTakenOnceByNumberedThreads)
{
  struct Row { unsigned n, take, workers; };
  const Row rows[] = {{0, 1, 0}, {1, 1, 0}, {5, 4, 0}, {1000, 1, 0}, {1001, 7, 3}, {64, 64, 8}, {17, 3, 1}};
  for (const Row& r : rows) {
    const unsigned threads = takesThreads(r.n, r.take, r.workers);
    ASSERT_GE(threads, 1u);
    ASSERT_LE(threads, std::max(1u, (r.n + r.take - 1) / r.take));
    std::vector<std::atomic<int>> hits(r.n), bodies(threads);
    std::atomic<bool> tooLong{false}, badThread{false};
    ParallelTakes(r.n, r.take, r.workers, [&](unsigned thread, Takes& takes) {
      if (thread >= threads) {
        badThread = true;
        return;
      }
      bodies[thread].fetch_add(1);
      for (unsigned b, e; takes.next(b, e);) {
        if (e - b > r.take || e > r.n)
          tooLong = true;
        for (unsigned i = b; i < e; ++i)
          hits[i].fetch_add(1);
      }
    });
    ASSERT_FALSE(badThread) << r.n << " items";
    ASSERT_FALSE(tooLong) << r.n << " items";
    for (unsigned t = 0; t < threads; ++t)
      EXPECT_EQ(bodies[t].load(), 1) << "thread " << t << " of " << r.n << " items";
    for (unsigned i = 0; i < r.n; ++i)
      ASSERT_EQ(hits[i].load(), 1) << "item " << i << " of " << r.n << ", takes of " << r.take;
  }
}

TEST(ParallelFor, NestedLoopsComplete)
{
  // Three levels deep, every level wider than the pool: waiters must run
  // other groups' jobs or the pool threads would all block.
  std::atomic<unsigned> leaves{0};
  ParallelFor(0, 32, [&](unsigned b0, unsigned e0) {
    for (unsigned i = b0; i < e0; ++i) {
      ParallelFor(0, 32, [&](unsigned b1, unsigned e1) {
        for (unsigned j = b1; j < e1; ++j)
          ParallelFor(0, 16, [&](unsigned b2, unsigned e2) { leaves.fetch_add(e2 - b2); });
      });
    }
  });
  EXPECT_EQ(leaves.load(), 32u * 32u * 16u);
}

TEST(ParallelFor, LoopsFromManyThreadsAtOnce)
{
  std::atomic<unsigned long> sum{0};
  std::vector<std::thread> callers;
  for (int t = 0; t < 6; ++t) {
    callers.emplace_back([&] {
      for (int k = 0; k < 50; ++k)
        ParallelFor(0, 256, [&](unsigned b, unsigned e) {
          unsigned long s = 0;
          for (unsigned i = b; i < e; ++i)
            s += i;
          sum.fetch_add(s);
        });
    });
  }
  for (std::thread& t : callers)
    t.join();
  EXPECT_EQ(sum.load(), 6ul * 50ul * (255ul * 256ul / 2));
}

TEST(ParallelFor, FirstExceptionIsRethrownOnceAfterAllChunks)
{
  if (JobsPool::threadCount() < 4)
    GTEST_SKIP() << "needs a pool of at least 4 threads";
  // [0, 8) on 4 workers: queued jobs [0, 2), [2, 4), [4, 6); the caller [6, 8).
  struct Row { const char* name; bool throwInJob; bool throwOnCaller; };
  const Row rows[] = {{"queued chunk throws", true, false},
                      {"caller's chunk throws", false, true},
                      {"two chunks throw", true, true}};
  for (const Row& row : rows) {
    std::atomic<int> finished{0};
    std::atomic<int> thrown{0};
    int caught = 0;
    std::string what;
    try {
      ParallelFor(
          0, 8,
          [&](unsigned b, unsigned) {
            if ((b == 0 && row.throwInJob) || (b == 6 && row.throwOnCaller)) {
              thrown.fetch_add(1);
              throw std::runtime_error(b == 0 ? "job" : "caller");
            }
            // Slow chunks: the exception must still wait for them.
            std::this_thread::sleep_for(std::chrono::milliseconds(20));
            finished.fetch_add(1);
          },
          1, 4);
    } catch (const std::runtime_error& e) {
      ++caught;
      what = e.what();
      EXPECT_EQ(finished.load() + thrown.load(), 4) << row.name << ": every chunk ended before the rethrow";
    }
    EXPECT_EQ(caught, 1) << row.name;
    if (row.throwInJob && !row.throwOnCaller) {
      EXPECT_EQ(what, "job") << row.name;
    } else if (!row.throwInJob) {
      EXPECT_EQ(what, "caller") << row.name;
    } else {
      EXPECT_TRUE(what == "job" || what == "caller") << row.name;
    }
  }
  // The group records are free again: a plain loop afterwards runs normally.
  std::atomic<int> ran{0};
  ParallelFor(0, 8, [&](unsigned b, unsigned e) { ran.fetch_add(int(e - b)); }, 1, 4);
  EXPECT_EQ(ran.load(), 8);
}

TEST(ParallelFor, ReversedRangeIsFatal)
{
  EXPECT_DEATH(ParallelFor(5, 4, [](unsigned, unsigned) {}), "range begin 5 lies past its end 4");
}

TEST(JobsPool, ThreadsAreNamedWithTwoDigitNumbers)
{
  const unsigned threads = JobsPool::threadCount();
  if (threads < 2)
    GTEST_SKIP() << "needs a pool";
  // Every chunk waits until all have started, so each runs on its own thread:
  // the caller's and threads - 1 pool threads.
  std::mutex mutex;
  std::set<std::string> names;
  std::atomic<unsigned> started{0};
  const std::thread::id caller = std::this_thread::get_id();
  ParallelFor(
      0, threads,
      [&](unsigned, unsigned) {
        started.fetch_add(1);
        while (started.load() < threads)
          std::this_thread::yield();
        if (std::this_thread::get_id() == caller)
          return;
        std::lock_guard<std::mutex> lock(mutex);
        names.insert(Platform::currentThreadName());
      },
      1, threads);
  EXPECT_EQ(names.size(), threads - 1);
  const std::regex shape("JobsPool #([0-9]{2})");
  for (const std::string& name : names) {
    std::smatch m;
    ASSERT_TRUE(std::regex_match(name, m, shape)) << name;
    EXPECT_LT(unsigned(std::stoi(m[1].str())), threads) << name;
  }
  EXPECT_EQ(JobsPool::instance()->runningThreads(), threads);
}

TEST(JobsPool, ThreadCountIsHardwareCappedAtSixteen)
{
  const unsigned hw = std::thread::hardware_concurrency();
  EXPECT_EQ(JobsPool::threadCount(), hw == 0 ? 1u : std::min(hw, 16u));
}

TEST(JobsPool, FullRingMakesTheProducerWait)
{
  JobsPool* pool = JobsPool::instance();
  const unsigned threads = pool->runningThreads();

  // Occupy every pool thread so that nothing leaves the ring.
  std::mutex gateMutex;
  std::condition_variable gate;
  bool open = false;
  std::atomic<unsigned> blocked{0};
  const std::uint32_t blockers = pool->submitRange(
      [&](unsigned long, unsigned long) {
        blocked.fetch_add(1);
        std::unique_lock<std::mutex> lock(gateMutex);
        gate.wait(lock, [&] { return open; });
      },
      0, threads, 1);
  while (blocked.load() < threads)
    std::this_thread::yield();

  const unsigned long jobs = JobsPool::kMaxQueued + 1000;
  std::vector<std::atomic<int>> hits(jobs);
  std::atomic<bool> producerDone{false};
  std::uint32_t group = 0;
  std::thread producer([&] {
    group = pool->submitRange([&](unsigned long b, unsigned long) { hits[b].fetch_add(1); }, 0, jobs, 1);
    producerDone.store(true);
  });

  // The ring fills up to its limit and the producer waits there.
  for (int i = 0; i < 10000 && pool->queuedJobs() < JobsPool::kMaxQueued; ++i)
    std::this_thread::sleep_for(std::chrono::milliseconds(1));
  EXPECT_EQ(pool->queuedJobs(), JobsPool::kMaxQueued);
  std::this_thread::sleep_for(std::chrono::milliseconds(50));
  EXPECT_FALSE(producerDone.load());
  EXPECT_EQ(pool->queuedJobs(), JobsPool::kMaxQueued);

  {
    std::lock_guard<std::mutex> lock(gateMutex);
    open = true;
  }
  gate.notify_all();
  producer.join();
  pool->waitGroup(group);
  pool->waitGroup(blockers);
  for (unsigned long i = 0; i < jobs; ++i)
    ASSERT_EQ(hits[i].load(), 1) << "job " << i;
}

TEST(JobsPool, ProducersInsideJobsNeverFillTheRingForGood)
{
  // Every pool thread runs a job that queues far more jobs than the ring
  // holds; nobody outside the pool takes a job meanwhile.
  JobsPool pool;
  pool.startThreads(4);
  constexpr unsigned kProducers = 8;
  constexpr unsigned long kJobsEach = 100000 / kProducers;
  std::vector<std::atomic<int>> hits(kProducers * kJobsEach);
  std::mutex doneMutex;
  std::condition_variable doneChanged;
  unsigned done = 0;
  const std::uint32_t producers = pool.submitRange(
      [&](unsigned long p, unsigned long) {
        const std::uint32_t inner = pool.submitRange(
            [&hits, p](unsigned long b, unsigned long) { hits[p * kJobsEach + b].fetch_add(1); }, 0, kJobsEach, 1);
        pool.waitGroup(inner);
        std::lock_guard<std::mutex> lock(doneMutex);
        ++done;
        doneChanged.notify_all();
      },
      0, kProducers, 1);

  bool finished = false;
  {
    std::unique_lock<std::mutex> lock(doneMutex);
    finished = doneChanged.wait_for(lock, std::chrono::seconds(60), [&] { return done == kProducers; });
  }
  EXPECT_TRUE(finished) << "deadlocked with " << pool.queuedJobs() << " jobs queued";
  if (!finished)
    pool.stop(); // releases the stuck producers, so the test ends
  pool.waitGroup(producers);
  if (!finished)
    return;
  for (std::size_t i = 0; i < hits.size(); ++i)
    ASSERT_EQ(hits[i].load(), 1) << "job " << i;
}

TEST(JobsPool, StoppedPoolDropsJobsAndReleasesWaiters)
{
  JobsPool pool;
  pool.startThreads(2);
  EXPECT_EQ(pool.runningThreads(), 2u);
  std::atomic<int> ran{0};
  const std::uint32_t g = pool.submitRange([&](unsigned long, unsigned long) { ran.fetch_add(1); }, 0, 4, 1);
  pool.waitGroup(g);
  EXPECT_EQ(ran.load(), 4);

  pool.stop();
  EXPECT_EQ(pool.runningThreads(), 0u);
  const std::uint32_t late = pool.submitRange([&](unsigned long, unsigned long) { ran.fetch_add(1); }, 0, 4, 1);
  pool.waitGroup(late); // returns at once on a stopped pool
  EXPECT_EQ(ran.load(), 4);
  EXPECT_EQ(pool.queuedJobs(), 0u);
}

}  // namespace file_ParallelForTest
