// The shared walk of the layer render kernels (bounds, shortcuts, progress,
// cancel) and the exact values each sampling fixes: identity copies,
// border coverage, alpha blending, rounding, overshoot and block means.

#include "LayerRenderTestSupport.h"

#include "document/draw/LayerRenderFrame.h"
#include "worker/ProgressData.h"

#include <cmath>

namespace file_LayerRenderKernelsTest {

namespace {

using namespace LayerRenderTest;
using Orbel::Document::transformedRectBounds;

const Sampling kSamplings[] = {Sampling::Nearest, Sampling::Bilinear, Sampling::Bicubic};

template<class E>
std::vector<E> noise(int w, int h, std::uint32_t seed)
{
  std::vector<E> v(std::size_t(w) * h);
  for (E& e : v) {
    seed = seed * 1664525u + 1013904223u;
    e = std::is_same_v<E, float> ? E(double(seed >> 8) / double(1u << 24)) : E(seed >> 16);
  }
  return v;
}

TEST(LayerRenderBounds, MappedRectangles)
{
  struct Row
  {
    const char* name;
    DAffineTransform t;
    Rect rect;
    Rect want;
  };
  DAffineTransform nan = affine(1, 0, 0, 1, 0, 0);
  nan.m31 = std::nan("");
  const Row rows[] = {
    // The two other corners enter as boxes reaching 1e-5 beyond them, so an
    // integer far edge that one of them sets grows by one.
    {"Identity", DAffineTransform(), Rect(3, 4, 20, 30), Rect(3, 4, 21, 31)},
    {"Scale", affine(2, 0, 0, 0.5, 1, 0), Rect(3, 4, 20, 30), Rect(7, 2, 42, 16)},
    {"QuarterTurn", affine(0, -1, 1, 0, 0, 40), Rect(3, 4, 20, 30), Rect(4, 20, 31, 38)},
    {"Fractional", affine(1, 0, 0, 1, 0.25, 0.5), Rect(3, 4, 20, 30), Rect(3, 4, 21, 31)},
    {"ZeroWidth", DAffineTransform(), Rect(5, 5, 5, 8), Rect(5, 5, 6, 9)},
    {"NotANumber", nan, Rect(3, 4, 20, 30), Rect()},
  };
  for (const Row& r : rows) {
    SCOPED_TRACE(r.name);
    EXPECT_EQ(transformedRectBounds(r.rect, Rect(0, 0, 100, 100), r.t, r.t.inverted()), r.want);
  }
}

// W changes sign inside the rectangle: the mapped quad is not convex, and
// where the source's image misses the rectangle there are no bounds.
DAffineTransform folded()
{
  DAffineTransform t;
  t.m13 = -0.01;
  return t;
}

TEST(LayerRenderBounds, FoldedProjectiveImage)
{
  const DAffineTransform t = folded();
  EXPECT_TRUE(transformedRectBounds(Rect(0, 0, 200, 10), Rect(10000, 10000, 10001, 10001), t, t.inverted()).isEmpty());
}

// Every kernel draws through the fold without reading outside its buffers
// (the sanitizer builds watch) and leaves what it cannot reach prefilled.
TEST(LayerRenderBounds, FoldedProjectiveDrawsSafely)
{
  const DAffineTransform t = folded();
  DataChannel src(QSize(150, 90), ElementTypes::UInt8);
  writeChannel(src, noise<std::uint8_t>(150, 90, 3));
  PixelPlane plane(ChannelSets::RGBA, ElementTypes::UInt8, QSize(150, 90));
  for (ChannelId id : {ChannelIds::Red, ChannelIds::Green, ChannelIds::Blue, ChannelIds::Alpha})
    writeChannel(*plane.writableChannel(id), noise<std::uint8_t>(150, 90, 5u + id));
  for (Sampling s : kSamplings) {
    DataChannel dst(QSize(200, 100), ElementTypes::UInt8);
    EXPECT_TRUE(renderA<std::uint8_t>(s, src, dst, Rect(0, 0, 150, 90), Rect(0, 0, 200, 100), t, nullptr, 0));
    PixelPlane out(ChannelSets::RGBA, ElementTypes::UInt8, QSize(200, 100));
    EXPECT_TRUE(drawB<std::uint8_t>(s, plane, out, Rect(0, 0, 200, 100), t, nullptr));
  }
}

// A record without stages whose fields show whether a kernel touched them.
struct Progress : BaseProgressData
{
  Progress()
  {
    total = -5;
    count = -5;
  }
};

// A staged record: a kernel's stage must be closed again when it returns.
using Staged = DataStorage::ProgressData;

TEST(LayerRenderFrame, RectangleOutsideTheDestination)
{
  for (Sampling s : kSamplings) {
    SCOPED_TRACE(int(s));
    DataChannel src(QSize(50, 50), ElementTypes::UInt8);
    writeChannel(src, noise<std::uint8_t>(50, 50, 1));
    DataChannel dst(QSize(40, 40), ElementTypes::UInt8);
    const std::uint8_t marker = 9;
    dst.fill(Rect(0, 0, 40, 40), &marker);
    Progress p;
    EXPECT_TRUE(renderA<std::uint8_t>(s, src, dst, Rect(0, 0, 50, 50), Rect(45, 0, 60, 20), DAffineTransform(), &p, 0));
    EXPECT_EQ(readChannel<std::uint8_t>(dst), std::vector<std::uint8_t>(1600, marker));
    if (s == Sampling::Nearest) {
      EXPECT_EQ(p.total, -5);
    }
    Staged staged;
    EXPECT_TRUE(
      renderA<std::uint8_t>(s, src, dst, Rect(0, 0, 50, 50), Rect(45, 0, 60, 20), DAffineTransform(), &staged, 0));
    EXPECT_TRUE(staged.stages.empty());

    PixelPlane plane(ChannelSets::RGBA, ElementTypes::UInt8, QSize(50, 50));
    PixelPlane out(ChannelSets::RGBA, ElementTypes::UInt8, QSize(40, 40));
    out.writableChannel(ChannelIds::Alpha)->fill(Rect(0, 0, 40, 40), &marker);
    Progress q;
    EXPECT_TRUE(drawB<std::uint8_t>(s, plane, out, Rect(-10, 0, 0, 20), DAffineTransform(), &q));
    EXPECT_EQ(readChannel<std::uint8_t>(*out.channel(ChannelIds::Alpha)), std::vector<std::uint8_t>(1600, marker));
    EXPECT_EQ(q.total, -5);
    EXPECT_EQ(q.count, -5);
  }
}

// A uniform source region settles the whole rectangle at once; the nearest
// and bicubic samplings count it as one step, the bilinear one not at all.
TEST(LayerRenderFrame, UniformSourceFillsTheRectangle)
{
  for (Sampling s : kSamplings) {
    SCOPED_TRACE(int(s));
    DataChannel src(QSize(100, 100), ElementTypes::UInt16);
    const std::uint16_t v = 4242;
    src.fill(Rect(0, 0, 100, 100), &v);
    DataChannel dst(QSize(70, 70), ElementTypes::UInt16);
    Progress p;
    EXPECT_TRUE(
      renderA<std::uint16_t>(s, src, dst, Rect(0, 0, 100, 100), Rect(0, 0, 70, 60), affine(1, 0, 0, 1, 10, 10), &p, 0));
    const std::vector<std::uint16_t> got = readChannel<std::uint16_t>(dst);
    EXPECT_EQ(got[59 * 70 + 69], v);
    EXPECT_EQ(got[60 * 70], 0);
    EXPECT_EQ(p.total, s == Sampling::Bilinear ? -5 : 1);
    EXPECT_EQ(p.count, s == Sampling::Bilinear ? -5 : 1);
  }
}

// A whole tile over a uniform source region becomes a uniform tile; a tile
// cut by the rectangle keeps its elements outside it.
TEST(LayerRenderFrame, UniformTileShortcut)
{
  for (Sampling s : kSamplings) {
    SCOPED_TRACE(int(s));
    DataChannel src(QSize(200, 150), ElementTypes::UInt8);
    std::vector<std::uint8_t> values = noise<std::uint8_t>(200, 150, 8);
    for (int y = 0; y < 150; ++y)
      for (int x = 0; x < 100; ++x)
        values[std::size_t(y) * 200 + x] = 50;
    writeChannel(src, values);
    DataChannel dst(QSize(128, 128), ElementTypes::UInt8);
    const std::uint8_t marker = 9;
    dst.fill(Rect(0, 0, 128, 128), &marker);
    EXPECT_TRUE(renderA<std::uint8_t>(s, src, dst, Rect(0, 0, 200, 150), Rect(0, 0, 128, 70),
                                      affine(1, 0, 0, 1, 10, 10), nullptr, 0));
    EXPECT_TRUE(dst.isTileUniform(0));
    const std::vector<std::uint8_t> got = readChannel<std::uint8_t>(dst);
    EXPECT_EQ(got[0], 50);
    EXPECT_EQ(got[69 * 128 + 5], 50);
    EXPECT_EQ(got[70 * 128 + 5], marker);
    EXPECT_EQ(got[69 * 128 + 120], values[79 * 200 + 130]);
  }
}

// A cancel set before the call is seen after the first sampled tile: that
// tile is drawn, the rest keeps the prefill, and the stage is closed.
TEST(LayerRenderFrame, CancelStopsAfterTheFirstSampledTile)
{
  for (Sampling s : kSamplings) {
    SCOPED_TRACE(int(s));
    DataChannel src(QSize(200, 200), ElementTypes::UInt8);
    const std::vector<std::uint8_t> values = noise<std::uint8_t>(200, 200, 4);
    writeChannel(src, values);
    DataChannel dst(QSize(192, 128), ElementTypes::UInt8);
    Staged p;
    p.setCancelled(true);
    EXPECT_FALSE(
      renderA<std::uint8_t>(s, src, dst, Rect(0, 0, 200, 200), Rect(0, 0, 192, 128), DAffineTransform(), &p, 7));
    const std::vector<std::uint8_t> got = readChannel<std::uint8_t>(dst);
    EXPECT_EQ(got[10 * 192 + 10], values[10 * 200 + 10]);
    EXPECT_EQ(got[10 * 192 + 70], 7);
    EXPECT_EQ(got[100 * 192 + 10], 7);
    EXPECT_TRUE(p.stages.empty());

    PixelPlane plane(ChannelSets::RGBModel, ElementTypes::UInt8, QSize(200, 200));
    writeChannel(*plane.writableChannel(ChannelIds::Red), values);
    PixelPlane out(ChannelSets::RGBModel, ElementTypes::UInt8, QSize(192, 128));
    Staged q;
    q.setCancelled(true);
    EXPECT_FALSE(drawB<std::uint8_t>(s, plane, out, Rect(0, 0, 192, 128), DAffineTransform(), &q));
    const std::vector<std::uint8_t> red = readChannel<std::uint8_t>(*out.channel(ChannelIds::Red));
    EXPECT_EQ(red[10 * 192 + 10], values[10 * 200 + 10]);
    EXPECT_EQ(red[10 * 192 + 70], 255);
    EXPECT_TRUE(q.stages.empty());
  }
}

// Sampled and settled tiles alike advance the count by their area, up to
// the rectangle's.
TEST(LayerRenderFrame, ProgressCountsTheRectangle)
{
  for (Sampling s : kSamplings) {
    SCOPED_TRACE(int(s));
    DataChannel src(QSize(150, 150), ElementTypes::UInt8);
    std::vector<std::uint8_t> v = noise<std::uint8_t>(150, 150, 6);
    std::fill(v.begin(), v.begin() + 150 * 75, std::uint8_t(3));
    writeChannel(src, v);
    DataChannel dst(QSize(150, 150), ElementTypes::UInt8);
    Progress p;
    EXPECT_TRUE(
      renderA<std::uint8_t>(s, src, dst, Rect(0, 0, 150, 150), Rect(5, 5, 140, 130), affine(1, 0, 0, 1, 3, 3), &p, 0));
    EXPECT_EQ(p.total, 135 * 125);
    EXPECT_EQ(p.count, 135 * 125);

    PixelPlane plane(ChannelSets::RGBA, ElementTypes::UInt8, QSize(150, 150));
    writeChannel(*plane.writableChannel(ChannelIds::Red), v);
    PixelPlane out(ChannelSets::RGBA, ElementTypes::UInt8, QSize(150, 150));
    Progress q;
    EXPECT_TRUE(drawB<std::uint8_t>(s, plane, out, Rect(5, 5, 140, 130), affine(1, 0, 0, 1, 3, 3), &q));
    EXPECT_EQ(q.total, 135 * 125);
    EXPECT_EQ(q.count, 135 * 125);
  }
}

// A source without colour channels draws only its alpha.
TEST(LayerRenderFrame, AlphaOnlySource)
{
  for (Sampling s : kSamplings) {
    SCOPED_TRACE(int(s));
    PixelPlane src(ChannelSets::Alpha, ElementTypes::UInt8, QSize(80, 80));
    const std::vector<std::uint8_t> a = noise<std::uint8_t>(80, 80, 2);
    writeChannel(*src.writableChannel(ChannelIds::Alpha), a);
    PixelPlane dst(ChannelSets::RGBA, ElementTypes::UInt8, QSize(80, 80));
    const std::uint8_t red = 33;
    dst.writableChannel(ChannelIds::Red)->fill(Rect(0, 0, 80, 80), &red);
    EXPECT_TRUE(drawB<std::uint8_t>(s, src, dst, Rect(0, 0, 80, 80), DAffineTransform(), nullptr));
    EXPECT_EQ(readChannel<std::uint8_t>(*dst.channel(ChannelIds::Alpha)), a);
    EXPECT_EQ(readChannel<std::uint8_t>(*dst.channel(ChannelIds::Red)), std::vector<std::uint8_t>(6400, red));
  }
}

template<class E>
void expectIdentityCopies(Sampling s)
{
  DataChannel src(QSize(130, 70), codeOf<E>());
  const std::vector<E> v = noise<E>(130, 70, 12);
  writeChannel(src, v);
  DataChannel dst(QSize(130, 70), codeOf<E>());
  EXPECT_TRUE(renderA<E>(s, src, dst, Rect(0, 0, 130, 70), Rect(0, 0, 130, 70), DAffineTransform(), nullptr, E(0)));
  EXPECT_EQ(readChannel<E>(dst), v);

  PixelPlane plane(ChannelSets::RGBA, codeOf<E>(), QSize(130, 70));
  PixelPlane out(ChannelSets::RGBA, codeOf<E>(), QSize(130, 70));
  for (ChannelId id : {ChannelIds::Red, ChannelIds::Green, ChannelIds::Blue})
    writeChannel(*plane.writableChannel(id), noise<E>(130, 70, 20u + id));
  const E full = E(fullOf<E>());
  plane.writableChannel(ChannelIds::Alpha)->fill(Rect(0, 0, 130, 70), &full);
  EXPECT_TRUE(drawB<E>(s, plane, out, Rect(0, 0, 130, 70), DAffineTransform(), nullptr));
  for (ChannelId id : {ChannelIds::Red, ChannelIds::Green, ChannelIds::Blue, ChannelIds::Alpha})
    EXPECT_EQ(readChannel<E>(*out.channel(id)), readChannel<E>(*plane.channel(id))) << id;
}

TEST(LayerRenderSampling, IdentityCopiesExactly)
{
  for (Sampling s : kSamplings) {
    SCOPED_TRACE(int(s));
    expectIdentityCopies<std::uint8_t>(s);
    expectIdentityCopies<std::uint16_t>(s);
    expectIdentityCopies<float>(s);
  }
}

// A pixel centre on the source's right edge with a footprint of one pixel
// is half covered: family A mixes the border value with the background,
// family B keeps the border colour and takes half the alpha.
TEST(LayerRenderSampling, CentreOnTheRightEdgeIsHalfCovered)
{
  for (Sampling s : {Sampling::Bilinear, Sampling::Bicubic}) {
    SCOPED_TRACE(int(s));
    DataChannel src(QSize(8, 8), ElementTypes::UInt8);
    std::vector<std::uint8_t> v(64, 10);
    for (int y = 0; y < 8; ++y)
      for (int x = 4; x < 8; ++x)
        v[std::size_t(y) * 8 + x] = 200;
    writeChannel(src, v);
    DataChannel dst(QSize(8, 8), ElementTypes::UInt8);
    // Column 7's centre 7.5 maps to 8, the source's width.
    const DAffineTransform half = affine(1, 0, 0, 1, 0.5, 0);
    EXPECT_TRUE(renderA<std::uint8_t>(s, src, dst, Rect(0, 0, 8, 8), Rect(0, 0, 8, 8), half, nullptr, 0));
    EXPECT_EQ(readChannel<std::uint8_t>(dst)[4 * 8 + 7], 100);

    PixelPlane plane(ChannelSets::RGBA, ElementTypes::UInt8, QSize(8, 8));
    writeChannel(*plane.writableChannel(ChannelIds::Red), v);
    const std::uint8_t full = 255;
    plane.writableChannel(ChannelIds::Alpha)->fill(Rect(0, 0, 8, 8), &full);
    PixelPlane out(ChannelSets::RGBA, ElementTypes::UInt8, QSize(8, 8));
    EXPECT_TRUE(drawB<std::uint8_t>(s, plane, out, Rect(0, 0, 8, 8), half, nullptr));
    EXPECT_EQ(readChannel<std::uint8_t>(*out.channel(ChannelIds::Alpha))[4 * 8 + 7], 128);
    EXPECT_EQ(readChannel<std::uint8_t>(*out.channel(ChannelIds::Red))[4 * 8 + 7], 200);
  }
}

// Uniform colour 100 at uniform alpha 128 over a full background without
// destination alpha: 100 x a + 255 x (1 - a) = 177 (truncating blend of the
// nearest sampling: (127 x 255 + 128 x 100) / 255 = 177 as well).
TEST(LayerRenderSampling, PartlyTransparentUniformOverBackground)
{
  for (Sampling s : kSamplings) {
    SCOPED_TRACE(int(s));
    PixelPlane plane(ChannelSets::RGBA, ElementTypes::UInt8, QSize(90, 90));
    const std::uint8_t colour = 100, alpha = 128;
    plane.writableChannel(ChannelIds::Red)->fill(Rect(0, 0, 90, 90), &colour);
    plane.writableChannel(ChannelIds::Alpha)->fill(Rect(0, 0, 90, 90), &alpha);
    PixelPlane out(ChannelSets::RGBModel, ElementTypes::UInt8, QSize(90, 90));
    EXPECT_TRUE(drawB<std::uint8_t>(s, plane, out, Rect(0, 0, 90, 90), affine(1, 0, 0, 1, 0.3, 0.2), nullptr));
    EXPECT_EQ(readChannel<std::uint8_t>(*out.channel(ChannelIds::Red))[40 * 90 + 40], 177);
  }
}

// Nearest sampling of float alpha: exactly 1 copies, 0 and -0 write nothing.
TEST(LayerRenderSampling, NearestFloatAlphaEnds)
{
  PixelPlane plane(ChannelSets::RGBA, ElementTypes::Float32, QSize(3, 1));
  const float colours[3] = {0.25f, 0.5f, 0.75f}, alphas[3] = {1.0f, 0.0f, -0.0f};
  for (int x = 0; x < 3; ++x) {
    plane.writableChannel(ChannelIds::Red)->fill(Rect(x, 0, x + 1, 1), &colours[x]);
    plane.writableChannel(ChannelIds::Alpha)->fill(Rect(x, 0, x + 1, 1), &alphas[x]);
  }
  PixelPlane out(ChannelSets::RGBModel, ElementTypes::Float32, QSize(3, 1));
  const float bg[3] = {0.125f, 0.125f, 0.125f};
  EXPECT_TRUE(drawB<float>(Sampling::Nearest, plane, out, Rect(0, 0, 3, 1), DAffineTransform(), nullptr, bg));
  EXPECT_EQ(readChannel<float>(*out.channel(ChannelIds::Red)), (std::vector<float>{0.25f, 0.125f, 0.125f}));
}

// A hard edge scaled up: the cubic overshoot saturates 8-bit results and is
// limited to [0, 1] for float only when asked.
TEST(LayerRenderSampling, CubicOvershootIsClamped)
{
  std::vector<float> f(40 * 8, 0.0f);
  std::vector<std::uint8_t> b(40 * 8, 0);
  for (int y = 0; y < 8; ++y)
    for (int x = 20; x < 40; ++x) {
      f[std::size_t(y) * 40 + x] = 1.0f;
      b[std::size_t(y) * 40 + x] = 255;
    }
  DataChannel sf(QSize(40, 8), ElementTypes::Float32), sb(QSize(40, 8), ElementTypes::UInt8);
  writeChannel(sf, f);
  writeChannel(sb, b);
  const DAffineTransform up = affine(0.25, 0, 0, 1, 0, 0);
  DataChannel loose(QSize(160, 8), ElementTypes::Float32), tight(QSize(160, 8), ElementTypes::Float32),
    bytes(QSize(160, 8), ElementTypes::UInt8);
  EXPECT_TRUE(
    renderA<float>(Sampling::Bicubic, sf, loose, Rect(0, 0, 40, 8), Rect(0, 0, 160, 8), up, nullptr, 0, false));
  EXPECT_TRUE(
    renderA<float>(Sampling::Bicubic, sf, tight, Rect(0, 0, 40, 8), Rect(0, 0, 160, 8), up, nullptr, 0, true));
  EXPECT_TRUE(
    renderA<std::uint8_t>(Sampling::Bicubic, sb, bytes, Rect(0, 0, 40, 8), Rect(0, 0, 160, 8), up, nullptr, 0));
  const std::vector<float> l = readChannel<float>(loose), t = readChannel<float>(tight);
  const std::vector<std::uint8_t> c = readChannel<std::uint8_t>(bytes);
  const auto [lo, hi] = std::minmax_element(l.begin() + 4 * 160, l.begin() + 5 * 160);
  EXPECT_LT(*lo, -0.01f);
  EXPECT_GT(*hi, 1.01f);
  for (int x = 0; x < 160; ++x) {
    const float v = l[4 * 160 + x];
    EXPECT_EQ(t[4 * 160 + x], std::clamp(v, 0.0f, 1.0f)) << x;
    EXPECT_EQ(c[4 * 160 + x], int(std::clamp(std::floor(v * 255 + 0.5f), 0.0f, 255.0f))) << x;
  }
}

// A cubic result of exactly 127.5 rounds up: taps 80, 120, 120, 80 at t = 0.5
// weigh -0.09375, 0.59375, 0.59375, -0.09375.
TEST(LayerRenderSampling, CubicHalfRoundsUp)
{
  const std::uint8_t row[8] = {80, 80, 120, 120, 80, 80, 80, 80};
  std::vector<std::uint8_t> v(64);
  for (int y = 0; y < 8; ++y)
    std::copy(row, row + 8, v.begin() + y * 8);
  DataChannel src(QSize(8, 8), ElementTypes::UInt8);
  writeChannel(src, v);
  DataChannel dst(QSize(8, 8), ElementTypes::UInt8);
  EXPECT_TRUE(renderA<std::uint8_t>(Sampling::Bicubic, src, dst, Rect(0, 0, 8, 8), Rect(0, 0, 8, 8),
                                    affine(1, 0, 0, 1, 0.5, 0), nullptr, 0));
  EXPECT_EQ(readChannel<std::uint8_t>(dst)[3 * 8 + 2], 128);
}

TEST(LayerRenderSampling, OutputRounding)
{
  using Orbel::Document::RenderFrame::roundToElement;
  EXPECT_EQ(roundToElement<std::uint8_t>(127.5f), 128);
  EXPECT_EQ(roundToElement<std::uint8_t>(127.49f), 127);
  EXPECT_EQ(roundToElement<std::uint8_t>(263.7f), 255);
  EXPECT_EQ(roundToElement<std::uint8_t>(-3.2f), 0);
  EXPECT_EQ(roundToElement<std::uint8_t>(std::nanf("")), 0);
  EXPECT_EQ(roundToElement<std::uint16_t>(65535.4f), 65535);
  EXPECT_EQ(roundToElement<std::uint16_t>(70000.0f), 65535);
}

TEST(LayerRenderScale, FactorsAndFootprints)
{
  using Orbel::Document::RenderFrame::measureScale;
  struct Row
  {
    const char* name;
    DAffineTransform t;
    bool affine;
    double fw;
    int fx, fy;
  };
  DAffineTransform projective;
  projective.m13 = 0.001;
  const double c = std::cos(M_PI / 4), s = std::sin(M_PI / 4);
  const Row rows[] = {
    {"Down1_9", affine(1.9, 0, 0, 1.9, 0, 0), true, 1.9, 1, 1},
    {"Down2", affine(2, 0, 0, 2, 0, 0), true, 2.0, 2, 2},
    {"Shown0_4", affine(2.5, 0, 0, 1, 0, 0), true, 2.5, 2, 1},
    {"ShownThird", affine(3, 0, 0, 3, 0, 0), true, 3.0, 3, 3},
    {"Up2", affine(0.5, 0, 0, 0.5, 0, 0), true, 0.5, 1, 1},
    {"Rotate45", affine(c, s, -s, c, 0, 0), true, 1.0, 1, 1},
    {"Projective", projective, false, 1.0, 1, 1},
  };
  for (const Row& r : rows) {
    SCOPED_TRACE(r.name);
    const auto m = measureScale(r.t, r.t.inverted());
    EXPECT_EQ(m.affine, r.affine);
    EXPECT_NEAR(m.fw, r.fw, 1e-12);
    EXPECT_EQ(m.fx, r.fx);
    EXPECT_EQ(m.fy, r.fy);
  }
}

TEST(LayerRenderReduction, BlockMeans)
{
  using namespace Orbel::Document;
  // 10 x 3 with fx = 3, fy = 2: four columns of blocks, the last one the
  // tenth column alone, the last row of blocks one row high.
  std::vector<std::uint8_t> a(30);
  for (int y = 0; y < 3; ++y)
    for (int x = 0; x < 10; ++x)
      a[std::size_t(y) * 10 + x] = std::uint8_t(x * 10 + y);
  std::vector<std::uint32_t> sums;
  boxReduceCompact_u8(3, 2, 10, 3, a.data(), sums);
  // Block (0, 0): 0, 10, 20, 1, 11, 21 -> 63 / 6 = 10 (truncated).
  EXPECT_EQ((std::vector<int>(a.begin(), a.begin() + 8)), (std::vector<int>{10, 40, 70, 90, 12, 42, 72, 92}));

  // 1 and 2 in one block truncate to 1.
  std::uint8_t pair[2] = {1, 2};
  boxReduceCompact_u8(2, 1, 2, 1, pair, sums);
  EXPECT_EQ(pair[0], 1);

  // Interleaved, keeping the row stride: 10 wide with fx = 4 gives three
  // columns, the last the mean of the last two source columns.
  std::vector<std::uint16_t> b(2 * 10 * 2);
  for (int y = 0; y < 2; ++y)
    for (int x = 0; x < 10; ++x) {
      b[(std::size_t(y) * 10 + x) * 2] = std::uint16_t(x * 100);
      b[(std::size_t(y) * 10 + x) * 2 + 1] = std::uint16_t(7);
    }
  boxReduce_u16(4, 2, 10, 2, b.data(), sums, 2);
  EXPECT_EQ(b[0], 150);
  EXPECT_EQ(b[2], 550);
  EXPECT_EQ(b[4], 850);
  EXPECT_EQ(b[5], 7);

  std::vector<float> f = {0.25f, 0.5f, 1.0f};
  std::vector<float> fs;
  boxReduceCompact_f32(2, 1, 3, 1, f.data(), fs);
  EXPECT_EQ(f[0], 0.375f);
  EXPECT_EQ(f[1], 1.0f);
}

TEST(LayerRenderReduction, AlphaWeightedMeans)
{
  using namespace Orbel::Document;
  // Block 0: colours 100 and 200 at alphas 255 and 85 -> (100 + 200 / 3) /
  // (4 / 3) = 125; block 1: no alpha -> 0. Rounded, alpha left alone.
  std::uint8_t colour[4] = {100, 200, 50, 60};
  const std::uint8_t alpha[4] = {255, 85, 0, 0};
  std::vector<float> cs, as;
  boxReduceAlphaWeightedCompact_u8(2, 1, 4, 1, colour, cs, alpha, as);
  EXPECT_EQ(colour[0], 125);
  EXPECT_EQ(colour[1], 0);
  EXPECT_EQ(alpha[1], 85);

  // Interleaved: two channels, one block of two pixels.
  std::uint16_t two[4] = {1000, 3, 3000, 5};
  const std::uint16_t a2[2] = {65535, 65535};
  boxReduceAlphaWeighted_u16(2, 1, 2, 1, two, cs, a2, as, 2);
  EXPECT_EQ(two[0], 2000);
  EXPECT_EQ(two[1], 4);
}

} // namespace

}  // namespace file_LayerRenderKernelsTest
