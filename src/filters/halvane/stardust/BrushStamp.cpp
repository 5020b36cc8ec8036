#include "filters/halvane/stardust/BrushStamp.h"

#include "datastorage/CpuSimdLevel.h"
#include "datastorage/DataChannel.h"
#include "datastorage/simd/LaneArith.h"
#include "filters/halvane/stardust/StarDustFields.h"

#include <emmintrin.h>

#include <algorithm>
#include <cmath>
#include <cstring>

namespace Orbel::Document::Filters::ns_Halvane {

namespace {

using Rect = Orbel::Detail::RectT<int>;
using DataStorage::DataChannel;

constexpr int kWeightOne = 10000; // placement weights are in 1/10000

// trunc(v) kept in the int range (NaN gives 0): radii and positions come
// from pen events and settings.
int saturatingTrunc(double v) {
  if (!(v == v))
    return 0;
  if (v >= 2147483647.0)
    return 2147483647;
  if (v <= -2147483648.0)
    return -2147483647 - 1;
  return static_cast<int>(v);
}

// Rounded half away from zero.
int roundHalfAway(float v) {
  return saturatingTrunc(v < 0.0f ? double(v) - 0.5 : double(v) + 0.5);
}

// The radial profile: 1 in the core, 1 - 3t^2 + 2t^3 across the falloff.
double profile(double d, double core, double width) {
  if (d <= core)
    return 1.0;
  if (!(width > 0.0))
    return 0.0;
  const double t = (d - core) / width;
  return 1.0 - 3.0 * t * t + 2.0 * t * t * t;
}

bool oneSign(float a, float b) {
  return (a > 0.0f && b > 0.0f) || (a < 0.0f && b < 0.0f);
}

} // namespace

void BuildDabKernel(BrushStamp& stamp, float innerRadius, float outerRadius) {
  stamp.innerRadius = innerRadius;
  stamp.outerRadius = outerRadius;

  const float R = outerRadius;
  const float w0 = R - innerRadius;
  float w = (w0 >= 2.0f || R < 10.0f) ? w0 : 2.0f;
  if (w < 1.0f)
    w = std::min(R, 1.0f);
  const double width = w;
  const double core = double(R - w);
  const double margin = (R >= 1.0f && w0 <= 10.0f) ? 0.71 : 0.0;
  const double radius = R;

  const int n = std::max(roundHalfAway(2.0f * R) + 4, 0);
  stamp.kernelWidth = n;
  stamp.kernelHeight = n;
  stamp.kernel.assign(size_t(n) * size_t(n), 0);

  const double centre = n / 2.0;
  auto value = [&](int row, int col) {
    const double px = col + 0.5 - centre;
    const double py = row + 0.5 - centre;
    const double d = std::sqrt(px * px + py * py);
    double v;
    if (d > radius + margin) {
      return uint16_t(0);
    } else if (d <= radius - margin) {
      v = profile(d, core, width);
    } else {
      // The edge band: the mean over 9 x 9 sub-points, those at R or beyond
      // counting as 0.
      double sum = 0.0;
      for (int l = 0; l < 9; ++l) {
        const double sy = row + (l + 0.5) / 9.0 - centre;
        for (int k = 0; k < 9; ++k) {
          const double sx = col + (k + 0.5) / 9.0 - centre;
          const double ds = std::sqrt(sx * sx + sy * sy);
          if (ds < radius)
            sum += profile(ds, core, width);
        }
      }
      v = sum / 81.0;
    }
    const double code = v * 65535.0 + 0.5;
    return uint16_t(code <= 0.0 ? 0 : code >= 65535.0 ? 65535 : int(code));
  };

  // Large kernels: the lower half is the upper half turned by 180 degrees.
  const bool mirror = R > 32.0f;
  const int computedRows = mirror ? (n + 1) / 2 : n;
  for (int row = 0; row < computedRows; ++row)
    for (int col = 0; col < n; ++col)
      stamp.kernel[size_t(row) * n + col] = value(row, col);
  if (mirror) {
    for (int k = 0; k < n / 2; ++k) {
      const uint16_t* src = stamp.kernel.data() + size_t(k) * n;
      uint16_t* dst = stamp.kernel.data() + size_t(n - 1 - k) * n;
      std::reverse_copy(src, src + n, dst);
    }
  }
}

namespace {

// x / 10000 for 32-bit lanes below 2^30: (x * 3518437209) >> 45 (exact in
// that range).
inline __m128i dividedBy10000(__m128i x) {
  const __m128i m = _mm_set1_epi32(int(3518437209u));
  const __m128i even = _mm_srli_epi64(_mm_mul_epu32(x, m), 45);
  const __m128i odd = _mm_srli_epi64(_mm_mul_epu32(_mm_srli_epi64(x, 32), m), 45);
  return _mm_or_si128(even, _mm_slli_epi64(odd, 32));
}

// Eight coverage elements where the sample and its neighbour lie inside
// both kernel rows: the scalar loop's sum, S = sum / 10000 and
// V + S - V S / 65535 (V S / 65535 as (x + (x >> 16) + 1) >> 16, exact for
// x up to 65535^2). A full element or a zero S gives V back, so all eight
// are written; the result has a bit pair set for each element that changed
// by the scalar loop's test (V not full, S not zero).
inline int stampEight(uint16_t* e, const uint16_t* a0, const uint16_t* b0, const uint16_t* a1, const uint16_t* b1,
                      __m128i w00, __m128i w01, __m128i w10, __m128i w11) {
  const auto load = [](const uint16_t* p) { return _mm_loadu_si128(reinterpret_cast<const __m128i*>(p)); };
  const __m128i k00 = load(a0), k01 = load(b0), k10 = load(a1), k11 = load(b1);
  __m128i p00Lo, p00Hi, p01Lo, p01Hi, p10Lo, p10Hi, p11Lo, p11Hi;
  DataStorage::Simd::mulWide(k00, w00, p00Lo, p00Hi);
  DataStorage::Simd::mulWide(k01, w01, p01Lo, p01Hi);
  DataStorage::Simd::mulWide(k10, w10, p10Lo, p10Hi);
  DataStorage::Simd::mulWide(k11, w11, p11Lo, p11Hi);
  const __m128i rounding = _mm_set1_epi32(5000);
  const __m128i sumLo = _mm_add_epi32(_mm_add_epi32(rounding, _mm_add_epi32(p00Lo, p01Lo)), _mm_add_epi32(p10Lo, p11Lo));
  const __m128i sumHi = _mm_add_epi32(_mm_add_epi32(rounding, _mm_add_epi32(p00Hi, p01Hi)), _mm_add_epi32(p10Hi, p11Hi));
  const __m128i sLo = dividedBy10000(sumLo), sHi = dividedBy10000(sumHi);
  const __m128i S = DataStorage::Simd::packLow16(sLo, sHi);
  const __m128i V = load(e);
  const __m128i zero = _mm_setzero_si128();
  const auto screen = [&](__m128i v, __m128i s, __m128i x) {
    const __m128i q = _mm_srli_epi32(_mm_add_epi32(_mm_add_epi32(x, _mm_srli_epi32(x, 16)), _mm_set1_epi32(1)), 16);
    return _mm_sub_epi32(_mm_add_epi32(v, s), q);
  };
  __m128i vsLo, vsHi;
  DataStorage::Simd::mulWide(V, S, vsLo, vsHi);
  const __m128i outLo = screen(_mm_unpacklo_epi16(V, zero), sLo, vsLo);
  const __m128i outHi = screen(_mm_unpackhi_epi16(V, zero), sHi, vsHi);
  _mm_storeu_si128(reinterpret_cast<__m128i*>(e), DataStorage::Simd::packLow16(outLo, outHi));
  const __m128i same = _mm_or_si128(_mm_cmpeq_epi16(V, _mm_set1_epi16(-1)), _mm_cmpeq_epi16(S, zero));
  return ~_mm_movemask_epi8(same) & 0xffff;
}

} // namespace

void StampMaskDab(StarDustFields& filter, DataChannel& channel, float x, float y, float radius, float hardness) {
  // The dab rectangle, clipped to the channel.
  const int n = roundHalfAway(2.0f * radius);
  const int left = saturatingTrunc(x - radius);
  const int top = saturatingTrunc(y - radius);
  const Rect dab(left, top, int(std::min<long long>(2147483647LL, (long long)left + n + 1)),
                 int(std::min<long long>(2147483647LL, (long long)top + n + 1)));
  const Rect area = dab.intersected(Rect(0, 0, channel.width(), channel.height()));
  if (area.isEmpty())
    return;

  BrushStamp& s = filter.brushStamp;
  const float inner = hardness * radius;
  if (inner != s.innerRadius || radius != s.outerRadius)
    BuildDabKernel(s, inner, radius);

  // Placement: the anchor pixel, the neighbour used by the interpolation and
  // the sub-pixel offset in 1/10000.
  auto place = [](float centre, int size, int32_t& anchor, int32_t& step) {
    anchor = saturatingTrunc(std::floor(centre));
    float f = centre - float(anchor);
    if (size % 2 == 0) {
      if (f >= 0.5f) {
        anchor += 1;
        f -= 1.0f;
      }
    } else {
      f -= 0.5f;
    }
    step = f < 0.0f ? 1 : -1;
    return saturatingTrunc(std::fabs(f) * 10000.0f + 0.5f);
  };
  const int E = place(x, s.kernelWidth, s.anchorX, s.stepX);
  const int F = place(y, s.kernelHeight, s.anchorY, s.stepY);
  s.w00 = (kWeightOne - E) * (kWeightOne - F) / kWeightOne;
  s.w01 = E * (kWeightOne - F) / kWeightOne;
  s.w10 = (kWeightOne - E) * F / kWeightOne;
  s.w11 = E * F / kWeightOne;

  const int kw = s.kernelWidth;
  const int kh = s.kernelHeight;
  const uint16_t* kernel = s.kernel.data();
  // Image pixel X reads kernel column X + colBase and its neighbour at
  // stepX (likewise rows); a read outside the kernel counts 0.
  const long long rowBase = (long long)kh / 2 - s.anchorY;
  const long long colBase = (long long)kw / 2 - s.anchorX;
  const uint32_t w00 = uint32_t(s.w00), w01 = uint32_t(s.w01), w10 = uint32_t(s.w10), w11 = uint32_t(s.w11);
  auto kernelRow = [&](long long row) -> const uint16_t* {
    return row >= 0 && row < kh ? kernel + row * kw : nullptr;
  };
  // Columns X whose sample can be non-zero: X + colBase within [-1, kw].
  const long long sampleLeft = -1 - colBase;
  const long long sampleRight = (long long)kw + 1 - colBase;

  // Columns X whose sample and neighbour both lie in the kernel: X +
  // colBase and X + colBase + stepX within [0, kw).
  const long long innerLeft = std::max(0LL, -(long long)s.stepX) - colBase;
  const long long innerRight = std::min((long long)kw, (long long)kw - s.stepX) - colBase;
  const bool vectorRows = !DataStorage::isScalarPathForced();
  const __m128i w00v = _mm_set1_epi16(std::int16_t(w00)), w01v = _mm_set1_epi16(std::int16_t(w01));
  const __m128i w10v = _mm_set1_epi16(std::int16_t(w10)), w11v = _mm_set1_epi16(std::int16_t(w11));

  const float r2 = radius * radius;
  const float a = inner;
  const float core2 = (a - 1.0f) * (a - 1.0f);
  const uint16_t full = 65535;

  int minX = 0, minY = 0, maxX = -1, maxY = -1;
  bool changed = false;
  auto join = [&](const Rect& r) {
    if (!changed) {
      minX = r.left;
      minY = r.top;
      maxX = r.right - 1;
      maxY = r.bottom - 1;
      changed = true;
      return;
    }
    minX = std::min(minX, r.left);
    minY = std::min(minY, r.top);
    maxX = std::max(maxX, r.right - 1);
    maxY = std::max(maxY, r.bottom - 1);
  };

  DataChannel::TileReadWrite cursor(&channel, -1, DataChannel::QuickTest);
  const int tx0 = area.left >> DataChannel::TileShift;
  const int tx1 = (area.right - 1) >> DataChannel::TileShift;
  const int ty0 = area.top >> DataChannel::TileShift;
  const int ty1 = (area.bottom - 1) >> DataChannel::TileShift;
  for (int ty = ty0; ty <= ty1; ++ty) {
    for (int tx = tx0; tx <= tx1; ++tx) {
      const int tile = channel.tileNumber(tx, ty);
      const Rect p = area.intersected(Rect(tx * DataChannel::TileSize, ty * DataChannel::TileSize,
                                           (tx + 1) * DataChannel::TileSize, (ty + 1) * DataChannel::TileSize));
      const float dx0 = float(p.left) - x, dx1 = float(p.right) - x;
      const float dy0 = float(p.top) - y, dy1 = float(p.bottom) - y;
      const float c00 = dx0 * dx0 + dy0 * dy0, c10 = dx1 * dx1 + dy0 * dy0;
      const float c01 = dx0 * dx0 + dy1 * dy1, c11 = dx1 * dx1 + dy1 * dy1;
      // A piece that lies in one quadrant around the centre, or wholly
      // beside or above it, with every corner outside the circle cannot
      // touch it.
      if (c00 > r2 && c10 > r2 && c01 > r2 && c11 > r2 &&
          ((oneSign(dx0, dx1) && oneSign(dy0, dy1)) ||
           (oneSign(dx0, dx1) && dx0 * dx0 > r2 && dx1 * dx1 > r2) ||
           (oneSign(dy0, dy1) && dy0 * dy0 > r2 && dy1 * dy1 > r2)))
        continue;

      if (channel.isTileUniform(tile)) {
        uint16_t v = 0;
        channel.tileUniformValue(tile, &v);
        if (v == full)
          continue;
        // Inside the solid core of a large dab: the shared full tile.
        if (a > 32.0f && c00 < core2 && c10 < core2 && c01 < core2 && c11 < core2) {
          channel.setTileUniform(tile, &full);
          join(p);
          continue;
        }
      }

      cursor.switchTo(tile);
      uint16_t* data = reinterpret_cast<uint16_t*>(cursor.data());
      const int xBegin = int(std::max<long long>(p.left, sampleLeft));
      const int xEnd = int(std::min<long long>(p.right, sampleRight));
      for (int Y = p.top; Y < p.bottom; ++Y) {
        const uint16_t* k0 = kernelRow(Y + rowBase);
        const uint16_t* k1 = kernelRow(Y + rowBase + s.stepY);
        if (!k0 && !k1)
          continue;
        uint16_t* line = data + ((Y & (DataChannel::TileSize - 1)) << DataChannel::TileShift);
        int rowMin = 0, rowMax = -1;
        const auto stampOne = [&](int X) {
          uint16_t& e = line[X & (DataChannel::TileSize - 1)];
          const uint32_t V = e;
          if (V == full)
            return;
          const long long col = X + colBase;
          const long long col2 = col + s.stepX;
          const bool in1 = col >= 0 && col < kw;
          const bool in2 = col2 >= 0 && col2 < kw;
          uint32_t sum = 5000u;
          if (k0)
            sum += (in1 ? k0[col] * w00 : 0u) + (in2 ? k0[col2] * w01 : 0u);
          if (k1)
            sum += (in1 ? k1[col] * w10 : 0u) + (in2 ? k1[col2] * w11 : 0u);
          const uint32_t S = sum / uint32_t(kWeightOne);
          if (S == 0)
            return;
          e = uint16_t(V + S - V * S / 65535u);
          if (rowMax < 0)
            rowMin = X;
          rowMax = X;
        };
        int X = xBegin;
        if (k0 && k1 && vectorRows) {
          // Eight at a time where both samples of every element lie inside
          // the kernel; the edges one at a time.
          const int innerEnd = int(std::max<long long>(xBegin, std::min<long long>(xEnd, innerRight)));
          for (const int innerBegin = int(std::min<long long>(innerEnd, std::max<long long>(xBegin, innerLeft)));
               X < innerBegin; ++X)
            stampOne(X);
          for (; X + 8 <= innerEnd; X += 8) {
            const long long col = X + colBase;
            const int changedLanes =
              stampEight(line + (X & (DataChannel::TileSize - 1)), k0 + col, k0 + col + s.stepX, k1 + col,
                         k1 + col + s.stepX, w00v, w01v, w10v, w11v);
            if (changedLanes != 0) {
              if (rowMax < 0)
                rowMin = X + __builtin_ctz(unsigned(changedLanes)) / 2;
              rowMax = X + (31 - __builtin_clz(unsigned(changedLanes))) / 2;
            }
          }
        }
        for (; X < xEnd; ++X)
          stampOne(X);
        if (rowMax >= 0)
          join(Rect(rowMin, Y, rowMax + 1, Y + 1));
      }
    }
  }
  cursor.finish();

  if (!changed)
    return;
  const Rect exact(minX, minY, maxX + 1, maxY + 1);
  const Rect widened(exact.left & ~63, exact.top & ~63, (exact.right + 63) & ~63, (exact.bottom + 63) & ~63);
  filter.strokeRegion.add(widened.intersected(area));
  filter.strokeBounds = filter.strokeBounds.isEmpty() ? exact : filter.strokeBounds.bounding(exact);
}

} // namespace Orbel::Document::Filters::ns_Halvane
