// A host that dies while the worker reads a large image's bands on its own
// thread. The test is the host's parent: it starts the simulator, kills it
// after a few bands and either reaps it at once or leaves it a zombie, as a
// supervisor that reaps late does. It adopts the orphaned worker (a
// subreaper), so it reads the worker's exit status itself.

#include "host/HostImageFile.h"
#include "support/TestSupport.h"

#include <gtest/gtest.h>

#include <QByteArray>
#include <QDeadlineTimer>
#include <QFile>
#include <QList>
#include <QThread>

#include <fcntl.h>
#include <poll.h>
#include <signal.h>
#include <sys/prctl.h>
#include <sys/wait.h>
#include <unistd.h>

#include <string>
#include <vector>

namespace file_HostGoneDuringBandsTest {

using namespace HalvaneTest;

namespace {

// 24 MP, 8-bit RGB: about twenty 4 MiB bands per channel.
constexpr int kWidth = 6000;
constexpr int kHeight = 4000;

bool writeLargeImage(const QString& path, std::string& error)
{
  Orbel::HostSim::HostImageData image;
  if (!image.allocate(kWidth, kHeight, 3, false, false)) {
    error = "no image";
    return false;
  }
  for (int plane = 0; plane < 3; ++plane)
    for (std::size_t i = 0; i < image.planes[std::size_t(plane)].size(); ++i)
      image.planes[std::size_t(plane)][i] = static_cast<unsigned char>(i * (plane + 1) / 7);
  return Orbel::HostSim::writeImageFile(QFile::encodeName(path).toStdString(), image, error);
}

// Reads the host's output up to its `bands`-th band request; the worker's
// pid from the line that names it. False when the host ended or went
// silent first.
bool readUntilBands(int fd, int bands, pid_t& worker, QByteArray& output)
{
  const QDeadlineTimer deadline(120000);
  int seen = 0;
  while (!deadline.hasExpired()) {
    pollfd p{fd, POLLIN, 0};
    if (::poll(&p, 1, 100) <= 0)
      continue;
    char buffer[4096];
    const ssize_t n = ::read(fd, buffer, sizeof buffer);
    if (n <= 0)
      return false;
    output.append(buffer, int(n));
    if (worker == 0) {
      const int at = output.indexOf("(pid ");
      if (at >= 0 && output.indexOf(')', at) > at)
        worker = pid_t(output.mid(at + 5, output.indexOf(')', at) - at - 5).toInt());
    }
    seen = output.count("<- S2M_GetRectData");
    if (worker > 0 && seen >= bands)
      return true;
  }
  return false;
}

struct Row
{
  const char* name;
  bool reaped; // false: the dead host stays a zombie until the worker has ended
};

} // namespace

class HostGoneDuringBands : public testing::TestWithParam<Row>
{
};

TEST_P(HostGoneDuringBands, TheWorkerEndsWithTheLostHostsCodeAndWritesEachLineOnce)
{
  const Row row = GetParam();
  ScratchDir dir;
  const QString image = dir.file("large.raw");
  std::string error;
  ASSERT_TRUE(writeLargeImage(image, error)) << error;
  const QByteArray rpcLog = QFile::encodeName(dir.file("rpc.log"));
  const QByteArray appLog = QFile::encodeName(dir.file("app.log"));
  const QByteArray errors = QFile::encodeName(dir.file("stderr.txt"));
  const QByteArray imagePath = QFile::encodeName(image);

  ASSERT_EQ(::prctl(PR_SET_CHILD_SUBREAPER, 1), 0);
  struct Unadopt
  {
    ~Unadopt() { ::prctl(PR_SET_CHILD_SUBREAPER, 0); }
  } unadopt;

  int out[2];
  ASSERT_EQ(::pipe2(out, O_CLOEXEC), 0);
  const int errorFile = ::open(errors.constData(), O_WRONLY | O_CREAT | O_TRUNC | O_CLOEXEC, 0644);
  ASSERT_GE(errorFile, 0);
  const char* argv[] = {HALVANE_HOST_PATH, imagePath.constData(), "--debug-log", "--rpc-log",
                        rpcLog.constData(),  "--app-log",          appLog.constData(), nullptr};
  const pid_t host = ::fork();
  if (host == 0) {
    ::dup2(out[1], 1);
    ::dup2(errorFile, 2);
    ::execv(argv[0], const_cast<char**>(argv));
    ::_exit(127);
  }
  ::close(out[1]);
  ::close(errorFile);
  ASSERT_GT(host, 0);

  pid_t worker = 0;
  QByteArray output;
  const bool reading = readUntilBands(out[0], 3, worker, output);
  ::kill(host, SIGKILL);
  ::close(out[0]);
  // Dead, not reaped: its children are ours from here.
  siginfo_t dead{};
  ASSERT_EQ(::waitid(P_PID, id_t(host), &dead, WEXITED | WNOWAIT), 0);
  if (row.reaped)
    ::waitpid(host, nullptr, 0);
  ASSERT_TRUE(reading) << "no band was read:\n" << output.constData();
  ASSERT_GT(worker, 0);

  int status = 0;
  pid_t ended = 0;
  const QDeadlineTimer deadline(20000);
  while ((ended = ::waitpid(worker, &status, WNOHANG)) == 0 && !deadline.hasExpired())
    QThread::msleep(20);
  const bool endedInTime = ended == worker;
  if (!endedInTime) {
    ::kill(worker, SIGKILL);
    ::waitpid(worker, &status, 0);
  }
  if (!row.reaped)
    ::waitpid(host, nullptr, 0);
  ASSERT_TRUE(endedInTime) << "the worker was still running 20 s after its host was killed";
  ASSERT_TRUE(WIFEXITED(status)) << "status " << status << "\n" << readFile(dir.file("stderr.txt")).constData();
  EXPECT_EQ(WEXITSTATUS(status), 1) << "the lost host's exit code";

  const QList<QByteArray> lines = readFile(dir.file("rpc.log")).split('\n');
  const QByteArray debugLine = "[S]: ### Slave: host is not running anymore";
  const QByteArray errorLine = "Slave: host is not running anymore";
  EXPECT_EQ(lines.count(debugLine), 1);
  EXPECT_EQ(lines.count(errorLine), 1);
  EXPECT_GT(lines.indexOf(errorLine), lines.indexOf(debugLine));
  const QByteArray standardError = readFile(dir.file("stderr.txt"));
  for (const char* report : {"AddressSanitizer", "LeakSanitizer", "ThreadSanitizer", "runtime error"})
    EXPECT_FALSE(standardError.contains(report)) << standardError.constData();
}

INSTANTIATE_TEST_SUITE_P(Rows, HostGoneDuringBands,
                         testing::Values(Row{"Reaped", true}, Row{"LeftAZombie", false}),
                         [](const testing::TestParamInfo<Row>& info) { return std::string(info.param.name); });

} // namespace file_HostGoneDuringBandsTest
