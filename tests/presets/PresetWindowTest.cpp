// What a user meets on a fresh build and after `cmake --install`: Start
// through the host simulator shows no critical box, and the Effects panel's
// tree holds the twelve groups with their presets and pictures, and draws
// them.

#include "ShippedPresets.h"

#include "filters/halvane/presets/PresetFile.h"
#include "support/TestSupport.h"

#include <QDir>
#include <QFileInfo>
#include <QSettings>

#include <unistd.h>

namespace file_PresetWindowTest {

using namespace PresetsTest;
using HalvaneTest::ProcessResult;
using HalvaneTest::ScratchDir;

namespace {

// A home of its own for a run (a first start, settings that keep the
// network off), with the process's display or without one.
QStringList freshHome(const ScratchDir& home, bool display)
{
  QSettings(home.file(QStringLiteral("config/ORBEL/Halvane.conf")), QSettings::IniFormat)
      .setValue(QStringLiteral("NoInternet"), true);
  QStringList env = {QStringLiteral("HOME=") + home.path(),
                     QStringLiteral("XDG_CONFIG_HOME=") + home.file(QStringLiteral("config")),
                     QStringLiteral("XDG_DATA_HOME=") + home.file(QStringLiteral("data")),
                     QStringLiteral("XDG_STATE_HOME=") + home.file(QStringLiteral("state")),
                     QStringLiteral("XDG_CACHE_HOME=") + home.file(QStringLiteral("cache")),
                     QStringLiteral("-HALVANE_RESOURCES_DIR")};
  if (display)
    env << QStringLiteral("-QT_QPA_PLATFORM");
  else
    env << QStringLiteral("QT_QPA_PLATFORM=offscreen") << QStringLiteral("-DISPLAY")
        << QStringLiteral("-WAYLAND_DISPLAY");
  return env;
}

bool haveDisplay() { return !qEnvironmentVariableIsEmpty("DISPLAY"); }

// Runs the host on the sample image with the window probe as its worker and
// returns the probe's report of the preset tree.
QStringList probeTree(const QString& host, const QString& probe)
{
  ScratchDir home;
  const QString report = home.file(QStringLiteral("tree.txt"));
  QStringList env = freshHome(home, true);
  env << QStringLiteral("HALVANE_PROBE_REPORT=") + report;
  const ProcessResult r =
      HalvaneTest::runProcess(host, {QStringLiteral("--worker"), probe, sampleImage()}, env, 120000);
  EXPECT_EQ(r.exitCode, 0) << r.standardOutput.constData() << r.standardError.constData();
  return QString::fromUtf8(HalvaneTest::readFile(report)).split(QLatin1Char('\n'), Qt::SkipEmptyParts);
}

// The tree as the probe saw it: no box on the way, the twelve built-in
// groups in order, each with the presets of its folder under `presets`,
// every one with its 500 x 500 picture of a light.
void expectTwelveGroupsWithTheirPresets(const QStringList& lines, const QString& presets)
{
  ASSERT_FALSE(lines.isEmpty()) << "the probe saw no preset tree";
  for (const QString& line : lines)
    EXPECT_FALSE(line.startsWith(QLatin1String("box\t")) || line == QLatin1String("timeout")) << line.toStdString();
  const QList<HalvanePresets::SourceGroup>& sources = sourceGroups();
  ASSERT_EQ(sources.size(), 12);
  int g = -1;
  int presetsSeen = 0;
  bool drawn = false;
  for (const QString& line : lines) {
    const QStringList f = line.split(QLatin1Char('\t'));
    if (f[0] == QLatin1String("drawn")) {
      // The first preset's row as the tree painted it, before the model was
      // asked for any picture: a light on black, where the row's ground
      // alone is grey.
      ASSERT_EQ(f.size(), 4) << line.toStdString();
      EXPECT_GE(f[2].toDouble(), 0.1) << f[1].toStdString() << ": no black picture ground in the row";
      EXPECT_GE(f[3].toDouble(), 0.02) << f[1].toStdString() << ": no light in the row's picture";
      drawn = true;
    } else if (f[0] == QLatin1String("group")) {
      ASSERT_EQ(f.size(), 5);
      ++g;
      ASSERT_LT(g, 12) << line.toStdString();
      const QString folder = QLatin1String(kGroups[g].folder);
      EXPECT_EQ(f[1], QLatin1String("1"));
      // The English name where a catalogue translates it, else the source text.
      EXPECT_TRUE(f[2] == folder || f[2] == QLatin1String(kGroups[g].english)) << f[2].toStdString();
      EXPECT_EQ(f[3], QStringLiteral("$ORBEL$") + folder + QLatin1Char('$'));
      EXPECT_EQ(f[4].toInt(), sources[g].presets.size()) << folder.toStdString();
    } else if (f[0] == QLatin1String("preset")) {
      ASSERT_EQ(f.size(), 6);
      ASSERT_GE(g, 0);
      ++presetsSeen;
      EXPECT_EQ(f[1], QLatin1String("2"));
      EXPECT_TRUE(f[2].endsWith(QLatin1String(".xml")));
      EXPECT_EQ(f[3], presets + QLatin1Char('/') + QLatin1String(kGroups[g].folder) + QLatin1Char('/') + f[2]);
      EXPECT_EQ(f[4], QLatin1String("500x500")) << f[2].toStdString();
      EXPECT_GE(f[5].toDouble(), 0.02) << f[2].toStdString() << ": a picture without light";
    }
  }
  EXPECT_TRUE(drawn);
  EXPECT_EQ(g, 11);
  EXPECT_GE(presetsSeen, 48);
}

} // namespace

TEST(PresetWindow, StartOnAFreshBuildShowsTheTwelveGroupsWithPresetsAndPictures)
{
  if (!haveDisplay())
    GTEST_SKIP() << "needs an X server (Xvfb)";
  const QStringList tree = probeTree(QStringLiteral(HALVANE_HOST_PATH), QStringLiteral(HALVANE_WINDOW_PROBE_PATH));
  expectTwelveGroupsWithTheirPresets(tree, QDir::cleanPath(QStringLiteral(HALVANE_BUNDLE_DIR "/Presets")));
}

TEST(PresetInstall, TheInstalledHostRunsTheInstalledWorkerOnItsResources)
{
  ScratchDir prefix;
  const ProcessResult install = HalvaneTest::runProcess(
      QStringLiteral(HALVANE_CMAKE_COMMAND),
      {QStringLiteral("--install"), QStringLiteral(HALVANE_BINARY_DIR), QStringLiteral("--prefix"), prefix.path()});
  ASSERT_EQ(install.exitCode, 0) << install.standardOutput.constData() << install.standardError.constData();
  const QString bin = prefix.file(QStringLiteral("bin"));
  const QString presets = prefix.file(QStringLiteral("share/halvane/Presets"));

  // The installed presets, every one a version 2.0 file.
  for (const HalvanePresets::SourceGroup& group : sourceGroups()) {
    for (const HalvanePresets::SourcePreset& preset : group.presets) {
      QString error;
      EXPECT_EQ(Orbel::Document::Filters::ns_Halvane::PresetXml::openAndCheck(
                    presets + QLatin1Char('/') + group.folder + QLatin1Char('/') + preset.fileName, &error),
                QStringLiteral("2.0"))
          << error.toStdString();
    }
  }

  // The installed host finds the installed worker beside it, and the worker
  // its presets: Start runs without the missing-folder message.
  ScratchDir home;
  const ProcessResult run =
      HalvaneTest::runProcess(bin + QStringLiteral("/halvane-host"), {sampleImage()}, freshHome(home, false), 120000);
  const QByteArray said = run.standardOutput + run.standardError;
  EXPECT_EQ(run.exitCode, 0) << said.constData();
  EXPECT_TRUE(run.standardOutput.endsWith("session ended cleanly\n")) << said.constData();
  EXPECT_TRUE(said.contains(QFile::encodeName(bin + QStringLiteral("/halvane-worker")))) << said.constData();
  EXPECT_FALSE(said.contains("presets folder")) << said.constData();

  // With a display, the same layout lists the presets in the window's tree.
  if (!haveDisplay())
    return;
  // A hard link, not a symbolic one: the probe must see itself in bin/ (and
  // a copy of a debug build is most of a gigabyte).
  const QString probe = bin + QStringLiteral("/halvane-window-probe");
  if (::link(QFile::encodeName(QStringLiteral(HALVANE_WINDOW_PROBE_PATH)).constData(),
             QFile::encodeName(probe).constData()) != 0) {
    ASSERT_TRUE(QFile::copy(QStringLiteral(HALVANE_WINDOW_PROBE_PATH), probe));
  }
  expectTwelveGroupsWithTheirPresets(probeTree(bin + QStringLiteral("/halvane-host"), probe), presets);
}

}  // namespace file_PresetWindowTest
