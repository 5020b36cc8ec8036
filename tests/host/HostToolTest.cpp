// The halvane-host executable as run.sh and developers use it.

#include "support/TestSupport.h"

#include <gtest/gtest.h>

#include <QDir>
#include <QFile>
#include <QProcess>
#include <QProcessEnvironment>

#include <csignal>
#include <cstring>
#include <sys/types.h>

namespace file_HostToolTest {

using namespace HalvaneTest;

namespace {

QString hostPath()
{
  return QStringLiteral(HALVANE_HOST_PATH);
}

} // namespace

// Stopped by SIGTERM or SIGINT mid-session, the host takes its session
// folder (shared file, logs) and semaphore names with it, then ends by that
// signal. The stand-in worker only waits for its host to go.
TEST(HostTool, AStoppingSignalRemovesTheSessionFolder)
{
  for (const int stopping : {SIGTERM, SIGINT}) {
    SCOPED_TRACE(strsignal(stopping));
    ScratchDir dir;
    const QString tmp = dir.file("tmp");
    ASSERT_TRUE(QDir().mkpath(tmp));
    const QString worker = dir.file("worker.sh");
    {
      QFile script(worker);
      ASSERT_TRUE(script.open(QIODevice::WriteOnly));
      script.write("#!/bin/sh\nwhile kill -0 $PPID 2>/dev/null; do sleep 0.05; done\n");
      script.setPermissions(QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner);
    }
    QProcess host;
    QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
    env.insert(QStringLiteral("TMPDIR"), tmp);
    host.setProcessEnvironment(env);
    host.start(hostPath(), {"--worker", worker});
    ASSERT_TRUE(host.waitForStarted(10000));
    QByteArray out;
    while (!out.contains("started ") && host.waitForReadyRead(30000))
      out += host.readAllStandardOutput();
    ASSERT_TRUE(out.contains("started ")) << out.constData();

    const QStringList folders = QDir(tmp).entryList({QStringLiteral("halvane-host-*")}, QDir::Dirs);
    ASSERT_EQ(folders.size(), 1);
    QStringList semaphores;
    for (const QString& file : QDir(tmp + QLatin1Char('/') + folders[0]).entryList(QDir::Files))
      if (!file.endsWith(QLatin1String(".log")))
        semaphores << QStringLiteral("/dev/shm/sem.%1_m").arg(file) << QStringLiteral("/dev/shm/sem.%1_s").arg(file);
    ASSERT_EQ(semaphores.size(), 2);
    ASSERT_TRUE(QFile::exists(semaphores[0]));

    ASSERT_EQ(::kill(pid_t(host.processId()), stopping), 0);
    ASSERT_TRUE(host.waitForFinished(30000));
    EXPECT_EQ(host.exitStatus(), QProcess::CrashExit) << "ended by the signal";
    EXPECT_EQ(QDir(tmp).entryList(QDir::AllEntries | QDir::NoDotAndDotDot), QStringList());
    for (const QString& semaphore : semaphores)
      EXPECT_FALSE(QFile::exists(semaphore)) << qPrintable(semaphore);
  }
}

TEST(HostTool, HelpExplainsItsUse)
{
  const ProcessResult r = runProcess(hostPath(), {"--help"});
  EXPECT_EQ(r.exitCode, 0);
  EXPECT_TRUE(r.standardOutput.startsWith("Usage: halvane-host [options] [IMAGE]\n")) << r.standardOutput.constData();
  for (const char* option : {"--worker PATH", "--spin-flags", "--swap-marker", "--max-data-size N", "--rpc-log FILE"})
    EXPECT_TRUE(r.standardOutput.contains(option)) << option;
}

TEST(HostTool, RunsHandshakeAndStopInBothSignalModes)
{
  for (const QStringList& args : {QStringList{}, QStringList{"--spin-flags"}, QStringList{"--swap-marker"}}) {
    ScratchDir dir;
    const QString rpcLog = dir.file("rpc.log");
    const ProcessResult r = runProcess(hostPath(), args + QStringList{"--rpc-log", rpcLog, "--debug-log"});
    EXPECT_EQ(r.exitCode, 0) << r.standardOutput.constData() << r.standardError.constData();
    const QByteArray out = r.standardOutput;
    const int init = out.indexOf("-> M2S_Init [8 bytes]\n");
    const int inited = out.indexOf("<- S2M_Inited [24 bytes]\n");
    const int stop = out.indexOf("-> M2S_Stop\n");
    const int bye = out.indexOf("<- disconnect\n");
    EXPECT_TRUE(init >= 0 && init < inited && inited < stop && stop < bye) << out.constData();
    EXPECT_TRUE(out.contains("exited with status 0\n"));
    EXPECT_TRUE(out.endsWith("session ended cleanly\n"));
    EXPECT_TRUE(readFile(rpcLog).contains("[S]: connectToMaster() : OK\n")) << "the log the user asked for stays";
  }
}

TEST(HostTool, ReportsAWorkerThatBreaksTheProtocol)
{
  // A program that ends without a handshake is no worker.
  const ProcessResult r = runProcess(hostPath(), {"--worker", "/bin/true"});
  EXPECT_EQ(r.exitCode, 1);
  EXPECT_TRUE(r.standardOutput.contains("exited with status 0\n")) << r.standardOutput.constData();
  EXPECT_TRUE(r.standardOutput.contains("error: the worker ended without a handshake\n"));
  EXPECT_TRUE(r.standardOutput.endsWith("session failed\n"));

  const ProcessResult missing = runProcess(hostPath(), {"--worker", "/nonexistent/halvane-worker"});
  EXPECT_EQ(missing.exitCode, 1);
  EXPECT_TRUE(missing.standardError.contains("cannot start /nonexistent/halvane-worker")) << missing.standardError.constData();
}

TEST(HostTool, RefusesAWrongCommandLine)
{
  for (const QStringList& args : {QStringList{"--bogus"}, QStringList{"--max-data-size", "4194305"},
                                  QStringList{"--max-data-size"}}) {
    const ProcessResult r = runProcess(hostPath(), args);
    EXPECT_EQ(r.exitCode, 2) << args.join(' ').toStdString();
  }
}

}  // namespace file_HostToolTest
