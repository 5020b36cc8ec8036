#pragma once
// Gradient fills described independently of any size, and the two points
// they give for one rectangle.

#include "worker/RectT.h"

#include <cstdint>

namespace Orbel::DataStorage {

// How a pixel maps to the gradient parameter t between the two points.
enum class GradientKind : int32_t {
  Linear = 0,    // projection on the axis from start (0) to end (1)
  Radial = 1,    // distance from the start (the centre) over the axis length
  Angle = 2,     // clockwise angle around the start from the axis, in turns
  Reflected = 3, // Linear mirrored at the start
  Diamond = 4,   // sum of the absolute projections on the axis and its normal
};

struct sGradientFill
{
  int32_t kind = int32_t(GradientKind::Linear);
  // Percent; carried for the users, who apply it themselves.
  int32_t opacity = 100;
  // Carried unchanged.
  int32_t reserved = 2;
  bool reverse = false;
  // Dithered rounding into 8-bit and 16-bit channels.
  bool dither = true;
  // Offset of the centre from the rectangle's centre, in rectangle widths
  // and heights.
  double offsetX = 0.0;
  double offsetY = 0.0;
  // Degrees, counter-clockwise on the screen; 0 points right, 90 up.
  double angle = 0.0;
  // Factor on the half-extent.
  double scale = 1.0;
};

struct sGradientGeometry
{
  int32_t kind = int32_t(GradientKind::Linear);
  int32_t opacity = 100;
  int32_t reserved = 2;
  bool reverse = false;
  bool dither = true;
  // Start of the axis (Linear) or the centre (every other kind).
  double startX = 0.0;
  double startY = 0.0;
  // End of the axis, or the point at the radius in the gradient's direction.
  double endX = 0.0;
  double endY = 0.0;
};

// The geometry of the fill over the rectangle (right and bottom exclusive);
// an empty rectangle gives both points at (0, 0).
void gradientPoints(sGradientGeometry& geometry, const sGradientFill& fill, const Detail::RectT<int>& rect);

} // namespace Orbel::DataStorage
