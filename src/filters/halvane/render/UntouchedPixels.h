#pragma once
// Which pixels of the result the effect left alone: Apply hands the host
// its own samples back there instead of their round trip through the float
// working image.

#include "datastorage/DataChannel.h"

namespace Orbel::Document::Filters::ns_Halvane {

struct HalvaneFields;

// An 8-bit channel of the working size, 255 where the pixel is the
// source's own and 0 elsewhere. A pixel is the source's own when the result
// holds the working image's bits in every channel, or, with the background
// shown and a layer mode other than Pass Through, when neither the light
// layer nor the star dust covers it (both alphas exactly 0: compositing
// there only divides the source's colour by its own alpha again). Decided
// from the last rendered effect; read while the work thread is idle. All 0
// when the planes are missing or differ in size or channels.
DataStorage::DataChannel UntouchedPixels(const HalvaneFields& filter);

} // namespace Orbel::Document::Filters::ns_Halvane
