#include "filters/halvane/stardust/RoseMask.h"

#include "filters/halvane/elements/Angles.h"
#include "filters/halvane/stardust/ShapeMask.h"

#include <algorithm>
#include <cmath>

namespace Orbel::Document::Filters::ns_Halvane {

namespace {

enum class Fill {
  Soft,     // plain rose
  SoftWide, // plain wide rose (its K constant is the float 0.0001)
  RingRose, // inner band, two-pixel quadratic rim
  RingWide, // inner band, one-pixel linear rim
  Glow,     // Gaussian across the outline, inscribed disc only
};

struct Curve {
  float a;
  float phi;
  float f;     // petal count k or frequency u
  double tEnd; // 2 pi for the rose, tMax for the wide rose
  bool wide;
};

OutlinePoints sampleOutline(const Curve &c, double step, int r) {
  const double a = c.a;
  const double f = c.f;
  const double phi = c.phi;
  OutlinePoints points;
  points.push_back({double(r), double(r)}); // t = 0 is the centre
  auto append = [&](double t, double rho) {
    points.push_back(
        {r + rho * std::cos(t - phi), r + rho * std::sin(t - phi)});
  };
  // A negative radius would make the step negative and the sweep endless;
  // such a curve keeps only its centre, like a radius of 0.
  if (step > 0.0) {
    for (double t = step; t <= c.tEnd; t += step) {
      const double rho = a * std::sin(f * t);
      if (rho >= 0.0)
        append(t, rho);
    }
  }
  const double rhoEnd = a * std::sin(f * c.tEnd);
  if (rhoEnd > 0.0)
    append(c.tEnd, rhoEnd);
  return points;
}

// Radius of the curve in the direction of the pixel offset (dx, dy); for the
// wide rose the largest over all turns of the sweep.
double curveRadius(const Curve &c, int dx, int dy) {
  double beta = std::atan2(double(dy), double(dx)) + double(c.phi);
  if (beta > kTwoPi)
    beta -= kTwoPi;
  if (beta < 0.0)
    beta += kTwoPi;
  const double a = c.a;
  const double f = c.f;
  double rho = a * std::sin(f * beta);
  if (c.wide) {
    for (int m = 1; beta + kTwoPi * m <= c.tEnd; ++m)
      rho = std::max(rho, a * std::sin(f * (beta + kTwoPi * m)));
  }
  return rho;
}

// The soft-edge profile with an explicit K.
double softEdge(bool inside, double d, double w, double k, int radiusInt) {
  if (inside) {
    if (d > w)
      return 1.0;
    const double t = d - w;
    return maskExp(-(t * t) / k);
  }
  if (d <= radiusInt) {
    const double t = d + w;
    return maskExp(-(t * t) / k);
  }
  return 0.0;
}

// Band width of the ring modes: (1 - G) a sqrt(1/2) sin(pi / (4 f)).
double bandWidth(const Curve &c, float creamy) {
  const float oneMinusG = 1.0f - creamy;
  const float fourF = 4.0f * c.f;
  return double(oneMinusG) * double(c.a) * 0.7071067811865476 *
         std::sin(kPi / double(fourF));
}

void buildMask(const char *name, MatrixDynamic<double> &mask, const Curve &c,
               float creamy, float radius, double step, Fill fill) {
  const int r = maskRadiusInt(radius);
  const int sz = 2 * r + 1;
  clearMask(mask, sz);
  const OutlinePoints outline = sampleOutline(c, step, r);
  logMaskBuild(name, r, sz, int(outline.size()));
  OutlineIndex index(outline);

  const double g = creamy;
  const double w = g * double(c.a) * 0.5;
  const double e = (fill == Fill::Soft || fill == Fill::SoftWide)
                       ? 0.0
                       : bandWidth(c, creamy);
  const double e2 = e + 1.0;

  for (int j = 0; j < sz; ++j) {
    for (int i = 0; i < sz; ++i) {
      const int dx = i - r;
      const int dy = j - r;
      const double rr = std::sqrt(double(dx * dx + dy * dy));
      double value = 0.0;
      switch (fill) {
      case Fill::Soft:
      case Fill::SoftWide: {
        const bool inside = rr <= curveRadius(c, dx, dy);
        const double d = index.distance(i, j);
        value = fill == Fill::Soft
                    ? softEdgeProfile(inside, d, w, r)
                    : softEdge(inside, d, w, w * w + double(0.0001f), r);
        break;
      }
      case Fill::RingRose:
      case Fill::RingWide: {
        const double rho = curveRadius(c, dx, dy);
        // The rose counts the curve itself as outside, the wide rose as inside.
        const bool inside = fill == Fill::RingRose ? rho > rr : rr <= rho;
        if (inside) {
          value = innerBandProfile(index.distance(i, j), e, g);
        } else if (rr <= rho + 3.0) {
          const double d = index.distance(i, j);
          if (fill == Fill::RingRose)
            value = d <= 2.0 ? (4.0 - d * d) * 0.25 : 0.0;
          else
            value = d <= 1.0 ? 1.0 - d : 0.0;
        }
        break;
      }
      case Fill::Glow:
        if (rr <= r) {
          const double d = index.distance(i, j);
          if (d < 4.0 * e2)
            value = maskExp(-(d * d) / (4.0 * e2 * e2));
        }
        break;
      }
      mask.at(i, j) = value;
    }
  }
}

Curve roseCurve(float a, float phi, float k) {
  return {a, phi, k, kTwoPi, false};
}
Curve wideCurve(float a, float phi, float u, double tMax) {
  return {a, phi, u, tMax, true};
}

} // namespace

WideRoseCurve wideRoseCurve(int heartPattern) {
  switch (heartPattern) {
  case 1:
    return {4.0f / 3.0f, 6 * kPi};
  case 2:
    return {5.0f / 3.0f, 6 * kPi};
  case 3:
    return {6.0f / 5.0f, 10 * kPi};
  case 4:
    return {7.0f / 3.0f, 6 * kPi};
  case 5:
    return {7.0f / 5.0f, 10 * kPi};
  case 6:
    return {8.0f / 3.0f, 6 * kPi};
  case 7:
    return {8.0f / 5.0f, 10 * kPi};
  case 8:
    return {8.0f / 7.0f, 14 * kPi};
  case 9:
    return {9.0f / 5.0f, 10 * kPi};
  case 10:
    return {9.0f / 7.0f, 14 * kPi};
  case 11:
    return {7.0f / 3.0f, 3 * kPi}; // half the sweep that closes 7/3
  default:
    return {5.0f / 3.0f, 6 * kPi};
  }
}

void GetMaskRose(MatrixDynamic<double> &mask, float a, float phi, float k,
                 float creamy) {
  buildMask("GetMaskRose", mask, roseCurve(a, phi, k), creamy, a * creamy + a,
            0.25 / double(a), Fill::Soft);
}

void GetMaskRoseRing(MatrixDynamic<double> &mask, float a, float phi, float k,
                     float creamy) {
  buildMask("GetMaskRoseRing", mask, roseCurve(a, phi, k), creamy, a + 3.0f,
            0.0625 / double(a), Fill::RingRose);
}

void GetMaskRoseRing2(MatrixDynamic<double> &mask, float a, float phi, float k,
                      float creamy) {
  buildMask("GetMaskRoseRing2", mask, roseCurve(a, phi, k), creamy,
            (2.5f - creamy) * a + 3.0f, 0.0625 / double(a), Fill::Glow);
}

void GetMaskRoseWide(MatrixDynamic<double> &mask, float a, float phi, float u,
                     double tMax, float creamy) {
  buildMask("GetMaskRoseWide", mask, wideCurve(a, phi, u, tMax), creamy,
            a * creamy + a, 0.5 / double(a), Fill::SoftWide);
}

void GetMaskRoseWideRing(MatrixDynamic<double> &mask, float a, float phi,
                         float u, double tMax, float creamy) {
  buildMask("GetMaskRoseWideRing", mask, wideCurve(a, phi, u, tMax), creamy,
            a + 3.0f, 0.25 / double(a), Fill::RingWide);
}

void GetMaskRoseWideRing2(MatrixDynamic<double> &mask, float a, float phi,
                          float u, double tMax, float creamy) {
  buildMask("GetMaskRoseWideRing2", mask, wideCurve(a, phi, u, tMax), creamy,
            (3.0f - creamy) * a + 3.0f, 0.25 / double(a), Fill::Glow);
}

} // namespace Orbel::Document::Filters::ns_Halvane
