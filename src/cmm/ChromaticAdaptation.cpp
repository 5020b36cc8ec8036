#include "cmm/ChromaticAdaptation.h"

namespace Orbel::CMM {

bool PrimariesToXYZMatrix(sMatrix3& out, const sCIExyY& white, const sCIExyY primaries[3])
{
  sMatrix3 p;
  for (int j = 0; j < 3; ++j) {
    p[0][j] = primaries[j].x;
    p[1][j] = primaries[j].y;
    p[2][j] = 1.0f - primaries[j].x - primaries[j].y;
  }
  sMatrix3 inverse;
  if (!InvertMatrix3(p, inverse))
    return false;
  const sCIEXYZ w{white.x / white.y, 1.0f, (1.0f - white.x - white.y) / white.y};
  const sCIEXYZ s = MultiplyMatrix3(inverse, w);
  const float scale[3] = {s.X, s.Y, s.Z};
  for (int i = 0; i < 3; ++i)
    for (int j = 0; j < 3; ++j)
      out[i][j] = p[i][j] * scale[j];
  return true;
}

bool ChromaticAdaptationMatrix(sMatrix3& out, const sCIEXYZ& sourceWhite,
                               const sCIEXYZ& destinationWhite, const sMatrix3* cone)
{
  const sMatrix3& b = cone ? *cone : kBradfordCone;
  sMatrix3 inverse;
  if (!InvertMatrix3(b, inverse))
    return false;
  const sCIEXYZ d = MultiplyMatrix3(b, destinationWhite);
  const sCIEXYZ s = MultiplyMatrix3(b, sourceWhite);
  sMatrix3 ratio;
  ratio[0][0] = d.X / s.X;
  ratio[1][1] = d.Y / s.Y;
  ratio[2][2] = d.Z / s.Z;
  out = MultiplyMatrix3(MultiplyMatrix3(inverse, ratio), b);
  return true;
}

bool AdaptPrimariesToD50(sMatrix3& matrix, const sCIExyY& white)
{
  sMatrix3 adaptation;
  if (!ChromaticAdaptationMatrix(adaptation, xyYToXYZ(white), kD50White))
    return false;
  matrix = MultiplyMatrix3(adaptation, matrix);
  return true;
}

bool AdaptXYZ(sCIEXYZ& out, const sCIEXYZ& sourceWhite, const sCIEXYZ& destinationWhite,
              const sCIEXYZ& value)
{
  sMatrix3 adaptation;
  if (!ChromaticAdaptationMatrix(adaptation, sourceWhite, destinationWhite))
    return false;
  out = MultiplyMatrix3(adaptation, value);
  return true;
}

} // namespace Orbel::CMM
