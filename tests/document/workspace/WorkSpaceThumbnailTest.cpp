// Thumbnails in the work space: turning the scene graph's change records
// into jobs (ready records from the graph's pyramids, the retry list, jobs
// from the objects' own data, thumbnails removed at once), and storing a
// finished job on its object and on the same object in the later steps of
// the history.

#include "WorkSpaceTestSupport.h"
#include "support/WaitFor.h"

#include "datastorage/DataChannel.h"
#include "datastorage/DataPyramid.h"
#include "datastorage/PixelFormat.h"
#include "document/layers/AdjustLayer.h"
#include "document/jobs/ThumbnailThread.h"

#include <gtest/gtest.h>

#include <QCoreApplication>
#include <QThread>

#include <ostream>
#include <set>
#include <tuple>
#include <utility>
#include <vector>

namespace file_WorkSpaceThumbnailTest {

using namespace Orbel;
using namespace Orbel::Document;
using Orbel::DataStorage::PixelPlane;
using Orbel::Document::Detail::cSceneGraph;
using Orbel::Document::Detail::ThumbnailJob;
using Orbel::Document::Detail::WorkSpaceTestSeam;

namespace {

using HalvaneTest::waitFor;

// Every ThumbnailReady, in order.
struct ReadySpy
{
  explicit ReadySpy(WorkSpace& ws)
  {
    QObject::connect(&ws, &WorkSpace::ThumbnailReady, &context,
                     [this](int kind, int id) { ready.emplace_back(kind, id); });
  }
  QObject context;
  std::vector<std::pair<int, int>> ready;
};

QImage thumbnailOf(Layer& layer, bool mask)
{
  QImage image;
  layer.GetThumbnail(image, mask, -1);
  return image;
}

QImage keyed(const QString& key, const QSize& size = QSize(4, 4))
{
  QImage image(size, QImage::Format_ARGB32);
  image.fill(0xff00ff00u);
  image.setText(QStringLiteral("Thumbnail"), key);
  return image;
}

bool threadIdle(WorkSpace& ws)
{
  return waitFor([&] { return !ws.GetThumbnailThread()->IsBusy(); });
}

class WorkSpaceThumbnails : public testing::Test
{
protected:
  void SetUp() override { DocumentTest::ensureApplication(); }
};

TEST_F(WorkSpaceThumbnails, TrackingOffOnlyClearsThePendingBit)
{
  WorkSpace ws(int(QThread::NormalPriority), false);
  DocumentData::ptr_t doc = DocumentTest::makeDocument();
  DocumentTest::openDocument(ws, doc);
  ws.SceneGraph()->RecordLayerChange(doc.get(), 2, -3);
  ws.SceneGraph()->RecordChannelChange(doc.get(), 1);
  ASSERT_TRUE(ws.SceneGraph()->changes.empty());
  WorkSpaceTestSeam::PendingViewUpdates(ws) = 0x13;
  ReadySpy spy(ws);
  WorkSpaceTestSeam::UpdateThumbnails(ws, doc.get());
  EXPECT_EQ(ws.PendingViewUpdates(), 0x3);
  EXPECT_FALSE(ws.GetThumbnailThread()->IsEnabled());
  EXPECT_TRUE(spy.ready.empty());
}

TEST_F(WorkSpaceThumbnails, AnAdjustmentLayerGetsAMaskThumbnailButNoLayerThumbnail)
{
  WorkSpace ws(int(QThread::NormalPriority), true);
  DocumentData::ptr_t doc = DocumentTest::makeDocument();
  auto adjust = make_ptr<AdjustLayer>();
  adjust->SetId(7);
  adjust->SetMask(make_ptr<DataStorage::DataChannel>(QSize(32, 16), DataStorage::ElementTypes::UInt8));
  adjust->SetThumbnail(keyed("old@1"), false, "old@1");
  Layer::ptr_t layer = adjust;
  doc->InsertLayer(layer, 0, 0, 0);
  ASSERT_EQ(doc->FindLayer(7).get(), adjust.get());
  DocumentTest::openDocument(ws, doc);
  // The records of the opened document's missing thumbnails are not wanted here.
  ws.SceneGraph()->changes.clear();
  ws.SceneGraph()->state = 4;
  ws.SceneGraph()->RecordLayerChange(doc.get(), 7, -3);
  ASSERT_EQ(ws.SceneGraph()->changes.size(), 3u);

  ReadySpy spy(ws);
  WorkSpaceTestSeam::UpdateThumbnails(ws, doc.get());
  EXPECT_TRUE(ws.SceneGraph()->changes.empty());
  EXPECT_TRUE(ws.GetThumbnailThread()->IsEnabled());
  ASSERT_TRUE(waitFor([&] { return spy.ready.size() == 2; }));
  ASSERT_TRUE(threadIdle(ws));
  const std::set<std::pair<int, int>> seen(spy.ready.begin(), spy.ready.end());
  EXPECT_EQ(seen, (std::set<std::pair<int, int>>{{0, 0}, {1, 7}}));
  EXPECT_EQ(thumbnailOf(*adjust, false).text("Thumbnail"), "old@1");
  const QImage mask = thumbnailOf(*adjust, true);
  // Of the mask as opening refitted it to cover the document.
  ASSERT_EQ(adjust->Mask()->size(), doc->Size());
  EXPECT_EQ(mask.size(), doc->Size());
  EXPECT_TRUE(mask.text("Thumbnail").startsWith("ShapeCache_"));
}

TEST_F(WorkSpaceThumbnails, ObjectsWithoutPixelsLoseTheirThumbnailsAtOnce)
{
  WorkSpace ws(int(QThread::NormalPriority), true);
  DocumentData::ptr_t shown = DocumentTest::makeDocument();
  DocumentTest::openDocument(ws, shown);
  ws.SceneGraph()->changes.clear();
  ws.SceneGraph()->state = 4;

  // Another snapshot, outside the ready case: an empty raster layer without
  // a mask and an extra channel without data.
  DocumentData::ptr_t other = DocumentTest::makeDocument();
  auto empty = make_ptr<RasterLayer>();
  empty->SetId(8);
  empty->SetThumbnail(keyed("old@3"), false, "old@3");
  Layer::ptr_t slot = empty;
  other->InsertLayer(slot, 0, 0, 0);
  auto channel = make_ptr<ExtraChannel>();
  channel->id = 3;
  channel->SetThumbnail(keyed("old@4"), "old@4");
  other->GetExtraChannels().append(channel);
  ws.SceneGraph()->RecordLayerChange(other.get(), 8, -3);
  ws.SceneGraph()->RecordChannelChange(other.get(), 3);
  WorkSpaceTestSeam::PendingViewUpdates(ws) = 0x10;

  ReadySpy spy(ws);
  WorkSpaceTestSeam::UpdateThumbnails(ws, shown.get());
  // Emitted during the call, before any event is processed.
  EXPECT_EQ(spy.ready, (std::vector<std::pair<int, int>>{{0, 8}, {1, 8}, {2, 3}}));
  EXPECT_TRUE(thumbnailOf(*empty, false).isNull());
  QImage image;
  EXPECT_FALSE(channel->GetThumbnail(image, -1));
  EXPECT_TRUE(ws.SceneGraph()->changes.empty());
  EXPECT_EQ(ws.PendingViewUpdates(), 0);
  EXPECT_FALSE(ws.GetThumbnailThread()->IsEnabled());
}

TEST_F(WorkSpaceThumbnails, RecordsOfSnapshotsThatCannotBeMadeYetWait)
{
  WorkSpace ws(int(QThread::NormalPriority), true);
  DocumentData::ptr_t a = DocumentTest::makeDocument();
  const DocumentData::ptr_t b = DocumentTest::makeDocument();
  const DocumentData::ptr_t c = DocumentTest::makeDocument();
  const DocumentData::ptr_t d = DocumentTest::makeDocument();
  DocumentTest::openDocument(ws, a);
  cSceneGraph& graph = *ws.SceneGraph();
  // State 1: nothing is made from the graph.
  graph.state = 1;
  WorkSpaceTestSeam::PendingViewUpdates(ws) = 0x10;

  // Only waiting records: nothing posted, the thread stays disabled.
  graph.changes = {{0, a, 0}, {0, a, 2}};
  WorkSpaceTestSeam::UpdateThumbnails(ws, a.get());
  EXPECT_EQ(graph.changes.size(), 2u);
  EXPECT_EQ(ws.PendingViewUpdates(), 0x10);
  EXPECT_FALSE(ws.GetThumbnailThread()->IsEnabled());

  // b's document record comes before any record of a: dropped. c's come
  // after: they wait, and so does c's layer record. d has nothing waiting:
  // its layer is made from the layer's own plane.
  DocumentData::ptr_t gone = DocumentTest::makeDocument();
  graph.changes = {{0, gone, 0}, {0, b, 0}, {0, a, 0}, {0, c, 0}, {0, c, 3}, {0, d, 4}, {1, b, 2}};
  gone.reset();
  ReadySpy spy(ws);
  WorkSpaceTestSeam::UpdateThumbnails(ws, a.get());
  std::vector<std::tuple<int, const DocumentData*, int>> left;
  for (const cSceneGraph::ChangeRecord& r : graph.changes) {
    const DocumentData* which = nullptr;
    for (const DocumentData::ptr_t& doc : {a, b, c, d})
      if (r.object.refersTo(doc.get()))
        which = doc.get();
    left.emplace_back(r.kind, which, r.layerId);
  }
  using Left = std::tuple<int, const DocumentData*, int>;
  EXPECT_EQ(left, (std::vector<Left>{{0, a.get(), 0}, {0, c.get(), 0}, {0, c.get(), 3}}));
  EXPECT_EQ(ws.PendingViewUpdates(), 0x10);
  EXPECT_TRUE(ws.GetThumbnailThread()->IsEnabled());
  // b's layer 2 has no mask: its mask thumbnail goes at once.
  EXPECT_EQ(spy.ready, (std::vector<std::pair<int, int>>{{1, 2}}));
  ASSERT_TRUE(waitFor([&] { return spy.ready.size() == 2; }));
  EXPECT_EQ(spy.ready[1], std::make_pair(0, 4));
  ASSERT_TRUE(threadIdle(ws));
  const QImage made = thumbnailOf(*d->FindLayer(4), false);
  EXPECT_EQ(made.size(), QSize(64, 64));
  EXPECT_TRUE(thumbnailOf(*a->FindLayer(4), false).isNull());
}

struct LevelRow
{
  const char* name;
  // Levels refreshed before the thumbnail is made (-1: none).
  int refreshed;
  QSize thumbnail;
};

void PrintTo(const LevelRow& row, std::ostream* os)
{
  *os << row.name;
}

class ReadyThumbnails : public testing::TestWithParam<LevelRow>
{
protected:
  static void SetUpTestSuite() { DocumentTest::ensureApplication(); }
};

TEST_P(ReadyThumbnails, ComeFromTheCoarsestCompleteLevelOfTheGraph)
{
  // A 512 x 256 composite has levels 512 x 256, 256 x 128, 128 x 64 and
  // 64 x 32; the thumbnail's size tells which one it was made from.
  const LevelRow& row = GetParam();
  WorkSpace ws(int(QThread::NormalPriority), true);
  DocumentData::ptr_t doc = DocumentTest::makeDocument();
  auto channel = make_ptr<ExtraChannel>();
  channel->id = 6;
  doc->GetExtraChannels().append(channel);
  DocumentTest::openDocument(ws, doc);
  cSceneGraph& graph = *ws.SceneGraph();
  graph.state = 4;

  PixelPlane composite(DataStorage::ChannelSets::RGBA, DataStorage::ElementTypes::UInt8, QSize(512, 256));
  const unsigned char blue[4] = {255, 0, 0, 255};
  composite.fill(PixelPlane::Rect(0, 0, 512, 256), blue, DataStorage::PixelFormat::makeBGRA8());
  graph.displayPyramid.setPlane(composite);
  const PixelPlane selection(DataStorage::ChannelSet().with(DataStorage::ChannelIds::Selection),
                             DataStorage::ElementTypes::UInt8, QSize(512, 256));
  graph.selectionPyramid.setPlane(selection);
  graph.selectionChannelId = 6;
  for (DataStorage::DataPyramid* pyramid : {&graph.displayPyramid, &graph.selectionPyramid}) {
    ASSERT_EQ(pyramid->levelCount(), 4);
    if (row.refreshed < 0)
      continue;
    DataStorage::DataPyramid::Level& level = pyramid->level(row.refreshed);
    const DataStorage::ChannelSet ids = level.channels(DataStorage::ChannelSets::All);
    for (DataStorage::ChannelId id = ids.first(); id != -1; id = ids.next(id))
      level.refresh(level.rect(), id);
  }

  graph.RecordLayerChange(doc.get(), 0, 0);
  graph.RecordChannelChange(doc.get(), 6);
  ReadySpy spy(ws);
  WorkSpaceTestSeam::UpdateThumbnails(ws, doc.get());
  ASSERT_TRUE(waitFor([&] { return spy.ready.size() == 2; }));
  ASSERT_TRUE(threadIdle(ws));
  const QImage document = thumbnailOf(*doc->Root(), false);
  EXPECT_EQ(document.size(), row.thumbnail);
  EXPECT_EQ(document.pixel(0, 0), 0xff0000ffu);
  QImage overlay;
  ASSERT_TRUE(channel->GetThumbnail(overlay, -1));
  EXPECT_EQ(overlay.size(), row.thumbnail);
  EXPECT_TRUE(overlay.text("Thumbnail").startsWith("ShapeCache_"));
}

INSTANTIATE_TEST_SUITE_P(Rows, ReadyThumbnails,
                         testing::Values(LevelRow{"OnlyTheActiveLevel", -1, {256, 128}},
                                         LevelRow{"FinerLevelsFollowARefresh", 2, {128, 64}},
                                         LevelRow{"Coarsest", 3, {64, 32}}),
                         [](const testing::TestParamInfo<LevelRow>& info) { return info.param.name; });

// Layer 5's thumbnail in each later step of the history: its generation, or
// kNoKey (no thumbnail), or kNoLayer (the step has no layer 5).
constexpr int kNoKey = -1;
constexpr int kNoLayer = -2;

struct HistoryRow
{
  const char* name;
  std::vector<int> later;
  // How many of the later steps get the new image.
  std::size_t updated;
  bool objectGone = false;
};

void PrintTo(const HistoryRow& row, std::ostream* os)
{
  *os << row.name;
}

class ThumbnailHistory : public testing::TestWithParam<HistoryRow>
{
protected:
  static void SetUpTestSuite() { DocumentTest::ensureApplication(); }
};

TEST_P(ThumbnailHistory, LaterStepsShowingAnOlderGenerationGetTheImage)
{
  const HistoryRow& row = GetParam();
  WorkSpace ws(int(QThread::NormalPriority), true);
  auto step = [](int generation) {
    auto doc = make_ptr<DocumentData>();
    doc->SetSize(64, 64);
    if (generation == kNoLayer)
      return doc;
    auto layer = make_ptr<RasterLayer>();
    layer->SetId(5);
    if (generation != kNoKey) {
      const QString key = QStringLiteral("ShapeCache_1:2:5@%1").arg(generation);
      layer->SetThumbnail(keyed(key), false, key);
    }
    Layer::ptr_t slot = layer;
    doc->InsertLayer(slot, 0, 0, 0);
    return doc;
  };
  snapshots_t list;
  list.entries.push_back({step(3), QStringLiteral("first")});
  for (int generation : row.later)
    list.entries.push_back({step(generation), QStringLiteral("later")});
  list.currentIndex = 0;
  ws.Open(list, QString(), true);
  const DocumentData::ptr_t first = list.entries[0].snapshot;

  ThumbnailJob job;
  job.kind = 0;
  job.document = first;
  Layer::ptr_t target = first->FindLayer(5);
  Layer::ptr_t stray = make_ptr<RasterLayer>();
  job.object = row.objectGone ? stray.get() : target.get();
  stray.reset();
  job.key = QStringLiteral("ShapeCache_1:2:5@12");
  job.image = keyed(QString(), QSize(8, 4));

  std::vector<QString> before;
  for (const auto& entry : list.entries)
    if (const Layer::ptr_t& layer = entry.snapshot->FindLayer(5))
      before.push_back(thumbnailOf(*layer, false).text("Thumbnail"));
  ReadySpy spy(ws);
  WorkSpaceTestSeam::Deliver(ws, &job);

  if (row.objectGone) {
    EXPECT_TRUE(spy.ready.empty());
    EXPECT_EQ(thumbnailOf(*target, false).text("Thumbnail"), before[0]);
  } else {
    EXPECT_EQ(spy.ready, (std::vector<std::pair<int, int>>{{0, 5}}));
    EXPECT_EQ(thumbnailOf(*target, false).text("Thumbnail"), job.key);
    EXPECT_EQ(thumbnailOf(*target, false).size(), QSize(8, 4));
  }
  std::size_t index = 0;
  for (std::size_t i = 0; i < row.later.size(); ++i) {
    const Layer::ptr_t& layer = list.entries[i + 1].snapshot->FindLayer(5);
    if (!layer)
      continue;
    const QString key = thumbnailOf(*layer, false).text("Thumbnail");
    ++index;
    const QString expected = !row.objectGone && i < row.updated ? job.key : before[index];
    EXPECT_EQ(key, expected) << "step " << i;
  }
}

INSTANTIATE_TEST_SUITE_P(
    Rows, ThumbnailHistory,
    testing::Values(HistoryRow{"UpToTheSameGeneration", {11, kNoKey, 11, 12, 5}, 3},
                    HistoryRow{"UpToANewerGeneration", {0, 13, 4}, 1},
                    HistoryRow{"UpToAStepWithoutTheLayer", {11, kNoLayer, 3}, 1},
                    HistoryRow{"EveryLaterStep", {11, 2, kNoKey}, 3},
                    HistoryRow{"FinishedAfterTheLayerWasDeleted", {11, 2}, 0, true}),
    [](const testing::TestParamInfo<HistoryRow>& info) { return info.param.name; });

} // namespace

}  // namespace file_WorkSpaceThumbnailTest
