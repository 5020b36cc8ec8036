// Layer compositing on the jobs pool: the region cut into rows of
// destination tiles, each row composited by the mode's function on its own.

#include "document/LayerCombiner.h"
#include "document/WorkingPlaneCache.h"

#include "datastorage/DataChannel.h"
#include "datastorage/PixelPlane.h"
#include "datastorage/TileWorkers.h"
#include "worker/JobsPool.h"
#include "worker/ParallelFor.h"
#include "worker/RectList.h"

#include <algorithm>
#include <atomic>
#include <vector>

namespace Orbel::Document {

using namespace DataStorage;

namespace {

using Rect = Orbel::Detail::RectT<int>;
constexpr int kTile = DataChannel::TileSize;

// Whether a channel of dst is read as the blend or its alpha: a row would
// then read what other rows have already written.
bool readsDestination(const PixelPlane* dst, const PixelPlane* blend, const DataChannel* blendAlpha)
{
  if (blend == dst)
    return true;
  const ChannelSet present = dst->channels(ChannelSets::All);
  for (ChannelId id = present.first(); id >= 0; id = present.next(id))
    if (dst->channel(id) == blendAlpha)
      return true;
  return false;
}

unsigned workerCount()
{
  const unsigned pool = JobsPool::threadCount();
  const unsigned asked = tileWorkers();
  return asked == 0 ? pool : std::min(asked, pool);
}

} // namespace

void CombineInTileRows(CombinerFunction fn, PixelPlane* dst, const RectList* region, const ChannelSet* channels,
                       const PixelPlane* blend, float opacity, const DataChannel* blendAlpha,
                       const Orbel::Detail::PointT<int>* blendOffset,
                       const Orbel::Detail::PointT<int>* blendAlphaOffset, WorkingPlaneCache* planeCache)
{
  const Rect bounds = region->bounds().intersected(Rect(0, 0, dst->width(), dst->height()));
  const int firstRow = bounds.isEmpty() ? 0 : bounds.top / kTile;
  const int rows = bounds.isEmpty() ? 0 : (bounds.bottom - 1) / kTile - firstRow + 1;
  const unsigned workers = std::min(workerCount(), unsigned(std::max(rows, 0)));
  if (workers < 2 || readsDestination(dst, blend, blendAlpha)) {
    fn(dst, region, channels, dst, dst->channel(ChannelIds::Alpha), blend, opacity, blendAlpha, blendOffset,
       blendAlphaOffset, planeCache);
    return;
  }

  // The channels the rows write become dst's own here, once: a row must
  // not replace a channel object that other rows are reading.
  const ChannelSet colours = ChannelSet(*channels & ChannelSets::ColorChannels);
  for (ChannelId id = colours.first(); id >= 0; id = colours.next(id))
    if (dst->hasChannel(id) && blend->hasChannel(id))
      dst->writableChannel(id);
  if (channels->contains(ChannelIds::Alpha))
    dst->writableChannel(ChannelIds::Alpha);
  const DataChannel* baseAlpha = dst->channel(ChannelIds::Alpha);

  // Cut here, on one thread: a list's bounds are computed lazily.
  std::vector<RectList> pieces;
  pieces.reserve(std::size_t(rows));
  for (int r = 0; r < rows; ++r) {
    const int top = (firstRow + r) * kTile;
    RectList row(*region);
    row.clip(Rect(bounds.left, top, bounds.right, top + kTile));
    if (!row.isEmpty())
      pieces.push_back(std::move(row));
  }

  // Rows go to whichever thread is free next: their costs differ (uniform
  // tiles are cheap), and a loaded pool starts its threads late.
  std::atomic<std::size_t> next{0};
  ParallelFor(
    0, workers,
    [&](unsigned, unsigned) {
      WorkingPlaneCache own;
      for (std::size_t i = next.fetch_add(1); i < pieces.size(); i = next.fetch_add(1))
        fn(dst, &pieces[i], channels, dst, baseAlpha, blend, opacity, blendAlpha, blendOffset, blendAlphaOffset,
           &own);
    },
    1, workers);
}

} // namespace Orbel::Document
