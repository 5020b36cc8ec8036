#include "filters/halvane/render/TileRowStrips.h"

#include "datastorage/ChannelSet.h"
#include "datastorage/DataChannel.h"
#include "datastorage/PixelPlane.h"
#include "datastorage/TileWorkers.h"
#include "worker/ParallelFor.h"
#include "worker/ProgressData.h"
#include "worker/RectList.h"

#include <QMutexLocker>

#include <algorithm>
#include <vector>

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

void ConvertRegionsInTileRows(DataStorage::PixelPlane& destination, const DataStorage::PixelPlane& source,
                              const RectList& regions, const Orbel::Detail::PointT<int>& offset)
{
  if (regions.isEmpty())
    return;
  const Rect bounds = regions.bounds();
  // The destination's tile rows under the regions, in source coordinates:
  // every destination tile lies in one of them, whatever the offset.
  const int first = floorTile(bounds.top + offset.y);
  const unsigned rows = unsigned(floorTile(bounds.bottom - 1 + offset.y) - first + 1);
  const unsigned workers = std::min(DataStorage::tileWorkerCount(), rows);
  if (workers < 2) {
    destination.convertRegionsFrom(source, regions, offset);
    return;
  }
  // A channel the destination shares with another plane is copied here,
  // once, not by whichever job writes it first.
  const DataStorage::ChannelSet ids = source.channels(DataStorage::ChannelSets::All);
  for (int id = ids.first(); id >= 0; id = ids.next(id))
    destination.writableChannel(id);
  std::vector<RectList> strips(rows);
  for (unsigned i = 0; i < rows; ++i) {
    const int top = (first + int(i)) * kTile - offset.y;
    strips[i] = regions;
    strips[i].clip(Rect(bounds.left, std::max(bounds.top, top), bounds.right, std::min(bounds.bottom, top + kTile)));
  }
  ParallelTakes(rows, 1, workers, [&](unsigned, Takes& takes) {
    for (unsigned i, end; takes.next(i, end);)
      if (!strips[i].isEmpty())
        destination.convertRegionsFrom(source, strips[i], offset);
  });
}

} // namespace Orbel::Document::Filters::ns_Halvane
