#pragma once
// The filtering samplings of the layer render kernels: bilinear (2 x 2 taps)
// and bicubic (4 x 4 taps, cubic convolution with a = -0.75). When an affine
// transform shrinks the source two times or more along an axis, each tile's
// source region is first averaged in blocks of whole pixels on one grid of
// the whole source, so the filter keeps its few taps whatever the scale.
// Pixels whose taps reach the source's border are faded by the part of
// their footprint outside it. Only the two kernel units include this.

#include "datastorage/PixelData.h"
#include "document/draw/LayerRenderFrame.h"
#include "document/draw/LayerRenderLanes.h"

#include <algorithm>

namespace Orbel::Document::RenderFrame {

inline int ceilDiv(int a, int b)
{
  return int((std::int64_t(a) + b - 1) / b);
}

template<class E>
using BlockSum = std::conditional_t<std::is_same_v<E, float>, float, std::uint32_t>;

// An element's alpha as a weight in [0, 1].
template<class E>
inline float alphaWeight(E a)
{
  if constexpr (std::is_same_v<E, float>)
    return a;
  else
    return float(a) / float(fullValue<E>());
}

// Block means of channel c of an interleaved buffer, written at the row
// stride rw (compact, one channel) or width.
template<class E>
void boxReduceInPlace(int fx, int fy, int width, int height, E* buffer, std::vector<BlockSum<E>>& sums, int channels,
                      bool compact)
{
  const int rw = ceilDiv(width, fx), rh = ceilDiv(height, fy);
  const int fullColumns = width / fx, fullRows = height / fy;
  const int restX = width % fx, restY = height % fy;
  for (int c = 0; c < channels; ++c) {
    sums.assign(std::size_t(rw) * std::size_t(rh), BlockSum<E>(0));
    for (int y = 0; y < height; ++y) {
      BlockSum<E>* row = &sums[std::size_t(y / fy) * std::size_t(rw)];
      const E* in = buffer + std::size_t(y) * std::size_t(width) * std::size_t(channels) + std::size_t(c);
      for (int i = 0, x = 0; i < rw; ++i)
        for (const int end = std::min(x + fx, width); x < end; ++x)
          row[i] += BlockSum<E>(in[std::size_t(x) * std::size_t(channels)]);
    }
    for (int j = 0; j < rh; ++j)
      for (int i = 0; i < rw; ++i) {
        const std::uint32_t count =
          std::uint32_t(i < fullColumns ? fx : restX) * std::uint32_t(j < fullRows ? fy : restY);
        const BlockSum<E> sum = sums[std::size_t(j) * std::size_t(rw) + std::size_t(i)];
        const std::size_t at =
          compact ? std::size_t(j) * std::size_t(rw) + std::size_t(i)
                  : (std::size_t(j) * std::size_t(width) + std::size_t(i)) * std::size_t(channels) + std::size_t(c);
        if constexpr (std::is_same_v<E, float>)
          buffer[at] = sum / float(count);
        else
          buffer[at] = E(sum / count);
      }
  }
}

template<class E>
void boxReduceAlphaWeightedInPlace(int fx, int fy, int width, int height, E* colour, std::vector<float>& colourSums,
                                   const E* alpha, std::vector<float>& alphaSums, int channels, bool compact)
{
  const int rw = ceilDiv(width, fx), rh = ceilDiv(height, fy);
  for (int c = 0; c < channels; ++c) {
    colourSums.assign(std::size_t(rw) * std::size_t(rh), 0.0f);
    alphaSums.assign(std::size_t(rw) * std::size_t(rh), 0.0f);
    for (int y = 0; y < height; ++y) {
      const std::size_t block = std::size_t(y / fy) * std::size_t(rw);
      const E* in = colour + std::size_t(y) * std::size_t(width) * std::size_t(channels) + std::size_t(c);
      const E* a = alpha + std::size_t(y) * std::size_t(width);
      for (int i = 0, x = 0; i < rw; ++i)
        for (const int end = std::min(x + fx, width); x < end; ++x) {
          const float w = alphaWeight(a[x]);
          colourSums[block + std::size_t(i)] += float(in[std::size_t(x) * std::size_t(channels)]) * w;
          alphaSums[block + std::size_t(i)] += w;
        }
    }
    for (int j = 0; j < rh; ++j)
      for (int i = 0; i < rw; ++i) {
        const std::size_t b = std::size_t(j) * std::size_t(rw) + std::size_t(i);
        const float weight = alphaSums[b] < kWeightFloor ? 1.0f : alphaSums[b];
        const std::size_t at =
          compact ? b : (std::size_t(j) * std::size_t(width) + std::size_t(i)) * std::size_t(channels) + std::size_t(c);
        colour[at] = roundToElement<E>(colourSums[b] / weight);
      }
  }
}

// Part of a footprint [p - f / 2, p + f / 2] inside [0, size].
inline float axisCoverage(double p, double f, int size)
{
  const float lo = float(p - f / 2), hi = float(p + f / 2);
  const float outside = hi > float(size) ? float((double(hi) - size) / f)
                        : lo < 0.0f      ? float((0.0 - double(lo)) / f)
                                         : 0.0f;
  const float inside = 1.0f - outside;
  return inside >= 0.0f ? std::min(1.0f, inside) : 0.0f;
}

// Cubic convolution kernel with a = -0.75.
inline float cubicWeight(float d)
{
  const float d2 = d * d, d3 = d2 * d;
  if (d <= 1.0f)
    return 1.25f * d3 - 2.25f * d2 + 1.0f;
  return -0.75f * d3 + 3.75f * d2 - 6.0f * d + 3.0f;
}

// Taps = 2: bilinear; Taps = 4: bicubic.
template<class E, int Taps>
struct FilterSampler
{
  static constexpr bool kCubic = Taps == 4;
  static constexpr bool kEarlyStage = true;
  static constexpr bool kUniformProgress = kCubic;
  static constexpr bool kAllChannels = kCubic;
  // Taps left of (or above) the grid position.
  static constexpr int kBefore = kCubic ? 1 : 0;
  static constexpr E kFull = fullValue<E>();

  explicit FilterSampler(bool clampFloat) : clampFloat(clampFloat) {}

  void measure(Call& call) { call.scale = measureScale(call.t, call.inverse); }

  Rect widen(const Call& call, const Rect& b) const
  {
    const std::int64_t k = kCubic ? 2 : 1;
    return widenToBlocks(b, k * call.scale.fx, k * call.scale.fy, call.scale);
  }

  E out(float r) const
  {
    if constexpr (std::is_same_v<E, float>) {
      if (kCubic && clampFloat)
        return r < 0.0f ? 0.0f : r > 1.0f ? 1.0f : r;
      return r;
    } else {
      return roundToElement<E>(r);
    }
  }

  // The reduced grid of a sampled tile.
  struct Grid
  {
    int left = 0, top = 0; // of the read rectangle
    int rw = 0, rh = 0;
    int stride = 0; // row stride of the reduced image, in pixels
  };

  Grid gridOf(const Call& call, const TileSample& s) const
  {
    Grid g;
    g.left = s.read.left;
    g.top = s.read.top;
    g.rw = ceilDiv(s.read.width(), call.scale.fx);
    g.rh = ceilDiv(s.read.height(), call.scale.fy);
    g.stride = kCubic ? s.read.width() : g.rw;
    return g;
  }

  // Grid position of a source position (pixel centre convention removed):
  // index and fraction on both axes.
  struct Position
  {
    int i, j;
    float t, s;
  };

  // The general path's position: floor, or false when the pixel is skipped.
  bool generalPosition(const Call& call, const Grid& g, const Orbel::Detail::PointT<double>& p, Position& q) const
  {
    const int fx = call.scale.fx, fy = call.scale.fy;
    if (!(p.x <= double(call.sourceWidth) + fx && p.y <= double(call.sourceHeight) + fy && p.x >= -double(fx) &&
          p.y >= -double(fy)))
      return false;
    // A quotient by 1 is its dividend: no division for unreduced axes.
    const double du = p.x - 0.5 - g.left, dv = p.y - 0.5 - g.top;
    const float u = float(fx == 1 ? du : du / fx);
    const float v = float(fy == 1 ? dv : dv / fy);
    q.i = int(u);
    q.t = u - float(q.i);
    if (q.t < 0) {
      q.t += 1.0f;
      --q.i;
    }
    q.j = int(v);
    q.s = v - float(q.j);
    if (q.s < 0) {
      q.s += 1.0f;
      --q.j;
    }
    return q.i >= -1 && q.i <= g.rw && q.j >= -1 && q.j <= g.rh;
  }

  bool interiorTaps(const Grid& g, const Position& q) const
  {
    return q.i >= kBefore && q.i < g.rw - (Taps - 1 - kBefore) && q.j >= kBefore && q.j < g.rh - (Taps - 1 - kBefore);
  }

  static void weights(float t, float w[Taps])
  {
    if constexpr (kCubic) {
      w[0] = cubicWeight(1.0f + t);
      w[1] = cubicWeight(t);
      w[2] = cubicWeight(1.0f - t);
      w[3] = cubicWeight(2.0f - t);
    } else {
      w[0] = 1.0f - t;
      w[1] = t;
    }
  }

  // Tap columns and rows, clamped to the grid for edge taps.
  static void taps(const Grid& g, const Position& q, bool interior, int col[Taps], int row[Taps])
  {
    for (int k = 0; k < Taps; ++k) {
      col[k] = q.i - kBefore + k;
      row[k] = q.j - kBefore + k;
      if (!interior) {
        col[k] = std::clamp(col[k], 0, g.rw - 1);
        row[k] = std::clamp(row[k], 0, g.rh - 1);
      }
    }
  }

  float coverage(const Call& call, const Orbel::Detail::PointT<double>& p, int x, int y) const
  {
    double fw = call.scale.fw, fh = call.scale.fh;
    if (!call.scale.affine) {
      const Orbel::Detail::PointT<double> px = call.map(x + 1.5, y + 0.5), py = call.map(x + 0.5, y + 1.5);
      fw = std::min(1.0, std::hypot(px.x - p.x, px.y - p.y));
      fh = std::min(1.0, std::hypot(py.x - p.x, py.y - p.y));
    }
    return axisCoverage(p.x, fw, call.sourceWidth) * axisCoverage(p.y, fh, call.sourceHeight);
  }

  // Family A: the general path on every pixel.
  void tile(const Call& call, const TileSample& s, E* buffer, E* dst)
  {
    const Grid g = gridOf(call, s);
    if (call.scale.reduced())
      boxReduceInPlace(call.scale.fx, call.scale.fy, s.read.width(), s.read.height(), buffer, sums, 1, !kCubic);
    for (int y = s.part.top; y < s.part.bottom; ++y)
      for (int x = s.part.left; x < s.part.right; ++x) {
        const Orbel::Detail::PointT<double> p = call.map(x + 0.5, y + 0.5);
        Position q;
        if (!generalPosition(call, g, p, q))
          continue;
        float wx[Taps], wy[Taps];
        weights(q.t, wx);
        weights(q.s, wy);
        const bool interior = interiorTaps(g, q);
        int col[Taps], row[Taps];
        taps(g, q, interior, col, row);
        float value = 0.0f;
        for (int l = 0; l < Taps; ++l) {
          const E* line = buffer + std::size_t(row[l]) * std::size_t(g.stride);
          for (int k = 0; k < Taps; ++k)
            value += kCubic ? float(line[col[k]]) * wx[k] * wy[l] : wx[k] * wy[l] * float(line[col[k]]);
        }
        float r = value;
        if (kCubic || !interior) {
          const float c = interior ? 1.0f : coverage(call, p, x, y);
          r = c * value + (1.0f - c) * float(background);
        }
        dst[(y - s.part.top) * kTile + (x - s.part.left)] = out(r);
      }
  }

  // Family B.
  void tile(const Call& call, const PlaneCall<E>& plane, const TileSample& s)
  {
    const std::size_t n = plane.sources.size();
    read(plane, s);
    const Grid g = gridOf(call, s);
    const int w = s.read.width(), h = s.read.height();
    if (call.scale.reduced()) {
      const int fx = call.scale.fx, fy = call.scale.fy;
      if (s.alphaRead) {
        if constexpr (kCubic) {
          if (n)
            boxReduceAlphaWeightedInPlace(fx, fy, w, h, colour.data(), colourSums, alpha.data(), alphaSums, int(n),
                                          false);
        } else {
          for (std::size_t k = 0; k < n; ++k)
            boxReduceAlphaWeightedInPlace(fx, fy, w, h, channels[k].data(), colourSums, alpha.data(), alphaSums, 1,
                                          true);
        }
        boxReduceInPlace(fx, fy, w, h, alpha.data(), sums, 1, !kCubic);
      } else if constexpr (kCubic) {
        if (n)
          boxReduceInPlace(fx, fy, w, h, colour.data(), sums, int(n), false);
      } else {
        for (std::size_t k = 0; k < n; ++k)
          boxReduceInPlace(fx, fy, w, h, channels[k].data(), sums, 1, true);
      }
    }
    accumulators.resize(n);
    constexpr int smallest = kCubic ? 3 : 2;
    const bool interiorPath = !s.alphaReason && s.part.width() >= smallest && s.part.height() >= smallest;
    if (interiorPath)
      interiorTile(call, plane, s, g);
    else if (n <= kWeightedChannels && !weightedInteriorOff())
      weightedTile(call, plane, s, g);
    else
      for (int y = s.part.top; y < s.part.bottom; ++y)
        for (int x = s.part.left; x < s.part.right; ++x)
          generalPixel(call, plane, s, g, x, y);
  }

  void read(const PlaneCall<E>& plane, const TileSample& s)
  {
    const std::size_t n = plane.sources.size();
    const Rect& r = s.read;
    if constexpr (kCubic) {
      colour.resize(std::size_t(r.width()) * std::size_t(r.height()) * n);
      if (n > 0 && n <= std::size_t(DataStorage::PixelFormat::MaxEntries)) {
        const DataStorage::PixelFormat format(plane.ids.data(), int(n), elementCode<E>());
        DataStorage::getPixelData(plane.source, r, colour.data(), std::uint32_t(std::size_t(r.width()) * n * sizeof(E)),
                                  format);
      } else if (n > 0) {
        // More channels than one interleaved format holds: one at a time.
        std::vector<E> one;
        for (std::size_t k = 0; k < n; ++k) {
          readChannel(*plane.sources[k], r, one);
          for (std::size_t p = 0; p < one.size(); ++p)
            colour[p * n + k] = one[p];
        }
      }
    } else {
      channels.resize(n);
      for (std::size_t k = 0; k < n; ++k)
        readChannel(*plane.sources[k], r, channels[k]);
    }
    if (s.alphaRead)
      readChannel(*plane.sourceAlpha, r, alpha);
  }

  // Element of drawn channel k at a reduced grid position.
  E element(const Grid& g, std::size_t n, std::size_t k, int col, int row) const
  {
    const std::size_t at = std::size_t(row) * std::size_t(g.stride) + std::size_t(col);
    if constexpr (kCubic)
      return colour[at * n + k];
    else
      return channels[k][at];
  }

  void generalPixel(const Call& call, const PlaneCall<E>& plane, const TileSample& s, const Grid& g, int x, int y)
  {
    const std::size_t n = plane.sources.size();
    const Orbel::Detail::PointT<double> p = call.map(x + 0.5, y + 0.5);
    Position q;
    if (!generalPosition(call, g, p, q))
      return;
    float wx[Taps], wy[Taps];
    weights(q.t, wx);
    weights(q.s, wy);
    const bool interior = interiorTaps(g, q);
    int col[Taps], row[Taps];
    taps(g, q, interior, col, row);
    std::fill(accumulators.begin(), accumulators.end(), 0.0f);
    float sum = 0.0f;
    for (int l = 0; l < Taps; ++l)
      for (int k = 0; k < Taps; ++k) {
        float wt = wx[k] * wy[l];
        if (s.alphaRead)
          wt = wt * alphaWeight(alpha[std::size_t(row[l]) * std::size_t(g.stride) + std::size_t(col[k])]);
        sum += wt;
        for (std::size_t c = 0; c < n; ++c)
          accumulators[c] += float(element(g, n, c, col[k], row[l])) * wt;
      }
    const bool weighted = s.alphaRead || (kCubic && !interior);
    const float A = weighted ? sum : 1.0f;
    const float c = interior ? 1.0f : coverage(call, p, x, y);
    if (kCubic ? (A < kWeightFloor || (!interior && c == 0.0f)) : (A <= kWeightFloor || (!interior && c <= 0.0f)))
      return;
    const float a = kCubic ? std::min(1.0f, A) * c : c * A;
    store(plane, (y - s.part.top) * kTile + (x - s.part.left), n, accumulators.data(), A, a);
  }

  // A pixel's colours from their weighted sums over the weights' sum A,
  // with its alpha a: into the destination alpha, or over the background.
  void store(const PlaneCall<E>& plane, int at, std::size_t n, const float* sums, float A, float a) const
  {
    if (plane.alphaDst) {
      plane.alphaDst[at] = outB(a * float(kFull));
      for (std::size_t k = 0; k < n; ++k)
        plane.dst[k][at] = outB(sums[k] / A);
    } else {
      for (std::size_t k = 0; k < n; ++k)
        plane.dst[k][at] = outB(sums[k] / A * a + float(plane.background[k]) * (1.0f - a));
    }
  }

  // Family B's float results are always limited to [0, 1] by the bicubic
  // sampling (its overshoot); the bilinear one stays within its inputs.
  E outB(float r) const
  {
    if constexpr (std::is_same_v<E, float>) {
      if (kCubic)
        return r < 0.0f ? 0.0f : r > 1.0f ? 1.0f : r;
      return r;
    } else {
      return roundToElement<E>(r);
    }
  }

  // Colour-only tiles inside the source: no skip test, no coverage, no
  // alpha. A position that still falls outside the interior (a projective
  // image that is not convex over the tile) takes the general path rather
  // than read outside the buffers.
  void interiorTile(const Call& call, const PlaneCall<E>& plane, const TileSample& s, const Grid& g)
  {
    const std::size_t n = plane.sources.size();
    const int fx = call.scale.fx, fy = call.scale.fy;
    const float lowI = float(kBefore), highI = float(g.rw - (Taps - 1 - kBefore));
    const float lowJ = float(kBefore), highJ = float(g.rh - (Taps - 1 - kBefore));
    forEachPosition(call, s.part, [&](int pi, int pj, double x, double y) {
      const float u = toSingle((x - g.left) / fx);
      const float v = toSingle((y - g.top) / fy);
      if (!(u >= lowI && u < highI && v >= lowJ && v < highJ)) {
        generalPixel(call, plane, s, g, s.part.left + pi, s.part.top + pj);
        return;
      }
      Position q;
      q.i = int(u);
      q.t = u - float(q.i);
      q.j = int(v);
      q.s = v - float(q.j);
      float wx[Taps], wy[Taps];
      weights(q.t, wx);
      weights(q.s, wy);
      const int at = pj * kTile + pi;
      for (std::size_t c = 0; c < n; ++c) {
        float value = 0.0f;
        for (int l = 0; l < Taps; ++l)
          for (int k = 0; k < Taps; ++k)
            value += wx[k] * wy[l] * float(element(g, n, c, q.i - kBefore + k, q.j - kBefore + l));
        plane.dst[c][at] = outB(value);
      }
    });
  }

  // Tiles sampled for their alpha (or at the border): a pixel whose taps
  // all lie inside the grid takes generalPixel's steps without its clamps,
  // coverage and accumulator vector, and with the alphas' weights formed
  // once per tile; every other pixel takes generalPixel itself. The
  // position, the weights, the sums and the quotients are generalPixel's,
  // in its order, so every stored value is the same. The bilinear sampling
  // takes four pixels of a row at a time (weightedLanes).
  void weightedTile(const Call& call, const PlaneCall<E>& plane, const TileSample& s, const Grid& g)
  {
    if (s.alphaRead) {
      tapAlphas.resize(alpha.size());
      Lanes::alphaWeights(alpha.data(), tapAlphas.data(), alpha.size(), float(kFull));
      weightedChannels<true>(call, plane, s, g);
    } else {
      weightedChannels<false>(call, plane, s, g);
    }
  }

  // The usual three colour channels with their count fixed, so that their
  // sums stay in registers; other counts as given.
  template<bool AlphaRead>
  void weightedChannels(const Call& call, const PlaneCall<E>& plane, const TileSample& s, const Grid& g)
  {
    if (plane.sources.size() == 3)
      weightedPixels<AlphaRead, 3>(call, plane, s, g);
    else
      weightedPixels<AlphaRead, 0>(call, plane, s, g);
  }

  template<bool AlphaRead, std::size_t Fixed>
  void weightedPixels(const Call& call, const PlaneCall<E>& plane, const TileSample& s, const Grid& g)
  {
    const std::size_t n = Fixed ? Fixed : plane.sources.size();
    const E* chans[kWeightedChannels] = {};
    if constexpr (!kCubic)
      for (std::size_t c = 0; c < n; ++c)
        chans[c] = channels[c].data();
    for (int y = s.part.top; y < s.part.bottom; ++y) {
      int x = s.part.left;
      if constexpr (!kCubic) {
        const LaneRow row(call, y);
        for (; x + 4 <= s.part.right; x += 4)
          if (!weightedLanes<AlphaRead, Fixed>(call, row, plane, s, g, chans, x, y))
            for (int k = 0; k < 4; ++k)
              weightedPixel<AlphaRead, Fixed>(call, plane, s, g, chans, x + k, y);
      }
      for (; x < s.part.right; ++x)
        weightedPixel<AlphaRead, Fixed>(call, plane, s, g, chans, x, y);
    }
  }

  // One pixel of weightedPixels, on its own.
  template<bool AlphaRead, std::size_t Fixed>
  void weightedPixel(const Call& call, const PlaneCall<E>& plane, const TileSample& s, const Grid& g,
                     const E* const* chans, int x, int y)
  {
    const std::size_t n = Fixed ? Fixed : plane.sources.size();
    const std::size_t stride = std::size_t(g.stride);
    const Orbel::Detail::PointT<double> p = call.map(x + 0.5, y + 0.5);
    Position q;
    if (!generalPosition(call, g, p, q))
      return;
    if (!interiorTaps(g, q)) {
      generalPixel(call, plane, s, g, x, y);
      return;
    }
    float wx[Taps], wy[Taps];
    weights(q.t, wx);
    weights(q.s, wy);
    // generalPixel's tap weights and their sum, in its order
    float wt[Taps * Taps];
    std::size_t tap[Taps * Taps];
    float sum = 0.0f;
    for (int l = 0; l < Taps; ++l)
      for (int k = 0; k < Taps; ++k) {
        const std::size_t t = std::size_t(q.j - kBefore + l) * stride + std::size_t(q.i - kBefore + k);
        float w = wx[k] * wy[l];
        if constexpr (AlphaRead)
          w = w * tapAlphas[t];
        sum += w;
        wt[l * Taps + k] = w;
        tap[l * Taps + k] = t;
      }
    const float A = AlphaRead ? sum : 1.0f;
    if (kCubic ? A < kWeightFloor : A <= kWeightFloor)
      return;
    // The coverage of an interior pixel is 1.
    const float a = kCubic ? std::min(1.0f, A) * 1.0f : 1.0f * A;
    float acc[kWeightedChannels];
    for (std::size_t c = 0; c < n; ++c) {
      float v = 0.0f;
      for (int m = 0; m < Taps * Taps; ++m)
        v += float(kCubic ? colour[tap[m] * n + c] : chans[c][tap[m]]) * wt[m];
      acc[c] = v;
    }
    store(plane, (y - s.part.top) * kTile + (x - s.part.left), n, acc, A, a);
  }

  // What weightedLanes' positions share along a row: the row's terms of
  // the transform, summed in DAffineTransform::map's order.
  struct LaneRow
  {
    LaneRow(const Call& call, int y)
    {
      const double yc = y + 0.5;
      projective = !call.t.isAffine();
      m11 = _mm_set1_pd(call.t.m11);
      m12 = _mm_set1_pd(call.t.m12);
      m13 = _mm_set1_pd(call.t.m13);
      m21y = _mm_set1_pd(call.t.m21 * yc);
      m22y = _mm_set1_pd(call.t.m22 * yc);
      m23y = _mm_set1_pd(call.t.m23 * yc);
      m31 = _mm_set1_pd(call.t.m31);
      m32 = _mm_set1_pd(call.t.m32);
      m33 = _mm_set1_pd(call.t.m33);
    }
    bool projective;
    __m128d m11, m12, m13, m21y, m22y, m23y, m31, m32, m33;
  };

  // Pixels x to x + 3 of row y as weightedPixel computes them, four lanes
  // at once. False, with nothing stored, when one of them is skipped or has
  // a tap outside the grid: those pixels take weightedPixel.
  template<bool AlphaRead, std::size_t Fixed>
  bool weightedLanes(const Call& call, const LaneRow& row, const PlaneCall<E>& plane, const TileSample& s,
                     const Grid& g, const E* const* chans, int x, int y)
  {
    const std::size_t n = Fixed ? Fixed : plane.sources.size();
    const int fx = call.scale.fx, fy = call.scale.fy;
    // generalPosition: the mapped centres, the skip test and the grid
    // position, in double until the conversion to single precision
    const __m128d xLow = _mm_set_pd(x + 1.5, x + 0.5), xHigh = _mm_set_pd(x + 3.5, x + 2.5);
    __m128d px[2], py[2];
    for (int h = 0; h < 2; ++h) {
      const __m128d xc = h ? xHigh : xLow;
      px[h] = _mm_add_pd(_mm_add_pd(_mm_mul_pd(row.m11, xc), row.m21y), row.m31);
      py[h] = _mm_add_pd(_mm_add_pd(_mm_mul_pd(row.m12, xc), row.m22y), row.m32);
      if (row.projective) {
        const __m128d w = _mm_add_pd(_mm_add_pd(_mm_mul_pd(row.m13, xc), row.m23y), row.m33);
        px[h] = _mm_div_pd(px[h], w);
        py[h] = _mm_div_pd(py[h], w);
      }
    }
    const __m128d right = _mm_set1_pd(double(call.sourceWidth) + fx);
    const __m128d bottom = _mm_set1_pd(double(call.sourceHeight) + fy);
    const __m128d left = _mm_set1_pd(-double(fx)), top = _mm_set1_pd(-double(fy));
    const __m128d half = _mm_set1_pd(0.5);
    __m128 uv[2];
    for (int h = 0; h < 2; ++h) {
      const __m128d inside = _mm_and_pd(_mm_and_pd(_mm_cmple_pd(px[h], right), _mm_cmple_pd(py[h], bottom)),
                                        _mm_and_pd(_mm_cmpge_pd(px[h], left), _mm_cmpge_pd(py[h], top)));
      if (_mm_movemask_pd(inside) != 3)
        return false;
      __m128d du = _mm_sub_pd(_mm_sub_pd(px[h], half), _mm_set1_pd(double(g.left)));
      __m128d dv = _mm_sub_pd(_mm_sub_pd(py[h], half), _mm_set1_pd(double(g.top)));
      if (fx != 1)
        du = _mm_div_pd(du, _mm_set1_pd(double(fx)));
      if (fy != 1)
        dv = _mm_div_pd(dv, _mm_set1_pd(double(fy)));
      // u of both pixels in lanes 0 and 1, v in lanes 2 and 3
      uv[h] = _mm_movelh_ps(_mm_cvtpd_ps(du), _mm_cvtpd_ps(dv));
    }
    const __m128 u = _mm_shuffle_ps(uv[0], uv[1], _MM_SHUFFLE(1, 0, 1, 0));
    const __m128 v = _mm_shuffle_ps(uv[0], uv[1], _MM_SHUFFLE(3, 2, 3, 2));
    // index and fraction: truncation, then one step down where the
    // fraction is negative (a fraction of -0 stays as it is)
    const __m128 one = _mm_set1_ps(1.0f), zero = _mm_setzero_ps();
    auto floorOf = [&](__m128 w, __m128i& index) {
      index = _mm_cvttps_epi32(w);
      const __m128 f = _mm_sub_ps(w, _mm_cvtepi32_ps(index));
      const __m128 down = _mm_cmplt_ps(f, zero);
      index = _mm_add_epi32(index, _mm_castps_si128(down));
      return _mm_or_ps(_mm_and_ps(down, _mm_add_ps(f, one)), _mm_andnot_ps(down, f));
    };
    __m128i i, j;
    const __m128 t = floorOf(u, i), sy = floorOf(v, j);
    // interior taps: 0 <= i < rw - 1 and 0 <= j < rh - 1
    const __m128i below = _mm_set1_epi32(-1);
    const __m128i interior =
      _mm_and_si128(_mm_and_si128(_mm_cmpgt_epi32(i, below), _mm_cmplt_epi32(i, _mm_set1_epi32(g.rw - 1))),
                    _mm_and_si128(_mm_cmpgt_epi32(j, below), _mm_cmplt_epi32(j, _mm_set1_epi32(g.rh - 1))));
    if (_mm_movemask_ps(_mm_castsi128_ps(interior)) != 15)
      return false;
    alignas(16) int is[4], js[4];
    _mm_store_si128(reinterpret_cast<__m128i*>(is), i);
    _mm_store_si128(reinterpret_cast<__m128i*>(js), j);
    int at[4], below1[4];
    for (int k = 0; k < 4; ++k) {
      at[k] = js[k] * g.stride + is[k];
      below1[k] = at[k] + g.stride;
    }
    // tap weights wx[k] * wy[l], times the taps' alphas, and their sum
    const __m128 omt = _mm_sub_ps(one, t), oms = _mm_sub_ps(one, sy);
    __m128 w00 = _mm_mul_ps(omt, oms), w10 = _mm_mul_ps(t, oms);
    __m128 w01 = _mm_mul_ps(omt, sy), w11 = _mm_mul_ps(t, sy);
    __m128 A = one;
    if constexpr (AlphaRead) {
      __m128 a00, a10, a01, a11;
      Lanes::pairs(tapAlphas.data(), at, a00, a10);
      Lanes::pairs(tapAlphas.data(), below1, a01, a11);
      w00 = _mm_mul_ps(w00, a00);
      w10 = _mm_mul_ps(w10, a10);
      w01 = _mm_mul_ps(w01, a01);
      w11 = _mm_mul_ps(w11, a11);
      A = _mm_add_ps(_mm_add_ps(_mm_add_ps(_mm_add_ps(zero, w00), w10), w01), w11);
    }
    // A pixel whose weights sum to at most the floor keeps its prefill.
    const int keep = _mm_movemask_ps(_mm_cmpnle_ps(A, _mm_set1_ps(kWeightFloor)));
    if (keep == 0)
      return true;
    const int at0 = (y - s.part.top) * kTile + (x - s.part.left);
    const float full = float(kFull);
    // a = c * A with coverage 1
    const __m128 a = _mm_mul_ps(one, A);
    if (plane.alphaDst)
      Lanes::store(plane.alphaDst + at0, _mm_mul_ps(a, _mm_set1_ps(full)), keep, full);
    for (std::size_t c = 0; c < n; ++c) {
      __m128 q00, q10, q01, q11;
      Lanes::pairs(chans[c], at, q00, q10);
      Lanes::pairs(chans[c], below1, q01, q11);
      __m128 acc = _mm_add_ps(zero, _mm_mul_ps(q00, w00));
      acc = _mm_add_ps(acc, _mm_mul_ps(q10, w10));
      acc = _mm_add_ps(acc, _mm_mul_ps(q01, w01));
      acc = _mm_add_ps(acc, _mm_mul_ps(q11, w11));
      __m128 r = _mm_div_ps(acc, A);
      if (!plane.alphaDst)
        r = _mm_add_ps(_mm_mul_ps(r, a), _mm_mul_ps(_mm_set1_ps(float(plane.background[c])), _mm_sub_ps(one, a)));
      Lanes::store(plane.dst[c] + at0, r, keep, full);
    }
    return true;
  }

  // The drawn channels weightedTile sums on the stack; planes with more
  // take generalPixel.
  static constexpr std::size_t kWeightedChannels = 16;

  bool clampFloat;
  E background{};                       // family A
  std::vector<E> colour;                // bicubic: the drawn channels interleaved
  std::vector<std::vector<E>> channels; // bilinear: one buffer per drawn channel
  std::vector<E> alpha;
  std::vector<BlockSum<E>> sums;
  std::vector<float> colourSums, alphaSums;
  std::vector<float> accumulators;
  std::vector<float> tapAlphas; // weightedTile: the alpha buffer's weights
};

// One channel or a plane's colour channels drawn through the filtered
// sampler with Taps x Taps taps (2 bilinear, 4 bicubic).
template<int Taps, class E>
bool renderFiltered(const DataChannel& source, DataChannel& destination, const Rect& sourceBounds, const Rect& rect,
                    const DAffineTransform& transform, BaseProgressData* progress, E background, bool clamp)
{
  FilterSampler<E, Taps> sampler(clamp);
  sampler.background = background;
  return renderChannel<E>(source, destination, sourceBounds, rect, transform, progress, background, sampler);
}

template<int Taps, class E>
bool drawFiltered(const PixelPlane& source, PixelPlane& destination, const Rect& rect,
                  const DAffineTransform& transform, BaseProgressData* progress, const E* background)
{
  FilterSampler<E, Taps> sampler(true);
  return drawPlane<E>(source, destination, rect, transform, progress, background, sampler);
}

} // namespace Orbel::Document::RenderFrame
