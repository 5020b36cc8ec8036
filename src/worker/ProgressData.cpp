#include "worker/ProgressData.h"

#include "worker/Logger.h"

#include <QMutexLocker>

#include <algorithm>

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
  count.fetch_add(1);
  publish();
}

void ProgressData::advance(int n)
{
  count.fetch_add(n);
  publish();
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
    const double fraction = total > 0 ? double(counted) / double(total) : 0.0;
    const double v = simpleMode ? fraction : std::min(1.0, stageBase + stageScale * fraction) * scale + offset;
    if (value.compare_exchange_weak(before, v))
      return;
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
