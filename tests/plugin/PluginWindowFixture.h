#pragma once
// The plug-in window's test fixture: one application per process over a
// settings store of its own (the cases run in parallel), each case starting
// from a first run, and a fake host image the window reads.

#include "FakeHostImage.h"
#include "support/TestSupport.h"
#include "support/WaitFor.h"

#include "worker/ApplicationLifetime.h"
#include "worker/Logger.h"
#include "worker/OrbelApplication.h"

#include <gtest/gtest.h>

#include <QApplication>
#include <QDialog>
#include <QSettings>
#include <QTimer>

#include <cstdint>
#include <cstdlib>

namespace PluginTest {

class WindowFixture : public testing::Test
{
protected:
  static void SetUpTestSuite()
  {
    s_config = new HalvaneTest::ScratchDir;
    qputenv("XDG_CONFIG_HOME", s_config->path().toUtf8());
    QSettings(QSettings::NativeFormat, QSettings::UserScope, QStringLiteral("ORBEL"), QStringLiteral("Halvane"))
        .setValue(QStringLiteral("NoInternet"), true);
    ::setenv("ORBEL_LOG_RULES", "default=warning", 1);
    Orbel::Logger::init();
    Orbel::createApplication();
  }
  static void TearDownTestSuite()
  {
    Orbel::destroyApplication();
    delete s_config;
    s_config = nullptr;
  }
  inline static HalvaneTest::ScratchDir* s_config = nullptr;

  void SetUp() override { clearSettings(); }
  void TearDown() override
  {
    takePendingQuit();
    clearSettings();
  }

  // A window that closes asks the application to quit. A real run is inside
  // the application's loop, whose end takes that request back; a test has no
  // such loop, and the request would stay and make every later modal loop
  // (the next test's dialogs) return at once. The application's own loop,
  // run once, takes it.
  static void takePendingQuit()
  {
    QTimer::singleShot(0, qApp, &QCoreApplication::quit);
    QApplication::exec();
  }

  static void clearSettings()
  {
    Orbel::SettingsGroupRW root = Orbel::OrbelApplication::instance()->settingsGroup(QString());
    for (const char* key : {"geometry", "isExpress", "showPresets", "Topbar/LockPanel", "Topbar/isExpanded",
                            "WorkSpace", "Halvane", "Style", "UIScale", "InitZoom"})
      root.remove(QLatin1String(key));
  }
  static void setSetting(const char* key, const QVariant& value)
  {
    Orbel::OrbelApplication::instance()->settingsGroup(QString()).setValue(QLatin1String(key), value);
  }
  static QVariant setting(const char* key)
  {
    return Orbel::OrbelApplication::instance()->settingsGroup(QString()).value(QLatin1String(key));
  }

  FakeHostImage host{40, 30};
  std::int16_t result = 1;
};

// Answers the next modal dialog with the code once it is open, after the
// step (what the dialog would have done) has run.
template <typename Step>
void answerDialogAfter(int code, Step step)
{
  QTimer::singleShot(0, [code, step] {
    HalvaneTest::waitFor([] { return QApplication::activeModalWidget() != nullptr; }, 5000);
    step();
    if (auto* dialog = qobject_cast<QDialog*>(QApplication::activeModalWidget()))
      dialog->done(code);
  });
}

inline void answerDialog(int code)
{
  answerDialogAfter(code, [] {});
}

} // namespace PluginTest
