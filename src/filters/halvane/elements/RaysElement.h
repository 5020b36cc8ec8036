#pragma once
// Element kind 9 (Rays): "Ray Count" evenly spaced groups of "Inner Count"
// glowing rays around the element's centre, each a line segment whose glow
// has a half-width set by "Aureole Width" and fades linearly to its tip.
// Each tile call lists only the rays whose glow can reach the tile.

#include "filters/halvane/elements/ElementFrame.h"
#include "worker/DAffineTransform.h"

#include <QVariantMap>

namespace Orbel::Document::Filters::ns_Halvane {

// The number of pixels per local unit along the two local axes: the
// distances from t(0, 0) to t(1, 0) and to t(0, 1), in double precision,
// stored as floats.
void TransformAxisScales(const DAffineTransform& t, float* sx, float* sy);

// "Ray Count" and "Inner Count" as the render uses them: 0 below 1, at most
// 48 and 24.
int RayGroupCount(const QVariantMap& params);
int RayInnerCount(const QVariantMap& params);

// Whether the segment from c to e meets the rectangle [x1, x2) x [y1, y2)
// by the rule that culls the rays of a tile: dropped when both ends lie
// beyond one side, kept when both are inside, otherwise kept once the
// inside ends and the edge crossings add up to two.
bool RaySegmentMeetsRect(float cx, float cy, float ex, float ey, float x1, float y1, float x2, float y2);

s_prepareData* PrepareRays(const ElementFrame* frame, const QVariantMap* params);
bool RenderRays(const Orbel::Detail::RectT<int>* tileRect, ElementRenderContext* ctx, const QVariantMap* params);

} // namespace Orbel::Document::Filters::ns_Halvane
