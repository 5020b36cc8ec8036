#pragma once
// Rose and wide-rose star-dust masks: the rose curve r = a sin(k t) with k
// petals, and the wide rose, the same curve with a fractional frequency u
// swept over several turns, in the plain, ring and ring 2 modes.

#include "filters/halvane/stardust/MatrixDynamic.h"

namespace Orbel::Document::Filters::ns_Halvane {

// Frequency and sweep end of the wide rose for the setting HeartPattern.
struct WideRoseCurve {
  float u;
  double tMax;
};
WideRoseCurve wideRoseCurve(int heartPattern);

void GetMaskRose(MatrixDynamic<double> &mask, float a, float phi, float k,
                 float creamy);
void GetMaskRoseRing(MatrixDynamic<double> &mask, float a, float phi, float k,
                     float creamy);
void GetMaskRoseRing2(MatrixDynamic<double> &mask, float a, float phi, float k,
                      float creamy);

void GetMaskRoseWide(MatrixDynamic<double> &mask, float a, float phi, float u,
                     double tMax, float creamy);
void GetMaskRoseWideRing(MatrixDynamic<double> &mask, float a, float phi,
                         float u, double tMax, float creamy);
void GetMaskRoseWideRing2(MatrixDynamic<double> &mask, float a, float phi,
                          float u, double tMax, float creamy);

} // namespace Orbel::Document::Filters::ns_Halvane
