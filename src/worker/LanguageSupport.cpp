#include "worker/LanguageSupport.h"

#include "platform/CocoaGlue.h"
#include "worker/OrbelApplication.h"
#include "worker/ProductInfo.h"
#include "worker/Settings.h"
#include "worker/SettingsStore.h"
#include "worker/SettingsGroup.h"

#include <QApplication>
#include <QCoreApplication>
#include <QFont>
#include <QStringList>
#include <QTranslator>

// The application object unregisters the catalogues when it goes, and an
// alert can come after that; each lookup holds them while it loads one.
// Q_INIT_RESOURCE has to be used outside any namespace.
static void holdCatalogues()
{
  Q_INIT_RESOURCE(OrbelCatalogues);
}

static void releaseCatalogues()
{
  Q_CLEANUP_RESOURCE(OrbelCatalogues);
}

namespace Orbel {

QString forcedInterfaceLanguage()
{
  const QVariant value = SettingsStore::systemValue(makerName(), productName(), QStringLiteral("ForceLang"));
  return settingsValueAs<QString>(value, QString()).trimmed().toLower();
}

QString storedInterfaceLanguage()
{
  QString code = forcedInterfaceLanguage();
  if (code.isEmpty()) {
    const QVariant stored = SettingsStore::peekValue(makerName(), productName(), QStringLiteral("LangNo"));
    if (stored.type() == QVariant::String)
      code = stored.toString().toLower();
  }
  return mapOldLanguageCode(code);
}

QString translateInStoredLanguage(const char* context, const char* sourceText)
{
  const OrbelApplication* app = OrbelApplication::instance();
  if (app && !app->currentLanguage().isEmpty())
    return QCoreApplication::translate(context, sourceText);
  const QString code = storedInterfaceLanguage();
  QTranslator catalogue;
  // The name comes from the store: only a plain code may name a file.
  const bool plain = code.size() == 2 && code.at(0).isLower() && code.at(1).isLower();
  QString text;
  if (plain) {
    holdCatalogues();
    if (catalogue.load(QStringLiteral(":/translate/Translations/orbellib_") + code + QStringLiteral(".qm")))
      text = catalogue.translate(context, sourceText);
    releaseCatalogues();
  }
  return text.isEmpty() ? QString::fromUtf8(sourceText) : text;
}

void installAlertTranslator()
{
  setAlertTranslator(&translateInStoredLanguage);
}

QString hanFaceFor(const QString& code)
{
  if (code == QLatin1String("cn"))
    return QStringLiteral("Noto Sans CJK SC");
  if (code == QLatin1String("jp"))
    return QStringLiteral("Noto Sans CJK JP");
  return QString();
}

void applyLanguageFont(const QString& code)
{
  QFont font = QApplication::font();
  const QString own = font.families().value(0, font.family());
  QStringList families{own};
  const QString han = hanFaceFor(code);
  if (!han.isEmpty())
    families << han;
  if (font.families() == families)
    return;
  font.setFamilies(families);
  QApplication::setFont(font);
}

} // namespace Orbel
