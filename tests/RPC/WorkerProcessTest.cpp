// The worker executable started as the host starts it.

#include "RPC/RpcSlaveBroker.h"
#include "support/TestSupport.h"

#include <gtest/gtest.h>

#include <QFile>
#include <QFileInfo>

#include <cstring>

namespace file_WorkerProcessTest {

using namespace HalvaneTest;

namespace {

const char kInstallMessage[] =
    "Please drag this file into the Plugins folder of Photoshop or Photoshop Elements.";

QByteArray padHeader(std::int32_t version)
{
  QByteArray pad(RpcMsgPad::HeaderSize + 64, '\0');
  const std::int32_t fields[] = {version, 64, 0, RpcMsgPad::ByteOrderMarker};
  std::memcpy(pad.data(), fields, sizeof fields);
  pad[int(RpcMsgPad::OffBrokenSystem)] = 1;
  return pad;
}

} // namespace

TEST(WorkerProcess, TooFewArgumentsShowInstallMessage)
{
  for (const QStringList& args : {QStringList{}, QStringList{"a", "b"}}) {
    const ProcessResult r = runProcess(workerPath(), args, {"QT_QPA_PLATFORM=offscreen"});
    EXPECT_EQ(r.exitCode, 255) << "exit status of -1";
    EXPECT_TRUE(r.standardError.contains(kInstallMessage)) << r.standardError.constData();
  }
}

TEST(WorkerProcess, ThreeArgumentsGoOnToRpcStartUp)
{
  ScratchDir dir;
  const QString rpcLog = dir.file("rpc.log");
  const ProcessResult r = runProcess(workerPath(), {dir.file("missing.pad"), rpcLog, dir.file("app.log")},
                                     {"QT_QPA_PLATFORM=offscreen", "ORBEL_RPC_LOG=1"});
  EXPECT_EQ(r.exitCode, 15);
  EXPECT_FALSE(r.standardError.contains(kInstallMessage));
  const QByteArray log = readFile(rpcLog);
  EXPECT_TRUE(log.contains("[S]: System info:\n\t")) << log.constData();
  EXPECT_TRUE(log.contains("[S]: [GlueMain] Start\n"));
  EXPECT_TRUE(log.contains("\nstd::exception std::runtime_error: slave open failed\n")) << log.constData();
  EXPECT_TRUE(log.contains("[S]: [HostEmu] slave_exception_handler\n"));
  EXPECT_TRUE(r.standardError.contains("RPC Error\n")) << "headless alert goes to standard error";
}

// DISPLAY names a server that does not exist and no platform is chosen: the
// install message and the "RPC Error" alert go to standard error and the
// worker ends with its own status, not inside Qt.
TEST(WorkerProcess, AnUnreachableDisplayFallsBackToStandardError)
{
  ASSERT_FALSE(QFile::exists(QStringLiteral("/tmp/.X11-unix/X97"))) << "display :97 exists here";
  const QStringList environment = {"DISPLAY=:97", "-QT_QPA_PLATFORM", "-WAYLAND_DISPLAY"};
  const ProcessResult install = runProcess(workerPath(), {}, environment);
  EXPECT_EQ(install.exitCode, 255) << install.standardError.constData();
  EXPECT_TRUE(install.standardError.contains(kInstallMessage)) << install.standardError.constData();

  ScratchDir dir;
  const ProcessResult alert =
      runProcess(workerPath(), {dir.file("missing.pad"), dir.file("rpc.log"), dir.file("app.log")}, environment);
  EXPECT_EQ(alert.exitCode, 15) << alert.standardError.constData();
  EXPECT_TRUE(alert.standardError.contains("RPC Error\n")) << alert.standardError.constData();
}

// Under a file-size limit of 512 bytes the logs cannot be written whole: the
// worker goes on with failed writes, as with a full disk, instead of being
// ended by SIGXFSZ.
TEST(WorkerProcess, AFileSizeLimitFailsWritesInsteadOfEndingTheWorker)
{
  ScratchDir dir;
  const QString rpcLog = dir.file("rpc.log");
  const ProcessResult r =
      runProcess(QStringLiteral("/bin/sh"),
                 {"-c", "ulimit -f 1 && exec \"$0\" \"$@\"", workerPath(), dir.file("missing.pad"), rpcLog,
                  dir.file("app.log")},
                 {"QT_QPA_PLATFORM=offscreen", "ORBEL_RPC_LOG=1"});
  EXPECT_EQ(r.exitCode, 15) << r.standardError.constData();
  EXPECT_TRUE(r.standardError.contains("RPC Error\n")) << r.standardError.constData();
  EXPECT_LE(QFileInfo(rpcLog).size(), 512);
  EXPECT_GT(QFileInfo(rpcLog).size(), 0);
}

TEST(WorkerProcess, DebugSwitchOffKeepsOnlyErrors)
{
  ScratchDir dir;
  const QString rpcLog = dir.file("rpc.log");
  const ProcessResult r = runProcess(workerPath(), {dir.file("missing.pad"), rpcLog, dir.file("app.log")},
                                     {"QT_QPA_PLATFORM=offscreen", "ORBEL_RPC_LOG=OFF"});
  EXPECT_EQ(r.exitCode, 15);
  const QByteArray log = readFile(rpcLog);
  EXPECT_FALSE(log.contains("[S]: ")) << log.constData();
  EXPECT_TRUE(log.startsWith("[M] Product: \thalvane-worker\nVersion: \t\t")) << log.constData();
  EXPECT_TRUE(log.contains("slave open failed"));
}

TEST(WorkerProcess, WrongPadVersionEndsStartUp)
{
  for (int version : {4, 6}) {
    ScratchDir dir;
    QFile f(dir.file("pad"));
    ASSERT_TRUE(f.open(QIODevice::WriteOnly));
    f.write(padHeader(version));
    f.close();
    const ProcessResult r = runProcess(workerPath(), {f.fileName(), dir.file("rpc.log"), dir.file("app.log")},
                                       {"QT_QPA_PLATFORM=offscreen"});
    EXPECT_EQ(r.exitCode, 15);
    const QByteArray expected = "Incompatible RpcDataVersion " + QByteArray::number(version) + " [expected:5]";
    EXPECT_TRUE(readFile(dir.file("rpc.log")).contains(expected)) << version;
  }
}

}  // namespace file_WorkerProcessTest
