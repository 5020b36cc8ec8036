#pragma once
// The window's work-space menu: restores the arrangement saved at the last
// close, the default arrangement or one of the user's named arrangements,
// saves the current arrangement under a new name and deletes named ones.
// The names live in "userWorks" of the settings root, the arrangements
// under "WorkSpace/Docking". GUI thread only.

#include "worker/SettingsGroup.h"

#include <QList>
#include <QMenu>
#include <QObject>
#include <QPointer>
#include <QString>
#include <QStringList>

#include <functional>

class QAction;
class QToolButton;

namespace Orbel::GUI {
class DockPanel;
class OrbelMainWindow;
class ToolPalette;
} // namespace Orbel::GUI

// What the menu needs of its window.
struct WorkSpaceWindow
{
  Orbel::GUI::OrbelMainWindow* window = nullptr;
  // The window's own panels followed by the filter's, in that order.
  std::function<QList<Orbel::GUI::DockPanel*>()> panels;
  std::function<Orbel::GUI::ToolPalette*()> toolPalette;
  // Resets the panels' size hints and arranges them by default.
  std::function<void()> arrangeDefaultPanels;
};

class WorkSpacesMenu : public QObject
{
  Q_OBJECT

public:
  static const char* const kLastSaved;
  static const char* const kDefault;
  static const char* const kNewWorkSpace;
  static const char* const kDeleteWorkSpace;
  static const char* const kUserWorkSpace;
  static const char* const kDropWorkSpace;

  // Builds both menus with the window as parent, gives the works menu to the
  // button (opening on press) and handles its items. The second form keeps
  // the names and arrangements in the application's settings.
  WorkSpacesMenu(const WorkSpaceWindow& host, QToolButton* button, const Orbel::SettingsGroupRW& root);
  WorkSpacesMenu(const WorkSpaceWindow& host, QToolButton* button);
  ~WorkSpacesMenu() override;

  QMenu* worksMenu() const { return works; }
  QMenu* deleteMenu() const { return drops; }
  QStringList userWorks() const;

public slots:
  // Carries out an item of either menu by its data string.
  void menuWorksTriggered(QAction* item);

protected:
  // The name chosen in the name dialog; empty when it was not accepted.
  virtual QString askWorkSpaceName(const QStringList& names);

private:
  void build();
  void addNewWorkSpace();
  void dropWorkSpace(const QString& name);
  // key: the arrangement's key under WorkSpace/Docking.
  void restore(const QString& key);
  void arrangeDefault();
  QAction* deleteItem() const;

  WorkSpaceWindow host;
  Orbel::SettingsGroupRW root;
  QPointer<QMenu> works;
  QPointer<QMenu> drops;
};
