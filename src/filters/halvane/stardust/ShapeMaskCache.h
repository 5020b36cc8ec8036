#pragma once
// Chooses, builds and keeps the pair of star-dust shape masks: a small mask
// drawn at 0.3 of the particle size and a full one at the size. Building a
// mask is costly, so the brush keeps the last pair with the settings it was
// built for and builds again only when a setting that shapes it changes.

#include "filters/halvane/stardust/MatrixDynamic.h"

#include <cstdint>

namespace Orbel::Document::Filters::ns_Halvane {

struct StarDustFields;
struct StarDustParams;

// The settings the kept masks were built for. All zero at first, so that no
// real request (DustType 1 and up) matches it.
struct ShapeMaskKey {
  int32_t kind = 0;     // DustType
  int32_t ringMode = 0; // HeartRing
  double size = 0.0;    // BaseSize
  double creamy = 0.0;  // HeartCreamy rounded to float
  int32_t pattern = 0;  // HeartPattern
  double curves = 0.0;  // HeartCurves rounded to float
};

// Fills smallMask and fullMask for the settings. DustType below 1 leaves
// masks and key alone (the sparkle needs no mask); above 4 builds nothing.
// With useCache the filter's dustMaskKey is consulted first (sizes within 5
// of the kept one count as the same; the pattern does not shape hearts, the
// curves shape only polygons) and rewritten after a build; without it the
// masks are always built and the key is neither read nor written.
void ShapeMaskCache(StarDustFields& filter, const StarDustParams& params, MatrixDynamic<double>& smallMask,
                    MatrixDynamic<double>& fullMask, bool useCache);

} // namespace Orbel::Document::Filters::ns_Halvane
