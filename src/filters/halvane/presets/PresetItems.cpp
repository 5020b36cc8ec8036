#include "filters/halvane/presets/PresetItems.h"

#include "filters/halvane/presets/PresetFile.h"
#include "filters/halvane/presets/PresetItemRoles.h"
#include "filters/halvane/presets/PresetServices.h"

#include <QFileInfo>
#include <QQueue>
#include <QStandardItem>
#include <QStandardItemModel>

namespace Orbel::Document::Filters::ns_Halvane {

namespace {

constexpr Qt::ItemFlags kBase = Qt::ItemIsSelectable | Qt::ItemIsEnabled;

QStandardItem* newItem(const QString& text, int kind, Qt::ItemFlags flags)
{
  auto* item = new QStandardItem(text);
  item->setData(kind, PresetItemKindRole);
  item->setFlags(kBase | flags);
  return item;
}

// A built-in preset whose picture is decoded the first time someone asks for
// it (a row being painted, mostly): the library ships dozens, and decoding
// them all before the window shows kept the user waiting for the pictures of
// groups that are still closed. The picture is kept in the item itself, not
// set as data, so that a paint asking for it emits no change into the view.
class BuiltInPresetItem : public QStandardItem
{
public:
  BuiltInPresetItem(const QString& fileName, const QString& path) : QStandardItem(fileName), path_(path) {}

  QVariant data(int role) const override
  {
    if (role != Qt::DecorationRole || state_ == Picture::Set)
      return QStandardItem::data(role);
    if (state_ == Picture::Unread) {
      QPixmap picture;
      QString error;
      picture_ = ReadPresetThumbnail(path_, &picture, &error) ? picture : BlankPresetPicture();
      state_ = Picture::Read;
    }
    return picture_;
  }

  void setData(const QVariant& value, int role) override
  {
    if (role == Qt::DecorationRole) {
      state_ = Picture::Set;
      picture_ = QPixmap();
    }
    QStandardItem::setData(value, role);
  }

private:
  enum class Picture { Unread, Read, Set };
  QString path_;
  mutable Picture state_ = Picture::Unread;
  mutable QPixmap picture_;
};

} // namespace

QStandardItem* NewBuiltInGroupItem(const QString& name, const QString& tag, const QIcon& icon)
{
  QStandardItem* item = newItem(name, 1, Qt::ItemIsDropEnabled);
  item->setIcon(icon);
  item->setData(tag, PresetItemDataRole);
  return item;
}

QStandardItem* NewUserGroupItem(const QString& name, const QIcon& icon)
{
  QStandardItem* item = newItem(name, 1, Qt::ItemIsEditable | Qt::ItemIsDragEnabled | Qt::ItemIsDropEnabled);
  item->setIcon(icon);
  return item;
}

QStandardItem* NewBuiltInPresetItem(const QString& fileName, const QString& path)
{
  auto* item = new BuiltInPresetItem(fileName, path);
  item->setData(2, PresetItemKindRole);
  item->setFlags(kBase);
  item->setData(path, PresetItemDataRole);
  return item;
}

QStandardItem* NewUserPresetItem(const QString& path, const QPixmap& picture, const QString& name)
{
  QStandardItem* item =
      newItem(path.isEmpty() ? name : QFileInfo(path).fileName(), 2, Qt::ItemIsEditable | Qt::ItemIsDragEnabled);
  if (!picture.isNull())
    item->setData(picture, Qt::DecorationRole);
  if (!path.isEmpty()) {
    item->setData(path, PresetItemDataRole);
    item->setToolTip(path);
  }
  return item;
}

int PresetItemKind(const QModelIndex& index) { return index.isValid() ? index.data(PresetItemKindRole).toInt() : 0; }

QString PresetItemPath(const QModelIndex& index)
{
  return index.isValid() ? index.data(PresetItemDataRole).toString() : QString();
}

bool IsEditableItem(const QModelIndex& index) { return index.isValid() && (index.flags() & Qt::ItemIsEditable); }

QModelIndex FindPresetByPath(const QStandardItemModel* model, const QString& path)
{
  QQueue<QModelIndex> queue;
  for (int r = 0; r < model->rowCount(); ++r)
    queue.enqueue(model->index(r, 0));
  while (!queue.isEmpty()) {
    const QModelIndex index = queue.dequeue();
    const int children = model->rowCount(index);
    if (children > 0) {
      for (int r = 0; r < children; ++r)
        queue.enqueue(model->index(r, 0, index));
      continue;
    }
    if (PresetItemKind(index) != 2)
      continue;
    QString own = PresetItemPath(index);
    own.replace(QLatin1Char('\\'), QLatin1Char('/'));
    if (!own.isEmpty() && own.compare(path, Qt::CaseInsensitive) == 0)
      return index;
  }
  return QModelIndex();
}

} // namespace Orbel::Document::Filters::ns_Halvane
