#pragma once
// Geometry of rectangles seen through projective transforms.

#include "worker/DAffineTransform.h"
#include "worker/RectT.h"

namespace Orbel {

// How far the transform stretches the two axes at the origin: the distance
// between the images of (0, 0) and (1, 0), and of (0, 0) and (0, 1).
void transformUnitScales(const DAffineTransform& t, double& scaleX, double& scaleY);

class QuadMapper
{
public:
  using Point = Detail::PointT<double>;
  using Rect = Detail::RectT<double>; // left, top, right, bottom

  // True when, for every edge, the two other corners lie on the same side of
  // the edge's line (a corner on the line counts for either side). Both
  // windings are convex; a bow-tie is not.
  static bool isConvex(const Point quad[4]);

  // The bounding box, mapped through `result`, of the part of `area` that the
  // quad forward(source) covers; (0, 0, 0, 0) when that part has fewer than
  // three points. The quad must be convex (see isConvex).
  static void build(const DAffineTransform& result, const DAffineTransform& forward, const Rect& area,
                    const Rect& source, Rect& bounds);
};

} // namespace Orbel
