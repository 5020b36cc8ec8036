// What the Lights Tool draws over the image, read from the screen: the
// frame circle, the light line and every handle at the point the tool
// computed for it, in both themes and at two zooms.

#include "ScreenHarness.h"

#include "dataview/ImageWindow.h"
#include "filters/halvane/controller/Halvane.h"
#include "filters/halvane/window/LightLineTool.h"
#include "gpu/Decoration.h"
#include "gpu/FastViewport.h"
#include "gpu/GPUWidget.h"
#include "gui/ToolPalette.h"
#include "plugin/PluginUI.h"

#include <QApplication>
#include <QTest>
#include <QToolButton>

#include <cmath>
#include <functional>

namespace file_ToolDecorationsTest {

using namespace ScreenHarness;
using Orbel::DPoint;
using Orbel::Document::Filters::ns_Halvane::LightLineTool;

namespace {

constexpr int kDecorations = 13;
// How far from its point a handle's colour may be found, in view pixels.
constexpr int kNear = 4;

QToolButton* paletteButton(PluginUI& w, const QString& tool)
{
  for (QToolButton* b : w.toolPalette()->findChildren<QToolButton*>())
    if (b->isVisible() && (b->toolTip().contains(tool) || b->statusTip().contains(tool) || b->text() == tool))
      return b;
  return nullptr;
}

// What each handle looks like: the first axis handle is green, the other
// round handles white, the square rotate handles white inside black.
std::function<bool(QRgb)> handleColour(int decoration)
{
  if (decoration == 1)
    return [](QRgb c) { return qGreen(c) > 150 && qRed(c) < 120 && qBlue(c) < 120; };
  return [](QRgb c) { return qRed(c) > 225 && qGreen(c) > 225 && qBlue(c) > 225; };
}

// A pixel within reach of p that has the colour on the shown picture and
// is something else without the tool's decorations.
bool drawnNear(const QImage& shown, const QImage& bare, const DPoint& p, const std::function<bool(QRgb)>& colour)
{
  const int cx = int(std::lround(p.x)), cy = int(std::lround(p.y));
  for (int y = cy - kNear; y <= cy + kNear; ++y)
    for (int x = cx - kNear; x <= cx + kNear; ++x) {
      if (!shown.rect().contains(x, y))
        continue;
      if (colour(shown.pixel(x, y)) && shown.pixel(x, y) != bare.pixel(x, y))
        return true;
    }
  return false;
}

bool changedNear(const QImage& shown, const QImage& bare, const DPoint& p)
{
  return drawnNear(shown, bare, p, [](QRgb) { return true; });
}

// A view point in the pixels of the widget the view paints into.
DPoint onSurface(const Orbel::GPU::FastViewport* view, const QWidget* surface, const DPoint& p)
{
  const QPoint origin = surface->mapFromGlobal(QPoint(0, 0) - view->MapFromGlobal(QPoint(0, 0)));
  return DPoint{p.x + origin.x(), p.y + origin.y()};
}

class ToolDecorations : public MainWindowScreens
{
};

TEST_F(ToolDecorations, LightLineAndEveryHandleAreDrawnAtTheirPoints)
{
  for (const char* style : {"ModernGray", "ModernStyle"}) {
    SCOPED_TRACE(style);
    useTheme(style, 1.0);
    PluginUI w(nullptr, &result);
    openWindow(w, QSize(1280, 800));
    QToolButton* choose = paletteButton(w, QStringLiteral("Lights Tool"));
    ASSERT_TRUE(choose);
    // The window may open with it chosen; a second click would put it away.
    if (!choose->isChecked())
      QTest::mouseClick(choose, Qt::LeftButton);
    LightLineTool* tool = w.filter()->LineToolObject();
    ASSERT_TRUE(tool);
    ASSERT_TRUE(waitUntil([&] { return w.mainView->Tool() == tool && tool->Viewport(); }));
    Orbel::GPU::FastViewport* view = tool->Viewport();
    QWidget* surface = view->Widget();
    ASSERT_TRUE(surface);

    for (int zoomStep = 0; zoomStep < 2; ++zoomStep) {
      if (zoomStep == 0)
        w.zoomScaleToOne();
      else
        w.zoomIn();
      const double zoom = view->Zoom();
      SCOPED_TRACE(zoom);
      if (zoomStep == 1) {
        ASSERT_GT(zoom, 1.0);
      }
      // Settled: no repaint pending and two grabs alike.
      QImage shown;
      ASSERT_TRUE(waitUntil([&] {
        if (view->TimerId() != 0 || view->FullRepaintPending())
          return false;
        const QImage next = grabScreen(surface);
        const bool same = next == shown;
        shown = next;
        return same;
      }));
      // Everything but the frame circle, which stays in both pictures
      // (it runs through the frame's handles).
      const uint64_t frames = view->FrameCount();
      for (int k = 1; k < kDecorations; ++k)
        tool->DecorationAt(k).SetVisible(false);
      waitUntil([&] { return view->FrameCount() > frames && view->TimerId() == 0; }, 5000);
      const QImage bare = grabScreen(surface);
      for (int k = 1; k < kDecorations; ++k)
        tool->DecorationAt(k).SetVisible(true);
      shown.save(HalvaneTest::outputDir(QStringLiteral("screens")) +
                 QStringLiteral("/lights-tool-%1-%2.png").arg(QLatin1String(style)).arg(zoomStep));

      const DPoint light = tool->LineTransform().map(-1, 0);
      const DPoint centre = tool->FrameTransform().map(0, 0);
      EXPECT_NEAR(light.x, centre.x, 1e-6);
      int onScreen = 0;
      for (int k = 1; k < kDecorations; ++k) {
        if (k == 9)
          continue;
        const auto& t = tool->DecorationAt(k).Transform();
        const DPoint p = onSurface(view, surface, DPoint{t.m31, t.m32});
        if (!shown.rect().contains(int(p.x), int(p.y)))
          continue;
        ++onScreen;
        EXPECT_TRUE(drawnNear(shown, bare, p, handleColour(k)))
            << "handle " << k << " at " << p.x << ", " << p.y;
      }
      // Scrolled or not, most of the frame is in view.
      EXPECT_GE(onScreen, 8);
      // The line between its handles, a quarter and three quarters of the
      // way from the light point to the focus and beyond.
      for (double x : {-0.5, 0.5}) {
        const DPoint p = onSurface(view, surface, tool->LineTransform().map(x, 0));
        EXPECT_TRUE(changedNear(shown, bare, p)) << "light line at " << x;
      }
    }
  }
}

} // namespace

} // namespace file_ToolDecorationsTest
