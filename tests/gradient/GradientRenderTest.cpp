// Gradient rendering: values against the definitions worked out in double
// precision, the kinds, levels, dither draws, the tile walk with masks and
// progress, and the shared and double planes.

#include "datastorage/DataChannel.h"
#include "datastorage/PixelPlane.h"
#include "gradient/Gradient.h"
#include "gradient/GradientGeometry.h"
#include "gradient/GradientRender.h"
#include "worker/ProgressData.h"
#include "worker/RectList.h"

#include <QColor>

#include <gtest/gtest.h>

#include <cmath>
#include <cstdlib>
#include <cstring>
#include <mutex>
#include <vector>

namespace file_GradientRenderTest {

using namespace Orbel::DataStorage;
using Orbel::RectList;
using Rect = Orbel::Detail::RectT<int>;
namespace Ids = ChannelIds;

namespace {

RectList regionOf(std::initializer_list<Rect> rects)
{
  RectList list;
  for (const Rect& r : rects)
    list.add(r);
  return list;
}

// Every element of the channel as a double, row by row.
std::vector<double> elements(const DataChannel& channel)
{
  const int w = channel.width();
  const int h = channel.height();
  std::vector<double> out(std::size_t(w) * std::size_t(h));
  DataChannel::TileReadOnly cursor(&channel);
  for (int y = 0; y < h; ++y) {
    for (int x = 0; x < w; ++x) {
      cursor.switchTo(channel.tileNumber(x >> 6, y >> 6));
      const unsigned char* at = cursor.data() + channel.elementOffset(x, y);
      double v = 0;
      switch (channel.type()) {
      case ElementTypes::UInt8:
        v = *at;
        break;
      case ElementTypes::UInt16: {
        uint16_t e;
        std::memcpy(&e, at, 2);
        v = e;
        break;
      }
      case ElementTypes::Float32: {
        float e;
        std::memcpy(&e, at, 4);
        v = e;
        break;
      }
      default:
        std::memcpy(&v, at, 8);
        break;
      }
      out[std::size_t(y) * std::size_t(w) + std::size_t(x)] = v;
    }
  }
  return out;
}

double elementAt(const PixelPlane& plane, ChannelId id, int x, int y)
{
  const DataChannel& c = *plane.channel(id);
  return elements(c)[std::size_t(y) * std::size_t(c.width()) + std::size_t(x)];
}

// Writes v(x, y) into every element of the channel.
template<class F>
void writeChannel(DataChannel& channel, F v)
{
  for (int y = 0; y < channel.height(); ++y) {
    for (int x = 0; x < channel.width(); ++x) {
      DataChannel::TileReadWrite cursor(&channel, channel.tileNumber(x >> 6, y >> 6));
      unsigned char* at = cursor.data() + channel.elementOffset(x, y);
      const double value = v(x, y);
      switch (channel.type()) {
      case ElementTypes::UInt8:
        *at = uint8_t(value);
        break;
      case ElementTypes::UInt16: {
        const uint16_t e = uint16_t(value);
        std::memcpy(at, &e, 2);
        break;
      }
      case ElementTypes::Float32: {
        const float e = float(value);
        std::memcpy(at, &e, 4);
        break;
      }
      default:
        std::memcpy(at, &value, 8);
        break;
      }
    }
  }
}

sGradientGeometry linear(double sx, double sy, double ex, double ey, int kind = 0)
{
  sGradientGeometry g;
  g.kind = kind;
  g.dither = false;
  g.startX = sx;
  g.startY = sy;
  g.endX = ex;
  g.endY = ey;
  return g;
}

// The default gradient in Gray: black to white, opaque.
sGradient grayGradient()
{
  sGradient g;
  for (sGradientStop& stop : g.stops) {
    stop.color = ColorExchange(ColorModelGray);
    stop.color.values[0] = stop.position;
    stop.color.values[1] = 1.0f;
  }
  return g;
}

Rect whole(const PixelPlane& plane)
{
  return Rect(0, 0, plane.width(), plane.height());
}

// Records each step's stage length (the share of the published range the
// current step list covers) and can cancel at a given step.
class RecordingProgress : public ProgressData
{
public:
  void step() override
  {
    ProgressData::step();
    scales.push_back(scale);
    if (int(scales.size()) == cancelAt)
      setCancelled(true);
  }
  std::vector<double> scales;
  int cancelAt = 0;
};

// Collects the "lib.ds" messages while it lives.
class DsMessages
{
public:
  DsMessages()
  {
    std::lock_guard<std::mutex> lock(mutex());
    list().clear();
    previous_ = qInstallMessageHandler(&handler);
  }
  ~DsMessages() { qInstallMessageHandler(previous_); }
  std::vector<std::string> messages() const
  {
    std::lock_guard<std::mutex> lock(mutex());
    return list();
  }

private:
  static void handler(QtMsgType type, const QMessageLogContext& context, const QString& text)
  {
    if (type == QtCriticalMsg && context.category && std::strcmp(context.category, "lib.ds") == 0) {
      std::lock_guard<std::mutex> lock(mutex());
      list().push_back(text.toStdString());
    }
  }
  static std::mutex& mutex()
  {
    static std::mutex m;
    return m;
  }
  static std::vector<std::string>& list()
  {
    static std::vector<std::string> l;
    return l;
  }
  QtMessageHandler previous_;
};

} // namespace

// ---------------------------------------------------------------------------
// Values

struct SmoothRow
{
  const char* name;
  int smoothness;
  double at[5]; // x = 0, 25, 50, 75, 100
};

class GradientSmoothness : public testing::TestWithParam<SmoothRow>
{
};

TEST_P(GradientSmoothness, DefaultLinearIntoEightBits)
{
  const SmoothRow row = GetParam();
  PixelPlane plane(ChannelSets::RGBModel, ElementTypes::UInt8, QSize(130, 2));
  sGradient g;
  g.smoothness = row.smoothness;
  renderGradient(&plane, g, linear(0, 0, 100, 0), regionOf({whole(plane)}), nullptr, 0, nullptr);
  const int xs[5] = {0, 25, 50, 75, 100};
  for (ChannelId id : {Ids::Red, Ids::Green, Ids::Blue}) {
    for (int i = 0; i < 5; ++i)
      EXPECT_EQ(elementAt(plane, id, xs[i], 1), row.at[i]) << "x " << xs[i];
    EXPECT_EQ(elementAt(plane, id, 129, 0), 255.0);
  }
  // Every pixel against the definition in double precision, rounded.
  const double s = row.smoothness * 0.01;
  const std::vector<double> red = elements(*plane.channel(Ids::Red));
  for (int x = 0; x < 130; ++x) {
    const double h = std::min(1.0, x / 100.0);
    const double w = (1 - s) * h + s * h * h * (3 - 2 * h);
    EXPECT_NEAR(red[std::size_t(x)], std::floor(w * 255 + 0.5), w * 255 - std::floor(w * 255) == 0.5 ? 1 : 0)
      << "x " << x;
  }
}

INSTANTIATE_TEST_SUITE_P(Rows, GradientSmoothness,
                         testing::Values(SmoothRow{"Smooth100", 100, {0, 40, 128, 215, 255}},
                                         SmoothRow{"Smooth0", 0, {0, 64, 128, 191, 255}},
                                         SmoothRow{"Smooth50", 50, {0, 52, 128, 203, 255}}),
                         [](const testing::TestParamInfo<SmoothRow>& info) { return info.param.name; });

struct AlphaRow
{
  const char* name;
  ElementType type;
  double alpha;
};

class GradientStopOpacity : public testing::TestWithParam<AlphaRow>
{
};

// The stop's opacity, not its colour's alpha, makes the alpha channel; the
// colour channels come from the colour (a double plane included).
TEST_P(GradientStopOpacity, AlphaAndColourOfTheEndStop)
{
  const AlphaRow row = GetParam();
  PixelPlane plane(ChannelSets::RGBA, row.type, QSize(8, 1));
  sGradient g;
  g.stops[0].opacity = 50;
  g.stops[0].color = ColorExchange(QColor(255, 0, 0, 10));
  g.stops[1].opacity = 100;
  g.stops[1].color = ColorExchange(QColor(0, 0, 255));
  renderGradient(&plane, g, linear(2, 0, 6, 0), regionOf({whole(plane)}), nullptr, 0, nullptr);
  const double full = row.type == ElementTypes::UInt8 ? 255 : row.type == ElementTypes::UInt16 ? 65535 : 1;
  EXPECT_EQ(elementAt(plane, Ids::Alpha, 0, 0), row.alpha);
  EXPECT_EQ(elementAt(plane, Ids::Red, 0, 0), full);
  EXPECT_EQ(elementAt(plane, Ids::Blue, 0, 0), 0.0);
  EXPECT_EQ(elementAt(plane, Ids::Alpha, 7, 0), full);
  EXPECT_EQ(elementAt(plane, Ids::Blue, 7, 0), full);
  EXPECT_EQ(elementAt(plane, Ids::Red, 7, 0), 0.0);
  // Halfway (t = 0.5, smoothing gives 0.5): the colour mixes.
  const double mid = elementAt(plane, Ids::Red, 4, 0);
  EXPECT_NEAR(mid, full * 0.5, row.type == ElementTypes::UInt8 || row.type == ElementTypes::UInt16 ? 0.5 : 1e-7);
}

INSTANTIATE_TEST_SUITE_P(Types, GradientStopOpacity,
                         testing::Values(AlphaRow{"U8", ElementTypes::UInt8, 127},
                                         AlphaRow{"U16", ElementTypes::UInt16, 32767},
                                         AlphaRow{"Float", ElementTypes::Float32, 0.5},
                                         AlphaRow{"Double", ElementTypes::Float64, double(0.5f)}),
                         [](const testing::TestParamInfo<AlphaRow>& info) { return info.param.name; });

struct KindRow
{
  const char* name;
  int kind;
  bool reverse;
  double sx, sy, ex, ey;
};

class GradientKinds : public testing::TestWithParam<KindRow>
{
};

// Smoothness 0 on black to white in a float plane stores t itself, clamped:
// every pixel against t computed from the kind's definition.
TEST_P(GradientKinds, ParameterAtEveryPixel)
{
  const KindRow row = GetParam();
  PixelPlane plane(ChannelSets::GrayModel, ElementTypes::Float32, QSize(100, 70));
  sGradient g = grayGradient();
  g.smoothness = 0;
  sGradientGeometry geometry = linear(row.sx, row.sy, row.ex, row.ey, row.kind);
  geometry.reverse = row.reverse;
  renderGradient(&plane, g, geometry, regionOf({whole(plane)}), nullptr, 0, nullptr);
  const std::vector<double> got = elements(*plane.channel(Ids::Gray));
  const double ux = row.ex - row.sx;
  const double uy = row.ey - row.sy;
  const double len = std::hypot(ux, uy);
  for (int y = 0; y < 70; ++y) {
    for (int x = 0; x < 100; ++x) {
      const double px = x - row.sx;
      const double py = y - row.sy;
      const double along = (px * ux + py * uy) / (len * len);
      const double across = (px * uy - py * ux) / (len * len);
      double t = 0;
      switch (row.kind) {
      case 0:
        t = along;
        break;
      case 1:
        t = std::hypot(px, py) / len;
        break;
      case 2: {
        // Clockwise on the screen (y down) from the axis, in turns.
        double a = std::atan2(py, px) - std::atan2(uy, ux);
        while (a < 0)
          a += 2 * M_PI;
        while (a >= 2 * M_PI)
          a -= 2 * M_PI;
        t = a / (2 * M_PI);
        break;
      }
      case 3:
        t = std::fabs(along);
        break;
      case 4:
        t = std::fabs(along) + std::fabs(across);
        break;
      default:
        t = 0;
      }
      if (row.reverse)
        t = 1 - t;
      const double expected = std::min(1.0, std::max(0.0, t));
      const double tolerance = row.kind == 2 && (expected < 1e-6 || expected > 1 - 1e-6) ? 1.0 : 1e-6;
      ASSERT_NEAR(got[std::size_t(y * 100 + x)], expected, tolerance) << "x " << x << " y " << y;
    }
  }
}

INSTANTIATE_TEST_SUITE_P(Rows, GradientKinds,
                         testing::Values(KindRow{"Linear", 0, false, 10, 20, 80, 50},
                                         KindRow{"LinearReversed", 0, true, 10, 20, 80, 50},
                                         KindRow{"Radial", 1, false, 40, 30, 70, 30},
                                         KindRow{"Angle", 2, false, 40.5, 30.5, 70, 50},
                                         KindRow{"Reflected", 3, false, 50, 35, 20, 5},
                                         KindRow{"Diamond", 4, false, 50, 35, 80, 45},
                                         KindRow{"UnknownKind", 9, false, 50, 35, 80, 45},
                                         KindRow{"UnknownKindReversed", 9, true, 50, 35, 80, 45}),
                         [](const testing::TestParamInfo<KindRow>& info) { return info.param.name; });

TEST(GradientRenderTest, AngleQuarterTurns)
{
  PixelPlane plane(ChannelSets::GrayModel, ElementTypes::Float32, QSize(64, 64));
  sGradient g = grayGradient();
  g.smoothness = 0;
  renderGradient(&plane, g, linear(32, 32, 48, 32, 2), regionOf({whole(plane)}), nullptr, 0, nullptr);
  EXPECT_EQ(elementAt(plane, Ids::Gray, 32, 40), 0.25);
  EXPECT_EQ(elementAt(plane, Ids::Gray, 24, 32), 0.5);
  EXPECT_EQ(elementAt(plane, Ids::Gray, 32, 24), 0.75);
  EXPECT_EQ(elementAt(plane, Ids::Gray, 40, 32), 0.0);
}

TEST(GradientRenderTest, LevelOneIsTheFullSizeImageEverySecondPixel)
{
  for (int kind : {0, 1, 2, 4}) {
    PixelPlane full(ChannelSets::RGBA, ElementTypes::UInt8, QSize(200, 140));
    PixelPlane half(ChannelSets::RGBA, ElementTypes::UInt8, QSize(100, 70));
    sGradient g;
    g.stops[1].opacity = 20;
    const sGradientGeometry geometry = linear(30, 20, 170, 100, kind);
    renderGradient(&full, g, geometry, regionOf({whole(full)}), nullptr, 0, nullptr);
    renderGradient(&half, g, geometry, regionOf({whole(half)}), nullptr, 1, nullptr);
    for (ChannelId id : {Ids::Red, Ids::Alpha}) {
      const std::vector<double> a = elements(*full.channel(id));
      const std::vector<double> b = elements(*half.channel(id));
      for (int y = 0; y < 70; ++y)
        for (int x = 0; x < 100; ++x)
          ASSERT_EQ(b[std::size_t(y * 100 + x)], a[std::size_t(2 * y * 200 + 2 * x)])
            << "kind " << kind << " x " << x << " y " << y;
    }
  }
}

TEST(GradientRenderTest, ZeroLengthAxisTakesTheLastStopEverywhere)
{
  sGradient g;
  g.stops[1].color = ColorExchange(QColor(255, 128, 0));
  for (int kind = 0; kind <= 4; ++kind) {
    PixelPlane plane(ChannelSets::RGBModel, ElementTypes::Float32, QSize(40, 30));
    PixelPlane bytes(ChannelSets::RGBModel, ElementTypes::UInt8, QSize(40, 30));
    renderGradient(&plane, g, linear(10, 10, 10, 10, kind), regionOf({whole(plane)}), nullptr, 0, nullptr);
    renderGradient(&bytes, g, linear(10, 10, 10, 10, kind), regionOf({whole(bytes)}), nullptr, 0, nullptr);
    for (double v : elements(*plane.channel(Ids::Red)))
      ASSERT_EQ(v, 1.0) << "kind " << kind;
    for (double v : elements(*plane.channel(Ids::Green)))
      ASSERT_EQ(v, double(float(128.0 / 255.0))) << "kind " << kind;
    for (double v : elements(*bytes.channel(Ids::Green)))
      ASSERT_EQ(v, 128.0) << "kind " << kind;
  }
}

// A gradient read from outside may hold one stop or none: one stop colours
// every pixel, none leaves every element zero, and nothing is read past the
// list.
TEST(GradientRenderTest, FewerThanTwoStopsFillThePlaneEvenly)
{
  sGradient one;
  one.stops.resize(1);
  one.stops[0].position = 0.5f;
  one.stops[0].color = ColorExchange(QColor(255, 128, 0));
  one.stops[0].opacity = 40;
  sGradient none;
  none.stops.clear();
  for (int kind = 0; kind <= 4; ++kind) {
    PixelPlane plane(ChannelSets::RGBModel | ChannelSets::Alpha, ElementTypes::UInt8, QSize(70, 20));
    renderGradient(&plane, one, linear(0, 0, 70, 0, kind), regionOf({whole(plane)}), nullptr, 0, nullptr);
    for (double v : elements(*plane.channel(Ids::Green)))
      ASSERT_EQ(v, 128.0) << "kind " << kind;
    for (double v : elements(*plane.channel(Ids::Alpha)))
      ASSERT_EQ(v, 102.0) << "kind " << kind;
    renderGradient(&plane, none, linear(0, 0, 70, 0, kind), regionOf({whole(plane)}), nullptr, 0, nullptr);
    for (ChannelId id : {Ids::Red, Ids::Green, Ids::Alpha})
      for (double v : elements(*plane.channel(id)))
        ASSERT_EQ(v, 0.0) << "kind " << kind << " channel " << id;
  }
}

// The pairs by brute force: j the last stop below t (at most n - 2), then
// outward past stops that lack the value.
TEST(GradientRenderTest, StopIntervalsAndMissingValues)
{
  sGradient g;
  g.smoothness = 30;
  g.stops.clear();
  const float positions[7] = {0.0f, 0.1f, 0.3f, 0.3f, 0.55f, 0.8f, 1.0f};
  const bool hasColor[7] = {true, false, true, true, true, false, true};
  const bool hasOpacity[7] = {true, true, false, true, false, true, true};
  for (int i = 0; i < 7; ++i) {
    sGradientStop s;
    s.position = positions[i];
    s.hasColor = hasColor[i];
    s.hasOpacity = hasOpacity[i];
    s.opacity = 10 + 13 * i;
    s.color = ColorExchange(QColor((37 * i) % 256, (91 * i + 30) % 256, (200 - 29 * i + 256) % 256));
    g.stops.push_back(s);
  }
  for (ChannelSet set : {ChannelSet(ChannelSets::RGBA), ChannelSet(ChannelSets::RGBModel)}) {
    PixelPlane plane(set, ElementTypes::Float32, QSize(300, 3));
    // Row 0 left to right, row 1 back (the remembered interval walks both
    // ways), row 2 with the reverse flag.
    renderGradient(&plane, g, linear(10, 0, 290, 0), regionOf({Rect(0, 0, 300, 1)}), nullptr, 0, nullptr);
    renderGradient(&plane, g, linear(290, 0, 10, 0), regionOf({Rect(0, 1, 300, 2)}), nullptr, 0, nullptr);
    sGradientGeometry reversed = linear(10, 0, 290, 0);
    reversed.reverse = true;
    renderGradient(&plane, g, reversed, regionOf({Rect(0, 2, 300, 3)}), nullptr, 0, nullptr);
    const bool alpha = set.contains(Ids::Alpha);
    std::vector<double> got[14];
    for (ChannelId id : {Ids::Red, Ids::Green, Ids::Blue, Ids::Alpha})
      if (set.contains(id))
        got[id] = elements(*plane.channel(id));
    const float sw = 0.3f;
    for (int y = 0; y < 3; ++y) {
      for (int x = 0; x < 300; ++x) {
        double t = y == 1 ? (290.0 - x) / 280.0 : (x - 10.0) / 280.0;
        if (y == 2)
          t = 1 - t;
        for (ChannelId id : {Ids::Red, Ids::Green, Ids::Blue, Ids::Alpha}) {
          if (!set.contains(id))
            continue;
          const bool isAlpha = id == Ids::Alpha && alpha;
          const auto value = [&](int k) {
            if (isAlpha)
              return double(float(g.stops[std::size_t(k)].opacity * 0.01));
            return double(g.stops[std::size_t(k)].color.values[id - Ids::Red]);
          };
          double expected;
          if (t <= 0) {
            expected = value(0);
          } else if (t >= 1) {
            expected = value(6);
          } else {
            int j = 0;
            for (int k = 0; k <= 5; ++k)
              if (double(positions[k]) < t)
                j = k;
            const bool* flags = isAlpha ? hasOpacity : hasColor;
            int lo = j;
            while (lo > 0 && (!(double(positions[lo]) < t) || !flags[lo]))
              --lo;
            int hi = j + 1;
            while (hi < 6 && (t > double(positions[hi]) || !flags[hi]))
              ++hi;
            const double h = (t - positions[lo]) / double(positions[hi] - positions[lo]);
            const double w = (1 - sw) * h + sw * h * h * (3 - 2 * h);
            expected = w * value(hi) + (1 - w) * value(lo);
          }
          ASSERT_NEAR(got[id][std::size_t(y * 300 + x)], std::min(1.0, std::max(0.0, expected)), 2e-6)
            << "x " << x << " y " << y << " id " << id;
        }
      }
    }
  }
}

// ---------------------------------------------------------------------------
// Dither: a draw of the renderer's own per channel of every interpolated
// pixel, none for the end stops or for float planes; the process-wide rand()
// sequence is left alone.

namespace {

int drawsSince(unsigned seed)
{
  const int next = std::rand();
  std::srand(seed);
  for (int n = 0; n < 100000; ++n)
    if (std::rand() == next)
      return n;
  return -1;
}

} // namespace

TEST(GradientRenderTest, DitherDrawsAndRounding)
{
  sGradient g;
  sGradientGeometry geometry = linear(0, 0, 100, 0);
  geometry.dither = true;

  // Only end stops: nothing dithered.
  PixelPlane ends(ChannelSets::RGBModel, ElementTypes::UInt8, QSize(64, 4));
  sGradientGeometry before = linear(100, 0, 200, 0);
  before.dither = true;
  renderGradient(&ends, g, before, regionOf({whole(ends)}), nullptr, 0, nullptr);
  for (double v : elements(*ends.channel(Ids::Red)))
    ASSERT_EQ(v, 0.0);
  sGradientGeometry after = linear(-300, 0, -200, 0);
  after.dither = true;
  renderGradient(&ends, g, after, regionOf({whole(ends)}), nullptr, 0, nullptr);
  for (double v : elements(*ends.channel(Ids::Red)))
    ASSERT_EQ(v, 255.0);

  // Where t is exactly one half the value is exactly 127.5: dither makes it
  // 127 or 128, both occurring; every other pixel moves by at most one step
  // from its plain value, and some do. Along x (one row for all), along y
  // (one value per row) and across (every pixel its own), on both walks;
  // rand() is not drawn from.
  struct Axis
  {
    const char* name;
    sGradientGeometry geometry;
    double (*t)(int x, int y);
  };
  const Axis axes[] = {
    {"along x", linear(0, 0, 100, 0), [](int x, int) { return x / 100.0; }},
    {"along y", linear(0, 0, 0, 100), [](int, int y) { return y / 100.0; }},
    {"across", linear(0, 0, 100, 100), [](int x, int y) { return (x + y) / 200.0; }},
  };
  for (const Axis& axis : axes) {
    for (bool plain : {false, true}) {
      GradientDetail::setPlainGradientWalkForced(plain);
      PixelPlane plane(ChannelSets::RGBModel, ElementTypes::UInt8, QSize(101, 130));
      PixelPlane smooth(ChannelSets::RGBModel, ElementTypes::UInt8, QSize(101, 130));
      sGradientGeometry dithered = axis.geometry;
      dithered.dither = true;
      std::srand(5);
      renderGradient(&plane, g, dithered, regionOf({whole(plane)}), nullptr, 0, nullptr);
      EXPECT_EQ(drawsSince(5), 0);
      renderGradient(&smooth, g, axis.geometry, regionOf({whole(smooth)}), nullptr, 0, nullptr);
      int low = 0;
      int high = 0;
      int moved = 0;
      for (ChannelId id : {Ids::Red, Ids::Green, Ids::Blue}) {
        const std::vector<double> v = elements(*plane.channel(id));
        const std::vector<double> u = elements(*smooth.channel(id));
        for (int y = 0; y < 130; ++y) {
          for (int x = 0; x < 101; ++x) {
            const std::size_t i = std::size_t(y * 101 + x);
            ASSERT_LE(std::fabs(v[i] - u[i]), 1.0) << axis.name << " " << x << ", " << y;
            moved += v[i] != u[i];
            if (axis.t(x, y) == 0.5) {
              ASSERT_TRUE(v[i] == 127 || v[i] == 128) << axis.name << " " << v[i];
              (v[i] == 127 ? low : high)++;
            }
          }
        }
      }
      EXPECT_GT(low, 0) << axis.name << " plain " << plain;
      EXPECT_GT(high, 0) << axis.name << " plain " << plain;
      EXPECT_GT(moved, 0) << axis.name << " plain " << plain;
    }
  }
  GradientDetail::setPlainGradientWalkForced(false);

  // 16 bits are dithered too; float planes never.
  PixelPlane wide(ChannelSets::GrayModel, ElementTypes::UInt16, QSize(101, 70));
  PixelPlane wideSmooth(ChannelSets::GrayModel, ElementTypes::UInt16, QSize(101, 70));
  renderGradient(&wide, g, geometry, regionOf({whole(wide)}), nullptr, 0, nullptr);
  renderGradient(&wideSmooth, g, linear(0, 0, 100, 0), regionOf({whole(wide)}), nullptr, 0, nullptr);
  EXPECT_NE(elements(*wide.channel(Ids::Gray)), elements(*wideSmooth.channel(Ids::Gray)));
  PixelPlane floats(ChannelSets::GrayModel, ElementTypes::Float32, QSize(101, 70));
  PixelPlane floatsSmooth(ChannelSets::GrayModel, ElementTypes::Float32, QSize(101, 70));
  renderGradient(&floats, g, geometry, regionOf({whole(floats)}), nullptr, 0, nullptr);
  renderGradient(&floatsSmooth, g, linear(0, 0, 100, 0), regionOf({whole(floats)}), nullptr, 0, nullptr);
  EXPECT_EQ(elements(*floats.channel(Ids::Gray)), elements(*floatsSmooth.channel(Ids::Gray)));
}

// ---------------------------------------------------------------------------
// The walk by rows (tiles over the jobs pool, rows evaluated once where they
// repeat) against the plain walk, which evaluates every pixel in pixel order
// as the renderer always did: bit for bit, for every kind, element type,
// direction, level, mask and region shape, without dither.

namespace {

struct WalkCase
{
  const char* name;
  sGradient gradient;
  sGradientGeometry geometry;
  int level;
};

// Raw element bytes of every channel, row by row.
std::vector<unsigned char> rawBytes(const PixelPlane& plane)
{
  std::vector<unsigned char> out;
  const ChannelSet set = plane.channels(ChannelSets::All);
  for (ChannelId id = set.first(); id != -1; id = set.next(id)) {
    const DataChannel& c = *plane.channel(id);
    DataChannel::TileReadOnly cursor(&c);
    for (int y = 0; y < c.height(); ++y)
      for (int x = 0; x < c.width(); ++x) {
        cursor.switchTo(c.tileNumber(x >> 6, y >> 6));
        unsigned char e[8] = {};
        if (cursor.data())
          std::memcpy(e, cursor.data() + c.elementOffset(x, y), std::size_t(c.elementSize()));
        else
          cursor.uniformValue(e);
        out.insert(out.end(), e, e + c.elementSize());
      }
  }
  return out;
}

// A gradient of stops at the positions, each finished by stop(i, s).
template<class F>
sGradient gradientOf(std::initializer_list<float> positions, int smoothness, F stop)
{
  sGradient g;
  g.smoothness = smoothness;
  g.stops.clear();
  int i = 0;
  for (float position : positions) {
    sGradientStop s;
    s.position = position;
    stop(i++, s);
    g.stops.push_back(s);
  }
  return g;
}

std::vector<WalkCase> walkCases()
{
  sGradient plain;
  // Opacity-only and colour-only stops, a shared position, little smoothing.
  const sGradient stepped = gradientOf({0.0f, 0.2f, 0.45f, 0.45f, 0.7f, 1.0f}, 35, [](int i, sGradientStop& s) {
    s.hasColor = i != 1;
    s.hasOpacity = i != 4;
    s.opacity = 100 - 15 * i;
    s.color = ColorExchange(QColor((53 * i) % 256, (91 * i + 30) % 256, (220 - 31 * i + 256) % 256));
  });
  // Straight interpolation between stops at positions pixels reach
  // exactly (t = x / 256 along x, r / 256 radially), black and white
  // alternating: values of exactly half a step at t = 1/8, 3/8, 5/8, 7/8,
  // t on a stop, and a position two stops share at 0.5.
  const sGradient exact = gradientOf({0.0f, 0.25f, 0.5f, 0.5f, 0.75f, 1.0f}, 0, [](int i, sGradientStop& s) {
    s.opacity = i % 2 ? 100 : 0;
    s.color = ColorExchange(i % 2 ? QColor(255, 255, 255) : QColor(0, 0, 0));
  });
  sGradient one;
  one.stops.resize(1);
  const auto geo = [](int kind, double sx, double sy, double ex, double ey, bool reverse) {
    sGradientGeometry g = linear(sx, sy, ex, ey, kind);
    g.reverse = reverse;
    return g;
  };
  std::vector<WalkCase> cases;
  for (int kind = 0; kind <= 4; ++kind) {
    cases.push_back({"diagonal", stepped, geo(kind, 20.5, 31.25, 211, 140, false), 0});
    cases.push_back({"along x", stepped, geo(kind, 13, 7, 190, 7, kind % 2 == 0), 0});
    cases.push_back({"along y", plain, geo(kind, 40, -10, 40, 150, kind % 2 == 1), 0});
    cases.push_back({"level 1", stepped, geo(kind, 300, 9, -20, 260, true), 1});
  }
  for (int kind = 0; kind <= 4; ++kind) {
    cases.push_back({"exact along x", exact, geo(kind, 0, 0, 256, 0, false), 0});
    cases.push_back({"exact from the middle", exact, geo(kind, 100, 70, 356, 70, kind == 1), 0});
  }
  cases.push_back({"unknown kind", stepped, geo(9, 0, 0, 100, 0, false), 0});
  cases.push_back({"no length", stepped, geo(0, 50, 50, 50, 50, false), 0});
  cases.push_back({"no length radial", stepped, geo(1, 50, 50, 50, 50, true), 0});
  cases.push_back({"not a number", stepped, geo(0, std::nan(""), 0, 100, 0, false), 0});
  cases.push_back({"infinite start", stepped, geo(0, HUGE_VAL, 0, 100, 0, false), 0});
  cases.push_back({"infinite start radial", stepped, geo(1, 10, -HUGE_VAL, 100, 0, false), 0});
  cases.push_back({"one stop", one, geo(0, 0, 0, 100, 0, false), 0});
  return cases;
}

} // namespace

TEST(GradientRenderTest, WalkByRowsEqualsThePlainWalk)
{
  const QSize size(201, 140);
  DataChannel mask(size, ElementTypes::UInt8);
  writeChannel(mask, [](int x, int y) { return x < 64 && y < 64 ? 0 : (x * 7 + y * 3) % 5 ? 1 : 0; });
  const RectList whole = regionOf({Rect(0, 0, size.width(), size.height())});
  const RectList pieces = regionOf({Rect(3, 5, 70, 66), Rect(100, 0, 201, 1), Rect(64, 70, 65, 140)});
  for (const WalkCase& c : walkCases()) {
    for (ElementType type : {ElementTypes::UInt8, ElementTypes::UInt16, ElementTypes::Float32, ElementTypes::Float64}) {
      for (int shape = 0; shape < 3; ++shape) {
        const RectList& region = shape == 1 ? pieces : whole;
        DataChannel* m = shape == 2 ? &mask : nullptr;
        // Over the jobs pool, and on this thread alone (with a progress
        // record the tiles stay there, in order).
        PixelPlane fast(ChannelSets::RGBA, type, size);
        PixelPlane oneThread(ChannelSets::RGBA, type, size);
        PixelPlane plain(ChannelSets::RGBA, type, size);
        renderGradient(&fast, c.gradient, c.geometry, region, m, c.level, nullptr);
        ProgressData progress;
        renderGradient(&oneThread, c.gradient, c.geometry, region, m, c.level, &progress);
        GradientDetail::setPlainGradientWalkForced(true);
        renderGradient(&plain, c.gradient, c.geometry, region, m, c.level, nullptr);
        GradientDetail::setPlainGradientWalkForced(false);
        const std::vector<unsigned char> expected = rawBytes(plain);
        ASSERT_TRUE(rawBytes(fast) == expected)
          << c.name << " kind " << c.geometry.kind << " type " << type << " shape " << shape;
        ASSERT_TRUE(rawBytes(oneThread) == expected)
          << c.name << " kind " << c.geometry.kind << " type " << type << " shape " << shape << ", one thread";
      }
    }
  }
}

// ---------------------------------------------------------------------------
// The walk

TEST(GradientRenderTest, TilesStepsAndStageScales)
{
  PixelPlane plane(ChannelSets::GrayModel, ElementTypes::UInt8, QSize(200, 100));
  sGradient g;
  {
    RecordingProgress progress;
    renderGradient(&plane, g, linear(0, 0, 100, 0), regionOf({Rect(60, 0, 70, 10)}), nullptr, 0, &progress);
    EXPECT_EQ(progress.scales.size(), 2u);
    EXPECT_TRUE(progress.stages.empty());
  }
  {
    RecordingProgress progress;
    // 10 x 10 and 15 x 20 pixels; the second spans two tile columns.
    renderGradient(&plane, g, linear(0, 0, 100, 0), regionOf({Rect(0, 0, 10, 10), Rect(120, 0, 135, 20)}),
                   nullptr, 0, &progress);
    ASSERT_EQ(progress.scales.size(), 3u);
    EXPECT_EQ(progress.scales[0], 0.25);
    EXPECT_EQ(progress.scales[1], 0.75);
    EXPECT_EQ(progress.scales[2], 0.75);
    EXPECT_DOUBLE_EQ(progress.progress(), 1.0);
    EXPECT_TRUE(progress.stages.empty());
  }
}

TEST(GradientRenderTest, EmptyRegionTouchesNothing)
{
  PixelPlane plane(ChannelSets::GrayModel, ElementTypes::UInt8, QSize(64, 64));
  PixelPlane other(plane);
  const DataChannel* before = plane.channel(Ids::Gray);
  RecordingProgress progress;
  renderGradient(&plane, sGradient(), linear(0, 0, 10, 0), RectList(), nullptr, 0, &progress);
  EXPECT_EQ(plane.channel(Ids::Gray), before);
  EXPECT_EQ(plane.channel(Ids::Gray), other.channel(Ids::Gray));
  EXPECT_TRUE(progress.scales.empty());
  EXPECT_TRUE(progress.stages.empty());
  EXPECT_EQ(progress.stageScale, 1.0);
  EXPECT_EQ(progress.progress(), 0.0);
}

TEST(GradientRenderTest, CancelStopsAfterTheTileInProgress)
{
  PixelPlane plane(ChannelSets::GrayModel, ElementTypes::UInt8, QSize(256, 64));
  RecordingProgress progress;
  progress.cancelAt = 1;
  renderGradient(&plane, grayGradient(), linear(0, 0, 256, 0),
                 regionOf({Rect(0, 0, 256, 32), Rect(0, 40, 200, 64)}), nullptr, 0, &progress);
  EXPECT_EQ(progress.scales.size(), 1u);
  const std::vector<double> v = elements(*plane.channel(Ids::Gray));
  EXPECT_GT(v[63], 0.0);        // the first tile was finished
  EXPECT_EQ(v[64], 0.0);        // the next was not started
  EXPECT_EQ(v[45 * 256 + 10], 0.0); // nor the second rectangle
  EXPECT_TRUE(progress.stages.empty());
}

TEST(GradientRenderTest, UniformZeroMaskTileIsNotOpened)
{
  PixelPlane plane(ChannelSets::GrayModel, ElementTypes::UInt8, QSize(128, 64));
  writeChannel(*plane.channel(Ids::Gray), [](int x, int y) { return (x + y) % 7; });
  PixelPlane other(plane);
  DataChannel mask(QSize(128, 64), ElementTypes::UInt8);
  writeChannel(mask, [](int x, int) { return x >= 64 && x % 2 ? 1 : 0; });
  RecordingProgress progress;
  renderGradient(&plane, sGradient(), linear(0, 0, 128, 0), regionOf({Rect(0, 0, 128, 64)}), &mask, 0, &progress);
  EXPECT_EQ(progress.scales.size(), 2u);
  DataChannel::TileReadOnly mine(plane.channel(Ids::Gray), 0);
  DataChannel::TileReadOnly theirs(other.channel(Ids::Gray), 0);
  EXPECT_EQ(mine.tile(), theirs.tile());
  DataChannel::TileReadOnly mine1(plane.channel(Ids::Gray), 1);
  DataChannel::TileReadOnly theirs1(other.channel(Ids::Gray), 1);
  EXPECT_NE(mine1.tile(), theirs1.tile());
}

// ---------------------------------------------------------------------------
// Masks for every destination and mask type, into a plane that shares its
// channels with another plane: masked pixels take the gradient, the others
// and the other plane keep what they held.

struct MaskRow
{
  ElementType plane;
  ElementType mask;
};

class GradientMasks : public testing::TestWithParam<MaskRow>
{
};

TEST_P(GradientMasks, SharedPlaneKeepsUnmaskedPixels)
{
  const MaskRow row = GetParam();
  const double full = row.plane == ElementTypes::UInt8 ? 255 : row.plane == ElementTypes::UInt16 ? 65535 : 1;
  PixelPlane plane(ChannelSets::RGBA, row.plane, QSize(150, 70));
  const auto old = [&](int x, int y) { return full * ((x * 3 + y) % 10) / 10.0; };
  for (ChannelId id : {Ids::Red, Ids::Green, Ids::Blue, Ids::Alpha})
    writeChannel(*plane.channel(id), old);
  const PixelPlane other(plane);
  DataChannel mask(QSize(150, 70), row.mask);
  // Zero tiles, a uniform non-zero tile, -0.0 (zero) and NaN (not zero).
  const bool floating = row.mask == ElementTypes::Float32 || row.mask == ElementTypes::Float64;
  const auto maskValue = [&](int x, int y) -> double {
    if (x < 64 && y < 64)
      return 0;
    if (x >= 128)
      return 1;
    if (floating && (x + y) % 5 == 0)
      return -0.0;
    if (floating && (x + y) % 5 == 1)
      return std::nan("");
    return (x + y) % 3 ? 1 : 0;
  };
  writeChannel(mask, maskValue);
  sGradient g;
  g.smoothness = 0;
  renderGradient(&plane, g, linear(0, 0, 150, 0), regionOf({whole(plane)}), &mask, 0, nullptr);
  const std::vector<double> red = elements(*plane.channel(Ids::Red));
  const std::vector<double> alpha = elements(*plane.channel(Ids::Alpha));
  const std::vector<double> otherRed = elements(*other.channel(Ids::Red));
  for (int y = 0; y < 70; ++y) {
    for (int x = 0; x < 150; ++x) {
      const double m = maskValue(x, y);
      const bool through = !(m == 0.0);
      const std::size_t i = std::size_t(y * 150 + x);
      const double before = row.plane == ElementTypes::UInt8 || row.plane == ElementTypes::UInt16
                              ? std::floor(old(x, y))
                              : (row.plane == ElementTypes::Float32 ? double(float(old(x, y))) : old(x, y));
      ASSERT_EQ(otherRed[i], before) << x << "," << y;
      if (through) {
        ASSERT_NEAR(red[i], std::min(1.0, x / 150.0) * full, full == 1 ? 1e-6 : 0.5) << x << "," << y;
        ASSERT_EQ(alpha[i], full) << x << "," << y;
      } else {
        ASSERT_EQ(red[i], before) << x << "," << y;
        ASSERT_EQ(alpha[i], before) << x << "," << y;
      }
    }
  }
}

INSTANTIATE_TEST_SUITE_P(Types, GradientMasks,
                         testing::ValuesIn([] {
                           std::vector<MaskRow> rows;
                           for (ElementType d : {-1, -2, -3, -4})
                             for (ElementType m : {-1, -2, -3, -4})
                               rows.push_back({d, m});
                           return rows;
                         }()),
                         [](const testing::TestParamInfo<MaskRow>& info) {
                           return "D" + std::to_string(-info.param.plane) + "_M" + std::to_string(-info.param.mask);
                         });

// A region smaller than a shared plane: the pixels outside it keep their
// values in both planes.
TEST(GradientRenderTest, PartialRegionOfASharedPlaneKeepsTheRest)
{
  PixelPlane plane(ChannelSets::GrayModel, ElementTypes::UInt8, QSize(100, 100));
  writeChannel(*plane.channel(Ids::Gray), [](int, int) { return 9; });
  const PixelPlane other(plane);
  renderGradient(&plane, grayGradient(), linear(0, 0, 100, 0), regionOf({Rect(10, 10, 50, 50)}), nullptr, 0,
                 nullptr);
  EXPECT_EQ(elementAt(plane, Ids::Gray, 5, 5), 9.0);
  EXPECT_EQ(elementAt(plane, Ids::Gray, 80, 80), 9.0);
  const double h = 0.49;
  EXPECT_EQ(elementAt(plane, Ids::Gray, 49, 20), std::floor(h * h * (3 - 2 * h) * 255 + 0.5));
  EXPECT_EQ(elementAt(other, Ids::Gray, 20, 20), 9.0);
  // The whole plane without a mask may replace the shared channel.
  renderGradient(&plane, grayGradient(), linear(0, 0, 100, 0), regionOf({whole(plane)}), nullptr, 0, nullptr);
  EXPECT_EQ(elementAt(plane, Ids::Gray, 99, 99), 255.0);
  EXPECT_EQ(elementAt(other, Ids::Gray, 99, 99), 9.0);
}

TEST(GradientRenderTest, UnsupportedTypesWriteNothing)
{
  PixelPlane mixed(ChannelSets::RGBModel, ElementTypes::UInt8, QSize(64, 64));
  mixed.addChannel(Ids::Alpha, ElementTypes::UInt16);
  PixelPlane plain(ChannelSets::GrayModel, ElementTypes::UInt8, QSize(64, 64));
  DataChannel opaque(QSize(64, 64), 3);
  DsMessages log;
  renderGradient(&mixed, sGradient(), linear(-10, 0, -5, 0), regionOf({whole(mixed)}), nullptr, 0, nullptr);
  renderGradient(&plain, sGradient(), linear(-10, 0, -5, 0), regionOf({whole(plain)}), &opaque, 0, nullptr);
  for (ChannelId id : {Ids::Red, Ids::Alpha})
    for (double v : elements(*mixed.channel(id)))
      ASSERT_EQ(v, 0.0);
  for (double v : elements(*plain.channel(Ids::Gray)))
    ASSERT_EQ(v, 0.0);
  EXPECT_EQ(log.messages().size(), 2u);
}

// Float colour channels with an 8-bit Alpha: rendering float elements into
// every channel would run past the Alpha tiles, so such a plane is refused
// by asking every channel its type, whatever the plane's common type says.
TEST(GradientRenderTest, NarrowerAlphaWritesNothing)
{
  const PixelFormat::Pair pairs[] = {{Ids::Red, ElementTypes::Float32},
                                     {Ids::Green, ElementTypes::Float32},
                                     {Ids::Blue, ElementTypes::Float32},
                                     {Ids::Alpha, ElementTypes::UInt8},
                                     {-1, 0}};
  PixelPlane plane(PixelFormat(pairs), QSize(130, 70));
  ASSERT_EQ(plane.channelType(Ids::Alpha), ElementTypes::UInt8);
  DsMessages log;
  renderGradient(&plane, sGradient(), linear(0, 0, 130, 0), regionOf({whole(plane)}), nullptr, 0, nullptr);
  for (ChannelId id : {Ids::Red, Ids::Green, Ids::Blue, Ids::Alpha})
    for (double v : elements(*plane.channel(id)))
      ASSERT_EQ(v, 0.0) << "channel " << id;
  EXPECT_EQ(log.messages().size(), 1u);
}

// Stops of another model convert through the profiles: RGB black and white
// into a Gray plane without a profile.
TEST(GradientRenderTest, StopsOfAnotherModelAreConverted)
{
  PixelPlane plane(ChannelSets::GrayModel, ElementTypes::UInt8, QSize(8, 1));
  renderGradient(&plane, sGradient(), linear(2, 0, 6, 0), regionOf({whole(plane)}), nullptr, 0, nullptr);
  EXPECT_EQ(elementAt(plane, Ids::Gray, 0, 0), 0.0);
  EXPECT_EQ(elementAt(plane, Ids::Gray, 7, 0), 255.0);
}

}  // namespace file_GradientRenderTest
