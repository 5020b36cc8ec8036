#pragma once
// The vector content of a shapes layer: a named shape set of element sets,
// each a path of move, line and cubic elements with its own fill rule and a
// mode that combines it with the sets before it. Paths are built on demand
// and kept in the caller's render cache, rebuilt only when an element set's
// version says that its elements changed.

#include "worker/DAffineTransform.h"
#include "worker/RectT.h"
#include "worker/RefCounted.h"
#include "worker/Tagged.h"

#include <QPainterPath>
#include <QPointF>
#include <QString>

#include <atomic>
#include <vector>

namespace Orbel::Document {

class RenderCache;

// One point of a path; kind as Qt's painter-path element types: 0 move,
// 1 line, 2 curve (first control point), 3 curve data (second control
// point, then end point). A cubic is a kind 2 and two kind 3 elements and
// starts at the element before them.
struct sShapeElement
{
  double x;
  double y;
  int kind;
};
static_assert(sizeof(sShapeElement) == 24, "element records are 24 bytes");

// The program-wide source of element-set versions; the first version is 1.
extern std::atomic<int> elementVersionCounter;

class Shape_Elements : public RefCounted<MultiThreadedLocks>, public Tagged
{
public:
  using ptr_t = Orbel::ptr_t<Shape_Elements>;
  using DRect = Orbel::Detail::RectT<double>;

  // Flag bits.
  static constexpr quint32 Winding = 0x2;         // else odd-even
  static constexpr quint32 BoundsStale = 0x8;
  static constexpr quint32 VersionUnbuilt = 0x10; // no path cache has used this version yet

  // Combine modes; any other value unites.
  static constexpr int Unite = 0;
  static constexpr int Subtract = 1;
  static constexpr int Intersect = 2;

  Shape_Elements() = default;
  // A new tag; every field copied, elements deep.
  Shape_Elements(const Shape_Elements& other) = default;
  ~Shape_Elements() override = default;

  // True: bounds stale and, unless the current version is still unbuilt, a
  // new version (so changes between two path builds share one version).
  // False: only marks the bounds fresh.
  void MarkChanged(bool changed);
  // Exact bounds (left, top, right, bottom) of the points and cubics,
  // cached until the next change. A segment along one axis gets a
  // thickness of 1; a single point keeps a zero-sized box.
  DRect Bounds();
  // Maps every point through the matrix, then marks the set changed.
  void Transform(const DAffineTransform& matrix);
  // Refreshes the set's path in the render cache when its version moved.
  void BuildPath(RenderCache& cache);
  // The path as polylines of at least two points each, cubics subdivided
  // until flat within tolerance.
  void Flatten(std::vector<std::vector<QPointF>>& out, double tolerance) const;

  int combineMode = Unite;
  quint32 flags = 0;
  int version = 0;
  // Carried with the set, read nowhere.
  int spare[2] = {0, 0};
  std::vector<sShapeElement> elements;
  DRect bounds{0, 0, 0, 0};
  double spareValues[2] = {0, 0};
};

class Shapes : public RefCounted<MultiThreadedLocks>, public Tagged
{
public:
  using ptr_t = Orbel::ptr_t<Shapes>;
  using Rect = Orbel::Detail::RectT<int>;

  // An empty set with the name (null gives an empty name) and identity
  // geometry values.
  explicit Shapes(const char* name);
  // A new tag; the name, the element-set pointers and the geometry values.
  Shapes(const Shapes& other) = default;
  ~Shapes() override = default;

  // Transforms every element set, copying each shared one first. The
  // caller detaches this set itself.
  void Transform(const DAffineTransform& matrix);
  // Refreshes the combined path in the render cache when a set's version,
  // or the number of sets, differs from what the cache recorded.
  void BuildPath(RenderCache& cache);
  // The combined path, valid while its cache entry lives.
  const QPainterPath& Path(RenderCache& cache);
  // Integer bounds (right and bottom exclusive): the union of the sets'
  // rounded-out bounds, or the combined path's once a set subtracts or
  // intersects; (0, 0, 0, 0) without element sets.
  Rect Bounds(RenderCache& cache);

  // Names the combined-path cache entry.
  QString name;
  std::vector<Shape_Elements::ptr_t> sets;
  // The layer geometry's transform parameters; the model never reads them.
  float angle = 0;
  double scaleX = 1.0;
  double scaleY = 1.0;
  double shearX = 0;
  double shearY = 0;
  double perspectiveX = 0;
  double perspectiveY = 0;
};

namespace Private {

struct sShapeCache : RefCounted<MultiThreadedLocks>
{
  int version = 0;
  QPainterPath path;
};

struct sShapesCache : RefCounted<MultiThreadedLocks>
{
  std::vector<int> versions;
  QPainterPath path;
};

} // namespace Private

// Render-cache entries, made when absent: "ShapeCache_<tag in hex>" and
// "QPath_<name>" (shape sets of one name share an entry).
Private::sShapeCache& shapeCacheOf(RenderCache& cache, const Shape_Elements& set);
Private::sShapesCache& shapesCacheOf(RenderCache& cache, const Shapes& shapes);

// out = in with every point mapped through the matrix (divided by w when
// projective), element by element; the fill rule is kept.
void transformPath(const QPainterPath& in, QPainterPath& out, const DAffineTransform& matrix);

// The slot's object replaced by its copy when it is also held elsewhere.
template<class T>
void DetachCopy(Orbel::ptr_t<T>& slot)
{
  if (slot && slot->refCount() > 1)
    slot = new T(*slot);
}

} // namespace Orbel::Document
