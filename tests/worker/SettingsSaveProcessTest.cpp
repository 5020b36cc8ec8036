// Saves of the settings store in processes of their own: on a system
// without hard links (a preloaded shim), killed at random moments of a save
// (with room to spare and with 4 KiB left) or of keeping a damaged file's
// copy, and two processes that change the same file, from the home of a new
// account. Each case is the parent; it runs this test program again as the
// child with HALVANE_SETTINGS_CHILD set.
#include "support/TestSupport.h"
#include "worker/ProductInfo.h"
#include "worker/SettingsStore.h"
#include "worker/SettingsText.h"

#include <gtest/gtest.h>

#include <QDir>
#include <QFile>
#include <QSettings>

#include <fcntl.h>
#include <sched.h>
#include <signal.h>
#include <sys/file.h>
#include <sys/mount.h>
#include <sys/stat.h>
#include <sys/statvfs.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <cstdio>
#include <chrono>
#include <cstdlib>
#include <cstring>
#include <functional>
#include <random>
#include <string>
#include <thread>

namespace file_SettingsSaveProcessTest {

using namespace Orbel;

namespace {

const char* const kChild = "HALVANE_SETTINGS_CHILD";

// The user's file: a group of their own, some 4 KB.
QByteArray usersFile()
{
  QByteArray text = "[General]\nNoInternet=true\n\n[Mine]\n";
  for (int i = 0; text.size() < 4183; ++i)
    text += "Item" + QByteArray::number(i) + "=my own value number " + QByteArray::number(i) + "\n";
  return text;
}

// Some 13 KB more, so a save needs more room than 4 or 8 KiB.
void addProbe(SettingsStore& store, int round)
{
  for (int i = 0; i < 180; ++i)
    store.setValue(QStringLiteral("Probe/Key%1").arg(i), QStringLiteral("round %1, a value long enough %2").arg(round).arg(i));
}

qint64 freeBytes(const QString& folder)
{
  struct statvfs info{};
  if (statvfs(QFile::encodeName(folder).constData(), &info) != 0)
    return -1;
  return qint64(info.f_bavail) * qint64(info.f_bsize);
}

// A tmpfs of `KiB` at `folder` (in this process's own mount namespace).
bool mountSmallDisk(const QString& folder, int KiB)
{
  QDir().mkpath(folder);
  const QByteArray options = "size=" + QByteArray::number(KiB) + "k";
  return mount("tmpfs", QFile::encodeName(folder).constData(), "tmpfs", 0, options.constData()) == 0;
}

// Leaves `KiB` free on the file system of `folder`.
bool fillUpTo(const QString& folder, int KiB)
{
  const qint64 filler = freeBytes(folder) - qint64(KiB) * 1024;
  QFile file(folder + QStringLiteral("/filler"));
  if (filler < 0 || !file.open(QIODevice::WriteOnly) || file.write(QByteArray(int(filler), 'x')) != filler)
    return false;
  file.close();
  return freeBytes(folder) == qint64(KiB) * 1024;
}

bool privateMounts()
{
  return unshare(CLONE_NEWNS) == 0 && mount(nullptr, "/", nullptr, MS_REC | MS_PRIVATE, nullptr) == 0;
}

void writeBytes(const QString& fileName, const QByteArray& text)
{
  QFile file(fileName);
  ASSERT_TRUE(file.open(QIODevice::WriteOnly | QIODevice::Truncate));
  ASSERT_EQ(file.write(text), text.size());
}

// Runs this test again in a child process with `mode` in its environment;
// `preload` is put in LD_PRELOAD. Returns the child's pid; its standard
// output is `out` (read end).
pid_t startChild(const std::string& filter, const QByteArray& mode, const char* preload, int* out)
{
  int pipeFds[2];
  if (pipe(pipeFds) != 0)
    return -1;
  const pid_t pid = fork();
  if (pid == 0) {
    dup2(pipeFds[1], 1);
    close(pipeFds[0]);
    setenv(kChild, mode.constData(), 1);
    if (preload)
      setenv("LD_PRELOAD", preload, 1);
    const std::string arg = "--gtest_filter=" + filter;
    execl("/proc/self/exe", "test_worker", arg.c_str(), static_cast<char*>(nullptr));
    _exit(127);
  }
  close(pipeFds[1]);
  *out = pipeFds[0];
  return pid;
}

std::string readAll(int fd)
{
  std::string text;
  char buffer[4096];
  ssize_t n;
  while ((n = read(fd, buffer, sizeof buffer)) > 0)
    text.append(buffer, std::size_t(n));
  close(fd);
  return text;
}

std::string currentTest()
{
  const auto* info = testing::UnitTest::GetInstance()->current_test_info();
  return std::string(info->test_suite_name()) + "." + info->name();
}

// Nobody holds the lock of the file's folder (a save's lock goes with its
// process, however it ends).
bool lockIsFree(const QString& folder)
{
  const int fd = ::open(QFile::encodeName(folder).constData(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
  if (fd < 0)
    return false;
  const bool free = flock(fd, LOCK_EX | LOCK_NB) == 0;
  ::close(fd);
  return free;
}

// A child of this test program that the parent talks to line by line.
class Child
{
public:
  Child(const std::string& filter, const QByteArray& mode)
  {
    int in[2], out[2];
    if (pipe(in) != 0 || pipe(out) != 0)
      return;
    m_pid = fork();
    if (m_pid == 0) {
      dup2(in[0], 0);
      dup2(out[1], 1);
      close(in[1]);
      close(out[0]);
      setenv(kChild, mode.constData(), 1);
      const std::string arg = "--gtest_filter=" + filter;
      execl("/proc/self/exe", "test_worker", arg.c_str(), static_cast<char*>(nullptr));
      _exit(127);
    }
    close(in[0]);
    close(out[1]);
    m_in = in[1];
    m_out = out[0];
  }
  ~Child()
  {
    if (m_in >= 0)
      close(m_in);
    if (m_out >= 0)
      close(m_out);
    if (m_pid > 0 && waitpid(m_pid, nullptr, WNOHANG) == 0) {
      kill(m_pid, SIGKILL);
      waitpid(m_pid, nullptr, 0);
    }
  }
  bool started() const { return m_pid > 0; }
  void say(const char* line) { (void)!write(m_in, line, strlen(line)); }
  // What the child said up to and with `text` (the framework's own lines
  // come first); the end of its output when it never said it.
  std::string waitFor(const std::string& text)
  {
    std::string said;
    char c = 0;
    while (said.find(text) == std::string::npos && read(m_out, &c, 1) == 1)
      said += c;
    return said;
  }
  int exitStatus()
  {
    int status = 0;
    waitpid(m_pid, &status, 0);
    m_pid = -1;
    return WIFEXITED(status) ? WEXITSTATUS(status) : -1;
  }

private:
  pid_t m_pid = -1;
  int m_in = -1;
  int m_out = -1;
};

// What a child says, a line on its standard output.
void tell(const char* line)
{
  std::fputs(line, stdout);
  std::fflush(stdout);
}

// The next line the parent sends.
std::string heard()
{
  std::string line;
  char c = 0;
  while (read(0, &c, 1) == 1 && c != '\n')
    line += c;
  return line;
}

// Starts the child, waits for its "ready", lets it run for a random time
// of up to `windowMicroseconds` and kills it. Empty when it was killed
// while it ran, else what went wrong.
std::string runAndKill(const QByteArray& mode, int windowMicroseconds, std::mt19937& random)
{
  int out = -1;
  const pid_t pid = startChild(currentTest(), mode, nullptr, &out);
  if (pid <= 0)
    return "the child did not start";
  // The test framework's own lines come first.
  std::string said;
  char c = 0;
  while (said.find("ready\n") == std::string::npos && read(out, &c, 1) == 1)
    said += c;
  if (said.find("ready\n") == std::string::npos) {
    waitpid(pid, nullptr, 0);
    close(out);
    return "the child never got ready: " + said;
  }
  std::this_thread::sleep_for(
      std::chrono::microseconds(std::uniform_int_distribution<int>(0, windowMicroseconds)(random)));
  kill(pid, SIGKILL);
  int status = 0;
  const bool reaped = waitpid(pid, &status, 0) == pid;
  close(out);
  return reaped && WIFSIGNALED(status) ? std::string() : "the child ended by itself";
}

// A worker of the two-worker cases: opens the user's store, says so, and
// when the parent says "go" does its work and ends.
[[noreturn]] void workAfterGo(const std::function<void(SettingsStore&)>& work)
{
  SettingsStore store(makerName(), productName());
  tell("read\n");
  if (heard() != "go")
    _exit(3);
  work(store);
  _exit(0);
}

// Both workers have read the file.
bool bothRead(Child& first, Child& second)
{
  return first.started() && second.started() && first.waitFor("read\n").find("read\n") != std::string::npos &&
         second.waitFor("read\n").find("read\n") != std::string::npos;
}

// The file holds the user's group whole and reads without damage.
void expectWhole(const QString& fileName, const QByteArray& users)
{
  const QByteArray text = HalvaneTest::readFile(fileName);
  const SettingsText::Parsed parsed = SettingsText::parse(text);
  ASSERT_TRUE(parsed.damage.isEmpty()) << text.toStdString();
  const SettingsText::Parsed original = SettingsText::parse(users);
  for (auto it = original.values.constBegin(); it != original.values.constEnd(); ++it)
    ASSERT_EQ(parsed.values.value(it.key()), it.value()) << qPrintable(it.key()) << " in\n" << text.toStdString();
  const int probes = int(std::count_if(parsed.values.keyBegin(), parsed.values.keyEnd(),
                                       [](const QString& k) { return k.startsWith(QLatin1String("Probe/")); }));
  ASSERT_TRUE(probes == 0 || probes == 180) << probes << " of the 180 keys of a save";
}

} // namespace

// Without hard links and O_TMPFILE a save with room to spare succeeds and
// leaves nothing beside the file; with 0, 4 and 8 KiB left it fails, says
// so, and the old file stays whole.
TEST(SettingsSaveProcess, SavesWithoutHardLinks)
{
  const QByteArray child = qgetenv(kChild);
  if (!child.isEmpty()) {
    ASSERT_NE(link("/proc/self/exe", "/proc/self/nowhere"), 0);
    ASSERT_EQ(errno, EPERM) << "the shim is not in place";
    ASSERT_TRUE(privateMounts()) << strerror(errno);
    const QString folder = QFile::decodeName(child);
    for (int leftKiB : {-1, 0, 4, 8}) {
      SCOPED_TRACE("KiB left " + std::to_string(leftKiB));
      const QString disk = folder + QStringLiteral("/disk%1").arg(leftKiB + 1);
      ASSERT_TRUE(mountSmallDisk(disk, leftKiB < 0 ? 1024 : 64)) << strerror(errno);
      const QString file = disk + QStringLiteral("/Halvane.conf");
      writeBytes(file, usersFile());
      if (leftKiB >= 0) {
        ASSERT_TRUE(fillUpTo(disk, leftKiB)) << freeBytes(disk);
      }
      {
        SettingsStore store(file);
        addProbe(store, 1);
        EXPECT_EQ(store.save(), leftKiB < 0) << qPrintable(store.failure());
        if (leftKiB >= 0) {
          EXPECT_EQ(HalvaneTest::readFile(file), usersFile());
          EXPECT_FALSE(store.failure().isEmpty());
        }
      }
      if (leftKiB < 0)
        expectWhole(file, usersFile());
      else
        EXPECT_EQ(HalvaneTest::readFile(file), usersFile()) << "after the store's last save";
      EXPECT_EQ(QDir(disk).entryList(QStringList{QStringLiteral("Halvane.conf?*")}, QDir::Files | QDir::Hidden),
                QStringList())
          << "nothing is left beside the file";
      umount2(QFile::encodeName(disk).constData(), MNT_DETACH);
    }
    return;
  }
#if defined(__SANITIZE_ADDRESS__) || defined(__SANITIZE_THREAD__)
  GTEST_SKIP() << "a preloaded library cannot go before the sanitizer's runtime";
#endif
  if (geteuid() != 0)
    GTEST_SKIP() << "needs root for small tmpfs mounts in a private mount namespace";
  HalvaneTest::ScratchDir dir;
  int out = -1;
  const pid_t pid = startChild(currentTest(), QFile::encodeName(dir.path()), HALVANE_NOLINKS_SHIM, &out);
  ASSERT_GT(pid, 0);
  const std::string output = readAll(out);
  int status = 0;
  ASSERT_EQ(waitpid(pid, &status, 0), pid);
  EXPECT_TRUE(WIFEXITED(status) && WEXITSTATUS(status) == 0) << output;
  EXPECT_NE(output.find("[  PASSED  ] 1 test"), std::string::npos) << output;
}

// A worker killed at any moment of its saves leaves the old file or a
// complete new one, never an empty, short or damaged one, with room to
// spare and with 4 KiB left; the next start leaves nothing beside the file.
TEST(SettingsSaveProcess, AKillDuringASaveLeavesAWholeFile)
{
  const QByteArray child = qgetenv(kChild);
  if (!child.isEmpty()) {
    const QString fileName = QFile::decodeName(child);
    std::fputs("ready\n", stdout);
    std::fflush(stdout);
    for (int round = 0;; ++round) {
      SettingsStore store(fileName);
      addProbe(store, round);
      store.save();
    }
  }
  if (geteuid() != 0)
    GTEST_SKIP() << "needs root for small tmpfs mounts in a private mount namespace";
  HalvaneTest::ScratchDir dir;
  ASSERT_TRUE(privateMounts()) << strerror(errno);
  const QString roomy = dir.file(QStringLiteral("roomy"));
  const QString tight = dir.file(QStringLiteral("tight"));
  ASSERT_TRUE(mountSmallDisk(roomy, 1024)) << strerror(errno);
  ASSERT_TRUE(mountSmallDisk(tight, 64)) << strerror(errno);
  const QByteArray users = usersFile();
  for (const QString& folder : {roomy, tight})
    writeBytes(folder + QStringLiteral("/Halvane.conf"), users);
  ASSERT_TRUE(fillUpTo(tight, 4)) << freeBytes(tight);

  QByteArray before[2] = {users, users};
  int replaced[2] = {0, 0};
  int cutShort = 0;
  std::mt19937 random(101);
  // On a loaded machine (a sanitizer build among many) a child can take the
  // whole window to reach its first save, so no kill cuts one short: then
  // keep killing, with a window twice as long each time, up to a cap.
  const int kills = 120;
  const int mostKills = 4 * kills;
  int windowMicroseconds = 30000;
  for (int n = 0; n < kills || ((cutShort == 0 || replaced[0] == 0) && n < mostKills); ++n) {
    if (n >= kills && n % kills == 0)
      windowMicroseconds *= 2;
    const QString folder = n % 2 ? tight : roomy;
    const QString fileName = folder + QStringLiteral("/Halvane.conf");
    SCOPED_TRACE("kill " + std::to_string(n) + " in " + folder.toStdString());
    ASSERT_EQ(runAndKill(QFile::encodeName(fileName), windowMicroseconds, random), "");
    EXPECT_TRUE(lockIsFree(folder)) << "a killed save still holds the folder's lock";
    expectWhole(fileName, users);
    const QByteArray now = HalvaneTest::readFile(fileName);
    replaced[n % 2] += now != before[n % 2];
    before[n % 2] = now;
    cutShort += !QDir(folder).entryList(QStringList{QStringLiteral("Halvane.conf.new-*")}, QDir::Files).isEmpty();
  }
  // The kills fell inside saves (a new file left half made) and between
  // them (the file replaced), and the full disk replaced nothing.
  EXPECT_GT(cutShort, 0);
  EXPECT_GT(replaced[0], 0);
  EXPECT_EQ(replaced[1], 0);
  for (const QString& folder : {roomy, tight}) {
    const QString fileName = folder + QStringLiteral("/Halvane.conf");
    {
      SettingsStore next(fileName);
      next.setValue(QStringLiteral("Next"), 1);
      next.save();
    }
    expectWhole(fileName, users);
    EXPECT_EQ(QDir(folder).entryList(QStringList{QStringLiteral("Halvane.conf?*")}, QDir::Files | QDir::Hidden),
              QStringList())
        << "nothing is left beside the file";
  }
  umount2(QFile::encodeName(roomy).constData(), MNT_DETACH);
  umount2(QFile::encodeName(tight).constData(), MNT_DETACH);
}

// Two workers over one file, from a new account's empty home: each read the
// file before the other saved, each changes keys of its own, the second to
// save keeps the first one's keys (the folder the first save made included).
TEST(SettingsSaveProcess, TwoWorkersKeepEachOthersKeys)
{
  const QByteArray child = qgetenv(kChild);
  if (!child.isEmpty()) {
    workAfterGo([&](SettingsStore& store) {
      store.setValue(QStringLiteral("%1/own").arg(QLatin1String(child)), QLatin1String(child));
      store.setValue(QStringLiteral("LastSaved"), QLatin1String(child));
      tell(store.save() ? "saved\n" : "failed\n");
    });
  }
  if (!HalvaneTest::inEmptyHome())
    return HalvaneTest::expectPassesInEmptyHome();
  const QString fileName = SettingsStore::userFileName(makerName(), productName());
  ASSERT_FALSE(QFileInfo::exists(QFileInfo(fileName).path()));
  Child first(currentTest(), "First"), second(currentTest(), "Second");
  ASSERT_TRUE(bothRead(first, second));
  second.say("go\n");
  EXPECT_NE(second.waitFor("saved\n").find("saved\n"), std::string::npos);
  first.say("go\n");
  EXPECT_NE(first.waitFor("saved\n").find("saved\n"), std::string::npos);
  EXPECT_EQ(first.exitStatus(), 0);
  EXPECT_EQ(second.exitStatus(), 0);
  EXPECT_EQ(HalvaneTest::readFile(fileName),
            "[General]\nLastSaved=First\n\n[First]\nown=First\n\n[Second]\nown=Second\n");
}

// Two workers saving over and over at the same moment, each its own keys:
// every save waits for the other's under the folder's lock, so no key is
// lost between one's reading of the file and its rename.
TEST(SettingsSaveProcess, TwoWorkersSavingAtOnceLoseNoKey)
{
  const int kSaves = 60;
  const QByteArray child = qgetenv(kChild);
  if (!child.isEmpty()) {
    workAfterGo([&](SettingsStore& store) {
      for (int i = 0; i < kSaves; ++i) {
        store.setValue(QStringLiteral("%1/key%2").arg(QLatin1String(child)).arg(i), i);
        if (!store.save())
          _exit(4);
      }
      tell("saved\n");
    });
  }
  if (!HalvaneTest::inEmptyHome())
    return HalvaneTest::expectPassesInEmptyHome();
  const QString fileName = SettingsStore::userFileName(makerName(), productName());
  Child first(currentTest(), "First"), second(currentTest(), "Second");
  ASSERT_TRUE(bothRead(first, second));
  first.say("go\n");
  second.say("go\n");
  EXPECT_NE(first.waitFor("saved\n").find("saved\n"), std::string::npos);
  EXPECT_NE(second.waitFor("saved\n").find("saved\n"), std::string::npos);
  EXPECT_EQ(first.exitStatus(), 0);
  EXPECT_EQ(second.exitStatus(), 0);
  const SettingsText::Parsed parsed = SettingsText::parse(HalvaneTest::readFile(fileName));
  EXPECT_TRUE(parsed.damage.isEmpty());
  QStringList missing;
  for (const char* who : {"First", "Second"})
    for (int i = 0; i < kSaves; ++i)
      if (parsed.values.value(QStringLiteral("%1/key%2").arg(QLatin1String(who)).arg(i)).toInt() != i || 
          !parsed.values.contains(QStringLiteral("%1/key%2").arg(QLatin1String(who)).arg(i)))
        missing << QStringLiteral("%1/key%2").arg(QLatin1String(who)).arg(i);
  EXPECT_TRUE(missing.isEmpty()) << missing.size() << " keys lost: " << qPrintable(missing.join(' '));
}

// A worker killed while it keeps the copy of a damaged file leaves no
// empty or short copy among the kept ones: the copy is written as the file
// is, under a name of its own, and renamed once whole.
TEST(SettingsSaveProcess, AKillWhileKeepingADamagedCopyLeavesNoShortCopy)
{
  const QByteArray child = qgetenv(kChild);
  QByteArray damaged = "[General]\nbad=\"x\n\n[Mine]\n";
  for (int i = 0; damaged.size() < (1 << 20); ++i)
    damaged += "Item" + QByteArray::number(i) + "=my own value number " + QByteArray::number(i) + "\n";
  if (!child.isEmpty()) {
    const QString fileName = QFile::decodeName(child);
    tell("ready\n");
    for (;;) {
      // The damaged file comes back whole each round (a new name, then a
      // rename), so any copy must be all of it.
      const QString next = fileName + QStringLiteral(".input");
      QFile input(next);
      if (!input.open(QIODevice::WriteOnly | QIODevice::Truncate) || input.write(damaged) != damaged.size())
        _exit(5);
      input.close();
      if (::rename(QFile::encodeName(next).constData(), QFile::encodeName(fileName).constData()) != 0)
        _exit(6);
      SettingsStore store(fileName);
    }
  }
  HalvaneTest::ScratchDir dir;
  const QString fileName = dir.file(QStringLiteral("Halvane.conf"));
  std::mt19937 random(112);
  int copiesSeen = 0;
  // A slow child (a sanitizer build on a loaded machine) may need the whole
  // window to start: then the window grows until copies are being made.
  const int kills = 60;
  int windowMicroseconds = 150000;
  for (int n = 0; n < kills || (copiesSeen <= 1 && n < 4 * kills); ++n) {
    if (n >= kills && n % (kills / 2) == 0)
      windowMicroseconds *= 2;
    SCOPED_TRACE("kill " + std::to_string(n));
    ASSERT_EQ(runAndKill(QFile::encodeName(fileName), windowMicroseconds, random), "");
    const QStringList copies =
        QDir(dir.path()).entryList(QStringList{QStringLiteral("Halvane.conf.damaged*")}, QDir::Files | QDir::Hidden);
    copiesSeen = std::max(copiesSeen, int(copies.size()));
    for (const QString& copy : copies)
      ASSERT_EQ(HalvaneTest::readFile(dir.file(copy)).size(), damaged.size()) << qPrintable(copy) << " is short";
    EXPECT_TRUE(lockIsFree(dir.path()));
  }
  EXPECT_GT(copiesSeen, 1) << "the kills never let a copy be made";
  {
    SettingsStore next(fileName);
  }
  EXPECT_EQ(QDir(dir.path()).entryList(QStringList{QStringLiteral("Halvane.conf.new-*")}, QDir::Files | QDir::Hidden),
            QStringList())
      << "the next start leaves nothing half made";
}

} // namespace file_SettingsSaveProcessTest
