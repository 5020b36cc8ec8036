#include "cmm/Matrix3.h"

#include <cmath>
#include <utility>

namespace Orbel::CMM {

sMatrix3 MultiplyMatrix3(const sMatrix3& a, const sMatrix3& b)
{
  sMatrix3 r;
  for (int i = 0; i < 3; ++i)
    for (int j = 0; j < 3; ++j)
      r[i][j] = a[i][0] * b[0][j] + a[i][1] * b[1][j] + a[i][2] * b[2][j];
  return r;
}

sCIEXYZ MultiplyMatrix3(const sMatrix3& m, const sCIEXYZ& v)
{
  return {m[0][0] * v.X + m[0][1] * v.Y + m[0][2] * v.Z,
          m[1][0] * v.X + m[1][1] * v.Y + m[1][2] * v.Z,
          m[2][0] * v.X + m[2][1] * v.Y + m[2][2] * v.Z};
}

bool InvertMatrix3(const sMatrix3& in, sMatrix3& out)
{
  sMatrix3 a = in;
  out = sMatrix3::identity();
  for (int i = 0; i < 3; ++i) {
    int pivotRow = i;
    for (int k = i + 1; k < 3; ++k) {
      if (std::fabs(a[k][i]) > std::fabs(a[pivotRow][i]))
        pivotRow = k;
    }
    if (pivotRow != i) {
      std::swap(a.m[i], a.m[pivotRow]);
      std::swap(out.m[i], out.m[pivotRow]);
    }
    const float pivot = a[i][i];
    // The negated test also refuses a NaN pivot.
    if (!(std::fabs(pivot) > 1e-6f))
      return false;
    const float scale = 1.0f / pivot;
    for (int j = 0; j < 3; ++j) {
      a[i][j] *= scale;
      out[i][j] *= scale;
    }
    for (int k = 0; k < 3; ++k) {
      if (k == i)
        continue;
      const float factor = a[k][i];
      for (int j = 0; j < 3; ++j) {
        a[k][j] -= factor * a[i][j];
        out[k][j] -= factor * out[i][j];
      }
    }
  }
  return true;
}

} // namespace Orbel::CMM
