// Layer compositing on the jobs pool: the region cut into rows of
// destination tiles, each row composited by the mode's function on its own.

#include "document/LayerCombiner.h"
#include "document/WorkingPlaneCache.h"

#include "datastorage/DataChannel.h"
#include "datastorage/PixelPlane.h"
#include "datastorage/TileWorkers.h"
#include "worker/ParallelFor.h"
#include "worker/RectList.h"

#include <algorithm>
#include <memory>
#include <vector>

namespace Orbel::Document {

using namespace DataStorage;

namespace {

using Rect = Orbel::Detail::RectT<int>;
using Point = Orbel::Detail::PointT<int>;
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

struct Row
{
  int tileRow;
  // The region's part in the row, in the coordinates of the row's plane
  // (the row's top at 0).
  RectList region;
};

// What the rows share, set up on the calling thread.
struct Rows
{
  CombinerFunction fn;
  PixelPlane* dst;
  const ChannelSet* channels;
  const PixelPlane* blend;
  float opacity;
  const DataChannel* blendAlpha;
  Point blendOffset;
  Point blendAlphaOffset;
  // dst's channels: those the function writes (swapped into a row's plane
  // and back) and the ones it only reads (shared into it).
  std::vector<std::pair<ChannelId, DataChannel*>> written;
  std::vector<std::pair<ChannelId, const DataChannel*>> read;
  std::vector<Row> rows;
};

// floor(v / 64) for any sign.
int tileFloor(int v)
{
  return v >= 0 ? v / kTile : -((kTile - 1 - v) / kTile);
}

// The tile rows of a source channel that one destination row reads, placed
// by whole tiles where they lay: a channel of the source's width holding
// tile rows first..last, and where its element (0, 0) lies in the row's
// coordinates.
struct SourceRows
{
  int first = 0;
  int last = -1;
  Point offset;
  QSize size;

  SourceRows(const QSize& source, const Point& at, int top, int height)
  {
    const int tileRows = (source.height() + kTile - 1) / kTile;
    first = std::max(0, tileFloor(top - at.y));
    last = std::min(tileRows - 1, tileFloor(top + height - 1 - at.y));
    offset = Point(at.x, at.y + first * kTile - top);
    size = QSize(source.width(), std::min(source.height(), (last + 1) * kTile) - first * kTile);
  }
  bool isEmpty() const { return first > last; }
  int rowCount() const { return last - first + 1; }
};

// One thread's planes. Every row is composited in planes of one row: one
// holds the row's tiles of dst (the ones written moved in, so that they are
// written in place, and moved back after), another the tile rows of the
// blend that the row reads (shared). The driver opens every piece's tiles
// through the channels' slot locks, which threads working on one shared
// channel would take turns on; here each thread holds each shared channel's
// lock once per row. The rows' planes keep the tiles' grid and the planes'
// edges, and the blend lies where it lay by whole tiles, so each piece is
// computed exactly as in dst itself.
class RowWorker
{
public:
  explicit RowWorker(Rows& rows) : rows_(rows)
  {
    const ChannelSet ids = rows.blend->channels(ChannelSets::All);
    for (ChannelId id = ids.first(); id >= 0; id = ids.next(id))
      if (rows.blend->channel(id) == rows.blendAlpha && rows.blendAlphaOffset == rows.blendOffset)
        alphaId_ = id;
  }

  void run(Takes& takes)
  {
    for (unsigned i, end; takes.next(i, end);)
      composite(rows_.rows[i]);
  }

private:
  // Moves the row's written tiles between dst and the row's plane; a second
  // call moves them back.
  struct Exchange
  {
    Rows& rows;
    PixelPlane& plane;
    int firstTile;
    void swap() const
    {
      for (const auto& [id, channel] : rows.written)
        plane.channel(id)->swapTiles(0, *channel, firstTile, plane.tilesPerRow());
    }
  };

  // Tile rows first.. of `from` shared into `to` from its top. Every row's
  // thread shares from the same channels under their slot locks: the
  // records are read first, their cache misses together, so that the share,
  // whose reference counts wait on each miss in turn, holds the lock
  // briefly.
  static void shareRows(DataChannel& to, const DataChannel& from, int first, int rows)
  {
    from.touchTiles(0, first, from.tilesPerRow(), rows);
    to.shareTiles(0, from, first * from.tilesPerRow(), rows * from.tilesPerRow());
  }

  // A plane of the format and size, kept while rows ask for that size.
  static PixelPlane& planeOf(std::unique_ptr<PixelPlane>& plane, const PixelPlane& like, const QSize& size)
  {
    if (!plane || plane->size() != size) {
      plane = std::make_unique<PixelPlane>(like.pixelFormat(ChannelSets::All), size, like.profile());
      plane->setPalette(like.palette());
    }
    return *plane;
  }

  void composite(const Row& row)
  {
    const int top = row.tileRow * kTile;
    const int height = std::min(kTile, rows_.dst->height() - top);
    const PixelPlane& blendSource = *rows_.blend;
    const DataChannel& alphaSource = *rows_.blendAlpha;
    const SourceRows blendRows(blendSource.size(), rows_.blendOffset, top, height);
    const SourceRows alphaRows(alphaSource.size(), rows_.blendAlphaOffset, top, height);
    // Every operation of a mode reads the blend's alpha: where none of it
    // lies under the row, the driver composites nothing.
    if (alphaRows.isEmpty())
      return;

    // Where the blend's colour does not reach the row (only its alpha
    // does), the driver reads none of its tiles: the blend itself serves.
    const PixelPlane* blend = &blendSource;
    Point blendOffset(rows_.blendOffset.x, rows_.blendOffset.y - top);
    if (!blendRows.isEmpty()) {
      PixelPlane& own = planeOf(blend_, blendSource, blendRows.size);
      const ChannelSet blendIds = blendSource.channels(ChannelSets::All);
      for (ChannelId id = blendIds.first(); id >= 0; id = blendIds.next(id))
        shareRows(*own.channel(id), *blendSource.channel(id), blendRows.first, blendRows.rowCount());
      blend = &own;
      blendOffset = blendRows.offset;
    }
    const DataChannel* alpha = alphaId_ >= 0 && !blendRows.isEmpty() ? blend->channel(alphaId_) : nullptr;
    if (!alpha) {
      if (!alpha_ || alpha_->size() != alphaRows.size)
        alpha_ = std::make_unique<DataChannel>(alphaRows.size, alphaSource.type());
      shareRows(*alpha_, alphaSource, alphaRows.first, alphaRows.rowCount());
      alpha = alpha_.get();
    }

    PixelPlane& plane = planeOf(height == kTile ? full_ : last_, *rows_.dst, QSize(rows_.dst->width(), height));
    const int firstTile = row.tileRow * rows_.dst->tilesPerRow();
    for (const auto& [id, channel] : rows_.read)
      shareRows(*plane.channel(id), *channel, row.tileRow, 1);
    const Exchange exchange{rows_, plane, firstTile};
    exchange.swap();
    // The moves only exchanged pointers: the records of the row's tiles are
    // read here together, so that the function's walk, which reaches each
    // after a tile's worth of work, finds them in the cache.
    for (const auto& written : rows_.written)
      plane.channel(written.first)->touchTiles(0, 0, plane.tilesPerRow(), 1);
    // Back into dst also when the function throws.
    struct Restore
    {
      const Exchange& exchange;
      ~Restore() { exchange.swap(); }
    } restore{exchange};
    rows_.fn(&plane, &row.region, rows_.channels, &plane, plane.channel(ChannelIds::Alpha), blend, rows_.opacity,
             alpha, &blendOffset, &alphaRows.offset, &cache_);
  }

  Rows& rows_;
  // The blend's channel that serves as its alpha at the blend's place, -1
  // when the alpha is a channel of its own or lies elsewhere.
  ChannelId alphaId_ = -1;
  std::unique_ptr<PixelPlane> blend_;
  std::unique_ptr<DataChannel> alpha_;
  std::unique_ptr<PixelPlane> full_;
  std::unique_ptr<PixelPlane> last_;
  WorkingPlaneCache cache_;
};

} // namespace

void CombineInTileRows(CombinerFunction fn, PixelPlane* dst, const RectList* region, const ChannelSet* channels,
                       const PixelPlane* blend, float opacity, const DataChannel* blendAlpha,
                       const Orbel::Detail::PointT<int>* blendOffset,
                       const Orbel::Detail::PointT<int>* blendAlphaOffset, WorkingPlaneCache* planeCache)
{
  const Rect bounds = region->bounds().intersected(Rect(0, 0, dst->width(), dst->height()));
  const int firstRow = bounds.isEmpty() ? 0 : bounds.top / kTile;
  const int rowCount = bounds.isEmpty() ? 0 : (bounds.bottom - 1) / kTile - firstRow + 1;
  const unsigned workers = std::min(tileWorkerCount(), unsigned(std::max(rowCount, 0)));
  // A row's planes hold every channel of dst and of the blend in one format
  // each, which has room for 16.
  if (workers < 2 || !blendAlpha || dst->channelCount() > 16 || blend->channelCount() == 0 ||
      blend->channelCount() > 16 || readsDestination(dst, blend, blendAlpha)) {
    fn(dst, region, channels, dst, dst->channel(ChannelIds::Alpha), blend, opacity, blendAlpha, blendOffset,
       blendAlphaOffset, planeCache);
    return;
  }

  Rows rows{fn, dst, channels, blend, opacity, blendAlpha, *blendOffset, *blendAlphaOffset, {}, {}, {}};
  // The channels written become dst's own here, once: their tiles are moved
  // out and back, which must not show in another plane sharing them.
  const ChannelSet colours = ChannelSet(*channels & ChannelSets::ColorChannels);
  const ChannelSet present = dst->channels(ChannelSets::All);
  for (ChannelId id = present.first(); id >= 0; id = present.next(id)) {
    const bool writes = id == ChannelIds::Alpha ? channels->contains(id)
                                                : colours.contains(id) && blend->hasChannel(id);
    if (writes)
      rows.written.emplace_back(id, dst->writableChannel(id));
    else
      rows.read.emplace_back(id, dst->channel(id));
  }

  // Cut here, on one thread: a list's bounds are computed lazily.
  rows.rows.reserve(std::size_t(rowCount));
  for (int r = firstRow; r < firstRow + rowCount; ++r) {
    const int top = r * kTile;
    Row row{r, *region};
    row.region.clip(Rect(bounds.left, top, bounds.right, top + kTile));
    if (row.region.isEmpty())
      continue;
    row.region.translate(0, -top);
    rows.rows.push_back(std::move(row));
  }

  // Rows go to whichever thread is free next: their costs differ (uniform
  // tiles are cheap), and a loaded pool starts its threads late.
  ParallelTakes(unsigned(rows.rows.size()), 1, workers,
                [&rows](unsigned, Takes& takes) { RowWorker(rows).run(takes); });
}

} // namespace Orbel::Document
