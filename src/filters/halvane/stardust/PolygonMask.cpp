#include "filters/halvane/stardust/PolygonMask.h"

#include "filters/halvane/elements/Angles.h"
#include "filters/halvane/stardust/ShapeMask.h"

#include <QtGlobal>

#include <algorithm>
#include <cmath>
#include <vector>

namespace Orbel::Document::Filters::ns_Halvane {

namespace {

struct PointF {
  float x;
  float y;
};

// a x + b y + k = 0
struct LineF {
  float a;
  float b;
  float k;

  float value(float x, float y) const { return a * x + b * y + k; }
  float value(PointF p) const { return value(p.x, p.y); }
  float distance(float x, float y) const { return std::fabs(value(x, y)) / std::sqrt(a * a + b * b); }
};

// The line through P and Q, solved for the coordinate that varies most so
// the slope stays bounded. False when the points (almost) coincide.
bool lineThrough(PointF p, PointF q, LineF& line) {
  const float dx = q.x - p.x;
  const float dy = q.y - p.y;
  if (std::fabs(dx) < 0.00001f && std::fabs(dy) < 0.00001f)
    return false;
  if (std::fabs(dy) <= std::fabs(dx)) {
    const float slope = dy / dx;
    line = {slope, -1.0f, ((p.y + q.y) - (p.x + q.x) * slope) * 0.5f};
  } else {
    const float slope = dx / dy;
    line = {-1.0f, slope, ((p.x + q.x) - (p.y + q.y) * slope) * 0.5f};
  }
  return true;
}

float pointDistance(float x, float y, PointF p) {
  const float dx = x - p.x;
  const float dy = y - p.y;
  return std::sqrt(dx * dx + dy * dy);
}

float cornerStep(int n) { return static_cast<float>(kTwoPi / n); }

std::vector<PointF> corners(int n, float c, float radius, float angle) {
  const float step = cornerStep(n);
  std::vector<PointF> v(static_cast<size_t>(n));
  for (int i = 0; i < n; ++i) {
    const float a = static_cast<float>(i) * step + angle;
    v[i] = {c + radius * std::cos(a), c + radius * std::sin(a)};
  }
  return v;
}

// Round half away from zero, as the other shape generators do; false (a
// 1 x 1 mask) when the result is below 1.
bool roundedRadius(double v, int& radiusInt) {
  if (!(v + 0.5 >= 1.0)) // also NaN
    return false;
  if (!(v + 0.5 < kMaxMaskRadius)) {
    qCritical("roundedRadius(): radius %g is too large, using %d", v, kMaxMaskRadius);
    radiusInt = kMaxMaskRadius;
    return true;
  }
  radiusInt = static_cast<int>(v + 0.5);
  return true;
}

// The same with the rounding in single precision.
bool roundedRadius(float v, int& radiusInt) {
  radiusInt = maskRadiusInt(v);
  return radiusInt >= 1;
}

// Clears the mask to sz x sz; a tiny shape becomes a single lit pixel.
bool startMask(MatrixDynamic<double>& mask, const char* name, bool big, int radiusInt) {
  if (!big) {
    clearMask(mask, 1);
    mask.at(0, 0) = 1.0;
    return false;
  }
  const int sz = 2 * radiusInt + 1;
  clearMask(mask, sz);
  qWarning("%s(): radius_int = %d, sz = %d x %d\n", name, radiusInt, sz, sz);
  return true;
}

void lightCentreOnly(MatrixDynamic<double>& mask, int radiusInt) { mask.at(radiusInt, radiusInt) = 1.0; }

struct Star {
  std::vector<PointF> corner;
  std::vector<PointF> inner;
  std::vector<LineF> spike;      // 2i through I(i-1), Vi; 2i+1 through Vi, Ii
  std::vector<float> spikeRef;   // the centre's value
  std::vector<LineF> base;       // through Ii and I(i-1)
  std::vector<float> baseRef;    // the centre's value
  std::vector<LineF> ray;        // through the centre and Vi
  std::vector<float> rayRef;     // value of I(i-1)
  std::vector<LineF> tip;        // perpendicular to spike line at Vi
  std::vector<float> tipRef;     // value at the spike's inner corner
};

bool buildStar(int n, float c, float radius, float angle, float depth, Star& st) {
  st.corner = corners(n, c, radius, angle);
  const float pull = static_cast<float>(static_cast<double>(0.1f * depth) + 1.0 - depth);
  const PointF centre{c, c};
  st.inner.resize(n);
  for (int i = 0; i < n; ++i) {
    const PointF& v = st.corner[i];
    const PointF& w = st.corner[(i + 1) % n];
    const float mx = (v.x + w.x) * 0.5f;
    const float my = (v.y + w.y) * 0.5f;
    st.inner[i] = {pull * mx + (1.0f - pull) * c, pull * my + (1.0f - pull) * c};
  }
  st.spike.resize(2 * n);
  st.spikeRef.resize(2 * n);
  st.tip.resize(2 * n);
  st.tipRef.resize(2 * n);
  st.base.resize(n);
  st.baseRef.resize(n);
  st.ray.resize(n);
  st.rayRef.resize(n);
  for (int i = 0; i < n; ++i) {
    const PointF& v = st.corner[i];
    const PointF& prev = st.inner[(i + n - 1) % n];
    const PointF& next = st.inner[i];
    LineF toInner;
    if (!lineThrough(prev, v, st.spike[2 * i]) || !lineThrough(v, next, st.spike[2 * i + 1]) ||
        !lineThrough(next, prev, st.base[i]) || !lineThrough(centre, v, st.ray[i]) ||
        !lineThrough(centre, next, toInner))
      return false;
    st.spikeRef[2 * i] = st.spike[2 * i].value(centre);
    st.spikeRef[2 * i + 1] = st.spike[2 * i + 1].value(centre);
    st.baseRef[i] = st.base[i].value(centre);
    st.rayRef[i] = st.ray[i].value(prev);
    const PointF ends[2] = {prev, next};
    for (int side = 0; side < 2; ++side) {
      const float dX = v.x - ends[side].x;
      const float dY = v.y - ends[side].y;
      LineF& t = st.tip[2 * i + side];
      t = {dX, dY, -(dX * v.x + dY * v.y)};
      st.tipRef[2 * i + side] = t.value(ends[side]);
    }
  }
  return true;
}

// Where a pixel stands against the star: its nearest corner, whether it is
// inside, and its distance to the nearer of that corner's spike lines.
struct StarPixel {
  int corner;
  bool inside;
  double edge;
};

StarPixel classifyStar(const Star& st, float x, float y) {
  const int n = static_cast<int>(st.corner.size());
  int f = 0;
  float best = pointDistance(x, y, st.corner[0]);
  for (int i = 1; i < n; ++i) {
    const float d = pointDistance(x, y, st.corner[i]);
    if (d < best) {
      best = d;
      f = i;
    }
  }
  const LineF& s0 = st.spike[2 * f];
  const LineF& s1 = st.spike[2 * f + 1];
  bool inside = st.base[f].value(x, y) * st.baseRef[f] >= 0.0f;
  if (!inside)
    inside = s0.value(x, y) * st.spikeRef[2 * f] >= 0.0f && s1.value(x, y) * st.spikeRef[2 * f + 1] >= 0.0f;
  const float m = std::min(s0.distance(x, y), s1.distance(x, y));
  return {f, inside, static_cast<double>(m)};
}

double meanSpikeDistance(const Star& st, float c) {
  const double count = static_cast<double>(st.spike.size());
  double sum = 0.0;
  for (const LineF& l : st.spike)
    sum += static_cast<double>(l.distance(c, c)) / count;
  return sum;
}

struct Polygon {
  std::vector<LineF> edge;
  std::vector<float> edgeRef; // the centre's value
  std::vector<PointF> arcCentre;
  float arcRadius; // g
  double meanOffset; // N
};

bool buildPolygon(int n, float c, float radius, float angle, float bulge, Polygon& pg) {
  const std::vector<PointF> v = corners(n, c, radius, angle);
  pg.edge.resize(n);
  pg.edgeRef.resize(n);
  for (int j = 0; j < n; ++j) {
    if (!lineThrough(v[j], v[(j + 1) % n], pg.edge[j]))
      return false;
    pg.edgeRef[j] = pg.edge[j].value(c, c);
  }
  const float step = cornerStep(n);
  const float g = std::max(radius, radius / (bulge + 0.0001f));
  const float half = step * 0.5f;
  const float rs = radius * std::sin(half);
  const float offset = std::max(0.0f, std::sqrt(g * g - rs * rs) - radius * std::cos(half));
  pg.arcRadius = g;
  pg.arcCentre.resize(n);
  pg.meanOffset = 0.0;
  for (int j = 0; j < n; ++j) {
    const float b = static_cast<float>(j) * step + static_cast<float>(n + 1) * step * 0.5f + angle;
    pg.arcCentre[j] = {c + offset * std::cos(b), c + offset * std::sin(b)};
    pg.meanOffset += static_cast<double>(pointDistance(c, c, pg.arcCentre[j])) / n;
  }
  return true;
}

// The edge whose arc shades the pixel, or -1 when the plain polygon leaves
// it dark (beyond two edge lines).
int chooseEdge(const Polygon& pg, float x, float y, bool plain) {
  const int n = static_cast<int>(pg.edge.size());
  int outside = 0;
  int last = -1;
  for (int j = 0; j < n; ++j) {
    if (pg.edge[j].value(x, y) * pg.edgeRef[j] < 0.0f) {
      ++outside;
      last = j;
    }
  }
  if (outside >= 2 && plain)
    return -1;
  if (outside >= 1)
    return last;
  int nearest = 0;
  float best = pg.edge[0].distance(x, y);
  for (int j = 1; j < n; ++j) {
    const float d = pg.edge[j].distance(x, y);
    if (d < best) {
      best = d;
      nearest = j;
    }
  }
  return nearest;
}

// Calls shade(x, y, d) for every pixel within reach of the centre.
template <typename Shade>
void shadeMask(MatrixDynamic<double>& mask, int radiusInt, float reach, Shade shade) {
  const float c = static_cast<float>(radiusInt);
  const int sz = 2 * radiusInt + 1;
  for (int y = 0; y < sz; ++y) {
    for (int x = 0; x < sz; ++x) {
      const float fx = static_cast<float>(x);
      const float fy = static_cast<float>(y);
      const float dx = fx - c;
      const float dy = fy - c;
      const float d = std::sqrt(dx * dx + dy * dy);
      if (d <= reach)
        mask.at(x, y) = shade(fx, fy, d);
    }
  }
}

} // namespace

void GetMaskPolygonStar(int n, MatrixDynamic<double>& mask, float radius, float angle, float depth,
                        float creamy) {
  const float w = radius * creamy;
  const float reach = w + radius;
  int radiusInt = 0;
  const bool big = roundedRadius(reach, radiusInt);
  if (!startMask(mask, "GetMaskPolygonStar", big, radiusInt))
    return;
  const float c = static_cast<float>(radiusInt);
  Star st;
  if (!buildStar(n, c, radius, angle, depth, st)) {
    lightCentreOnly(mask, radiusInt);
    return;
  }
  const double wd = w;
  const double k = wd * wd * 0.5 + static_cast<double>(0.0001f);
  const float glowReach = w * creamy;
  shadeMask(mask, radiusInt, reach, [&](float x, float y, float) {
    const StarPixel px = classifyStar(st, x, y);
    if (px.inside) {
      if (px.edge > wd)
        return 1.0;
      const double t = px.edge - wd;
      return maskExp(-(t * t) / k);
    }
    if (creamy <= 0.0f)
      return 0.0;
    const int f = px.corner;
    const int e = st.ray[f].value(x, y) * st.rayRef[f] >= 0.0f ? 2 * f : 2 * f + 1;
    float dist;
    if (st.tip[e].value(x, y) * st.tipRef[e] <= 0.0f)
      dist = pointDistance(x, y, st.corner[f]); // beyond the tip: glow around the corner
    else
      dist = st.spike[e].distance(x, y);
    if (!(dist <= glowReach))
      return 0.0;
    const double t = static_cast<double>(dist) + wd;
    return maskExp(-(t * t) / k);
  });
}

void GetMaskPolygonStarRing(int n, MatrixDynamic<double>& mask, float radius, float angle, float depth,
                            float creamy) {
  int radiusInt = 0;
  const bool big = roundedRadius(radius, radiusInt);
  if (!startMask(mask, "GetMaskPolygonStarRing", big, radiusInt))
    return;
  const float c = static_cast<float>(radiusInt);
  Star st;
  if (!buildStar(n, c, radius, angle, depth, st)) {
    lightCentreOnly(mask, radiusInt);
    return;
  }
  const double band = static_cast<double>(1.0f - creamy) * meanSpikeDistance(st, c);
  shadeMask(mask, radiusInt, radius, [&](float x, float y, float) {
    const StarPixel px = classifyStar(st, x, y);
    if (px.inside)
      return innerBandProfile(px.edge, band, creamy);
    return px.edge <= 1.0 ? 1.0 - px.edge : 0.0;
  });
}

void GetMaskPolygonStarRing2(int n, MatrixDynamic<double>& mask, float radius, float angle, float depth,
                             float creamy) {
  // This one keeps a one-pixel margin, so only a radius rounding below 0 is
  // tiny.
  int radiusInt = 0;
  const bool big = radius - 0.5f > -1.0f;
  if (big)
    radiusInt = maskRadiusInt(radius) + 1;
  if (!startMask(mask, "GetMaskPolygonStarRing2", big, radiusInt))
    return;
  const float c = static_cast<float>(radiusInt);
  Star st;
  if (!buildStar(n, c, radius, angle, depth, st)) {
    lightCentreOnly(mask, radiusInt);
    return;
  }
  const double w2 = meanSpikeDistance(st, c) * static_cast<double>(1.0f - creamy) + 1.0;
  const double k2 = w2 * w2 * 0.5;
  const double reach2 = 4.0 * w2;
  shadeMask(mask, radiusInt, radius, [&](float x, float y, float d) {
    const StarPixel px = classifyStar(st, x, y);
    if (!(px.edge < reach2))
      return 0.0;
    const double fade = static_cast<double>(1.0f - d / radius);
    return fade * maskExp(-(px.edge * px.edge) / k2);
  });
}

void GetMaskPolygon(int n, MatrixDynamic<double>& mask, float radius, float angle, float bulge,
                    float creamy) {
  int radiusInt = 0;
  const bool big = roundedRadius(radius, radiusInt);
  if (!startMask(mask, "GetMaskPolygon", big, radiusInt))
    return;
  const float c = static_cast<float>(radiusInt);
  Polygon pg;
  if (!buildPolygon(n, c, radius, angle, bulge, pg)) {
    lightCentreOnly(mask, radiusInt);
    return;
  }
  const double g = pg.arcRadius;
  const double h = static_cast<double>(creamy) * std::fabs(g - pg.meanOffset);
  const double k = h * h * 0.25 + static_cast<double>(0.0001f);
  shadeMask(mask, radiusInt, radius, [&](float x, float y, float) {
    const int s = chooseEdge(pg, x, y, true);
    if (s < 0)
      return 0.0;
    const float arcDist = pointDistance(x, y, pg.arcCentre[s]);
    const double in = arcDist <= pg.arcRadius ? 1.0 : 0.0;
    const double e = std::fabs(static_cast<double>(arcDist) - g);
    if (e <= h) {
      const double t = e - h;
      return in * maskExp(-(t * t) / k);
    }
    return in;
  });
}

void GetMaskPolygonRing(int n, MatrixDynamic<double>& mask, float radius, float angle, float bulge,
                        float creamy) {
  int radiusInt = 0;
  const bool big = roundedRadius(radius + 1.0f, radiusInt);
  if (!startMask(mask, "GetMaskPolygonRing", big, radiusInt))
    return;
  const float c = static_cast<float>(radiusInt);
  Polygon pg;
  if (!buildPolygon(n, c, radius, angle, bulge, pg)) {
    lightCentreOnly(mask, radiusInt);
    return;
  }
  const double g = pg.arcRadius;
  const double band = static_cast<double>(1.0f - creamy) * std::fabs(g - pg.meanOffset);
  shadeMask(mask, radiusInt, radius + 2.0f, [&](float x, float y, float) {
    const int s = chooseEdge(pg, x, y, false);
    const double arcDist = pointDistance(x, y, pg.arcCentre[s]);
    if (arcDist <= g)
      return innerBandProfile(g - arcDist, band, creamy);
    if (arcDist <= g + 2.0)
      return ((g + 2.0) * (g + 2.0) - arcDist * arcDist) / (4.0 * g + 4.0);
    return 0.0;
  });
}

void GetMaskPolygonRing2(int n, MatrixDynamic<double>& mask, float radius, float angle, float bulge,
                         float creamy) {
  int radiusInt = 0;
  const bool big = roundedRadius(1.1 * static_cast<double>(radius) + 1.0, radiusInt);
  if (!startMask(mask, "GetMaskPolygonRing2", big, radiusInt))
    return;
  const float c = static_cast<float>(radiusInt);
  Polygon pg;
  if (!buildPolygon(n, c, radius, angle, bulge, pg)) {
    lightCentreOnly(mask, radiusInt);
    return;
  }
  const double g = pg.arcRadius;
  const double w2 = static_cast<double>(1.0f - creamy) * std::fabs(g - pg.meanOffset) + 1.0;
  const double k2 = w2 * w2 * 0.5;
  const double reach2 = 4.0 * w2;
  const double fadeEnd = static_cast<double>(radius) + 2.0;
  shadeMask(mask, radiusInt, radius + 2.0f, [&](float x, float y, float d) {
    const int s = chooseEdge(pg, x, y, false);
    const double e = std::fabs(static_cast<double>(pointDistance(x, y, pg.arcCentre[s])) - g);
    if (!(e < reach2))
      return 0.0;
    // The reach is compared in float, the fade in double: a pixel right on
    // the reach could fade a hair below 0.
    const double fade = std::max(0.0, 1.0 - static_cast<double>(d) / fadeEnd);
    return fade * maskExp(-(e * e) / k2);
  });
}

} // namespace Orbel::Document::Filters::ns_Halvane
