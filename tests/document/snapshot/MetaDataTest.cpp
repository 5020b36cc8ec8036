// The metadata tree: path normalization, lookups, creation and removal of
// sections, values, bad paths and copy-on-write sharing between snapshots.

#include "document/core/DocumentTestSupport.h"

#include "document/snapshot/MetaData.h"

#include <gtest/gtest.h>

#include <QByteArray>
#include <QVariant>

#include <atomic>
#include <cstring>
#include <string>
#include <thread>
#include <vector>

namespace file_MetaDataTest {

using namespace Orbel;
using namespace Orbel::Document;
using DocumentTest::LogCapture;

namespace {

std::vector<QByteArray> names(const MetaDataSection& section)
{
  std::vector<QByteArray> out;
  for (const MetaDataSection::Slot& s : section.Subsections())
    out.push_back(s->Name());
  return out;
}

std::vector<QByteArray> valueNames(const MetaDataSection& section)
{
  std::vector<QByteArray> out;
  for (const MetaDataSection::Entry& e : section.Values())
    out.push_back(e.name);
  return out;
}

// ---------------------------------------------------------------------------
// Normalization

struct NormalizeCase
{
  const char* label;
  std::string path; // "<null>" for a null pointer
  int length;
  std::string normalized;
};

std::ostream& operator<<(std::ostream& os, const NormalizeCase& c)
{
  return os << c.label;
}

class NormalizeMetaPath : public testing::TestWithParam<NormalizeCase>
{
};

TEST_P(NormalizeMetaPath, TrimsBlanksAndSlashesAtBothEndsOnly)
{
  const NormalizeCase& c = GetParam();
  char buffer[kMetaPathBufferSize];
  std::memset(buffer, 'x', sizeof buffer);
  const int length = normalizeMetaPath(c.path == "<null>" ? nullptr : c.path.c_str(), buffer);
  EXPECT_EQ(length, c.length);
  EXPECT_EQ(std::string(buffer), c.normalized);
}

const NormalizeCase kNormalizeCases[] = {
    {"null", "<null>", 0, ""},
    {"empty", "", 0, ""},
    {"slash", "/", 0, ""},
    {"every_blank_and_slash", " \t\n\v\f\r/ //", 0, ""},
    {"two_blanks_std_slash_blank", "  /STD/ ", 3, "STD"},
    {"inner_double_slash_stays", "/A//B/", 4, "A//B"},
    {"inner_blank_stays", "/A /B", 4, "A /B"},
    {"no_leading_slash", "A/B", 3, "A/B"},
    {"bytes_above_ascii_are_not_blanks", "\xa0X\x85", 3, "\xa0X\x85"},
    {"longest_that_fits", "/" + std::string(4095, 'a') + "/ ", 4095, std::string(4095, 'a')},
    {"one_byte_too_long", std::string(4096, 'a'), -1, ""},
    {"long_only_before_trimming", std::string(3000, ' ') + "A" + std::string(3000, '/'), 1, "A"},
};

std::string normalizeLabel(const testing::TestParamInfo<NormalizeCase>& info)
{
  return info.param.label;
}

INSTANTIATE_TEST_SUITE_P(Paths, NormalizeMetaPath, testing::ValuesIn(kNormalizeCases), normalizeLabel);

// ---------------------------------------------------------------------------
// Root paths

class RootPath : public testing::TestWithParam<const char*>
{
};

TEST_P(RootPath, NamesTheRootAndCannotBeRemoved)
{
  MetaData data;
  data.SectionForWrite("/STD")->SetValue("Author", QStringLiteral("Someone"));
  const MetaDataSection::Slot& root = data.Section(nullptr);
  ASSERT_TRUE(root);
  EXPECT_TRUE(root->Path().isEmpty());
  EXPECT_TRUE(root->Name().isEmpty());

  LogCapture log;
  EXPECT_EQ(&data.Section(GetParam()), &root);
  EXPECT_EQ(&data.SectionForWrite(GetParam()), &root);
  EXPECT_FALSE(data.RemoveSection(GetParam()));
  EXPECT_EQ(names(*root), std::vector<QByteArray>{"STD"});
  EXPECT_TRUE(log.messages().isEmpty()) << log.messages().join(QLatin1Char('\n')).toStdString();
}

std::string rootPathLabel(const testing::TestParamInfo<const char*>& info)
{
  static const char* const labels[] = {"null", "empty", "slash", "blank", "slash_blank", "blanks_and_slashes"};
  return labels[info.index];
}

INSTANTIATE_TEST_SUITE_P(Paths, RootPath, testing::Values(nullptr, "", "/", " ", "/ ", "\t//\r\n"), rootPathLabel);

// ---------------------------------------------------------------------------
// Lookups and creation

TEST(MetaData, NewTreeHasAnEmptyRoot)
{
  MetaData data;
  const MetaDataSection::Slot& root = data.Section(nullptr);
  ASSERT_TRUE(root);
  EXPECT_TRUE(root->IsEmpty());
  EXPECT_EQ(root->objectName(), QStringLiteral("MetaDataSection"));
  EXPECT_FALSE(data.Section("/STD"));
}

TEST(MetaData, SectionForWriteCreatesOneSectionFoundInAnyCase)
{
  MetaData data;
  LogCapture log;
  MetaDataSection::Slot& std = data.SectionForWrite("/STD");
  ASSERT_TRUE(std);
  EXPECT_EQ(std->Path(), QByteArray("/STD"));
  EXPECT_EQ(std->Name(), QByteArray("STD"));
  MetaDataSection* const created = std.get();

  EXPECT_EQ(data.SectionForWrite("std").get(), created);
  EXPECT_EQ(data.Section(" /Std/ ").get(), created);
  EXPECT_EQ(created->Name(), QByteArray("STD"));
  EXPECT_EQ(names(*data.Section(nullptr)), std::vector<QByteArray>{"STD"});
  EXPECT_TRUE(log.messages().isEmpty());
}

TEST(MetaData, SectionForWriteCreatesEveryLevelOfAPath)
{
  MetaData data;
  ASSERT_TRUE(data.SectionForWrite("/A/B/D"));
  const MetaDataSection::Slot& a = data.Section("/A");
  const MetaDataSection::Slot& ab = data.Section("A/B");
  const MetaDataSection::Slot& abd = data.Section("a/b/d");
  ASSERT_TRUE(a && ab && abd);
  EXPECT_EQ(a->Path(), QByteArray("/A"));
  EXPECT_EQ(ab->Path(), QByteArray("/A/B"));
  EXPECT_EQ(ab->Name(), QByteArray("B"));
  EXPECT_EQ(abd->Path(), QByteArray("/A/B/D"));
  EXPECT_EQ(names(*a), std::vector<QByteArray>{"B"});
  EXPECT_EQ(names(*ab), std::vector<QByteArray>{"D"});
  EXPECT_TRUE(abd->IsEmpty());
  EXPECT_FALSE(ab->IsEmpty());
  // A component keeps its inner blanks: "A " is not "A".
  EXPECT_FALSE(data.Section("/A /B"));
  EXPECT_FALSE(data.Section("/A/B/D/E"));
}

TEST(MetaData, NewSectionsTakeTheSpellingOfTheirParentsPath)
{
  MetaData data;
  data.SectionForWrite("/STD");
  const MetaDataSection::Slot& sub = data.SectionForWrite("std/Sub");
  ASSERT_TRUE(sub);
  EXPECT_EQ(sub->Path(), QByteArray("/STD/Sub"));
}

TEST(MetaData, CaseFoldingCoversLatin1Letters)
{
  MetaData data;
  MetaDataSection::Slot& section = data.SectionForWrite("/\xc4rger"); // Ärger in Latin-1
  ASSERT_TRUE(section);
  EXPECT_EQ(data.Section("/\xe4RGER").get(), section.get());
  section->SetValue("\xd6l", 1);
  EXPECT_TRUE(section->HasValue("\xf6L"));
}

TEST(MetaData, RemoveSectionOfAMissingSectionIsQuiet)
{
  MetaData data;
  data.SectionForWrite("/A/B");
  LogCapture log;
  EXPECT_FALSE(data.RemoveSection("/A/X"));
  EXPECT_FALSE(data.RemoveSection("/X/B"));
  EXPECT_TRUE(log.messages().isEmpty());
  EXPECT_TRUE(data.Section("/A/B"));
}

TEST(MetaData, RemoveSectionKeepsTheOrderOfItsSiblings)
{
  MetaData data;
  for (const char* path : {"/A/1", "/A/B", "/A/2", "/A/3"})
    data.SectionForWrite(path);
  data.SectionForWrite("/A/B/Inner");
  EXPECT_TRUE(data.RemoveSection("a/b"));
  EXPECT_EQ(names(*data.Section("/A")), (std::vector<QByteArray>{"1", "2", "3"}));
  EXPECT_FALSE(data.Section("/A/B"));
  EXPECT_FALSE(data.Section("/A/B/Inner"));
  EXPECT_FALSE(data.RemoveSection("/A/B"));
  EXPECT_TRUE(data.RemoveSection("/A"));
  EXPECT_TRUE(data.Section(nullptr)->IsEmpty());
}

// ---------------------------------------------------------------------------
// Bad paths

TEST(MetaData, AnEmptyComponentRefusesTheWriteAndKeepsWhatWasCreated)
{
  MetaData data;
  LogCapture log;
  MetaDataSection::Slot& slot = data.SectionForWrite("/A//B");
  EXPECT_EQ(&slot, &MetaDataSection::NullSlot());
  EXPECT_FALSE(slot);
  EXPECT_EQ(log.messages(), (QStringList{QStringLiteral("critical: Invalid section path /B"),
                                          QStringLiteral("critical: Invalid subsection path: /A//B")}));
  EXPECT_TRUE(data.Section("/A"));
  EXPECT_TRUE(data.Section("/A")->IsEmpty());
}

TEST(MetaData, AnEmptyComponentIsLoggedByReadsAndRemovals)
{
  MetaData data;
  data.SectionForWrite("/A/B");
  {
    LogCapture log;
    EXPECT_FALSE(data.Section("/A//B"));
    EXPECT_EQ(log.messages(), QStringList{QStringLiteral("critical: Invalid section path /B")});
  }
  {
    LogCapture log;
    EXPECT_FALSE(data.RemoveSection("A//B/"));
    EXPECT_EQ(log.messages(), QStringList{QStringLiteral("critical: Invalid section path /B")});
    EXPECT_TRUE(data.Section("/A/B"));
  }
}

TEST(MetaData, PathOperationsOfASectionRefuseAnEmptyPath)
{
  MetaDataSection section;
  LogCapture log;
  EXPECT_EQ(&section.FindOrCreatePath(" / "), &MetaDataSection::NullSlot());
  EXPECT_FALSE(section.RemovePath(nullptr));
  EXPECT_EQ(&section.FindSection("/"), &MetaDataSection::NullSlot());
  EXPECT_EQ(log.messages(), (QStringList{QStringLiteral("critical: Invalid subsection path:  / "),
                                          QStringLiteral("critical: Invalid subsection path: ")}));
  EXPECT_TRUE(section.IsEmpty());
}

// The text cut at the buffer's size would read as "STD" once its trailing
// blanks are trimmed: such a path must match nothing.
TEST(MetaData, APathTooLongForTheBufferIsRefusedWhole)
{
  MetaData data;
  data.SectionForWrite("/STD")->SetValue("Author", 1);
  const std::string path = "/STD" + std::string(5000, ' ') + "x";
  const QString expected = QStringLiteral("critical: Invalid subsection path: ") + QString::fromStdString(path);

  LogCapture log;
  EXPECT_FALSE(data.Section(path.c_str()));
  EXPECT_EQ(&data.SectionForWrite(path.c_str()), &MetaDataSection::NullSlot());
  EXPECT_FALSE(data.RemoveSection(path.c_str()));
  EXPECT_EQ(log.messages(), (QStringList{expected, expected, expected}));
  EXPECT_EQ(names(*data.Section(nullptr)), std::vector<QByteArray>{"STD"});
  EXPECT_TRUE(data.Section("/STD")->HasValue("Author"));

  // One long component below an existing section.
  const std::string deep = "/STD/" + std::string(5000, 'a');
  EXPECT_FALSE(data.Section(deep.c_str()));
  EXPECT_FALSE(data.SectionForWrite(deep.c_str()));
  EXPECT_TRUE(data.Section("/STD")->Subsections().empty());
}

TEST(MetaData, FindPathOnAComponentLongerThanAnyNameFindsNothing)
{
  MetaDataSection root;
  root.FindOrCreatePath("/A");
  const std::string path = "A/" + std::string(6000, 'b');
  EXPECT_FALSE(root.FindPath(path.c_str()));
  EXPECT_FALSE(root.FindPath(nullptr));
}

#ifndef QT_NO_DEBUG
TEST(MetaDataDeathTest, ANullSlotThatWasWrittenIntoStopsADebugBuild)
{
  EXPECT_DEATH(
      {
        MetaData data;
        MetaDataSection::Slot& miss = data.SectionForWrite("/A//B");
        miss = new MetaDataSection;
        data.Section("/Missing");
      },
      "null section slot");
}
#endif

// ---------------------------------------------------------------------------
// Values

TEST(MetaDataSection, SetValueReplacesInPlaceAndAppendsNewNames)
{
  MetaDataSection section;
  EXPECT_FALSE(section.SetValue("Author", QStringLiteral("A")));
  EXPECT_FALSE(section.SetValue("Copyright", QStringLiteral("C")));
  EXPECT_FALSE(section.SetValue("XResolution", 72));

  EXPECT_TRUE(section.SetValue("copyRIGHT", QStringLiteral("D")));
  EXPECT_EQ(valueNames(section), (std::vector<QByteArray>{"Author", "Copyright", "XResolution"}));
  EXPECT_EQ(section.Value("COPYRIGHT"), QVariant(QStringLiteral("D")));
  EXPECT_FALSE(section.Values()[1].auxiliary.isValid());

  EXPECT_TRUE(section.HasValue("xresolution"));
  EXPECT_FALSE(section.HasValue("YResolution"));
  EXPECT_FALSE(section.Value("YResolution").isValid());
}

TEST(MetaDataSection, RemoveValueKeepsTheOrderOfTheOthers)
{
  MetaDataSection section;
  for (const char* name : {"a", "b", "c", "d"})
    section.SetValue(name, QByteArray(name));
  EXPECT_TRUE(section.RemoveValue("B"));
  EXPECT_FALSE(section.RemoveValue("b"));
  EXPECT_EQ(valueNames(section), (std::vector<QByteArray>{"a", "c", "d"}));
  EXPECT_EQ(section.Value("d"), QVariant(QByteArray("d")));
  EXPECT_FALSE(section.IsEmpty());
  for (const char* name : {"a", "c", "d"})
    section.RemoveValue(name);
  EXPECT_TRUE(section.IsEmpty());
}

TEST(MetaDataSection, ANullNameIsTheEmptyName)
{
  MetaDataSection section;
  EXPECT_FALSE(section.SetValue(nullptr, 1));
  EXPECT_TRUE(section.SetValue("", 2));
  EXPECT_EQ(section.Values().size(), 1u);
  EXPECT_EQ(section.Value(nullptr), QVariant(2));
}

// ---------------------------------------------------------------------------
// Sharing between snapshots

TEST(MetaData, CloneSharesTheRootAndAWriteCopiesOnlyItsPath)
{
  ptr_t<MetaData> original(new MetaData);
  original->SectionForWrite("/STD")->SetValue("Author", QStringLiteral("Someone"));
  original->SectionForWrite("/ORBEL")->SetValue("Guidelines", QStringLiteral("h:10"));
  original->SectionForWrite("/TMP/TOOL_1");

  ptr_t<MetaData> copy(original->Clone());
  EXPECT_NE(copy->tag(), original->tag());
  EXPECT_EQ(copy->objectName(), QStringLiteral("MetaData"));
  EXPECT_EQ(copy->Section(nullptr).get(), original->Section(nullptr).get());

  copy->SectionForWrite("/ORBEL")->SetValue("Guidelines", QStringLiteral("v:20"));

  EXPECT_NE(copy->Section(nullptr).get(), original->Section(nullptr).get());
  EXPECT_NE(copy->Section("/ORBEL").get(), original->Section("/ORBEL").get());
  EXPECT_EQ(copy->Section("/STD").get(), original->Section("/STD").get());
  EXPECT_EQ(copy->Section("/TMP").get(), original->Section("/TMP").get());
  EXPECT_EQ(original->Section("/STD")->refCount(), 2);
  EXPECT_EQ(copy->Section("/ORBEL")->refCount(), 1);
  EXPECT_EQ(original->Section("/ORBEL")->refCount(), 1);

  EXPECT_EQ(original->Section("/ORBEL")->Value("Guidelines"), QVariant(QStringLiteral("h:10")));
  EXPECT_EQ(copy->Section("/ORBEL")->Value("Guidelines"), QVariant(QStringLiteral("v:20")));
  EXPECT_EQ(names(*original->Section(nullptr)), (std::vector<QByteArray>{"STD", "ORBEL", "TMP"}));
  EXPECT_EQ(names(*copy->Section(nullptr)), (std::vector<QByteArray>{"STD", "ORBEL", "TMP"}));
}

TEST(MetaData, SnapshotsDetachedThroughTheirSlotKeepEachOthersSections)
{
  ptr_t<MetaData> first(new MetaData);
  first->SectionForWrite("/A/B/D")->SetValue("v", 1);
  first->SectionForWrite("/A/C")->SetValue("w", 2);
  const MetaDataSection* const oldA = first->Section("/A").get();
  const MetaDataSection* const oldC = first->Section("/A/C").get();

  ptr_t<MetaData> second = first; // a new snapshot shares the tree
  DetachShared(second);
  ASSERT_NE(second.get(), first.get());
  second->SectionForWrite("/A/B/D")->SetValue("v", 5);
  EXPECT_TRUE(second->RemoveSection("/A/B/D"));

  EXPECT_EQ(first->Section("/A").get(), oldA);
  EXPECT_EQ(first->Section("/A/B/D")->Value("v"), QVariant(1));
  EXPECT_NE(second->Section("/A").get(), oldA);
  EXPECT_EQ(second->Section("/A/C").get(), oldC);
  EXPECT_FALSE(second->Section("/A/B/D"));
  EXPECT_TRUE(second->Section("/A/B"));

  // Removing a shared section from one tree leaves the other's in place.
  EXPECT_TRUE(second->RemoveSection("/A/C"));
  EXPECT_EQ(first->Section("/A/C").get(), oldC);
  EXPECT_EQ(oldC->refCount(), 1);
}

TEST(MetaData, ReadersOfAnOlderSnapshotSeeItUnchangedWhileAWriterWorks)
{
  ptr_t<MetaData> older(new MetaData);
  older->SectionForWrite("/STD")->SetValue("Author", QStringLiteral("Someone"));
  older->SectionForWrite("/ORBEL")->SetValue("Guidelines", 0);

  std::atomic<bool> done{false};
  std::atomic<int> mismatches{0};
  std::thread reader([&] {
    ptr_t<MetaData> mine = older;
    while (!done.load()) {
      if (mine->Section("/ORBEL")->Value("Guidelines") != QVariant(0))
        mismatches.fetch_add(1);
      ptr_t<MetaDataSection> held = mine->Section("/STD");
    }
  });
  for (int i = 1; i <= 200; ++i) {
    ptr_t<MetaData> newer(older->Clone());
    newer->SectionForWrite("/ORBEL")->SetValue("Guidelines", i);
    newer->SectionForWrite("/STD/Sub");
  }
  done = true;
  reader.join();
  EXPECT_EQ(mismatches.load(), 0);
}

} // namespace

}  // namespace file_MetaDataTest
