// The "Effects" panel's commands: applying a preset to the effect, saving
// the effect as a preset file, importing files, and making, renaming,
// moving and deleting the user's groups and presets.

#include "filters/halvane/controller/Halvane.h"

#include "document/workspace/WorkSpace.h"
#include "filters/halvane/window/HalvaneUIClass.h"
#include "filters/halvane/window/LightLineTool.h"
#include "filters/halvane/window/ListViewDelegate.h"
#include "filters/halvane/presets/PresetEffect.h"
#include "filters/halvane/presets/PresetFile.h"
#include "filters/halvane/presets/PresetItemRoles.h"
#include "filters/halvane/presets/PresetItems.h"
#include "filters/halvane/presets/PresetServices.h"
#include "filters/halvane/presets/PresetThumbnail.h"

#include <QAbstractButton>
#include <QAction>
#include <QCoreApplication>
#include <QFile>
#include <QFileInfo>
#include <QFrame>
#include <QLabel>
#include <QListWidget>
#include <QMenu>
#include <QPushButton>
#include <QQueue>
#include <QSignalBlocker>
#include <QStandardItemModel>
#include <QToolButton>
#include <QTreeView>

#include <algorithm>

namespace Orbel::Document::Filters {

using namespace ns_Halvane;

namespace {

// Sets the flag for the life of the object and restores it after.
class FlagScope
{
public:
  explicit FlagScope(bool& flag) : flag(flag), was(flag) { flag = true; }
  ~FlagScope() { flag = was; }
  FlagScope(const FlagScope&) = delete;
  FlagScope& operator=(const FlagScope&) = delete;

private:
  bool& flag;
  bool was;
};

QString slashes(QString path) { return path.replace(QLatin1Char('\\'), QLatin1Char('/')); }

int informUser(QWidget* panel, const QString& text)
{
  return PresetMessageBox(panel, QMessageBox::Information, PresetWarningTitle(), text, QMessageBox::Ok);
}

} // namespace

void Halvane::OnChkLockPosToggled(bool checked) { lockPosition = checked; }

void Halvane::OnBtnPresetAllClicked()
{
  if (!mainPanel)
    return;
  for (int r = 0; r < presetModel->rowCount(); ++r) {
    const QModelIndex index = presetModel->index(r, 0);
    if (PresetItemKind(index) == 1)
      ui->treePresets->collapse(index);
  }
}

void Halvane::OnActionDrawModeTriggered(QAction* action)
{
  if (!action)
    return;
  treeDrawMode = action->data().toInt();
  if (presetDelegate)
    presetDelegate->setDrawMode(treeDrawMode);
  if (!mainPanel)
    return;
  QTreeView* tree = ui->treePresets;
  QList<int> expanded;
  for (int r = 0; r < presetModel->rowCount(); ++r)
    if (tree->isExpanded(presetModel->index(r, 0)))
      expanded << r;
  const QPersistentModelIndex current = presetSelection ? presetSelection->currentIndex() : QModelIndex();
  // The view asks the delegate for the row heights again only after a reset.
  tree->reset();
  for (int r : expanded)
    tree->expand(presetModel->index(r, 0));
  if (current.isValid()) {
    tree->setCurrentIndex(current);
    tree->scrollTo(current, QAbstractItemView::EnsureVisible);
  }
}

void Halvane::OnBtnPresetImpClicked()
{
  QWidget* panel = ui->grpPresetsMgr;
  SettingsGroupRW root = PresetSettingsGroup(QString());
  const QString last = root.valueAs<QString>(QStringLiteral("importPresetPath"), QString());
  const QString folder = last.isEmpty() ? QString() : QFileInfo(last).absolutePath();
  QStringList chosen = PresetOpenFiles(panel, QCoreApplication::translate("Halvane", "Import Halvane presets"), folder,
                                       QCoreApplication::translate("Halvane", "Presets (*.xml)"));
  if (chosen.isEmpty())
    return;
  root.setValue(QStringLiteral("importPresetPath"), chosen.first());

  const QModelIndex current = presetSelection ? presetSelection->currentIndex() : QModelIndex();
  QStandardItem* target = presetModel->invisibleRootItem();
  if (PresetItemKind(current) == 1)
    target = presetModel->itemFromIndex(current);
  else if (current.isValid() && current.parent().isValid())
    target = presetModel->itemFromIndex(current.parent());

  for (QString& path : chosen)
    path = slashes(path);
  // Files the library already holds are not added twice.
  QQueue<QModelIndex> queue;
  for (int r = 0; r < presetModel->rowCount(); ++r)
    queue.enqueue(presetModel->index(r, 0));
  while (!queue.isEmpty() && !chosen.isEmpty()) {
    const QModelIndex index = queue.dequeue();
    const int children = presetModel->rowCount(index);
    if (children > 0) {
      for (int r = 0; r < children; ++r)
        queue.enqueue(presetModel->index(r, 0, index));
      continue;
    }
    if (PresetItemKind(index) != 2)
      continue;
    const QString own = slashes(PresetItemPath(index));
    chosen.erase(std::remove_if(chosen.begin(), chosen.end(),
                                [&own](const QString& path) { return own.compare(path, Qt::CaseInsensitive) == 0; }),
                 chosen.end());
  }
  if (chosen.isEmpty()) {
    informUser(panel, QCoreApplication::translate("Halvane", "All presets already imported"));
    return;
  }

  WorkSpace* ws = GetWorkSpace();
  if (ws)
    ws->SetBusyState(true, 9);
  for (const QString& path : chosen) {
    QPixmap picture;
    QString error;
    if (!ReadPresetThumbnail(path, &picture, &error))
      picture = BlankPresetPicture();
    target->appendRow(NewUserPresetItem(path, picture));
  }
  if (ws)
    ws->SetBusyState(false, 9);
  if (target != presetModel->invisibleRootItem() && mainPanel)
    ui->treePresets->update(target->index());
}

void Halvane::OnBtnPresetLoadClicked()
{
  const QModelIndex current = presetSelection ? presetSelection->currentIndex() : QModelIndex();
  if (PresetItemKind(current) != 2)
    return;
  QWidget* panel = ui->grpPresetsMgr;
  const QString path = PresetItemPath(current);
  if (path.isEmpty()) {
    informUser(panel, QCoreApplication::translate("Halvane", "It is 'blank' preset"));
    return;
  }
  PresetInfo preset;
  QString error;
  if (!ReadPresetFile(path, &preset, &error)) {
    informUser(panel, error);
    return;
  }

  LightEffect& effect = fields.currentEffect;
  ApplyPresetToEffect(preset, lockPosition, &effect);

  if (LightLineTool* tool = LineTool())
    tool->SetParams(LightLineParamsOf(effect));

  QString group = current.parent().isValid() ? current.parent().data().toString() : QString();
  if (group.isEmpty())
    group = QStringLiteral("--");
  presetFilename = group + QStringLiteral(" / ") + QFileInfo(path).completeBaseName();
  presetFilepath = path;

  numbers.ResetNumbers();
  if (mainPanel) {
    ui->presetFilename->setText(presetFilename);
    ui->presetFilename->setToolTip(presetFilepath);
    FlagScope updating(listUpdate);
    QListWidget* list = ui->elementListW;
    const QSignalBlocker blocker(list);
    list->setCurrentRow(-1);
    list->clear();
    for (const LightElement& element : effect.elements) {
      list->addItem(MakeElementItem(element));
      numbers.NoteNumber(element.kind, element.number);
    }
    list->setCurrentRow(0);
  } else {
    for (const LightElement& element : effect.elements)
      numbers.NoteNumber(element.kind, element.number);
  }
  if (mainPanel) {
    for (QWidget* button : {static_cast<QWidget*>(ui->btnListCopy), static_cast<QWidget*>(ui->btnListUp),
                            static_cast<QWidget*>(ui->btnListDown), static_cast<QWidget*>(ui->btnListDel),
                            static_cast<QWidget*>(ui->btnListClear)})
      button->setEnabled(true);
  }
  EffectToPanels(effect);
  PostSlot(SLOT(OnFilterValueChanged()));
}

void Halvane::OnBtnPresetSaveClicked()
{
  const QModelIndex current = presetSelection ? presetSelection->currentIndex() : QModelIndex();
  if (!current.isValid())
    return;
  QWidget* panel = ui->grpPresetsMgr;
  const LightEffect& effect = fields.currentEffect;
  if (effect.elements.isEmpty()) {
    informUser(panel, QCoreApplication::translate("LightElements", "Preset is empty, there is nothing to save."));
    return;
  }
  QString path;
  QModelIndex group;
  if (!RunSavePresetDialog(panel, presetModel, path, group, current))
    return;

  // Persistent: drawing the thumbnail below may run the event loop.
  QPersistentModelIndex target;
  if (QFileInfo::exists(path))
    target = FindPresetByPath(presetModel, path);

  // The name the item has, or the one a new item gets (its file's).
  PresetInfo preset =
      PresetOfEffect(effect, target.isValid() ? target.data().toString() : QFileInfo(path).fileName());
  if (!RenderPresetThumbnail(effect, effect.elements, preset.thumbnail, 500, 500))
    return;
  // The file first: an item is added only for a preset that was written.
  QString error;
  if (!WritePresetFile(path, preset, &error)) {
    informUser(panel, error);
    return;
  }
  if (!target.isValid()) {
    QStandardItem* parent = group.isValid() ? presetModel->itemFromIndex(group) : presetModel->invisibleRootItem();
    QStandardItem* item = NewUserPresetItem(path, QPixmap());
    parent->appendRow(item);
    target = item->index();
    if (group.isValid() && mainPanel)
      ui->treePresets->update(group);
  }
  presetSelection->setCurrentIndex(target, QItemSelectionModel::ClearAndSelect);
  if (mainPanel)
    ui->treePresets->scrollTo(target, QAbstractItemView::EnsureVisible);
  presetModel->setData(target, preset.thumbnail, Qt::DecorationRole);
}

void Halvane::OnBtnPresetGrpClicked()
{
  QStandardItem* group = NewUserGroupItem(QCoreApplication::translate("Halvane", "New group"), groupIcon);
  presetModel->appendRow(group);
  if (presetSelection)
    presetSelection->setCurrentIndex(group->index(), QItemSelectionModel::ClearAndSelect);
  PostSlot(SLOT(OnBtnPresetRenClicked()));
}

void Halvane::OnBtnPresetRenClicked()
{
  const QModelIndex current = presetSelection ? presetSelection->currentIndex() : QModelIndex();
  if (!IsEditableItem(current) || !mainPanel)
    return;
  ui->treePresets->scrollTo(current, QAbstractItemView::EnsureVisible);
  ui->treePresets->edit(current);
}

void Halvane::OnPresetList_itemChanged(QStandardItem* item)
{
  if (renamingItem || !item || !item->index().isValid())
    return;
  const QModelIndex index = item->index();
  const QString path = PresetItemPath(index);
  if (PresetItemKind(index) == 2 && IsEditableItem(index) && !path.isEmpty()) {
    QString name = item->text();
    const QFileInfo file(path);
    if (name != file.fileName() && file.exists()) {
      QString folder = slashes(file.canonicalPath());
      if (!folder.endsWith(QLatin1Char('/')))
        folder += QLatin1Char('/');
      if (!name.toLower().endsWith(QLatin1String(".xml")))
        name += QStringLiteral(".xml");
      // The new name stays a name: one with a folder separator would move
      // the file out of its folder.
      const bool plainName = !name.contains(QLatin1Char('/')) && !name.contains(QChar(0));
      const QString renamed = folder + name;
      renamingItem = item;
      const bool done = plainName && QFile::rename(path, renamed);
      if (done) {
        item->setText(name);
        item->setData(renamed, PresetItemDataRole);
        item->setToolTip(renamed);
      } else {
        item->setText(file.fileName());
      }
      renamingItem = nullptr;
      if (!done)
        informUser(ui->grpPresetsMgr, QCoreApplication::translate("PluginUIClass", "Can't rename the file"));
    }
  }
  if (presetSelection && presetSelection->currentIndex() == index)
    OnPresetList_currentChanged(index, QModelIndex());
}

void Halvane::OnPresetList_rowsInserted(const QModelIndex&, int, int)
{
  if (listUpdate)
    return;
  for (int r = 0; r < presetModel->rowCount(); ++r) {
    QStandardItem* group = presetModel->item(r);
    if (!group || group->data(PresetItemKindRole).toInt() != 1)
      continue;
    for (int c = 0; c < group->rowCount();) {
      QStandardItem* child = group->child(c);
      if (!child || child->data(PresetItemKindRole).toInt() != 1) {
        ++c;
        continue;
      }
      // Groups do not nest: the dropped group goes just before the one it was dropped into.
      FlagScope updating(listUpdate);
      QStandardItem* taken = group->takeChild(c);
      group->removeRow(c);
      presetModel->insertRow(r, taken);
      ++r;
    }
  }
}

void Halvane::OnPresetList_currentChanged(const QModelIndex& current, const QModelIndex&)
{
  const bool isPreset = PresetItemKind(current) == 2;
  const bool editable = IsEditableItem(current);
  if (!mainPanel)
    return;
  ui->btnPresetLoad->setEnabled(isPreset);
  ui->btnPresetRen->setEnabled(editable);
  ui->btnPresetDel->setEnabled(editable);
  for (QAction* action : ui->grpPresetsMgr->actions()) {
    if (auto* button = qobject_cast<QAbstractButton*>(action->parent()))
      action->setEnabled(button->isEnabled());
    else if (action->parent() == ui->grpPresetsMgr)
      action->setEnabled(isPreset && editable);
  }
}

void Halvane::OnPresetListItem_doubleClicked(const QModelIndex& index)
{
  if (PresetItemKind(index) == 2)
    PostSlot(SLOT(OnBtnPresetLoadClicked()));
}

void Halvane::OnPresetListItem_expandClicked(const QModelIndex& index)
{
  if (!index.isValid() || !mainPanel)
    return;
  QTreeView* tree = ui->treePresets;
  tree->setExpanded(index, !tree->isExpanded(index));
}

void Halvane::OnBtnPresetDelClicked()
{
  const QModelIndex current = presetSelection ? presetSelection->currentIndex() : QModelIndex();
  if (!IsEditableItem(current))
    return;
  if (!DeletePresetItem(current))
    return;
  const QPersistentModelIndex parent = current.parent();
  presetModel->removeRow(current.row(), parent);
  if (parent.isValid() && mainPanel)
    ui->treePresets->update(parent);
}

void Halvane::OnGroupMenu_aboutToShow()
{
  presetGroupMenu->clear();
  const QModelIndex current = presetSelection ? presetSelection->currentIndex() : QModelIndex();
  if (PresetItemKind(current) == 2 && IsEditableItem(current)) {
    const int ownGroup = current.parent().isValid() ? current.parent().row() : -1;
    for (int r = 0; r < presetModel->rowCount(); ++r) {
      const QModelIndex row = presetModel->index(r, 0);
      if (r == ownGroup || PresetItemKind(row) != 1)
        continue;
      presetGroupMenu->addAction(row.data().toString())->setData(r);
    }
  }
  if (presetGroupMenu->isEmpty())
    presetGroupMenu->addAction(QStringLiteral(" No allowed group "))->setEnabled(false);
}

void Halvane::OnGroupMenu_triggered(QAction* action)
{
  const QModelIndex current = presetSelection ? presetSelection->currentIndex() : QModelIndex();
  if (!action || PresetItemKind(current) != 2 || !IsEditableItem(current))
    return;
  const QVariant data = action->data();
  if (data.userType() != QMetaType::Int)
    return;
  QStandardItem* target = presetModel->item(data.toInt());
  if (!target || target->data(PresetItemKindRole).toInt() != 1)
    return;
  QStandardItem* from = current.parent().isValid() ? presetModel->itemFromIndex(current.parent()) : nullptr;
  QStandardItem* holder = from ? from : presetModel->invisibleRootItem();
  QStandardItem* moved = nullptr;
  {
    FlagScope updating(listUpdate);
    const int row = current.row();
    moved = holder->takeChild(row);
    holder->removeRow(row);
    target->appendRow(moved);
  }
  presetSelection->setCurrentIndex(moved->index(), QItemSelectionModel::ClearAndSelect);
  if (mainPanel) {
    ui->treePresets->scrollTo(moved->index(), QAbstractItemView::EnsureVisible);
    if (from)
      ui->treePresets->update(from->index());
    ui->treePresets->update(target->index());
  }
}

bool Halvane::RenderPresetThumbnail(const LightEffect& effect, const QList<LightElement>& elements, QPixmap& pixmap,
                                    int width, int height)
{
  return ns_Halvane::RenderPresetThumbnail(effect, elements, pixmap, width, height);
}

} // namespace Orbel::Document::Filters
