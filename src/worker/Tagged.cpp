#include "worker/Tagged.h"

#include <atomic>

namespace Orbel {

namespace {
// Constant-initialised, so objects built by static initialisers get tags too.
std::atomic<int> g_tagCounter{0};
} // namespace

int Tagged::nextTag() noexcept
{
  return g_tagCounter.fetch_add(1, std::memory_order_relaxed) + 1;
}

} // namespace Orbel
