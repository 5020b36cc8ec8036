// The window-wide shortcuts: installation on the window, the hint suffix in
// tool tips, and the shortcuts reaching their slots.

#include "ScratchApplication.h"
#include "plugin/Hotkeys.h"

#include <gtest/gtest.h>

#include <QAction>
#include <QApplication>
#include <QSignalSpy>
#include <QTest>
#include <QToolButton>
#include <QVBoxLayout>
#include <QWidget>

#include <memory>

namespace file_HotkeysTest {

namespace {

TEST(HotkeyHint, ReplacesOnlyShortcutSuffixes)
{
  const QKeySequence ctrlZ(QStringLiteral("Ctrl+Z"));
  const QKeySequence z(QStringLiteral("Z"));
  const struct
  {
    const char* text;
    QList<QKeySequence> keys;
    const char* hint;
  } rows[] = {
      {"Undo", {ctrlZ}, "Undo (Ctrl+Z)"},
      {"Undo (Ctrl+Z)", {ctrlZ}, "Undo (Ctrl+Z)"},
      {"Undo (Ctrl+Shift+Alt+Z)", {ctrlZ}, "Undo (Ctrl+Z)"},
      {"Zoom (Z)", {z, ctrlZ}, "Zoom (Z)"},
      {"Zoom (Z)", {}, "Zoom"},
      {"About the program", {}, "About the program"},
      {"Hide panels (everything)", {z}, "Hide panels (everything) (Z)"},
      {"Hide panels (everything)", {}, "Hide panels (everything)"},
      {"(Ctrl+Z)", {}, "(Ctrl+Z)"},
      {"Split (a) and (b)", {}, "Split (a) and"}, // a short parenthesis counts as a suffix
      {"", {z}, " (Z)"},
  };
  for (const auto& row : rows)
    EXPECT_EQ(hotkeyHint(QString::fromUtf8(row.text), row.keys), QString::fromUtf8(row.hint)) << row.text;
}

class Receiver : public QObject
{
  Q_OBJECT

public:
  QStringList calls;

public slots:
  void zoomIn() { calls << QStringLiteral("zoomIn"); }
  void zoomOut() { calls << QStringLiteral("zoomOut"); }
  void doUndo() { calls << QStringLiteral("doUndo"); }
  void doRedo() { calls << QStringLiteral("doRedo"); }
};

// A window with the controls the shortcut table names, registered as the
// plug-in window registers them.
struct Window
{
  Window()
    : widget(std::make_unique<QWidget>())
  {
    auto* layout = new QVBoxLayout(widget.get());
    for (QToolButton** b : {&btnHelp, &btnInfo, &btnOK, &btnUndo, &btnRedo}) {
      *b = new QToolButton(widget.get());
      layout->addWidget(*b);
    }
    btnHelp->setToolTip(QStringLiteral("Help"));
    btnHelp->setStatusTip(QStringLiteral("Help_HINT"));
    btnInfo->setToolTip(QStringLiteral("About the program"));
    btnUndo->setToolTip(QStringLiteral("Undo"));
    btnUndo->setShortcut(QKeySequence(QStringLiteral("Ctrl+U")));
    btnRedo->setToolTip(QStringLiteral("Redo"));
    help = new QAction(QStringLiteral("Help"), widget.get());
    help->setShortcuts(QKeySequence::HelpContents);
    about = new QAction(QStringLiteral("About"), widget.get());
    apply = new QAction(QStringLiteral("Apply"), widget.get());
    apply->setShortcuts(QKeySequence::Save);
    zoomTool = new QAction(QStringLiteral("Zoom"), widget.get());
    zoomTool->setShortcut(QKeySequence(QStringLiteral("Ctrl+M")));

    clearHotkeys();
    addHotkey(btnHelp, "Help", help);
    addHotkey(btnInfo, "About", about);
    addHotkey(btnOK, "Apply Image", apply);
    addHotkey(nullptr, "Zoom In",
              {QKeySequence(QStringLiteral("+")), QKeySequence(QStringLiteral("Ctrl++")),
               QKeySequence(QStringLiteral("=")), QKeySequence(QStringLiteral("Ctrl+="))},
              &receiver, SLOT(zoomIn()));
    addHotkey(nullptr, "Zoom Out",
              {QKeySequence(QStringLiteral("-")), QKeySequence(QStringLiteral("Ctrl+-")),
               QKeySequence(QStringLiteral("_")), QKeySequence(QStringLiteral("Ctrl+_"))},
              &receiver, SLOT(zoomOut()));
    addHotkey(btnUndo, "Undo", QKeySequence(QStringLiteral("Ctrl+Z")), &receiver, SLOT(doUndo()));
    addHotkey(btnRedo, "Redo", QKeySequence(QStringLiteral("Ctrl+Y")), &receiver, SLOT(doRedo()));
    addHotkey(zoomTool, "Zoom", QKeySequence(QStringLiteral("Z")));
    installHotkeys(widget.get());
  }

  const HotkeyEntry& entry(const char* key) const
  {
    for (const HotkeyEntry& e : hotkeyTable()) {
      if (qstrcmp(e.textKey, key) == 0)
        return e;
    }
    static const HotkeyEntry none;
    return none;
  }

  Receiver receiver;
  std::unique_ptr<QWidget> widget;
  QToolButton* btnHelp = nullptr;
  QToolButton* btnInfo = nullptr;
  QToolButton* btnOK = nullptr;
  QToolButton* btnUndo = nullptr;
  QToolButton* btnRedo = nullptr;
  QAction* help;
  QAction* about;
  QAction* apply;
  QAction* zoomTool;
};

class Hotkeys : public testing::Test
{
protected:
  static void SetUpTestSuite() { s_app = new ScratchApplication(true); }
  static void TearDownTestSuite()
  {
    delete s_app;
    s_app = nullptr;
  }
  static ScratchApplication* s_app;
};

ScratchApplication* Hotkeys::s_app = nullptr;

TEST_F(Hotkeys, InstallationPutsEveryShortcutOnTheWindow)
{
  Window w;
  const QList<QAction*> actions = w.widget->actions();
  ASSERT_EQ(hotkeyTable().size(), 8u);

  EXPECT_TRUE(actions.contains(w.help));
  EXPECT_EQ(w.help->shortcuts(), QKeySequence::keyBindings(QKeySequence::HelpContents));
  EXPECT_TRUE(w.about->shortcuts().isEmpty());
  EXPECT_EQ(w.apply->shortcuts(), QKeySequence::keyBindings(QKeySequence::Save));

  const HotkeyEntry& zoomIn = w.entry("Zoom In");
  ASSERT_TRUE(zoomIn.action);
  EXPECT_EQ(zoomIn.action->parent(), w.widget.get());
  EXPECT_TRUE(actions.contains(zoomIn.action));
  EXPECT_EQ(zoomIn.action->shortcuts().size(), 4);
  EXPECT_EQ(zoomIn.action->shortcutContext(), Qt::WindowShortcut);

  const HotkeyEntry& undo = w.entry("Undo");
  ASSERT_TRUE(undo.action);
  EXPECT_TRUE(w.btnUndo->shortcut().isEmpty()) << "the button's own shortcut goes";
  EXPECT_EQ(undo.action->shortcut(), QKeySequence(QStringLiteral("Ctrl+Z")));

  EXPECT_FALSE(w.entry("Zoom").action) << "the tool's action carries it";
  EXPECT_EQ(w.zoomTool->shortcuts(), QList<QKeySequence>{QKeySequence(QStringLiteral("Z"))});
  EXPECT_TRUE(actions.contains(w.zoomTool));
}

TEST_F(Hotkeys, HintsKeepOneSuffixAndFollowTheTips)
{
  Window w;
  for (int i = 0; i < 3; ++i)
    updateHotkeyHints();

  const QString f1 = QKeySequence(QKeySequence::HelpContents).toString(QKeySequence::NativeText);
  EXPECT_EQ(w.btnHelp->toolTip(), "Help (" + f1 + ")");
  EXPECT_EQ(w.help->toolTip(), "Help (" + f1 + ")");
  EXPECT_EQ(w.help->statusTip(), "Help_HINT");
  EXPECT_EQ(w.btnInfo->toolTip(), "About the program");
  EXPECT_EQ(w.btnUndo->toolTip(), "Undo (Ctrl+Z)");
  EXPECT_EQ(w.zoomTool->toolTip(), "Zoom (Z)");
  EXPECT_EQ(w.entry("Zoom In").action->text(), "Zoom In");
  EXPECT_EQ(w.entry("Zoom Out").action->text(), "Zoom Out");

  // A language change sets the plain tips again; the suffix follows them.
  w.btnUndo->setToolTip(QStringLiteral("Rückgängig"));
  updateHotkeyHints();
  EXPECT_EQ(w.btnUndo->toolTip(), QStringLiteral("Rückgängig (Ctrl+Z)"));
}

TEST_F(Hotkeys, ShortcutsReachTheirSlots)
{
  Window w;
  auto* extra = new QToolButton(w.widget.get());
  QSignalSpy clicked(extra, &QToolButton::clicked);
  addHotkey(extra, "Extra", QKeySequence(QStringLiteral("Ctrl+K")));
  installHotkeys(w.widget.get()); // the whole table again: its actions stay single
  w.btnUndo->setEnabled(false);

  w.widget->show();
  QApplication::setActiveWindow(w.widget.get());
  ASSERT_TRUE(QTest::qWaitForWindowActive(w.widget.get()));
  QWidget* target = w.widget.get();
  QTest::keyClick(target, Qt::Key_Plus);
  QTest::keyClick(target, Qt::Key_Equal, Qt::ControlModifier);
  QTest::keyClick(target, Qt::Key_Minus);
  QTest::keyClick(target, Qt::Key_Z, Qt::ControlModifier);
  QTest::keyClick(target, Qt::Key_Y, Qt::ControlModifier);
  QTest::keyClick(target, Qt::Key_K, Qt::ControlModifier);
  EXPECT_EQ(w.receiver.calls, (QStringList{"zoomIn", "zoomIn", "zoomOut", "doUndo", "doRedo"}))
      << "Ctrl+Z reaches the slot while the undo button is disabled";
  EXPECT_EQ(clicked.count(), 1) << "without a receiver the shortcut clicks its button";
}

TEST_F(Hotkeys, TheTableGoesWithItsWindow)
{
  {
    Window w;
    EXPECT_FALSE(hotkeyTable().empty());
  }
  EXPECT_TRUE(hotkeyTable().empty());
  updateHotkeyHints(); // nothing stale is touched
}

} // namespace

}  // namespace file_HotkeysTest

#include "HotkeysTest.moc"
