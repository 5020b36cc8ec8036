#pragma once
// The Star Dust tool's brush: every dab scatters glowing particles around
// its centre into the star-dust layer, each with its own size, rotation and
// colour, shaped by the four-pointed sparkle or by a shape mask, brightest
// in its core and laid "over" what the layer already holds.

namespace Orbel::DataStorage {
class PixelFormat;
class PixelPlane;
} // namespace Orbel::DataStorage

namespace Orbel::Document::Filters::ns_Halvane {

struct StarDustFields;
struct StarDustParams;

// The interleaved Red, Green, Blue, Alpha float pixels (not premultiplied)
// a particle's rectangle is shaded in.
const DataStorage::PixelFormat& dustPixelFormat();

// Draws one dab's particles centred at (x, y) (plane pixels), scattered
// over a disc of the radius (half the pen size): one particle, plus one per
// 40000 of the squared pen size. The shape masks come from ShapeMaskCache
// with the filter's cache; the particle generator is the filter's
// dustRandomState, which carries over from dab to dab. Changed tiles go to
// the filter's strokeRegion, the drawn rectangles to strokeBounds. Work
// thread only; takes no lock.
void brushDustDraw(StarDustFields& filter, const StarDustParams& params, DataStorage::PixelPlane& plane, float x,
                   float y, float radius);

} // namespace Orbel::Document::Filters::ns_Halvane
