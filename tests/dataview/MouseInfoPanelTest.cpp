// The mouse information panel: one label at most, hiding when cleared,
// placed beside the pointer inside the screen, and the values it shows in
// each ruler unit at the document's resolution.

#include "ViewTestSupport.h"

#include "datastorage/DataPyramid.h"
#include "dataview/ImageWindow.h"
#include "dataview/MouseInfoPanel.h"
#include "dataview/Ruler.h"
#include "dataview/ViewOverlays.h"
#include "gpu/FastViewport.h"
#include "gpu/GPUWidget.h"

#include <gtest/gtest.h>

#include <QGuiApplication>
#include <QLabel>
#include <QLayout>
#include <QMouseEvent>
#include <QPointer>
#include <QScreen>

#include <cmath>
#include <memory>
#include <ostream>

namespace file_MouseInfoPanelTest {

using namespace Orbel;
using namespace Orbel::DataView;

namespace {

class MouseInfo : public testing::Test
{
protected:
  void SetUp() override
  {
    DataViewTest::ensureApplication();
    window = std::make_unique<ImageWindow>();
    window->resize(320, 240);
    window->move(100, 100);
    window->show();
    QCoreApplication::processEvents();
    image = std::make_unique<DataStorage::DataPyramid>(DataStorage::ChannelSets::RGBA,
                                                       DataStorage::ElementTypes::UInt8, QSize(40, 30));
    window->MasterViewport()->ConnectDataSource(image.get(), nullptr, 0, 1, nullptr, 1.0f);
    window->SetImageZoom(5.0);
  }
  void TearDown() override
  {
    window->MasterViewport()->DisconnectDataSource(image.get());
    window.reset();
  }
  ViewOverlays& overlays() { return *window->Overlays(); }
  MouseInfoPanel* panel() { return overlays().MouseInfo(true); }
  void setUnits(int units)
  {
    ViewOverlays::RulerStyle style;
    overlays().GetColors(style);
    style.units = units;
    overlays().SetColors(style);
  }
  // The view position whose global position is g.
  QPoint viewPosOf(const QPoint& g) { return window->ViewWidget()->mapFromGlobal(g); }

  std::unique_ptr<ImageWindow> window;
  std::unique_ptr<DataStorage::DataPyramid> image;
};

TEST_F(MouseInfo, MadeOnFirstUseAsAToolWindowOfTheImageWindow)
{
  EXPECT_EQ(overlays().MouseInfo(false), nullptr);
  MouseInfoPanel* p = panel();
  ASSERT_NE(p, nullptr);
  EXPECT_EQ(overlays().MouseInfo(false), p);
  EXPECT_EQ(p->parentWidget(), window.get());
  EXPECT_TRUE(p->windowFlags() & Qt::FramelessWindowHint);
  EXPECT_EQ(p->windowFlags() & Qt::WindowType_Mask, Qt::Tool);
  EXPECT_EQ(p->focusProxy(), window.get());
}

TEST_F(MouseInfo, HoldsOneLabelAndHidesWhenCleared)
{
  MouseInfoPanel* p = panel();
  // Clearing an empty panel only hides it.
  p->show();
  MouseInfoPanel::SetPanelContent(p, nullptr);
  EXPECT_FALSE(p->isVisible());
  EXPECT_EQ(MouseInfoPanel::PanelContent(p), nullptr);

  QLabel* label = MouseInfoPanel::PanelLabel(p);
  ASSERT_NE(label, nullptr);
  EXPECT_EQ(MouseInfoPanel::PanelLabel(p), label);
  EXPECT_EQ(p->layout()->count(), 1);
  EXPECT_EQ(MouseInfoPanel::PanelContent(p), label);
  EXPECT_EQ(label->focusProxy(), window.get());

  // Another widget replaces the label, which goes later.
  QPointer<QLabel> old(label);
  auto* other = new QWidget;
  MouseInfoPanel::SetPanelContent(p, other);
  EXPECT_EQ(p->layout()->count(), 1);
  EXPECT_EQ(MouseInfoPanel::PanelContent(p), other);
  QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
  EXPECT_TRUE(old.isNull());
  // PanelLabel puts a label in place of a content of another kind.
  QLabel* fresh = MouseInfoPanel::PanelLabel(p);
  EXPECT_EQ(MouseInfoPanel::PanelContent(p), fresh);
  EXPECT_EQ(p->layout()->count(), 1);
}

TEST_F(MouseInfo, PlacedRightOfAndAboveThePointerInsideTheScreen)
{
  MouseInfoPanel* p = panel();
  MouseInfoPanel::PanelLabel(p)->setText(QStringLiteral("X: 12px"));
  const QRect a = QGuiApplication::primaryScreen()->availableGeometry();

  // In the open: 10 pixels right of the pointer, its bottom 5 below it.
  const QPoint g(300, 300);
  const QPoint at = MouseInfoPanel::PanelPosition(p, viewPosOf(g), -10);
  EXPECT_EQ(at.x(), g.x() + 10);
  EXPECT_LT(at.y(), g.y());
  const int height = g.y() + 5 - at.y();
  EXPECT_GT(height, 0);

  // At the right edge: pushed left to end a pixel inside, and dropped below
  // the pointer since there is room.
  const QPoint right(a.right() - 5, 300);
  const QPoint pushed = MouseInfoPanel::PanelPosition(p, viewPosOf(right), -10);
  EXPECT_LT(pushed.x(), right.x() + 10);
  EXPECT_EQ(pushed.y(), right.y() + 5);

  // At the top edge: held 2 pixels below it.
  const QPoint top(300, a.top() + 3);
  EXPECT_EQ(MouseInfoPanel::PanelPosition(p, viewPosOf(top), -10).y(), a.top() + 2);
  // At the bottom right corner there is no room below: it stays above.
  const QPoint corner(a.right() - 5, a.bottom() - 3);
  EXPECT_LT(MouseInfoPanel::PanelPosition(p, viewPosOf(corner), -10).y(), corner.y());
  // A positive offset puts it below the pointer by the offset.
  EXPECT_EQ(MouseInfoPanel::PanelPosition(p, viewPosOf(g), 10), QPoint(g.x() + 10, g.y() + 10));

  // Shown at the position; hidden; shown again by the next ShowPanelAt.
  MouseInfoPanel::ShowPanelAt(p, viewPosOf(g), -10);
  EXPECT_TRUE(p->isVisible());
  EXPECT_EQ(p->pos(), at);
  MouseInfoPanel::HidePanel(p);
  EXPECT_FALSE(p->isVisible());
  MouseInfoPanel::ShowPanelAt(p, viewPosOf(g), -10);
  EXPECT_TRUE(p->isVisible());
}

struct UnitRow
{
  const char* name;
  int units;
  DPoint dpi;
  DPoint point;
  const char* x;
  const char* y;
};

void PrintTo(const UnitRow& row, std::ostream* os)
{
  *os << row.name;
}

class MouseInfoUnits : public MouseInfo, public testing::WithParamInterface<UnitRow>
{
};

// Expected values worked by hand: mm = px x 25.4 / dpi, then the unit's
// millimetres (points 0.35277, picas 4.23333), rounded to its decimals.
TEST_P(MouseInfoUnits, ShowsThePointInTheRulersUnit)
{
  const UnitRow& row = GetParam();
  setUnits(row.units);
  overlays().SetResolution(row.dpi);
  const QString text = panel()->PointText(row.point);
  const QString expected =
      QStringLiteral("<html><body><table><tr><td align=right>X: </td><td align=right>%1</td></tr>"
                     "<tr><td align=right>Y: </td><td align=right>%2</td></tr></table></body></html>")
          .arg(QLatin1String(row.x), QLatin1String(row.y));
  EXPECT_EQ(text, expected);
}

INSTANTIATE_TEST_SUITE_P(
    Rows, MouseInfoUnits,
    testing::Values(UnitRow{"PixelsRoundToWhole", 0, {72, 72}, {12.4, -0.6}, "12px", "-1px"},
                    UnitRow{"Inches", 1, {72, 72}, {36, 144}, "0.500in", "2.000in"},
                    UnitRow{"Millimetres", 2, {72, 72}, {36, 9}, "12.7mm", "3.2mm"},
                    UnitRow{"Centimetres", 3, {72, 72}, {36, 9}, "1.27cm", "0.32cm"},
                    UnitRow{"Points", 4, {72, 72}, {36, 72}, "36.001pt", "72.002pt"},
                    UnitRow{"Picas", 5, {72, 72}, {36, 72}, "3.000pc", "6.000pc"},
                    // Of the image's width 40 and height 30.
                    UnitRow{"PercentOfEachSide", 6, {72, 72}, {10, 15}, "25%", "50%"},
                    // Both axes use the horizontal resolution.
                    UnitRow{"HorizontalResolutionForBoth", 1, {300, 150}, {150, 600}, "0.500in", "2.000in"}),
    [](const testing::TestParamInfo<UnitRow>& info) { return info.param.name; });

TEST_F(MouseInfo, TheOriginDragShowsThePointAndTheReleaseClearsThePanel)
{
  window->Overlays()->SetRulersShown(true);
  window->resize(321, 240);
  QCoreApplication::processEvents();
  overlays().SetSnapMask(0);
  CornerWidget* corner = overlays().Corner();
  auto send = [&](QEvent::Type type, const QPoint& global, Qt::MouseButtons buttons) {
    QMouseEvent e(type, corner->mapFromGlobal(global), global, Qt::LeftButton, buttons, Qt::NoModifier);
    QCoreApplication::sendEvent(corner, &e);
  };
  send(QEvent::MouseButtonPress, corner->mapToGlobal(QPoint(3, 3)), Qt::LeftButton);
  const DPoint v = window->ImageToView(DPoint{12, 7});
  const QPoint viewPos(int(std::lround(v.x)), int(std::lround(v.y)));
  const QPoint global = window->ViewWidget()->mapToGlobal(viewPos);
  send(QEvent::MouseMove, global, Qt::LeftButton);
  MouseInfoPanel* p = overlays().MouseInfo(false);
  ASSERT_NE(p, nullptr);
  EXPECT_TRUE(p->isVisible());
  auto* label = qobject_cast<QLabel*>(MouseInfoPanel::PanelContent(p));
  ASSERT_NE(label, nullptr);
  EXPECT_EQ(label->text(), p->PointText(DPoint{12, 7}));
  EXPECT_TRUE(label->text().contains(QLatin1String(">12px<")));
  EXPECT_EQ(p->pos(), MouseInfoPanel::PanelPosition(p, viewPos, -10));

  send(QEvent::MouseButtonRelease, global, Qt::NoButton);
  EXPECT_FALSE(p->isVisible());
  EXPECT_EQ(MouseInfoPanel::PanelContent(p), nullptr);
}

} // namespace

}  // namespace file_MouseInfoPanelTest
