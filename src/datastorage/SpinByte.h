#pragma once
// The one-byte spin locks of channels, planes and pyramid levels, held for
// a few instructions at a time.

#include <atomic>
#include <thread>

namespace Orbel {
namespace DataStorage {

// Waiters read until the byte looks free before they try again (an exchange
// would take the cache line from the holder on every turn), and after a
// while give their core away: on a machine with more threads than cores the
// holder may be the one waiting for it.
inline void lockSpinByte(std::atomic<unsigned char>& lock)
{
  for (unsigned turns = 0; lock.exchange(1, std::memory_order_acquire) != 0;)
    while (lock.load(std::memory_order_relaxed) != 0) {
      if (++turns < 64)
        __builtin_ia32_pause();
      else
        std::this_thread::yield();
    }
}

inline void unlockSpinByte(std::atomic<unsigned char>& lock)
{
  lock.store(0, std::memory_order_release);
}

} // namespace DataStorage
} // namespace Orbel
