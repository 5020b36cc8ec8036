#pragma once
// The progress and cancel record that long operations report to: a step
// count against a total, and a flag another thread sets to cancel.

#include <QRecursiveMutex>

#include <atomic>

namespace Orbel::DataStorage {

class BaseProgressData
{
public:
  BaseProgressData() = default;
  BaseProgressData(const BaseProgressData&) = delete;
  BaseProgressData& operator=(const BaseProgressData&) = delete;

  // One step done (count + 1); safe from any thread.
  virtual void step();
  // n steps done at once.
  virtual void advance(int n);
  virtual ~BaseProgressData();

  bool isCancelled() const { return cancelled.load(std::memory_order_relaxed); }
  void setCancelled(bool on) { cancelled.store(on, std::memory_order_relaxed); }

  // Steps expected in the current stage; set together with count under the
  // mutex before counting starts.
  int total = 0;
  std::atomic<int> count{0};
  QRecursiveMutex mutex;
  // Read between tiles or steps without the mutex; set to stop early.
  std::atomic<bool> cancelled{false};
};

} // namespace Orbel::DataStorage
