// The view transform's rectangle mapping, clipper bounds, the test pass of
// one item and the paint pass through clippers (drawn into a framebuffer
// object and read back).

#include "GLTestSupport.h"

#include "gpu/DrawItem.h"
#include "gpu/GLContext.h"
#include "gpu/GLPrimitives.h"
#include "gpu/GPUCaps.h"
#include "gpu/GPUWidget.h"

#include <GL/gl.h>

#include <QOpenGLFramebufferObject>

#include <memory>
#include <vector>

namespace file_DrawItemTest {

using namespace Orbel;
using namespace Orbel::GPU;
using IRect = Orbel::Detail::RectT<int>;

namespace {

// An item that answers as told, records its calls and, when drawn, fills
// the whole 64 x 64 view with its colour (what the clipper lets through).
class FakeItem : public DrawItemGPU
{
public:
  bool takesPart = true;
  bool intersects = true;
  int animated = 0;
  std::vector<IRect> changed;
  ClipperItem* clipper = nullptr;
  GPUWidget* target = nullptr;
  QColor colour;
  int draws = 0;
  IRect lastPaintRect;

  bool Prepare(FastViewport*, RectList& changedRects, const IRect& paintRect, bool, int32_t& animatedCount) override
  {
    lastPaintRect = paintRect;
    for (const IRect& r : changed)
      changedRects.add(r.intersected(paintRect));
    animatedCount += animated;
    return takesPart;
  }
  bool Intersects(const RectList&) override { return intersects; }
  void Draw(FastViewport*, const RectList&) override
  {
    ++draws;
    if (target) {
      const OGL::PointF all[4] = {{0, 0}, {64, 0}, {64, 64}, {0, 64}};
      OGL::FillQuad(target, all, colour);
    }
  }
  bool HasGPUResources() override { return false; }
  void CleanupGPU(FastViewport*) override {}
  ClipperItem* Clipper() override { return clipper; }
};

// A mask part that counts its updates and fills the rectangles it is given.
class FillPart : public ClipperPart
{
public:
  FillPart(int* updates, GPUWidget* target) : m_updates(updates), m_target(target) {}
  void Update() override { ++*m_updates; }
  void Draw(FastViewport*, const RectList& rects) override
  {
    if (m_target)
      OGL::FillMaskRects(m_target, rects.rects);
  }

private:
  int* m_updates;
  GPUWidget* m_target;
};

} // namespace

TEST(ViewTransform, AffinityToleranceAndRectMapping)
{
  // Within 1e-6 of (0, 0, 1): no division by w (w would be 1.0000005 + 5e-7 x).
  DAffineTransform nearly;
  nearly.m13 = 5e-7;
  nearly.m33 = 1.0000005;
  nearly.m31 = 3;
  EXPECT_TRUE(nearly.isAffine());
  EXPECT_EQ(nearly.map(100, 7), (DPoint{103, 7}));

  // A quarter turn: (x, y) -> (-y, x). The box of all four corners, not
  // the mapped left-top and right-bottom.
  DAffineTransform turn;
  turn.m11 = 0;
  turn.m12 = 1;
  turn.m21 = -1;
  turn.m22 = 0;
  EXPECT_EQ(DAffineTransform::MapRect(turn, DRect(1, 2, 5, 10)), DRect(-10, 1, -2, 5));
  EXPECT_EQ(MapIntRect(turn, IRect(1, 2, 5, 10)), DRect(-10, 1, -2, 5));

  // A projective transform divides by w at each corner.
  DAffineTransform persp;
  persp.m13 = 0.5;
  EXPECT_EQ(MapIntRect(persp, IRect(0, 0, 2, 2)), DRect(0, 0, 1, 2));
}

TEST(ClipperItem, UniteBoundsAlignsAndUnites)
{
  struct Row
  {
    const char* name;
    bool inclusive;
    DRect region;
    IRect bounds;
    IRect whole;
    IRect expected;
  };
  const Row rows[] = {
      {"inclusive, aligned outward", true, {10.2, 3.0, 20.7, 9.0}, {}, {0, 0, 100, 100}, {8, 0, 24, 16}},
      {"inclusive, negative edges", true, {-3.5, -8.0, 0.0, 7.9}, {}, {0, 0, 100, 100}, {-8, -16, 8, 16}},
      {"outside takes the whole", false, {10.2, 3.0, 20.7, 9.0}, {}, {0, 0, 100, 50}, {0, 0, 100, 50}},
      {"unites with earlier bounds", true, {10.2, 3.0, 20.7, 9.0}, {40, 40, 48, 48}, {}, {8, 0, 48, 48}},
      {"empty contribution keeps the bounds", false, {1, 1, 2, 2}, {5, 5, 9, 9}, {}, {5, 5, 9, 9}},
      {"empty region adds nothing", true, {4, 4, 4, 9}, {5, 5, 9, 9}, {0, 0, 100, 100}, {5, 5, 9, 9}},
  };
  for (const Row& row : rows) {
    SCOPED_TRACE(row.name);
    ClipperItem clipper;
    EXPECT_EQ(clipper.flags(), ClipperItem::MappedBoundsStale | ClipperItem::PartsStale);
    clipper.SetInclusive(row.inclusive);
    clipper.SetRegion(row.region);
    IRect bounds = row.bounds;
    clipper.UniteBounds(bounds, row.whole);
    EXPECT_EQ(bounds, row.expected);
  }
}

TEST(ClipperItem, BoundsAndPartsAreRefreshedOnlyWhenStale)
{
  ClipperItem clipper;
  clipper.SetInclusive(true);
  int updates = 0;
  clipper.AddPart(std::make_unique<FillPart>(&updates, nullptr));
  clipper.SetRegion({0, 0, 10, 10});
  DAffineTransform shift;
  shift.m31 = 16;
  clipper.SetTransform(shift);

  IRect bounds;
  clipper.UniteBounds(bounds, {});
  EXPECT_EQ(bounds, IRect(8, -8, 32, 16));
  EXPECT_EQ(clipper.MappedBounds(), DRect(16, 0, 26, 10));
  EXPECT_EQ(updates, 1);
  EXPECT_EQ(clipper.flags(), ClipperItem::Inclusive);

  bounds = {};
  clipper.UniteBounds(bounds, {});
  EXPECT_EQ(updates, 1);

  clipper.AddPart(std::make_unique<FillPart>(&updates, nullptr));
  clipper.UniteBounds(bounds, {});
  EXPECT_EQ(updates, 3);

  // A transform that collapses the region: nothing, on the call that maps
  // it and on later calls reading the cached bounds.
  DAffineTransform flat;
  flat.m22 = 0;
  clipper.SetTransform(flat);
  for (int call = 0; call < 2; ++call) {
    bounds = {};
    clipper.UniteBounds(bounds, {0, 0, 64, 64});
    EXPECT_TRUE(bounds.isEmpty()) << "call " << call;
  }
}

TEST(DrawPasses, PrepareEntryRecordsClippersAndMergesRectangles)
{
  const IRect visible(0, 0, 64, 64);
  ClipperItem inside;
  inside.SetInclusive(true);
  inside.SetRegion({40, 40, 50, 50}); // bounds {32, 32, 56, 56}
  ClipperItem outside;
  outside.SetRegion({0, 0, 1, 1});
  ClipperItem emptyRegion;
  emptyRegion.SetInclusive(true);

  struct Row
  {
    const char* name;
    bool takesPart;
    ClipperItem* clipper;
    IRect changed;
    bool entered;
    ClipperItem* recorded;
    IRect clipRect;
    bool dirtied;
  };
  const Row rows[] = {
      {"no clipper", true, nullptr, {0, 0, 8, 8}, true, nullptr, {}, true},
      {"does not take part", false, nullptr, {0, 0, 8, 8}, false, nullptr, {}, false},
      {"inclusive over the rectangles", true, &inside, {30, 30, 40, 40}, true, &inside, {32, 32, 56, 56}, true},
      {"inclusive beside the rectangles", true, &inside, {0, 0, 8, 8}, false, nullptr, {}, false},
      {"outside: the common part", true, &outside, {60, 8, 80, 16}, true, &outside, {60, 8, 64, 16}, true},
      {"outside without rectangles", true, &outside, {}, true, nullptr, {}, false},
      {"clipper with an empty region", true, &emptyRegion, {0, 0, 8, 8}, true, nullptr, {}, true},
  };
  for (const Row& row : rows) {
    SCOPED_TRACE(row.name);
    FakeItem item;
    item.takesPart = row.takesPart;
    item.clipper = row.clipper;
    item.changed = {row.changed};
    item.animated = 2;
    std::vector<PaintEntry> pass;
    RectList dirty;
    int32_t animated = 1;
    EXPECT_EQ(PrepareEntry(nullptr, pass, &item, visible, false, animated, dirty), row.entered);
    EXPECT_EQ(animated, 3);
    EXPECT_EQ(item.lastPaintRect, visible);
    ASSERT_EQ(pass.size(), row.entered ? 1u : 0u);
    if (row.entered) {
      EXPECT_EQ(pass[0].item, &item);
      EXPECT_EQ(pass[0].clipper, row.recorded);
      EXPECT_EQ(pass[0].clipRect, row.clipRect);
    }
    EXPECT_EQ(!dirty.isEmpty(), row.dirtied);
  }

  // Rectangles of several items unite in the frame's region.
  FakeItem a, b;
  a.changed = {{0, 0, 8, 8}};
  b.changed = {{8, 0, 16, 8}};
  std::vector<PaintEntry> pass;
  RectList dirty;
  int32_t animated = 0;
  PrepareEntry(nullptr, pass, &a, visible, false, animated, dirty);
  PrepareEntry(nullptr, pass, &b, visible, false, animated, dirty);
  EXPECT_EQ(dirty.bounds(), IRect(0, 0, 16, 8));
  EXPECT_EQ(pass.size(), 2u);
}

namespace {

constexpr int kSize = 64;
using Pixel = std::vector<int>;

class PaintPass : public ::testing::Test
{
protected:
  void SetUp() override
  {
    HALVANE_REQUIRE_GL();
    caps = GetGPUCaps(-1);
    if (caps->state == 0)
      caps->CheckRequired();
    ASSERT_EQ(caps->state, 1) << caps->message.toStdString();
    OGL::PixelFormat format;
    format.colorBits = 32;
    context = std::make_unique<OGL::Context>(format, nullptr);
    ASSERT_TRUE(OGL::Create(*context));
    OGL::MakeCurrent(context.get());
    fbo = std::make_unique<QOpenGLFramebufferObject>(kSize, kSize, QOpenGLFramebufferObject::CombinedDepthStencil);
    ASSERT_TRUE(fbo->bind());
    target = std::make_unique<GPUWidget>();
    target->currentContext = context.get();
    target->currentCaps = caps;
    OGL::ResetGLState(target.get());
    glViewport(0, 0, kSize, kSize);
    glMatrixMode(GL_PROJECTION);
    glOrtho(0, kSize, kSize, 0, 0, 1);
    glMatrixMode(GL_MODELVIEW);
    glClearColor(0, 0, 0, 1);
    glClear(GL_COLOR_BUFFER_BIT);
  }
  void TearDown() override
  {
    if (!context)
      return;
    fbo.reset();
    target.reset();
    OGL::DoneCurrent(context.get());
    context.reset();
  }

  Pixel pixel(int x, int y)
  {
    uint8_t bgra[4] = {0, 0, 0, 0};
    glPixelStorei(GL_PACK_ALIGNMENT, 1);
    glReadPixels(x, kSize - 1 - y, 1, 1, GL_BGRA, GL_UNSIGNED_BYTE, bgra);
    return {bgra[2], bgra[1], bgra[0]};
  }

  std::unique_ptr<FakeItem> item(const QColor& colour)
  {
    auto i = std::make_unique<FakeItem>();
    i->target = target.get();
    i->colour = colour;
    return i;
  }

  GPUCaps* caps = nullptr;
  std::unique_ptr<OGL::Context> context;
  std::unique_ptr<QOpenGLFramebufferObject> fbo;
  std::unique_ptr<GPUWidget> target;
};

RectList region(const IRect& r)
{
  RectList list;
  list.add(r);
  return list;
}

} // namespace

TEST_F(PaintPass, SharedClearMasksAccumulateAndOthersClearAgain)
{
  // Two partial-repaint masks in a row share one clear: the second item
  // passes through both masks. The third clipper clears again.
  PartialDrawMask left(target.get()), top(target.get());
  left.SetRegions(region({0, 0, 16, 64}));
  top.SetRegions(region({16, 0, 64, 16}));
  int updates = 0;
  ClipperItem corner;
  corner.SetInclusive(true);
  corner.AddPart(std::make_unique<FillPart>(&updates, target.get()));

  auto red = item(Qt::red), green = item(Qt::green), blue = item(Qt::blue);
  const std::vector<PaintEntry> pass = {{red.get(), &left, {0, 0, 16, 64}},
                                        {green.get(), &top, {16, 0, 64, 16}},
                                        {blue.get(), &corner, {48, 48, 64, 64}}};
  ClipperItem* current = nullptr;
  DrawPass(nullptr, target.get(), pass, region({0, 0, 64, 64}), current);
  EXPECT_EQ(current, &corner);
  OGL::EndClipping(target.get());

  EXPECT_EQ(pixel(4, 40), (Pixel{0, 255, 0}));   // left mask, green over red
  EXPECT_EQ(pixel(40, 4), (Pixel{0, 255, 0}));   // top mask
  EXPECT_EQ(pixel(30, 30), (Pixel{0, 0, 0}));    // in no mask
  EXPECT_EQ(pixel(56, 56), (Pixel{0, 0, 255}));  // the corner mask alone
  EXPECT_EQ(red->draws + green->draws + blue->draws, 3);
}

TEST_F(PaintPass, OutsideClippersNoClipperAndSkippedItems)
{
  int updates = 0;
  ClipperItem hole;
  hole.AddPart(std::make_unique<FillPart>(&updates, target.get()));

  auto red = item(Qt::red), hidden = item(Qt::white), green = item(Qt::green);
  hidden->intersects = false;
  // Red everywhere but the hole; the item outside the region is skipped
  // and leaves the clipper applied.
  std::vector<PaintEntry> pass = {{red.get(), &hole, {0, 0, 32, 32}}, {hidden.get(), nullptr, {}}};
  ClipperItem* current = nullptr;
  DrawPass(nullptr, target.get(), pass, region({0, 0, 64, 64}), current);
  EXPECT_EQ(current, &hole);
  EXPECT_EQ(hidden->draws, 0);
  EXPECT_EQ(pixel(10, 10), (Pixel{0, 0, 0}));
  EXPECT_EQ(pixel(40, 40), (Pixel{255, 0, 0}));

  // The clipper carries over into the next pass: the same clipper draws at
  // once, no clipper switches the depth test off.
  pass = {{green.get(), nullptr, {}}};
  DrawPass(nullptr, target.get(), pass, region({0, 0, 64, 64}), current);
  EXPECT_EQ(current, nullptr);
  EXPECT_FALSE(glIsEnabled(GL_DEPTH_TEST));
  EXPECT_EQ(pixel(10, 10), (Pixel{0, 255, 0}));
}

}  // namespace file_DrawItemTest
