#pragma once
// Runs a body over an index range in equal chunks on the jobs pool; the
// calling thread runs the last chunk itself and helps until all are done.

#include <functional>

namespace Orbel {

using ParallelBody = std::function<void(unsigned begin, unsigned end)>;

// Calls body(b, e) over [begin, end) in chunks of at least grain indices (0
// means 1), on at most maxWorkers threads (0 means the pool size), and
// returns when every chunk has finished. The first exception of any chunk is
// rethrown once all chunks are done. begin must not exceed end.
void ParallelFor(unsigned begin, unsigned end, const ParallelBody& body, unsigned grain = 1,
                 unsigned maxWorkers = 0);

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
