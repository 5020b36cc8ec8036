#pragma once
// Pictures of the star-dust shapes for the items of the Star Dust tool's
// dust-type combo box, drawn from the current settings (size, rotation,
// glow power and shape options; not the colour) as grey light on black.

#include <QImage>

namespace Orbel::Document::Filters::ns_Halvane {

struct StarDustFields;

// Side of an icon in pixels.
constexpr int kDustIconSize = 64;

// The 64 x 64 opaque grey ARGB32 picture of item i (DustType i) for the
// filter's current star-dust settings, with the size capped at 32. Item 0 is
// the sparkle; the others draw the full shape mask, built afresh into masks
// of this call (the brush's cached pair is left alone).
QImage dustTypeIconImage(StarDustFields& filter, int item);

// Sets the icon of every item of the filter's dust-type combo box (none
// when it has no box). Runs on the GUI thread.
void FillDustTypeIcons(StarDustFields& filter);

} // namespace Orbel::Document::Filters::ns_Halvane
