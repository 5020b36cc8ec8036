#pragma once
// The element blend functions: colour a light of intensity x between the
// element's glow and heat colours and composite it onto one pixel of the
// tile buffers (straight colour and alpha 0..1). Single precision
// throughout, except the light's alpha, a double product of x and the
// element's opacity.

#include "filters/halvane/ElementFrame.h"

namespace Orbel::Document::Filters::ns_Halvane {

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

} // namespace Orbel::Document::Filters::ns_Halvane
