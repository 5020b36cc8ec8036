// The history: a new tree, checkpoints of an opened document, transactions
// (commit with merging and cutting, rollback with the saved view state),
// saved versions and the active node.

// GCC 12 speculatively devirtualises the release of a counted document object
// of unknown origin to the counted base's own destructor, then warns that the
// base's address is not the allocation's; the real release goes through the
// object's own destructor.
#pragma GCC diagnostic ignored "-Wfree-nonheap-object"

#include "document/core/DocumentTestSupport.h"
#include "HistoryTestSupport.h"

#include "document/workspace/UndoRedoTree.h"

#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <utility>
#include <vector>

namespace file_UndoRedoTreeTest {

using namespace Orbel;
using namespace Orbel::Document;
using DocumentTest::History;

namespace {

TEST(UndoRedoTree, ANewTreeStandsAtAnEmptyRoot)
{
  UndoRedoTree tree;
  const HistoryVersion& v = tree.CurrentVersion();
  ASSERT_TRUE(v.root);
  EXPECT_EQ(v.root, tree.PreviousVersion().root);
  EXPECT_EQ(v.root->id, 0);
  EXPECT_EQ(v.root->kind, 0);
  EXPECT_EQ(v.root->currentIndex, -1);
  EXPECT_EQ(v.root->savedParentIndex, -1);
  EXPECT_FALSE(v.root->baseSnapshot);
  EXPECT_FALSE(v.root->savedTree);
  EXPECT_TRUE(v.root->entries.empty());
  EXPECT_EQ(v.activeId, 0);
  EXPECT_EQ(v.activeIndex, -2);
  EXPECT_TRUE(v.title.isEmpty());
  EXPECT_EQ(tree.Limit(), -1);
  EXPECT_FALSE(tree.InTransaction());
  EXPECT_EQ(tree.ActiveNode(v), v.root.get());
  EXPECT_EQ(&tree.CurrentSnapshotSlot(), &v.root->baseSnapshot);
}

TEST(UndoRedoTree, SetLimitKeepsOnlyPositiveValues)
{
  UndoRedoTree tree;
  tree.SetLimit(5);
  EXPECT_EQ(tree.Limit(), 5);
  tree.SetLimit(0);
  EXPECT_EQ(tree.Limit(), -1);
  tree.SetLimit(7);
  tree.SetLimit(-3);
  EXPECT_EQ(tree.Limit(), -1);
}

TEST(UndoRedoTree, SwapExchangesHistoryAndOpenTransaction)
{
  History a;
  a.open({{"s0", QString()}});
  a.tree.SetLimit(9);
  DocumentData::ptr_t s0 = a.snap("s0");
  s0->SetCurrentId(4);
  a.tree.BeginTransaction({s0, QStringLiteral("T"), QString(), {}, 0}, true);
  s0->SetCurrentId(8);

  UndoRedoTree fresh;
  fresh.swap(a.tree);
  EXPECT_EQ(fresh.Limit(), 9);
  EXPECT_TRUE(fresh.InTransaction());
  EXPECT_FALSE(a.tree.InTransaction());
  EXPECT_EQ(a.tree.Limit(), -1);
  EXPECT_TRUE(a.tree.CurrentVersion().root->entries.empty());
  ASSERT_EQ(fresh.CurrentVersion().root->entries.size(), 1u);

  // The view state saved at the start went with the transaction.
  DocumentData::ptr_t slot;
  fresh.RollbackTransaction(slot);
  EXPECT_EQ(slot, s0);
  EXPECT_EQ(s0->CurrentId(), 4);
}

// ---------------------------------------------------------------------------
// Checkpoints of an opened document

struct CheckpointRow
{
  const char* name;
  std::vector<std::pair<std::string, QString>> list;
  int currentIndex;
  std::string tree;
  std::string returned;
};

std::ostream& operator<<(std::ostream& os, const CheckpointRow& r)
{
  return os << r.name;
}

class AddCheckpoints : public testing::TestWithParam<CheckpointRow>
{
};

TEST_P(AddCheckpoints, FillsTheRoot)
{
  const CheckpointRow& row = GetParam();
  History h;
  snapshots_t list;
  for (const auto& [name, title] : row.list)
    list.entries.push_back({h.snap(name), title});
  list.currentIndex = row.currentIndex;

  const snapshots_t::Entry& current = h.tree.AddCheckpoints(list);
  EXPECT_EQ(h.describe(), row.tree);
  EXPECT_EQ(h.nameOf(current.snapshot.get()), row.returned);
  EXPECT_GE(&current, list.entries.data());
  EXPECT_LT(&current, list.entries.data() + list.entries.size());
  EXPECT_EQ(h.nameOf(h.tree.CurrentSnapshotSlot().get()), row.returned);

  for (const HistoryEntry& e : h.tree.CurrentVersion().root->entries) {
    EXPECT_EQ(e.category, e.kind == 1 ? QString() : QStringLiteral("components/checkpoint")) << e.title.toStdString();
    EXPECT_FALSE(e.child);
  }
  for (const HistoryVersion* v : {&std::as_const(h.tree).CurrentVersion(), &h.tree.PreviousVersion()}) {
    EXPECT_EQ(v->root, h.tree.CurrentVersion().root);
    EXPECT_EQ(v->activeId, 0);
    EXPECT_EQ(v->activeIndex, -2);
    EXPECT_EQ(v->title, QStringLiteral("Open"));
  }
}

const CheckpointRow kCheckpointRows[] = {
    {"TwoNamedSecondCurrent", {{"s0", "A"}, {"s1", "B"}}, 1,
     "root k0 ci2 base=s1 [A/2:s0, B/2:s1, Open/1:s1] | active=root", "s1"},
    {"TwoNamedFirstCurrent", {{"s0", "A"}, {"s1", "B"}}, 0,
     "root k0 ci2 base=s0 [A/2:s0, B/2:s1, Open/1:s0] | active=root", "s0"},
    {"NegativeIndexMeansLast", {{"s0", "A"}, {"s1", "B"}}, -5,
     "root k0 ci2 base=s1 [A/2:s0, B/2:s1, Open/1:s1] | active=root", "s1"},
    {"IndexPastTheEndMeansLast", {{"s0", "A"}, {"s1", "B"}}, 2,
     "root k0 ci2 base=s1 [A/2:s0, B/2:s1, Open/1:s1] | active=root", "s1"},
    {"UnnamedLastIsCurrentWhateverTheIndex", {{"s0", "A"}, {"s1", ""}}, 0,
     "root k0 ci1 base=s1 [A/2:s0, Open/1:s1] | active=root", "s1"},
    {"UnnamedEarlierSnapshotIsAnUntitledCheckpoint", {{"s0", ""}, {"s1", ""}}, 0,
     "root k0 ci1 base=s1 [/2:s0, Open/1:s1] | active=root", "s1"},
    {"SingleUnnamed", {{"s0", ""}}, -1, "root k0 ci0 base=s0 [Open/1:s0] | active=root", "s0"},
    {"AutoSave", {{"s0", "$AUTO_SAVE$"}, {"s1", ""}}, -1,
     "root k0 ci1 base=s1 [Auto Save/3:s0, Open/1:s1] | active=root", "s1"},
    {"AutoSaveInLowerCaseIsOrdinary", {{"s0", "$auto_save$"}, {"s1", ""}}, -1,
     "root k0 ci1 base=s1 [$auto_save$/2:s0, Open/1:s1] | active=root", "s1"},
};

INSTANTIATE_TEST_SUITE_P(History, AddCheckpoints, testing::ValuesIn(kCheckpointRows),
                         [](const testing::TestParamInfo<CheckpointRow>& i) { return std::string(i.param.name); });

TEST(UndoRedoTree, AnEmptySnapshotListChangesNothing)
{
  History h;
  const snapshots_t none;
  const snapshots_t::Entry& e = h.tree.AddCheckpoints(none);
  EXPECT_FALSE(e.snapshot);
  EXPECT_EQ(h.describe(), "root k0 ci-1 base=- [] | active=root");
}

// ---------------------------------------------------------------------------
// Transactions

struct CommitRow
{
  const char* name;
  std::function<void(History&)> run;
  std::string tree;
};

std::ostream& operator<<(std::ostream& os, const CommitRow& r)
{
  return os << r.name;
}

class Commit : public testing::TestWithParam<CommitRow>
{
};

TEST_P(Commit, GivesTheTree)
{
  History h;
  h.open({{"c0", "A"}, {"s0", ""}});
  GetParam().run(h);
  EXPECT_EQ(h.describe(), GetParam().tree);
  EXPECT_FALSE(h.tree.InTransaction());
  EXPECT_FALSE(h.tree.Pending().snapshot);
}

const CommitRow kCommitRows[] = {
    {"AppendsAndBecomesCurrent", [](History& h) { h.commit("T", "s1"); },
     "root k0 ci2 base=s0 [A/2:c0, Open/1:s0, T/0:s1] | active=root"},
    {"UnchangedSnapshotAddsNoEntry", [](History& h) { h.commit("T", "s0"); },
     "root k0 ci1 base=s0 [A/2:c0, Open/1:s0] | active=root"},
    {"MergeWithSameTitleReplaces",
     [](History& h) {
       h.commit("T", "s1", true);
       h.commit("T", "s2", true);
     },
     "root k0 ci2 base=s0 [A/2:c0, Open/1:s0, T/0:s2] | active=root"},
    {"MergeWithOtherTitleAppends",
     [](History& h) {
       h.commit("T", "s1", true);
       h.commit("U", "s2", true);
     },
     "root k0 ci3 base=s0 [A/2:c0, Open/1:s0, T/0:s1, U/0:s2] | active=root"},
    {"SameTitleWithoutMergeAppends",
     [](History& h) {
       h.commit("T", "s1");
       h.commit("T", "s2");
     },
     "root k0 ci3 base=s0 [A/2:c0, Open/1:s0, T/0:s1, T/0:s2] | active=root"},
    {"MergeNeedsTheSameKind",
     [](History& h) { h.commit("Open", "s1", true); },
     "root k0 ci2 base=s0 [A/2:c0, Open/1:s0, Open/0:s1] | active=root"},
    {"MergeAfterAStepBackReplacesTheCurrentEntry",
     [](History& h) {
       h.commit("T", "s1");
       h.commit("T", "s2");
       h.stepTo(2);
       h.commit("T", "s3", true);
     },
     "root k0 ci2 base=s0 [A/2:c0, Open/1:s0, T/0:s3] | active=root"},
    {"CommitAfterAStepBackDropsTheLaterEntries",
     [](History& h) {
       h.commit("T1", "s1");
       h.commit("T2", "s2");
       h.commit("T3", "s3");
       h.stepTo(2);
       h.commit("T4", "s4");
     },
     "root k0 ci3 base=s0 [A/2:c0, Open/1:s0, T1/0:s1, T4/0:s4] | active=root"},
    {"CommitAtTheCheckpointKeepsTheOpenEntry",
     [](History& h) {
       h.commit("T1", "s1");
       h.stepTo(0);
       h.commit("T2", "s2");
     },
     "root k0 ci2 base=s0 [A/2:c0, Open/1:s0, T2/0:s2] | active=root"},
    {"CheckpointsAfterTheOpenEntryMoveInFrontOfIt",
     [](History& h) {
       h.commit("T1", "s1");
       auto& root = h.tree.CurrentVersion().root->entries;
       root.push_back({h.snap("c1"), "B", "components/checkpoint", {}, 2});
       root.push_back({h.snap("c2"), "Auto Save", "components/checkpoint", {}, 3});
       h.stepTo(2);
       h.commit("T2", "s2");
       h.stepTo(1);
       h.commit("T3", "s3");
     },
     "root k0 ci4 base=s0 [A/2:c0, B/2:c1, Auto Save/3:c2, Open/1:s0, T3/0:s3] | active=root"},
    {"CheckpointsGoToTheCutWithoutAnOpenEntryBefore",
     [](History& h) {
       auto& root = h.tree.CurrentVersion().root->entries;
       root.erase(root.begin() + 1);
       root.push_back({h.snap("s1"), "T1", "cat", {}, 0});
       root.push_back({h.snap("c1"), "B", "components/checkpoint", {}, 2});
       root.push_back({h.snap("s2"), "T2", "cat", {}, 0});
       h.stepTo(0);
       h.commit("T3", "s3");
     },
     "root k0 ci2 base=s0 [A/2:c0, B/2:c1, T3/0:s3] | active=root"},
    {"CommitInAGroupAfterAStepBackCutsEveryLevel",
     [](History& h) {
       h.group("F", 1);
       h.commit("U1", "s1");
       h.commit("U2", "s2");
       auto& root = h.tree.CurrentVersion().root->entries;
       root.push_back({h.snap("s9"), "Later", "cat", {}, 0});
       root.push_back({h.snap("c9"), "B", "components/checkpoint", {}, 2});
       h.stepTo(0);
       h.commit("U3", "s3");
     },
     "root k0 ci3 base=s0 [A/2:c0, B/2:c9, Open/1:s0, Halvane/0:s0 {F k1 ci1 base=s0 [U1/0:s1, U3/0:s3]}] | active=F"},
};

INSTANTIATE_TEST_SUITE_P(History, Commit, testing::ValuesIn(kCommitRows),
                         [](const testing::TestParamInfo<CommitRow>& i) { return std::string(i.param.name); });

TEST(UndoRedoTree, CommitSavesThePreviousVersion)
{
  History h;
  h.open({{"s0", ""}});
  h.commit("T1", "s1");
  const UndoRedo::ptr_t before = h.tree.CurrentVersion().root;
  const std::string beforeText = h.describe();

  h.commit("T2", "s2");
  const HistoryVersion& previous = h.tree.PreviousVersion();
  EXPECT_EQ(previous.root, before);
  EXPECT_EQ(h.describe(previous), beforeText);
  EXPECT_EQ(previous.activeIndex, 1);
  EXPECT_EQ(previous.title, QStringLiteral("T1"));
  EXPECT_EQ(h.tree.CurrentVersion().title, QStringLiteral("T2"));
  // The version in use is a new node tree over the same snapshots.
  EXPECT_NE(h.tree.CurrentVersion().root, before);
  EXPECT_EQ(h.tree.CurrentVersion().root->entries[1].snapshot, before->entries[1].snapshot);

  // A commit that records nothing leaves both versions alone.
  h.commit("T3", "s2");
  EXPECT_EQ(h.tree.PreviousVersion().root, before);
}

TEST(UndoRedoTree, RollbackRestoresTheStartingSnapshotAndItsViewState)
{
  History h;
  h.open({{"s0", ""}});
  DocumentData::ptr_t s0 = h.snap("s0");
  s0->Selection().selectedIds = {1, 2};
  s0->Selection().secondaryIds = {5};
  s0->Selection().selectionMode = 3;
  s0->Selection().selectionFlag = true;
  s0->SetCurrentId(2);
  s0->GetItemSets() = {{1, {4, 5}}};
  const LayerSelection saved = s0->Selection();

  h.tree.BeginTransaction({s0, QStringLiteral("T"), QStringLiteral("cat"), {}, 0}, false);
  EXPECT_TRUE(h.tree.InTransaction());
  // The view state of the shared starting snapshot changed meanwhile.
  s0->Selection().clear();
  s0->SetCurrentId(7);
  s0->GetItemSets()[1].insert(6);
  DocumentData::ptr_t document = h.snap("s1");

  h.tree.RollbackTransaction(document);
  EXPECT_EQ(document, s0);
  EXPECT_EQ(s0->Selection(), saved);
  EXPECT_EQ(s0->CurrentId(), 2);
  EXPECT_EQ(s0->GetItemSets(), (DocumentData::ItemSets{{1, {4, 5}}}));
  EXPECT_FALSE(h.tree.InTransaction());
  EXPECT_FALSE(h.tree.Pending().snapshot);
  EXPECT_EQ(h.describe(), "root k0 ci0 base=s0 [Open/1:s0] | active=root");

  // The next transaction starts clean.
  h.commit("U", "s2");
  EXPECT_EQ(h.describe(), "root k0 ci1 base=s0 [Open/1:s0, U/0:s2] | active=root");
}

TEST(UndoRedoTree, ActiveNodeChainAndSlotFollowTheCurrentEntries)
{
  History h;
  h.open({{"s0", ""}});
  const int outer = h.group("Outer", 1);
  h.commit("T1", "s1");
  const int inner = h.group("Inner", 1);

  UndoRedo* root = h.tree.CurrentVersion().root.get();
  UndoRedo* outerNode = h.tree.FindNode(outer);
  UndoRedo* innerNode = h.tree.FindNode(inner);
  ASSERT_TRUE(outerNode && innerNode);
  EXPECT_EQ(h.tree.FindNode(0), root);
  EXPECT_EQ(h.tree.FindNode(inner + 1000), nullptr);
  EXPECT_EQ(h.tree.ActiveNode(h.tree.CurrentVersion()), innerNode);
  UndoRedoTree::Chain chain;
  h.tree.ActiveChain(chain);
  EXPECT_EQ(chain, (UndoRedoTree::Chain{root, outerNode, innerNode}));

  // An inner group without entries stands at its base snapshot.
  EXPECT_EQ(&h.tree.CurrentSnapshotSlot(), &innerNode->baseSnapshot);
  EXPECT_EQ(innerNode->baseSnapshot, h.snap("s1"));
  h.commit("U1", "s2");
  innerNode = h.tree.FindNode(inner);
  EXPECT_EQ(&h.tree.CurrentSnapshotSlot(), &innerNode->entries[0].snapshot);

  // Stepping the outer group back before the inner one's entry makes the
  // outer group active.
  outerNode = h.tree.FindNode(outer);
  outerNode->currentIndex = 0;
  EXPECT_EQ(h.tree.ActiveNode(h.tree.CurrentVersion()), outerNode);
  EXPECT_EQ(h.nameOf(h.tree.CurrentSnapshotSlot().get()), "s1");
  h.tree.ActiveChain(chain);
  EXPECT_EQ(chain.size(), 2u);

  // The active id stops the walk even where the entries go deeper.
  outerNode->currentIndex = 1;
  HistoryVersion version = h.tree.CurrentVersion();
  version.activeId = outer;
  EXPECT_EQ(h.tree.ActiveNode(version), outerNode);
}

} // namespace

}  // namespace file_UndoRedoTreeTest
