// The work-thread filter base: its applicability texts, the work thread it
// starts and stops with the work space, the progress bar it keeps while a
// view is attached, cancelling by disabling, reports reaching the GUI
// thread in order, the deferred timer, retranslation and the panels it
// disposes of.

#include "filters/halvane/window/TestApplication.h"
#include "support/WaitFor.h"

#include "datastorage/ChannelSet.h"
#include "datastorage/PixelPlane.h"
#include "dataview/ImageWindow.h"
#include "document/snapshot/DocumentData.h"
#include "document/jobs/EvalProgressBar.h"
#include "document/snapshot/Layer.h"
#include "document/snapshot/MetaData.h"
#include "document/layers/RasterLayer.h"
#include "document/workspace/WorkSpace.h"
#include "document/scenegraph/cSceneGraph.h"
#include "filters/halvane/controller/ThreadFilterUI.h"
#include "worker/OrbelApplication.h"

#include <gtest/gtest.h>

#include <QCoreApplication>
#include <QPushButton>
#include <QSettings>
#include <QThread>
#include <QTranslator>

#include <atomic>
#include <deque>
#include <mutex>
#include <ostream>
#include <vector>

namespace file_ThreadFilterUITest {

using namespace Orbel;
using namespace Orbel::Document;
using Orbel::Document::Filters::ThreadFilterUI;

namespace {

// Translates every text as "context|text".
class MarkingTranslator : public QTranslator
{
public:
  QString translate(const char* context, const char* source, const char*, int) const override
  {
    if (!source || !*source)
      return QString();
    return QString::fromUtf8(context) + QLatin1Char('|') + QString::fromUtf8(source);
  }
  bool isEmpty() const override { return false; }
};

// A layer of any kind without pixels.
class KindLayer : public Layer
{
public:
  KindLayer(int id, int kind) : kind(kind) { SetId(id); }
  KindLayer(const KindLayer&) = default;
  KindLayer* Clone() const override { return new KindLayer(*this); }
  int KindId() const override { return kind; }
  int Capabilities() const override { return 0; }
  void UpdateBounds(const Rect* = nullptr) override {}

  int kind;
};

Layer::ptr_t raster(int id)
{
  auto layer = make_ptr<RasterLayer>();
  layer->SetId(id);
  layer->SetChannelMask(DataStorage::ChannelSets::RGBA);
  layer->SetPlane(
      make_ptr<DataStorage::PixelPlane>(DataStorage::ChannelSets::RGBA, DataStorage::ElementTypes::UInt8, QSize(8, 8)));
  return layer;
}

LayerGroup::ptr_t group(int id, std::initializer_list<Layer::ptr_t> children)
{
  auto g = make_ptr<LayerGroup>();
  g->SetId(id);
  for (auto it = std::rbegin(children); it != std::rend(children); ++it)
    g->InsertChild(*it, 0, 0);
  return g;
}

// Ids of the test document.
enum : int
{
  kRaster = 2,
  kText = 3,
  kHidden = 4,
  kInHiddenGroup = 6,
  kLocked = 7,
  kInLockedGroup = 9,
  kLockedOtherwise = 11,
  kTextLocked = 12,
  kHiddenGroup = 20,
  kLockedGroup = 30,
};

// root { raster 2, text 3, hidden raster 4 locked 0x10, hidden group 20
// { raster 6 }, raster 7 locked 0x10, group 30 locked 0x10 { raster 9 },
// raster 11 locked 0x04, text 12 locked 0x10 }.
DocumentData::ptr_t makeDocument()
{
  auto hidden = raster(kHidden);
  hidden->SetFlags(hidden->Flags() & ~LayerFlags::Visible);
  hidden->SetLocks(0x10);
  auto textLocked = make_ptr<KindLayer>(kTextLocked, 3);
  textLocked->SetLocks(0x10);
  auto hiddenGroup = group(kHiddenGroup, {raster(kInHiddenGroup)});
  hiddenGroup->SetFlags(hiddenGroup->Flags() & ~LayerFlags::Visible);
  auto locked = raster(kLocked);
  locked->SetLocks(0x10);
  auto lockedGroup = group(kLockedGroup, {raster(kInLockedGroup)});
  lockedGroup->SetLocks(0x10);
  auto lockedOtherwise = raster(kLockedOtherwise);
  lockedOtherwise->SetLocks(0x04);

  auto doc = make_ptr<DocumentData>();
  doc->SetSize(16, 16);
  doc->SetMetaData(make_ptr<MetaData>());
  doc->RootSlot() = group(0, {raster(kRaster), make_ptr<KindLayer>(kText, 3), hidden, hiddenGroup, locked,
                              lockedGroup, lockedOtherwise, textLocked});
  return doc;
}

void openDocument(WorkSpace& ws)
{
  snapshots_t list;
  list.entries.push_back({makeDocument(), QString()});
  ws.Open(list, QString(), true);
}

// Jobs are ints. RunJobs reports -1 with the job, then -2 with the job x 10,
// or, for kWaitsForCancel, waits for the cancel flag and reports -3. The data
// is an atomic member (see payload).
constexpr int kWaitsForCancel = 99;

struct Report
{
  int code;
  int value;
  bool onGuiThread;
  friend bool operator==(const Report& a, const Report& b)
  {
    return a.code == b.code && a.value == b.value && a.onGuiThread == b.onGuiThread;
  }
  friend void PrintTo(const Report& r, std::ostream* os)
  {
    *os << "{" << r.code << ", " << r.value << (r.onGuiThread ? ", gui}" : ", other}");
  }
};

class ProbeFilter : public ThreadFilterUI
{
  Q_OBJECT

public:
  explicit ProbeFilter(int kind = 1) : ThreadFilterUI(kind) {}
  ~ProbeFilter() override { StopThread(); }

  void post(int job) { PostJob(&job); }

  // GUI thread only: written by the slot.
  std::vector<Report> reports;
  int deferredCalls = 0;
  // Set by the work thread.
  std::atomic<bool> waiting{false};
  std::atomic<bool> sawCancel{false};
  std::atomic<QThread*> runner{nullptr};

  int timerId() const { return deferredTimerId; }
  void setPanels(QWidget* panel, QWidget* palette)
  {
    mainPanel = panel;
    toolPalette = palette;
  }

protected:
  void PutJob(const void* job) override { queue.push_back(*static_cast<const int*>(job)); }
  bool FetchJobs() override
  {
    if (queue.empty())
      return false;
    current = queue.front();
    queue.pop_front();
    return true;
  }
  void RunJobs() override
  {
    runner.store(QThread::currentThread());
    payload.store(current);
    EmitSignalToGUI(-1, &payload);
    if (current == kWaitsForCancel) {
      waiting.store(true);
      while (!progress.isCancelled())
        QThread::yieldCurrentThread();
      sawCancel.store(true);
      EmitSignalToGUI(-3, &payload);
      return;
    }
    payload.store(current * 10);
    EmitSignalToGUI(-2, &payload);
  }
  void SignalFromWorkThread(int code, const void* data) override
  {
    reports.push_back({code, static_cast<const std::atomic<int>*>(data)->load(),
                       QThread::currentThread() == QCoreApplication::instance()->thread()});
  }
  void OnDeferredTimer() override { ++deferredCalls; }

private:
  // Under the thread's mutex (PutJob, FetchJobs); current on the work thread.
  std::deque<int> queue;
  int current = 0;
  // A member, not the work thread's stack: the hand-over through Qt's
  // blocking queued call is invisible to the thread sanitizer, which would
  // take the stack's reuse after the delivery for a race.
  std::atomic<int> payload{0};
};

class ThreadFilterBase : public testing::Test
{
protected:
  static void SetUpTestSuite() { HalvaneTest::ensureWorkerApplication(); }
};

// Applicability ----------------------------------------------------------------

struct ApplicableRow
{
  const char* name;
  int requiredKind;
  QList<int> selected;
  quint32 workingChannels; // 0: leave the scene graph's own
  QString reason;          // as "context|text"; empty: applicable
};

void PrintTo(const ApplicableRow& row, std::ostream* os)
{
  *os << row.name;
}

class Applicability : public ThreadFilterBase, public testing::WithParamInterface<ApplicableRow>
{
};

TEST_P(Applicability, NamesTheFirstReasonInContext)
{
  const ApplicableRow& row = GetParam();
  MarkingTranslator translator;
  ASSERT_TRUE(QCoreApplication::installTranslator(&translator));
  const WorkSpaceFilter::ptr_t filter(new ProbeFilter(row.requiredKind));
  WorkSpace ws(3, true);
  openDocument(ws);
  ws.View().selection.selectedIds = row.selected;
  if (row.workingChannels)
    ws.SceneGraph()->workingChannels = DataStorage::ChannelSet(row.workingChannels);
  EXPECT_EQ(filter->WhyNotApplicable(&ws), row.reason);
  QCoreApplication::removeTranslator(&translator);
}

const QString kNone = QStringLiteral("DocumentFilters|No layer selected");
const QString kMore = QStringLiteral("DocumentFilters|More than one layer selected");
const QString kKind = QStringLiteral("DocumentFilters|Layer data has non-raster type");
const QString kHiddenText = QStringLiteral("DocumentFilters|Layer inaccessible");
const QString kLockedText = QStringLiteral("DocumentFilters|All layer data locked");

INSTANTIATE_TEST_SUITE_P(
    Rows, Applicability,
    testing::Values(ApplicableRow{"OneRasterLayer", 1, {kRaster}, 0, QString()},
                    ApplicableRow{"NoneSelected", 1, {}, 0, kNone},
                    ApplicableRow{"TwoSelected", 1, {kRaster, kText}, 0, kMore},
                    ApplicableRow{"TheRootAloneCountsAsMore", 1, {0}, 0, kMore},
                    ApplicableRow{"TextLayer", 1, {kText}, 0, kKind},
                    ApplicableRow{"TextLayerWhileColourAndMaskAreWorked", 1, {kText}, 0x4004, kKind},
                    ApplicableRow{"TextLayerWhileOnlyTheMaskIsWorked", 1, {kText}, 0x4000, QString()},
                    ApplicableRow{"TextLayerWhileOnlyAlphaIsWorked", 1, {kText}, 0x2000, QString()},
                    ApplicableRow{"TextLayerWhileOneColourChannelIsWorked", 1, {kText}, 0x4, kKind},
                    ApplicableRow{"AnyKindTakesText", ThreadFilterUI::kAnyLayerKind, {kText}, 0, QString()},
                    ApplicableRow{"MissingLayer", 1, {55}, 0, kKind},
                    ApplicableRow{"MissingLayerAnyKind", ThreadFilterUI::kAnyLayerKind, {55}, 0, kHiddenText},
                    ApplicableRow{"HiddenLayer", 1, {kHidden}, 0, kHiddenText},
                    ApplicableRow{"InsideAHiddenGroup", 1, {kInHiddenGroup}, 0, kHiddenText},
                    ApplicableRow{"HiddenDecidesBeforeLocks", 1, {kHidden}, 0, kHiddenText},
                    ApplicableRow{"LockedLayer", 1, {kLocked}, 0, kLockedText},
                    ApplicableRow{"InsideALockedGroup", 1, {kInLockedGroup}, 0, kLockedText},
                    ApplicableRow{"OtherLocksDoNotCount", 1, {kLockedOtherwise}, 0, QString()},
                    ApplicableRow{"TextWhileOnlyTheMaskIsWorkedButLocked", 1, {kTextLocked}, 0x4000, kLockedText}),
    [](const testing::TestParamInfo<ApplicableRow>& info) { return info.param.name; });

TEST_F(ThreadFilterBase, TheWorkSpacesOwnReasonsComeFirst)
{
  MarkingTranslator translator;
  ASSERT_TRUE(QCoreApplication::installTranslator(&translator));
  const WorkSpaceFilter::ptr_t filter(new ProbeFilter);
  EXPECT_EQ(filter->WhyNotApplicable(nullptr), "DocumentFilters|Work Space not defined");
  WorkSpace empty(3, true);
  EXPECT_EQ(filter->WhyNotApplicable(&empty), kNone);
  WorkSpace ws(3, true);
  openDocument(ws);
  ws.View().selection.selectedIds = {kRaster, kText};
  ws.BeginTransaction("t", QString(), 0x12);
  EXPECT_EQ(filter->WhyNotApplicable(&ws), "DocumentFilters|Work Space in transaction");
  ws.RollbackTransaction();
  QCoreApplication::removeTranslator(&translator);
}

// The work thread --------------------------------------------------------------

TEST_F(ThreadFilterBase, ConnectingStartsTheThreadDisabledAndLeavingStopsIt)
{
  // The work space lets a filter go through its view.
  DataView::ImageWindow window;
  auto* probe = new ProbeFilter;
  const WorkSpaceFilter::ptr_t filter(probe);
  WorkSpace ws(3, true);
  ws.SetImageWindow(&window);
  EXPECT_EQ(probe->ThreadMutex(), nullptr);

  ws.SetFilter(filter);
  ASSERT_NE(probe->ThreadMutex(), nullptr);
  EXPECT_FALSE(probe->IsEnabled());
  probe->post(1);
  EXPECT_TRUE(probe->reports.empty()); // disabled: the job waits

  probe->SetEnabled(true);
  ASSERT_TRUE(HalvaneTest::waitFor([&] { return probe->reports.size() == 2; }));
  QThread* runner = probe->runner.load();
  ASSERT_NE(runner, nullptr);
  EXPECT_EQ(runner->priority(), QThread::LowPriority);

  ws.SetFilter(WorkSpaceFilter::ptr_t());
  EXPECT_TRUE(runner->isFinished());
  EXPECT_FALSE(probe->IsEnabled());

  // Connecting again restarts the same thread, disabled once more.
  ws.SetFilter(filter);
  EXPECT_TRUE(runner->isRunning());
  EXPECT_FALSE(probe->IsEnabled());
  ws.SetFilter(WorkSpaceFilter::ptr_t());
}

TEST_F(ThreadFilterBase, ReportsReachTheGuiThreadInOrder)
{
  auto* probe = new ProbeFilter;
  const WorkSpaceFilter::ptr_t filter(probe);
  WorkSpace ws(3, true);
  ws.SetFilter(filter);
  for (int job : {1, 2, 3})
    probe->post(job);
  probe->SetEnabled(true);
  ASSERT_TRUE(HalvaneTest::waitFor([&] { return probe->reports.size() == 6; }));
  const std::vector<Report> expected{{-1, 1, true},  {-2, 10, true}, {-1, 2, true},
                                     {-2, 20, true}, {-1, 3, true},  {-2, 30, true}};
  EXPECT_EQ(probe->reports, expected);
  ws.SetFilter(WorkSpaceFilter::ptr_t());
}

TEST_F(ThreadFilterBase, CancelRaisesTheFlagAndWaitsUntilIdle)
{
  DataView::ImageWindow window;
  auto* probe = new ProbeFilter;
  const WorkSpaceFilter::ptr_t filter(probe);
  WorkSpace ws(3, true);
  ws.SetImageWindow(&window);
  ws.SetFilter(filter);
  ASSERT_NE(probe->ProgressBar(), nullptr);

  probe->SetEnabled(true);
  EXPECT_FALSE(probe->progress.isCancelled());
  probe->post(kWaitsForCancel);
  ASSERT_TRUE(HalvaneTest::waitFor([&] { return probe->waiting.load(); }));

  // The bar's Cancel button: its signal reaches CancelEval, which returns
  // only once the calculation has seen the flag and ended.
  probe->ProgressBar()->buttonClick();
  EXPECT_TRUE(probe->sawCancel.load());
  EXPECT_FALSE(probe->IsBusy());
  EXPECT_FALSE(probe->IsEnabled());
  EXPECT_TRUE(probe->progress.isCancelled());
  const std::vector<Report> expected{{-1, kWaitsForCancel, true}, {-3, kWaitsForCancel, true}};
  EXPECT_EQ(probe->reports, expected);

  // Cancelling again changes nothing; enabling lowers the flag and runs jobs.
  probe->CancelEval();
  EXPECT_TRUE(probe->progress.isCancelled());
  probe->SetEnabled(true);
  EXPECT_FALSE(probe->progress.isCancelled());
  probe->post(4);
  ASSERT_TRUE(HalvaneTest::waitFor([&] { return probe->reports.size() == 4; }));
  ws.SetFilter(WorkSpaceFilter::ptr_t());
}

TEST_F(ThreadFilterBase, CancelOnAnIdleEnabledFilterLeavesItDisabledAndCancelled)
{
  auto* probe = new ProbeFilter;
  const WorkSpaceFilter::ptr_t filter(probe);
  WorkSpace ws(3, true);
  ws.SetFilter(filter);
  probe->SetEnabled(true);
  probe->CancelEval();
  EXPECT_FALSE(probe->IsEnabled());
  EXPECT_TRUE(probe->progress.isCancelled());
  probe->SetEnabled(true);
  EXPECT_TRUE(probe->IsEnabled());
  EXPECT_FALSE(probe->progress.isCancelled());
  ws.SetFilter(WorkSpaceFilter::ptr_t());
}

// The progress bar ---------------------------------------------------------------

TEST_F(ThreadFilterBase, TheProgressBarLivesWhileAViewIsAttached)
{
  // A hidden window keeps its progress widget hidden until it is shown.
  DataView::ImageWindow window;
  window.show();
  auto* probe = new ProbeFilter;
  const WorkSpaceFilter::ptr_t filter(probe);
  WorkSpace ws(3, true);

  ws.SetFilter(filter);
  EXPECT_EQ(probe->ProgressBar(), nullptr); // no view yet
  ws.SetImageWindow(&window);
  const QPointer<EvalProgressBar> bar = probe->ProgressBar();
  ASSERT_TRUE(bar);

  // As a calculation shows it.
  window.ShowProgress(bar, 0);
  EXPECT_EQ(window.ProgressWidget(), bar);
  ASSERT_TRUE(HalvaneTest::waitFor([&] { return bar->isVisible(); }));

  ws.SetImageWindow(nullptr);
  EXPECT_EQ(probe->ProgressBar(), nullptr);
  EXPECT_EQ(window.ProgressWidget(), nullptr);
  EXPECT_TRUE(bar->isHidden());
  QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
  EXPECT_FALSE(bar);

  // A new view gets a new bar.
  ws.SetImageWindow(&window);
  EXPECT_NE(probe->ProgressBar(), nullptr);
  ws.SetFilter(WorkSpaceFilter::ptr_t());
  EXPECT_EQ(probe->ProgressBar(), nullptr);
}

TEST_F(ThreadFilterBase, AProgressWidgetDroppedBeforeItsDelayIsNeverShown)
{
  DataView::ImageWindow window;
  window.show();
  QWidget first, second;
  window.ShowProgress(&first, 0);
  EXPECT_TRUE(first.isHidden());
  window.ShowProgress(nullptr, 1000);
  window.ShowProgress(&second, 0);
  ASSERT_TRUE(HalvaneTest::waitFor([&] { return second.isVisible(); }));
  EXPECT_TRUE(first.isHidden());
  EXPECT_EQ(window.ProgressWidget(), &second);

  // The same widget again is no new placement.
  window.ShowProgress(&second, 100000);
  EXPECT_TRUE(second.isVisible());
}

TEST_F(ThreadFilterBase, ALanguageChangeRetranslatesTheBar)
{
  OrbelApplication* app = OrbelApplication::instance();
  if (!app)
    GTEST_SKIP() << "another test made a plain application first";
  DataView::ImageWindow window;
  auto* probe = new ProbeFilter;
  const WorkSpaceFilter::ptr_t filter(probe);
  WorkSpace ws(3, true);
  ws.SetImageWindow(&window);
  ws.SetFilter(filter);
  ASSERT_NE(probe->ProgressBar(), nullptr);

  MarkingTranslator translator;
  ASSERT_TRUE(QCoreApplication::installTranslator(&translator));
  emit app->languageChanged(QStringLiteral("de"));
  QStringList texts;
  for (const QPushButton* button : probe->ProgressBar()->findChildren<QPushButton*>())
    texts << button->text();
  EXPECT_TRUE(texts.contains(QStringLiteral("EvalProgressBar|Cancel"))) << texts.join(", ").toStdString();
  QCoreApplication::removeTranslator(&translator);
  ws.SetFilter(WorkSpaceFilter::ptr_t());
}

// The deferred timer -------------------------------------------------------------

TEST_F(ThreadFilterBase, DeferredCallsCollapseIntoOne)
{
  auto* probe = new ProbeFilter;
  const WorkSpaceFilter::ptr_t filter(probe);
  EXPECT_FALSE(probe->IsDeferredTimerPending());
  probe->StartDeferredTimer();
  const int id = probe->timerId();
  probe->StartDeferredTimer();
  EXPECT_EQ(probe->timerId(), id);
  ASSERT_TRUE(HalvaneTest::waitFor([&] { return probe->deferredCalls > 0; }));
  EXPECT_EQ(probe->deferredCalls, 1);
  EXPECT_FALSE(probe->IsDeferredTimerPending());

  // A new call after the firing starts a new one.
  probe->StartDeferredTimer();
  ASSERT_TRUE(HalvaneTest::waitFor([&] { return probe->deferredCalls == 2; }));
}

TEST_F(ThreadFilterBase, DisablingDropsAPendingDeferredTimer)
{
  auto* probe = new ProbeFilter;
  const WorkSpaceFilter::ptr_t filter(probe);
  WorkSpace ws(3, true);
  ws.SetFilter(filter);
  probe->SetEnabled(true);
  probe->StartDeferredTimer();
  probe->SetEnabled(false);
  EXPECT_FALSE(probe->IsDeferredTimerPending());
  // Disabling what is disabled keeps a new timer.
  probe->StartDeferredTimer();
  probe->SetEnabled(false);
  EXPECT_TRUE(probe->IsDeferredTimerPending());
  ws.SetFilter(WorkSpaceFilter::ptr_t());
}

// Destruction --------------------------------------------------------------------

TEST_F(ThreadFilterBase, DestructionDisposesOfParentlessPanelsOnly)
{
  QWidget owner;
  QPointer<QWidget> orphan = new QWidget;
  QPointer<QWidget> adopted = new QWidget(&owner);
  orphan->show();
  {
    auto* probe = new ProbeFilter;
    const WorkSpaceFilter::ptr_t filter(probe);
    probe->setPanels(orphan, adopted);
  }
  EXPECT_TRUE(orphan->isHidden());
  QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
  EXPECT_FALSE(orphan);
  EXPECT_TRUE(adopted);
}

} // namespace

}  // namespace file_ThreadFilterUITest

#include "ThreadFilterUITest.moc"
