#pragma once
// The element blend functions: colour a light of intensity x between the
// element's glow and heat colours and composite it onto one pixel of the
// tile buffers (straight colour and alpha 0..1). Single precision
// throughout, except the light's alpha, a double product of x and the
// element's opacity.

#include "filters/halvane/ElementFrame.h"

#include <algorithm>

namespace Orbel::Document::Filters::ns_Halvane {

namespace BlendOps {

// Each formula gives the premultiplied new colour of one channel from the
// light colour Cs, the buffer colour Cb, Sc = Cs Sa and Dc = Cb Da; the
// shared step divides it by the new alpha.
struct NormalOp {
  static constexpr bool kClampResult = false;
  static float apply(float, float, float Sc, float Dc, float Sa, float) { return Dc * (1.0f - Sa) + Sc; }
};

// Adds the premultiplied colours; the only mode that can leave 0..1, so its
// straight result is clamped.
struct PlusOp {
  static constexpr bool kClampResult = true;
  static float apply(float, float, float Sc, float Dc, float, float) { return Dc + Sc; }
};

struct PlusCompositeOp {
  static constexpr bool kClampResult = false;
  static float apply(float Cs, float Cb, float Sc, float Dc, float Sa, float Da) {
    return Sc * (1.0f - Da) + std::min(1.0f, std::max(0.0f, Cs + Cb)) * Da * Sa + Dc * (1.0f - Sa);
  }
};

struct MultiplyOp {
  static constexpr bool kClampResult = false;
  static float apply(float, float, float Sc, float Dc, float Sa, float Da) {
    return Sc * (1.0f - Da) + Dc * Sc + Dc * (1.0f - Sa);
  }
};

struct ScreenOp {
  static constexpr bool kClampResult = false;
  static float apply(float, float, float Sc, float Dc, float, float) { return Sc + Dc - Sc * Dc; }
};

// Hard light with the roles swapped: the buffer colour against 0.5 decides.
struct OverlayOp {
  static constexpr bool kClampResult = false;
  static float apply(float, float, float Sc, float Dc, float Sa, float Da) {
    const float o = Da >= 2.0f * Dc ? 2.0f * Dc * Sc : Sa * Da - 2.0f * (Da - Dc) * (Sa - Sc);
    return Sc * (1.0f - Da) + Dc * (1.0f - Sa) + o;
  }
};

struct LightenOp {
  static constexpr bool kClampResult = false;
  static float apply(float, float, float Sc, float Dc, float Sa, float Da) {
    return Sc * (1.0f - Da) + Dc * (1.0f - Sa) + std::max(Dc * Sa, Sc * Da);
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

// A blend mode's formula as a callable object, so that a tile's pixel loop
// composites without a call through the frame's function pointer.
template <class Op>
struct Inline {
  void operator()(ElementRenderContext* ctx, int index, bool keepBaseColour, float x) const {
    blendPixel<Op>(ctx, index, keepBaseColour, x);
  }
};

// Any other blend function (a test's recorder) through its pointer.
struct ThroughPointer {
  ElementBlendFn fn;
  void operator()(ElementRenderContext* ctx, int index, bool keepBaseColour, float x) const {
    fn(ctx, index, keepBaseColour, x);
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
