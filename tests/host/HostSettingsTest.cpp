// The worker's settings file across whole sessions of halvane-host and the
// real worker: a new account's first session, and two sessions at once
// with a hand edit between them.

#include "support/TestSupport.h"

#include <gtest/gtest.h>

#include <QDeadlineTimer>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QImage>
#include <QProcess>
#include <QSettings>

#include <csignal>
#include <sys/stat.h>

namespace file_HostSettingsTest {

using namespace HalvaneTest;

namespace {

QString hostPath()
{
  return QStringLiteral(HALVANE_HOST_PATH);
}

QString writeImage(const ScratchDir& dir)
{
  QImage image(96, 64, QImage::Format_RGB32);
  image.fill(QColor(40, 60, 90));
  const QString path = dir.file(QStringLiteral("document.png"));
  image.save(path);
  return path;
}

void writeBytes(const QString& fileName, const QByteArray& text)
{
  QDir().mkpath(QFileInfo(fileName).path());
  QFile file(fileName);
  ASSERT_TRUE(file.open(QIODevice::WriteOnly | QIODevice::Truncate));
  ASSERT_EQ(file.write(text), text.size());
}

int modeOf(const QString& path)
{
  struct stat info{};
  stat(QFile::encodeName(path).constData(), &info);
  return int(info.st_mode & 07777);
}

QString userConfig()
{
  return QFile::decodeName(qgetenv("HOME")) + QStringLiteral("/.config");
}

} // namespace

// A new account (no configuration folder at all, umask 077): the first
// session saves its settings, in folders and a file only the user can read,
// with no alert; the administrator's file keeps the session off the network
// and is neither written nor copied.
TEST(HostSettings, ANewAccountsFirstSessionSavesItsSettings)
{
  if (!inEmptyHome())
    return expectPassesInEmptyHome();
  ScratchDir dir;
  const QString admin = emptyHomeRoot() + QStringLiteral("/system/ORBEL.conf");
  writeBytes(admin, "[General]\nNoInternet=true\n");
  const mode_t old = umask(077);
  const ProcessResult r = runProcess(hostPath(), {writeImage(dir)});
  umask(old);
  ASSERT_EQ(r.exitCode, 0) << r.standardOutput.constData() << r.standardError.constData();
  const QByteArray printout = r.standardOutput + r.standardError;
  EXPECT_FALSE(printout.contains("could not be saved")) << printout.constData();

  const QString fileName = userConfig() + QStringLiteral("/ORBEL/Halvane.conf");
  const QByteArray text = readFile(fileName);
  EXPECT_TRUE(text.contains("\nLangNo=en\n")) << text.constData();
  EXPECT_TRUE(text.contains("\n[Halvane]\n")) << text.constData();
  EXPECT_FALSE(text.contains("NoInternet")) << "a fallback's key was copied";
  EXPECT_EQ(modeOf(userConfig()), 0700);
  EXPECT_EQ(modeOf(userConfig() + QStringLiteral("/ORBEL")), 0700);
  EXPECT_EQ(modeOf(fileName), 0600);
  EXPECT_EQ(readFile(admin), "[General]\nNoInternet=true\n");
}

// Two editor windows at once and a hand edit: session A has read the file
// and waits (its host stopped) while session B runs whole and the user then
// edits the file; when A ends, its save keeps B's keys and the user's.
TEST(HostSettings, TwoSessionsAndAHandEditKeepEachOthersKeys)
{
  if (!inEmptyHome())
    return expectPassesInEmptyHome();
  ScratchDir dir;
  const QString image = writeImage(dir);
  const QString fileName = userConfig() + QStringLiteral("/ORBEL/Halvane.conf");
  writeBytes(fileName, "[General]\nLangNo=en\nNoInternet=true\n");

  QProcess first;
  first.setProcessChannelMode(QProcess::MergedChannels);
  first.start(hostPath(), {image});
  ASSERT_TRUE(first.waitForStarted(30000));
  // The worker asks for pixels once its window's session (and the settings
  // store) is up: hold the host there, so the worker waits for it.
  QByteArray said;
  const QDeadlineTimer deadline(60000);
  while (!said.contains("<- S2M_GetRectData") && first.state() == QProcess::Running && !deadline.hasExpired()) {
    first.waitForReadyRead(100);
    said += first.readAll();
  }
  ASSERT_TRUE(said.contains("<- S2M_GetRectData")) << said.constData();
  ASSERT_EQ(::kill(pid_t(first.processId()), SIGSTOP), 0);

  const ProcessResult second = runProcess(hostPath(), {image});
  EXPECT_EQ(second.exitCode, 0) << second.standardOutput.constData();
  QByteArray text = readFile(fileName);
  ASSERT_TRUE(text.contains("\n[Halvane]\n")) << text.constData();
  text.replace("LangNo=en", "LangNo=de");
  text += "\n[Mine]\nadded=by-the-user\n";
  writeBytes(fileName, text);

  ASSERT_EQ(::kill(pid_t(first.processId()), SIGCONT), 0);
  ASSERT_TRUE(first.waitForFinished(60000));
  said += first.readAll();
  EXPECT_EQ(first.exitCode(), 0) << said.constData();
  EXPECT_FALSE(said.contains("could not be saved")) << said.constData();

  const QSettings saved(fileName, QSettings::IniFormat);
  EXPECT_EQ(saved.value(QStringLiteral("LangNo")).toString(), "de") << readFile(fileName).constData();
  EXPECT_EQ(saved.value(QStringLiteral("Mine/added")).toString(), "by-the-user") << readFile(fileName).constData();
  EXPECT_EQ(saved.value(QStringLiteral("NoInternet")).toString(), "true");
  EXPECT_TRUE(saved.contains(QStringLiteral("Halvane/Master/rootScale.y")));
}

} // namespace file_HostSettingsTest
