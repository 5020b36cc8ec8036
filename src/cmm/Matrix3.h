#pragma once
// 3 x 3 single-precision matrices (row-major) and their inversion.

#include "cmm/CIE.h"

namespace Orbel::CMM {

struct sMatrix3
{
  float m[3][3] = {};

  float* operator[](int row) { return m[row]; }
  const float* operator[](int row) const { return m[row]; }

  static sMatrix3 identity() { return {{{1.0f, 0.0f, 0.0f}, {0.0f, 1.0f, 0.0f}, {0.0f, 0.0f, 1.0f}}}; }
};

// a x b, each element summed over k in order, single precision.
sMatrix3 MultiplyMatrix3(const sMatrix3& a, const sMatrix3& b);
// m x (X, Y, Z) as a column vector.
sCIEXYZ MultiplyMatrix3(const sMatrix3& m, const sCIEXYZ& v);

// Gauss-Jordan elimination with partial pivoting. False when a pivot's
// magnitude is 1e-6 or less; `out` is then incomplete and must not be used.
bool InvertMatrix3(const sMatrix3& in, sMatrix3& out);

} // namespace Orbel::CMM
