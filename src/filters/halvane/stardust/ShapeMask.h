#pragma once
// What every star-dust shape generator shares: the shape kinds and ring
// modes, the mask sizing and clearing, the outline point list with its
// nearest-point distance, the build log line and the two edge profiles.

#include "filters/halvane/stardust/MatrixDynamic.h"

#include <vector>

namespace Orbel::Document::Filters::ns_Halvane {

// The star-dust setting DustType.
enum DustShape : int {
  kDustSparkle = 0, // no mask: the brush draws its sparkle
  kDustHeart = 1,
  kDustRose = 2,
  kDustRoseWide = 3,
  kDustPolygon = 4, // a star polygon when HeartCurves is negative
};

// The star-dust setting HeartRing (the "Ring Type" combo box).
enum RingMode : int {
  kRingPlain = 0, // filled shape with a soft edge
  kRingBand = 1,  // band along the inside of the outline, thin outer rim
  kRingGlow = 2,  // glow centred on the outline
};

struct OutlinePoint {
  double x;
  double y;
};
using OutlinePoints = std::vector<OutlinePoint>;

// A mask is never wider than 2 x this + 1; no setting comes near it, it only
// keeps a wild radius from asking for gigabytes.
constexpr int kMaxMaskRadius = 8192;

// Half-width of the mask for the float radius R: R rounded half away from
// zero in single precision, negative results raised to 0.
int maskRadiusInt(float radius);

// Makes the mask exactly sz x sz elements, all 0.
void clearMask(MatrixDynamic<double>& mask, int sz);

// Distance from (x, y) to the nearest outline point; infinite for an empty
// outline.
double outlineDistance(const OutlinePoints& outline, double x, double y);

// Answers outlineDistance for many pixels of one outline: the points are
// kept in a tree of boxes (split at the median of the longer side), and a
// box whose points all lie farther than the nearest point found so far is
// passed over. The result is exactly the brute-force minimum: every point
// tested is tested with the same arithmetic, and a box is passed over only
// on a bound that rounding can never make larger than its points' own
// squared distances.
class OutlineIndex {
public:
  explicit OutlineIndex(const OutlinePoints& outline);
  // Not const: the point found last starts the next search, which makes a
  // walk over neighbouring pixels cheap. One index serves one thread.
  double distance(double x, double y);

  // Process-wide switch (for tests): every index answers by testing every
  // point, as outlineDistance does.
  static void setBruteForce(bool on);
  static bool bruteForce();

private:
  struct Node {
    double minX, minY, maxX, maxY;
    int first, end; // range of points_
    int left, right; // children, -1 for a leaf
  };
  int build(int first, int end);

  OutlinePoints points_;
  std::vector<Node> nodes_;
  size_t last_ = 0; // the point nearest to the previous query
};

// The warning line a heart or rose generator logs before its fill.
void logMaskBuild(const char* generator, int radiusInt, int sz, int outlinePoints);

// The exponential of the shape generators: argument rounded to float, float
// exponential, result widened.
double maskExp(double argument);

// Plain-mode edge of width W around the outline (continuous across it).
double softEdgeProfile(bool inside, double d, double edgeWidth, int radiusInt);

// Ring-mode value of an inside pixel at distance d from the outline, band
// width E, creamy G.
double innerBandProfile(double d, double bandWidth, double creamy);

// The bilinear mix of the mask around (mx, my): ix = trunc(mx), fx = mx - ix
// (likewise y), the four elements weighed in double and the result rounded
// to float. The neighbours ix + 1 and iy + 1 are clamped to the mask, so a
// 1 x 1 mask (a brush size of 0) is read only at its one element; inside
// larger masks the clamp never acts. An empty mask reads as 0.
float sampleMaskBilinear(const MatrixDynamic<double>& mask, float mx, float my);

} // namespace Orbel::Document::Filters::ns_Halvane
