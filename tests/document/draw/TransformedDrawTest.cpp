#include "document/snapshot/LayerGeometry.h"
#include "document/draw/LayerRenderKernels.h"
#include "document/layers/RasterLayer.h"

#include "document/core/DocumentTestSupport.h"
#include "document/snapshot/LayerTestSupport.h"

#include "datastorage/ChannelSet.h"
#include "datastorage/DataChannel.h"
#include "datastorage/PixelPlane.h"
#include "worker/BaseProgressData.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <cstring>
#include <functional>
#include <vector>

namespace file_TransformedDrawTest {

using namespace Orbel;
using namespace Orbel::Document;
using DataStorage::DataChannel;
using DataStorage::PixelPlane;
namespace ChannelIds = DataStorage::ChannelIds;
namespace ChannelSets = DataStorage::ChannelSets;
namespace ElementTypes = DataStorage::ElementTypes;

namespace {

constexpr int kNearest = 2; // mode: sampling bit 1, no crop

// Red of source pixel (x, y): never 0, so a copied pixel is told from a
// cleared one.
std::uint8_t pattern(int x, int y)
{
  return std::uint8_t((x * 7 + y * 13) % 251 + 1);
}

// A raster layer at `position` whose plane has Alpha 255 and the pattern in
// Red over `content`.
RasterLayer::ptr_t patternLayer(const QPoint& position, const QSize& size, const Rect& content)
{
  auto plane = make_ptr<PixelPlane>(ChannelSets::RGBA, ElementTypes::UInt8, size);
  DataChannel* red = plane->writableChannel(ChannelIds::Red);
  DataChannel* alpha = plane->writableChannel(ChannelIds::Alpha);
  const std::uint8_t full = 255;
  alpha->fill(content, &full);
  for (int y = content.top; y < content.bottom; ++y)
    for (int x = content.left; x < content.right; ++x) {
      const std::uint8_t v = pattern(x, y);
      red->fill(Rect(x, y, x + 1, y + 1), &v);
    }
  auto layer = make_ptr<RasterLayer>();
  layer->SetPlane(plane);
  layer->SetPosition(position.x(), position.y());
  return layer;
}

std::vector<std::uint8_t> read(const DataChannel& c)
{
  std::vector<std::uint8_t> out(std::size_t(c.width()) * c.height());
  DataStorage::getData(c, Rect(0, 0, c.width(), c.height()), out.data(), std::uint32_t(c.width()));
  return out;
}

struct Pixels
{
  explicit Pixels(const PixelPlane& p) : width(p.width()), red(read(*p.channel(ChannelIds::Red))), alpha(read(*p.channel(ChannelIds::Alpha))) {}
  int width;
  std::vector<std::uint8_t> red, alpha;
  std::uint8_t r(int x, int y) const { return red[std::size_t(y) * width + x]; }
  std::uint8_t a(int x, int y) const { return alpha[std::size_t(y) * width + x]; }
};

// Every pixel of the target: where `sourceOf` gives a source pixel of the
// content, Alpha 255 and that pixel's pattern, elsewhere Alpha 0.
void expectDrawn(const RasterLayer& target, const Rect& content,
                 const std::function<QPoint(int docX, int docY)>& sourceOf)
{
  const Pixels px(target.Plane());
  const QPoint pos = target.Position();
  int wrong = 0;
  for (int y = 0; y < target.Plane().height(); ++y)
    for (int x = 0; x < target.Plane().width(); ++x) {
      const QPoint s = sourceOf(x + pos.x(), y + pos.y());
      const bool inside = content.contains(s.x(), s.y());
      const bool ok = inside ? px.a(x, y) == 255 && px.r(x, y) == pattern(s.x(), s.y()) : px.a(x, y) == 0;
      if (!ok && ++wrong < 5)
        ADD_FAILURE() << "store pixel (" << x << ", " << y << ") alpha " << int(px.a(x, y)) << " red "
                      << int(px.r(x, y));
    }
  EXPECT_EQ(wrong, 0);
}

// A geometry placed on content at `origin`, turned about its centre.
LayerGeometry turned(float angle, const QPoint& origin, const QSize& size)
{
  LayerGeometry g;
  g.angle = angle;
  g.Place(origin, size);
  return g;
}

// A geometry placed on content at `origin`, then moved by `delta`.
LayerGeometry moved(const QPoint& origin, const QSize& size, const QPoint& delta)
{
  LayerGeometry g;
  g.Place(origin, size);
  g.offset += QPointF(delta);
  g.Build();
  return g;
}

} // namespace

TEST(TransformedDraw, OwnGeometryKeepsEveryPixelInPlace)
{
  const QSize doc(200, 150);
  const Rect content(20, 30, 180, 120);
  auto source = patternLayer(QPoint(-64, 0), QSize(256, 192), content);
  // A target without a plane gets a new one.
  RasterLayer target;
  target.DrawTransformed(*source, source->FitGeometryTo(nullptr, true), doc, nullptr, kNearest, nullptr);
  EXPECT_EQ(target.Position(), QPoint(-64, 0));
  EXPECT_EQ(target.Plane().size(), QSize(264, 150));
  EXPECT_EQ(target.GetBounds(), content);
  EXPECT_FALSE(target.Flags() & LayerFlags::GeometryChanged);
  expectDrawn(target, content, [&](int x, int y) { return QPoint(x + 64, y); });

  // The source as its own target draws into a new plane as well.
  auto self = patternLayer(QPoint(0, 0), QSize(64, 64), Rect(5, 6, 40, 30));
  const PixelPlane* before = &self->Plane();
  self->DrawTransformed(*self, self->FitGeometryTo(nullptr, true), QSize(64, 64), nullptr, kNearest, nullptr);
  EXPECT_NE(&self->Plane(), before);
  expectDrawn(*self, Rect(5, 6, 40, 30), [](int x, int y) { return QPoint(x, y); });
}

TEST(TransformedDraw, QuarterTurnStandsTheContentUpAtTheOrigin)
{
  // The content lies at (70, 10) in the document.
  const Rect content(6, 10, 106, 60);
  auto source = patternLayer(QPoint(64, 0), QSize(128, 64), content);
  RasterLayer target;
  target.DrawTransformed(*source, turned(90, QPoint(70, 10), QSize(100, 50)), QSize(200, 150), nullptr, kNearest,
                         nullptr);
  EXPECT_EQ(target.Position().x() % 64, 0);
  EXPECT_EQ(target.Position().y() % 64, 0);
  EXPECT_EQ(target.GetBounds().translated(target.Position().x(), target.Position().y()), Rect(70, 10, 120, 110));
  // Content pixel (u, v) turns about its centre (50, 25) to (119 - v, 10 + u).
  expectDrawn(target, content, [](int x, int y) { return QPoint(y - 10 + 6, 119 - x + 10); });
}

TEST(TransformedDraw, CropCutsAtTheDocumentEdge)
{
  const Rect content(0, 0, 100, 50);
  auto source = patternLayer(QPoint(0, 0), QSize(128, 64), content);
  RasterLayer target;
  target.DrawTransformed(*source, moved(QPoint(0, 0), QSize(100, 50), QPoint(150, 120)), QSize(200, 150), nullptr,
                         kNearest | MoveCrop, nullptr);
  EXPECT_EQ(target.Position(), QPoint(0, 0));
  EXPECT_EQ(target.Plane().size(), QSize(200, 150));
  EXPECT_EQ(target.GetBounds(), Rect(150, 120, 200, 150));
  expectDrawn(target, content, [](int x, int y) { return QPoint(x - 150, y - 120); });
}

TEST(TransformedDraw, UnsetOrSingularTransformChangesNothing)
{
  auto source = patternLayer(QPoint(0, 0), QSize(64, 64), Rect(0, 0, 30, 30));
  auto target = patternLayer(QPoint(64, 0), QSize(64, 64), Rect(0, 0, 10, 10));
  target->GetBounds();
  const PixelPlane* plane = &target->Plane();
  const quint32 flags = target->Flags();

  target->DrawTransformed(*source, LayerGeometry(), QSize(128, 64), nullptr, kNearest, nullptr);
  target->DrawMaskTransformed(*source, LayerGeometry(), QSize(128, 64), kNearest, nullptr);

  // Scale (0, 1) collapses the content: no inverse to sample through.
  DocumentTest::LogCapture log;
  LayerGeometry flat;
  flat.scale = QPointF(0, 1);
  flat.Place(QPoint(0, 0), QSize(30, 30));
  target->DrawTransformed(*source, flat, QSize(128, 64), nullptr, kNearest, nullptr);
  EXPECT_EQ(log.messages().size(), 1);
  EXPECT_TRUE(log.messages().value(0).startsWith(QStringLiteral("critical: DrawTransformed")));

  EXPECT_EQ(&target->Plane(), plane);
  EXPECT_EQ(target->Position(), QPoint(64, 0));
  EXPECT_EQ(target->Flags(), flags);
}

TEST(TransformedDraw, CancelledDrawLeavesTheTargetAsItWas)
{
  const QSize doc(128, 128);
  auto source = patternLayer(QPoint(0, 0), QSize(128, 128), Rect(10, 10, 90, 70));
  const LayerGeometry shifted = moved(QPoint(10, 10), QSize(80, 60), QPoint(4, -1));

  // A fresh store and the target's own store (same size, private, not the
  // source's) alike.
  RasterLayer target;
  target.DrawTransformed(*source, moved(QPoint(10, 10), QSize(80, 60), QPoint(-7, -7)), doc, nullptr, kNearest, nullptr);
  target.GetBounds();
  for (int round = 0; round < 2; ++round) {
    const PixelPlane* plane = &target.Plane();
    const Pixels before(*plane);
    const quint32 flags = target.Flags();
    DataStorage::BaseProgressData progress;
    progress.setCancelled(true);
    const LayerGeometry geometry = round == 0 ? shifted : turned(90, QPoint(10, 10), QSize(80, 60));
    target.DrawTransformed(*source, geometry, doc, nullptr, kNearest, &progress);
    EXPECT_EQ(&target.Plane(), plane) << round;
    EXPECT_EQ(target.Plane().size(), QSize(128, 128)) << round;
    const Pixels after(*plane);
    EXPECT_EQ(after.alpha, before.alpha) << round;
    EXPECT_EQ(after.red, before.red) << round;
    EXPECT_EQ(target.Flags(), flags) << round;
    EXPECT_EQ(target.Position(), QPoint(0, 0)) << round;
  }
}

TEST(TransformedDraw, ReusedStoreClearsAlphaOutsideAndKeepsColours)
{
  const QSize doc(128, 128);
  auto source = patternLayer(QPoint(0, 0), QSize(128, 128), Rect(10, 10, 90, 70));
  RasterLayer target;
  target.DrawTransformed(*source, moved(QPoint(10, 10), QSize(80, 60), QPoint(-7, -7)), doc, nullptr, kNearest, nullptr);
  // Mark the colours: a reused store keeps them outside the destination.
  const std::uint8_t mark = 77;
  (*target.PlaneSlotForWrite())->writableChannel(ChannelIds::Red)->fill(Rect(0, 0, 128, 128), &mark);
  target.DrawTransformed(*source, moved(QPoint(10, 10), QSize(80, 60), QPoint(30, 40)), doc, nullptr, kNearest, nullptr);
  const Pixels px(target.Plane());
  EXPECT_EQ(px.a(3, 3), 0);
  EXPECT_EQ(px.r(3, 3), mark);
  EXPECT_EQ(px.a(127, 0), 0);
  EXPECT_EQ(px.a(40, 50), 255);
  EXPECT_EQ(px.r(40, 50), pattern(10, 10));
  EXPECT_EQ(px.r(119, 109), pattern(89, 69));
  EXPECT_EQ(target.GetBounds(), Rect(40, 50, 120, 110));
}

TEST(TransformedDraw, MaskFollowsTheTransform)
{
  const QSize doc(200, 100);
  DocumentTest::LeafLayer source;
  auto mask = make_ptr<DataChannel>(QSize(128, 64), ElementTypes::UInt8);
  for (int y = 10; y < 40; ++y)
    for (int x = 10; x < 60; ++x) {
      const std::uint8_t v = pattern(x, y);
      mask->fill(Rect(x, y, x + 1, y + 1), &v);
    }
  source.SetMask(mask);
  source.SetMaskOffset(64, 0);

  // Its own mask geometry: every element stays at its document position.
  DocumentTest::LeafLayer target;
  target.DrawMaskTransformed(source, source.MaskGeometry(true), doc, kNearest, nullptr);
  ASSERT_TRUE(target.Mask());
  EXPECT_EQ(target.MaskOffset(), QPoint(0, 0));
  EXPECT_EQ(target.Mask()->size(), QSize(200, 100));
  EXPECT_FALSE(target.Flags() & LayerFlags::MaskRefitPending);
  EXPECT_EQ(target.GetDataBounds(), Rect(74, 10, 124, 40));
  const std::vector<std::uint8_t> got = read(*target.Mask());
  int wrong = 0;
  for (int y = 0; y < 100; ++y)
    for (int x = 0; x < 200; ++x) {
      const int sx = x - 64;
      const std::uint8_t want = Rect(10, 10, 60, 40).contains(sx, y) ? pattern(sx, y) : 0;
      wrong += got[std::size_t(y) * 200 + x] != want;
    }
  EXPECT_EQ(wrong, 0);

  // Cancelled onto its own reusable mask: nothing changes.
  const DataChannel* own = target.Mask().get();
  const quint32 flags = target.Flags();
  DataStorage::BaseProgressData progress;
  progress.setCancelled(true);
  target.DrawMaskTransformed(source, turned(90, QPoint(74, 10), QSize(50, 30)), doc, kNearest, &progress);
  EXPECT_EQ(target.Mask().get(), own);
  EXPECT_EQ(read(*target.Mask()), got);
  EXPECT_EQ(target.Flags(), flags);

  // A source without a mask draws nothing.
  DocumentTest::LeafLayer bare;
  target.DrawMaskTransformed(bare, source.MaskGeometry(true), doc, kNearest, nullptr);
  EXPECT_EQ(target.Mask().get(), own);
}

struct PlacementCase
{
  const char* name;
  LayerGeometry source;
  LayerGeometry transform;
  Rect bounds;
  QSize document;
  bool crop;
  Rect destination;
  QPoint origin;
  QSize size;
};

class Placement : public testing::TestWithParam<PlacementCase>
{
};

TEST_P(Placement, DestinationAndStore)
{
  const PlacementCase& c = GetParam();
  TransformedTarget t;
  ASSERT_TRUE(PlanTransformedTarget(c.source, c.transform, c.bounds, c.document, c.crop, t));
  EXPECT_EQ(t.destination, c.destination);
  EXPECT_EQ(t.origin, c.origin);
  EXPECT_EQ(t.size, c.size);
  EXPECT_EQ(t.placed(), c.destination.translated(-c.origin.x(), -c.origin.y()));
}

LayerGeometry placed(const QPoint& origin, const QSize& size, float angle = 0)
{
  return turned(angle, origin, size);
}

INSTANTIATE_TEST_SUITE_P(
  TransformedDraw, Placement,
  testing::Values(
    PlacementCase{"OwnGeometry", placed({-64, 0}, {256, 192}), placed({-64, 0}, {256, 192}), Rect(10, 20, 110, 70),
                  {200, 150}, false, Rect(-54, 20, 46, 70), {-64, 0}, {264, 150}},
    PlacementCase{"QuarterTurn", placed({64, 0}, {128, 64}), placed({70, 10}, {100, 50}, 90), Rect(6, 10, 106, 60),
                  {200, 150}, false, Rect(70, 10, 120, 110), {0, 0}, {200, 150}},
    // A mapped rectangle of zero width still covers one column.
    PlacementCase{"ZeroWidth", placed({0, 0}, {64, 64}), placed({0, 0}, {64, 64}), Rect(10, 10, 10, 20), {200, 150},
                  false, Rect(10, 10, 11, 20), {0, 0}, {200, 150}},
    // Without a document the store is the destination on the 64 grid.
    PlacementCase{"NoDocument", placed({0, 0}, {128, 64}), placed({0, 0}, {128, 64}), Rect(70, 5, 80, 9), {0, 0},
                  false, Rect(70, 5, 80, 9), {64, 0}, {16, 9}},
    PlacementCase{"CropIsTheDocument", placed({0, 0}, {128, 64}), moved({0, 0}, {100, 50}, {-30, 120}),
                  Rect(0, 0, 100, 50), {200, 150}, true, Rect(-30, 120, 70, 170), {0, 0}, {200, 150}},
    PlacementCase{"BelowAndRightGrowsTheStore", placed({0, 0}, {128, 64}), moved({0, 0}, {100, 50}, {190, 140}),
                  Rect(0, 0, 100, 50), {200, 150}, false, Rect(190, 140, 290, 190), {0, 0}, {290, 190}}),
  [](const testing::TestParamInfo<PlacementCase>& info) { return std::string(info.param.name); });

// With crop a projective transform is clipped to the document before its
// bounds are taken; without crop its whole image counts.
TEST(TransformedDraw, CropClipsAProjectiveImageToTheDocument)
{
  LayerGeometry source = placed({0, 0}, {128, 64});
  LayerGeometry t;
  t.perspective = QPointF(0.004, 0);
  t.Place(QPoint(0, 0), QSize(100, 50));
  t.offset += QPointF(150, 20);
  t.Build();
  TransformedTarget whole, cut;
  ASSERT_TRUE(PlanTransformedTarget(source, t, Rect(0, 0, 100, 50), QSize(200, 150), false, whole));
  ASSERT_TRUE(PlanTransformedTarget(source, t, Rect(0, 0, 100, 50), QSize(200, 150), true, cut));
  EXPECT_GT(whole.destination.right, 210);
  // The clipped points' box is widened by 1e-5, hence one column more.
  EXPECT_EQ(cut.destination.right, 201);
  EXPECT_EQ(cut.destination.left, whole.destination.left);
  EXPECT_EQ(cut.size, QSize(200, 150));
}

// The nearest sampler for each element type: a whole-pixel move and a
// quarter turn hit source pixels exactly; what maps outside keeps 0.
struct KernelCase
{
  const char* name;
  DataStorage::ElementType type;
  DAffineTransform sampling; // destination to source
  std::function<QPoint(int, int)> sourceOf;
};

class Kernel : public testing::TestWithParam<KernelCase>
{
};

DAffineTransform translation(double dx, double dy)
{
  DAffineTransform t;
  t.m31 = dx;
  t.m32 = dy;
  return t;
}

DAffineTransform quarterTurn()
{
  // (x, y) -> (y, 40 - x): destination column x reads source row 39 - x.
  DAffineTransform t;
  t.m11 = 0, t.m12 = -1, t.m21 = 1, t.m22 = 0, t.m32 = 40;
  return t;
}

TEST_P(Kernel, NearestPixel)
{
  const KernelCase& c = GetParam();
  const QSize size(70, 50);
  DataChannel source(size, c.type);
  auto value = [](int x, int y) { return double(x * 50 + y + 1); };
  for (int y = 0; y < size.height(); ++y)
    for (int x = 0; x < size.width(); ++x) {
      const double v = value(x, y);
      const std::uint8_t v8 = std::uint8_t(int(v) % 251 + 1);
      const std::uint16_t v16 = std::uint16_t(v);
      const float vf = float(v / 4096);
      const void* p = c.type == ElementTypes::UInt8 ? static_cast<const void*>(&v8)
                      : c.type == ElementTypes::UInt16 ? static_cast<const void*>(&v16)
                                                       : static_cast<const void*>(&vf);
      source.fill(Rect(x, y, x + 1, y + 1), p);
    }
  DataChannel dest(QSize(100, 100), c.type);
  const std::vector<std::uint8_t> fullOne(8, 0xff);
  dest.fill(Rect(0, 0, 100, 100), fullOne.data());
  const Rect rect(5, 5, 95, 90);
  EXPECT_TRUE(renderLayerToPlane(source, dest, Rect(0, 0, 70, 50), rect, c.sampling, 0, nullptr));

  const int es = DataStorage::elementSize(c.type);
  std::vector<unsigned char> got(std::size_t(100) * 100 * es), want(std::size_t(100) * 100 * es);
  DataStorage::getData(dest, Rect(0, 0, 100, 100), got.data(), std::uint32_t(100 * es));
  std::vector<unsigned char> src(std::size_t(70) * 50 * es);
  DataStorage::getData(source, Rect(0, 0, 70, 50), src.data(), std::uint32_t(70 * es));
  for (int y = 0; y < 100; ++y)
    for (int x = 0; x < 100; ++x) {
      unsigned char* w = &want[(std::size_t(y) * 100 + x) * es];
      if (!rect.contains(x, y)) {
        std::memset(w, 0xff, es);
        continue;
      }
      const QPoint s = c.sourceOf(x, y);
      if (s.x() >= 0 && s.x() < 70 && s.y() >= 0 && s.y() < 50)
        std::memcpy(w, &src[(std::size_t(s.y()) * 70 + s.x()) * es], es);
      else
        std::memset(w, 0, es);
    }
  EXPECT_EQ(got, want);
}

INSTANTIATE_TEST_SUITE_P(
  TransformedDraw, Kernel,
  testing::Values(KernelCase{"U8Move", ElementTypes::UInt8, translation(-7, 3), [](int x, int y) { return QPoint(x - 7, y + 3); }},
                  KernelCase{"U16Move", ElementTypes::UInt16, translation(-7, 3), [](int x, int y) { return QPoint(x - 7, y + 3); }},
                  KernelCase{"F32Move", ElementTypes::Float32, translation(-7, 3), [](int x, int y) { return QPoint(x - 7, y + 3); }},
                  KernelCase{"U8QuarterTurn", ElementTypes::UInt8, quarterTurn(), [](int x, int y) { return QPoint(y, 39 - x); }},
                  KernelCase{"U16QuarterTurn", ElementTypes::UInt16, quarterTurn(), [](int x, int y) { return QPoint(y, 39 - x); }},
                  KernelCase{"F32QuarterTurn", ElementTypes::Float32, quarterTurn(), [](int x, int y) { return QPoint(y, 39 - x); }}),
  [](const testing::TestParamInfo<KernelCase>& info) { return std::string(info.param.name); });

// Source alpha handling of the plane sampler, with and without a
// destination Alpha.
TEST(TransformedDraw, PlaneSamplerAlpha)
{
  PixelPlane source(ChannelSets::RGBA, ElementTypes::UInt8, QSize(4, 1));
  const std::uint8_t alphas[4] = {0, 128, 255, 128};
  const std::uint8_t zero = 0, some = 90;
  for (int x = 0; x < 4; ++x)
    source.writableChannel(ChannelIds::Alpha)->fill(Rect(x, 0, x + 1, 1), &alphas[x]);
  source.writableChannel(ChannelIds::Red)->fill(Rect(0, 0, 3, 1), &zero);
  source.writableChannel(ChannelIds::Red)->fill(Rect(3, 0, 4, 1), &some);

  PixelPlane withAlpha(ChannelSets::RGBA, ElementTypes::UInt8, QSize(4, 1));
  const std::uint8_t old = 33;
  withAlpha.writableChannel(ChannelIds::Red)->fill(Rect(0, 0, 4, 1), &old);
  withAlpha.writableChannel(ChannelIds::Alpha)->fill(Rect(0, 0, 4, 1), &old);
  EXPECT_TRUE(drawTransformedPixels(source, withAlpha, Rect(0, 0, 4, 1), DAffineTransform(), 0, nullptr));
  const std::vector<std::uint8_t> r1 = read(*withAlpha.channel(ChannelIds::Red));
  const std::vector<std::uint8_t> a1 = read(*withAlpha.channel(ChannelIds::Alpha));
  // Alpha 0 writes nothing (alpha cleared, old colour); otherwise colours are
  // copied as they are and Alpha is the source's.
  EXPECT_EQ(a1, (std::vector<std::uint8_t>{0, 128, 255, 128}));
  EXPECT_EQ(r1, (std::vector<std::uint8_t>{33, 0, 0, 90}));

  PixelPlane noAlpha(DataStorage::ChannelSet(ChannelSets::RGBA) & ~DataStorage::ChannelSet(1u << ChannelIds::Alpha),
                     ElementTypes::UInt8, QSize(4, 1));
  EXPECT_TRUE(drawTransformedPixels(source, noAlpha, Rect(0, 0, 4, 1), DAffineTransform(), 0, nullptr));
  // Over the full background: (127 x 255 + 128 x 0) / 255 = 127,
  // (127 x 255 + 128 x 90) / 255 = 172.
  EXPECT_EQ(read(*noAlpha.channel(ChannelIds::Red)), (std::vector<std::uint8_t>{255, 127, 0, 172}));
}

TEST(TransformedDraw, GeometriesOfPlaneAndMask)
{
  RasterLayer empty;
  EXPECT_TRUE(empty.FitGeometryTo(nullptr, true).IsUnset());
  EXPECT_TRUE(empty.MaskGeometry(true).IsUnset());

  auto layer = patternLayer(QPoint(-64, 64), QSize(128, 64), Rect(3, 4, 20, 30));
  EXPECT_EQ(layer->FitGeometryTo(nullptr, true).rect, Rect(-64, 64, 64, 128));
  EXPECT_EQ(layer->FitGeometryTo(nullptr, false).rect, Rect(0, 0, 128, 64));

  // An all-zero mask has no geometry; a mask with content its own.
  layer->SetMask(make_ptr<DataChannel>(QSize(64, 32), ElementTypes::UInt8));
  layer->SetMaskOffset(10, 20);
  EXPECT_TRUE(layer->MaskGeometry(true).IsUnset());
  const std::uint8_t v = 9;
  DataChannel::ptr_t mask = make_ptr<DataChannel>(QSize(64, 32), ElementTypes::UInt8);
  mask->fill(Rect(1, 1, 2, 2), &v);
  layer->SetMask(mask);
  EXPECT_EQ(layer->MaskGeometry(true).rect, Rect(10, 20, 74, 52));
  EXPECT_EQ(layer->MaskGeometry(false).rect, Rect(0, 0, 64, 32));
}

}  // namespace file_TransformedDrawTest
