#pragma once
// The worker's application object. One exists while an About or Start
// selector runs; the worker may make several, one after the other, so nothing
// here may outlive it or assume it is the first.

#include "worker/Settings.h"
#include "worker/SettingsStore.h"
#include "worker/SettingsGroup.h"

#include <QApplication>
#include <QFuture>
#include <QFutureWatcher>
#include <QIcon>
#include <QMessageBox>
#include <QNetworkAccessManager>
#include <QSettings>
#include <QString>
#include <QStringList>
#include <QTranslator>

#include <memory>

class QComboBox;
class QNetworkReply;
class QSslError;

namespace Orbel {

class OrbelApplication : public QApplication
{
  Q_OBJECT

public:
  // argc is kept by reference by Qt and must outlive the object.
  OrbelApplication(int& argc, char** argv, const QString& applicationName);
  ~OrbelApplication() override;

  // The running application object, or null.
  static OrbelApplication* instance();

  QString currentLanguage() const { return m_currentLanguage; }
  QString languageList() const { return m_languageList; }
  QString forcedLanguage() const { return m_forcedLanguage; }

  // The settings group of a component: every component keeps its settings
  // here and never opens a store of its own.
  SettingsGroupRW settingsGroup(const QString& name);

  // Writes a store's pending changes to its file. When they cannot be kept
  // (a file or folder that cannot be written, a full disk) logs a critical
  // message and tells the user, once per store; false then.
  static bool syncSettings(ISettings* settings);

  double styleScale() const { return m_styleScale; }
  void notifyStyleChanged();

  // Fills the language combo of the options dialog with the languages of
  // the list whose application catalogue is compiled in; only enabled when
  // the language is not forced.
  void fillLanguageCombo(QComboBox* combo) const;

  bool isNetworkReady() const { return m_networkReady; }
  bool isNoInternet() const { return m_noInternet; }
  // Made on first use: Qt's bearer plug-ins start threads of their own for
  // it, and with "NoInternet" set nothing network-related may start at all.
  QNetworkAccessManager* networkManager();

  QStringList processArguments() const { return m_arguments; }
  // Files the system asked us to open while we ran.
  QStringList pendingFiles() const { return m_pendingFiles; }

signals:
  void languageChanged(QString code);
  void styleScaleChanged(double scale);
  void styleChanged();
  void quitting();
  void networkReady();

public slots:
  void switchLanguage(QString code);
  void setStyleScale(double scale);
  void quit();
  // Shows a modal box on the application's thread; from another thread the
  // caller blocks until the box has been closed.
  void show_dialog(QString title, QString text, QMessageBox::StandardButtons buttons, QMessageBox::Icon icon,
                   int* result);
  void show_dialog(QString title, QString text, QMessageBox::StandardButtons buttons, QMessageBox::Icon icon);
  void show_dialog(QString title, QString text, QMessageBox::StandardButtons buttons);
  void show_dialog(QString title, QString text);
  void translateUi() {}

protected:
  bool event(QEvent* e) override;

private slots:
  void OnNetInit();

private:
  void initLanguage();
  void loadAppIcon();
  bool loadCatalogue(QTranslator& translator, const QString& fileName, const QString& directory,
                     bool missingIsFine);
  void onSslErrors(QNetworkReply* reply, const QList<QSslError>& errors);

  static void sslWarmUp();
  static QFuture<void> startSslWarmUp();

  QString m_languageList;
  QString m_forcedLanguage;
  QTranslator m_appTranslator;
  QTranslator m_libTranslator;
  QTranslator m_qtTranslator;
  QTranslator m_qtSupplementTranslator;
  QString m_settingsBaseGroup;
  // Made once the logger runs, so that what its read finds is in the log.
  std::unique_ptr<SettingsStore> m_settings;
  QString m_currentLanguage;
  QStringList m_arguments;
  QIcon m_icon;
  QStringList m_pendingFiles;
  double m_styleScale = 1.0;
  bool m_networkReady = false;
  QFutureWatcher<void> m_sslWatcher;
  std::unique_ptr<QNetworkAccessManager> m_networkManager;
  bool m_noInternet = false;
};

// The texts of the application menu, in the current language.
class MacMenuTexts
{
public:
  static QString apply();
  static QString help();
  static QString makerHelp();
  static QString makerSite();
  static QString about();
  static QString preferences();
  static QString quit();
  static QString homePage();
};

// An old stored language code in today's form: a digit by the old numbering,
// "sp" as "es"; any other code unchanged.
QString mapOldLanguageCode(const QString& code);

// The two-letter code of the user's first preferred system language, or the
// last code found before ("en" at first). The buffer is process-wide.
const char* preferredSystemLanguage();
// The same check on a given locale name ("de_DE" gives "de"; anything not of
// the form ll_CC leaves the buffer as it is).
const char* preferredSystemLanguageFrom(const QString& localeName);

} // namespace Orbel
