// The plug-in window's commands, offscreen: stroke undo and redo through the
// filter's history, the view toggles, zoom, the title, the application-wide
// event filter, the busy state, options, About, the news pop-up and stop.

#include "PluginWindowFixture.h"

#include "datastorage/PixelPlane.h"
#include "dataview/ImageWindow.h"
#include "document/snapshot/DocumentData.h"
#include "document/jobs/EvalProgressBar.h"
#include "document/workspace/NewDocumentSnapshots.h"
#include "filters/halvane/controller/Halvane.h"
#include "gui/DockPanel.h"
#include "gui/DockPanelGroup.h"
#include "gui/PopupDialog.h"
#include "gui/RollupBar.h"
#include "gui/ToolPalette.h"
#include "plugin/PluginUI.h"
#include "style/ExtendedPalette.h"
#include "plugin/THalvaneActionSet.h"
#include "worker/ProductInfo.h"

#include <QAbstractItemView>
#include <QAbstractSlider>
#include <QAbstractSpinBox>
#include <QAction>
#include <QComboBox>
#include <QFrame>
#include <QImage>
#include <QLineEdit>
#include <QMouseEvent>
#include <QSignalSpy>
#include <QStatusTipEvent>
#include <QTextEdit>
#include <QThread>
#include <QToolButton>

#include <atomic>
#include <memory>

namespace file_WindowCommandsTest {

using Orbel::Document::Filters::Halvane;
using Orbel::Document::Filters::ToolJob;
using PluginTest::answerDialogAfter;
using PluginTest::FakeHostImage;

namespace {

namespace DS = Orbel::DataStorage;

// The filter with passes of known effect: the scene graph stand-in is a
// source of the host image's size, a pen job paints one pixel, and a render
// pass can be held until released (or cancelled).
class ProbeHalvane : public Halvane
{
public:
  std::atomic<bool> holdRender{false};
  std::atomic<bool> rendering{false};
  std::atomic<int> renderPasses{0};

  void setCurrentTool(int id) { currentToolId = id; }
  void postPen(int phase, double x)
  {
    ToolJob job;
    job.toolKind = kStarDustTool;
    job.taskKind = phase;
    job.x = x;
    job.y = 1;
    job.strokeNumber = 1;
    job.size = 2;
    jobMode.store(eTaskPen);
    SetEnabled(true);
    PostJob(&job);
  }

protected:
  DS::DataPyramid* ValidateSceneResult(Orbel::Document::WorkSpace& ws) override
  {
    DS::DataPyramid* result = Halvane::ValidateSceneResult(ws);
    return result->levelCount() > 0 ? result : &source;
  }
  bool RunRenderPass(int flags, DS::DataPyramid::Level* level, DS::ProgressData& record) override
  {
    ++renderPasses;
    rendering.store(true);
    while (holdRender.load() && !record.isCancelled())
      QThread::msleep(1);
    rendering.store(false);
    return Halvane::RunRenderPass(flags, level, record);
  }
  void StampBrushDab(const ToolJob& job) override { paint(int(job.x)); }
  void StrokeSegment(const ToolJob&, const ToolJob& to) override { paint(int(to.x)); }
  void RenderAfterStroke(const ToolJob&, bool) override {}

private:
  DS::DataPyramid source{DS::PixelPlane(DS::ChannelSets::RGBA, DS::ElementTypes::UInt8, QSize(40, 30))};

  void paint(int x)
  {
    const Orbel::RectList::Rect rect(x, 0, x + 1, 1);
    const float red[4] = {1.0f, 0.0f, 0.0f, 1.0f};
    fields.resultPlane.fill(rect, red, fields.resultPlane.pixelFormat());
    dirtyRegion.add(rect);
  }
};

class WindowCommands : public PluginTest::WindowFixture
{
protected:
  // A window on the probe filter, attached.
  std::unique_ptr<PluginUI> attachedProbeWindow()
  {
    const auto previous = PluginUIDetail::replaceFilterFactory([] { return new ProbeHalvane; });
    auto w = std::make_unique<PluginUI>(nullptr, &result);
    PluginUIDetail::replaceFilterFactory(previous);
    w->initSetFilter();
    settle(*w);
    return w;
  }
  // Until the recalculations the attachment started (the view check's
  // among them, 30 ms later) are over: a test's own jobs then run alone.
  static void settle(PluginUI& w)
  {
    HalvaneTest::waitFor([] { return false; }, 150);
    EXPECT_TRUE(HalvaneTest::waitFor([&] { return !w.filter()->IsBusy(); }));
  }
  // Shown, so that its view has a size; the first show attaches the filter.
  static void showWindow(PluginUI& w)
  {
    w.resize(900, 600);
    w.show();
    EXPECT_TRUE(HalvaneTest::waitFor([&] { return w.workSpace().Filter() == w.filter() && !w.filter()->IsBusy(); }));
  }
  static ProbeHalvane* probe(PluginUI& w) { return static_cast<ProbeHalvane*>(w.filter().get()); }

  // Opens a one-layer document of the format under the name.
  static void openDocument(PluginUI& w, DS::ChannelSet channels, DS::ElementType type, QSize size,
                           const QString& name)
  {
    auto plane = Orbel::make_ptr<DS::PixelPlane>(channels, type, size);
    Orbel::Document::snapshots_t snapshots;
    QImage thumbnail(4, 4, QImage::Format_ARGB32);
    Orbel::Document::NewDocumentSnapshots(snapshots, 1, plane, thumbnail, -1);
    w.workSpace().Open(snapshots, name, true);
  }
};

QToolButton* buttonOf(QAction* action, QWidget* parent)
{
  auto* button = new QToolButton(parent);
  if (action)
    button->setDefaultAction(action);
  return button;
}

} // namespace

// A stroke lands in the filter's history; the undo and redo buttons step it
// and follow what is left to undo or redo.
TEST_F(WindowCommands, UndoAndRedoStepTheStrokeHistory)
{
  auto w = attachedProbeWindow();
  ProbeHalvane* f = probe(*w);
  f->setCurrentTool(Halvane::kStarDustTool);
  w->checkUndoRedo();
  EXPECT_FALSE(w->btnUndo->isEnabled());
  EXPECT_FALSE(w->btnRedo->isEnabled());

  f->postPen(1, 2);
  f->postPen(2, 5);
  f->postPen(3, 5);
  ASSERT_TRUE(HalvaneTest::waitFor([&] { return f->DustHistory().Count() == 2 && !f->IsBusy(); }));
  EXPECT_TRUE(w->btnUndo->isEnabled()) << "the stroke's end refreshes the buttons";
  EXPECT_FALSE(w->btnRedo->isEnabled());

  w->btnUndo->click();
  EXPECT_EQ(f->DustHistory().Index(), 0);
  EXPECT_FALSE(w->btnUndo->isEnabled());
  EXPECT_TRUE(w->btnRedo->isEnabled());
  w->btnUndo->click(); // nothing left to undo: the buttons stay
  EXPECT_EQ(f->DustHistory().Index(), 0);
  EXPECT_TRUE(w->btnRedo->isEnabled());

  w->btnRedo->click();
  EXPECT_EQ(f->DustHistory().Index(), 1);
  EXPECT_TRUE(w->btnUndo->isEnabled());
  EXPECT_FALSE(w->btnRedo->isEnabled());
  EXPECT_TRUE(w->frameUndoRedo->isEnabled());
  ASSERT_TRUE(HalvaneTest::waitFor([&] { return !f->IsBusy(); }));
}

// Each toggle sends its view option; the mask follows the filter's notice
// without sending one back.
TEST_F(WindowCommands, TogglesSetTheirViewOptions)
{
  PluginUI w(nullptr, &result);
  struct Row
  {
    QToolButton* button;
    int option;
  };
  for (const Row& row : {Row{w.btnShowBack, 7}, Row{w.btnShowEfft, 8}, Row{w.btnShowMask, 6}}) {
    SCOPED_TRACE(row.option);
    for (int i = 0; i < 2; ++i) {
      row.button->click();
      EXPECT_EQ(w.filter()->GetViewOption(row.option).toBool(), row.button->isChecked());
    }
  }
  const bool shown = w.filter()->GetViewOption(6).toBool();
  emit w.filter()->showMaskChanged(!shown);
  EXPECT_EQ(w.btnShowMask->isChecked(), !shown);
  EXPECT_EQ(w.filter()->GetViewOption(6).toBool(), shown);
}

// A toggle while the work thread computes waits for it with the undo/redo
// frame disabled, then takes effect.
TEST_F(WindowCommands, ATogglePressedWhileBusyWaitsForTheWorkThread)
{
  auto w = attachedProbeWindow();
  ProbeHalvane* f = probe(*w);
  f->holdRender.store(true);
  f->OnCalcResult();
  ASSERT_TRUE(HalvaneTest::waitFor([&] { return f->rendering.load(); }));

  bool frameEnabledMeanwhile = true;
  QTimer::singleShot(20, [&] {
    frameEnabledMeanwhile = w->frameUndoRedo->isEnabled();
    f->holdRender.store(false);
  });
  const bool before = w->btnShowEfft->isChecked();
  w->btnShowEfft->click();
  EXPECT_FALSE(frameEnabledMeanwhile);
  EXPECT_TRUE(w->frameUndoRedo->isEnabled());
  EXPECT_EQ(w->filter()->GetViewOption(8).toBool(), !before);
  ASSERT_TRUE(HalvaneTest::waitFor([&] { return !f->IsBusy(); }));
}

// A render queued by a toggle (or an undo) just before the edit is cancelled
// runs once the edit's transaction is over, from the cancel's own event
// processing: its result is not written into the document (it used to stop
// the process).
TEST_F(WindowCommands, ARenderQueuedAsTheEditIsCancelledLeavesTheDocumentAlone)
{
  auto w = attachedProbeWindow();
  ProbeHalvane* f = probe(*w);
  w->btnShowEfft->click();
  ASSERT_FALSE(f->IsBusy()) << "the render waits for the event loop";
  const int passes = f->renderPasses.load();

  f->OnExitCanceled();
  ASSERT_FALSE(w->workSpace().History().InTransaction());
  const auto* document = w->workSpace().Document().get();
  ASSERT_TRUE(HalvaneTest::waitFor([&] { return f->renderPasses.load() > passes && !f->IsBusy(); }));
  EXPECT_EQ(w->workSpace().Document().get(), document);
}

// Apply and Cancel disable the panels before they wait for the work thread:
// an edit made meanwhile would be lost.
TEST_F(WindowCommands, ApplyAndCancelDisableThePanelsWhileTheyWait)
{
  for (const bool accept : {true, false}) {
    SCOPED_TRACE(accept ? "apply" : "cancel");
    auto w = attachedProbeWindow();
    ProbeHalvane* f = probe(*w);
    std::vector<QWidget*> panels;
    std::vector<std::pair<const char*, const char*>> titles;
    ASSERT_TRUE(f->GetPanels(panels, titles));
    const auto editableCount = [&] {
      int count = 0;
      for (QWidget* panel : panels)
        for (QWidget* widget : panel->findChildren<QWidget*>())
          if (widget->isEnabled() && (qobject_cast<QAbstractButton*>(widget) || qobject_cast<QAbstractSlider*>(widget) ||
                                      qobject_cast<QAbstractSpinBox*>(widget) || qobject_cast<QComboBox*>(widget) ||
                                      qobject_cast<QLineEdit*>(widget) || qobject_cast<QAbstractItemView*>(widget)))
            ++count;
      return count;
    };
    ASSERT_GT(editableCount(), 20);

    int editableMeanwhile = -1;
    if (accept) {
      // Apply waits for its final render: look at the panels meanwhile.
      f->holdRender.store(true);
      QTimer::singleShot(20, [&] {
        editableMeanwhile = editableCount();
        f->holdRender.store(false);
      });
      f->OnExitAccepted();
    } else {
      f->OnExitCanceled();
      editableMeanwhile = editableCount();
    }
    EXPECT_EQ(editableMeanwhile, 0);
    ASSERT_TRUE(HalvaneTest::waitFor([&] { return !f->IsBusy(); }));
  }
}

// Zoom in and out walk the zoom steps; the double-clicks on the hand and
// zoom tools' buttons fit and reset, other buttons pass the click on.
TEST_F(WindowCommands, ZoomStepsAndToolButtonDoubleClicks)
{
  PluginUI w(nullptr, &result);
  showWindow(w);
  w.mainView->Reset();
  ASSERT_DOUBLE_EQ(w.mainView->Zoom(), 1.0);
  w.zoomIn();
  EXPECT_DOUBLE_EQ(w.mainView->Zoom(), 1.25);
  w.zoomOut();
  w.zoomOut();
  EXPECT_DOUBLE_EQ(w.mainView->Zoom(), 0.66);

  struct Row
  {
    const char* name;
    QObject* watched;
    bool consumed;
  };
  QWidget holder;
  const Row rows[] = {
      {"hand tool", buttonOf(w.filter()->GetAction(Halvane::kHandTool), &holder), true},
      {"zoom tool", buttonOf(w.filter()->GetAction(Halvane::kZoomTool), &holder), true},
      {"another tool", buttonOf(w.filter()->GetAction(Halvane::kLightsTool), &holder), false},
      {"no action", buttonOf(nullptr, &holder), false},
      {"not a tool button", new QFrame(&holder), false},
  };
  QObject* filter = &w;
  for (const Row& row : rows) {
    SCOPED_TRACE(row.name);
    w.mainView->SetImageZoom(0.5, false);
    QMouseEvent click(QEvent::MouseButtonDblClick, QPointF(1, 1), Qt::LeftButton, Qt::LeftButton, Qt::NoModifier);
    EXPECT_EQ(filter->eventFilter(row.watched, &click), row.consumed);
    QCoreApplication::processEvents();
    // The image is smaller than the view: fitting shows it at 100 % too.
    EXPECT_DOUBLE_EQ(w.mainView->Zoom(), row.consumed ? 1.0 : 0.5);
  }
}

// The initial zoom: "InitZoom" true is 100 %; false fits a large image and
// never enlarges a small one.
TEST_F(WindowCommands, InitialZoomFitsOnlyALargeImage)
{
  struct Row
  {
    const char* name;
    int width;
    bool initZoom;
    bool fitted;
  };
  for (const Row& row : {Row{"small, fit", 40, false, false}, Row{"large, fit", 3000, false, true},
                         Row{"large, 100 %", 3000, true, false}}) {
    SCOPED_TRACE(row.name);
    FakeHostImage image(row.width, 30);
    setSetting("InitZoom", row.initZoom);
    PluginUI w(nullptr, &result);
    showWindow(w);
    w.mainView->SetImageZoom(2.0, false);
    w.zoomInit();
    if (row.fitted)
      EXPECT_LT(w.mainView->Zoom(), 1.0);
    else
      EXPECT_DOUBLE_EQ(w.mainView->Zoom(), 1.0);
    EXPECT_TRUE(w.mainView->IsViewCheckPending());
  }
}

TEST_F(WindowCommands, TitleNamesTheDocumentItsModelDepthAndSize)
{
  PluginUI w(nullptr, &result);
  const QString product = QStringLiteral("%1 %2 v.%3").arg(Orbel::makerName(), Orbel::productName(),
                                                           Orbel::productVersion());
  struct Row
  {
    const char* name;
    DS::ChannelSet channels;
    DS::ElementType type;
    const char* suffix;
  };
  const Row rows[] = {
      {"photo.png", DS::ChannelSets::RGBA, DS::ElementTypes::UInt8, " - photo.png (RGB/8, 7x5)"},
      {"scan", DS::ChannelSets::LabModel, DS::ElementTypes::UInt16, " - scan (Lab/16, 7x5)"},
      {"g", DS::ChannelSets::GrayModel, DS::ElementTypes::Float32, " - g (Gray/32, 7x5)"},
      {"c", DS::ChannelSets::CMYKModel, DS::ElementTypes::UInt8, " - c (CMYK/8, 7x5)"},
      {"r+gray", DS::ChannelSet(0x6 | 0x2000), DS::ElementTypes::UInt8, " - r+gray (Unknown/8, 7x5)"},
      // Placeholders in the name stay as they are.
      {"a%5%8b", DS::ChannelSets::RGBA, DS::ElementTypes::UInt8, " - a%5%8b (RGB/8, 7x5)"},
  };
  for (const Row& row : rows) {
    SCOPED_TRACE(row.name);
    openDocument(w, row.channels, row.type, QSize(7, 5), QString::fromUtf8(row.name));
    w.updateTitle();
    EXPECT_EQ(w.windowTitle(), product + QString::fromUtf8(row.suffix));
  }
  Orbel::Document::snapshots_t none;
  w.workSpace().Open(none, QString(), true);
  w.updateTitle();
  EXPECT_EQ(w.windowTitle(), product);
}

// Status tips go to the Hints panel as HTML with the dark colour made the
// panel's text colour; an empty one is swallowed too and changes nothing; other events
// pass.
TEST_F(WindowCommands, StatusTipsGoToTheHints)
{
  PluginUI w(nullptr, &result);
  QToolButton button;
  QStatusTipEvent tip(QStringLiteral("<b>Tip</b><FONT COLOR=\"#18115A\">x</FONT><font color=\"#18115A\">y</font>"));
  EXPECT_TRUE(QCoreApplication::sendEvent(&button, &tip));
  const QString html = w.PLtextInfo->toHtml();
  EXPECT_TRUE(html.contains("Tip"));
  const QString panelText = Orbel::Style::extendedColor(40, Qt::white).name();
  EXPECT_TRUE(html.contains(panelText)) << "the upper-case colour became the panel's text colour";
  EXPECT_TRUE(html.contains("#18115a")) << "the lower-case one stays";

  QStatusTipEvent empty{QString()};
  EXPECT_TRUE(QCoreApplication::sendEvent(&button, &empty));
  EXPECT_EQ(w.PLtextInfo->toHtml(), html);

  QObject* filter = &w;
  QEvent other(QEvent::Enter);
  EXPECT_FALSE(filter->eventFilter(&button, &other));
}

// Busy bit 3 of the work space locks what starts work and releases it when
// it clears; other busy states and repeated bits change nothing.
TEST_F(WindowCommands, BusyStateLocksAndReleasesTheControls)
{
  PluginUI w(nullptr, &result);
  w.initSetFilter();
  ASSERT_TRUE(HalvaneTest::waitFor([&] { return !w.filter()->IsBusy(); }));
  ASSERT_FALSE(w.filterPanels().empty());
  Orbel::Document::WorkSpace& ws = w.workSpace();
  const int hover = w.mainView->HoverCounter(false);
  const auto locked = [&](bool expected) {
    EXPECT_EQ(w.serviceTopPanel->isEnabled(), !expected);
    EXPECT_EQ(w.toolPalette()->isEnabled(), !expected);
    EXPECT_EQ(w.parametersPanel()->widget()->isEnabled(), !expected);
    for (Orbel::GUI::DockPanel* panel : w.filterPanels())
      EXPECT_EQ(panel->widget()->isEnabled(), !expected) << panel->idString().constData();
    EXPECT_EQ(w.actionSet()->lockMode(), expected ? 1 : 0);
    EXPECT_EQ(w.mainView->HoverCounter(false), hover - (expected ? 1 : 0));
    EXPECT_TRUE(w.navigatorPanel()->widget()->isEnabled());
    EXPECT_TRUE(w.PLtextInfo->isEnabled());
  };

  ws.SetBusyState(true, 6); // a render pass: no lock
  locked(false);
  ws.SetBusyState(true, 10);
  locked(true);
  ws.SetBusyState(true, 8); // the bit is already set
  locked(true);
  ws.SetBusyState(false, 8);
  ws.SetBusyState(false, 10);
  locked(false);
  ws.SetBusyState(false, 6);
  locked(false);

  // The palette serves only this window's attached filter.
  ws.SetFilter(Orbel::Document::WorkSpaceFilter::ptr_t());
  w.applyBusyState(true);
  EXPECT_FALSE(w.toolPalette()->isEnabled());
  EXPECT_TRUE(w.serviceTopPanel->isEnabled());
}

// An accepted options dialog that changed only the interface scale
// restyles the window and leaves the top roll-up alone; one that changed
// nothing does neither.
TEST_F(WindowCommands, OptionsRestyleOnlyOnAChange)
{
  PluginUI w(nullptr, &result);
  struct Row
  {
    const char* name;
    double scale;
    bool restyled;
  };
  for (const Row& row : {Row{"unchanged", 0.0, false}, Row{"scale", 1.25, true}}) {
    SCOPED_TRACE(row.name);
    setSetting("UIScale", 0.0);
    w.click_me_off->hide(); // the restyling shows it
    answerDialogAfter(QDialog::Accepted, [&] { setSetting("UIScale", row.scale); });
    w.showOption();
    EXPECT_EQ(!w.click_me_off->isHidden(), row.restyled);
    EXPECT_FALSE(w.topRollup->isRollupEnabled());
  }
}

// The About box leaves the window filtering the application's events
// afterwards; without a display its text goes to standard error.
TEST_F(WindowCommands, AboutKeepsTheEventFilter)
{
  PluginUI w(nullptr, &result);
  testing::internal::CaptureStderr();
  w.showAbout();
  const std::string err = testing::internal::GetCapturedStderr();
  EXPECT_NE(err.find("About: "), std::string::npos) << err;
  QToolButton button;
  QStatusTipEvent tip(QStringLiteral("after About"));
  EXPECT_TRUE(QCoreApplication::sendEvent(&button, &tip));
  EXPECT_TRUE(w.PLtextInfo->toPlainText().contains("after About"));
}

// The news list hangs from the window's right edge below the top bar; a
// press while its deferred close runs does nothing, the next one opens it.
TEST_F(WindowCommands, NewsPopupHangsBelowTheTopBar)
{
  PluginUI w(nullptr, &result);
  showWindow(w);
  Orbel::GUI::PopupDialog* popup = w.newsPopup();
  w.onNotificationsPressed();
  ASSERT_TRUE(popup->isVisible());
  const int y = w.serviceTopPanel->frameGeometry().bottom();
  const QRect r = w.contentsRect();
  const int width = std::min(r.width(), 300);
  EXPECT_EQ(popup->size(), QSize(width, r.height() - y));
  EXPECT_EQ(popup->pos(), w.mapToGlobal(QPoint(r.width() - width, y)));

  // The press on the news button takes the activation from the list.
  QApplication::setActiveWindow(&w);
  QEvent deactivate(QEvent::WindowDeactivate);
  QCoreApplication::sendEvent(popup, &deactivate);
  ASSERT_FALSE(popup->isCloseTimerIdle());
  const QPoint moved = popup->pos() + QPoint(-7, 3);
  popup->move(moved);
  w.onNotificationsPressed();
  EXPECT_EQ(popup->pos(), moved);
  ASSERT_TRUE(HalvaneTest::waitFor([&] { return !popup->isVisible(); }));
  w.onNotificationsPressed();
  EXPECT_TRUE(popup->isVisible());
  EXPECT_EQ(popup->size(), QSize(width, r.height() - y));
}

// Stop presses the progress bar's button: cancel or commit by its mode.
TEST_F(WindowCommands, StopPressesTheProgressButton)
{
  PluginUI w(nullptr, &result);
  w.OnStopActionTriggered(false); // no progress bar: nothing
  auto* bar = new Orbel::Document::EvalProgressBar(nullptr, w.mainView);
  w.mainView->ShowProgress(bar, 100000);
  QSignalSpy canceled(bar, &Orbel::Document::EvalProgressBar::Canceled);
  QSignalSpy committed(bar, &Orbel::Document::EvalProgressBar::Commited);
  bar->SetButtonMode(1);
  w.OnStopActionTriggered(true);
  EXPECT_EQ(canceled.size(), 1);
  bar->SetButtonMode(2);
  w.OnStopActionTriggered(true);
  EXPECT_EQ(committed.size(), 1);
  w.mainView->ShowProgress(nullptr, 0);
  delete bar;
}

}  // namespace file_WindowCommandsTest
