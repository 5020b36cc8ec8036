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
#include "worker/ProgressData.h"
#include "worker/ProgressStage.h"
#include "worker/RectList.h"

#include <QMutexLocker>

#include <algorithm>
#include <cmath>
#include <cstdlib>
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
    lastInterval = -1;

    const PixelFormat format = plane->pixelFormat(ChannelSets::All);
    const ChannelSet set = format.channelSet();
    channelCount = set.count();
    cursors.reserve(std::size_t(channelCount));
    for (int32_t k = 0; k < channelCount; ++k)
      cursors.emplace_back(nullptr);
    tileData.assign(std::size_t(channelCount), nullptr);

    buildColorTable(format, plane->profile());

    int32_t k = 0;
    for (ChannelId id = set.first(); id != -1; id = set.next(id), ++k)
      cursors[std::size_t(k)].attach(overwrite ? plane->channelForOverwrite(id) : plane->writableChannel(id));

    const double s = double(levelScale);
    const double vx = (geometry.endX - geometry.startX) * s;
    const double vy = (geometry.endY - geometry.startY) * s;
    axisLength = std::sqrt(vx * vx + vy * vy);
    axis[0] = vx / (axisLength * axisLength);
    axis[1] = vy / (axisLength * axisLength);
    axisAngle = std::atan2(axis[1], axis[0]);
    lowerStop[0] = lowerStop[1] = 0;
    upperStop[0] = upperStop[1] = int32_t(stops.size()) - 1;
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
    const DataChannel* first = cursors.empty() ? nullptr : cursors.front().channel();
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
    const double s = double(levelScale);
    const double x = double(tileOrigin[0] + (index & 63));
    const double y = double(tileOrigin[1] + (index >> 6));
    const double dx = x - geometry.startX * s;
    const double dy = y - s * geometry.startY;
    const double ax = axis[0];
    const double ay = axis[1];
    double t = 0.0;
    if (!(axisLength > 0.0)) {
      // Start and end coincide: no direction and no distance to measure
      // against, so the whole plane takes the last stop, as a radial
      // gradient does everywhere off its centre.
      t = 1.0;
    } else {
      switch (geometry.kind) {
      case int32_t(GradientKind::Linear):
        t = dx * ax + dy * ay;
        break;
      case int32_t(GradientKind::Radial):
        t = std::sqrt(dx * dx + dy * dy) / axisLength;
        break;
      case int32_t(GradientKind::Angle): {
        const double a = (std::atan2(dy, dx) - axisAngle) / 6.283185307179586;
        t = a < 0.0 ? a + 1.0 : a;
        break;
      }
      case int32_t(GradientKind::Reflected):
        t = std::fabs(dx * ax + dy * ay);
        break;
      case int32_t(GradientKind::Diamond):
        t = std::fabs(dx * ax + dy * ay) + std::fabs(dx * ay - dy * ax);
        break;
      default:
        t = 0.0;
        break;
      }
    }
    if (geometry.reverse)
      t = 1.0 - t;
    // Fewer than two stops make no interval: every pixel takes an end
    // value (the one stop's, or zero without stops).
    const bool interval = stops.size() >= 2;
    if (interval && t > 0.0 && t < 1.0)
      searchInterval(t);

    if (!interval || t <= 0.0 || t >= 1.0) {
      const Dst* entry = t <= 0.0 ? endEntries.data() : endEntries.data() + channelCount;
      for (int32_t c = 0; c < channelCount; ++c)
        tileData[std::size_t(c)][index] = entry[c];
      return;
    }
    // The weight of the upper stop, once per pair: it depends on the pair
    // and t alone.
    double weight[2];
    weight[0] = pairWeight(t, 0);
    weight[1] = alphaIndex >= 0 ? pairWeight(t, 1) : weight[0];
    for (int32_t c = 0; c < channelCount; ++c) {
      const int pair = alphaIndex >= 0 && c == alphaIndex ? 1 : 0;
      const double w = weight[pair];
      double v = w * wideTable[std::size_t(upperStop[pair] * channelCount + c)] +
                 (1.0 - w) * wideTable[std::size_t(lowerStop[pair] * channelCount + c)];
      if constexpr (D == ElementTypes::UInt8 || D == ElementTypes::UInt16) {
        if (geometry.dither) {
          const int r = std::rand();
          v += double(float((r % 11) - 5) / 5.0f * 0.4f);
        }
      }
      tileData[std::size_t(c)][index] = GradientDetail::storeValue<D>(v);
    }
  }

private:
  // The smoothed fraction between the pair's stops: (1 - g) h + g smoothStep(h).
  double pairWeight(double t, int pair) const
  {
    const float p0 = stops[std::size_t(lowerStop[pair])].position;
    const float p1 = stops[std::size_t(upperStop[pair])].position;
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
  void searchInterval(double t)
  {
    const int32_t n = int32_t(stops.size());
    const auto P = [this](int32_t k) { return double(stops[std::size_t(k)].position); };
    int32_t j;
    int32_t i;
    bool firstSearch = false;
    if (lastInterval == -1) {
      lastInterval = 0;
      firstSearch = true;
      i = 0;
      if (t <= P(0)) {
        derivePairs(t, 0);
        return;
      }
    } else if (t > P(lastInterval)) {
      i = lastInterval;
    } else {
      if (lastInterval == 0)
        return;
      j = lastInterval - 1;
      while (j > 0 && P(j) >= t)
        --j;
      derivePairs(t, j);
      return;
    }
    if (i >= n - 2 || t <= P(i + 1)) {
      if (firstSearch)
        derivePairs(t, i);
      return;
    }
    j = i + 1;
    while (j < n - 2 && t > P(j + 1))
      ++j;
    derivePairs(t, j);
  }

  void derivePairs(double t, int32_t j)
  {
    lastInterval = j;
    derivePair(t, j, 0, someStopLacksColor, &sGradientStop::hasColor);
    derivePair(t, j, 1, someStopLacksOpacity, &sGradientStop::hasOpacity);
  }

  // Lower and upper stop of the pair: from j and j + 1, moved outward past
  // stops that do not define the value (the ends serve regardless).
  void derivePair(double t, int32_t j, int pair, bool refine, bool sGradientStop::*flag)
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
    lowerStop[pair] = lo;
    upperStop[pair] = hi;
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
  int32_t lowerStop[2] = {0, 0};
  int32_t upperStop[2] = {0, 0};
  int32_t lastInterval = -1;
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
