// The shapes layer: style equality, pen margin, geometry, normalising,
// reshaping through a transform, adaptation to the document, sharing.

#include "ShapesLayerTestSupport.h"

#include "datastorage/ChannelSet.h"
#include "document/snapshot/DocumentData.h"

#include <gtest/gtest.h>

#include <QColor>

#include <climits>
#include <cstdint>

namespace file_ShapesLayerTest {

using namespace Orbel;
using namespace Orbel::Document;
using namespace ShapesTest;
namespace DS = Orbel::DataStorage;

namespace {

constexpr quint32 kChanged = LayerFlags::BoundsStale | LayerFlags::GeometryChanged;

} // namespace

TEST(ShapeStyle, EqualityComparesOnlyWhatTheModesUse)
{
  struct Row
  {
    const char* name;
    void (*change)(sShapeStyle&);
    int fillMode;
    int penMode;
    int penStyle;
    bool equal;
  };
  auto fillColour = [](sShapeStyle& s) { s.fillColor = DS::ColorExchange(QColor(Qt::red)); };
  auto stops = [](sShapeStyle& s) { s.gradient.stops[1].position = 0.5f; };
  auto centre = [](sShapeStyle& s) { s.params.offsetX += 1e-7; };
  auto centreFar = [](sShapeStyle& s) { s.params.offsetX += 1e-5; };
  auto angle = [](sShapeStyle& s) { s.params.angle += 1e-9; };
  auto opacity = [](sShapeStyle& s) { s.params.opacity = 50; };
  auto align = [](sShapeStyle& s) { s.alignWithLayer = false; };
  auto dashes = [](sShapeStyle& s) { s.dashPattern = {2.0f, 1.0f}; };
  auto penColour = [](sShapeStyle& s) { s.penColor = DS::ColorExchange(QColor(Qt::blue)); };
  auto penAlpha = [](sShapeStyle& s) { s.penColor.values[3] = 0.5f; };
  auto width = [](sShapeStyle& s) { s.penWidth = 3; };
  const Row rows[] = {
      {"fill colour, no fill", fillColour, 0, 0, 1, true},
      {"fill colour, gradient fill", fillColour, 2, 0, 1, true},
      {"fill colour, solid fill", fillColour, 1, 0, 1, false},
      {"stops, solid fill", stops, 1, 0, 1, true},
      {"stops, gradient fill", stops, 2, 0, 1, false},
      {"centre within the tolerance", centre, 2, 0, 1, true},
      {"centre beyond the tolerance", centreFar, 2, 0, 1, false},
      {"angle compared exactly", angle, 2, 0, 1, false},
      {"opacity, solid fill", opacity, 1, 0, 1, false},
      {"opacity, no fill", opacity, 0, 0, 1, true},
      {"alignment, gradient fill", align, 2, 0, 1, false},
      {"alignment, solid fill", align, 1, 0, 1, true},
      {"dash pattern, custom dashes", dashes, 1, 1, 6, false},
      {"dash pattern, solid pen", dashes, 1, 1, 1, true},
      {"dash pattern, no pen", dashes, 1, 0, 6, true},
      {"pen colour, no pen", penColour, 1, 0, 1, true},
      {"pen colour, solid pen", penColour, 1, 1, 1, false},
      {"pen colour alpha, solid pen", penAlpha, 1, 1, 1, false},
      {"pen width, no pen", width, 1, 0, 1, false},
  };
  for (const Row& row : rows) {
    sShapeStyle a;
    a.fillMode = row.fillMode;
    a.penMode = row.penMode;
    a.penStyle = row.penStyle;
    sShapeStyle b = a;
    EXPECT_TRUE(a == b) << row.name;
    row.change(b);
    EXPECT_EQ(a == b, row.equal) << row.name;
    EXPECT_EQ(a != b, !row.equal) << row.name;
  }
}

TEST(ShapesLayer, PenMargin)
{
  struct Row
  {
    int penMode, width, join, margin;
  };
  const Row rows[] = {
      {0, 10, 0, 0}, {1, 1, 0, 0}, {1, 2, 0, 4}, {1, 3, 0, 6}, {1, 2, 128, 1}, {1, 2, 64, 1}, {1, 5, 64, 2},
  };
  for (const Row& row : rows) {
    ShapesLayer::sDataHolder holder;
    holder.style.penMode = row.penMode;
    holder.style.penWidth = row.width;
    holder.style.joinStyle = row.join;
    EXPECT_EQ(ShapesLayer::PenMargin(holder), row.margin) << row.penMode << " " << row.width << " " << row.join;
  }
}

// A document's pen width can be anything: the margin stays within the
// limit of the shapes' own coordinates, so the grown bounds keep a
// positive int width.
TEST(ShapesLayer, PenMarginOfAnOutlandishWidthKeepsTheBoundsInRange)
{
  for (int join : {0, 64}) {
    RenderCache cache;
    ShapesLayer::sDataHolder holder;
    holder.shapes->sets.push_back(makeSet(box(-1e12, -1e12, 1e12, 1e12)));
    holder.style.penMode = 1;
    holder.style.penWidth = INT_MAX;
    holder.style.joinStyle = join;
    const int m = ShapesLayer::PenMargin(holder);
    EXPECT_GT(m, 0) << join;
    EXPECT_LE(m, 1 << 28) << join;
    const Rect b = ShapesLayer::BoundsWithMargin(holder, cache);
    EXPECT_EQ(int64_t(b.right) - b.left, int64_t(b.width())) << join;
    EXPECT_GT(b.width(), 1 << 29) << join;
    const LayerGeometry g = ShapesLayer::ShapesGeometry(holder, cache, QPoint(0, 0));
    EXPECT_GT(g.rect.width(), 1 << 29) << join;
  }
}

TEST(ShapesLayer, GeometryCoversTheShapesAndThePenMargin)
{
  RenderCache cache;
  ShapesLayer::sDataHolder holder;
  holder.shapes->sets.push_back(makeSet(box(10, 20, 50, 40)));
  holder.shapes->angle = 30;
  holder.shapes->scaleX = 2;
  holder.style.penMode = 1;
  holder.style.penWidth = 2; // miter: margin 4

  EXPECT_EQ(ShapesLayer::BoundsWithMargin(holder, cache), Rect(6, 16, 54, 44));
  const LayerGeometry g = ShapesLayer::ShapesGeometry(holder, cache, QPoint(100, 50));
  EXPECT_EQ(g.rect, Rect(100, 50, 148, 78));
  EXPECT_EQ(g.angle, 30.0f);
  EXPECT_EQ(g.scale, QPointF(2, 1));
  // The transformed rectangle's bounding box starts at the origin.
  const Orbel::Detail::RectT<double> placed = DAffineTransform::MapRect(g.forward, Orbel::Detail::RectT<double>(0, 0, 48, 28));
  EXPECT_NEAR(placed.left, 100, 1e-9);
  EXPECT_NEAR(placed.top, 50, 1e-9);
}

TEST(ShapesLayer, NormalisingMovesShapesToTheMarginAndTheLayerAlong)
{
  struct Row
  {
    const char* name;
    int penWidth; // miter: margin 2 x width from 2 up
    QPoint position;
  };
  const Row rows[] = {
      {"no pen margin", 1, QPoint(115, 75)},
      {"margin 4", 2, QPoint(111, 71)},
  };
  for (const Row& row : rows) {
    RenderCache cache;
    ShapesLayer layer;
    layer.SetDataHolder(make_ptr<ShapesLayer::sDataHolder>());
    ShapesLayer::sDataHolder& holder = *layer.DataHolder();
    holder.style.penMode = 1;
    holder.style.penWidth = row.penWidth;
    holder.shapes->sets.push_back(makeSet(box(15, 25, 55, 45)));
    const Shapes::ptr_t before = holder.shapes;
    layer.SetPosition(100, 50);
    const LayerGeometry g = ShapesLayer::ShapesGeometry(holder, cache, layer.Position());
    layer.SetFlags(0);

    ShapesLayer::NormalizeShapes(holder, layer, g, cache);
    const int m = ShapesLayer::PenMargin(holder);
    EXPECT_EQ(holder.shapes->Bounds(cache), Rect(m, m, m + 40, m + 20)) << row.name;
    EXPECT_EQ(layer.Position(), row.position) << row.name;
    EXPECT_EQ(layer.Flags() & kChanged, kChanged) << row.name;
    // The shared shape set and element set were copied, not changed.
    EXPECT_NE(holder.shapes, before) << row.name;
    EXPECT_EQ(before->sets[0]->elements[0].x, 15) << row.name;
  }
}

TEST(ShapesLayer, NormalisingEmptyShapesPutsTheLayerAtTheOrigin)
{
  RenderCache cache;
  ShapesLayer layer;
  layer.SetDataHolder(make_ptr<ShapesLayer::sDataHolder>());
  layer.SetPosition(30, 40);
  layer.SetFlags(0);
  ShapesLayer::NormalizeShapes(*layer.DataHolder(), layer, LayerGeometry(), cache);
  EXPECT_EQ(layer.Position(), QPoint(0, 0));
  EXPECT_EQ(layer.Flags() & kChanged, kChanged);
}

TEST(ShapesLayer, CloneSharesTheHolderAndAHolderCopySharesShapesAndPixels)
{
  ShapesLayer::ptr_t layer = makeShapesLayer({makeSet(box(0, 0, 8, 8))});
  ShapesLayer::ptr_t clone(layer->Clone());
  EXPECT_EQ(clone->DataHolder(), layer->DataHolder());
  EXPECT_EQ(clone->KindId(), 5);
  EXPECT_EQ(clone->Capabilities(), 6);
  EXPECT_EQ(clone->objectName(), QStringLiteral("ShapesLayer"));

  ShapesLayer::sDataHolder& holder = *layer->DataHolder();
  holder.plane = DS::PixelPlane(DS::ChannelSets::RGBA, DS::ElementTypes::UInt8, QSize(64, 64));
  ShapesLayer::sDataHolder copy(holder);
  EXPECT_NE(copy.tag(), holder.tag());
  EXPECT_EQ(copy.shapes, holder.shapes);
  EXPECT_EQ(copy.plane.channel(DS::ChannelIds::Alpha), holder.plane.channel(DS::ChannelIds::Alpha));
}

TEST(ShapesLayer, TransformRequestReshapesACopyOfTheSource)
{
  const QPoint position(100, 50);
  ShapesLayer::ptr_t source = makeShapesLayer({makeSet(box(0, 0, 40, 20))});
  source->SetPosition(position.x(), position.y());
  const Shapes::ptr_t sourceShapes = source->DataHolder()->shapes;

  // The request's rectangle is the source's place; its matrix says where
  // that rectangle goes.
  struct Row
  {
    const char* name;
    QPointF scale;
    QPointF move;
    Rect bounds;
    QPoint position;
  };
  const Row rows[] = {
      {"moved", {1, 1}, {30, -10}, {0, 0, 40, 20}, {130, 40}},
      {"scaled from the corner", {2, 2}, {0, 0}, {0, 0, 80, 40}, {100, 50}},
      {"mirrored stays in place", {-1, 1}, {0, 0}, {0, 0, 40, 20}, {100, 50}},
  };
  for (const Row& row : rows) {
    RenderCache cache;
    ShapesLayer::ptr_t layer(source->Clone());
    LayerGeometry transform;
    transform.scale = row.scale;
    transform.Place(position, QSize(40, 20));
    transform.offset += row.move;
    transform.Build();
    layer->SetFlags(0);
    layer->DrawTransformed(*source, transform, QSize(300, 200), &cache, 0, nullptr);
    EXPECT_EQ(layer->DataHolder()->shapes->Bounds(cache), row.bounds) << row.name;
    EXPECT_EQ(layer->Position(), row.position) << row.name;
    EXPECT_NE(layer->DataHolder(), source->DataHolder()) << row.name;
    EXPECT_EQ(layer->Flags() & kChanged, kChanged) << row.name;
    EXPECT_EQ(source->DataHolder()->shapes, sourceShapes) << row.name;
    EXPECT_EQ(sourceShapes->Bounds(cache), Rect(0, 0, 40, 20)) << row.name;
  }

  // Mirrored: the first corner lands on the far side.
  RenderCache cache;
  ShapesLayer::ptr_t layer(source->Clone());
  LayerGeometry mirror;
  mirror.scale = QPointF(-1, 1);
  mirror.Place(position, QSize(40, 20));
  layer->DrawTransformed(*source, mirror, QSize(300, 200), &cache, 0, nullptr);
  EXPECT_NEAR(layer->DataHolder()->shapes->sets[0]->elements[0].x, 40, 1e-9);
}

TEST(ShapesLayer, TransformRequestOfTheNullRectangleChangesNothing)
{
  ShapesLayer::ptr_t layer = makeShapesLayer({makeSet(box(0, 0, 40, 20))});
  const ShapesLayer::sDataHolder::ptr_t holder = layer->DataHolder();
  layer->SetPosition(7, 9);
  layer->SetFlags(0);
  RenderCache cache;
  layer->DrawTransformed(*layer, LayerGeometry(), QSize(300, 200), &cache, 0, nullptr);
  EXPECT_EQ(layer->DataHolder(), holder);
  EXPECT_EQ(layer->Flags(), 0u);
  EXPECT_EQ(layer->Position(), QPoint(7, 9));
}

TEST(ShapesLayer, AdaptsItsPlaneToTheDocumentFormat)
{
  DocumentData doc;
  doc.SetSize(200, 100);
  doc.SetChannelSet(DS::ChannelSets::RGBModel);
  doc.SetElementType(DS::ElementTypes::UInt16);

  // A new holder's empty plane gets the document's channels and Alpha.
  ShapesLayer::ptr_t layer = makeShapesLayer({});
  layer->AdaptToDocument(doc, false);
  const DS::PixelPlane& empty = layer->Plane();
  EXPECT_EQ(empty.channels(DS::ChannelSets::ColorAndExtra), DS::ChannelSets::RGBA);
  EXPECT_EQ(empty.colorChannelType(), DS::ElementTypes::UInt16);
  EXPECT_EQ(empty.width(), 0);

  // Drawn pixels are converted, the size kept, a shared holder copied.
  ShapesLayer::ptr_t drawn = makeShapesLayer({});
  DS::PixelPlane& plane = drawn->DataHolder()->plane;
  plane = DS::PixelPlane(DS::ChannelSets::RGBA, DS::ElementTypes::UInt8, QSize(64, 128));
  const std::uint8_t white = 255;
  plane.writableChannel(DS::ChannelIds::Red)->fill(Rect(0, 0, 64, 128), &white);
  plane.writableChannel(DS::ChannelIds::Alpha)->fill(Rect(0, 0, 64, 128), &white);
  ShapesLayer::ptr_t other(drawn->Clone());
  drawn->SetFlags(0);
  drawn->AdaptToDocument(doc, false);
  const DS::PixelPlane& adapted = drawn->Plane();
  EXPECT_EQ(adapted.size(), QSize(64, 128));
  EXPECT_EQ(adapted.colorChannelType(), DS::ElementTypes::UInt16);
  EXPECT_EQ(elementAt(adapted, DS::ChannelIds::Red, 10, 100), 65535u);
  EXPECT_EQ(elementAt(adapted, DS::ChannelIds::Alpha, 10, 100), 65535u);
  EXPECT_EQ(drawn->Flags() & kChanged, kChanged);
  EXPECT_NE(drawn->DataHolder(), other->DataHolder());
  EXPECT_EQ(other->Plane().colorChannelType(), DS::ElementTypes::UInt8);

  // In the document's format already: nothing changes; refitting only
  // never converts.
  drawn->SetFlags(0);
  drawn->AdaptToDocument(doc, false);
  EXPECT_EQ(drawn->Flags() & kChanged, 0u);
  other->AdaptToDocument(doc, true);
  EXPECT_EQ(other->Plane().colorChannelType(), DS::ElementTypes::UInt8);
}

TEST(ShapesLayer, VisitorsSeeTheShapesKind)
{
  struct Visitor : LayerVisitor
  {
    Visitor() : LayerVisitor(false, true, true) {}
    void VisitShapesLayer(ShapesLayer& layer) override
    {
      ++shapes;
      LayerVisitor::VisitShapesLayer(layer);
    }
    void VisitLayer(Layer&) override { ++layers; }
    int shapes = 0, layers = 0;
  } visitor;
  makeShapesLayer({})->Accept(visitor);
  EXPECT_EQ(visitor.shapes, 1);
  EXPECT_EQ(visitor.layers, 1);
}

}  // namespace file_ShapesLayerTest
