#include "plugin/WorkSpacesMenu.h"

#include "gui/DockPanel.h"
#include "gui/DockPanelGroup.h" // DockPanel.h reads its group through a QPointer
#include "gui/OrbelMainWindow.h"
#include "gui/ToolPalette.h"
#include "plugin/GetWsNameUI.h"
#include "worker/OrbelApplication.h"

#include <QAction>
#include <QMenu>
#include <QToolButton>

#include <vector>

namespace {

const QString kUserWorks = QStringLiteral("userWorks");
const QString kDocking = QStringLiteral("WorkSpace/Docking");

Orbel::SettingsGroupRW applicationRoot()
{
  Orbel::OrbelApplication* app = Orbel::OrbelApplication::instance();
  Q_ASSERT(app);
  return app->settingsGroup(QString());
}

// Arrangements the window keeps for itself beside the user's: the one saved
// at close (what "Last saved" restores) and the one kept while Express mode
// hides the panels.
const QString kLastSavedDocking = QStringLiteral("Panels");
const QString kAdvancedDocking = QStringLiteral("AdvancedState");

QString escaped(QChar c)
{
  return QLatin1Char('%') + QString::number(c.unicode(), 16).toUpper().rightJustified(2, QLatin1Char('0'));
}

// The key of a user's arrangement under WorkSpace/Docking. The store reads
// '/' and '\' as group separators, so such a name would reach into other
// arrangements ("/" is the whole group); they are written as %2F and %5C,
// and '%' as %25 so that no two names share a key. A name equal to one of
// the window's own arrangements gets its first letter escaped, so the user
// never overwrites or deletes those. Every other name is its own key.
QString dockingKey(const QString& name)
{
  if (name == kLastSavedDocking || name == kAdvancedDocking)
    return escaped(name.at(0)) + name.mid(1);
  QString key;
  key.reserve(name.size());
  for (const QChar c : name) {
    if (c == QLatin1Char('/') || c == QLatin1Char('\\') || c == QLatin1Char('%'))
      key += escaped(c);
    else
      key += c;
  }
  return key;
}

QAction* makeItem(QObject* parent, const QString& text, const char* data)
{
  auto* item = new QAction(text, parent);
  item->setData(QString::fromLatin1(data));
  return item;
}

} // namespace

const char* const WorkSpacesMenu::kLastSaved = QT_TRANSLATE_NOOP("PluginUIClass", "Last saved");
const char* const WorkSpacesMenu::kDefault = QT_TRANSLATE_NOOP("PluginUIClass", "Default");
const char* const WorkSpacesMenu::kNewWorkSpace = QT_TRANSLATE_NOOP("PluginUIClass", "New Workspace");
const char* const WorkSpacesMenu::kDeleteWorkSpace = QT_TRANSLATE_NOOP("PluginUIClass", "Delete Workspace");
const char* const WorkSpacesMenu::kUserWorkSpace = "[_UserWorkSpace_]";
const char* const WorkSpacesMenu::kDropWorkSpace = "[_DropWorkSpace_]";

WorkSpacesMenu::WorkSpacesMenu(const WorkSpaceWindow& window, QToolButton* button, const Orbel::SettingsGroupRW& group)
  : QObject(window.window)
  , host(window)
  , root(group)
{
  QWidget* parent = static_cast<QWidget*>(host.window);
  works = new QMenu(parent);
  // A child of the works menu, so its items also reach the works menu's
  // signal when they are triggered without the mouse.
  drops = new QMenu(works);
  if (button) {
    button->setMenu(works);
    button->setPopupMode(QToolButton::InstantPopup);
  }
  build();
  connect(works, &QMenu::triggered, this, &WorkSpacesMenu::menuWorksTriggered);
}

WorkSpacesMenu::WorkSpacesMenu(const WorkSpaceWindow& window, QToolButton* button)
  : WorkSpacesMenu(window, button, applicationRoot())
{
}

WorkSpacesMenu::~WorkSpacesMenu() = default;

QStringList WorkSpacesMenu::userWorks() const
{
  return root.valueAs<QStringList>(kUserWorks, QStringList());
}

void WorkSpacesMenu::build()
{
  const QStringList names = userWorks();
  works->addAction(makeItem(works, QString::fromLatin1(kLastSaved), kLastSaved));
  works->addAction(makeItem(works, QString::fromLatin1(kDefault), kDefault));
  works->addSeparator();
  for (const QString& name : names)
    works->addAction(makeItem(works, name, kUserWorkSpace));
  if (!names.isEmpty())
    works->addSeparator();
  works->addAction(makeItem(works, QString::fromLatin1(kNewWorkSpace), kNewWorkSpace));
  QAction* deleting = makeItem(works, QString::fromLatin1(kDeleteWorkSpace), kDeleteWorkSpace);
  deleting->setMenu(drops);
  deleting->setEnabled(!names.isEmpty());
  works->addAction(deleting);
  for (const QString& name : names)
    drops->addAction(makeItem(drops, name, kDropWorkSpace));
}

QAction* WorkSpacesMenu::deleteItem() const
{
  const QList<QAction*> items = works->actions();
  return items.isEmpty() ? nullptr : items.last();
}

void WorkSpacesMenu::menuWorksTriggered(QAction* item)
{
  if (!item)
    return;
  const QString data = item->data().toString();
  if (data == QLatin1String(kNewWorkSpace))
    addNewWorkSpace();
  else if (data == QLatin1String(kLastSaved))
    restore(kLastSavedDocking);
  else if (data == QLatin1String(kDefault))
    arrangeDefault();
  else if (data == QLatin1String(kUserWorkSpace))
    restore(dockingKey(item->text()));
  else if (data == QLatin1String(kDropWorkSpace))
    dropWorkSpace(item->text());
}

QString WorkSpacesMenu::askWorkSpaceName(const QStringList& names)
{
  GetWsNameUI dialog(names, static_cast<QWidget*>(host.window));
  if (dialog.exec() != QDialog::Accepted)
    return QString();
  return dialog.chosenName();
}

void WorkSpacesMenu::addNewWorkSpace()
{
  QStringList names = userWorks();
  const QString name = askWorkSpaceName(names);
  if (name.isEmpty())
    return;
  if (host.window)
    host.window->saveDocking(dockingKey(name), root);
  if (names.contains(name))
    return;

  const QString lower = name.toLower();
  int position = names.size();
  for (int i = 0; i < names.size(); ++i) {
    if (names.at(i).toLower().localeAwareCompare(lower) > 0) {
      position = i;
      break;
    }
  }
  names.insert(position, name);
  root.setValue(kUserWorks, names);

  QAction* before = works->actions().value(position + 3);
  works->insertAction(before, makeItem(works, name, kUserWorkSpace));
  if (names.size() == 1)
    works->insertSeparator(before);

  QAction* drop = makeItem(drops, name, kDropWorkSpace);
  if (names.size() == 1) {
    drops->addAction(drop);
    if (QAction* deleting = deleteItem())
      deleting->setEnabled(true);
  } else {
    drops->insertAction(drops->actions().value(position), drop);
  }
}

void WorkSpacesMenu::dropWorkSpace(const QString& name)
{
  // An empty key would empty the whole group; a stored list can hold an
  // empty name although the dialog never gives one.
  if (const QString key = dockingKey(name); !key.isEmpty())
    Orbel::SettingsGroupRW(root, kDocking).remove(key);

  QStringList names = userWorks();
  if (names.removeAll(name) > 0)
    root.setValue(kUserWorks, names);

  const QList<QAction*> items = works->actions();
  for (int i = 3; i < items.size() - 2; ++i) {
    QAction* item = items.at(i);
    if (!item->isSeparator() && item->text() == name && item->data().toString() == QLatin1String(kUserWorkSpace)) {
      works->removeAction(item);
      item->deleteLater();
      break;
    }
  }
  for (QAction* item : drops->actions()) {
    if (item->text() == name) {
      drops->removeAction(item);
      item->deleteLater();
      break;
    }
  }
  if (drops->actions().isEmpty()) {
    if (QAction* deleting = deleteItem())
      deleting->setEnabled(false);
  }
}

void WorkSpacesMenu::restore(const QString& key)
{
  if (!host.window)
    return;
  const QList<Orbel::GUI::DockPanel*> panels = host.panels ? host.panels() : QList<Orbel::GUI::DockPanel*>();
  const std::vector<Orbel::GUI::DockPanel*> list(panels.begin(), panels.end());
  Orbel::GUI::ToolPalette* palette = host.toolPalette ? host.toolPalette() : nullptr;
  host.window->restoreDocking(key, list.data(), int(list.size()), &palette, palette ? 1 : 0, root);
}

void WorkSpacesMenu::arrangeDefault()
{
  Orbel::GUI::ToolPalette* palette = host.toolPalette ? host.toolPalette() : nullptr;
  if (host.window && palette)
    host.window->removeDock(palette);
  if (host.arrangeDefaultPanels)
    host.arrangeDefaultPanels();
  if (palette)
    palette->show();
  if (host.panels) {
    for (Orbel::GUI::DockPanel* panel : host.panels())
      if (panel)
        panel->show();
  }
}
