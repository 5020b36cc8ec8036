#pragma once
// The renderer object of one gradient rendering call: the tile walk with its
// cursors and progress accounting, and the per-pixel evaluation. Included
// only by the translation units that instantiate it, one per destination
// type.

#include "datastorage/ConvertSamples.h"
#include "datastorage/DataChannel.h"
#include "datastorage/PixelFormat.h"
#include "datastorage/PixelPlane.h"
#include "gradient/Gradient.h"
#include "gradient/GradientGeometry.h"
#include "gradient/GradientRender.h"
#include "gradient/GradientRows.h"
#include "worker/ParallelFor.h"
#include "worker/ProgressData.h"
#include "worker/ProgressStage.h"
#include "worker/RectList.h"

#include <QMutexLocker>

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <cstring>
#include <optional>
#include <vector>

namespace Orbel::DataStorage {

namespace GradientDetail {

// The integer part of x, saturated to 0..full (NaN gives 0).
template<int Full>
inline int truncSaturated(double x)
{
  if (!(x >= 0.0))
    return 0;
  if (x >= double(Full))
    return Full;
  return int(x);
}

// A stop's opacity (percent) as the alpha element of the type.
template<ElementType D>
inline element_t<D> opacityElement(int32_t opacity)
{
  const double fraction = double(opacity) * 0.01;
  if constexpr (D == ElementTypes::UInt8)
    return element_t<D>(truncSaturated<255>(fraction * 255.0));
  else if constexpr (D == ElementTypes::UInt16)
    return element_t<D>(truncSaturated<65535>(fraction * 65535.0));
  else if constexpr (D == ElementTypes::Float32)
    return float(fraction);
  else
    return fraction;
}

// The stored element of an evaluated value: narrowed to single precision,
// then rounded half away from zero and saturated for integers (NaN gives
// 0), clamped to 0..1 for floats (NaN kept).
template<ElementType D>
inline element_t<D> storeValue(double v)
{
  const float f = float(v);
  if constexpr (D == ElementTypes::UInt8)
    return element_t<D>(Samples::roundSaturated<float, 255>(f + 0.5f));
  else if constexpr (D == ElementTypes::UInt16)
    return element_t<D>(Samples::roundSaturated<float, 65535>(f + 0.5f));
  else if constexpr (D == ElementTypes::Float32)
    return f < 0.0f ? 0.0f : (f > 1.0f ? 1.0f : f);
  else
    return f < 0.0f ? 0.0 : (f > 1.0f ? 1.0 : double(f));
}

// The dither's random draws: a small generator per walk and thread, seeded
// afresh for every one (GradientRender.cpp), so the noise differs between
// renderings and threads never share a sequence. Four xorshift128+ streams
// step side by side, two in each SSE2 register; each step gives sixteen
// draws, one from each 16-bit part of the four outputs, k = (part x 11) >>
// 16.
class DitherSource
{
public:
  // The eleven offsets -0.4, -0.32, ... 0.4 (in element steps) of the
  // draws k = 0..10: (k - 5) / 5 x 0.4 in single precision, widened.
  static const double kOffsets[11];

  DitherSource();
  // A given sequence, for tests.
  explicit DitherSource(std::uint64_t seed);

  // n draws k in 0..10, each as likely as the others to within 1 in 5,900
  // (65,536 parts over eleven draws). Draws come in groups of sixteen;
  // what a group has left after the n-th is dropped.
  void draws(std::uint8_t* k, int n);
  // The same sequence one stream and one part at a time.
  void drawsScalar(std::uint8_t* k, int n);
  double next()
  {
    if (buffered_ == 0) {
      draws(buffer_, 16);
      buffered_ = 16;
    }
    return kOffsets[buffer_[16 - buffered_--]];
  }

private:
  void seed(std::uint64_t seed);

  // Stream s's state is (state_[4 (s / 2) + s % 2], state_[4 (s / 2) + 2 +
  // s % 2]): two registers a and b for each pair of streams.
  alignas(16) std::uint64_t state_[8];
  std::uint8_t buffer_[16];
  int buffered_ = 0;
};

// The stored values of v + each dither offset, for n values: low for the
// draws below step and low + 1 from step on (11: never), as the offsets
// span less than one element step and the store never decreases (the form
// ditherStepsU8 and ditherStepsU16 store). Pixels at or beyond the ends are
// not dithered: their store, step 11.
template<ElementType D>
void ditherSteps(const double* v, const bool* between, int n, element_t<D>* low, std::uint8_t* step)
{
  const double* offsets = DitherSource::kOffsets;
  for (int i = 0; i < n; ++i) {
    if (!between[i]) {
      low[i] = storeValue<D>(v[i]);
      step[i] = 11;
      continue;
    }
    const element_t<D> first = storeValue<D>(v[i] + offsets[0]);
    std::uint8_t k = 1;
    while (k < 11 && storeValue<D>(v[i] + offsets[k]) == first)
      ++k;
    low[i] = first;
    step[i] = k;
  }
}

// Whether a mask element lets the pixel through: -0.0 is zero, NaN is not.
template<class T>
inline bool maskPasses(T v)
{
  return !(v == T(0));
}

} // namespace GradientDetail

template<ElementType D, ElementType M>
class tGradientRenderer
{
public:
  using Dst = element_t<D>;
  using Mask = element_t<M>;
  using Rect = Detail::RectT<int>;

  // overwrite: the region covers the whole plane and there is no mask, so
  // shared channels may be replaced by new ones instead of copied.
  tGradientRenderer(PixelPlane* plane, const sGradient& gradient, const sGradientGeometry& geometryIn,
                    DataChannel* mask, int32_t level, bool overwrite)
    : maskCursor(mask)
  {
    cursors.clear();
    stops = gradient.stops;
    smoothness = gradient.smoothness;
    geometry = geometryIn;
    levelScale = 1.0f;
    for (int32_t l = 0; l < level; ++l)
      levelScale *= 0.5f;
    someStopLacksColor = false;
    someStopLacksOpacity = false;
    for (const sGradientStop& stop : stops) {
      someStopLacksColor = someStopLacksColor || !stop.hasColor;
      someStopLacksOpacity = someStopLacksOpacity || !stop.hasOpacity;
    }
    smoothWeight = float(smoothness) * 0.01f;
    pairs.lastInterval = -1;

    const PixelFormat format = plane->pixelFormat(ChannelSets::All);
    const ChannelSet set = format.channelSet();
    channelCount = set.count();
    cursors.reserve(std::size_t(channelCount));
    for (int32_t k = 0; k < channelCount; ++k)
      cursors.emplace_back(nullptr);
    tileData.assign(std::size_t(channelCount), nullptr);

    buildColorTable(format, plane->profile());

    int32_t k = 0;
    for (ChannelId id = set.first(); id != -1; id = set.next(id), ++k) {
      DataChannel* channel = overwrite ? plane->channelForOverwrite(id) : plane->writableChannel(id);
      channels.push_back(channel);
      cursors[std::size_t(k)].attach(channel);
    }

    const double s = double(levelScale);
    const double vx = (geometry.endX - geometry.startX) * s;
    const double vy = (geometry.endY - geometry.startY) * s;
    axisLength = std::sqrt(vx * vx + vy * vy);
    axis[0] = vx / (axisLength * axisLength);
    axis[1] = vy / (axisLength * axisLength);
    axisAngle = std::atan2(axis[1], axis[0]);
    pairs.lowerStop[0] = pairs.lowerStop[1] = 0;
    pairs.upperStop[0] = pairs.upperStop[1] = int32_t(stops.size()) - 1;

    scaledStart[0] = geometry.startX * s;
    scaledStart[1] = s * geometry.startY;
    // The tiles may be rendered in any order, each from a fresh search,
    // only when the stop pairs of a pixel follow from its t alone: with the
    // positions in ascending order they do; otherwise the search's memory
    // of the previous pixel decides, and the walk keeps the pixel order.
    bool ascending = true;
    for (std::size_t i = 0; i + 1 < stops.size(); ++i)
      ascending = ascending && stops[i].position <= stops[i + 1].position;
    plainWalk = !ascending || channelCount > kMaxChannels || GradientDetail::isPlainGradientWalkForced();
    // Which coordinates t depends on: a Linear or Reflected axis along x
    // gives every row of a tile the same values (dy x 0 adds only a signed
    // zero), one along y gives each row one value; an axis of no length or
    // an unknown kind gives every pixel the same t.
    const int32_t kind = geometry.kind;
    const bool known = kind >= int32_t(GradientKind::Linear) && kind <= int32_t(GradientKind::Diamond);
    const bool varies = axisLength > 0.0 && known;
    const bool alongAxis = kind == int32_t(GradientKind::Linear) || kind == int32_t(GradientKind::Reflected);
    dependsOnX = varies && !(alongAxis && axis[0] == 0.0);
    dependsOnY = varies && !(alongAxis && axis[1] == 0.0);
  }

  tGradientRenderer(const tGradientRenderer&) = delete;
  tGradientRenderer& operator=(const tGradientRenderer&) = delete;

  void render(const RectList& region, ProgressData* progressIn)
  {
    progress = progressIn;
    ProgressStage stage(progress);
    double area = 0.0;
    if (region.rects.size() == 1) {
      area = areaOf(region.bounds());
    } else {
      for (const Rect& r : region.rects)
        area += areaOf(r);
    }
    for (const Rect& r : region.rects) {
      if (progress) {
        if (progress->isCancelled())
          break;
        if (!progress->simpleMode) {
          QMutexLocker lock(&progress->mutex);
          const int done = progress->count.load();
          if (done >= 1 && progress->total >= 1) {
            progress->stageBase += std::min(double(done) / double(progress->total), 1.0) * progress->stageScale;
            progress->count.store(0);
          }
          progress->stageScale = area > 0.0 ? areaOf(r) / area : 0.0;
          if (progress->stageBase + progress->stageScale > 1.0)
            progress->stageScale = 1.0 - progress->stageBase;
        }
      }
      renderRect(r, progress);
    }
  }

  void renderRect(const Rect& r, ProgressData* progressIn)
  {
    // Rectangles reaching outside the plane would move the write cursors
    // onto no tile; only the part inside is rendered.
    const DataChannel* first = channels.empty() ? nullptr : channels.front();
    rect = first ? r.intersected(Rect(0, 0, first->width(), first->height())) : Rect();
    if (rect.isEmpty())
      return;
    firstTile[0] = int32_t(uint32_t(rect.left) / 64u);
    firstTile[1] = int32_t(uint32_t(rect.top) / 64u);
    endTile[0] = int32_t((uint32_t(rect.right) + 63u) / 64u);
    endTile[1] = int32_t((uint32_t(rect.bottom) + 63u) / 64u);
    if (endTile[0] == firstTile[0])
      endTile[0] = firstTile[0] + 1;
    if (endTile[1] == firstTile[1])
      endTile[1] = firstTile[1] + 1;
    if (!progressIn) {
      renderTiles();
      return;
    }
    ProgressStage stage(progressIn);
    {
      QMutexLocker lock(&progressIn->mutex);
      progressIn->total = (endTile[1] - firstTile[1]) * (endTile[0] - firstTile[0]);
      progressIn->count.store(0);
    }
    renderTiles();
  }

  void renderTiles()
  {
    if (plainWalk)
      renderTilesPlain();
    else
      renderTilesByRows();
  }

  // --- the plain walk: every pixel evaluated on its own, in pixel order ---

  void renderTilesPlain()
  {
    for (int32_t row = firstTile[1]; row < endTile[1]; ++row) {
      for (int32_t column = firstTile[0]; column < endTile[0]; ++column) {
        const int x0 = std::max(rect.left, 64 * column);
        const int x1 = std::min(rect.right, 64 * column + 64);
        const int y0 = std::max(rect.top, 64 * row);
        const int y1 = std::min(rect.bottom, 64 * row + 64);
        const int mode = beginTile(column, row);
        if (mode == 1) {
          if (x1 - x0 == 64) {
            const int end = 64 * ((y1 - 1) & 63) + 64;
            for (int index = 64 * (y0 & 63); index < end; ++index)
              renderPixel(index);
          } else {
            for (int y = y0; y < y1; ++y)
              for (int x = x0; x < x1; ++x)
                renderPixel(64 * (y & 63) + (x & 63));
          }
        } else if (mode == 2) {
          const Mask* mask = reinterpret_cast<const Mask*>(maskCursor.data());
          for (int y = y0; y < y1; ++y) {
            for (int x = x0; x < x1; ++x) {
              const int index = 64 * (y & 63) + (x & 63);
              if (GradientDetail::maskPasses(mask[index]))
                renderPixel(index);
            }
          }
        }
        if (progress && progress->isCancelled())
          return;
      }
    }
  }

  // 0 skip, 1 every pixel, 2 where the mask is not zero.
  int beginTile(int32_t column, int32_t row)
  {
    if (progress)
      progress->step();
    currentTile[0] = column;
    currentTile[1] = row;
    int result = 1;
    if (maskCursor.channel()) {
      maskCursor.switchToTile(column, row);
      // A mask without this tile (smaller than the plane) lets nothing through.
      if (!maskCursor.tile())
        return 0;
      if (maskCursor.tile()->state() != DataChannel::StateData) {
        Mask value{};
        maskCursor.uniformValue(&value);
        if (!GradientDetail::maskPasses(value))
          return 0;
      }
      result = 2;
    }
    tileOrigin[0] = 64 * column;
    tileOrigin[1] = 64 * row;
    for (std::size_t k = 0; k < cursors.size(); ++k) {
      cursors[k].switchToTile(column, row);
      tileData[k] = reinterpret_cast<Dst*>(cursors[k].data());
    }
    return result;
  }

  void renderPixel(int index)
  {
    double t = parameterAt(double(tileOrigin[0] + (index & 63)), double(tileOrigin[1] + (index >> 6)));
    if (geometry.reverse)
      t = 1.0 - t;
    // Fewer than two stops make no interval: every pixel takes an end
    // value (the one stop's, or zero without stops).
    const bool interval = stops.size() >= 2;
    if (interval && t > 0.0 && t < 1.0)
      searchInterval(pairs, t);

    if (!interval || t <= 0.0 || t >= 1.0) {
      const Dst* entry = t <= 0.0 ? endEntries.data() : endEntries.data() + channelCount;
      for (int32_t c = 0; c < channelCount; ++c)
        tileData[std::size_t(c)][index] = entry[c];
      return;
    }
    // The weight of the upper stop, once per pair: it depends on the pair
    // and t alone.
    double weight[2];
    weight[0] = pairWeight(t, pairs, 0);
    weight[1] = alphaIndex >= 0 ? pairWeight(t, pairs, 1) : weight[0];
    for (int32_t c = 0; c < channelCount; ++c) {
      const int pair = alphaIndex >= 0 && c == alphaIndex ? 1 : 0;
      const double w = weight[pair];
      double v = w * wideTable[std::size_t(pairs.upperStop[pair] * channelCount + c)] +
                 (1.0 - w) * wideTable[std::size_t(pairs.lowerStop[pair] * channelCount + c)];
      if constexpr (D == ElementTypes::UInt8 || D == ElementTypes::UInt16) {
        if (geometry.dither)
          v += plainDither.next();
      }
      tileData[std::size_t(c)][index] = GradientDetail::storeValue<D>(v);
    }
  }

private:
  static constexpr int kMaxChannels = PixelFormat::MaxEntries;

  // The stop pairs and the remembered interval of the search.
  struct Pairs
  {
    int32_t lowerStop[2] = {0, 0};
    int32_t upperStop[2] = {0, 0};
    int32_t lastInterval = -1;
  };

  // --- the walk by rows: tiles spread over the jobs pool ---

  // What one thread of the walk holds: its channel walks and cursors, its
  // search state, its dither and the values of one row.
  struct Lane
  {
    explicit Lane(const tGradientRenderer& owner)
      : channels(owner.channels.data()), count(owner.channelCount), mask(owner.maskCursor.channel()),
        pairs(owner.pairs)
    {
    }
    // The tile row the walks hold: a slot lock at each end of a row for
    // each channel, no lock or pin per tile. The threads of the walk render
    // tiles of their own.
    void enterRow(int32_t row)
    {
      if (row == walkRow)
        return;
      walkRow = row;
      for (int32_t c = 0; c < count; ++c) {
        // The row's last tile is finished before its walk closes.
        if (writers[c])
          writers[c]->finish();
        walks[c].openWriting(channels[c]);
        if (!writers[c])
          writers[c].emplace(walks[c], -1);
      }
      if (mask)
        maskWalk.open(mask);
    }
    // Slot n's tile of the mask, null past its slots (as a cursor holds
    // none there).
    DataChannel::Tile* maskTile(int32_t column, int32_t row) const
    {
      const int n = row * mask->tilesPerRow() + column;
      return unsigned(n) < unsigned(mask->tileCount()) ? maskWalk.tile(n) : nullptr;
    }
    DataChannel* const* channels;
    int32_t count;
    const DataChannel* mask;
    int32_t walkRow = -1;
    // Declared before the cursors made on them, so that the cursors go
    // first.
    DataChannel::TileWalk walks[kMaxChannels];
    DataChannel::TileWalk maskWalk;
    std::optional<DataChannel::TileReadWrite> writers[kMaxChannels];
    Pairs pairs;
    GradientDetail::DitherSource dither;
    std::uint8_t draws[64];
    // Per channel, under dither: the two values each pixel's store can take
    // (GradientDetail::ditherSteps).
    Dst low[kMaxChannels][64];
    std::uint8_t step[kMaxChannels][64];
    Dst* tiles[kMaxChannels] = {};
    double t[64];
    // Per channel: the value before dither and rounding, and whether the
    // pixel lies between two stops (only those are dithered).
    double wide[kMaxChannels][64];
    bool between[64];
    // The weights of the colour and the alpha pair (the first also holds a
    // row's dithered values while they are stored).
    double weight[2][64];
    Dst stored[kMaxChannels][64];
  };

  // The values of the rectangle's pixels along x, for an axis that gives
  // every row the same ones: evaluated once for the whole width, read by
  // every tile.
  struct SharedRow
  {
    int width = 0;
    std::vector<Dst> stored;        // channel c at [c * width + i], without dither
    std::vector<Dst> low;           // under dither (GradientDetail::ditherSteps)
    std::vector<std::uint8_t> step; // under dither
  };

  void renderTilesByRows()
  {
    const int32_t columns = endTile[0] - firstTile[0];
    const int32_t tiles = columns * (endTile[1] - firstTile[1]);
    SharedRow shared;
    if (!dependsOnY && dependsOnX)
      evaluateSharedRow(shared);
    const auto tileAt = [this, columns, &shared](Lane& lane, int32_t i) {
      renderTileByRows(lane, firstTile[0] + i % columns, firstTile[1] + i / columns,
                       shared.width > 0 ? &shared : nullptr);
    };
    // With a progress record the tiles keep their order on this thread, so
    // that every step is counted and a cancel stops after the tile in
    // progress.
    if (progress || tiles < 2) {
      Lane lane(*this);
      for (int32_t i = 0; i < tiles; ++i) {
        if (progress)
          progress->step();
        tileAt(lane, i);
        if (progress && progress->isCancelled())
          break;
      }
      _mm_sfence();
      return;
    }
    ParallelFor(0, unsigned(tiles), [&](unsigned begin, unsigned end) {
      Lane lane(*this);
      for (unsigned i = begin; i < end; ++i)
        tileAt(lane, int32_t(i));
      // The streamed rows are seen by whoever reads the tiles next.
      _mm_sfence();
    });
  }

  void evaluateSharedRow(SharedRow& shared) const
  {
    const int width = rect.right - rect.left;
    shared.width = width;
    const bool dither = ditherApplies();
    const std::size_t size = std::size_t(channelCount) * std::size_t(width);
    // Under dither each pixel's two candidate values, otherwise its store.
    (dither ? shared.low : shared.stored).resize(size);
    if (dither)
      shared.step.resize(size);
    Lane lane(*this);
    for (int x = 0; x < width; x += 64) {
      const int n = std::min(64, width - x);
      parameterRow(lane, rect.left + x, rect.top, n);
      evaluateRow(lane, n);
      if (!dither)
        storeRow(lane, n);
      for (int32_t c = 0; c < channelCount; ++c) {
        const std::size_t at = std::size_t(c) * std::size_t(width) + std::size_t(x);
        if (dither)
          GradientDetail::ditherSteps<D>(lane.wide[c], lane.between, n, &shared.low[at], &shared.step[at]);
        else
          std::copy_n(lane.stored[c], n, &shared.stored[at]);
      }
    }
  }

  void renderTileByRows(Lane& lane, int32_t column, int32_t row, const SharedRow* shared)
  {
    lane.enterRow(row);
    const Mask* mask = nullptr;
    if (lane.mask) {
      DataChannel::Tile* maskTile = lane.maskTile(column, row);
      if (!maskTile)
        return;
      if (maskTile->storedState() != DataChannel::StateData) {
        Mask value{};
        maskTile->uniformValue(&value);
        if (!GradientDetail::maskPasses(value))
          return;
      } else {
        mask = reinterpret_cast<const Mask*>(maskTile->data());
      }
    }
    for (int32_t c = 0; c < channelCount; ++c) {
      lane.writers[c]->switchToTile(column, row);
      lane.tiles[c] = reinterpret_cast<Dst*>(lane.writers[c]->data());
    }
    const int x0 = std::max(rect.left, 64 * column);
    const int x1 = std::min(rect.right, 64 * column + 64);
    const int y0 = std::max(rect.top, 64 * row);
    const int y1 = std::min(rect.bottom, 64 * row + 64);
    const int width = x1 - x0;
    const bool dither = ditherApplies();
    // Evaluated: every pixel of a row, or its one value. Stored: as many,
    // unless each pixel draws its own dither.
    const int evaluated = dependsOnX ? width : 1;
    const int held = dither ? width : evaluated;
    const std::size_t sharedAt = std::size_t(x0 - rect.left);
    // Rows that repeat are evaluated once; without dither they are stored
    // once and copied.
    bool haveRow = false;
    // Whole tile rows that all hold the same elements: one row, repeated
    // down the tile.
    if (!dither && !mask && width == 64 && (shared || !dependsOnY)) {
      if (!shared) {
        parameterRow(lane, x0, y0, evaluated);
        evaluateRow(lane, evaluated);
        storeRow(lane, evaluated);
      }
      for (int32_t c = 0; c < channelCount; ++c) {
        const Dst* row = lane.stored[c];
        if (shared) {
          row = shared->stored.data() + std::size_t(c) * std::size_t(shared->width) + sharedAt;
        } else if (held != width) {
          std::fill_n(lane.stored[c] + 1, 63, lane.stored[c][0]);
        }
        GradientDetail::repeatRow(lane.tiles[c] + 64 * (y0 & 63), row, 64 * sizeof(Dst), y1 - y0);
      }
      return;
    }
    // Under dither, rows whose values repeat along y or x are stored from
    // the two values each pixel can take and one draw per pixel.
    const bool stepped = dither && (shared || !dependsOnX);
    const Dst* lowRow[kMaxChannels] = {};
    const std::uint8_t* stepRow[kMaxChannels] = {};
    for (int y = y0; y < y1; ++y) {
      if (shared) {
        for (int32_t c = 0; c < channelCount && !haveRow; ++c) {
          const std::size_t at = std::size_t(c) * std::size_t(shared->width) + sharedAt;
          if (dither) {
            lowRow[c] = shared->low.data() + at;
            stepRow[c] = shared->step.data() + at;
          } else {
            std::copy_n(shared->stored.begin() + std::ptrdiff_t(at), width, lane.stored[c]);
          }
        }
        haveRow = true;
      } else if (!haveRow || dependsOnY) {
        parameterRow(lane, x0, y, evaluated);
        evaluateRow(lane, evaluated);
        if (stepped) {
          // One value per row (evaluated is 1): its two candidates for
          // every pixel.
          for (int32_t c = 0; c < channelCount; ++c) {
            GradientDetail::ditherSteps<D>(lane.wide[c], lane.between, 1, lane.low[c], lane.step[c]);
            std::fill_n(lane.low[c] + 1, width - 1, lane.low[c][0]);
            std::fill_n(lane.step[c] + 1, width - 1, lane.step[c][0]);
            lowRow[c] = lane.low[c];
            stepRow[c] = lane.step[c];
          }
        } else if (!dither) {
          storeRow(lane, held);
        }
        haveRow = true;
      }
      const int offset = 64 * (y & 63) + (x0 & 63);
      if (stepped) {
        for (int32_t c = 0; c < channelCount; ++c) {
          lane.dither.draws(lane.draws, width);
          storeStepped(mask ? lane.stored[c] : lane.tiles[c] + offset, lowRow[c], stepRow[c], lane.draws, width);
        }
        if (!mask)
          continue;
      } else if (dither) {
        storeRow(lane, held);
      }
      for (int32_t c = 0; c < channelCount; ++c) {
        Dst* out = lane.tiles[c] + offset;
        const Dst* in = lane.stored[c];
        if (mask) {
          const Mask* m = mask + offset;
          for (int i = 0; i < width; ++i)
            if (GradientDetail::maskPasses(m[i]))
              out[i] = in[held == width ? i : 0];
        } else if (held == width) {
          std::memcpy(out, in, std::size_t(width) * sizeof(Dst));
        } else {
          std::fill_n(out, width, in[0]);
        }
      }
    }
  }

  static void storeStepped(Dst* out, const Dst* low, const std::uint8_t* step, const std::uint8_t* k, int n)
  {
    if constexpr (D == ElementTypes::UInt8)
      GradientDetail::ditherStepsU8(out, low, step, k, n);
    else if constexpr (D == ElementTypes::UInt16)
      GradientDetail::ditherStepsU16(out, low, step, k, n);
  }

  bool ditherApplies() const
  {
    if constexpr (D == ElementTypes::UInt8 || D == ElementTypes::UInt16)
      return geometry.dither;
    else
      return false;
  }

  // t of n pixels of row y from x0 on, as parameterAt gives it pixel by
  // pixel (the row's terms once, each product as there).
  void parameterRow(Lane& lane, int x0, int y, int n) const
  {
    double* t = lane.t;
    const double dy = double(y) - scaledStart[1];
    const double ax = axis[0];
    const double ay = axis[1];
    if (!(axisLength > 0.0)) {
      std::fill_n(t, n, 1.0);
    } else {
      switch (geometry.kind) {
      case int32_t(GradientKind::Linear):
      case int32_t(GradientKind::Reflected):
        GradientDetail::linearRow(t, x0, n, scaledStart[0], ax, dy * ay,
                                  geometry.kind == int32_t(GradientKind::Reflected));
        break;
      case int32_t(GradientKind::Radial):
        GradientDetail::radialRow(t, x0, n, scaledStart[0], dy, axisLength);
        break;
      default:
        for (int i = 0; i < n; ++i)
          t[i] = parameterAt(double(x0 + i), double(y));
        break;
      }
    }
    if (geometry.reverse)
      GradientDetail::reverseRow(t, n);
  }

  // The undithered value of every channel of the n pixels, as renderPixel
  // computes it: the stop search pixel by pixel, in order, and the weights
  // and values of each run of pixels between the same stops together.
  void evaluateRow(Lane& lane, int n) const
  {
    const bool interval = stops.size() >= 2;
    const std::size_t last = stops.empty() ? 0 : stops.size() - 1;
    // At or beyond the ends a pixel takes an end stop; otherwise (NaN too)
    // it is blended between the pairs found last, searched afresh only
    // strictly between 0 and 1.
    const auto atEnd = [interval](double t) { return !interval || t <= 0.0 || t >= 1.0; };
    const auto searches = [](double t) { return t > 0.0 && t < 1.0; };
    // Whether the search already ran for the pixel at i (it ended the
    // previous run by finding other stops).
    bool searched = false;
    for (int i = 0; i < n;) {
      const double t = lane.t[i];
      if (atEnd(t)) {
        // The end entries are the stored end stops; without stops, zero.
        // The pixels up to the next one not at this end take the same.
        const bool first = t <= 0.0;
        int end = i + 1;
        if (interval && first)
          end = GradientDetail::runAtMost(lane.t, end, n, 0.0);
        else if (interval)
          end = GradientDetail::runAtLeast(lane.t, end, n, 1.0);
        const std::size_t row = first ? 0 : last;
        std::fill(lane.between + i, lane.between + end, false);
        for (int32_t c = 0; c < channelCount; ++c)
          std::fill(lane.wide[c] + i, lane.wide[c] + end,
                    stops.empty() ? 0.0 : wideTable[row * std::size_t(channelCount) + std::size_t(c)]);
        i = end;
        continue;
      }
      if (!searched && searches(t))
        searchInterval(lane.pairs, t);
      searched = false;
      const Pairs run = lane.pairs;
      double low = 0.0;
      double high = 0.0;
      boundsOf(lane.pairs, low, high);
      int end = i + 1;
      for (; end < n; ++end) {
        // The pixels that pass the checks below unchanged, two at a time.
        end = GradientDetail::runWithin(lane.t, end, n, low, high);
        if (end >= n || atEnd(lane.t[end]))
          break;
        if (!searches(lane.t[end]) || staysInInterval(lane.pairs, lane.t[end]))
          continue;
        searchInterval(lane.pairs, lane.t[end]);
        if (!samePairs(lane.pairs, run)) {
          searched = true;
          break;
        }
        boundsOf(lane.pairs, low, high);
      }
      std::fill(lane.between + i, lane.between + end, true);
      blendRun(lane, run, i, end);
      i = end;
    }
  }

  // The t that staysInInterval accepts, low < t <= high (none before the
  // first search).
  void boundsOf(const Pairs& p, double& low, double& high) const
  {
    const int32_t last = p.lastInterval;
    low = last < 0 ? HUGE_VAL : double(stops[std::size_t(last)].position);
    high = last < 0 || last >= int32_t(stops.size()) - 2 ? HUGE_VAL : double(stops[std::size_t(last) + 1].position);
  }

  // Whether the search would return at once, leaving the pairs as they
  // are: t above the remembered interval's lower stop and not above its
  // upper one (or the interval is the last).
  bool staysInInterval(const Pairs& p, double t) const
  {
    const int32_t last = p.lastInterval;
    if (last < 0 || !(t > double(stops[std::size_t(last)].position)))
      return false;
    return last >= int32_t(stops.size()) - 2 || t <= double(stops[std::size_t(last) + 1].position);
  }

  static bool samePairs(const Pairs& a, const Pairs& b)
  {
    return a.lowerStop[0] == b.lowerStop[0] && a.upperStop[0] == b.upperStop[0] &&
           a.lowerStop[1] == b.lowerStop[1] && a.upperStop[1] == b.upperStop[1];
  }

  // Pixels begin..end, all between the stops of p.
  void blendRun(Lane& lane, const Pairs& p, int begin, int end) const
  {
    const auto weights = [&](double* w, int pair) {
      GradientDetail::pairWeights(w, lane.t, begin, end, stops[std::size_t(p.lowerStop[pair])].position,
                                  stops[std::size_t(p.upperStop[pair])].position, smoothWeight);
    };
    weights(lane.weight[0], 0);
    // The same two stops give the same weight: the alpha pair mostly
    // coincides with the colour pair.
    const bool samePair = p.lowerStop[1] == p.lowerStop[0] && p.upperStop[1] == p.upperStop[0];
    const bool alphaOwn = alphaIndex >= 0 && !samePair;
    if (alphaOwn)
      weights(lane.weight[1], 1);
    for (int32_t c = 0; c < channelCount; ++c) {
      const int pair = alphaOwn && c == alphaIndex ? 1 : 0;
      GradientDetail::mixRow(lane.wide[c], lane.weight[pair], begin, end,
                             wideTable[std::size_t(p.upperStop[pair] * channelCount + c)],
                             wideTable[std::size_t(p.lowerStop[pair] * channelCount + c)]);
    }
  }

  void storeRow(Lane& lane, int n) const
  {
    const bool dither = ditherApplies();
    for (int32_t c = 0; c < channelCount; ++c) {
      const double* v = lane.wide[c];
      Dst* out = lane.stored[c];
      if (dither) {
        // One draw per pixel, used by those between the stops; then stored
        // as the undithered row is.
        double* dithered = lane.weight[0];
        lane.dither.draws(lane.draws, n);
        GradientDetail::ditherRow(dithered, v, lane.between, lane.draws, GradientDetail::DitherSource::kOffsets, n);
        v = dithered;
      }
      if constexpr (D == ElementTypes::UInt8) {
        GradientDetail::storeRowU8(out, v, n);
      } else if constexpr (D == ElementTypes::UInt16) {
        GradientDetail::storeRowU16(out, v, n);
      } else {
        for (int i = 0; i < n; ++i)
          out[i] = GradientDetail::storeValue<D>(v[i]);
      }
    }
  }

  // --- the evaluation shared by both walks ---

  // The gradient parameter at pixel (x, y), before reversing.
  double parameterAt(double x, double y) const
  {
    const double dx = x - scaledStart[0];
    const double dy = y - scaledStart[1];
    const double ax = axis[0];
    const double ay = axis[1];
    if (!(axisLength > 0.0)) {
      // Start and end coincide: no direction and no distance to measure
      // against, so the whole plane takes the last stop, as a radial
      // gradient does everywhere off its centre.
      return 1.0;
    }
    switch (geometry.kind) {
    case int32_t(GradientKind::Linear):
      return dx * ax + dy * ay;
    case int32_t(GradientKind::Radial):
      return std::sqrt(dx * dx + dy * dy) / axisLength;
    case int32_t(GradientKind::Angle): {
      const double a = (std::atan2(dy, dx) - axisAngle) / 6.283185307179586;
      return a < 0.0 ? a + 1.0 : a;
    }
    case int32_t(GradientKind::Reflected):
      return std::fabs(dx * ax + dy * ay);
    case int32_t(GradientKind::Diamond):
      return std::fabs(dx * ax + dy * ay) + std::fabs(dx * ay - dy * ax);
    default:
      return 0.0;
    }
  }

  // The smoothed fraction between the pair's stops: (1 - g) h + g smoothStep(h).
  double pairWeight(double t, const Pairs& p, int pair) const
  {
    const float p0 = stops[std::size_t(p.lowerStop[pair])].position;
    const float p1 = stops[std::size_t(p.upperStop[pair])].position;
    const double h = (t - double(p0)) / double(p1 - p0);
    const float q = smoothStep(float(h)) * smoothWeight;
    return double(1.0f - smoothWeight) * h + double(q);
  }

  static double areaOf(const Rect& r)
  {
    const int64_t w = int64_t(r.right) - r.left;
    const int64_t h = int64_t(r.bottom) - r.top;
    return w > 0 && h > 0 ? double(w * h) : 0.0;
  }

  void buildColorTable(const PixelFormat& format, const PixelPlane::ProfilePtr& profile)
  {
    const std::size_t n = stops.size();
    colorTable.assign(n * std::size_t(channelCount), Dst(0));
    alphaIndex = format.indexOf(ChannelIds::Alpha);
    for (std::size_t i = 0; i < n; ++i) {
      Dst* entry = colorTable.data() + i * std::size_t(channelCount);
      if constexpr (D == ElementTypes::Float64) {
        // The colour value writes no double pixels: take the float pixel of
        // the same channels and widen it.
        float pixel[PixelFormat::MaxEntries] = {};
        stops[i].color.toPixel(PixelFormat(format.channelSet(), ElementTypes::Float32), profile, pixel);
        for (int32_t c = 0; c < channelCount; ++c)
          entry[c] = double(pixel[c]);
      } else {
        stops[i].color.toPixel(format, profile, entry);
      }
      if (alphaIndex >= 0)
        entry[alphaIndex] = GradientDetail::opacityElement<D>(stops[i].opacity);
    }
    wideTable.assign(colorTable.begin(), colorTable.end());
    // The stored values of the first and the last stop, for the pixels at
    // or beyond the ends.
    endEntries.assign(2 * std::size_t(channelCount), Dst(0));
    if (n == 0)
      return;
    for (int32_t c = 0; c < channelCount; ++c) {
      endEntries[std::size_t(c)] = GradientDetail::storeValue<D>(double(colorTable[std::size_t(c)]));
      endEntries[std::size_t(channelCount + c)] =
        GradientDetail::storeValue<D>(double(colorTable[(n - 1) * std::size_t(channelCount) + std::size_t(c)]));
    }
  }

  // Finds the stop interval around t, starting from the last one found,
  // and derives the colour and opacity pairs from it.
  void searchInterval(Pairs& p, double t) const
  {
    const int32_t n = int32_t(stops.size());
    const auto P = [this](int32_t k) { return double(stops[std::size_t(k)].position); };
    int32_t j;
    int32_t i;
    bool firstSearch = false;
    if (p.lastInterval == -1) {
      p.lastInterval = 0;
      firstSearch = true;
      i = 0;
      if (t <= P(0)) {
        derivePairs(p, t, 0);
        return;
      }
    } else if (t > P(p.lastInterval)) {
      i = p.lastInterval;
    } else {
      if (p.lastInterval == 0)
        return;
      j = p.lastInterval - 1;
      while (j > 0 && P(j) >= t)
        --j;
      derivePairs(p, t, j);
      return;
    }
    if (i >= n - 2 || t <= P(i + 1)) {
      if (firstSearch)
        derivePairs(p, t, i);
      return;
    }
    j = i + 1;
    while (j < n - 2 && t > P(j + 1))
      ++j;
    derivePairs(p, t, j);
  }

  void derivePairs(Pairs& p, double t, int32_t j) const
  {
    p.lastInterval = j;
    derivePair(p, t, j, 0, someStopLacksColor, &sGradientStop::hasColor);
    derivePair(p, t, j, 1, someStopLacksOpacity, &sGradientStop::hasOpacity);
  }

  // Lower and upper stop of the pair: from j and j + 1, moved outward past
  // stops that do not define the value (the ends serve regardless).
  void derivePair(Pairs& p, double t, int32_t j, int pair, bool refine, bool sGradientStop::*flag) const
  {
    const int32_t n = int32_t(stops.size());
    int32_t lo = j;
    int32_t hi = j + 1;
    if (refine) {
      while (lo > 0 && (!(double(stops[std::size_t(lo)].position) < t) || !(stops[std::size_t(lo)].*flag)))
        --lo;
      while (hi < n - 1 && (t > double(stops[std::size_t(hi)].position) || !(stops[std::size_t(hi)].*flag)))
        ++hi;
    }
    p.lowerStop[pair] = lo;
    p.upperStop[pair] = hi;
  }

  int32_t currentTile[2] = {0, 0};
  Rect rect;
  int32_t firstTile[2] = {0, 0};
  int32_t endTile[2] = {0, 0};
  ProgressData* progress = nullptr;
  std::vector<DataChannel::TileReadWrite> cursors;
  DataChannel::TileReadOnly maskCursor;
  std::vector<sGradientStop> stops;
  int32_t smoothness = 100;
  sGradientGeometry geometry;
  float smoothWeight = 1.0f;
  int32_t channelCount = 0;
  int32_t alphaIndex = -1;
  std::vector<Dst> colorTable;
  int32_t tileOrigin[2] = {0, 0};
  Pairs pairs;
  bool someStopLacksColor = false;
  bool someStopLacksOpacity = false;
  double axis[2] = {0.0, 0.0};
  double axisLength = 0.0;
  double axisAngle = 0.0;
  float levelScale = 1.0f;
  // The colour table widened to double once, as every use widens it.
  std::vector<double> wideTable;
  // The stored end-stop values: first stop, then last stop.
  std::vector<Dst> endEntries;
  // The write cursors' element pointers for the current tile.
  std::vector<Dst*> tileData;
  // The destination channels, in the cursors' order.
  std::vector<DataChannel*> channels;
  // The start point at the plane's level: startX x s and s x startY.
  double scaledStart[2] = {0.0, 0.0};
  bool plainWalk = true;
  bool dependsOnX = true;
  bool dependsOnY = true;
  GradientDetail::DitherSource plainDither;
};

template<ElementType D, ElementType M>
void tRenderGradient(PixelPlane* plane, const sGradient& gradient, const sGradientGeometry& geometry,
                     const RectList& region, DataChannel* mask, int32_t level, ProgressData* progress)
{
  if (region.rects.empty())
    return;
  // Replacing a shared channel by a new one loses whatever the walk does
  // not write, so that is done only when it writes every pixel.
  bool overwrite = false;
  if (!mask) {
    const Detail::RectT<int> whole(0, 0, plane->width(), plane->height());
    for (const Detail::RectT<int>& r : region.rects)
      overwrite = overwrite || (r.left <= 0 && r.top <= 0 && r.right >= whole.right && r.bottom >= whole.bottom);
  }
  tGradientRenderer<D, M> renderer(plane, gradient, geometry, mask, level, overwrite);
  renderer.render(region, progress);
}

#define HALVANE_GRADIENT_INSTANCE(dst, mask)                                                                        \
  template void tRenderGradient<dst, mask>(PixelPlane*, const sGradient&, const sGradientGeometry&,               \
                                           const RectList&, DataChannel*, int32_t, ProgressData*);

} // namespace Orbel::DataStorage
