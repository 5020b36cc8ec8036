#pragma once
// The processor probe that decides whether SSE2 kernels may run, in the
// sample conversions and in every pixel operation.

namespace Orbel {
namespace DataStorage {

// 1 when the processor offers SSE2, else 0; probed once per process. While
// the scalar path is forced it answers 0.
int cpuSimdLevel();

// Process-wide switch for tests: every caller of cpuSimdLevel() takes its
// scalar path while it is set.
void setScalarPathForced(bool forced);
bool isScalarPathForced();

} // namespace DataStorage
} // namespace Orbel
