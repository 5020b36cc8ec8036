#include "datastorage/CpuSimdLevel.h"

#include <atomic>

#include <cpuid.h>

namespace Orbel {
namespace DataStorage {

namespace {
std::atomic<bool> g_scalarForced{false};

int probe()
{
  unsigned int eax = 0, ebx = 0, ecx = 0, edx = 0;
  if (__get_cpuid_max(0, nullptr) == 0)
    return 0;
  if (!__get_cpuid(1, &eax, &ebx, &ecx, &edx))
    return 0;
  // FPU, CMOV, MMX, FXSR, SSE and SSE2 together; nothing higher is ever used.
  const unsigned int required = 0x7808001u;
  return (edx & required) == required ? 1 : 0;
}
} // namespace

int cpuSimdLevel()
{
  static const int level = probe();
  if (g_scalarForced.load(std::memory_order_relaxed))
    return 0;
  return level;
}

void setScalarPathForced(bool forced)
{
  g_scalarForced.store(forced, std::memory_order_relaxed);
}

bool isScalarPathForced()
{
  return g_scalarForced.load(std::memory_order_relaxed);
}

} // namespace DataStorage
} // namespace Orbel
