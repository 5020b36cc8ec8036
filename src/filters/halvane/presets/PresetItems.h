#pragma once
// The items of the preset tree: how each kind is made and how the tree is
// searched. Kinds, flags and roles as the library stores them.

#include <QIcon>
#include <QModelIndex>
#include <QPixmap>
#include <QString>

class QStandardItem;
class QStandardItemModel;

namespace Orbel::Document::Filters::ns_Halvane {

// A built-in group: its translated name, tag; only drops allowed.
QStandardItem* NewBuiltInGroupItem(const QString& name, const QString& tag, const QIcon& icon);
// A group of the user's: editable, draggable, accepts drops.
QStandardItem* NewUserGroupItem(const QString& name, const QIcon& icon);
// A built-in preset: the file name and the path; neither editable nor
// draggable. Its picture is the file's thumbnail (the blank picture when the
// file has none), read when the decoration is first asked for.
QStandardItem* NewBuiltInPresetItem(const QString& fileName, const QString& path);
// A preset of the user's: with a path, shown by its file name with the path
// as tool tip; without one, shown by `name`. Editable and draggable.
QStandardItem* NewUserPresetItem(const QString& path, const QPixmap& picture, const QString& name = QString());

int PresetItemKind(const QModelIndex& index);
QString PresetItemPath(const QModelIndex& index);
bool IsEditableItem(const QModelIndex& index);

// The first preset (breadth first from the top, items without children
// only) whose path, backslashes made "/", equals the given one ignoring
// letter case; invalid when none does.
QModelIndex FindPresetByPath(const QStandardItemModel* model, const QString& path);

} // namespace Orbel::Document::Filters::ns_Halvane
