// The scene graph as the work space sees it: the change records that a
// change code asks for (document record first, no duplicates, only with
// tracking on), the validation job that ends on the main thread with
// Validated, and the reset.

#include "document/workspace/WorkSpaceTestSupport.h"

#include "document/snapshot/DocumentData.h"
#include "document/scenegraph/cSceneGraph.h"

#include <gtest/gtest.h>

#include <QCoreApplication>
#include <QElapsedTimer>
#include <QThread>

#include <ostream>
#include <tuple>
#include <vector>

namespace file_cSceneGraphTest {

using namespace Orbel;
using namespace Orbel::Document;
using Orbel::Document::Detail::cSceneGraph;

namespace {

// (kind, snapshot index, layer id); index 0 the first snapshot, 1 the second.
using Record = std::tuple<int, int, int>;

struct RecordRow
{
  const char* name;
  // (snapshot index, layer id, code); channel changes have code 1000.
  std::vector<std::tuple<int, int, int>> calls;
  std::vector<Record> records;
};

void PrintTo(const RecordRow& row, std::ostream* os)
{
  *os << row.name;
}

class ChangeRecords : public testing::TestWithParam<RecordRow>
{
protected:
  static void SetUpTestSuite() { DocumentTest::ensureApplication(); }
};

TEST_P(ChangeRecords, FollowTheChangeCodes)
{
  const RecordRow& row = GetParam();
  const DocumentData::ptr_t docs[2] = {DocumentTest::makeDocument(), DocumentTest::makeDocument()};
  cSceneGraph graph(int(QThread::NormalPriority), true);
  for (const auto& [doc, id, code] : row.calls) {
    if (code == 1000)
      graph.RecordChannelChange(docs[doc].get(), id);
    else
      graph.RecordLayerChange(docs[doc].get(), id, code);
  }
  std::vector<Record> seen;
  for (const cSceneGraph::ChangeRecord& r : graph.changes)
    seen.emplace_back(r.kind, r.object.refersTo(docs[0].get()) ? 0 : 1, r.layerId);
  EXPECT_EQ(seen, row.records);
}

INSTANTIATE_TEST_SUITE_P(
    Rows, ChangeRecords,
    testing::Values(RecordRow{"LayerContent", {{0, 7, -1}}, {{0, 0, 0}, {0, 0, 7}}},
                    RecordRow{"LayerMask", {{0, 7, -2}}, {{0, 0, 0}, {1, 0, 7}}},
                    RecordRow{"Both", {{0, 7, -3}}, {{0, 0, 0}, {0, 0, 7}, {1, 0, 7}}},
                    RecordRow{"WholeDocument", {{0, 7, -4}}, {{0, 0, 0}}},
                    RecordRow{"ZeroIsTheDocument", {{0, 7, 0}}, {{0, 0, 0}}},
                    RecordRow{"PositiveRecordsNothing", {{0, 7, 3}}, {}},
                    RecordRow{"NoDuplicates", {{0, 7, -1}, {0, 7, -3}, {0, 9, -4}}, {{0, 0, 0}, {0, 0, 7}, {1, 0, 7}}},
                    RecordRow{"PerSnapshot", {{0, 7, -1}, {1, 7, -1}}, {{0, 0, 0}, {0, 0, 7}, {0, 1, 0}, {0, 1, 7}}},
                    RecordRow{"ChannelWithoutDocumentRecord", {{0, 3, 1000}, {0, 3, 1000}}, {{2, 0, 3}}}),
    [](const testing::TestParamInfo<RecordRow>& info) { return info.param.name; });

TEST(SceneGraph, RecordsNothingWithTrackingOff)
{
  const DocumentData::ptr_t doc = DocumentTest::makeDocument();
  cSceneGraph graph(int(QThread::NormalPriority), false);
  graph.RecordLayerChange(doc.get(), 1, -3);
  graph.RecordChannelChange(doc.get(), 2);
  graph.state = 3;
  graph.RebindLayer(1, Layer::ptr_t(), false, doc, -1);
  EXPECT_TRUE(graph.changes.empty());
  EXPECT_EQ(graph.document, doc.get());
}

TEST(SceneGraph, ValidationEndsOnTheMainThreadWithTheDocument)
{
  DocumentTest::ensureApplication();
  DocumentData::ptr_t doc = DocumentTest::makeDocument();
  cSceneGraph graph(int(QThread::NormalPriority), true);
  std::vector<std::pair<const DocumentData*, int>> validated;
  QObject::connect(&graph, &cSceneGraph::Validated, [&](const DocumentData* d) {
    validated.emplace_back(d, graph.state);
    EXPECT_EQ(QThread::currentThread(), QCoreApplication::instance()->thread());
  });
  graph.SetDocumentRef(doc);
  // A graph below state 3 has nothing to validate.
  graph.Validate(2);
  EXPECT_TRUE(validated.empty());
  graph.state = 3;
  graph.Validate(2);
  QElapsedTimer timer;
  timer.start();
  while (validated.empty() && timer.elapsed() < 10000)
    QCoreApplication::processEvents(QEventLoop::AllEvents, 10);
  ASSERT_EQ(validated.size(), 1u);
  EXPECT_EQ(validated[0].first, doc.get());
  EXPECT_EQ(validated[0].second, 4);

  // A document released before the end is reported as null.
  graph.state = 3;
  doc.reset();
  graph.Validate(2);
  timer.restart();
  while (validated.size() < 2 && timer.elapsed() < 10000)
    QCoreApplication::processEvents(QEventLoop::AllEvents, 10);
  ASSERT_EQ(validated.size(), 2u);
  EXPECT_EQ(validated[1].first, nullptr);

  graph.Reset();
  EXPECT_EQ(graph.state, 0);
  EXPECT_FALSE(graph.IsEnabled());
  EXPECT_FALSE(graph.document);
}

} // namespace

}  // namespace file_cSceneGraphTest
