#pragma once
// Star-dust shape kind 4: regular polygons with bulging (arc) edges and star
// polygons, in the three ring modes. Each generator resizes and rewrites the
// whole mask; the geometry is rebuilt on every call.

#include "filters/halvane/stardust/MatrixDynamic.h"

namespace Orbel::Document::Filters::ns_Halvane {

// n corners, corner radius R (pixels), angle (radians), star depth s, creamy G.
void GetMaskPolygonStar(int n, MatrixDynamic<double>& mask, float radius, float angle, float depth,
                        float creamy);
void GetMaskPolygonStarRing(int n, MatrixDynamic<double>& mask, float radius, float angle, float depth,
                            float creamy);
void GetMaskPolygonStarRing2(int n, MatrixDynamic<double>& mask, float radius, float angle, float depth,
                             float creamy);

// n corners, corner radius R, angle, edge bulge s, creamy G.
void GetMaskPolygon(int n, MatrixDynamic<double>& mask, float radius, float angle, float bulge,
                    float creamy);
void GetMaskPolygonRing(int n, MatrixDynamic<double>& mask, float radius, float angle, float bulge,
                        float creamy);
void GetMaskPolygonRing2(int n, MatrixDynamic<double>& mask, float radius, float angle, float bulge,
                         float creamy);

} // namespace Orbel::Document::Filters::ns_Halvane
