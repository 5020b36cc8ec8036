// The light-effect filter on a work space: attaching opens a group and a
// transaction and runs the cache pass; render passes and pen strokes run on
// the work thread and report to the GUI thread, which writes their result
// into the layer inside the transaction; cancelling rolls a pass back,
// accepting keeps the layer, detaching discards it; strokes feed the
// histories behind stroke undo and redo.

// The document's headers come first on purpose: the render engine's
// headers must compile after Orbel::Document::Detail is declared.
#include "document/workspace/WorkSpaceFilter.h"

#include "filters/halvane/controller/Halvane.h"
#include "support/WaitFor.h"

#include "datastorage/ChannelSet.h"
#include "datastorage/PixelData.h"
#include "datastorage/PixelFormat.h"
#include "datastorage/PixelPlane.h"
#include "dataview/ImageWindow.h"
#include "document/snapshot/DocumentData.h"
#include "document/snapshot/MetaData.h"
#include "document/layers/RasterLayer.h"
#include "document/workspace/WorkSpace.h"
#include "document/scenegraph/cSceneGraph.h"
#include "gpu/FastViewport.h"
#include "filters/halvane/window/TestApplication.h"

#include <gtest/gtest.h>

#include <QSignalSpy>
#include <QThread>
#include <QTimer>

#include <algorithm>
#include <atomic>
#include <vector>

namespace file_HalvaneJobsTest {

using namespace Orbel;
using namespace Orbel::Document;
using namespace Orbel::Document::Filters;

namespace {

constexpr int kLayer = 2;
const QSize kSize(16, 16);
const RectList::Rect kPainted(0, 0, 8, 4);

struct Seen
{
  int code;
  int mode;
  bool onGuiThread;
};

// The engine's passes with known writes: the cache pass runs on a source of
// kSize when the scene graph has composited none, a render pass then paints
// the result plane red over kPainted (or, held, waits for the cancel; set to
// paint nothing, it changes nothing at all), a pen job paints its point's
// rectangle.
class ProbeHalvane : public Halvane
{
public:
  std::vector<Seen> reports;
  std::atomic<bool> holdRender{false};
  std::atomic<bool> paintNothing{false};
  std::atomic<bool> holding{false};
  std::atomic<bool> slowCache{false};
  std::atomic<QThread*> runner{nullptr};
  std::atomic<int> dabs{0};
  std::atomic<int> segments{0};

  void setCurrentTool(int id) { currentToolId = id; }
  void setMaskLook(bool chess, const QColor& colour, double opacity)
  {
    chessMask = chess;
    maskColor = colour;
    maskAlpha = opacity;
  }
  // The tool of the palette's current row (the lights row).
  void setCurrentRowTool(DataView::AbstractTool* tool) { toolTable.Current()->tool = tool; }
  void postPen(int tool, int phase, double x, int stroke)
  {
    ToolJob job;
    job.toolKind = tool;
    job.taskKind = phase;
    job.x = x;
    job.y = 1;
    job.strokeNumber = stroke;
    job.size = 2;
    jobMode.store(eTaskPen);
    SetEnabled(true);
    PostJob(&job);
  }
  bool cacheIsValid() const { return fields.cacheValid; }
  float resultRed(int x, int y) const
  {
    float rgba[4] = {};
    DataStorage::getPixelData(&fields.resultPlane, RectList::Rect(x, y, x + 1, y + 1), rgba, sizeof rgba,
                              DataStorage::PixelFormat(DataStorage::ChannelSets::RGBA, DataStorage::ElementTypes::Float32));
    return rgba[0];
  }

protected:
  void SignalFromWorkThread(int code, const void* data) override
  {
    reports.push_back({code, jobMode.load(), QThread::currentThread() == QCoreApplication::instance()->thread()});
    Halvane::SignalFromWorkThread(code, data);
  }
  // The scene graph composites nothing yet: its stand-in is a source of
  // kSize.
  DataStorage::DataPyramid* ValidateSceneResult(WorkSpace& ws) override
  {
    DataStorage::DataPyramid* result = Halvane::ValidateSceneResult(ws);
    return result->levelCount() > 0 ? result : &source;
  }
  bool RunCachePass(DataStorage::ProgressData& record) override
  {
    runner.store(QThread::currentThread());
    if (slowCache.load())
      QThread::msleep(50); // still running when the posted recalculation comes
    return Halvane::RunCachePass(record);
  }
  bool RunRenderPass(int flags, DataStorage::DataPyramid::Level* level, DataStorage::ProgressData& record) override
  {
    runner.store(QThread::currentThread());
    if (holdRender.load()) {
      holding.store(true);
      while (!record.isCancelled())
        QThread::yieldCurrentThread();
      return false;
    }
    if (paintNothing.load())
      return true;
    if (!Halvane::RunRenderPass(flags, level, record))
      return false;
    paint(kPainted);
    return true;
  }
  void StampBrushDab(const ToolJob& job) override
  {
    ++dabs;
    paint(RectList::Rect(int(job.x), 0, int(job.x) + 1, 1));
  }
  void StrokeSegment(const ToolJob&, const ToolJob& to) override
  {
    ++segments;
    paint(RectList::Rect(int(to.x), 0, int(to.x) + 1, 1));
  }
  void RenderAfterStroke(const ToolJob&, bool) override {}

private:
  DataStorage::DataPyramid source{
      DataStorage::PixelPlane(DataStorage::ChannelSets::RGBA, DataStorage::ElementTypes::UInt8, kSize)};

  void paint(const RectList::Rect& rect)
  {
    const float red[4] = {1.0f, 0.0f, 0.0f, 1.0f};
    fields.resultPlane.fill(rect, red, fields.resultPlane.pixelFormat());
    dirtyRegion.add(rect);
  }
};

DocumentData::ptr_t makeDocument(quint8 alpha)
{
  auto layer = make_ptr<RasterLayer>();
  layer->SetId(kLayer);
  layer->SetChannelMask(DataStorage::ChannelSets::RGBA);
  auto plane = make_ptr<DataStorage::PixelPlane>(DataStorage::ChannelSets::RGBA, DataStorage::ElementTypes::UInt8, kSize);
  const quint8 pixel[4] = {0, 0, 0, alpha};
  plane->fill(RectList::Rect(0, 0, kSize.width(), kSize.height()), pixel,
              DataStorage::PixelFormat(DataStorage::ChannelSets::RGBA, DataStorage::ElementTypes::UInt8));
  layer->SetPlane(plane);
  auto root = make_ptr<LayerGroup>();
  root->InsertChild(layer, 0, 0);
  auto doc = make_ptr<DocumentData>();
  doc->SetSize(kSize.width(), kSize.height());
  doc->SetMetaData(make_ptr<MetaData>());
  doc->RootSlot() = root;
  return doc;
}

void openDocument(WorkSpace& ws)
{
  snapshots_t list;
  list.entries.push_back({makeDocument(128), QString()});
  ws.Open(list, QString(), true);
  ws.View().selection.selectedIds = {kLayer};
}

// The layer's red sample over the rectangle when uniform there, else -1.
int layerRed(const WorkSpace& ws, const RectList::Rect& rect)
{
  const auto& plane = ws.RasterLayerPlane(kLayer);
  if (!plane)
    return -2;
  const DataStorage::DataChannel* red = plane->channel(DataStorage::ChannelIds::Red);
  quint8 value = 0;
  return red && red->isUniform(rect, &value) ? value : -1;
}

std::vector<int> codes(const std::vector<Seen>& reports)
{
  std::vector<int> out;
  for (const Seen& r : reports)
    out.push_back(r.code);
  return out;
}

class HalvaneJobs : public testing::Test
{
protected:
  static void SetUpTestSuite() { HalvaneTest::ensureApplication(); }

  // The cache pass, then the render pass that attaching the view posted.
  void attach()
  {
    openDocument(ws);
    ws.SetFilter(filter);
    ASSERT_TRUE(HalvaneTest::waitFor([&] { return probe->reports.size() == 4 && !probe->IsBusy(); }));
  }
  void attachAgain()
  {
    const size_t before = probe->reports.size();
    ws.SetFilter(filter);
    ASSERT_TRUE(HalvaneTest::waitFor([&] { return probe->reports.size() == before + 4 && !probe->IsBusy(); }));
  }
  void render()
  {
    const size_t before = probe->reports.size();
    probe->OnCalcResult();
    ASSERT_TRUE(HalvaneTest::waitFor([&] { return probe->reports.size() == before + 2 && !probe->IsBusy(); }));
  }

  // The work space disconnects a filter only through its window.
  DataView::ImageWindow window;
  ProbeHalvane* probe = new ProbeHalvane;
  WorkSpaceFilter::ptr_t filter{probe};
  WorkSpace ws{3, true};

  void SetUp() override { ws.SetImageWindow(&window); }
};

TEST_F(HalvaneJobs, WithoutADocumentNothingOpensAndNothingIsPosted)
{
  ws.SetFilter(filter);
  EXPECT_EQ(probe->IsolationGroupId(), 0);
  EXPECT_EQ(probe->JobModeValue(), 0);
  EXPECT_FALSE(probe->IsEnabled());
  probe->OnCalcResult();
  probe->OnExitCanceled();
  EXPECT_TRUE(probe->reports.empty());
  ws.SetFilter(WorkSpaceFilter::ptr_t());
}

TEST_F(HalvaneJobs, CacheAndRenderPassesRunOnTheWorkThreadAndCommitIntoTheLayer)
{
  attach();
  EXPECT_NE(probe->IsolationGroupId(), 0);
  EXPECT_TRUE(ws.History().InTransaction());
  ASSERT_GT(probe->MaskPyramid().levelCount(), 0);
  EXPECT_EQ(probe->MaskPyramid().level(0).channels(), DataStorage::ChannelSet(0x4000));
  EXPECT_NE(probe->runner.load(), QCoreApplication::instance()->thread());
  // The cache pass, then the render pass posted for the attached view.
  EXPECT_EQ(codes(probe->reports), (std::vector<int>{-1, -2, -1, -2}));
  EXPECT_EQ(probe->reports[1].mode, Halvane::eTaskRunCache);
  EXPECT_EQ(probe->reports[3].mode, Halvane::eTaskRun);
  EXPECT_TRUE(probe->cacheIsValid());
  EXPECT_EQ(probe->DustHistory().Count(), 1);
  EXPECT_EQ(probe->CurrentEffect().dustStateId, probe->DustHistory().CurrentSerial());

  render();
  ASSERT_EQ(probe->reports.size(), 6u);
  for (const Seen& r : probe->reports)
    EXPECT_TRUE(r.onGuiThread);
  EXPECT_EQ(probe->reports[4].code, -1);
  EXPECT_EQ(probe->reports[5].code, -2);
  EXPECT_EQ(probe->reports[5].mode, Halvane::eTaskRun);
  EXPECT_EQ(probe->JobModeValue(), 0);
  EXPECT_TRUE(probe->GetViewOption(3).toBool());
  EXPECT_TRUE(probe->LastRenderedEffect() == probe->CurrentEffect());
  EXPECT_TRUE(ws.History().InTransaction()); // still open until accepted
  EXPECT_EQ(layerRed(ws, kPainted), 255);
  // Outside the red the layer shows what the pass composed there.
  for (const auto& [x, y] : {std::pair{0, 15}, std::pair{8, 8}, std::pair{15, 4}})
    EXPECT_NEAR(layerRed(ws, RectList::Rect(x, y, x + 1, y + 1)), probe->resultRed(x, y) * 255.0f, 1.0f) << x << "," << y;

  // Accepting keeps the layer and closes the group.
  probe->OnExitAccepted();
  EXPECT_EQ(probe->IsolationGroupId(), 0);
  EXPECT_FALSE(ws.History().InTransaction());
  ws.SetFilter(WorkSpaceFilter::ptr_t());
  EXPECT_EQ(layerRed(ws, kPainted), 255);
}

TEST_F(HalvaneJobs, TheRecalculationPostedForTheViewWaitsForARunningCachePass)
{
  // The recalculation waits for the cache pass while processing events; the
  // pass's reports must still reach the GUI thread meanwhile.
  probe->slowCache.store(true);
  attach();
  EXPECT_EQ(codes(probe->reports), (std::vector<int>{-1, -2, -1, -2}));
  EXPECT_EQ(probe->reports[3].mode, Halvane::eTaskRun);
  ws.SetFilter(WorkSpaceFilter::ptr_t());
}

TEST_F(HalvaneJobs, EditsWhileRendersRunReachTheLastRender)
{
  // The background switch is toggled right after each render is posted,
  // while the work thread may be reading the effect: the thread sanitizer
  // build reports any record the two threads share without a hand-over.
  attach();
  for (int i = 0; i < 40; ++i) {
    probe->OnCalcResult();
    ASSERT_TRUE(probe->SetViewOption(7, i % 2 == 0));
  }
  const auto timersPending = [&] {
    const QList<QTimer*> timers = probe->findChildren<QTimer*>();
    return std::any_of(timers.begin(), timers.end(), [](const QTimer* t) { return t->isActive(); });
  };
  ASSERT_TRUE(HalvaneTest::waitFor([&] { return !timersPending() && !probe->IsBusy(); }));
  EXPECT_FALSE(probe->CurrentEffect().showBackground);
  EXPECT_TRUE(probe->LastRenderedEffect() == probe->CurrentEffect());
  ws.SetFilter(WorkSpaceFilter::ptr_t());
}

TEST_F(HalvaneJobs, DetachingDiscardsWhatTheFilterWrote)
{
  attach();
  render();
  ASSERT_EQ(layerRed(ws, kPainted), 255);
  ws.SetFilter(WorkSpaceFilter::ptr_t());
  EXPECT_EQ(probe->IsolationGroupId(), 0);
  EXPECT_FALSE(ws.History().InTransaction());
  EXPECT_EQ(layerRed(ws, kPainted), 0);
  EXPECT_FALSE(probe->cacheIsValid());
  EXPECT_EQ(probe->DustHistory().Index(), -1);
}

TEST_F(HalvaneJobs, CancellingARunningPassRollsItBackAndEnablesAgain)
{
  probe->paintNothing.store(true);
  attach();
  probe->paintNothing.store(false);
  probe->holdRender.store(true);
  probe->OnCalcResult();
  ASSERT_TRUE(HalvaneTest::waitFor([&] { return probe->holding.load(); }));
  probe->CancelIfBusy();
  EXPECT_FALSE(probe->IsBusy());
  EXPECT_EQ(codes(probe->reports), (std::vector<int>{-1, -2, -1, -2, -1, -3}));
  EXPECT_EQ(probe->JobModeValue(), 0);
  EXPECT_TRUE(probe->IsEnabled());
  EXPECT_FALSE(probe->GetViewOption(3).toBool());
  EXPECT_EQ(layerRed(ws, kPainted), 0);

  // A new pass then runs from the start and commits.
  probe->holdRender.store(false);
  render();
  EXPECT_EQ(probe->reports.back().code, -2);
  EXPECT_EQ(layerRed(ws, kPainted), 255);
  ws.SetFilter(WorkSpaceFilter::ptr_t());
}

TEST_F(HalvaneJobs, APassThatChangesNothingLeavesTheResultNotReady)
{
  probe->paintNothing.store(true);
  attach();
  EXPECT_EQ(probe->reports.back().code, -2);
  EXPECT_FALSE(probe->GetViewOption(3).toBool());
  probe->paintNothing.store(false);
  render();
  EXPECT_TRUE(probe->GetViewOption(3).toBool());
  probe->SetViewOption(4, true);
  ws.SetFilter(WorkSpaceFilter::ptr_t());
  // Connecting again clears both flags and forgets the rendered effect, so
  // the next pass renders everything (this one paints nothing, so that the
  // flags stay as the connection left them).
  probe->paintNothing.store(true);
  ws.SetFilter(filter);
  EXPECT_FALSE(probe->LastRenderedEffect() == probe->CurrentEffect());
  ASSERT_TRUE(HalvaneTest::waitFor([&] { return probe->reports.size() == 10 && !probe->IsBusy(); }));
  EXPECT_FALSE(probe->GetViewOption(3).toBool());
  EXPECT_FALSE(probe->GetViewOption(4).toBool());
  ws.SetFilter(WorkSpaceFilter::ptr_t());
}

TEST_F(HalvaneJobs, StrokesCommitIntoTheLayerAndFeedTheStrokeHistory)
{
  attach();
  QSignalSpy stack(probe, &Halvane::stackStateChanged);
  probe->setCurrentTool(Halvane::kStarDustTool);
  for (int stroke = 1; stroke <= 2; ++stroke) {
    const size_t before = probe->reports.size();
    probe->postPen(Halvane::kStarDustTool, 1, 2 * stroke, stroke);
    probe->postPen(Halvane::kStarDustTool, 2, 2 * stroke + 1, stroke);
    probe->postPen(Halvane::kStarDustTool, 3, 2 * stroke + 1, stroke);
    ASSERT_TRUE(HalvaneTest::waitFor([&] {
      return !probe->reports.empty() && probe->reports.back().code == -2 && probe->reports.size() > before &&
             !probe->IsBusy();
    }));
  }
  EXPECT_EQ(stack.size(), 2);
  EXPECT_EQ(probe->dabs.load(), 2);
  EXPECT_GE(probe->segments.load(), 4);
  EXPECT_EQ(layerRed(ws, RectList::Rect(2, 0, 6, 1)), 255);
  EXPECT_EQ(probe->DustHistory().Count(), 3);
  EXPECT_EQ(probe->GetViewOption(5), QVariant(1));
  EXPECT_EQ(probe->CurrentEffect().dustStateId, probe->DustHistory().CurrentSerial());
  EXPECT_EQ(probe->LastRenderedEffect().dustStateId, probe->DustHistory().CurrentSerial());

  ASSERT_TRUE(probe->SetViewOption(5, 1));
  EXPECT_EQ(probe->GetViewOption(5), QVariant(3));
  EXPECT_NE(probe->CurrentEffect().dustStateId, probe->LastRenderedEffect().dustStateId);
  ASSERT_TRUE(probe->SetViewOption(5, 2));
  EXPECT_EQ(probe->GetViewOption(5), QVariant(1));
  ws.SetFilter(WorkSpaceFilter::ptr_t());
}

TEST_F(HalvaneJobs, AMoveWithoutABegunStrokeDrawsNothing)
{
  attach();
  probe->postPen(Halvane::kStarDustTool, 2, 5, 7);
  ASSERT_TRUE(HalvaneTest::waitFor([&] { return !probe->IsBusy(); }));
  EXPECT_EQ(probe->segments.load(), 0);
  EXPECT_EQ(codes(probe->reports), (std::vector<int>{-1, -2, -1, -2}));
  ws.SetFilter(WorkSpaceFilter::ptr_t());
}

class IdleTool : public DataView::AbstractTool
{
public:
  int ViewportMask() override { return 3; }
  void UpdateCursor(int) override {}
};

struct MaskViewRow
{
  const char* name;
  bool chess;
  bool shown;
  int kind;
  float opacity;
};

class HalvaneMaskView : public HalvaneJobs, public testing::WithParamInterface<MaskViewRow>
{
};

TEST_P(HalvaneMaskView, AttachingTheViewShowsTheMaskAndDetachingRemovesIt)
{
  const MaskViewRow& row = GetParam();
  IdleTool tool;
  probe->setCurrentRowTool(&tool);
  probe->setMaskLook(row.chess, QColor(0, 128, 255), 0.4);
  probe->SetViewOption(6, row.shown);
  GPU::FastViewport* viewport = window.MasterViewport();
  viewport->SetEffectColor(QColor(1, 2, 3, 4));
  attach();

  ASSERT_TRUE(viewport->IsConnected(probe->MaskSource()));
  GPU::FastViewport::DrawItem* item = viewport->Item(probe->MaskSource());
  EXPECT_EQ(item->Kind(), row.kind);
  EXPECT_FLOAT_EQ(item->Opacity(), row.opacity);
  EXPECT_EQ(item->IsVisible(), row.shown);
  // Only the coloured look tints the viewport: the mask colour at the mask
  // opacity.
  EXPECT_EQ(viewport->effectColor, row.chess ? QColor(1, 2, 3, 4) : QColor(0, 128, 255, 102));
  EXPECT_EQ(window.Tool(), &tool);
  ASSERT_NE(probe->ProgressBar(), nullptr);

  ws.SetFilter(WorkSpaceFilter::ptr_t());
  EXPECT_FALSE(viewport->IsConnected(probe->MaskSource()));
  EXPECT_EQ(window.Tool(), nullptr);
  EXPECT_EQ(probe->ProgressBar(), nullptr);

  // Attaching again puts the recreated mask back once.
  attachAgain();
  EXPECT_TRUE(viewport->IsConnected(probe->MaskSource()));
  ws.SetFilter(WorkSpaceFilter::ptr_t());
  EXPECT_FALSE(viewport->IsConnected(probe->MaskSource()));
}

INSTANTIATE_TEST_SUITE_P(
    Rows, HalvaneMaskView,
    testing::Values(MaskViewRow{"ChessboardShown", true, true, 1, 0.4f},
                    MaskViewRow{"ChessboardHidden", true, false, 1, 0.4f},
                    MaskViewRow{"ColouredShown", false, true, 6, 1.0f},
                    MaskViewRow{"ColouredHidden", false, false, 6, 1.0f}),
    [](const testing::TestParamInfo<MaskViewRow>& info) { return std::string(info.param.name); });

struct ApplicableRow
{
  const char* name;
  quint32 workingChannels; // 0: the scene graph's own
  QList<int> selected;
  QString reason;
};

class HalvaneApplicability : public HalvaneJobs, public testing::WithParamInterface<ApplicableRow>
{
};

TEST_P(HalvaneApplicability, RefusesWithItsMessage)
{
  const ApplicableRow& row = GetParam();
  openDocument(ws);
  ws.View().selection.selectedIds = row.selected;
  if (row.workingChannels)
    ws.SceneGraph()->workingChannels = DataStorage::ChannelSet(row.workingChannels);
  EXPECT_EQ(probe->WhyNotApplicable(&ws), row.reason);
}

INSTANTIATE_TEST_SUITE_P(
    Rows, HalvaneApplicability,
    testing::Values(ApplicableRow{"Rgb", 0x1c, {kLayer}, QString()},
                    ApplicableRow{"RgbAndMask", 0x401c, {kLayer}, QStringLiteral("Not applicable to current channel set")},
                    ApplicableRow{"RgbAndSelection", 0x801c, {kLayer},
                                  QStringLiteral("Not applicable to current channel set")},
                    ApplicableRow{"RedOnly", 0x4, {kLayer}, QStringLiteral("Not applicable to current channel set")},
                    ApplicableRow{"MaskOnly", 0x4000, {kLayer}, QStringLiteral("Not applicable to current channel set")},
                    ApplicableRow{"NoLayer", 0, {}, QStringLiteral("No layer selected")},
                    ApplicableRow{"MissingLayer", 0, {9}, QStringLiteral("Layer data has non-raster type")}),
    [](const testing::TestParamInfo<ApplicableRow>& info) { return std::string(info.param.name); });

} // namespace

}  // namespace file_HalvaneJobsTest
