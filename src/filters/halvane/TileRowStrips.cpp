#include "filters/halvane/TileRowStrips.h"

#include "datastorage/DataChannel.h"
#include "datastorage/TileWorkers.h"
#include "worker/ParallelFor.h"
#include "worker/ProgressData.h"

#include <QMutexLocker>

#include <algorithm>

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

  ParallelTakes(strips, 1, DataStorage::tileWorkerCount(), [&](unsigned, Takes& takes) {
    for (unsigned i, end; !cancelled() && takes.next(i, end);) {
      const int top = (first + int(i)) * kTile;
      pass(Rect(rect.left, std::max(rect.top, top), rect.right, std::min(rect.bottom, top + kTile)));
      if (progress)
        progress->step();
    }
  });
}

} // namespace Orbel::Document::Filters::ns_Halvane
