#include "worker/ProgressData.h"

#include "worker/Logger.h"

#include <QMutexLocker>

#include <algorithm>
#include <cstdint>
#include <limits>

namespace Orbel::DataStorage {

void BaseProgressData::step()
{
  count.fetch_add(1);
}

void BaseProgressData::advance(int n)
{
  count.fetch_add(n);
}

BaseProgressData::~BaseProgressData() = default;

void ProgressData::step()
{
  const int counted = count.fetch_add(1) + 1;
  if (due(counted))
    publish();
}

void ProgressData::advance(int n)
{
  const int counted = count.fetch_add(n) + n;
  if (due(counted))
    publish();
}

// A step publishes only where the value moves by a thousandth of its stage
// or the stage ends: the display cannot show finer steps, and a publish per
// step made every tile of every pixel loop pay for a division and a
// contended exchange. A count at or below the one last published means it
// was set back (a new stage or run), and a new total a new step list: both
// publish at once.
bool ProgressData::due(int counted) const
{
  const int t = total;
  return counted >= nextMark_.load(std::memory_order_relaxed) || counted >= t ||
         counted <= markedCount_.load(std::memory_order_relaxed) || t != markedTotal_.load(std::memory_order_relaxed);
}

void ProgressData::publish()
{
  // The count is read after the value each time round, and a thread that
  // loses the exchange tries again with the count as it stands then: the
  // value that lands last is always that of the latest count, so no step is
  // lost and a finished job ends at its end.
  double before = value.load();
  for (;;) {
    const int counted = count.load();
    const int t = total;
    const double fraction = t > 0 ? double(counted) / double(t) : 0.0;
    const double v = simpleMode ? fraction : std::min(1.0, stageBase + stageScale * fraction) * scale + offset;
    if (value.compare_exchange_weak(before, v)) {
      // The first count past the next thousandth of the total. Racing
      // publishers may leave an earlier mark: that only publishes sooner.
      const std::int64_t next =
        t > 0 ? ((std::int64_t(counted) * 1000 / t + 1) * t + 999) / 1000 : std::int64_t(counted) + 1;
      markedTotal_.store(t, std::memory_order_relaxed);
      markedCount_.store(counted, std::memory_order_relaxed);
      nextMark_.store(int(std::min<std::int64_t>(next, std::numeric_limits<int>::max())), std::memory_order_relaxed);
      return;
    }
  }
}

void ProgressData::beginStage()
{
  if (simpleMode)
    return;
  QMutexLocker lock(&mutex);
  const int done = count.load();
  if (done > 0 && total > 0)
    stageBase += std::min(1.0, double(done) / double(total)) * stageScale;
  stages.push_back({total, offset, stageBase, stageScale, scale, indeterminate});
  scale *= stageScale;
  count.store(0);
  offset = value.load();
  stageBase = 0.0;
  stageScale = 1.0;
}

void ProgressData::endStage()
{
  if (simpleMode)
    return;
  QMutexLocker lock(&mutex);
  if (stages.empty()) {
    qCCritical(Orbel::kernelLog(), "ProgressData: a stage was ended that was never opened");
    return;
  }
  const Stage saved = stages.back();
  stages.pop_back();
  total = saved.total;
  count.store(0);
  offset = saved.offset;
  stageBase = saved.stageBase + saved.stageScale;
  // A nested stage that covered its parent's whole remaining range leaves
  // the parent at its start rather than at its end.
  if (saved.stageScale == 1.0 && stageBase == 1.0)
    stageBase = 0.0;
  stageScale = saved.stageScale;
  scale = saved.scale;
  indeterminate = saved.indeterminate;
}

void ProgressData::reset()
{
  QMutexLocker lock(&mutex);
  total = 0;
  count.store(0);
  cancelled.store(false);
  value.store(0.0);
  offset = 0.0;
  stageBase = 0.0;
  stageScale = 1.0;
  scale = 1.0;
  stages.clear();
}

} // namespace Orbel::DataStorage
