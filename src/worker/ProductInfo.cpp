#include "worker/ProductInfo.h"

#include "worker/OrbelApplication.h"

#include <QDesktopServices>

namespace Orbel {

QString makerName() { return QStringLiteral("ORBEL"); }
QString productName() { return QStringLiteral("Halvane"); }
QString productTitle() { return QStringLiteral("Halvane"); }
QString productVersion() { return QStringLiteral("8.0"); }
QString productBuild() { return QStringLiteral("8.0.1782.25359"); }
QString productFullVersion() { return productBuild() + QStringLiteral(" plugin (64bit)"); }
int productKind() { return 1; }

namespace {
QString webSite(const char* scheme)
{
  return QString::fromLatin1(scheme) + QStringLiteral("://") + QStringLiteral(HALVANE_WEB_HOST);
}
} // namespace

QString makerWebSite()
{
  return webSite("http");
}

QString currentInterfaceLanguage()
{
  // Empty while the application object is still choosing its language.
  if (const OrbelApplication* app = OrbelApplication::instance()) {
    const QString lang = app->currentLanguage();
    if (!lang.isEmpty())
      return lang;
  }
  return QStringLiteral("en");
}

QString productPageUrlFor(const QString& language, const QString& product)
{
  QString page = product.toLower().replace(QLatin1Char(' '), QLatin1Char('-'));
  if (page.endsWith(QLatin1String("-ai")))
    page.chop(3);
  QString url = webSite("http") + QStringLiteral("/en/%1/index.php").arg(page);
  url.replace(QStringLiteral("/en/"), QLatin1Char('/') + language + QLatin1Char('/'));
  if (!url.contains(QLatin1Char('?')))
    url += QStringLiteral("?utm_source=btn");
  return url;
}

QString newsFeedUrlFor(const QString& language)
{
  return webSite("https") + QStringLiteral("/rss.php?lang=%1&appid=%2&platform=%3")
                                .arg(language, QString::number(kNewsProductId), QStringLiteral("mac"));
}

QString productPageUrl()
{
  return productPageUrlFor(currentInterfaceLanguage(), productName());
}

QString newsFeedUrl()
{
  return newsFeedUrlFor(currentInterfaceLanguage());
}

void openUrl(const QString& url)
{
  QDesktopServices::openUrl(QUrl(url));
}

} // namespace Orbel
