// The halvane-host executable as run.sh and developers use it.

#include "support/TestSupport.h"

#include <gtest/gtest.h>

using namespace HalvaneTest;

namespace {

QString hostPath()
{
  return QStringLiteral(HALVANE_HOST_PATH);
}

} // namespace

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
