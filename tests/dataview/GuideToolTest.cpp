// The guide tool driven by synthetic pointer and key input: hover hit test
// at the edges of its reach, moving, copying, turning, sliding the pivot,
// deleting by dragging out, Escape, document-mode creation, snapping of
// one axis, auto-scroll, and the commits each drag ends in.

#include "ViewTestSupport.h"

#include "datastorage/DataPyramid.h"
#include "dataview/GuideTool.h"
#include "dataview/ImageWindow.h"
#include "dataview/MouseInfoPanel.h"
#include "dataview/Ruler.h"
#include "dataview/ViewOverlays.h"
#include "gpu/DecoShapes.h"
#include "gpu/FastViewport.h"

#include <gtest/gtest.h>

#include <QElapsedTimer>
#include <QLabel>
#include <QMouseEvent>
#include <QSignalSpy>

#include <cmath>
#include <memory>
#include <vector>

namespace file_GuideToolTest {

using namespace Orbel;
using namespace Orbel::DataView;

namespace {

// Records each commit with the list as it was committed.
class RecordingGuideTool : public GuideTool
{
public:
  explicit RecordingGuideTool(bool documentMode) : GuideTool(documentMode) {}
  void CommitGuides(const QString& title) override
  {
    titles.push_back(title);
    lists.push_back(Window()->Overlays()->Guides());
  }
  std::vector<QString> titles;
  std::vector<std::vector<Guide>> lists;
};

class GuideToolTest : public testing::Test
{
protected:
  void SetUp() override
  {
    DataViewTest::showWindowOnImage(window, image, QSize(400, 300));
    window->SetImageZoom(2.0);
    window->SetImagePivot(DPoint{100, 80});
    overlays().SetGuidesShown(true);
  }
  void TearDown() override
  {
    window->SetTool(nullptr);
    window->SetTemporaryTool(nullptr);
    tool.reset();
    window->MasterViewport()->DisconnectDataSource(image.get());
    window.reset();
  }
  ViewOverlays& overlays() { return *window->Overlays(); }
  std::vector<Guide>& guides() { return overlays().Guides(); }
  void setGuides(const std::vector<Guide>& list) { overlays().SetGuides(list); }
  // The view position of an image point (rounded to whole view pixels).
  QPoint at(double x, double y)
  {
    const DPoint v = window->ImageToView(DPoint{x, y});
    return QPoint(int(std::lround(v.x)), int(std::lround(v.y)));
  }
  DPoint imageOf(const QPoint& p) { return window->ViewToImage(DPoint{double(p.x()), double(p.y())}); }
  void attach(GuideTool& t) { window->SetTool(&t); }
  // The tool under test; TearDown takes it off the window before it goes.
  RecordingGuideTool& make(bool documentMode)
  {
    tool = std::make_unique<RecordingGuideTool>(documentMode);
    return *tool;
  }

  bool press(GuideTool& t, const QPoint& p, Qt::KeyboardModifiers m = Qt::NoModifier)
  {
    quint8 handled = 0;
    t.MousePress(&p, Qt::LeftButton, m, Qt::LeftButton, &handled, 0, nullptr);
    return handled != 0;
  }
  bool move(GuideTool& t, const QPoint& p, Qt::KeyboardModifiers m = Qt::NoModifier,
            Qt::MouseButtons b = Qt::LeftButton)
  {
    quint8 handled = 0;
    t.MouseMove(&p, b, m, &handled, 0, nullptr);
    return handled != 0;
  }
  bool release(GuideTool& t, const QPoint& p, Qt::KeyboardModifiers m = Qt::NoModifier)
  {
    quint8 handled = 0;
    t.MouseRelease(&p, Qt::NoButton, m, Qt::LeftButton, &handled, 0, nullptr);
    return handled != 0;
  }
  bool key(GuideTool& t, int k, Qt::KeyboardModifiers m = Qt::NoModifier)
  {
    quint8 handled = 0;
    t.KeyPress(k, m, false, &handled, 0);
    return handled != 0;
  }
  void drag(GuideTool& t, const QPoint& from, const QPoint& to, Qt::KeyboardModifiers m = Qt::NoModifier)
  {
    ASSERT_TRUE(press(t, from, m));
    move(t, QPoint((from.x() + to.x()) / 2, (from.y() + to.y()) / 2), m);
    move(t, to, m);
    release(t, to, m);
  }
  static void expectGuide(const Guide& g, double x, double y, float angle)
  {
    EXPECT_DOUBLE_EQ(g.x, x);
    EXPECT_DOUBLE_EQ(g.y, y);
    EXPECT_FLOAT_EQ(g.angle, angle);
  }

  std::unique_ptr<ImageWindow> window;
  std::unique_ptr<DataStorage::DataPyramid> image;
  std::unique_ptr<RecordingGuideTool> tool;
};

TEST_F(GuideToolTest, HoverReachesFourScreenPixelsAndPicksTheFirstOfEqualGuides)
{
  RecordingGuideTool& tool = make(false);
  attach(tool);
  // Zoom 2: the reach is 2 image pixels (+0.1 for the line).
  setGuides({Guide{100, 80, 90}, Guide{104, 80, 90}, Guide{0, 40, 0}});
  const QPoint line = at(100, 60);
  struct Case
  {
    QPoint pos;
    int hovered;
    int kind;
  };
  for (const Case& c : {Case{line + QPoint(4, 0), 0, GuideTool::GrabLine},  // 2 image pixels
                        Case{line - QPoint(4, 0), 0, GuideTool::GrabLine},
                        Case{line - QPoint(5, 0), -1, GuideTool::GrabNothing}, // 2.5: beyond
                        Case{at(102, 60), 0, GuideTool::GrabLine},          // halfway: the first
                        Case{at(104.5, 60), 1, GuideTool::GrabLine},
                        Case{at(50, 41), 2, GuideTool::GrabLine}}) {
    tool.Hover(c.pos, Qt::NoModifier);
    const DPoint i = imageOf(c.pos);
    EXPECT_EQ(tool.Hovered(), c.hovered) << i.x << "," << i.y;
    if (c.hovered >= 0) {
      EXPECT_EQ(tool.HoverKind(), c.kind) << i.x << "," << i.y;
    }
  }

  // Over the pivot the pivot wins over the line; 2 image pixels away (not
  // closer than the reach) it is the line again.
  tool.Hover(at(100, 81.5), Qt::NoModifier);
  EXPECT_EQ(tool.HoverKind(), GuideTool::GrabPivot);
  tool.Hover(at(100, 82), Qt::NoModifier);
  EXPECT_EQ(tool.HoverKind(), GuideTool::GrabLine);
  // The handles sit 17 screen pixels (8.5 image pixels) either side.
  EXPECT_NEAR(tool.Handle1().y, 80 - 8.5, 1e-9);
  EXPECT_NEAR(tool.Handle2().y, 80 + 8.5, 1e-9);
  tool.Hover(at(100, 88.5), Qt::NoModifier);
  EXPECT_EQ(tool.HoverKind(), GuideTool::GrabHandle);
  EXPECT_TRUE(tool.AnchorMarker().IsVisible());
  EXPECT_TRUE(tool.HandleMarker2().IsVisible());
  // The handle marker is placed at the handle's view position.
  const DPoint h = window->ImageToView(tool.Handle2());
  EXPECT_NEAR(tool.HandleMarker2().Transform().m31, h.x, 1e-9);
  EXPECT_NEAR(tool.HandleMarker2().Transform().m32, h.y, 1e-9);

  // Leaving the guide hides the markers; hidden or locked guides are never
  // hovered.
  tool.Hover(at(150, 20), Qt::NoModifier);
  EXPECT_EQ(tool.Hovered(), -1);
  EXPECT_FALSE(tool.AnchorMarker().IsVisible());
  overlays().SetGuidesShown(false);
  tool.Hover(line, Qt::NoModifier);
  EXPECT_EQ(tool.Hovered(), -1);
  EXPECT_FALSE(tool.AnchorMarker().IsVisible());
}

TEST_F(GuideToolTest, AGuideOutsideTheViewIsNeverHovered)
{
  RecordingGuideTool& tool = make(false);
  attach(tool);
  // An oblique guide through a point far outside: its line crosses the
  // view, its clipped segment is empty.
  const double a = 30 * M_PI / 180;
  Guide far{100 - 3000 * std::cos(a), 80 - 3000 * std::sin(a), 30};
  setGuides({far});
  ASSERT_TRUE(HasEmptySegment(guides()[0]));
  tool.Hover(at(100, 80), Qt::NoModifier);
  EXPECT_EQ(tool.Hovered(), -1);
}

TEST_F(GuideToolTest, MovingAGuideHidesItDuringTheDragAndCommitsOnce)
{
  RecordingGuideTool& tool = make(false);
  attach(tool);
  setGuides({Guide{100, 80, 90}, Guide{0, 60, 0}});
  ASSERT_TRUE(press(tool, at(100, 60)));
  EXPECT_TRUE(tool.Dragging());
  move(tool, at(105, 60));
  EXPECT_EQ(tool.DragKind(), GuideTool::GrabLine);
  EXPECT_EQ(guides()[0].angle, kDraggedGuide) << "hidden while dragged";
  EXPECT_TRUE(tool.DragLine().IsVisible());
  const auto& line = static_cast<const GPU::cShapeLine&>(*tool.DragLine().Shapes()[0]);
  EXPECT_NEAR(line.x1, window->ImageToView(DPoint{105, 0}).x, 1e-9);
  // The panel shows the position.
  MouseInfoPanel* panel = overlays().MouseInfo(false);
  ASSERT_NE(panel, nullptr);
  EXPECT_TRUE(panel->isVisible());
  EXPECT_EQ(qobject_cast<QLabel*>(MouseInfoPanel::PanelContent(panel))->text(), "X: 105px");

  // Released between whole pixels: rounded.
  const QPoint end = at(112.4, 61);
  const double x = std::round(imageOf(end).x);
  ASSERT_NE(x, imageOf(end).x);
  move(tool, end);
  release(tool, end);
  EXPECT_FALSE(tool.Dragging());
  EXPECT_FALSE(tool.DragLine().IsVisible());
  EXPECT_FALSE(panel->isVisible());
  ASSERT_EQ(tool.titles, std::vector<QString>{"Refresh Guidelines"});
  ASSERT_EQ(guides().size(), 2u);
  // On whole pixels.
  expectGuide(guides()[0], x, 80, 90);
  expectGuide(tool.lists[0][0], x, 80, 90);
  expectGuide(guides()[1], 0, 60, 0);
}

TEST_F(GuideToolTest, AltAndShiftAtTheFirstMoveCopyTheGuide)
{
  RecordingGuideTool& tool = make(false);
  attach(tool);
  setGuides({Guide{0, 60, 0}});
  const Qt::KeyboardModifiers copy = Qt::AltModifier | Qt::ShiftModifier;
  drag(tool, at(50, 60), at(50, 75), copy);
  ASSERT_EQ(tool.titles, std::vector<QString>{"New Guidelines"});
  ASSERT_EQ(guides().size(), 2u);
  expectGuide(guides()[0], 0, 60, 0);
  expectGuide(guides()[1], 0, 75, 0);
  // A copy dropped onto an existing equal guide adds nothing.
  drag(tool, at(50, 60), at(50, 75), copy);
  EXPECT_EQ(tool.titles.size(), 1u);
  EXPECT_EQ(guides().size(), 2u);
}

TEST_F(GuideToolTest, DraggedOutOfTheViewIsDeletedAndEscapePutsItBack)
{
  RecordingGuideTool& tool = make(false);
  attach(tool);
  setGuides({Guide{100, 80, 90}, Guide{0, 60, 0}});
  // Escape during the move: back at its place, nothing committed.
  ASSERT_TRUE(press(tool, at(100, 60)));
  move(tool, at(120, 60));
  EXPECT_TRUE(key(tool, Qt::Key_Escape));
  EXPECT_FALSE(tool.Dragging());
  EXPECT_FALSE(tool.DragLine().IsVisible());
  expectGuide(guides()[0], 100, 80, 90);
  EXPECT_TRUE(tool.titles.empty());
  // Any key during a drag is consumed.
  ASSERT_TRUE(press(tool, at(100, 60)));
  move(tool, at(101, 60));
  EXPECT_TRUE(key(tool, Qt::Key_A));
  key(tool, Qt::Key_Escape);

  // Out past the left edge of the view.
  const ISize size = window->MasterViewport()->ViewportSize();
  ASSERT_TRUE(press(tool, at(100, 60)));
  move(tool, QPoint(-size.width, at(100, 60).y()));
  release(tool, QPoint(-size.width, at(100, 60).y()));
  ASSERT_EQ(tool.titles, std::vector<QString>{"Delete Guideline"});
  ASSERT_EQ(guides().size(), 1u);
  expectGuide(guides()[0], 0, 60, 0);
}

TEST_F(GuideToolTest, AClickWithoutMovingChangesNothing)
{
  RecordingGuideTool& tool = make(false);
  attach(tool);
  // Off the whole pixels: rounding at the release must not add a guide.
  setGuides({Guide{100.3, 80, 90}});
  const QPoint p = at(100.3, 60);
  ASSERT_TRUE(press(tool, p));
  EXPECT_TRUE(release(tool, p));
  EXPECT_TRUE(tool.titles.empty());
  ASSERT_EQ(guides().size(), 1u);
  expectGuide(guides()[0], 100.3, 80, 90);
}

TEST_F(GuideToolTest, TurningByAHandleInStepsOfFiveWithAlt)
{
  RecordingGuideTool& tool = make(false);
  attach(tool);
  setGuides({Guide{0, 60, 0}});
  // The pivot at image (0, 60) lies on the view's left part; the handle
  // right of it.
  tool.Hover(at(50, 60), Qt::NoModifier);
  const DPoint h2 = tool.Handle2();
  ASSERT_NEAR(h2.x, 8.5, 1e-9);
  const QPoint handle = at(h2.x, h2.y);
  // 30 screen pixels right and 20 down of the pivot: atan2(20, 30) = 33.69.
  const QPoint pivot = at(0, 60);
  ASSERT_TRUE(press(tool, handle));
  EXPECT_EQ(tool.HoverKind(), GuideTool::GrabHandle);
  move(tool, pivot + QPoint(30, 20), Qt::AltModifier);
  EXPECT_FLOAT_EQ(tool.Edited().angle, 35.0f);
  EXPECT_TRUE(overlays().MouseInfo(false)->isVisible());
  EXPECT_EQ(qobject_cast<QLabel*>(MouseInfoPanel::PanelContent(overlays().MouseInfo(false)))->text(),
            QString::fromUtf8("A: 35.0\u00B0"));
  move(tool, pivot + QPoint(30, 20));
  EXPECT_FLOAT_EQ(tool.Edited().angle, 33.69f);
  release(tool, pivot + QPoint(30, 20));
  ASSERT_EQ(tool.titles, std::vector<QString>{"Refresh Guidelines"});
  expectGuide(guides()[0], 0, 60, 33.69f);
}

TEST_F(GuideToolTest, ThePivotSlidesAlongItsGuide)
{
  RecordingGuideTool& tool = make(false);
  attach(tool);
  setGuides({Guide{100, 80, 45}});
  ASSERT_TRUE(press(tool, at(100, 80)));
  EXPECT_EQ(tool.HoverKind(), GuideTool::GrabPivot);
  // Dragged 10 image pixels right: the foot on the 45-degree line is 5, 5
  // further on.
  move(tool, at(110, 80), Qt::AltModifier);
  EXPECT_NEAR(tool.Edited().x, 105, 1e-6);
  EXPECT_NEAR(tool.Edited().y, 85, 1e-6);
  release(tool, at(110, 80), Qt::AltModifier);
  expectGuide(guides()[0], 105, 85, 45);
}

TEST_F(GuideToolTest, DraggingSnapsOnlyTheGuidesOwnAxis)
{
  RecordingGuideTool& tool = make(false);
  attach(tool);
  setGuides({Guide{100, 80, 90}});
  EXPECT_EQ(tool.SnapMask(), 0xF7);
  ASSERT_TRUE(press(tool, at(100, 60)));
  move(tool, at(102, 60));
  EXPECT_EQ(tool.SnapMask(), 0x2F7) << "vertical: no y";
  // A layer edge 1.5 image pixels away (3 screen pixels) pulls x.
  overlays().SetSnapRects({{97.5, 5, 150, 7.5}});
  move(tool, at(99, 6.5));
  EXPECT_DOUBLE_EQ(tool.Edited().x, 97.5);
  // Alt holds snapping off.
  move(tool, at(99, 6.5), Qt::AltModifier);
  EXPECT_DOUBLE_EQ(tool.Edited().x, 99);
  key(tool, Qt::Key_Escape);
}

TEST_F(GuideToolTest, DocumentModeCreatesAGuideAndTurnsTheGuidesOn)
{
  RecordingGuideTool& tool = make(true);
  overlays().SetGuidesShown(false);
  overlays().SetNewGuideVertical(1);
  QSignalSpy changed(window.get(), &ImageWindow::InternalAssistantChanged);
  window->SetTemporaryTool(&tool);
  ASSERT_EQ(tool.Window(), window.get());
  const QPoint end = at(60.4, 50);
  drag(tool, at(20, 30), end);
  ASSERT_EQ(tool.titles, std::vector<QString>{"New Guidelines"});
  ASSERT_EQ(guides().size(), 1u);
  // Vertical through the pointer's x, its point halfway down the image.
  expectGuide(guides()[0], std::round(imageOf(end).x), 150, 90);
  EXPECT_TRUE(overlays().GuidesShown());
  EXPECT_EQ(changed.count(), 1);
  EXPECT_EQ(tool.Window(), nullptr) << "the drag ends the temporary tool";

  // A second guide is only committed; one dropped outside the view is lost.
  overlays().SetNewGuideVertical(0);
  window->SetTemporaryTool(&tool);
  drag(tool, at(20, 30), at(20, 44));
  window->SetTemporaryTool(&tool);
  drag(tool, at(20, 30), QPoint(10, -500));
  EXPECT_EQ(tool.titles.size(), 2u);
  ASSERT_EQ(guides().size(), 2u);
  expectGuide(guides()[1], 200, 44, 0);
  EXPECT_EQ(changed.count(), 1);
}

TEST_F(GuideToolTest, APressOnARulerDragsOutANewGuide)
{
  RecordingGuideTool& tool = make(true);
  ViewOverlays& o = overlays();
  o.SetRulersShown(true);
  o.SetGuideRulerDrag(true);
  o.SetGuideTool(&tool);
  window->resize(321, 240);
  QCoreApplication::processEvents();
  Ruler* ruler = o.HorizontalRuler();
  auto send = [&](QEvent::Type type, const QPoint& global, Qt::MouseButtons buttons) {
    QMouseEvent e(type, ruler->mapFromGlobal(global), global, Qt::LeftButton, buttons, Qt::AltModifier);
    QCoreApplication::sendEvent(ruler, &e);
  };
  send(QEvent::MouseButtonPress, ruler->mapToGlobal(QPoint(40, 5)), Qt::LeftButton);
  EXPECT_EQ(window->TemporaryTool(), &tool);
  EXPECT_TRUE(tool.Dragging());
  EXPECT_EQ(o.NewGuideVertical(), 0);
  const QPoint target = window->ViewWidget()->mapToGlobal(at(70, 55));
  send(QEvent::MouseMove, target, Qt::LeftButton);
  send(QEvent::MouseButtonRelease, target, Qt::NoButton);
  ASSERT_EQ(tool.titles, std::vector<QString>{"New Guidelines"});
  ASSERT_EQ(guides().size(), 1u);
  // Horizontal, its point halfway across the image.
  expectGuide(guides()[0], 200, std::round(imageOf(at(70, 55)).y), 0);
  EXPECT_FALSE(window->IsTemporaryToolActive());
}

TEST_F(GuideToolTest, AutoScrollStepsWithTheZoom)
{
  RecordingGuideTool& tool = make(false);
  attach(tool);
  setGuides({Guide{100, 80, 90}});
  ASSERT_TRUE(press(tool, at(100, 60)));
  // Left of the view, which can still move left: 6 / 2 = 3 image pixels.
  move(tool, QPoint(-10, at(100, 60).y()), Qt::AltModifier);
  EXPECT_TRUE(tool.AutoScrolling());
  EXPECT_DOUBLE_EQ(tool.AutoScroll().x, -3);
  EXPECT_DOUBLE_EQ(tool.AutoScroll().y, 0);
  // Each tick moves the view by the step; the guide keeps following the
  // resting pointer, so it moves with the image under it.
  const double pivot = window->Pivot().x;
  const double x = tool.Edited().x;
  QElapsedTimer limit;
  limit.start();
  while (window->Pivot().x == pivot && limit.elapsed() < 5000)
    QCoreApplication::processEvents(QEventLoop::AllEvents, 50);
  ASSERT_LT(window->Pivot().x, pivot);
  EXPECT_DOUBLE_EQ(tool.Edited().x - x, window->Pivot().x - pivot);
  // Back inside: it stops.
  move(tool, at(100, 60), Qt::AltModifier);
  EXPECT_FALSE(tool.AutoScrolling());
  key(tool, Qt::Key_Escape);

  // Above zoom 12 the step rounds to 0.
  window->SetImageZoom(13.0);
  window->SetImagePivot(DPoint{100, 80});
  setGuides({Guide{100, 80, 90}});
  ASSERT_TRUE(press(tool, at(100, 75)));
  move(tool, QPoint(-10, at(100, 75).y()), Qt::AltModifier);
  EXPECT_FALSE(tool.AutoScrolling());
  key(tool, Qt::Key_Escape);
}

TEST_F(GuideToolTest, DoubleClickMovesThePivotToTheClickedPoint)
{
  RecordingGuideTool& tool = make(false);
  attach(tool);
  setGuides({Guide{100, 80, 90}});
  const QPoint p = at(101, 60.4);
  ASSERT_TRUE(press(tool, p));
  release(tool, p);
  quint8 handled = 0;
  tool.Hover(p, Qt::NoModifier);
  ASSERT_TRUE(press(tool, p));
  tool.MouseDoubleClick(&p, Qt::LeftButton, Qt::NoModifier, Qt::LeftButton, &handled, 0, nullptr);
  EXPECT_TRUE(handled);
  ASSERT_EQ(tool.titles, std::vector<QString>{"Refresh Guidelines"});
  expectGuide(guides()[0], 100, std::round(imageOf(p).y), 90);
  release(tool, p);
  // At the pivot already: nothing more.
  tool.MouseDoubleClick(&p, Qt::LeftButton, Qt::NoModifier, Qt::LeftButton, &handled, 0, nullptr);
  EXPECT_EQ(tool.titles.size(), 1u);
}

} // namespace

}  // namespace file_GuideToolTest
