// Group nodes: isolated and pass-through groups against the same
// composites done by hand with the combiner and the interpolation
// operations, a second pass after one child changed, matching of an old
// group's children, and cancellation.

#include "document/combine/CombinerTestSupport.h"
#include "SceneGraphTestSupport.h"

#include "datastorage/PlanePyramid.h"
#include "datastorage/processing/ApplyProcessing.h"
#include "datastorage/processing/DataProcessingFactory.h"
#include "document/combine/WorkingPlaneCache.h"
#include "document/scenegraph/cBaseRasterLayerSG.h"
#include "document/scenegraph/cGroupLayerSG.h"

#include <gtest/gtest.h>

#include <atomic>
#include <ostream>

namespace file_SceneGraphGroupTest {

namespace {

using namespace SceneGraphTest;
using namespace Orbel::Document::Detail;
using CombinerTest::expectSamePlanes;

constexpr ChannelSet kMaskBit = 0x4000;

const Rect kLowerContent(2, 3, 75, 66);
const Rect kUpperContent(0, 5, 58, 88);

// Two raster layers (ids 2 below, 3 above) in a group of id 1, and the
// nodes for them, prepared afresh.
struct Scene
{
  RasterLayer::ptr_t lower = makeLayer(QSize(80, 70), kLowerContent, 31);
  RasterLayer::ptr_t upper = makeLayer(QSize(60, 90), kUpperContent, 32);
  LayerGroup::ptr_t group = make_ptr<LayerGroup>();
  cGroupLayerSG::ptr_t node{new cGroupLayerSG};

  Scene(int mode, float opacity)
  {
    lower->SetId(2);
    lower->SetPosition(4, 10);
    upper->SetId(3);
    upper->SetPosition(50, 30);
    group->SetId(1);
    group->SetChannelMask(kRGBA);
    group->SetCombiner(combinerWith(mode, opacity));
    group->InsertChild(lower, 0, 0);
    group->InsertChild(upper, 0, 0);
    bind(*node, group);
    for (const Layer::ptr_t& layer : {Layer::ptr_t(lower), Layer::ptr_t(upper)}) {
      cRasterLayerSG::ptr_t child(new cRasterLayerSG);
      bind(*child, layer);
      node->children.push_back(child);
    }
    node->Prepare(kFormat, kSize, PixelPlane::ProfilePtr(), nullptr, 0);
  }
};

PixelPlane placedMask(const Layer& layer)
{
  PixelPlane mask(ChannelSet(kMaskBit), ElementTypes::UInt8, kSize);
  const QPoint at = layer.MaskOffset();
  mask.copyChannelRegionsFrom(listOf({kWhole}), *layer.Mask(), ChannelIds::Mask, Point(at.x(), at.y()));
  return mask;
}

struct GroupRow
{
  const char* name;
  int mode;
  float opacity;
  bool mask;
  std::uint8_t blendIfMinEnd; // 0: none
};

void PrintTo(const GroupRow& row, std::ostream* os)
{
  *os << row.name;
}

class GroupRenderTest : public testing::TestWithParam<GroupRow>
{
};

TEST_P(GroupRenderTest, EqualsTheCompositeDoneByHand)
{
  const GroupRow& row = GetParam();
  Scene scene(row.mode, row.opacity);
  if (row.mask) {
    scene.group->SetMask(makeMask(kSize, Rect(16, 0, 110, 120), 33));
    scene.group->SetMaskOffset(-8, 4);
    scene.group->SetChannelMask(kRGBA | kMaskBit);
  }
  if (row.blendIfMinEnd)
    scene.group->SetCombinerFilter(filterWith(row.blendIfMinEnd));
  scene.node->Prepare(kFormat, kSize, PixelPlane::ProfilePtr(), nullptr, 0);

  PlanePyramid target(kFormat, kSize, PixelPlane::ProfilePtr(), 512);
  std::mt19937 rng(34);
  fillRandom(target.level(0).plane, rng);
  const PixelPlane below(target.level(0).plane);

  ChannelRegions parent;
  scene.node->CollectDirty(parent, true, false, nullptr);
  EXPECT_EQ(parent.dirty & kRGBA, kRGBA) << "a new group reports its area to its parent";
  const ChannelRegions requested = ChannelRegions::fromRegion(kRGBA, listOf({kWhole}));
  Rect covered;
  std::atomic<int> cancel{0};
  WorkingPlaneCache store;
  scene.node->Render(target.level(0), requested, true, covered, &cancel, store);

  Rect drawn = placedBounds(*scene.lower, kLowerContent).bounding(placedBounds(*scene.upper, kUpperContent));
  const Rect maskRect(8, 4, 102, 124);
  if (row.mask)
    drawn = drawn.intersected(maskRect);
  RectList area = listOf({kWhole});
  area.clip(drawn);
  const Point origin(0, 0);
  PixelPlane expected(below);

  if (row.mode != 1) {
    // Isolated: the children on a transparent plane, its alpha times the
    // mask and restricted by Blend If, then the group's combiner.
    PixelPlane composite(kRGBA, ElementTypes::UInt8, kSize);
    composite.fill(kWhole, nullptr, kFormat);
    compositeByHand(composite, *scene.lower, kLowerContent);
    compositeByHand(composite, *scene.upper, kUpperContent);
    DataChannel* alpha = composite.writableChannel(ChannelIds::Alpha);
    const RectList whole = listOf({kWhole});
    if (row.mask) {
      const PixelPlane mask = placedMask(*scene.group);
      const BaseDataProcessing::ptr_t mul = createDataProcessing_mul(-1, -1, -1);
      DataChannelTarget t;
      t.channel = alpha;
      t.region = whole;
      const DataChannel::ptr_t a(new DataChannel(*alpha));
      applyProcessing3(mul.get(), t, {a.get(), 0, 0}, {mask.channel(ChannelIds::Mask), 0, 0});
    }
    if (row.blendIfMinEnd)
      filterWith(row.blendIfMinEnd)->Apply(alpha, &whole, &composite, origin, &below, origin);
    const ChannelSet ch = kRGBA;
    WorkingPlaneCache handStore;
    combinerWith(row.mode, row.opacity)
        ->Combine(&expected, &area, &ch, &composite, composite.channel(ChannelIds::Alpha), &origin, false, &handStore);
  } else {
    // Pass-through: the children straight onto the backdrop; with a mask
    // the backdrop is then interpolated towards that by mask x opacity.
    PixelPlane direct(below);
    compositeByHand(direct, *scene.lower, kLowerContent);
    compositeByHand(direct, *scene.upper, kUpperContent);
    if (!row.mask) {
      expected = direct;
    } else {
      const PixelPlane mask = placedMask(*scene.group);
      const DataChannel* m = mask.channel(ChannelIds::Mask);
      const BaseDataProcessing::ptr_t mix = createDataProcessing_ipol5(-1, -1, -1, -1);
      mix->setParameter(row.opacity);
      for (ChannelId i = ChannelIds::Red; i <= ChannelIds::Blue; ++i) {
        DataChannelTarget t;
        t.channel = expected.writableChannel(i);
        t.region = area;
        applyProcessing6(mix.get(), t, {below.channel(i), 0, 0}, {below.channel(ChannelIds::Alpha), 0, 0},
                         {direct.channel(i), 0, 0}, {direct.channel(ChannelIds::Alpha), 0, 0}, {m, 0, 0});
      }
      const BaseDataProcessing::ptr_t mixAlpha = createDataProcessing_ipol3(-1, -1, -1, -1);
      mixAlpha->setParameter(row.opacity);
      DataChannelTarget t;
      t.channel = expected.writableChannel(ChannelIds::Alpha);
      t.region = area;
      applyProcessing4(mixAlpha.get(), t, {below.channel(ChannelIds::Alpha), 0, 0},
                       {direct.channel(ChannelIds::Alpha), 0, 0}, {m, 0, 0});
    }
  }
  expectSamePlanes(target.level(0).plane, expected, row.name);
  EXPECT_EQ(covered, drawn);
  EXPECT_EQ(scene.node->contentRect, drawn);
  EXPECT_TRUE(scene.node->cache.level(0).dirty.isEmpty()) << "the rendered area is clean";
}

INSTANTIATE_TEST_SUITE_P(Rows, GroupRenderTest,
                         testing::Values(GroupRow{"Isolated", 2, 1.0f, false, 0},
                                         GroupRow{"IsolatedMultiplyMaskBlendIf", 11, 0.5f, true, 70},
                                         GroupRow{"PassThroughIgnoresOpacity", 1, 0.3f, false, 0},
                                         GroupRow{"PassThroughMask", 1, 0.7f, true, 0}),
                         [](const testing::TestParamInfo<GroupRow>& info) { return info.param.name; });

TEST(GroupRender, AChangedChildIsRecomposedOverItsTilesOnly)
{
  Scene scene(11, 0.8f);
  PlanePyramid target(kFormat, kSize, PixelPlane::ProfilePtr(), 512);
  std::mt19937 rng(35);
  fillRandom(target.level(0).plane, rng);
  const PixelPlane below(target.level(0).plane);
  const ChannelRegions requested = ChannelRegions::fromRegion(kRGBA, listOf({kWhole}));
  std::atomic<int> cancel{0};
  WorkingPlaneCache store;
  ChannelRegions parent;
  scene.node->CollectDirty(parent, true, false, nullptr);
  Rect covered;
  scene.node->Render(target.level(0), requested, true, covered, &cancel, store);
  scene.node->AcceptLayer();

  // A new version of the upper layer with one tile of other colours.
  RasterLayer::ptr_t edited(static_cast<RasterLayer*>(scene.upper->Clone()));
  auto plane = make_ptr<PixelPlane>(scene.upper->Plane());
  for (int y = 0; y < 20; ++y)
    for (int x = 0; x < 20; ++x)
      setElement(plane->writableChannel(ChannelIds::Red), x, y + 10, 255 - element(plane->channel(ChannelIds::Red), x, y + 10));
  edited->SetPlane(plane);
  edited->MarkContentChanged();
  cBaseNodeSG& child = *scene.node->children[1];
  child.renderedLayer = child.currentLayer;
  child.currentLayer = WeakPtr<Layer>(edited.get());
  child.Prepare(kFormat, kSize, PixelPlane::ProfilePtr(), &child, 0);

  parent = ChannelRegions();
  scene.node->CollectDirty(parent, true, false, nullptr);
  const RectList reported = parent.unionRegion();
  ASSERT_FALSE(reported.isEmpty());
  const Rect edit(50, 40, 70, 60);
  for (const Rect& r : reported.rects) {
    EXPECT_FALSE(r.intersected(edit).isEmpty()) << "only the edited tiles are reported";
    EXPECT_EQ(r.intersected(Rect(50, 30, 114, 94)), r) << "the edited 64 x 64 tile of the layer";
  }

  target.level(0).plane = below;
  covered = Rect();
  scene.node->Render(target.level(0), requested, true, covered, &cancel, store);

  PixelPlane composite(kRGBA, ElementTypes::UInt8, kSize);
  composite.fill(kWhole, nullptr, kFormat);
  compositeByHand(composite, *scene.lower, kLowerContent);
  compositeByHand(composite, *edited, kUpperContent);
  PixelPlane expected(below);
  RectList area = listOf({kWhole});
  area.clip(covered);
  const ChannelSet ch = kRGBA;
  const Point origin(0, 0);
  WorkingPlaneCache handStore;
  combinerWith(11, 0.8f)->Combine(&expected, &area, &ch, &composite, composite.channel(ChannelIds::Alpha), &origin,
                                  false, &handStore);
  expectSamePlanes(target.level(0).plane, expected, "second pass");
}

TEST(GroupPrepare, MatchesOldChildrenByIdAndMarksAReorderedGroup)
{
  Scene old(2, 1.0f);
  ChannelRegions parent;
  old.node->CollectDirty(parent, true, false, nullptr);
  old.node->cache.clearRegions();
  old.node->dirty = ChannelRegions();
  for (const cBaseNodeSG::ptr_t& child : old.node->children) {
    child->cache.clearRegions();
    child->dirty = ChannelRegions();
  }

  // Same children in the same order: nothing to redo, caches handed over.
  cGroupLayerSG::ptr_t same(new cGroupLayerSG);
  bind(*same, old.group);
  for (const cBaseNodeSG::ptr_t& child : old.node->children) {
    cRasterLayerSG::ptr_t n(new cRasterLayerSG);
    bind(*n, child->CurrentLayer());
    same->children.push_back(n);
  }
  same->Prepare(kFormat, kSize, PixelPlane::ProfilePtr(), old.node.get(), 0);
  EXPECT_EQ(same->cache.levelCount(), 1);
  EXPECT_EQ(old.node->cache.levelCount(), 0) << "the cache moved";
  EXPECT_TRUE(same->dirty.isEmpty());
  EXPECT_EQ(same->children[0]->contentCache.levelCount(), 1) << "children matched by id take their caches";

  // The two children swapped: the group redoes everything.
  cGroupLayerSG::ptr_t swapped(new cGroupLayerSG);
  bind(*swapped, old.group);
  for (int i = 1; i >= 0; --i) {
    cRasterLayerSG::ptr_t n(new cRasterLayerSG);
    bind(*n, same->children[std::size_t(i)]->CurrentLayer());
    swapped->children.push_back(n);
  }
  swapped->Prepare(kFormat, kSize, PixelPlane::ProfilePtr(), same.get(), 0);
  EXPECT_EQ(swapped->dirty.dirty & kRGBA, kRGBA);
  EXPECT_EQ(swapped->dirty.unionRegion().rects, (std::vector<Rect>{kWhole}));
  EXPECT_EQ(swapped->FindByLayerId(3), swapped->children[0].get());
  EXPECT_EQ(swapped->FindByLayerId(1), swapped.get());
  EXPECT_EQ(swapped->FindByLayerId(9), nullptr);
}

TEST(GroupRender, CancelledOrHiddenDrawsNothingAndKeepsItsRegions)
{
  for (int mode : {2, 1}) {
    Scene scene(mode, 1.0f);
    PlanePyramid target(kFormat, kSize, PixelPlane::ProfilePtr(), 512);
    std::mt19937 rng(36);
    fillRandom(target.level(0).plane, rng);
    const PixelPlane below(target.level(0).plane);
    const ChannelRegions requested = ChannelRegions::fromRegion(kRGBA, listOf({kWhole}));
    WorkingPlaneCache store;
    ChannelRegions parent;
    scene.node->CollectDirty(parent, true, false, nullptr);
    const ChannelSet pending = scene.node->cache.level(0).dirty.dirty;
    Rect covered;
    std::atomic<int> cancel{1};
    scene.node->Render(target.level(0), requested, true, covered, &cancel, store);
    expectSamePlanes(target.level(0).plane, below, "cancelled");
    EXPECT_EQ(scene.node->cache.level(0).dirty.dirty, pending) << mode;
    EXPECT_TRUE(covered.isEmpty());

    scene.group->SetFlags(scene.group->Flags() & ~LayerFlags::Visible);
    scene.node->CollectDirty(parent, true, false, nullptr);
    cancel = 0;
    scene.node->Render(target.level(0), requested, true, covered, &cancel, store);
    expectSamePlanes(target.level(0).plane, below, "hidden");
    EXPECT_TRUE(covered.isEmpty());
  }
}

} // namespace

}  // namespace file_SceneGraphGroupTest
