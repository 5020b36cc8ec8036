#pragma once
// The process-wide registry of colour profiles by name: the built-in
// profiles ("*sRGB", "*XYZ", "*CMYK", "*Lab", "*LabD65", "*Gray22"), the
// monitor profiles ("*SCREEN0", "*SCREEN1", ...) and a cache of profiles
// read from files, keyed by their path.

#include "cmm/CIE.h"
#include "cmm/ColorModel.h"
#include "cmm/cProfile.h"

#include <QMetaType>
#include <QObject>
#include <QString>

#include <map>
#include <mutex>

class QWidget;

namespace Orbel::DataStorage {

// The one recursive mutex of the profile and transform managers: it guards
// both registries, is held while a profile file is read and while their
// change signals are emitted. A standard mutex rather than Qt's, so that the
// thread sanitizer sees its ordering.
std::recursive_mutex& ManagerCMMMutex();

class cManagerCMM_Profile : public QObject
{
  Q_OBJECT

public:
  // The manager, created with the built-in profiles on the first call; null
  // once it has been destroyed at process exit.
  static cManagerCMM_Profile* instance();

  // The profile of a name, or null. A name beginning with "*" is a built-in
  // or monitor profile ("*SCREEN<n>" falls back to "*SCREEN0"); any other
  // name is a file, read once and cached by the path as given.
  Orbel::CMM::cProfile::ptr_t GetProfile(const QString& name);
  // Registers the profile under the name (UTF-8) as fixed: never purged.
  // Replacing another profile emits ProfileChanged(new, old).
  void SetProfile(const char* name, const Orbel::CMM::cProfile::ptr_t& profile);
  // "*SCREEN0" becomes the "*sRGB" profile.
  void ResetScreenProfile();
  // "*SCREEN<n>" of the screen that shows the widget; "*SCREEN0" when there
  // is no such screen or it is the first.
  QString ScreenProfileName(const QWidget* widget) const;
  // "*Gray22", "*sRGB", "*CMYK", "*Lab", "*sRGB" for Gray, RGB, CMYK, Lab and
  // Indexed; empty for any other model.
  QString DefaultProfileName(ColorModel model) const;

  // Entries in the registry, built-in and cached (diagnostics and tests).
  int RegistrySize() const;

public slots:
  // Drops the cached file profiles nobody else holds.
  void Cleanup();
  void NotifyDisplayChanged();

signals:
  void ProfileChanged(Orbel::CMM::cProfile::ptr_t newProfile, Orbel::CMM::cProfile::ptr_t oldProfile);

private:
  cManagerCMM_Profile();
  ~cManagerCMM_Profile() override;
  friend struct ManagerLifetime;

  struct Entry
  {
    Orbel::CMM::cProfile::ptr_t profile;
    bool fixed = false;
  };

  void RegisterBuiltins();
  void Purge();

  // Ordered by QString comparison: case-sensitive, not normalised.
  std::map<QString, Entry> m_registry;
};

} // namespace Orbel::DataStorage

Q_DECLARE_METATYPE(Orbel::CMM::sCIELab)
Q_DECLARE_METATYPE(Orbel::CMM::cProfile::ptr_t)
