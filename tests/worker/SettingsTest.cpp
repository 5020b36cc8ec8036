#include "worker/Settings.h"
#include "worker/SettingsGroup.h"
#include "worker/SettingsMap.h"

#include "support/TestSupport.h"
#include "worker/ProductInfo.h"

#include <gtest/gtest.h>

#include <QFile>
#include <QSettings>
#include <QSize>

#include <cstdlib>
#include <memory>

namespace file_SettingsTest {

using namespace Orbel;
using HalvaneTest::ScratchDir;

namespace {

// A store as the views see it, and a way to simulate a restart of the process.
class Store
{
public:
  virtual ~Store() = default;
  virtual ISettings* settings() = 0;
  // Writes everything out and reads it back as a new process would.
  virtual void reopen() = 0;
};

// The user's store: QSettings in the native format, an INI file here.
class QtStore : public Store
{
public:
  QtStore() { open(); }
  ISettings* settings() override { return m_view.get(); }
  void reopen() override
  {
    m_view.reset();
    m_qt->sync();
    m_qt.reset();
    open();
  }
  QSettings* qt() { return m_qt.get(); }

private:
  void open()
  {
    m_qt = std::make_unique<QSettings>(m_dir.file("settings.conf"), QSettings::NativeFormat);
    m_view = std::make_unique<TSettings<QSettings>>(m_qt.get());
  }
  ScratchDir m_dir;
  std::unique_ptr<QSettings> m_qt;
  std::unique_ptr<TSettings<QSettings>> m_view;
};

class MapStore : public Store
{
public:
  ISettings* settings() override { return &m_map; }
  void reopen() override {}

private:
  SettingsMap m_map;
};

enum class StoreKind { Qt, Map };

QStringList sorted(QStringList list)
{
  list.sort();
  return list;
}

} // namespace

class SettingsViews : public ::testing::TestWithParam<StoreKind>
{
protected:
  void SetUp() override
  {
    if (GetParam() == StoreKind::Qt)
      m_store = std::make_unique<QtStore>();
    else
      m_store = std::make_unique<MapStore>();
  }
  ISettings* store() { return m_store->settings(); }
  void reopen() { m_store->reopen(); }

  std::unique_ptr<Store> m_store;
};

INSTANTIATE_TEST_SUITE_P(BothStores, SettingsViews, ::testing::Values(StoreKind::Qt, StoreKind::Map),
                         [](const ::testing::TestParamInfo<StoreKind>& info) {
                           return info.param == StoreKind::Qt ? "QSettings" : "SettingsMap";
                         });

TEST_P(SettingsViews, PathsAndKeysLoseTheirOuterSlashes)
{
  SettingsGroupRW group(store(), "/a/b/");
  EXPECT_EQ(group.path(), "a/b");
  EXPECT_EQ(group.prefix(), "a/b/");
  group.setValue("/c/", 7);
  reopen();
  EXPECT_EQ(store()->allKeys(), QStringList{"a/b/c"});
  SettingsGroupRO view(store(), "a//b");
  EXPECT_EQ(view.path(), "a//b") << "only the outer slashes go";
  const SettingsGroupRO reader(store(), "///a/b");
  EXPECT_EQ(reader.valueAs<int>("/c/", 0), 7);
  EXPECT_TRUE(reader.contains("c"));
  EXPECT_FALSE(reader.contains("d"));
}

TEST_P(SettingsViews, AnEmptyPathSeesTheStoreUnchanged)
{
  SettingsGroupRW root(store(), "");
  EXPECT_EQ(root.prefix(), "");
  root.setValue("x/y", 1);
  root.setValue("z", 2);
  reopen();
  const SettingsGroupRO view(store(), "/");
  EXPECT_EQ(view.prefix(), "");
  EXPECT_EQ(sorted(view.allKeys()), sorted(store()->allKeys()));
  EXPECT_EQ(sorted(view.allKeys()), (QStringList{"x/y", "z"}));
}

TEST_P(SettingsViews, ChildKeysAndGroups)
{
  SettingsGroupRW root(store(), "");
  for (const char* key : {"g/a/x", "g/a/y", "g/b", "g/c/z", "other/k"})
    root.setValue(key, 1);
  reopen();
  const SettingsGroupRO g(store(), "g");
  EXPECT_EQ(g.childGroups(), (QStringList{"a", "c"}));
  EXPECT_EQ(g.childKeys(), QStringList{"b"});
  EXPECT_EQ(sorted(g.allKeys()), (QStringList{"a/x", "a/y", "b", "c/z"}));
  const SettingsGroupRO a(g, "a");
  EXPECT_EQ(a.path(), "g/a");
  EXPECT_EQ(a.childKeys(), (QStringList{"x", "y"}));
  EXPECT_TRUE(a.childGroups().isEmpty());
}

TEST_P(SettingsViews, AllKeysIgnoreLetterCaseOfTheGroup)
{
  SettingsGroupRW root(store(), "");
  root.setValue("a/x", 1);
  root.setValue("A/y", 2);
  root.setValue("ab/z", 3);
  reopen();
  EXPECT_EQ(sorted(SettingsGroupRO(store(), "A").allKeys()), (QStringList{"x", "y"}));
}

TEST_P(SettingsViews, ArrayCountWrittenAtTheEndIsTheHighestEntryPlusOne)
{
  SettingsGroupRW root(store(), "WorkSpace");
  root.setValue("Docks/size", 9);
  {
    SettingsArrayRW docks(root, "Docks");
    EXPECT_FALSE(store()->contains("WorkSpace/Docks/size")) << "the old count goes at once";
    docks.setArrayIndex(4);
    docks.setValue("Name", "fifth");
    docks.setArrayIndex(1);
    docks.setValue("Name", "second");
  }
  reopen();
  EXPECT_EQ(SettingsGroupRO(store(), "").valueAs<int>("WorkSpace/Docks/size", -1), 5);
  const SettingsArrayRO docks(SettingsGroupRO(store(), "WorkSpace"), "Docks");
  EXPECT_EQ(docks.size(), 5);
  EXPECT_EQ(sorted(store()->allKeys()), (QStringList{"WorkSpace/Docks/2/Name", "WorkSpace/Docks/5/Name",
                                                     "WorkSpace/Docks/size"}));
}

TEST_P(SettingsViews, ArrayWithAGivenCountWritesItOnce)
{
  SettingsGroupRW root(store(), "");
  {
    SettingsArrayRW list(root, "List", 3);
    EXPECT_EQ(SettingsGroupRO(store(), "").valueAs<int>("List/size", -1), 3);
    list.setArrayIndex(6);
    list.setValue("k", 1);
  }
  reopen();
  EXPECT_EQ(SettingsArrayRO(SettingsGroupRO(store(), ""), "List").size(), 3) << "not rewritten at the end";
  EXPECT_EQ(SettingsArrayRO(SettingsGroupRO(store(), ""), "Missing").size(), 0);
  {
    SettingsArrayRW empty(SettingsGroupRW(store(), ""), "Empty");
  }
  EXPECT_EQ(SettingsArrayRO(SettingsGroupRO(store(), ""), "Empty").size(), 0);
  EXPECT_TRUE(store()->contains("Empty/size")) << "an empty array still records its count";
}

// A damaged count bounds nothing: loops go as far as the entries stored.
TEST_P(SettingsViews, StoredSizeEndsAtTheHighestStoredEntry)
{
  SettingsGroupRW root(store(), "");
  root.setValue("Huge/size", 2000000000);
  root.setValue("Huge/1/k", 1);
  root.setValue("Huge/2/k", 1);
  root.setValue("Small/size", 1);
  root.setValue("Small/1/k", 1);
  root.setValue("Small/5/k", 1);
  root.setValue("Negative/size", -4);
  root.setValue("Negative/1/k", 1);
  reopen();
  const SettingsGroupRO ro(store(), "");
  EXPECT_EQ(SettingsArrayRO(ro, "Huge").storedSize(), 2);
  EXPECT_EQ(SettingsArrayRO(ro, "Small").storedSize(), 1) << "an entry past the count is not one";
  EXPECT_EQ(SettingsArrayRO(ro, "Negative").storedSize(), 0);
  EXPECT_EQ(SettingsArrayRO(ro, "Missing").storedSize(), 0);
  EXPECT_EQ(SettingsArrayRO(ro, "Huge").size(), 2000000000) << "the count itself reads as stored";
}

TEST_P(SettingsViews, NestedGroupsAndArraysRoundTrip)
{
  {
    SettingsGroupRW workspace(store(), "WorkSpace");
    SettingsArrayRW docks(workspace, "Docks");
    for (int i = 0; i < 3; ++i) {
      docks.setArrayIndex(i);
      docks.setValue("Name", QString("dock %1").arg(i));
      SettingsGroupRW geometry(docks, "Geometry");
      geometry.setValue("w", 100 + i);
      geometry.setValue("visible", i != 1);
      SettingsArrayRW tabs(docks, "/Tabs/");
      for (int t = 0; t <= i; ++t) {
        tabs.setArrayIndex(t);
        tabs.setValue("Title", QString("tab %1.%2").arg(i).arg(t));
      }
    }
  }
  reopen();
  for (const char* key : {"WorkSpace/Docks/size", "WorkSpace/Docks/3/Name", "WorkSpace/Docks/1/Geometry/w",
                          "WorkSpace/Docks/3/Tabs/size", "WorkSpace/Docks/3/Tabs/3/Title"})
    EXPECT_TRUE(store()->contains(key)) << key;
  EXPECT_EQ(store()->allKeys().size(), 1 + 3 * 4 + (1 + 2 + 3));

  const SettingsGroupRO workspace(store(), "WorkSpace");
  SettingsArrayRO docks(workspace, "Docks");
  ASSERT_EQ(docks.size(), 3);
  for (int i = 0; i < docks.size(); ++i) {
    docks.setArrayIndex(i);
    EXPECT_EQ(docks.valueAs<QString>("Name", ""), QString("dock %1").arg(i));
    EXPECT_EQ(docks.childGroups(), (QStringList{"Geometry", "Tabs"}));
    const SettingsGroupRO geometry(docks, "Geometry");
    EXPECT_EQ(geometry.path(), QString("WorkSpace/Docks/%1/Geometry").arg(i + 1));
    EXPECT_EQ(geometry.valueAs<int>("w", 0), 100 + i);
    EXPECT_EQ(geometry.valueAs<bool>("visible", i == 1), i != 1);
    SettingsArrayRO tabs(docks, "Tabs");
    ASSERT_EQ(tabs.size(), i + 1);
    for (int t = 0; t < tabs.size(); ++t) {
      tabs.setArrayIndex(t);
      EXPECT_EQ(tabs.value("Title").toString(), QString("tab %1.%2").arg(i).arg(t));
    }
  }
}

TEST_P(SettingsViews, RemoveReachesKeysBelowAndAnEmptyKeyEmptiesTheGroup)
{
  SettingsGroupRW root(store(), "");
  for (const char* key : {"g/a", "g/sub/x", "g/sub/deep/y", "g/subway", "h/k"})
    root.setValue(key, 1);
  SettingsGroupRW g(root, "g");
  g.remove("sub");
  reopen();
  EXPECT_EQ(sorted(store()->allKeys()), (QStringList{"g/a", "g/subway", "h/k"}));
  SettingsGroupRW g2(store(), "g");
  g2.remove("");
  reopen();
  EXPECT_EQ(store()->allKeys(), QStringList{"h/k"});
}

TEST_P(SettingsViews, TypedReadsAfterARestart)
{
  SettingsGroupRW group(store(), "Types");
  group.setValue("int", -42);
  group.setValue("true", true);
  group.setValue("false", false);
  group.setValue("double", 0.1);
  group.setValue("text", "5 apples");
  group.setValue("list1", QStringList{"one"});
  group.setValue("list2", QStringList{"one", "two"});
  group.setValue("size", QSize(3, 4));
  reopen();
  const SettingsGroupRO view(store(), "Types");
  EXPECT_EQ(view.valueAs<int>("int", 0), -42);
  EXPECT_EQ(view.valueAs<bool>("true", false), true);
  EXPECT_EQ(view.valueAs<bool>("false", true), false);
  EXPECT_EQ(view.valueAs<double>("double", 0.0), 0.1) << "exact after the text round trip";
  EXPECT_EQ(view.valueAs<QString>("text", ""), "5 apples");
  EXPECT_EQ(view.valueAs<QStringList>("list1", {}), QStringList{"one"});
  EXPECT_EQ(view.valueAs<QStringList>("list2", {}), (QStringList{"one", "two"}));
  EXPECT_EQ(view.valueAs<QSize>("size", QSize()), QSize(3, 4));
  EXPECT_EQ(view.valueAs<int>("text", 9), 9) << "a text that is no number reads as absent";
  EXPECT_EQ(view.valueAs<bool>("text", true), true);
  EXPECT_EQ(view.valueAs<int>("missing", 9), 9);
  EXPECT_EQ(view.value("missing", "dflt").toString(), "dflt");
}

TEST_P(SettingsViews, OnlyReadWriteViewsAreWritable)
{
  const SettingsGroupRW rw(store(), "a");
  const SettingsGroupRO ro(store(), "a");
  EXPECT_TRUE(rw.isWritable());
  EXPECT_FALSE(ro.isWritable());
  EXPECT_FALSE(SettingsArrayRO(ro, "b").isWritable());
  const SettingsGroupRO& asBase = rw;
  EXPECT_TRUE(asBase.isWritable());
}

TEST(SettingsKeys, TrimSlashesAndWithTrailingSlash)
{
  struct Row { const char* text; const char* trimmed; const char* slashed; };
  const Row rows[] = {
      {"", "", ""},       {"/", "", ""},          {"///", "", ""},
      {"a", "a", "a/"},   {"/a/b/", "a/b", "a/b/"}, {"//a//b//", "a//b", "a//b/"},
  };
  for (const Row& row : rows) {
    EXPECT_EQ(trimSlashes(row.text), row.trimmed) << row.text;
    EXPECT_EQ(withTrailingSlash(row.text), row.slashed) << row.text;
  }
}

TEST(SettingsKeys, TypedConversionOfStoredValues)
{
  EXPECT_EQ(settingsValueAs<int>(QString(" 12 "), 0), 12);
  EXPECT_EQ(settingsValueAs<int>(QString("1.5"), 3), 3);
  EXPECT_EQ(settingsValueAs<int>(QVariant(), 3), 3);
  EXPECT_EQ(settingsValueAs<double>(QString("2.5e-3"), 0.0), 0.0025);
  EXPECT_EQ(settingsValueAs<double>(QString("x"), 1.0), 1.0);
  struct BoolRow { QVariant stored; bool expected; };
  const BoolRow bools[] = {
      {QString("true"), true},  {QString("TRUE"), true},   {QString("1"), true},   {QString("false"), false},
      {QString("False"), false}, {QString("0"), false},     {QVariant(2), true},    {QVariant(0), false},
  };
  for (const BoolRow& row : bools) {
    EXPECT_EQ(settingsValueAs<bool>(row.stored, !row.expected), row.expected) << row.stored.toString().toStdString();
  }
  for (const char* text : {"yes", "", "2"}) {
    EXPECT_EQ(settingsValueAs<bool>(QString(text), true), true) << text;
    EXPECT_EQ(settingsValueAs<bool>(QString(text), false), false) << text;
  }
}

TEST(SettingsMap, KeysSortByCodeUnitsAndValuesHaveDefaults)
{
  SettingsMap map;
  EXPECT_FALSE(map.hasKeys());
  EXPECT_EQ(map.status(), 0);
  EXPECT_TRUE(map.isWritable());
  EXPECT_EQ(map.group(), "");
  map.setValue(QString::fromUtf8("\xc3\xa9"), 1);
  map.setValue("b", 2);
  map.setValue("B", 3);
  map.setValue("b", 4);
  EXPECT_TRUE(map.hasKeys());
  EXPECT_EQ(map.allKeys(), (QStringList{"B", "b", QString::fromUtf8("\xc3\xa9")}));
  EXPECT_EQ(map.value("b", 0).toInt(), 4);
  EXPECT_EQ(map.value("c", 9).toInt(), 9);
  map.sync();
  map.clear();
  EXPECT_FALSE(map.hasKeys());
}

TEST(SettingsMap, ContainsAndRemoveByBeginning)
{
  SettingsMap map;
  for (const char* key : {"ab", "ab/c", "abc", "x/y/z"})
    map.setValue(key, 1);
  struct Row { const char* key; bool contained; };
  const Row rows[] = {
      {"ab", true},  {"a", false},   {"ab/", true}, {"abc", true}, {"ab/c", true}, {"x", true},
      {"x/", true},  {"x/y", true},  {"x/y/", true}, {"x/y/z/", false}, {"y", false}, {"", false},
  };
  for (const Row& row : rows)
    EXPECT_EQ(map.contains(row.key), row.contained) << row.key;

  map.remove("ab");
  EXPECT_EQ(map.allKeys(), (QStringList{"abc", "x/y/z"})) << "a sibling that shares the beginning stays";
  map.remove("x/");
  EXPECT_EQ(map.allKeys(), QStringList{"abc"});
  map.setValue("k", 1);
  map.remove("");
  EXPECT_FALSE(map.hasKeys());
}

TEST(TSettingsOverQSettings, ForwardsToTheQtObject)
{
  ScratchDir dir;
  QSettings qt(dir.file("s.conf"), QSettings::NativeFormat);
  TSettings<QSettings> store(&qt);
  EXPECT_FALSE(store.hasKeys());
  EXPECT_TRUE(store.isWritable());
  EXPECT_EQ(store.status(), 0);
  store.setValue("g/k", 1);
  EXPECT_TRUE(store.hasKeys());
  EXPECT_TRUE(store.contains("g/k"));
  EXPECT_FALSE(store.contains("g")) << "Qt's own rule: a group is no key";
  qt.beginGroup("g");
  EXPECT_EQ(store.group(), "g");
  EXPECT_EQ(store.allKeys(), QStringList{"k"});
  qt.endGroup();
  store.sync();
  EXPECT_EQ(HalvaneTest::readFile(dir.file("s.conf")), "[g]\nk=1\n");
  store.remove("g");
  EXPECT_FALSE(store.hasKeys());
  store.setValue("a", 1);
  store.clear();
  EXPECT_FALSE(store.hasKeys());
}

TEST(TSettingsOverQSettings, TheUserStoreLivesInTheScratchConfigFolder)
{
  const QSettings user(QSettings::NativeFormat, QSettings::UserScope, makerName(), productName());
  EXPECT_EQ(user.fileName(), QFile::decodeName(std::getenv("XDG_CONFIG_HOME")) + "/ORBEL/Halvane.conf");
}

}  // namespace file_SettingsTest
