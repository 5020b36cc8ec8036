#include "document/snapshot/LayerGeometry.h"

#include "document/snapshot/StoreRefit.h"
#include "worker/QuadMapper.h"

#include <algorithm>
#include <climits>
#include <cmath>
#include <cstdint>

namespace Orbel::Document {

namespace {

constexpr double kEps = LayerGeometry::kTolerance;
constexpr double kDegToRad = 0.017453292519943295;
constexpr double kRadToDeg = 57.29577951308232;

bool near0(double v)
{
  return std::fabs(v) <= kEps;
}

bool near1(double v)
{
  return std::fabs(v - 1.0) <= kEps;
}

// Steps 1 to 5 of the mapping (pivot, scale, shear, perspective, rotation).
DAffineTransform aboutPivot(const LayerGeometry& g)
{
  DAffineTransform m;
  m.m31 = -g.centre.x();
  m.m32 = -g.centre.y();
  if (!(near1(g.scale.x()) && near1(g.scale.y()))) {
    DAffineTransform s;
    s.m11 = g.scale.x();
    s.m22 = g.scale.y();
    m = DAffineTransform::Multiply(m, s);
  }
  if (!(near0(g.shear.x()) && near0(g.shear.y()))) {
    DAffineTransform s;
    s.m21 = g.shear.x();
    s.m12 = g.shear.y();
    m = DAffineTransform::Multiply(m, s);
  }
  if (!(near0(g.perspective.x()) && near0(g.perspective.y()))) {
    DAffineTransform p;
    p.m13 = g.perspective.x();
    p.m23 = g.perspective.y();
    m = DAffineTransform::Multiply(m, p);
  }
  if (!near0(g.angle)) {
    const double t = double(g.angle) * kDegToRad;
    DAffineTransform r;
    r.m11 = std::cos(t);
    r.m12 = std::sin(t);
    r.m21 = -std::sin(t);
    r.m22 = std::cos(t);
    m = DAffineTransform::Multiply(m, r);
  }
  return m;
}

int clampInt(std::int64_t v)
{
  return int(std::max<std::int64_t>(INT_MIN, std::min<std::int64_t>(INT_MAX, v)));
}

// A coordinate within the tolerance of a whole number becomes that number,
// so that rounding noise of the transform does not widen the destination.
double snap(double v)
{
  const double r = std::round(v);
  return std::fabs(v - r) <= kEps ? r : v;
}

} // namespace

void LayerGeometry::Place(const QPoint& origin, const QSize& size)
{
  rect = Detail::RectT<int>(origin.x(), origin.y(), origin.x() + size.width(), origin.y() + size.height());
  centre = QPointF(size.width() * 0.5, size.height() * 0.5);
  offset = QPointF(origin) + BoundsOffset();
  Build();
}

QPointF LayerGeometry::BoundsOffset() const
{
  if (IsUnset())
    return QPointF(0, 0);
  if (near0(angle) && near1(scale.x()) && near1(scale.y()) && near0(shear.x()) && near0(shear.y()) &&
      near0(perspective.x()) && near0(perspective.y()))
    return centre;
  const double w = double(rect.right) - rect.left;
  const double h = double(rect.bottom) - rect.top;
  const Detail::RectT<double> box = DAffineTransform::MapRect(aboutPivot(*this), Detail::RectT<double>(0, 0, w, h));
  return QPointF(-box.left, -box.top);
}

void LayerGeometry::Build()
{
  DAffineTransform t;
  t.m31 = offset.x();
  t.m32 = offset.y();
  forward = DAffineTransform::Multiply(aboutPivot(*this), t);
  // A singular forward (a zero scale, a collapsing shear) has no inverse:
  // keep the identity rather than hand infinities to the samplers.
  inverse = DAffineTransform();
  forward.invert(inverse);
}

Detail::RectT<double> LayerGeometry::MapRect(const Detail::RectT<double>& r) const
{
  return DAffineTransform::MapRect(forward, r);
}

bool LayerGeometry::Decompose(const DAffineTransform& matrix, DecomposedTransform& out)
{
  DAffineTransform m = matrix;
  if (near0(m.m33))
    return false;
  if (!near1(m.m33)) {
    const double k = m.m33;
    for (double* v : {&m.m11, &m.m12, &m.m13, &m.m21, &m.m22, &m.m23, &m.m31, &m.m32, &m.m33})
      *v /= k;
  }
  out.translation = QPointF(m.m31, m.m32);
  const double e0 = m.m13, e1 = m.m23;
  out.perspective = QPointF(e0, e1);

  const double a11 = m.m11 - m.m13 * m.m31;
  const double a12 = m.m12 - m.m13 * m.m32;
  const double a21 = m.m21 - m.m23 * m.m31;
  const double a22 = m.m22 - m.m23 * m.m32;
  const double det = a11 * a22 - a21 * a12;
  if (near0(det))
    return false;

  double sx, sy, rx, ry, c, s, angle;
  // The scale left after the rotation and shear are taken out is the
  // denominator of the shear quotient: A11 / (c q + s) and A22 / (s q + c)
  // reduce to it, but read 0 / 0 when A11 or A22 vanishes (a quarter turn).
  if (near0(a21) || near0(a22)) {
    rx = 0;
    const double u = std::sqrt(a21 * a21 + a22 * a22);
    sy = u;
    c = a21 / u;
    s = a22 / u;
    const double d = a11 * s - a12 * c;
    ry = (a11 * c + a12 * s) / d;
    sx = d;
    if (det < 0) {
      sx = -sx;
      sy = -sy;
      c = -c;
      s = -s;
    }
    angle = std::atan2(-c, s);
  } else {
    ry = 0;
    const double u = std::sqrt(a11 * a11 + a12 * a12);
    sx = u;
    c = a11 / u;
    s = a12 / u;
    const double d = c * a22 - s * a21;
    rx = (c * a21 + s * a22) / d;
    sy = d;
    if (det < 0) {
      sx = -sx;
      sy = -sy;
      c = -c;
      s = -s;
    }
    angle = std::atan2(s, c);
  }
  out.angle = angle * kRadToDeg;
  out.scaleX = sx;
  out.scaleY = sy;
  out.shearX = rx;
  out.shearY = ry;
  const double k = 1 - rx * ry;
  out.perspective = QPointF((e0 / sx - ry * e1 / sy) / k, (e1 / sy - rx * e0 / sx) / k);
  return true;
}

Detail::RectT<int> TransformedTarget::placed() const
{
  return Detail::RectT<int>(place.x(), place.y(),
                            clampInt(std::int64_t(place.x()) + destination.right - destination.left),
                            clampInt(std::int64_t(place.y()) + destination.bottom - destination.top));
}

bool PlanTransformedTarget(const LayerGeometry& source, const LayerGeometry& transform,
                           const Detail::RectT<int>& bounds, const QSize& document, bool crop, TransformedTarget& out)
{
  DAffineTransform shift;
  shift.m31 = -double(transform.rect.left);
  shift.m32 = -double(transform.rect.top);
  out.full = DAffineTransform::Multiply(DAffineTransform::Multiply(source.forward, shift), transform.forward);
  DAffineTransform back;
  if (!out.full.invert(back))
    return false;

  const Detail::RectT<double> b(bounds.left, bounds.top, bounds.right, bounds.bottom);
  Detail::RectT<double> m;
  if (!crop || out.full.isAffine())
    m = DAffineTransform::MapRect(out.full, b);
  else
    QuadMapper::build(DAffineTransform(), out.full, Detail::RectT<double>(0, 0, document.width(), document.height()),
                      b, m);
  m = Detail::RectT<double>(snap(m.left), snap(m.top), snap(m.right), snap(m.bottom));
  const double widen = double(1e-5f);
  if (m.left == m.right)
    m.right += widen;
  if (m.top == m.bottom)
    m.bottom += widen;
  out.destination = Detail::RectT<int>(saturatedInt(std::floor(m.left)), saturatedInt(std::floor(m.top)),
                                       saturatedInt(std::ceil(m.right)), saturatedInt(std::ceil(m.bottom)));

  // The store rule with the destination as the moved region of an empty store.
  const StoreRefit plan = PlanStoreRefit(QSize(), QPoint(), out.destination, QPoint(), document, crop);
  out.size = plan.size;
  out.origin = plan.origin;
  out.place = plan.place;

  DAffineTransform toDocument;
  toDocument.m31 = out.origin.x();
  toDocument.m32 = out.origin.y();
  out.sampling = DAffineTransform::Multiply(toDocument, back);
  return true;
}

} // namespace Orbel::Document
