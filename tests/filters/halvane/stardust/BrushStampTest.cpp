#include "filters/halvane/stardust/BrushStamp.h"

#include "datastorage/CpuSimdLevel.h"
#include "datastorage/DataChannel.h"
#include "filters/halvane/render/HalvaneFields.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <random>
#include <string>
#include <vector>

namespace file_BrushStampTest {

using Orbel::RectList;
using Orbel::DataStorage::DataChannel;
using namespace Orbel::Document::Filters::ns_Halvane;
using Rect = Orbel::Detail::RectT<int>;

namespace {

const uint16_t kFull = 65535;

// The kernel written from its definition in double: profile 1 to the core
// c, smoothstep over the width w, 9 x 9 sub-points in the band |d - R| <= m.
std::vector<double> referenceKernel(double R, double c, double w, double m, int n) {
  auto f = [&](double d) {
    if (d <= c)
      return 1.0;
    const double t = (d - c) / w;
    return 1 - 3 * t * t + 2 * t * t * t;
  };
  std::vector<double> k(size_t(n) * n);
  const double centre = n / 2.0;
  for (int i = 0; i < n; ++i)
    for (int j = 0; j < n; ++j) {
      const double d = std::hypot(j + 0.5 - centre, i + 0.5 - centre);
      double v = 0;
      if (d <= R - m) {
        v = f(d);
      } else if (d <= R + m) {
        for (int l = 0; l < 9; ++l)
          for (int q = 0; q < 9; ++q) {
            const double ds = std::hypot(j + (q + 0.5) / 9 - centre, i + (l + 0.5) / 9 - centre);
            v += ds < R ? f(ds) : 0.0;
          }
        v /= 81;
      }
      k[size_t(i) * n + j] = v * 65535;
    }
  return k;
}

int worstCodeDifference(const BrushStamp& s, const std::vector<double>& want) {
  int worst = 0;
  for (size_t i = 0; i < want.size(); ++i)
    worst = std::max(worst, int(std::ceil(std::fabs(s.kernel[i] - want[i]) - 0.5)));
  return worst;
}

std::vector<uint16_t> readChannel(const DataChannel& c) {
  std::vector<uint16_t> v(size_t(c.width()) * c.height());
  Orbel::DataStorage::getData(c, Rect(0, 0, c.width(), c.height()), v.data(), uint32_t(c.width() * 2));
  return v;
}

// The stamp's rules on a plain array, tile by tile as the channel keeps it.
struct Model {
  int W, H;
  std::vector<uint16_t> v;
  RectList region;
  Rect bounds;
  BrushStamp stamp;

  Model(int w, int h) : W(w), H(h), v(size_t(w) * h, 0) {}
  uint16_t& at(int x, int y) { return v[size_t(y) * W + x]; }

  bool uniformTile(const Rect& t, uint16_t& value) {
    value = at(t.left, t.top);
    for (int y = t.top; y < t.bottom; ++y)
      for (int x = t.left; x < t.right; ++x)
        if (at(x, y) != value)
          return false;
    return true;
  }

  void dab(float x, float y, float r, float h) {
    const int n = int(std::lround(2.0 * double(r))); // positive radii: half away from zero
    const int left = int(x - r), top = int(y - r);
    const Rect d(left, top, left + n + 1, top + n + 1);
    const Rect area = d.intersected(Rect(0, 0, W, H));
    if (area.isEmpty())
      return;
    const float a = h * r;
    if (a != stamp.innerRadius || r != stamp.outerRadius)
      BuildDabKernel(stamp, a, r);
    const int N = stamp.kernelWidth;
    int ax = int(std::floor(x)), ay = int(std::floor(y));
    float fx = x - float(ax), fy = y - float(ay);
    if (N % 2 == 0) {
      if (fx >= 0.5f) { ax += 1; fx -= 1.0f; }
      if (fy >= 0.5f) { ay += 1; fy -= 1.0f; }
    } else {
      fx -= 0.5f;
      fy -= 0.5f;
    }
    const int sx = fx < 0 ? 1 : -1, sy = fy < 0 ? 1 : -1;
    const int E = int(std::fabs(fx) * 10000.0f + 0.5f), F = int(std::fabs(fy) * 10000.0f + 0.5f);
    const long long w00 = (10000 - E) * (10000 - F) / 10000, w01 = E * (10000 - F) / 10000,
                    w10 = (10000 - E) * F / 10000, w11 = E * F / 10000;
    auto k = [&](int row, int col) -> long long {
      return row < 0 || col < 0 || row >= N || col >= N ? 0 : stamp.kernel[size_t(row) * N + col];
    };
    auto S = [&](int X, int Y) {
      const int row = Y - ay + N / 2, col = X - ax + N / 2;
      return (k(row, col) * w00 + k(row, col + sx) * w01 + k(row + sy, col) * w10 + k(row + sy, col + sx) * w11 +
              5000) / 10000;
    };
    Rect changed;
    bool any = false;
    auto join = [&](const Rect& p) {
      changed = any ? changed.bounding(p) : p;
      any = true;
    };
    const float rr = r * r, core = (a - 1) * (a - 1);
    for (int ty = area.top / 64; ty <= (area.bottom - 1) / 64; ++ty)
      for (int tx = area.left / 64; tx <= (area.right - 1) / 64; ++tx) {
        const Rect tile = Rect(tx * 64, ty * 64, tx * 64 + 64, ty * 64 + 64).intersected(Rect(0, 0, W, H));
        const Rect p = tile.intersected(area);
        const float X0 = p.left - x, X1 = p.right - x, Y0 = p.top - y, Y1 = p.bottom - y;
        const float corners[] = {X0 * X0 + Y0 * Y0, X1 * X1 + Y0 * Y0, X0 * X0 + Y1 * Y1, X1 * X1 + Y1 * Y1};
        const bool allOut = std::all_of(std::begin(corners), std::end(corners), [&](float c) { return c > rr; });
        const bool inCore = std::all_of(std::begin(corners), std::end(corners), [&](float c) { return c < core; });
        auto same = [](float p0, float p1) { return (p0 > 0 && p1 > 0) || (p0 < 0 && p1 < 0); };
        if (allOut && ((same(X0, X1) && same(Y0, Y1)) || (same(X0, X1) && X0 * X0 > rr && X1 * X1 > rr) ||
                       (same(Y0, Y1) && Y0 * Y0 > rr && Y1 * Y1 > rr)))
          continue;
        uint16_t u;
        if (uniformTile(tile, u)) {
          if (u == kFull)
            continue;
          if (a > 32 && inCore) {
            for (int yy = tile.top; yy < tile.bottom; ++yy)
              for (int xx = tile.left; xx < tile.right; ++xx)
                at(xx, yy) = kFull;
            join(p);
            continue;
          }
        }
        for (int Y = p.top; Y < p.bottom; ++Y)
          for (int X = p.left; X < p.right; ++X) {
            const long long V = at(X, Y);
            const long long s = S(X, Y);
            if (V == kFull || s == 0)
              continue;
            const long long out = V + s - V * s / 65535;
            ASSERT_LE(out, 65535);
            at(X, Y) = uint16_t(out);
            join(Rect(X, Y, X + 1, Y + 1));
          }
      }
    if (!any)
      return;
    region.add(Rect(changed.left / 64 * 64, changed.top / 64 * 64, (changed.right + 63) / 64 * 64,
                    (changed.bottom + 63) / 64 * 64)
                   .intersected(area));
    bounds = bounds.isEmpty() ? changed : bounds.bounding(changed);
  }
};

} // namespace

TEST(BuildDabKernel, FalloffCoreAndSizeFollowRadiusAndHardness) {
  struct Row {
    const char* name;
    float radius, hardness;
    double width, core, margin;
    int n;
  };
  const Row rows[] = {
      {"hard 20: falloff widened to 2", 20, 1.0f, 2, 18, 0.71, 44},
      {"hard 5: falloff min(R, 1)", 5, 1.0f, 1, 4, 0.71, 14},
      {"40 at half: no supersampling", 40, 0.5f, 20, 20, 0.0, 84},
      {"10.5 soft", 10.5f, 0.0f, 10.5, 0, 0.0, 25},
  };
  for (const Row& r : rows) {
    BrushStamp s;
    BuildDabKernel(s, r.hardness * r.radius, r.radius);
    EXPECT_EQ(s.innerRadius, r.hardness * r.radius) << r.name;
    EXPECT_EQ(s.outerRadius, r.radius) << r.name;
    ASSERT_EQ(s.kernelWidth, r.n) << r.name;
    ASSERT_EQ(s.kernelHeight, r.n) << r.name;
    ASSERT_EQ(s.kernel.size(), size_t(r.n) * r.n) << r.name;
    EXPECT_LE(worstCodeDifference(s, referenceKernel(r.radius, r.core, r.width, r.margin, r.n)), 1) << r.name;
  }
  BrushStamp big;
  BuildDabKernel(big, 20.0f, 40.0f);
  const int n = big.kernelWidth;
  for (int k = 0; k < n; ++k)
    for (int j = 0; j < n; ++j)
      ASSERT_EQ(big.kernel[size_t(n - 1 - k) * n + j], big.kernel[size_t(k) * n + (n - 1 - j)]);
}

TEST(BuildDabKernel, AgreesWithTheProfileWrittenInDouble) {
  for (float R : {0.5f, 1.0f, 5.0f, 10.5f, 20.0f, 33.0f, 40.0f, 100.0f})
    for (float h : {0.0f, 0.5f, 0.9f, 1.0f}) {
      const float a = h * R;
      const float w0 = R - a;
      float w = (w0 >= 2 || R < 10) ? w0 : 2.0f;
      if (w < 1)
        w = std::min(R, 1.0f);
      const double m = R >= 1 && w0 <= 10 ? 0.71 : 0.0;
      BrushStamp s;
      BuildDabKernel(s, a, R);
      const int n = int(std::lround(2.0 * R)) + 4;
      ASSERT_EQ(s.kernelWidth, n);
      EXPECT_LE(worstCodeDifference(s, referenceKernel(R, double(R - w), w, m, n)), 1)
          << "radius " << R << " hardness " << h;
    }
}

TEST(StampMaskDab, KernelIsBuiltOnceForAStrokeOfOneSize) {
  HalvaneFields f;
  DataChannel c(QSize(200, 100), -2);
  StampMaskDab(f, c, 40.3f, 50.0f, 12.0f, 0.5f);
  ASSERT_EQ(f.brushStamp.outerRadius, 12.0f);
  ASSERT_EQ(f.brushStamp.innerRadius, 6.0f);
  // A kernel built again would come back; the one kept draws nothing.
  std::fill(f.brushStamp.kernel.begin(), f.brushStamp.kernel.end(), 0);
  const std::vector<uint16_t> before = readChannel(c);
  StampMaskDab(f, c, 120.0f, 50.0f, 12.0f, 0.5f);
  EXPECT_EQ(readChannel(c), before);
  StampMaskDab(f, c, 120.0f, 50.0f, 12.0f, 0.6f);
  EXPECT_NE(readChannel(c), before) << "another hardness rebuilds";
}

TEST(StampMaskDab, CoverageAccumulatesByTheScreenRule) {
  // A kernel of 32768 everywhere, placed on a pixel corner: every sample is
  // exactly 32768.
  HalvaneFields f;
  BrushStamp& s = f.brushStamp;
  s.innerRadius = 2.0f;
  s.outerRadius = 2.0f;
  s.kernelWidth = s.kernelHeight = 8;
  s.kernel.assign(64, 32768);
  DataChannel c(QSize(30, 30), -2);
  StampMaskDab(f, c, 11.0f, 12.0f, 2.0f, 1.0f);
  EXPECT_EQ(s.w00, 10000);
  EXPECT_EQ(s.w01 + s.w10 + s.w11, 0);
  EXPECT_EQ(readChannel(c)[size_t(12) * 30 + 11], 32768);
  StampMaskDab(f, c, 11.0f, 12.0f, 2.0f, 1.0f);
  EXPECT_EQ(readChannel(c)[size_t(12) * 30 + 11], 49152);
  for (int i = 0; i < 40; ++i)
    StampMaskDab(f, c, 11.0f, 12.0f, 2.0f, 1.0f);
  EXPECT_EQ(readChannel(c)[size_t(12) * 30 + 11], 65535);
}

TEST(StampMaskDab, PlacementOfEvenAndOddKernels) {
  struct Row {
    const char* name;
    float x, y, r;
    int anchorX, anchorY, stepX, stepY, w00, w01, w10, w11;
  };
  const Row rows[] = {
      // N = 44: the kernel centre is a pixel corner.
      {"even, on a corner", 50.0f, 60.0f, 20.0f, 50, 60, -1, -1, 10000, 0, 0, 0},
      {"even, a quarter past", 50.25f, 60.75f, 20.0f, 50, 61, -1, 1, 5625, 1875, 1875, 625},
      // N = 45: the kernel centre is a pixel centre.
      {"odd, on a pixel centre", 50.5f, 60.5f, 20.25f, 50, 60, -1, -1, 10000, 0, 0, 0},
      {"odd, below the centre", 50.2f, 60.9f, 20.25f, 50, 60, 1, -1, 4200, 1800, 2800, 1200},
  };
  for (const Row& r : rows) {
    HalvaneFields f;
    DataChannel c(QSize(200, 200), -2);
    StampMaskDab(f, c, r.x, r.y, r.r, 0.5f);
    const BrushStamp& s = f.brushStamp;
    EXPECT_EQ(s.anchorX, r.anchorX) << r.name;
    EXPECT_EQ(s.anchorY, r.anchorY) << r.name;
    EXPECT_EQ(s.stepX, r.stepX) << r.name;
    EXPECT_EQ(s.stepY, r.stepY) << r.name;
    EXPECT_EQ(s.w00, r.w00) << r.name;
    EXPECT_EQ(s.w01, r.w01) << r.name;
    EXPECT_EQ(s.w10, r.w10) << r.name;
    EXPECT_EQ(s.w11, r.w11) << r.name;
  }
}

TEST(StampMaskDab, RandomDabsMatchAPlainArrayModel) {
  for (unsigned seed : {1u, 2u, 3u, 4u}) {
    const int W = 203, H = 141;
    HalvaneFields f;
    DataChannel c(QSize(W, H), -2);
    Model model(W, H);
    std::mt19937 rng(seed);
    std::uniform_real_distribution<float> px(-40.0f, W + 40.0f), py(-40.0f, H + 40.0f), pr(0.3f, 70.0f);
    const float hardness[] = {0.0f, 0.5f, 0.9f, 1.0f};
    // A large hard dab about a tile centre: its core tiles take the shared
    // full tile, and the second dab skips them.
    for (int d = 0; d < 2; ++d) {
      StampMaskDab(f, c, 96.3333f + d, 95.6667f, 95.0f, 0.95f);
      model.dab(96.3333f + d, 95.6667f, 95.0f, 0.95f);
      ASSERT_EQ(readChannel(c), model.v) << "seed " << seed << " large dab " << d;
    }
    // Strokes: runs of dabs of one size and hardness.
    for (int stroke = 0; stroke < 12; ++stroke) {
      const float r = pr(rng), h = hardness[rng() % 4];
      float x = px(rng), y = py(rng);
      for (int d = 0; d < 6; ++d) {
        StampMaskDab(f, c, x, y, r, h);
        model.dab(x, y, r, h);
        x += float(int(rng() % 21) - 10) * 0.73f;
        y += float(int(rng() % 21) - 10) * 0.41f;
      }
      ASSERT_EQ(readChannel(c), model.v) << "seed " << seed << " stroke " << stroke;
    }
    EXPECT_EQ(f.strokeRegion.rects, model.region.rects) << seed;
    EXPECT_EQ(f.strokeBounds, model.bounds) << seed;
  }
}

TEST(StampMaskDab, SolidCoreTilesBecomeTheSharedFullTile) {
  const int side = 512;
  HalvaneFields f;
  DataChannel c(QSize(side, side), -2);
  DataChannel full(QSize(side, side), -2);
  full.fill(Rect(0, 0, side, side), &kFull);
  // A tile the dab reaches that is already full stays untouched.
  const Rect preFilled(320, 192, 384, 256);
  c.fill(preFilled, &kFull);

  // Offsets of a third of a pixel: the weights sum to 9998, so a pixel
  // written one by one from the core of the kernel gets 65522, not 65535.
  const float x = 256.3333f, y = 250.6667f;
  StampMaskDab(f, c, x, y, 100.0f, 0.9f);

  RectList differ;
  c.collectDifferences(full, differ);
  int solid = 0;
  for (int ty = 0; ty < 8; ++ty)
    for (int tx = 0; tx < 8; ++tx) {
      const Rect t(tx * 64, ty * 64, tx * 64 + 64, ty * 64 + 64);
      bool inCore = true;
      for (int cx : {t.left, t.right})
        for (int cy : {t.top, t.bottom})
          inCore = inCore && std::hypot(cx - x, cy - y) < 89.0;
      if (inCore || t == preFilled) {
        ++solid;
        EXPECT_FALSE(differ.intersects(t)) << "tile " << tx << "," << ty << " is the shared full tile";
        const int n = c.tileNumber(tx, ty);
        uint16_t value = 0;
        ASSERT_TRUE(c.isTileUniform(n));
        c.tileUniformValue(n, &value);
        EXPECT_EQ(value, kFull) << "tile " << tx << "," << ty;
      }
    }
  EXPECT_EQ(solid, 3); // two tiles of the core and the full one
  EXPECT_TRUE(differ.intersects(Rect(192, 128, 256, 192))) << "a tile on the falloff was written";
}

TEST(StampMaskDab, RegionsRecordTheChangedArea) {
  HalvaneFields f;
  DataChannel c(QSize(300, 200), -2);
  StampMaskDab(f, c, 70.4f, 30.2f, 10.0f, 0.5f);
  const std::vector<uint16_t> v = readChannel(c);
  Rect changed(300, 200, 0, 0);
  for (int y = 0; y < 200; ++y)
    for (int x = 0; x < 300; ++x)
      if (v[size_t(y) * 300 + x])
        changed = Rect(std::min(changed.left, x), std::min(changed.top, y), std::max(changed.right, x + 1),
                       std::max(changed.bottom, y + 1));
  EXPECT_EQ(f.strokeBounds, changed);
  // Widened to the 64 grid (0, 0, 128, 64), then cut to the dab rectangle.
  ASSERT_EQ(f.strokeRegion.rects.size(), 1u);
  EXPECT_EQ(f.strokeRegion.rects[0], Rect(60, 20, 81, 41));

  // A second dab across a tile border: the bounds grow, the region joins.
  StampMaskDab(f, c, 130.0f, 70.0f, 8.0f, 1.0f);
  EXPECT_EQ(f.strokeBounds.left, changed.left);
  EXPECT_GE(f.strokeBounds.right, 137);
  EXPECT_TRUE(f.strokeRegion.intersects(Rect(122, 62, 139, 79)));
}

TEST(StampMaskDab, DabOutsideTheChannelChangesNothing) {
  HalvaneFields f;
  DataChannel c(QSize(100, 80), -2);
  const uint16_t some = 1234;
  c.fill(Rect(10, 10, 90, 70), &some);
  const DataChannel before(c);
  const struct {
    float x, y, r;
  } dabs[] = {{-30.0f, 40.0f, 20.0f}, {140.0f, 40.0f, 30.0f}, {50.0f, -25.0f, 10.0f}, {50.0f, 95.0f, 10.0f},
              {50.0f, 40.0f, -5.0f}};
  for (const auto& d : dabs)
    StampMaskDab(f, c, d.x, d.y, d.r, 0.5f);
  RectList differ;
  c.collectDifferences(before, differ);
  EXPECT_TRUE(differ.isEmpty());
  EXPECT_TRUE(f.strokeRegion.isEmpty());
  EXPECT_TRUE(f.strokeBounds.isEmpty());
}

// The eight-element stamping against the element-by-element loop (the
// forced scalar path): coverage and each dab's own changed bounds, over
// dabs that land on full, partly covered and empty elements, odd and even
// kernels and every sub-pixel placement side.
TEST(StampMaskDab, EightAtATimeEqualsOneAtATime) {
  const int W = 211, H = 150;
  DataChannel vector(QSize(W, H), -2);
  DataChannel scalar(QSize(W, H), -2);
  const uint16_t full = 65535, some = 40000;
  for (DataChannel* c : {&vector, &scalar}) {
    c->fill(Rect(30, 20, 90, 70), &full);
    c->fill(Rect(100, 60, 180, 130), &some);
  }
  std::mt19937 rng(11);
  std::uniform_real_distribution<float> px(-20.0f, W + 20.0f), py(-20.0f, H + 20.0f), pr(0.5f, 60.0f);
  const float hardness[] = {0.0f, 0.5f, 0.9f, 1.0f};
  for (int d = 0; d < 300; ++d) {
    const float x = px(rng), y = py(rng), r = pr(rng), h = hardness[rng() % 4];
    HalvaneFields fv, fs;
    StampMaskDab(fv, vector, x, y, r, h);
    Orbel::DataStorage::setScalarPathForced(true);
    StampMaskDab(fs, scalar, x, y, r, h);
    Orbel::DataStorage::setScalarPathForced(false);
    ASSERT_EQ(fv.strokeBounds, fs.strokeBounds) << "dab " << d;
    ASSERT_EQ(fv.strokeRegion.rects, fs.strokeRegion.rects) << "dab " << d;
    if (d % 25 == 0) {
      ASSERT_EQ(readChannel(vector), readChannel(scalar)) << "dab " << d;
    }
  }
  EXPECT_EQ(readChannel(vector), readChannel(scalar));
}

}  // namespace file_BrushStampTest
