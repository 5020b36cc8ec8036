// The compositor's job: a synchronous validation of level 0, a background
// job of two passes (the visible part first) reported on the main thread and
// published into the display pyramid, a restart requested during the second
// pass, a cancelled job, and rendering that starts at the background anchor.

#include "document/combine/CombinerTestSupport.h"
#include "document/core/DocumentTestSupport.h"

#include "datastorage/PlanePyramid.h"
#include "document/snapshot/DocumentData.h"
#include "document/layers/RasterLayer.h"
#include "document/combine/WorkingPlaneCache.h"
#include "document/scenegraph/cAnchorBgrSG.h"
#include "document/scenegraph/cBaseRasterLayerSG.h"
#include "document/scenegraph/cSceneGraph.h"
#include "gpu/FastViewport.h"

#include <gtest/gtest.h>

#include <QCoreApplication>
#include <QElapsedTimer>
#include <QThread>

#include <atomic>
#include <chrono>
#include <condition_variable>
#include <mutex>
#include <random>
#include <vector>

namespace file_SceneGraphCoreTest {

namespace {

using namespace Orbel;
using namespace Orbel::Document;
using namespace Orbel::Document::Detail;
using namespace Orbel::DataStorage;
using CombinerTest::element;
using CombinerTest::expectSamePlanes;
using CombinerTest::fillRandom;
using CombinerTest::setElement;
using Rect = Orbel::Detail::RectT<int>;
using Point = Orbel::Detail::PointT<int>;

constexpr ChannelSet kRGBA = ChannelSets::RGBA;
// Wider than the 512-pixel minimum side: the cache has levels 0 and 1.
const QSize kSize(640, 256);

// Reports as the main thread received them.
struct SeenReport
{
  int k;
  bool withData;
  Rect bounds; // of the regions reported
  bool mainThread;
  std::size_t validatedBefore; // Validated signals seen before this report
};

class RecordingGraph : public cSceneGraph
{
public:
  RecordingGraph() : cSceneGraph(int(QThread::NormalPriority), false) {}
  void SignalFromWorkThread(int k, const void* data) override
  {
    TakeHandOver();
    SeenReport r{k, data != nullptr, Rect(), QThread::currentThread() == QCoreApplication::instance()->thread(),
                 validatedCount};
    if (data)
      r.bounds = static_cast<const ChannelRegions*>(data)->unionRegion().bounds();
    reports.push_back(r);
    cSceneGraph::SignalFromWorkThread(k, data);
  }
  std::vector<SeenReport> reports;
  std::size_t validatedCount = 0;

  // While holdNextFetch is set, the next job the work thread fetches waits
  // before its RunJobs until letRun, and enabling returns only once a pending
  // job has been fetched: the order a thread that wins the mutex race takes.
  // A job prepared while a fetched one has not ended is counted.
  void SetEnabled(bool on) override
  {
    cSceneGraph::SetEnabled(on);
    if (!on || !holdNextFetch.load() || passes.load() == -1)
      return;
    std::unique_lock<std::mutex> lock(holdMutex);
    EXPECT_TRUE(holdChanged.wait_for(lock, std::chrono::seconds(20), [this] { return fetched; }))
      << "the enabled thread fetched no job";
  }
  void PutJob(const void* job) override
  {
    if (fetchedRunning.load())
      preparedOverFetched.fetch_add(1);
    cSceneGraph::PutJob(job);
  }
  bool FetchJobs() override
  {
    const bool some = cSceneGraph::FetchJobs();
    // The main thread asks too, without the mutex, whether a job is left.
    if (some && QThread::currentThread() != QCoreApplication::instance()->thread()) {
      fetchedRunning.store(true);
      if (holdNextFetch.exchange(false)) {
        holding = true;
        std::lock_guard<std::mutex> lock(holdMutex);
        fetched = true;
        holdChanged.notify_all();
      }
    }
    return some;
  }
  void RunJobs() override
  {
    if (holding) {
      holding = false;
      std::unique_lock<std::mutex> lock(holdMutex);
      EXPECT_TRUE(holdChanged.wait_for(lock, std::chrono::seconds(20), [this] { return letRun; }))
        << "the held job was never let run";
    }
    cSceneGraph::RunJobs();
    fetchedRunning.store(false);
  }
  void letHeldJobRun()
  {
    std::lock_guard<std::mutex> lock(holdMutex);
    letRun = true;
    holdChanged.notify_all();
  }

  std::atomic<bool> holdNextFetch{false};
  std::atomic<int> preparedOverFetched{0};

private:
  std::atomic<bool> fetchedRunning{false};
  bool holding = false; // work thread only
  std::mutex holdMutex;
  std::condition_variable holdChanged;
  bool fetched = false;
  bool letRun = false;
};

// A root that draws nothing and, on its n-th render, waits until released
// or cancelled.
class HoldNode : public cBaseNodeSG
{
public:
  HoldNode() : cBaseNodeSG(RasterKind) {}
  void Prepare(const PixelFormat&, const QSize&, const ProfilePtr&, cBaseNodeSG*, int) override {}
  int CollectDirty(ChannelRegions&, bool, bool, bool*) override { return 0; }
  void Render(Level&, const ChannelRegions&, bool, Rect&, const Cancel* cancel, WorkingPlaneCache&) override
  {
    if (++renders != holdAt)
      return;
    held.store(true);
    while (!letGo.load() && cancel->load() == 0)
      QThread::msleep(1);
  }
  std::atomic<int> renders{0};
  int holdAt = 0;
  std::atomic<bool> held{false};
  std::atomic<bool> letGo{false};
};

// A raster node that counts its renders.
class CountingRasterNode : public cRasterLayerSG
{
public:
  void Render(Level& target, const ChannelRegions& regions, bool first, Rect& covered, const Cancel* cancel,
              WorkingPlaneCache& store) override
  {
    ++renders;
    cRasterLayerSG::Render(target, regions, first, covered, cancel, store);
  }
  bool RenderLeavingCombine(Level& target, const ChannelRegions& regions, bool first, Rect& covered,
                            const Cancel* cancel, WorkingPlaneCache& store, std::vector<CombineStep>& steps) override
  {
    const bool taken = cRasterLayerSG::RenderLeavingCombine(target, regions, first, covered, cancel, store, steps);
    renders += taken ? 1 : 0;
    return taken;
  }
  int renders = 0;
};

RasterLayer::ptr_t makeLayer(int id, QSize planeSize, QPoint position, unsigned seed)
{
  auto layer = make_ptr<RasterLayer>();
  layer->SetId(id);
  layer->SetChannelMask(kRGBA);
  layer->SetCombiner(make_ptr<LayerCombiner>());
  auto plane = make_ptr<PixelPlane>(kRGBA, ElementTypes::UInt8, planeSize);
  std::mt19937 rng(seed);
  fillRandom(*plane, rng);
  layer->SetPlane(plane);
  layer->SetPosition(position.x(), position.y());
  layer->MarkContentChanged();
  return layer;
}

template<class Node = cRasterLayerSG>
Orbel::ptr_t<Node> nodeOf(const Layer::ptr_t& layer)
{
  Orbel::ptr_t<Node> node(new Node);
  node->layerId = layer->Id();
  node->currentLayer = WeakPtr<Layer>(layer.get());
  node->renderedLayer = node->currentLayer;
  node->Prepare(PixelFormat(kRGBA, ElementTypes::UInt8), kSize, PixelPlane::ProfilePtr(), nullptr, 0);
  return node;
}

// A graph holding the roots over an empty composite, ready to validate.
void setUp(cSceneGraph& graph, std::vector<cBaseNodeSG::ptr_t> roots, const DocumentData::ptr_t& doc)
{
  graph.rootNodes = std::move(roots);
  DataStorage::PlanePyramid cache(PixelFormat(kRGBA, ElementTypes::UInt8), kSize, PixelPlane::ProfilePtr(), 512);
  graph.cache.swap(cache);
  graph.SetDocumentRef(doc);
  graph.state = 3;
}

// The layers composited by hand, bottom first, onto a transparent plane.
PixelPlane expectedComposite(std::initializer_list<Layer::ptr_t> layers)
{
  PixelPlane out(kRGBA, ElementTypes::UInt8, kSize);
  WorkingPlaneCache store;
  for (const Layer::ptr_t& layer : layers) {
    PixelPlane placed(kRGBA, ElementTypes::UInt8, kSize);
    const QPoint at = layer->Position();
    const PixelPlane& source = layer->Plane();
    placed.copyFrom(source, kRGBA, Rect(0, 0, source.width(), source.height()), Point(at.x(), at.y()));
    RectList region;
    region.reset(Rect(at.x(), at.y(), at.x() + source.width(), at.y() + source.height())
                     .intersected(Rect(0, 0, kSize.width(), kSize.height())));
    const ChannelSet ch = kRGBA;
    const Point origin(0, 0);
    layer->Combiner()->Combine(&out, &region, &ch, &placed, placed.channel(ChannelIds::Alpha), &origin, false,
                               &store);
  }
  return out;
}

bool waitFor(const std::function<bool()>& done)
{
  QElapsedTimer timer;
  timer.start();
  while (!done() && timer.elapsed() < 20000)
    QCoreApplication::processEvents(QEventLoop::AllEvents, 5);
  return done();
}

class SceneGraphJob : public testing::Test
{
protected:
  static void SetUpTestSuite() { DocumentTest::ensureApplication(); }

  void SetUp() override
  {
    doc = make_ptr<DocumentData>();
    doc->SetSize(kSize.width(), kSize.height());
    QObject::connect(&graph, &cSceneGraph::Validated, [this](const DocumentData* d) {
      validated.push_back(d);
      graph.validatedCount = validated.size();
      EXPECT_EQ(graph.state, 4);
    });
  }
  void TearDown() override { graph.StopThread(); }

  // A 100 x 80 view at zoom 1 on the image's top-left corner: the visible
  // part is (0, 0, 100, 80), less than half of the image.
  void attachView(Rect area = Rect(0, 0, 100, 80))
  {
    base = std::make_unique<DataPyramid>(kRGBA, ElementTypes::UInt8, kSize);
    view.ConnectDataSource(base.get(), nullptr, 0, 1, nullptr, 1.0f);
    view.SetViewportRect(&area);
    const Orbel::DPoint pivot{area.right / 2.0, area.bottom / 2.0};
    const double one[2] = {1.0, 1.0};
    view.SetImagePivotScale(&pivot, one, true);
    ASSERT_EQ(view.VisibleImageRect(nullptr, true),
              (Orbel::Detail::RectT<double>(0, 0, area.right, area.bottom)));
    graph.SetImageWindowData(&view);
  }

  // A first validation makes the display match the cache (until then
  // every validation is synchronous); then every root is stale again.
  void primeDisplay()
  {
    graph.Validate(eSGImmediate);
    ASSERT_EQ(graph.CompareDisplay(), 0);
    validated.clear();
    graph.validatedCount = 0;
    graph.reports.clear();
    for (const cBaseNodeSG::ptr_t& root : graph.rootNodes)
      root->MarkDirtyChannels(kRGBA, 0);
    graph.state = 3;
  }

  // The display as it would have to look: the composite copied over.
  void expectDisplayShows(const PixelPlane& composite)
  {
    ASSERT_EQ(graph.CompareDisplay(), 0);
    ASSERT_EQ(graph.displayPyramid.activeLevel(), 0);
    PixelPlane shown(graph.displayPyramid.level(0));
    expectSamePlanes(shown, composite, "display");
  }

  DocumentData::ptr_t doc;
  RecordingGraph graph;
  std::vector<const DocumentData*> validated;
  std::unique_ptr<DataPyramid> base;
  GPU::FastViewport view;
};

TEST_F(SceneGraphJob, SynchronousValidationRendersLevelZeroAndEndsValid)
{
  RasterLayer::ptr_t low = makeLayer(2, QSize(300, 200), QPoint(-20, 30), 1);
  RasterLayer::ptr_t high = makeLayer(3, QSize(200, 180), QPoint(250, 10), 2);
  high->SetCombiner([] {
    auto c = make_ptr<LayerCombiner>();
    c->SetMode(11); // Multiply
    c->SetOpacity(0.7f);
    return c;
  }());
  setUp(graph, {nodeOf(low), nodeOf(high)}, doc);

  graph.Validate(eSGImmediate);
  ASSERT_EQ(validated, (std::vector<const DocumentData*>{doc.get()}));
  EXPECT_EQ(graph.state, 4);
  EXPECT_EQ(graph.passes.load(), -1);
  ASSERT_EQ(graph.reports.size(), 1u);
  EXPECT_EQ(graph.reports[0].k, 1);
  EXPECT_TRUE(graph.reports[0].withData);

  const PixelPlane expected = expectedComposite({low, high});
  expectSamePlanes(graph.cache.level(0).plane, expected, "cache level 0");
  EXPECT_TRUE(graph.cache.level(0).dirty.isEmpty());
  EXPECT_FALSE(graph.cache.level(1).dirty.isEmpty()) << "only the job's level is rendered";
  EXPECT_EQ(graph.publishedRects[0], Rect(0, 10, 450, 230));
  expectDisplayShows(expected);

  // Valid and showing level 0: nothing more to do.
  graph.Validate(eSGImmediate);
  EXPECT_EQ(validated.size(), 1u);

  // A job over a clean level has no pass: it only reports its end.
  graph.state = 3;
  graph.Validate(eSGImmediate);
  ASSERT_EQ(graph.reports.size(), 2u);
  EXPECT_EQ(graph.reports[1].k, 0);
  EXPECT_FALSE(graph.reports[1].withData);
  EXPECT_EQ(validated.size(), 2u);

  // Hiding the lower layer leaves less covered: the rest is cleared.
  const Layer::ptr_t none(low->Clone());
  none->SetFlags(none->Flags() & ~1u);
  graph.rootNodes[0]->currentLayer = WeakPtr<Layer>(none.get());
  graph.state = 3;
  graph.Validate(eSGImmediate);
  EXPECT_EQ(graph.publishedRects[0], Rect(250, 10, 450, 190));
  expectSamePlanes(graph.cache.level(0).plane, expectedComposite({high}), "after hiding the lower layer");
}

TEST_F(SceneGraphJob, ValidatedCarriesNullWhenTheDocumentWentAway)
{
  setUp(graph, {}, doc);
  doc.reset();
  graph.Validate(eSGImmediate);
  EXPECT_EQ(validated, (std::vector<const DocumentData*>{nullptr}));
  // Below state 3 nothing happens.
  graph.Reset();
  graph.Validate(eSGImmediate);
  EXPECT_EQ(validated.size(), 1u);
  EXPECT_EQ(graph.state, 0);
  EXPECT_FALSE(graph.IsEnabled());
}

TEST_F(SceneGraphJob, BackgroundJobRendersTheVisiblePartFirst)
{
  RasterLayer::ptr_t layer = makeLayer(2, kSize, QPoint(0, 0), 5);
  setUp(graph, {nodeOf(layer)}, doc);
  attachView();
  primeDisplay();
  graph.Validate(eSGViewResolution);
  ASSERT_TRUE(waitFor([&] { return !validated.empty(); }));
  EXPECT_EQ(validated, (std::vector<const DocumentData*>{doc.get()}));
  ASSERT_EQ(graph.reports.size(), 2u);
  EXPECT_EQ(graph.reports[0].k, 1);
  EXPECT_EQ(graph.reports[0].bounds, Rect(0, 0, 128, 128)) << "the visible part in whole tiles";
  EXPECT_EQ(graph.reports[1].k, 2);
  EXPECT_EQ(graph.reports[1].bounds, Rect(0, 0, 640, 256));
  EXPECT_TRUE(graph.reports[0].mainThread && graph.reports[1].mainThread);
  EXPECT_EQ(graph.reports[1].validatedBefore, 0u) << "the first report leaves the job running";
  EXPECT_EQ(graph.passes.load(), -1);
  EXPECT_TRUE(graph.async.load());

  const PixelPlane expected = expectedComposite({layer});
  expectSamePlanes(graph.cache.level(0).plane, expected, "cache level 0");
  EXPECT_TRUE(graph.cache.level(0).dirty.isEmpty());
  expectDisplayShows(expected);
}

TEST_F(SceneGraphJob, AViewOfMoreThanHalfTheImageGivesOnePass)
{
  RasterLayer::ptr_t layer = makeLayer(2, kSize, QPoint(0, 0), 5);
  setUp(graph, {nodeOf(layer)}, doc);
  attachView(Rect(0, 0, 600, 200));
  primeDisplay();
  graph.Validate(eSGViewResolution);
  ASSERT_TRUE(waitFor([&] { return !validated.empty(); }));
  ASSERT_EQ(graph.reports.size(), 1u);
  EXPECT_EQ(graph.reports[0].k, 1);
  EXPECT_EQ(graph.reports[0].bounds, Rect(0, 0, 640, 256));
  EXPECT_TRUE(graph.priorityRect.isEmpty());
}

TEST_F(SceneGraphJob, ARestartDuringTheSecondPassEndsTheJobAndValidatesAgain)
{
  RasterLayer::ptr_t layer = makeLayer(2, kSize, QPoint(0, 0), 5);
  Orbel::ptr_t<HoldNode> hold(new HoldNode);
  setUp(graph, {nodeOf(layer), hold}, doc);
  attachView();
  primeDisplay();
  hold->holdAt = hold->renders + 2; // the second pass
  graph.Validate(eSGViewResolution);
  ASSERT_TRUE(waitFor([&] { return hold->held.load(); }));
  EXPECT_TRUE(graph.backgroundPass.load());
  // A change now restarts the job.
  graph.Validate(eSGViewResolution);
  EXPECT_EQ(graph.jobFlags.load(), 2);
  EXPECT_EQ(graph.changesDuringJob.load(), 1);
  ASSERT_TRUE(waitFor([&] { return !validated.empty(); }));
  EXPECT_EQ(validated.size(), 1u);

  std::vector<std::pair<int, bool>> seen;
  for (const SeenReport& r : graph.reports)
    seen.emplace_back(r.k, r.withData);
  // The priority pass, the end after one pass, then the new job's two
  // passes (nothing left in the visible part).
  EXPECT_EQ(seen, (std::vector<std::pair<int, bool>>{{1, true}, {1, false}, {1, true}, {2, true}}));
  // The restarted job ended in a new validation, not in Validated.
  EXPECT_EQ(graph.reports[2].validatedBefore, 0u);
  EXPECT_TRUE(graph.cache.level(0).dirty.isEmpty());
  expectSamePlanes(graph.cache.level(0).plane, expectedComposite({layer}), "cache level 0");
}

TEST_F(SceneGraphJob, AJobLeftPendingIsReplacedBeforeTheThreadMayFetchIt)
{
  RasterLayer::ptr_t layer = makeLayer(2, kSize, QPoint(0, 0), 5);
  setUp(graph, {nodeOf(layer)}, doc);
  attachView();
  primeDisplay();
  ASSERT_FALSE(graph.IsEnabled());
  // A job of level 1 posted to the disabled thread stays pending, as one
  // does that a SetEnabled(false) overtook before the thread fetched it.
  graph.requestedLevel = 1;
  graph.PostJob(nullptr);
  ASSERT_EQ(graph.jobLevel, 1);
  ASSERT_NE(graph.passes.load(), -1);

  graph.holdNextFetch = true;
  graph.Validate(eSGViewResolution);
  EXPECT_EQ(graph.preparedOverFetched.load(), 0) << "a job was prepared over one the work thread had fetched";
  graph.letHeldJobRun();
  ASSERT_TRUE(waitFor([&] { return !validated.empty(); }));
  EXPECT_EQ(graph.reports.back().k, 2) << "the job of the validation, two passes at level 0";
  EXPECT_TRUE(graph.cache.level(0).dirty.isEmpty());
  expectDisplayShows(expectedComposite({layer}));
}

TEST_F(SceneGraphJob, JobsWithoutPassesMoveTheDisplayToTheirLevel)
{
  RasterLayer::ptr_t layer = makeLayer(2, kSize, QPoint(0, 0), 5);
  setUp(graph, {nodeOf(layer)}, doc);
  attachView();
  graph.Validate(eSGImmediate); // level 0 rendered and shown, level 1 stale
  const auto runAt = [&](int level) {
    const std::size_t before = validated.size();
    graph.state = 3;
    graph.requestedLevel = level;
    graph.Validate(eSGViewResolution);
    ASSERT_TRUE(waitFor([&] { return validated.size() > before; }));
  };
  const auto shows = [&](int level, const char* what) {
    ASSERT_EQ(graph.displayPyramid.activeLevel(), level) << what;
    PixelPlane shown(graph.displayPyramid.level(level));
    expectSamePlanes(shown, graph.cache.level(level).plane, what);
  };

  // Level 1 rendered: its pass switches the display to it.
  runAt(1);
  EXPECT_TRUE(graph.reports.back().withData);
  EXPECT_TRUE(graph.cache.level(1).dirty.isEmpty());
  shows(1, "level 1 rendered");

  // Coarser shown than asked, both clean: copied back at level 0.
  graph.reports.clear();
  runAt(0);
  ASSERT_EQ(graph.reports.size(), 1u);
  EXPECT_EQ(graph.reports[0].k, 0);
  shows(0, "back to level 0");

  // Finer shown, finer level clean in the cache: derived from the display.
  runAt(1);
  EXPECT_EQ(graph.reports.back().k, 0);
  EXPECT_EQ(graph.displayPyramid.activeLevel(), 1);

  // Finer shown but stale in the cache: the coarser level is copied.
  graph.displayPyramid.setActiveLevel(0, false);
  graph.cache.level(0).dirty.add(kRGBA, Rect(0, 0, 64, 64));
  std::mt19937 rng(3);
  fillRandom(graph.cache.level(1).plane, rng); // what the display must now take
  runAt(1);
  shows(1, "copied from the cache");
}

TEST_F(SceneGraphJob, ACancelledJobEndsWithoutReportAndKeepsItsRegions)
{
  RasterLayer::ptr_t layer = makeLayer(2, kSize, QPoint(0, 0), 5);
  Orbel::ptr_t<HoldNode> hold(new HoldNode);
  setUp(graph, {nodeOf(layer), hold}, doc);
  attachView();
  primeDisplay();
  hold->holdAt = hold->renders + 1;
  graph.Validate(eSGViewResolution);
  ASSERT_TRUE(waitFor([&] { return hold->held.load(); }));
  graph.jobFlags.fetch_or(2); // a pending restart does not survive
  graph.SetEnabled(false);
  EXPECT_EQ(graph.jobFlags.load(), 1);
  EXPECT_EQ(graph.passes.load(), -1);
  EXPECT_TRUE(graph.reports.empty());
  EXPECT_TRUE(validated.empty());
  EXPECT_EQ(graph.cache.level(0).dirty.unionRegion().bounds(), Rect(0, 0, 640, 256));
  EXPECT_EQ(graph.state, 3);

  // The next synchronous validation renders everything.
  hold->letGo = true;
  graph.Validate(eSGImmediate);
  EXPECT_EQ(validated.size(), 1u);
  expectSamePlanes(graph.cache.level(0).plane, expectedComposite({layer}), "cache level 0");
}

TEST_F(SceneGraphJob, RenderingStartsAtTheAnchorWhileNothingBelowChanges)
{
  RasterLayer::ptr_t below = makeLayer(2, QSize(400, 256), QPoint(0, 0), 8);
  RasterLayer::ptr_t working = makeLayer(3, QSize(300, 200), QPoint(100, 20), 9);
  auto belowNode = nodeOf<CountingRasterNode>(below);
  auto workingNode = nodeOf<CountingRasterNode>(working);
  cAnchorBgrSG::ptr_t anchor(new cAnchorBgrSG);
  anchor->Prepare(PixelFormat(kRGBA, ElementTypes::UInt8), kSize, PixelPlane::ProfilePtr(), nullptr, 0);
  setUp(graph, {belowNode, anchor, workingNode}, doc);
  graph.Validate(eSGImmediate);
  EXPECT_EQ(belowNode->renders, 1);
  EXPECT_EQ(graph.anchorStart, -1);

  // Only the working layer changes: the anchor restores what lies below.
  Layer::ptr_t edited(working->Clone());
  edited->SetCombiner([] {
    auto c = make_ptr<LayerCombiner>();
    c->SetMode(21); // Screen
    return c;
  }());
  workingNode->currentLayer = WeakPtr<Layer>(edited.get());
  workingNode->Prepare(PixelFormat(kRGBA, ElementTypes::UInt8), kSize, PixelPlane::ProfilePtr(), workingNode.get(),
                       0);
  graph.state = 3;
  graph.Validate(eSGImmediate);
  EXPECT_EQ(graph.anchorStart, 1);
  EXPECT_EQ(belowNode->renders, 1);
  EXPECT_EQ(workingNode->renders, 2);
  expectSamePlanes(graph.cache.level(0).plane, expectedComposite({below, edited}), "from the anchor");

  // A change below the anchor: everything is composited and recaptured.
  belowNode->MarkDirtyChannels(kRGBA, 0);
  graph.state = 3;
  graph.Validate(eSGImmediate);
  EXPECT_EQ(graph.anchorStart, -1);
  EXPECT_EQ(belowNode->renders, 2);
  expectSamePlanes(graph.cache.level(0).plane, expectedComposite({below, edited}), "recaptured");
  expectSamePlanes(anchor->cache.level(0).plane, expectedComposite({below}), "the anchor's copy");
}

} // namespace

}  // namespace file_SceneGraphCoreTest
