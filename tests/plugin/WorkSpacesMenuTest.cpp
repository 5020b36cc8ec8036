// The work-space menu: its items from the stored names, new names in their
// sorted place, deleting, restoring arrangements through the settings, and
// the name dialog.

#include "ScratchApplication.h"
#include "gui/DockPanel.h"
#include "gui/DockPanelGroup.h"
#include "gui/LineDock.h"
#include "gui/MainDockLayout.h"
#include "gui/OrbelMainWindow.h"
#include "gui/ToolPalette.h"
#include "plugin/GetWsNameUI.h"
#include "plugin/WorkSpacesMenu.h"
#include "style/DialogFlags.h"
#include "worker/Settings.h"
#include "worker/SettingsGroup.h"
#include "worker/SettingsMap.h"

#include <gtest/gtest.h>

#include <QAction>
#include <QApplication>
#include <QComboBox>
#include <QLineEdit>
#include <QMenu>
#include <QPushButton>
#include <QSettings>
#include <QSignalSpy>
#include <QToolButton>

#include <memory>

namespace file_WorkSpacesMenuTest {

using namespace Orbel::GUI;

namespace {

void settle()
{
  for (int i = 0; i < 3; ++i) {
    QApplication::processEvents();
    QApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
  }
}

// Answers the name dialog from a script; an empty answer cancels it.
class ScriptedMenu : public WorkSpacesMenu
{
public:
  using WorkSpacesMenu::WorkSpacesMenu;
  QStringList answers;
  QStringList offered;

protected:
  QString askWorkSpaceName(const QStringList& names) override
  {
    offered = names;
    return answers.isEmpty() ? QString() : answers.takeFirst();
  }
};

class WorkSpaces : public testing::Test
{
protected:
  static void SetUpTestSuite() { s_app = new ScratchApplication(true); }
  static void TearDownTestSuite()
  {
    delete s_app;
    s_app = nullptr;
  }

  void SetUp() override
  {
    window = std::make_unique<OrbelMainWindow>();
    window->setCentralWidget(new QWidget);
    a = panel("A");
    b = panel("B");
    palette = new ToolPalette("Tools", nullptr);
    palette->addAction(new QAction(QStringLiteral("tool"), palette));
    window->addDockPanel(DockLeft, a);
    window->addDockPanel(DockRight, b);
    window->addDockWidget(DockLeft, palette);
    button = new QToolButton(window.get());
    window->setGeometry(QRect(0, 0, 700, 500));
    window->show();
    settle();
  }

  void TearDown() override
  {
    menu.reset();
    window.reset();
    settle();
  }

  DockPanel* panel(const char* id)
  {
    auto* p = new DockPanel(id, window.get());
    auto* w = new QWidget;
    w->resize(150, 100);
    p->setWidget(w);
    p->setTitle(QString::fromLatin1(id));
    return p;
  }

  ScriptedMenu& makeMenu(const QStringList& stored = {}, Orbel::ISettings* store = nullptr)
  {
    if (!store)
      store = &map;
    if (!stored.isEmpty())
      store->setValue(QStringLiteral("App/userWorks"), stored);
    WorkSpaceWindow host;
    host.window = window.get();
    host.panels = [this] { return QList<DockPanel*>{a, b}; };
    host.toolPalette = [this] { return palette; };
    host.arrangeDefaultPanels = [this] {
      ++defaultArrangements;
      window->addDockPanel(DockLeft, a);
      window->addDockPanel(DockRight, b);
      window->addDockWidget(DockLeft, palette);
    };
    menu = std::make_unique<ScriptedMenu>(host, button, Orbel::SettingsGroupRW(store, QStringLiteral("App")));
    return *menu;
  }

  // Texts of a menu's items, "-" for a separator.
  static QStringList texts(QMenu* m)
  {
    QStringList t;
    for (QAction* item : m->actions())
      t << (item->isSeparator() ? QStringLiteral("-") : item->text());
    return t;
  }
  static QAction* item(QMenu* m, const QString& text)
  {
    for (QAction* i : m->actions())
      if (i->text() == text)
        return i;
    return nullptr;
  }
  void newWorkSpace(const QString& answer)
  {
    menu->answers = QStringList{answer};
    item(menu->worksMenu(), QStringLiteral("New Workspace"))->trigger();
    settle();
  }
  int sideOf(QWidget* w) const
  {
    QWidget* line = w ? w->parentWidget() : nullptr;
    return qobject_cast<LineDock*>(line) ? window->dockLayout()->areaOf(line) : 0;
  }
  bool saved(const QString& name) const
  {
    return map.contains(QStringLiteral("App/WorkSpace/Docking/") + name);
  }

  Orbel::SettingsMap map;
  std::unique_ptr<OrbelMainWindow> window;
  std::unique_ptr<ScriptedMenu> menu;
  DockPanel* a = nullptr;
  DockPanel* b = nullptr;
  ToolPalette* palette = nullptr;
  QToolButton* button = nullptr;
  int defaultArrangements = 0;
  static ScratchApplication* s_app;
};

ScratchApplication* WorkSpaces::s_app = nullptr;

const QStringList kEmptyMenu{"Last saved", "Default", "-", "New Workspace", "Delete Workspace"};

TEST_F(WorkSpaces, TheMenuShowsTheStoredNames)
{
  ScriptedMenu& m = makeMenu({"Alpha", "Gamma"});
  EXPECT_EQ(button->menu(), m.worksMenu());
  EXPECT_EQ(button->popupMode(), QToolButton::InstantPopup);
  EXPECT_EQ(m.worksMenu()->parent(), window.get());
  EXPECT_EQ(texts(m.worksMenu()),
            (QStringList{"Last saved", "Default", "-", "Alpha", "Gamma", "-", "New Workspace", "Delete Workspace"}));
  QStringList data;
  for (QAction* i : m.worksMenu()->actions())
    data << i->data().toString();
  EXPECT_EQ(data, (QStringList{"Last saved", "Default", "", "[_UserWorkSpace_]", "[_UserWorkSpace_]", "",
                               "New Workspace", "Delete Workspace"}));
  QAction* deleting = m.worksMenu()->actions().last();
  EXPECT_EQ(deleting->menu(), m.deleteMenu());
  EXPECT_TRUE(deleting->isEnabled());
  EXPECT_EQ(texts(m.deleteMenu()), (QStringList{"Alpha", "Gamma"}));
  EXPECT_EQ(m.deleteMenu()->actions().first()->data().toString(), "[_DropWorkSpace_]");
}

TEST_F(WorkSpaces, NewNamesGoToTheirSortedPlace)
{
  ScriptedMenu& m = makeMenu();
  EXPECT_EQ(texts(m.worksMenu()), kEmptyMenu);
  EXPECT_FALSE(m.worksMenu()->actions().last()->isEnabled());

  newWorkSpace(QStringLiteral("Gamma"));
  EXPECT_EQ(texts(m.worksMenu()),
            (QStringList{"Last saved", "Default", "-", "Gamma", "-", "New Workspace", "Delete Workspace"}));
  EXPECT_TRUE(m.worksMenu()->actions().last()->isEnabled());
  EXPECT_TRUE(saved(QStringLiteral("Gamma")));

  newWorkSpace(QStringLiteral("Alpha"));
  newWorkSpace(QStringLiteral("beta"));
  newWorkSpace(QStringLiteral("BETA")); // differs in case only: a name of its own
  newWorkSpace(QStringLiteral("zeta"));
  const QStringList order{"Alpha", "beta", "BETA", "Gamma", "zeta"};
  EXPECT_EQ(m.userWorks(), order);
  EXPECT_EQ(texts(m.deleteMenu()), order);
  const QStringList full = QStringList{"Last saved", "Default", "-"} + order +
                           QStringList{"-", "New Workspace", "Delete Workspace"};
  EXPECT_EQ(texts(m.worksMenu()), full);
  EXPECT_EQ(m.offered, (QStringList{"Alpha", "beta", "BETA", "Gamma"}));

  // An existing name saves its arrangement again and leaves the menus; a
  // cancelled dialog changes nothing.
  map.remove(QStringLiteral("App/WorkSpace/Docking/beta"));
  newWorkSpace(QStringLiteral("beta"));
  EXPECT_TRUE(saved(QStringLiteral("beta")));
  newWorkSpace(QString());
  EXPECT_EQ(m.userWorks(), order);
  EXPECT_EQ(texts(m.deleteMenu()), order);
  EXPECT_EQ(m.worksMenu()->actions().size(), 3 + 5 + 3);
}

TEST_F(WorkSpaces, DeletingRemovesTheArrangementTheNameAndItsItems)
{
  ScriptedMenu& m = makeMenu();
  newWorkSpace(QStringLiteral("One"));
  newWorkSpace(QStringLiteral("Two"));
  ASSERT_TRUE(saved(QStringLiteral("One")));

  // Triggered without the mouse, the submenu's item still reaches the
  // works menu's handler.
  QSignalSpy works(m.worksMenu(), &QMenu::triggered);
  item(m.deleteMenu(), QStringLiteral("One"))->trigger();
  settle();
  EXPECT_EQ(works.count(), 1);
  EXPECT_FALSE(saved(QStringLiteral("One")));
  EXPECT_TRUE(saved(QStringLiteral("Two")));
  EXPECT_EQ(m.userWorks(), QStringList{"Two"});
  EXPECT_EQ(texts(m.deleteMenu()), QStringList{"Two"});
  EXPECT_TRUE(m.worksMenu()->actions().last()->isEnabled());

  item(m.deleteMenu(), QStringLiteral("Two"))->trigger();
  settle();
  EXPECT_TRUE(m.userWorks().isEmpty());
  EXPECT_FALSE(m.worksMenu()->actions().last()->isEnabled());
  EXPECT_EQ(texts(m.worksMenu()),
            (QStringList{"Last saved", "Default", "-", "-", "New Workspace", "Delete Workspace"}))
      << "the separator stays";
}

TEST_F(WorkSpaces, RestoringBringsTheSavedArrangementBack)
{
  ScriptedMenu& m = makeMenu();
  ASSERT_EQ(sideOf(a->group()), DockLeft);
  newWorkSpace(QStringLiteral("Mine"));
  Orbel::SettingsGroupRW root(&map, QStringLiteral("App"));
  window->saveDocking(QStringLiteral("Panels"), root);

  window->addDockPanel(DockRight, a);
  settle();
  ASSERT_EQ(sideOf(a->group()), DockRight);
  item(m.worksMenu(), QStringLiteral("Mine"))->trigger();
  settle();
  EXPECT_EQ(sideOf(a->group()), DockLeft);

  window->addDockPanel(DockBottom, a);
  settle();
  item(m.worksMenu(), QStringLiteral("Last saved"))->trigger();
  settle();
  EXPECT_EQ(sideOf(a->group()), DockLeft);
}

// The user's store reads '/' and '\' as group separators, and the window
// keeps arrangements of its own beside the user's: a name must reach only its
// own arrangement when it is saved, restored and deleted.
TEST_F(WorkSpaces, ANameReachesOnlyItsOwnArrangement)
{
  HalvaneTest::ScratchDir dir;
  QSettings file(dir.file(QStringLiteral("store.ini")), QSettings::IniFormat);
  Orbel::TSettings<QSettings> store(&file);
  Orbel::SettingsGroupRW root(&store, QStringLiteral("App"));
  const QString docking = QStringLiteral("App/WorkSpace/Docking/");
  const auto arrangements = [&] {
    QMap<QString, QVariant> all;
    for (const QString& key : store.allKeys())
      if (key.startsWith(docking))
        all.insert(key, store.value(key, QVariant()));
    return all;
  };
  const auto groups = [&] { return Orbel::SettingsGroupRO(root, QStringLiteral("WorkSpace/Docking")).childGroups(); };
  // The arrangements of `kept` with a key that is gone or holds another value.
  const auto changed = [&](const QMap<QString, QVariant>& kept) {
    const QMap<QString, QVariant> now = arrangements();
    QStringList names;
    for (auto k = kept.begin(); k != kept.end(); ++k) {
      const QString name = k.key().mid(docking.size()).section(QLatin1Char('/'), 0, 0);
      if (now.value(k.key()) != k.value() && !names.contains(name))
        names << name;
    }
    return names.join(QLatin1Char(' ')).toStdString();
  };

  // With the panel on the left: the window's own arrangements and a user's.
  for (const char* name : {"Panels", "AdvancedState", "a"})
    window->saveDocking(QString::fromLatin1(name), root);
  const QMap<QString, QVariant> before = arrangements();
  ASSERT_EQ(groups().size(), 3);

  // Each row's names are saved together; the pairs must not share a key.
  const QStringList rows[] = {{"/"}, {"a/b"}, {"a\\b"}, {"\\"}, {"/a"}, {"Panels"}, {"AdvancedState"},
                              {"/", "%2F"}, {"Panels", "%50anels"}, {"50%"}};
  for (const QStringList& row : rows) {
    SCOPED_TRACE(row.join(QLatin1Char(' ')).toStdString());
    store.remove(QStringLiteral("App"));
    for (auto k = before.begin(); k != before.end(); ++k)
      store.setValue(k.key(), k.value());
    ScriptedMenu& m = makeMenu({"a"}, &store);
    window->addDockPanel(DockRight, a);
    settle();
    for (const QString& name : row) {
      const QMap<QString, QVariant> kept = arrangements();
      const int count = groups().size();
      newWorkSpace(name);
      EXPECT_TRUE(m.userWorks().contains(name));
      EXPECT_EQ(changed(kept), "");
      EXPECT_EQ(groups().size(), count + 1) << "a group of its own";
    }
    for (const QString& name : row) {
      window->addDockPanel(DockBottom, a);
      settle();
      ASSERT_TRUE(item(m.worksMenu(), name));
      item(m.worksMenu(), name)->trigger();
      settle();
      EXPECT_EQ(sideOf(a->group()), DockRight);
    }
    for (const QString& name : row) {
      const int count = groups().size();
      item(m.deleteMenu(), name)->trigger();
      settle();
      EXPECT_EQ(groups().size(), count - 1);
    }
    EXPECT_EQ(changed(before), "");
    EXPECT_EQ(arrangements().size(), before.size());
    item(m.worksMenu(), QStringLiteral("Last saved"))->trigger();
    settle();
    EXPECT_EQ(sideOf(a->group()), DockLeft);
  }

  // An empty name in the stored list deletes nothing but itself.
  ScriptedMenu& m = makeMenu({"", "a"}, &store);
  item(m.deleteMenu(), QString())->trigger();
  settle();
  EXPECT_EQ(changed(before), "");
  EXPECT_EQ(m.userWorks(), QStringList{"a"});

  // An ordinary name still reads the arrangement stored under it.
  window->addDockPanel(DockRight, a);
  settle();
  item(m.worksMenu(), QStringLiteral("a"))->trigger();
  settle();
  EXPECT_EQ(sideOf(a->group()), DockLeft);
}

TEST_F(WorkSpaces, DefaultShowsEveryPanelAndThePalette)
{
  ScriptedMenu& m = makeMenu();
  b->hide();
  window->removeDock(palette);
  settle();
  ASSERT_FALSE(b->isShown());
  item(m.worksMenu(), QStringLiteral("Default"))->trigger();
  settle();
  EXPECT_EQ(defaultArrangements, 1);
  EXPECT_TRUE(b->isShown());
  EXPECT_TRUE(a->isShown());
  EXPECT_TRUE(palette->isVisible());
  EXPECT_EQ(sideOf(palette), DockLeft);
}

// Answers the replace question from the test.
class AnsweredDialog : public GetWsNameUI
{
public:
  using GetWsNameUI::GetWsNameUI;
  QMessageBox::StandardButton answer = QMessageBox::Cancel;
  int asked = 0;

protected:
  QMessageBox::StandardButton askToReplace(const QString&) override
  {
    ++asked;
    return answer;
  }
};

TEST_F(WorkSpaces, TheNameDialog)
{
  const QStringList names{"Alpha", "Gamma"};
  {
    GetWsNameUI dialog(names, window.get());
    EXPECT_EQ(dialog.objectName(), "GetWsNameUIClass");
    EXPECT_EQ(dialog.size(), QSize(350, 73));
    EXPECT_EQ(dialog.minimumSize(), QSize(350, 70));
    EXPECT_EQ(dialog.windowFlags(), Orbel::Style::dialogWindowFlags());
    EXPECT_EQ(dialog.windowTitle(), "Workspace Name");
    EXPECT_EQ(dialog.btnOk->text(), "OK");
    EXPECT_TRUE(dialog.btnOk->isDefault());
    EXPECT_EQ(dialog.btnCancel->text(), "Cancel");
    EXPECT_TRUE(dialog.comboBox->isEditable());
    EXPECT_EQ(dialog.comboBox->count(), 2);
    EXPECT_EQ(dialog.comboBox->currentIndex(), -1);
    EXPECT_TRUE(dialog.comboBox->currentText().isEmpty());
    EXPECT_EQ(dialog.comboBox->lineEdit()->maxLength(), 50);
    EXPECT_EQ(dialog.comboBox->insertPolicy(), QComboBox::NoInsert);
    EXPECT_EQ(dialog.comboBox->maxVisibleItems(), 30);
  }

  const struct
  {
    const char* name;
    const char* typed;
    QMessageBox::StandardButton answer;
    int result; // -1 still open
    const char* chosen;
    int asked;
  } rows[] = {
      {"blanks only", "   ", QMessageBox::Yes, -1, "", 0},
      {"trimmed and simplified", "  my   space ", QMessageBox::Yes, QDialog::Accepted, "my space", 0},
      {"other case is a new name", "alpha", QMessageBox::No, QDialog::Accepted, "alpha", 0},
      {"existing, Yes", "Gamma", QMessageBox::Yes, QDialog::Accepted, "Gamma", 1},
      {"existing, No", " Gamma", QMessageBox::No, QDialog::Rejected, "", 1},
      {"existing, Cancel", "Gamma", QMessageBox::Cancel, -1, "", 1},
  };
  for (const auto& row : rows) {
    AnsweredDialog dialog(names, window.get());
    QSignalSpy finished(&dialog, &QDialog::finished);
    dialog.answer = row.answer;
    dialog.comboBox->setEditText(QString::fromUtf8(row.typed));
    dialog.btnOk->click();
    if (row.result < 0)
      EXPECT_EQ(finished.count(), 0) << row.name;
    else
      EXPECT_EQ(finished.value(0).value(0).toInt(), row.result) << row.name;
    EXPECT_EQ(dialog.chosenName(), QString::fromUtf8(row.chosen)) << row.name;
    EXPECT_EQ(dialog.asked, row.asked) << row.name;
  }

  AnsweredDialog dialog(names, window.get());
  QSignalSpy finished(&dialog, &QDialog::finished);
  dialog.comboBox->setEditText(QStringLiteral("New"));
  dialog.btnCancel->click();
  ASSERT_EQ(finished.count(), 1);
  EXPECT_EQ(finished.at(0).at(0).toInt(), int(QDialog::Rejected));
  EXPECT_TRUE(dialog.chosenName().isEmpty());
}

} // namespace

}  // namespace file_WorkSpacesMenuTest
