#pragma once
// The round glows, element kinds 0 (Blob), 1 (Ring) and 2 (Polygon): a core
// of full intensity (a disc, a ring band, a regular polygon) inside an
// aureole that fades with the aureole falloff.

#include "filters/halvane/elements/ElementFrame.h"

#include <QVariantMap>

#include <vector>

namespace Orbel::Document::Filters::ns_Halvane {

// The polygon's corners in its local frame, the first on the +x axis,
// counter-clockwise.
struct s_preparePolygon : s_prepareData {
  explicit s_preparePolygon(int n) : vertexX(static_cast<size_t>(n)), vertexY(static_cast<size_t>(n)) {}
  std::vector<float> vertexX;
  std::vector<float> vertexY;
};

// "Side Count" as preparation and render use it: 0 (nothing drawn) below 1,
// at most 10 (the descriptor's maximum).
int PolygonSideCount(const QVariantMap& params);

bool RenderBlob(const Orbel::Detail::RectT<int>* tileRect, ElementRenderContext* ctx, const QVariantMap* params);
bool RenderRing(const Orbel::Detail::RectT<int>* tileRect, ElementRenderContext* ctx, const QVariantMap* params);
bool RenderPolygon(const Orbel::Detail::RectT<int>* tileRect, ElementRenderContext* ctx,
                   const QVariantMap* params);

s_prepareData* PrepareBlob(const ElementFrame* frame, const QVariantMap* params);
s_prepareData* PrepareRing(const ElementFrame* frame, const QVariantMap* params);
s_prepareData* PreparePolygon(const ElementFrame* frame, const QVariantMap* params);

} // namespace Orbel::Document::Filters::ns_Halvane
