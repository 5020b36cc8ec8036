// Isolation groups of the history: creation and ids, accepting (folding by
// kind, nested groups, "/TMP" tool sections), cancelling, the snapshots after
// an entry, and the misuse that stops the process.

// GCC 12 speculatively devirtualises the release of a counted document object
// of unknown origin to the counted base's own destructor, then warns that the
// base's address is not the allocation's; the real release goes through the
// object's own destructor.
#pragma GCC diagnostic ignored "-Wfree-nonheap-object"

#include "document/core/DocumentTestSupport.h"
#include "HistoryTestSupport.h"

#include "document/snapshot/MetaData.h"
#include "document/workspace/UndoRedoTree.h"

#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

namespace file_UndoRedoGroupTest {

using namespace Orbel;
using namespace Orbel::Document;
using DocumentTest::History;

namespace {

TEST(IsolationGroup, CreationOpensAnActiveNodeUnderTheCurrentEntry)
{
  History h;
  h.open({{"s0", ""}});
  h.commit("T1", "s1");
  h.commit("T2", "s2");
  h.stepTo(1);
  const std::string before = h.describe();
  const UndoRedo::ptr_t rootBefore = h.tree.CurrentVersion().root;

  const int id = h.tree.CreateIsolationGroup(QStringLiteral("Light"), QStringLiteral("icons/light.png"), "Filter", 1);
  EXPECT_GT(id, 0);
  EXPECT_EQ(h.describe(), "root k0 ci2 base=s0 [Open/1:s0, T1/0:s1, Light/0:s1 {Filter k1 ci-1 base=s1 []}] | active=Filter");
  const HistoryVersion& v = h.tree.CurrentVersion();
  EXPECT_EQ(v.activeId, id);
  EXPECT_EQ(v.activeIndex, -2);
  EXPECT_EQ(v.title, QStringLiteral("Light"));
  EXPECT_EQ(v.root->entries[2].category, QStringLiteral("icons/light.png"));

  UndoRedo* group = h.tree.FindNode(id);
  ASSERT_TRUE(group);
  EXPECT_EQ(group->savedParentIndex, 1);
  ASSERT_TRUE(group->savedTree);
  EXPECT_EQ(h.node(*group->savedTree) + " | active=root", before);
  EXPECT_NE(group->savedTree, rootBefore);
  EXPECT_EQ(h.tree.PreviousVersion().root, rootBefore);
  EXPECT_EQ(&h.tree.CurrentSnapshotSlot(), &group->baseSnapshot);

  h.tree.EndIsolationGroup(id, true);
  EXPECT_EQ(h.tree.CurrentVersion().title, QStringLiteral("End Group"));
}

TEST(IsolationGroup, IdsCountAcrossHistoriesAndNeverRepeat)
{
  History a;
  History b;
  a.open({{"s0", ""}});
  b.open({{"s0", ""}});
  const int n1 = a.group("One", 1);
  const int n2 = b.group("Two", 4);
  const int u1 = a.group(nullptr, 1);
  const int u2 = b.group("", 3);
  const int n3 = a.group("L\xc3\xbc" "fter", 0);
  EXPECT_GT(n1, 0);
  EXPECT_EQ(n2, n1 + 1);
  EXPECT_EQ(n3, n2 + 1);
  EXPECT_LT(u1, 0);
  EXPECT_EQ(u2, u1 - 1);

  EXPECT_EQ(b.tree.FindNode(n2)->kind, 4);
  // Unnamed groups are always of kind 2, whatever was asked for.
  EXPECT_EQ(a.tree.FindNode(u1)->kind, 2);
  EXPECT_EQ(b.tree.FindNode(u2)->kind, 2);
  EXPECT_TRUE(b.tree.FindNode(u2)->title.isEmpty());
  EXPECT_EQ(a.tree.FindNode(n3)->title, QStringLiteral("L\u00fcfter"));
  // Nested in creation order.
  EXPECT_EQ(a.describe(),
            "root k0 ci1 base=s0 [Open/1:s0, Halvane/0:s0 {One k1 ci0 base=s0 [Halvane/0:s0 { k2 ci0 base=s0 "
            "[Halvane/0:s0 {L\xc3\xbc" "fter k0 ci-1 base=s0 []}]}]}] | active=L\xc3\xbc" "fter");
}

// ---------------------------------------------------------------------------
// Accepting

struct AcceptRow
{
  const char* name;
  // Builds the history and gives the group to accept.
  std::function<int(History&)> run;
  std::string tree;
};

std::ostream& operator<<(std::ostream& os, const AcceptRow& r)
{
  return os << r.name;
}

class AcceptGroup : public testing::TestWithParam<AcceptRow>
{
};

TEST_P(AcceptGroup, FoldsIntoItsEntry)
{
  History h;
  h.open({{"s0", ""}});
  const int id = GetParam().run(h);
  h.tree.EndIsolationGroup(id, true);
  EXPECT_EQ(h.describe(), GetParam().tree);
  // A group that stays behind its entry has ended.
  if (const UndoRedo* group = h.tree.FindNode(id)) {
    EXPECT_FALSE(group->savedTree);
    EXPECT_EQ(group->savedParentIndex, -1);
  }
}

const AcceptRow kAcceptRows[] = {
    {"Kind1KeepsAllButTheLastStep",
     [](History& h) {
       const int id = h.group("F", 1);
       h.commit("T1", "s1");
       h.commit("T2", "s2");
       return id;
     },
     "root k0 ci1 base=s0 [Open/1:s0, Halvane/0:s2 {F k1 ci0 base=s0 [T1/0:s1]}] | active=root"},
    {"Kind1WithOneStepDisappearsBehindItsEntry",
     [](History& h) {
       const int id = h.group("F", 1);
       h.commit("T1", "s1");
       return id;
     },
     "root k0 ci1 base=s0 [Open/1:s0, Halvane/0:s1] | active=root"},
    {"Kind1StepsAfterTheCurrentOneGo",
     [](History& h) {
       const int id = h.group("F", 1);
       h.commit("T1", "s1");
       h.commit("T2", "s2");
       h.commit("T3", "s3");
       h.stepTo(1);
       return id;
     },
     "root k0 ci1 base=s0 [Open/1:s0, Halvane/0:s2 {F k1 ci0 base=s0 [T1/0:s1]}] | active=root"},
    {"NothingRecordedLosesTheEntry", [](History& h) { return h.group("F", 1); },
     "root k0 ci0 base=s0 [Open/1:s0] | active=root"},
    {"SteppedBackToTheBaseLosesTheEntry",
     [](History& h) {
       const int id = h.group("F", 1);
       h.commit("T1", "s1");
       h.stepTo(-1);
       return id;
     },
     "root k0 ci0 base=s0 [Open/1:s0] | active=root"},
    {"Kind4WithNothingRecordedKeepsItsEntry", [](History& h) { return h.group("F", 4); },
     "root k0 ci1 base=s0 [Open/1:s0, Halvane/0:s0 {F k4 ci-1 base=s0 []}] | active=root"},
    {"Kind4KeepsEveryStep",
     [](History& h) {
       const int id = h.group("F", 4);
       h.commit("T1", "s1");
       h.commit("T2", "s2");
       return id;
     },
     "root k0 ci1 base=s0 [Open/1:s0, Halvane/0:s2 {F k4 ci1 base=s0 [T1/0:s1, T2/0:s2]}] | active=root"},
    {"Kind0KeepsEveryStep",
     [](History& h) {
       const int id = h.group("F", 0);
       h.commit("T1", "s1");
       h.commit("T2", "s2");
       h.commit("T3", "s3");
       h.stepTo(1);
       return id;
     },
     "root k0 ci1 base=s0 [Open/1:s0, Halvane/0:s2 {F k0 ci1 base=s0 [T1/0:s1, T2/0:s2]}] | active=root"},
    {"Kind2LeavesOneEntryWithoutChild",
     [](History& h) {
       const int id = h.group(nullptr, 1);
       h.commit("T1", "s1");
       h.commit("T2", "s2");
       h.commit("T3", "s3");
       return id;
     },
     "root k0 ci1 base=s0 [Open/1:s0, Halvane/0:s3] | active=root"},
    {"Kind2WithNothingRecordedLosesTheEntry", [](History& h) { return h.group("", 1); },
     "root k0 ci0 base=s0 [Open/1:s0] | active=root"},
    {"NestedFoldFromTheInnermostOutwards",
     [](History& h) {
       const int id = h.group("F", 1);
       h.commit("T1", "s1");
       h.group("G", 1, "Inner");
       h.commit("U1", "s2");
       h.commit("U2", "s3");
       return id;
     },
     "root k0 ci1 base=s0 [Open/1:s0, Halvane/0:s3 {F k1 ci0 base=s0 [T1/0:s1]}] | active=root"},
    {"NestedKind0GroupsKeepTheirSteps",
     [](History& h) {
       const int id = h.group("F", 0);
       h.commit("T1", "s1");
       h.group("G", 0, "Inner");
       h.commit("U1", "s2");
       h.commit("U2", "s3");
       return id;
     },
     "root k0 ci1 base=s0 [Open/1:s0, Halvane/0:s3 {F k0 ci1 base=s0 [T1/0:s1, Inner/0:s3 {G k0 ci1 base=s1 "
     "[U1/0:s2, U2/0:s3]}]}] | active=root"},
    {"InnerGroupEndsIntoTheOuterOne",
     [](History& h) {
       h.group("F", 1);
       h.commit("T1", "s1");
       const int id = h.group("G", 1, "Inner");
       h.commit("U1", "s2");
       return id;
     },
     "root k0 ci1 base=s0 [Open/1:s0, Halvane/0:s0 {F k1 ci1 base=s0 [T1/0:s1, Inner/0:s2]}] | active=F"},
    {"Kind3AloneAfterOpenBecomesTheOpenEntry",
     [](History& h) {
       const int id = h.group("F", 3);
       h.commit("T1", "s1");
       return id;
     },
     "root k0 ci0 base=s1 [Open/1:s1] | active=root"},
    {"Kind3AfterOtherStepsStaysAnEntry",
     [](History& h) {
       h.commit("X", "s1");
       const int id = h.group("F", 3);
       h.commit("T1", "s2");
       return id;
     },
     "root k0 ci2 base=s0 [Open/1:s0, X/0:s1, Halvane/0:s2] | active=root"},
};

INSTANTIATE_TEST_SUITE_P(History, AcceptGroup, testing::ValuesIn(kAcceptRows),
                         [](const testing::TestParamInfo<AcceptRow>& i) { return std::string(i.param.name); });

std::vector<QByteArray> tmpNames(const DocumentData& d)
{
  std::vector<QByteArray> out;
  if (const MetaDataSection::Slot& tmp = d.Section("/TMP"))
    for (const MetaDataSection::Slot& s : tmp->Subsections())
      out.push_back(s->Name());
  return out;
}

TEST(IsolationGroup, AcceptingDropsToolAndFilterSectionsFromACopy)
{
  History h;
  h.open({{"s0", ""}});
  const DocumentData::ptr_t s1 = h.snap("s1");
  s1->SetMetaData(make_ptr<MetaData>());
  for (const char* path : {"/TMP/TOOL_Pen", "/TMP/Other", "/TMP/FILTER_Light", "/TMP/tool_lower", "/TMP/TOOLBOX"})
    s1->SectionForWrite(path)->SetValue("v", 1);
  s1->SectionForWrite("/STD")->SetValue("Author", QStringLiteral("A"));
  const MetaDataSection* author = s1->Section("/STD").get();

  const int id = h.group("F", 1);
  h.commit("T1", "s1");
  h.tree.EndIsolationGroup(id, true);

  const DocumentData::ptr_t& kept = h.tree.CurrentSnapshotSlot();
  ASSERT_TRUE(kept);
  EXPECT_NE(kept, s1);
  EXPECT_EQ(tmpNames(*kept), (std::vector<QByteArray>{"Other", "tool_lower", "TOOLBOX"}));
  EXPECT_EQ(kept->Section("/STD").get(), author);
  // Whoever still holds the recorded snapshot sees it unchanged.
  EXPECT_EQ(tmpNames(*s1), (std::vector<QByteArray>{"TOOL_Pen", "Other", "FILTER_Light", "tool_lower", "TOOLBOX"}));

  // Nothing to drop: the entry keeps the recorded object.
  const DocumentData::ptr_t s2 = h.snap("s2");
  s2->SetMetaData(make_ptr<MetaData>());
  s2->SectionForWrite("/TMP/Other")->SetValue("v", 1);
  const int id2 = h.group("F", 1);
  h.commit("T1", "s2");
  h.tree.EndIsolationGroup(id2, true);
  EXPECT_EQ(h.tree.CurrentSnapshotSlot(), s2);
}

TEST(IsolationGroup, Kind3GroupsMakeThePreviousVersionTheCurrentOne)
{
  History h;
  h.open({{"s0", ""}});
  const int accepted = h.group("F", 3);
  EXPECT_EQ(h.tree.PreviousVersion().root, h.tree.CurrentVersion().root);
  h.commit("T1", "s1");
  EXPECT_NE(h.tree.PreviousVersion().root, h.tree.CurrentVersion().root);
  h.tree.EndIsolationGroup(accepted, true);
  EXPECT_EQ(h.tree.PreviousVersion().root, h.tree.CurrentVersion().root);

  const int cancelled = h.group("F", 3);
  h.commit("T2", "s2");
  h.tree.EndIsolationGroup(cancelled, false);
  EXPECT_EQ(h.tree.PreviousVersion().root, h.tree.CurrentVersion().root);
  EXPECT_EQ(h.describe(), "root k0 ci0 base=s1 [Open/1:s1] | active=root");
}

// ---------------------------------------------------------------------------
// Cancelling

struct CancelRow
{
  const char* name;
  std::function<void(History&)> before;
  // Opens groups and records steps; gives the group to cancel.
  std::function<int(History&)> during;
};

std::ostream& operator<<(std::ostream& os, const CancelRow& r)
{
  return os << r.name;
}

class CancelGroup : public testing::TestWithParam<CancelRow>
{
};

TEST_P(CancelGroup, RestoresTheTreeFromBeforeTheGroup)
{
  History h;
  h.open({{"c0", "A"}, {"s0", ""}});
  GetParam().before(h);
  const std::string before = h.describe();
  const int id = GetParam().during(h);
  ASSERT_NE(h.describe(), before);
  h.tree.EndIsolationGroup(id, false);
  EXPECT_EQ(h.describe(), before);
  EXPECT_EQ(h.tree.FindNode(id), nullptr);
}

const CancelRow kCancelRows[] = {
    {"StepsInsideGo", [](History&) {},
     [](History& h) {
       const int id = h.group("F", 1);
       h.commit("T1", "s1");
       h.commit("T2", "s2");
       return id;
     }},
    {"StepsAfterTheParentsCurrentEntryComeBack",
     [](History& h) {
       h.commit("T1", "s1");
       h.commit("T2", "s2");
       h.stepTo(2);
     },
     [](History& h) {
       const int id = h.group("F", 1);
       h.commit("U1", "s3");
       return id;
     }},
    {"OuterGroupWithAnInnerOneOpen", [](History& h) { h.commit("T1", "s1"); },
     [](History& h) {
       const int id = h.group("F", 1);
       h.commit("U1", "s2");
       h.group(nullptr, 1);
       h.commit("V1", "s3");
       return id;
     }},
    {"InnerGroupKeepsTheOuterSteps",
     [](History& h) {
       h.group("F", 1);
       h.commit("U1", "s1");
       h.commit("U2", "s2");
       h.stepTo(0);
     },
     [](History& h) {
       const int id = h.group("G", 4);
       h.commit("V1", "s3");
       return id;
     }},
};

INSTANTIATE_TEST_SUITE_P(History, CancelGroup, testing::ValuesIn(kCancelRows),
                         [](const testing::TestParamInfo<CancelRow>& i) { return std::string(i.param.name); });

// ---------------------------------------------------------------------------
// Snapshots after an entry

struct AfterRow
{
  const char* name;
  const char* snapshot; // null for a null snapshot
  std::vector<std::string> after;
};

std::ostream& operator<<(std::ostream& os, const AfterRow& r)
{
  return os << r.name;
}

class SnapshotsAfter : public testing::TestWithParam<AfterRow>
{
};

// root [Open s0, T1 s1, Halvane s4 {U1 s2, U2 s3, U3 s4}, V1 s5]
TEST_P(SnapshotsAfter, ListsTheRestOfEveryEnclosingNode)
{
  History h;
  h.open({{"s0", ""}});
  h.commit("T1", "s1");
  const int id = h.group("F", 0);
  h.commit("U1", "s2");
  h.commit("U2", "s3");
  h.commit("U3", "s4");
  h.tree.EndIsolationGroup(id, true);
  h.commit("V1", "s5");
  ASSERT_EQ(h.describe(), "root k0 ci3 base=s0 [Open/1:s0, T1/0:s1, Halvane/0:s4 {F k0 ci2 base=s1 [U1/0:s2, U2/0:s3, "
                          "U3/0:s4]}, V1/0:s5] | active=root");

  const AfterRow& row = GetParam();
  QList<DocumentData::ptr_t> out;
  h.tree.SnapshotsAfter(row.snapshot ? h.snap(row.snapshot).get() : nullptr, out);
  std::vector<std::string> names;
  for (const DocumentData::ptr_t& s : out)
    names.push_back(h.nameOf(s.get()));
  EXPECT_EQ(names, row.after);
}

const AfterRow kAfterRows[] = {
    {"InsideAGroup", "s2", {"s3", "s4", "s5"}},
    {"LastOfAGroupSharedWithItsEntry", "s4", {"s5"}},
    {"BeforeAGroupSkipsItsSteps", "s1", {"s4", "s5"}},
    {"FirstEntry", "s0", {"s1", "s4", "s5"}},
    {"LastEntry", "s5", {}},
    {"NotInTheHistory", "x", {}},
    {"NullSnapshot", nullptr, {}},
};

INSTANTIATE_TEST_SUITE_P(History, SnapshotsAfter, testing::ValuesIn(kAfterRows),
                         [](const testing::TestParamInfo<AfterRow>& i) { return std::string(i.param.name); });

// ---------------------------------------------------------------------------
// Misuse

TEST(IsolationGroupDeathTest, EndingAGroupOffTheActiveChainStops)
{
  EXPECT_DEATH(
      {
        History h;
        h.open({{"s0", ""}});
        h.tree.EndIsolationGroup(7, true);
      },
      "Attempt ending not active isolation group: 7\n");
  EXPECT_DEATH(
      {
        History h;
        h.open({{"s0", ""}});
        h.tree.EndIsolationGroup(0, false);
      },
      "Attempt ending not active isolation group: 0\n");
  EXPECT_DEATH(
      {
        History h;
        h.open({{"s0", ""}});
        const int id = h.group("F", 1);
        h.tree.EndIsolationGroup(id, true);
        h.tree.EndIsolationGroup(id, true);
      },
      "Attempt ending not active isolation group: [0-9]+\n");
  // A group still in the tree, but its parent stepped back before it.
  EXPECT_DEATH(
      {
        History h;
        h.open({{"s0", ""}});
        h.group("F", 1);
        h.commit("T1", "s1");
        const int inner = h.group("G", 1);
        UndoRedoTree::Chain chain;
        h.tree.ActiveChain(chain);
        chain[1]->currentIndex = 0;
        h.tree.EndIsolationGroup(inner, false);
      },
      "Attempt ending not active isolation group: [0-9]+\n");
}

TEST(IsolationGroupDeathTest, CancellingToAPositionThatNoLongerFitsStops)
{
  EXPECT_DEATH(
      {
        History h;
        h.open({{"s0", ""}});
        const int id = h.group("F", 1);
        h.tree.FindNode(id)->savedParentIndex = 5;
        h.tree.EndIsolationGroup(id, false);
      },
      "UndoRedoTree::EndIsolationGroup: Invalid position\\( 0\\[5\\] \\)\n");
  EXPECT_DEATH(
      {
        History h;
        h.open({{"s0", ""}});
        const int id = h.group("F", 1);
        h.tree.FindNode(id)->savedParentIndex = -2;
        h.tree.EndIsolationGroup(id, false);
      },
      "UndoRedoTree::EndIsolationGroup: Invalid position\\( 0\\[-2\\] \\)\n");
}

} // namespace

}  // namespace file_UndoRedoGroupTest
