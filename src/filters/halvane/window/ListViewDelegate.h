#pragma once
// The item delegate of the filter's two lists. Kind 1, the element list:
// an eye icon stands for the check box and a line separates the rows; a
// click on the eye switches the element on or off. Kind 2, the preset tree:
// group rows with a folder glyph, a bold name and their preset count (a
// press on the glyph asks to expand or collapse through expandClicked),
// preset rows as text only, small pictures or large pictures on a black
// band, and a lock marker on the rows the user cannot edit.
//
// Lengths follow the interface scale. GUI thread only.

#include <QAbstractItemModel>
#include <QHash>
#include <QIcon>
#include <QItemDelegate>
#include <QPersistentModelIndex>
#include <QPixmap>
#include <QPointer>

class ListViewDelegate : public QItemDelegate
{
  Q_OBJECT

public:
  // Preset tree view modes.
  enum DrawMode : int
  {
    kTextOnly = 1,
    kSmallIcons = 2,
    kLargeIcons = 3,
  };

  explicit ListViewDelegate(QObject* parent = nullptr);
  ~ListViewDelegate() override;

  // 1 the element list, 2 the preset tree; set right after construction.
  void setListKind(int kind) { listKind = kind; }
  // The preset tree's view mode; the caller resets the view afterwards.
  void setDrawMode(int mode) { drawMode = mode; }
  // The rows whose cut name the delegate keeps (for tests).
  int recordedRowCount() const { return cutNames.size(); }

  void paint(QPainter* painter, const QStyleOptionViewItem& option, const QModelIndex& index) const override;
  QSize sizeHint(const QStyleOptionViewItem& option, const QModelIndex& index) const override;
  void updateEditorGeometry(QWidget* editor, const QStyleOptionViewItem& option,
                            const QModelIndex& index) const override;

  // Drawn in place of the check box (On when checked).
  QIcon visibleIcon;
  // The glyph of group rows (On when expanded).
  QIcon folderIcon;
  int listKind = 0;
  int drawMode = 0;
  QIcon lockIcon;
  // Drawn at the right end of rows that cannot be edited; the owner renders
  // it from lockIcon whenever the style or scale changes. Null until then.
  QPixmap markerPixmap;

signals:
  void expandClicked(const QModelIndex& index);

public slots:
  // A row whose name the last paint cut shows the whole name as its tool
  // tip (before the item's own tip, if it has one).
  bool helpEvent(QHelpEvent* event, QAbstractItemView* view, const QStyleOptionViewItem& option,
                 const QModelIndex& index) override;

protected:
  bool editorEvent(QEvent* event, QAbstractItemModel* model, const QStyleOptionViewItem& option,
                   const QModelIndex& index) override;
  void drawDecoration(QPainter* painter, const QStyleOptionViewItem& option, const QRect& rect,
                      const QPixmap& pixmap) const override;
  void drawCheck(QPainter* painter, const QStyleOptionViewItem& option, const QRect& rect,
                 Qt::CheckState state) const override;

private:
  bool isGroup(const QModelIndex& index) const;
  // The pixmap a row shows: a group's glyph or the item's decoration at the
  // option's decoration size.
  QPixmap rowPixmap(const QStyleOptionViewItem& option, const QModelIndex& index) const;
  void paintBackground(QPainter* painter, const QStyleOptionViewItem& option, const QModelIndex& index) const;

  // Notes whether the row's name was cut; the first row of a model starts
  // watching it, so that rows it removes or resets leave the record.
  void noteCutName(const QModelIndex& index, bool cut) const;
  void forgetRemovedRows() const;

  // Whether each row's name was cut where it was last painted: only rows the
  // model still holds, since the model updates every persistent index at
  // each change of its rows.
  mutable QHash<QPersistentModelIndex, bool> cutNames;
  mutable QPointer<const QAbstractItemModel> watchedModel;
};
