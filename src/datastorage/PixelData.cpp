#include "datastorage/PixelData.h"

#include "datastorage/ConvertSamples.h"
#include "datastorage/DataChannel.h"
#include "datastorage/PixelPlane.h"
#include "worker/ParallelFor.h"
#include "worker/PixelFill.h"

#include <algorithm>
#include <cstring>

namespace Orbel {
namespace DataStorage {

namespace {

using Rect = Detail::RectT<int>;
constexpr int kTile = DataChannel::TileSize;
constexpr int kMaxElement = 256;

// One format entry as a tile row sees it: the channel behind the entry's
// id (null when the plane lacks it) and the entry that serves the id.
struct Lane
{
  ChannelId id;
  DataChannel* channel;
  ElementType type;
  int size;
  int offset;
};

// What one transfer needs in every task.
struct Transfer
{
  Rect clipped;
  Rect rect;
  std::ptrdiff_t stride;
  int pixelSize;
  int lanes;
  Lane lane[PixelFormat::MaxEntries];

  // The part of the clipped rectangle in tile (tx, ty).
  Rect piece(int tx, int ty) const
  {
    return Rect(tx * kTile, ty * kTile, tx * kTile + kTile, ty * kTile + kTile).intersected(clipped);
  }
  std::ptrdiff_t bufferOffset(int x, int y) const
  {
    return std::ptrdiff_t(y - rect.top) * stride + std::ptrdiff_t(x - rect.left) * pixelSize;
  }
};

// Clips and fills in the geometry; false when nothing is left to transfer.
bool prepare(Transfer& t, const PixelPlane& plane, const Rect& rect, std::uint32_t stride,
             const PixelFormat& format)
{
  t.rect = rect;
  t.clipped = rect.intersected(Rect(0, 0, plane.width(), plane.height()));
  if (t.clipped.isEmpty())
    return false;
  t.pixelSize = format.pixelSize;
  t.stride = stride != 0 ? std::ptrdiff_t(stride) : std::ptrdiff_t(rect.width()) * format.pixelSize;
  t.lanes = 0;
  return true;
}

// The entry that serves an id: the one positionOf names.
Lane laneFor(const PixelFormat& format, int i)
{
  const ChannelId id = format.channels[i].id;
  int e = format.indexOf(id);
  if (e < 0)
    e = i; // an id beyond positionOf's range stands for itself
  return {id, nullptr, format.channels[e].type, elementSize(format.channels[e].type), format.offsets[e]};
}

// rowBody(x0, x1, ty) for each tile row the clipped rectangle touches
// (tile columns x0 to x1, exclusive), rows on the jobs pool.
template<class RowBody>
void runTileRows(const Transfer& t, RowBody&& rowBody)
{
  const int x0 = t.clipped.left / kTile;
  const int x1 = (t.clipped.right + kTile - 1) / kTile;
  const int y0 = t.clipped.top / kTile;
  const int y1 = (t.clipped.bottom + kTile - 1) / kTile;
  ParallelFor(
    unsigned(y0), unsigned(y1),
    [&](unsigned begin, unsigned end) {
      for (unsigned ty = begin; ty < end; ++ty)
        rowBody(x0, x1, int(ty));
    },
    1, 0);
}

constexpr int kRecordsAhead = DataChannel::TileWalk::RecordsAhead;

// Each lane's channel held by a walk for one tile row.
template<class Open>
void openLaneWalks(DataChannel::TileWalk* walks, const Transfer& t, int x0, int x1, int ty, Open open)
{
  for (int l = 0; l < t.lanes; ++l)
    if (t.lane[l].channel) {
      open(walks[l], t.lane[l].channel);
      walks[l].prefetch(x0, ty, std::min(kRecordsAhead, x1 - x0), 1);
    }
}

void prefetchAhead(const DataChannel::TileWalk* walks, const Transfer& t, int tx, int x1, int ty)
{
  if (tx + kRecordsAhead < x1)
    for (int l = 0; l < t.lanes; ++l)
      if (walks[l].isOpen())
        walks[l].prefetch(tx + kRecordsAhead, ty, 1, 1);
}

} // namespace

template<>
void tGetData<PixelPlane>(const PixelPlane& plane, const Rect& rect, void* buffer, std::uint32_t stride,
                          const PixelFormat& format)
{
  Transfer t;
  if (!prepare(t, plane, rect, stride, format))
    return;
  for (int i = 0; i < format.count; ++i) {
    if (format.channels[i].id == ChannelIds::None)
      continue;
    Lane lane = laneFor(format, i);
    lane.channel = plane.channel(lane.id);
    if (!lane.channel && lane.id != ChannelIds::Alpha)
      continue; // those bytes stay as they were
    t.lane[t.lanes++] = lane;
  }
  if (t.lanes == 0)
    return;

  // A plane without transparency reads as opaque.
  unsigned char opaque[kMaxElement];
  const std::uint8_t full = 255;
  bool haveOpaque = false;
  for (int l = 0; l < t.lanes; ++l)
    if (!t.lane[l].channel) {
      haveOpaque = ConvertSamples(opaque, &full, t.lane[l].type, ElementTypes::UInt8, 1);
      break;
    }

  auto* out = static_cast<unsigned char*>(buffer);
  runTileRows(t, [&](int x0, int x1, int ty) {
    // The row's tiles are read through a walk per lane: no slot lock or pin
    // per tile.
    DataChannel::TileWalk walks[PixelFormat::MaxEntries];
    openLaneWalks(walks, t, x0, x1, ty,
                  [](DataChannel::TileWalk& walk, const DataChannel* channel) { walk.open(channel); });
    unsigned char value[kMaxElement];
    unsigned char converted[kMaxElement];
    for (int tx = x0; tx < x1; ++tx) {
      prefetchAhead(walks, t, tx, x1, ty);
      const Rect p = t.piece(tx, ty);
      unsigned char* base = out + t.bufferOffset(p.left, p.top);
      for (int l = 0; l < t.lanes; ++l) {
        const Lane& lane = t.lane[l];
        unsigned char* d = base + lane.offset;
        if (!lane.channel) {
          if (haveOpaque)
            fillPixelRectStrided(d, opaque, lane.size, p.width(), p.height(), t.pixelSize, t.stride);
          continue;
        }
        const DataChannel& ch = *lane.channel;
        DataChannel::Tile* tile = walks[l].tile(ch.tileNumber(tx, ty));
        if (tile->storedState() != DataChannel::StateData) {
          // Spread the one value; the tile is never opened.
          tile->uniformValue(value);
          const unsigned char* v = value;
          if (lane.type != ch.type()) {
            if (!ConvertSamples(converted, value, lane.type, ch.type(), 1))
              continue;
            v = converted;
          }
          fillPixelRectStrided(d, v, lane.size, p.width(), p.height(), t.pixelSize, t.stride);
          continue;
        }
        ConvertSamplesStrided(d, tile->data() + ch.elementOffset(p.left, p.top), lane.type, ch.type(), p.width(),
                              p.height(), t.pixelSize, ch.elementSize(), t.stride,
                              std::ptrdiff_t(kTile) * ch.elementSize());
      }
    }
  });
}

template<>
void tSetData<PixelPlane>(PixelPlane& plane, const Rect& rect, const void* buffer, std::uint32_t stride,
                          const PixelFormat& format)
{
  Transfer t;
  if (!prepare(t, plane, rect, stride, format))
    return;
  for (int i = 0; i < format.count; ++i) {
    if (format.channels[i].id == ChannelIds::None || !plane.hasChannel(format.channels[i].id))
      continue;
    Lane lane = laneFor(format, i);
    // Copy on write: a channel another plane holds is replaced by our own
    // tile-sharing copy, whose tiles the write cursors copy in turn.
    lane.channel = plane.writableChannel(lane.id);
    if (lane.channel)
      t.lane[t.lanes++] = lane;
  }
  if (t.lanes == 0)
    return;

  const auto* in = static_cast<const unsigned char*>(buffer);
  runTileRows(t, [&](int x0, int x1, int ty) {
    // The row's tiles are written through a writing walk per lane (rows
    // are disjoint, so each thread's walks write tiles of their own).
    DataChannel::TileWalk walks[PixelFormat::MaxEntries];
    openLaneWalks(walks, t, x0, x1, ty,
                  [](DataChannel::TileWalk& walk, DataChannel* channel) { walk.openWriting(channel); });
    for (int tx = x0; tx < x1; ++tx) {
      prefetchAhead(walks, t, tx, x1, ty);
      const Rect p = t.piece(tx, ty);
      const unsigned char* base = in + t.bufferOffset(p.left, p.top);
      for (int l = 0; l < t.lanes; ++l) {
        const Lane& lane = t.lane[l];
        DataChannel& ch = *lane.channel;
        // The full test on finish: a tile the buffer made constant goes back
        // to the pool.
        DataChannel::TileReadWrite writer(walks[l], ch.tileNumber(tx, ty), DataChannel::FullTest);
        if (!writer.data())
          continue;
        ConvertSamplesStrided(writer.data() + ch.elementOffset(p.left, p.top), base + lane.offset, ch.type(),
                              lane.type, p.width(), p.height(), ch.elementSize(), t.pixelSize,
                              std::ptrdiff_t(kTile) * ch.elementSize(), t.stride);
      }
    }
  });
}

void getPixelData(const PixelPlane* plane, const Rect& rect, void* buffer, std::uint32_t stride,
                  const PixelFormat& format)
{
  if (plane)
    tGetData<PixelPlane>(*plane, rect, buffer, stride, format);
}

void setPixelData(PixelPlane* plane, const Rect& rect, const void* buffer, std::uint32_t stride,
                  const PixelFormat& format)
{
  if (plane)
    tSetData<PixelPlane>(*plane, rect, buffer, stride, format);
}

} // namespace DataStorage
} // namespace Orbel
