#pragma once
// How many threads the tile-parallel paths (the pyramid's level derivation,
// the view's tile conversion) may use. A process-wide setting, so that
// benchmarks and tests can hold a threaded path to its one-thread result.

namespace Orbel {
namespace DataStorage {

// 0 (the default): as many as the jobs pool has; 1: the calling thread alone.
void setTileWorkers(unsigned count);
unsigned tileWorkers();
// The threads they use: the setting, the pool's size when it is 0, never
// more than the pool has.
unsigned tileWorkerCount();

} // namespace DataStorage
} // namespace Orbel
