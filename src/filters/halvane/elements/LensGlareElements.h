#pragma once
// Element kinds 12 (LensBlick, glares) and 13 (LensEllipse, oval spots):
// seeded items spread in equal strata along a stretch of the light line,
// each a soft disc in its own frame (ovals squeezed and turned with the
// line), coloured by the lens kinds' spectrum. One template over the
// differences of the two kinds.

#include "filters/halvane/elements/ElementFrame.h"
#include "worker/DAffineTransform.h"

#include <QVariantMap>

#include <vector>

namespace Orbel::Document::Filters::ns_Halvane {

// The items of a glare or oval element.
struct s_prepareLensItems : s_prepareData {
  explicit s_prepareLensItems(int n)
      : radius(static_cast<size_t>(n)), hue(static_cast<size_t>(n)), saturation(static_cast<size_t>(n)),
        intensity(static_cast<size_t>(n)), toLocal(static_cast<size_t>(n)) {}
  std::vector<float> radius;
  std::vector<float> hue; // radians 0..2 pi, or -2 for a grey
  std::vector<float> saturation;
  std::vector<float> intensity;
  std::vector<DAffineTransform> toLocal; // image pixels to the item's frame
};

struct s_prepareLensBlick : s_prepareLensItems {
  using s_prepareLensItems::s_prepareLensItems;
};

struct s_prepareLensEllipse : s_prepareLensItems {
  using s_prepareLensItems::s_prepareLensItems;
};

// "Glare Count" and "Ellipse Count" as preparation and render use them: 0
// below 1, at most 20.
int LensBlickCount(const QVariantMap& params);
int LensEllipseCount(const QVariantMap& params);

// The profiles at distance d from an item of radius r with the edge
// exponent E (E1 = E + 1); below 0 where the item ends.
float LensBlickProfile(float d, float r, float E, float E1);
float LensEllipseProfile(float d, float r, float E, float E1);

s_prepareData* PrepareLensBlick(const ElementFrame* frame, const QVariantMap* params);
s_prepareData* PrepareLensEllipse(const ElementFrame* frame, const QVariantMap* params);
bool RenderLensBlick(const Orbel::Detail::RectT<int>* tileRect, ElementRenderContext* ctx, const QVariantMap* params);
bool RenderLensEllipse(const Orbel::Detail::RectT<int>* tileRect, ElementRenderContext* ctx,
                       const QVariantMap* params);

} // namespace Orbel::Document::Filters::ns_Halvane
