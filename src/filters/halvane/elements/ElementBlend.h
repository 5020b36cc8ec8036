#pragma once
// The element blend functions: colour a light of intensity x between the
// element's glow and heat colours and composite it onto one pixel of the
// tile buffers (straight colour and alpha 0..1). Single precision
// throughout, except the light's alpha, a double product of x and the
// element's opacity.

#include "datastorage/CpuSimdLevel.h"
#include "filters/halvane/elements/ElementFrame.h"

#include <emmintrin.h>

#include <algorithm>
#include <cstdint>

namespace Orbel::Document::Filters::ns_Halvane {

namespace BlendOps {

// Each formula gives the premultiplied new colour of one channel from the
// light colour Cs, the buffer colour Cb, Sc = Cs Sa and Dc = Cb Da; the
// shared step divides it by the new alpha.
//
// The modes with a four-lane form (kLanes) give it as apply4, the same
// operations in the same order, so a lane gets the bits of apply.
struct NormalOp {
  static constexpr bool kClampResult = false;
  static constexpr bool kLanes = true;
  static float apply(float, float, float Sc, float Dc, float Sa, float) { return Dc * (1.0f - Sa) + Sc; }
  static __m128 apply4(__m128 Sc, __m128 Dc, __m128 Sa, __m128) {
    return _mm_add_ps(_mm_mul_ps(Dc, _mm_sub_ps(_mm_set1_ps(1.0f), Sa)), Sc);
  }
};

// Adds the premultiplied colours; the only mode that can leave 0..1, so its
// straight result is clamped.
struct PlusOp {
  static constexpr bool kClampResult = true;
  static constexpr bool kLanes = true;
  static float apply(float, float, float Sc, float Dc, float, float) { return Dc + Sc; }
  static __m128 apply4(__m128 Sc, __m128 Dc, __m128, __m128) { return _mm_add_ps(Dc, Sc); }
};

struct PlusCompositeOp {
  static constexpr bool kClampResult = false;
  static constexpr bool kLanes = false;
  static float apply(float Cs, float Cb, float Sc, float Dc, float Sa, float Da) {
    return Sc * (1.0f - Da) + std::min(1.0f, std::max(0.0f, Cs + Cb)) * Da * Sa + Dc * (1.0f - Sa);
  }
};

// No four-lane form: in the sanitizer build the two forms disagreed in the
// last bit on some pixels, so the mode keeps its one formula.
struct MultiplyOp {
  static constexpr bool kClampResult = false;
  static constexpr bool kLanes = false;
  static float apply(float, float, float Sc, float Dc, float Sa, float Da) {
    return Sc * (1.0f - Da) + Dc * Sc + Dc * (1.0f - Sa);
  }
};

struct ScreenOp {
  static constexpr bool kClampResult = false;
  static constexpr bool kLanes = true;
  static float apply(float, float, float Sc, float Dc, float, float) { return Sc + Dc - Sc * Dc; }
  static __m128 apply4(__m128 Sc, __m128 Dc, __m128, __m128) {
    return _mm_sub_ps(_mm_add_ps(Sc, Dc), _mm_mul_ps(Sc, Dc));
  }
};

// Hard light with the roles swapped: the buffer colour against 0.5 decides.
struct OverlayOp {
  static constexpr bool kClampResult = false;
  static constexpr bool kLanes = false;
  static float apply(float, float, float Sc, float Dc, float Sa, float Da) {
    const float o = Da >= 2.0f * Dc ? 2.0f * Dc * Sc : Sa * Da - 2.0f * (Da - Dc) * (Sa - Sc);
    return Sc * (1.0f - Da) + Dc * (1.0f - Sa) + o;
  }
};

struct LightenOp {
  static constexpr bool kClampResult = false;
  static constexpr bool kLanes = true;
  static float apply(float, float, float Sc, float Dc, float Sa, float Da) {
    return Sc * (1.0f - Da) + Dc * (1.0f - Sa) + std::max(Dc * Sa, Sc * Da);
  }
  static __m128 apply4(__m128 Sc, __m128 Dc, __m128 Sa, __m128 Da) {
    const __m128 one = _mm_set1_ps(1.0f);
    // std::max(a, b) is b only when a < b: maxps with the operands swapped.
    return _mm_add_ps(_mm_add_ps(_mm_mul_ps(Sc, _mm_sub_ps(one, Da)), _mm_mul_ps(Dc, _mm_sub_ps(one, Sa))),
                      _mm_max_ps(_mm_mul_ps(Sc, Da), _mm_mul_ps(Dc, Sa)));
  }
};

template <class Op>
inline void blendPixel(ElementRenderContext* ctx, int index, bool keepBaseColour, float x) {
  // A NaN intensity from a degenerate shape counts as no light.
  if (!(x >= 0.0f))
    x = 0.0f;
  else if (x > 1.0f)
    x = 1.0f;

  // The outer half of the intensity range shows the glow colour; the core
  // turns to the heat colour, reaching it at x = 1.
  float Cs[3] = {ctx->baseColour[0], ctx->baseColour[1], ctx->baseColour[2]};
  if (!keepBaseColour && x > 0.5f) {
    const float s = (x - 0.5f) * 2.0f;
    const float t = s * s;
    for (int c = 0; c < 3; ++c)
      Cs[c] = ctx->baseColour[c] * (1.0f - t) + ctx->hotColour[c] * t;
  }

  const float Sa = static_cast<float>(static_cast<double>(x) * ctx->frame->opacity);
  const float Da = ctx->alpha[index];
  const float N = Da + Sa - Sa * Da;
  // No light on an empty pixel leaves nothing to divide by: the colour
  // stays as it was (it is invisible under alpha 0 anyway).
  if (N != 0.0f) {
    float* const channels[3] = {ctx->red, ctx->green, ctx->blue};
    for (int c = 0; c < 3; ++c) {
      const float Cb = channels[c][index];
      float v = Op::apply(Cs[c], Cb, Cs[c] * Sa, Cb * Da, Sa, Da) / N;
      if (Op::kClampResult)
        v = std::min(1.0f, std::max(0.0f, v));
      channels[c][index] = v;
    }
  }
  ctx->alpha[index] = N;
}

// blendPixel on four neighbouring pixels index .. index + 3 of a tile row,
// the lanes set in `lit` only: its operations lane by lane, in its order,
// so that each pixel gets the bits its own call would give.
// With `colours` (red, green and blue, one per lane) each lane takes its
// own light colour in place of baseColour, as a call after setting
// baseColour to it with keepBaseColour would.
template <class Op>
inline void blendLanes(ElementRenderContext* ctx, int index, bool keepBaseColour, __m128 x, __m128 lit,
                       const __m128* colours = nullptr) {
  const __m128 zero = _mm_setzero_ps(), one = _mm_set1_ps(1.0f), half = _mm_set1_ps(0.5f);
  // A NaN or negative intensity is 0, above 1 is 1.
  x = _mm_and_ps(_mm_cmpge_ps(x, zero), x);
  x = _mm_min_ps(x, one);
  const __m128d opacity = _mm_set1_pd(ctx->frame->opacity);
  const __m128 Sa = _mm_movelh_ps(_mm_cvtpd_ps(_mm_mul_pd(_mm_cvtps_pd(x), opacity)),
                                  _mm_cvtpd_ps(_mm_mul_pd(_mm_cvtps_pd(_mm_movehl_ps(x, x)), opacity)));
  const __m128 Da = _mm_loadu_ps(ctx->alpha + index);
  const __m128 N = _mm_sub_ps(_mm_add_ps(Da, Sa), _mm_mul_ps(Sa, Da));
  const __m128 write = _mm_and_ps(lit, _mm_cmpneq_ps(N, zero));
  const __m128 hot = keepBaseColour || colours ? zero : _mm_cmpgt_ps(x, half);
  const __m128 s = _mm_mul_ps(_mm_sub_ps(x, half), _mm_set1_ps(2.0f));
  const __m128 t = _mm_mul_ps(s, s);
  float* const channels[3] = {ctx->red, ctx->green, ctx->blue};
  for (int c = 0; c < 3; ++c) {
    const __m128 base = colours ? colours[c] : _mm_set1_ps(ctx->baseColour[c]);
    const __m128 turned =
        _mm_add_ps(_mm_mul_ps(base, _mm_sub_ps(one, t)), _mm_mul_ps(_mm_set1_ps(ctx->hotColour[c]), t));
    const __m128 Cs = _mm_or_ps(_mm_and_ps(hot, turned), _mm_andnot_ps(hot, base));
    const __m128 Cb = _mm_loadu_ps(channels[c] + index);
    __m128 v = _mm_div_ps(Op::apply4(_mm_mul_ps(Cs, Sa), _mm_mul_ps(Cb, Da), Sa, Da), N);
    if (Op::kClampResult)
      v = _mm_min_ps(_mm_max_ps(v, zero), one); // NaN to 0, as std::max(0.0f, v) gives
    _mm_storeu_ps(channels[c] + index, _mm_or_ps(_mm_and_ps(write, v), _mm_andnot_ps(write, Cb)));
  }
  _mm_storeu_ps(ctx->alpha + index, _mm_or_ps(_mm_and_ps(lit, N), _mm_andnot_ps(lit, Da)));
}

// A blend mode's formula as a callable object, so that a tile's pixel loop
// composites without a call through the frame's function pointer. run()
// blends a run of n pixels from `index` on, pixel i with intensity x[i]
// where lit[i] is not 0, in one call: four at a time where the mode has a
// four-lane form and SSE2 is on, each pixel getting the bits of its own
// call.
// The lanes set in lit one at a time, lowest first: the lane's colour put
// into baseColour, then pixel(lane, its x).
template <class Pixel>
inline void eachColourLane(ElementRenderContext* ctx, __m128 x, const __m128 colours[3], __m128 lit, Pixel pixel) {
  alignas(16) float xs[4], rgb[3][4];
  _mm_store_ps(xs, x);
  for (int c = 0; c < 3; ++c)
    _mm_store_ps(rgb[c], colours[c]);
  const int mask = _mm_movemask_ps(lit);
  for (int i = 0; i < 4; ++i) {
    if (!(mask & (1 << i)))
      continue;
    ctx->baseColour[0] = rgb[0][i];
    ctx->baseColour[1] = rgb[1][i];
    ctx->baseColour[2] = rgb[2][i];
    pixel(i, xs[i]);
  }
}

template <class Op>
struct Inline {
  void operator()(ElementRenderContext* ctx, int index, bool keepBaseColour, float x) const {
    blendPixel<Op>(ctx, index, keepBaseColour, x);
  }
  void run(ElementRenderContext* ctx, int index, int n, bool keepBaseColour, const float* x,
           const int32_t* lit) const {
    int i = 0;
    if constexpr (Op::kLanes) {
      if (DataStorage::cpuSimdLevel() != 0) {
        for (; i + 4 <= n; i += 4) {
          const __m128 on = _mm_castsi128_ps(
              _mm_cmpeq_epi32(_mm_cmpeq_epi32(_mm_loadu_si128(reinterpret_cast<const __m128i*>(lit + i)),
                                              _mm_setzero_si128()),
                              _mm_setzero_si128()));
          if (_mm_movemask_ps(on) != 0)
            blendLanes<Op>(ctx, index + i, keepBaseColour, _mm_loadu_ps(x + i), on);
        }
      }
    }
    for (; i < n; ++i)
      if (lit[i] != 0)
        blendPixel<Op>(ctx, index + i, keepBaseColour, x[i]);
  }
  // Four pixels index .. index + 3 (the lanes set in lit), each in its own
  // colour (keepBaseColour), as four calls after setting baseColour would
  // blend them; baseColour is left as it was where the mode has lanes.
  void colourLanes(ElementRenderContext* ctx, int index, __m128 x, const __m128 colours[3], __m128 lit) const {
    if constexpr (Op::kLanes) {
      blendLanes<Op>(ctx, index, true, x, lit, colours);
    } else {
      eachColourLane(ctx, x, colours, lit, [&](int i, float xi) { blendPixel<Op>(ctx, index + i, true, xi); });
    }
  }
};

// Any other blend function (a test's recorder) through its pointer.
struct ThroughPointer {
  ElementBlendFn fn;
  void operator()(ElementRenderContext* ctx, int index, bool keepBaseColour, float x) const {
    fn(ctx, index, keepBaseColour, x);
  }
  void run(ElementRenderContext* ctx, int index, int n, bool keepBaseColour, const float* x,
           const int32_t* lit) const {
    for (int i = 0; i < n; ++i)
      if (lit[i] != 0)
        fn(ctx, index + i, keepBaseColour, x[i]);
  }
  void colourLanes(ElementRenderContext* ctx, int index, __m128 x, const __m128 colours[3], __m128 lit) const {
    eachColourLane(ctx, x, colours, lit, [&](int i, float xi) { fn(ctx, index + i, true, xi); });
  }
};

} // namespace BlendOps

void BlendNormal(ElementRenderContext* ctx, int index, bool keepBaseColour, float x);
void BlendPlus(ElementRenderContext* ctx, int index, bool keepBaseColour, float x);
void BlendPlusComposite(ElementRenderContext* ctx, int index, bool keepBaseColour, float x);
void BlendMultiply(ElementRenderContext* ctx, int index, bool keepBaseColour, float x);
void BlendScreen(ElementRenderContext* ctx, int index, bool keepBaseColour, float x);
void BlendOverlay(ElementRenderContext* ctx, int index, bool keepBaseColour, float x);
void BlendLighten(ElementRenderContext* ctx, int index, bool keepBaseColour, float x);

// The run form of fn (a blend function of the modes or any other): pixels
// index .. index + n - 1 of a tile row, pixel i blended with x[i] where
// lit[i] is not 0, as n calls of fn in order would blend them.
void BlendRun(ElementBlendFn fn, ElementRenderContext* ctx, int index, int n, bool keepBaseColour,
              const float* x, const int32_t* lit);

// The function of an element blend mode: 2 to 6 and 8 their own, every
// other value (Normal, Pass Through, unknown) BlendNormal.
ElementBlendFn blendFnForMode(int blendMode);

// Runs body(blend) once per tile with `blend` the frame's blend function
// inlined where it is one of the modes' own: the per-pixel loops then make
// no indirect call. body's result is returned.
template <class Body>
inline auto WithBlend(ElementBlendFn fn, Body&& body) {
  if (fn == BlendNormal)
    return body(BlendOps::Inline<BlendOps::NormalOp>{});
  if (fn == BlendPlus)
    return body(BlendOps::Inline<BlendOps::PlusOp>{});
  if (fn == BlendPlusComposite)
    return body(BlendOps::Inline<BlendOps::PlusCompositeOp>{});
  if (fn == BlendMultiply)
    return body(BlendOps::Inline<BlendOps::MultiplyOp>{});
  if (fn == BlendScreen)
    return body(BlendOps::Inline<BlendOps::ScreenOp>{});
  if (fn == BlendOverlay)
    return body(BlendOps::Inline<BlendOps::OverlayOp>{});
  if (fn == BlendLighten)
    return body(BlendOps::Inline<BlendOps::LightenOp>{});
  return body(BlendOps::ThroughPointer{fn});
}

} // namespace Orbel::Document::Filters::ns_Halvane
