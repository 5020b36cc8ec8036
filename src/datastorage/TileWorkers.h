#pragma once
// How many threads the tile-parallel paths (the pyramid's level derivation,
// the view's tile conversion) may use. A process-wide setting, so that
// benchmarks and tests can hold a threaded path to its one-thread result.

#include <functional>

namespace Orbel {
namespace DataStorage {

// 0 (the default): as many as the jobs pool has; 1: the calling thread alone.
void setTileWorkers(unsigned count);
unsigned tileWorkers();
// The threads they use: the setting, the pool's size when it is 0, never
// more than the pool has.
unsigned tileWorkerCount();

// Calls each(i) for every i below count: on the tile workers, one item per
// thread at a time, when `threaded` and there are two or more of both;
// otherwise in order on the calling thread.
void forEachOnTileWorkers(unsigned count, bool threaded, const std::function<void(unsigned)>& each);

} // namespace DataStorage
} // namespace Orbel
