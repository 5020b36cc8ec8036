#include "support/TestSupport.h"

#include <gtest/gtest.h>

#include <QDir>
#include <QFile>
#include <QProcess>
#include <QTemporaryDir>
#include <QUuid>

#include <chrono>
#include <cstdlib>

#include <csignal>
#include <fcntl.h>
#include <pthread.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

namespace HalvaneTest {

ScratchDir::ScratchDir()
{
  const char* base = std::getenv("HALVANE_TEST_SCRATCH");
  QString root = base ? QString::fromLocal8Bit(base) : QDir::tempPath();
  m_path = root + QStringLiteral("/scratch-") + QUuid::createUuid().toString(QUuid::Id128);
  QDir().mkpath(m_path);
}

ScratchDir::~ScratchDir()
{
  QDir(m_path).removeRecursively();
}

QString outputDir(const QString& sub)
{
  const QString path = QStringLiteral(HALVANE_TEST_OUTPUT_ROOT) + QLatin1Char('/') + sub;
  QDir().mkpath(path);
  return path;
}

ProcessResult runProcess(const QString& program, const QStringList& arguments,
                         const QStringList& environmentChanges, int timeoutMs)
{
  QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
  for (const QString& change : environmentChanges) {
    if (change.startsWith(QLatin1Char('-'))) {
      env.remove(change.mid(1));
      continue;
    }
    const int eq = change.indexOf(QLatin1Char('='));
    env.insert(change.left(eq), change.mid(eq + 1));
  }
  QProcess p;
  p.setProcessEnvironment(env);
  p.setProgram(program);
  p.setArguments(arguments);
  p.start();
  ProcessResult r;
  if (!p.waitForStarted(timeoutMs))
    return r;
  p.closeWriteChannel();
  if (!p.waitForFinished(timeoutMs)) {
    p.kill();
    p.waitForFinished();
  }
  r.standardOutput = p.readAllStandardOutput();
  r.standardError = p.readAllStandardError();
  if (p.exitStatus() == QProcess::NormalExit)
    r.exitCode = p.exitCode();
  return r;
}

QString workerPath()
{
  return QStringLiteral(HALVANE_WORKER_PATH);
}

bool inEmptyHome()
{
  return !qEnvironmentVariableIsEmpty("HALVANE_TEST_EMPTY_HOME");
}

QString emptyHomeRoot()
{
  return QFile::decodeName(qgetenv("HALVANE_TEST_EMPTY_HOME"));
}

void expectPassesInEmptyHome(const QStringList& environmentChanges, int timeoutMs)
{
  const testing::TestInfo* info = testing::UnitTest::GetInstance()->current_test_info();
  const QString filter = QStringLiteral("--gtest_filter=%1.%2")
                             .arg(QString::fromUtf8(info->test_suite_name()), QString::fromUtf8(info->name()));
  ScratchDir root;
  const ProcessResult r =
      runProcess(QStringLiteral("/proc/self/exe"), {filter},
                 QStringList{QStringLiteral("HALVANE_TEST_EMPTY_HOME=") + root.path()} + environmentChanges, timeoutMs);
  EXPECT_EQ(r.exitCode, 0) << r.standardOutput.constData() << r.standardError.constData();
  EXPECT_TRUE(r.standardOutput.contains("[  PASSED  ] 1 test"))
      << r.standardOutput.constData() << r.standardError.constData();
}

qint64 goneProcessId()
{
  const pid_t pid = fork();
  if (pid == 0)
    _exit(0);
  if (pid < 0 || waitpid(pid, nullptr, 0) != pid)
    return -1;
  return pid;
}

QByteArray readFile(const QString& path)
{
  QFile f(path);
  if (!f.open(QIODevice::ReadOnly))
    return {};
  return f.readAll();
}

FifoFeeder::FifoFeeder(const QString& path, std::string text, bool everyReader)
  : m_path(QFile::encodeName(path).toStdString()), m_text(std::move(text))
{
  m_made = ::mkfifo(m_path.c_str(), 0600) == 0;
  if (!m_made)
    return;
  m_thread = std::thread([this, everyReader] {
    // A reader that only looks at the FIFO and closes it before the write
    // would raise SIGPIPE and end the whole test process: here the write
    // fails with EPIPE instead, and the signal dies with this thread.
    sigset_t pipe;
    sigemptyset(&pipe);
    sigaddset(&pipe, SIGPIPE);
    pthread_sigmask(SIG_BLOCK, &pipe, nullptr);
    while (!m_stop) {
      const int fd = ::open(m_path.c_str(), O_WRONLY | O_NONBLOCK);
      if (fd >= 0) {
        m_opened = true;
        const ssize_t written = ::write(fd, m_text.data(), m_text.size());
        (void)written;
        ::close(fd);
        if (!everyReader)
          return;
      }
      std::this_thread::sleep_for(std::chrono::milliseconds(5));
    }
  });
}

FifoFeeder::~FifoFeeder()
{
  m_stop = true;
  if (m_thread.joinable())
    m_thread.join();
}

} // namespace HalvaneTest
