#pragma once
// The stage between the two halves of a colour transform: changes between
// XYZ and Lab, applies black-point compensation or absolute-colorimetric
// scaling, on 16-bit PCS values.

#include "cmm/CIE.h"
#include "cmm/Matrix3.h"

#include <cstdint>

namespace Orbel::CMM {

class cPCSConversion
{
public:
  using Routine = void (*)(const cPCSConversion& stage, const uint16_t in[3], uint16_t out[3]);

  // XYZ codes through the matrix and offset.
  static void ScaleXYZ(const cPCSConversion& stage, const uint16_t in[3], uint16_t out[3]);
  // Lab through XYZ, the matrix and offset, back to Lab.
  static void ScaleLab(const cPCSConversion& stage, const uint16_t in[3], uint16_t out[3]);
  static void ScaleXYZToLab(const cPCSConversion& stage, const uint16_t in[3], uint16_t out[3]);
  static void ScaleLabToXYZ(const cPCSConversion& stage, const uint16_t in[3], uint16_t out[3]);

  void reset() { *this = cPCSConversion(); }
  void swap(cPCSConversion& other) noexcept;

  // Runs the routine; without one the value passes unchanged.
  void eval(const uint16_t in[3], uint16_t out[3]) const;

  Routine routine = nullptr;
  int32_t matrix[3][3] = {}; // 16.16, applied to XYZ
  int32_t offset[3] = {};    // 16.16, added after the matrix
};

// Kinds of connection space.
enum : int { kPcsXYZ = 0, kPcsLab = 1 };

// Fills `stage` for a value leaving the input side in `inputKind` and entering
// the output side in `outputKind`. An input kind other than XYZ or Lab is a
// broken invariant and ends the process. Coefficients that profile data make
// unusable (a zero white component, a black point on the illuminant, a
// singular adaptation matrix, values beyond 16.16) leave the scaling out:
// within one space the stage has no routine, so values pass unchanged;
// between spaces it keeps the conversion with identity scaling.
void ChoosePCSConversion(cPCSConversion& stage, bool absolute, int inputKind,
                         const sCIEXYZ& inputBlack, const sCIEXYZ& inputWhite,
                         const sCIEXYZ& inputIlluminant, float adaptationState,
                         const sMatrix3& inputAdaptation, int outputKind,
                         const sCIEXYZ& outputBlack, const sCIEXYZ& outputWhite,
                         const sCIEXYZ& outputIlluminant, const sMatrix3& outputAdaptation,
                         bool blackPointCompensation);

} // namespace Orbel::CMM
