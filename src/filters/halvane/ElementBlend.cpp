#include "filters/halvane/ElementBlend.h"

#include <algorithm>

namespace Orbel::Document::Filters::ns_Halvane {

namespace {

// Each formula gives the premultiplied new colour of one channel from the
// light colour Cs, the buffer colour Cb, Sc = Cs Sa and Dc = Cb Da; the
// shared step divides it by the new alpha.
struct NormalOp {
  static constexpr bool kClampResult = false;
  static float apply(float, float, float Sc, float Dc, float Sa, float) {
    return Dc * (1.0f - Sa) + Sc;
  }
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
void blendPixel(ElementRenderContext* ctx, int index, bool keepBaseColour, float x) {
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

} // namespace

void BlendNormal(ElementRenderContext* ctx, int index, bool keepBaseColour, float x) {
  blendPixel<NormalOp>(ctx, index, keepBaseColour, x);
}

void BlendPlus(ElementRenderContext* ctx, int index, bool keepBaseColour, float x) {
  blendPixel<PlusOp>(ctx, index, keepBaseColour, x);
}

void BlendPlusComposite(ElementRenderContext* ctx, int index, bool keepBaseColour, float x) {
  blendPixel<PlusCompositeOp>(ctx, index, keepBaseColour, x);
}

void BlendMultiply(ElementRenderContext* ctx, int index, bool keepBaseColour, float x) {
  blendPixel<MultiplyOp>(ctx, index, keepBaseColour, x);
}

void BlendScreen(ElementRenderContext* ctx, int index, bool keepBaseColour, float x) {
  blendPixel<ScreenOp>(ctx, index, keepBaseColour, x);
}

void BlendOverlay(ElementRenderContext* ctx, int index, bool keepBaseColour, float x) {
  blendPixel<OverlayOp>(ctx, index, keepBaseColour, x);
}

void BlendLighten(ElementRenderContext* ctx, int index, bool keepBaseColour, float x) {
  blendPixel<LightenOp>(ctx, index, keepBaseColour, x);
}

ElementBlendFn blendFnForMode(int blendMode) {
  switch (blendMode) {
  case kBlendPlus:
    return BlendPlus;
  case kBlendMultiply:
    return BlendMultiply;
  case kBlendScreen:
    return BlendScreen;
  case kBlendOverlay:
    return BlendOverlay;
  case kBlendLighten:
    return BlendLighten;
  case kBlendPlusComposite:
    return BlendPlusComposite;
  default: // Normal, Pass Through and unknown modes
    return BlendNormal;
  }
}

} // namespace Orbel::Document::Filters::ns_Halvane
