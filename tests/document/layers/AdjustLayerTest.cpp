#include "document/layers/AdjustLayer.h"
#include "document/snapshot/DocumentData.h"

#include <gtest/gtest.h>

namespace file_AdjustLayerTest {

using namespace Orbel;
using namespace Orbel::Document;

namespace {

// An adjustment that works in one colour model and records its resets and
// the owner its panel was asked for.
class TestAdjustment : public Adjustment
{
public:
  explicit TestAdjustment(int model) : model(model) {}
  TestAdjustment(const TestAdjustment& other) = default;
  TestAdjustment* Clone() const override { return new TestAdjustment(*this); }
  bool SupportsColorModel(int m) const override { return m == model; }
  bool MixesChannels() const override { return false; }
  bool ChangesAlpha() const override { return false; }
  void ResetForColorModel() override { ++resets; }
  void Apply(DataStorage::PixelPlane&, const DataStorage::PixelPlane&, const DataStorage::ChannelRegions&, int, int,
             WorkingPlaneCache&) override
  {
  }
  BaseAutomationUI* CreateAutomationUI(Scriptable* owner) override
  {
    panelOwner = owner;
    return nullptr;
  }

  int model;
  int resets = 0;
  Scriptable* panelOwner = nullptr;
};

} // namespace

TEST(AdjustLayer, NewLayerHasNoPixelsNoPanelAndDoesNotMove)
{
  AdjustLayer layer;
  EXPECT_EQ(layer.objectName(), QStringLiteral("AdjustLayer"));
  EXPECT_EQ(layer.KindId(), 4);
  EXPECT_EQ(layer.Capabilities(), 0);
  EXPECT_FALSE(layer.GetAdjustment());
  EXPECT_TRUE(layer.GetBounds().isEmpty());
  EXPECT_FALSE(layer.Flags() & (LayerFlags::BoundsFull | LayerFlags::BoundsStale));
  EXPECT_EQ(layer.CreateAutomationUI(nullptr), nullptr);
  EXPECT_EQ(&layer.Plane(), &Layer::EmptyPlane());

  layer.SetPosition(5, 6);
  ASSERT_TRUE(layer.Flags() & LayerFlags::GeometryChanged);
  layer.MoveBy(QPoint(10, 10), QSize(100, 100), 0);
  EXPECT_EQ(layer.Position(), QPoint(5, 6));
  EXPECT_FALSE(layer.Flags() & LayerFlags::GeometryChanged);

  // The panel is the adjustment's, asked with the layer as its owner.
  auto adjustment = make_ptr<TestAdjustment>(2);
  layer.SetAdjustment(adjustment);
  layer.CreateAutomationUI(nullptr);
  EXPECT_EQ(adjustment->panelOwner, &layer);
}

TEST(AdjustLayer, AdaptToDocumentResetsOnlyTheClonesPrivateAdjustment)
{
  auto adjustment = make_ptr<TestAdjustment>(2); // RGB only
  auto original = make_ptr<AdjustLayer>();
  original->SetAdjustment(adjustment);
  Layer::ptr_t copy = original->Clone();
  auto& clone = static_cast<AdjustLayer&>(*copy);
  EXPECT_EQ(clone.GetAdjustment().get(), adjustment.get());

  DocumentData rgb; // 0x201c: RGB, Alpha outside the colour bits
  rgb.SetSize(64, 64);
  clone.AdaptToDocument(rgb, false);
  EXPECT_EQ(clone.GetAdjustment().get(), adjustment.get());
  EXPECT_EQ(adjustment->resets, 0);

  DocumentData cmyk;
  cmyk.SetChannelSet(0x21e0);
  cmyk.SetSize(64, 64);
  clone.AdaptToDocument(cmyk, true); // refit only: the adjustment is not asked
  EXPECT_EQ(clone.GetAdjustment().get(), adjustment.get());
  clone.AdaptToDocument(cmyk, false);
  ASSERT_NE(clone.GetAdjustment().get(), adjustment.get());
  EXPECT_EQ(static_cast<const TestAdjustment&>(*clone.GetAdjustment()).resets, 1);
  EXPECT_EQ(adjustment->resets, 0);
  EXPECT_EQ(original->GetAdjustment().get(), adjustment.get());

  // A private adjustment is reset in place.
  const Adjustment* own = clone.GetAdjustment().get();
  clone.AdaptToDocument(cmyk, false);
  EXPECT_EQ(clone.GetAdjustment().get(), own);
  EXPECT_EQ(static_cast<const TestAdjustment&>(*own).resets, 2);
}

TEST(AdjustLayer, ColorModelByExactChannelSet)
{
  const struct
  {
    quint32 set;
    int model;
  } rows[] = {{0x201c, 2}, {0x1c, 2}, {0xc, 0}, {0x2, 1}, {0x2002, 1}, {0x21e0, 3}, {0xe00, 4}, {0x1000, 5},
              {0x1e, 0}, {0x0, 0}};
  for (const auto& r : rows)
    EXPECT_EQ(ColorModelOf(r.set), r.model) << std::hex << r.set;
}

TEST(AdjustLayer, AcceptVisitsAsAdjustmentThenAsLayer)
{
  struct Visitor : LayerVisitor
  {
    Visitor() : LayerVisitor(false, true, true) {}
    void VisitLayer(Layer&) override { ++layers; }
    int layers = 0;
  } plain;
  struct Specific : LayerVisitor
  {
    Specific() : LayerVisitor(false, true, true) {}
    void VisitAdjustLayer(AdjustLayer&) override { ++adjust; }
    void VisitLayer(Layer&) override { ++layers; }
    int adjust = 0, layers = 0;
  } specific;
  AdjustLayer layer;
  layer.Accept(plain);
  layer.Accept(specific);
  EXPECT_EQ(plain.layers, 1);
  EXPECT_EQ(specific.adjust, 1);
  EXPECT_EQ(specific.layers, 0);
}

}  // namespace file_AdjustLayerTest
