#pragma once
// One application object for the tests of this executable that need
// pixmaps or translators; created on first use and kept to the end of the
// process.

#include "worker/OrbelApplication.h"

#include <QApplication>
#include <QSettings>

namespace HalvaneTest {

inline void ensureApplication() {
  static int argc = 1;
  static char name[] = "test_halvane";
  static char* argv[] = {name, nullptr};
  if (!QCoreApplication::instance())
    new QApplication(argc, argv);
}

// The worker's own application object when this call makes the first one,
// so its language signal exists; the network stays off.
inline void ensureWorkerApplication()
{
  if (QCoreApplication::instance())
    return;
  QSettings(QSettings::NativeFormat, QSettings::UserScope, QStringLiteral("ORBEL"), QStringLiteral("Halvane"))
      .setValue(QStringLiteral("NoInternet"), true);
  static int argc = 1;
  static char name[] = "test_halvane";
  static char* argv[] = {name, nullptr};
  new Orbel::OrbelApplication(argc, argv, QStringLiteral("Halvane"));
}

} // namespace HalvaneTest
