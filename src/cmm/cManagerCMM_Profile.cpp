#include "cmm/cManagerCMM_Profile.h"

#include "cmm/BuiltinProfiles.h"
#include "cmm/CmmLog.h"
#include "cmm/ToneCurve.h"
#include "cmm/WhitePoint.h"
#include "cmm/cXForm.h"

#include <QCoreApplication>
#include <QDebug>
#include <QGuiApplication>
#include <QScreen>
#include <QThread>
#include <QWidget>

#include <atomic>

namespace Orbel::DataStorage {

using Orbel::CMM::cProfile;

namespace {

// The registry may hold this many entries before a new file entry purges it.
constexpr size_t kRegistryPurgeLimit = 100;

// Constant-initialised and trivially destructible, so instance() may still
// read them while other statics are being destroyed at exit.
std::atomic<cManagerCMM_Profile*> g_manager{nullptr};
std::atomic<bool> g_destroyed{false};
std::atomic<bool> g_screenReset{false};

bool inApplicationThread()
{
  // Without an application object there is no GUI thread to wait for.
  const QCoreApplication* app = QCoreApplication::instance();
  return !app || QThread::currentThread() == app->thread();
}

} // namespace

std::recursive_mutex& ManagerCMMMutex()
{
  static std::recursive_mutex mutex;
  return mutex;
}

// Destroys the manager at process exit. Made on the first instance() call,
// after the mutex, so it is destroyed before the mutex.
struct ManagerLifetime
{
  ~ManagerLifetime()
  {
    std::lock_guard<std::recursive_mutex> lock(ManagerCMMMutex());
    g_destroyed.store(true);
    delete g_manager.exchange(nullptr);
  }
};

cManagerCMM_Profile* cManagerCMM_Profile::instance()
{
  if (g_destroyed.load())
    return nullptr;
  std::lock_guard<std::recursive_mutex> lock(ManagerCMMMutex());
  cManagerCMM_Profile* manager = g_manager.load();
  if (!manager && !g_destroyed.load()) {
    static ManagerLifetime lifetime;
    manager = new cManagerCMM_Profile;
    g_manager.store(manager);
    qRegisterMetaType<Orbel::CMM::sCIELab>("Orbel::CMM::sCIELab");
    qRegisterMetaType<Orbel::CMM::cProfile::ptr_t>("Orbel::CMM::cProfile::ptr_t");
    qRegisterMetaType<Orbel::CMM::cXForm::ptr_t>("Orbel::CMM::cXForm::ptr_t");
    manager->RegisterBuiltins();
  }
  if (manager && !g_screenReset.load() && inApplicationThread()) {
    g_screenReset.store(true);
    manager->ResetScreenProfile();
  }
  return manager;
}

cManagerCMM_Profile::cManagerCMM_Profile()
{
  std::lock_guard<std::recursive_mutex> lock(ManagerCMMMutex());
  m_registry.clear();
}

cManagerCMM_Profile::~cManagerCMM_Profile() = default;

void cManagerCMM_Profile::RegisterBuiltins()
{
  using namespace Orbel::CMM;
  const sCIExyY d50 = XYZToxyY(kD50White);
  sCIExyY d65;
  WhitePointFromTemp(6504, d65);
  const sToneCurve gray22 = Gray22Curve();

  SetProfile("*sRGB", CreateSRGBProfile());
  SetProfile("*XYZ", CreateXYZProfile());
  // Kept even when the compiled-in profile cannot be read: the lookup then
  // gives null without claiming the name is unknown.
  SetProfile("*CMYK", CreateCMYKProfile());
  SetProfile("*Lab", CreateLabProfile(&d50));
  SetProfile("*LabD65", CreateLabProfile(&d65));
  SetProfile("*Gray22", CreateGrayProfile(&d50, &gray22));
}

cProfile::ptr_t cManagerCMM_Profile::GetProfile(const QString& name)
{
  if (name.isEmpty())
    return nullptr;
  std::lock_guard<std::recursive_mutex> lock(ManagerCMMMutex());

  const auto found = m_registry.find(name);
  if (found != m_registry.end())
    return found->second.profile;

  if (name.startsWith(QLatin1Char('*'))) {
    // Every monitor without a profile of its own shows through the first one.
    // "*SCREEN" without a number names the first monitor too.
    if (name.contains(QLatin1String("*SCREEN")) && (name.size() == 7 || name.at(7) != QLatin1Char('0')))
      return GetProfile(QStringLiteral("*SCREEN0"));
    qCCritical(Orbel::CMM::cmmLog()).noquote() << "Constant profile" << name << "not found\n";
    return nullptr;
  }

  // A file path. A failed read is not cached, so a later request tries again.
  cProfile::ptr_t profile(new cProfile);
  if (!profile->LoadFromFile(name))
    return nullptr;
  if (m_registry.size() > kRegistryPurgeLimit)
    Purge();
  m_registry[name] = Entry{profile, false};
  return profile;
}

void cManagerCMM_Profile::SetProfile(const char* name, const cProfile::ptr_t& profile)
{
  const QString key = QString::fromUtf8(name);
  std::lock_guard<std::recursive_mutex> lock(ManagerCMMMutex());
  const auto found = m_registry.find(key);
  if (found == m_registry.end()) {
    m_registry.emplace(key, Entry{profile, true});
    return;
  }
  Entry& entry = found->second;
  if (entry.profile == profile)
    return;
  cProfile::ptr_t old = entry.profile;
  entry.profile = profile;
  entry.fixed = true;
  // Under the mutex: directly connected slots (the transform cache) run
  // inside it and may call back into either manager.
  emit ProfileChanged(profile, old);
}

void cManagerCMM_Profile::ResetScreenProfile()
{
  std::lock_guard<std::recursive_mutex> lock(ManagerCMMMutex());
  SetProfile("*SCREEN0", GetProfile(QStringLiteral("*sRGB")));
}

QString cManagerCMM_Profile::ScreenProfileName(const QWidget* widget) const
{
  int number = 0;
  if (widget && qobject_cast<QGuiApplication*>(QCoreApplication::instance()))
    number = QGuiApplication::screens().indexOf(widget->screen());
  return QStringLiteral("*SCREEN%1").arg(number > 0 ? number : 0);
}

QString cManagerCMM_Profile::DefaultProfileName(ColorModel model) const
{
  switch (model) {
  case ColorModelGray:
    return QStringLiteral("*Gray22");
  case ColorModelRGB:
  case ColorModelIndexed:
    return QStringLiteral("*sRGB");
  case ColorModelCMYK:
    return QStringLiteral("*CMYK");
  case ColorModelLab:
    return QStringLiteral("*Lab");
  default:
    return QString();
  }
}

int cManagerCMM_Profile::RegistrySize() const
{
  std::lock_guard<std::recursive_mutex> lock(ManagerCMMMutex());
  return int(m_registry.size());
}

void cManagerCMM_Profile::Cleanup()
{
  std::lock_guard<std::recursive_mutex> lock(ManagerCMMMutex());
  Purge();
}

void cManagerCMM_Profile::NotifyDisplayChanged()
{
  ResetScreenProfile();
}

void cManagerCMM_Profile::Purge()
{
  // Removes, one at a time from the start, every file entry that only the
  // registry holds. Held entries stay however many there are.
  for (;;) {
    auto it = m_registry.begin();
    for (; it != m_registry.end(); ++it) {
      const Entry& entry = it->second;
      if (!entry.fixed && (!entry.profile || entry.profile->refCount() < 2))
        break;
    }
    if (it == m_registry.end())
      return;
    m_registry.erase(it);
  }
}

} // namespace Orbel::DataStorage
