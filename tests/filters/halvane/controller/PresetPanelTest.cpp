#include "PanelTestSupport.h"
#include "PresetTestSupport.h"

#include "filters/halvane/presets/NewPresetUI.h"
#include "filters/halvane/presets/PresetItems.h"

#include <QCheckBox>
#include <QFileInfo>
#include <QImage>
#include <QItemSelectionModel>
#include <QLabel>
#include <QMenu>
#include <QPushButton>
#include <QToolButton>
#include <QTreeView>

namespace file_PresetPanelTest {

using namespace HalvaneTest;
using Orbel::Document::WorkSpaceFilter;
using Orbel::Document::Filters::NewPresetUI;
using Orbel::Document::Filters::PresetItemDataRole;
using Orbel::Document::Filters::PresetItemKindRole;

namespace {

class PresetPanelHalvane : public PanelHalvane
{
public:
  QItemSelectionModel* selection() const { return presetSelection; }
  QMenu* groupMenu() const { return presetGroupMenu; }
};

class PresetPanel : public testing::Test
{
protected:
  void SetUp() override
  {
    builtIn = writePreset(env.group(1) + QStringLiteral("/builtin.xml"));
    filter = new PresetPanelHalvane;
    hold = WorkSpaceFilter::ptr_t(filter);
    filter->BuildPanels();
    settle();
  }

  QStandardItemModel* model() { return filter->PresetModel(); }
  Ui::HalvaneUIClass& form() { return filter->form(); }
  void setCurrent(QStandardItem* item)
  {
    filter->selection()->setCurrentIndex(item ? item->index() : QModelIndex(), QItemSelectionModel::ClearAndSelect);
  }
  QModelIndex current() const { return filter->selection()->currentIndex(); }
  QStandardItem* addTop(QStandardItem* item)
  {
    model()->appendRow(item);
    return item;
  }
  QStringList boxTexts() const
  {
    QStringList texts;
    for (const Prompts::Box& box : prompts.boxes)
      texts << box.text;
    return texts;
  }

  PresetEnvironment env;
  Prompts prompts;
  QString builtIn;
  PresetPanelHalvane* filter = nullptr;
  WorkSpaceFilter::ptr_t hold;
};

} // namespace

TEST_F(PresetPanel, ApplyingAPresetReplacesTheEffectListAndLabel)
{
  Presets::PresetInfo info;
  info.lightPos = {0.1, 0.2};
  info.focusPos = {0.3, 0.4};
  info.rootScale = {3.0, 3.0};
  info.layerFlatten = 0.5;
  info.layerAngle = 30.0;
  info.globBright = 0.7;
  info.layerOpacity = 0.6;
  info.layerMode = 3;
  for (int n = 0; n < 2; ++n) {
    Presets::LightElement blob;
    blob.kind = 0;
    blob.number = n;
    info.elements << blob;
  }
  const QString path = env.user.file(QStringLiteral("Sun.set.xml"));
  QString error;
  ASSERT_TRUE(Presets::WritePresetFile(path, info, &error));
  QStandardItem* item = addTop(Presets::NewUserPresetItem(path, QPixmap()));
  setCurrent(item);

  form().checkLockPosition->setChecked(true);
  filter->effect().rootScale = {2.0, 1.0};
  const auto lightPos = filter->effect().lightPos;
  form().btnPresetLoad->click();
  const Presets::LightEffect& effect = filter->effect();
  EXPECT_DOUBLE_EQ(effect.rootScale.x, 1.0);
  EXPECT_DOUBLE_EQ(effect.rootScale.y, 2.0);
  EXPECT_DOUBLE_EQ(effect.lightPos.x, lightPos.x);
  EXPECT_DOUBLE_EQ(effect.lightPos.y, lightPos.y);
  EXPECT_DOUBLE_EQ(effect.rootAngle, 30.0);
  EXPECT_DOUBLE_EQ(effect.rootBright, 0.7);
  EXPECT_DOUBLE_EQ(effect.layerOpacity, 0.6);
  EXPECT_EQ(effect.layerMode, 3);
  ASSERT_EQ(effect.elements.size(), 2);
  QListWidget* list = filter->list();
  ASSERT_EQ(list->count(), 2);
  EXPECT_EQ(list->item(1)->text(), list->item(0)->text() + QStringLiteral(" 2"));
  EXPECT_EQ(list->currentRow(), 0);
  Presets::ElementNumbers numbers = filter->Numbers();
  EXPECT_EQ(numbers.TakeNumber(0), 2);
  EXPECT_EQ(form().presetFilename->text(), QStringLiteral("-- / Sun.set"));
  EXPECT_EQ(form().presetFilename->toolTip(), path);
  EXPECT_TRUE(form().btnListClear->isEnabled());

  form().checkLockPosition->setChecked(false);
  form().btnPresetLoad->click();
  EXPECT_DOUBLE_EQ(filter->effect().lightPos.x, 0.1);
  EXPECT_DOUBLE_EQ(filter->effect().rootScale.x, 1.5);
  EXPECT_DOUBLE_EQ(filter->effect().rootScale.y, 3.0);
  EXPECT_TRUE(prompts.boxes.empty());

  // A preset without file and a broken file say so and change nothing.
  writeBytes(path, "<broken");
  for (QStandardItem* bad : {addTop(Presets::NewUserPresetItem(QString(), QPixmap(), QStringLiteral("blank"))), item}) {
    setCurrent(bad);
    filter->effect().rootAngle = 5.0;
    filter->OnBtnPresetLoadClicked();
    EXPECT_DOUBLE_EQ(filter->effect().rootAngle, 5.0);
  }
  ASSERT_EQ(prompts.boxes.size(), 2u);
  EXPECT_EQ(prompts.boxes[0].text, QStringLiteral("It is 'blank' preset"));
  EXPECT_TRUE(prompts.boxes[1].text.endsWith(QLatin1Char('\n'))) << "the reader's own text";
  EXPECT_EQ(form().presetFilename->text(), QStringLiteral("-- / Sun.set"));
}

TEST_F(PresetPanel, SavingWritesTheFileWithItsPictureAndReusesTheItem)
{
  const QString path = env.user.file(QStringLiteral("saved.xml"));
  int dialogs = 0;
  prompts.dialog = [&](QDialog* d) {
    ++dialogs;
    auto* dialog = static_cast<NewPresetUI*>(d);
    dialog->filePath = path;
    dialog->groupIndex = 2;
    return int(QDialog::Accepted);
  };
  setCurrent(nullptr);
  form().btnPresetSave->click();
  EXPECT_EQ(dialogs, 0);

  QStandardItem* group = model()->item(2);
  setCurrent(group);
  form().btnPresetSave->click();
  ASSERT_EQ(dialogs, 1);
  ASSERT_EQ(group->rowCount(), 1);
  QStandardItem* saved = group->child(0);
  EXPECT_EQ(saved->text(), QStringLiteral("saved.xml"));
  EXPECT_TRUE(saved->flags() & Qt::ItemIsEditable);
  EXPECT_EQ(current(), saved->index());
  EXPECT_EQ(saved->data(Qt::DecorationRole).value<QPixmap>().size(), QSize(500, 500));
  Presets::PresetInfo read;
  QString error;
  ASSERT_TRUE(Presets::ReadPresetFile(path, &read, &error)) << error.toStdString();
  EXPECT_EQ(read.elements.size(), filter->effect().elements.size());
  EXPECT_EQ(read.name, QStringLiteral("saved.xml"));

  // Over the same file: the item is found again, not added twice.
  setCurrent(model()->item(5));
  form().btnPresetSave->click();
  EXPECT_EQ(group->rowCount(), 1);
  EXPECT_EQ(current(), saved->index());

  filter->effect().elements.clear();
  form().btnPresetSave->click();
  EXPECT_EQ(dialogs, 2);
  EXPECT_EQ(boxTexts(), QStringList{QStringLiteral("Preset is empty, there is nothing to save.")});
}

// The file is written first: a save that fails says why and leaves no item
// pointing at a file that is not there.
TEST_F(PresetPanel, AFailedSaveAddsNoItem)
{
  const QString path = env.user.file(QStringLiteral("missing/folder/lost.xml"));
  prompts.dialog = [&](QDialog* d) {
    auto* dialog = static_cast<NewPresetUI*>(d);
    dialog->filePath = path;
    dialog->groupIndex = 2;
    return int(QDialog::Accepted);
  };
  QStandardItem* group = model()->item(2);
  setCurrent(group);
  const QStringList before = treeText(model());
  form().btnPresetSave->click();
  EXPECT_EQ(treeText(model()), before);
  EXPECT_EQ(current(), group->index());
  EXPECT_FALSE(QFile::exists(path));
  const QStringList texts = boxTexts();
  ASSERT_EQ(texts.size(), 1);
  EXPECT_TRUE(texts[0].startsWith(QStringLiteral("Cannot write file '%1': ").arg(path))) << qPrintable(texts[0]);
}

// The saved preset's picture stays inside its row: the expanded group's own
// row above it is still drawn as a group row, not covered by the picture.
TEST_F(PresetPanel, AfterASaveTheExpandedGroupStillShowsItsRow)
{
  const QString path = env.user.file(QStringLiteral("shown.xml"));
  prompts.dialog = [&](QDialog* d) {
    auto* dialog = static_cast<NewPresetUI*>(d);
    dialog->filePath = path;
    dialog->groupIndex = 2;
    return int(QDialog::Accepted);
  };
  QTreeView* tree = form().treePresets;
  QWidget* panel = form().grpPresetsMgr;
  QStandardItem* group = model()->item(2);
  tree->expand(group->index());
  panel->resize(300, 700);
  panel->show();
  setCurrent(group);
  form().btnPresetSave->click();
  ASSERT_EQ(group->rowCount(), 1);
  const QRect groupRow = tree->visualRect(group->index());
  const QRect savedRow = tree->visualRect(group->child(0)->index());
  ASSERT_FALSE(groupRow.isEmpty());
  ASSERT_EQ(savedRow.top(), groupRow.bottom() + 1);
  const QImage shot = tree->viewport()->grab().toImage();
  const QColor black(Qt::black);
  int blackInGroupRow = 0;
  for (int x = groupRow.left(); x <= groupRow.right(); ++x)
    blackInGroupRow += shot.pixelColor(x, groupRow.top() + 2) == black;
  EXPECT_EQ(blackInGroupRow, 0) << "the picture covers the group row";
  panel->hide();
}

TEST_F(PresetPanel, ImportReferencesNewFilesOnceInTheCurrentGroup)
{
  const QString a = writePreset(env.user.file(QStringLiteral("a.xml")), Qt::green);
  const QString b = writePreset(env.user.file(QStringLiteral("b.xml")));
  QStringList chosen{a, b};
  QString folder = QStringLiteral("unset");
  prompts.files = [&](const QString&, const QString& start, const QString& filter) {
    folder = start;
    EXPECT_EQ(filter, QStringLiteral("Presets (*.xml)"));
    return chosen;
  };
  QStandardItem* group = model()->item(0);
  setCurrent(group->child(0)); // a built-in preset: its group receives
  form().btnPresetImp->click();
  EXPECT_TRUE(folder.isEmpty());
  ASSERT_EQ(group->rowCount(), 3);
  EXPECT_EQ(group->child(1)->text(), QStringLiteral("a.xml"));
  EXPECT_EQ(group->child(1)->toolTip(), a);
  EXPECT_EQ(group->child(1)->data(Qt::DecorationRole).value<QPixmap>().toImage().pixelColor(0, 0), QColor(Qt::green));
  EXPECT_EQ(group->child(2)->data(PresetItemDataRole).toString(), b);
  EXPECT_EQ(Presets::PresetSettingsGroup(QString()).valueAs<QString>(QStringLiteral("importPresetPath"), QString()), a);

  chosen = QStringList{QString(a).replace(QStringLiteral("a.xml"), QStringLiteral("A.XML")), builtIn};
  setCurrent(nullptr);
  form().btnPresetImp->click();
  EXPECT_EQ(folder, env.user.path());
  EXPECT_EQ(boxTexts(), QStringList{QStringLiteral("All presets already imported")});
  EXPECT_EQ(model()->rowCount(), 12);
  EXPECT_EQ(group->rowCount(), 3);
}

TEST_F(PresetPanel, RenamingAPresetRenamesItsFileInItsOwnFolder)
{
  form().btnPresetGrp->click();
  QStandardItem* made = model()->item(model()->rowCount() - 1);
  EXPECT_EQ(made->text(), QStringLiteral("New group"));
  EXPECT_EQ(made->data(PresetItemKindRole).toInt(), 1);
  EXPECT_TRUE(made->flags() & Qt::ItemIsEditable);
  EXPECT_EQ(current(), made->index());

  QStandardItem* item = addTop(Presets::NewUserPresetItem(writePreset(env.user.file(QStringLiteral("old.xml"))), QPixmap()));
  struct Row {
    const char* name;
    QString typed;
    QString shown;
    bool refused;
  };
  const Row rows[] = {
      {"extension added", QStringLiteral("fresh"), QStringLiteral("fresh.xml"), false},
      {"extension kept in any case", QStringLiteral("Other.XML"), QStringLiteral("Other.XML"), false},
      {"no way out of the folder", QStringLiteral("../escaped"), QStringLiteral("Other.XML"), true},
      {"no way into a subfolder", QStringLiteral("sub/inner"), QStringLiteral("Other.XML"), true},
  };
  for (const Row& row : rows) {
    prompts.boxes.clear();
    item->setText(row.typed);
    const QString expected = env.user.file(row.shown);
    EXPECT_EQ(item->text(), row.shown) << row.name;
    EXPECT_EQ(item->data(PresetItemDataRole).toString(), expected) << row.name;
    EXPECT_EQ(item->toolTip(), expected) << row.name;
    EXPECT_TRUE(QFile::exists(expected)) << row.name;
    EXPECT_EQ(prompts.boxes.size(), row.refused ? 1u : 0u) << row.name;
  }
  EXPECT_EQ(QDir(env.user.path()).entryList(QDir::AllEntries | QDir::NoDotAndDotDot), QStringList{QStringLiteral("Other.XML")});
  EXPECT_FALSE(QFile::exists(env.user.path() + QStringLiteral("/../escaped.xml")));
  EXPECT_EQ(prompts.boxes.back().text, QStringLiteral("Can't rename the file"));

  QStandardItem* missing = addTop(Presets::NewUserPresetItem(env.user.file(QStringLiteral("gone.xml")), QPixmap()));
  prompts.boxes.clear();
  missing->setText(QStringLiteral("still gone"));
  EXPECT_EQ(missing->text(), QStringLiteral("still gone"));
  EXPECT_EQ(missing->data(PresetItemDataRole).toString(), env.user.file(QStringLiteral("gone.xml")));
  EXPECT_TRUE(prompts.boxes.empty());
}

TEST_F(PresetPanel, MoveToListsOtherGroupsAndMovesTheUsersPreset)
{
  QStandardItem* preset = addTop(Presets::NewUserPresetItem(QString(), QPixmap(), QStringLiteral("mine")));
  const auto shownRows = [this]() {
    filter->OnGroupMenu_aboutToShow();
    QList<QVariant> rows;
    for (QAction* action : filter->groupMenu()->actions())
      rows << (action->isEnabled() ? action->data() : QVariant(action->text()));
    return rows;
  };
  setCurrent(preset);
  QList<QVariant> rows = shownRows();
  ASSERT_EQ(rows.size(), 12);
  EXPECT_EQ(rows.front(), QVariant(0));
  EXPECT_TRUE(form().btnPresetDel->isEnabled());

  filter->OnGroupMenu_triggered(filter->groupMenu()->actions().at(4));
  ASSERT_EQ(model()->item(4)->rowCount(), 1);
  QStandardItem* moved = model()->item(4)->child(0);
  EXPECT_EQ(moved->text(), QStringLiteral("mine"));
  EXPECT_EQ(current(), moved->index());
  EXPECT_EQ(model()->rowCount(), 12);
  rows = shownRows();
  EXPECT_EQ(rows.size(), 11);
  EXPECT_FALSE(rows.contains(QVariant(4)));

  setCurrent(model()->item(0)->child(0));
  EXPECT_EQ(shownRows(), QList<QVariant>{QVariant(QStringLiteral(" No allowed group "))});
  EXPECT_TRUE(form().btnPresetLoad->isEnabled());
  EXPECT_FALSE(form().btnPresetDel->isEnabled());
  EXPECT_FALSE(form().btnPresetRen->isEnabled());
  setCurrent(model()->item(1));
  EXPECT_EQ(shownRows().size(), 1);
  EXPECT_FALSE(form().btnPresetLoad->isEnabled());
}

TEST_F(PresetPanel, DeleteRemovesOnlyTheUsersItems)
{
  setCurrent(model()->item(0)->child(0));
  filter->OnBtnPresetDelClicked();
  EXPECT_TRUE(prompts.boxes.empty());
  EXPECT_EQ(model()->item(0)->rowCount(), 1);
  EXPECT_TRUE(QFile::exists(builtIn));

  const QString file = writePreset(env.user.file(QStringLiteral("mine.xml")));
  QStandardItem* group = model()->item(1);
  group->appendRow(Presets::NewUserPresetItem(file, QPixmap()));
  setCurrent(group->child(0));
  form().btnPresetDel->click();
  EXPECT_EQ(group->rowCount(), 0);
  EXPECT_FALSE(QFile::exists(file));
  EXPECT_EQ(boxTexts(), QStringList{QStringLiteral("The preset will be removed, you are assured?")});
}

TEST_F(PresetPanel, AGroupDroppedIntoAGroupGoesBackToTheTopLevel)
{
  QStandardItem* dropped = Presets::NewUserGroupItem(QStringLiteral("dropped"), QIcon());
  dropped->appendRow(Presets::NewUserPresetItem(QString(), QPixmap(), QStringLiteral("inside")));
  model()->item(3)->appendRow(dropped);
  settle();
  EXPECT_EQ(model()->item(3), dropped);
  EXPECT_EQ(model()->item(4)->text(), QStringLiteral("04_Group"));
  EXPECT_EQ(model()->item(4)->rowCount(), 0);
  EXPECT_EQ(dropped->rowCount(), 1);
  EXPECT_EQ(model()->rowCount(), 13);
}

}  // namespace file_PresetPanelTest
