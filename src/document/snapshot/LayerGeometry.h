#pragma once
// A rectangle of document pixels with a free transform about its centre
// (rotation, scale, shear, perspective), placed so that the transformed
// rectangle's bounding box starts at a given origin. Layers report the
// geometry of their plane and of their mask with it.

#include "worker/DAffineTransform.h"
#include "worker/RectT.h"

#include <QPoint>
#include <QPointF>
#include <QSize>

#include <climits>

namespace Orbel::Document {

// A mapped coordinate as an int: mapped values may be anything, so it
// saturates, and NaN gives 0.
inline int saturatedInt(double v)
{
  if (!(v == v))
    return 0;
  if (v >= double(INT_MAX))
    return INT_MAX;
  if (v <= double(INT_MIN))
    return INT_MIN;
  return int(v);
}

// Transform parameters recovered from a matrix; what Decompose does not
// write keeps these identity values.
struct DecomposedTransform
{
  QPointF translation{0, 0};
  double angle = 0; // degrees
  double scaleX = 1;
  double scaleY = 1;
  double shearX = 0;
  double shearY = 0;
  QPointF perspective{0, 0};
};

struct LayerGeometry
{
  // Near-equality of the geometry code: the single-precision 1e-6 widened.
  static constexpr double kTolerance = double(1e-6f);

  Orbel::Detail::RectT<int> rect{0, 0, -1, -1}; // untransformed, in document coordinates
  QPointF centre{0, 0};                   // pivot relative to rect's top-left
  float angle = 0;                        // degrees
  QPointF scale{1, 1};
  QPointF shear{0, 0};
  QPointF offset{0, 0};      // final translation
  QPointF perspective{0, 0};
  DAffineTransform forward;  // rectangle-local to document coordinates
  DAffineTransform inverse;  // identity while forward is singular

  // Unset while rect is empty with a negative right or bottom edge.
  bool IsUnset() const { return rect.isEmpty() && (rect.right < 0 || rect.bottom < 0); }

  // rect = origin .. origin + size, pivot at its centre, then Build with the
  // offset that puts the transformed bounding box at the origin. The
  // transform parameters are set before.
  void Place(const QPoint& origin, const QSize& size);
  // Minus the top-left of the transformed rectangle's bounding box (about
  // the pivot, without offset); the pivot itself for identity parameters.
  QPointF BoundsOffset() const;
  // forward from the parameters (centre, scale, shear, perspective,
  // rotation, offset, each skipped when at identity), inverse from forward.
  void Build();
  Orbel::Detail::RectT<double> MapRect(const Orbel::Detail::RectT<double>& r) const;

  // Splits m into translation, rotation, scales, one shear and perspective.
  // False when m33 or the linear part is (near) 0; in the second case the
  // translation and perspective are written already.
  static bool Decompose(const DAffineTransform& m, DecomposedTransform& out);
};

// Where a document-space store (a plane or a mask) drawn through a transform
// geometry lands.
struct TransformedTarget
{
  DAffineTransform full;           // source store to document
  DAffineTransform sampling;       // target store to source store
  Orbel::Detail::RectT<int> destination;  // document pixels the drawing covers
  QSize size;                      // of the target store
  QPoint origin;                   // document position of its element (0, 0), on the 64 grid
  QPoint place;                    // destination's top-left inside the store

  // The destination in store coordinates.
  Orbel::Detail::RectT<int> placed() const;
};

// `source` places the source store in the document (its layer's
// FitGeometryTo or MaskGeometry), `bounds` is its content in store
// coordinates. The full transform is source, then minus the transform's
// rectangle origin, then the transform. The destination is the content's
// mapped bounding box (with crop and a projective transform only its part
// inside the document), widened to whole pixels; the store is the document
// (crop) or its union with the destination. False, with out unspecified,
// when the full transform has no finite inverse.
bool PlanTransformedTarget(const LayerGeometry& source, const LayerGeometry& transform,
                           const Orbel::Detail::RectT<int>& bounds, const QSize& document, bool crop, TransformedTarget& out);

} // namespace Orbel::Document
