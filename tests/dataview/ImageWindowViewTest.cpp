// The image window's view: the view check once the view settled, the
// notifications of tools and filter, the scroll bars, the progress window
// and the swallowed context menu.

#include "ViewTestSupport.h"

#include "datastorage/DataPyramid.h"
#include "dataview/AbstractFilter.h"
#include "dataview/AbstractTool.h"
#include "dataview/ImageWindow.h"
#include "dataview/ImageWindowLayout.h"
#include "gpu/FastViewport.h"
#include "gpu/GPUWidget.h"
#include "support/WaitFor.h"

#include <gtest/gtest.h>

#include <QContextMenuEvent>
#include <QHBoxLayout>
#include <QScrollBar>
#include <QSignalSpy>

#include <memory>
#include <string>
#include <vector>

namespace file_ImageWindowViewTest {

using namespace Orbel;
using namespace Orbel::DataView;

namespace {

using Log = std::vector<std::string>;

class NoteTool : public AbstractTool
{
public:
  NoteTool(Log& log, int mask) : m_log(log), m_mask(mask) {}
  int ViewportMask() override { return m_mask; }
  void UpdateCursor(int) override {}
  void OnViewTimer() override { m_log.push_back("tool timer"); }
  void OnImageZoomed(double) override { m_log.push_back("tool zoomed"); }
  void OnViewportMoved(const DPoint&) override { m_log.push_back("tool moved"); }

private:
  Log& m_log;
  int m_mask;
};

class NoteFilter : public AbstractFilter
{
public:
  explicit NoteFilter(Log& log) : m_log(log) {}
  void Attach(ImageWindow* w) override { AbstractFilter::Attach(w); }
  void Detach() override { AbstractFilter::Detach(); }
  void SetNavigator(Navigator* n) override { AbstractFilter::SetNavigator(n); }
  void ClearNavigator() override { AbstractFilter::ClearNavigator(); }
  int UpdateCursor(int) override { return 0; }
  void ViewHook() override {}
  void OnSplitTabChanged(int) override {}
  void OnViewTimer() override { m_log.push_back("filter timer"); }
  void OnImageZoomed(double) override { m_log.push_back("filter zoomed"); }
  void OnViewportMoved(const DPoint&) override { m_log.push_back("filter moved"); }
  void OnViewportSized(const ISize&) override {}
  void OnNavigatorSized(const ISize&) override {}
  void OnKeyPress(int, Qt::KeyboardModifiers, bool, quint8*, qint64) override {}
  void OnKeyRelease(int, Qt::KeyboardModifiers, bool, quint8*, qint64) override {}

private:
  Log& m_log;
};

// Counts the timer events the window receives: the view check's ticks.
class TimerCount : public QObject
{
public:
  bool eventFilter(QObject*, QEvent* e) override
  {
    if (e->type() == QEvent::Timer)
      ++ticks;
    return false;
  }
  int ticks = 0;
};

class ImageWindowView : public testing::Test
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
    window->installEventFilter(&timers);
  }
  void TearDown() override
  {
    window->SetTool(nullptr);
    window->SetFilter(nullptr);
    window->MasterViewport()->DisconnectDataSource(image.get());
    window.reset();
  }
  // Runs the event loop until the pending view check has fired.
  void settle()
  {
    ASSERT_TRUE(HalvaneTest::waitFor([&] { return !window->IsViewCheckPending(); }));
  }

  std::unique_ptr<ImageWindow> window;
  std::unique_ptr<DataStorage::DataPyramid> image;
  TimerCount timers;
};

TEST_F(ImageWindowView, OneViewCheckAfterSeveralChangesAndNoneWithoutChange)
{
  Log log;
  NoteFilter filter(log);
  NoteTool tool(log, 1), blind(log, 0);
  window->SetFilter(&filter);
  window->SetTool(&blind);
  settle();
  QSignalSpy deferred(window.get(), &ImageWindow::DefferedUpdate);
  log.clear();

  window->SetImageZoom(2.0);
  window->SetImagePivot(DPoint{250, 120});
  // A tool serving no viewport hears nothing of the view.
  EXPECT_EQ(log, (Log{"filter zoomed", "filter moved"}));
  settle();
  EXPECT_EQ(deferred.count(), 1);

  window->SetTool(&tool);
  log.clear();
  // Same viewport, scale and visible rectangle: the check sends nothing.
  const int ticks = timers.ticks;
  window->StartViewCheck(false);
  settle();
  EXPECT_GT(timers.ticks, ticks);
  EXPECT_EQ(deferred.count(), 1);
  EXPECT_TRUE(log.empty());

  window->SetImagePivot(DPoint{251, 120});
  settle();
  EXPECT_EQ(deferred.count(), 2);
  EXPECT_EQ(log, (Log{"tool moved", "filter moved", "tool timer", "filter timer"}));
  window->SetFilter(nullptr);
}

TEST_F(ImageWindowView, ScrollBarsFollowTheView)
{
  QScrollBar* h = window->Layout()->HorzScroll();
  QScrollBar* v = window->Layout()->VertScroll();
  EXPECT_EQ(h->objectName(), QStringLiteral("HorzScroll"));

  // Smaller than the view: both ranges collapse to 0.
  window->SetImageZoom(0.25);
  EXPECT_EQ(h->minimum(), 0);
  EXPECT_EQ(h->maximum(), 0);
  EXPECT_EQ(v->maximum(), 0);
  // An unclamped tiny zoom still steps by 1.
  window->SetImageZoom(0.004);
  EXPECT_EQ(h->singleStep(), 1);

  window->SetImagePivotZoom(DPoint{0, 0}, 2.0);
  const ISize view = window->MasterViewport()->ViewportSize();
  EXPECT_EQ(h->maximum(), 80000 - 100 * view.width);
  EXPECT_EQ(h->pageStep(), 100 * view.width);
  EXPECT_EQ(h->singleStep(), 200);
  EXPECT_EQ(h->value(), 0);
  settle();

  // Moving the slider pans; its release asks for a view check.
  h->setSliderDown(true);
  h->setValue(10000);
  EXPECT_NEAR(window->Pivot().x, (100 + view.width / 2.0) / 2, 0.5);
  settle();
  h->setSliderDown(false);
  EXPECT_TRUE(window->IsViewCheckPending());
  settle();
  window->SetImagePivot(DPoint{400, 0});
  EXPECT_EQ(h->value(), h->maximum());
}

TEST_F(ImageWindowView, TheProgressWindowHidesAndShowsWithTheWindow)
{
  QWidget progress;
  window->ShowProgress(&progress, 0);
  EXPECT_EQ(progress.windowFlags(), Qt::Tool | Qt::FramelessWindowHint);
  ASSERT_TRUE(HalvaneTest::waitFor([&] { return progress.isVisible(); }));
  // A strip over the top of the view widget.
  EXPECT_EQ(progress.geometry().topLeft(), window->ViewWidget()->mapToGlobal(QPoint(0, 0)));
  EXPECT_EQ(progress.width(), window->ViewWidget()->width());
  EXPECT_GE(progress.height(), 24);

  window->hide();
  EXPECT_TRUE(progress.isHidden());
  window->show();
  EXPECT_TRUE(progress.isVisible());

  // A widget placed in another widget's layout is refused.
  QWidget holder;
  auto* row = new QHBoxLayout(&holder);
  auto* inLayout = new QWidget;
  row->addWidget(inLayout);
  window->ShowProgress(inLayout, 0);
  EXPECT_EQ(window->ProgressWidget(), nullptr);
  EXPECT_TRUE(progress.isHidden());
}

TEST_F(ImageWindowView, AMouseContextMenuIsSwallowed)
{
  QSignalSpy requested(window.get(), &QWidget::customContextMenuRequested);
  QContextMenuEvent mouse(QContextMenuEvent::Mouse, QPoint(5, 5));
  mouse.accept();
  EXPECT_TRUE(QCoreApplication::sendEvent(window.get(), &mouse));
  EXPECT_FALSE(mouse.isAccepted());
  EXPECT_EQ(requested.count(), 0);

  window->setContextMenuPolicy(Qt::CustomContextMenu);
  QContextMenuEvent asked(QContextMenuEvent::Mouse, QPoint(5, 5));
  QCoreApplication::sendEvent(window.get(), &asked);
  EXPECT_EQ(requested.count(), 1);
}

} // namespace

}  // namespace file_ImageWindowViewTest
