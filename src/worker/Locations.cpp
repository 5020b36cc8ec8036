#include "worker/Locations.h"

#include "platform/SystemInfo.h"
#include "worker/ProductInfo.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>

#include <cstdlib>
#include <pwd.h>
#include <stdexcept>
#include <unistd.h>

namespace Orbel {

namespace {

QString envPath(const char* name)
{
  const char* value = std::getenv(name);
  return value ? QFile::decodeName(value) : QString();
}

// An XDG base folder: the variable when it holds an absolute path (the XDG
// rules ignore relative ones), else the default below home.
QString xdgBase(const char* variable, const char* defaultBelowHome)
{
  const QString value = envPath(variable);
  if (!value.isEmpty() && QDir::isAbsolutePath(value))
    return value;
  return Locations::join(homeFolder(), QString::fromLatin1(defaultBelowHome));
}

[[noreturn]] void throwUnhandled()
{
  throw std::runtime_error("Locations::dirs(): unhandled value");
}

} // namespace

QString homeFolder()
{
  static const QString home = [] {
    const QString fromEnv = envPath("HOME");
    if (!fromEnv.isEmpty())
      return fromEnv;
    if (const passwd* entry = ::getpwuid(::getuid()); entry && entry->pw_dir)
      return QFile::decodeName(entry->pw_dir);
    return QString();
  }();
  return home;
}

QString Locations::kindName(Kind kind)
{
  switch (kind) {
  case InstalledData: return QStringLiteral("InstalledData");
  case UserData: return QStringLiteral("UserData");
  case CommonData: return QStringLiteral("CommonData");
  case CommonDoc: return QStringLiteral("CommonDoc");
  case Log: return QStringLiteral("Log");
  case Binaries: return QStringLiteral("Binaries");
  case Help: return QStringLiteral("Help");
  case Config: return QStringLiteral("Config");
  case NN: return QStringLiteral("NN");
  case Cache: return QStringLiteral("Cache");
  case Textures: return QStringLiteral("Textures");
  case Presets: return QStringLiteral("Presets");
  case UserPresets: return QStringLiteral("UserPresets");
  case OrbelPresets: return QStringLiteral("OrbelPresets");
  case FramePacks: return QStringLiteral("FramePacks");
  case OrbelActions: return QStringLiteral("OrbelActions");
  case UserActions: return QStringLiteral("UserActions");
  case Plugins: return QStringLiteral("Plugins");
  }
  return QString();
}

QString Locations::join(const QString& folder, const QString& name)
{
  if (folder.isEmpty())
    return name;
  if (folder.endsWith(QLatin1Char('/')))
    return folder + name;
  return folder + QDir::separator() + name;
}

QString Locations::ensureExists(const QString& path)
{
  if (!QFileInfo::exists(path))
    QDir().mkpath(path);
  return path;
}

QString Locations::bundleResources()
{
  static const QString resources = [] {
    const QString overridden = envPath("HALVANE_RESOURCES_DIR");
    if (!overridden.isEmpty())
      return overridden;
    const QString exe = QFile::decodeName(Platform::executablePath().c_str());
    if (exe.isEmpty())
      return QString();
    return QDir::cleanPath(QFileInfo(exe).path() + QStringLiteral("/../share/halvane"));
  }();
  return resources;
}

QString Locations::userAppSupport()
{
  return join(join(xdgBase("XDG_DATA_HOME", ".local/share"), makerName()), productName());
}

QString Locations::commonAppSupport()
{
  return join(QStringLiteral(HALVANE_INSTALL_PREFIX "/share"), productName().toLower());
}

QString Locations::userLogs()
{
  return join(join(xdgBase("XDG_STATE_HOME", ".local/state"), makerName()), QStringLiteral("Logs"));
}

QString Locations::commonLogs()
{
  return join(QStringLiteral("/var/log"), makerName());
}

QString Locations::sharedRoot()
{
  return QStringLiteral("/var/tmp");
}

QString Locations::sharedDocuments()
{
  return join(sharedRoot(), makerName());
}

std::vector<QString> Locations::dirs(Kind kind)
{
  switch (kind) {
  case InstalledData:
  case Binaries:
  case NN:
  case Textures:
    return {bundleResources()};
  case UserData: return {userAppSupport(), commonAppSupport()};
  case CommonData: return {commonAppSupport(), bundleResources()};
  case CommonDoc: return {sharedDocuments()};
  case Log: return {userLogs(), commonLogs(), sharedDocuments()};
  case Help: return {join(bundleResources(), QStringLiteral("help"))};
  case Config: return {homeFolder(), sharedRoot()};
  case Cache: return {userAppSupport() + QStringLiteral(".x64")};
  case Presets: {
    std::vector<QString> list = dirs(UserPresets);
    const std::vector<QString> installed = dirs(OrbelPresets);
    list.insert(list.end(), installed.begin(), installed.end());
    return list;
  }
  case UserPresets: return {join(userAppSupport(), QStringLiteral("Presets")), userAppSupport()};
  case OrbelPresets: return {join(bundleResources(), QStringLiteral("Presets"))};
  case FramePacks: return {sharedDocuments(), bundleResources()};
  case OrbelActions: return {join(bundleResources(), QStringLiteral("Presets/Actions"))};
  case UserActions: return {join(userAppSupport(), QStringLiteral("Actions"))};
  case Plugins: return {join(bundleResources(), QStringLiteral("plugins"))};
  }
  throwUnhandled();
}

QString Locations::writable(Kind kind)
{
  if (kind > LastKind)
    throwUnhandled();
  if (kind == InstalledData || kind == Binaries)
    throw std::logic_error("Locations::writable(" + kindName(kind).toStdString() + ") called; it's RO");
  return ensureExists(dirs(kind).front());
}

QString Locations::firstExisting(const std::vector<QString>& folders, const QString& fileName)
{
  for (const QString& folder : folders) {
    const QString path = join(folder, fileName);
    if (QFileInfo::exists(path))
      return path;
  }
  return QString();
}

QString Locations::file(Kind kind, const QString& fileName)
{
  return firstExisting(dirs(kind), fileName);
}

QString Locations::filePath(Kind kind, const QString& fileName)
{
  const std::vector<QString> folders = dirs(kind);
  const QString found = firstExisting(folders, fileName);
  return found.isEmpty() ? join(folders.front(), fileName) : found;
}

} // namespace Orbel
