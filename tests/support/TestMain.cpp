// The main of every test executable: points HOME and the XDG folders at a
// scratch folder of the build tree before anything reads them, so tests never
// touch the user's real settings, and keeps Qt off any real display: window
// tests get an X server of their own (support/OwnDisplay.h). A case run
// again with HALVANE_TEST_EMPTY_HOME (HalvaneTest::runInEmptyHome) starts as
// a new user does: HOME is an empty folder, no XDG variable names a folder
// inside it, and the system's configuration folders are empty folders of the
// test's own.

#include "support/OwnDisplay.h"

#include <gtest/gtest.h>

#include <QByteArray>
#include <QDir>
#include <QFileInfo>

#include <cstdlib>
#include <cstring>

int main(int argc, char** argv)
{
  // No session bus, for the tests and the programs they start: without one
  // the bus library forks its launcher, and under AddressSanitizer (whose
  // allocator keeps its locks across fork) a child forked while another
  // thread allocates hangs. Nothing here needs the bus, and a developer's
  // own session is left alone.
  ::setenv("DBUS_SESSION_BUS_ADDRESS", "unix:path=/nonexistent/halvane-test-bus", 1);
  const QString name = QFileInfo(QString::fromLocal8Bit(argv[0])).fileName();
  const QByteArray emptyHome = qgetenv("HALVANE_TEST_EMPTY_HOME");
  if (!emptyHome.isEmpty()) {
    const QString root = QFile::decodeName(emptyHome);
    for (const char* sub : {"/home", "/run", "/system", "/scratch"})
      QDir().mkpath(root + QLatin1String(sub));
    QFile::setPermissions(root + QStringLiteral("/run"), QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner);
    ::setenv("HOME", QFile::encodeName(root + QStringLiteral("/home")).constData(), 1);
    for (const char* var : {"XDG_CONFIG_HOME", "XDG_DATA_HOME", "XDG_STATE_HOME", "XDG_CACHE_HOME"})
      ::unsetenv(var);
    ::setenv("XDG_RUNTIME_DIR", QFile::encodeName(root + QStringLiteral("/run")).constData(), 1);
    ::setenv("XDG_CONFIG_DIRS", QFile::encodeName(root + QStringLiteral("/system")).constData(), 1);
    ::setenv("HALVANE_TEST_SCRATCH", QFile::encodeName(root + QStringLiteral("/scratch")).constData(), 1);
    if (!std::getenv("HALVANE_TEST_KEEP_DISPLAY"))
      ::setenv("QT_QPA_PLATFORM", "offscreen", 1);
    testing::InitGoogleTest(&argc, argv);
    return RUN_ALL_TESTS();
  }
  const QString scratch = QStringLiteral(HALVANE_TEST_HOME_ROOT) + QLatin1Char('/') + name;
  struct Var { const char* name; const char* sub; };
  const Var vars[] = {
      {"HOME", ""},          {"XDG_CONFIG_HOME", "/config"}, {"XDG_DATA_HOME", "/data"},
      {"XDG_STATE_HOME", "/state"}, {"XDG_CACHE_HOME", "/cache"}, {"XDG_RUNTIME_DIR", "/run"},
  };
  for (const Var& v : vars) {
    const QString path = scratch + QString::fromLatin1(v.sub);
    QDir().mkpath(path);
    ::setenv(v.name, QFile::encodeName(path).constData(), 1);
  }
  QFile::setPermissions(scratch + QStringLiteral("/run"), QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner);
  ::setenv("HALVANE_TEST_SCRATCH", QFile::encodeName(scratch).constData(), 1);
  // Listing the cases needs no server; a death test's child keeps the
  // display its parent chose, from the environment it inherits.
  bool deathTestChild = false;
  for (int i = 1; i < argc; ++i) {
    if (std::strcmp(argv[i], "--gtest_list_tests") == 0)
      ::unsetenv("HALVANE_TEST_DISPLAY");
    deathTestChild = deathTestChild || std::strncmp(argv[i], "--gtest_internal_run_death_test", 31) == 0;
  }
  // Stopped at any exit, also one from inside a test.
  static HalvaneTest::OwnDisplay display;
  const int cannotRun = deathTestChild ? -1 : HalvaneTest::prepareDisplay(display);
  if (cannotRun >= 0)
    return cannotRun;

  testing::InitGoogleTest(&argc, argv);
  const int result = RUN_ALL_TESTS();
  display.stop();
  return result;
}
