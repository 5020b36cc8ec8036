#pragma once
// An application object with a settings folder of its own, for the plug-in
// window's tests.

#include "support/TestSupport.h"
#include "worker/ApplicationLifetime.h"

#include <QNetworkProxy>
#include <QSettings>

// An application object with a settings folder of its own, so parallel test
// processes never share read marks or the network switch.
class ScratchApplication
{
public:
  explicit ScratchApplication(bool noInternet)
  {
    QSettings::setPath(QSettings::NativeFormat, QSettings::UserScope, dir.path());
    QSettings(QSettings::NativeFormat, QSettings::UserScope, QStringLiteral("ORBEL"), QStringLiteral("Halvane"))
        .setValue(QStringLiteral("NoInternet"), noInternet);
    Orbel::createApplication();
    QNetworkProxy::setApplicationProxy(QNetworkProxy::NoProxy);
  }
  ~ScratchApplication() { Orbel::destroyApplication(); }

  HalvaneTest::ScratchDir dir;
};
