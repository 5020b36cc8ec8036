#include "RPC/RpcLog.h"
#include "platform/SystemInfo.h"
#include "support/TestSupport.h"

#include <gtest/gtest.h>

#include <QFile>

#include <cstdint>
#include <fcntl.h>
#include <string>
#include <sys/stat.h>
#include <unistd.h>

namespace file_RpcLogTest {

using Orbel::Platform::BundleValue;

TEST(RpcLog, SwitchFromEnvironmentValue)
{
  struct Row { const char* value; bool on; };
  const Row rows[] = {
      {nullptr, false}, {"0", false}, {"no", false}, {"No", false}, {"Off", false}, {"OFF", false},
      {"of", false},    {"1", true},  {"yes", true}, {"on", true},  {"ON", true},   {"O", true},
      {"", true},       {"true", true},
  };
  for (const Row& row : rows)
    EXPECT_EQ(rpcLogSwitchFromValue(row.value), row.on) << (row.value ? row.value : "(unset)");
}

TEST(RpcLog, CodeLogText)
{
  EXPECT_EQ(codeLogText(0x6c6f6e67u), "'long'");
  EXPECT_EQ(codeLogText(1), "0x1");
  EXPECT_EQ(codeLogText(0x61620063u), "0x61620063");
  EXPECT_EQ(codeLogText(0xFFFFFFFFu), "0xFFFFFFFF");
}

TEST(RpcLog, ErrorHeaderFallsBackToBracketedTexts)
{
  auto lookup = [](BundleValue::State exeState, BundleValue::State versionState) {
    return [=](const char* key) {
      BundleValue v;
      const bool isExe = std::string(key) == "CFBundleExecutable";
      v.state = isExe ? exeState : versionState;
      v.text = isExe ? "halvane-worker" : "8.0";
      return v;
    };
  };
  EXPECT_EQ(rpcErrorHeader(lookup(BundleValue::Ok, BundleValue::Ok)),
            "[M] Product: \thalvane-worker\nVersion: \t\t8.0\n");
  EXPECT_EQ(rpcErrorHeader(lookup(BundleValue::Ok, BundleValue::NoValue)),
            "[M] Product: \thalvane-worker\nVersion: \t\t[No value for CFBundleVersion]\n");
  EXPECT_EQ(rpcErrorHeader(lookup(BundleValue::NoBundle, BundleValue::NoBundle)),
            "[M] Product: \t[no bundle]\nVersion: \t\t[no bundle]\n");
  EXPECT_EQ(rpcErrorHeader(lookup(BundleValue::NoInfo, BundleValue::NotAString)),
            "[M] Product: \t[no info]\nVersion: \t\t[not a string]\n");
}

// The debug switch is read once per process; this executable runs with it
// unset, so only the unconditional writers reach the file.
TEST(RpcLog, LinesGoToTheKeptPathWithMarker)
{
  HalvaneTest::ScratchDir dir;
  const std::string path = dir.file("rpc.log").toStdString();
  rpcLogPaths(path.c_str(), "app.log");
  rpc_log_always("ASSERTION FAILED: %s:%d, %s: %s\n", "RPC/RpcSlaveBroker", 56, "initBroker", "name");
  rpc_log("debug line %d\n", 1);
  rpc_log_always("%s", std::string(5000, 'x').c_str());
  const QByteArray text = HalvaneTest::readFile(QString::fromStdString(path));
  const QByteArray first = "[S]: ASSERTION FAILED: RPC/RpcSlaveBroker:56, initBroker: name\n";
  ASSERT_TRUE(text.startsWith(first)) << text.left(200).constData();
  EXPECT_FALSE(text.contains("debug line"));
  EXPECT_EQ(text.size() - first.size(), 4095) << "a line is cut to 4095 characters";
  rpcLogPaths(nullptr, nullptr);
}

TEST(RpcLog, WithoutPathEveryLineBecomesTheNotSetText)
{
  rpcLogPaths(nullptr, nullptr);
  testing::internal::CaptureStderr();
  rpc_log_always("anything %d\n", 5);
  EXPECT_EQ(testing::internal::GetCapturedStderr(), "!!! Log file for thunk is not set !!!\n");
}

TEST(RpcLog, ErrorWritesHeaderTextAndShowsAlert)
{
  HalvaneTest::ScratchDir dir;
  const std::string path = dir.file("rpc.log").toStdString();
  rpcLogPaths(path.c_str(), "app.log");
  testing::internal::CaptureStderr();
  rpc_error("Unexpected message id = %d", 11);
  const std::string alert = testing::internal::GetCapturedStderr();
  const QByteArray text = HalvaneTest::readFile(QString::fromStdString(path));
  const std::string expected = rpcErrorHeader() + "\nUnexpected message id = 11\n";
  EXPECT_EQ(text.toStdString(), expected);
  EXPECT_EQ(alert, "RPC Error\n" + expected);
  rpcLogPaths(nullptr, nullptr);
}

// The log may sit in a folder other users can write to: the file is made
// readable, not writable, by others, and a link or FIFO planted at its name
// is neither followed nor waited on.
TEST(RpcLog, TheFileIsCreatedPrivateAndNothingPlantedAtItsNameIsUsed)
{
  HalvaneTest::ScratchDir dir;
  const std::string path = dir.file("rpc.log").toStdString();
  rpcLogPaths(path.c_str(), "app.log");
  const mode_t oldMask = ::umask(0);
  rpc_log_always("first\n");
  ::umask(oldMask);
  struct stat info{};
  ASSERT_EQ(::stat(path.c_str(), &info), 0);
  EXPECT_EQ(info.st_mode & 07777, 0644u);

  const std::string victim = dir.file("victim.txt").toStdString();
  {
    QFile file(QString::fromStdString(victim));
    ASSERT_TRUE(file.open(QIODevice::WriteOnly));
    file.write("mine\n");
  }
  const std::string link = dir.file("link.log").toStdString();
  ASSERT_EQ(::symlink(victim.c_str(), link.c_str()), 0);
  rpcLogPaths(link.c_str(), "app.log");
  rpc_log_always("planted\n");
  EXPECT_EQ(HalvaneTest::readFile(QString::fromStdString(victim)), QByteArray("mine\n"));

  const std::string fifo = dir.file("fifo.log").toStdString();
  ASSERT_EQ(::mkfifo(fifo.c_str(), 0600), 0);
  // A reader held open here keeps a wrong open from blocking the test.
  const int reader = ::open(fifo.c_str(), O_RDONLY | O_NONBLOCK);
  ASSERT_GE(reader, 0);
  rpcLogPaths(fifo.c_str(), "app.log");
  rpc_log_always("into a pipe\n");
  char buf[64];
  EXPECT_LE(::read(reader, buf, sizeof buf), 0) << "a line went into the FIFO";
  ::close(reader);
  rpcLogPaths(nullptr, nullptr);
}

}  // namespace file_RpcLogTest
