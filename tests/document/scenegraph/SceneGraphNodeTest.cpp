// The compositor's nodes: what a node marks when its layer changes (blend
// settings, channel mask, position, mask tiles, pixels, effects), its mask
// and content caches placed in the document, visibility changes, and the
// raster node's render against the same steps done by hand with the
// combiner; the background anchor's capture and restore.

#include "document/combine/CombinerTestSupport.h"
#include "document/snapshot/LayerTestSupport.h"
#include "SceneGraphTestSupport.h"

#include "datastorage/PlanePyramid.h"
#include "datastorage/processing/ApplyProcessing.h"
#include "datastorage/processing/DataProcessingFactory.h"
#include "document/snapshot/DocumentData.h"
#include "document/layers/RasterLayer.h"
#include "document/combine/WorkingPlaneCache.h"
#include "document/scenegraph/cAnchorBgrSG.h"
#include "document/scenegraph/cBaseRasterLayerSG.h"

#include <gtest/gtest.h>

#include <functional>
#include <ostream>
#include <random>

namespace file_SceneGraphNodeTest {

namespace {

using namespace Orbel;
using namespace Orbel::Document;
using namespace Orbel::Document::Detail;
using namespace Orbel::DataStorage;
using CombinerTest::element;
using CombinerTest::expectSamePlanes;
using CombinerTest::fillRandom;
using CombinerTest::setElement;
using namespace SceneGraphTest;
using Rect = Orbel::Detail::RectT<int>;

constexpr ChannelSet kAlpha = 0x2000;
constexpr ChannelSet kMaskBit = 0x4000;

// An effect entry of group 0 that only compares.
class TestEffect : public LayerEffect
{
public:
  TestEffect* Clone() const override { return new TestEffect(*this); }
  int Kind() const override { return 0; }
  bool Equals(const LayerEffect& other) const override { return &other == this; }
};

// A node on the layer, prepared afresh for a 128 x 128 RGBA document.
cRasterLayerSG::ptr_t makeNode(const Layer::ptr_t& layer)
{
  cRasterLayerSG::ptr_t node(new cRasterLayerSG);
  node->layerId = layer->Id();
  node->currentLayer = WeakPtr<Layer>(layer.get());
  node->renderedLayer = node->currentLayer;
  node->Prepare(PixelFormat(kRGBA, ElementTypes::UInt8), kSize, PixelPlane::ProfilePtr(), nullptr, 0);
  return node;
}

// The node now shows `next`, having rendered what it showed before.
void showVersion(cBaseNodeSG& node, const Layer::ptr_t& next)
{
  node.renderedLayer = node.currentLayer;
  node.currentLayer = WeakPtr<Layer>(next.get());
}

// Everything pending forgotten, as after a finished pass.
void settle(cBaseNodeSG& node)
{
  ChannelRegions parent;
  node.CollectDirty(parent, true, false, nullptr);
  node.cache.clearRegions();
  node.dirty = ChannelRegions();
  node.refreshChannels = node.compositeChannels = node.contentChannels = ChannelSet();
  node.AcceptLayer();
}

Layer::ptr_t cloneOf(const Layer::ptr_t& layer)
{
  return Layer::ptr_t(layer->Clone());
}

// --- what a new layer version marks ---------------------------------------

struct CompareRow
{
  const char* name;
  std::function<void(Layer&)> edit;
  int result;
  ChannelSet refresh, composite, content;
};

void PrintTo(const CompareRow& row, std::ostream* os)
{
  *os << row.name;
}

class CompareLayersTest : public testing::TestWithParam<CompareRow>
{
};

TEST_P(CompareLayersTest, MarksByWhatChanged)
{
  const CompareRow& row = GetParam();
  RasterLayer::ptr_t layer = makeLayer(kSize, Rect(8, 8, 100, 90), 1);
  cRasterLayerSG::ptr_t node = makeNode(layer);
  settle(*node);
  Layer::ptr_t next = cloneOf(layer);
  row.edit(*next);
  showVersion(*node, next);
  EXPECT_EQ(node->CompareLayers(node.get(), false), row.result);
  EXPECT_EQ(node->refreshChannels, row.refresh);
  EXPECT_EQ(node->compositeChannels, row.composite);
  EXPECT_EQ(node->contentChannels, row.content);
  EXPECT_TRUE(node->dirty.isEmpty());
}

INSTANTIATE_TEST_SUITE_P(
    Rows, CompareLayersTest,
    testing::Values(
        CompareRow{"Nothing", [](Layer&) {}, 0, 0, 0, 0},
        CompareRow{"EqualCombinerObject", [](Layer& l) { l.SetCombiner(combinerWith(2, 1.0f)); }, 0, 0, 0, 0},
        CompareRow{"Opacity", [](Layer& l) { l.SetCombiner(combinerWith(2, 0.5f)); }, 0, 0, kRGBA, 0},
        CompareRow{"NoCombiner", [](Layer& l) { l.SetCombiner(LayerCombiner::ptr_t()); }, 0, 0, kRGBA, 0},
        CompareRow{"ToPassThrough", [](Layer& l) { l.SetCombiner(combinerWith(1, 1.0f)); }, 0, kRGBA, 0, 0},
        CompareRow{"ToDissolve", [](Layer& l) { l.SetCombiner(combinerWith(3, 1.0f)); }, 0, 0, 0, kRGBA},
        CompareRow{"OtherMode", [](Layer& l) { l.SetCombiner(combinerWith(11, 1.0f)); }, 0, 0, kRGBA, 0},
        CompareRow{"BlendIf", [](Layer& l) { l.SetCombinerFilter(filterWith(40)); }, 0, 0, 0, kRGBA},
        CompareRow{"IdentityBlendIfIsNone", [](Layer& l) { l.SetCombinerFilter(filterWith(0)); }, 0, 0, 0, 0},
        CompareRow{"MaskSwitch", [](Layer& l) { l.SetChannelMask(kRGBA | kMaskBit); }, 0, 0, 0, kMaskBit},
        CompareRow{"ChannelDropped", [](Layer& l) { l.SetChannelMask(kRGBA.bits() & ~0x10u); }, 0, 0, 0x10, 0},
        CompareRow{"EffectAdded",
                   [](Layer& l) { l.EffectsForWrite().push_back(LayerEffect::ptr_t(new TestEffect)); }, 0, kRGBA, 0,
                   0},
        CompareRow{"EffectsSwitchedOff", [](Layer& l) { l.SetFlags(l.Flags() | 0x4); }, 0, kRGBA, 0, 0}),
    [](const testing::TestParamInfo<CompareRow>& info) { return info.param.name; });

TEST(CompareLayers, MovingMarksTheWholeCache)
{
  RasterLayer::ptr_t layer = makeLayer(kSize, Rect(8, 8, 100, 90), 1);
  cRasterLayerSG::ptr_t node = makeNode(layer);
  settle(*node);
  Layer::ptr_t next = cloneOf(layer);
  next->SetPosition(64, 0);
  showVersion(*node, next);
  EXPECT_EQ(node->CompareLayers(node.get(), false), 0);
  EXPECT_EQ(node->dirty.dirty, kRGBA);
  EXPECT_EQ(node->dirty.regions[0].rects, (std::vector<Rect>{kWhole}));
}

TEST(CompareLayers, AnEditedMaskTileMarksOnlyThatTile)
{
  RasterLayer::ptr_t layer = makeLayer(kSize, Rect(8, 8, 100, 90), 1);
  layer->SetMask(makeMask(QSize(128, 128), Rect(0, 0, 128, 128), 3));
  layer->SetMaskOffset(-64, 0);
  cRasterLayerSG::ptr_t node = makeNode(layer);
  settle(*node);
  Layer::ptr_t next = cloneOf(layer);
  DataChannel::ptr_t edited(new DataChannel(*layer->Mask()));
  setElement(edited.get(), 70, 10, 0); // mask tile (1, 0)
  next->SetMask(edited);
  next->SetMaskOffset(-64, 0);
  showVersion(*node, next);
  EXPECT_EQ(node->CompareLayers(node.get(), false), 0);
  EXPECT_EQ(node->dirty.dirty, kMaskBit);
  EXPECT_EQ(node->dirty.region(ChannelIds::Mask).rects, (std::vector<Rect>{Rect(0, 0, 64, 64)}));
}

TEST(CompareLayers, AVersionThatIsGoneResetsTheNode)
{
  RasterLayer::ptr_t layer = makeLayer(kSize, Rect(8, 8, 100, 90), 1);
  cRasterLayerSG::ptr_t node = makeNode(layer);
  settle(*node);
  {
    Layer::ptr_t next = cloneOf(layer);
    showVersion(*node, next);
  }
  EXPECT_EQ(node->CompareLayers(node.get(), false), 1);
  EXPECT_EQ(node->dirty.dirty, kRGBA);
}

// --- the caches -----------------------------------------------------------

// Element (x, y) of channel id of the content cache against the layer's
// plane at the layer position (0 outside it).
void expectContentPlaced(const cBaseNodeSG& node, const Layer& layer)
{
  const PixelPlane& cached = node.contentCache.level(0).plane;
  const PixelPlane& source = layer.Plane();
  const QPoint at = layer.Position();
  int bad = 0;
  for (ChannelId id : {ChannelIds::Red, ChannelIds::Blue, ChannelIds::Alpha})
    for (int y = 0; y < kSize.height(); ++y)
      for (int x = 0; x < kSize.width(); ++x) {
        const int sx = x - at.x(), sy = y - at.y();
        const bool inside = sx >= 0 && sy >= 0 && sx < source.width() && sy < source.height();
        const double want = inside ? element(source.channel(id), sx, sy) : 0;
        if (element(cached.channel(id), x, y) != want && ++bad <= 3)
          ADD_FAILURE() << "channel " << id << " at (" << x << ", " << y << ")";
      }
  EXPECT_EQ(bad, 0);
}

TEST(ContentCache, FollowsChangedTilesOfALayerAwayFromTheOrigin)
{
  // The changed tiles are found in layer pixels and marked in document
  // pixels; the copy must read them back at the layer position.
  RasterLayer::ptr_t layer = makeLayer(QSize(96, 80), Rect(0, 0, 96, 80), 5);
  layer->SetPosition(20, 36);
  cRasterLayerSG::ptr_t node = makeNode(layer);
  ChannelRegions parent;
  node->CollectDirty(parent, true, false, nullptr);
  expectContentPlaced(*node, *layer);
  EXPECT_EQ(node->contentRect, Rect(20, 36, 116, 116));

  auto next = Orbel::ptr_t<RasterLayer>(static_cast<RasterLayer*>(layer->Clone()));
  PixelPlane::ptr_t* slot = next->PlaneSlotForWrite();
  *slot = make_ptr<PixelPlane>(**slot);
  setElement((*slot)->writableChannel(ChannelIds::Red), 70, 70, 3);
  setElement((*slot)->writableChannel(ChannelIds::Red), 5, 5, 250);
  showVersion(*node, next);
  node->Prepare(PixelFormat(kRGBA, ElementTypes::UInt8), kSize, PixelPlane::ProfilePtr(), node.get(), 0);
  EXPECT_FALSE(node->dirty.isEmpty());
  ChannelRegions parent2;
  node->CollectDirty(parent2, true, false, nullptr);
  expectContentPlaced(*node, *next);
  // Only the two changed layer tiles, at the layer position.
  EXPECT_EQ(parent2.dirty, ChannelSet(1u << ChannelIds::Red));
}

TEST(MaskCache, EmptyAndShrinkingDataAreas)
{
  RasterLayer::ptr_t layer = makeLayer(kSize, Rect(0, 0, 128, 128), 1);
  layer->SetMask(makeMask(QSize(128, 128), Rect(), 0)); // all zero
  layer->SetChannelMask(kRGBA | kMaskBit);
  cRasterLayerSG::ptr_t node = makeNode(layer);
  ChannelRegions own;
  node->UpdateMaskCache(own);
  EXPECT_EQ(node->maskRect, Rect(0, 0, 1, 1));
  ASSERT_EQ(node->maskCache.levelCount(), 1);

  // A mask with data in (0, 0, 100, 100), then only in (0, 0, 30, 30): the
  // area left is cleared in the cache and reported as Alpha.
  Layer::ptr_t wide = cloneOf(layer);
  wide->SetMask(makeMask(QSize(128, 128), Rect(0, 0, 100, 100), 4));
  showVersion(*node, wide);
  node->dirty.add(kMaskBit, kWhole);
  ChannelRegions first;
  node->UpdateMaskCache(first);
  EXPECT_EQ(node->maskRect, Rect(0, 0, 100, 100));
  EXPECT_NE(element(node->maskCache.level(0).plane.channel(ChannelIds::Mask), 90, 90), 0);

  Layer::ptr_t narrow = cloneOf(wide);
  narrow->SetMask(makeMask(QSize(128, 128), Rect(0, 0, 30, 30), 4));
  showVersion(*node, narrow);
  ASSERT_EQ(node->CompareLayers(node.get(), false), 0);
  ChannelRegions second;
  node->UpdateMaskCache(second);
  EXPECT_EQ(node->maskRect, Rect(0, 0, 30, 30));
  EXPECT_EQ(element(node->maskCache.level(0).plane.channel(ChannelIds::Mask), 90, 90), 0);
  EXPECT_TRUE(second.dirty.contains(ChannelIds::Alpha));
  RectList left = listOf({Rect(0, 0, 100, 100)});
  left.subtract(Rect(0, 0, 30, 30));
  RectList notReported = left;
  notReported.subtract(second.region(ChannelIds::Alpha));
  EXPECT_TRUE(notReported.isEmpty());
  EXPECT_FALSE(node->dirty.dirty.contains(ChannelIds::Mask));

  // An empty data area keeps the rectangle and clears it.
  Layer::ptr_t none = cloneOf(narrow);
  none->SetMask(makeMask(QSize(128, 128), Rect(), 0));
  showVersion(*node, none);
  ASSERT_EQ(node->CompareLayers(node.get(), false), 0);
  ChannelRegions third;
  node->UpdateMaskCache(third);
  EXPECT_EQ(node->maskRect, Rect(0, 0, 30, 30));
  EXPECT_EQ(element(node->maskCache.level(0).plane.channel(ChannelIds::Mask), 10, 10), 0);
}

// --- collection -----------------------------------------------------------

struct MarkRow
{
  const char* name;
  int kind;
  bool ownOverContent; // the cache becomes stale over contentRect
  bool parentOverContent;
  bool wholeCache;
};

void PrintTo(const MarkRow& row, std::ostream* os)
{
  *os << row.name;
}

class MarkDirtyTest : public testing::TestWithParam<MarkRow>
{
};

TEST_P(MarkDirtyTest, NextCollectionTurnsMarksIntoRegions)
{
  const MarkRow& row = GetParam();
  RasterLayer::ptr_t layer = makeLayer(kSize, Rect(10, 20, 70, 90), 1);
  cRasterLayerSG::ptr_t node = makeNode(layer);
  settle(*node);
  ASSERT_EQ(node->contentRect, Rect(10, 20, 70, 90));
  node->MarkDirtyChannels(kRGBA, row.kind);
  ChannelRegions parent;
  node->CollectDirty(parent, true, false, nullptr);
  const ChannelRegions& stale = node->cache.level(0).dirty;
  const Rect expected = row.wholeCache ? kWhole : node->contentRect;
  if (row.ownOverContent || row.wholeCache) {
    EXPECT_EQ(stale.dirty, kRGBA);
    // Stale regions are kept on 64-pixel tiles.
    RectList want = listOf({expected});
    want.coarsen(64, false);
    want.clip(kWhole);
    EXPECT_EQ(stale.regions[0].bounds(), want.bounds());
  } else {
    EXPECT_TRUE(stale.isEmpty());
  }
  EXPECT_EQ(parent.dirty, kRGBA);
  EXPECT_EQ(parent.regions[0].rects, (std::vector<Rect>{expected}));
  EXPECT_EQ(node->refreshChannels | node->compositeChannels | node->contentChannels, 0u);
}

INSTANTIATE_TEST_SUITE_P(Rows, MarkDirtyTest,
                         testing::Values(MarkRow{"Content", -3, true, true, false},
                                         MarkRow{"Composite", -2, false, true, false},
                                         MarkRow{"Refresh", 0, false, true, true}),
                         [](const testing::TestParamInfo<MarkRow>& info) { return info.param.name; });

TEST(Collect, HidingAndShowingReportTheContentAsAlpha)
{
  RasterLayer::ptr_t layer = makeLayer(kSize, Rect(10, 20, 70, 90), 1);
  cRasterLayerSG::ptr_t node = makeNode(layer);
  settle(*node);
  Layer::ptr_t hidden = cloneOf(layer);
  hidden->SetFlags(hidden->Flags() & ~1u);
  showVersion(*node, hidden);
  ChannelRegions parent;
  EXPECT_EQ(node->CollectDirty(parent, true, false, nullptr), 0);
  EXPECT_FALSE(node->visible);
  EXPECT_EQ(parent.dirty, kAlpha);
  EXPECT_EQ(parent.region(ChannelIds::Alpha).rects, (std::vector<Rect>{Rect(10, 20, 70, 90)}));

  showVersion(*node, layer);
  ChannelRegions again;
  node->CollectDirty(again, true, false, nullptr);
  EXPECT_TRUE(node->visible);
  EXPECT_EQ(again.region(ChannelIds::Alpha).rects, (std::vector<Rect>{Rect(10, 20, 70, 90)}));

  // A hidden parent hides it too.
  ChannelRegions underHidden;
  node->CollectDirty(underHidden, false, false, nullptr);
  EXPECT_FALSE(node->visible);
  EXPECT_TRUE(underHidden.dirty.contains(ChannelIds::Alpha));
}

TEST(Collect, WithoutEffectsExpandingOnlyClips)
{
  RasterLayer::ptr_t layer = makeLayer(kSize, Rect(10, 20, 70, 90), 1);
  cRasterLayerSG::ptr_t node = makeNode(layer);
  ChannelRegions parent;
  node->CollectDirty(parent, true, false, nullptr);
  Rect r(-10, 100, 300, 400);
  node->ExpandForEffects(0, r, r);
  EXPECT_EQ(r, Rect(0, 100, 128, 128));
  EXPECT_TRUE(node->effectMargin.isEmpty());
}

// --- rendering ------------------------------------------------------------

struct RenderRow
{
  const char* name;
  bool mask;
  int mode;
  float opacity;
  std::uint8_t blendIfMinEnd; // 0: no Blend If
  QPoint position;
  ChannelSet channelMask;
};

void PrintTo(const RenderRow& row, std::ostream* os)
{
  *os << row.name;
}

class RasterRenderTest : public testing::TestWithParam<RenderRow>
{
};

TEST_P(RasterRenderTest, EqualsTheStepsDoneByHand)
{
  const RenderRow& row = GetParam();
  RasterLayer::ptr_t layer = makeLayer(QSize(96, 96), Rect(4, 6, 90, 93), 11);
  layer->SetPosition(row.position.x(), row.position.y());
  layer->SetChannelMask(row.channelMask | (row.mask ? kMaskBit : ChannelSet()));
  layer->SetCombiner(combinerWith(row.mode, row.opacity));
  if (row.blendIfMinEnd)
    layer->SetCombinerFilter(filterWith(row.blendIfMinEnd));
  layer->SetMask(makeMask(QSize(128, 128), Rect(16, 0, 110, 120), 12));
  layer->SetMaskOffset(-8, 4);

  PlanePyramid target(PixelFormat(kRGBA, ElementTypes::UInt8), kSize, PixelPlane::ProfilePtr(), 512);
  std::mt19937 rng(13);
  fillRandom(target.level(0).plane, rng);
  const PixelPlane below(target.level(0).plane); // shares tiles, copied on write

  cRasterLayerSG::ptr_t node = makeNode(layer);
  ChannelRegions parent;
  node->CollectDirty(parent, true, false, nullptr);
  const ChannelRegions requested = ChannelRegions::fromRegion(kRGBA, listOf({kWhole}));
  Rect covered;
  std::atomic<int> cancel{0};
  WorkingPlaneCache store;
  node->Render(target.level(0), requested, true, covered, &cancel, store);

  // By hand: the layer placed in the document, its alpha times the mask,
  // dissolved, restricted by Blend If, then the combiner.
  PixelPlane expected(below);
  PixelPlane placed(kRGBA, ElementTypes::UInt8, kSize);
  const QPoint at = layer->Position();
  placed.copyFrom(layer->Plane(), kRGBA, Rect(0, 0, 96, 96), Point(at.x(), at.y()));
  const RectList whole = listOf({kWhole});
  Rect bounds = Rect(4 + at.x(), 6 + at.y(), 90 + at.x(), 93 + at.y()).intersected(kWhole);
  DataChannel* alpha = placed.writableChannel(ChannelIds::Alpha);
  if (row.mask) {
    PixelPlane mask(ChannelSet(kMaskBit), ElementTypes::UInt8, kSize);
    mask.copyChannelRegionsFrom(whole, *layer->Mask(), ChannelIds::Mask, Point(-8, 4));
    const BaseDataProcessing::ptr_t mul = createDataProcessing_mul(-1, -1, -1);
    DataChannelTarget t;
    t.channel = alpha;
    t.region = whole;
    const DataChannel::ptr_t a(new DataChannel(*alpha));
    applyProcessing3(mul.get(), t, {a.get(), 0, 0}, {mask.channel(ChannelIds::Mask), 0, 0});
    bounds = bounds.intersected(Rect(8, 4, 102, 124).intersected(kWhole));
  }
  if (row.mode == 3) {
    const BaseDataProcessing::ptr_t d = createDataProcessing_alpha_dissolve(-1, -1, 0);
    d->setParameter(row.opacity);
    DataChannelTarget t;
    t.channel = alpha;
    t.region = whole;
    const DataChannel::ptr_t a(new DataChannel(*alpha));
    applyProcessing2(d.get(), t, {a.get(), 0, 0});
  }
  if (row.blendIfMinEnd)
    filterWith(row.blendIfMinEnd)->Apply(alpha, &whole, &placed, Point(0, 0), &below, Point(0, 0));
  if (row.opacity > 0) {
    const ChannelSet ch = row.channelMask;
    RectList u = whole;
    u.clip(bounds);
    WorkingPlaneCache handStore;
    const Point origin(0, 0);
    combinerWith(row.mode, row.opacity)
        ->Combine(&expected, &u, &ch, &placed, placed.channel(ChannelIds::Alpha), &origin, false, &handStore);
  }
  expectSamePlanes(target.level(0).plane, expected, row.name);
  EXPECT_EQ(covered, bounds);
  EXPECT_TRUE(node->cache.level(0).dirty.isEmpty()) << "rendered areas are clean";
}

INSTANTIATE_TEST_SUITE_P(
    Rows, RasterRenderTest,
    testing::Values(RenderRow{"Normal", false, 2, 1.0f, 0, QPoint(0, 0), kRGBA},
                    RenderRow{"MovedHalfOpaque", false, 2, 0.5f, 0, QPoint(40, -24), kRGBA},
                    RenderRow{"Mask", true, 2, 1.0f, 0, QPoint(16, 8), kRGBA},
                    RenderRow{"Dissolve", false, 3, 0.6f, 0, QPoint(0, 0), kRGBA},
                    RenderRow{"BlendIf", false, 2, 1.0f, 90, QPoint(0, 0), kRGBA},
                    RenderRow{"MultiplyMaskBlendIf", true, 11, 0.8f, 60, QPoint(-8, 0), kRGBA},
                    RenderRow{"WithoutBlue", false, 2, 1.0f, 0, QPoint(0, 0), 0x200c},
                    RenderRow{"ZeroOpacity", false, 2, 0.0f, 0, QPoint(0, 0), kRGBA}),
    [](const testing::TestParamInfo<RenderRow>& info) { return info.param.name; });

TEST(RasterRender, HiddenOrCancelledDrawsAndCleansNothing)
{
  RasterLayer::ptr_t layer = makeLayer(kSize, Rect(0, 0, 128, 128), 11);
  PlanePyramid target(PixelFormat(kRGBA, ElementTypes::UInt8), kSize, PixelPlane::ProfilePtr(), 512);
  std::mt19937 rng(13);
  fillRandom(target.level(0).plane, rng);
  const PixelPlane below(target.level(0).plane);
  const ChannelRegions requested = ChannelRegions::fromRegion(kRGBA, listOf({kWhole}));
  WorkingPlaneCache store;

  cRasterLayerSG::ptr_t node = makeNode(layer);
  ChannelRegions parent;
  node->CollectDirty(parent, true, false, nullptr);
  Rect covered;
  std::atomic<int> cancel{1};
  node->Render(target.level(0), requested, true, covered, &cancel, store);
  expectSamePlanes(target.level(0).plane, below, "cancelled");
  EXPECT_EQ(node->cache.level(0).dirty.dirty, kRGBA);
  EXPECT_TRUE(covered.isEmpty());

  Layer::ptr_t hidden = cloneOf(layer);
  hidden->SetFlags(hidden->Flags() & ~1u);
  showVersion(*node, hidden);
  node->CollectDirty(parent, true, false, nullptr);
  cancel = 0;
  node->Render(target.level(0), requested, true, covered, &cancel, store);
  expectSamePlanes(target.level(0).plane, below, "hidden");
  EXPECT_TRUE(covered.isEmpty());
}

// --- the background anchor -------------------------------------------------

cAnchorBgrSG::ptr_t makeAnchor()
{
  cAnchorBgrSG::ptr_t anchor(new cAnchorBgrSG);
  anchor->Prepare(PixelFormat(kRGBA, ElementTypes::UInt8), kSize, PixelPlane::ProfilePtr(), nullptr, 0);
  return anchor;
}

TEST(Anchor, CapturesWhatLiesBelowAndRestoresIt)
{
  cAnchorBgrSG::ptr_t anchor = makeAnchor();
  PlanePyramid target(PixelFormat(kRGBA, ElementTypes::UInt8), kSize, PixelPlane::ProfilePtr(), 512);
  std::mt19937 rng(21);
  fillRandom(target.level(0).plane, rng);
  const PixelPlane below(target.level(0).plane);
  const ChannelRegions requested = ChannelRegions::fromRegion(kRGBA, listOf({kWhole}));
  WorkingPlaneCache store;
  std::atomic<int> cancel{0};

  // Something below changed: no start here; the render captures.
  ChannelRegions parent = requested;
  bool startHere = false;
  anchor->CollectDirty(parent, true, false, &startHere);
  EXPECT_FALSE(startHere);
  Rect covered(0, 0, 100, 60);
  anchor->Render(target.level(0), requested, false, covered, &cancel, store);
  EXPECT_EQ(anchor->contentRect, Rect(0, 0, 100, 60));
  EXPECT_TRUE(anchor->cache.level(0).dirty.isEmpty());
  expectSamePlanes(anchor->cache.level(0).plane, below, "captured");

  // Nothing below changed: the anchor starts and restores.
  ChannelRegions none;
  anchor->CollectDirty(none, true, false, &startHere);
  EXPECT_TRUE(startHere);
  EXPECT_TRUE(anchor->unchangedBelow);
  std::mt19937 other(22);
  fillRandom(target.level(0).plane, other);
  Rect restored;
  anchor->Render(target.level(0), requested, true, restored, &cancel, store);
  EXPECT_EQ(restored, Rect(0, 0, 100, 60));
  expectSamePlanes(target.level(0).plane, below, "restored");
}

TEST(Anchor, MovedInItsListMarksEverything)
{
  cAnchorBgrSG::ptr_t anchor = makeAnchor();
  anchor->dirty = ChannelRegions();
  anchor->Prepare(PixelFormat(kRGBA, ElementTypes::UInt8), kSize, PixelPlane::ProfilePtr(), anchor.get(), 0);
  EXPECT_TRUE(anchor->dirty.isEmpty());
  anchor->Prepare(PixelFormat(kRGBA, ElementTypes::UInt8), kSize, PixelPlane::ProfilePtr(), anchor.get(), 2);
  EXPECT_EQ(anchor->dirty.dirty, kRGBA);
  EXPECT_EQ(anchor->dirty.regions[0].rects, (std::vector<Rect>{kWhole}));

  // A successor takes the cache over.
  cAnchorBgrSG::ptr_t next(new cAnchorBgrSG);
  anchor->unchangedBelow = true;
  next->Prepare(PixelFormat(kRGBA, ElementTypes::UInt8), kSize, PixelPlane::ProfilePtr(), anchor.get(), 0);
  EXPECT_EQ(next->cache.levelCount(), 1);
  EXPECT_EQ(anchor->cache.levelCount(), 0);
  EXPECT_TRUE(next->unchangedBelow);
}

} // namespace

}  // namespace file_SceneGraphNodeTest
