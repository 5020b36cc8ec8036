#include "document/core/DocumentTestSupport.h"
#include "LayerTestSupport.h"

#include "datastorage/DataChannel.h"
#include "document/snapshot/DocumentData.h"
#include "document/snapshot/LayerGeometry.h"
#include "document/snapshot/LayerHelpers.h"
#include "document/snapshot/MetaData.h"

#include <gtest/gtest.h>

#include <QImage>

namespace file_LayerTreeTest {

using namespace Orbel;
using namespace Orbel::Document;
using namespace DocumentTest;
using DataStorage::DataChannel;

namespace {

DataChannel::ptr_t channel8(int w, int h, const Rect& nonZero = Rect())
{
  auto c = make_ptr<DataChannel>(QSize(w, h), DataStorage::ElementTypes::UInt8);
  if (!nonZero.isEmpty()) {
    const unsigned char v = 255;
    c->fill(nonZero, &v);
  }
  return c;
}

QList<int> ids(const QList<LayerGroup*>& groups)
{
  QList<int> out;
  for (LayerGroup* g : groups)
    out.append(g->Id());
  return out;
}

// Records every call it gets, in order.
class Recorder : public LayerVisitor
{
public:
  explicit Recorder(int stopAt) : LayerVisitor(false, true, true), stopAt(stopAt) {}
  void EnterGroup(LayerGroup& g) override { log << QStringLiteral("enter %1").arg(g.Id()); }
  void LeaveGroup(LayerGroup& g) override { log << QStringLiteral("leave %1").arg(g.Id()); }
  void VisitLayer(Layer& l) override
  {
    log << QStringLiteral("visit %1").arg(l.Id());
    if (l.Id() == stopAt)
      stop = true;
  }
  int stopAt;
  QStringList log;
};

} // namespace

// --- snapshot -------------------------------------------------------------

TEST(DocumentData, NewSnapshotHasTheDefaults)
{
  DocumentData doc;
  EXPECT_EQ(doc.ChannelSet(), 0x201cu);
  EXPECT_EQ(doc.ElementType(), -1);
  EXPECT_EQ(doc.Size(), QSize(0, 0));
  ASSERT_TRUE(doc.Root());
  EXPECT_EQ(doc.Root()->Id(), 0);
  EXPECT_TRUE(doc.Root()->Children().empty());
  EXPECT_EQ(doc.Selection(), LayerSelection());
  EXPECT_EQ(doc.objectName(), QStringLiteral("DocumentData"));
  doc.SetChannelSet(0xffffffffu);
  EXPECT_EQ(doc.ChannelSet(), 0x1fffeu);
}

TEST(DocumentData, CloneSharesRootMetadataAndExtraChannelsAndCopiesTheSelection)
{
  DocumentData::ptr_t doc = make_ptr<DocumentData>();
  doc->SetMetaData(make_ptr<MetaData>());
  doc->GetExtraChannels().append(make_ptr<ExtraChannel>());
  doc->Selection().selectedIds = {4, 5};
  DocumentData::ptr_t copy = doc->Clone();
  EXPECT_EQ(copy->Root(), doc->Root());
  EXPECT_EQ(doc->Root()->refCount(), 2);
  EXPECT_EQ(copy->GetMetaData(), doc->GetMetaData());
  EXPECT_EQ(copy->GetExtraChannels().first(), doc->GetExtraChannels().first());
  EXPECT_EQ(doc->GetExtraChannels().first()->refCount(), 2);
  EXPECT_EQ(copy->Selection(), doc->Selection());
  copy->Selection().selectedIds.append(6);
  EXPECT_EQ(doc->Selection().selectedIds, (QList<int>{4, 5}));
  EXPECT_NE(copy->tag(), doc->tag());
}

struct ResolutionRow
{
  const char* name;
  double x, y;
  int unit;
  QPointF expected;
};

class Resolution : public ::testing::TestWithParam<ResolutionRow>
{
};

TEST_P(Resolution, FromTheStdSection)
{
  const ResolutionRow& row = GetParam();
  DocumentData doc;
  doc.SetMetaData(make_ptr<MetaData>());
  MetaDataSection::Slot& s = doc.SectionForWrite("/STD");
  s->SetValue("XResolution", row.x);
  s->SetValue("YResolution", row.y);
  s->SetValue("ResolutionUnit", row.unit);
  EXPECT_EQ(doc.Resolution(), row.expected);
}

INSTANTIATE_TEST_SUITE_P(DocumentData, Resolution,
                         ::testing::Values(ResolutionRow{"PerInch", 300, 300, 2, QPointF(300, 300)},
                                           ResolutionRow{"PerCentimetre", 300, 300, 3, QPointF(762, 762)},
                                           ResolutionRow{"ZeroX", 0, 300, 2, QPointF(72, 72)}),
                         [](const auto& info) { return std::string(info.param.name); });

TEST(DocumentData, ResolutionWithoutMetadataOrUnitIsTheDefault)
{
  DocumentData doc;
  EXPECT_EQ(doc.Resolution(), QPointF(72, 72));
  doc.SetMetaData(make_ptr<MetaData>());
  doc.SectionForWrite("/STD")->SetValue("XResolution", 300);
  doc.SectionForWrite("/STD")->SetValue("YResolution", 300);
  EXPECT_EQ(doc.Resolution(), QPointF(72, 72));
  EXPECT_FALSE(DocumentData().RemoveSection("/STD"));
}

TEST(DocumentData, SectionForWriteDetachesSharedMetadata)
{
  DocumentData::ptr_t doc = make_ptr<DocumentData>();
  doc->SetMetaData(make_ptr<MetaData>());
  DocumentData::ptr_t copy = doc->Clone();
  copy->SectionForWrite("/STD")->SetValue("XResolution", 1);
  EXPECT_NE(copy->GetMetaData(), doc->GetMetaData());
  EXPECT_FALSE(doc->Section("/STD"));
}

struct IdRow
{
  const char* name;
  QList<int> ids;
  int expected;
};

class MakeLayerId : public ::testing::TestWithParam<IdRow>
{
};

TEST_P(MakeLayerId, SmallestFreeId)
{
  DocumentData doc;
  // The last id goes into a nested group, so groups are walked too.
  const QList<int>& list = GetParam().ids;
  for (int i = 0; i < list.size(); ++i) {
    Layer::ptr_t l = i + 1 == list.size() && i > 0 ? Layer::ptr_t(group(list[i], {})) : Layer::ptr_t(leaf(list[i]));
    doc.RootSlot()->InsertChild(l, 0, 0);
  }
  EXPECT_EQ(doc.MakeLayerId(), GetParam().expected);
}

INSTANTIATE_TEST_SUITE_P(DocumentData, MakeLayerId,
                         ::testing::Values(IdRow{"Gap", {1, 2, 4}, 3}, IdRow{"OneFree", {2, 3}, 1},
                                           IdRow{"Empty", {}, 1}, IdRow{"Unsorted", {3, 1, 2}, 4}),
                         [](const auto& info) { return std::string(info.param.name); });

TEST(DocumentData, InsertLayerNumbersSelectsFirstAndPlaces)
{
  DocumentData doc;
  Layer::ptr_t a = leaf(0);
  EXPECT_EQ(doc.InsertLayer(a, 0, 0, 0), 1);
  EXPECT_EQ(doc.Selection().selectedIds, QList<int>{1});
  Layer::ptr_t b = leaf(0);
  EXPECT_EQ(doc.InsertLayer(b, 0, 0, 0), 2);
  EXPECT_EQ(doc.Selection().selectedIds, QList<int>{1});
  // Children top first: 2, 1. Placement 2 below the relative child.
  Layer::ptr_t c = leaf(0);
  EXPECT_EQ(doc.InsertLayer(c, 0, 1, 2), 3);
  Layer::ptr_t d = leaf(0);
  EXPECT_EQ(doc.InsertLayer(d, 0, 1, 0), 4);
  // Not a direct child: the top.
  Layer::ptr_t e = leaf(0);
  EXPECT_EQ(doc.InsertLayer(e, 0, 77, 2), 5);
  QList<int> order;
  for (const Layer::ptr_t& l : doc.Root()->Children())
    order.append(l->Id());
  EXPECT_EQ(order, (QList<int>{5, 2, 4, 1, 3}));
}

TEST(DocumentData, InsertLayerUnderANonGroupIsRefused)
{
  DocumentData doc;
  Layer::ptr_t raster = leaf(5);
  doc.InsertLayer(raster, 0, 0, 0);
  Layer::ptr_t l = leaf(0);
  LogCapture log;
  EXPECT_EQ(doc.InsertLayer(l, 5, 0, 0), 0);
  EXPECT_EQ(doc.InsertLayer(l, 99, 0, 0), 0);
  EXPECT_EQ(log.messages(), (QStringList{QStringLiteral("critical: ParentId( 5 ) isn't LayerGroup\n"),
                                         QStringLiteral("critical: ParentId( 99 ) isn't LayerGroup\n")}));
  EXPECT_EQ(doc.Root()->Children().size(), 1u);
}

TEST(DocumentData, InsertLayerIntoASharedNestedGroupDetachesThePath)
{
  DocumentData::ptr_t doc = make_ptr<DocumentData>();
  Layer::ptr_t g = group(7, {});
  doc->InsertLayer(g, 0, 0, 0);
  DocumentData::ptr_t copy = doc->Clone();
  Layer::ptr_t l = leaf(0);
  EXPECT_EQ(copy->InsertLayer(l, 7, 0, 0), 1);
  EXPECT_NE(copy->Root(), doc->Root());
  EXPECT_TRUE(static_cast<LayerGroup*>(doc->FindLayer(7).get())->Children().empty());
  EXPECT_EQ(copy->FindLayer(1), l);
}

TEST(DocumentData, ThumbnailKeysAndSerials)
{
  DocumentData doc;
  Layer::ptr_t l = leaf(0);
  doc.InsertLayer(l, 0, 0, 0);
  const QString key = MakeThumbnailKey(doc, *l);
  const QString prefix = QStringLiteral("ShapeCache_%1:%2:1@").arg(doc.tag(), 0, 16).arg(l->tag(), 0, 16);
  ASSERT_TRUE(key.startsWith(prefix)) << key.toStdString();
  const int serial = ThumbnailSerial(key);
  EXPECT_GT(serial, 0);
  EXPECT_EQ(ThumbnailSerial(MakeThumbnailKey(doc, *l)), serial + 1);
  EXPECT_EQ(ThumbnailSerial(QStringLiteral("ShapeCache_1:2:3@17")), 17);
  EXPECT_EQ(ThumbnailSerial(QStringLiteral("ShapeCache_1:2:3")), 0);
  EXPECT_EQ(ThumbnailSerial(QStringLiteral("a@1@x")), 0);
  EXPECT_EQ(ThumbnailSerial(QString()), 0);

  doc.SetThumbnail(0, 1, QImage(40, 20, QImage::Format_ARGB32), QString());
  EXPECT_TRUE(l->ThumbnailKey(false).startsWith(prefix));
  doc.SetThumbnail(1, 1, QImage(40, 20, QImage::Format_ARGB32), QStringLiteral("k"));
  EXPECT_TRUE(l->ThumbnailKey(true).isEmpty()); // no mask
  doc.SetThumbnail(0, 42, QImage(40, 20, QImage::Format_ARGB32), QStringLiteral("k"));
}

TEST(DocumentData, FindChannelAndExtraChannelBounds)
{
  DocumentData doc;
  auto empty = make_ptr<ExtraChannel>();
  empty->id = 3;
  EXPECT_EQ(empty->GetDataBounds(), Rect());
  EXPECT_TRUE(empty->flags & ExtraChannel::BoundsEmpty);
  empty->SetChannel(channel8(64, 64));
  doc.GetExtraChannels().append(empty);
  auto full = make_ptr<ExtraChannel>();
  full->id = 4;
  full->SetChannel(channel8(64, 64, Rect(3, 4, 10, 12)));
  doc.GetExtraChannels().append(full);

  EXPECT_FALSE(doc.FindChannel(0, false));
  EXPECT_EQ(doc.FindChannel(3, false), empty);
  EXPECT_FALSE(doc.FindChannel(3, true));
  EXPECT_EQ(doc.FindChannel(4, true), full);
  EXPECT_EQ(full->GetDataBounds(), Rect(3, 4, 10, 12));
  EXPECT_FALSE(full->flags & (ExtraChannel::BoundsEmpty | ExtraChannel::BoundsStale));
  full->SetChannel(channel8(0, 0));
  EXPECT_FALSE(full->channel);
  EXPECT_TRUE(full->flags & ExtraChannel::RefitPending);
}

TEST(DocumentData, ExtraChannelThumbnailsAndRefit)
{
  DocumentData doc;
  doc.SetSize(100, 100);
  ExtraChannel ch;
  ch.id = 2;
  ch.SetThumbnail(QImage(512, 300, QImage::Format_ARGB32), QString());
  ASSERT_EQ(ch.thumbnails.size(), 1);
  EXPECT_EQ(ch.thumbnails.first().size(), QSize(256, 150));
  // A channel at (-10, 5) covering 30 x 30 with content inside.
  ch.SetChannel(channel8(30, 30, Rect(2, 2, 8, 8)));
  ch.SetOffset(-10, 5);
  ch.Refit(doc, true);
  EXPECT_EQ(ch.offset, QPoint(-64, 0));
  EXPECT_EQ(ch.channel->size(), QSize(164, 100));
  EXPECT_EQ(ch.GetDataBounds(), Rect(56, 7, 62, 13));
  EXPECT_FALSE(ch.flags & ExtraChannel::RefitPending);
  EXPECT_TRUE(ch.thumbnails.first().text(QStringLiteral("Thumbnail")).isEmpty());
  // Fitted already: same store, thumbnails now keyed.
  DataChannel* before = ch.channel.get();
  ch.Refit(doc, false);
  EXPECT_EQ(ch.channel.get(), before);
  EXPECT_TRUE(ch.thumbnails.first().text(QStringLiteral("Thumbnail")).startsWith(QStringLiteral("ShapeCache_")));
}

// --- store refit -------------------------------------------------------------

struct RefitRow
{
  const char* name;
  QSize store;
  QPoint origin;
  Rect content;
  QPoint move;
  bool crop;
  bool rebuild;
  QPoint newOrigin;
  QSize newSize;
  QPoint place;
  Rect bounds;
};

class StoreRefitRule : public ::testing::TestWithParam<RefitRow>
{
};

TEST_P(StoreRefitRule, Plan)
{
  const RefitRow& r = GetParam();
  const StoreRefit plan = PlanStoreRefit(r.store, r.origin, r.content, r.move, QSize(100, 80), r.crop);
  EXPECT_EQ(plan.rebuild, r.rebuild);
  if (!r.rebuild)
    return;
  EXPECT_EQ(plan.origin, r.newOrigin);
  EXPECT_EQ(plan.size, r.newSize);
  EXPECT_EQ(plan.place, r.place);
  EXPECT_EQ(plan.bounds, r.bounds);
}

INSTANTIATE_TEST_SUITE_P(
    Document, StoreRefitRule,
    ::testing::Values(
        RefitRow{"FittedRebuildsNothing", {100, 80}, {0, 0}, {5, 5, 20, 20}, {}, false, false, {}, {}, {}, {}},
        RefitRow{"MovedRight", {100, 80}, {0, 0}, {0, 0, 100, 80}, {10, 0}, false, true, {0, 0}, {110, 80}, {10, 0},
                 {10, 0, 110, 80}},
        RefitRow{"PartlyLeft", {50, 50}, {-10, 0}, {0, 0, 50, 50}, {}, false, true, {-64, 0}, {164, 80}, {54, 0},
                 {54, 0, 104, 50}},
        RefitRow{"Crop", {100, 80}, {0, 0}, {0, 0, 100, 80}, {-30, 10}, true, true, {0, 0}, {100, 80}, {-30, 10},
                 {0, 10, 70, 80}},
        RefitRow{"EmptyContentKeepsTheStore", {64, 64}, {0, 0}, {}, {200, 0}, false, true, {0, 0}, {264, 80},
                 {200, 0}, {}},
        RefitRow{"FarOriginDoesNotWrap", {64, 64}, {2147483584, 0}, {0, 0, 64, 64}, {}, false, true, {0, 0},
                 {2147483647, 80}, {2147483584, 0}, {2147483584, 0, 2147483647, 64}}),
    [](const auto& info) { return std::string(info.param.name); });

// --- layer base --------------------------------------------------------------

TEST(Layer, NewLayerFlagsAndLazyBounds)
{
  LeafLayer l;
  EXPECT_EQ(l.Flags(), 0x96Bu);
  EXPECT_TRUE(l.GetBounds().isEmpty());
  EXPECT_TRUE(l.Flags() & LayerFlags::BoundsFull);
  l.content = channel8(128, 128, Rect(10, 10, 100, 100));
  l.MarkContentChanged();
  EXPECT_EQ(l.GetBounds(), Rect(10, 10, 100, 100));
  EXPECT_FALSE(l.Flags() & (LayerFlags::BoundsFull | LayerFlags::BoundsStale));
  EXPECT_EQ(l.CountEffects(3), 0);
}

struct DirtyRow
{
  const char* name;
  Rect extra;  // painted before the refresh
  Rect dirty;
  Rect expected;
  bool staleAfter;
};

class ContentBounds : public ::testing::TestWithParam<DirtyRow>
{
};

TEST_P(ContentBounds, DirtyRectangleRefresh)
{
  const DirtyRow& r = GetParam();
  LeafLayer l;
  l.content = channel8(128, 128, Rect(20, 20, 60, 60));
  l.GetBounds();
  if (!r.extra.isEmpty()) {
    const unsigned char v = 9;
    l.content->fill(r.extra, &v);
  }
  l.MarkContentChanged();
  const quint32 before = l.Flags();
  l.UpdateBounds(&r.dirty);
  EXPECT_EQ(bool(l.Flags() & LayerFlags::BoundsStale), r.staleAfter);
  EXPECT_EQ(l.RawBounds(), r.expected);
  if (r.name == std::string("StrictlyInside")) {
    EXPECT_EQ(l.Flags(), before & ~LayerFlags::BoundsStale);
  }
}

INSTANTIATE_TEST_SUITE_P(
    Layer, ContentBounds,
    ::testing::Values(DirtyRow{"StrictlyInside", {}, {30, 30, 40, 40}, {20, 20, 60, 60}, false},
                      DirtyRow{"Overlapping", {50, 50, 70, 64}, {50, 50, 70, 70}, {20, 20, 70, 64}, false},
                      DirtyRow{"DisjointWithContent", {90, 90, 95, 95}, {80, 80, 100, 100}, {20, 20, 95, 95}, false},
                      DirtyRow{"DisjointEmpty", {}, {80, 80, 100, 100}, {20, 20, 60, 60}, true}),
    [](const auto& info) { return std::string(info.param.name); });

TEST(Layer, MaskSettersAndBounds)
{
  LeafLayer l;
  l.SetDataBounds(Rect(), true);
  l.SetMask(channel8(0, 0));
  EXPECT_FALSE(l.Mask());
  EXPECT_TRUE(l.Flags() & LayerFlags::MaskBoundsStale);
  EXPECT_TRUE(l.Flags() & LayerFlags::MaskRefitPending);
  EXPECT_EQ(l.GetDataBounds(), Rect());
  EXPECT_TRUE(l.Flags() & LayerFlags::MaskBoundsEmpty);
  l.SetMask(channel8(64, 64, Rect(1, 2, 3, 4)));
  EXPECT_EQ(l.GetDataBounds(), Rect(1, 2, 3, 4));
  EXPECT_FALSE(l.Flags() & (LayerFlags::MaskBoundsEmpty | LayerFlags::MaskBoundsStale));
}

TEST(Layer, ThumbnailsScaleAndCacheCopies)
{
  LeafLayer l;
  l.SetThumbnail(QImage(1024, 512, QImage::Format_ARGB32), false, QStringLiteral("key"));
  QImage out;
  ASSERT_TRUE(l.GetThumbnail(out, false, -1));
  EXPECT_EQ(out.size(), QSize(256, 128));
  ASSERT_TRUE(l.GetThumbnail(out, false, 64));
  EXPECT_EQ(out.size(), QSize(64, 32));
  EXPECT_EQ(out.text(QStringLiteral("Thumbnail")), QStringLiteral("key"));
  ASSERT_TRUE(l.GetThumbnail(out, false, 64));
  EXPECT_EQ(l.ThumbnailKey(false), QStringLiteral("key"));
  // The second request finds the cached copy.
  QImage again;
  l.GetThumbnail(again, false, 64);
  EXPECT_EQ(again.cacheKey(), out.cacheKey());
  // No mask: nothing stored or returned.
  l.SetThumbnail(QImage(10, 10, QImage::Format_ARGB32), true, QStringLiteral("m"));
  EXPECT_FALSE(l.GetThumbnail(out, true, -1));
  EXPECT_TRUE(out.isNull());
}

TEST(Layer, AdaptToDocumentChannelMask)
{
  struct Row
  {
    quint32 doc, mask, expected;
    bool withMask;
  };
  const Row rows[] = {{0x21e0, 0x201c, 0x21e0, false}, {0x201c, 0x2000, 0x2000, false},
                      {0x201c, 0x0000, 0x2000, false}, {0x201c, 0x6000, 0x2000, false},
                      {0x201c, 0x6000, 0x6000, true},  {0x201c, 0x2012, 0x201c, false},
                      {0x201c, 0x8000, 0x201c, false}, {0x201c, 0x0008, 0x2008, false}};
  for (const Row& r : rows) {
    DocumentData doc;
    doc.SetChannelSet(r.doc);
    doc.SetSize(64, 64);
    LeafLayer l;
    if (r.withMask)
      l.SetMask(channel8(64, 64, Rect(0, 0, 4, 4)));
    l.SetChannelMask(r.mask);
    l.AdaptToDocument(doc, false);
    EXPECT_EQ(quint32(l.ChannelMask()), r.expected) << std::hex << r.doc << " " << r.mask;
    EXPECT_FALSE(l.Flags() & LayerFlags::MaskRefitPending);
  }
}

TEST(Layer, AdaptToDocumentRefitsTheMaskAndKeysThumbnails)
{
  DocumentData doc;
  doc.SetSize(100, 100);
  LeafLayer l;
  l.SetMask(channel8(20, 20, Rect(5, 5, 10, 10)));
  l.SetMaskOffset(30, 30);
  l.SetThumbnail(QImage(8, 8, QImage::Format_ARGB32), false, QString());
  l.AdaptToDocument(doc, true);
  EXPECT_EQ(l.MaskOffset(), QPoint(0, 0));
  EXPECT_EQ(l.Mask()->size(), QSize(100, 100));
  EXPECT_EQ(l.GetDataBounds(), Rect(35, 35, 40, 40));
  EXPECT_TRUE(l.ThumbnailKey(false).isEmpty()); // refit only
  l.AdaptToDocument(doc, false);
  EXPECT_TRUE(l.ThumbnailKey(false).startsWith(QStringLiteral("ShapeCache_")));
  // A quick mask move leaves the refit pending; a real one carries content.
  l.MoveMaskBy(QPoint(5, 0), doc.Size(), MoveQuick);
  EXPECT_EQ(l.MaskOffset(), QPoint(5, 0));
  EXPECT_TRUE(l.Flags() & LayerFlags::MaskRefitPending);
  l.MoveMaskBy(QPoint(-5, 0), doc.Size(), MoveCrop);
  EXPECT_EQ(l.MaskOffset(), QPoint(0, 0));
  EXPECT_EQ(l.GetDataBounds(), Rect(35, 35, 40, 40));
  EXPECT_FALSE(l.Flags() & LayerFlags::MaskRefitPending);
}

// --- group and visitors ------------------------------------------------------

TEST(LayerGroup, FindLayerAndFindLayerForWrite)
{
  auto inner = group(2, {leaf(3)});
  auto outer = group(1, {inner});
  LayerGroup::ptr_t root = group(0, {outer, leaf(4)});
  EXPECT_EQ(&root->FindLayer(0), &Layer::EmptySlot());
  EXPECT_NE(static_cast<const void*>(&Layer::EmptySlot()), static_cast<const void*>(&Layer::EmptyWriteSlot()));
  EXPECT_EQ(root->FindLayer(3)->Id(), 3);
  EXPECT_FALSE(root->FindLayer(9));

  // A second snapshot's root shares every group.
  LayerGroup::ptr_t other = root->Clone();
  Layer::ptr_t target = root->FindLayer(3);
  Layer::ptr_t& slot = other->FindLayerForWrite(3);
  ASSERT_EQ(slot, target);
  auto* newOuter = static_cast<LayerGroup*>(other->Children()[0].get());
  auto* newInner = static_cast<LayerGroup*>(newOuter->Children()[0].get());
  EXPECT_NE(newOuter, outer.get());
  EXPECT_NE(newInner, inner.get());
  EXPECT_EQ(newOuter->refCount(), 1);
  EXPECT_EQ(newInner->refCount(), 1);
  EXPECT_EQ(target->refCount(), 3); // the old inner group, the new one, this test
  EXPECT_EQ(&other->FindLayerForWrite(9), &Layer::EmptyWriteSlot());
}

TEST(LayerGroup, ContributesAndBounds)
{
  auto hidden = leaf(2, LayerFlags::Initial & ~LayerFlags::Visible);
  hidden->SetChannelMask(0x201c);
  auto g = group(1, {hidden});
  g->SetChannelMask(0x201c);
  EXPECT_FALSE(g->Contributes());
  auto shown = leaf(3);
  shown->SetChannelMask(0x201c);
  g->InsertChild(shown, 0, 0);
  EXPECT_TRUE(g->Contributes());
  EXPECT_TRUE(g->GetBounds().isEmpty());
  EXPECT_FALSE(g->Flags() & (LayerFlags::BoundsFull | LayerFlags::BoundsStale));
}

TEST(LayerVisitor, StopAtTheFirstLeafStillLeavesEveryGroup)
{
  LayerGroup::ptr_t root = group(0, {group(1, {group(2, {leaf(3), leaf(4)}), leaf(5)}), leaf(6)});
  Recorder r(3);
  root->Accept(r);
  EXPECT_EQ(r.log, (QStringList{"enter 0", "enter 1", "enter 2", "visit 3", "leave 2", "leave 1", "leave 0"}));

  Recorder all(-1);
  all.forward = false;
  root->Accept(all);
  EXPECT_EQ(all.log, (QStringList{"enter 0", "visit 6", "enter 1", "visit 5", "enter 2", "visit 4", "visit 3",
                                  "leave 2", "leave 1", "leave 0"}));

  Recorder stopped(-1);
  stopped.stop = true;
  root->Accept(stopped);
  EXPECT_TRUE(stopped.log.isEmpty());
}

TEST(LayerVisitor, BaseRoutesGroupsByOrder)
{
  struct Ids : LayerVisitor
  {
    using LayerVisitor::LayerVisitor;
    void VisitLayer(Layer& l) override { ids << l.Id(); }
    QList<int> ids;
  };
  LayerGroup::ptr_t root = group(0, {group(1, {leaf(2)}), leaf(3)});
  Ids pre(false, true, true);
  root->Accept(pre);
  EXPECT_EQ(pre.ids, (QList<int>{0, 1, 2, 3}));
  Ids post(false, false, true);
  root->Accept(post);
  EXPECT_EQ(post.ids, (QList<int>{2, 1, 3, 0}));
}

class LayerHelpers : public ::testing::Test
{
protected:
  void SetUp() override
  {
    auto inner = group(2, {leaf(3, LayerFlags::Initial), leaf(7)});
    inner->SetLocks(0x4);
    auto outer = group(1, {inner});
    hiddenGroup = group(4, {leaf(5)});
    hiddenGroup->SetFlags(LayerFlags::Initial & ~LayerFlags::Visible);
    doc.RootSlot()->InsertChild(hiddenGroup, 0, 0);
    doc.RootSlot()->InsertChild(outer, 0, 0);
    doc.RootSlot()->InsertChild(leaf(6), 0, 0);
    // The root's own bits do not count.
    doc.RootSlot()->SetFlags(0);
    doc.RootSlot()->SetLocks(0x10);
  }
  DocumentData doc;
  LayerGroup::ptr_t hiddenGroup;
};

TEST_F(LayerHelpers, ParentsToLayer)
{
  QList<LayerGroup*> parents{nullptr};
  Document::Helpers::GetParentsToLayer(doc, 3, parents, false);
  EXPECT_EQ(ids(parents), (QList<int>{0, 1, 2}));
  Document::Helpers::GetParentsToLayer(doc, 3, parents, true);
  EXPECT_EQ(ids(parents), (QList<int>{2, 1, 0}));
  Document::Helpers::GetParentsToLayer(doc, 6, parents, true);
  EXPECT_EQ(ids(parents), QList<int>{0});
  Document::Helpers::GetParentsToLayer(doc, 2, parents, true);
  EXPECT_EQ(ids(parents), (QList<int>{1, 0}));
  Document::Helpers::GetParentsToLayer(doc, 0, parents, true);
  EXPECT_TRUE(parents.isEmpty());
  Document::Helpers::GetParentsToLayer(doc, 99, parents, true);
  EXPECT_TRUE(parents.isEmpty());
}

TEST_F(LayerHelpers, VisibilityAndLocks)
{
  EXPECT_TRUE(Document::Helpers::TotalVisible(doc, 3));
  EXPECT_TRUE(Document::Helpers::TotalVisible(doc, 6));
  EXPECT_FALSE(Document::Helpers::TotalVisible(doc, 5));
  EXPECT_FALSE(Document::Helpers::TotalVisible(doc, 4));
  EXPECT_FALSE(Document::Helpers::TotalVisible(doc, 99));
  EXPECT_EQ(Document::Helpers::TotalLocks(doc, 99), 0x10u);
  EXPECT_EQ(Document::Helpers::TotalLocks(doc, 3), 0x4u);
  EXPECT_EQ(Document::Helpers::TotalLocks(doc, 6), 0u);
  EXPECT_EQ(Document::Helpers::TotalLocks(doc, 2), 0x4u);
}

TEST(ClippingGroup, RunsAroundTheBase)
{
  const quint32 clipped = LayerFlags::Initial | LayerFlags::Clipped;
  // [clipped P(1), clipped Q(2), base R(3), S(4), clipped T(5)]
  LayerGroup::ptr_t g = group(0, {leaf(1, clipped), leaf(2, clipped), leaf(3), leaf(4), leaf(5, clipped)});
  auto run = [&](int id) {
    QList<Layer*> out;
    Document::Helpers::ClippingGroup(*g, id, out);
    QList<int> r;
    for (Layer* l : out)
      r << l->Id();
    return r;
  };
  EXPECT_EQ(run(2), (QList<int>{1, 2, 3}));
  EXPECT_EQ(run(1), (QList<int>{1, 2, 3}));
  EXPECT_EQ(run(3), (QList<int>{1, 2, 3}));
  EXPECT_TRUE(run(4).isEmpty());
  EXPECT_TRUE(run(5).isEmpty());
  EXPECT_TRUE(run(9).isEmpty());
}

TEST(LayerCombiner, CountedScriptablesThatClone)
{
  LayerCombiner::ptr_t c = make_ptr<LayerCombiner>();
  LayerCombiner::ptr_t copy = c->Clone();
  EXPECT_EQ(copy->objectName(), QStringLiteral("LayerCombiner"));
  EXPECT_NE(copy->tag(), c->tag());
  LayerCombinerFilter::ptr_t f = make_ptr<LayerCombinerFilter>();
  LayerCombinerFilter::ptr_t fcopy = f->Clone();
  EXPECT_EQ(fcopy->objectName(), QStringLiteral("LayerCombinerFilter"));
  LeafLayer l;
  l.SetCombiner(c);
  LeafLayer other(l);
  EXPECT_EQ(other.Combiner(), c);
  EXPECT_EQ(c->refCount(), 3);
}

TEST(LayerGeometry, DefaultIsUnset)
{
  LayerGeometry g;
  EXPECT_TRUE(g.IsUnset());
  g.rect = Rect(0, 0, 0, 0);
  EXPECT_FALSE(g.IsUnset());
}

}  // namespace file_LayerTreeTest
