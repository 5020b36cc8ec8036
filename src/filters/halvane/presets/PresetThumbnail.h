#pragma once
// The framing of a preset picture: where the effect's light line and scale
// go so that its switched-on elements fill the picture.

#include "filters/halvane/elements/LightElement.h"

class QPixmap;

namespace Orbel::Document::Filters::ns_Halvane {

// How far an element reaches, in units of the effect's scale.
double PresetElementExtent(const LightElement& element);

// A copy of the effect's placement and colours (light and focus points,
// scale, angle, brightness, heat and glow; no elements): the scale set so
// that the largest counted element spans 1.5, the light line centred with
// its longer component 0.25 x (1 + 0.5 x the mean position). Light stripes
// count only when nothing else is switched on. Without a measure (every
// extent 0) the scale stays; a light line without length centres both
// points.
LightEffect FramePresetEffect(const LightEffect& effect, const QList<LightElement>& elements);

// The preset picture of the effect: the effect alone on black, framed as
// above. Blank when no element is switched on. A size of 0 or less renders
// 300 x 300 and scales to 200 x 200. False, the pixmap untouched, when the
// render fails. The filter offers it as Halvane::RenderPresetThumbnail.
bool RenderPresetThumbnail(const LightEffect& effect, const QList<LightElement>& elements, QPixmap& pixmap,
                           int width, int height);

} // namespace Orbel::Document::Filters::ns_Halvane
