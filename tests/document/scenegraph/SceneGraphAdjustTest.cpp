// Adjustment-layer nodes: what a change below the node makes dirty in it,
// its result composited over what lies below against the same steps done
// by hand, and when a new version keeps or drops its cache.

#include "document/combine/CombinerTestSupport.h"
#include "SceneGraphTestSupport.h"

#include "datastorage/PlanePyramid.h"
#include "datastorage/processing/ApplyProcessing.h"
#include "datastorage/processing/DataProcessingFactory.h"
#include "document/layers/AdjustLayer.h"
#include "document/scenegraph/cAdjustLayerSG.h"

#include <gtest/gtest.h>

#include <atomic>
#include <ostream>

namespace file_SceneGraphAdjustTest {

namespace {

using namespace SceneGraphTest;
using CombinerTest::expectSamePlanes;

constexpr ChannelSet kRed = 0x4;
constexpr ChannelSet kRGB = 0x1c;
constexpr ChannelSet kAlphaSet = 0x2000;

// Inverts the colour channels it is asked for; records its calls.
class InvertAdjustment : public Adjustment
{
public:
  InvertAdjustment(bool mixes, int tag) : mixes(mixes), tag(tag) {}
  InvertAdjustment* Clone() const override { return new InvertAdjustment(*this); }
  bool SupportsColorModel(int) const override { return true; }
  bool MixesChannels() const override { return mixes; }
  bool ChangesAlpha() const override { return false; }
  void ResetForColorModel() override {}
  bool IsSameAs(const Adjustment& other) const override
  {
    const auto* o = dynamic_cast<const InvertAdjustment*>(&other);
    return o && o->tag == tag;
  }
  void Apply(PixelPlane& dst, const PixelPlane& src, const ChannelRegions& regions, int, int,
             WorkingPlaneCache&) override
  {
    ++applied;
    const ChannelSet colours = regions.dirty & ChannelSets::ColorChannels;
    for (ChannelId id = colours.first(); id != -1; id = colours.next(id))
      for (const Rect& r : regions.region(id).rects)
        for (int y = r.top; y < r.bottom; ++y)
          for (int x = r.left; x < r.right; ++x)
            setElement(dst.writableChannel(id), x, y, 255 - element(src.channel(id), x, y));
  }

  bool mixes;
  int tag;
  int applied = 0;
};

AdjustLayer::ptr_t makeAdjustLayer(const Adjustment::ptr_t& adjustment, float opacity)
{
  auto layer = make_ptr<AdjustLayer>();
  layer->SetId(5);
  layer->SetChannelMask(kRGBA);
  layer->SetCombiner(combinerWith(2, opacity));
  layer->SetAdjustment(adjustment);
  return layer;
}

cAdjustLayerSG::ptr_t makeNode(const Layer::ptr_t& layer)
{
  cAdjustLayerSG::ptr_t node(new cAdjustLayerSG);
  bind(*node, layer);
  node->Prepare(kFormat, kSize, PixelPlane::ProfilePtr(), nullptr, 0);
  return node;
}

void settle(cAdjustLayerSG& node)
{
  ChannelRegions parent;
  node.CollectDirty(parent, true, false, nullptr);
  node.cache.clearRegions();
  node.AcceptLayer();
}

TEST(AdjustCollect, AChangeBelowIsAChangeOfTheResult)
{
  for (bool mixes : {false, true}) {
    const AdjustLayer::ptr_t layer = makeAdjustLayer(make_ptr<InvertAdjustment>(mixes, 1), 1.0f);
    cAdjustLayerSG::ptr_t node = makeNode(layer);
    settle(*node);
    ChannelRegions parent;
    parent.add(kRed, Rect(10, 20, 40, 50));
    node->CollectDirty(parent, true, false, nullptr);
    const ChannelRegions& pending = node->cache.level(0).dirty;
    EXPECT_EQ(pending.dirty, mixes ? kRGB : kRed) << mixes;
    EXPECT_FALSE(pending.unionRegion().isEmpty());
    for (const Rect& r : pending.unionRegion().rects)
      EXPECT_EQ(r.intersected(Rect(0, 0, 64, 64)), r) << "the changed tile only";
    EXPECT_TRUE(node->contentRect.isEmpty());
  }
}

struct AdjustRow
{
  const char* name;
  float opacity;
  Rect covered;
  bool mask;
};

void PrintTo(const AdjustRow& row, std::ostream* os)
{
  *os << row.name;
}

class AdjustRenderTest : public testing::TestWithParam<AdjustRow>
{
};

TEST_P(AdjustRenderTest, MixesTheAdjustedColoursByOpacityAndKeepsTheAlpha)
{
  const AdjustRow& row = GetParam();
  auto adjustment = make_ptr<InvertAdjustment>(false, 1);
  const AdjustLayer::ptr_t layer = makeAdjustLayer(adjustment, row.opacity);
  if (row.mask) {
    layer->SetMask(makeMask(kSize, Rect(16, 0, 110, 120), 52));
    layer->SetMaskOffset(-8, 4);
    layer->SetChannelMask(kRGBA | ChannelSet(0x4000));
  }
  cAdjustLayerSG::ptr_t node = makeNode(layer);
  PlanePyramid target(kFormat, kSize, PixelPlane::ProfilePtr(), 512);
  std::mt19937 rng(51);
  fillRandom(target.level(0).plane, rng);
  const PixelPlane below(target.level(0).plane);

  ChannelRegions parent;
  node->CollectDirty(parent, true, false, nullptr);
  const ChannelRegions requested = ChannelRegions::fromRegion(kRGBA, listOf({kWhole}));
  Rect covered = row.covered;
  std::atomic<int> cancel{0};
  WorkingPlaneCache buffers;
  node->Render(target.level(0), requested, true, covered, &cancel, buffers);
  EXPECT_EQ(covered, row.covered) << "an adjustment adds no content";
  EXPECT_EQ(adjustment->applied, 1);
  for (const Rect& r : node->cache.level(0).dirty.unionRegion().rects)
    EXPECT_TRUE(row.mask && r.intersected(Rect(8, 4, 102, 124)).isEmpty()) << "clean inside the mask";

  // By hand: the inverted composite over an opaque base at the opacity,
  // inside what lies below (and the mask); its alpha opaque, or the
  // backdrop's times the mask; the target keeps the backdrop's alpha.
  PixelPlane base(below);
  PixelPlane adjusted(below);
  const std::uint8_t opaque = 255;
  base.fill(kWhole, &opaque, PixelFormat(kAlphaSet, ElementTypes::UInt8));
  if (!row.mask) {
    adjusted.fill(kWhole, &opaque, PixelFormat(kAlphaSet, ElementTypes::UInt8));
  } else {
    PixelPlane mask(ChannelSet(0x4000), ElementTypes::UInt8, kSize);
    mask.copyChannelRegionsFrom(listOf({kWhole}), *layer->Mask(), ChannelIds::Mask, Point(-8, 4));
    const BaseDataProcessing::ptr_t mul = createDataProcessing_mul(-1, -1, -1);
    DataChannelTarget t;
    t.channel = adjusted.writableChannel(ChannelIds::Alpha);
    t.region = listOf({kWhole});
    applyProcessing3(mul.get(), t, {below.channel(ChannelIds::Alpha), 0, 0}, {mask.channel(ChannelIds::Mask), 0, 0});
  }
  adjustment->Apply(adjusted, below, ChannelRegions::fromRegion(kRGB, listOf({kWhole})), 0, 0, buffers);
  RectList area = listOf({kWhole});
  area.clip(row.covered);
  if (row.mask)
    area.clip(Rect(8, 4, 102, 124));
  const ChannelSet ch = kRGB;
  const Point origin(0, 0);
  combinerWith(2, row.opacity)
      ->Combine(&base, &area, &ch, &adjusted, adjusted.channel(ChannelIds::Alpha), &origin, false, &buffers);
  PixelPlane expected(below);
  expected.copyFrom(base, kRGB, kWhole, Point(0, 0));
  expectSamePlanes(target.level(0).plane, expected, row.name);
}

INSTANTIATE_TEST_SUITE_P(Rows, AdjustRenderTest,
                         testing::Values(AdjustRow{"Full", 1.0f, Rect(0, 0, 128, 128), false},
                                         AdjustRow{"PartlyBelow", 0.4f, Rect(10, 20, 90, 70), false},
                                         AdjustRow{"NothingBelow", 1.0f, Rect(), false},
                                         AdjustRow{"Mask", 0.7f, Rect(0, 0, 128, 128), true}),
                         [](const testing::TestParamInfo<AdjustRow>& info) { return info.param.name; });

TEST(AdjustPrepare, AnEqualAdjustmentKeepsTheCacheAnotherOrAMoveDropsIt)
{
  struct Row
  {
    const char* name;
    int tag;
    bool sameObject;
    int shift;
    bool wholeDirty;
  };
  const Row rows[] = {{"SameObject", 1, true, 0, false},
                      {"EqualCopy", 1, false, 0, false},
                      {"Different", 2, false, 0, true},
                      {"MovedInItsList", 1, true, 1, true}};
  for (const Row& row : rows) {
    auto adjustment = make_ptr<InvertAdjustment>(false, 1);
    AdjustLayer::ptr_t layer = makeAdjustLayer(adjustment, 1.0f);
    cAdjustLayerSG::ptr_t node = makeNode(layer);
    settle(*node);
    node->dirty = ChannelRegions();
    AdjustLayer::ptr_t next(layer->Clone());
    if (!row.sameObject)
      next->SetAdjustment(make_ptr<InvertAdjustment>(false, row.tag));
    node->renderedLayer = node->currentLayer;
    node->currentLayer = WeakPtr<Layer>(next.get());
    node->Prepare(kFormat, kSize, PixelPlane::ProfilePtr(), node.get(), row.shift);
    EXPECT_EQ(!node->dirty.isEmpty(), row.wholeDirty) << row.name;
    if (row.wholeDirty) {
      EXPECT_EQ(node->dirty.unionRegion().rects, (std::vector<Rect>{kWhole})) << row.name;
    }
  }
}

} // namespace

}  // namespace file_SceneGraphAdjustTest
