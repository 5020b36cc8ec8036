#pragma once
// The maker's and the product's identity. Titles, paths, settings and log
// headers take these values from here, never from literals of their own.

#include <QString>
#include <QUrl>

namespace Orbel {

QString makerName();
QString productName();
QString productTitle();
QString productVersion();
// The version with its build numbers; the full version adds the build kind.
QString productBuild();
QString productFullVersion();
int productKind(); // 1 plug-in build, 2 standalone build

constexpr int kNewsProductId = 11;

// The maker's web site, "http://" and the host (built-in profiles name it).
QString makerWebSite();

// The product's web page and the news feed in the current interface language
// ("en" without an application object).
QString productPageUrl();
QString newsFeedUrl();
// The same for a given language and product name; the getters above call these.
QString productPageUrlFor(const QString& language, const QString& product);
QString newsFeedUrlFor(const QString& language);

// Opens the URL in the user's browser; the result is ignored.
void openUrl(const QString& url);

// The language of the running application object, "en" when there is none.
QString currentInterfaceLanguage();

} // namespace Orbel
