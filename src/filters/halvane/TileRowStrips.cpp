#include "filters/halvane/TileRowStrips.h"

#include "datastorage/DataChannel.h"
#include "datastorage/TileWorkers.h"
#include "worker/JobsPool.h"
#include "worker/ParallelFor.h"
#include "worker/ProgressData.h"

#include <QMutexLocker>

#include <algorithm>
#include <atomic>

namespace Orbel::Document::Filters::ns_Halvane {

namespace {

using Rect = Orbel::Detail::RectT<int>;
constexpr int kTile = DataStorage::DataChannel::TileSize;

int floorTile(int v) { return v >= 0 ? v / kTile : -((kTile - 1 - v) / kTile); }

} // namespace

void RunInTileRowStrips(const Rect& rect, DataStorage::ProgressData* progress,
                        const std::function<void(const Rect& strip)>& pass)
{
  const auto cancelled = [progress] { return progress && progress->isCancelled(); };
  if (cancelled() || rect.isEmpty())
    return;
  const int first = floorTile(rect.top);
  const unsigned strips = unsigned(floorTile(rect.bottom - 1) - first + 1);
  if (progress) {
    QMutexLocker lock(&progress->mutex);
    progress->total = int(strips);
    progress->count.store(0);
  }

  std::atomic<unsigned> next{0};
  const auto work = [&](unsigned, unsigned) {
    for (;;) {
      if (cancelled())
        return;
      const unsigned i = next.fetch_add(1, std::memory_order_relaxed);
      if (i >= strips)
        return;
      const int top = (first + int(i)) * kTile;
      pass(Rect(rect.left, std::max(rect.top, top), rect.right, std::min(rect.bottom, top + kTile)));
      if (progress)
        progress->step();
    }
  };
  const unsigned allowed = DataStorage::tileWorkers();
  const unsigned workers = std::min(strips, allowed ? allowed : JobsPool::threadCount());
  if (workers < 2)
    work(0, 1);
  else
    ParallelFor(0, workers, work, 1, workers); // one index per worker; the strips are taken from `next`
}

} // namespace Orbel::Document::Filters::ns_Halvane
