#include "worker/OrbelApplication.h"

#include "platform/CocoaGlue.h"
#include "platform/SystemInfo.h"
#include "worker/LanguageSupport.h"
#include "worker/Logger.h"
#include "worker/ProductInfo.h"

#include <QComboBox>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QFileOpenEvent>
#include <QLibraryInfo>
#include <QNetworkReply>
#include <QNetworkRequest>
#include <QRegularExpression>
#include <QSslConfiguration>
#include <QSslError>
#include <QThread>
#include <QThreadPool>
#include <QtConcurrent/QtConcurrentRun>

// The resource trees live in this static library; naming their init
// functions also keeps the linker from dropping them. Q_INIT_RESOURCE has to
// be used outside any namespace.
static void registerSharedResources()
{
  Q_INIT_RESOURCE(OrbelCommon);
  Q_INIT_RESOURCE(OrbelTranslations);
  Q_INIT_RESOURCE(OrbelCatalogues);
}

static void unregisterSharedResources()
{
  Q_CLEANUP_RESOURCE(OrbelCatalogues);
  Q_CLEANUP_RESOURCE(OrbelTranslations);
  Q_CLEANUP_RESOURCE(OrbelCommon);
}

namespace Orbel {

namespace {

const char* const kTranslationsFolder = ":/translate/Translations";
const char* const kLanguageListFile = ":/translate/Translations/lang.txt";
const char* const kAppIconFolder = ":/appicon/Resources";

struct KnownLanguage
{
  const char* code;
  const char* nativeName; // UTF-8
};

// Combo order.
const KnownLanguage kKnownLanguages[] = {
    {"en", "English"},  {"de", "Deutsch"},   {"fr", "Français"}, {"es", "Español"},  {"it", "Italiano"},
    {"pt", "Português"}, {"jp", "日本語"}, {"cn", "简体中文"},   {"ru", "Русский"},
};

// Codes stored by older versions: one digit, or "sp" for Spanish.
// A code belongs to the list only as a whole word: a fragment such as "e" or
// an empty code would otherwise pass and name catalogues and web pages that
// do not exist.
bool languageListHas(const QString& list, const QString& code)
{
  return !code.isEmpty() && list.split(QLatin1Char(' '), Qt::SkipEmptyParts).contains(code);
}

QString catalogueStem()
{
  return productName().toLower().replace(QLatin1Char(' '), QLatin1Char('_'));
}

// Without its application catalogue a language would show the source texts,
// which are keys rather than wording: such a language is neither offered nor
// switched to.
bool hasApplicationCatalogue(const QString& code)
{
  return QFileInfo::exists(QString::fromLatin1(kTranslationsFolder) + QLatin1Char('/') + catalogueStem() +
                           QLatin1Char('_') + code + QStringLiteral(".qm"));
}

// Qt files its own catalogues under locale names; three of the product's
// language codes are not those names (Debian's Qt has qt_ja, qt_zh_CN and, for
// Portugal, qt_pt_PT). Any other code is its own locale name.
QString qtCatalogueName(const QString& code)
{
  static const char* const renamed[][2] = {{"jp", "ja"}, {"cn", "zh_CN"}, {"pt", "pt_PT"}};
  for (const auto& pair : renamed)
    if (code == QLatin1String(pair[0]))
      return QStringLiteral("qt_") + QLatin1String(pair[1]);
  return QStringLiteral("qt_") + code;
}

QString organisationDomain()
{
  QString host = QStringLiteral(HALVANE_WEB_HOST);
  if (host.startsWith(QLatin1String("www.")))
    host.remove(0, 4);
  return host;
}

char g_preferredLanguage[3] = {'e', 'n', '\0'};

bool isAsciiLower(QChar c) { return c >= QLatin1Char('a') && c <= QLatin1Char('z'); }
bool isAsciiUpper(QChar c) { return c >= QLatin1Char('A') && c <= QLatin1Char('Z'); }

// The entries that name the product are whole sentences with the name as
// %1: languages put it where their grammar wants it.
QString makerProductName()
{
  return makerName() + QLatin1Char(' ') + productName();
}

} // namespace

QString mapOldLanguageCode(const QString& code)
{
  if (code.size() == 1 && code.at(0) >= QLatin1Char('0') && code.at(0) <= QLatin1Char('9')) {
    static const char* const byDigit[] = {"en", "de", "fr", "es", "ru", "it", "pt", "jp", "en", "en"};
    return QLatin1String(byDigit[code.at(0).unicode() - '0']);
  }
  if (code == QLatin1String("sp"))
    return QStringLiteral("es");
  return code;
}

OrbelApplication::OrbelApplication(int& argc, char** argv, const QString& applicationName)
  : QApplication(argc, argv)
  , m_languageList(QStringLiteral("en de fr es ru it pt jp"))
{
  qCDebug(kernelLog, "OrbelApplication ctor");

  qCDebug(kernelLog, "OrbelApplication ctor: init logger");
  Logger::init();
  qCDebug(kernelLog, "OrbelApplication ctor: logger done");
  m_settings = std::make_unique<SettingsStore>(makerName(), applicationName);

  qCDebug(kernelLog, "OrbelApplication ctor: init qrc");
  registerSharedResources();
  qCDebug(kernelLog, "OrbelApplication ctor: qrc done");

  // Installed once for the object's life; a language switch only reloads
  // their catalogues. The last installed is searched first.
  qCDebug(kernelLog, "OrbelApplication ctor: init translations");
  installTranslator(&m_qtTranslator);
  installTranslator(&m_qtSupplementTranslator);
  installTranslator(&m_libTranslator);
  installTranslator(&m_appTranslator);
  qCDebug(kernelLog, "OrbelApplication ctor: translations done");

  qCDebug(kernelLog, "OrbelApplication ctor: set lang");
  initLanguage();
  QString language = settingsGroup(QString()).valueAs<QString>(QStringLiteral("LangNo"), QString());
  if (language.isEmpty())
    language = QString::fromLatin1(preferredSystemLanguage());
  switchLanguage(language.toLower());
  qCDebug(kernelLog, "OrbelApplication ctor: lang done");
  // Told in the user's language; the store has written back what it could
  // read, so the next start does not find the damage again.
  const QString found = m_settings->readReport();
  if (!found.isEmpty())
    showWarningAlert(productName().toUtf8().constData(), found.toUtf8().constData());

  setOrganizationName(makerName());
  setOrganizationDomain(organisationDomain());
  setApplicationName(productName());
  setQuitOnLastWindowClosed(false);

  loadAppIcon();
  setWindowIcon(m_icon);
  qCDebug(kernelLog, "OrbelApplication ctor: icon done");

  m_noInternet = settingsGroup(QString()).valueAs<bool>(QStringLiteral("NoInternet"), false);
  for (const std::string& arg : Platform::processArguments())
    m_arguments << QString::fromUtf8(arg.data(), int(arg.size()));
  qCDebug(kernelLog, "OrbelApplication ctor: params done");

  qCDebug(kernelLog, "OrbelApplication ctor: async ssl");
  connect(&m_sslWatcher, &QFutureWatcher<void>::finished, this, &OrbelApplication::OnNetInit, Qt::QueuedConnection);
  if (!m_noInternet)
    m_sslWatcher.setFuture(startSslWarmUp());
  qCDebug(kernelLog, "OrbelApplication ctor: done");
}

OrbelApplication::~OrbelApplication()
{
  qCDebug(kernelLog, "OrbelApplication dtor.0");
  // While the catalogues are loaded: a failure is told in the user's language.
  syncSettings(m_settings.get());
  removeTranslator(&m_appTranslator);
  removeTranslator(&m_libTranslator);
  removeTranslator(&m_qtSupplementTranslator);
  removeTranslator(&m_qtTranslator);
  unregisterSharedResources();
  qCDebug(kernelLog, "OrbelApplication dtor.+");
}

bool OrbelApplication::syncSettings(ISettings* settings)
{
  bool tell = true;
  if (auto* store = dynamic_cast<SettingsStore*>(settings)) {
    // The store logs its own failures, with the file and the cause.
    if (store->save())
      return true;
    tell = store->takeTellingOfFailure();
  } else {
    settings->sync();
    const int status = settings->status();
    if (status == QSettings::NoError)
      return true;
    qCCritical(kernelLog, "The settings could not be saved (%s)",
               status == QSettings::AccessError ? "access error" : "format error");
  }
  if (tell) {
    const QString text = QCoreApplication::translate(
        "OrbelApplication", "Your settings could not be saved. The changes made to them will not be kept.");
    showWarningAlert(productName().toUtf8().constData(), text.toUtf8().constData());
  }
  return false;
}

OrbelApplication* OrbelApplication::instance()
{
  return qobject_cast<OrbelApplication*>(QCoreApplication::instance());
}

void OrbelApplication::initLanguage()
{
  // The administrator's choice, in the system-wide store, wins over
  // everything the user picks.
  m_forcedLanguage = forcedInterfaceLanguage();
  if (!m_forcedLanguage.isEmpty()) {
    m_languageList = m_forcedLanguage;
    return;
  }
  QFile file(QString::fromLatin1(kLanguageListFile));
  if (!file.open(QIODevice::ReadOnly))
    return;
  QByteArray text = file.readAll();
  const int nul = text.indexOf('\0');
  if (nul >= 0)
    text.truncate(nul);
  const QString list = QString::fromLatin1(text).simplified();
  if (!list.isEmpty())
    m_languageList = list;
}

SettingsGroupRW OrbelApplication::settingsGroup(const QString& name)
{
  QString path = name;
  if (!m_settingsBaseGroup.isEmpty())
    path = name.isEmpty() ? m_settingsBaseGroup : m_settingsBaseGroup + QLatin1Char('/') + name;
  return SettingsGroupRW(m_settings.get(), path);
}

void OrbelApplication::switchLanguage(QString requested)
{
  if (requested == m_currentLanguage)
    return;
  QString code = m_forcedLanguage.isEmpty() ? requested.toLower() : m_forcedLanguage;
  code = mapOldLanguageCode(code);
  if (!languageListHas(m_languageList, code))
    code = QStringLiteral("en");
  if (code != QLatin1String("en") && !hasApplicationCatalogue(code)) {
    qCWarning(kernelLog).noquote() << "No catalogue for the language" << code << "in this build: English instead";
    code = QStringLiteral("en");
  }

  const bool english = code == QLatin1String("en");
  loadCatalogue(m_qtTranslator, qtCatalogueName(code),
                QLibraryInfo::location(QLibraryInfo::TranslationsPath), english);
  // Qt's texts its own catalogue of the language lacks (the old Portuguese
  // one has no standard buttons): most languages need none.
  loadCatalogue(m_qtSupplementTranslator, QStringLiteral("qtbase_") + code, QString::fromLatin1(kTranslationsFolder),
                true);
  loadCatalogue(m_libTranslator, QStringLiteral("orbellib_") + code, QString::fromLatin1(kTranslationsFolder), false);
  loadCatalogue(m_appTranslator, catalogueStem() + QLatin1Char('_') + code, QString::fromLatin1(kTranslationsFolder),
                false);

  settingsGroup(QString()).setValue(QStringLiteral("LangNo"), code);
  m_currentLanguage = code;
  applyLanguageFont(code);
  emit languageChanged(code);
}

bool OrbelApplication::loadCatalogue(QTranslator& translator, const QString& baseName, const QString& directory,
                                     bool missingIsFine)
{
  const QString path = directory + QLatin1Char('/') + baseName + QStringLiteral(".qm");
  // No search delimiters: a missing "x_de.qm" must not fall back to "x.qm".
  const bool loaded = translator.load(baseName, directory, QStringLiteral(""), QStringLiteral(".qm"));
  if (loaded || missingIsFine)
    qCDebug(kernelLog).noquote() << "Loaded translation:" << path;
  else
    qCWarning(kernelLog).noquote() << "Error loading translation:" << path;
  return loaded;
}

void OrbelApplication::setStyleScale(double scale)
{
  // A NaN never equals anything, so it always counts as a change.
  if (scale == m_styleScale)
    return;
  m_styleScale = scale;
  emit styleScaleChanged(scale);
}

void OrbelApplication::notifyStyleChanged()
{
  emit styleChanged();
}

void OrbelApplication::quit()
{
  emit quitting();
  QApplication::quit();
}

void OrbelApplication::show_dialog(QString title, QString text, QMessageBox::StandardButtons buttons,
                                   QMessageBox::Icon icon, int* result)
{
  if (QThread::currentThread() != thread()) {
    // Boxes live on the application's thread; the caller waits for the answer.
    QMetaObject::invokeMethod(this, "show_dialog", Qt::BlockingQueuedConnection, Q_ARG(QString, title),
                              Q_ARG(QString, text), Q_ARG(QMessageBox::StandardButtons, buttons),
                              Q_ARG(QMessageBox::Icon, icon), Q_ARG(int*, result));
    return;
  }
  QMessageBox box(icon, title, text, buttons);
  const int pressed = box.exec();
  if (result)
    *result = pressed;
}

void OrbelApplication::show_dialog(QString title, QString text, QMessageBox::StandardButtons buttons,
                                   QMessageBox::Icon icon)
{
  show_dialog(title, text, buttons, icon, nullptr);
}

void OrbelApplication::show_dialog(QString title, QString text, QMessageBox::StandardButtons buttons)
{
  show_dialog(title, text, buttons, QMessageBox::NoIcon, nullptr);
}

void OrbelApplication::show_dialog(QString title, QString text)
{
  show_dialog(title, text, QMessageBox::Ok, QMessageBox::NoIcon, nullptr);
}

void OrbelApplication::fillLanguageCombo(QComboBox* combo) const
{
  combo->clear();
  combo->setIconSize(QSize(0, 0));
  for (const KnownLanguage& language : kKnownLanguages) {
    const QString code = QString::fromLatin1(language.code);
    if (languageListHas(m_languageList, code) && hasApplicationCatalogue(code))
      combo->addItem(QString::fromUtf8(language.nativeName), code);
  }
  // A forced language without a catalogue leaves nothing to offer: show the
  // language in use instead of an empty combo.
  if (combo->count() == 0) {
    for (const KnownLanguage& language : kKnownLanguages)
      if (m_currentLanguage == QLatin1String(language.code))
        combo->addItem(QString::fromUtf8(language.nativeName), m_currentLanguage);
  }
  const int current = combo->findData(m_currentLanguage, Qt::UserRole, Qt::MatchExactly | Qt::MatchCaseSensitive);
  combo->setCurrentIndex(current >= 0 ? current : 0);
  combo->setEnabled(m_forcedLanguage.isEmpty());
}

void OrbelApplication::loadAppIcon()
{
  const QString name = productName().remove(QLatin1Char(' '));
  static const QRegularExpression sizePattern(QStringLiteral("^([0-9]+)x([0-9]+)$"));
  const QDir folder(QString::fromLatin1(kAppIconFolder));
  const QFileInfoList files = folder.entryInfoList({QStringLiteral("*_*x*.png")}, QDir::Files, QDir::Name);
  for (const QFileInfo& info : files) {
    const QString file = info.fileName();
    const int underscore = file.indexOf(QLatin1Char('_'));
    if (file.left(underscore).compare(name, Qt::CaseInsensitive) != 0)
      continue;
    const QString sizes = file.mid(underscore + 1, file.size() - underscore - 1 - 4); // up to ".png"
    const QRegularExpressionMatch match = sizePattern.match(sizes);
    if (!match.hasMatch())
      continue;
    bool okW = false, okH = false;
    const int w = match.captured(1).toInt(&okW);
    const int h = match.captured(2).toInt(&okH);
    if (!okW || !okH || w != h || w <= 0)
      continue;
    m_icon.addFile(info.filePath(), QSize(w, w), QIcon::Normal, QIcon::Off);
  }
}

bool OrbelApplication::event(QEvent* e)
{
  if (e->type() == QEvent::FileOpen) {
    const QString file = static_cast<QFileOpenEvent*>(e)->file();
    if (QFileInfo::exists(file))
      m_pendingFiles << file;
  }
  return QApplication::event(e);
}

void OrbelApplication::sslWarmUp()
{
  // Loading the secure-socket back end takes a while; doing it once in the
  // background keeps the first news request from stalling the interface.
  // Nothing is sent: an empty request only reads its configuration.
  qCDebug(kernelLog, "OrbelApplication ctor: ssl init");
  QNetworkRequest request{QUrl()};
  (void)request.sslConfiguration();
  qCDebug(kernelLog, "OrbelApplication ctor: ssl done");
}

QFuture<void> OrbelApplication::startSslWarmUp()
{
  // A future cancelled before its turn finishes without running the job.
  return QtConcurrent::run(QThreadPool::globalInstance(), &OrbelApplication::sslWarmUp);
}

QNetworkAccessManager* OrbelApplication::networkManager()
{
  if (!m_networkManager) {
    m_networkManager = std::make_unique<QNetworkAccessManager>();
    connect(m_networkManager.get(), &QNetworkAccessManager::sslErrors, this, &OrbelApplication::onSslErrors,
            Qt::DirectConnection);
  }
  return m_networkManager.get();
}

void OrbelApplication::OnNetInit()
{
  m_networkReady = true;
  emit networkReady();
}

void OrbelApplication::onSslErrors(QNetworkReply* reply, const QList<QSslError>& errors)
{
  // Certificate errors are never ignored: the request ends with its error.
  if (errors.isEmpty())
    return;
  const QSslError& first = errors.first();
  qCWarning(kernelLog).noquote() << "SSL error:" << int(first.error()) << first.errorString() << "on URL"
                                 << (reply ? reply->url().toString() : QString());
}

QString MacMenuTexts::apply()
{
  return QCoreApplication::translate("MacMenu", "Apply");
}

QString MacMenuTexts::help()
{
  return QCoreApplication::translate("MacMenu", "&Help");
}

QString MacMenuTexts::makerHelp()
{
  return QCoreApplication::translate("MacMenu", "%1 &help...").arg(makerProductName());
}

QString MacMenuTexts::makerSite()
{
  return QCoreApplication::translate("MacMenu", "ORBEL web-site");
}

QString MacMenuTexts::about()
{
  return QCoreApplication::translate("MacMenu", "About %1...").arg(makerProductName());
}

QString MacMenuTexts::preferences()
{
  return QCoreApplication::translate("MacMenu", "Preferences...");
}

QString MacMenuTexts::quit()
{
  return QCoreApplication::translate("MacMenu", "Quit %1").arg(makerProductName());
}

QString MacMenuTexts::homePage()
{
  return QCoreApplication::translate("MacMenu", "%1 home page...").arg(makerProductName());
}

const char* preferredSystemLanguageFrom(const QString& localeName)
{
  // Only the ll_CC form names a language we can trust; anything else keeps
  // the code found before.
  if (localeName.size() >= 5 && isAsciiLower(localeName.at(0)) && isAsciiLower(localeName.at(1)) &&
      localeName.at(2) == QLatin1Char('_') && isAsciiUpper(localeName.at(3)) && isAsciiUpper(localeName.at(4))) {
    g_preferredLanguage[0] = char(localeName.at(0).unicode());
    g_preferredLanguage[1] = char(localeName.at(1).unicode());
    g_preferredLanguage[2] = '\0';
  }
  return g_preferredLanguage;
}

const char* preferredSystemLanguage()
{
  return preferredSystemLanguageFrom(QString::fromStdString(Platform::preferredLanguageName()));
}

} // namespace Orbel
