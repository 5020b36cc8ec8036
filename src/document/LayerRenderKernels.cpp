#include "document/LayerRenderKernels.h"

#include "datastorage/ChannelSet.h"
#include "datastorage/DataChannel.h"
#include "datastorage/PixelPlane.h"
#include "worker/BaseProgressData.h"
#include "worker/ProgressData.h"
#include "worker/ProgressStage.h"
#include "worker/RectList.h"

#include <algorithm>
#include <climits>
#include <cmath>
#include <cstdint>
#include <limits>
#include <type_traits>
#include <vector>

namespace Orbel::Document {

using DataStorage::BaseProgressData;
using DataStorage::DataChannel;
using DataStorage::PixelPlane;
using Rect = Detail::RectT<int>;
namespace ElementTypes = DataStorage::ElementTypes;

namespace {

constexpr int kTile = DataChannel::TileSize;

template<class E>
constexpr E fullValue()
{
  if constexpr (std::is_same_v<E, float>)
    return 1.0f;
  else
    return E(std::numeric_limits<E>::max());
}

// A partly transparent source element over a full background, truncated.
template<class E>
E overFull(E source, E alpha)
{
  if constexpr (std::is_same_v<E, float>) {
    return 1.0f * (1.0f - alpha) + source * alpha;
  } else {
    const std::uint32_t full = fullValue<E>();
    return E(((full - alpha) * full + std::uint32_t(alpha) * source) / full);
  }
}

// The source column or row nearest to s (halves away from zero), or -1
// when it falls outside 0..limit - 1; NaN and infinities fall outside.
int nearestIndex(double s, int limit)
{
  const double r = s >= 0 ? std::trunc(s + 0.5) : std::trunc(s - 0.5);
  if (!(r >= 0 && r < limit))
    return -1;
  return int(r);
}

// Where each pixel of a tile part reads: the source tile and the element
// inside it, row by row; tile -1 where the source pixel lies outside.
struct TileSamples
{
  std::vector<int> tile;
  std::vector<int> element;
};

// False when no pixel of the part has a source pixel.
bool sampleTilePart(const DAffineTransform& t, const Rect& part, int width, int height, int tilesPerRow,
                    TileSamples& s)
{
  const std::size_t n = std::size_t(part.width()) * std::size_t(part.height());
  s.tile.resize(n);
  s.element.resize(n);
  const bool affine = t.isAffine();
  bool any = false;
  std::size_t i = 0;
  for (int y = part.top; y < part.bottom; ++y) {
    const double cy = y + 0.5;
    for (int x = part.left; x < part.right; ++x, ++i) {
      const double cx = x + 0.5;
      double px, py;
      if (affine) {
        px = t.m11 * cx + t.m21 * cy + t.m31;
        py = t.m12 * cx + t.m22 * cy + t.m32;
      } else {
        const Detail::PointT<double> p = t.map(cx, cy);
        px = p.x;
        py = p.y;
      }
      const int c = nearestIndex(px - 0.5, width);
      const int r = c < 0 ? -1 : nearestIndex(py - 0.5, height);
      if (r < 0) {
        s.tile[i] = -1;
        continue;
      }
      s.tile[i] = (r / kTile) * tilesPerRow + c / kTile;
      s.element[i] = (r % kTile) * kTile + c % kTile;
      any = true;
    }
  }
  return any;
}

template<class E>
E readElement(DataChannel::TileReadOnly& reader, int tile, int element)
{
  reader.switchTo(tile);
  return reinterpret_cast<const E*>(reader.data())[element];
}

template<class E>
E& elementAt(DataChannel::TileReadWrite& writer, int x, int y)
{
  return reinterpret_cast<E*>(writer.data())[(y % kTile) * kTile + (x % kTile)];
}

// Counts the rectangle's pixels as the tiles are done, inside a nested stage
// of a staged record.
class KernelProgress
{
public:
  KernelProgress(BaseProgressData* progress, const Rect& rect)
    : m_stage(dynamic_cast<DataStorage::ProgressData*>(progress)), m_progress(progress)
  {
    if (!m_progress)
      return;
    const std::int64_t area = std::int64_t(rect.width()) * rect.height();
    m_progress->mutex.lock();
    m_progress->total = int(std::min<std::int64_t>(area, INT_MAX));
    m_progress->count = 0;
    m_progress->mutex.unlock();
  }

  // After a tile part: false when the walk is to stop.
  bool tileDone(const Rect& part)
  {
    if (!m_progress)
      return true;
    m_progress->advance(part.width() * part.height());
    return !m_progress->isCancelled();
  }

private:
  ProgressStage m_stage;
  BaseProgressData* m_progress;
};

// Calls fn(part, tile number) for each tile part of the rectangle, rows from
// the top, columns from the left; false when the cancel flag stopped it.
template<class Fn>
bool walkTiles(const Rect& rect, int tilesPerRow, KernelProgress& progress, Fn fn)
{
  for (int ty = rect.top / kTile; ty < (rect.bottom + kTile - 1) / kTile; ++ty) {
    for (int tx = rect.left / kTile; tx < (rect.right + kTile - 1) / kTile; ++tx) {
      const Rect part = Rect(tx * kTile, ty * kTile, tx * kTile + kTile, ty * kTile + kTile).intersected(rect);
      fn(part, ty * tilesPerRow + tx);
      if (!progress.tileDone(part))
        return false;
    }
  }
  return true;
}

template<DataStorage::ElementType Code, class E = DataStorage::element_t<Code>>
bool renderChannel(const DataChannel& source, DataChannel& destination, Rect rect, const DAffineTransform& t,
                   BaseProgressData* progress)
{
  rect = rect.intersected(Rect(0, 0, destination.width(), destination.height()));
  if (rect.isEmpty())
    return true;
  const E background = E(0);
  destination.fill(rect, &background);
  KernelProgress counter(progress, rect);
  DataChannel::TileReadOnly reader(&source);
  DataChannel::TileReadWrite writer(&destination);
  TileSamples samples;
  const bool done = walkTiles(rect, destination.tilesPerRow(), counter, [&](const Rect& part, int tile) {
    if (!sampleTilePart(t, part, source.width(), source.height(), source.tilesPerRow(), samples))
      return;
    writer.switchTo(tile);
    std::size_t i = 0;
    for (int y = part.top; y < part.bottom; ++y)
      for (int x = part.left; x < part.right; ++x, ++i)
        if (samples.tile[i] >= 0)
          elementAt<E>(writer, x, y) = readElement<E>(reader, samples.tile[i], samples.element[i]);
  });
  writer.finish();
  return done;
}

template<DataStorage::ElementType Code, class E = DataStorage::element_t<Code>>
bool drawPlane(const PixelPlane& source, PixelPlane& destination, Rect rect, const DAffineTransform& t,
               BaseProgressData* progress)
{
  rect = rect.intersected(Rect(0, 0, destination.width(), destination.height()));
  if (rect.isEmpty())
    return true;
  constexpr DataStorage::ElementType type = Code;
  constexpr E full = fullValue<E>();

  // Channels are taken for writing before any cursor opens on them.
  std::vector<const DataChannel*> sources;
  std::vector<DataChannel*> targets;
  const DataStorage::ChannelSet ids = source.channels();
  for (DataStorage::ChannelId id = ids.first(); id != -1; id = ids.next(id)) {
    if (id == DataStorage::ChannelIds::Alpha || source.channelType(id) != type || destination.channelType(id) != type)
      continue;
    sources.push_back(source.channel(id));
    targets.push_back(destination.writableChannel(id));
  }
  const DataChannel* sourceAlpha =
    source.channelType(DataStorage::ChannelIds::Alpha) == type ? source.channel(DataStorage::ChannelIds::Alpha) : nullptr;
  E uniformAlpha = E(0);
  const bool alphaMatters = sourceAlpha && !(sourceAlpha->isUniform(&uniformAlpha) && uniformAlpha == full);
  DataChannel* targetAlpha = destination.channelType(DataStorage::ChannelIds::Alpha) == type
                               ? destination.writableChannel(DataStorage::ChannelIds::Alpha)
                               : nullptr;

  if (targetAlpha) {
    const E zero = E(0);
    targetAlpha->fill(rect, &zero);
  } else {
    for (DataChannel* c : targets)
      c->fill(rect, &full);
  }

  KernelProgress counter(progress, rect);
  std::vector<DataChannel::TileReadOnly> readers;
  std::vector<DataChannel::TileReadWrite> writers;
  readers.reserve(sources.size());
  writers.reserve(targets.size());
  for (std::size_t k = 0; k < sources.size(); ++k) {
    readers.emplace_back(sources[k]);
    writers.emplace_back(targets[k]);
  }
  DataChannel::TileReadOnly alphaReader(sourceAlpha);
  DataChannel::TileReadWrite alphaWriter(targetAlpha);
  // Every channel of a plane has the plane's size, hence its tile grid.
  TileSamples samples;

  const bool done = walkTiles(rect, destination.tilesPerRow(), counter, [&](const Rect& part, int tile) {
    if (!sampleTilePart(t, part, source.width(), source.height(), source.tilesPerRow(), samples))
      return;
    for (DataChannel::TileReadWrite& w : writers)
      w.switchTo(tile);
    if (targetAlpha)
      alphaWriter.switchTo(tile);
    std::size_t i = 0;
    for (int y = part.top; y < part.bottom; ++y) {
      for (int x = part.left; x < part.right; ++x, ++i) {
        const int from = samples.tile[i];
        if (from < 0)
          continue;
        const int element = samples.element[i];
        const E a = alphaMatters ? readElement<E>(alphaReader, from, element) : full;
        if (a == E(0))
          continue;
        if (targetAlpha)
          elementAt<E>(alphaWriter, x, y) = a;
        const bool blend = !targetAlpha && a != full;
        for (std::size_t k = 0; k < sources.size(); ++k) {
          const E v = readElement<E>(readers[k], from, element);
          elementAt<E>(writers[k], x, y) = blend ? overFull<E>(v, a) : v;
        }
      }
    }
  });
  for (DataChannel::TileReadWrite& w : writers)
    w.finish();
  alphaWriter.finish();
  return done;
}

} // namespace

void ClearOutside(DataChannel& channel, const Rect& keep)
{
  RectList pieces;
  pieces.reset(Rect(0, 0, channel.width(), channel.height()));
  pieces.subtract(keep);
  pieces.coarsen(kTile, false);
  for (const Rect& r : pieces.rects)
    channel.fill(r, nullptr);
}

bool renderLayerToPlane(const DataChannel& source, DataChannel& destination, const Rect& sourceBounds,
                        const Rect& rect, const DAffineTransform& transform, int variant, BaseProgressData* progress)
{
  // Nearest sampling needs neither the variant nor the source's data bounds.
  (void)sourceBounds;
  (void)variant;
  if (destination.type() != source.type())
    return true;
  switch (source.type()) {
  case ElementTypes::UInt8:
    return renderChannel<ElementTypes::UInt8>(source, destination, rect, transform, progress);
  case ElementTypes::UInt16:
    return renderChannel<ElementTypes::UInt16>(source, destination, rect, transform, progress);
  case ElementTypes::Float32:
    return renderChannel<ElementTypes::Float32>(source, destination, rect, transform, progress);
  default:
    return true;
  }
}

bool drawTransformedPixels(const PixelPlane& source, PixelPlane& destination, const Rect& rect,
                           const DAffineTransform& transform, int variant, BaseProgressData* progress)
{
  (void)variant;
  switch (source.colorChannelType()) {
  case ElementTypes::UInt8:
    return drawPlane<ElementTypes::UInt8>(source, destination, rect, transform, progress);
  case ElementTypes::UInt16:
    return drawPlane<ElementTypes::UInt16>(source, destination, rect, transform, progress);
  case ElementTypes::Float32:
    return drawPlane<ElementTypes::Float32>(source, destination, rect, transform, progress);
  default:
    return true;
  }
}

} // namespace Orbel::Document
