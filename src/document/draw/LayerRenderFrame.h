#pragma once
// The walk that every layer render kernel shares: clip, prefill, bounds of
// the source, whole-rectangle and per-tile uniform shortcuts, the 64 x 64
// tile walk with its scratch reads, progress and cancel. A sampler type
// gives what differs between the samplings: the margin around a tile's
// source bounds, the per-call scale measure and the pixels of a sampled
// tile. Only the kernel units include this header.

#include "datastorage/ChannelSet.h"
#include "datastorage/DataChannel.h"
#include "datastorage/DataChannelRead.h"
#include "datastorage/PixelPlane.h"
#include "document/draw/LayerRenderKernels.h"
#include "worker/BaseProgressData.h"
#include "worker/ProgressData.h"
#include "worker/ProgressStage.h"

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <limits>
#include <optional>
#include <type_traits>
#include <vector>

namespace Orbel::Document::RenderFrame {

using DataStorage::BaseProgressData;
using DataStorage::ChannelId;
using DataStorage::DataChannel;
using DataStorage::PixelPlane;
using Rect = Orbel::Detail::RectT<int>;

constexpr int kTile = DataChannel::TileSize;
// The single-precision tolerances widened to double.
constexpr double kEpsilon = double(1e-6f);
constexpr float kWeightFloor = 1e-5f;

template<class E>
constexpr E fullValue()
{
  if constexpr (std::is_same_v<E, float>)
    return 1.0f;
  else
    return std::numeric_limits<E>::max();
}

template<class E>
constexpr DataStorage::ElementType elementCode()
{
  if constexpr (std::is_same_v<E, std::uint8_t>)
    return DataStorage::ElementTypes::UInt8;
  else if constexpr (std::is_same_v<E, std::uint16_t>)
    return DataStorage::ElementTypes::UInt16;
  else
    return DataStorage::ElementTypes::Float32;
}

// The projective part is negligible: the filtering samplings then measure
// their scale once and step positions by addition. Unlike
// DAffineTransform::isAffine this does not look at m33.
inline bool affineScaleMode(const DAffineTransform& t)
{
  return std::fabs(t.m13) <= kEpsilon && std::fabs(t.m23) <= kEpsilon;
}

// Source size (in source pixels) of one destination pixel and the block
// size of the pre-reduction, measured once per call.
struct Scale
{
  bool affine = false;
  double fw = 1, fh = 1;
  int fx = 1, fy = 1;
  bool reduced() const { return fx >= 2 || fy >= 2; }
};

// What every sampled tile of a call shares.
struct Call
{
  DAffineTransform t;
  DAffineTransform inverse;
  int sourceWidth = 0;
  int sourceHeight = 0;
  Scale scale;

  Orbel::Detail::PointT<double> map(double x, double y) const { return t.map(x, y); }
};

Scale measureScale(const DAffineTransform& t, const DAffineTransform& inverse);

// Process-wide switch for tests: while set, the filtered samplings take
// their per-pixel general path on every tile they sample for its alpha or
// border, the reference their interior loop for such tiles must equal.
void setWeightedInteriorOff(bool off);
bool weightedInteriorOff();

// The source bounds grown by (mx, my) and, when the source is reduced,
// snapped outward to the block grid; in 64 bits, so that a huge factor
// cannot overflow, and kept within the range the bounds use.
Rect widenToBlocks(const Rect& bounds, std::int64_t mx, std::int64_t my, const Scale& scale);

inline bool insideSource(const Rect& r, int width, int height)
{
  return r.left >= 0 && r.top >= 0 && r.right <= width && r.bottom <= height;
}

// One tile of the walk.
struct TileSample
{
  Rect part;               // destination pixels
  int tile = 0;            // destination tile number
  Rect read;               // the clipped widened source rectangle in the buffers
  bool alphaReason = true; // family B: sampled for an alpha or border reason
  bool alphaRead = false;  // family B: the alpha buffer holds this tile's source alpha
  int offset() const { return (part.top % kTile) * kTile + part.left % kTile; }
};

inline DataStorage::ProgressData* staged(BaseProgressData* progress)
{
  return dynamic_cast<DataStorage::ProgressData*>(progress);
}

inline void startCount(BaseProgressData* progress, std::int64_t total)
{
  progress->mutex.lock();
  progress->total = int(std::min<std::int64_t>(total, std::numeric_limits<int>::max()));
  progress->count = 0;
  progress->mutex.unlock();
}

inline int areaOf(const Rect& r)
{
  return r.width() * r.height();
}

// A tile part that is a whole tile becomes the pool's tile of the value.
template<class E>
void setPart(DataChannel& channel, const TileSample& s, const E& value)
{
  if (s.part.width() == kTile && s.part.height() == kTile)
    channel.setTileUniform(s.tile, &value);
  else
    channel.fill(s.part, &value);
}

// Rows from the top, tiles from the left. settle(sample, widened) answers
// whether a shortcut finished a tile whose widened rectangle lies inside
// the source; sample(sample) computes the others. False on cancel.
template<class Widen, class Settle, class Sample>
bool walkTiles(const Rect& rect, int tilesPerRow, const Call& call, const Rect& sourceBounds,
               BaseProgressData* progress, Widen widen, Settle settle, Sample sample)
{
  const Rect source(0, 0, call.sourceWidth, call.sourceHeight);
  for (int ty = rect.top / kTile; ty < (rect.bottom + kTile - 1) / kTile; ++ty) {
    for (int tx = rect.left / kTile; tx < (rect.right + kTile - 1) / kTile; ++tx) {
      TileSample s;
      s.part = Rect(tx * kTile, ty * kTile, tx * kTile + kTile, ty * kTile + kTile).intersected(rect);
      s.tile = ty * tilesPerRow + tx;
      const Rect bounds = transformedRectBounds(s.part, sourceBounds, call.t, call.inverse);
      if (bounds.intersected(source).isEmpty()) {
        if (progress)
          progress->advance(areaOf(s.part));
        continue;
      }
      const Rect widened = widen(bounds);
      if (insideSource(widened, call.sourceWidth, call.sourceHeight) && settle(s, widened)) {
        if (progress)
          progress->advance(areaOf(s.part));
        continue;
      }
      s.read = widened.intersected(source);
      sample(s);
      if (progress) {
        if (progress->isCancelled())
          return false;
        progress->advance(areaOf(s.part));
      }
    }
  }
  return true;
}

// Family A. The sampler gives kEarlyStage (the stage opens before the clip),
// kUniformProgress (the whole-rectangle shortcut counts one step),
// measure(call), widen(call, bounds) and tile(call, sample, buffer, dst)
// (dst at the tile part's top-left, rows 64 apart; the buffer holds the
// read rectangle, rows packed, and may be reduced in place).
template<class E, class Sampler>
bool renderChannel(const DataChannel& source, DataChannel& destination, const Rect& sourceBounds, Rect rect,
                   const DAffineTransform& transform, BaseProgressData* progress, E background, Sampler& sampler)
{
  std::optional<ProgressStage> stage;
  if (Sampler::kEarlyStage && progress)
    stage.emplace(staged(progress));
  rect = rect.intersected(Rect(0, 0, destination.width(), destination.height()));
  if (rect.isEmpty())
    return true;
  Call call;
  call.t = transform;
  call.inverse = transform.inverted();
  call.sourceWidth = source.width();
  call.sourceHeight = source.height();
  const Rect bounds = transformedRectBounds(rect, sourceBounds, call.t, call.inverse);
  if (bounds.intersected(Rect(0, 0, call.sourceWidth, call.sourceHeight)).isEmpty()) {
    destination.fill(rect, &background);
    return true;
  }
  E uniform{};
  if (insideSource(bounds, call.sourceWidth, call.sourceHeight) && source.isUniform(bounds, &uniform)) {
    if (progress && Sampler::kUniformProgress)
      startCount(progress, 1);
    destination.fill(rect, &uniform);
    if (progress && Sampler::kUniformProgress)
      progress->step();
    return true;
  }
  if (progress) {
    if (!stage)
      stage.emplace(staged(progress));
    startCount(progress, std::int64_t(rect.width()) * rect.height());
  }
  destination.fill(rect, &background);
  sampler.measure(call);
  DataChannel::TileReadWrite cursor(&destination);
  std::vector<E> buffer;
  return walkTiles(
    rect, destination.tilesPerRow(), call, sourceBounds, progress,
    [&](const Rect& b) { return sampler.widen(call, b); },
    [&](const TileSample& s, const Rect& widened) {
      E value{};
      if (!source.isUniform(widened, &value))
        return false;
      setPart(destination, s, value);
      return true;
    },
    [&](const TileSample& s) {
      buffer.resize(std::size_t(s.read.width()) * std::size_t(s.read.height()));
      DataStorage::getData(source, s.read, buffer.data(), std::uint32_t(s.read.width() * sizeof(E)));
      cursor.switchTo(s.tile);
      sampler.tile(call, s, buffer.data(), reinterpret_cast<E*>(cursor.data()) + s.offset());
    });
}

// Family B: what the sampler needs of the planes on a sampled tile.
template<class E>
struct PlaneCall
{
  const PixelPlane* source = nullptr;
  std::vector<ChannelId> ids;               // drawn channels, ascending
  std::vector<const DataChannel*> sources;  // per drawn channel
  std::vector<E> background;                // per drawn channel
  const DataChannel* sourceAlpha = nullptr; // set when the source alpha matters
  bool destinationAlpha = false;
  std::vector<E*> dst;   // per drawn channel, at the tile part's top-left
  E* alphaDst = nullptr; // set when the alpha cursor moved to the tile
};

// Family B. The sampler gives kAllChannels (every channel but Alpha is
// drawn, not only the colour ids), measure(call), widen(call, bounds) and
// tile(call, plane, sample).
template<class E, class Sampler>
bool drawPlane(const PixelPlane& source, PixelPlane& destination, Rect rect, const DAffineTransform& transform,
               BaseProgressData* progress, const E* backgroundColours, Sampler& sampler)
{
  constexpr DataStorage::ElementType code = elementCode<E>();
  constexpr E full = fullValue<E>();
  rect = rect.intersected(Rect(0, 0, destination.width(), destination.height()));
  if (rect.isEmpty())
    return true;
  std::optional<ProgressStage> stage;
  if (progress) {
    stage.emplace(staged(progress));
    startCount(progress, std::int64_t(rect.width()) * rect.height());
  }

  DataStorage::ChannelSet drawn;
  if (Sampler::kAllChannels) {
    DataStorage::PixelFormat format = source.pixelFormat(0x7ffffffe);
    format.remove(DataStorage::ChannelIds::Alpha);
    drawn = format.channelSet();
  } else {
    drawn = source.pixelFormat(DataStorage::ChannelSets::ColorChannels).channelSet();
  }
  PlaneCall<E> plane;
  plane.source = &source;
  std::vector<DataChannel*> targets;
  int index = 0;
  for (ChannelId id = drawn.first(); id != -1; id = drawn.next(id), ++index) {
    // A channel of another element type on either side cannot be read or
    // written as E: it is left alone.
    if (source.channelType(id) != code || destination.channelType(id) != code)
      continue;
    plane.ids.push_back(id);
    plane.sources.push_back(source.channel(id));
    plane.background.push_back(backgroundColours ? backgroundColours[index] : full);
    targets.push_back(destination.writableChannel(id));
  }
  const DataChannel* sourceAlpha = source.channelType(DataStorage::ChannelIds::Alpha) == code
                                     ? source.channel(DataStorage::ChannelIds::Alpha)
                                     : nullptr;
  E alphaValue{};
  if (sourceAlpha && !(sourceAlpha->isUniform(&alphaValue) && alphaValue == full))
    plane.sourceAlpha = sourceAlpha;
  DataChannel* targetAlpha = destination.channelType(DataStorage::ChannelIds::Alpha) == code
                               ? destination.writableChannel(DataStorage::ChannelIds::Alpha)
                               : nullptr;
  plane.destinationAlpha = targetAlpha != nullptr;

  std::vector<DataChannel::TileReadWrite> cursors;
  cursors.reserve(targets.size());
  for (DataChannel* c : targets)
    cursors.emplace_back(c);
  DataChannel::TileReadWrite alphaCursor(targetAlpha);

  if (targetAlpha) {
    const E zero{};
    targetAlpha->fill(rect, &zero);
  } else {
    for (std::size_t k = 0; k < targets.size(); ++k)
      targets[k]->fill(rect, &plane.background[k]);
  }

  Call call;
  call.t = transform;
  call.inverse = transform.inverted();
  call.sourceWidth = source.width();
  call.sourceHeight = source.height();
  const Rect whole(0, 0, call.sourceWidth, call.sourceHeight);
  if (transformedRectBounds(rect, whole, call.t, call.inverse).intersected(whole).isEmpty())
    return true;
  sampler.measure(call);
  plane.dst.resize(targets.size());
  std::vector<E> values(targets.size());

  return walkTiles(
    rect, destination.tilesPerRow(), call, whole, progress, [&](const Rect& b) { return sampler.widen(call, b); },
    [&](TileSample& s, const Rect& widened) {
      if (plane.sourceAlpha) {
        E a{};
        if (!plane.sourceAlpha->isUniform(widened, &a))
          return false;
        if (a == E(0))
          return true;
        if (targetAlpha)
          setPart(*targetAlpha, s, a);
        if (a != full)
          return false;
      } else if (targetAlpha) {
        setPart(*targetAlpha, s, full);
      }
      for (std::size_t k = 0; k < targets.size(); ++k)
        if (!plane.sources[k]->isUniform(widened, &values[k])) {
          s.alphaReason = false;
          return false;
        }
      for (std::size_t k = 0; k < targets.size(); ++k)
        setPart(*targets[k], s, values[k]);
      return true;
    },
    [&](TileSample& s) {
      s.alphaRead = s.alphaReason && plane.sourceAlpha;
      for (std::size_t k = 0; k < cursors.size(); ++k) {
        cursors[k].switchTo(s.tile);
        plane.dst[k] = reinterpret_cast<E*>(cursors[k].data()) + s.offset();
      }
      plane.alphaDst = nullptr;
      if (targetAlpha && s.alphaReason) {
        alphaCursor.switchTo(s.tile);
        plane.alphaDst = reinterpret_cast<E*>(alphaCursor.data()) + s.offset();
      }
      sampler.tile(call, plane, s);
    });
}

// Source positions (pixel centres mapped, minus 0.5) of a tile part, rows
// from the top: fn(column in part, row in part, x, y). Affine transforms map
// three centres and step by addition.
template<class Fn>
void forEachPosition(const Call& call, const Rect& part, Fn fn)
{
  const int width = part.width(), height = part.height();
  if (affineScaleMode(call.t)) {
    using Point = Orbel::Detail::PointT<double>;
    auto at = [&](double x, double y) {
      const Point p = call.map(x, y);
      return Point(p.x - 0.5, p.y - 0.5);
    };
    const Point p00 = at(part.left + 0.5, part.top + 0.5);
    const Point p10 = at(part.right - 0.5, part.top + 0.5);
    const Point p01 = at(part.left + 0.5, part.bottom - 0.5);
    const Point dx = width >= 2 ? Point((p10.x - p00.x) / (width - 1), (p10.y - p00.y) / (width - 1)) : Point();
    const Point dy = height >= 2 ? Point((p01.x - p00.x) / (height - 1), (p01.y - p00.y) / (height - 1)) : Point();
    Point row = p00;
    for (int j = 0; j < height; ++j) {
      Point p = row;
      for (int i = 0; i < width; ++i) {
        fn(i, j, p.x, p.y);
        p.x += dx.x;
        p.y += dx.y;
      }
      row.x += dy.x;
      row.y += dy.y;
    }
  } else {
    for (int j = 0; j < height; ++j)
      for (int i = 0; i < width; ++i) {
        const Orbel::Detail::PointT<double> p = call.map(part.left + i + 0.5, part.top + j + 0.5);
        fn(i, j, p.x - 0.5, p.y - 0.5);
      }
  }
}

// Reads a single channel over the sample's read rectangle, rows packed, on
// the calling thread (a rectangle of a few tiles, read once per tile).
template<class E>
void readChannel(const DataChannel& channel, const Rect& r, std::vector<E>& buffer)
{
  buffer.resize(std::size_t(r.width()) * std::size_t(r.height()));
  DataStorage::getDataHere(channel, r, buffer.data(), std::uint32_t(r.width() * sizeof(E)));
}

// A double in single precision; values beyond float's range (a projective
// transform near its horizon) become large finite ones, NaN stays.
inline float toSingle(double v)
{
  return float(std::clamp(v, -1e30, 1e30));
}

// Add 0.5 (subtract below 0) and truncate, saturating to the element's
// range; NaN gives 0.
template<class E>
E roundToElement(float r)
{
  if constexpr (std::is_same_v<E, float>) {
    return r;
  } else {
    const float v = r < 0 ? r - 0.5f : r + 0.5f;
    if (!(v > 0.0f))
      return E(0);
    if (v >= float(fullValue<E>()))
      return fullValue<E>();
    return E(v);
  }
}

} // namespace Orbel::Document::RenderFrame
