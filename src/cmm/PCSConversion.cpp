#include "cmm/PCSConversion.h"

#include "cmm/ChromaticAdaptation.h"
#include "cmm/CmmLog.h"

#include <QtGlobal>

#include <cmath>
#include <utility>

namespace Orbel::CMM {

namespace {

// XYZ codes (1.15) doubled into 16.16, through the matrix and the offset, and
// back to codes with saturation. 64-bit throughout so that large coefficients
// saturate instead of wrapping.
void ScaleCore(const cPCSConversion& stage, const uint16_t in[3], uint16_t out[3])
{
  const int64_t v[3] = {2 * int64_t(in[0]), 2 * int64_t(in[1]), 2 * int64_t(in[2])};
  for (int k = 0; k < 3; ++k) {
    const int64_t r = (stage.matrix[k][0] * v[0] + stage.matrix[k][1] * v[1]
                       + stage.matrix[k][2] * v[2] + 0x8000) >> 16;
    const int64_t w = r + stage.offset[k];
    out[k] = w > 0x1FFFF ? 0xFFFF : w < 0 ? 0 : static_cast<uint16_t>(w >> 1);
  }
}

void XYZCodesToLab(const uint16_t xyz[3], uint16_t out[3])
{
  if (xyz[0] == 0 && xyz[1] == 0 && xyz[2] == 0) {
    out[0] = 0;
    out[1] = out[2] = 0x8000;
    return;
  }
  EncodeLab16(XYZToLab(DecodeXYZ16(xyz)), out);
}

void LabCodesToXYZ(const uint16_t lab[3], uint16_t out[3])
{
  EncodeXYZ16(LabToXYZ(DecodeLab16(lab)), out);
}

bool NearIdentity(const sMatrix3& m, const float v[3])
{
  for (int i = 0; i < 3; ++i) {
    for (int j = 0; j < 3; ++j) {
      const float expected = i == j ? 1.0f : 0.0f;
      if (!(std::fabs(m[i][j] - expected) <= 1e-5f))
        return false;
    }
    if (!(std::fabs(v[i]) <= 1e-5f))
      return false;
  }
  return true;
}

// value * 65536 rounded half away from zero; false when it is not a number or
// does not fit a signed 32-bit integer.
bool ToFixed16(float value, int32_t& out)
{
  const double scaled = std::round(double(value) * 65536.0);
  if (!(scaled >= -2147483648.0 && scaled <= 2147483647.0))
    return false;
  out = static_cast<int32_t>(scaled);
  return true;
}

bool AbsoluteScaling(const sCIEXYZ& inputWhite, const sMatrix3& inputAdaptation, float adaptationState,
                     const sCIEXYZ& outputWhite, const sMatrix3& outputAdaptation, sMatrix3& m)
{
  const sCIEXYZ win = MultiplyMatrix3(inputAdaptation, inputWhite);
  const sCIEXYZ wout = MultiplyMatrix3(outputAdaptation, outputWhite);
  sMatrix3 s;
  s[0][0] = win.X / wout.X;
  s[1][1] = win.Y / wout.Y;
  s[2][2] = win.Z / wout.Z;
  if (adaptationState == 1.0f) {
    m = s;
    return true;
  }
  sMatrix3 inverse;
  if (!InvertMatrix3(inputAdaptation, inverse))
    return false;
  m = MultiplyMatrix3(MultiplyMatrix3(inverse, s), outputAdaptation);
  return true;
}

void BlackPointCompensation(const sCIEXYZ& inputBlack, const sCIEXYZ& inputWhite,
                            const sCIEXYZ& inputIlluminant, const sCIEXYZ& outputBlack,
                            const sCIEXYZ& outputWhite, const sCIEXYZ& outputIlluminant,
                            sMatrix3& m, float v[3])
{
  sCIEXYZ bin = inputBlack;
  AdaptXYZ(bin, inputWhite, inputIlluminant, inputBlack);
  sCIEXYZ bout = outputBlack;
  AdaptXYZ(bout, outputWhite, outputIlluminant, outputBlack);
  const float bIn[3] = {bin.X, bin.Y, bin.Z};
  const float bOut[3] = {bout.X, bout.Y, bout.Z};
  const float iIn[3] = {inputIlluminant.X, inputIlluminant.Y, inputIlluminant.Z};
  const float iOut[3] = {outputIlluminant.X, outputIlluminant.Y, outputIlluminant.Z};
  m = sMatrix3();
  for (int k = 0; k < 3; ++k) {
    const float t = bIn[k] - iIn[k];
    m[k][k] = (bOut[k] - iOut[k]) / t;
    v[k] = -iOut[k] * (bOut[k] - bIn[k]) / t;
  }
}

} // namespace

void cPCSConversion::ScaleXYZ(const cPCSConversion& stage, const uint16_t in[3], uint16_t out[3])
{
  ScaleCore(stage, in, out);
}

void cPCSConversion::ScaleXYZToLab(const cPCSConversion& stage, const uint16_t in[3], uint16_t out[3])
{
  uint16_t xyz[3];
  ScaleCore(stage, in, xyz);
  XYZCodesToLab(xyz, out);
}

void cPCSConversion::ScaleLabToXYZ(const cPCSConversion& stage, const uint16_t in[3], uint16_t out[3])
{
  uint16_t xyz[3];
  LabCodesToXYZ(in, xyz);
  ScaleCore(stage, xyz, out);
}

void cPCSConversion::ScaleLab(const cPCSConversion& stage, const uint16_t in[3], uint16_t out[3])
{
  uint16_t xyz[3];
  LabCodesToXYZ(in, xyz);
  uint16_t scaled[3];
  ScaleCore(stage, xyz, scaled);
  XYZCodesToLab(scaled, out);
}

void cPCSConversion::swap(cPCSConversion& other) noexcept
{
  std::swap(routine, other.routine);
  std::swap(matrix, other.matrix);
  std::swap(offset, other.offset);
}

void cPCSConversion::eval(const uint16_t in[3], uint16_t out[3]) const
{
  if (routine) {
    routine(*this, in, out);
    return;
  }
  out[0] = in[0];
  out[1] = in[1];
  out[2] = in[2];
}

void ChoosePCSConversion(cPCSConversion& stage, bool absolute, int inputKind,
                         const sCIEXYZ& inputBlack, const sCIEXYZ& inputWhite,
                         const sCIEXYZ& inputIlluminant, float adaptationState,
                         const sMatrix3& inputAdaptation, int outputKind,
                         const sCIEXYZ& outputBlack, const sCIEXYZ& outputWhite,
                         const sCIEXYZ& outputIlluminant, const sMatrix3& outputAdaptation,
                         bool blackPointCompensation)
{
  stage.reset();
  sMatrix3 m = sMatrix3::identity();
  float v[3] = {0.0f, 0.0f, 0.0f};

  if (inputKind != kPcsXYZ && inputKind != kPcsLab)
    qFatal("(internal) phase error\n");
  if (outputKind != kPcsXYZ && outputKind != kPcsLab)
    return;

  const bool scaled = absolute || blackPointCompensation;
  cPCSConversion::Routine routine = nullptr;
  if (inputKind == kPcsXYZ)
    routine = outputKind == kPcsXYZ ? (scaled ? &cPCSConversion::ScaleXYZ : nullptr) : &cPCSConversion::ScaleXYZToLab;
  else
    routine = outputKind == kPcsXYZ ? &cPCSConversion::ScaleLabToXYZ : (scaled ? &cPCSConversion::ScaleLab : nullptr);
  if (!routine)
    return;

  bool usable = true;
  if (absolute)
    usable = AbsoluteScaling(inputWhite, inputAdaptation, adaptationState, outputWhite, outputAdaptation, m);
  else if (blackPointCompensation)
    BlackPointCompensation(inputBlack, inputWhite, inputIlluminant, outputBlack, outputWhite,
                           outputIlluminant, m, v);

  const bool sameSpace = routine == &cPCSConversion::ScaleXYZ || routine == &cPCSConversion::ScaleLab;
  if (usable && sameSpace && NearIdentity(m, v))
    return;

  for (int i = 0; i < 3 && usable; ++i) {
    for (int j = 0; j < 3 && usable; ++j)
      usable = ToFixed16(m[i][j], stage.matrix[i][j]);
    usable = usable && ToFixed16(v[i], stage.offset[i]);
  }
  if (!usable) {
    // A white component of 0, a black point on the illuminant or a singular
    // adaptation matrix: profile data, so leave the scaling out rather than
    // scale by infinities. A change of space stays: XYZ codes read as Lab
    // codes would be another colour.
    qCCritical(cmmLog()) << "PCS adjustment left out: white or black point unusable";
    stage.reset();
    if (sameSpace)
      return;
    for (int k = 0; k < 3; ++k)
      stage.matrix[k][k] = 0x10000;
  }
  stage.routine = routine;
}

} // namespace Orbel::CMM
