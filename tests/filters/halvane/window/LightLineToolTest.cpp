// The light line tool on a window showing a 3000 x 4000 image: frame
// geometry, what each point grabs, and how drags of the handles, the frame,
// the line and its end change the placement (with and without Alt, Alt
// pressed in the middle of a drag, angle wrapping, no report for a drag
// that changes nothing) and reach the effect's fields.

#include "TestApplication.h"

#include "datastorage/DataPyramid.h"
#include "dataview/ImageWindow.h"
#include "filters/halvane/elements/LightElement.h"
#include "filters/halvane/window/LightLineTool.h"
#include "gpu/FastViewport.h"
#include "gpu/GPUWidget.h"

#include <gtest/gtest.h>

#include <QCursor>
#include <QSignalSpy>

#include <cmath>
#include <memory>

namespace file_LightLineToolTest {

using namespace Orbel;
using namespace Orbel::Document::Filters::ns_Halvane;
using Hit = LightLineHit;

namespace {

class LightLineToolTest : public testing::Test
{
protected:
  void SetUp() override
  {
    HalvaneTest::ensureApplication();
    window = std::make_unique<DataView::ImageWindow>();
    window->resize(400, 300);
    window->show();
    QCoreApplication::processEvents();
    image = std::make_unique<DataStorage::DataPyramid>(DataStorage::ChannelSets::RGBA,
                                                       DataStorage::ElementTypes::UInt8, QSize(3000, 4000));
    window->MasterViewport()->ConnectDataSource(image.get(), nullptr, 0, 1, nullptr, 1.0f);
    window->SetImageZoom(0.125);
    window->SetImagePivot(DPoint{1000, 1000});
    tool = std::make_unique<LightLineTool>();
    window->SetTool(tool.get());
  }
  void TearDown() override
  {
    window->SetTool(nullptr);
    tool.reset();
    window->MasterViewport()->DisconnectDataSource(image.get());
    window.reset();
  }

  static QPoint at(const DPoint& p) { return QPoint(int(std::lround(p.x)), int(std::lround(p.y))); }
  // A frame point (frame pixels around the light point) in view pixels.
  QPoint frame(double x, double y) const { return at(tool->FrameTransform().map(x, y)); }
  QPoint line(double x) const { return at(tool->LineTransform().map(x, 0)); }

  Hit hitAt(QPoint p)
  {
    quint8 handled = 0;
    tool->MouseMove(&p, Qt::NoButton, Qt::NoModifier, &handled, 0, nullptr);
    return tool->HitKind();
  }
  void press(QPoint p)
  {
    quint8 handled = 0;
    tool->MousePress(&p, Qt::LeftButton, Qt::NoModifier, Qt::LeftButton, &handled, 0, nullptr);
  }
  void move(QPoint p, Qt::KeyboardModifiers m = Qt::NoModifier)
  {
    quint8 handled = 0;
    tool->MouseMove(&p, Qt::LeftButton, m, &handled, 0, nullptr);
  }
  void release(QPoint p)
  {
    quint8 handled = 0;
    tool->MouseRelease(&p, Qt::NoButton, Qt::NoModifier, Qt::LeftButton, &handled, 0, nullptr);
  }
  void drag(QPoint from, QPoint to, Qt::KeyboardModifiers m = Qt::NoModifier)
  {
    press(from);
    move(to, m);
    release(to);
  }
  // Puts the global cursor over a view point (the Alt rule reads it).
  void pointerAt(QPoint view)
  {
    GPU::FastViewport* v = tool->Viewport();
    QCursor::setPos(view + (QPoint(0, 0) - v->MapFromGlobal(QPoint(0, 0))));
  }
  // Image-pixel delta between two view points, as fractions of the image.
  DPoint fraction(QPoint a, QPoint b) const
  {
    GPU::FastViewport* v = tool->Viewport();
    const DPoint p = v->ViewToImage(DPoint{double(a.x()), double(a.y())}, nullptr);
    const DPoint q = v->ViewToImage(DPoint{double(b.x()), double(b.y())}, nullptr);
    return DPoint{(q.x - p.x) / 3000, (q.y - p.y) / 4000};
  }

  std::unique_ptr<DataView::ImageWindow> window;
  std::unique_ptr<DataStorage::DataPyramid> image;
  std::unique_ptr<LightLineTool> tool;
};

TEST_F(LightLineToolTest, FrameFollowsTheImageDiagonalAndPlacement)
{
  ASSERT_NE(tool->Viewport(), nullptr);
  EXPECT_DOUBLE_EQ(tool->FrameSize(), 1250.0);
  EXPECT_DOUBLE_EQ(tool->FrameRadius(), 625.0);
  // Light point at (750, 1000) image pixels; the line's mirrored end at
  // 2 * focus - light = (2250, 3000).
  const DPoint origin = tool->Viewport()->ImageToView(DPoint{0, 0}, nullptr);
  const DPoint c = tool->FrameTransform().map(0, 0);
  EXPECT_NEAR(c.x, origin.x + 0.125 * 750, 1e-9);
  EXPECT_NEAR(c.y, origin.y + 0.125 * 1000, 1e-9);
  const DPoint e = tool->LineTransform().map(1, 0);
  EXPECT_NEAR(e.x, origin.x + 0.125 * 2250, 1e-9);
  EXPECT_NEAR(e.y, origin.y + 0.125 * 3000, 1e-9);
  EXPECT_EQ(tool->DecorationAt(10).Transform().m31, tool->LineTransform().map(-1, 0).x);

  LightLineParams p;
  p.rootAngle = 90;
  p.scaleX = 2;
  tool->SetParams(p);
  // Axis handle 0 (frame x axis) now lies below the centre, at twice the radius.
  const DPoint h = tool->FrameTransform().map(625, 0);
  EXPECT_NEAR(h.x, c.x, 1e-9);
  EXPECT_NEAR(h.y, c.y + 0.125 * 1250, 1e-9);
  EXPECT_NEAR(tool->DecorationAt(1).Transform().m32, h.y, 1e-9);
}

TEST_F(LightLineToolTest, HitKindsInOrderOfPrecedence)
{
  const double r = tool->FrameRadius();
  const double d = r / std::sqrt(2.0);
  struct Case
  {
    QPoint pos;
    Hit hit;
    int axis;
  };
  const Case cases[] = {
      {frame(r, 0), Hit::AxisHandle, 0},   {frame(0, r), Hit::AxisHandle, 1}, {frame(-r, 0), Hit::AxisHandle, 0},
      {frame(0, -r), Hit::AxisHandle, 1},  {frame(d, d), Hit::RotateHandle, -1},
      {frame(-d, d), Hit::RotateHandle, -1}, {frame(0, 0), Hit::Centre, -1},
      {frame(r * 0.8, -r * 0.6) + QPoint(0, 2), Hit::Rim, -1}, // on the rim between handles
      {line(1), Hit::LineEnd, -1},          {line(0.5), Hit::Line, -1},
      {line(1) + QPoint(40, -40), Hit::None, -1},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(testing::Message() << c.pos.x() << "," << c.pos.y());
    EXPECT_EQ(hitAt(c.pos), c.hit);
    if (c.axis >= 0) {
      EXPECT_EQ(tool->HitAxis(), c.axis);
    }
  }
}

TEST_F(LightLineToolTest, HandleAndRimDragsRotateAndScale)
{
  const double r = tool->FrameRadius();
  const double d = r / std::sqrt(2.0);
  // Axis handle 0 dragged a quarter turn clockwise and out to twice the
  // distance: rotates and scales the frame's x axis only.
  drag(frame(r, 0), frame(0, 2 * r));
  EXPECT_NEAR(tool->Params().rootAngle, 90, 1.0);
  EXPECT_NEAR(tool->Params().scaleX, 2, 0.01);
  EXPECT_EQ(tool->Params().scaleY, 1);

  tool->SetParams(LightLineParams());
  drag(frame(0, r), frame(0, r / 2));
  EXPECT_NEAR(tool->Params().scaleY, 0.5, 0.01);
  EXPECT_EQ(tool->Params().scaleX, 1);
  EXPECT_NEAR(tool->Params().rootAngle, 0, 1.0);

  // A diagonal handle only rotates, whatever the distance.
  tool->SetParams(LightLineParams());
  drag(frame(d, d), frame(-2 * d, 2 * d));
  EXPECT_NEAR(tool->Params().rootAngle, 90, 1.0);
  EXPECT_EQ(tool->Params().scaleX, 1);
  EXPECT_EQ(tool->Params().scaleY, 1);

  // The rim scales both axes alike and leaves the angle.
  tool->SetParams(LightLineParams());
  drag(frame(r * 0.6, r * 0.8), frame(r * 0.9, r * 1.2));
  EXPECT_NEAR(tool->Params().scaleX, 1.5, 0.01);
  EXPECT_EQ(tool->Params().scaleX, tool->Params().scaleY);
  EXPECT_EQ(tool->Params().rootAngle, 0);
}

TEST_F(LightLineToolTest, RotationWrapsIntoHalfTurns)
{
  LightLineParams p;
  p.rootAngle = 170;
  tool->SetParams(p);
  const double d = tool->FrameRadius() / std::sqrt(2.0);
  // Diagonal handle 0 of the turned frame, dragged another 45 degrees on.
  const QPoint from = frame(d, d);
  drag(from, frame(0, tool->FrameRadius()));
  EXPECT_NEAR(tool->Params().rootAngle, -145, 1.0);
}

TEST_F(LightLineToolTest, CentreLineAndEndDragsMoveThePoints)
{
  const LightLineParams start;
  const QPoint c = frame(0, 0);
  const QPoint to = c + QPoint(40, 24);
  const DPoint t = fraction(c, to);

  // Without Alt the mirrored end stays: the focus moves by half.
  drag(c, to);
  EXPECT_DOUBLE_EQ(tool->Params().lightX, start.lightX + t.x);
  EXPECT_DOUBLE_EQ(tool->Params().lightY, start.lightY + t.y);
  EXPECT_DOUBLE_EQ(tool->Params().focusX, start.focusX + t.x / 2);
  EXPECT_DOUBLE_EQ(2 * tool->Params().focusY - tool->Params().lightY, 2 * start.focusY - start.lightY);

  // With Alt the light point moves alone.
  tool->SetParams(start);
  drag(c, to, Qt::AltModifier);
  EXPECT_DOUBLE_EQ(tool->Params().lightX, start.lightX + t.x);
  EXPECT_EQ(tool->Params().focusX, start.focusX);
  EXPECT_EQ(tool->Params().focusY, start.focusY);

  // The line moves both points.
  tool->SetParams(start);
  const QPoint mid = line(0.5);
  drag(mid, mid + QPoint(40, 24));
  EXPECT_DOUBLE_EQ(tool->Params().lightX, start.lightX + t.x);
  EXPECT_DOUBLE_EQ(tool->Params().focusY, start.focusY + t.y);

  // The end handle: the focus follows by half, or with Alt the light point
  // moves the other way.
  tool->SetParams(start);
  const QPoint end = line(1);
  drag(end, end + QPoint(40, 24));
  EXPECT_DOUBLE_EQ(tool->Params().focusX, start.focusX + t.x / 2);
  EXPECT_EQ(tool->Params().lightX, start.lightX);
  tool->SetParams(start);
  drag(end, end + QPoint(40, 24), Qt::AltModifier);
  EXPECT_DOUBLE_EQ(tool->Params().lightY, start.lightY - t.y);
  EXPECT_EQ(tool->Params().focusX, start.focusX);

  // Far outside the image the fractions leave 0..1 and are kept.
  tool->SetParams(start);
  drag(c, c - QPoint(400, 400), Qt::AltModifier);
  EXPECT_LT(tool->Params().lightX, 0);
  EXPECT_LT(tool->Params().lightY, 0);
}

TEST_F(LightLineToolTest, AltDuringADragSwitchesRulesWithoutAJump)
{
  const LightLineParams start;
  const QPoint c = frame(0, 0);
  const QPoint mid = c + QPoint(20, 0), end = c + QPoint(40, 0);
  press(c);
  move(mid);
  const LightLineParams before = tool->Params();
  pointerAt(mid);
  quint8 handled = 0;
  tool->KeyPress(Qt::Key_Alt, Qt::AltModifier, false, &handled, 0);
  EXPECT_EQ(handled, 1);
  EXPECT_DOUBLE_EQ(tool->Params().lightX, before.lightX);
  EXPECT_DOUBLE_EQ(tool->Params().focusX, before.focusX);
  // From here on the light point moves alone.
  move(end, Qt::AltModifier);
  EXPECT_DOUBLE_EQ(tool->Params().focusX, before.focusX);
  EXPECT_DOUBLE_EQ(tool->Params().lightX, before.lightX + fraction(mid, end).x);
  release(end);
  EXPECT_DOUBLE_EQ(tool->Params().lightX, start.lightX + fraction(c, end).x);

  // Shift is swallowed and changes nothing; auto-repeats and other keys pass.
  const LightLineParams now = tool->Params();
  handled = 0;
  tool->KeyPress(Qt::Key_Shift, Qt::ShiftModifier, false, &handled, 0);
  EXPECT_EQ(handled, 1);
  EXPECT_EQ(tool->Params(), now);
  handled = 0;
  tool->KeyPress(Qt::Key_Alt, Qt::AltModifier, true, &handled, 0);
  tool->KeyPress(Qt::Key_A, Qt::NoModifier, false, &handled, 0);
  EXPECT_EQ(handled, 0);
}

TEST_F(LightLineToolTest, ReportsOnlyDragsThatChangedThePlacement)
{
  QSignalSpy spy(tool.get(), &LightLineTool::UpdateResult);
  const QPoint c = frame(0, 0);
  press(c);
  release(c);
  EXPECT_EQ(spy.count(), 0);
  press(c);
  move(c + QPoint(30, 30));
  move(c);
  release(c);
  EXPECT_EQ(spy.count(), 0);
  // A press on nothing drags nothing.
  const QPoint empty = line(1) + QPoint(40, -40);
  drag(empty, empty + QPoint(30, 0));
  EXPECT_EQ(spy.count(), 0);

  drag(c, c + QPoint(16, 8));
  ASSERT_EQ(spy.count(), 1);
  Document::Filters::ns_Halvane::LightEffect effect;
  ApplyLightLineParams(tool->Params(), effect);
  EXPECT_EQ(effect.lightPos.x, tool->Params().lightX);
  EXPECT_EQ(effect.focusPos.y, tool->Params().focusY);
  EXPECT_EQ(LightLineParamsOf(effect), tool->Params());
}

TEST_F(LightLineToolTest, DegenerateFrameAndLine)
{
  // Squeezed along its x axis until the radius less five view pixels is
  // under one frame unit, the inside of the circle is all rim.
  LightLineParams p;
  const QPoint inside = frame(0, tool->FrameRadius() / 2);
  EXPECT_EQ(hitAt(inside), Hit::Centre);
  p.scaleX = 0.064;
  tool->SetParams(p);
  EXPECT_EQ(hitAt(frame(0, tool->FrameRadius() / 2)), Hit::Rim);

  // So small that an axis handle covers the light point: a press right on
  // the point gives no distance to scale by, and the scale stays finite.
  p = LightLineParams();
  p.scaleX = p.scaleY = 0.02;
  p.lightX = 0.256; // on a whole view pixel at this zoom
  tool->SetParams(p);
  const QPoint centre = at(tool->FrameTransform().map(0, 0));
  ASSERT_EQ(tool->FrameTransform().m31, centre.x());
  ASSERT_EQ(tool->FrameTransform().m32, centre.y());
  EXPECT_EQ(hitAt(centre), Hit::AxisHandle);
  drag(centre, centre + QPoint(20, 0));
  EXPECT_EQ(tool->Params().scaleX, 0.02);
  EXPECT_TRUE(std::isfinite(tool->Params().rootAngle));

  // Focus on the light point: the line has no length and its end handle
  // sits in the frame; Alt on the centre separates them.
  p = LightLineParams();
  p.focusX = p.lightX;
  p.focusY = p.lightY;
  tool->SetParams(p);
  const QPoint c = frame(0, 0);
  EXPECT_EQ(hitAt(c), Hit::Centre);
  drag(c, c + QPoint(40, 0), Qt::AltModifier);
  EXPECT_GT(tool->Params().lightX, p.lightX);
  EXPECT_EQ(tool->Params().focusX, p.focusX);
}

} // namespace

}  // namespace file_LightLineToolTest
