// Snapping in a window showing a 400 x 200 image at zoom 2 (5 screen pixels
// are 2.5 image pixels): which targets exist, the reach and the winner per
// target kind, the modifiers, an oblique guide after an axis snap, the
// indicator lines and the wheel's nudge.

#include "ViewTestSupport.h"

#include "datastorage/DataPyramid.h"
#include "dataview/AbstractTool.h"
#include "dataview/ImageWindow.h"
#include "dataview/ViewOverlays.h"
#include "gpu/DecoShapes.h"
#include "gpu/FastViewport.h"

#include <gtest/gtest.h>

#include <cfloat>
#include <functional>
#include <memory>

namespace file_SnappingTest {

using namespace Orbel;
using namespace Orbel::DataView;

namespace {

class SnapTool : public AbstractTool
{
public:
  explicit SnapTool(int mask) : m_mask(mask) {}
  int SnapMask() override { return m_mask; }
  void UpdateCursor(int) override {}

private:
  int m_mask;
};

class Snapping : public testing::Test
{
protected:
  void SetUp() override
  {
    DataViewTest::ensureApplication();
    window = std::make_unique<ImageWindow>();
    window->resize(300, 200);
    window->show();
    QCoreApplication::processEvents();
    image = std::make_unique<DataStorage::DataPyramid>(DataStorage::ChannelSets::RGBA,
                                                       DataStorage::ElementTypes::UInt8, QSize(400, 200));
    window->MasterViewport()->ConnectDataSource(image.get(), nullptr, 0, 1, nullptr, 1.0f);
    window->SetImageZoom(2.0);
    ASSERT_DOUBLE_EQ(window->MasterViewport()->Zoom(), 2.0);
  }
  void TearDown() override
  {
    window->SetTool(nullptr);
    window->MasterViewport()->DisconnectDataSource(image.get());
    window.reset();
  }
  ViewOverlays& overlays() { return *window->Overlays(); }
  std::vector<DPoint> indicatorPoints()
  {
    return static_cast<const GPU::cShapeLines&>(*overlays().SnapIndicator().Shapes().at(0)).points;
  }

  std::unique_ptr<ImageWindow> window;
  std::unique_ptr<DataStorage::DataPyramid> image;
};

// A guide through (x0, y0) with its segment as given (the overlays clip it
// to the view again when they draw).
Guide guide(float angle, double x0, double y0, double x1, double y1)
{
  Guide g;
  g.x = x0;
  g.y = y0;
  g.angle = angle;
  g.sx0 = x0;
  g.sy0 = y0;
  g.sx1 = x1;
  g.sy1 = y1;
  return g;
}

TEST_F(Snapping, TargetsExistPerKind)
{
  ViewOverlays& o = overlays();
  GPU::FastViewport* master = window->MasterViewport();
  EXPECT_TRUE(o.HasSnapTargets(SnapImage, master)) << "the image alone";
  EXPECT_FALSE(o.HasSnapTargets(SnapGrid | SnapGuides | SnapRects | SnapFlags::SnapPoints | SnapSelection, master));
  o.Guides().push_back(guide(90, 10, 0, 10, 200));
  EXPECT_FALSE(o.HasSnapTargets(SnapGuides, master)) << "guides hidden";
  o.SetGuidesShown(true);
  EXPECT_TRUE(o.HasSnapTargets(SnapGuides, master));
  o.SetGridShown(true);
  EXPECT_TRUE(o.HasSnapTargets(SnapGrid, master));
  o.SetSnapMask(SnapRects);
  EXPECT_FALSE(o.HasSnapTargets(SnapImage | SnapGrid | SnapGuides, master)) << "masked by the overlays";

  SnapTool tool(SnapImage);
  EXPECT_FALSE(tool.EffectiveSnapping());
  window->SetTool(&tool);
  o.SetSnapMask(0xFF);
  EXPECT_TRUE(tool.EffectiveSnapping());
  window->SetTool(nullptr);
}

struct SnapRow
{
  const char* name;
  int mask;
  std::function<void(ViewOverlays&)> setUp;
  DPoint p;
  DPoint delta;
  int snappedX;
  int snappedY;
};

TEST_F(Snapping, ReachAndWinnerPerTarget)
{
  const SnapRow rows[] = {
    {"image edge at 5 screen pixels", SnapImage, nullptr, {2.5, 100}, {-2.5, 0}, 1, 0},
    {"image edge at 5.01 screen pixels", SnapImage, nullptr, {2.505, 100}, {0, 0}, 0, 0},
    {"image corner on both axes", SnapImage, nullptr, {398, 201}, {2, -1}, 1, 1},
    {"no x modifier", SnapImage | SnapNoX, nullptr, {398, 201}, {0, -1}, 0, 1},
    {"no y modifier", SnapImage | SnapNoY, nullptr, {398, 201}, {2, 0}, 1, 0},
    {"tie: the later edge", SnapRects, [](ViewOverlays& o) { o.SetSnapRects({{10, 50, 12, 80}}); }, {11, 60}, {1, 0},
     1, 0},
    {"nearer beats later", SnapRects, [](ViewOverlays& o) { o.SetSnapRects({{10, 50, 12.5, 80}}); }, {11, 60},
     {-1, 0}, 1, 0},
    {"centre only with the modifier", SnapRects, [](ViewOverlays& o) { o.SetSnapRects({{10, 50, 30, 80}}); },
     {21, 66}, {0, 0}, 0, 0},
    {"centre lines", SnapRects | SnapCenters, [](ViewOverlays& o) { o.SetSnapRects({{10, 50, 30, 80}}); },
     {21, 66}, {-1, -1}, 1, 1},
    {"grid lines below and above",
     SnapGrid,
     [](ViewOverlays& o) {
       o.SetGridShown(true);
       o.SetGridSpacing(100, 4, 0);
     },
     {51.5, 74},
     {-1.5, 1},
     1,
     1},
    {"grid in inches from the origin",
     SnapGrid,
     [](ViewOverlays& o) {
       o.SetGridShown(true);
       o.SetGridSpacing(1, 2, 1);
       o.SetOrigin(QPoint(7, 0));
     },
     {44, 1},
     {-1, -1},
     1,
     1},
    {"hidden grid", SnapGrid, [](ViewOverlays& o) { o.SetGridSpacing(100, 4, 0); }, {51.5, 74}, {0, 0}, 0, 0},
    {"a point", SnapFlags::SnapPoints, [](ViewOverlays& o) { o.SnapPoints() = {{30.5, 40}}; }, {31, 41.5},
     {-0.5, -1.5}, 1, 1},
    {"four points as a rectangle", SnapFlags::SnapPoints | SnapCenters,
     [](ViewOverlays& o) { o.SnapPoints() = {{10, 10}, {50, 10}, {50, 30}, {10, 30}}; }, {31, 21}, {-1, -1}, 1, 1},
    {"vertical guide",
     SnapGuides,
     [](ViewOverlays& o) {
       o.SetGuidesShown(true);
       o.SetGuides({guide(-90, 60, 0, 60, 200)});
     },
     {61, 10},
     {-1, 0},
     1,
     0},
    {"horizontal guide",
     SnapGuides,
     [](ViewOverlays& o) {
       o.SetGuidesShown(true);
       o.SetGuides({guide(180, 0, 33, 400, 33)});
     },
     {61, 34},
     {0, -1},
     0,
     1},
    {"a dragged guide is no target",
     SnapGuides,
     [](ViewOverlays& o) {
       o.SetGuidesShown(true);
       o.SetGuides({guide(777, 60, 0, 60, 200)});
     },
     {61, 10},
     {0, 0},
     0,
     0},
    {"oblique guide after an x snap takes both coordinates",
     SnapRects | SnapGuides,
     [](ViewOverlays& o) {
       o.SetSnapRects({{100, -50, 300, 350}});
       o.SetGuidesShown(true);
       o.SetGuides({guide(45, 0, 0, 200, 200)});
     },
     {101, 100.2},
     {-0.4, 0.4},
     1,
     1},
    {"oblique guide beyond the axis snap",
     SnapRects | SnapGuides,
     [](ViewOverlays& o) {
       o.SetSnapRects({{100, -50, 300, 350}});
       o.SetGuidesShown(true);
       o.SetGuides({guide(45, 0, 0, 200, 200)});
     },
     {100.5, 98},
     {-0.5, 0},
     1,
     0},
  };
  for (const SnapRow& row : rows) {
    ViewOverlays o(window.get());
    if (row.setUp)
      row.setUp(o);
    int snapped[2] = {7, 7};
    const DPoint d = o.Snap(row.p, snapped, row.mask);
    EXPECT_NEAR(d.x, row.delta.x, 1e-9) << row.name;
    EXPECT_NEAR(d.y, row.delta.y, 1e-9) << row.name;
    EXPECT_EQ(snapped[0], row.snappedX) << row.name;
    EXPECT_EQ(snapped[1], row.snappedY) << row.name;
  }
}

TEST_F(Snapping, TiedTargetsShareOneIndicatorReachingThePoint)
{
  ViewOverlays& o = overlays();
  o.SetSnapRects({{10, 50, 12, 80}});
  int snapped[2];
  o.Snap(DPoint{11, 90}, snapped, SnapRects);
  const ViewOverlays::SnapHint& x = o.LastHints()[1];
  EXPECT_EQ(x.kind, 1);
  EXPECT_EQ(x.distX, 1.0);
  EXPECT_EQ(x.distY, DBL_MAX);
  // Spans both edges and reaches down to the point.
  EXPECT_EQ(x.box.left, 10.0);
  EXPECT_EQ(x.box.right, 12.0);
  EXPECT_EQ(x.box.top, 50.0);
  EXPECT_EQ(x.box.bottom, 90.0);
  EXPECT_TRUE(o.SnapIndicator().IsVisible());
  GPU::FastViewport* v = window->MasterViewport();
  EXPECT_EQ(indicatorPoints(),
            (std::vector<DPoint>{v->ImageToView(DPoint{10, 50}, nullptr), v->ImageToView(DPoint{12, 90}, nullptr)}));
  o.HideSnapIndicator();
  EXPECT_FALSE(o.SnapIndicator().IsVisible());
}

TEST_F(Snapping, GridSnapDrawsAHundredScreenPixelLineThroughThePoint)
{
  ViewOverlays& o = overlays();
  o.SetGridShown(true);
  o.SetGridSpacing(100, 4, 0);
  int snapped[2];
  const DPoint p{51.5, 60};
  o.Snap(p, snapped, SnapGrid | SnapNoY);
  GPU::FastViewport* v = window->MasterViewport();
  const std::vector<DPoint> lines = indicatorPoints();
  ASSERT_EQ(lines.size(), 2u);
  const DPoint a = v->ImageToView(DPoint{50, 60}, nullptr);
  EXPECT_NEAR(lines[0].x, a.x, 1e-9);
  EXPECT_NEAR(lines[1].x, a.x, 1e-9);
  EXPECT_NEAR(lines[0].y, a.y - 50, 1e-9);
  EXPECT_NEAR(lines[1].y, a.y + 50, 1e-9);
}

TEST_F(Snapping, WheelNudgesASingleSnappedAxis)
{
  SnapTool tool(SnapImage);
  window->SetTool(&tool);
  tool.ResetSnapping();
  DPoint p{2, 100};
  EXPECT_EQ(tool.Snap(p), (DPoint{-2, 0}));
  tool.NudgeSnap(120);
  EXPECT_EQ(tool.Snap(p), (DPoint{-3, 0})) << "one pixel against the wheel";
  tool.NudgeSnap(-360);
  EXPECT_EQ(tool.Snap(p), (DPoint{0, 0}));
  tool.NudgeSnap(-12000);
  EXPECT_EQ(tool.Snap(p), (DPoint{3, 0})) << "at most 5 pixels";

  // Off the target the nudge is dropped.
  DPoint far{50, 100};
  EXPECT_EQ(tool.Snap(far), (DPoint{0, 0}));
  EXPECT_EQ(tool.nudgeX, 0.0);

  DPoint corner{2, 199};
  tool.Snap(corner);
  tool.NudgeSnap(120);
  EXPECT_EQ(tool.Snap(corner), (DPoint{-2, 1})) << "both axes snapped: no nudge";

  tool.HideSnapIndicator();
  EXPECT_FALSE(overlays().SnapIndicator().IsVisible());
  window->SetTool(nullptr);
  EXPECT_EQ(tool.Snap(p), (DPoint{0, 0}));
}

} // namespace

}  // namespace file_SnappingTest
