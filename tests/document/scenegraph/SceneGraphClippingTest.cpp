// Clipping stacks: the stack composed of the base layer and its clipped
// layers, clipped to the base's alpha and composited by the base's combiner,
// against the same steps done by hand; hiding the base, a base without a
// combiner, cancelling between base and clipped layers, and a second pass
// that reuses the composed stack.

#include "document/combine/CombinerTestSupport.h"
#include "SceneGraphTestSupport.h"

#include "datastorage/PlanePyramid.h"
#include "datastorage/processing/ApplyProcessing.h"
#include "datastorage/processing/DataProcessingFactory.h"
#include "document/scenegraph/cBaseRasterLayerSG.h"
#include "document/scenegraph/cClippingMaskSG.h"

#include <gtest/gtest.h>

#include <atomic>
#include <ostream>

namespace file_SceneGraphClippingTest {

namespace {

using namespace SceneGraphTest;
using CombinerTest::expectSamePlanes;

const Rect kBaseContent(2, 3, 75, 66);
const Rect kClippedContent(0, 5, 58, 88);

// Base layer id 2 at (4, 10), clipped layer id 3 at (50, 30) reaching
// beyond the base, and the clipping node holding their nodes.
struct Stack
{
  RasterLayer::ptr_t base = makeLayer(QSize(80, 70), kBaseContent, 41);
  RasterLayer::ptr_t clipped = makeLayer(QSize(60, 90), kClippedContent, 42);
  cClippingMaskSG::ptr_t node{new cClippingMaskSG};

  Stack(LayerCombiner::ptr_t baseCombiner, LayerCombiner::ptr_t clippedCombiner)
  {
    base->SetId(2);
    base->SetPosition(4, 10);
    base->SetCombiner(baseCombiner);
    clipped->SetId(3);
    clipped->SetPosition(50, 30);
    clipped->SetFlags(clipped->Flags() | LayerFlags::Clipped);
    clipped->SetCombiner(clippedCombiner);
    bind(*node, base);
    cRasterLayerSG::ptr_t baseNode(new cRasterLayerSG);
    bind(*baseNode, base);
    node->baseNode = baseNode;
    cRasterLayerSG::ptr_t clippedNode(new cRasterLayerSG);
    bind(*clippedNode, clipped);
    node->clippedNodes.push_back(clippedNode);
    node->Prepare(kFormat, kSize, PixelPlane::ProfilePtr(), nullptr, 0);
  }
};

// The stack by hand: base at full strength, the clipped layer by its own
// combiner, the alpha times the base's, then the base's combiner.
PixelPlane expectedOver(const PixelPlane& below, const Stack& stack, const LayerCombiner::ptr_t& baseCombiner)
{
  PixelPlane composite(kRGBA, ElementTypes::UInt8, kSize);
  composite.fill(kWhole, nullptr, kFormat);
  compositeByHand(composite, *stack.base, kBaseContent, combinerWith(2, 1.0f));
  compositeByHand(composite, *stack.clipped, kClippedContent);
  PixelPlane basePlaced(kRGBA, ElementTypes::UInt8, kSize);
  basePlaced.fill(kWhole, nullptr, kFormat);
  basePlaced.copyFrom(stack.base->Plane(), kRGBA, Rect(0, 0, 80, 70), Point(4, 10));
  DataChannel* alpha = composite.writableChannel(ChannelIds::Alpha);
  const DataChannel::ptr_t a(new DataChannel(*alpha));
  const BaseDataProcessing::ptr_t mul = createDataProcessing_mul(-1, -1, -1);
  DataChannelTarget t;
  t.channel = alpha;
  t.region = listOf({kWhole});
  applyProcessing3(mul.get(), t, {a.get(), 0, 0}, {basePlaced.channel(ChannelIds::Alpha), 0, 0});

  PixelPlane expected(below);
  if (baseCombiner) {
    RectList area = listOf({kWhole});
    area.clip(placedBounds(*stack.base, kBaseContent));
    const ChannelSet ch = kRGBA;
    const Point origin(0, 0);
    WorkingPlaneCache store;
    baseCombiner->Combine(&expected, &area, &ch, &composite, composite.channel(ChannelIds::Alpha), &origin, false,
                          &store);
  }
  return expected;
}

struct StackRow
{
  const char* name;
  int baseMode;
  float baseOpacity;
  int clippedMode;
  float clippedOpacity;
};

void PrintTo(const StackRow& row, std::ostream* os)
{
  *os << row.name;
}

class StackRenderTest : public testing::TestWithParam<StackRow>
{
};

TEST_P(StackRenderTest, EqualsTheStackDoneByHand)
{
  const StackRow& row = GetParam();
  const LayerCombiner::ptr_t baseCombiner = combinerWith(row.baseMode, row.baseOpacity);
  Stack stack(baseCombiner, combinerWith(row.clippedMode, row.clippedOpacity));
  PlanePyramid target(kFormat, kSize, PixelPlane::ProfilePtr(), 512);
  std::mt19937 rng(43);
  fillRandom(target.level(0).plane, rng);
  const PixelPlane below(target.level(0).plane);

  ChannelRegions parent;
  stack.node->CollectDirty(parent, true, true, nullptr);
  EXPECT_EQ(parent.dirty & kRGBA, kRGBA);
  const ChannelRegions requested = ChannelRegions::fromRegion(kRGBA, listOf({kWhole}));
  Rect covered;
  std::atomic<int> cancel{0};
  WorkingPlaneCache store;
  stack.node->Render(target.level(0), requested, true, covered, &cancel, store);
  expectSamePlanes(target.level(0).plane, expectedOver(below, stack, baseCombiner), row.name);
  EXPECT_EQ(covered, placedBounds(*stack.base, kBaseContent)) << "the stack reaches no further than its base";
  EXPECT_TRUE(stack.node->cache.level(0).dirty.isEmpty());

  // A second pass with nothing changed composites the kept stack again.
  parent = ChannelRegions();
  stack.node->AcceptLayer();
  stack.node->CollectDirty(parent, true, true, nullptr);
  EXPECT_TRUE(parent.isEmpty());
  target.level(0).plane = below;
  covered = Rect();
  stack.node->Render(target.level(0), requested, true, covered, &cancel, store);
  expectSamePlanes(target.level(0).plane, expectedOver(below, stack, baseCombiner), "second pass");
}

INSTANTIATE_TEST_SUITE_P(Rows, StackRenderTest,
                         testing::Values(StackRow{"Normal", 2, 1.0f, 2, 1.0f},
                                         StackRow{"HalfOpaqueBaseClippedMultiply", 2, 0.5f, 11, 0.8f},
                                         StackRow{"ScreenBase", 13, 0.9f, 2, 0.6f}),
                         [](const testing::TestParamInfo<StackRow>& info) { return info.param.name; });

TEST(StackRender, WithoutABaseCombinerTheStackIsComposedButNotComposited)
{
  Stack stack(combinerWith(2, 1.0f), combinerWith(2, 1.0f));
  stack.base->SetCombiner(LayerCombiner::ptr_t());
  PlanePyramid target(kFormat, kSize, PixelPlane::ProfilePtr(), 512);
  std::mt19937 rng(44);
  fillRandom(target.level(0).plane, rng);
  const PixelPlane below(target.level(0).plane);
  ChannelRegions parent;
  stack.node->CollectDirty(parent, true, true, nullptr);
  Rect covered;
  std::atomic<int> cancel{0};
  WorkingPlaneCache store;
  stack.node->Render(target.level(0), ChannelRegions::fromRegion(kRGBA, listOf({kWhole})), true, covered, &cancel,
                     store);
  expectSamePlanes(target.level(0).plane, below, "no combiner");
  EXPECT_TRUE(stack.node->cache.level(0).dirty.isEmpty());
}

TEST(StackRender, HiddenBaseOrCancelDrawsNothing)
{
  Stack stack(combinerWith(2, 1.0f), combinerWith(2, 1.0f));
  PlanePyramid target(kFormat, kSize, PixelPlane::ProfilePtr(), 512);
  std::mt19937 rng(45);
  fillRandom(target.level(0).plane, rng);
  const PixelPlane below(target.level(0).plane);
  const ChannelRegions requested = ChannelRegions::fromRegion(kRGBA, listOf({kWhole}));
  WorkingPlaneCache store;

  // Cancelled after the base: nothing reaches the target, all stays pending.
  ChannelRegions parent;
  stack.node->CollectDirty(parent, true, true, nullptr);
  const ChannelSet pending = stack.node->cache.level(0).dirty.dirty;
  struct CancelAfterBase : cRasterLayerSG
  {
    std::atomic<int>* cancel = nullptr;
    void Render(Level&, const ChannelRegions&, bool, Rect&, const Cancel*, WorkingPlaneCache&) override
    {
      cancel->store(1);
    }
  };
  Orbel::ptr_t<CancelAfterBase> stop(new CancelAfterBase);
  std::atomic<int> cancel{0};
  stop->cancel = &cancel;
  const cBaseNodeSG::ptr_t clippedNode = stack.node->clippedNodes[0];
  stack.node->clippedNodes[0] = stop;
  Rect covered;
  stack.node->Render(target.level(0), requested, true, covered, &cancel, store);
  expectSamePlanes(target.level(0).plane, below, "cancelled");
  EXPECT_EQ(stack.node->cache.level(0).dirty.dirty, pending);
  EXPECT_TRUE(covered.isEmpty());
  stack.node->clippedNodes[0] = clippedNode;

  // A hidden base hides the stack; the clipped layer's changes are still
  // collected.
  Layer::ptr_t hidden(stack.base->Clone());
  hidden->SetFlags(hidden->Flags() & ~LayerFlags::Visible);
  stack.node->baseNode->currentLayer = WeakPtr<Layer>(hidden.get());
  parent = ChannelRegions();
  stack.node->CollectDirty(parent, true, true, nullptr);
  EXPECT_FALSE(stack.node->visible);
  EXPECT_FALSE(stack.node->clippedNodes[0]->visible);
  cancel = 0;
  stack.node->Render(target.level(0), requested, true, covered, &cancel, store);
  expectSamePlanes(target.level(0).plane, below, "hidden");
  EXPECT_TRUE(covered.isEmpty());
}

TEST(StackPrepare, MatchesHeldNodesAndTakesTheStackOver)
{
  Stack old(combinerWith(2, 1.0f), combinerWith(2, 1.0f));
  ChannelRegions parent;
  old.node->CollectDirty(parent, true, true, nullptr);
  cClippingMaskSG::ptr_t next(new cClippingMaskSG);
  bind(*next, old.base);
  cRasterLayerSG::ptr_t baseNode(new cRasterLayerSG);
  bind(*baseNode, old.base);
  next->baseNode = baseNode;
  cRasterLayerSG::ptr_t clippedNode(new cRasterLayerSG);
  bind(*clippedNode, old.clipped);
  next->clippedNodes.push_back(clippedNode);
  next->Prepare(kFormat, kSize, PixelPlane::ProfilePtr(), old.node.get(), 0);
  EXPECT_EQ(next->cache.levelCount(), 1);
  EXPECT_EQ(old.node->cache.levelCount(), 0);
  EXPECT_EQ(baseNode->contentCache.levelCount(), 1) << "the base node took its predecessor's caches";
  EXPECT_EQ(clippedNode->contentCache.levelCount(), 1);
  EXPECT_EQ(next->FindByLayerId(3), clippedNode.get());
  EXPECT_EQ(next->FindByLayerId(2), baseNode.get());
  EXPECT_EQ(next->kind, int(cBaseNodeSG::ClippingKind));
}

} // namespace

}  // namespace file_SceneGraphClippingTest
