#pragma once
// Element kind 6 (SpikeBall), a hidden kind that stored presets still
// draw: "Ray Count" fans of "Inner Count" hairline rays from the centre,
// each one pixel wide, one unit long and fading to its tip, staged in the
// context's scratch buffer and blended in the glow colour only.

#include "filters/halvane/elements/ElementFrame.h"

#include <QVariantMap>

namespace Orbel::Document::Filters::ns_Halvane {

// "Ray Count" and "Inner Count" as the render reads them: 0 below 0, cut to
// the descriptors' maxima (48 and 24), so a preset cannot ask each tile to
// clip and walk an unbounded number of rays.
int SpikeBallRayCount(const QVariantMap& params);
int SpikeBallInnerCount(const QVariantMap& params);

bool RenderSpikeBall(const Orbel::Detail::RectT<int>* tileRect, ElementRenderContext* ctx,
                     const QVariantMap* params);
s_prepareData* PrepareSpikeBall(const ElementFrame* frame, const QVariantMap* params);

} // namespace Orbel::Document::Filters::ns_Halvane
