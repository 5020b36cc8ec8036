#pragma once
// The heart shape of the star-dust brush: two Archimedean spiral arms that
// leave the notch and meet at the tip, filled in the three ring modes.

#include "filters/halvane/stardust/ShapeMask.h"

namespace Orbel::Document::Filters::ns_Halvane {

// The heart's size, centre and sampled outline, shared by its three fills.
struct HeartOutline {
  float radius = 0.0f; // the radius actually drawn (see heartOutline)
  float angle = 0.0f;
  int radiusInt = 0;
  int sz = 1;
  double growth = 0.0; // c = a / pi, spiral radius gained per radian
  int centreX = 0;     // the notch
  int centreY = 0;
  OutlinePoints points;
};

// Samples the heart of radius a turned by phi. A negative or NaN radius is
// drawn as radius 0, one above kMaxMaskRadius as that radius, a non-finite
// angle as 0: the sampling would otherwise never end or the centre be
// undefined.
HeartOutline heartOutline(float a, float phi);

void GetMaskHeart(MatrixDynamic<double>& mask, float a, float phi, float creamy);
void GetMaskHeartRing(MatrixDynamic<double>& mask, float a, float phi, float creamy);
void GetMaskHeartRing2(MatrixDynamic<double>& mask, float a, float phi, float creamy);

} // namespace Orbel::Document::Filters::ns_Halvane
