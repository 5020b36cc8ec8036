// The thumbnail thread: the queue (merging a job posted again for the same
// request, the newest wanted job first, jobs of dead objects dropped), the
// image (the placeholders, a source placed at its offset in the document)
// and snapshots and layers dropped by the main thread while jobs render.

#include "document/workspace/WorkSpaceTestSupport.h"
#include "support/WaitFor.h"

#include "datastorage/PixelFormat.h"
#include "datastorage/PixelPlane.h"
#include "document/snapshot/DocumentData.h"
#include "document/layers/RasterLayer.h"
#include "document/jobs/ThumbnailThread.h"

#include <gtest/gtest.h>

#include <QCoreApplication>
#include <QImage>
#include <QObject>
#include <QThread>

#include <functional>
#include <mutex>
#include <ostream>
#include <utility>
#include <vector>

namespace file_ThumbnailThreadTest {

using namespace Orbel;
using namespace Orbel::Document;
using Orbel::DataStorage::PixelPlane;
using Orbel::Document::Detail::ThumbnailJob;
using Orbel::Document::Detail::ThumbnailThread;

namespace {

constexpr const char* kSlot = "1SignalFromThumbnailThread( int, const void* )";

// What reached the main thread of one finished job.
struct Delivery
{
  int kind = 0;
  QString key;
  QImage image;
  bool objectAlive = false;
};

class Receiver : public QObject
{
  Q_OBJECT

public:
  // The thread's mutex, under which the job is read.
  std::mutex* guard = nullptr;
  std::vector<Delivery> deliveries;
  // Runs inside the delivery with the job, under the mutex.
  std::function<void(const ThumbnailJob&)> inspect;
  // Runs inside the delivery after that, while the job still counts as
  // being rendered.
  std::function<void()> after;

public slots:
  void SignalFromThumbnailThread(int, const void* data)
  {
    {
      std::lock_guard<std::mutex> lock(*guard);
      const auto& job = *static_cast<const ThumbnailJob*>(data);
      deliveries.push_back({job.kind, job.key, job.image, job.object.alive()});
      if (inspect)
        inspect(job);
    }
    if (after)
      after();
  }
};

// Starts the thread with the receiver.
void start(ThumbnailThread& thread, Receiver& receiver, bool enabled)
{
  thread.StartThread(&receiver, kSlot, enabled, QThread::LowPriority);
  receiver.guard = thread.ThreadMutex();
}

// The protected slots, for the tests that drive the queue by hand.
class ExposedThread : public ThumbnailThread
{
public:
  using ThumbnailThread::FetchJobs;
  using ThumbnailThread::PutJob;
  using ThumbnailThread::RenderImage;
};

using HalvaneTest::waitFor;

Layer::ptr_t rasterLayer(int id, const QSize& size)
{
  auto layer = make_ptr<RasterLayer>();
  layer->SetId(id);
  if (!size.isEmpty())
    layer->SetPlane(make_ptr<PixelPlane>(DataStorage::ChannelSets::RGBA, DataStorage::ElementTypes::UInt8, size));
  return layer;
}

DocumentData::ptr_t documentOfSize(int width, int height)
{
  auto doc = make_ptr<DocumentData>();
  doc->SetSize(width, height);
  return doc;
}

ThumbnailJob makeJob(int kind, const DocumentData::ptr_t& doc, Layer* object, const QSize& sourceSize,
                     const QString& key)
{
  ThumbnailJob job;
  job.kind = kind;
  job.document = doc;
  job.object = object;
  job.source = PixelPlane(DataStorage::ChannelSets::RGBA, DataStorage::ElementTypes::UInt8, sourceSize);
  job.key = key;
  return job;
}

class ThumbnailThreadTest : public testing::Test
{
protected:
  void SetUp() override { DocumentTest::ensureApplication(); }

  Receiver receiver;
};

TEST_F(ThumbnailThreadTest, RendersTheNewestPostedJobFirst)
{
  const DocumentData::ptr_t doc = documentOfSize(64, 64);
  const Layer::ptr_t layers[3] = {rasterLayer(1, {8, 8}), rasterLayer(2, {8, 8}), rasterLayer(3, {8, 8})};
  ThumbnailThread thread;
  start(thread, receiver, false);
  for (int i = 0; i < 3; ++i) {
    const ThumbnailJob job = makeJob(0, doc, layers[i].get(), {8, 8}, QString::number(i));
    thread.PostJob(&job);
  }
  thread.SetEnabled(true);
  ASSERT_TRUE(waitFor([&] { return receiver.deliveries.size() == 3; }));
  EXPECT_EQ(receiver.deliveries[0].key, "2");
  EXPECT_EQ(receiver.deliveries[1].key, "1");
  EXPECT_EQ(receiver.deliveries[2].key, "0");
  // Done jobs are dropped by the next fetch.
  ASSERT_TRUE(waitFor([&] {
    std::lock_guard<std::mutex> lock(*thread.ThreadMutex());
    return thread.Jobs().empty();
  }));
}

struct MergeRow
{
  const char* name;
  // What the second job changes: 0 nothing, 1 the kind, 2 the document, 3
  // the object, 4 both objects dead, 5 the second job's document dead.
  int change;
  std::size_t queued;
};

void PrintTo(const MergeRow& row, std::ostream* os)
{
  *os << row.name;
}

class ThumbnailMerge : public testing::TestWithParam<MergeRow>
{
protected:
  static void SetUpTestSuite() { DocumentTest::ensureApplication(); }
};

TEST_P(ThumbnailMerge, ASecondJobForTheSameRequestOnlyReplacesTheSource)
{
  const MergeRow& row = GetParam();
  Receiver receiver;
  ExposedThread thread;
  start(thread, receiver, false);
  DocumentData::ptr_t docs[2] = {documentOfSize(64, 64), documentOfSize(64, 64)};
  Layer::ptr_t layers[2] = {rasterLayer(1, {8, 8}), rasterLayer(1, {8, 8})};

  ThumbnailJob first = makeJob(0, docs[0], layers[0].get(), {16, 16}, "first");
  first.offset = QPoint(3, 4);
  thread.PostJob(&first);
  ThumbnailJob second = makeJob(row.change == 1 ? 1 : 0, docs[row.change == 2 ? 1 : 0],
                                layers[row.change == 3 || row.change == 4 ? 1 : 0].get(), {32, 8}, "second");
  if (row.change == 4)
    layers[0].reset(), layers[1].reset();
  if (row.change == 5)
    second.document = docs[1], docs[1].reset();
  thread.PostJob(&second);

  std::lock_guard<std::mutex> lock(*thread.ThreadMutex());
  ASSERT_EQ(thread.Jobs().size(), row.queued);
  const ThumbnailJob& kept = *thread.Jobs()[0];
  if (row.queued == 1) {
    EXPECT_EQ(kept.source.size(), QSize(32, 8));
    EXPECT_EQ(kept.key, "first");
    EXPECT_EQ(kept.offset, QPoint(3, 4));
    EXPECT_EQ(kept.kind, 0);
  } else {
    EXPECT_EQ(kept.source.size(), QSize(16, 16));
    EXPECT_EQ(thread.Jobs()[1]->key, "second");
  }
}

INSTANTIATE_TEST_SUITE_P(Rows, ThumbnailMerge,
                         testing::Values(MergeRow{"SameRequest", 0, 1}, MergeRow{"OtherKind", 1, 2},
                                         MergeRow{"OtherDocument", 2, 2}, MergeRow{"OtherObject", 3, 2},
                                         MergeRow{"BothObjectsGone", 4, 1}, MergeRow{"NewDocumentGone", 5, 2}),
                         [](const testing::TestParamInfo<MergeRow>& info) { return info.param.name; });

TEST_F(ThumbnailThreadTest, NeverMergesWithTheJobBeingRendered)
{
  const DocumentData::ptr_t doc = documentOfSize(64, 64);
  const Layer::ptr_t layer = rasterLayer(1, {8, 8});
  ThumbnailThread thread;
  start(thread, receiver, false);
  std::size_t queuedDuring = 0;
  receiver.after = [&] {
    if (receiver.deliveries.size() != 1)
      return;
    // The same request again while its first job is still in RunJobs.
    const ThumbnailJob again = makeJob(0, doc, layer.get(), {4, 4}, "again");
    thread.PostJob(&again);
    std::lock_guard<std::mutex> lock(*thread.ThreadMutex());
    queuedDuring = thread.Jobs().size();
  };
  const ThumbnailJob job = makeJob(0, doc, layer.get(), {8, 8}, "first");
  thread.PostJob(&job);
  thread.SetEnabled(true);
  ASSERT_TRUE(waitFor([&] { return receiver.deliveries.size() == 2; }));
  EXPECT_EQ(queuedDuring, 2u);
  EXPECT_EQ(receiver.deliveries[0].key, "first");
  EXPECT_EQ(receiver.deliveries[1].key, "again");
  // Its own source, not merged into the first.
  EXPECT_EQ(receiver.deliveries[1].image.size(), QSize(4, 4));
  EXPECT_EQ(receiver.deliveries[0].image.size(), QSize(8, 8));
}

TEST_F(ThumbnailThreadTest, JobsOfDeletedObjectsAreNeverRendered)
{
  const DocumentData::ptr_t doc = documentOfSize(64, 64);
  Layer::ptr_t kept = rasterLayer(1, {8, 8});
  Layer::ptr_t newest = rasterLayer(2, {8, 8});
  Layer::ptr_t oldest = rasterLayer(3, {8, 8});
  ExposedThread thread;
  start(thread, receiver, false);
  using Entry = std::pair<Layer*, const char*>;
  for (const auto& [layer, key] : {Entry{oldest.get(), "oldest"}, Entry{kept.get(), "kept"}, Entry{newest.get(), "newest"}}) {
    const ThumbnailJob job = makeJob(0, doc, layer, {8, 8}, key);
    thread.PostJob(&job);
  }
  newest.reset();
  oldest.reset();
  {
    // The fetch picks the newest wanted job and drops the dead one after it.
    std::lock_guard<std::mutex> lock(*thread.ThreadMutex());
    ASSERT_TRUE(thread.FetchJobs());
    EXPECT_EQ(thread.currentJob, 1);
    ASSERT_EQ(thread.Jobs().size(), 2u);
    EXPECT_EQ(thread.Jobs()[1]->key, "kept");
  }
  thread.SetEnabled(true);
  ASSERT_TRUE(waitFor([&] {
    std::lock_guard<std::mutex> lock(*thread.ThreadMutex());
    return !receiver.deliveries.empty() && thread.Jobs().empty();
  }));
  ASSERT_EQ(receiver.deliveries.size(), 1u);
  EXPECT_EQ(receiver.deliveries[0].key, "kept");

  // Nothing wanted: the fetch empties the list.
  const DocumentData::ptr_t later = documentOfSize(8, 8);
  ThumbnailJob job = makeJob(0, later, kept.get(), {8, 8}, "late");
  thread.SetEnabled(false);
  thread.PostJob(&job);
  kept.reset();
  std::lock_guard<std::mutex> lock(*thread.ThreadMutex());
  EXPECT_FALSE(thread.FetchJobs());
  EXPECT_TRUE(thread.Jobs().empty());
  EXPECT_EQ(thread.currentJob, -1);
}

struct PlaceholderRow
{
  const char* name;
  int kind;
  QSize source;
  QRgb pixel;
};

void PrintTo(const PlaceholderRow& row, std::ostream* os)
{
  *os << row.name;
}

class ThumbnailPlaceholder : public testing::TestWithParam<PlaceholderRow>
{
protected:
  static void SetUpTestSuite() { DocumentTest::ensureApplication(); }
};

TEST_P(ThumbnailPlaceholder, StandsInForASourceWithoutPixels)
{
  const PlaceholderRow& row = GetParam();
  Receiver receiver;
  const DocumentData::ptr_t doc = documentOfSize(64, 64);
  const Layer::ptr_t layer = rasterLayer(1, {8, 8});
  ThumbnailThread thread;
  start(thread, receiver, false);
  ThumbnailJob job = makeJob(row.kind, doc, layer.get(), row.source, "k");
  job.offset = QPoint(5, 5);
  thread.PostJob(&job);
  thread.SetEnabled(true);
  ASSERT_TRUE(waitFor([&] { return receiver.deliveries.size() == 1; }));
  const QImage& image = receiver.deliveries[0].image;
  ASSERT_EQ(image.size(), QSize(256, 256));
  EXPECT_EQ(image.format(), QImage::Format_ARGB32);
  EXPECT_EQ(image.pixel(0, 0), row.pixel);
  EXPECT_EQ(image.pixel(255, 255), row.pixel);
  EXPECT_EQ(image.pixel(128, 17), row.pixel);
}

INSTANTIATE_TEST_SUITE_P(
    Rows, ThumbnailPlaceholder,
    testing::Values(PlaceholderRow{"LayerIsTransparentWhite", 0, {0, 0}, 0x00ffffffu},
                    PlaceholderRow{"MaskIsOpaqueBlack", 1, {0, 0}, 0xff000000u},
                    PlaceholderRow{"ChannelIsOpaqueBlack", 2, {0, 0}, 0xff000000u},
                    PlaceholderRow{"NoWidth", 0, {0, 40}, 0x00ffffffu},
                    PlaceholderRow{"NoHeight", 1, {40, 0}, 0xff000000u}),
    [](const testing::TestParamInfo<PlaceholderRow>& info) { return info.param.name; });

TEST_F(ThumbnailThreadTest, PlacesTheSourceAtItsOffsetInTheDocument)
{
  // A 1024 x 512 opaque layer moved to (64, 0) in a document of its size:
  // the thumbnail is 256 x 128 and transparent left of x = 64 / 4.
  const DocumentData::ptr_t doc = documentOfSize(1024, 512);
  const Layer::ptr_t layer = rasterLayer(1, {8, 8});
  ThumbnailJob job = makeJob(0, doc, layer.get(), {1024, 512}, "k");
  const unsigned char red[4] = {0, 0, 255, 255};
  job.source.fill(PixelPlane::Rect(0, 0, 1024, 512), red, DataStorage::PixelFormat::makeBGRA8());
  job.offset = QPoint(64, 0);

  QImage image;
  ASSERT_TRUE(ExposedThread::RenderImage(job, image));
  ASSERT_EQ(image.size(), QSize(256, 128));
  for (int y : {0, 64, 127}) {
    EXPECT_EQ(qAlpha(image.pixel(0, y)), 0);
    EXPECT_EQ(qAlpha(image.pixel(15, y)), 0) << y;
    EXPECT_EQ(image.pixel(16, y), 0xffff0000u) << y;
    EXPECT_EQ(image.pixel(255, y), 0xffff0000u) << y;
  }

  // Without the offset the same source fills the thumbnail.
  job.offset = QPoint();
  ASSERT_TRUE(ExposedThread::RenderImage(job, image));
  EXPECT_EQ(image.pixel(0, 0), 0xffff0000u);

  // The snapshot that gives the placed source its size is gone: no image,
  // so the placeholder goes out.
  ThumbnailJob orphan = makeJob(0, documentOfSize(64, 64), layer.get(), {8, 8}, "k");
  orphan.offset = QPoint(1, 1);
  EXPECT_FALSE(ExposedThread::RenderImage(orphan, image));
}

TEST_F(ThumbnailThreadTest, SnapshotsAndLayersDroppedWhileJobsRender)
{
  // The main thread lets go of documents and layers at every stage of their
  // jobs (queued, fetched, rendering, delivered); ASan and TSan watch.
  ThumbnailThread thread;
  start(thread, receiver, true);
  int delivered = 0;
  receiver.inspect = [&](const ThumbnailJob& job) {
    ++delivered;
    // The slot sees an object that is alive or one that is gone, never one
    // that is being destroyed.
    if (Layer::ptr_t layer = job.object.lockLayer()) {
      EXPECT_GE(layer->Id(), 0);
    }
  };
  for (int round = 0; round < 12; ++round) {
    std::vector<DocumentData::ptr_t> docs;
    std::vector<Layer::ptr_t> layers;
    for (int i = 0; i < 4; ++i) {
      docs.push_back(documentOfSize(300, 200));
      layers.push_back(rasterLayer(i, {8, 8}));
      ThumbnailJob job = makeJob(i % 3, docs.back(), layers.back().get(), {300, 200}, QString::number(i));
      job.offset = QPoint(i, 2 * i);
      thread.PostJob(&job);
    }
    QThread::msleep(round % 4);
    for (int i = 0; i < 4; ++i) {
      if ((round + i) % 2)
        docs[std::size_t(i)].reset();
      else
        layers[std::size_t(i)].reset();
      QCoreApplication::processEvents();
    }
  }
  ASSERT_TRUE(waitFor([&] { return !thread.IsBusy(); }));
  // Every round's last job was fetched before anything was dropped at least
  // sometimes; what matters is that each delivery was whole.
  EXPECT_LE(delivered, 48);
  for (const Delivery& d : receiver.deliveries)
    EXPECT_FALSE(d.image.isNull());
}

} // namespace

}  // namespace file_ThumbnailThreadTest

#include "ThumbnailThreadTest.moc"
