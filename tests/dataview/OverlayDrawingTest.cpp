// The guides, grid and pixel grid of the view overlays as the line lists
// their decorations draw: positions in view pixels at a few zooms.

#include "ViewTestSupport.h"

#include "datastorage/DataPyramid.h"
#include "dataview/Guide.h"
#include "dataview/ImageWindow.h"
#include "dataview/ViewOverlays.h"
#include "gpu/DecoShapes.h"
#include "gpu/FastViewport.h"

#include <gtest/gtest.h>

#include <cmath>
#include <memory>
#include <set>
#include <vector>

namespace file_OverlayDrawingTest {

using namespace Orbel;
using namespace Orbel::DataView;

namespace {

class OverlayDrawing : public testing::Test
{
protected:
  void SetUp() override
  {
    DataViewTest::showWindowOnImage(window, image, QSize(400, 300));
  }
  void TearDown() override
  {
    view()->DisconnectDataSource(image.get());
    window.reset();
  }
  ViewOverlays& overlays() { return *window->Overlays(); }
  GPU::FastViewport* view() { return window->MasterViewport(); }
  static const std::vector<DPoint>& points(GPU::Decoration& d, int id)
  {
    return static_cast<const GPU::cShapeLines&>(*d.Shapes().at(size_t(id - 1))).points;
  }
  // The image's top and bottom in view pixels, as the grid rounds them.
  int imageTop() { return int(std::round(window->ImageToView(DPoint{0, 0}).y)); }
  int imageBottom() { return int(std::round(window->ImageToView(DPoint{0, 300}).y)); }
  // The y of each horizontal segment of a line list (x0 != x1), checking
  // that it is one.
  static std::vector<double> rows(const std::vector<DPoint>& p)
  {
    std::vector<double> ys;
    for (size_t i = 0; i + 1 < p.size(); i += 2)
      if (p[i].y == p[i + 1].y && p[i].x != p[i + 1].x)
        ys.push_back(p[i].y);
    return ys;
  }

  std::unique_ptr<ImageWindow> window;
  std::unique_ptr<DataStorage::DataPyramid> image;
};

TEST_F(OverlayDrawing, GuidesAreDrawnAcrossTheViewAtTheirViewPositions)
{
  ViewOverlays& o = overlays();
  for (double zoom : {1.0, 2.5}) {
    window->SetImageZoom(zoom);
    Guide vertical{50, 0, 90};
    Guide horizontal{0, 40, 180};
    Guide outside{5000, 0, 90};
    Guide dragged{30, 0, kDraggedGuide};
    o.SetGuides({vertical, horizontal, outside, dragged});
    GPU::Decoration& d = o.GuideDeco();
    EXPECT_FALSE(d.IsVisible()) << "guides hidden";
    EXPECT_TRUE(points(d, 1).empty());

    o.SetGuidesShown(true);
    const ISize size = view()->ViewportSize();
    ASSERT_TRUE(d.IsVisible());
    const std::vector<DPoint>& p = points(d, 1);
    ASSERT_EQ(p.size(), 4u) << "zoom " << zoom;
    const DPoint vx = window->ImageToView(DPoint{50, 40});
    EXPECT_NEAR(p[0].x, vx.x, 1e-6);
    EXPECT_NEAR(p[1].x, vx.x, 1e-6);
    EXPECT_NEAR(p[0].y, 0, 1e-3);
    EXPECT_NEAR(p[1].y, size.height, 1e-3);
    EXPECT_NEAR(p[2].y, vx.y, 1e-6);
    EXPECT_NEAR(p[3].y, vx.y, 1e-6);
    EXPECT_NEAR(p[2].x, 0, 1e-3);
    EXPECT_NEAR(p[3].x, size.width, 1e-3);
    // The segments are cached in image coordinates of the view area.
    EXPECT_NEAR(o.Guides()[0].sx0, 50, 1e-9);
    EXPECT_TRUE(HasEmptySegment(o.Guides()[2]));
    EXPECT_EQ(d.Shapes()[0]->colour, QColor(0, 255, 255));
    EXPECT_EQ(d.Shapes()[0]->stipple, 0x1FFFF);
    o.SetGuidesShown(false);
  }
}

TEST_F(OverlayDrawing, TheGuideCacheFollowsTheViewArea)
{
  ViewOverlays& o = overlays();
  window->SetImageZoom(1.0);
  o.SetGuidesShown(true);
  o.SetGuides({Guide{100, 100, 90}});
  const double before = o.Guides()[0].sy1;
  window->SetImageZoom(2.0);
  o.Update(false, false, false, true);
  const double after = o.Guides()[0].sy1;
  // Twice the zoom shows half the height around the same pivot.
  EXPECT_LT(after, before);
  const ISize size = view()->ViewportSize();
  EXPECT_NEAR(points(o.GuideDeco(), 1)[1].y, size.height, 1e-3);
}

TEST_F(OverlayDrawing, GridMajorAndMinorLinesPerZoom)
{
  ViewOverlays& o = overlays();
  o.SetGridShown(true);
  struct Case
  {
    double zoom;
    int subdivisions;
    double major;
    double minor; // 0: none
  };
  // 100 pixels at zoom 1 with 4 divisions: minors 25 apart. At zoom 0.2 the
  // major step is 20: 6 divisions would be 3.3 wide, so 3 (6.67 apart). At
  // zoom 0.04 the step of 4 is doubled to 8 and has no minors.
  for (const Case& c : {Case{1.0, 4, 100, 25}, Case{0.2, 6, 20, 20.0 / 3}, Case{0.04, 4, 8, 0}}) {
    o.SetGridSpacing(100, c.subdivisions, 0);
    window->SetImageZoom(c.zoom);
    o.UpdateGrid(0);
    GPU::Decoration& d = o.GridDeco(0);
    ASSERT_TRUE(d.IsVisible());
    const std::vector<double> majors = rows(points(d, 1));
    ASSERT_GE(majors.size(), 1u) << c.zoom;
    const double top = imageTop();
    for (size_t i = 0; i < majors.size(); ++i) {
      EXPECT_GT(majors[i], top);
      EXPECT_LT(majors[i], std::min(double(imageBottom()), double(view()->ViewportSize().height)));
      if (i > 0) {
        EXPECT_NEAR(majors[i] - majors[i - 1], c.major, 1e-9) << c.zoom;
      }
    }
    // Counted from the origin at the image's top-left, one pixel up.
    if (c.zoom == 1.0) {
      EXPECT_NEAR(std::fmod(majors[0] - (top - 1) + 1000, 100), 0, 1e-9);
    }
    const std::vector<double> minors = rows(points(d, 2));
    if (c.minor == 0) {
      EXPECT_TRUE(minors.empty()) << c.zoom;
      continue;
    }
    ASSERT_GE(minors.size(), 2u) << c.zoom;
    for (double y : minors) {
      // Each minor line lies a whole number of minor steps past a major one.
      const double k = std::fmod(y - majors[0] + 10 * c.major, c.major) / c.minor;
      EXPECT_NEAR(k, std::round(k), 1e-6) << c.zoom << " y " << y;
      EXPECT_GT(std::round(k), 0);
    }
  }
  // The vertical lines use the same steps.
  o.SetGridSpacing(100, 4, 0);
  window->SetImageZoom(1.0);
  o.UpdateGrid(0);
  const std::vector<DPoint>& p = points(o.GridDeco(0), 1);
  std::vector<double> columns;
  for (size_t i = 0; i + 1 < p.size(); i += 2)
    if (p[i].x == p[i + 1].x)
      columns.push_back(p[i].x);
  ASSERT_GE(columns.size(), 2u);
  EXPECT_NEAR(columns[1] - columns[0], 100, 1e-9);
  const double left = std::round(window->ImageToView(DPoint{0, 0}).x);
  EXPECT_NEAR(std::fmod(columns[0] - (left - 1) + 1000, 100), 0, 1e-9);
}

TEST_F(OverlayDrawing, GridFollowsTheOriginAndHidesWhenOff)
{
  ViewOverlays& o = overlays();
  o.SetGridShown(true);
  o.SetGridSpacing(100, 1, 0);
  window->SetImageZoom(1.0);
  o.MoveOrigin(QPoint(30, 0));
  std::vector<double> columns;
  const std::vector<DPoint>& p = points(o.GridDeco(0), 1);
  for (size_t i = 0; i + 1 < p.size(); i += 2)
    if (p[i].x == p[i + 1].x)
      columns.push_back(p[i].x);
  ASSERT_FALSE(columns.empty());
  const double left = std::round(window->ImageToView(DPoint{0, 0}).x);
  EXPECT_NEAR(std::fmod(columns[0] - (left + 30 - 1) + 1000, 100), 0, 1e-9);
  EXPECT_TRUE(rows(points(o.GridDeco(0), 2)).empty()) << "one division: no minors";

  // A spacing of no length draws nothing and does not hang.
  o.SetGridSpacing(0, 4, 0);
  o.UpdateGrid(0);
  EXPECT_TRUE(points(o.GridDeco(0), 1).empty());

  o.SetGridShown(false);
  o.UpdateGrid(0);
  EXPECT_FALSE(o.GridDeco(0).IsVisible());
  EXPECT_TRUE(points(o.GridDeco(0), 1).empty());
}

TEST_F(OverlayDrawing, PixelGridFromItsZoomOnAtEachPixelsRoundedEdge)
{
  ViewOverlays& o = overlays();
  o.SetPixelGridShown(true);
  window->SetImageZoom(5.99);
  o.UpdatePixelGrid(0);
  EXPECT_FALSE(o.PixelGridDeco(0).IsVisible());
  EXPECT_TRUE(points(o.PixelGridDeco(0), 1).empty());

  for (double zoom : {6.0, 7.3, 12.0}) {
    window->SetImageZoom(zoom);
    o.UpdatePixelGrid(0);
    GPU::Decoration& d = o.PixelGridDeco(0);
    ASSERT_TRUE(d.IsVisible()) << zoom;
    EXPECT_FLOAT_EQ(d.Shapes()[0]->opacity, float(std::min(1.0, zoom * 0.5 / 6) * 0.25)) << zoom;
    const ISize size = view()->ViewportSize();
    // Every pixel row's top edge on the view, rounded; not the bottom edge.
    std::multiset<double> expected;
    for (int k = 0; k < 300; ++k) {
      const double y = std::round(window->ImageToView(DPoint{0, double(k)}).y);
      if (y >= 0 && y < size.height)
        expected.insert(y);
    }
    const std::vector<double> got = rows(points(d, 1));
    EXPECT_EQ(std::multiset<double>(got.begin(), got.end()), expected) << zoom;
  }
  EXPECT_FLOAT_EQ(o.PixelGridDeco(0).Shapes()[0]->opacity, 0.25f);
}

} // namespace

}  // namespace file_OverlayDrawingTest
