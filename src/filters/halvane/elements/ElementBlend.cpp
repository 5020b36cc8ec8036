#include "filters/halvane/elements/ElementBlend.h"

namespace Orbel::Document::Filters::ns_Halvane {

void BlendNormal(ElementRenderContext* ctx, int index, bool keepBaseColour, float x) {
  BlendOps::blendPixel<BlendOps::NormalOp>(ctx, index, keepBaseColour, x);
}

void BlendPlus(ElementRenderContext* ctx, int index, bool keepBaseColour, float x) {
  BlendOps::blendPixel<BlendOps::PlusOp>(ctx, index, keepBaseColour, x);
}

void BlendPlusComposite(ElementRenderContext* ctx, int index, bool keepBaseColour, float x) {
  BlendOps::blendPixel<BlendOps::PlusCompositeOp>(ctx, index, keepBaseColour, x);
}

void BlendMultiply(ElementRenderContext* ctx, int index, bool keepBaseColour, float x) {
  BlendOps::blendPixel<BlendOps::MultiplyOp>(ctx, index, keepBaseColour, x);
}

void BlendScreen(ElementRenderContext* ctx, int index, bool keepBaseColour, float x) {
  BlendOps::blendPixel<BlendOps::ScreenOp>(ctx, index, keepBaseColour, x);
}

void BlendOverlay(ElementRenderContext* ctx, int index, bool keepBaseColour, float x) {
  BlendOps::blendPixel<BlendOps::OverlayOp>(ctx, index, keepBaseColour, x);
}

void BlendLighten(ElementRenderContext* ctx, int index, bool keepBaseColour, float x) {
  BlendOps::blendPixel<BlendOps::LightenOp>(ctx, index, keepBaseColour, x);
}

void BlendRun(ElementBlendFn fn, ElementRenderContext* ctx, int index, int n, bool keepBaseColour,
              const float* x, const int32_t* lit) {
  WithBlend(fn, [&](auto blend) { blend.run(ctx, index, n, keepBaseColour, x, lit); });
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
