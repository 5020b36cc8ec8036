#include "worker/DAffineTransform.h"

#include <algorithm>

namespace Orbel {

DAffineTransform DAffineTransform::Multiply(const DAffineTransform& a, const DAffineTransform& b)
{
  DAffineTransform r;
  r.m11 = a.m11 * b.m11 + a.m12 * b.m21 + a.m13 * b.m31;
  r.m12 = a.m11 * b.m12 + a.m12 * b.m22 + a.m13 * b.m32;
  r.m13 = a.m11 * b.m13 + a.m12 * b.m23 + a.m13 * b.m33;
  r.m21 = a.m21 * b.m11 + a.m22 * b.m21 + a.m23 * b.m31;
  r.m22 = a.m21 * b.m12 + a.m22 * b.m22 + a.m23 * b.m32;
  r.m23 = a.m21 * b.m13 + a.m22 * b.m23 + a.m23 * b.m33;
  r.m31 = a.m31 * b.m11 + a.m32 * b.m21 + a.m33 * b.m31;
  r.m32 = a.m31 * b.m12 + a.m32 * b.m22 + a.m33 * b.m32;
  r.m33 = a.m31 * b.m13 + a.m32 * b.m23 + a.m33 * b.m33;
  return r;
}

double DAffineTransform::determinant() const
{
  const double c11 = m22 * m33 - m23 * m32;
  const double c12 = -(m21 * m33 - m23 * m31);
  const double c13 = m21 * m32 - m22 * m31;
  return m11 * c11 + m12 * c12 + m13 * c13;
}

DAffineTransform DAffineTransform::inverted() const
{
  // Cofactors of the first row give the determinant.
  const double c11 = m22 * m33 - m23 * m32;
  const double c12 = -(m21 * m33 - m23 * m31);
  const double c13 = m21 * m32 - m22 * m31;
  const double det = m11 * c11 + m12 * c12 + m13 * c13;
  const double s = 1.0 / det;

  DAffineTransform r;
  r.m11 = c11 * s;
  r.m12 = -(m12 * m33 - m13 * m32) * s;
  r.m13 = (m12 * m23 - m13 * m22) * s;
  r.m21 = c12 * s;
  r.m22 = (m11 * m33 - m13 * m31) * s;
  r.m23 = -(m11 * m23 - m13 * m21) * s;
  r.m31 = c13 * s;
  r.m32 = -(m11 * m32 - m12 * m31) * s;
  r.m33 = (m11 * m22 - m12 * m21) * s;
  return r;
}

bool DAffineTransform::isFinite() const
{
  for (double v : {m11, m12, m13, m21, m22, m23, m31, m32, m33})
    if (!std::isfinite(v))
      return false;
  return true;
}

bool DAffineTransform::invert(DAffineTransform& out) const
{
  if (determinant() == 0)
    return false;
  const DAffineTransform r = inverted();
  if (!r.isFinite())
    return false;
  out = r;
  return true;
}

Detail::RectT<double> DAffineTransform::MapRect(const DAffineTransform& m, const Detail::RectT<double>& r)
{
  const Detail::PointT<double> p[4] = {m.map(r.left, r.top), m.map(r.right, r.top), m.map(r.right, r.bottom),
                                       m.map(r.left, r.bottom)};
  Detail::RectT<double> box(p[0].x, p[0].y, p[0].x, p[0].y);
  for (int i = 1; i < 4; ++i) {
    box.left = std::min(box.left, p[i].x);
    box.top = std::min(box.top, p[i].y);
    box.right = std::max(box.right, p[i].x);
    box.bottom = std::max(box.bottom, p[i].y);
  }
  return box;
}

} // namespace Orbel
