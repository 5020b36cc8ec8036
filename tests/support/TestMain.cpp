// The main of every test executable: points HOME and the XDG folders at a
// scratch folder of the build tree before anything reads them, so tests never
// touch the user's real settings, and keeps Qt off any real display.

#include <gtest/gtest.h>

#include <QByteArray>
#include <QDir>
#include <QFileInfo>

#include <cstdlib>

int main(int argc, char** argv)
{
  const QString name = QFileInfo(QString::fromLocal8Bit(argv[0])).fileName();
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
  // Widget tests draw offscreen; OpenGL tests that need a real X server set
  // HALVANE_TEST_KEEP_DISPLAY.
  if (!std::getenv("HALVANE_TEST_KEEP_DISPLAY"))
    ::setenv("QT_QPA_PLATFORM", "offscreen", 1);

  testing::InitGoogleTest(&argc, argv);
  return RUN_ALL_TESTS();
}
