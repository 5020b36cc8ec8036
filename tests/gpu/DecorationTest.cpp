// Decorations and their shapes: bounds, hit testing under a transform,
// projection of rectangles and arcs, the repaint requests and the rectangles
// a frame reports, the viewport's list of decorations, and shapes and images
// drawn above the image.

#include "GLTestSupport.h"

#include "datastorage/DataPyramid.h"
#include "datastorage/PixelPlane.h"
#include "gpu/Decoration.h"
#include "gpu/FastViewport.h"
#include "gpu/GPUWidget.h"

#include <gtest/gtest.h>

#include <QApplication>
#include <QOpenGLFramebufferObject>
#include <QSignalSpy>
#include <QTest>

#include <GL/gl.h>

#include <cmath>
#include <memory>

namespace file_DecorationTest {

using namespace Orbel;
using Orbel::DataStorage::DataPyramid;
using Orbel::DataStorage::PixelPlane;
using Orbel::Detail::RectT;
using Orbel::GPU::cShapeArea;
using Orbel::GPU::cShapeImage;
using Orbel::GPU::cShapePie;
using Orbel::GPU::Decoration;
using Orbel::GPU::DRect;
using Orbel::GPU::FastViewport;
namespace Sets = DataStorage::ChannelSets;
namespace Types = DataStorage::ElementTypes;

namespace {

using Rect = RectT<int>;
constexpr double kPi = 3.14159265358979323846;

DAffineTransform scaled(double s, double tx, double ty)
{
  DAffineTransform t;
  t.m11 = t.m22 = s;
  t.m31 = tx;
  t.m32 = ty;
  return t;
}

bool prepare(Decoration& d, RectList& changed, const Rect& paint = Rect(0, 0, 400, 300))
{
  int32_t animated = 0;
  return d.Prepare(nullptr, changed, paint, false, animated);
}

TEST(DecoShapes, BoundsFollowTheKindTheWidthAndVisibility)
{
  Decoration d;
  d.SetPenWidth(2);
  const DPoint dots[2] = {{-10, -10}, {-5, -5}};
  d.AddDots(dots, 2, true, -1);
  d.SetPenWidth(1);
  d.AddLine(true, -2, 10, 5, 0, 0);
  d.AddArea(true, true, -3, -4, -4, 3, 3);
  d.AddPie(DPoint{50, 50}, true, true, -4, 10, 0, 0, kPi);
  d.AddDots(dots, 2, false, -5);
  d.AddPie(DPoint{50, 50}, true, true, -6, 0, 1, 0, kPi);
  d.AddDots(nullptr, 3, true, -7);
  const auto& s = d.Shapes();
  EXPECT_EQ(s[0]->Bounds(), DRect(-11, -11, -3, -3));
  EXPECT_EQ(s[1]->Bounds(), DRect(-0.5, -0.5, 11.5, 6.5));
  // Pixels -4..3: an 8 x 8 square.
  EXPECT_EQ(s[2]->Bounds(), DRect(-4, -4, 4, 4));
  // A flat pie keeps a sliver of height.
  EXPECT_EQ(s[3]->Bounds(), DRect(40, 50, 60, 50 + double(1e-5f)));
  EXPECT_FALSE(s[3]->Bounds().isEmpty());
  EXPECT_TRUE(s[4]->Bounds().isEmpty());
  EXPECT_TRUE(s[5]->Bounds().isEmpty());
  EXPECT_TRUE(s[6]->Bounds().isEmpty());
  d.UpdateBounds();
  EXPECT_EQ(d.Bounds(), DRect(-11, -11, 60, 50 + double(1e-5f)));
  EXPECT_TRUE(d.flags() & Decoration::HasVisibleShapes);
}

TEST(DecoShapes, HitTestingUnderATransform)
{
  // Decoration pixel p shows at view 2 p + (100, 50).
  Decoration d;
  d.AddLine(true, -1, 0, 0, 10, 0);
  d.SetPenWidth(8);
  d.AddLine(true, -2, 0, 20, 10, 20);
  d.SetPenWidth(1);
  d.AddArea(false, true, -3, 30, 0, 39, 9);
  d.AddPie(DPoint{60, 10}, true, true, -4, 10, 1, 0, kPi);
  const DPoint dots[1] = {{80, 0}};
  d.AddDots(dots, 1, true, -5);
  d.AddLine(true, 0, 0, 40, 10, 40);
  d.AddLine(true, 7, 0, 40, 10, 40);
  const DPoint segments[3] = {{0, 50}, {10, 50}, {0, 60}};
  d.AddLines(segments, 3, true, -6);
  d.UpdateBounds();
  d.SetTransform(scaled(2, 100, 50));

  struct Row
  {
    double x, y;
    bool edgesOnly;
    std::vector<int32_t> ids;
  };
  auto at = [](double x, double y) { return std::pair<double, double>(100 + 2 * x, 50 + 2 * y); };
  for (const Row& row : {
           Row{5, 2.2, false, {-1}},   // within 3.5 of the line
           Row{12, 0, false, {-1}},    // 2 past the end
           Row{5, 3.6, false, {}},     // too far
           Row{5, 25.7, false, {-2}},  // width 8: 5.75
           Row{5, 25.8, false, {}},    //
           Row{35, 5, false, {-3}},    // inside the rectangle
           Row{35, 5, true, {}},       // not near its outline
           Row{39, 5, true, {-3}},     // on its right edge (x = right - 1)
           Row{60, 5, false, {-4}},    // in the half disc, above the chord
           Row{60, 12, false, {}},     // below the chord
           Row{70, 10, true, {-4}},    // on the arc's rim
           Row{81, 2, false, {-5}},    // within 4 of the dot
           Row{5, 40, false, {}},      // ids 0 and 7 are never hit
           Row{5, 50, false, {-6}},    // the first segment
           Row{0, 57, false, {}},      // the odd last point makes no segment
       }) {
    const auto [vx, vy] = at(row.x, row.y);
    EXPECT_EQ(d.HitTest(DPoint{vx, vy}, row.edgesOnly), row.ids) << row.x << ", " << row.y;
  }
  // Outside the view bounds nothing is asked.
  EXPECT_TRUE(d.HitTest(DPoint{0, 0}, false).empty());
  d.SetVisible(false);
  EXPECT_TRUE(d.HitTest(DPoint{110, 50}, false).empty());
}

TEST(DecoShapes, RectangleOutlinesComeInByOnePixelOnTheFarSides)
{
  struct Row
  {
    DAffineTransform t;
    bool filled;
    std::vector<OGL::PointF> points;
  };
  DAffineTransform turned;
  turned.m11 = turned.m22 = 0;
  turned.m12 = 1;
  turned.m21 = -1;
  for (const Row& row : {
           Row{DAffineTransform(), false, {{0, 0}, {9, 0}, {9, 9}, {0, 9}, {0, 0}}},
           Row{DAffineTransform(), true, {{0, 0}, {10, 0}, {10, 10}, {0, 10}, {0, 0}}},
           // The first edge points down the view (E = 90): p2 x, p3 both, p0 y.
           Row{turned, false, {{0, -1}, {0, 10}, {-11, 10}, {-11, -1}, {0, -1}}},
       }) {
    Decoration d;
    d.AddArea(row.filled, true, -1, 0, 0, 9, 9);
    d.SetTransform(row.t);
    auto& area = static_cast<cShapeArea&>(*d.Shapes()[0]);
    EXPECT_EQ(area.right, 10);
    area.Project();
    for (int i = 0; i < 5; ++i) {
      EXPECT_EQ(area.viewPoints[i].x, row.points[size_t(i)].x) << i;
      EXPECT_EQ(area.viewPoints[i].y, row.points[size_t(i)].y) << i;
    }
  }
}

TEST(DecoShapes, ArcsTakeSegmentsByTheirViewRadiusAndCloseWithTheChord)
{
  struct Row
  {
    double radius, scale, end;
    int64_t points;
  };
  for (const Row& row : {Row{100, 1, 2 * kPi, 103}, Row{1, 1, 2 * kPi, 11}, Row{0.25, 1, 2 * kPi, 7},
                         Row{10000, 1, 2 * kPi, 251}, Row{50, 2, 2 * kPi, 103}, Row{100, 1, kPi, 104}}) {
    Decoration d;
    d.AddPie(DPoint{0, 0}, false, true, -1, row.radius, 1, 0, row.end);
    d.SetTransform(scaled(row.scale, 0, 0));
    auto& pie = static_cast<cShapePie&>(*d.Shapes()[0]);
    pie.Project();
    EXPECT_EQ(pie.pointCount, row.points) << row.radius << " " << row.end;
    if (row.end < 2 * kPi) {
      EXPECT_EQ(pie.viewPoints[pie.pointCount - 1].x, pie.viewPoints[0].x);
      EXPECT_EQ(pie.viewPoints[pie.pointCount - 1].y, pie.viewPoints[0].y);
    }
  }
}

TEST(Decorations, ShapesAreChangedByIdAndKind)
{
  Decoration d;
  const DPoint dot[1] = {{1, 1}};
  d.AddDots(dot, 1, true, 0);
  d.AddDots(dot, 1, true, -3);
  d.AddLine(true, -3, 0, 0, 1, 1);
  d.UpdateBounds();
  d.SetLine(-3, 5, 6, 7, 8);
  const auto& line = static_cast<const GPU::cShapeLine&>(*d.Shapes()[2]);
  EXPECT_EQ(line.x1, 5);
  EXPECT_EQ(line.y2, 8);
  EXPECT_TRUE(d.flags() & Decoration::GeometryStale);
  // Id 0 addresses nothing, even a shape carrying it.
  d.SetShapeVisible(0, false);
  EXPECT_TRUE(d.Shapes()[0]->visible);
  d.SetShapeVisible(-3, false);
  EXPECT_FALSE(d.Shapes()[1]->visible);
  EXPECT_TRUE(d.Shapes()[2]->visible);
  // Pen changes touch only later shapes.
  d.SetPenColor(Qt::red);
  d.AddLine(true, -4, 0, 0, 1, 1);
  EXPECT_EQ(d.Shapes()[2]->colour, QColor(Qt::black));
  EXPECT_EQ(d.Shapes()[3]->colour, QColor(Qt::red));
  d.Reset(9, false, 3, 0.5f);
  EXPECT_TRUE(d.Shapes().empty());
  EXPECT_EQ(d.Priority(), 3);
  EXPECT_FALSE(d.IsVisible());
  EXPECT_EQ(d.Pen().kind, 9);
  EXPECT_EQ(d.Pen().colour, QColor(Qt::black));
}

TEST(Decorations, RepaintRequestsFollowTheConnectionAndTheLastFrame)
{
  GLTest::ensureApplication();
  Decoration d;
  d.AddArea(true, true, -1, 10, 20, 29, 24);
  d.UpdateBounds();
  QSignalSpy spy(&d, &Decoration::Repaint);
  d.BeginUpdate();
  d.EndUpdate();
  EXPECT_EQ(spy.count(), 0); // not connected
  d.SetConnected(true);
  d.BeginUpdate();
  d.SetTransform(scaled(1, 0.5, 0));
  d.SetVisible(false);
  d.SetVisible(true);
  EXPECT_EQ(spy.count(), 0);
  d.EndUpdate();
  ASSERT_EQ(spy.count(), 1);
  EXPECT_EQ(spy.takeFirst().at(0).toBool(), true); // nothing painted yet

  // View bounds (10.5, 20)-(30.5, 25): aligned {8, 16, 32, 32}.
  RectList changed;
  EXPECT_TRUE(prepare(d, changed));
  EXPECT_EQ(d.PaintedRect(), Rect(8, 16, 32, 32));
  EXPECT_EQ(changed.bounds(), Rect(8, 16, 32, 32));
  d.BeginUpdate();
  d.EndUpdate();
  EXPECT_EQ(spy.takeFirst().at(0).toBool(), false);
  d.SetTransform(scaled(1, 0, 0));
  EXPECT_EQ(spy.takeFirst().at(0).toBool(), false);

  // Moved: the next frame repaints where it was and where it is now.
  d.SetTransform(scaled(1, 20, 0));
  spy.clear();
  RectList moved;
  EXPECT_TRUE(prepare(d, moved));
  EXPECT_EQ(moved.bounds(), Rect(8, 16, 56, 32));
  EXPECT_EQ(d.PaintedRect(), Rect(24, 16, 56, 32));

  // Hidden: the last painted area is erased once, clipped to the paint rectangle.
  d.SetVisible(false);
  EXPECT_EQ(spy.takeFirst().at(0).toBool(), true);
  RectList erased;
  EXPECT_TRUE(prepare(d, erased, Rect(0, 0, 40, 300)));
  EXPECT_EQ(erased.bounds(), Rect(24, 16, 40, 32));
  RectList none;
  EXPECT_FALSE(prepare(d, none));
  EXPECT_TRUE(none.isEmpty());
}

TEST(Decorations, AFrameOutsideThePaintRectangleReportsNothingNew)
{
  Decoration d;
  d.AddLine(true, -1, 500, 500, 510, 500);
  d.UpdateBounds();
  RectList changed;
  EXPECT_FALSE(prepare(d, changed));
  EXPECT_TRUE(changed.isEmpty());
  RectList all;
  all.add(Rect(0, 0, 400, 300));
  EXPECT_FALSE(d.Intersects(all));
  all.add(Rect(505, 502, 520, 520));
  EXPECT_TRUE(d.Intersects(all));

  // Bounds beyond the int range saturate; the margins do not wrap around.
  for (const double far : {-1e12, 1e12}) {
    Decoration away;
    away.AddLine(true, -1, far, far, far + 10, far);
    away.UpdateBounds();
    RectList none;
    EXPECT_FALSE(prepare(away, none)) << far;
    EXPECT_TRUE(none.isEmpty());
    EXPECT_FALSE(away.Intersects(all)) << far;
  }
}

TEST(DecoShapes, AnImageShapeShowsItsRectangleFromItsOffset)
{
  GLTest::ensureApplication();
  PixelPlane plane(Sets::RGBModel, Types::UInt8, QSize(40, 30));
  Decoration d;
  d.AddImage(plane, Rect(0, 0, 40, 30), DPoint{10, 5}, true, -1);
  d.AddImage(plane, Rect(30, 20, 60, 60), DPoint{0, 0}, true, -2);
  d.AddImage(PixelPlane(), Rect(), DPoint{0, 0}, true, -3);
  d.UpdateBounds();
  auto& whole = static_cast<cShapeImage&>(*d.Shapes()[0]);
  auto& part = static_cast<cShapeImage&>(*d.Shapes()[1]);
  EXPECT_EQ(whole.Bounds(), DRect(-10, -5, 30, 25));
  // The rectangle is cut to the plane: 10 x 10.
  EXPECT_EQ(part.imageRect, DRect(0, 0, 10, 10));
  EXPECT_EQ(part.pyramid.size(), QSize(10, 10));
  // A plane without a profile gets its model's built-in one.
  EXPECT_TRUE(whole.pyramid.profile());
  EXPECT_TRUE(d.Shapes()[2]->Bounds().isEmpty());
  EXPECT_EQ(d.HitTest(DPoint{-10, -5}, false), (std::vector<int32_t>{-1}));
  EXPECT_EQ(d.HitTest(DPoint{5, 5}, false), (std::vector<int32_t>{-1, -2}));

  // Kind 8: the outline of the mask, no pyramid.
  PixelPlane mask(Sets::GrayModel, Types::UInt8, QSize(20, 20));
  const uint8_t on = 255;
  mask.channel(1)->fill(Rect(5, 5, 15, 15), &on);
  Decoration outline;
  outline.Reset(8, true, 0, 1.0f);
  outline.AddImage(mask, Rect(0, 0, 20, 20), DPoint{0, 0}, true, -1);
  outline.AddImage(mask, Rect(0, 0, 10, 10), DPoint{0, 0}, true, -2);
  outline.AddImage(PixelPlane(Sets::GrayModel, Types::UInt8, QSize(4, 4)), Rect(0, 0, 4, 4), DPoint{0, 0}, true, -3);
  auto& o1 = static_cast<cShapeImage&>(*outline.Shapes()[0]);
  auto& o2 = static_cast<cShapeImage&>(*outline.Shapes()[1]);
  EXPECT_EQ(o1.pyramid.levelCount(), 0);
  EXPECT_EQ(o1.outline.Bounds(), DRect(5, 5, 15, 15));
  EXPECT_EQ(o2.outline.Bounds(), DRect(5, 5, 10, 10));
  EXPECT_EQ(o2.imageRect, DRect(0, 0, 10, 10));
  // An empty mask shows nothing.
  EXPECT_TRUE(outline.Shapes()[2]->Bounds().isEmpty());
}

class DecorationView : public testing::Test
{
protected:
  void SetUp() override
  {
    HALVANE_REQUIRE_GL();
    widget = std::make_unique<GPU::GPUWidget>();
    widget->resize(200, 100);
    widget->show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(widget.get()));
    view = std::make_unique<FastViewport>();
    view->AttachWidget(widget.get());
    view->show();
    const Rect area(0, 0, 200, 100);
    view->SetViewportRect(&area);
    base = std::make_unique<DataPyramid>(Sets::RGBModel, Types::UInt8, QSize(200, 100));
    RectList whole;
    whole.add(Rect(0, 0, 200, 100));
    const uint8_t grey[3] = {128, 128, 128};
    base->fillRegions(whole, grey, base->level(0).pixelFormat());
    view->ConnectDataSource(base.get(), nullptr, 0, 1, nullptr, 1.0f);
    ASSERT_TRUE(widget->BeginGPU());
    begun = true;
  }
  void TearDown() override
  {
    if (begun) {
      fbo.reset();
      for (Decoration* d : std::vector<Decoration*>(view->Decorations()))
        view->DisconnectDecoration(d);
      view->DisconnectDataSource(base.get());
      widget->EndGPU();
    }
    view.reset();
    widget.reset();
  }
  // Paints a frame into a fresh FBO and reads the pixel (r, g, b).
  void paint()
  {
    fbo = std::make_unique<QOpenGLFramebufferObject>(200, 100, QOpenGLFramebufferObject::CombinedDepthStencil);
    ASSERT_TRUE(fbo->bind());
    for (int frame = 0; frame < 20; ++frame) {
      int paints = 0, present = 0;
      emit widget->TestPaintGPU(frame == 0, &paints, &present);
      if (paints)
        emit widget->PaintGPU();
      if (view->PendingCount() == 0 && frame > 0)
        break;
    }
  }
  std::vector<int> pixel(int x, int y)
  {
    uint8_t bgra[4] = {0, 0, 0, 0};
    glPixelStorei(GL_PACK_ALIGNMENT, 1);
    glReadPixels(x, 100 - 1 - y, 1, 1, GL_BGRA, GL_UNSIGNED_BYTE, bgra);
    return {bgra[2], bgra[1], bgra[0]};
  }

  std::unique_ptr<GPU::GPUWidget> widget;
  std::unique_ptr<FastViewport> view;
  std::unique_ptr<DataPyramid> base;
  std::unique_ptr<QOpenGLFramebufferObject> fbo;
  bool begun = false;
  // Outlive the viewport's connections: TearDown disconnects them first.
  std::vector<std::unique_ptr<Decoration>> owned;
  Decoration& make()
  {
    owned.push_back(std::make_unique<Decoration>());
    return *owned.back();
  }
};

TEST_F(DecorationView, DecorationsAreOrderedByPriorityAndPlacement)
{
  Decoration& a = make();
  Decoration& b = make();
  Decoration& c = make();
  Decoration& d = make();
  Decoration& e = make();
  a.Reset(2, true, 1, 1);
  b.Reset(2, true, 1, 1);
  c.Reset(2, true, 0, 1);
  d.Reset(2, true, 2, 1);
  e.Reset(2, true, 1, 1);
  view->ConnectDecoration(&a, 1, nullptr);
  view->ConnectDecoration(&b, 1, nullptr);  // after a: the end of priority 1
  view->ConnectDecoration(&c, 1, nullptr);  // before every priority 1
  view->ConnectDecoration(&d, 0, nullptr);  // at the end
  view->ConnectDecoration(&e, 0, &b);       // below b
  EXPECT_EQ(view->Decorations(), (std::vector<Decoration*>{&c, &a, &e, &b, &d}));
  EXPECT_TRUE(view->IsConnected(&a));
  EXPECT_TRUE(a.flags() & Decoration::Connected);

  GLTest::LogCapture log;
  view->ConnectDecoration(&a, 1, nullptr);
  EXPECT_FALSE(view->IsConnected(static_cast<Decoration*>(nullptr)));
  view->DisconnectDecoration(&a);
  view->DisconnectDecoration(&a);
  EXPECT_FALSE(a.flags() & Decoration::Connected);
  EXPECT_EQ(log.texts("lib.dv"), (QStringList{QStringLiteral("Attempt connect decoration twice\n"),
                                              QStringLiteral("FastViewport::IsConnected(Decoration==nullptr)\n"),
                                              QStringLiteral("Decoration not connected to this viewport\n")}));
  EXPECT_EQ(view->Decorations().size(), 4u);
}

TEST_F(DecorationView, ShapesAndImagesAreDrawnAboveTheImage)
{
  Decoration& frame = make();
  frame.Reset(2, true, 0, 1.0f);
  frame.SetPenColor(QColor(255, 0, 0));
  frame.AddArea(true, true, -1, 10, 10, 29, 29);
  frame.SetPenColor(QColor(0, 0, 255));
  frame.AddArea(false, true, -2, 50, 10, 69, 29);
  frame.UpdateBounds();
  view->ConnectDecoration(&frame, 1, nullptr);

  PixelPlane plane(Sets::RGBModel, Types::UInt8, QSize(20, 20));
  const uint8_t g = 200;
  plane.channel(3)->fill(Rect(0, 0, 20, 20), &g);
  Decoration& picture = make();
  picture.Reset(2, true, 1, 1.0f);
  picture.AddImage(plane, Rect(0, 0, 20, 20), DPoint{0, 0}, true, 1);
  picture.UpdateBounds();
  picture.SetTransform(scaled(1, 100, 50));
  view->ConnectDecoration(&picture, 1, nullptr);
  paint();

  EXPECT_EQ(pixel(20, 20), (std::vector<int>{255, 0, 0}));
  // The outline runs over the rectangle's last pixels: 50..69.
  EXPECT_EQ(pixel(50, 20), (std::vector<int>{0, 0, 255}));
  EXPECT_EQ(pixel(69, 20), (std::vector<int>{0, 0, 255}));
  EXPECT_EQ(pixel(60, 20), (std::vector<int>{128, 128, 128}));
  EXPECT_EQ(pixel(70, 20), (std::vector<int>{128, 128, 128}));
  EXPECT_EQ(pixel(110, 60), (std::vector<int>{0, 200, 0}));
  EXPECT_EQ(pixel(125, 60), (std::vector<int>{128, 128, 128}));

  // Hidden, the decoration's area is repainted without it.
  frame.SetVisible(false);
  EXPECT_TRUE(view->FullRepaintPending());
}

TEST_F(DecorationView, AnImageOutsideTheViewStaysPending)
{
  PixelPlane plane(Sets::RGBModel, Types::UInt8, QSize(20, 20));
  Decoration picture;
  picture.AddImage(plane, Rect(0, 0, 20, 20), DPoint{0, 0}, true, 1);
  picture.UpdateBounds();
  picture.SetTransform(scaled(1, 300, 0));
  auto& image = static_cast<cShapeImage&>(*picture.Shapes()[0]);
  EXPECT_FALSE(image.Prepare(view.get(), Rect(0, 0, 200, 100)));
  EXPECT_TRUE(image.pending);
  picture.SetTransform(scaled(1, 150, 0));
  image.Prepare(view.get(), Rect(0, 0, 200, 100));
  EXPECT_FALSE(image.pending);
  EXPECT_TRUE(image.grid.HasSource());
}

} // namespace

}  // namespace file_DecorationTest
