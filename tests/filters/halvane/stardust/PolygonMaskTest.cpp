#include "filters/halvane/stardust/PolygonMask.h"

#include <gtest/gtest.h>

#include <QString>
#include <QStringList>
#include <QtGlobal>

#include <algorithm>
#include <cmath>
#include <vector>

namespace file_PolygonMaskTest {

using Orbel::MatrixDynamic;
using namespace Orbel::Document::Filters::ns_Halvane;

namespace {

using Generator = void (*)(int, MatrixDynamic<double>&, float, float, float, float);

enum Kind { kStar, kStarRing, kStarRing2, kPoly, kPolyRing, kPolyRing2 };

struct NamedGenerator {
  const char* name;
  Kind kind;
  Generator fn;
};

const NamedGenerator kGenerators[] = {
    {"GetMaskPolygonStar", kStar, GetMaskPolygonStar},
    {"GetMaskPolygonStarRing", kStarRing, GetMaskPolygonStarRing},
    {"GetMaskPolygonStarRing2", kStarRing2, GetMaskPolygonStarRing2},
    {"GetMaskPolygon", kPoly, GetMaskPolygon},
    {"GetMaskPolygonRing", kPolyRing, GetMaskPolygonRing},
    {"GetMaskPolygonRing2", kPolyRing2, GetMaskPolygonRing2},
};

// Double-precision reference written from the shape definitions. Lines are
// kept with unit normals (another form than the generators' own), so a side
// test or distance that is within kMargin pixels of a decision marks the
// pixel ambiguous: there float and double may rightly pick different sides.
constexpr double kMargin = 1e-3;

struct P {
  double x, y;
};
P operator+(P a, P b) { return {a.x + b.x, a.y + b.y}; }
P operator-(P a, P b) { return {a.x - b.x, a.y - b.y}; }
P operator*(double k, P a) { return {k * a.x, k * a.y}; }
double len(P a) { return std::hypot(a.x, a.y); }

struct Line {
  P n; // unit normal
  double k;
  double val(P p) const { return n.x * p.x + n.y * p.y + k; }
};
Line through(P a, P b) {
  const P d = b - a;
  const P n = (1.0 / len(d)) * P{-d.y, d.x};
  return {n, -(n.x * a.x + n.y * a.y)};
}

struct Ref {
  double value = 0.0;
  bool ambiguous = false;
  void near(double a, double b) { ambiguous = ambiguous || std::fabs(a - b) < kMargin; }
  bool sameSide(const Line& l, P p, P ref) {
    const double v = l.val(p);
    near(v, 0.0);
    return v * l.val(ref) >= 0.0;
  }
};

struct Shape {
  int n;
  double R, s, G;
  int radiusInt;
};

Ref referenceStar(Kind kind, const Shape& sh, int px, int py) {
  Ref r;
  const int n = sh.n;
  const double c = sh.radiusInt;
  const P C{c, c}, Pt{double(px), double(py)};
  const double d = len(Pt - C);
  const double reach = kind == kStar ? sh.R * sh.G + sh.R : sh.R;
  r.near(d, reach);
  if (d > reach)
    return r;
  std::vector<P> V(n), I(n);
  for (int i = 0; i < n; ++i)
    V[i] = C + sh.R * P{std::cos(2 * M_PI * i / n), std::sin(2 * M_PI * i / n)};
  const double p = 1.0 - 0.9 * sh.s;
  for (int i = 0; i < n; ++i)
    I[i] = C + p * (0.5 * (V[i] + V[(i + 1) % n]) - C);
  std::vector<double> dist(n);
  for (int i = 0; i < n; ++i)
    dist[i] = len(Pt - V[i]);
  const int f = int(std::min_element(dist.begin(), dist.end()) - dist.begin());
  for (int i = 0; i < n; ++i)
    if (i != f)
      r.near(dist[i], dist[f]);
  const P prev = I[(f + n - 1) % n], next = I[f];
  const Line s0 = through(prev, V[f]), s1 = through(V[f], next);
  bool inside = r.sameSide(through(next, prev), Pt, C);
  const bool in0 = r.sameSide(s0, Pt, C), in1 = r.sameSide(s1, Pt, C);
  inside = inside || (in0 && in1);
  const double m = std::min(std::fabs(s0.val(Pt)), std::fabs(s1.val(Pt)));

  double D = 0.0;
  for (int i = 0; i < n; ++i)
    D += (std::fabs(through(I[(i + n - 1) % n], V[i]).val(C)) + std::fabs(through(V[i], I[i]).val(C))) / (2 * n);

  const double G = sh.G;
  if (kind == kStar) {
    const double W = sh.R * G, K = W * W * 0.5 + 1e-4, T = W * G;
    if (inside) {
      r.value = m > W ? 1.0 : std::exp(-(m - W) * (m - W) / K);
      return r;
    }
    if (G <= 0)
      return r;
    const bool first = r.sameSide(through(C, V[f]), Pt, prev);
    const P end = first ? prev : next;
    const Line &e = first ? s0 : s1;
    // Perpendicular through the tip: the far side is beyond the corner.
    const P dir = (1.0 / len(V[f] - end)) * (V[f] - end);
    const double along = dir.x * (Pt.x - V[f].x) + dir.y * (Pt.y - V[f].y);
    r.near(along, 0.0);
    const double dd = along >= 0 ? len(Pt - V[f]) : std::fabs(e.val(Pt));
    r.near(dd, T);
    r.value = dd <= T ? std::exp(-(dd + W) * (dd + W) / K) : 0.0;
    return r;
  }
  if (kind == kStarRing) {
    const double E = (1 - G) * D;
    if (inside) {
      r.near(m, E + 1);
      if (m <= E)
        r.value = 1;
      else if (m <= E + 1) {
        const double t = (m * m - E * E) / ((E + 1) * (E + 1) - E * E);
        r.value = t * (1 - G) + (1 - t);
      }
    } else {
      r.value = m <= 1 ? 1 - m : 0.0;
    }
    return r;
  }
  const double W2 = D * (1 - G) + 1;
  r.near(m, 4 * W2);
  if (m < 4 * W2)
    r.value = (1 - d / sh.R) * std::exp(-m * m / (W2 * W2 * 0.5));
  return r;
}

Ref referencePolygon(Kind kind, const Shape& sh, int px, int py) {
  Ref r;
  const int n = sh.n;
  const double c = sh.radiusInt;
  const P C{c, c}, Pt{double(px), double(py)};
  const double d = len(Pt - C);
  const double reach = kind == kPoly ? sh.R : sh.R + 2;
  r.near(d, reach);
  if (d > reach)
    return r;
  std::vector<P> V(n);
  for (int i = 0; i < n; ++i)
    V[i] = C + sh.R * P{std::cos(2 * M_PI * i / n), std::sin(2 * M_PI * i / n)};
  const double g = std::max(sh.R, sh.R / (sh.s + 1e-4));
  const double A = std::max(0.0, std::sqrt(g * g - std::pow(sh.R * std::sin(M_PI / n), 2)) - sh.R * std::cos(M_PI / n));
  int count = 0, last = -1, nearest = 0;
  std::vector<double> ed(n);
  for (int j = 0; j < n; ++j) {
    const Line l = through(V[j], V[(j + 1) % n]);
    if (!r.sameSide(l, Pt, C)) {
      ++count;
      last = j;
    }
    ed[j] = std::fabs(l.val(Pt));
  }
  nearest = int(std::min_element(ed.begin(), ed.end()) - ed.begin());
  if (count == 0)
    for (int j = 0; j < n; ++j)
      if (j != nearest)
        r.near(ed[j], ed[nearest]);
  if (kind == kPoly && count >= 2)
    return r;
  const int S = count >= 1 ? last : nearest;
  // The arc centre lies opposite the edge's midpoint, A from the centre.
  const double mid = 2 * M_PI * (S + 0.5) / n + M_PI;
  const double X = len(Pt - (C + A * P{std::cos(mid), std::sin(mid)}));
  const double N = A, G = sh.G;
  r.near(X, g);
  if (kind == kPoly) {
    const double h = G * std::fabs(g - N), K = h * h * 0.25 + 1e-4;
    const double in = X <= g ? 1.0 : 0.0, e = std::fabs(X - g);
    r.value = e <= h ? in * std::exp(-(e - h) * (e - h) / K) : in;
  } else if (kind == kPolyRing) {
    const double w = (1 - G) * std::fabs(g - N);
    if (X <= g) {
      const double z = X - g;
      r.near(std::fabs(z), w + 1);
      if (std::fabs(z) <= w)
        r.value = 1;
      else if (z * z <= (w + 1) * (w + 1)) {
        const double t = (z * z - w * w) / ((w + 1) * (w + 1) - w * w);
        r.value = t * (1 - G) + (1 - t);
      }
    } else if (X <= g + 2) {
      r.value = ((g + 2) * (g + 2) - X * X) / (4 * g + 4);
    }
  } else {
    const double W2 = (1 - G) * std::fabs(g - N) + 1, e = std::fabs(X - g);
    r.near(e, 4 * W2);
    if (e < 4 * W2)
      r.value = (1 - d / (sh.R + 2)) * std::exp(-e * e / (W2 * W2 * 0.5));
  }
  return r;
}

void expectAllInUnitRange(const MatrixDynamic<double>& m, const char* what) {
  ASSERT_EQ(m.storage.size(), size_t(m.width) * m.height) << what;
  for (double v : m.storage)
    ASSERT_TRUE(v >= 0.0 && v <= 1.0) << what << " value " << v;
}

} // namespace

TEST(PolygonMask, MatchesDoubleReference) {
  // Geometry in single precision carries about 1e-5 px of error at these
  // sizes; the steepest profile (the plain star, slope ~2/W) turns that into
  // well under 1e-4, and the float exponential adds ~1e-7.
  constexpr double kTolerance = 1e-3;
  struct Row {
    const char* name;
    int n;
    float R, s, G;
  };
  const Row rows[] = {
      {"triangle default", 3, 20.0f, 0.3f, 0.5f},
      {"hexagon soft", 6, 25.0f, 0.5f, 0.9f},
      {"pentagon narrow", 5, 15.0f, 0.2f, 0.1f},
      {"13 corners", 13, 30.0f, 0.4f, 0.5f},
      {"heptagon full creamy", 7, 12.0f, 0.1f, 1.0f},
      {"star depth zero", 5, 20.0f, 0.0f, 0.5f},
  };
  for (const NamedGenerator& gen : kGenerators) {
    for (const Row& row : rows) {
      const bool star = gen.kind <= kStarRing2;
      // Polygons of s = 0 have arcs of radius 10000 R, where float holds no
      // sub-pixel detail; they are tested elsewhere.
      if (!star && row.s == 0.0f)
        continue;
      MatrixDynamic<double> m;
      gen.fn(row.n, m, row.R, 0.0f, row.s, row.G);
      SCOPED_TRACE(std::string(gen.name) + " / " + row.name);
      ASSERT_EQ(m.width, m.height);
      const Shape sh{row.n, row.R, row.s, row.G, m.width / 2};
      int ambiguous = 0, lit = 0;
      for (int y = 0; y < m.height; ++y) {
        for (int x = 0; x < m.width; ++x) {
          const Ref ref = star ? referenceStar(gen.kind, sh, x, y) : referencePolygon(gen.kind, sh, x, y);
          if (ref.ambiguous) {
            ++ambiguous;
            continue;
          }
          lit += ref.value > 0.01;
          ASSERT_NEAR(m.at(x, y), ref.value, kTolerance) << "pixel " << x << "," << y;
        }
      }
      // Symmetric shapes centred on a pixel put whole rows of pixels on
      // exact ties (axes, edge lines, the reach); most must still compare.
      EXPECT_LT(ambiguous, m.width * m.height / 8);
      EXPECT_GT(lit, row.R) << "the shape must actually be drawn";
    }
  }
}

TEST(PolygonMask, SizesFollowEachGeneratorsRadius) {
  struct Row {
    Kind kind;
    float R, G;
    int radiusInt;
  };
  const Row rows[] = {
      {kStar, 20.0f, 0.5f, 30},     {kStar, 20.0f, 0.0f, 20},     {kStarRing, 20.0f, 0.5f, 20},
      {kStarRing2, 20.0f, 0.5f, 21}, {kPoly, 20.0f, 0.5f, 20},     {kPolyRing, 20.0f, 0.5f, 21},
      {kPolyRing2, 20.0f, 0.5f, 23}, {kPolyRing2, 5.0f, 0.5f, 7}, {kPoly, 20.5f, 0.5f, 21},
  };
  for (const Row& row : rows) {
    const NamedGenerator& gen = kGenerators[row.kind];
    MatrixDynamic<double> m;
    gen.fn(5, m, row.R, 0.0f, 0.3f, row.G);
    EXPECT_EQ(m.width, 2 * row.radiusInt + 1) << gen.name << " R " << row.R;
    EXPECT_EQ(m.height, m.width);
    expectAllInUnitRange(m, gen.name);
  }
}

TEST(PolygonMask, TinyAndDegenerateShapesLeaveOneLitPixel) {
  struct Row {
    const char* name;
    Kind kind;
    float R, s;
    int side; // mask side; the centre is lit, everything else 0
  };
  const Row rows[] = {
      {"star radius rounds to 0", kStar, 0.3f, 0.3f, 1},
      {"star ring radius rounds to 0", kStarRing, 0.49f, 0.3f, 1},
      {"star ring 2 radius rounds below 0", kStarRing2, -0.6f, 0.3f, 1},
      {"polygon radius rounds to 0", kPoly, 0.4f, 0.3f, 1},
      {"polygon ring R + 1 rounds to 0", kPolyRing, -0.6f, 0.3f, 1},
      {"polygon ring 2 rounds to 0", kPolyRing2, -0.5f, 0.3f, 1},
      // Corners on the centre: the lines through them cannot be built.
      {"star ring 2 of radius 0", kStarRing2, 0.0f, 0.3f, 3},
      {"polygon ring of radius 0", kPolyRing, 0.0f, 0.3f, 3},
      {"polygon ring 2 of radius 0", kPolyRing2, 0.0f, 0.3f, 3},
      // Inner corners pulled onto the centre (pull factor 0).
      {"star with inner corners at the centre", kStar, 20.0f, 1.0f / 0.9f, 61},
      {"star ring with inner corners at the centre", kStarRing, 20.0f, 1.0f / 0.9f, 41},
  };
  for (const Row& row : rows) {
    MatrixDynamic<double> m;
    m.resize(90, 90);
    m.fill(0.7); // an old, larger mask: nothing of it may survive
    kGenerators[row.kind].fn(4, m, row.R, 0.0f, row.s, 0.5f);
    ASSERT_EQ(m.width, row.side) << row.name;
    ASSERT_EQ(m.height, row.side) << row.name;
    ASSERT_EQ(m.storage.size(), size_t(row.side) * row.side) << row.name;
    const int c = row.side / 2;
    for (int y = 0; y < row.side; ++y)
      for (int x = 0; x < row.side; ++x)
        EXPECT_EQ(m.at(x, y), x == c && y == c ? 1.0 : 0.0) << row.name << " at " << x << "," << y;
  }
}

TEST(PolygonMask, StarWithoutCreamyHasNoGlow) {
  MatrixDynamic<double> m;
  GetMaskPolygonStar(5, m, 20.0f, 0.0f, 0.4f, 0.0f);
  ASSERT_EQ(m.width, 41);
  const Shape sh{5, 20.0, 0.4, 0.0, 20};
  int outside = 0;
  for (int y = 0; y < m.height; ++y)
    for (int x = 0; x < m.width; ++x) {
      const Ref inner = referenceStar(kStarRing, sh, x, y); // ring: 1 - m outside, 1 on the edge
      // Strictly outside the star (by more than a pixel's margin): dark.
      const P d{x - 20.0, y - 20.0};
      if (!inner.ambiguous && inner.value == 0.0 && len(d) < 20.0 && len(d) > 8.0) {
        ++outside;
        EXPECT_EQ(m.at(x, y), 0.0) << x << "," << y;
      }
    }
  EXPECT_GT(outside, 100);
}

TEST(PolygonMask, PlainPolygonEdgesBulgeIntoArcs) {
  // s = 0.5: arcs of radius about 2R through the corners, so the shape
  // reaches past the straight edge lines but not past the arc.
  MatrixDynamic<double> m;
  GetMaskPolygon(3, m, 20.0f, 0.0f, 0.5f, 0.5f);
  ASSERT_EQ(m.width, 41);
  EXPECT_EQ(m.at(20, 20), 1.0);
  // Corner 0 is at (40, 20); (39, 19) lies just outside edge 2's line,
  // inside its arc.
  EXPECT_GT(m.at(39, 19), 0.0);
  EXPECT_EQ(m.at(39, 19), m.at(39, 21)); // mirror image about the x axis
  // The left edge's straight line is x = 10; its arc's apex lies g - N (about
  // 13.95 px) from the centre: lit inside the apex, dark past it.
  EXPECT_GT(m.at(9, 20), 0.0);
  EXPECT_GT(m.at(7, 20), 0.0);
  EXPECT_EQ(m.at(6, 20), 0.0);
  expectAllInUnitRange(m, "polygon s 0.5");
}

TEST(PolygonMask, EveryValueLiesInUnitRange) {
  const float depths[] = {0.0f, 0.25f, 0.5f, 0.9f};
  const float creamies[] = {0.0f, 0.1f, 0.5f, 1.0f};
  const float radii[] = {1.0f, 3.7f, 17.5f};
  for (const NamedGenerator& gen : kGenerators)
    for (int n = 3; n <= 13; n += 2)
      for (float s : depths)
        for (float G : creamies)
          for (float R : radii) {
            MatrixDynamic<double> m;
            gen.fn(n, m, R, 0.0f, s, G);
            expectAllInUnitRange(m, gen.name);
          }
}

namespace {
QStringList g_lines;
void captureHandler(QtMsgType type, const QMessageLogContext& context, const QString& text) {
  if (type == QtWarningMsg && QString::fromLatin1(context.category) == QLatin1String("default"))
    g_lines << text;
}
} // namespace

TEST(PolygonMask, LogsOneLinePerBuild) {
  g_lines.clear();
  const QtMessageHandler previous = qInstallMessageHandler(captureHandler);
  for (const NamedGenerator& gen : kGenerators) {
    MatrixDynamic<double> m;
    gen.fn(4, m, 10.0f, 0.0f, 0.3f, 0.5f);
  }
  MatrixDynamic<double> tiny;
  GetMaskPolygon(4, tiny, 0.2f, 0.0f, 0.3f, 0.5f); // a 1 x 1 mask logs nothing
  qInstallMessageHandler(previous);
  const QStringList want = {
      "GetMaskPolygonStar(): radius_int = 15, sz = 31 x 31\n",
      "GetMaskPolygonStarRing(): radius_int = 10, sz = 21 x 21\n",
      "GetMaskPolygonStarRing2(): radius_int = 11, sz = 23 x 23\n",
      "GetMaskPolygon(): radius_int = 10, sz = 21 x 21\n",
      "GetMaskPolygonRing(): radius_int = 11, sz = 23 x 23\n",
      "GetMaskPolygonRing2(): radius_int = 12, sz = 25 x 25\n",
  };
  EXPECT_EQ(g_lines, want);
}

}  // namespace file_PolygonMaskTest
