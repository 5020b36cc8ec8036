// The work space: busy states, write access with copy-on-write along the
// path to a layer, the stop outside a transaction, transactions and
// isolation groups against the history, change notification, guides in the
// document, the once-per-process type registration and the clipboard owner.

#include "WorkSpaceTestSupport.h"
#include "support/WaitFor.h"

#include "dataview/ImageWindow.h"
#include "dataview/ViewOverlays.h"
#include "document/workspace/ClipboardMimeData.h"
#include "document/layers/ShapesLayer.h"
#include "document/jobs/ThumbnailThread.h"

#include <gtest/gtest.h>

#include <algorithm>

#include <QClipboard>
#include <QCoreApplication>
#include <QGuiApplication>
#include <QMetaType>

#include <ostream>
#include <string>
#include <vector>

namespace file_WorkSpaceTest {

using namespace Orbel;
using namespace Orbel::Document;
using DocumentTest::openDocument;
using DocumentTest::makeDocument;
using DocumentTest::Recorder;
using HalvaneTest::waitFor;

namespace {

class WorkSpaceTest : public testing::Test
{
protected:
  static void SetUpTestSuite() { DocumentTest::ensureApplication(); }

  Document::Detail::cSceneGraph& graph() { return *ws.SceneGraph(); }
  const UndoRedo& root() const { return *ws.History().CurrentVersion().root; }

  WorkSpace ws{3, true};
};

// Busy states -----------------------------------------------------------------

struct BusyRow
{
  const char* name;
  std::vector<std::pair<bool, int>> steps; // (push, state)
  std::vector<int> stack;                  // bottom first
  int effective;
  int signalCount;
};

void PrintTo(const BusyRow& row, std::ostream* os)
{
  *os << row.name;
}

class BusyStates : public WorkSpaceTest, public testing::WithParamInterface<BusyRow>
{
};

TEST_P(BusyStates, StackEffectiveStateAndSignals)
{
  const BusyRow& row = GetParam();
  Recorder rec(ws);
  for (const auto& [push, state] : row.steps)
    ws.SetBusyState(push, state);
  EXPECT_EQ(ws.BusyStates(), row.stack);
  EXPECT_EQ(ws.BusyState(), row.effective);
  EXPECT_EQ(rec.busyChanges, row.signalCount);
}

INSTANTIATE_TEST_SUITE_P(
    Rows, BusyStates,
    testing::Values(BusyRow{"FirstWithBit1FromTheBottom", {{true, 4}, {true, 1}}, {4, 1}, 1, 2},
                    BusyRow{"TopWithoutBit1", {{true, 4}, {true, 8}}, {4, 8}, 8, 2},
                    BusyRow{"Bit1BelowHidesTheTop", {{true, 9}, {true, 4}}, {9, 4}, 9, 1},
                    BusyRow{"PopRemovesTheMatchingEntryBelow", {{true, 8}, {true, 4}, {false, 8}}, {4}, 4, 2},
                    BusyRow{"PopWithoutMatchRemovesTheTop", {{true, 8}, {true, 4}, {false, 2}}, {8}, 8, 3},
                    BusyRow{"PopZeroRemovesTheTop", {{true, 8}, {true, 4}, {false, 0}}, {8}, 8, 3},
                    BusyRow{"PopTopmostOfEqualEntries", {{true, 5}, {true, 2}, {true, 5}, {true, 6}, {false, 5}}, {5, 2, 6}, 5, 1},
                    BusyRow{"SameEffectiveStateSignalsNothing", {{true, 1}, {true, 2}, {false, 2}}, {1}, 1, 1},
                    BusyRow{"PopOnEmptyStack", {{false, 4}}, {}, 0, 0}),
    [](const testing::TestParamInfo<BusyRow>& info) { return info.param.name; });

// Write access ----------------------------------------------------------------

using WorkSpaceDeathTest = WorkSpaceTest;

TEST_F(WorkSpaceDeathTest, WritingOutsideATransactionStops)
{
  // The work space runs two work threads: the child starts afresh.
  const std::string style = GTEST_FLAG_GET(death_test_style);
  GTEST_FLAG_SET(death_test_style, "threadsafe");
  openDocument(ws, makeDocument());
  EXPECT_DEATH(ws.DocumentForWrite(), "Attempt change document outside transaction");
  EXPECT_DEATH(ws.RasterLayerPlaneForWrite(2, -1), "Attempt change document outside transaction");
  EXPECT_DEATH(ws.WriteGuides({}), "Attempt change document outside transaction");
  GTEST_FLAG_SET(death_test_style, style);
}

TEST_F(WorkSpaceTest, MissingLayersGiveNullAndCopyNothing)
{
  DocumentData::ptr_t doc = makeDocument();
  openDocument(ws, doc);
  // A rebind would drop the tree's root tag.
  const int tag = graph().rootTag;
  ASSERT_NE(tag, 0);
  ws.BeginTransaction("t", QString(), 0x12);
  DocumentData::ptr_t& slot = ws.DocumentForWrite();
  EXPECT_FALSE(ws.LayerForWrite(slot, 99, -1));
  EXPECT_EQ(&ws.LayerForWrite(slot, 99, -1), &Layer::EmptyWriteSlot());
  EXPECT_EQ(ws.RasterLayerPlaneForWrite(99, -1), nullptr);
  // Not a raster layer: 10 is a group, 5 a leaf.
  EXPECT_FALSE(ws.RasterLayerForWrite(slot, 10, -1));
  EXPECT_EQ(ws.RasterLayerPlaneForWrite(5, -1), nullptr);
  // 2 is a raster layer.
  EXPECT_FALSE(ws.ShapesLayerForWrite(slot, 2, -1));
  EXPECT_EQ(ws.Document(), doc);
  EXPECT_EQ(ws.Document()->Root(), doc->Root());
  EXPECT_EQ(graph().rootTag, tag);
  ws.CommitTransaction();
  EXPECT_EQ(root().entries.size(), 1u); // the unchanged snapshot adds no entry
}

TEST_F(WorkSpaceTest, ShapesLayerForWriteGivesAPrivateCopyOfAShapesLayer)
{
  DocumentData::ptr_t doc = makeDocument();
  auto shapes = make_ptr<ShapesLayer>();
  shapes->SetId(6);
  shapes->SetDataHolder(make_ptr<ShapesLayer::sDataHolder>());
  doc->RootSlot()->InsertChild(shapes, 0, 0);
  openDocument(ws, doc);
  ws.BeginTransaction("t", QString(), 0x12);
  DocumentData::ptr_t& slot = ws.DocumentForWrite();
  const Layer::ptr_t& written = ws.ShapesLayerForWrite(slot, 6, -1);
  ASSERT_TRUE(qobject_cast<ShapesLayer*>(written.get()));
  EXPECT_NE(written.get(), shapes.get());
  EXPECT_EQ(static_cast<ShapesLayer&>(*written).DataHolder(), shapes->DataHolder());
  ws.CommitTransaction();
}

TEST_F(WorkSpaceTest, LayerForWriteCopiesOnlyThePathToTheLayer)
{
  DocumentData::ptr_t doc = makeDocument();
  openDocument(ws, doc);
  const LayerGroup::ptr_t oldRoot = doc->Root();
  const Layer::ptr_t oldGroup10 = doc->FindLayer(10);
  const Layer::ptr_t oldGroup20 = doc->FindLayer(20);
  const Layer::ptr_t old2 = doc->FindLayer(2);
  const Layer::ptr_t old3 = doc->FindLayer(3);
  const Layer::ptr_t old5 = doc->FindLayer(5);

  ws.BeginTransaction("Edit", QString(), 0x12);
  DocumentData::ptr_t& slot = ws.DocumentForWrite();
  Layer::ptr_t& layer = ws.LayerForWrite(slot, 3, -1);
  ASSERT_TRUE(layer);

  // The history's snapshot and its tree are as they were.
  EXPECT_EQ(ws.History().Pending().snapshot, doc);
  EXPECT_EQ(doc->Root(), oldRoot);
  EXPECT_EQ(doc->FindLayer(10), oldGroup10);
  EXPECT_EQ(doc->FindLayer(3), old3);
  ASSERT_EQ(oldRoot->Children().size(), 3u);

  // New objects along the path only. (Held by address: a counted reference
  // held here would make the new objects look shared.)
  const DocumentData* now = ws.Document().get();
  EXPECT_NE(now, doc.get());
  EXPECT_NE(now->Root(), oldRoot);
  EXPECT_NE(now->FindLayer(10), oldGroup10);
  EXPECT_NE(now->FindLayer(3), old3);
  EXPECT_EQ(now->FindLayer(3), layer);
  EXPECT_EQ(now->FindLayer(2), old2);
  EXPECT_EQ(now->FindLayer(20), oldGroup20);
  EXPECT_EQ(now->FindLayer(4), doc->FindLayer(4));
  EXPECT_EQ(now->FindLayer(5), old5);
  // The nodes of the layer and of its group follow the new objects; the
  // code asks for the layer's thumbnail and a rebuild of the tree.
  ASSERT_TRUE(graph().FindNode(3));
  EXPECT_TRUE(graph().FindNode(3)->currentLayer.refersTo(layer.get()));
  EXPECT_TRUE(graph().FindNode(10)->currentLayer.refersTo(now->FindLayer(10).get()));
  EXPECT_TRUE(graph().FindNode(2)->currentLayer.refersTo(old2.get()));
  EXPECT_EQ(graph().rootTag, 0);
  EXPECT_TRUE(std::any_of(graph().changes.begin(), graph().changes.end(), [&](const auto& r) {
    return r.kind == 0 && r.layerId == 3 && r.object.refersTo(now);
  }));

  // A second write in the same transaction copies nothing.
  const Layer* first = layer.get();
  const LayerGroup* firstRoot = now->Root().get();
  Layer::ptr_t& again = ws.LayerForWrite(ws.DocumentForWrite(), 3, -1);
  EXPECT_EQ(&again, &layer);
  EXPECT_EQ(again.get(), first);
  EXPECT_EQ(ws.Document().get(), now);
  EXPECT_EQ(ws.Document()->Root().get(), firstRoot);
  EXPECT_TRUE(graph().FindNode(3)->currentLayer.refersTo(first));

  ws.CommitTransaction();
  ASSERT_EQ(root().entries.size(), 2u);
  EXPECT_EQ(root().entries[1].snapshot.get(), now);
  EXPECT_EQ(root().entries[1].title, QStringLiteral("Edit"));
}

TEST_F(WorkSpaceTest, RasterPlaneForWriteUnsharesThePlaneSharingItsChannels)
{
  DocumentData::ptr_t doc = makeDocument();
  openDocument(ws, doc);
  const RasterLayer::PlanePtr oldPlane = ws.RasterLayerPlane(2);
  ASSERT_TRUE(oldPlane);
  EXPECT_FALSE(ws.RasterLayerPlane(10));
  EXPECT_FALSE(ws.RasterLayerPlane(99));

  ws.BeginTransaction("Paint", QString(), 0x12);
  DataStorage::PixelPlane* plane = ws.RasterLayerPlaneForWrite(2, -1);
  ASSERT_NE(plane, nullptr);
  EXPECT_NE(plane, oldPlane.get());
  EXPECT_EQ(plane->channel(DataStorage::ChannelIds::Red), oldPlane->channel(DataStorage::ChannelIds::Red));
  EXPECT_EQ(ws.RasterLayerPlane(2).get(), plane);
  EXPECT_EQ(static_cast<const RasterLayer&>(*doc->FindLayer(2)).PlaneSlot(), oldPlane);
  // The layer is now private: the plane is not copied again.
  EXPECT_EQ(ws.RasterLayerPlaneForWrite(2, -1), plane);
  ws.CommitTransaction();
}

TEST_F(WorkSpaceTest, InvalidationsMarkBoundsAndReachTheSceneGraph)
{
  openDocument(ws, makeDocument());
  // What the nodes had pending goes into the validation.
  graph().Validate(2);
  graph().workingChannels = 0x201e;
  const RectList region = [] {
    RectList r;
    r.add(RectList::Rect(0, 0, 10, 10));
    return r;
  }();
  Layer& recorded = *ws.Document()->FindLayer(2);
  recorded.GetBounds();
  recorded.GetDataBounds();
  // The marks go on the transaction's copy of the layer.
  ws.BeginTransaction("Paint", QString(), 0x12);
  ws.InvalidateLayer(2, region, true);
  Layer& layer = *ws.Document()->FindLayer(2);
  EXPECT_TRUE(layer.Flags() & LayerFlags::BoundsStale);
  EXPECT_FALSE(layer.Flags() & LayerFlags::MaskBoundsStale);
  ws.InvalidateLayerFlags(2, 0x4000, region, true);
  EXPECT_TRUE(layer.Flags() & LayerFlags::MaskBoundsStale);
  ws.InvalidateLayerFlags(2, 0, region, false);      // no channels
  ws.InvalidateLayerFlags(2, 0x2, RectList(), false); // no region
  ws.InvalidateLayerRect(3, -3);
  ws.InvalidateRect(4, -2, 0x4000);
  // The nodes hold them for the next validation, which is scheduled.
  const Orbel::Document::Detail::cBaseNodeSG& node2 = *graph().FindNode(2);
  EXPECT_EQ(node2.dirty.dirty.bits(), 0x601eu);
  EXPECT_EQ(node2.dirty.region(DataStorage::ChannelIds::Red).bounds(), RectList::Rect(0, 0, 10, 10));
  EXPECT_EQ(node2.dirty.region(DataStorage::ChannelIds::Mask).bounds(), RectList::Rect(0, 0, 10, 10));
  EXPECT_EQ(graph().FindNode(3)->contentChannels, DataStorage::ChannelSets::RGBA);
  EXPECT_EQ(graph().FindNode(4)->compositeChannels.bits(), 0x4000u);
  EXPECT_TRUE(graph().validatePending);
  ws.CommitTransaction();
}

TEST_F(WorkSpaceTest, InvalidatingNeverMarksTheLayerTheHistoryHolds)
{
  openDocument(ws, makeDocument());
  RectList region;
  region.add(RectList::Rect(0, 0, 10, 10));
  constexpr quint32 stale = LayerFlags::BoundsStale | LayerFlags::MaskBoundsStale;
  const Layer::ptr_t recorded = ws.Document()->FindLayer(2);
  recorded->GetBounds();
  recorded->GetDataBounds();
  const quint32 before = recorded->Flags();
  ASSERT_EQ(before & stale, 0u);

  // Without a transaction no copy may be taken: the layer is left.
  ws.InvalidateLayerFlags(2, 0x6000, region, true);
  EXPECT_EQ(recorded->Flags(), before);
  EXPECT_EQ(ws.Document()->FindLayer(2).get(), recorded.get());

  ws.BeginTransaction("Paint", QString(), 0x12);
  ws.InvalidateLayerFlags(2, 0x6000, region, true);
  EXPECT_EQ(recorded->Flags(), before);
  EXPECT_EQ(ws.History().Pending().snapshot->FindLayer(2).get(), recorded.get());
  const Layer::ptr_t working = ws.Document()->FindLayer(2);
  ASSERT_NE(working.get(), recorded.get());
  EXPECT_EQ(working->Flags() & stale, stale);

  // The copy is the transaction's, though another pointer (a panel's) holds
  // it too: it is marked itself, not copied again.
  working->GetBounds();
  ws.InvalidateLayerFlags(2, 0x2000, region, true);
  EXPECT_EQ(ws.Document()->FindLayer(2).get(), working.get());
  EXPECT_TRUE(working->Flags() & LayerFlags::BoundsStale);

  ws.RollbackTransaction();
  EXPECT_EQ(ws.Document()->FindLayer(2).get(), recorded.get());
  EXPECT_EQ(recorded->Flags(), before);
}

// Transactions and notification ------------------------------------------------

TEST_F(WorkSpaceTest, BeginPushesItsFlagsWithoutTheMergeBitAndAsksToMerge)
{
  openDocument(ws, makeDocument());
  Recorder rec(ws);
  for (int i = 0; i < 2; ++i) {
    ws.BeginTransaction("Blend", QString(), 0x32);
    EXPECT_EQ(ws.BusyStates(), std::vector<int>{0x12});
    ws.LayerForWrite(ws.DocumentForWrite(), 2, -1);
    ws.CommitTransaction();
    EXPECT_TRUE(ws.BusyStates().empty());
  }
  ASSERT_EQ(root().entries.size(), 2u); // "Open" and the one merged step
  EXPECT_EQ(root().entries[1].snapshot, ws.Document());
  EXPECT_EQ(rec.busyChanges, 4);
  EXPECT_EQ(rec.changes.size(), 2u);
}

TEST_F(WorkSpaceTest, PanelChangesInsideATransactionWaitForTheCommit)
{
  openDocument(ws, makeDocument());
  Recorder rec(ws);
  ws.BeginTransaction("Blend", QString(), 0x12);
  ws.NotifyChanges(0x80);
  EXPECT_TRUE(rec.changes.empty());
  ws.CommitTransaction();
  EXPECT_EQ(rec.changes, std::vector<int>{0x104080});

  // Again, this time replacing the document object.
  rec.changes.clear();
  ws.BeginTransaction("Blend", QString(), 0x12);
  ws.LayerForWrite(ws.DocumentForWrite(), 2, -1);
  ws.NotifyChanges(0x80);
  EXPECT_TRUE(rec.changes.empty());
  ws.CommitTransaction();
  EXPECT_EQ(rec.changes, std::vector<int>{0x124080});
  EXPECT_EQ(ws.PendingChanges(), 0);
}

struct NotifyRow
{
  const char* name;
  int flags;
  int emitted; // -1: nothing
  int documentMode; // -1: the scene graph is not asked
  int pending;
};

void PrintTo(const NotifyRow& row, std::ostream* os)
{
  *os << row.name;
}

class Notify : public WorkSpaceTest, public testing::WithParamInterface<NotifyRow>
{
};

TEST_P(Notify, FlagsModesAndPendingChanges)
{
  const NotifyRow& row = GetParam();
  openDocument(ws, makeDocument());
  graph().documentModes.clear();
  Recorder rec(ws);
  ws.NotifyChanges(row.flags);
  if (row.emitted < 0)
    EXPECT_TRUE(rec.changes.empty());
  else
    EXPECT_EQ(rec.changes, std::vector<int>{row.emitted});
  if (row.documentMode < 0)
    EXPECT_TRUE(graph().documentModes.empty());
  else
    EXPECT_EQ(graph().documentModes, std::vector<int>{row.documentMode});
  EXPECT_EQ(ws.PendingChanges(), row.pending);
}

INSTANTIATE_TEST_SUITE_P(
    Rows, Notify,
    testing::Values(NotifyRow{"AllPanels", 0x4010, 0x1047f0, -1, 0},
                    NotifyRow{"TakeSnapshot", 0x4001, 0x104001, 1, 0},
                    NotifyRow{"TakeSnapshotFully", 0x4003, 0x104003, 2, 0},
                    NotifyRow{"KeepViewState", 0x84001, 0x184001, 4, 0},
                    NotifyRow{"Deferred", 0x80, -1, -1, 0x80},
                    NotifyRow{"FlushTakesTheSnapshot", 0x200001, -1, 9, 0},
                    NotifyRow{"FlushFully", 0x200042, -1, 10, 0x40},
                    NotifyRow{"FlushKeepingViewState", 0x280001, -1, 12, 0},
                    NotifyRow{"ResolutionAloneStops", 0x800000, -1, -1, 0},
                    NotifyRow{"GuidesAloneStop", 0x1000000, -1, -1, 0}),
    [](const testing::TestParamInfo<NotifyRow>& info) { return info.param.name; });

TEST_F(WorkSpaceTest, HistoryNodeChangesAreAnnouncedOnce)
{
  openDocument(ws, makeDocument());
  Recorder rec(ws);
  const int group = ws.CreateIsolationGroup("Filter", "icon", "Filter", 1);
  ws.NotifyChanges(0x4000);
  ASSERT_EQ(rec.changes.size(), 2u);
  EXPECT_EQ(rec.changes[0], 0x10c000); // a new active node
  EXPECT_EQ(rec.changes[1], 0x104000);
  ws.EndIsolationGroup(group, true);
}

TEST_F(WorkSpaceTest, RollbackOfNothingNotifiesNothing)
{
  openDocument(ws, makeDocument());
  Recorder rec(ws);
  ws.BeginTransaction("t", QString(), 0x12);
  ws.RollbackTransaction();
  EXPECT_TRUE(rec.changes.empty());
  EXPECT_TRUE(ws.BusyStates().empty());
  EXPECT_EQ(rec.busyChanges, 2);
}

TEST_F(WorkSpaceTest, RollbackRestoringAnotherSnapshotNotifiesAndCopiesTheViewOut)
{
  DocumentData::ptr_t doc = makeDocument();
  doc->Selection().selectedIds = {2};
  doc->SetCurrentId(2);
  doc->GetItemSets()[1] = {2, 3};
  openDocument(ws, doc);
  graph().documentModes.clear();
  Recorder rec(ws);
  ws.BeginTransaction("t", QString(), 0x12);
  ws.LayerForWrite(ws.DocumentForWrite(), 3, -1);
  ws.View().selection.selectedIds = {3};
  ws.View().currentId = 3;
  ws.View().itemSets.clear();
  ws.View().reserved = 7;
  ws.RollbackTransaction();
  EXPECT_EQ(ws.Document(), doc);
  EXPECT_EQ(rec.changes, std::vector<int>{0x1147f1});
  EXPECT_EQ(graph().documentModes, std::vector<int>{1});
  EXPECT_EQ(ws.View().selection.selectedIds, QList<int>{2});
  EXPECT_EQ(ws.View().currentId, 2);
  EXPECT_EQ(ws.View().itemSets, doc->GetItemSets());
  EXPECT_EQ(ws.View().reserved, 0);
}

TEST_F(WorkSpaceTest, CommitWritesTheViewStateIntoTheRecordedSnapshot)
{
  DocumentData::ptr_t doc = makeDocument();
  openDocument(ws, doc);
  ws.BeginTransaction("Select", QString(), 0x12);
  ws.LayerForWrite(ws.DocumentForWrite(), 4, -1);
  ws.View().selection.selectedIds = {4};
  ws.View().currentId = 4;
  ws.View().itemSets[7] = {4};
  ws.CommitTransaction();
  const DocumentData& recorded = *root().entries.back().snapshot;
  EXPECT_EQ(&recorded, ws.Document().get());
  EXPECT_EQ(recorded.Selection().selectedIds, QList<int>{4});
  EXPECT_EQ(recorded.CurrentId(), 4);
  EXPECT_EQ(recorded.GetItemSets(), ws.View().itemSets);
  // The starting snapshot keeps its own view.
  EXPECT_TRUE(doc->Selection().selectedIds.isEmpty());
  EXPECT_EQ(doc->CurrentId(), 0);
}

TEST_F(WorkSpaceTest, ThumbnailsWaitForTheSceneGraphAfterACommit)
{
  openDocument(ws, makeDocument());
  // Idle and validated: the commit refreshes at once (no records: done).
  graph().state = 4;
  ws.BeginTransaction("a", QString(), 0x12);
  ws.CommitTransaction();
  EXPECT_EQ(ws.PendingViewUpdates() & 0x10, 0);

  // Still working: only the pending bit, until the next validation.
  graph().state = 3;
  ws.BeginTransaction("b", QString(), 0x12);
  ws.CommitTransaction();
  EXPECT_EQ(ws.PendingViewUpdates() & 0x10, 0x10);
  ws.ValidateSceneGraph(2);
  ASSERT_TRUE(waitFor([&] { return graph().state == 4; }));
  EXPECT_EQ(ws.PendingViewUpdates() & 0x10, 0);
}

TEST_F(WorkSpaceTest, ViewRefreshesWaitForTheSceneGraph)
{
  openDocument(ws, makeDocument());
  ws.NotifyChanges(0x4004);
  EXPECT_EQ(ws.PendingViewUpdates() & 0x3, 0x1);
  ws.NotifyChanges(0x4008);
  EXPECT_EQ(ws.PendingViewUpdates() & 0x3, 0x3);
  ws.GetResultImage(2);
  ASSERT_TRUE(waitFor([&] { return graph().state == 4; }));
  EXPECT_EQ(ws.PendingViewUpdates() & 0x3, 0);
}

TEST_F(WorkSpaceTest, ValidatedThumbnailsWaitWhileATransactionIsOpen)
{
  openDocument(ws, makeDocument());
  ws.BeginTransaction("b", QString(), 0x12);
  ws.CommitTransaction();
  ws.BeginTransaction("c", QString(), 0x12);
  ws.ValidateSceneGraph(2);
  ASSERT_TRUE(waitFor([&] { return graph().state == 4; }));
  EXPECT_EQ(ws.PendingViewUpdates() & 0x10, 0x10);
  ws.RollbackTransaction(); // nothing restored, the bit is pending: refresh
  EXPECT_EQ(ws.PendingViewUpdates() & 0x10, 0);
}

TEST_F(WorkSpaceTest, TransactionEndsWithoutABeginAndNestedBeginsChangeNothing)
{
  DocumentData::ptr_t doc = makeDocument();
  openDocument(ws, doc);
  ws.SetBusyState(true, 9);
  DocumentTest::LogCapture log;
  Recorder rec(ws);
  // Nothing to end: the document, the history and the busy stack stay.
  ws.RollbackTransaction();
  ws.CommitTransaction();
  EXPECT_EQ(ws.Document(), doc);
  EXPECT_EQ(root().entries.size(), 1u);
  EXPECT_EQ(ws.BusyStates(), std::vector<int>{9});
  EXPECT_TRUE(rec.changes.empty());

  // A second begin keeps the first one's starting snapshot.
  ws.BeginTransaction("Outer", QString(), 0x12);
  ws.LayerForWrite(ws.DocumentForWrite(), 2, -1);
  ws.BeginTransaction("Inner", QString(), 0x12);
  ws.RollbackTransaction();
  EXPECT_EQ(ws.Document(), doc);
  EXPECT_EQ(ws.BusyStates(), std::vector<int>{9});
  EXPECT_EQ(log.messages(),
            QStringList({"critical: RollbackTransaction: no transaction is open",
                         "critical: CommitTransaction: no transaction is open",
                         "critical: BeginTransaction: a transaction is open already"}));
}

// Isolation groups -------------------------------------------------------------

TEST_F(WorkSpaceTest, EndingAKind3GroupMarksTheResultClean)
{
  openDocument(ws, makeDocument());
  const int opened = ws.CleanTag();
  ASSERT_NE(opened, 0);
  const int group = ws.CreateIsolationGroup("Special", QString(), "Special", 3);
  ws.BeginTransaction("Step", QString(), 0x12);
  ws.LayerForWrite(ws.DocumentForWrite(), 2, -1);
  ws.CommitTransaction();
  const DocumentData::ptr_t result = ws.Document();
  EXPECT_EQ(ws.CleanTag(), opened);
  ws.EndIsolationGroup(group, true);
  EXPECT_EQ(ws.Document(), result);
  EXPECT_EQ(ws.CleanTag(), result->tag());
}

TEST_F(WorkSpaceTest, EndingAFilterGroupKeepsTheCleanTag)
{
  openDocument(ws, makeDocument());
  const int opened = ws.CleanTag();
  ASSERT_NE(opened, 0);
  const int group = ws.CreateIsolationGroup("Filter", "icon", "Filter", 1);
  ws.BeginTransaction("Step", QString(), 0x12);
  ws.LayerForWrite(ws.DocumentForWrite(), 2, -1);
  ws.CommitTransaction();
  ws.EndIsolationGroup(group, true);
  EXPECT_EQ(ws.CleanTag(), opened);
}

TEST_F(WorkSpaceTest, EndingAGroupInsideATransactionRollsItBackFirst)
{
  DocumentData::ptr_t doc = makeDocument();
  doc->SetCurrentId(2);
  openDocument(ws, doc);
  Recorder rec(ws);
  const int group = ws.CreateIsolationGroup("Filter", "icon", "Filter", 1);
  ws.BeginTransaction("Step", QString(), 0x12);
  ws.LayerForWrite(ws.DocumentForWrite(), 2, -1);
  ws.View().currentId = 5;
  rec.changes.clear();
  ws.EndIsolationGroup(group, false);
  EXPECT_FALSE(ws.History().InTransaction());
  EXPECT_TRUE(ws.BusyStates().empty());
  EXPECT_EQ(ws.Document(), doc);
  EXPECT_EQ(ws.View().currentId, 2);
  // The rollback's flags wait for the announcement of the new history state.
  ASSERT_EQ(rec.changes.size(), 1u);
  EXPECT_EQ(rec.changes[0] & 0x14011, 0x14011);
  EXPECT_EQ(rec.changes[0] & 0x8000, 0x8000);
}

// Guides ------------------------------------------------------------------------

class WorkSpaceGuides : public WorkSpaceTest
{
protected:
  const MetaDataSection* section() const { return ws.Document()->Section("/ORBEL").get(); }
  void write(const WorkSpace::Guides& guides)
  {
    ws.BeginTransaction("Guides", QString(), 5);
    ws.WriteGuides(guides);
    ws.CommitTransaction();
  }
};

TEST_F(WorkSpaceGuides, ReadingSkipsThePartsThatFail)
{
  DocumentData::ptr_t doc = makeDocument();
  doc->SectionForWrite("/ORBEL")->SetValue("Guidelines", QStringLiteral("10:20:190;;abc;1:2;"));
  openDocument(ws, doc);
  WorkSpace::Guides guides;
  ws.ReadGuides(guides);
  ASSERT_EQ(guides.size(), 1u);
  EXPECT_EQ(guides[0].x, 10);
  EXPECT_EQ(guides[0].y, 20);
  EXPECT_EQ(guides[0].angle, -170.0f);
  EXPECT_EQ(guides[0].sx0, 0);
}

TEST_F(WorkSpaceGuides, WriteAndReadBack)
{
  openDocument(ws, makeDocument());
  DataView::Guide a;
  a.x = 12.5;
  a.y = 3;
  a.angle = 90;
  DataView::Guide b;
  b.x = 1;
  b.y = 2;
  b.angle = -45;
  write({a, b});
  ASSERT_TRUE(section());
  EXPECT_EQ(section()->Value("Guidelines").toString(), QStringLiteral("12.5:3:90;1:2:-45;"));
  WorkSpace::Guides back{a};
  ws.ReadGuides(back); // appends
  ASSERT_EQ(back.size(), 3u);
  EXPECT_EQ(back[2].angle, -45.0f);
}

TEST_F(WorkSpaceGuides, WritingNoGuidesRemovesTheValueAndAnEmptySection)
{
  DocumentData::ptr_t doc = makeDocument();
  doc->SectionForWrite("/ORBEL")->SetValue("Guidelines", QStringLiteral("1:2:0;"));
  openDocument(ws, doc);
  write({});
  EXPECT_FALSE(section());
  EXPECT_TRUE(doc->Section("/ORBEL")); // the history's snapshot keeps it

  DocumentData::ptr_t other = makeDocument();
  other->SectionForWrite("/ORBEL")->SetValue("Guidelines", QStringLiteral("1:2:0;"));
  other->SectionForWrite("/ORBEL")->SetValue("Other", 5);
  WorkSpace second(3, true);
  openDocument(second, other);
  second.BeginTransaction("Guides", QString(), 5);
  second.WriteGuides({});
  second.CommitTransaction();
  const MetaDataSection* kept = second.Document()->Section("/ORBEL").get();
  ASSERT_TRUE(kept);
  EXPECT_FALSE(kept->HasValue("Guidelines"));
  EXPECT_EQ(kept->Value("Other").toInt(), 5);
}

TEST_F(WorkSpaceGuides, CommitGuidesIsOneStepOfTheHistory)
{
  openDocument(ws, makeDocument());
  DataView::ImageWindow window;
  ws.SetImageWindow(&window);
  DataView::Guide g;
  g.x = 30;
  g.angle = 90;
  window.Overlays()->Guides().push_back(g);
  std::vector<int> busyDuringCommit;
  QObject context;
  QObject::connect(&ws, &WorkSpace::WorkSpaceChanges, &context, [&](int) { busyDuringCommit = ws.BusyStates(); });
  ws.GetGuideTool().CommitGuides("New Guidelines");
  EXPECT_EQ(busyDuringCommit, std::vector<int>{5});
  EXPECT_TRUE(ws.BusyStates().empty());
  ASSERT_EQ(root().entries.size(), 2u);
  EXPECT_EQ(root().entries[1].title, QStringLiteral("New Guidelines"));
  EXPECT_EQ(section()->Value("Guidelines").toString(), QStringLiteral("30:0:90;"));
}

TEST_F(WorkSpaceGuides, RestoringAnotherGuideSectionReReadsTheGuidesIntoTheWindow)
{
  DocumentData::ptr_t doc = makeDocument();
  doc->SectionForWrite("/ORBEL")->SetValue("Guidelines", QStringLiteral("5:6:0;"));
  openDocument(ws, doc);
  DataView::ImageWindow window;
  ws.SetImageWindow(&window);
  ws.BeginTransaction("Guides", QString(), 5);
  DataView::Guide g;
  g.x = 1;
  ws.WriteGuides({g, g});
  window.Overlays()->SetGuides({g, g});
  ws.RollbackTransaction();
  ASSERT_EQ(window.Overlays()->Guides().size(), 1u);
  EXPECT_EQ(window.Overlays()->Guides()[0].x, 5);
  EXPECT_EQ(window.Overlays()->Guides()[0].y, 6);

  // Without another section the window's guides are left alone.
  ws.BeginTransaction("Layer", QString(), 0x12);
  ws.LayerForWrite(ws.DocumentForWrite(), 2, -1);
  window.Overlays()->SetGuides({});
  ws.RollbackTransaction();
  EXPECT_TRUE(window.Overlays()->Guides().empty());
  // The window goes first: the work space must let it go.
  ws.SetImageWindow(nullptr);
}

// Process-wide effects ------------------------------------------------------------

TEST_F(WorkSpaceTest, TypesAreRegisteredOncePerProcess)
{
  for (const char* name :
       {"Orbel::IPoint", "Orbel::DataStorage::ChannelSet", "Orbel::Document::MetaData", "Orbel::Document::MetaDataSection",
        "Orbel::Document::LayerGroup", "Orbel::Document::AdjustLayer", "Orbel::Document::RasterLayer", "Orbel::Document::DocumentData",
        "Orbel::Document::DocumentData::ptr_t", "Orbel::Document::LayerCombiner"})
    EXPECT_NE(QMetaType::type(name), int(QMetaType::UnknownType)) << name;

  // A copy through the registration shares the snapshot (one more count).
  DocumentData::ptr_t doc = makeDocument();
  const int id = QMetaType::type("Orbel::Document::DocumentData::ptr_t");
  void* copy = QMetaType::create(id, &doc);
  EXPECT_EQ(doc->refCount(), 2);
  QMetaType::destroy(id, copy);
  EXPECT_EQ(doc->refCount(), 1);

  // Gone from the registry, the name is not registered again by a later
  // work space.
  ASSERT_TRUE(QMetaType::unregisterType(QMetaType::type("Orbel::Document::LayerCombiner")));
  WorkSpace second(3, false);
  EXPECT_EQ(QMetaType::type("Orbel::Document::LayerCombiner"), int(QMetaType::UnknownType));
  EXPECT_EQ(Document::Detail::registerDocumentMetaTypes(), 1);
}

TEST_F(WorkSpaceTest, DestructionRunsNoPendingValidation)
{
  // A validation queued by a change before the work space goes away, with
  // the work threads still to be stopped (their waits process events).
  int validations = 0;
  {
    WorkSpace other(3, true);
    openDocument(other, makeDocument());
    Document::Detail::cSceneGraph& sg = *other.SceneGraph();
    sg.Validate(2);
    RectList region;
    region.add(RectList::Rect(0, 0, 10, 10));
    other.InvalidateLayer(2, region, false);
    ASSERT_TRUE(sg.validatePending);
    QObject::connect(&sg, &Document::Detail::cSceneGraph::Validated, [&validations] { ++validations; });
  }
  EXPECT_EQ(validations, 0);
}

TEST_F(WorkSpaceTest, DestructionClearsOnlyItsOwnClipboardData)
{
  auto* own = new ClipboardMimeData;
  {
    WorkSpace other(3, true);
    own->SetOwner(&other);
    QGuiApplication::clipboard()->setMimeData(own);
  }
  EXPECT_EQ(own->Owner(), nullptr);

  auto* foreign = new ClipboardMimeData(&ws);
  QGuiApplication::clipboard()->setMimeData(foreign);
  {
    WorkSpace other(3, true);
  }
  EXPECT_EQ(foreign->Owner(), &ws);
  QGuiApplication::clipboard()->clear();
}

} // namespace

}  // namespace file_WorkSpaceTest
