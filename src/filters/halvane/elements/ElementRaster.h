#pragma once
// What the element kinds share to rasterise: boxes mapped through an
// element's transform, the local point of a pixel, the aureole falloff and
// its reach, the screen union of overlapping primitives, the element random
// generator, the per-tile index of line primitives, and the transform steps
// that place an element.
//
// Points are mapped in double precision; everything per pixel after that is
// single precision.

#include "datastorage/CpuSimdLevel.h"
#include "filters/halvane/elements/ElementBlend.h"
#include "filters/halvane/elements/ElementFrame.h"
#include "worker/DAffineTransform.h"
#include "worker/RectT.h"

#include <emmintrin.h>

#include <cmath>
#include <cstdint>
#include <initializer_list>
#include <limits>
#include <set>
#include <vector>

namespace Orbel::Document::Filters::ns_Halvane {

constexpr double kDegreesToRadians = 0.017453292519943295;

// A falloff or union value below this is not blended.
constexpr float kMinContribution = 1e-4f;

// v truncated toward zero and saturated to int; NaN gives 0.
inline int TruncToInt(double v) {
  if (std::isnan(v))
    return 0;
  if (v >= 2147483647.0)
    return std::numeric_limits<int>::max();
  if (v <= -2147483648.0)
    return std::numeric_limits<int>::min();
  return static_cast<int>(v);
}

// A box built and grown in double precision, narrowed to a BoxF at the end.
// The max side always gets 1e-5 beyond the points, so a box of one point or
// of a line is never empty.
struct BoxD {
  double minX = 0.0;
  double minY = 0.0;
  double maxX = 0.0;
  double maxY = 0.0;

  // Where a and b coincide in an axis, b is first raised by 1e-5.
  static BoxD ofPoints(Orbel::Detail::PointT<double> a, Orbel::Detail::PointT<double> b);
  bool isEmpty() const { return minX >= maxX || minY >= maxY; }
  void grow(Orbel::Detail::PointT<double> p);
  BoxF toBoxF() const;
};

// The box of r's four corners (right and bottom as stored) mapped through t.
BoxF MapRectBounds(Orbel::Detail::RectT<int> r, const DAffineTransform& t);

// The local point of pixel (x, y): no half-pixel offset; float, then double,
// mapped, then back to float. Inline: every render function calls it per
// pixel.
inline Orbel::Detail::PointT<float> LocalPoint(const DAffineTransform& toLocal, int x, int y) {
  const Orbel::Detail::PointT<double> p =
      toLocal.map(static_cast<double>(static_cast<float>(x)), static_cast<double>(static_cast<float>(y)));
  return {static_cast<float>(p.x), static_cast<float>(p.y)};
}

// The tile walk of the render functions: rows top to bottom, each left to
// right. `light(u, v, x)` gets the pixel's local point and returns whether
// the element lights the pixel, with intensity x; such a pixel gets one call
// of the frame's blend function, a row's pixels blended together after
// their intensities (light never reads the tile buffers). True when a
// pixel was blended.
template <class Light>
bool WalkTile(const Orbel::Detail::RectT<int>& tileRect, ElementRenderContext* ctx, Light light) {
  const ElementFrame& f = *ctx->frame;
  return WithBlend(f.blendFn, [&](auto blend) {
    bool drew = false;
    float xs[kElementTileSize];
    int32_t lit[kElementTileSize];
    const int width = tileRect.right - tileRect.left;
    for (int y = tileRect.top; y < tileRect.bottom; ++y) {
      int32_t any = 0;
      for (int i = 0; i < width; ++i) {
        const Orbel::Detail::PointT<float> p = LocalPoint(f.toLocal, tileRect.left + i, y);
        lit[i] = light(p.x, p.y, xs[i]) ? -1 : 0;
        if (lit[i] == 0)
          xs[i] = 0.0f; // a group's unlit lanes are computed too
        any |= lit[i];
      }
      if (any == 0)
        continue;
      blend.run(ctx, (y - tileRect.top) * kElementTileSize, width, false, xs, lit);
      drew = true;
    }
    return drew;
  });
}

// LocalPoint's operations on four pixels of a row at once, for an affine
// transform: pixel to float to double, mapped, to float.
class LocalPoints4 {
public:
  explicit LocalPoints4(const DAffineTransform& T)
      : m11(_mm_set1_pd(T.m11)), m21(_mm_set1_pd(T.m21)), m31(_mm_set1_pd(T.m31)), m12(_mm_set1_pd(T.m12)),
        m22(_mm_set1_pd(T.m22)), m32(_mm_set1_pd(T.m32)) {}

  void startRow(int y) {
    const __m128d Y = _mm_set1_pd(static_cast<double>(static_cast<float>(y)));
    uy = _mm_mul_pd(m21, Y);
    vy = _mm_mul_pd(m22, Y);
  }
  // The local points of pixels x to x + 3 of the row.
  void map(int x, __m128& u, __m128& v) const {
    const __m128 X = _mm_cvtepi32_ps(_mm_setr_epi32(x, x + 1, x + 2, x + 3));
    const __m128d X01 = _mm_cvtps_pd(X), X23 = _mm_cvtps_pd(_mm_movehl_ps(X, X));
    u = _mm_movelh_ps(_mm_cvtpd_ps(_mm_add_pd(_mm_add_pd(_mm_mul_pd(m11, X01), uy), m31)),
                      _mm_cvtpd_ps(_mm_add_pd(_mm_add_pd(_mm_mul_pd(m11, X23), uy), m31)));
    v = _mm_movelh_ps(_mm_cvtpd_ps(_mm_add_pd(_mm_add_pd(_mm_mul_pd(m12, X01), vy), m32)),
                      _mm_cvtpd_ps(_mm_add_pd(_mm_add_pd(_mm_mul_pd(m12, X23), vy), m32)));
  }

private:
  __m128d m11, m21, m31, m12, m22, m32;
  __m128d uy = _mm_setzero_pd(), vy = _mm_setzero_pd();
};

// Blends one row of a tile whose intensities and lit lanes came in groups
// of four, in one run; false, and nothing blended, when no pixel of the row
// itself is lit (lanes past the row do not count: run() takes width pixels).
template <class Blend>
bool BlendLitRow(Blend& blend, ElementRenderContext* ctx, int row, int width, const float* xs, const int32_t* lit) {
  bool rowLit = false;
  for (int i = 0; i < width && !rowLit; ++i)
    rowLit = lit[i] != 0;
  if (!rowLit)
    return false;
  blend.run(ctx, row * kElementTileSize, width, false, xs, lit);
  return true;
}

// WalkTile with four pixels of a row lit together where the transform is
// affine and SSE2 is not switched off: light4(u, v, x) takes four local
// points (LocalPoint's operations on each) and returns the lit lanes as a
// mask, with their intensities in x, each lane's the bits light gives that
// pixel. Otherwise WalkTile with light.
template <class Light, class Light4>
bool WalkTileGroups(const Orbel::Detail::RectT<int>& tileRect, ElementRenderContext* ctx, Light light,
                    Light4 light4) {
  const ElementFrame& f = *ctx->frame;
  if (!f.toLocal.isAffine() || DataStorage::cpuSimdLevel() == 0)
    return WalkTile(tileRect, ctx, light);
  return WithBlend(f.blendFn, [&](auto blend) {
    bool drew = false;
    // A row's last group may reach three lanes past it.
    alignas(16) float xs[kElementTileSize + 4];
    alignas(16) int32_t lit[kElementTileSize + 4];
    const int width = tileRect.right - tileRect.left;
    LocalPoints4 points(f.toLocal);
    for (int y = tileRect.top; y < tileRect.bottom; ++y) {
      points.startRow(y);
      int any = 0;
      for (int i = 0; i < width; i += 4) {
        __m128 u, v, x;
        points.map(tileRect.left + i, u, v);
        const __m128 on = light4(u, v, x);
        _mm_store_ps(xs + i, _mm_and_ps(on, x)); // unlit lanes 0, as WalkTile leaves them
        _mm_store_si128(reinterpret_cast<__m128i*>(lit + i), _mm_castps_si128(on));
        any |= _mm_movemask_ps(on);
      }
      if (any != 0 && BlendLitRow(blend, ctx, y - tileRect.top, width, xs, lit))
        drew = true;
    }
    return drew;
  });
}

// The walk of the kinds whose pixels lie within a distance of their local
// origin: rows top to bottom, each left to right, visit(x, y, q) with the
// pixel's local point q, as LocalPoint gives it. Where the transform is
// affine and SSE2 is on, four pixels of a row are mapped together with
// LocalPoint's operations, and pixels whose squared distance q.x^2 + q.y^2
// is not below limit2 are left out before visit is called (visit makes its
// own test; limit2 only needs to keep every pixel that test keeps).
template <class Visit>
void WalkWithin(const Orbel::Detail::RectT<int>& tileRect, const DAffineTransform& T, float limit2,
                Visit visit) {
  if (!T.isAffine() || DataStorage::cpuSimdLevel() == 0) {
    for (int y = tileRect.top; y < tileRect.bottom; ++y)
      for (int x = tileRect.left; x < tileRect.right; ++x)
        visit(x, y, LocalPoint(T, x, y));
    return;
  }
  LocalPoints4 points(T);
  const __m128 limit = _mm_set1_ps(limit2);
  for (int y = tileRect.top; y < tileRect.bottom; ++y) {
    points.startRow(y);
    for (int x = tileRect.left; x < tileRect.right; x += 4) {
      __m128 u, v;
      points.map(x, u, v);
      const __m128 d2 = _mm_add_ps(_mm_mul_ps(u, u), _mm_mul_ps(v, v));
      int mask = _mm_movemask_ps(_mm_cmplt_ps(d2, limit));
      if (mask == 0)
        continue;
      alignas(16) float us[4], vs[4];
      _mm_store_ps(us, u);
      _mm_store_ps(vs, v);
      const int lanes = tileRect.right - x < 4 ? tileRect.right - x : 4;
      for (int i = 0; i < lanes; ++i)
        if (mask & (1 << i))
          visit(x + i, y, Orbel::Detail::PointT<float>(us[i], vs[i]));
    }
  }
}

// The exponent of the aureole falloff, decided once per render: powers
// within 0.001 of a positive integer n are taken by multiplication.
struct AureolePower {
  float p = 0.0f;
  int n = 0;    // >= 1 for the integer path, 0 for powf
  int half = 0; // >= 1 when p is exactly half + 1/2

  explicit AureolePower(double power);
  bool isInteger() const { return n >= 1; }
  // t^p: square-and-multiply on the integer path, powf otherwise.
  float raise(float t) const {
    if (!isInteger())
      return powf(t, p);
    return integerPower(t, n);
  }
  // t^p for the falloff: as raise, except that a power of n + 1/2 (the
  // usual 1.5 and 2.5) is t^n sqrt(t), within two ulps of powf and several
  // times cheaper.
  float raiseForFalloff(float t) const {
    if (half >= 1)
      return integerPower(t, half) * std::sqrt(t);
    return raise(t);
  }
  // A t beyond which exp(-t^p) lies well below the cut (t^p above ln 1e4
  // + 1, a factor e below it, where the few ulps of the power and the
  // exponential cannot bring it back): a distance test there can skip the
  // falloff without changing a pixel.
  // Infinite when the falloff never drops (p not above 0).
  float farBeyondCut() const;

  // raise of four values, lane by lane the same steps.
  __m128 raise4(__m128 t) const { return isInteger() ? integerPower4(t, n) : powf4(t, p); }
  // raiseForFalloff's power where it is whole or n + 1/2, four lanes, each
  // by the scalar's steps (the same bits).
  bool byMultiplication() const { return half >= 1 || isInteger(); }
  __m128 raiseByMultiplication4(__m128 t) const {
    return half >= 1 ? _mm_mul_ps(integerPower4(t, half), _mm_sqrt_ps(t)) : integerPower4(t, n);
  }

  static float integerPower(float t, int k) {
    float tp = 1.0f;
    for (; k > 0; k /= 2) {
      if (k & 1)
        tp *= t;
      t *= t;
    }
    return tp;
  }
  // integerPower of four values, lane by lane the same steps.
  static __m128 integerPower4(__m128 t, int k) {
    __m128 tp = _mm_set1_ps(1.0f);
    for (; k > 0; k /= 2) {
      if (k & 1)
        tp = _mm_mul_ps(tp, t);
      t = _mm_mul_ps(t, t);
    }
    return tp;
  }
  // powf of four values at one exponent, lane by lane.
  static __m128 powf4(__m128 t, float e) {
    alignas(16) float lanes[4];
    _mm_store_ps(lanes, t);
    for (float& l : lanes)
      l = powf(l, e);
    return _mm_load_ps(lanes);
  }
};

// t^e for the lens profiles, whose exponents come from whole-numbered
// settings: a whole e from 1 to 64 by square-and-multiply (a few ulps from
// powf, several times cheaper), any other e by powf.
inline float LensPower(float t, float e) {
  if (e >= 1.0f && e <= 64.0f && e == std::floor(e))
    return AureolePower::integerPower(t, static_cast<int>(e));
  return powf(t, e);
}

// LensPower of four values at one exponent, lane by lane the same steps.
inline __m128 LensPower4(__m128 t, float e) {
  if (e >= 1.0f && e <= 64.0f && e == std::floor(e))
    return AureolePower::integerPower4(t, static_cast<int>(e));
  return AureolePower::powf4(t, e);
}

// The lens kinds' edge curve scale (e1 t^e - e t^e1) rises from 0 at t = 0
// to scale at t = 1. A t at or below which it lies below half the cut
// (kMinContribution / 2), so that no rounding of the float curve brings a
// pixel there back above the cut: the pixels beyond that distance can be
// left out of a walk without changing one. 0 when e is not a positive
// finite number (nothing is left out). Remembered per thread for the last
// exponent and scale asked for.
float LensEdgeCut(float e, float scale);

// exp(-t^p), the power taken as raiseForFalloff does.
inline float AureoleFalloff(float t, const AureolePower& power) { return expf(-power.raiseForFalloff(t)); }

// True when a falloff value is strong enough to be drawn (NaN is not).
inline bool FalloffDraws(float value) { return value >= kMinContribution; }

// How far beyond its core an aureole of width S is evaluated: whole steps of
// S until the falloff drops below the cut or the element's extent in
// localBounds is covered. 0 when S is not positive.
float AureoleReach(const BoxF& localBounds, float S, const AureolePower& power);

// True when box lies outside the square [-R, R] x [-R, R].
inline bool BoxOutsideSquare(const BoxF& box, float R) {
  return box.minX >= R || -R >= box.maxX || box.minY >= R || -R >= box.maxY;
}

// Screen union of one more contribution q (clamped to 0..1) into acc.
inline float ScreenUnion(float acc, float q) {
  q = q < 0.0f ? 0.0f : (q > 1.0f ? 1.0f : q);
  return (1.0f - q) * acc + q;
}

// The random generator of the kinds with a "Seed". Presets store the seed,
// so every draw (also those a setting ignores) is part of an effect's look.
class ElementRng {
public:
  explicit ElementRng(uint32_t state) : state_(state) {}

  // Seeded with the element's "Seed" plus the kind code plus 2.
  static ElementRng forKind(int seed, int kindCode) {
    return ElementRng(static_cast<uint32_t>(seed) + static_cast<uint32_t>(kindCode) + 2u);
  }

  // 0..32767.
  int next() {
    state_ = state_ * 214013u + 2531011u;
    return static_cast<int>((state_ >> 16) & 0x7fffu);
  }
  uint32_t state() const { return state_; }

private:
  uint32_t state_;
};

// Per 64 x 64 tile of the image, row-major, the ascending indices of the
// primitives that may reach it.
using SegmentTileGrid = std::vector<std::set<int>>;

// Tiles along an image extent: (extent + 63) / 64.
inline int SegmentTileCount(int extent) { return (extent + 63) / 64; }

// Adds index to every tile of the grid (tilesX x tilesY) that the segment
// from a to b (image pixels) may cross. A segment with a NaN coordinate
// marks nothing.
void MarkSegmentTiles(int index, Orbel::Detail::PointT<float> a, Orbel::Detail::PointT<float> b,
                      SegmentTileGrid& grid, int tilesX, int tilesY);

// A band that a preparation marks with lines a few pixels apart grows with
// the element's scale while the image does not: at a huge scale millions of
// lines lie beyond the image. Past kWideMarkExtent (in tile widths of the
// larger image side, from the grid) a band is marked by its outline
// instead, which costs what the image's tiles cost.
constexpr double kWideMarkExtent = 4.0;
// Whether a band with these corners (image pixels) reaches past that
// extent, or has a coordinate that is not finite.
bool IsWideBand(std::initializer_list<Orbel::Detail::PointT<double>> corners, int tilesX, int tilesY);
// Adds index to every tile of the grid that the convex hull of the corners
// (image pixels, double precision) reaches, each tile widened by a pixel.
// Corners with a NaN mark nothing.
void MarkHullTiles(int index, std::initializer_list<Orbel::Detail::PointT<double>> corners, SegmentTileGrid& grid,
                   int tilesX, int tilesY);

namespace MarkDetail {
// Tests: every band marked with its lines as at a visible size (the
// reference of the outline at sizes where the lines finish), or every
// primitive marked on every tile (what each pixel's own formula gives when
// no tile is passed over).
void setLinesForced(bool forced);
bool linesForced();
void setEveryTileMarkedForced(bool forced);
} // namespace MarkDetail

// The set of the tile that holds the tile rectangle's top-left pixel, on
// the grid of an image `imageWidth` wide; null when the grid has no such
// entry or the set is empty (nothing can reach the tile).
const std::set<int>* SegmentTilesAt(const SegmentTileGrid& grid, int imageWidth,
                                    const Orbel::Detail::RectT<int>& tileRect);

// a x b: the transform that applies a, then b (row vectors).
DAffineTransform MultiplyTransforms(const DAffineTransform& a, const DAffineTransform& b);

// The inverse by the adjugate and the determinant; a singular matrix gives
// infinite or NaN entries.
DAffineTransform InvertTransform(const DAffineTransform& m);

// The element's frame back to image pixels, for the preparation functions.
inline DAffineTransform toImage(const DAffineTransform& toLocal) { return InvertTransform(toLocal); }

// A local point mapped to image pixels (or back) in double precision, kept
// as a float pair: how the preparation functions place their primitives.
inline Orbel::Detail::PointT<float> MapPointF(const DAffineTransform& t, Orbel::Detail::PointT<float> p) {
  const Orbel::Detail::PointT<double> q = t.map(static_cast<double>(p.x), static_cast<double>(p.y));
  return {static_cast<float>(q.x), static_cast<float>(q.y)};
}

// The placement steps: m becomes X x m, so X acts on a point before m.
void PrependTranslate(DAffineTransform& m, double dx, double dy);
void PrependRotate(DAffineTransform& m, double degrees);
void PrependScale(DAffineTransform& m, double sx, double sy);

// The transform that places a local point of an element centred at
// (cx, cy): the element's scale and angle, then the effect's scale and
// angle, then the move to the centre. The lens kinds use it with their
// own centres.
DAffineTransform ElementPlacement(double cx, double cy, double rootAngle, double rootScaleX,
                                  double rootScaleY, double angle, double scaleX, double scaleY);

} // namespace Orbel::Document::Filters::ns_Halvane
