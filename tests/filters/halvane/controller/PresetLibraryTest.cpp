#include "PresetTestSupport.h"

#include "filters/halvane/presets/NewPresetUI.h"

#include <QDir>
#include <QFileInfo>
#include <QMap>
#include <QStandardPaths>

#include <sys/stat.h>

#include <memory>

namespace file_PresetLibraryTest {

using namespace HalvaneTest;
using Orbel::Document::Filters::Halvane;
using Orbel::Document::Filters::NewPresetUI;
using Orbel::Document::Filters::PresetItemDataRole;
using Orbel::Document::Filters::PresetItemKindRole;

namespace {

QStandardItem* topItem(Halvane& filter, int row) { return filter.PresetModel()->item(row); }

QStandardItem* addUserPreset(QStandardItem* parent, const QString& path, const QString& name = QString())
{
  QStandardItem* item = Presets::NewUserPresetItem(path, QPixmap(), name);
  parent->appendRow(item);
  return item;
}

} // namespace

TEST(PresetLibrary, FirstStartListsTheValidFilesOfTheTwelveGroupsOnly)
{
  PresetEnvironment env;
  Prompts prompts;
  const QString good = writePreset(env.group(1) + QStringLiteral("/good.xml"), Qt::green);
  writeBytes(env.group(1) + QStringLiteral("/broken.xml"), "<not a preset");
  QFile original(writePreset(env.user.file(QStringLiteral("v1.xml"))));
  ASSERT_TRUE(original.open(QIODevice::ReadOnly));
  writeBytes(env.group(1) + QStringLiteral("/old.xml"), original.readAll().replace("version=\"2.0\"", "version=\"1.0\""));
  writePreset(env.group(1) + QStringLiteral("/other.txt"));
  // A FIFO with the right name must be passed over, not read (it would block).
  ASSERT_EQ(::mkfifo(QFile::encodeName(env.group(1) + QStringLiteral("/fifo.xml")).constData(), 0600), 0);
  const QString picture = writePreset(env.group(12) + QStringLiteral("/last.xml"), Qt::blue);
  writePreset(env.builtIn.file(QStringLiteral("13_Group.xml")));

  Halvane filter;
  EXPECT_TRUE(prompts.boxes.empty());
  EXPECT_EQ(filter.PresetsFolder(), env.builtIn.path());
  QStandardItemModel* model = filter.PresetModel();
  ASSERT_EQ(model->rowCount(), 12);
  for (int g = 0; g < 12; ++g) {
    QStandardItem* group = topItem(filter, g);
    const QString source = QStringLiteral("%1_Group").arg(g + 1, 2, 10, QLatin1Char('0'));
    EXPECT_EQ(group->text(), source); // no catalogue installed: the source text
    EXPECT_EQ(group->data(PresetItemKindRole).toInt(), 1);
    EXPECT_EQ(group->data(PresetItemDataRole).toString(), QStringLiteral("$ORBEL$") + source + QLatin1Char('$'));
    EXPECT_EQ(group->flags(), Qt::ItemIsSelectable | Qt::ItemIsEnabled | Qt::ItemIsDropEnabled);
    EXPECT_EQ(group->rowCount(), g == 0 || g == 11 ? 1 : 0) << g;
  }
  QStandardItem* first = topItem(filter, 0)->child(0);
  EXPECT_EQ(first->text(), QStringLiteral("good.xml"));
  EXPECT_EQ(first->data(PresetItemDataRole).toString(), good);
  EXPECT_EQ(first->data(PresetItemKindRole).toInt(), 2);
  EXPECT_EQ(first->flags(), Qt::ItemIsSelectable | Qt::ItemIsEnabled);
  EXPECT_FALSE(first->data(Qt::ToolTipRole).isValid());
  const QPixmap shown = first->data(Qt::DecorationRole).value<QPixmap>();
  EXPECT_EQ(shown.size(), QSize(8, 8));
  EXPECT_EQ(shown.toImage().pixelColor(3, 3), QColor(Qt::green));
  EXPECT_EQ(topItem(filter, 11)->child(0)->data(PresetItemDataRole).toString(), picture);
}

// Building the library reads each built-in file's header only; its picture
// is read when first asked for (a row being painted), once, and a picture
// set on the item afterwards replaces it.
TEST(PresetLibrary, ABuiltInPictureIsReadWhenFirstAskedForAndKept)
{
  PresetEnvironment env;
  Prompts prompts;
  const QString path = writePreset(env.group(1) + QStringLiteral("/later.xml"), Qt::green);
  writeBytes(env.group(1) + QStringLiteral("/nopicture.xml"),
             "<?xml version=\"1.0\"?><!DOCTYPE Halvane_Preset><Halvane_Preset version=\"2.0\"/>");
  Halvane filter;
  QStandardItem* group = topItem(filter, 0);
  ASSERT_EQ(group->rowCount(), 2);
  QStandardItem* later = group->child(0)->text() == QLatin1String("later.xml") ? group->child(0) : group->child(1);
  QStandardItem* without = later == group->child(0) ? group->child(1) : group->child(0);
  const auto colourOf = [](const QStandardItem* item) {
    return item->data(Qt::DecorationRole).value<QPixmap>().toImage().pixelColor(1, 1);
  };

  writePreset(path, Qt::blue); // after the build, before the first look
  EXPECT_EQ(colourOf(later), QColor(Qt::blue));
  writePreset(path, Qt::yellow); // read once: later reads keep the picture
  EXPECT_EQ(colourOf(later), QColor(Qt::blue));
  EXPECT_EQ(without->data(Qt::DecorationRole).value<QPixmap>().size(), Presets::BlankPresetPicture().size());
  EXPECT_TRUE(prompts.boxes.empty());

  QPixmap set(4, 4);
  set.fill(Qt::magenta);
  filter.PresetModel()->setData(later->index(), set, Qt::DecorationRole);
  EXPECT_EQ(colourOf(later), QColor(Qt::magenta));
  filter.PresetModel()->setData(without->index(), QVariant(), Qt::DecorationRole);
  EXPECT_FALSE(without->data(Qt::DecorationRole).isValid());
}

TEST(PresetLibrary, AMissingFolderIsReportedAndLeavesTwelveEmptyGroups)
{
  PresetEnvironment env;
  Prompts prompts;
  const QString missing = env.builtIn.file(QStringLiteral("gone"));
  Presets::SetPresetsFolderForTests(missing);
  Halvane filter;
  ASSERT_EQ(prompts.boxes.size(), 1u);
  EXPECT_EQ(prompts.boxes[0].icon, QMessageBox::Critical);
  EXPECT_EQ(prompts.boxes[0].title, QStringLiteral("Halvane: Warning"));
  EXPECT_EQ(prompts.boxes[0].text, QStringLiteral("Error: presets folder %1 not found").arg(missing));
  ASSERT_EQ(filter.PresetModel()->rowCount(), 12);
  for (int g = 0; g < 12; ++g)
    EXPECT_EQ(topItem(filter, g)->rowCount(), 0);
}

TEST(PresetLibrary, TheUsersItemsComeBackAfterSaveAndReload)
{
  PresetEnvironment env;
  Prompts prompts;
  writePreset(env.group(2) + QStringLiteral("/builtin.xml"));
  const QString a = writePreset(env.user.file(QStringLiteral("a.xml")), Qt::yellow);
  const QString b = writePreset(env.user.file(QStringLiteral("b.xml")));
  const QString gone = env.user.file(QStringLiteral("gone.xml"));

  QStringList before;
  {
    Halvane filter;
    QStandardItem* top = filter.PresetModel()->invisibleRootItem();
    QStandardItem* mine = Presets::NewUserGroupItem(QStringLiteral("Mine"), QIcon());
    top->appendRow(mine);
    addUserPreset(mine, a);
    addUserPreset(mine, QString(), QStringLiteral("no file"));
    // A user group named like a built-in one stays the user's.
    QStandardItem* namesake = Presets::NewUserGroupItem(QStringLiteral("02_Group"), QIcon());
    top->appendRow(namesake);
    addUserPreset(namesake, gone);
    addUserPreset(topItem(filter, 1), b);
    top->appendRow(Presets::NewUserPresetItem(a, QPixmap()));
    before = treeText(filter.PresetModel());
  }
  Halvane again;
  EXPECT_EQ(treeText(again.PresetModel()), before);
  // Pictures: the file's own, or blank for a preset without file and a file that is gone.
  QStandardItem* mine = topItem(again, 12);
  EXPECT_EQ(mine->child(0)->data(Qt::DecorationRole).value<QPixmap>().toImage().pixelColor(1, 1), QColor(Qt::yellow));
  EXPECT_EQ(mine->child(1)->data(Qt::DecorationRole).value<QPixmap>().size(), Presets::BlankPresetPicture().size());
  EXPECT_EQ(topItem(again, 13)->child(0)->data(Qt::DecorationRole).value<QPixmap>().size(),
            Presets::BlankPresetPicture().size());
  EXPECT_FALSE(topItem(again, 13)->data(PresetItemDataRole).isValid());
  EXPECT_TRUE(prompts.boxes.empty());
}

TEST(PresetLibrary, DamagedAndForeignEntriesOfTheStoreArePassedOverOrReadAsUserGroups)
{
  PresetEnvironment env;
  Prompts prompts;
  Orbel::SettingsGroupRW saved = Presets::PresetSettingsGroup(QStringLiteral("Halvane/Presets"));
  saved.setValue(QStringLiteral("folderCount"), 2);
  saved.setValue(QStringLiteral("presetCount"), 4);
  Orbel::SettingsGroupRW f0(saved, QStringLiteral("folder[0]"));
  f0.setValue(QStringLiteral("folderName"), QStringLiteral("Renamed"));
  f0.setValue(QStringLiteral("folderTag"), QStringLiteral("$ORBEL$05_Group$"));
  f0.setValue(QStringLiteral("presetCount"), 1);
  f0.setValue(QStringLiteral("item[0]"), QStringLiteral("name::inside five"));
  Orbel::SettingsGroupRW f1(saved, QStringLiteral("folder[1]"));
  f1.setValue(QStringLiteral("folderName"), QStringLiteral("Foreign"));
  f1.setValue(QStringLiteral("folderTag"), QStringLiteral("$ORBEL$99_Group$"));
  saved.setValue(QStringLiteral("item[0]"), QStringLiteral("file::/a::b.xml"));
  saved.setValue(QStringLiteral("item[1]"), QStringLiteral("no separator"));
  saved.setValue(QStringLiteral("item[2]"), QStringLiteral("File::/not/a/file/kind"));
  // item[3] absent

  Halvane filter;
  const QStringList tree = treeText(filter.PresetModel());
  ASSERT_EQ(filter.PresetModel()->rowCount(), 14);
  EXPECT_EQ(topItem(filter, 4)->text(), QStringLiteral("05_Group"));
  EXPECT_EQ(tree.mid(4, 2), QStringList({QStringLiteral("1 05_Group [$ORBEL$05_Group$] [] fixed"),
                                         QStringLiteral("  2 inside five [] [] user")}));
  EXPECT_EQ(tree.mid(tree.size() - 2),
            QStringList({QStringLiteral("1 Foreign [] [] user"), QStringLiteral("2 /not/a/file/kind [] [] user")}));
}

// A store in memory that counts how often its keys are listed.
class CountingStore final : public Orbel::ISettings
{
public:
  void clear() override { m_values.clear(); }
  void sync() override {}
  int status() const override { return 0; }
  bool isWritable() const override { return true; }
  QString group() const override { return QString(); }
  bool hasKeys() const override { return !m_values.isEmpty(); }
  QStringList allKeys() const override
  {
    ++listings;
    return m_values.keys();
  }
  void setValue(const QString& key, const QVariant& value) override { m_values.insert(key, value); }
  QVariant value(const QString& key, const QVariant& defaultValue) const override
  {
    return m_values.value(key, defaultValue);
  }
  void remove(const QString& key) override { m_values.remove(key); }
  bool contains(const QString& key) const override { return m_values.contains(key); }

  mutable int listings = 0;

private:
  QMap<QString, QVariant> m_values;
};

// Listing the whole store once per visited group made a library of 20,000
// groups take minutes to load: a load lists it once, however deep.
TEST(PresetLibrary, ALoadListsTheStoredKeysOnce)
{
  PresetEnvironment env;
  Prompts prompts;
  CountingStore store;
  Orbel::SettingsGroupRW saved(&store, QStringLiteral("Halvane/Presets"));
  const int kGroups = 300;
  saved.setValue(QStringLiteral("folderCount"), kGroups);
  saved.setValue(QStringLiteral("presetCount"), 0);
  QStringList expected;
  for (int i = 0; i < kGroups; ++i) {
    Orbel::SettingsGroupRW group(saved, QStringLiteral("folder[%1]").arg(i));
    group.setValue(QStringLiteral("folderName"), QStringLiteral("Group %1").arg(i));
    group.setValue(QStringLiteral("folderCount"), 1);
    group.setValue(QStringLiteral("presetCount"), 1);
    group.setValue(QStringLiteral("item[0]"), QStringLiteral("name::preset %1").arg(i));
    Orbel::SettingsGroupRW inner(group, QStringLiteral("folder[0]"));
    inner.setValue(QStringLiteral("folderName"), QStringLiteral("Inner %1").arg(i));
    // A group's groups join the top level, after it.
    expected << QStringLiteral("1 Group %1 [] [] user").arg(i) << QStringLiteral("  2 preset %1 [] [] user").arg(i)
             << QStringLiteral("1 Inner %1 [] [] user").arg(i);
  }

  Halvane filter;
  QStandardItemModel model;
  QStandardItem* top = model.invisibleRootItem();
  store.listings = 0;
  filter.LoadPresetLibraryGroup(saved, top, top, QStringList());
  EXPECT_EQ(store.listings, 1);
  EXPECT_EQ(treeText(&model), expected);
}

// The counts are numbers in a file anyone may damage: only the groups and
// items actually stored are read, and only the library's real contents are
// written back. (A count of 2,000,000,000 grew the worker without end.)
TEST(PresetLibrary, HugeCountsInTheStoreReadAndWriteBackOnlyWhatIsStored)
{
  struct Row
  {
    const char* name;
    int folderCount;
    int presetCount;
  };
  const Row rows[] = {
      {"100,000 groups", 100000, 2},
      {"100,000 items", 1, 100000},
      {"2,000,000,000 of each", 2000000000, 2000000000},
      {"counts below what is stored", 0, 1},
  };
  for (const Row& row : rows) {
    SCOPED_TRACE(row.name);
    PresetEnvironment env;
    Prompts prompts;
    {
      Orbel::SettingsGroupRW saved = Presets::PresetSettingsGroup(QStringLiteral("Halvane/Presets"));
      saved.setValue(QStringLiteral("folderCount"), row.folderCount);
      saved.setValue(QStringLiteral("presetCount"), row.presetCount);
      Orbel::SettingsGroupRW f0(saved, QStringLiteral("folder[0]"));
      f0.setValue(QStringLiteral("folderName"), QStringLiteral("Kept"));
      f0.setValue(QStringLiteral("folderCount"), row.folderCount);
      f0.setValue(QStringLiteral("presetCount"), row.presetCount);
      f0.setValue(QStringLiteral("item[0]"), QStringLiteral("name::inner"));
      saved.setValue(QStringLiteral("item[0]"), QStringLiteral("name::first"));
      saved.setValue(QStringLiteral("item[1]"), QStringLiteral("name::second"));
      // Not a key the library writes: passed over like a missing index.
      saved.setValue(QStringLiteral("item[01]"), QStringLiteral("name::padded"));
    }
    QStringList expected;
    if (row.folderCount > 0)
      expected << QStringLiteral("1 Kept [] [] user") << QStringLiteral("  2 inner [] [] user");
    expected << QStringLiteral("2 first [] [] user");
    if (row.presetCount > 1)
      expected << QStringLiteral("2 second [] [] user");
    {
      Halvane filter;
      const QStringList tree = treeText(filter.PresetModel());
      ASSERT_EQ(tree.mid(12), expected);
    }
    const Orbel::SettingsGroupRO saved = Presets::PresetSettingsGroup(QStringLiteral("Halvane/Presets"));
    EXPECT_EQ(saved.valueAs<int>(QStringLiteral("folderCount"), -1), row.folderCount > 0 ? 13 : 12);
    EXPECT_EQ(saved.valueAs<int>(QStringLiteral("presetCount"), -1), row.presetCount > 1 ? 2 : 1);
    EXPECT_LT(saved.allKeys().size(), 80);
  }
}

TEST(PresetLibrary, SavingWritesOnlyGroupsAndTheUsersPresets)
{
  PresetEnvironment env;
  Prompts prompts;
  writePreset(env.group(1) + QStringLiteral("/builtin.xml"));
  {
    Halvane filter;
    addUserPreset(topItem(filter, 0), env.user.file(QStringLiteral("x.xml")));
    filter.PresetModel()->invisibleRootItem()->appendRow(Presets::NewUserPresetItem(QString(), QPixmap(), QStringLiteral("n")));
  }
  const Orbel::SettingsGroupRW saved = Presets::PresetSettingsGroup(QStringLiteral("Halvane/Presets"));
  EXPECT_EQ(saved.valueAs<int>(QStringLiteral("folderCount"), -1), 12);
  EXPECT_EQ(saved.valueAs<int>(QStringLiteral("presetCount"), -1), 1);
  EXPECT_EQ(saved.valueAs<QString>(QStringLiteral("item[0]"), QString()), QStringLiteral("name::n"));
  const Orbel::SettingsGroupRO g0(saved, QStringLiteral("folder[0]"));
  EXPECT_EQ(g0.valueAs<QString>(QStringLiteral("folderTag"), QString()), QStringLiteral("$ORBEL$01_Group$"));
  EXPECT_EQ(g0.valueAs<int>(QStringLiteral("presetCount"), -1), 1);
  EXPECT_EQ(g0.valueAs<QString>(QStringLiteral("item[0]"), QString()),
            QStringLiteral("file::") + env.user.file(QStringLiteral("x.xml")));
}

TEST(PresetLibrary, DeletingAGroupRemovesTheFilesOfItsPresetsOnlyWhenConfirmed)
{
  PresetEnvironment env;
  Prompts prompts;
  const QString a = writePreset(env.user.file(QStringLiteral("a.xml")));
  const QString b = writePreset(env.user.file(QStringLiteral("b.xml")));
  const QString bystander = writePreset(env.user.file(QStringLiteral("c.xml")));
  Halvane filter;
  QStandardItem* group = Presets::NewUserGroupItem(QStringLiteral("G"), QIcon());
  filter.PresetModel()->appendRow(group);
  addUserPreset(group, a);
  addUserPreset(group, b);
  addUserPreset(group, QString(), QStringLiteral("fileless"));

  prompts.answers = {QMessageBox::Cancel};
  EXPECT_FALSE(filter.DeletePresetItem(group->index()));
  EXPECT_TRUE(QFile::exists(a) && QFile::exists(b));
  ASSERT_EQ(prompts.boxes.size(), 1u);
  EXPECT_EQ(prompts.boxes[0].text, QStringLiteral("The group and its contents will be removed, you are assured?"));
  EXPECT_EQ(prompts.boxes[0].title, QStringLiteral("Warning"));

  EXPECT_TRUE(filter.DeletePresetItem(group->index()));
  EXPECT_FALSE(QFile::exists(a));
  EXPECT_FALSE(QFile::exists(b));
  EXPECT_TRUE(QFile::exists(bystander));
  EXPECT_EQ(group->rowCount(), 3); // the caller removes the row
  EXPECT_FALSE(filter.DeletePresetItem(QModelIndex()));
}

TEST(PresetLibrary, DeletingAPresetWhoseFileStaysLetsTheUserDecide)
{
  PresetEnvironment env;
  Prompts prompts;
  Halvane filter;
  // A folder in the file's place cannot be removed as a file.
  const QString stuck = env.user.file(QStringLiteral("stuck.xml"));
  QDir().mkpath(stuck + QStringLiteral("/inner"));
  QStandardItem* item = Presets::NewUserPresetItem(stuck, QPixmap());
  filter.PresetModel()->appendRow(item);

  struct Row {
    const char* name;
    std::deque<int> answers;
    bool result;
  };
  const Row rows[] = {
      {"declined", {QMessageBox::Cancel}, false},
      {"kept by No", {QMessageBox::Ok, QMessageBox::No}, false},
      {"dropped by Yes", {QMessageBox::Ok, QMessageBox::Yes}, true},
  };
  for (const Row& row : rows) {
    prompts.boxes.clear();
    prompts.answers = row.answers;
    EXPECT_EQ(filter.DeletePresetItem(item->index()), row.result) << row.name;
    EXPECT_EQ(prompts.boxes.size(), row.answers.size()) << row.name;
    EXPECT_TRUE(QFileInfo(stuck).isDir()) << row.name;
  }
  EXPECT_EQ(prompts.boxes.back().text, QStringLiteral("Cannot remove a file, remove a preset from the list?"));

  const QString plain = writePreset(env.user.file(QStringLiteral("plain.xml")));
  QStandardItem* other = Presets::NewUserPresetItem(plain, QPixmap());
  filter.PresetModel()->appendRow(other);
  prompts.boxes.clear();
  prompts.answers = {QMessageBox::Ok};
  EXPECT_TRUE(filter.DeletePresetItem(other->index()));
  EXPECT_FALSE(QFile::exists(plain));
  ASSERT_EQ(prompts.boxes.size(), 1u);
  EXPECT_EQ(prompts.boxes[0].text, QStringLiteral("The preset will be removed, you are assured?"));
}

TEST(PresetLibrary, TheSaveDialogProposesThePresetsOwnPathOrTheLastFolder)
{
  PresetEnvironment env;
  Prompts prompts;
  Halvane filter;
  QStandardItemModel* model = filter.PresetModel();
  const QString own = env.user.file(QStringLiteral("own.xml"));
  QStandardItem* preset = addUserPreset(topItem(filter, 3), own);

  QString proposed;
  int proposedGroup = -1;
  QString answer;
  int answerGroup = 0;
  prompts.dialog = [&](QDialog* d) {
    auto* dialog = static_cast<NewPresetUI*>(d);
    proposed = dialog->filePath;
    proposedGroup = dialog->groupIndex;
    EXPECT_EQ(dialog->groups.size(), 12);
    dialog->filePath = answer;
    dialog->groupIndex = answerGroup;
    return answer.isEmpty() ? int(QDialog::Rejected) : int(QDialog::Accepted);
  };

  QString path;
  QModelIndex group;
  EXPECT_FALSE(filter.RunSavePresetDialog(nullptr, model, path, group, preset->index()));
  EXPECT_EQ(proposed, own);
  EXPECT_EQ(proposedGroup, 3);

  // Without a last save: the documents folder, or home where there is none
  // (a proposal in a missing folder could not be saved).
  const QString documents = QStandardPaths::writableLocation(QStandardPaths::DocumentsLocation);
  ASSERT_TRUE(documents.startsWith(QStringLiteral(HALVANE_TEST_HOME_ROOT) + QLatin1Char('/'))) << "the test's own home";
  QDir(documents).removeRecursively();
  EXPECT_FALSE(filter.RunSavePresetDialog(nullptr, model, path, group, topItem(filter, 5)->index()));
  EXPECT_EQ(proposed, QDir::homePath() + QStringLiteral("/noname.xml"));
  EXPECT_EQ(proposedGroup, 5);
  ASSERT_TRUE(QDir().mkpath(documents));
  EXPECT_FALSE(filter.RunSavePresetDialog(nullptr, model, path, group, topItem(filter, 5)->index()));
  EXPECT_EQ(proposed, documents + QStringLiteral("/noname.xml"));

  answer = env.user.path() + QStringLiteral("\\sub\\chosen.xml");
  answerGroup = 7;
  ASSERT_TRUE(filter.RunSavePresetDialog(nullptr, model, path, group, QModelIndex()));
  EXPECT_EQ(path, env.user.path() + QStringLiteral("/sub/chosen.xml"));
  EXPECT_EQ(group, topItem(filter, 7)->index());
  EXPECT_EQ(proposedGroup, 0);

  answer.clear();
  EXPECT_FALSE(filter.RunSavePresetDialog(nullptr, model, path, group, topItem(filter, 5)->index()));
  EXPECT_EQ(proposed, path) << "the current path";
  path.clear();
  EXPECT_FALSE(filter.RunSavePresetDialog(nullptr, model, path, group, topItem(filter, 5)->index()));
  EXPECT_EQ(proposed, env.user.path() + QStringLiteral("/sub/noname.xml")) << "the last save's folder";
}

}  // namespace file_PresetLibraryTest
