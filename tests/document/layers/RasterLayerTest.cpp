#include "cmm/ProfileResources.h"
#include "cmm/cManagerCMM_Profile.h"
#include "document/snapshot/DocumentData.h"
#include "document/layers/RasterLayer.h"

#include "datastorage/ChannelSet.h"
#include "datastorage/PixelPlane.h"

#include <gtest/gtest.h>

namespace file_RasterLayerTest {

using namespace Orbel;
using namespace Orbel::Document;
using DataStorage::DataChannel;
using DataStorage::PixelPlane;
namespace ChannelIds = DataStorage::ChannelIds;
namespace ElementTypes = DataStorage::ElementTypes;

namespace {

// A 128 x 128 RGBA document; the layer's plane has Alpha a over `content`.
struct Fixture
{
  DocumentData doc;
  RasterLayer::ptr_t layer = make_ptr<RasterLayer>();

  Fixture() { doc.SetSize(128, 128); }

  PixelPlane::ptr_t makePlane(const QSize& size, const Rect& content, DataStorage::ElementType type = ElementTypes::UInt8,
                              unsigned value = 200)
  {
    auto plane = make_ptr<PixelPlane>(DataStorage::ChannelSets::RGBA, type, size);
    const quint16 v16 = quint16(value);
    const quint8 v8 = quint8(value);
    plane->writableChannel(ChannelIds::Alpha)->fill(content, type == ElementTypes::UInt16 ? static_cast<const void*>(&v16)
                                                                                         : static_cast<const void*>(&v8));
    plane->writableChannel(ChannelIds::Red)->fill(content, type == ElementTypes::UInt16 ? static_cast<const void*>(&v16)
                                                                                       : static_cast<const void*>(&v8));
    layer->SetPlane(plane);
    return plane;
  }
};

unsigned at(const PixelPlane& plane, int id, int x, int y)
{
  const DataChannel* c = plane.channel(id);
  if (!c)
    return 9999;
  quint16 v = 0;
  c->isUniform(Rect(x, y, x + 1, y + 1), &v);
  return c->type() == ElementTypes::UInt8 ? (v & 0xff) : v;
}

} // namespace

TEST(RasterLayer, KindAndEmptyPlane)
{
  RasterLayer l;
  EXPECT_EQ(l.KindId(), 1);
  EXPECT_EQ(l.Capabilities(), 11);
  EXPECT_EQ(l.objectName(), QStringLiteral("RasterLayer"));
  EXPECT_EQ(&l.Plane(), &Layer::EmptyPlane());
  l.SetPlane(make_ptr<PixelPlane>(DataStorage::ChannelSets::RGBA, ElementTypes::UInt8, QSize(0, 5)));
  EXPECT_EQ(&l.Plane(), &Layer::EmptyPlane());
  EXPECT_TRUE(l.GetBounds().isEmpty());
  EXPECT_TRUE(l.Flags() & LayerFlags::BoundsFull);

  struct V : LayerVisitor
  {
    V() : LayerVisitor(false, true, true) {}
    void VisitRasterLayer(RasterLayer&) override { ++raster; }
    int raster = 0;
  } v;
  l.Accept(v);
  EXPECT_EQ(v.raster, 1);
}

TEST(RasterLayer, MoveByRebuildsOnTheGrid)
{
  Fixture f;
  auto plane = f.makePlane(QSize(128, 128), Rect(0, 0, 20, 20));
  EXPECT_EQ(f.layer->GetBounds(), Rect(0, 0, 20, 20));
  f.layer->MoveBy(QPoint(10, 0), f.doc.Size(), 0);
  const PixelPlane& moved = f.layer->Plane();
  EXPECT_NE(&moved, plane.get());
  EXPECT_EQ(f.layer->Position(), QPoint(0, 0));
  EXPECT_EQ(moved.size(), QSize(128, 128));
  EXPECT_EQ(at(moved, ChannelIds::Alpha, 10, 0), 200u);
  EXPECT_EQ(at(moved, ChannelIds::Red, 29, 19), 200u);
  EXPECT_EQ(at(moved, ChannelIds::Alpha, 9, 0), 0u);
  EXPECT_EQ(f.layer->GetBounds(), Rect(10, 0, 30, 20));
  EXPECT_FALSE(f.layer->Flags() & LayerFlags::GeometryChanged);
}

TEST(RasterLayer, ContentLeftOfTheDocumentGetsAnOriginOnTheGrid)
{
  Fixture f;
  f.makePlane(QSize(128, 128), Rect(0, 0, 50, 50));
  f.layer->MoveBy(QPoint(-10, 0), f.doc.Size(), 0);
  EXPECT_EQ(f.layer->Position(), QPoint(-64, 0));
  EXPECT_EQ(f.layer->Plane().size(), QSize(192, 128));
  EXPECT_EQ(at(f.layer->Plane(), ChannelIds::Alpha, 54, 0), 200u);
  EXPECT_EQ(at(f.layer->Plane(), ChannelIds::Alpha, 53, 0), 0u);
  EXPECT_EQ(f.layer->GetBounds(), Rect(54, 0, 104, 50));
}

TEST(RasterLayer, QuickMoveAndCrop)
{
  Fixture f;
  auto plane = f.makePlane(QSize(128, 128), Rect(0, 0, 50, 50));
  f.layer->GetBounds();
  f.layer->MoveBy(QPoint(-30, 5), f.doc.Size(), MoveQuick);
  EXPECT_EQ(f.layer->Position(), QPoint(-30, 5));
  EXPECT_EQ(&f.layer->Plane(), plane.get());
  EXPECT_TRUE(f.layer->Flags() & LayerFlags::GeometryChanged);

  Fixture g;
  g.makePlane(QSize(128, 128), Rect(0, 0, 50, 50));
  g.layer->MoveBy(QPoint(-30, 0), g.doc.Size(), MoveCrop);
  EXPECT_EQ(g.layer->Position(), QPoint(0, 0));
  EXPECT_EQ(g.layer->Plane().size(), QSize(128, 128));
  EXPECT_EQ(g.layer->GetBounds(), Rect(0, 0, 20, 50));
  EXPECT_EQ(at(g.layer->Plane(), ChannelIds::Alpha, 19, 0), 200u);
  EXPECT_EQ(at(g.layer->Plane(), ChannelIds::Alpha, 20, 0), 0u);
}

TEST(RasterLayer, AdaptToDocumentKeepsAFittedPlaneAndConvertsTheType)
{
  Fixture f;
  auto plane = f.makePlane(QSize(128, 128), Rect(4, 4, 20, 20));
  f.layer->AdaptToDocument(f.doc, false);
  EXPECT_EQ(&f.layer->Plane(), plane.get());
  EXPECT_FALSE(f.layer->Flags() & LayerFlags::GeometryChanged);

  Fixture g;
  auto wide = g.makePlane(QSize(128, 128), Rect(4, 4, 20, 20), ElementTypes::UInt16, 65535);
  g.layer->AdaptToDocument(g.doc, false);
  const PixelPlane& p = g.layer->Plane();
  EXPECT_NE(&p, wide.get());
  EXPECT_EQ(p.channelType(ChannelIds::Alpha), ElementTypes::UInt8);
  EXPECT_EQ(p.channels(), DataStorage::ChannelSet(DataStorage::ChannelSets::RGBA));
  EXPECT_EQ(at(p, ChannelIds::Alpha, 4, 4), 255u);
  EXPECT_EQ(at(p, ChannelIds::Alpha, 3, 4), 0u);
  EXPECT_EQ(g.layer->GetBounds(), Rect(4, 4, 20, 20));

  // Without a plane: a document-sized plane in the document's format.
  Fixture h;
  h.layer->AdaptToDocument(h.doc, false);
  EXPECT_EQ(h.layer->Plane().size(), QSize(128, 128));
  EXPECT_EQ(h.layer->Plane().channels(), DataStorage::ChannelSet(DataStorage::ChannelSets::RGBA));
}

TEST(RasterLayer, ApplyMaskMultipliesAlphaAndKeepsTheMask)
{
  Fixture f;
  auto plane = f.makePlane(QSize(128, 128), Rect(0, 0, 128, 128));
  auto mask = make_ptr<DataChannel>(QSize(128, 128), ElementTypes::UInt8);
  const quint8 m = 128;
  mask->fill(Rect(0, 0, 128, 128), &m);
  f.layer->SetMask(mask);
  f.layer->SetPosition(0, 0);
  f.layer->ApplyMask();
  // The plane was shared with this test: the layer got its own.
  EXPECT_NE(&f.layer->Plane(), plane.get());
  EXPECT_EQ(at(*plane, ChannelIds::Alpha, 5, 5), 200u);
  EXPECT_EQ(at(f.layer->Plane(), ChannelIds::Alpha, 5, 5), 100u);
  EXPECT_EQ(f.layer->Mask(), mask);
  EXPECT_EQ(at(PixelPlane(*mask, ChannelIds::Alpha), ChannelIds::Alpha, 5, 5), 128u);

  // The mask is read at maskOffset - position.
  Fixture g;
  g.makePlane(QSize(128, 128), Rect(0, 0, 128, 128));
  auto half = make_ptr<DataChannel>(QSize(64, 64), ElementTypes::UInt8);
  half->fill(Rect(0, 0, 64, 64), &m);
  g.layer->SetMask(half);
  g.layer->SetMaskOffset(64, 0);
  g.layer->ApplyMask();
  EXPECT_EQ(at(g.layer->Plane(), ChannelIds::Alpha, 64, 0), 100u);
  EXPECT_EQ(at(g.layer->Plane(), ChannelIds::Alpha, 63, 0), 200u);
}

// A plane without a profile takes the document's as it is; the plane is
// shared (with the history, the scene graph), so only a private copy of it
// is tagged, its channels still shared.
TEST(RasterLayer, AdaptToDocumentTagsAPrivateCopyOfASharedPlane)
{
  CMM::InitProfileResources();
  Fixture f;
  const PixelPlane::ProfilePtr srgb = DataStorage::cManagerCMM_Profile::instance()->GetProfile(QStringLiteral("*sRGB"));
  ASSERT_TRUE(srgb);
  f.doc.SetProfile(srgb);
  const PixelPlane::ptr_t shared = f.makePlane(QSize(128, 128), Rect(4, 4, 20, 20));
  ASSERT_FALSE(shared->profile());
  f.layer->AdaptToDocument(f.doc, false);
  EXPECT_FALSE(shared->profile()) << "the shared plane was written in place";
  EXPECT_EQ(f.layer->Plane().profile(), srgb);
  EXPECT_NE(&f.layer->Plane(), shared.get());
  EXPECT_EQ(f.layer->Plane().channel(ChannelIds::Red), shared->channel(ChannelIds::Red));
}

}  // namespace file_RasterLayerTest
