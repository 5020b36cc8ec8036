#pragma once
// The unit the application docks: a content widget with an id, a title, an
// icon, an optional menu and a checkable action that shows and hides it.
// A panel is not a widget itself; it lives in a panel group, which shows
// it as one of its tabs while the panel has a widget and is meant to be
// visible.

#include <QByteArray>
#include <QIcon>
#include <QObject>
#include <QPointer>
#include <QSize>
#include <QWidget>

#include <optional>

class QAction;
class QMenu;

namespace Orbel {
class SettingsGroupRW;
}

namespace Orbel::GUI {

class DockPanelGroup;
class DockPanelGroupLayout;

class DockPanel : public QObject
{
  Q_OBJECT

public:
  // Makes the action (or a new one) checkable and checked; the panel
  // starts alone in a hidden group of its own whose parent is the panel's
  // parent (a widget or null).
  DockPanel(const char* id, QObject* parent, QAction* action = nullptr);
  ~DockPanel() override;

  QByteArray idString() const { return id; }

  // The previous widget (null when w is already the widget).
  QWidget* setWidget(QWidget* w);
  QWidget* widget() const { return content; }

  void setTitle(const QString& text);
  QString title() const;

  void setMenuButtonVisible(bool shown) { menuButtonShown = shown; }
  void setExpanderVisible(bool shown) { expanderShown = shown; }
  void setAllowedAreas(int areas) { allowed = areas; }
  int allowedAreas() const { return allowed; }
  void setClosable(bool on) { closable = on; }
  bool isClosable() const { return closable; }
  void setPinnable(bool on) { pinnable = on; }
  bool isPinnable() const { return pinnable; }
  // Whether the panel shows a tab (or, alone, a title) in its group's
  // header: a group whose tabbed panels all hide theirs shows their content
  // without header.
  void setTabVisible(bool shown);
  bool isTabVisible() const { return tabShown; }

  // Whether the panel is meant to be shown (its tab needs a widget too).
  bool isShown() const { return visible; }
  bool isPinned() const { return pinned; }

  DockPanelGroup* group() const { return panelGroup; }
  QAction* toggleAction() const { return action; }

  // The saved size within the widget's maximum, else the widget's size.
  QSize savedSize() const;
  bool hasSavedSize() const { return saved.has_value(); }
  // A negative dimension forgets the saved size.
  void setSavedSize(QSize size);

  // The panel's part of a saved arrangement (group "DockPanel").
  virtual void saveState(Orbel::SettingsGroupRW& group);

  // Set directly by the panel's creator.
  QMenu* menu = nullptr;
  QIcon icon;

public slots:
  void show();
  void hide();
  void hide_by_close();
  void setVisible(bool visible);
  void setPinned(bool pinned);

signals:
  void hidden_by_close();

private:
  friend class DockPanelGroup;
  friend class DockPanelGroupLayout;

  QByteArray id;
  QPointer<QWidget> content;
  QPointer<DockPanelGroup> panelGroup;
  QAction* action;
  bool visible = true;
  int allowed = 63;
  bool pinned = false;
  std::optional<QSize> saved;
  bool closable = false;
  bool menuButtonShown = true;
  bool pinnable = false;
  bool expanderShown = true;
  bool tabShown = true;
};

// Keeps a floating dock in one of the main window's top corners (corner
// 16 top-left, 32 top-right; 51 once released).
class CornerHolder : public QObject
{
  Q_OBJECT

public:
  CornerHolder(QWidget* dock, int corner) : dock(dock), corner(corner) {}

  QPointer<QWidget> dock;
  int corner;

public slots:
  void onNewTopLeft(const QPoint& p);
  void onNewTopRight(const QPoint& p);
};

} // namespace Orbel::GUI
