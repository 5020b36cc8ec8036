#include "translations/LanguageTestSupport.h"

#include "worker/ApplicationLifetime.h"

#include <QFileInfo>
#include <QStringList>

namespace LanguageTest {

std::vector<std::string> shippedLanguages()
{
  std::vector<std::string> codes;
  for (const QString& code : QStringLiteral(HALVANE_TRANSLATED_LANGUAGES).split(QLatin1Char(','), Qt::SkipEmptyParts))
    codes.push_back(code.toStdString());
  return codes;
}

void StoredLanguageCase::SetUp()
{
  for (QSettings::Scope scope : {QSettings::UserScope, QSettings::SystemScope}) {
    const QSettings probe(QSettings::NativeFormat, scope, QStringLiteral("o"), QStringLiteral("a"));
    m_saved.push_back({scope, QFileInfo(QFileInfo(probe.fileName()).path()).path()});
    QSettings::setPath(QSettings::NativeFormat, scope,
                       m_scratch.file(scope == QSettings::UserScope ? QStringLiteral("user") : QStringLiteral("system")));
  }
  QSettings store(QSettings::NativeFormat, QSettings::UserScope, QStringLiteral("ORBEL"), QStringLiteral("Halvane"));
  store.setValue(QStringLiteral("NoInternet"), true);
  store.setValue(QStringLiteral("LangNo"), m_startLanguage);
  store.sync();
  ASSERT_TRUE(Orbel::createApplication());
}

void StoredLanguageCase::TearDown()
{
  Orbel::destroyApplication();
  for (const auto& saved : m_saved)
    QSettings::setPath(QSettings::NativeFormat, saved.first, saved.second);
}

} // namespace LanguageTest
