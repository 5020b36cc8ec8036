#pragma once
// RGB primaries to XYZ and the linear Bradford chromatic adaptation.

#include "cmm/CIE.h"
#include "cmm/Matrix3.h"

namespace Orbel::CMM {

// Bradford cone-response matrix.
inline constexpr sMatrix3 kBradfordCone{{{0.8951f, 0.2664f, -0.1614f},
                                         {-0.7502f, 1.7135f, 0.0367f},
                                         {0.0389f, -0.0685f, 1.0296f}}};

// The matrix whose columns are the XYZ of the three primaries, scaled so that
// RGB (1, 1, 1) gives the white of luminance 1. Only the chromaticities of
// `white` and `primaries` are used. False when the primaries are collinear.
bool PrimariesToXYZMatrix(sMatrix3& out, const sCIExyY& white, const sCIExyY primaries[3]);

// B^-1 x diag(cone response of destination / of source) x B, with B the
// given cone matrix or Bradford's. False (out untouched) when B is singular.
bool ChromaticAdaptationMatrix(sMatrix3& out, const sCIEXYZ& sourceWhite,
                               const sCIEXYZ& destinationWhite, const sMatrix3* cone = nullptr);

// Left-multiplies `matrix` by the adaptation from `white` (with its Y) to D50.
// False, and the matrix unchanged, when no adaptation can be formed.
bool AdaptPrimariesToD50(sMatrix3& matrix, const sCIExyY& white);

// `value` adapted from one white to another; false (out untouched) when the
// adaptation matrix cannot be formed.
bool AdaptXYZ(sCIEXYZ& out, const sCIEXYZ& sourceWhite, const sCIEXYZ& destinationWhite,
              const sCIEXYZ& value);

} // namespace Orbel::CMM
