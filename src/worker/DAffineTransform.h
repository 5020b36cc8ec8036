#pragma once
// The 3 x 3 projective transform of the views and the document model, used
// with row vectors: (x, y, 1) x M.

#include "worker/RectT.h"

#include <cmath>

namespace Orbel {

struct DAffineTransform
{
  double m11 = 1, m12 = 0, m13 = 0;
  double m21 = 0, m22 = 1, m23 = 0;
  double m31 = 0, m32 = 0, m33 = 1;

  // The single-precision 1e-6 of the affinity test, widened to double.
  static constexpr double kAffineTolerance = double(1e-6f);

  // True when the last column is (0, 0, 1) within the tolerance: points
  // then map without the division by w.
  bool isAffine() const
  {
    return std::fabs(m13) <= kAffineTolerance && std::fabs(m23) <= kAffineTolerance &&
           std::fabs(m33 - 1.0) <= kAffineTolerance;
  }

  Detail::PointT<double> map(double x, double y) const
  {
    const double X = m11 * x + m21 * y + m31;
    const double Y = m12 * x + m22 * y + m32;
    if (isAffine())
      return {X, Y};
    const double w = m13 * x + m23 * y + m33;
    return {X / w, Y / w};
  }
  Detail::PointT<double> map(const Detail::PointT<double>& p) const { return map(p.x, p.y); }

  // a x b: the transform that applies a, then b.
  static DAffineTransform Multiply(const DAffineTransform& a, const DAffineTransform& b);
  // By cofactors of the first row.
  double determinant() const;
  // The adjugate divided by the determinant; a singular matrix gives
  // infinite or NaN entries (see invert).
  DAffineTransform inverted() const;
  // The inverse into out when the determinant is not 0 and every element
  // of the result is finite; otherwise false and out untouched.
  bool invert(DAffineTransform& out) const;
  bool isFinite() const;
  // The bounding box of the rectangle's four mapped corners (divided by w
  // unless the transform is affine).
  static Detail::RectT<double> MapRect(const DAffineTransform& m, const Detail::RectT<double>& r);
};

} // namespace Orbel
