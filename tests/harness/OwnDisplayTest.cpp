// The display a window case gets from the test main: a server of its own
// beside any other case's, ended with its process whether the process
// returns or is killed (as CTest kills a case at its time-out, with all its
// descendants), leaving no server, window manager, lock file, socket or
// folder behind.

#include "support/TestSupport.h"

#include <gtest/gtest.h>

#include <QDeadlineTimer>
#include <QDir>
#include <QFile>
#include <QProcess>
#include <QProcessEnvironment>
#include <QStandardPaths>
#include <QThread>

#include <signal.h>
#include <sys/stat.h>

namespace file_OwnDisplayTest {

namespace {

// Which file lies at a path. Another case's server may take a display's
// number as soon as it is free, and its socket is then a new file at the
// same path: only the ended server's own is a leftover.
struct FileId
{
  bool exists = false;
  dev_t device = 0;
  ino_t inode = 0;
  long long changedNs = 0;

  bool operator==(const FileId& o) const
  {
    return exists == o.exists && device == o.device && inode == o.inode && changedNs == o.changedNs;
  }
};

FileId fileId(const QString& path)
{
  struct stat st;
  if (::stat(QFile::encodeName(path).constData(), &st) != 0)
    return {};
  return {true, st.st_dev, st.st_ino, st.st_ctim.tv_sec * 1000000000LL + st.st_ctim.tv_nsec};
}

QString socketFile(const QString& display) { return QStringLiteral("/tmp/.X11-unix/X%1").arg(display.mid(1)); }

struct Held
{
  QString display; // ":N", or "-" for none
  int server = -1;
  int manager = -1;
  int keeper = -1;
  FileId socket; // the server's socket, taken when the holder said so
};

// A holder's report, "DISPLAY server manager keeper", or nothing.
bool parseHeld(const QString& line, Held& h)
{
  const QStringList f = line.trimmed().split(QLatin1Char(' '));
  if (f.size() != 4 || !(f[0] == QLatin1String("-") || f[0].startsWith(QLatin1Char(':'))))
    return false;
  h.display = f[0];
  h.server = f[1].toInt();
  h.manager = f[2].toInt();
  h.keeper = f[3].toInt();
  if (h.display.startsWith(QLatin1Char(':')))
    h.socket = fileId(socketFile(h.display));
  return true;
}

class Holder
{
public:
  explicit Holder(const QStringList& environment)
  {
    QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
    env.insert(QStringLiteral("HALVANE_TEST_SCRATCH"), scratch.path());
    for (const QString& e : environment) {
      const int eq = e.indexOf(QLatin1Char('='));
      env.insert(e.left(eq), e.mid(eq + 1));
    }
    process.setProcessEnvironment(env);
    process.start(QStringLiteral(HALVANE_DISPLAY_HOLDER_PATH), QStringList());
  }
  ~Holder()
  {
    if (process.state() != QProcess::NotRunning) {
      process.kill();
      process.waitForFinished(10000);
    }
  }

  // What the holder holds, once it says so; the lines before it go to `said`.
  Held held()
  {
    const QDeadlineTimer deadline(60000);
    while (!deadline.hasExpired()) {
      if (!process.canReadLine() && !process.waitForReadyRead(100) && process.state() == QProcess::NotRunning)
        break;
      while (process.canReadLine()) {
        const QString line = QString::fromLocal8Bit(process.readLine());
        Held h;
        if (parseHeld(line, h))
          return h;
        said += line;
      }
    }
    return {};
  }

  HalvaneTest::ScratchDir scratch;
  QProcess process;
  QString said;
};

// Gone: no such process, or one that has died and waits to be reaped.
bool processGone(int pid)
{
  QFile stat(QStringLiteral("/proc/%1/stat").arg(pid));
  if (!stat.open(QIODevice::ReadOnly))
    return true;
  const QByteArray line = stat.readAll();
  const int close = line.lastIndexOf(')');
  return close < 0 || line.mid(close + 2, 1) == "Z";
}

// Xvfb makes no lock file with -displayfd; one left would be a fault all the same.
QString lockFile(const QString& display) { return QStringLiteral("/tmp/.X%1-lock").arg(display.mid(1)); }
// The held server's socket still there (any socket there, where none was
// seen while it ran).
bool socketLeft(const Held& h)
{
  const FileId now = fileId(socketFile(h.display));
  return now.exists && (!h.socket.exists || now == h.socket);
}

// The window manager's folder goes to the scratch area of the holder's own.
bool managerFolderLeft(const QString& scratch)
{
  return !QDir(scratch).entryList({QStringLiteral("openbox-*")}, QDir::Dirs).isEmpty();
}

// Whether the display's server, manager, lock file and socket are all gone
// within a few seconds (the kernel tells the servers of their process's
// death; they end on their own).
bool allGone(const Held& h, const QString& scratch)
{
  const QDeadlineTimer deadline(15000);
  auto gone = [&] {
    return processGone(h.server) && (h.manager <= 0 || processGone(h.manager)) && processGone(h.keeper) &&
           !QFile::exists(lockFile(h.display)) && !socketLeft(h) && !managerFolderLeft(scratch);
  };
  while (!gone() && !deadline.hasExpired())
    QThread::msleep(20);
  return gone();
}

bool haveXvfb() { return !QStandardPaths::findExecutable(QStringLiteral("Xvfb")).isEmpty(); }

const QString kScreen = QStringLiteral("HALVANE_TEST_DISPLAY=640x480");
const QString kManager = QStringLiteral("HALVANE_TEST_WINDOW_MANAGER=openbox");

} // namespace

TEST(OwnDisplay, TwoProcessesGetServersOfTheirOwnThatEndWithThem)
{
  if (!haveXvfb())
    GTEST_SKIP() << "Xvfb is not installed";
  Holder first({kScreen}), second({kScreen});
  const Held a = first.held(), b = second.held();
  ASSERT_TRUE(a.display.startsWith(QLatin1Char(':'))) << first.process.readAllStandardError().constData();
  ASSERT_TRUE(b.display.startsWith(QLatin1Char(':'))) << second.process.readAllStandardError().constData();
  EXPECT_NE(a.display, b.display);
  for (const Held& h : {a, b}) {
    EXPECT_FALSE(processGone(h.server));
    EXPECT_EQ(h.manager, -1);
    EXPECT_TRUE(QFile::exists(socketFile(h.display))) << h.display.toStdString();
  }
  // A process that returns has ended its server before it exits.
  first.process.closeWriteChannel();
  ASSERT_TRUE(first.process.waitForFinished(30000));
  EXPECT_EQ(first.process.exitCode(), 0);
  EXPECT_TRUE(processGone(a.server));
  // The keeper has closed its end on its way out; its exit may lag a little.
  const QDeadlineTimer deadline(10000);
  while (!processGone(a.keeper) && !deadline.hasExpired())
    QThread::msleep(10);
  EXPECT_TRUE(processGone(a.keeper));
  EXPECT_FALSE(QFile::exists(lockFile(a.display)));
  EXPECT_FALSE(socketLeft(a));
  EXPECT_FALSE(processGone(b.server)) << "the other process's server ended too";
}

TEST(OwnDisplay, AKilledProcessLeavesNoServerManagerLockOrSocket)
{
  if (!haveXvfb() || QStandardPaths::findExecutable(QStringLiteral("openbox")).isEmpty())
    GTEST_SKIP() << "Xvfb or openbox is not installed";
  Holder holder({kScreen, kManager});
  const Held h = holder.held();
  ASSERT_TRUE(h.display.startsWith(QLatin1Char(':'))) << holder.process.readAllStandardError().constData();
  ASSERT_GT(h.manager, 0);
  EXPECT_FALSE(processGone(h.manager));
  ::kill(pid_t(holder.process.processId()), SIGKILL);
  ASSERT_TRUE(holder.process.waitForFinished(10000));
  EXPECT_TRUE(allGone(h, holder.scratch.path()))
      << h.display.toStdString() << " server " << h.server << " manager " << h.manager << " keeper " << h.keeper;
}

// CTest itself, a case's bound run out: it kills the case's process and
// every process below it at once, with SIGKILL.
TEST(OwnDisplay, ACaseKilledAtItsTimeOutLeavesNothing)
{
  if (!haveXvfb() || QStandardPaths::findExecutable(QStringLiteral("openbox")).isEmpty())
    GTEST_SKIP() << "Xvfb or openbox is not installed";
  HalvaneTest::ScratchDir dir;
  QFile list(dir.file(QStringLiteral("CTestTestfile.cmake")));
  ASSERT_TRUE(list.open(QIODevice::WriteOnly));
  const HalvaneTest::ScratchDir scratch;
  list.write("add_test(Held [==[" HALVANE_DISPLAY_HOLDER_PATH "]==] --until-killed)\n"
             "set_tests_properties(Held PROPERTIES TIMEOUT 3 ENVIRONMENT "
             "[==[HALVANE_TEST_DISPLAY=640x480;HALVANE_TEST_WINDOW_MANAGER=openbox;HALVANE_TEST_SCRATCH=" +
             scratch.path().toLocal8Bit() + "]==])\n");
  list.close();
  const HalvaneTest::ProcessResult run = HalvaneTest::runProcess(
      QStringLiteral(HALVANE_CTEST_COMMAND), {QStringLiteral("-V"), QStringLiteral("--test-dir"), dir.path()});
  ASSERT_TRUE(run.standardOutput.contains("***Timeout")) << run.standardOutput.constData();
  Held h;
  for (const QByteArray& line : run.standardOutput.split('\n'))
    if (line.startsWith("1: ") && parseHeld(QString::fromLocal8Bit(line.mid(3)), h))
      break;
  ASSERT_TRUE(h.display.startsWith(QLatin1Char(':'))) << run.standardOutput.constData();
  ASSERT_GT(h.manager, 0);
  EXPECT_TRUE(allGone(h, scratch.path()))
      << h.display.toStdString() << " server " << h.server << " manager " << h.manager << " keeper " << h.keeper;
}

TEST(OwnDisplay, WithoutXvfbTheWindowCasesSkipAndAManagedRunIsSkipped)
{
  // A PATH where no Xvfb is found.
  HalvaneTest::ScratchDir empty;
  const QString path = QStringLiteral("PATH=") + empty.path();
  Holder plain({kScreen, path});
  EXPECT_EQ(plain.held().display, QStringLiteral("-")) << "no DISPLAY where no server runs";
  EXPECT_TRUE(plain.said.contains(QLatin1String("Xvfb is not installed"))) << plain.said.toStdString();
  plain.process.closeWriteChannel();
  ASSERT_TRUE(plain.process.waitForFinished(30000));
  EXPECT_EQ(plain.process.exitCode(), 0);

  Holder managed({kScreen, kManager, path});
  ASSERT_TRUE(managed.process.waitForFinished(30000));
  EXPECT_EQ(managed.process.exitCode(), 77);
  EXPECT_TRUE(managed.process.readAllStandardOutput().contains("Xvfb is not installed"));
}

} // namespace file_OwnDisplayTest
