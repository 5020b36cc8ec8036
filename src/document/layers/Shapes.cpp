#include "document/layers/Shapes.h"

#include "document/layers/RenderCache.h"
#include "worker/RectList.h"

#include <algorithm>
#include <cmath>

namespace Orbel::Document {

std::atomic<int> elementVersionCounter{0};

namespace {

using DRect = Orbel::Detail::RectT<double>;
using Rect = Orbel::Detail::RectT<int>;

constexpr double kEps = double(1e-6f);

enum : int { kMove = 0, kLine = 1, kCurve = 2, kCurveData = 3 };

// Element i starts a whole cubic: its two data elements follow.
bool wholeCubicAt(const std::vector<sShapeElement>& e, std::size_t i)
{
  return i + 2 < e.size();
}

QPointF pointOf(const sShapeElement& e)
{
  return QPointF(e.x, e.y);
}

QPointF casteljau(const QPointF& p0, const QPointF& p1, const QPointF& p2, const QPointF& p3, double t)
{
  const QPointF a = p0 + (p1 - p0) * t, b = p1 + (p2 - p1) * t, c = p2 + (p3 - p2) * t;
  const QPointF d = a + (b - a) * t, f = b + (c - b) * t;
  return d + (f - d) * t;
}

// The roots in [0, 1] of one coordinate's derivative.
int derivativeRoots(double p0, double p1, double p2, double p3, double (&t)[2])
{
  const double a = 3 * (-p0 + 3 * p1 - 3 * p2 + p3);
  const double b = 6 * (p0 - 2 * p1 + p2);
  const double c = 3 * (p1 - p0);
  double r[2];
  int n = 0;
  if (std::fabs(a) <= kEps) {
    if (std::fabs(b) > kEps)
      r[n++] = -c / b;
  } else {
    const double disc = b * b - 4 * a * c;
    if (disc > 0) {
      const double s = std::sqrt(disc);
      r[n++] = (-b + s) / (2 * a);
      r[n++] = (-b - s) / (2 * a);
    }
  }
  int kept = 0;
  for (int i = 0; i < n; ++i)
    if (r[i] >= 0 && r[i] <= 1)
      t[kept++] = r[i];
  return kept;
}

void widen(DRect& box, const QPointF& p)
{
  box.left = std::min(box.left, p.x());
  box.top = std::min(box.top, p.y());
  box.right = std::max(box.right, p.x());
  box.bottom = std::max(box.bottom, p.y());
}

// The exact axis-aligned box of the cubic.
DRect cubicBounds(const QPointF& p0, const QPointF& p1, const QPointF& p2, const QPointF& p3)
{
  DRect box(std::min(p0.x(), p3.x()), std::min(p0.y(), p3.y()), std::max(p0.x(), p3.x()),
            std::max(p0.y(), p3.y()));
  double t[2];
  for (int n = derivativeRoots(p0.x(), p1.x(), p2.x(), p3.x(), t); n-- > 0;)
    widen(box, casteljau(p0, p1, p2, p3, t[n]));
  for (int n = derivativeRoots(p0.y(), p1.y(), p2.y(), p3.y(), t); n-- > 0;)
    widen(box, casteljau(p0, p1, p2, p3, t[n]));
  return box;
}

// A rounded coordinate as an int (NaN as 0), limited so that widths and
// pen margins computed from it stay within int: shapes come from outside
// this program.
int toIntClamped(double v)
{
  constexpr double kLimit = double(1 << 28);
  if (!(v == v))
    return 0;
  return int(std::clamp(v, -kLimit, kLimit));
}

Rect roundOut(double x1, double y1, double x2, double y2)
{
  return Rect(toIntClamped(std::floor(x1)), toIntClamped(std::floor(y1)), toIntClamped(std::ceil(x2)),
              toIntClamped(std::ceil(y2)));
}

QPointF mapPoint(const DAffineTransform& m, double x, double y)
{
  const DPoint p = m.map(x, y);
  return QPointF(p.x, p.y);
}

double cross(const QPointF& a, const QPointF& b)
{
  return a.x() * b.y() - a.y() * b.x();
}

bool isFlat(const QPointF (&p)[4], double tolerance)
{
  const QPointF d = p[3] - p[0];
  const double length = std::fabs(d.x()) + std::fabs(d.y());
  if (length > 1)
    return tolerance * length > std::fabs(cross(p[1] - p[0], d)) + std::fabs(cross(p[2] - p[0], d));
  return tolerance > std::fabs(p[1].x() - p[0].x()) + std::fabs(p[1].y() - p[0].y()) +
                         std::fabs(p[2].x() - p[0].x()) + std::fabs(p[2].y() - p[0].y());
}

// Whether every point lies within the coordinate limit (NaN does not).
bool withinLimit(const QPointF (&p)[4])
{
  constexpr double kLimit = double(1 << 28);
  for (const QPointF& q : p)
    if (!(std::fabs(q.x()) <= kLimit && std::fabs(q.y()) <= kLimit))
      return false;
  return true;
}

// Adds the end points of the cubic's flat pieces, first half first, on an
// explicit stack of at most 32 levels.
void flattenCubic(const QPointF& p0, const QPointF& p1, const QPointF& p2, const QPointF& p3, double tolerance,
                  std::vector<QPointF>& line)
{
  constexpr int kMaxDepth = 31;
  struct Piece
  {
    QPointF p[4];
    int depth;
  };
  Piece stack[kMaxDepth + 1];
  int top = 0;
  stack[0] = Piece{{p0, p1, p2, p3}, 0};
  while (top >= 0) {
    const Piece piece = stack[top--];
    // A piece past the coordinate limit (or not finite) never turns flat
    // and would be split down to 2^31 pieces: its chord stands for it.
    if (piece.depth >= kMaxDepth || !withinLimit(piece.p) || isFlat(piece.p, tolerance)) {
      line.push_back(piece.p[3]);
      continue;
    }
    const QPointF* q = piece.p;
    const QPointF a = (q[0] + q[1]) * 0.5, b = (q[1] + q[2]) * 0.5, c = (q[2] + q[3]) * 0.5;
    const QPointF d = (a + b) * 0.5, f = (b + c) * 0.5;
    const QPointF m = (d + f) * 0.5;
    // Second half below the first, so the first is processed next.
    stack[++top] = Piece{{m, f, c, q[3]}, piece.depth + 1};
    stack[++top] = Piece{{q[0], a, d, m}, piece.depth + 1};
  }
}

} // namespace

void Shape_Elements::MarkChanged(bool changed)
{
  if (!changed) {
    flags &= ~BoundsStale;
    return;
  }
  const bool unbuilt = flags & VersionUnbuilt;
  flags |= BoundsStale | VersionUnbuilt;
  if (!unbuilt)
    version = ++elementVersionCounter;
}

Shape_Elements::DRect Shape_Elements::Bounds()
{
  if (!(flags & BoundsStale))
    return bounds;
  DRect box(0, 0, 0, 0);
  if (!elements.empty()) {
    box = DRect(elements[0].x, elements[0].y, elements[0].x, elements[0].y);
    for (std::size_t i = 1; i < elements.size(); ++i) {
      const sShapeElement& e = elements[i];
      if (e.kind == kMove || e.kind == kLine) {
        if (e.x > box.right)
          box.right = e.x;
        else if (e.x < box.left)
          box.left = e.x;
        if (e.y > box.bottom)
          box.bottom = e.y;
        else if (e.y < box.top)
          box.top = e.y;
      } else if (e.kind == kCurve && wholeCubicAt(elements, i)) {
        const DRect c = cubicBounds(pointOf(elements[i - 1]), pointOf(e), pointOf(elements[i + 1]),
                                    pointOf(elements[i + 2]));
        box.left = std::min(box.left, c.left);
        box.top = std::min(box.top, c.top);
        box.right = std::max(box.right, c.right);
        box.bottom = std::max(box.bottom, c.bottom);
        i += 2;
      }
    }
    if (box.right <= box.left || box.top >= box.bottom) {
      if (box.height() > 0 && box.width() == 0)
        box.right += 1;
      if (box.height() == 0 && box.width() > 0)
        box.bottom += 1;
    }
  }
  bounds = box;
  flags &= ~BoundsStale;
  return bounds;
}

void Shape_Elements::Transform(const DAffineTransform& matrix)
{
  for (sShapeElement& e : elements) {
    const DPoint p = matrix.map(e.x, e.y);
    e.x = p.x;
    e.y = p.y;
  }
  MarkChanged(true);
}

void Shape_Elements::BuildPath(RenderCache& cache)
{
  Private::sShapeCache& entry = shapeCacheOf(cache, *this);
  if (entry.version == version)
    return;
  flags &= ~VersionUnbuilt;
  QPainterPath path;
  path.setFillRule((flags & Winding) ? Qt::WindingFill : Qt::OddEvenFill);
  for (std::size_t i = 0; i < elements.size(); ++i) {
    const sShapeElement& e = elements[i];
    if (e.kind == kMove) {
      path.moveTo(e.x, e.y);
    } else if (e.kind == kLine) {
      path.lineTo(e.x, e.y);
    } else if (e.kind == kCurve && wholeCubicAt(elements, i)) {
      path.cubicTo(pointOf(e), pointOf(elements[i + 1]), pointOf(elements[i + 2]));
      i += 2;
    }
  }
  entry.path.swap(path);
  entry.version = version;
}

void Shape_Elements::Flatten(std::vector<std::vector<QPointF>>& out, double tolerance) const
{
  out.clear();
  std::vector<QPointF> line;
  for (std::size_t i = 0; i < elements.size(); ++i) {
    const sShapeElement& e = elements[i];
    if (e.kind == kMove) {
      if (line.size() >= 2)
        out.push_back(line);
      line.clear();
      line.reserve(16);
      line.push_back(pointOf(e));
    } else if (e.kind == kLine) {
      line.push_back(pointOf(e));
    } else if (e.kind == kCurve && i > 0 && wholeCubicAt(elements, i)) {
      flattenCubic(pointOf(elements[i - 1]), pointOf(e), pointOf(elements[i + 1]), pointOf(elements[i + 2]),
                   tolerance, line);
      i += 2;
    }
  }
  if (line.size() >= 2)
    out.push_back(std::move(line));
}

Shapes::Shapes(const char* setName) : name(setName ? QString::fromUtf8(setName) : QString(""))
{
}

void Shapes::Transform(const DAffineTransform& matrix)
{
  for (Shape_Elements::ptr_t& set : sets) {
    DetachCopy(set);
    if (set)
      set->Transform(matrix);
  }
}

void Shapes::BuildPath(RenderCache& cache)
{
  Private::sShapesCache& entry = shapesCacheOf(cache, *this);
  if (entry.versions.size() == sets.size()) {
    bool same = true;
    for (std::size_t i = 0; i < sets.size() && same; ++i)
      same = sets[i] && sets[i]->version == entry.versions[i];
    if (same)
      return;
  }
  entry.versions.resize(sets.size());
  QPainterPath accumulated;
  for (std::size_t i = 0; i < sets.size(); ++i) {
    Shape_Elements* set = sets[i].get();
    if (!set)
      continue;
    entry.versions[i] = set->version;
    set->BuildPath(cache);
    if (set->elements.empty())
      continue;
    const QPainterPath& path = shapeCacheOf(cache, *set).path;
    if (accumulated.isEmpty()) {
      accumulated.setFillRule(path.fillRule());
      accumulated.addPath(path);
      continue;
    }
    const bool bothWinding = accumulated.fillRule() == Qt::WindingFill && path.fillRule() == Qt::WindingFill;
    switch (set->combineMode) {
    case Shape_Elements::Subtract:
      // A winding hole inside the accumulated shape cuts itself out when
      // appended, without the cost of a boolean operation.
      if (bothWinding && accumulated.controlPointRect().intersects(path.controlPointRect()) &&
          accumulated.contains(path))
        accumulated.addPath(path);
      else
        accumulated = accumulated.subtracted(path);
      break;
    case Shape_Elements::Intersect:
      accumulated = accumulated.intersected(path);
      break;
    default:
      if (bothWinding)
        accumulated.addPath(path);
      else
        accumulated = accumulated.united(path);
      break;
    }
  }
  entry.path.swap(accumulated);
}

const QPainterPath& Shapes::Path(RenderCache& cache)
{
  BuildPath(cache);
  return shapesCacheOf(cache, *this).path;
}

Shapes::Rect Shapes::Bounds(RenderCache& cache)
{
  RectList list;
  for (std::size_t i = 0; i < sets.size(); ++i) {
    Shape_Elements* set = sets[i].get();
    if (!set)
      continue;
    if (i > 0 && (set->combineMode == Shape_Elements::Subtract || set->combineMode == Shape_Elements::Intersect)) {
      const QRectF r = Path(cache).boundingRect();
      return roundOut(r.x(), r.y(), r.x() + r.width(), r.y() + r.height());
    }
    const DRect b = set->Bounds();
    list.add(roundOut(b.left, b.top, b.right, b.bottom));
  }
  return list.bounds();
}

Private::sShapeCache& shapeCacheOf(RenderCache& cache, const Shape_Elements& set)
{
  return cachedObject<Private::sShapeCache>(cache, QStringLiteral("ShapeCache_") +
                                                       QString::number(uint(set.tag()), 16));
}

Private::sShapesCache& shapesCacheOf(RenderCache& cache, const Shapes& shapes)
{
  return cachedObject<Private::sShapesCache>(cache, QStringLiteral("QPath_") + shapes.name);
}

void transformPath(const QPainterPath& in, QPainterPath& out, const DAffineTransform& matrix)
{
  QPainterPath path;
  path.setFillRule(in.fillRule());
  const int count = in.elementCount();
  for (int i = 0; i < count; ++i) {
    const QPainterPath::Element e = in.elementAt(i);
    if (e.type == QPainterPath::MoveToElement) {
      path.moveTo(mapPoint(matrix, e.x, e.y));
    } else if (e.type == QPainterPath::LineToElement) {
      path.lineTo(mapPoint(matrix, e.x, e.y));
    } else if (e.type == QPainterPath::CurveToElement && i + 2 < count) {
      const QPainterPath::Element c2 = in.elementAt(i + 1), end = in.elementAt(i + 2);
      path.cubicTo(mapPoint(matrix, e.x, e.y), mapPoint(matrix, c2.x, c2.y), mapPoint(matrix, end.x, end.y));
      i += 2;
    }
  }
  out.swap(path);
}

} // namespace Orbel::Document
