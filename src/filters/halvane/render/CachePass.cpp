#include "filters/halvane/render/EnginePasses.h"

#include "cmm/cManagerCMM_Profile.h"
#include "datastorage/DataChannel.h"
#include "datastorage/DataPyramid.h"
#include "datastorage/PixelFormat.h"
#include "datastorage/PixelPlane.h"
#include "filters/halvane/render/HalvaneFields.h"
#include "filters/halvane/render/TileRowStrips.h"
#include "worker/ProgressData.h"
#include "worker/ProgressStage.h"

#include <QMutexLocker>

#include <vector>

namespace Orbel::Document::Filters::ns_Halvane {

namespace {

using DataStorage::PixelPlane;
using DataStorage::ProgressData;
using Rect = Orbel::Detail::RectT<int>;

// Counts a finished step; false when the pass is to stop.
bool stepDone(ProgressData* progress)
{
  if (!progress)
    return true;
  if (progress->isCancelled())
    return false;
  progress->step();
  return true;
}

// Whether the tiles of the earlier plane can serve the new one: the same
// size and a channel of the same type at every id.
bool sameLayout(const PixelPlane& earlier, const PixelPlane& plane)
{
  if (earlier.size() != plane.size() || earlier.channels() != plane.channels())
    return false;
  const DataStorage::ChannelSet ids = plane.channels();
  for (int id = ids.first(); id >= 0; id = ids.next(id))
    if (earlier.channelType(id) != plane.channelType(id))
      return false;
  return true;
}

} // namespace

bool RunCachePass(HalvaneFields& filter, ProgressData* progress)
{
  ProgressStage stage(progress);
  if (filter.cacheValid)
    return true;
  if (progress) {
    QMutexLocker lock(&progress->mutex);
    progress->total = 2;
    progress->count.store(0);
  }

  DataStorage::DataPyramid* source = filter.sourcePyramid;
  const bool hasLevel = source && source->levelCount() > 0;
  const QSize size = hasLevel ? source->level(0).size() : QSize(0, 0);

  DataStorage::cManagerCMM_Profile* profiles = DataStorage::cManagerCMM_Profile::instance();
  const PixelPlane::ProfilePtr srgb =
      profiles ? profiles->GetProfile(profiles->DefaultProfileName(DataStorage::ColorModelRGB)) : PixelPlane::ProfilePtr();
  // A pass after an earlier one (the same source again) moves the earlier
  // plane's tiles into the new plane strip by strip and converts over them
  // in place: the calling thread does not drop the whole old plane while
  // the pool waits, and no tile memory is freed and taken again.
  PixelPlane earlier;
  earlier.swap(filter.cachePlane);
  filter.cachePlane = PixelPlane(
      DataStorage::PixelFormat(DataStorage::ChannelSets::RGBA, DataStorage::ElementTypes::Float32), size, srgb);
  if (!hasLevel || !sameLayout(earlier, filter.cachePlane))
    earlier = PixelPlane();
  // The other planes share the empty channels; a write copies the tiles it touches.
  filter.resultPlane = filter.cachePlane;
  filter.underPlane = filter.cachePlane;
  filter.lightPlane = filter.cachePlane;
  filter.dustPlane = filter.cachePlane;
  filter.maskChannel = DataStorage::DataChannel(size, DataStorage::ElementTypes::Float32);

  filter.dustHistory.clear();
  filter.dustHistory.push(filter.dustPlane);
  filter.maskHistory.clear();
  filter.maskHistory.push(filter.maskChannel);

  if (!stepDone(progress))
    return false;

  const Rect whole(0, 0, size.width(), size.height());
  if (hasLevel) {
    // The conversion spread over the jobs pool in strips of tile rows. The
    // plane's channels are made its own here, once, not by the first strip
    // of each thread.
    PixelPlane& cache = filter.cachePlane;
    DataStorage::DataPyramid::Level& level = source->level(0);
    const DataStorage::ChannelSet ids = cache.channels();
    // Only channels the conversion writes take the earlier tiles: a filled
    // alpha would drop them again on this thread.
    struct Move {
      DataStorage::DataChannel* to;
      DataStorage::DataChannel* from;
    };
    std::vector<Move> moves;
    for (int id = ids.first(); id >= 0; id = ids.next(id)) {
      DataStorage::DataChannel* to = cache.writableChannel(id);
      if (earlier.hasChannel(id) && (id != DataStorage::ChannelIds::Alpha || level.hasChannel(id)))
        moves.push_back({to, earlier.writableChannel(id)});
    }
    const int tilesPerRow = cache.tilesPerRow();
    RunInTileRowStrips(whole, nullptr, [&cache, &level, &moves, tilesPerRow](const Rect& strip) {
      const int first = strip.top / DataStorage::DataChannel::TileSize * tilesPerRow;
      for (const Move& move : moves)
        move.to->swapTiles(first, *move.from, first, tilesPerRow);
      cache.convertFromLevel(level, strip, PixelPlane::Point(strip.left, strip.top));
    });
  }
  if (!hasLevel || !source->level(0).hasChannel(DataStorage::ChannelIds::Alpha)) {
    const float opaque = 1.0f;
    if (DataStorage::DataChannel* alpha = filter.cachePlane.writableChannel(DataStorage::ChannelIds::Alpha))
      alpha->fill(whole, &opaque);
  }

  if (!stepDone(progress))
    return false;
  filter.cacheValid = true;
  return true;
}

} // namespace Orbel::Document::Filters::ns_Halvane
