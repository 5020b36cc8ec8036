#pragma once
// A rectangle of document pixels with a free transform about its centre
// (rotation, scale, shear, perspective), placed so that the transformed
// rectangle's bounding box starts at a given origin. Layers report the
// geometry of their plane and of their mask with it.

#include "worker/DAffineTransform.h"
#include "worker/RectT.h"

#include <QPointF>

namespace Orbel::Document {

struct LayerGeometry
{
  Detail::RectT<int> rect{0, 0, -1, -1}; // untransformed, in document coordinates
  QPointF centre{0, 0};                   // pivot relative to rect's top-left
  float angle = 0;                        // degrees
  QPointF scale{1, 1};
  QPointF shear{0, 0};
  QPointF offset{0, 0};      // final translation
  QPointF perspective{0, 0};
  DAffineTransform forward;  // rectangle-local to document coordinates
  DAffineTransform inverse;

  // Unset while rect is empty with a negative right or bottom edge.
  bool IsUnset() const { return rect.isEmpty() && (rect.right < 0 || rect.bottom < 0); }
};

} // namespace Orbel::Document
