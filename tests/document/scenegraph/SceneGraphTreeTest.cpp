// The compositor's tree following the work space's snapshots: kept for a
// snapshot of the same root group, rebuilt otherwise with the caches of
// matching nodes taken over, emptied for an empty document, and the
// background anchor placed just below the working layer.

#include "document/snapshot/LayerTestSupport.h"
#include "SceneGraphTestSupport.h"
#include "document/core/DocumentTestSupport.h"

#include "document/snapshot/DocumentData.h"
#include "document/scenegraph/cGroupLayerSG.h"
#include "document/scenegraph/cSceneGraph.h"

#include <gtest/gtest.h>

#include <QThread>

#include <functional>
#include <utility>
#include <ostream>
#include <string>

namespace file_SceneGraphTreeTest {

namespace {

using namespace SceneGraphTest;
using DocumentTest::group;

RasterLayer::ptr_t rasterAt(int id, Rect content, QPoint position, unsigned seed)
{
  RasterLayer::ptr_t layer = makeLayer(QSize(64, 64), content, seed);
  layer->SetId(id);
  layer->SetPosition(position.x(), position.y());
  return layer;
}

DocumentData::ptr_t documentOf(LayerGroup::ptr_t root, QSize size = kSize)
{
  auto doc = make_ptr<DocumentData>();
  doc->SetSize(size.width(), size.height());
  doc->SetChannelSet(kRGBA);
  doc->RootSlot() = std::move(root);
  return doc;
}

// A copy of the snapshot whose root group is new (as after a change of the
// tree); the layers are shared.
DocumentData::ptr_t nextSnapshot(const DocumentData& doc)
{
  DocumentData::ptr_t next(doc.Clone());
  next->RootSlot() = LayerGroup::ptr_t(doc.Root()->Clone());
  return next;
}

class Graph : public testing::Test
{
protected:
  static void SetUpTestSuite() { DocumentTest::ensureApplication(); }

  // The level-0 composite of the layers (with their content rectangles),
  // bottom first.
  static PixelPlane byHand(std::initializer_list<std::pair<const RasterLayer*, Rect>> layers)
  {
    PixelPlane expected(kRGBA, ElementTypes::UInt8, kSize);
    for (const auto& [layer, content] : layers)
      compositeByHand(expected, *layer, content);
    return expected;
  }

  int set(const DocumentData::ptr_t& doc, int mode, QList<int> selected = {})
  {
    return graph.SetDocument(doc, 0, selected, mode);
  }

  cSceneGraph graph{int(QThread::NormalPriority), false};
};

TEST_F(Graph, BuildsTheTreeAndTheCacheAndValidatesTheComposite)
{
  RasterLayer::ptr_t low = rasterAt(1, Rect(0, 0, 64, 64), QPoint(0, 0), 1);
  RasterLayer::ptr_t high = rasterAt(2, Rect(8, 8, 56, 56), QPoint(40, 30), 2);
  DocumentData::ptr_t doc = documentOf(group(0, {high, low}));

  // The working channels become the document's: a change.
  EXPECT_EQ(set(doc, 1), 4);
  ASSERT_EQ(graph.rootNodes.size(), 2u);
  EXPECT_EQ(graph.rootNodes[0]->layerId, 1);
  EXPECT_EQ(graph.rootNodes[1]->layerId, 2);
  EXPECT_EQ(graph.state, 3);
  EXPECT_EQ(graph.rootTag, doc->Root()->tag());
  ASSERT_GT(graph.cache.levelCount(), 0);
  EXPECT_EQ(graph.cache.level(0).plane.size(), kSize);
  EXPECT_EQ(graph.CompareCache(kFormat, kSize, PixelPlane::ProfilePtr()), 0);
  // A new cache starts with working channels of the document.
  EXPECT_EQ(graph.workingChannels, kRGBA);

  graph.Validate(2);
  EXPECT_EQ(graph.state, 4);
  CombinerTest::expectSamePlanes(graph.cache.level(0).plane, byHand({{low.get(), Rect(0, 0, 64, 64)}, {high.get(), Rect(8, 8, 56, 56)}}), "composite");
}

TEST_F(Graph, SameRootGroupKeepsTheTreeUnlessForced)
{
  DocumentData::ptr_t doc = documentOf(group(0, {rasterAt(2, kWhole, {}, 3), rasterAt(1, kWhole, {}, 4)}));
  set(doc, 1);
  graph.Validate(2);
  const std::vector<cBaseNodeSG::ptr_t> before = graph.rootNodes;

  // Another snapshot object of the same root group: the fast path.
  DocumentData::ptr_t same(doc->Clone());
  for (int mode : {1, 2, 4}) {
    EXPECT_EQ(set(same, mode), 0);
    EXPECT_EQ(graph.rootNodes, before) << mode;
    EXPECT_EQ(graph.state, 4) << mode;
  }
  // 8 forces the full path: a new tree.
  set(same, 9);
  ASSERT_EQ(graph.rootNodes.size(), 2u);
  EXPECT_NE(graph.rootNodes[0], before[0]);
  EXPECT_NE(graph.rootNodes[1], before[1]);
  // Mode 2 without the fast path keeps the tree but prepares it again.
  const std::vector<cBaseNodeSG::ptr_t> rebuilt = graph.rootNodes;
  set(same, 10);
  EXPECT_EQ(graph.rootNodes, rebuilt);
  EXPECT_EQ(graph.state, 3);
}

TEST_F(Graph, RebuildHandsCachesToNodesThatKeepTheirPlace)
{
  RasterLayer::ptr_t a = rasterAt(1, kWhole, {}, 5);
  RasterLayer::ptr_t b = rasterAt(2, Rect(0, 0, 32, 32), QPoint(64, 64), 6);
  DocumentData::ptr_t doc = documentOf(group(0, {b, a}));
  set(doc, 1);
  graph.Validate(2);
  const cBaseNodeSG::ptr_t oldA = graph.rootNodes[0];

  // Layer b changes content in a new snapshot; a is shared.
  DocumentData::ptr_t next = nextSnapshot(*doc);
  RasterLayer::ptr_t b2 = rasterAt(2, Rect(0, 0, 16, 16), QPoint(64, 64), 7);
  next->RootSlot()->FindLayerForWrite(2) = b2;
  set(next, 1);
  ASSERT_EQ(graph.rootNodes.size(), 2u);
  EXPECT_NE(graph.rootNodes[0], oldA);
  // The node of a took a's cache over and has nothing to redo; the cache is
  // not marked stale as a whole.
  EXPECT_TRUE(graph.rootNodes[0]->dirty.isEmpty());
  EXPECT_TRUE(graph.cache.level(0).dirty.isEmpty());

  graph.Validate(2);
  CombinerTest::expectSamePlanes(graph.cache.level(0).plane, byHand({{a.get(), kWhole}, {b2.get(), Rect(0, 0, 16, 16)}}), "after the change");

  // The same layers in another order: everything is stale.
  DocumentData::ptr_t swapped = documentOf(group(0, {a, b2}));
  set(swapped, 1);
  EXPECT_EQ(graph.rootNodes[0]->layerId, 2);
  EXPECT_FALSE(graph.cache.level(0).dirty.isEmpty());
  EXPECT_EQ(graph.cache.level(0).dirty.unionRegion().bounds(), kWhole);
  graph.Validate(2);
  CombinerTest::expectSamePlanes(graph.cache.level(0).plane, byHand({{b2.get(), Rect(0, 0, 16, 16)}, {a.get(), kWhole}}), "swapped");

  // One layer more: the lists differ in length.
  RasterLayer::ptr_t c = rasterAt(3, Rect(0, 0, 8, 8), {}, 8);
  set(documentOf(group(0, {c, a, b2})), 1);
  EXPECT_EQ(graph.cache.level(0).dirty.unionRegion().bounds(), kWhole);
}

TEST_F(Graph, EmptyDocumentGivesAnEmptyTree)
{
  set(documentOf(group(0, {rasterAt(1, kWhole, {}, 9)}), QSize(0, 128)), 1);
  EXPECT_TRUE(graph.rootNodes.empty());
  EXPECT_EQ(graph.state, 1);

  set(documentOf(group(0, {rasterAt(1, kWhole, {}, 9)})), 1);
  graph.Validate(2);
  ASSERT_EQ(graph.state, 4);
  set(documentOf(group(0, {rasterAt(1, kWhole, {}, 9)}), QSize(128, 0)), 1);
  EXPECT_TRUE(graph.rootNodes.empty());
  EXPECT_EQ(graph.state, 3);
  EXPECT_EQ(graph.cache.level(0).dirty.unionRegion().bounds(), kWhole);
  // The stale cache is cleared by the next validation.
  graph.Validate(2);
  EXPECT_EQ(graph.state, 4);
  std::uint8_t alpha = 1;
  EXPECT_TRUE(graph.cache.level(0).plane.channel(ChannelIds::Alpha)->isUniform(&alpha));
  EXPECT_EQ(alpha, 0);
}

// Anchor placement: the tree as a string of layer ids, lowest first, groups
// as id[...], the anchor as "^".
std::string describe(const cSceneGraph::NodeList& list)
{
  std::string s;
  for (const cBaseNodeSG::ptr_t& node : list) {
    if (!s.empty())
      s += ' ';
    if (node->kind == cBaseNodeSG::AnchorKind) {
      s += "^";
      continue;
    }
    s += std::to_string(node->layerId);
    if (auto* g = dynamic_cast<cGroupLayerSG*>(node.get()))
      s += "[" + describe(g->children) + "]";
  }
  return s;
}

struct AnchorRow
{
  const char* name;
  std::function<LayerGroup::ptr_t()> tree; // children topmost first
  int working;
  std::string nodes;
};

void PrintTo(const AnchorRow& row, std::ostream* os)
{
  *os << row.name;
}

class AnchorPlacement : public testing::TestWithParam<AnchorRow>
{
protected:
  static void SetUpTestSuite() { DocumentTest::ensureApplication(); }
};

LayerGroup::ptr_t groupWith(int id, int mode, std::initializer_list<Layer::ptr_t> children)
{
  LayerGroup::ptr_t g = group(id, children);
  g->SetCombiner(combinerWith(mode, 1.0f));
  return g;
}

Layer::ptr_t r(int id)
{
  return rasterAt(id, Rect(0, 0, 8, 8), {}, unsigned(id));
}

TEST_P(AnchorPlacement, GoesJustBelowTheWorkingLayer)
{
  const AnchorRow& row = GetParam();
  cSceneGraph graph(int(QThread::NormalPriority), false);
  DocumentData::ptr_t doc = documentOf(row.tree());
  graph.SetDocument(doc, 0, {row.working}, 1);
  EXPECT_EQ(describe(graph.rootNodes), row.nodes);
  EXPECT_EQ(graph.anchor.layerId, row.working);
  EXPECT_EQ(graph.anchor.mode, 2);
  const cSceneGraph::NodeSlot slot = cSceneGraph::FindNodeSlot(graph.rootNodes, row.working | 0x40000000);
  EXPECT_EQ(graph.anchor.node.get(), slot.list ? (*slot.list)[slot.index].get() : nullptr);
  if (slot.list) {
    EXPECT_EQ((*slot.list)[slot.index + 1]->layerId, row.working);
  }

  // The next tree of the same shape keeps one anchor in the same place.
  graph.SetDocument(nextSnapshot(*doc), 0, {row.working}, 1);
  EXPECT_EQ(describe(graph.rootNodes), row.nodes);
  graph.Validate(2);
  EXPECT_EQ(graph.state, 4);
}

INSTANTIATE_TEST_SUITE_P(
    Rows, AnchorPlacement,
    testing::Values(AnchorRow{"BottomRootHasNone", [] { return group(0, {r(2), r(1)}); }, 1, "1 2"},
                    AnchorRow{"AboveTheBottom", [] { return group(0, {r(3), r(2), r(1)}); }, 2, "1 ^ 2 3"},
                    AnchorRow{"Top", [] { return group(0, {r(3), r(2), r(1)}); }, 3, "1 2 ^ 3"},
                    AnchorRow{"NoWorkingLayer", [] { return group(0, {r(2), r(1)}); }, 0, "1 2"},
                    AnchorRow{"UnknownLayer", [] { return group(0, {r(2), r(1)}); }, 7, "1 2"},
                    AnchorRow{"InsideAGroup", [] { return group(0, {groupWith(5, 2, {r(3), r(2)}), r(1)}); }, 3,
                              "1 5[2 ^ 3]"},
                    AnchorRow{"BottomOfAPassThroughGroup",
                              [] { return group(0, {groupWith(5, 1, {r(3), r(2)}), r(1)}); }, 2, "1 5[^ 2 3]"},
                    AnchorRow{"BottomOfAnIsolatedGroup",
                              [] { return group(0, {groupWith(5, 2, {r(3), r(2)}), r(1)}); }, 2, "1 5[2 3]"},
                    AnchorRow{"BottomOfAPassThroughGroupAtTheBottom",
                              [] { return group(0, {r(1), groupWith(5, 1, {r(3), r(2)})}); }, 2, "5[2 3] 1"}),
    [](const testing::TestParamInfo<AnchorRow>& info) { return info.param.name; });

TEST_F(Graph, WorkingLayerChangeMovesTheAnchorInTheLiveTree)
{
  DocumentData::ptr_t doc = documentOf(group(0, {r(3), r(2), r(1)}));
  set(doc, 1, {3});
  graph.Validate(2);
  ASSERT_EQ(describe(graph.rootNodes), "1 2 ^ 3");

  // In the live tree the old anchor goes and the new one is prepared.
  EXPECT_EQ(graph.SetWorkingLayer(doc->FindLayer(2).get(), false, true), 0);
  EXPECT_EQ(describe(graph.rootNodes), "1 ^ 2 3");
  EXPECT_EQ(graph.anchor.node->CacheSize(), kSize);
  EXPECT_EQ(graph.state, 3);
  EXPECT_TRUE(graph.validatePending);
  // Placing it again changes nothing.
  graph.PlaceAnchor(graph.rootNodes);
  EXPECT_EQ(describe(graph.rootNodes), "1 ^ 2 3");

  graph.SetWorkingLayer(nullptr, false, true);
  EXPECT_EQ(describe(graph.rootNodes), "1 2 3");
  EXPECT_FALSE(graph.anchor.node);

  graph.Validate(2);
  CombinerTest::expectSamePlanes(
      graph.cache.level(0).plane,
      byHand({{static_cast<const RasterLayer*>(doc->FindLayer(1).get()), Rect(0, 0, 8, 8)},
              {static_cast<const RasterLayer*>(doc->FindLayer(2).get()), Rect(0, 0, 8, 8)},
              {static_cast<const RasterLayer*>(doc->FindLayer(3).get()), Rect(0, 0, 8, 8)}}),
      "after the anchor went");
}

} // namespace

}  // namespace file_SceneGraphTreeTest
