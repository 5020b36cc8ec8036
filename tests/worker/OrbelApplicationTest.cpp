#include "platform/CocoaGlue.h"
#include "support/TestSupport.h"
#include "worker/ApplicationLifetime.h"
#include "worker/LanguageSupport.h"
#include "worker/Logger.h"
#include "worker/OrbelApplication.h"
#include "worker/ProductInfo.h"

#include <gtest/gtest.h>

#include <QAbstractButton>
#include <QComboBox>
#include <QDir>
#include <QEventLoop>
#include <QFile>
#include <QFileInfo>
#include <QFileOpenEvent>
#include <QImage>
#include <QPainter>
#include <QMutex>
#include <QSettings>
#include <QThread>
#include <QThreadPool>
#include <QTimer>
#include <QUrl>
#include <QtCore/private/qlocale_p.h>

#include <sched.h>
#include <sys/mount.h>
#include <sys/resource.h>
#include <sys/stat.h>
#include <sys/statvfs.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <cstring>
#include <atomic>
#include <chrono>
#include <cmath>
#include <functional>
#include <limits>
#include <memory>
#include <ostream>
#include <stdexcept>
#include <thread>
#include <vector>

namespace file_OrbelApplicationTest {

using namespace Orbel;

namespace {

QSettings userStore()
{
  return QSettings(QSettings::NativeFormat, QSettings::UserScope, QStringLiteral("ORBEL"), QStringLiteral("Halvane"));
}

QSettings systemStore()
{
  return QSettings(QSettings::NativeFormat, QSettings::SystemScope, QStringLiteral("ORBEL"), QStringLiteral("Halvane"));
}

// Stands in for the user's locale settings, the way Qt's own tests do.
class FakeSystemLocale : public QSystemLocale
{
public:
  explicit FakeSystemLocale(const QLocale& locale) : m_locale(locale) {}
  QVariant query(QueryType, QVariant) const override { return QVariant(); }
  QLocale fallbackUiLocale() const override { return m_locale; }

private:
  QLocale m_locale;
};

// Records the messages of one category while it lives, passing everything on.
class MessageCapture
{
public:
  explicit MessageCapture(const char* category)
  {
    s_category = category;
    s_self = this;
    m_previous = qInstallMessageHandler(&MessageCapture::handler);
  }
  ~MessageCapture()
  {
    qInstallMessageHandler(m_previous);
    s_self = nullptr;
  }
  QStringList criticals() const
  {
    QMutexLocker lock(&m_mutex);
    return m_criticals;
  }
  QStringList warnings() const
  {
    QMutexLocker lock(&m_mutex);
    return m_warnings;
  }

private:
  static void handler(QtMsgType type, const QMessageLogContext& context, const QString& text)
  {
    MessageCapture* self = s_self;
    if (self) {
      if (context.category && qstrcmp(context.category, s_category) == 0) {
        QMutexLocker lock(&self->m_mutex);
        if (type == QtCriticalMsg)
          self->m_criticals << text;
        else if (type == QtWarningMsg)
          self->m_warnings << text;
      }
      if (self->m_previous)
        self->m_previous(type, context, text);
    }
  }

  static inline MessageCapture* s_self = nullptr;
  static inline const char* s_category = nullptr;
  mutable QMutex m_mutex;
  QStringList m_criticals;
  QStringList m_warnings;
  QtMessageHandler m_previous = nullptr;
};

// The warnings of the kernel category while it lives. The logger's rules
// show only criticals, so warnings are turned on meanwhile.
class KernelWarnings
{
public:
  KernelWarnings() : m_shown(category().isWarningEnabled()) { category().setEnabled(QtWarningMsg, true); }
  ~KernelWarnings() { category().setEnabled(QtWarningMsg, m_shown); }
  QStringList list() const { return m_capture.warnings(); }

private:
  static QLoggingCategory& category() { return const_cast<QLoggingCategory&>(kernelLog()); }
  const bool m_shown;
  MessageCapture m_capture{"lib.kernel"};
};

std::string threadNames()
{
  QStringList names;
  const QString tasks = QStringLiteral("/proc/self/task");
  for (const QString& task : QDir(tasks).entryList(QDir::Dirs | QDir::NoDotAndDotDot)) {
    QFile comm(tasks + QLatin1Char('/') + task + QStringLiteral("/comm"));
    if (comm.open(QIODevice::ReadOnly))
      names << QString::fromUtf8(comm.readAll()).trimmed();
  }
  names.sort();
  return names.join(QLatin1Char(',')).toStdString();
}

// The thread names once they equal the expected ones, or after five seconds.
std::string threadNamesOnceSettled(const std::string& expected)
{
  std::string names = threadNames();
  for (int i = 0; i < 500 && names != expected; ++i) {
    std::this_thread::sleep_for(std::chrono::milliseconds(10));
    names = threadNames();
  }
  return names;
}

// Runs the event loop until the condition holds; false when it never did.
bool spinUntil(const std::function<bool()>& condition, int guardMs = 30000)
{
  QEventLoop loop;
  QTimer poll;
  QObject::connect(&poll, &QTimer::timeout, &loop, [&] {
    if (condition())
      loop.quit();
  });
  poll.start(5);
  QTimer::singleShot(guardMs, &loop, &QEventLoop::quit);
  if (!condition())
    loop.exec();
  return condition();
}

class ApplicationTest : public ::testing::Test
{
protected:
  void SetUp() override
  {
    // The logger goes first, so that captures installed by a test stay on top.
    Logger::init();
    // CTest runs the cases of this executable side by side, so each one keeps
    // its stores in a folder of its own.
    m_scratch = std::make_unique<HalvaneTest::ScratchDir>();
    for (QSettings::Format format : {QSettings::NativeFormat, QSettings::IniFormat}) {
      for (QSettings::Scope scope : {QSettings::UserScope, QSettings::SystemScope})
        m_savedPaths.push_back({format, scope, settingsPath(format, scope)});
      QSettings::setPath(format, QSettings::UserScope, m_scratch->file(QStringLiteral("user-config")));
      QSettings::setPath(format, QSettings::SystemScope, m_scratch->file(QStringLiteral("system-config")));
    }
    // The preferred language found by an earlier case stays for the process
    // (a first start without "LangNo" takes it): every case starts from "en".
    preferredSystemLanguageFrom(QStringLiteral("en_GB"));
    // Tests that want the network warm-up switch it back on. Written as the
    // text a store read back from disk holds.
    QDir().mkpath(m_scratch->file(QStringLiteral("user-config/ORBEL")));
    QFile conf(m_scratch->file(QStringLiteral("user-config/ORBEL/Halvane.conf")));
    ASSERT_TRUE(conf.open(QIODevice::WriteOnly));
    conf.write("[General]\nNoInternet=true\n");
  }

  void TearDown() override
  {
    destroyApplication();
    // The paths are process-wide: later tests of this executable (run as one
    // process) find the stores where the test main put them.
    for (const SavedPath& saved : m_savedPaths)
      QSettings::setPath(saved.format, saved.scope, saved.path);
    m_scratch.reset();
  }

  // QSettings has no getter for its search paths: a store's file name is
  // <path>/<organisation>/<application>.conf.
  static QString settingsPath(QSettings::Format format, QSettings::Scope scope)
  {
    const QSettings probe(format, scope, QStringLiteral("o"), QStringLiteral("a"));
    return QFileInfo(QFileInfo(probe.fileName()).path()).path();
  }

  struct SavedPath
  {
    QSettings::Format format;
    QSettings::Scope scope;
    QString path;
  };
  std::vector<SavedPath> m_savedPaths;

  static OrbelApplication* create()
  {
    EXPECT_TRUE(createApplication());
    OrbelApplication* app = OrbelApplication::instance();
    EXPECT_NE(app, nullptr);
    return app;
  }

  std::unique_ptr<HalvaneTest::ScratchDir> m_scratch;
};

// ---------------------------------------------------------------------------
// Choosing the language at construction

struct LanguageRow
{
  const char* name;
  const char* langNo;    // nullptr: not stored
  const char* forceLang; // nullptr: not set
  const char* expected;
};

void PrintTo(const LanguageRow& row, std::ostream* os)
{
  *os << row.name;
}

class LanguageChoice : public ApplicationTest, public ::testing::WithParamInterface<LanguageRow>
{};

TEST_P(LanguageChoice, FollowsStoredForcedAndOldCodes)
{
  const LanguageRow& row = GetParam();
  if (row.langNo)
    userStore().setValue(QStringLiteral("LangNo"), QString::fromUtf8(row.langNo));
  if (row.forceLang)
    systemStore().setValue(QStringLiteral("ForceLang"), QString::fromUtf8(row.forceLang));

  FakeSystemLocale locale(QLocale(QLocale::German, QLocale::Germany));
  OrbelApplication* app = create();
  ASSERT_NE(app, nullptr);
  EXPECT_EQ(app->currentLanguage(), row.expected);
  EXPECT_EQ(currentInterfaceLanguage(), row.expected);
  EXPECT_EQ(QUrl(productPageUrl()).path(), QStringLiteral("/%1/halvane/index.php").arg(row.expected));
  destroyApplication();

  EXPECT_EQ(currentInterfaceLanguage(), "en");
  EXPECT_EQ(userStore().value(QStringLiteral("LangNo")).toString(), row.expected);
}

const LanguageRow kLanguageRows[] = {
    {"FirstStartTakesPreferredSystemLanguage", nullptr, nullptr, "de"},
    {"StoredChoiceWinsOverSystem", "fr", nullptr, "fr"},
    {"StoredUpperCaseIsLowered", "RU", nullptr, "ru"},
    {"OldDigit1IsGerman", "1", nullptr, "de"},
    {"OldDigit3IsSpanish", "3", nullptr, "es"},
    {"OldDigit4IsRussian", "4", nullptr, "ru"},
    {"OldDigit7IsJapanese", "7", nullptr, "jp"},
    {"OldDigit0IsEnglish", "0", nullptr, "en"},
    {"OldDigit9IsEnglish", "9", nullptr, "en"},
    {"OldCodeSpIsSpanish", "sp", nullptr, "es"},
    {"ChineseIsInTheShippedList", "cn", nullptr, "cn"},
    {"ItalianIsInTheShippedList", "it", nullptr, "it"},
    {"CodeOutsideTheNineIsEnglish", "nl", nullptr, "en"},
    {"FragmentOfAListedCodeIsEnglish", "e", nullptr, "en"},
    {"TwoCodesAtOnceAreEnglish", "de fr", nullptr, "en"},
    {"ForcedLanguageInAnyCaseWins", "de", "FR", "fr"},
    {"ForcedLanguageWinsOnFirstStart", nullptr, "Pt", "pt"},
    {"ForcedLanguageWithoutCatalogueIsEnglish", "de", "nl", "en"},
};

INSTANTIATE_TEST_SUITE_P(Rows, LanguageChoice, ::testing::ValuesIn(kLanguageRows),
                         [](const auto& info) { return std::string(info.param.name); });

TEST(PreferredSystemLanguage, OnlyLowerUnderscoreUpperFormCounts)
{
  // The buffer is process-wide and keeps the last code found.
  struct Row { const char* locale; const char* expected; };
  const Row rows[] = {
      {"de_DE", "de"},       {"fr-FR", "de"}, {"fr", "de"},    {"", "de"},          {"pt_BR", "pt"},
      {"DE_de", "pt"},       {"es_es", "pt"}, {"e_ES", "pt"},  {"es_ES.UTF-8", "es"}, {"zh_CN", "zh"},
      {"C", "zh"},           {"ru_RU", "ru"},
  };
  for (const Row& row : rows)
    EXPECT_STREQ(preferredSystemLanguageFrom(QString::fromLatin1(row.locale)), row.expected) << row.locale;
}

// ---------------------------------------------------------------------------
// Switching later

TEST_F(ApplicationTest, SwitchLoadsCataloguesStoresAndAnnounces)
{
  userStore().setValue(QStringLiteral("LangNo"), QStringLiteral("en"));
  OrbelApplication* app = create();
  ASSERT_NE(app, nullptr);
  QStringList announced;
  QObject::connect(app, &OrbelApplication::languageChanged, [&](const QString& code) { announced << code; });

  app->switchLanguage(QStringLiteral("en"));
  EXPECT_TRUE(announced.isEmpty()) << "the current language again changes nothing";

  app->switchLanguage(QStringLiteral("DE"));
  EXPECT_EQ(announced, QStringList{QStringLiteral("de")});
  EXPECT_EQ(app->currentLanguage(), "de");
  EXPECT_EQ(MacMenuTexts::apply(), "Anwenden");
  EXPECT_EQ(MacMenuTexts::quit(), "ORBEL Halvane beenden");
  EXPECT_EQ(app->settingsGroup(QString()).valueAs<QString>(QStringLiteral("LangNo"), QString()), "de");

  // The German wording goes with its catalogue.
  app->switchLanguage(QStringLiteral("fr"));
  EXPECT_EQ(announced, (QStringList{QStringLiteral("de"), QStringLiteral("fr")}));
  EXPECT_EQ(MacMenuTexts::apply(), "Appliquer");
  EXPECT_EQ(app->settingsGroup(QString()).valueAs<QString>(QStringLiteral("LangNo"), QString()), "fr");

  app->switchLanguage(QStringLiteral("xx"));
  EXPECT_EQ(announced.last(), "en");
}

TEST_F(ApplicationTest, ForcedLanguageTurnsEverySwitchIntoItself)
{
  systemStore().setValue(QStringLiteral("ForceLang"), QStringLiteral("FR"));
  OrbelApplication* app = create();
  ASSERT_NE(app, nullptr);
  EXPECT_EQ(app->forcedLanguage(), "fr");
  EXPECT_EQ(app->currentLanguage(), "fr");
  QStringList announced;
  QObject::connect(app, &OrbelApplication::languageChanged, [&](const QString& code) { announced << code; });

  app->switchLanguage(QStringLiteral("fr"));
  EXPECT_TRUE(announced.isEmpty());
  app->switchLanguage(QStringLiteral("de"));
  EXPECT_EQ(announced, QStringList{QStringLiteral("fr")});
  EXPECT_EQ(app->currentLanguage(), "fr");
  EXPECT_EQ(MacMenuTexts::apply(), "Appliquer") << "the German catalogue must not have been loaded";

  QComboBox combo;
  combo.addItem(QStringLiteral("stale"));
  app->fillLanguageCombo(&combo);
  ASSERT_EQ(combo.count(), 1);
  EXPECT_EQ(combo.itemText(0), QString::fromUtf8("Français"));
  EXPECT_EQ(combo.itemData(0).toString(), "fr");
  EXPECT_EQ(combo.currentIndex(), 0);
  EXPECT_FALSE(combo.isEnabled());
}

TEST_F(ApplicationTest, LanguageComboListsTheShippedLanguagesInComboOrder)
{
  userStore().setValue(QStringLiteral("LangNo"), QStringLiteral("ru"));
  OrbelApplication* app = create();
  ASSERT_NE(app, nullptr);
  EXPECT_EQ(app->languageList(), "en de fr it es pt jp ru cn");

  // Every language of the list has a catalogue in this test.
  QComboBox combo;
  combo.setEnabled(false);
  app->fillLanguageCombo(&combo);
  const char* const expected[][2] = {
      {"en", "English"}, {"de", "Deutsch"}, {"fr", "Français"},  {"es", "Español"}, {"it", "Italiano"},
      {"pt", "Português"}, {"jp", "日本語"}, {"cn", "简体中文"}, {"ru", "Русский"},
  };
  ASSERT_EQ(combo.count(), 9);
  for (int i = 0; i < 9; ++i) {
    EXPECT_EQ(combo.itemData(i).toString(), expected[i][0]);
    EXPECT_EQ(combo.itemText(i), QString::fromUtf8(expected[i][1]));
    EXPECT_TRUE(combo.itemIcon(i).isNull());
  }
  EXPECT_EQ(combo.currentIndex(), 8);
  EXPECT_TRUE(combo.isEnabled());
  EXPECT_EQ(combo.iconSize(), QSize(0, 0));
}

// A stored or forced language whose catalogue this build lacks would show
// the source keys: English instead, said in the log; the combo never offers
// it and, with nothing else allowed, shows the language in use.
TEST_F(ApplicationTest, LanguageWithoutCatalogueFallsBackToEnglishWithAWarning)
{
  // Every language of the list ships a catalogue; a forced code becomes the
  // list by itself, so one without a catalogue takes this path.
  systemStore().setValue(QStringLiteral("ForceLang"), QStringLiteral("nl"));
  const KernelWarnings warnings;
  OrbelApplication* app = create();
  ASSERT_NE(app, nullptr);
  EXPECT_EQ(app->currentLanguage(), "en");
  EXPECT_TRUE(warnings.list().contains(QStringLiteral("No catalogue for the language nl in this build: "
                                                      "English instead")))
      << warnings.list().join(QLatin1Char('\n')).toStdString();
  EXPECT_EQ(app->settingsGroup(QString()).valueAs<QString>(QStringLiteral("LangNo"), QString()), "en");
  QComboBox combo;
  app->fillLanguageCombo(&combo);
  ASSERT_EQ(combo.count(), 1);
  EXPECT_EQ(combo.itemText(0), "English");
  EXPECT_EQ(combo.itemData(0).toString(), "en");
  EXPECT_FALSE(combo.isEnabled());
}

// Qt's own texts (the progress dialog's Cancel, the standard buttons of
// every message box, the file dialogs) come from Qt's catalogue of the
// language, filed under Qt's locale names, or from ours where Qt's lacks them.
TEST_F(ApplicationTest, EachLanguageLoadsQtsOwnCatalogue)
{
  userStore().setValue(QStringLiteral("LangNo"), QStringLiteral("en"));
  const KernelWarnings warnings;
  OrbelApplication* app = create();
  ASSERT_NE(app, nullptr);
  struct Row { const char* code; const char* cancel; const char* button; const char* lookIn; };
  const Row rows[] = {
      {"de", "Abbrechen", "Abbrechen", "Suchen in:"},     {"fr", "Annuler", "Annuler", "Voir dans :"},
      {"es", "Cancelar", "Cancelar", "Ver en:"},          {"it", "Annulla", "Annulla", "Cerca in:"},
      {"pt", "Cancelar", "Cancelar", "Procurar em:"},     {"jp", "キャンセル", "キャンセル", "アドレス:"},
      {"cn", "取消", "取消", "查找范围："},                {"ru", "Отменить", "Отмена", "Перейти к:"},
  };
  for (const Row& row : rows) {
    app->switchLanguage(QString::fromLatin1(row.code));
    EXPECT_EQ(QCoreApplication::translate("QProgressDialog", "Cancel").toStdString(), row.cancel) << row.code;
    EXPECT_EQ(QCoreApplication::translate("QPlatformTheme", "Cancel").toStdString(), row.button) << row.code;
    EXPECT_EQ(QCoreApplication::translate("QFileDialog", "Look in:").toStdString(), row.lookIn) << row.code;
  }
  // Portuguese is Portugal's throughout, also where Qt's old catalogue says otherwise.
  app->switchLanguage(QStringLiteral("pt"));
  EXPECT_EQ(QCoreApplication::translate("QPlatformTheme", "Save").toStdString(), "Guardar");
  EXPECT_EQ(QCoreApplication::translate("QFileDialog", "Files of type:").toStdString(), "Ficheiros do tipo:");
  EXPECT_EQ(QCoreApplication::translate("QFileSystemModel", "Computer").toStdString(), "Computador");
  for (const QString& warning : warnings.list())
    EXPECT_FALSE(warning.contains(QLatin1String("/qt_"))) << warning.toStdString();
}

// The entries that name the product read as whole sentences in each
// language, the name where its grammar puts it.
TEST_F(ApplicationTest, MenuTextsNameTheProductWhereTheLanguagePutsIt)
{
  userStore().setValue(QStringLiteral("LangNo"), QStringLiteral("en"));
  OrbelApplication* app = create();
  ASSERT_NE(app, nullptr);
  struct Row { const char* code; const char* quit; const char* about; const char* help; };
  const Row rows[] = {
      {"de", "ORBEL Halvane beenden", "Über ORBEL Halvane...", "&Hilfe zu ORBEL Halvane..."},
      {"fr", "Quitter ORBEL Halvane", "À propos d'ORBEL Halvane...", "&Aide d'ORBEL Halvane..."},
      {"es", "Salir de ORBEL Halvane", "Acerca de ORBEL Halvane...", "A&yuda de ORBEL Halvane..."},
      {"it", "Esci da ORBEL Halvane", "Informazioni su ORBEL Halvane...", "&Guida di ORBEL Halvane..."},
      {"pt", "Sair do ORBEL Halvane", "Acerca do ORBEL Halvane...", "&Ajuda do ORBEL Halvane..."},
      {"jp", "ORBEL Halvane を終了", "ORBEL Halvane について...", "ORBEL Halvane ヘルプ(&H)..."},
      {"cn", "退出 ORBEL Halvane", "关于 ORBEL Halvane...", "ORBEL Halvane 帮助(&H)..."},
      {"ru", "Выход из ORBEL Halvane", "О программе ORBEL Halvane...", "&Справка ORBEL Halvane..."},
  };
  for (const Row& row : rows) {
    app->switchLanguage(QString::fromLatin1(row.code));
    EXPECT_EQ(MacMenuTexts::quit().toStdString(), row.quit) << row.code;
    EXPECT_EQ(MacMenuTexts::about().toStdString(), row.about) << row.code;
    EXPECT_EQ(MacMenuTexts::makerHelp().toStdString(), row.help) << row.code;
  }
}

// Chinese and Japanese write many Han characters differently; the
// application's font draws them in the language's forms whatever the
// desktop's locale.
TEST_F(ApplicationTest, HanCharactersTakeTheFormsOfTheLanguage)
{
  userStore().setValue(QStringLiteral("LangNo"), QStringLiteral("en"));
  OrbelApplication* app = create();
  ASSERT_NE(app, nullptr);
  const QString text = QString::fromUtf8("器 值 直 角 户");
  const auto drawn = [&](const QFont& font) {
    QImage image(220, 48, QImage::Format_RGB32);
    image.fill(Qt::white);
    QPainter painter(&image);
    QFont sized = font;
    sized.setPixelSize(32);
    painter.setFont(sized);
    painter.setPen(Qt::black);
    painter.drawText(image.rect(), Qt::AlignLeft | Qt::AlignVCenter, text);
    return image;
  };
  const QImage simplified = drawn(QFont(QStringLiteral("Noto Sans CJK SC")));
  const QImage japanese = drawn(QFont(QStringLiteral("Noto Sans CJK JP")));
  if (simplified == japanese)
    GTEST_SKIP() << "the Noto Sans CJK faces are not installed";
  struct Row { const char* code; const QImage* forms; };
  for (const Row& row : {Row{"cn", &simplified}, Row{"jp", &japanese}, Row{"cn", &simplified}}) {
    app->switchLanguage(QString::fromLatin1(row.code));
    EXPECT_TRUE(drawn(QApplication::font()) == *row.forms) << row.code;
  }
}

// The alerts that can show before the application object has loaded a
// catalogue speak the language the user chose last.
TEST_F(ApplicationTest, EarlyAlertsSpeakTheStoredLanguage)
{
  ::setenv("QT_QPA_PLATFORM", "offscreen", 1);
  installAlertTranslator();
  struct Row { const char* stored; const char* message; };
  const Row rows[] = {
      {"de", "Bitte ziehen Sie diese Datei in den Zusatzmodul-Ordner („Plugins“) von Photoshop oder Photoshop "
             "Elements.\n"},
      {"3", "Arrastre este archivo a la carpeta de complementos («Plugins») de Photoshop o Photoshop Elements.\n"},
      {"", "Please drag this file into the Plugins folder of Photoshop or Photoshop Elements.\n"},
  };
  for (const Row& row : rows) {
    userStore().setValue(QStringLiteral("LangNo"), QString::fromLatin1(row.stored));
    userStore().sync();
    testing::internal::CaptureStderr();
    showInstallMessage(0, nullptr);
    EXPECT_EQ(testing::internal::GetCapturedStderr(), row.message) << row.stored;
  }
  userStore().setValue(QStringLiteral("LangNo"), QStringLiteral("ru"));
  testing::internal::CaptureStderr();
  showInstallMessage(0, nullptr);
  showRpcErrorAlert("broken");
  EXPECT_EQ(testing::internal::GetCapturedStderr(),
            "Перетащите этот файл в папку подключаемых модулей («Plugins») Photoshop или Photoshop Elements.\n"
            "Ошибка RPC\nbroken\n");
  setAlertTranslator(nullptr);
}

TEST_F(ApplicationTest, MenuTextsInEnglish)
{
  userStore().setValue(QStringLiteral("LangNo"), QStringLiteral("en"));
  ASSERT_NE(create(), nullptr);
  struct Row { QString (*text)(); const char* expected; };
  const Row rows[] = {
      {&MacMenuTexts::apply, "Apply"},
      {&MacMenuTexts::help, "&Help"},
      {&MacMenuTexts::makerHelp, "ORBEL Halvane &help..."},
      {&MacMenuTexts::makerSite, "ORBEL web-site"},
      {&MacMenuTexts::about, "About ORBEL Halvane..."},
      {&MacMenuTexts::preferences, "Preferences..."},
      {&MacMenuTexts::quit, "Quit ORBEL Halvane"},
      {&MacMenuTexts::homePage, "ORBEL Halvane home page..."},
  };
  for (const Row& row : rows)
    EXPECT_EQ(row.text(), row.expected);
}

// ---------------------------------------------------------------------------
// Identity, icon, arguments, files

TEST_F(ApplicationTest, IdentityIconAndArguments)
{
  OrbelApplication* app = create();
  ASSERT_NE(app, nullptr);
  EXPECT_EQ(QCoreApplication::organizationName(), "ORBEL");
  EXPECT_EQ(QCoreApplication::applicationName(), "Halvane");
  EXPECT_EQ(QCoreApplication::organizationDomain(), "orbel.example");
  EXPECT_FALSE(QApplication::quitOnLastWindowClosed());

  // The eight shipped sizes, and of the test's extra files only the one whose
  // name matches regardless of case and whose two sizes agree.
  QList<int> sides;
  for (const QSize& size : QApplication::windowIcon().availableSizes()) {
    EXPECT_EQ(size.width(), size.height());
    sides << size.width();
  }
  std::sort(sides.begin(), sides.end());
  EXPECT_EQ(sides, (QList<int>{16, 24, 32, 40, 48, 64, 96, 128, 256}));

  const QStringList args = app->processArguments();
  ASSERT_FALSE(args.isEmpty());
  EXPECT_EQ(QFileInfo(args.first()).fileName(), "test_worker");
}

TEST_F(ApplicationTest, FileOpenEventsCollectExistingFilesOnly)
{
  OrbelApplication* app = create();
  ASSERT_NE(app, nullptr);
  const QString existing = m_scratch->file(QStringLiteral("open-me.txt"));
  {
    QFile file(existing);
    ASSERT_TRUE(file.open(QIODevice::WriteOnly));
  }
  QFileOpenEvent present(existing);
  QFileOpenEvent missing(m_scratch->file(QStringLiteral("not-there.txt")));
  QCoreApplication::sendEvent(app, &present);
  QCoreApplication::sendEvent(app, &missing);
  EXPECT_EQ(app->pendingFiles(), QStringList{existing});
}

TEST_F(ApplicationTest, SettingsGroupsLiveInTheUserStore)
{
  OrbelApplication* app = create();
  ASSERT_NE(app, nullptr);
  SettingsGroupRW group = app->settingsGroup(QStringLiteral("Components/Probe"));
  EXPECT_EQ(group.path(), "Components/Probe");
  group.setValue(QStringLiteral("Answer"), 42);
  SettingsGroupRW(group, QStringLiteral("Inner")).setValue(QStringLiteral("/Flag/"), true);
  EXPECT_EQ(app->settingsGroup(QString()).valueAs<int>(QStringLiteral("Components/Probe/Answer"), 0), 42);
  EXPECT_TRUE(app->settingsGroup(QString()).valueAs<bool>(QStringLiteral("NoInternet"), false));
  destroyApplication();

  QSettings store = userStore();
  EXPECT_EQ(store.value(QStringLiteral("Components/Probe/Answer")).toInt(), 42);
  EXPECT_EQ(store.value(QStringLiteral("Components/Probe/Inner/Flag")).toString(), "true");
}

// A store that cannot be written (here its folder became a file) is not
// lost in silence: each failed save is logged, and the user is told once.
TEST_F(ApplicationTest, SettingsThatCannotBeSavedAreLoggedAndToldOnce)
{
  OrbelApplication* app = create();
  ASSERT_NE(app, nullptr);
  const QString folder = m_scratch->file(QStringLiteral("user-config/ORBEL"));
  ASSERT_TRUE(QDir().rename(folder, folder + QStringLiteral(".moved")));
  QFile blocker(folder);
  ASSERT_TRUE(blocker.open(QIODevice::WriteOnly));
  blocker.close();

  MessageCapture capture("lib.kernel");
  testing::internal::CaptureStderr();
  app->settingsGroup(QString()).setValue(QStringLiteral("Probe"), 1);
  Orbel::SettingsGroupRW root = app->settingsGroup(QString());
  EXPECT_FALSE(OrbelApplication::syncSettings(root.settings()));
  root.setValue(QStringLiteral("Probe"), 2);
  destroyApplication(); // saves once more on the way out
  const std::string told = testing::internal::GetCapturedStderr();

  const QStringList logged = capture.criticals();
  ASSERT_EQ(logged.size(), 2) << qPrintable(logged.join('\n'));
  EXPECT_TRUE(logged[0].startsWith(QStringLiteral("The settings could not be saved to \"%1/Halvane.conf\"").arg(folder)))
      << qPrintable(logged[0]);
  const std::string text = "Your settings could not be saved. The changes made to them will not be kept.";
  ASSERT_NE(told.find(text), std::string::npos) << told;
  EXPECT_EQ(told.find(text), told.rfind(text)) << "told once: " << told;
}

// A save that does not fit (a nearly full disk, the file-size limit) keeps
// the user's file exactly as it was, and says so, instead of replacing it by
// a short one. The disk rows need a small file system of their own: a tmpfs
// in a private mount namespace, which takes root.
struct ShortSpaceRow
{
  const char* name;
  int freeKiB;        // room left on a 64 KiB tmpfs; -1: no tmpfs
  long fileSizeLimit; // RLIMIT_FSIZE in bytes; 0: unlimited
};

void PrintTo(const ShortSpaceRow& row, std::ostream* os)
{
  *os << row.name;
}

class SettingsSaveShortOfSpace : public ApplicationTest, public ::testing::WithParamInterface<ShortSpaceRow>
{
protected:
  void TearDown() override
  {
    liftFileSizeLimit();
    destroyApplication();
    if (!m_mountPoint.isEmpty())
      umount2(QFile::encodeName(m_mountPoint).constData(), MNT_DETACH);
    ApplicationTest::TearDown();
  }

  // Mounts a tmpfs of `KiB` over the user's configuration folder.
  bool mountSmallDisk(int KiB)
  {
    const QByteArray folder = QFile::encodeName(m_scratch->file(QStringLiteral("user-config")));
    if (unshare(CLONE_NEWNS) != 0 || mount(nullptr, "/", nullptr, MS_REC | MS_PRIVATE, nullptr) != 0)
      return false;
    const QByteArray options = "size=" + QByteArray::number(KiB) + "k";
    if (mount("tmpfs", folder.constData(), "tmpfs", 0, options.constData()) != 0)
      return false;
    m_mountPoint = QFile::decodeName(folder);
    return QDir().mkpath(m_mountPoint + QStringLiteral("/ORBEL"));
  }

  static qint64 freeBytes(const QString& folder)
  {
    struct statvfs info{};
    if (statvfs(QFile::encodeName(folder).constData(), &info) != 0)
      return -1;
    return qint64(info.f_bavail) * qint64(info.f_bsize);
  }

  // Leaves `KiB` free on the mounted file system.
  bool fillUpTo(int KiB)
  {
    const qint64 filler = freeBytes(m_mountPoint) - qint64(KiB) * 1024;
    QFile file(m_mountPoint + QStringLiteral("/filler"));
    if (filler < 0 || !file.open(QIODevice::WriteOnly))
      return false;
    if (file.write(QByteArray(int(filler), 'x')) != filler || !file.flush())
      return false;
    file.close();
    return freeBytes(m_mountPoint) == qint64(KiB) * 1024;
  }

  void limitFileSize(long bytes)
  {
    getrlimit(RLIMIT_FSIZE, &m_oldLimit);
    struct rlimit limit = m_oldLimit;
    limit.rlim_cur = rlim_t(bytes);
    m_limited = setrlimit(RLIMIT_FSIZE, &limit) == 0;
  }

  void liftFileSizeLimit()
  {
    if (m_limited)
      setrlimit(RLIMIT_FSIZE, &m_oldLimit);
    m_limited = false;
  }

  QString m_mountPoint;
  struct rlimit m_oldLimit{};
  bool m_limited = false;
};

TEST_P(SettingsSaveShortOfSpace, KeepsTheOldFileWholeAndTellsOnce)
{
  const ShortSpaceRow& row = GetParam();
  if (row.freeKiB >= 0) {
    if (geteuid() != 0)
      GTEST_SKIP() << "needs root for a small tmpfs in a private mount namespace";
    ASSERT_TRUE(mountSmallDisk(64)) << "mounting a tmpfs failed: " << strerror(errno);
  }
  const QString folder = m_scratch->file(QStringLiteral("user-config/ORBEL"));
  const QString fileName = folder + QStringLiteral("/Halvane.conf");
  QByteArray old = "[General]\nNoInternet=true\n\n[Mine]\n";
  for (int i = 0; old.size() < 4183; ++i)
    old += "Item" + QByteArray::number(i) + "=my own value number " + QByteArray::number(i) + "\n";
  {
    QFile conf(fileName);
    ASSERT_TRUE(conf.open(QIODevice::WriteOnly));
    ASSERT_EQ(conf.write(old), old.size());
  }
  if (row.freeKiB >= 0) {
    ASSERT_TRUE(fillUpTo(row.freeKiB)) << "free: " << freeBytes(m_mountPoint);
  }

  OrbelApplication* app = create();
  ASSERT_NE(app, nullptr);
  if (row.fileSizeLimit > 0)
    limitFileSize(row.fileSizeLimit);
  SettingsGroupRW group = app->settingsGroup(QStringLiteral("Probe"));
  // Some 13 KB in all: the whole text fits the writer's buffer, so a failed
  // write shows only when the file is closed.
  for (int i = 0; i < 180; ++i)
    group.setValue(QStringLiteral("Key%1").arg(i), QStringLiteral("a value long enough to need more room %1").arg(i));

  MessageCapture capture("lib.kernel");
  testing::internal::CaptureStderr();
  EXPECT_FALSE(OrbelApplication::syncSettings(group.settings()));
  EXPECT_EQ(HalvaneTest::readFile(fileName), old) << "after the save";
  group.setValue(QStringLiteral("Key0"), QStringLiteral("changed"));
  destroyApplication(); // saves once more on the way out
  const std::string told = testing::internal::GetCapturedStderr();
  liftFileSizeLimit();

  EXPECT_EQ(HalvaneTest::readFile(fileName), old) << "after the last save";
  const QStringList logged = capture.criticals();
  ASSERT_FALSE(logged.isEmpty());
  EXPECT_TRUE(logged[0].contains(fileName)) << qPrintable(logged[0]);
  const std::string text = "Your settings could not be saved. The changes made to them will not be kept.";
  ASSERT_NE(told.find(text), std::string::npos) << told;
  EXPECT_EQ(told.find(text), told.rfind(text)) << "told once: " << told;
  EXPECT_EQ(QDir(folder).entryList(QStringList{QStringLiteral("Halvane.conf?*")}, QDir::Files | QDir::Hidden),
            QStringList())
      << "no helper file is left behind";
}

const ShortSpaceRow kShortSpaceRows[] = {
    {"NoRoomLeft", 0, 0},
    {"FourKiBLeft", 4, 0},
    {"EightKiBLeft", 8, 0},
    {"FileSizeLimitOfTwoKiB", -1, 2048},
};

INSTANTIATE_TEST_SUITE_P(Rows, SettingsSaveShortOfSpace, ::testing::ValuesIn(kShortSpaceRows),
                         [](const auto& info) { return std::string(info.param.name); });

// A damaged line must not cost the user the rest of the file: Qt's reader
// takes the rest of the file as an unterminated quoted value (a quote opened
// after a '#', a lone CR ending a comment or a section line), decodes
// data-stream values in any spelling (and throws on a list claiming 2^28
// entries), and never saves a file it finds malformed. The damaged file is
// kept beside, the user's own group survives the next save, the log names
// the copy, and the user is told once.
struct DamagedFileRow
{
  const char* name;
  const char* damage; // a line of the [General] section, above the user's group
  const char* later;  // the key that the line after it reads as
  bool damaged;       // false: a text Qt reads as written, nothing to keep
};

void PrintTo(const DamagedFileRow& row, std::ostream* os)
{
  *os << row.name;
}

class DamagedSettingsFile : public ApplicationTest, public ::testing::WithParamInterface<DamagedFileRow>
{};

QByteArray mineSection()
{
  QByteArray text = "\n[Mine]\n";
  for (int i = 0; i < 20; ++i)
    text += "Item" + QByteArray::number(i) + "=mine " + QByteArray::number(i) + "\n";
  return text;
}

void writeBytes(const QString& fileName, const QByteArray& text)
{
  QFile conf(fileName);
  ASSERT_TRUE(conf.open(QIODevice::WriteOnly | QIODevice::Truncate));
  ASSERT_EQ(conf.write(text), text.size());
}

TEST_P(DamagedSettingsFile, KeepsTheUsersGroupAndACopyOfTheFile)
{
  const DamagedFileRow& row = GetParam();
  const QString fileName = m_scratch->file(QStringLiteral("user-config/ORBEL/Halvane.conf"));
  QByteArray text = "[General]\nNoInternet=true\n" + QByteArray(row.damage) + "\nlater=1\n" + mineSection();
  if (QByteArray(row.name) == "CrlfFile")
    text.replace("\n", "\r\n");
  if (QByteArray(row.name) == "CutInsideAValueAtTheEnd")
    text += "cut=\"the start of a na";
  writeBytes(fileName, text);

  MessageCapture capture("lib.kernel");
  testing::internal::CaptureStderr();
  OrbelApplication* app = nullptr;
  try {
    app = create();
  } catch (const std::exception& e) {
    ADD_FAILURE() << "start failed: " << e.what();
  }
  ASSERT_NE(app, nullptr);
  Orbel::SettingsGroupRW root = app->settingsGroup(QString());
  root.setValue(QStringLiteral("Probe"), 1);
  EXPECT_TRUE(OrbelApplication::syncSettings(root.settings()));
  destroyApplication();
  const std::string told = testing::internal::GetCapturedStderr();

  QSettings saved(fileName, QSettings::IniFormat);
  EXPECT_EQ(saved.status(), QSettings::NoError);
  for (int i = 0; i < 20; ++i)
    EXPECT_EQ(saved.value(QStringLiteral("Mine/Item%1").arg(i)).toString(), QStringLiteral("mine %1").arg(i));
  EXPECT_EQ(saved.value(QLatin1String(row.later)).toString(), "1");
  EXPECT_EQ(saved.value(QStringLiteral("Probe")).toString(), "1");
  const QString copy = fileName + QStringLiteral(".damaged");
  if (!row.damaged) {
    EXPECT_FALSE(QFileInfo::exists(copy));
    EXPECT_EQ(told.find("was damaged: "), std::string::npos) << told;
    return;
  }
  EXPECT_EQ(HalvaneTest::readFile(copy), text);
  const QStringList logged = capture.criticals();
  ASSERT_FALSE(logged.isEmpty());
  EXPECT_TRUE(logged[0].contains(fileName)) << qPrintable(logged[0]);
  EXPECT_TRUE(logged[0].contains(copy)) << qPrintable(logged[0]);
  ASSERT_NE(told.find("was damaged: "), std::string::npos) << told;
  EXPECT_EQ(told.find("was damaged: "), told.rfind("was damaged: ")) << "told once: " << told;
}

const DamagedFileRow kDamagedFileRows[] = {
    {"UnterminatedQuotedValue", "showPresets=\"\\\"", "later", true},
    {"CutInsideAQuotedValue", "name=\"the start of a na", "later", true},
    {"CutInsideAValueAtTheEnd", "ok=1", "later", true},
    {"VariantClaimingAHugeList", "probe=@Variant(\\0\\0\\0\\t\\x10\\0\\0\\0)", "later", true},
    {"VariantInAList", "probe=a, @Variant(\\0\\0\\0\\t\\x10\\0\\0\\0)", "later", true},
    {"VariantSpelledWithAnEscape", "probe=\\x40Variant(\\0\\0\\0\\t\\x10\\0\\0\\0)", "later", true},
    {"VariantSpelledWithQuotes", "probe=@\"Vari\"ant(\\0\\0\\0\\t\\x10\\0\\0\\0)", "later", true},
    {"SectionWithoutItsEnd", "[Broken", "Broken/later", true},
    {"ValueContinuedPastItsLine", "name=abc\\", "later", true},
    {"HashLineWithAQuote", "#note=\"x", "later", true},
    {"HashLineWithoutAQuote", "# a note", "later", true},
    {"CarriageReturnInAComment", ";c\rshowPresets=\"x", "later", true},
    {"CarriageReturnInASectionLine", "[Extra]\rk=\"x", "Extra/later", true},
    {"CarriageReturnInAKeyLine", "ke\ry=1", "later", true},
    {"CrlfFile", "other=2", "later", false},
    {"HexAndOctalEscapes", "esc=\\x41\\102", "later", false},
    {"QuotedList", "list=\"a,b\", c", "later", false},
    {"HashKey", "#note=x", "later", false},
};

INSTANTIATE_TEST_SUITE_P(Rows, DamagedSettingsFile, ::testing::ValuesIn(kDamagedFileRows),
                         [](const auto& info) { return std::string(info.param.name); });

// Each damaged file keeps a copy of its own: a second and a third start on
// damaged files never overwrite the first copy, and only a few are kept.
TEST_F(ApplicationTest, EachDamagedFileKeepsACopyOfItsOwn)
{
  const QString fileName = m_scratch->file(QStringLiteral("user-config/ORBEL/Halvane.conf"));
  QList<QByteArray> inputs;
  for (int n = 0; n < 7; ++n) {
    inputs << "[General]\nNoInternet=true\nbad" + QByteArray::number(n) + "=\"x\n" + mineSection();
    writeBytes(fileName, inputs.last());
    testing::internal::CaptureStderr();
    ASSERT_NE(create(), nullptr);
    destroyApplication();
    testing::internal::GetCapturedStderr();
  }
  const QString copy = fileName + QStringLiteral(".damaged");
  EXPECT_FALSE(QFileInfo::exists(copy)) << "the oldest copies go";
  EXPECT_FALSE(QFileInfo::exists(copy + QStringLiteral("-2")));
  for (int n = 3; n <= 7; ++n)
    EXPECT_EQ(HalvaneTest::readFile(copy + QStringLiteral("-%1").arg(n)), inputs[n - 1]) << n;
}

// A settings file behind a link (a dot-files set-up) is repaired and saved
// where the link points; the link stays a link.
TEST_F(ApplicationTest, ALinkedSettingsFileIsWrittenThroughItsLink)
{
  const QString fileName = m_scratch->file(QStringLiteral("user-config/ORBEL/Halvane.conf"));
  QDir().mkpath(m_scratch->file(QStringLiteral("dotfiles")));
  const QString target = m_scratch->file(QStringLiteral("dotfiles/Halvane.conf"));
  QFile::remove(fileName);
  writeBytes(target, "[General]\nNoInternet=true\nbad=\"x\n" + mineSection());
  ASSERT_TRUE(QFile::link(target, fileName));

  testing::internal::CaptureStderr();
  OrbelApplication* app = create();
  ASSERT_NE(app, nullptr);
  app->settingsGroup(QString()).setValue(QStringLiteral("Probe"), 1);
  EXPECT_TRUE(OrbelApplication::syncSettings(app->settingsGroup(QString()).settings()));
  destroyApplication();
  testing::internal::GetCapturedStderr();

  EXPECT_EQ(QFileInfo(fileName).symLinkTarget(), target);
  const QByteArray text = HalvaneTest::readFile(target);
  EXPECT_FALSE(text.contains("bad=")) << text.toStdString();
  EXPECT_TRUE(text.contains("Probe=1")) << text.toStdString();
  EXPECT_TRUE(text.contains("Item19=mine 19")) << text.toStdString();
}

// A FIFO at the settings file's name is not opened for reading (that would
// wait for a writer forever): the log names it, the session starts from the
// defaults, and nothing replaces it.
TEST_F(ApplicationTest, AFifoAtTheSettingsNameStartsFromDefaults)
{
  const QString fileName = m_scratch->file(QStringLiteral("user-config/ORBEL/Halvane.conf"));
  QFile::remove(fileName);
  ASSERT_EQ(mkfifo(QFile::encodeName(fileName).constData(), 0600), 0) << strerror(errno);

  MessageCapture capture("lib.kernel");
  testing::internal::CaptureStderr();
  OrbelApplication* app = create();
  ASSERT_NE(app, nullptr);
  EXPECT_FALSE(app->settingsGroup(QString()).valueAs<bool>(QStringLiteral("NoInternet"), false));
  EXPECT_FALSE(OrbelApplication::syncSettings(app->settingsGroup(QString()).settings()));
  destroyApplication();
  const std::string told = testing::internal::GetCapturedStderr();

  struct stat info{};
  ASSERT_EQ(lstat(QFile::encodeName(fileName).constData(), &info), 0);
  EXPECT_TRUE(S_ISFIFO(info.st_mode));
  const QStringList logged = capture.criticals();
  ASSERT_FALSE(logged.isEmpty());
  EXPECT_TRUE(logged[0].contains(fileName) && logged[0].contains("not a regular file")) << qPrintable(logged[0]);
  EXPECT_NE(told.find("is not a regular file"), std::string::npos) << told;
}

// What the start tells about the file (not a regular file; damaged where no
// copy can be kept) already says that the changes will not be kept: the
// failed save at the end is logged but not told a second time.
struct ToldAtTheStartRow
{
  const char* name;
  const char* told;
  bool needsRoot;
};

void PrintTo(const ToldAtTheStartRow& row, std::ostream* os)
{
  *os << row.name;
}

class ToldAtTheStart : public ApplicationTest, public ::testing::WithParamInterface<ToldAtTheStartRow>
{
protected:
  void TearDown() override
  {
    destroyApplication();
    if (!m_mountPoint.isEmpty())
      umount2(QFile::encodeName(m_mountPoint).constData(), MNT_DETACH);
    ApplicationTest::TearDown();
  }
  QString m_mountPoint;
};

TEST_P(ToldAtTheStart, IsNotToldAgainAtTheEnd)
{
  const ToldAtTheStartRow& row = GetParam();
  if (row.needsRoot && geteuid() != 0)
    GTEST_SKIP() << "needs root for a read-only mount in a private mount namespace";
  const QString folder = m_scratch->file(QStringLiteral("user-config/ORBEL"));
  const QString fileName = folder + QStringLiteral("/Halvane.conf");
  const QByteArray path = QFile::encodeName(fileName);
  QFile::remove(fileName);
  const QByteArray kind = row.name;
  if (kind == "Fifo") {
    ASSERT_EQ(mkfifo(path.constData(), 0600), 0) << strerror(errno);
  } else if (kind == "LinkToDevNull") {
    ASSERT_EQ(symlink("/dev/null", path.constData()), 0) << strerror(errno);
  } else if (kind == "FolderAtTheName") {
    ASSERT_TRUE(QDir().mkpath(fileName));
  } else {
    writeBytes(fileName, "[General]\nNoInternet=true\nbad=\"x\n" + mineSection());
    const QByteArray where = QFile::encodeName(folder);
    ASSERT_EQ(unshare(CLONE_NEWNS), 0) << strerror(errno);
    ASSERT_EQ(mount(nullptr, "/", nullptr, MS_REC | MS_PRIVATE, nullptr), 0) << strerror(errno);
    ASSERT_EQ(mount(where.constData(), where.constData(), nullptr, MS_BIND, nullptr), 0) << strerror(errno);
    m_mountPoint = folder;
    ASSERT_EQ(mount(nullptr, where.constData(), nullptr, MS_REMOUNT | MS_BIND | MS_RDONLY, nullptr), 0)
        << strerror(errno);
  }

  MessageCapture capture("lib.kernel");
  testing::internal::CaptureStderr();
  OrbelApplication* app = create();
  ASSERT_NE(app, nullptr);
  app->settingsGroup(QString()).setValue(QStringLiteral("Probe"), 1);
  EXPECT_FALSE(OrbelApplication::syncSettings(app->settingsGroup(QString()).settings()));
  destroyApplication();
  const std::string told = testing::internal::GetCapturedStderr();

  ASSERT_NE(told.find(row.told), std::string::npos) << told;
  EXPECT_EQ(told.find(row.told), told.rfind(row.told)) << "told once: " << told;
  EXPECT_EQ(told.find("Your settings could not be saved"), std::string::npos) << "told again: " << told;
  bool logged = false;
  for (const QString& line : capture.criticals())
    logged = logged || line.startsWith(QStringLiteral("The settings could not be saved"));
  EXPECT_TRUE(logged) << "the failed save is still logged";
}

const ToldAtTheStartRow kToldAtTheStartRows[] = {
    {"Fifo", "is not a regular file: the settings start from their defaults and the changes", false},
    {"LinkToDevNull", "is not a regular file: the settings start from their defaults and the changes", false},
    {"FolderAtTheName", "is not a regular file: the settings start from their defaults and the changes", false},
    {"DamagedInAReadOnlyFolder", "no copy of it could be kept, so it is left as it was and the changes", true},
};

INSTANTIATE_TEST_SUITE_P(Rows, ToldAtTheStart, ::testing::ValuesIn(kToldAtTheStartRows),
                         [](const auto& info) { return std::string(info.param.name); });

// The administrator's files answer for keys the user's file lacks (here
// NoInternet, in the organisation's system-wide file), and a session never
// writes them or copies their keys into the user's file.
TEST_F(ApplicationTest, TheAdministratorsFilesApplyAndAreNeverWritten)
{
  const QString userFile = m_scratch->file(QStringLiteral("user-config/ORBEL/Halvane.conf"));
  writeBytes(userFile, "[General]\nLangNo=en\n");
  const QString adminFile = m_scratch->file(QStringLiteral("system-config/ORBEL.conf"));
  QDir().mkpath(QFileInfo(adminFile).path());
  const QByteArray admin = "[General]\nNoInternet=true\nLangNo=de\n";
  writeBytes(adminFile, admin);
  struct stat before{};
  ASSERT_EQ(stat(QFile::encodeName(adminFile).constData(), &before), 0);

  OrbelApplication* app = create();
  ASSERT_NE(app, nullptr);
  EXPECT_TRUE(app->isNoInternet());
  EXPECT_EQ(app->currentLanguage(), "en") << "the user's own choice first";
  app->settingsGroup(QString()).setValue(QStringLiteral("Probe"), 1);
  EXPECT_TRUE(OrbelApplication::syncSettings(app->settingsGroup(QString()).settings()));
  destroyApplication();

  EXPECT_EQ(HalvaneTest::readFile(userFile), "[General]\nLangNo=en\nProbe=1\n");
  struct stat after{};
  ASSERT_EQ(stat(QFile::encodeName(adminFile).constData(), &after), 0);
  EXPECT_EQ(after.st_ino, before.st_ino);
  EXPECT_EQ(after.st_mtim.tv_nsec, before.st_mtim.tv_nsec);
  EXPECT_EQ(HalvaneTest::readFile(adminFile), admin);
}

// What a process of ours that was killed during a save left beside the file
// goes at the next start, by our own names only; a file of the user's with a
// name like them stays.
TEST_F(ApplicationTest, LeftoversOfAKilledSaveGoAtTheNextStart)
{
  const qint64 gone = HalvaneTest::goneProcessId();
  ASSERT_GT(gone, 0);
  const QString folder = m_scratch->file(QStringLiteral("user-config/ORBEL"));
  const QString pid = QString::number(gone);
  const QStringList ours = {"Halvane.conf.previous-" + pid + "-1", "Halvane.conf.check-" + pid + "-2",
                            "Halvane.conf.repaired-" + pid + "-3"};
  const QStringList theirs = {"Halvane.conf.previous-" + QString::number(getpid()) + "-1",
                              "Halvane.conf.backup", "Halvane.conf.check-x-1", "Other.conf.previous-" + pid + "-1"};
  for (const QString& name : ours + theirs)
    writeBytes(folder + QLatin1Char('/') + name, "x");

  ASSERT_NE(create(), nullptr);
  destroyApplication();
  for (const QString& name : ours)
    EXPECT_FALSE(QFileInfo::exists(folder + QLatin1Char('/') + name)) << qPrintable(name);
  for (const QString& name : theirs)
    EXPECT_TRUE(QFileInfo::exists(folder + QLatin1Char('/') + name)) << qPrintable(name);
}

// ---------------------------------------------------------------------------
// Style scale and quitting

TEST_F(ApplicationTest, StyleScaleAnnouncesOnlyChanges)
{
  OrbelApplication* app = create();
  ASSERT_NE(app, nullptr);
  QList<double> announced;
  int styleChanges = 0;
  QObject::connect(app, &OrbelApplication::styleScaleChanged, [&](double s) { announced << s; });
  QObject::connect(app, &OrbelApplication::styleChanged, [&] { ++styleChanges; });

  EXPECT_EQ(app->styleScale(), 1.0);
  app->setStyleScale(1.0);
  EXPECT_TRUE(announced.isEmpty());
  app->setStyleScale(1.5);
  app->setStyleScale(1.5);
  EXPECT_EQ(announced, QList<double>{1.5});
  EXPECT_EQ(app->styleScale(), 1.5);

  const double nan = std::numeric_limits<double>::quiet_NaN();
  app->setStyleScale(nan);
  app->setStyleScale(nan);
  EXPECT_EQ(announced.size(), 3) << "a NaN always counts as a change";

  app->notifyStyleChanged();
  EXPECT_EQ(styleChanges, 1);
}

TEST_F(ApplicationTest, QuitAnnouncesThenEndsTheEventLoop)
{
  OrbelApplication* app = create();
  ASSERT_NE(app, nullptr);
  int quitting = 0;
  QObject::connect(app, &OrbelApplication::quitting, [&] { ++quitting; });
  QTimer::singleShot(0, app, &OrbelApplication::quit);
  QTimer::singleShot(30000, app, [] { QCoreApplication::exit(99); }); // guard against a hang
  EXPECT_EQ(QApplication::exec(), 0);
  EXPECT_EQ(quitting, 1);
}

// ---------------------------------------------------------------------------
// Message boxes

TEST_F(ApplicationTest, DialogFromWorkThreadBlocksUntilClosedOnMainThread)
{
  OrbelApplication* app = create();
  ASSERT_NE(app, nullptr);
  int result = -1;
  std::atomic<bool> returned{false};
  std::atomic<bool> boxClosed{false};
  QThread* worker = QThread::create([&] {
    app->show_dialog(QStringLiteral("Title"), QStringLiteral("Question?"), QMessageBox::Yes | QMessageBox::No,
                     QMessageBox::Question, &result);
    // Only after the user's answer.
    EXPECT_TRUE(boxClosed.load());
    returned = true;
  });

  bool returnedWhileOpen = true;
  QThread* boxThread = nullptr;
  QString boxText;
  QTimer closer;
  QObject::connect(&closer, &QTimer::timeout, [&] {
    auto* box = qobject_cast<QMessageBox*>(QApplication::activeModalWidget());
    if (!box || boxClosed)
      return;
    returnedWhileOpen = returned.load();
    boxThread = box->thread();
    boxText = box->text();
    boxClosed = true;
    box->button(QMessageBox::No)->click();
  });
  closer.start(10);
  worker->start();
  EXPECT_TRUE(spinUntil([&] { return worker->isFinished(); }));
  worker->wait();
  delete worker;

  EXPECT_TRUE(boxClosed.load());
  EXPECT_FALSE(returnedWhileOpen);
  EXPECT_EQ(boxThread, app->thread());
  EXPECT_EQ(boxText, "Question?");
  EXPECT_EQ(result, int(QMessageBox::No));
}

TEST_F(ApplicationTest, DialogOverloadsOnMainThread)
{
  OrbelApplication* app = create();
  ASSERT_NE(app, nullptr);
  struct Row
  {
    const char* name;
    std::function<void()> show;
    QMessageBox::StandardButtons buttons;
    QMessageBox::Icon icon;
  };
  int result = -1;
  const Row rows[] = {
      {"all five", [&] { app->show_dialog("t", "x", QMessageBox::Ok | QMessageBox::Cancel, QMessageBox::Warning, &result); },
       QMessageBox::Ok | QMessageBox::Cancel, QMessageBox::Warning},
      {"no pointer", [&] { app->show_dialog("t", "x", QMessageBox::Retry, QMessageBox::Critical); },
       QMessageBox::Retry, QMessageBox::Critical},
      {"no icon", [&] { app->show_dialog("t", "x", QMessageBox::Yes); }, QMessageBox::Yes, QMessageBox::NoIcon},
      {"title and text", [&] { app->show_dialog("t", "x"); }, QMessageBox::Ok, QMessageBox::NoIcon},
  };
  for (const Row& row : rows) {
    QMessageBox::StandardButtons seenButtons;
    QMessageBox::Icon seenIcon = QMessageBox::NoIcon;
    bool seen = false;
    QTimer closer;
    QObject::connect(&closer, &QTimer::timeout, [&] {
      auto* box = qobject_cast<QMessageBox*>(QApplication::activeModalWidget());
      if (!box || seen)
        return;
      seen = true;
      seenButtons = box->standardButtons();
      seenIcon = box->icon();
      box->buttons().first()->click();
    });
    closer.start(10);
    row.show();
    EXPECT_TRUE(seen) << row.name;
    EXPECT_EQ(seenButtons, row.buttons) << row.name;
    EXPECT_EQ(seenIcon, row.icon) << row.name;
  }
  EXPECT_EQ(result == int(QMessageBox::Ok) || result == int(QMessageBox::Cancel), true);
}

// ---------------------------------------------------------------------------
// Network readiness

TEST_F(ApplicationTest, NoInternetStartsNothing)
{
  OrbelApplication* app = create();
  ASSERT_NE(app, nullptr);
  EXPECT_TRUE(app->isNoInternet());
  // Qt's bearer thread comes with the first network access manager.
  EXPECT_EQ(threadNames().find("bearer"), std::string::npos) << threadNames();
  int ready = 0;
  QObject::connect(app, &OrbelApplication::networkReady, [&] { ++ready; });
  // Had a warm-up been started, it would be done after this and its
  // announcement would come with the next events.
  QThreadPool::globalInstance()->waitForDone();
  spinUntil([] { return false; }, 200);
  EXPECT_EQ(ready, 0);
  EXPECT_FALSE(app->isNetworkReady());
}

TEST_F(ApplicationTest, WarmUpAnnouncesNetworkOnce)
{
  userStore().setValue(QStringLiteral("NoInternet"), false);
  OrbelApplication* app = create();
  ASSERT_NE(app, nullptr);
  EXPECT_FALSE(app->isNoInternet());
  int ready = 0;
  QObject::connect(app, &OrbelApplication::networkReady, [&] { ++ready; });
  EXPECT_TRUE(spinUntil([&] { return app->isNetworkReady(); }));
  spinUntil([] { return false; }, 50);
  EXPECT_EQ(ready, 1);
  QNetworkAccessManager* manager = app->networkManager();
  ASSERT_NE(manager, nullptr);
  EXPECT_EQ(app->networkManager(), manager);
}

// ---------------------------------------------------------------------------
// Lifetime

TEST_F(ApplicationTest, TwoCyclesLeaveNoThreadAndSetUpAfresh)
{
  // No application between selectors; deleting nothing is harmless.
  destroyApplication();
  ASSERT_EQ(QCoreApplication::instance(), nullptr);
  userStore().setValue(QStringLiteral("NoInternet"), false);
  userStore().setValue(QStringLiteral("LangNo"), QStringLiteral("de"));
  // A sanitizer runtime starts a helper thread along with the process's
  // first thread; let that happen before the count.
  // (join, unlike QThread::wait, returns only once the thread is gone.)
  std::thread([] {}).join();
  const std::string threadsBefore = threadNames();

  for (int cycle = 0; cycle < 2; ++cycle) {
    SCOPED_TRACE(cycle);
    OrbelApplication* app = create();
    ASSERT_NE(app, nullptr);
    // Settings, catalogues and resources are set up again each time.
    EXPECT_EQ(app->currentLanguage(), cycle == 0 ? "de" : "es");
    EXPECT_EQ(MacMenuTexts::apply(), cycle == 0 ? "Anwenden" : "Aplicar");
    EXPECT_TRUE(QFile::exists(QStringLiteral(":/translate/Translations/lang.txt")));
    EXPECT_EQ(QApplication::windowIcon().availableSizes().size(), 9);
    // Leave while the warm-up may still run.
    app->switchLanguage(QStringLiteral("sp"));
    destroyApplication();
    EXPECT_EQ(QCoreApplication::instance(), nullptr);
    EXPECT_FALSE(QFile::exists(QStringLiteral(":/translate/Translations/lang.txt")));
    // A thread that has been told to end may still be listed for a moment
    // on a loaded machine; one that stays is the fault.
    EXPECT_EQ(threadNamesOnceSettled(threadsBefore), threadsBefore);
  }
}

struct FailureRow
{
  const char* name;
  Detail::ApplicationFactory make;
  const char* firstAlert;
};

void PrintTo(const FailureRow& row, std::ostream* os)
{
  *os << row.name;
}

class FailedCreation : public ApplicationTest, public ::testing::WithParamInterface<FailureRow>
{};

TEST_P(FailedCreation, LeavesNothingReportsAndAllowsTheNext)
{
  const FailureRow& row = GetParam();
  MessageCapture capture("lib.adobeplugin");
  testing::internal::CaptureStderr();
  const bool made = Detail::createApplicationWith(row.make);
  const std::string alerts = testing::internal::GetCapturedStderr();

  EXPECT_FALSE(made);
  EXPECT_EQ(OrbelApplication::instance(), nullptr);
  EXPECT_EQ(QCoreApplication::instance(), nullptr);
  EXPECT_EQ(capture.criticals(), QStringList{QStringLiteral("Exception during Application initialization")});
  // Without a display the alerts come out on standard error.
  const std::string lastAlert = "RPC Error\nException during Application initialization\n";
  EXPECT_NE(alerts.find(lastAlert), std::string::npos) << alerts;
  if (row.firstAlert) {
    const std::string firstAlert = std::string("RPC Error\n") + row.firstAlert + "\n";
    EXPECT_NE(alerts.find(firstAlert), std::string::npos) << alerts;
    EXPECT_LT(alerts.find(firstAlert), alerts.find(lastAlert));
  }

  ASSERT_TRUE(createApplication());
  EXPECT_NE(OrbelApplication::instance(), nullptr);
  destroyApplication();
}

const FailureRow kFailureRows[] = {
    {"ConstructorLeavesNoInstance", [](int&) -> OrbelApplication* { return nullptr; },
     "Application constructor failed"},
    {"ThrowsBeforeConstruction", [](int&) -> OrbelApplication* { throw std::runtime_error("no memory"); }, nullptr},
    {"ThrowsOnceBuilt",
     [](int& argc) -> OrbelApplication* {
       new OrbelApplication(argc, nullptr, QStringLiteral("Halvane"));
       throw 42;
     },
     nullptr},
};

INSTANTIATE_TEST_SUITE_P(Rows, FailedCreation, ::testing::ValuesIn(kFailureRows),
                         [](const auto& info) { return std::string(info.param.name); });

} // namespace

}  // namespace file_OrbelApplicationTest
