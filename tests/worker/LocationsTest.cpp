#include "worker/Locations.h"

#include "support/TestSupport.h"

#include <gtest/gtest.h>

#include <QDir>
#include <QFile>
#include <QFileInfo>

#include <cstdlib>
#include <functional>
#include <optional>
#include <stdexcept>

namespace file_LocationsTest {

using namespace Orbel;
using HalvaneTest::ScratchDir;

namespace {

QString env(const char* name)
{
  const char* v = std::getenv(name);
  return v ? QFile::decodeName(v) : QString();
}

// Sets (or unsets) one variable for the scope of a test.
class EnvOverride
{
public:
  EnvOverride(const char* name, const std::optional<QString>& value) : m_name(name)
  {
    if (const char* old = std::getenv(name))
      m_old = QByteArray(old);
    if (value)
      ::setenv(name, QFile::encodeName(*value).constData(), 1);
    else
      ::unsetenv(name);
  }
  ~EnvOverride()
  {
    if (m_old)
      ::setenv(m_name, m_old->constData(), 1);
    else
      ::unsetenv(m_name);
  }

private:
  const char* m_name;
  std::optional<QByteArray> m_old;
};

void touch(const QString& path)
{
  QDir().mkpath(QFileInfo(path).path());
  QFile f(path);
  ASSERT_TRUE(f.open(QIODevice::WriteOnly)) << path.toStdString();
}

std::string what(const std::exception& e) { return e.what(); }

} // namespace

TEST(Locations, BaseFoldersFollowTheXdgVariables)
{
  EXPECT_EQ(homeFolder(), env("HOME"));
  EXPECT_EQ(Locations::userAppSupport(), env("XDG_DATA_HOME") + "/ORBEL/Halvane");
  EXPECT_EQ(Locations::userLogs(), env("XDG_STATE_HOME") + "/ORBEL/Logs");
  EXPECT_EQ(Locations::sharedDocuments(), "/var/tmp/ORBEL");
  EXPECT_EQ(Locations::commonLogs(), "/var/log/ORBEL");
  EXPECT_TRUE(Locations::commonAppSupport().endsWith("/share/halvane"));
  EXPECT_TRUE(QDir::isAbsolutePath(Locations::commonAppSupport()));
}

TEST(Locations, UnsetOrRelativeXdgVariablesFallBackBelowHome)
{
  const QString home = env("HOME");
  for (const std::optional<QString>& value : {std::optional<QString>(), std::optional<QString>(""),
                                              std::optional<QString>("relative/data")}) {
    EnvOverride data("XDG_DATA_HOME", value);
    EnvOverride state("XDG_STATE_HOME", value);
    EXPECT_EQ(Locations::userAppSupport(), home + "/.local/share/ORBEL/Halvane");
    EXPECT_EQ(Locations::userLogs(), home + "/.local/state/ORBEL/Logs");
  }
}

TEST(Locations, BundleResourcesBesideTheExecutable)
{
  if (!env("HALVANE_RESOURCES_DIR").isEmpty()) {
    EXPECT_EQ(Locations::bundleResources(), env("HALVANE_RESOURCES_DIR"));
    return;
  }
  const QString exeDir = QFileInfo(QFileInfo("/proc/self/exe").symLinkTarget()).path();
  const QString expected = QFileInfo(exeDir).path() + "/share/halvane";
  EXPECT_EQ(Locations::bundleResources(), expected);
}

TEST(Locations, EveryKindListsItsFoldersInOrder)
{
  const QString H = homeFolder();
  const QString U = env("XDG_DATA_HOME") + "/ORBEL/Halvane";
  const QString C = Locations::commonAppSupport();
  const QString B = Locations::bundleResources();
  struct Row { Locations::Kind kind; const char* name; std::vector<QString> dirs; };
  const Row rows[] = {
      {Locations::InstalledData, "InstalledData", {B}},
      {Locations::UserData, "UserData", {U, C}},
      {Locations::CommonData, "CommonData", {C, B}},
      {Locations::CommonDoc, "CommonDoc", {"/var/tmp/ORBEL"}},
      {Locations::Log, "Log", {env("XDG_STATE_HOME") + "/ORBEL/Logs", "/var/log/ORBEL", "/var/tmp/ORBEL"}},
      {Locations::Binaries, "Binaries", {B}},
      {Locations::Help, "Help", {B + "/help"}},
      {Locations::Config, "Config", {H, "/var/tmp"}},
      {Locations::NN, "NN", {B}},
      {Locations::Cache, "Cache", {U + ".x64"}},
      {Locations::Textures, "Textures", {B}},
      {Locations::Presets, "Presets", {U + "/Presets", U, B + "/Presets"}},
      {Locations::UserPresets, "UserPresets", {U + "/Presets", U}},
      {Locations::OrbelPresets, "OrbelPresets", {B + "/Presets"}},
      {Locations::FramePacks, "FramePacks", {"/var/tmp/ORBEL", B}},
      {Locations::OrbelActions, "OrbelActions", {B + "/Presets/Actions"}},
      {Locations::UserActions, "UserActions", {U + "/Actions"}},
      {Locations::Plugins, "Plugins", {B + "/plugins"}},
  };
  for (const Row& row : rows) {
    EXPECT_EQ(Locations::dirs(row.kind), row.dirs) << row.name;
    EXPECT_EQ(Locations::kindName(row.kind), row.name);
  }
  EXPECT_EQ(unsigned(Locations::Plugins), 18u);
  EXPECT_EQ(unsigned(Locations::Binaries), 6u);
}

TEST(Locations, WritableLogIsCreatedWhenMissing)
{
  ScratchDir scratch;
  EnvOverride state("XDG_STATE_HOME", scratch.path() + "/state");
  const QString expected = scratch.path() + "/state/ORBEL/Logs";
  ASSERT_FALSE(QFileInfo::exists(expected));
  EXPECT_EQ(Locations::writable(Locations::Log), expected);
  EXPECT_TRUE(QFileInfo(expected).isDir());
  EXPECT_EQ(Locations::writable(Locations::Log), expected) << "an existing folder is returned as it is";
}

TEST(Locations, ReadOnlyKindsRefuseWritableButAnswerDirs)
{
  for (Locations::Kind kind : {Locations::Binaries, Locations::InstalledData}) {
    try {
      Locations::writable(kind);
      ADD_FAILURE() << "no exception for " << Locations::kindName(kind).toStdString();
    } catch (const std::logic_error& e) {
      EXPECT_EQ(what(e), "Locations::writable(" + Locations::kindName(kind).toStdString() + ") called; it's RO");
    }
    EXPECT_EQ(Locations::dirs(kind).size(), 1u);
  }
}

TEST(Locations, KindsWithoutAFolderListThrow)
{
  for (unsigned number : {5u, 19u, 1000u}) {
    const auto kind = static_cast<Locations::Kind>(number);
    const std::function<void()> calls[] = {
        [&] { Locations::dirs(kind); },
        [&] { Locations::writable(kind); },
        [&] { Locations::file(kind, "x"); },
        [&] { Locations::filePath(kind, "x"); },
    };
    for (const auto& call : calls) {
      try {
        call();
        ADD_FAILURE() << "no exception for kind " << number;
      } catch (const std::runtime_error& e) {
        EXPECT_EQ(what(e), "Locations::dirs(): unhandled value");
      }
    }
    EXPECT_TRUE(Locations::kindName(kind).isEmpty());
  }
}

TEST(Locations, FirstExistingTakesTheEarliestFolderThatHoldsTheFile)
{
  ScratchDir scratch;
  const std::vector<QString> folders = {scratch.file("user"), scratch.file("common"), scratch.file("shared")};
  EXPECT_EQ(Locations::firstExisting(folders, "LogRules.txt"), "");
  touch(scratch.file("shared/LogRules.txt"));
  EXPECT_EQ(Locations::firstExisting(folders, "LogRules.txt"), scratch.file("shared/LogRules.txt"));
  touch(scratch.file("common/LogRules.txt"));
  EXPECT_EQ(Locations::firstExisting(folders, "LogRules.txt"), scratch.file("common/LogRules.txt"));
  QDir().mkpath(scratch.file("user/LogRules.txt"));
  EXPECT_EQ(Locations::firstExisting(folders, "LogRules.txt"), scratch.file("user/LogRules.txt"))
      << "a folder of that name counts as well";
}

TEST(Locations, FileAndFilePathOfAKind)
{
  ScratchDir scratch;
  EnvOverride data("XDG_DATA_HOME", scratch.path());
  const QString first = scratch.path() + "/ORBEL/Halvane/Presets";
  const QString second = scratch.path() + "/ORBEL/Halvane";
  EXPECT_EQ(Locations::file(Locations::UserPresets, "a.xml"), "");
  EXPECT_EQ(Locations::filePath(Locations::UserPresets, "a.xml"), first + "/a.xml");
  touch(second + "/a.xml");
  EXPECT_EQ(Locations::file(Locations::UserPresets, "a.xml"), second + "/a.xml");
  EXPECT_EQ(Locations::filePath(Locations::UserPresets, "a.xml"), second + "/a.xml");
  touch(first + "/a.xml");
  EXPECT_EQ(Locations::file(Locations::Presets, "a.xml"), first + "/a.xml");
}

TEST(Locations, JoinAndEnsureExists)
{
  struct Row { const char* folder; const char* name; const char* joined; };
  const Row rows[] = {
      {"a", "b", "a/b"},
      {"a/", "b", "a/b"},
      {"", "b", "b"},
      {"/", "b", "/b"},
      {"a", "", "a/"},
  };
  for (const Row& row : rows)
    EXPECT_EQ(Locations::join(row.folder, row.name), row.joined) << row.folder << " + " << row.name;

  ScratchDir scratch;
  const QString deep = scratch.file("x/y/z");
  EXPECT_EQ(Locations::ensureExists(deep), deep);
  EXPECT_TRUE(QFileInfo(deep).isDir());
  EXPECT_EQ(Locations::ensureExists(deep), deep);
}

}  // namespace file_LocationsTest
