// The image window's links that the document relies on: the hover counters
// of the tool cursor, the navigator link and the master viewport's view
// signals passed on as the window's own.

#include "datastorage/DataPyramid.h"
#include "dataview/AbstractFilter.h"
#include "dataview/ImageWindow.h"
#include "dataview/Navigator.h"
#include "gpu/FastViewport.h"
#include "gpu/GPUWidget.h"

#include "ViewTestSupport.h"

#include <gtest/gtest.h>

#include <QSignalSpy>

#include <memory>
#include <string>
#include <vector>

namespace file_ImageWindowTest {

using namespace Orbel;
using Orbel::DataView::ImageWindow;
using Orbel::DataView::Navigator;

namespace {

// Records the cursor modes and the navigator calls it receives.
class RecordingFilter : public DataView::AbstractFilter
{
public:
  void Attach(ImageWindow* w) override { AbstractFilter::Attach(w); }
  void Detach() override { AbstractFilter::Detach(); }
  void SetNavigator(Navigator* n) override
  {
    AbstractFilter::SetNavigator(n);
    log.push_back("navigator");
  }
  void ClearNavigator() override
  {
    AbstractFilter::ClearNavigator();
    log.push_back("no navigator");
  }
  int UpdateCursor(int mode) override
  {
    log.push_back("cursor " + std::to_string(mode));
    return 0;
  }
  void ViewHook() override {}
  void OnSplitTabChanged(int) override {}
  void OnViewTimer() override {}
  void OnImageZoomed(double) override {}
  void OnViewportMoved(const DPoint&) override {}
  void OnViewportSized(const ISize&) override {}
  void OnNavigatorSized(const ISize&) override {}
  void OnKeyPress(int, Qt::KeyboardModifiers, bool, quint8*, qint64) override {}
  void OnKeyRelease(int, Qt::KeyboardModifiers, bool, quint8*, qint64) override {}

  std::vector<std::string> log;
};

TEST(ImageWindow, HoverCountersTurnTheCursorOffAndOnAtZero)
{
  DataViewTest::ensureApplication();
  RecordingFilter filter;
  ImageWindow window;
  window.SetFilter(&filter);

  window.UpdateHover(false, false); // 1 -> 0: off
  window.UpdateHover(false, false); // 0 -> -1: nothing
  window.UpdateHover(true, false);  // -1 -> 0: nothing
  window.UpdateHover(true, false);  // 0 -> 1: on, mode 0
  EXPECT_EQ(window.HoverCounter(false), 1);
  window.UpdateHover(false, true); // the second counter: off
  window.UpdateHover(false, false); // the other is 0: nothing
  window.UpdateHover(true, false);
  window.UpdateHover(true, true); // on, mode 1
  EXPECT_EQ(filter.log, (std::vector<std::string>{"cursor 2", "cursor 0", "cursor 2", "cursor 1"}));
  EXPECT_EQ(window.HoverCounter(true), 1);
  window.SetFilter(nullptr);
}

TEST(ImageWindow, NavigatorLinkFollowsTheNavigatorsLife)
{
  DataViewTest::ensureApplication();
  RecordingFilter filter;
  ImageWindow window;
  window.SetFilter(&filter);
  auto navigator = std::make_unique<Navigator>();
  EXPECT_EQ(navigator->Viewport()->objectName(), QStringLiteral("NavigatorViewport"));

  window.SetNavigator(navigator.get());
  window.SetNavigator(navigator.get());
  EXPECT_EQ(filter.navigator, navigator.get());
  navigator.reset();
  EXPECT_EQ(window.GetNavigator(), nullptr);
  EXPECT_EQ(filter.navigator, nullptr);
  EXPECT_EQ(filter.log, (std::vector<std::string>{"navigator", "no navigator"}));
  window.SetFilter(nullptr);
}

TEST(ImageWindow, PassesOnTheMasterViewportsSignalsAndFindsItByPoint)
{
  DataViewTest::ensureApplication();
  ImageWindow window;
  window.setGeometry(50, 50, 300, 200);
  window.show();
  QCoreApplication::processEvents();
  GPU::FastViewport* master = window.MasterViewport();
  ASSERT_TRUE(master);
  EXPECT_EQ(master->objectName(), QStringLiteral("ImageWindowMasterViewport"));
  EXPECT_EQ(window.ViewWidget()->objectName(), QStringLiteral("ImageWindowGPU"));
  QSignalSpy zoomed(&window, &ImageWindow::ImageZoomed);
  int moved = 0;
  int sized = 0;
  QObject::connect(&window, &ImageWindow::ViewportMoved, [&](DPoint) { ++moved; });
  QObject::connect(&window, &ImageWindow::ViewportSized, [&](ISize) { ++sized; });
  QSignalSpy schemes(&window, &ImageWindow::EffectSchemeChanged);
  // The view signals once a base image made the view ready.
  DataStorage::DataPyramid image(DataStorage::ChannelSets::RGBA, DataStorage::ElementTypes::UInt8, QSize(400, 200));
  master->ConnectDataSource(&image, nullptr, 0, 1, nullptr, 1.0f);
  window.SetImagePivotZoom(DPoint{0, 0}, 2.0);
  window.SetImagePivot(DPoint{200, 100}, true);
  window.resize(310, 200);
  QCoreApplication::processEvents();
  master->SetEffectColor(Qt::blue);
  EXPECT_EQ(zoomed.count(), 1);
  EXPECT_EQ(moved, 1);
  EXPECT_EQ(sized, 1);
  EXPECT_EQ(schemes.count(), 1);

  // The view widget's area is the viewport's.
  const QWidget* view = window.ViewWidget();
  EXPECT_EQ(master->ViewportSize(), (ISize{view->width(), view->height()}));
  const QPoint origin = view->mapToGlobal(QPoint(0, 0));
  EXPECT_EQ(window.ViewportAt(origin), master);
  EXPECT_EQ(window.ViewportAt(origin + QPoint(view->width() - 1, view->height() - 1)), master);
  EXPECT_EQ(window.ViewportAt(origin + QPoint(view->width(), 0)), nullptr);
  EXPECT_EQ(window.ViewportAt(origin - QPoint(1, 0)), nullptr);
  master->DisconnectDataSource(&image);
}

} // namespace

}  // namespace file_ImageWindowTest
