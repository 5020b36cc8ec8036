#pragma once
// Runs a body over an index range in equal chunks on the jobs pool; the
// calling thread runs the last chunk itself and helps until all are done.

#include <atomic>
#include <functional>

namespace Orbel {

using ParallelBody = std::function<void(unsigned begin, unsigned end)>;

// Calls the one body(b, e), not copied and from several threads at once,
// over [begin, end) in chunks of at least grain indices (0 means 1), on at
// most maxWorkers threads (0 means the pool size); returns when all have
// finished, rethrowing the first exception of any. begin must not exceed end.
void ParallelFor(unsigned begin, unsigned end, const ParallelBody& body, unsigned grain = 1,
                 unsigned maxWorkers = 0);

// The items of a ParallelTakes, handed out `take` at a time to whichever
// thread asks first.
class Takes
{
public:
  Takes(unsigned n, unsigned take) : n_(n), take_(take == 0 ? 1 : take) {}
  Takes(const Takes&) = delete;
  Takes& operator=(const Takes&) = delete;

  // The asking thread's next take [begin, end); false when all are taken.
  bool next(unsigned& begin, unsigned& end)
  {
    begin = next_.fetch_add(take_, std::memory_order_relaxed);
    if (begin >= n_)
      return false;
    end = n_ - begin < take_ ? n_ : begin + take_;
    return true;
  }

private:
  const unsigned n_, take_;
  std::atomic<unsigned> next_{0};
};

using TakesBody = std::function<void(unsigned thread, Takes& takes)>;

// The threads a ParallelTakes of n items uses: at most `workers` (0 means
// the pool size) and the pool size, no more than there are takes, at least 1.
unsigned takesThreads(unsigned n, unsigned take, unsigned workers);

// Items [0, n) of uneven cost, where equal chunks would leave threads
// waiting: body(thread, takes) runs once on each of takesThreads(n, take,
// workers) threads (the caller is one), `thread` numbering them from 0 for
// state of their own, and each takes its items from `takes` as it comes
// free. Returns when every thread has finished; the first exception is
// rethrown then.
void ParallelTakes(unsigned n, unsigned take, unsigned workers, const TakesBody& body);

namespace Detail {

// How ParallelFor cuts a range of n indices: chunks of `chunk` indices,
// `chunks` of them (the last may be shorter). One chunk means the caller runs
// the whole range alone.
struct ParallelPlan
{
  unsigned chunk;
  unsigned chunks;
};
ParallelPlan parallelPlan(unsigned n, unsigned grain, unsigned maxWorkers, unsigned poolSize);

} // namespace Detail
} // namespace Orbel
