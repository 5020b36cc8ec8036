#include "plugin/THalvaneActionSet.h"

#include "worker/Locations.h"
#include "worker/OrbelApplication.h"
#include "worker/ProductInfo.h"

#include <QCloseEvent>
#include <QCoreApplication>
#include <QFileInfo>
#include <QKeySequence>
#include <QMenu>
#include <QMenuBar>
#include <QToolButton>
#include <QUrl>
#include <QWidget>

using namespace Orbel;

void TActionWrapper::enable(bool on)
{
  savedDisabled = kNothingSaved;
  setEnabled(on);
}

THalvaneActionSet::THalvaneActionSet(QWidget* window)
  : QObject(window),
    m_apply(makeAction()),
    m_help(makeAction()),
    m_webSite(makeAction()),
    m_about(makeAction()),
    m_preferences(makeAction()),
    m_homePage(makeAction()),
    m_menuBar(std::make_unique<QMenuBar>()),
    m_window(window)
{
  m_apply->setShortcut(QKeySequence::Save);
  m_help->setShortcut(QKeySequence::HelpContents);
  m_about->setMenuRole(QAction::AboutRole);
  connect(m_help, &QAction::triggered, this, &THalvaneActionSet::showHelp);
  connect(m_webSite, &QAction::triggered, this, &THalvaneActionSet::visitSite);
  connect(m_homePage, &QAction::triggered, this, &THalvaneActionSet::openProductWebPage);

  m_helpMenu = m_menuBar->addMenu(QString());
  m_helpMenu->addAction(m_help);
  m_helpMenu->addAction(m_webSite);
  m_helpMenu->addAction(m_homePage);
  m_helpMenu->addSeparator();
  m_helpMenu->addAction(m_about);
  m_quit = m_helpMenu->addAction(QString());
  m_quit->setMenuRole(QAction::QuitRole);
  connect(m_quit, &QAction::triggered, this, &THalvaneActionSet::OnQuitTriggered);
  m_options = m_helpMenu->addAction(QString());
  m_options->setMenuRole(QAction::PreferencesRole);
  m_options->setIconVisibleInMenu(false);
  connect(m_options, &QAction::triggered, this, &THalvaneActionSet::OnShowOptionsTriggered);
  setTexts();

  if (OrbelApplication* app = OrbelApplication::instance())
    connect(app, &OrbelApplication::languageChanged, this, &THalvaneActionSet::OnLanguageChanged);
}

THalvaneActionSet::~THalvaneActionSet()
{
  m_menuBar.reset();
}

TActionWrapper* THalvaneActionSet::makeAction()
{
  auto* action = new TActionWrapper(this);
  action->setIconVisibleInMenu(false);
  return action;
}

std::array<TActionWrapper*, 6> THalvaneActionSet::wrappers() const
{
  return {m_apply, m_help, m_webSite, m_about, m_preferences, m_homePage};
}

void THalvaneActionSet::setTexts()
{
  m_helpMenu->setTitle(MacMenuTexts::help());
  m_apply->setText(MacMenuTexts::apply());
  m_help->setText(MacMenuTexts::makerHelp());
  m_webSite->setText(MacMenuTexts::makerSite());
  m_about->setText(MacMenuTexts::about());
  m_preferences->setText(MacMenuTexts::preferences());
  m_quit->setText(MacMenuTexts::quit());
  m_options->setText(m_preferences->text());
  m_homePage->setText(MacMenuTexts::homePage());
}

void THalvaneActionSet::OnLanguageChanged(const QString&)
{
  setTexts();
}

QString THalvaneActionSet::helpTutorialUrl(const QString& language, const QString& product)
{
  const QString page = product.toLower().replace(QLatin1Char(' '), QLatin1Char('-'));
  return makerWebSite() + QStringLiteral("/%1/%2-tutorial/howwork/index.php").arg(language, page);
}

void THalvaneActionSet::showHelp()
{
  const QString local = Locations::filePath(Locations::Help, QStringLiteral("index.html"));
  if (!local.isEmpty() && QFileInfo(local).isFile())
    openUrl(QUrl::fromLocalFile(local).toString());
  else
    openUrl(helpTutorialUrl(currentInterfaceLanguage(), productName()));
}

void THalvaneActionSet::visitSite()
{
  openUrl(makerWebSite() + QStringLiteral("/?ref=8bf"));
}

void THalvaneActionSet::openProductWebPage()
{
  openUrl(productPageUrl());
}

void THalvaneActionSet::OnQuitTriggered()
{
  if (m_window)
    QCoreApplication::postEvent(m_window, new QCloseEvent);
}

void THalvaneActionSet::OnShowOptionsTriggered()
{
  if (m_preferences->isEnabled())
    m_preferences->trigger();
}

void THalvaneActionSet::lockActions(int mode)
{
  if (mode == m_lockMode)
    return;
  m_lockMode = mode;
  if (mode != 0) {
    for (TActionWrapper* action : wrappers()) {
      action->savedHidden = action->isVisible() ? 0 : 1;
      action->savedDisabled = action->isEnabled() ? 0 : 1;
    }
    for (TActionWrapper* action : wrappers())
      action->setEnabled(false);
    return;
  }
  for (TActionWrapper* action : wrappers()) {
    if (action->savedDisabled != TActionWrapper::kNothingSaved) {
      const bool wasDisabled = action->savedDisabled == 1;
      action->savedDisabled = TActionWrapper::kNothingSaved;
      action->setEnabled(!wasDisabled);
    }
    if (action->savedHidden != TActionWrapper::kNothingSaved) {
      const bool wasHidden = action->savedHidden == 1;
      action->savedHidden = TActionWrapper::kNothingSaved;
      action->setVisible(!wasHidden);
    }
  }
}

void THalvaneActionSet::bindButton(QAction* action, QToolButton* button)
{
  action->setIcon(button->icon());
  action->setToolTip(button->toolTip());
  action->setStatusTip(button->statusTip());
  button->setDefaultAction(action);
}

void THalvaneActionSet::bindButton(QAction* action, QToolButton* button, QObject* receiver, const char* slot)
{
  bindButton(action, button);
  connect(action, SIGNAL(triggered()), receiver, slot);
}
