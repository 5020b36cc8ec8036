// The window's overlays: decorations per view and their release, repaints
// of the rulers only on real changes, the guide redraws, ruler layout per
// interface scale, units and the window's calls.

#include "dataview/ImageWindow.h"
#include "dataview/MultiViewport.h"
#include "dataview/Ruler.h"
#include "dataview/ViewOverlays.h"
#include "gpu/FastViewport.h"
#include "style/OrbelStyle.h"
#include "style/StyleScale.h"

#include "ViewTestSupport.h"

#include <gtest/gtest.h>

#include <QMouseEvent>
#include <QStyleFactory>

#include <algorithm>

namespace file_ViewOverlaysTest {

using namespace Orbel;
using DataView::ImageWindow;
using DataView::ViewOverlays;

namespace {

class ViewOverlaysTest : public testing::Test
{
protected:
  void SetUp() override { DataViewTest::ensureApplication(); }
};

bool connectedTo(GPU::FastViewport* view, GPU::Decoration* d)
{
  const auto& all = view->Decorations();
  return std::find(all.begin(), all.end(), d) != all.end();
}

TEST_F(ViewOverlaysTest, DecorationsOfTheMasterViewAreSetUpHiddenAndReleased)
{
  ImageWindow window;
  GPU::FastViewport* master = window.MasterViewport();
  const size_t before = master->Decorations().size();
  {
    ViewOverlays overlays(&window);
    EXPECT_FALSE(overlays.SecondViewAttached());
    struct Row
    {
      const char* name;
      GPU::Decoration* deco;
      int priority;
      size_t shapes;
    };
    const Row rows[] = {
      {"pixel grid", &overlays.PixelGridDeco(0), 0, 1},
      {"grid", &overlays.GridDeco(0), 2, 2},
      {"guides", &overlays.GuideDeco(), 2, 1},
      {"snap indicator", &overlays.SnapIndicator(), 3, 1},
    };
    for (const Row& row : rows) {
      EXPECT_TRUE(connectedTo(master, row.deco)) << row.name;
      EXPECT_FALSE(row.deco->IsVisible()) << row.name;
      EXPECT_EQ(row.deco->Priority(), row.priority) << row.name;
      EXPECT_EQ(row.deco->Shapes().size(), row.shapes) << row.name;
    }
    EXPECT_EQ(overlays.SnapIndicator().Pen().colour, QColor(255, 0, 255));
    EXPECT_FALSE(connectedTo(master, &overlays.GridDeco(1)));
    EXPECT_EQ(master->Decorations().size(), before + 4);
  }
  EXPECT_EQ(master->Decorations().size(), before);
}

TEST_F(ViewOverlaysTest, AViewAddedLaterGetsNoDecorationsAndNoGridUpdates)
{
  ImageWindow window;
  auto* second = new GPU::FastViewport();
  window.GetMultiViewport()->SetViewport(1, second);
  {
    ViewOverlays& overlays = *window.Overlays();
    overlays.Update(false, true, true, false);
    EXPECT_EQ(overlays.GridUpdates(1), 0);
    EXPECT_EQ(overlays.PixelGridUpdates(1), 0);
    EXPECT_GE(overlays.GridUpdates(0), 1);
  }
  {
    ViewOverlays overlays(&window);
    EXPECT_TRUE(overlays.SecondViewAttached());
    EXPECT_TRUE(connectedTo(second, &overlays.GridDeco(1)));
    EXPECT_TRUE(connectedTo(second, &overlays.PixelGridDeco(1)));
    EXPECT_FALSE(connectedTo(second, &overlays.GuideDeco()));
  }
  EXPECT_TRUE(second->Decorations().empty());
}

TEST_F(ViewOverlaysTest, RulersRepaintOnlyWhenResolutionOrColoursChange)
{
  ImageWindow window;
  ViewOverlays& o = *window.Overlays();
  DataView::Ruler* h = o.HorizontalRuler();
  EXPECT_EQ(h->Orientation(), 1);
  EXPECT_EQ(o.VerticalRuler()->Orientation(), 2);
  EXPECT_EQ(h->Window(), &window);

  const int base = h->Repaints();
  const int vBase = o.VerticalRuler()->Repaints();
  const int cBase = o.Corner()->Repaints();
  o.SetResolution(DPoint{72, 72});
  EXPECT_EQ(h->Repaints(), base);
  o.SetResolution(DPoint{72, 300});
  EXPECT_EQ(h->Repaints(), base + 1);
  EXPECT_EQ(o.VerticalRuler()->Repaints(), vBase + 1);
  EXPECT_EQ(o.Corner()->Repaints(), cBase + 1);
  EXPECT_TRUE(h->IsPictureDirty());

  ViewOverlays::RulerStyle style;
  o.GetColors(style);
  o.SetColors(style);
  EXPECT_EQ(h->Repaints(), base + 1);
  style.units = 2;
  o.SetColors(style);
  EXPECT_EQ(h->Repaints(), base + 2);
  ViewOverlays::RulerStyle back;
  o.GetColors(back);
  EXPECT_EQ(back.units, 2);
}

TEST_F(ViewOverlaysTest, ResetStyleFallsBackWithoutASkinnedStyle)
{
  ViewOverlays::RulerStyle style;
  style.units = 5;
  ViewOverlays::ResetStyle(style);
  EXPECT_EQ(style.background, QColor(Qt::white));
  EXPECT_EQ(style.marks, QColor(Qt::black));
  EXPECT_EQ(style.mouseMark, QColor(136, 136, 136));
  EXPECT_EQ(style.units, 0);
}

TEST_F(ViewOverlaysTest, SettingItsOwnGuideListStillClearsTheClipAndRedraws)
{
  ImageWindow window;
  ViewOverlays& o = *window.Overlays();
  o.Guides().push_back(DataView::Guide{3, 4, 90});
  const int updates = o.GuideUpdates();
  o.SetGuides(o.Guides());
  EXPECT_EQ(o.Guides().size(), 1u);
  EXPECT_EQ(o.GuideUpdates(), updates + 1);
  o.SetGuidesShown(false);
  EXPECT_EQ(o.GuideUpdates(), updates + 1);
  o.SetGuidesShown(true);
  EXPECT_EQ(o.GuideUpdates(), updates + 2);
}

TEST_F(ViewOverlaysTest, UnitsGiveImagePixelsPerUnit)
{
  struct Row
  {
    int units;
    double dpi;
    double size;
    double expected;
  };
  const Row rows[] = {
    {0, 300, 500, 1},         {1, 300, 500, 300},      {2, 254, 500, 10},  {3, 254, 500, 100},
    {4, 144, 500, 2},         {5, 300, 500, 50},       {6, 300, 500, 5},   {6, 300, 1e-7, 1},
    {7, 300, 500, 1},         {-1, 300, 500, 1},
  };
  for (const Row& r : rows)
    EXPECT_DOUBLE_EQ(ViewOverlays::PixelsPerUnit(r.units, r.dpi, r.size), r.expected)
      << r.units << " at size " << r.size;
}

struct RulerLayoutRow
{
  const char* name;
  double scale;
  QRect area;
  QRect corner;
  QRect horizontal;
  QRect vertical;
  QRect after;
};

void PrintTo(const RulerLayoutRow& row, std::ostream* os)
{
  *os << row.name;
}

class RulerLayoutTest : public testing::TestWithParam<RulerLayoutRow>
{
protected:
  void SetUp() override { DataViewTest::ensureApplication(); }
};

TEST_P(RulerLayoutTest, PlacesCornerAndRulersAndShrinksTheArea)
{
  const RulerLayoutRow& row = GetParam();
  if (row.scale != 1.0) {
    Style::Testing::setScreenSizeOverride(QSize(1920, 1080));
    Style::setScale(new Style::OrbelStyle, row.scale);
    Style::Testing::setScreenSizeOverride(QSize());
  }
  {
    ImageWindow window;
    ViewOverlays& o = *window.Overlays();
    QRect area = row.area;
    o.LayoutRulers(area);
    EXPECT_EQ(area, row.area) << "rulers off";
    EXPECT_TRUE(o.HorizontalRuler()->isHidden());

    o.SetRulersShown(true);
    const int grids = o.GridUpdates(0);
    const int repaints = o.HorizontalRuler()->Repaints();
    o.LayoutRulers(area);
    EXPECT_EQ(o.Corner()->geometry(), row.corner);
    EXPECT_EQ(o.HorizontalRuler()->geometry(), row.horizontal);
    EXPECT_EQ(o.VerticalRuler()->geometry(), row.vertical);
    EXPECT_EQ(area, row.after);
    EXPECT_FALSE(o.HorizontalRuler()->isHidden());
    EXPECT_FALSE(o.Corner()->isHidden());
    EXPECT_EQ(o.GridUpdates(0), grids + 1);
    EXPECT_GT(o.HorizontalRuler()->Repaints(), repaints);
  }
  if (row.scale != 1.0)
    Style::setScale(QStyleFactory::create("Fusion"), 1.0);
}

QRect corners(int x0, int y0, int x1, int y1)
{
  return QRect(QPoint(x0, y0), QPoint(x1, y1));
}

INSTANTIATE_TEST_SUITE_P(
  Scales, RulerLayoutTest,
  testing::Values(RulerLayoutRow{"scale 1", 1.0, corners(5, 7, 204, 106), corners(5, 7, 16, 18),
                                 corners(17, 7, 202, 19), corners(5, 19, 17, 104), corners(18, 20, 204, 106)},
                  RulerLayoutRow{"scale 1.5 gives 19", 1.5, corners(0, 0, 199, 99), corners(0, 0, 17, 17),
                                 corners(18, 0, 197, 18), corners(0, 18, 18, 97), corners(19, 19, 199, 99)}),
  [](const testing::TestParamInfo<RulerLayoutRow>& info) { return info.index == 0 ? "Scale1" : "Scale1_5"; });

} // namespace

namespace {

TEST_F(ViewOverlaysTest, PointerMovesOverTheViewMoveTheRulerMarkers)
{
  ImageWindow window;
  window.resize(300, 200);
  window.show();
  QWidget* view = window.ViewWidget();
  const QPoint local(40, 30);
  QMouseEvent move(QEvent::MouseMove, local, view->mapToGlobal(local), Qt::NoButton, Qt::NoButton,
                   Qt::NoModifier);
  QApplication::sendEvent(view, &move);
  EXPECT_EQ(window.Overlays()->HorizontalRuler()->MarkerPos(), view->mapToGlobal(local));
  EXPECT_EQ(window.Overlays()->VerticalRuler()->MarkerPos(), view->mapToGlobal(local));
  QEvent leave(QEvent::Leave);
  QApplication::sendEvent(view, &leave);
  EXPECT_EQ(window.Overlays()->HorizontalRuler()->MarkerPos(), QPoint(0, 0));
}

} // namespace

}  // namespace file_ViewOverlaysTest
