// What makes the composite stale and how it is brought up to date: each
// entry point that changes a layer, the working layer, the working channels
// or the selection schedules one deferred validation; a synchronous
// validation gives the current composite at once; rebinding keeps or
// forces a rebuild; zooming in renders the finer level.

#include "document/snapshot/LayerTestSupport.h"
#include "SceneGraphTestSupport.h"
#include "document/core/DocumentTestSupport.h"
#include "support/WaitFor.h"

#include "document/snapshot/DocumentData.h"
#include "document/scenegraph/cSceneGraph.h"

#include <gtest/gtest.h>

#include <QCoreApplication>
#include <QSignalSpy>
#include <QThread>

#include <functional>
#include <ostream>

namespace file_SceneGraphValidationTest {

namespace {

using namespace SceneGraphTest;
using DocumentTest::group;

constexpr int kLow = 2;
constexpr int kHigh = 3;

// Wider than the 512-pixel minimum side: the cache has two levels.
const QSize kWide(640, 256);

DocumentData::ptr_t makeDoc(QSize size = kSize)
{
  RasterLayer::ptr_t low = makeLayer(QSize(64, 64), Rect(0, 0, 64, 64), 1);
  low->SetId(kLow);
  RasterLayer::ptr_t high = makeLayer(QSize(64, 64), Rect(16, 16, 48, 48), 2);
  high->SetId(kHigh);
  high->SetPosition(32, 32);
  high->SetMask(makeMask(QSize(16, 16), Rect(0, 0, 16, 16), 3));
  auto doc = make_ptr<DocumentData>();
  doc->SetSize(size.width(), size.height());
  doc->SetChannelSet(kRGBA);
  doc->RootSlot() = group(0, {high, low});
  auto selection = make_ptr<ExtraChannel>();
  selection->id = 9;
  selection->SetChannel(makeMask(QSize(8, 8), Rect(0, 0, 8, 8), 4));
  doc->GetExtraChannels().append(selection);
  return doc;
}

class Validation : public testing::Test
{
protected:
  static void SetUpTestSuite() { DocumentTest::ensureApplication(); }

  // A valid graph of the document, the lower layer the working one.
  void open(QSize size = kSize)
  {
    doc = makeDoc(size);
    graph.SetDocument(doc, 0, {kLow}, 1);
    graph.Validate(2);
    ASSERT_EQ(graph.state, 4);
    QCoreApplication::processEvents();
  }

  bool validatedAgain(QSignalSpy& validated)
  {
    return HalvaneTest::waitFor([&] { return validated.count() > 0; }) && graph.state == 4;
  }

  DocumentData::ptr_t doc;
  cSceneGraph graph{int(QThread::NormalPriority), true};
};

TEST_F(Validation, NothingBelowStateThree)
{
  for (int state : {0, 1, 2}) {
    graph.state = state;
    graph.validatePending = true;
    QSignalSpy validated(&graph, &cSceneGraph::Validated);
    graph.Validate(2);
    EXPECT_TRUE(graph.validatePending) << state;
    EXPECT_EQ(validated.count(), 0) << state;
  }
}

struct SourceRow
{
  const char* name;
  std::function<void(cSceneGraph&, const DocumentData::ptr_t&)> change;
};

void PrintTo(const SourceRow& row, std::ostream* os)
{
  *os << row.name;
}

class InvalidationSource : public Validation, public testing::WithParamInterface<SourceRow>
{
};

TEST_P(InvalidationSource, SchedulesOneDeferredValidation)
{
  open();
  QSignalSpy deferred(&graph, &cSceneGraph::DeferredValidate);
  QSignalSpy validated(&graph, &cSceneGraph::Validated);
  GetParam().change(graph, doc);
  GetParam().change(graph, doc);
  EXPECT_EQ(graph.state, 3);
  EXPECT_TRUE(graph.validatePending);
  EXPECT_EQ(deferred.count(), 1) << "two changes, one validation";
  EXPECT_TRUE(validatedAgain(validated));
  EXPECT_FALSE(graph.validatePending);
}

INSTANTIATE_TEST_SUITE_P(
    Rows, InvalidationSource,
    testing::Values(
        SourceRow{"LayerRegion",
                  [](cSceneGraph& g, const DocumentData::ptr_t&) {
                    g.InvalidateLayerRegion(kHigh, int(kRGBA.bits()), listOf({Rect(40, 40, 50, 50)}));
                  }},
        SourceRow{"LayerChannels",
                  [](cSceneGraph& g, const DocumentData::ptr_t&) {
                    g.InvalidateLayerChannels(kLow, cBaseNodeSG::ContentMark, int(kRGBA.bits()));
                  }},
        SourceRow{"WorkingChannels",
                  [](cSceneGraph& g, const DocumentData::ptr_t&) { g.ChangeWorkingChannels(ChannelSet(0x4)); }},
        SourceRow{"WorkingLayer",
                  [](cSceneGraph& g, const DocumentData::ptr_t& d) {
                    g.SetWorkingLayer(d->FindLayer(kHigh).get(), false, false);
                  }},
        SourceRow{"AnchorMoved",
                  [](cSceneGraph& g, const DocumentData::ptr_t& d) {
                    g.SetWorkingLayer(d->FindLayer(kHigh).get(), false, true);
                  }},
        SourceRow{"SelectionAppeared", [](cSceneGraph& g, const DocumentData::ptr_t& d) {
                    DocumentData::ptr_t same(d->Clone());
                    EXPECT_EQ(g.SetDocument(same, 9, {kLow}, 1) & ~8, 0) << "the fast path";
                  }}),
    [](const testing::TestParamInfo<SourceRow>& info) { return info.param.name; });

TEST_F(Validation, IgnoresEmptyChangesAndLayersWithoutNodes)
{
  open();
  graph.InvalidateLayerRegion(kHigh, 0, listOf({kWhole}));
  graph.InvalidateLayerRegion(kHigh, int(kRGBA.bits()), RectList());
  graph.InvalidateLayerRegion(77, int(kRGBA.bits()), listOf({kWhole}));
  graph.InvalidateLayerChannels(77, cBaseNodeSG::ContentMark, int(kRGBA.bits()));
  graph.InvalidateLayerChannels(kHigh, cBaseNodeSG::ContentMark, 0);
  EXPECT_EQ(graph.state, 4);
  EXPECT_FALSE(graph.validatePending);
  // A valid graph with nothing to do stays as it is.
  QSignalSpy validated(&graph, &cSceneGraph::Validated);
  graph.Validate(1);
  graph.Validate(2);
  EXPECT_EQ(validated.count(), 0);
}

TEST_F(Validation, ASynchronousValidationGivesTheChangedComposite)
{
  open();
  // The upper layer's pixels change in place over a region.
  const RasterLayer& high = static_cast<const RasterLayer&>(*doc->FindLayer(kHigh));
  PixelPlane& plane = const_cast<PixelPlane&>(high.Plane());
  DataChannel* red = plane.writableChannel(ChannelIds::Red);
  for (int y = 16; y < 32; ++y)
    for (int x = 16; x < 32; ++x)
      setElement(red, x, y, 7);
  graph.InvalidateLayerRegion(kHigh, int(kRGBA.bits()), listOf({Rect(48, 48, 64, 64)}));
  graph.Validate(2);
  EXPECT_EQ(graph.state, 4);
  EXPECT_FALSE(graph.validatePending);

  // The expected composite: the same document composited from scratch.
  cSceneGraph fresh(int(QThread::NormalPriority), false);
  fresh.SetDocument(doc, 0, {}, 1);
  fresh.Validate(2);
  CombinerTest::expectSamePlanes(graph.cache.level(0).plane, fresh.cache.level(0).plane, "after the change");
}

TEST_F(Validation, RebindFollowsTheNewObjectsAndKeepsOrDropsTheTree)
{
  open();
  // The work space detached the upper layer and the root for writing.
  DocumentData::ptr_t next(doc->Clone());
  next->RootSlot() = doc->Root()->Clone();
  Layer::ptr_t& slot = next->RootSlot()->FindLayerForWrite(kHigh);
  slot = Layer::ptr_t(slot->Clone());
  graph.RebindLayer(kHigh, slot, true, next, 1);
  EXPECT_TRUE(graph.FindNode(kHigh)->currentLayer.refersTo(slot.get()));
  EXPECT_TRUE(graph.FindNode(kLow)->currentLayer.refersTo(doc->FindLayer(kLow).get()));
  EXPECT_TRUE(graph.changes.empty()) << "a positive code records nothing";
  // A structure-keeping change: the next snapshot keeps the tree.
  EXPECT_EQ(graph.rootTag, next->Root()->tag());
  const std::vector<cBaseNodeSG::ptr_t> roots = graph.rootNodes;
  graph.SetDocument(next, 0, {kLow}, 1);
  EXPECT_EQ(graph.rootNodes, roots);

  // Any other code forces a rebuild and records the thumbnails it names.
  graph.RebindLayer(kHigh, slot, false, next, -3);
  EXPECT_EQ(graph.rootTag, 0);
  ASSERT_EQ(graph.changes.size(), 3u);
  EXPECT_EQ(graph.changes[2].kind, 1);
  EXPECT_EQ(graph.changes[2].layerId, kHigh);
  graph.SetDocument(next, 0, {kLow}, 1);
  EXPECT_NE(graph.rootNodes, roots);
}

TEST_F(Validation, ZoomingInRendersTheFinerLevel)
{
  open(kWide);
  ASSERT_GE(graph.cache.levelCount(), 2);
  QSignalSpy validated(&graph, &cSceneGraph::Validated);
  // The display shows level 1; a zoom that level serves does nothing.
  graph.displayPyramid.setActiveLevel(1, true);
  graph.ViewportZoomed(0.5);
  EXPECT_EQ(graph.requestedLevel, -1);
  graph.ViewportZoomed(1.0);
  EXPECT_TRUE(validatedAgain(validated));
  EXPECT_EQ(graph.displayPyramid.activeLevel(), 0);
  EXPECT_EQ(graph.requestedLevel, -1);
  // Scrolling outside a background pass changes nothing.
  graph.ViewportPanned();
  EXPECT_EQ(graph.jobFlags.load(), 0);
}

TEST_F(Validation, AResetGraphDoesNotRenderForAZoom)
{
  open(kWide);
  graph.Reset();
  graph.displayPyramid.setActiveLevel(1, true);
  QSignalSpy validated(&graph, &cSceneGraph::Validated);
  graph.ViewportZoomed(1.0);
  EXPECT_EQ(graph.requestedLevel, -1);
  QCoreApplication::processEvents();
  EXPECT_EQ(graph.state, 0);
  EXPECT_EQ(validated.count(), 0);
}

} // namespace

}  // namespace file_SceneGraphValidationTest
