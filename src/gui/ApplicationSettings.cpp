#include "gui/ApplicationSettings.h"

#include "worker/OrbelApplication.h"

namespace Orbel::GUI {

namespace {

ISettings* g_store = nullptr;
QString g_baseGroup;

} // namespace

std::optional<SettingsGroupRW> applicationSettingsGroup(const QString& name)
{
  if (g_store) {
    QString path = name;
    if (!g_baseGroup.isEmpty())
      path = name.isEmpty() ? g_baseGroup : g_baseGroup + QLatin1Char('/') + name;
    return SettingsGroupRW(g_store, path);
  }
  if (OrbelApplication* app = OrbelApplication::instance())
    return app->settingsGroup(name);
  return std::nullopt;
}

void connectLanguageChanged(QObject* receiver, const char* slot)
{
  if (OrbelApplication* app = OrbelApplication::instance())
    QObject::connect(app, SIGNAL(languageChanged(QString)), receiver, slot);
}

namespace Testing {

void setApplicationSettings(ISettings* store, const QString& baseGroup)
{
  g_store = store;
  g_baseGroup = baseGroup;
}

} // namespace Testing

} // namespace Orbel::GUI
