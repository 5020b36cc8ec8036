// Layer compositing on the jobs pool: the region cut into rows of
// destination tiles, each row composited by the mode's function on its own.

#include "document/combine/LayerCombiner.h"
#include "document/combine/WorkingPlaneCache.h"

#include "datastorage/DataChannel.h"
#include "datastorage/PixelPlane.h"
#include "datastorage/TileWorkers.h"
#include "worker/ParallelFor.h"
#include "worker/RectList.h"

#include <algorithm>
#include <climits>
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

// Whether rows can composite the blend onto dst: a row's planes hold every
// channel of dst and of the blend in one format each, which has room for 16.
bool rowable(const PixelPlane* dst, const PixelPlane* blend, const DataChannel* blendAlpha)
{
  return blendAlpha && dst->channelCount() <= 16 && blend->channelCount() > 0 && blend->channelCount() <= 16 &&
         !readsDestination(dst, blend, blendAlpha);
}

// The tile rows of dst that the region's bounds reach.
struct TileRowSpan
{
  int first = 0;
  int count = 0;

  TileRowSpan(const RectList& region, const PixelPlane& dst)
  {
    const Rect bounds = region.bounds().intersected(Rect(0, 0, dst.width(), dst.height()));
    if (!bounds.isEmpty()) {
      first = bounds.top / kTile;
      count = (bounds.bottom - 1) / kTile - first + 1;
    }
  }
};

// dst's channels into written and read and the region cut into rows, on
// the calling thread. The channels written become dst's own here, once:
// their tiles are moved out and back, which must not show in another plane
// sharing them.
void setUpRows(Rows& rows, const RectList& region)
{
  PixelPlane* dst = rows.dst;
  const ChannelSet colours = ChannelSet(*rows.channels & ChannelSets::ColorChannels);
  const ChannelSet present = dst->channels(ChannelSets::All);
  for (ChannelId id = present.first(); id >= 0; id = present.next(id)) {
    const bool writes = id == ChannelIds::Alpha ? rows.channels->contains(id)
                                                : colours.contains(id) && rows.blend->hasChannel(id);
    if (writes)
      rows.written.emplace_back(id, dst->writableChannel(id));
    else
      rows.read.emplace_back(id, dst->channel(id));
  }

  // Cut here, on one thread: a list's bounds are computed lazily.
  const Rect bounds = region.bounds().intersected(Rect(0, 0, dst->width(), dst->height()));
  const TileRowSpan span(region, *dst);
  rows.rows.reserve(std::size_t(span.count));
  for (int r = span.first; r < span.first + span.count; ++r) {
    const int top = r * kTile;
    Row row{r, region};
    row.region.clip(Rect(bounds.left, top, bounds.right, top + kTile));
    if (row.region.isEmpty())
      continue;
    row.region.translate(0, -top);
    rows.rows.push_back(std::move(row));
  }
}

} // namespace

void CombineInTileRows(CombinerFunction fn, PixelPlane* dst, const RectList* region, const ChannelSet* channels,
                       const PixelPlane* blend, float opacity, const DataChannel* blendAlpha,
                       const Orbel::Detail::PointT<int>* blendOffset,
                       const Orbel::Detail::PointT<int>* blendAlphaOffset, WorkingPlaneCache* planeCache)
{
  const TileRowSpan span(*region, *dst);
  const unsigned workers = std::min(tileWorkerCount(), unsigned(span.count));
  if (workers < 2 || !rowable(dst, blend, blendAlpha)) {
    fn(dst, region, channels, dst, dst->channel(ChannelIds::Alpha), blend, opacity, blendAlpha, blendOffset,
       blendAlphaOffset, planeCache);
    return;
  }

  Rows rows{fn, dst, channels, blend, opacity, blendAlpha, *blendOffset, *blendAlphaOffset, {}, {}, {}};
  setUpRows(rows, *region);
  // Rows go to whichever thread is free next: their costs differ (uniform
  // tiles are cheap), and a loaded pool starts its threads late.
  ParallelTakes(unsigned(rows.rows.size()), 1, workers,
                [&rows](unsigned, Takes& takes) { RowWorker(rows).run(takes); });
}

void CombineStepsInTileRows(PixelPlane* dst, const std::vector<CombineStep>& steps, WorkingPlaneCache* planeCache)
{
  const auto alone = [dst, planeCache](const CombineStep& s) {
    CombineInTileRows(s.fn, dst, &s.region, &s.channels, s.blend, s.opacity, s.blendAlpha, &s.blendOffset,
                      &s.blendAlphaOffset, planeCache);
  };
  for (std::size_t i = 0; i < steps.size();) {
    // The run of row steps from i.
    std::size_t end = i;
    while (end < steps.size() && rowable(dst, steps[end].blend, steps[end].blendAlpha))
      ++end;
    if (end - i < 2 || tileWorkerCount() < 2) {
      alone(steps[i]);
      ++i;
      continue;
    }

    std::vector<Rows> runs;
    runs.reserve(end - i);
    for (std::size_t k = i; k < end; ++k) {
      const CombineStep& s = steps[k];
      runs.push_back(Rows{s.fn, dst, &s.channels, s.blend, s.opacity, s.blendAlpha, s.blendOffset,
                          s.blendAlphaOffset, {}, {}, {}});
      setUpRows(runs.back(), s.region);
    }
    // A later step's set-up may have replaced a channel that an earlier one
    // only reads (taking it as dst's own): every step reads dst's channels
    // as they are now, each row after the steps below it have written it.
    for (Rows& rows : runs)
      for (auto& [id, channel] : rows.read)
        channel = dst->channel(id);

    // Per tile row of dst, each step's row there, or none.
    int first = INT_MAX;
    int last = INT_MIN;
    for (const Rows& rows : runs)
      if (!rows.rows.empty()) {
        first = std::min(first, rows.rows.front().tileRow);
        last = std::max(last, rows.rows.back().tileRow);
      }
    if (first <= last) {
      const std::size_t span = std::size_t(last - first + 1);
      std::vector<const Row*> at(span * runs.size(), nullptr);
      for (std::size_t k = 0; k < runs.size(); ++k)
        for (const Row& row : runs[k].rows)
          at[std::size_t(row.tileRow - first) * runs.size() + k] = &row;
      std::vector<int> tileRows;
      for (std::size_t t = 0; t < span; ++t)
        for (std::size_t k = 0; k < runs.size(); ++k)
          if (at[t * runs.size() + k]) {
            tileRows.push_back(int(t));
            break;
          }
      const unsigned workers = std::min(tileWorkerCount(), unsigned(tileRows.size()));
      ParallelTakes(unsigned(tileRows.size()), 1, std::max(workers, 1u), [&](unsigned, Takes& takes) {
        std::vector<std::unique_ptr<RowWorker>> own(runs.size());
        for (unsigned n, stop; takes.next(n, stop);)
          for (; n < stop; ++n) {
            const std::size_t t = std::size_t(tileRows[n]);
            for (std::size_t k = 0; k < runs.size(); ++k)
              if (const Row* row = at[t * runs.size() + k]) {
                if (!own[k])
                  own[k] = std::make_unique<RowWorker>(runs[k]);
                own[k]->composite(*row);
              }
          }
      });
    }
    i = end;
  }
}

} // namespace Orbel::Document
