// The node tree built from a layer tree: order (lowest layer first), kinds,
// clipping runs gathered over their base, dropped empty groups and
// adjustment layers of another colour model.

#include "document/snapshot/LayerTestSupport.h"

#include "document/layers/AdjustLayer.h"
#include "document/scenegraph/BuildSceneGraph.h"
#include "document/snapshot/DocumentData.h"
#include "document/layers/RasterLayer.h"
#include "document/scenegraph/cClippingMaskSG.h"
#include "document/scenegraph/cGroupLayerSG.h"

#include <gtest/gtest.h>

#include <functional>
#include <ostream>
#include <string>

namespace file_SceneGraphBuilderTest {

namespace {

using namespace Orbel;
using namespace Orbel::Document;
using namespace Orbel::Document::Detail;
using DocumentTest::group;

constexpr quint32 kClip = LayerFlags::Initial | LayerFlags::Clipped;

class RgbOnlyAdjustment : public Adjustment
{
public:
  RgbOnlyAdjustment* Clone() const override { return new RgbOnlyAdjustment(*this); }
  bool SupportsColorModel(int model) const override { return model == 2; }
  bool MixesChannels() const override { return false; }
  bool ChangesAlpha() const override { return false; }
  void ResetForColorModel() override {}
  void Apply(DataStorage::PixelPlane&, const DataStorage::PixelPlane&, const DataStorage::ChannelRegions&, int, int,
             WorkingPlaneCache&) override
  {
  }
};

Layer::ptr_t raster(int id, quint32 flags = LayerFlags::Initial)
{
  auto l = make_ptr<RasterLayer>();
  l->SetId(id);
  l->SetFlags(flags);
  return l;
}

Layer::ptr_t adjust(int id)
{
  auto l = make_ptr<AdjustLayer>();
  l->SetId(id);
  l->SetAdjustment(make_ptr<RgbOnlyAdjustment>());
  return l;
}

Layer::ptr_t clippedGroup(int id, std::initializer_list<Layer::ptr_t> children)
{
  auto g = group(id, children);
  g->SetFlags(kClip);
  return g;
}

Layer::ptr_t maskedGroup(int id)
{
  auto g = group(id, {});
  g->SetMask(DataStorage::DataChannel::ptr_t(new DataStorage::DataChannel(QSize(4, 4), DataStorage::ElementTypes::UInt8)));
  return g;
}

// R<id> raster, A<id> adjustment, G<id>[...] group, C<id>(base|clipped...)
// clipping stack; lists lowest first. Parent ids are checked on the way.
std::string describe(const BuildSceneGraph::NodeList& list, int parent)
{
  std::string s;
  for (const cBaseNodeSG::ptr_t& node : list) {
    if (!s.empty())
      s += ' ';
    if (node->parentId != parent)
      s += "(parent " + std::to_string(node->parentId) + ")";
    if (node->CurrentLayer().get() == nullptr || node->CurrentLayer()->Id() != node->layerId)
      s += "(no layer)";
    const std::string id = std::to_string(node->layerId);
    if (auto* g = dynamic_cast<cGroupLayerSG*>(node.get()))
      s += "G" + id + "[" + describe(g->children, node->layerId) + "]";
    else if (auto* c = dynamic_cast<cClippingMaskSG*>(node.get()))
      s += "C" + id + "(" + describe({c->baseNode}, parent) + "|" + describe(c->clippedNodes, parent) + ")";
    else
      s += (node->kind == cBaseNodeSG::AdjustKind ? "A" : "R") + id;
  }
  return s;
}

struct BuildRow
{
  const char* name;
  std::function<LayerGroup::ptr_t()> tree; // children topmost first
  std::string nodes;
};

void PrintTo(const BuildRow& row, std::ostream* os)
{
  *os << row.name;
}

class BuildTest : public testing::TestWithParam<BuildRow>
{
};

TEST_P(BuildTest, GivesTheNodeTree)
{
  DocumentData document;
  document.SetSize(16, 16);
  document.SetChannelSet(DataStorage::ChannelSets::RGBA);
  document.RootSlot() = GetParam().tree();
  BuildSceneGraph::NodeList nodes;
  BuildSceneGraph builder(2, nodes);
  document.Root()->Accept(builder);
  EXPECT_EQ(describe(nodes, 0), GetParam().nodes);
  EXPECT_TRUE(builder.groupStack.empty());
  EXPECT_FALSE(builder.currentGroup);

  BuildSceneGraph::NodeList again;
  BuildSceneGraph::Build(document, again);
  EXPECT_EQ(describe(again, 0), GetParam().nodes);
}

INSTANTIATE_TEST_SUITE_P(
    Rows, BuildTest,
    testing::Values(
        BuildRow{"OneLayer", [] { return group(0, {raster(1)}); }, "R1"},
        BuildRow{"LowestFirst", [] { return group(0, {raster(1), raster(2), raster(3)}); }, "R3 R2 R1"},
        BuildRow{"HiddenLayerKeepsItsNode", [] { return group(0, {raster(1, LayerFlags::Initial & ~1u)}); }, "R1"},
        BuildRow{"ClippedRun", [] { return group(0, {raster(1, kClip), raster(2, kClip), raster(3), raster(4)}); },
                 "R4 C3(R3|R2 R1)"},
        BuildRow{"TwoRuns",
                 [] { return group(0, {raster(1, kClip), raster(2), raster(3, kClip), raster(4)}); },
                 "C4(R4|R3) C2(R2|R1)"},
        BuildRow{"ClippedAtTheBottom", [] { return group(0, {raster(1), raster(2, kClip)}); }, "R2 R1"},
        BuildRow{"RunDownToTheBottom", [] { return group(0, {raster(1, kClip), raster(2, kClip)}); }, "R2 R1"},
        BuildRow{"ClippedGroupCountsInItsList",
                 [] { return group(0, {clippedGroup(5, {raster(1), raster(2, kClip)}), raster(3)}); },
                 "C3(R3|G5[R2 R1])"},
        BuildRow{"ClipInsideAGroup", [] { return group(0, {group(5, {raster(1, kClip), raster(2)}), raster(3)}); },
                 "R3 G5[C2(R2|R1)]"},
        BuildRow{"EmptyGroupsGoUnlessMasked",
                 [] { return group(0, {group(5, {}), maskedGroup(6), group(7, {group(8, {})}), raster(1)}); },
                 "R1 G6[]"},
        BuildRow{"AdjustmentOfTheColourModel",
                 [] {
                   auto none = make_ptr<AdjustLayer>();
                   none->SetId(9);
                   return group(0, {adjust(1), none, raster(2)});
                 },
                 "R2 A1"}),
    [](const testing::TestParamInfo<BuildRow>& info) { return info.param.name; });

TEST(Build, OtherColourModelOrEmptyDocument)
{
  DocumentData document;
  document.SetSize(16, 16);
  document.SetChannelSet(0x2002); // gray
  document.RootSlot() = group(0, {group(5, {adjust(1)}), raster(2)});
  BuildSceneGraph::NodeList nodes;
  BuildSceneGraph::Build(document, nodes);
  EXPECT_EQ(describe(nodes, 0), "R2") << "a group left with no supported child goes";

  document.SetSize(0, 16);
  nodes.clear();
  BuildSceneGraph::Build(document, nodes);
  EXPECT_TRUE(nodes.empty());
}

} // namespace

}  // namespace file_SceneGraphBuilderTest
