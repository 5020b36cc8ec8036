#pragma once
// The window's application-level actions (apply, help, the maker's site,
// the product page, About, preferences, quit) and the parentless menu bar
// with their one "Help" menu, which the platform may take as the
// application's menu bar: About, Preferences and Quit carry menu roles that
// move them into the application menu where there is one.
//
// While the window is busy the actions are locked: disabled, their former
// hidden and disabled states saved, and restored at the unlock. GUI thread
// only.

#include <QAction>
#include <QPointer>
#include <QString>

#include <array>
#include <memory>

class QMenu;
class QMenuBar;
class QToolButton;
class QWidget;

// An action that remembers, during a lock, whether it was hidden or disabled
// when the lock began (1 yes, 0 no, 2 nothing saved).
class TActionWrapper : public QAction
{
  Q_OBJECT

public:
  static constexpr qint32 kNothingSaved = 2;

  using QAction::QAction;

  // Enables or disables the action for good: a running lock will not undo it.
  void enable(bool on);

  qint32 savedHidden = kNothingSaved;
  qint32 savedDisabled = kNothingSaved;
};

class THalvaneActionSet : public QObject
{
  Q_OBJECT

public:
  explicit THalvaneActionSet(QWidget* window);
  ~THalvaneActionSet() override;

  TActionWrapper* applyAction() const { return m_apply; }
  TActionWrapper* helpAction() const { return m_help; }
  TActionWrapper* webSiteAction() const { return m_webSite; }
  TActionWrapper* aboutAction() const { return m_about; }
  TActionWrapper* preferencesAction() const { return m_preferences; }
  TActionWrapper* homePageAction() const { return m_homePage; }
  QAction* quitItem() const { return m_quit; }
  QAction* optionsItem() const { return m_options; }
  QMenuBar* menuBar() const { return m_menuBar.get(); }
  QMenu* helpMenu() const { return m_helpMenu; }

  // 0 unlocks; any other value locks. The same mode again does nothing. The
  // quit and options items are never locked.
  void lockActions(int mode);
  int lockMode() const { return m_lockMode; }

  // The maker's tutorial page for the language and product.
  static QString helpTutorialUrl(const QString& language, const QString& product);
  // The action takes over the button's icon and tips and becomes its
  // default action; the first form also connects triggered() to the slot.
  static void bindButton(QAction* action, QToolButton* button, QObject* receiver, const char* slot);
  static void bindButton(QAction* action, QToolButton* button);

public slots:
  // The local help when it is installed, else the tutorial on the web.
  void showHelp();
  void visitSite();
  void openProductWebPage();
  void OnLanguageChanged(const QString& code);
  // Asks the window to close; its close handling decides.
  void OnQuitTriggered();
  // Only while the preferences action is enabled.
  void OnShowOptionsTriggered();

private:
  TActionWrapper* makeAction();
  void setTexts();
  // The six wrappers in the order the locks walk them.
  std::array<TActionWrapper*, 6> wrappers() const;

  TActionWrapper* m_apply;
  TActionWrapper* m_help;
  TActionWrapper* m_webSite;
  TActionWrapper* m_about;
  TActionWrapper* m_preferences;
  TActionWrapper* m_homePage;
  std::unique_ptr<QMenuBar> m_menuBar;
  QMenu* m_helpMenu;
  QAction* m_quit;
  QAction* m_options;
  QPointer<QWidget> m_window;
  int m_lockMode = 0;
};
