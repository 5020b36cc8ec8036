// The preset library of the filter: the tree built from the built-in
// presets folder and the settings, saved back into the settings, deletion
// of items with their files and the save dialog of a new preset.

#include "filters/halvane/controller/Halvane.h"

#include "filters/halvane/window/HalvaneUIClass.h"
#include "filters/halvane/presets/NewPresetUI.h"
#include "filters/halvane/presets/PresetFile.h"
#include "filters/halvane/presets/PresetItemRoles.h"
#include "filters/halvane/presets/PresetItems.h"
#include "filters/halvane/presets/PresetServices.h"
#include "worker/ProductInfo.h"
#include "worker/SettingsGroup.h"

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QFrame>
#include <QQueue>
#include <QRegularExpression>
#include <QStandardItemModel>
#include <QStandardPaths>

#include <algorithm>
#include <map>
#include <vector>

namespace Orbel::Document::Filters {

using namespace ns_Halvane;

QStandardItem* Halvane::renamingItem = nullptr;

namespace {

// Source texts of the built-in groups; each is also the group's subfolder.
const char* const kBuiltInGroups[] = {
    QT_TRANSLATE_NOOP("HalvanePresets", "01_Group"), QT_TRANSLATE_NOOP("HalvanePresets", "02_Group"),
    QT_TRANSLATE_NOOP("HalvanePresets", "03_Group"), QT_TRANSLATE_NOOP("HalvanePresets", "04_Group"),
    QT_TRANSLATE_NOOP("HalvanePresets", "05_Group"), QT_TRANSLATE_NOOP("HalvanePresets", "06_Group"),
    QT_TRANSLATE_NOOP("HalvanePresets", "07_Group"), QT_TRANSLATE_NOOP("HalvanePresets", "08_Group"),
    QT_TRANSLATE_NOOP("HalvanePresets", "09_Group"), QT_TRANSLATE_NOOP("HalvanePresets", "10_Group"),
    QT_TRANSLATE_NOOP("HalvanePresets", "11_Group"), QT_TRANSLATE_NOOP("HalvanePresets", "12_Group"),
};

const QString kFolderCount = QStringLiteral("folderCount");
const QString kPresetCount = QStringLiteral("presetCount");
const QString kSeparator = QStringLiteral("::");

QString folderKey(int i) { return QStringLiteral("folder[%1]").arg(i); }
QString itemKey(int i) { return QStringLiteral("item[%1]").arg(i); }

// The indices below the stored counts that have a folder group or an item
// key in `level`, ascending. The counts come from a file anyone may damage:
// only what is stored is visited, so a huge count costs nothing.
// `keys` are the level's keys relative to it; each visited folder gets its
// own keys, relative to it, in `folderKeys`, so the whole store is listed
// once per load rather than once per group (quadratic in what is stored).
void storedIndices(const QStringList& keys, int folderCount, int presetCount, std::vector<int>& folders,
                   std::vector<int>& items, std::map<int, QStringList>& folderKeys)
{
  static const QRegularExpression folderPattern(QStringLiteral("^folder\\[(\\d+)\\]/"));
  static const QRegularExpression itemPattern(QStringLiteral("^item\\[(\\d+)\\]$"));
  for (const QString& key : keys) {
    bool ok = false;
    if (const QRegularExpressionMatch m = folderPattern.match(key); m.hasMatch()) {
      const int i = m.captured(1).toInt(&ok);
      if (ok && i < folderCount && folderKey(i) + QLatin1Char('/') == m.captured(0)) {
        folders.push_back(i);
        folderKeys[i].append(key.mid(m.capturedLength(0)));
      }
    } else if (const QRegularExpressionMatch m = itemPattern.match(key); m.hasMatch()) {
      const int i = m.captured(1).toInt(&ok);
      if (ok && i < presetCount && itemKey(i) == key)
        items.push_back(i);
    }
  }
  for (std::vector<int>* list : {&folders, &items}) {
    std::sort(list->begin(), list->end());
    list->erase(std::unique(list->begin(), list->end()), list->end());
  }
}

QPixmap presetPicture(const QString& path)
{
  QPixmap picture;
  QString error;
  if (!ReadPresetThumbnail(path, &picture, &error))
    return BlankPresetPicture();
  return picture;
}

} // namespace

void Halvane::LoadPresetLibrary()
{
  presetsFolder = BuiltInPresetsFolder();
  const bool folderExists = !presetsFolder.isEmpty() && QFileInfo(presetsFolder).isDir();
  if (!folderExists) {
    PresetMessageBox(nullptr, QMessageBox::Critical, productName() + QStringLiteral(": ") + PresetWarningTitle(),
                     QCoreApplication::translate("Halvane", "Error: presets folder %1 not found").arg(presetsFolder),
                     QMessageBox::Ok);
  }

  QStringList tags;
  QList<QStandardItem*> groups;
  for (const char* source : kBuiltInGroups) {
    const QString tag = QStringLiteral("$ORBEL$") + QLatin1String(source) + QLatin1Char('$');
    tags << tag;
    QStandardItem* group = NewBuiltInGroupItem(QCoreApplication::translate("HalvanePresets", source), tag, groupIcon);
    groups << group;
    presetModel->appendRow(group);
  }

  if (folderExists) {
    for (int g = 0; g < groups.size(); ++g) {
      const QString folder = presetsFolder + QLatin1Char('/') + QLatin1String(kBuiltInGroups[g]);
      if (!QFileInfo::exists(folder))
        continue;
      // Plain files only: a FIFO or device named *.xml would block its reader.
      const QStringList entries =
          QDir(folder).entryList({QStringLiteral("*.xml")}, QDir::Files | QDir::Readable, QDir::NoSort);
      for (const QString& entry : entries) {
        const QString path = folder + QLatin1Char('/') + entry;
        QString error;
        if (PresetXml::openAndCheck(path, &error) != QLatin1String("2.0"))
          continue;
        groups[g]->appendRow(NewBuiltInPresetItem(entry, path));
      }
    }
  }

  const SettingsGroupRW saved = PresetSettingsGroup(QStringLiteral("Halvane/Presets"));
  QStandardItem* top = presetModel->invisibleRootItem();
  LoadPresetLibraryGroup(saved, top, top, tags);
}

void Halvane::LoadPresetLibraryGroup(const SettingsGroupRO& level, QStandardItem* presets, QStandardItem* groups,
                                     const QStringList& tags)
{
  LoadPresetLibraryGroup(level, level.allKeys(), presets, groups, tags);
}

void Halvane::LoadPresetLibraryGroup(const SettingsGroupRO& level, const QStringList& keys, QStandardItem* presets,
                                     QStandardItem* groups, const QStringList& tags)
{
  std::vector<int> folders;
  std::vector<int> items;
  std::map<int, QStringList> folderKeys;
  storedIndices(keys, level.valueAs<int>(kFolderCount, 0), level.valueAs<int>(kPresetCount, 0), folders, items,
                folderKeys);

  for (const int i : folders) {
    const SettingsGroupRO sub(level, folderKey(i));
    const QString name = sub.valueAs<QString>(QStringLiteral("folderName"), QString());
    const QString tag = sub.valueAs<QString>(QStringLiteral("folderTag"), QString());
    if (tags.contains(tag)) {
      for (int r = 0; r < groups->rowCount(); ++r) {
        QStandardItem* group = groups->child(r);
        if (group && group->data(PresetItemKindRole).toInt() == 1 && group->data(PresetItemDataRole).toString() == tag) {
          LoadPresetLibraryGroup(sub, folderKeys[i], group, groups, tags);
          break;
        }
      }
      continue;
    }
    QStandardItem* group = NewUserGroupItem(name, groupIcon);
    groups->appendRow(group);
    LoadPresetLibraryGroup(sub, folderKeys[i], group, groups, tags);
  }

  for (const int j : items) {
    const QStringList parts = level.valueAs<QString>(itemKey(j), QString()).split(kSeparator);
    if (parts.size() != 2)
      continue;
    if (parts[0] == QLatin1String("file"))
      presets->appendRow(NewUserPresetItem(parts[1], presetPicture(parts[1])));
    else
      presets->appendRow(NewUserPresetItem(QString(), BlankPresetPicture(), parts[1]));
  }
}

void Halvane::SavePresetLibrary()
{
  SettingsGroupRW saved = PresetSettingsGroup(QStringLiteral("Halvane/Presets"));
  saved.remove(QString());
  SavePresetLibraryGroup(saved, QModelIndex());
}

void Halvane::SavePresetLibraryGroup(SettingsGroupRW& level, const QModelIndex& parent)
{
  QList<QModelIndex> groups;
  QList<QModelIndex> presets;
  for (int r = 0; r < presetModel->rowCount(parent); ++r) {
    const QModelIndex index = presetModel->index(r, 0, parent);
    if (PresetItemKind(index) == 1)
      groups << index;
    else if (IsEditableItem(index))
      presets << index;
  }
  level.setValue(kFolderCount, groups.size());
  level.setValue(kPresetCount, presets.size());
  for (int i = 0; i < groups.size(); ++i) {
    SettingsGroupRW sub(level, folderKey(i));
    sub.setValue(QStringLiteral("folderName"), groups[i].data(Qt::DisplayRole).toString());
    const QVariant tag = groups[i].data(PresetItemDataRole);
    if (tag.isValid() && tag.userType() == QMetaType::QString)
      sub.setValue(QStringLiteral("folderTag"), tag);
    SavePresetLibraryGroup(sub, groups[i]);
  }
  for (int i = 0; i < presets.size(); ++i) {
    const QString path = PresetItemPath(presets[i]);
    level.setValue(itemKey(i), path.isEmpty()
                                   ? QStringLiteral("name") + kSeparator + presets[i].data(Qt::DisplayRole).toString()
                                   : QStringLiteral("file") + kSeparator + path);
  }
}

bool Halvane::DeletePresetItem(const QModelIndex& index)
{
  if (!index.isValid())
    return false;
  QWidget* panel = ui ? ui->grpPresetsMgr : nullptr;
  const bool group = PresetItemKind(index) == 1;
  const QString question =
      group ? QCoreApplication::translate("Halvane", "The group and its contents will be removed, you are assured?")
            : QCoreApplication::translate("Halvane", "The preset will be removed, you are assured?");
  if (PresetMessageBox(panel, QMessageBox::Information, PresetWarningTitle(), question,
                       QMessageBox::Ok | QMessageBox::Cancel) != QMessageBox::Ok)
    return false;

  if (!group) {
    const QString path = PresetItemPath(index);
    if (!path.isEmpty() && QFileInfo::exists(path) && !QFile::remove(path)) {
      return PresetMessageBox(panel, QMessageBox::Question, PresetWarningTitle(),
                              QCoreApplication::translate("Halvane", "Cannot remove a file, remove a preset from the list?"),
                              QMessageBox::Yes | QMessageBox::No) == QMessageBox::Yes;
    }
    return true;
  }

  const QAbstractItemModel* model = index.model();
  QQueue<QModelIndex> queue;
  queue.enqueue(index);
  while (!queue.isEmpty()) {
    const QModelIndex item = queue.dequeue();
    const int children = model->rowCount(item);
    if (children > 0) {
      for (int r = 0; r < children; ++r)
        queue.enqueue(model->index(r, 0, item));
      continue;
    }
    const QString path = PresetItemPath(item);
    if (PresetItemKind(item) == 2 && !path.isEmpty() && QFileInfo::exists(path))
      QFile::remove(path); // a file that stays is the user's to remove; the group goes anyway
  }
  return true;
}

bool Halvane::RunSavePresetDialog(QWidget* parent, QStandardItemModel* model, QString& path, QModelIndex& group,
                                  const QModelIndex& current)
{
  const bool currentIsGroup = PresetItemKind(current) == 1;
  group = currentIsGroup ? current : current.parent();

  QString proposed;
  bool found = false;
  if (currentIsGroup) {
    const QModelIndex first = model->index(0, 0, current);
    if (first.isValid() && PresetItemKind(first) == 2 && IsEditableItem(first)) {
      proposed = PresetItemPath(first);
      found = true;
    }
  } else if (IsEditableItem(current)) {
    proposed = PresetItemPath(current);
    found = true;
  }
  if (!found && !path.isEmpty())
    proposed = path;
  SettingsGroupRW root = PresetSettingsGroup(QString());
  if (proposed.isEmpty()) {
    const QString last = root.valueAs<QString>(QStringLiteral("savePresetPath"), QString());
    QString folder = last.isEmpty() ? QStandardPaths::writableLocation(QStandardPaths::DocumentsLocation)
                                    : QFileInfo(last).absolutePath();
    // Many systems have no documents folder: a proposal there cannot be saved.
    if (last.isEmpty() && !QFileInfo(folder).isDir())
      folder = QDir::homePath();
    // The proposed name in the user's language; a wording that cannot be a
    // file's name falls back to the plain one.
    QString name = QCoreApplication::translate("Halvane", "noname");
    if (name.trimmed().isEmpty() || name.contains(QLatin1Char('/')) || name.startsWith(QLatin1Char('.')))
      name = QStringLiteral("noname");
    proposed = folder + QLatin1Char('/') + name + QStringLiteral(".xml");
  }

  NewPresetUI dialog(parent);
  dialog.filePath = proposed;
  dialog.groupIndex = 0;
  for (int r = 0; r < model->rowCount(); ++r) {
    QStandardItem* item = model->item(r);
    if (item && item->data(PresetItemKindRole).toInt() == 1) {
      if (item->index() == group)
        dialog.groupIndex = dialog.groups.size();
      dialog.groups << item;
    }
  }
  dialog.fillControls();
  if (PresetExecDialog(&dialog) != QDialog::Accepted || dialog.filePath.isEmpty())
    return false;

  path = dialog.filePath;
  path.replace(QLatin1Char('\\'), QLatin1Char('/'));
  group = (dialog.groupIndex >= 0 && dialog.groupIndex < dialog.groups.size())
              ? dialog.groups[dialog.groupIndex]->index()
              : QModelIndex();
  root.setValue(QStringLiteral("savePresetPath"), path);
  return true;
}

} // namespace Orbel::Document::Filters
