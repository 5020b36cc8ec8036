#pragma once
// The inside of a tool palette: its items in a row or a column behind an
// optional drag handle, centred across the line, spare length going to the
// items that stretch; the items that wrap the palette's actions (a button,
// a widget from a QWidgetAction, a separator); and the palette's tool
// button, which opens its action's menu after a held press, beside the
// palette.

#include <QAction>
#include <QFrame>
#include <QLayout>
#include <QPointer>
#include <QToolButton>
#include <QWidgetItem>

#include <memory>
#include <vector>

class QAction;
class QWidgetAction;

namespace Orbel::GUI {

class ToolPalette;

class ToolPaletteSeparator : public QFrame
{
  Q_OBJECT

public:
  ToolPaletteSeparator(int orientation, QWidget* parent);

  int orientation() const { return lineOrientation; }

public slots:
  void setOrientation(Qt::Orientation orientation);

private:
  int lineOrientation;
};

class ToolPaletteButton : public QToolButton
{
  Q_OBJECT

public:
  explicit ToolPaletteButton(QWidget* parent);

  // Where the menu of size s opens: below or above the button in a
  // horizontal palette (or without one), beside it in a vertical one, kept
  // on the button's screen.
  QPoint menuPosition(const QSize& s) const;

public slots:
  void showMenu();
  void onButtonPressed();
  void onMenuTriggered(QAction* action);
  void onUpdateButtonDown();
  virtual void setDefaultAction(QAction* action);

protected:
  void timerEvent(QTimerEvent* e) override;
  void mousePressEvent(QMouseEvent* e) override;

private:
  int popupTimerId = 0;
};

class ToolPaletteItem : public QWidgetItem
{
public:
  ToolPaletteItem(QWidget* w, QAction* action) : QWidgetItem(w), action(action) {}

  // Empty while the action is missing or hidden.
  bool isEmpty() const override;

  QPointer<QAction> action;
};

class ToolPaletteButtonItem : public ToolPaletteItem
{
public:
  ToolPaletteButtonItem(QAction* action, ToolPalette* palette);
  ~ToolPaletteButtonItem() override;
};

class ToolPaletteWidgetItem : public ToolPaletteItem
{
public:
  ToolPaletteWidgetItem(QWidgetAction* action, ToolPalette* palette);
  ~ToolPaletteWidgetItem() override;
};

class ToolPaletteSeparatorItem : public ToolPaletteItem
{
public:
  ToolPaletteSeparatorItem(QAction* action, ToolPalette* palette, int orientation);
  ~ToolPaletteSeparatorItem() override;

  QSize sizeHint() const override;
  QSize minimumSize() const override;
  QSize maximumSize() const override;
  Qt::Orientations expandingDirections() const override;

private:
  int extent() const;
  QPointer<ToolPaletteSeparator> separator;
};

class ToolPaletteLayout : public QLayout
{
  Q_OBJECT

public:
  explicit ToolPaletteLayout(ToolPalette* palette);
  ~ToolPaletteLayout() override;

  // Items come from actions (insertAction); this refuses others.
  void addItem(QLayoutItem* item) override;
  // -1 (or past the end) appends.
  void insertAction(int index, QAction* action);
  QLayoutItem* itemAt(int index) const override;
  QLayoutItem* takeAt(int index) override;
  int count() const override;
  Qt::Orientations expandingDirections() const override;
  void invalidate() override;
  QSize sizeHint() const override;
  QSize minimumSize() const override;
  QSize maximumSize() const override;
  void setGeometry(const QRect& rect) override;

  int orientation() const { return lineOrientation; }
  void setOrientation(int orientation) { lineOrientation = orientation; }
  bool isHorizontal() const { return lineOrientation == Qt::Horizontal; }
  bool isMovable() const { return movable; }
  QSize iconSize() const { return icons; }
  void setIconSize(const QSize& size) { icons = size; }
  // The drag handle's extent (0 while no handle is shown).
  int handleExtent() const;

  // The tear-off by the handle: whether the palette takes the event.
  bool mousePress(QMouseEvent* e);
  bool mouseMove(QMouseEvent* e);
  bool hasDragAnchor() const { return dragAnchor != nullptr; }

private:
  struct ItemRecord
  {
    QSize hint;
    QSize max;
    QSize min;
    bool stretch = false;
  };

  ToolPalette* palette() const;
  void updateCache() const;

  QList<QLayoutItem*> items;
  int lineOrientation = Qt::Vertical;
  bool movable = true;
  mutable bool dirty = true;
  mutable QSize cachedMinimumSize{-1, -1};
  mutable QSize cachedSizeHint{-1, -1};
  mutable QSize cachedMaximumSize{-1, -1};
  QSize icons;
  std::unique_ptr<QPoint> dragAnchor;
  mutable std::vector<ItemRecord> itemRecords;
};

} // namespace Orbel::GUI
