#include "RPC/RpcLog.h"
#include "platform/SystemInfo.h"
#include "support/TestSupport.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <string>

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
