// The window's action set: texts, shortcuts, roles and the help menu, new
// texts after a language change, locking and unlocking, the web pages it
// opens, quitting, the options item and binding actions to buttons.

#include "plugin/THalvaneActionSet.h"
#include "support/TestSupport.h"
#include "worker/ApplicationLifetime.h"
#include "worker/Locations.h"
#include "worker/Logger.h"
#include "worker/OrbelApplication.h"
#include "worker/ProductInfo.h"

#include <gtest/gtest.h>

#include <QCloseEvent>
#include <QDesktopServices>
#include <QDir>
#include <QFile>
#include <QMenu>
#include <QMenuBar>
#include <QSettings>
#include <QSignalSpy>
#include <QToolButton>
#include <QTranslator>
#include <QWidget>

#include <cstdlib>
#include <memory>
#include <ostream>

namespace file_ActionSetTest {

namespace {

// Translates every text as "context|text".
class MarkingTranslator : public QTranslator
{
public:
  QString translate(const char* context, const char* source, const char*, int) const override
  {
    if (!source || !*source)
      return QString();
    return QString::fromUtf8(context) + QLatin1Char('|') + QString::fromUtf8(source);
  }
  bool isEmpty() const override { return false; }
};

// Takes the URLs that would go to the browser.
class UrlRecorder : public QObject
{
  Q_OBJECT

public:
  UrlRecorder()
  {
    for (const char* scheme : {"http", "https", "file"})
      QDesktopServices::setUrlHandler(QString::fromLatin1(scheme), this, "open");
  }
  ~UrlRecorder() override
  {
    for (const char* scheme : {"http", "https", "file"})
      QDesktopServices::unsetUrlHandler(QString::fromLatin1(scheme));
  }
  QStringList urls;

public slots:
  void open(const QUrl& url) { urls << url.toString(); }
};

// Counts the close events the window gets and refuses them.
class Window : public QWidget
{
public:
  int closeRequests = 0;

protected:
  void closeEvent(QCloseEvent* event) override
  {
    ++closeRequests;
    event->ignore();
  }
};

class Receiver : public QObject
{
  Q_OBJECT

public:
  int calls = 0;

public slots:
  void saveChanges() { ++calls; }
};

class ActionSet : public testing::Test
{
protected:
  static void SetUpTestSuite()
  {
    // The local help folder of this run; the resources folder is fixed at
    // its first use.
    s_resources = std::make_unique<HalvaneTest::ScratchDir>().release();
    qputenv("HALVANE_RESOURCES_DIR", s_resources->path().toUtf8());
    QSettings(QSettings::NativeFormat, QSettings::UserScope, QStringLiteral("ORBEL"), QStringLiteral("Halvane"))
        .setValue(QStringLiteral("NoInternet"), true);
    // As in the worker (and the entry point's tests in this process), the
    // logger starts before the application object, with the traces on.
    ::setenv("ORBEL_LOG_RULES", "default=warning", 1);
    Orbel::Logger::init();
    Orbel::createApplication();
  }
  static void TearDownTestSuite()
  {
    Orbel::destroyApplication();
    delete s_resources;
    s_resources = nullptr;
  }

  static HalvaneTest::ScratchDir* s_resources;
};

HalvaneTest::ScratchDir* ActionSet::s_resources = nullptr;

TEST_F(ActionSet, TextsShortcutsRolesAndTheHelpMenu)
{
  ASSERT_NE(Orbel::OrbelApplication::instance(), nullptr);
  Window window;
  THalvaneActionSet set(&window);
  EXPECT_EQ(set.parent(), &window);
  EXPECT_EQ(set.menuBar()->parent(), nullptr);

  EXPECT_EQ(set.applyAction()->text(), "Apply");
  EXPECT_EQ(set.helpAction()->text(), "ORBEL Halvane &help...");
  EXPECT_EQ(set.webSiteAction()->text(), "ORBEL web-site");
  EXPECT_EQ(set.aboutAction()->text(), "About ORBEL Halvane...");
  EXPECT_EQ(set.preferencesAction()->text(), "Preferences...");
  EXPECT_EQ(set.homePageAction()->text(), "ORBEL Halvane home page...");
  EXPECT_EQ(set.quitItem()->text(), "Quit ORBEL Halvane");
  EXPECT_EQ(set.optionsItem()->text(), "Preferences...");
  EXPECT_EQ(set.helpMenu()->title(), "&Help");

  EXPECT_EQ(set.applyAction()->shortcut(), QKeySequence(QKeySequence::Save));
  EXPECT_EQ(set.helpAction()->shortcut(), QKeySequence(QKeySequence::HelpContents));
  EXPECT_TRUE(set.quitItem()->shortcut().isEmpty());
  EXPECT_EQ(set.aboutAction()->menuRole(), QAction::AboutRole);
  EXPECT_EQ(set.quitItem()->menuRole(), QAction::QuitRole);
  EXPECT_EQ(set.optionsItem()->menuRole(), QAction::PreferencesRole);
  for (QAction* a : {static_cast<QAction*>(set.applyAction()), static_cast<QAction*>(set.helpAction()),
                     static_cast<QAction*>(set.webSiteAction()), static_cast<QAction*>(set.aboutAction()),
                     static_cast<QAction*>(set.preferencesAction()), static_cast<QAction*>(set.homePageAction()),
                     set.optionsItem()})
    EXPECT_FALSE(a->isIconVisibleInMenu()) << a->text().toStdString();

  ASSERT_EQ(set.menuBar()->actions().size(), 1);
  EXPECT_EQ(set.menuBar()->actions().at(0)->menu(), set.helpMenu());
  const QList<QAction*> items = set.helpMenu()->actions();
  ASSERT_EQ(items.size(), 7);
  EXPECT_EQ(items[0], set.helpAction());
  EXPECT_EQ(items[1], set.webSiteAction());
  EXPECT_EQ(items[2], set.homePageAction());
  EXPECT_TRUE(items[3]->isSeparator());
  EXPECT_EQ(items[4], set.aboutAction());
  EXPECT_EQ(items[5], set.quitItem());
  EXPECT_EQ(items[6], set.optionsItem());
}

TEST_F(ActionSet, ALanguageChangeSetsEveryTextAgain)
{
  Window window;
  THalvaneActionSet set(&window);
  MarkingTranslator translator;
  ASSERT_TRUE(QCoreApplication::installTranslator(&translator));
  emit Orbel::OrbelApplication::instance()->languageChanged(QStringLiteral("de"));
  QCoreApplication::removeTranslator(&translator);

  EXPECT_EQ(set.helpMenu()->title(), "MacMenu|&Help");
  EXPECT_EQ(set.applyAction()->text(), "MacMenu|Apply");
  EXPECT_EQ(set.helpAction()->text(), "MacMenu|ORBEL Halvane &help...");
  EXPECT_EQ(set.webSiteAction()->text(), "MacMenu|ORBEL web-site");
  EXPECT_EQ(set.aboutAction()->text(), "MacMenu|About ORBEL Halvane...");
  EXPECT_EQ(set.preferencesAction()->text(), "MacMenu|Preferences...");
  EXPECT_EQ(set.quitItem()->text(), "MacMenu|Quit ORBEL Halvane");
  EXPECT_EQ(set.optionsItem()->text(), "MacMenu|Preferences...");
  EXPECT_EQ(set.homePageAction()->text(), "MacMenu|ORBEL Halvane home page...");
}

TEST_F(ActionSet, UnlockRestoresWhatTheLockFound)
{
  Window window;
  THalvaneActionSet set(&window);
  set.helpAction()->setEnabled(false);
  set.webSiteAction()->setVisible(false);

  set.lockActions(1);
  for (TActionWrapper* a : {set.applyAction(), set.helpAction(), set.webSiteAction(), set.aboutAction(),
                            set.preferencesAction(), set.homePageAction()})
    EXPECT_FALSE(a->isEnabled()) << a->text().toStdString();
  EXPECT_TRUE(set.quitItem()->isEnabled());
  EXPECT_TRUE(set.optionsItem()->isEnabled());

  // Locked again with the same mode: nothing is saved anew.
  set.lockActions(1);
  // Enabled for good while locked: the unlock leaves it.
  set.applyAction()->enable(true);
  set.aboutAction()->enable(false);

  set.lockActions(0);
  EXPECT_TRUE(set.applyAction()->isEnabled());
  EXPECT_FALSE(set.helpAction()->isEnabled());
  // Qt reports a hidden action as disabled too: it stays hidden.
  EXPECT_FALSE(set.webSiteAction()->isVisible());
  EXPECT_FALSE(set.aboutAction()->isEnabled());
  EXPECT_TRUE(set.preferencesAction()->isEnabled());
  EXPECT_TRUE(set.homePageAction()->isEnabled());
  for (TActionWrapper* a : {set.applyAction(), set.helpAction(), set.webSiteAction()}) {
    EXPECT_EQ(a->savedDisabled, TActionWrapper::kNothingSaved);
    EXPECT_EQ(a->savedHidden, TActionWrapper::kNothingSaved);
  }

  // A second unlock changes nothing.
  set.helpAction()->setEnabled(true);
  set.lockActions(0);
  EXPECT_TRUE(set.helpAction()->isEnabled());
}

TEST_F(ActionSet, OptionsItemTriggersPreferencesOnlyWhileUnlocked)
{
  Window window;
  THalvaneActionSet set(&window);
  QSignalSpy preferences(set.preferencesAction(), &QAction::triggered);
  set.optionsItem()->trigger();
  EXPECT_EQ(preferences.count(), 1);
  set.lockActions(1);
  set.optionsItem()->trigger();
  EXPECT_EQ(preferences.count(), 1);
}

TEST_F(ActionSet, QuitAsksTheWindowToCloseWhileItExists)
{
  auto* window = new Window;
  auto* set = new THalvaneActionSet(window);
  set->quitItem()->trigger();
  QCoreApplication::sendPostedEvents(window, QEvent::Close);
  EXPECT_EQ(window->closeRequests, 1);

  // Outliving its window: quitting posts nothing.
  set->setParent(nullptr);
  const std::unique_ptr<THalvaneActionSet> owned(set);
  delete window;
  set->quitItem()->trigger();
  QCoreApplication::sendPostedEvents();
}

TEST_F(ActionSet, WebPagesGoToTheBrowser)
{
  Window window;
  THalvaneActionSet set(&window);
  UrlRecorder browser;
  const QString site = Orbel::makerWebSite();
  const QString lang = Orbel::currentInterfaceLanguage();

  set.webSiteAction()->trigger();
  set.homePageAction()->trigger();
  ASSERT_EQ(browser.urls.size(), 2);
  EXPECT_EQ(browser.urls[0], site + "/?ref=8bf");
  EXPECT_EQ(browser.urls[1], site + "/" + lang + "/halvane/index.php?utm_source=btn");

  // No local help: the tutorial page in the current language.
  set.helpAction()->trigger();
  ASSERT_EQ(browser.urls.size(), 3);
  EXPECT_EQ(browser.urls[2], site + "/" + lang + "/halvane-tutorial/howwork/index.php");

  // The installed help, as a local file.
  if (Orbel::Locations::bundleResources() != s_resources->path())
    GTEST_SKIP() << "the resources folder was fixed before this test";
  const QString folder = s_resources->file("help");
  ASSERT_TRUE(QDir().mkpath(folder));
  QFile page(folder + "/index.html");
  ASSERT_TRUE(page.open(QIODevice::WriteOnly));
  page.close();
  set.helpAction()->trigger();
  ASSERT_EQ(browser.urls.size(), 4);
  EXPECT_EQ(browser.urls[3], QUrl::fromLocalFile(folder + "/index.html").toString());
}

TEST(ActionSetPages, BlanksInTheProductNameBecomeDashes)
{
  EXPECT_EQ(THalvaneActionSet::helpTutorialUrl("de", "Light Effects AI"),
            Orbel::makerWebSite() + "/de/light-effects-ai-tutorial/howwork/index.php");
}

TEST_F(ActionSet, BindingTakesTheButtonsIconAndTips)
{
  Window window;
  THalvaneActionSet set(&window);
  QToolButton ok(&window), info(&window);
  QPixmap pixmap(8, 8);
  pixmap.fill(Qt::red);
  ok.setIcon(QIcon(pixmap));
  ok.setToolTip("tip");
  ok.setStatusTip("OK_HINT");
  Receiver receiver;

  THalvaneActionSet::bindButton(set.applyAction(), &ok, &receiver, SLOT(saveChanges()));
  EXPECT_EQ(ok.defaultAction(), set.applyAction());
  EXPECT_FALSE(set.applyAction()->icon().isNull());
  EXPECT_EQ(set.applyAction()->toolTip(), "tip");
  EXPECT_EQ(set.applyAction()->statusTip(), "OK_HINT");
  ok.click();
  EXPECT_EQ(receiver.calls, 1);

  THalvaneActionSet::bindButton(set.aboutAction(), &info);
  EXPECT_EQ(info.defaultAction(), set.aboutAction());
}

} // namespace

}  // namespace file_ActionSetTest

#include "ActionSetTest.moc"
