// The slave's transport in this process, with the host simulator answering
// from a second thread: the parts that end in exceptions rather than in the
// end of the process, and the pad's layout.

#include "RPC/GlueMain.h"
#include "RPC/RpcLog.h"
#include "RPC/RpcSlaveBroker.h"
#include "host/HostSession.h"
#include "support/TestSupport.h"

#include <gtest/gtest.h>

#include <chrono>
#include <cstdlib>
#include <cstring>
#include <stdexcept>
#include <thread>

namespace file_SlaveBrokerTest {

using namespace HalvaneTest;
using Orbel::HostSim::HostSession;
using Orbel::HostSim::Request;

namespace {

// Read once per process by the broker; the worker sessions of this
// executable take them out of their children's environment.
const bool kShortReplyLimit = [] {
  ::setenv("HALVANE_TEST_REPLY_LIMIT_MS", "1000", 1);
  allowTestLimits();
  return true;
}();

void put32(unsigned char* p, std::size_t offset, std::uint32_t v)
{
  std::memcpy(p + offset, &v, 4);
}

std::uint32_t get32(const unsigned char* p, std::size_t offset)
{
  std::uint32_t v;
  std::memcpy(&v, p + offset, 4);
  return v;
}

std::string exceptionText(const std::function<void()>& f)
{
  try {
    f();
  } catch (const std::exception& e) {
    return e.what();
  }
  return "(none)";
}

} // namespace

TEST(MessagePad, FieldsAtTheirByteOffsets)
{
  alignas(8) unsigned char bytes[64] = {};
  const std::uint32_t values[] = {5, 4194304, 4242, 1234, 3, 2, 259, 77, 9, 1};
  for (std::size_t i = 0; i < 10; ++i)
    put32(bytes, i * 4, values[i]);
  bytes[40] = 1;
  const RpcMsgPad p(bytes);
  EXPECT_TRUE(p.versionOk());
  EXPECT_EQ(p.get_max_data_size(), 4194304u);
  EXPECT_EQ(p.masterPid(), 4242);
  EXPECT_EQ(p.byteOrderMarker(), 1234);
  EXPECT_EQ(p.flagMaster(), 3);
  EXPECT_EQ(p.flagSlave(), 2);
  EXPECT_EQ(p.code(), 259);
  EXPECT_EQ(p.dataSize(), 77u);
  EXPECT_EQ(p.blockNumber(), 9u);
  EXPECT_TRUE(p.hostFatalError());
  EXPECT_EQ(p.brokenSystem(), 1);
  EXPECT_EQ(p.payload(), bytes + 41);

  p.setCode(271);
  p.setDataSize(4194305);
  p.setBlockNumber(12);
  EXPECT_EQ(get32(bytes, 24), 271u);
  EXPECT_EQ(get32(bytes, 28), 4194305u);
  EXPECT_EQ(get32(bytes, 32), 12u);
  EXPECT_EQ(p.incrementFlagMaster(), 4);
  EXPECT_EQ(get32(bytes, 16), 4u);

  // Taking the slave flag never drives it below zero.
  EXPECT_TRUE(p.tryTakeFlagSlave());
  EXPECT_TRUE(p.tryTakeFlagSlave());
  EXPECT_FALSE(p.tryTakeFlagSlave());
  EXPECT_EQ(get32(bytes, 20), 0u);
  put32(bytes, 0, 4);
  EXPECT_FALSE(p.versionOk());
}

TEST(MessagePad, TimedFlagTakesWaitingUnitsAndGivesUpAfterItsTime)
{
  alignas(8) unsigned char bytes[64] = {};
  put32(bytes, 20, 2);
  const RpcMsgPad p(bytes);
  EXPECT_TRUE(timed_flag_slave(p, 0));
  EXPECT_TRUE(timed_flag_slave(p, 0));
  const auto start = std::chrono::steady_clock::now();
  EXPECT_FALSE(timed_flag_slave(p, 20));
  EXPECT_GE(std::chrono::steady_clock::now() - start, std::chrono::milliseconds(20));
  EXPECT_EQ(get32(bytes, 20), 0u);
}

TEST(SimpleMsg, LoadComparesTheSizes)
{
  struct Row
  {
    const char* name;
    std::uint32_t field;  // the record's first uint32 as it arrives
    std::uint32_t total;  // the pad's data size
    const char* error;    // nullptr: loads
  };
  const Row rows[] = {
      {"exact", 8, 8, nullptr},
      {"pad holds more than the record", 8, 100, nullptr},
      {"record claims more than arrived", 12, 8, "SimpleMsgBase::load failed -- small buffer"},
      {"shorter record", 4, 8, "SimpleMsgBase::load failed -- invalid size"},
      {"longer record that arrived whole", 12, 12, "SimpleMsgBase::load failed -- invalid size"},
      {"not even a size field", 8, 3, "SimpleMsgBase::load failed -- small buffer"},
  };
  for (const Row& row : rows) {
    unsigned char source[100] = {};
    put32(source, 0, row.field);
    put32(source, 4, 0xA5A5A5A5u);
    M2S_InitMsg record;
    const std::string text = exceptionText([&] { record.load(source, row.total); });
    EXPECT_EQ(text, row.error ? row.error : "(none)") << row.name;
    EXPECT_EQ(record.size(), 8u) << row.name;
    EXPECT_EQ(record.entryPoint(), row.error ? 0 : std::int32_t(0xA5A5A5A5u)) << row.name;
  }
}

TEST(SimpleMsg, FieldsAreZeroUntilSetAndCopiesAreDeep)
{
  S2M_InitedMsg a;
  for (std::size_t i = 4; i < 24; ++i)
    EXPECT_EQ(a.bytes()[i], 0) << i;
  EXPECT_EQ(get32(a.bytes(), 0), 24u);
  a.set<std::int32_t>(S2M_InitedMsg::OffPid, 99);
  S2M_InitedMsg b = a;
  a.set<std::int32_t>(S2M_InitedMsg::OffPid, 7);
  EXPECT_EQ(b.get<std::int32_t>(S2M_InitedMsg::OffPid), 99);
  EXPECT_NE(b.bytes(), a.bytes());
}

TEST(SemaphoreNames, BaseNameAfterTheLastSeparators)
{
  const std::pair<const char*, const char*> rows[] = {
      {"/tmp/session/halvane.pad", "halvane.pad"},
      {"halvane.pad", "halvane.pad"},
      {"C:\\Temp\\halvane.pad", "halvane.pad"},
      {"/tmp/a\\b/c\\pad", "pad"},
      {"/tmp/a\\b/pad", "pad"},
      {"dir/", ""},
  };
  for (const auto& row : rows)
    EXPECT_EQ(semaphoreBaseName(row.first), row.second) << row.first;
}

// --- requests in this process against the simulator in a thread ---

namespace {

class InProcess : public testing::TestWithParam<bool>
{
protected:
  void SetUp() override
  {
    m_options.directory = m_dir.path().toStdString();
    m_options.rpcLogPath = m_dir.file("rpc.log").toStdString();
    m_options.brokenSystem = GetParam();
    m_options.waitLimitMs = 20000;
    rpcLogPaths(m_options.rpcLogPath.c_str(), m_dir.file("app.log").toUtf8().constData());
  }

  void TearDown() override
  {
    if (m_master.joinable()) {
      disconnectFromMaster();
      m_master.join();
    }
    doneBroker();
  }

  HostSession& session()
  {
    if (!m_session) {
      m_session = std::make_unique<HostSession>(m_options);
      EXPECT_TRUE(m_session->create());
    }
    return *m_session;
  }

  // Handshake with the simulator serving from its own thread.
  void connect()
  {
    HostSession& s = session();
    s.sendInit(0);
    m_master = std::thread([&s] { s.run(); });
    ASSERT_TRUE(initBroker(s.sharedFilePath().c_str()));
    ASSERT_TRUE(connectToMaster());
  }

  // Ends the conversation and waits for the simulator's thread. Read the
  // session only after this: the two mappings of the pad lie at different
  // addresses, so a race detector sees no order in the spin flags.
  void finish()
  {
    disconnectFromMaster();
    m_master.join();
  }

  ScratchDir m_dir;
  Orbel::HostSim::SessionOptions m_options;
  std::unique_ptr<HostSession> m_session;
  std::thread m_master;
};

std::string modeName(const testing::TestParamInfo<bool>& info)
{
  return info.param ? "SpinFlags" : "Semaphores";
}

} // namespace

TEST_P(InProcess, RequestAfterStopFailsBeforeWritingAnything)
{
  connect(); // the answer to S2M_Inited is M2S_Stop
  ASSERT_EQ(message_code(), M2S_Stop);
  const unsigned char payload[8] = {8};
  EXPECT_EQ(exceptionText([&] { send_message(S2M_Progress, payload, sizeof payload); }),
            "send_message: M2S_Stop encountered");
  EXPECT_EQ(pad().code(), M2S_Stop);
  EXPECT_EQ(pad().dataSize(), 0u);
  finish();
  EXPECT_EQ(session().disconnectPosts(), 1) << "the refused request posted nothing";
  EXPECT_TRUE(session().errors().empty());
}

TEST_P(InProcess, LateReplyPassesOnlyWhenTheTimeLimitIsIgnored)
{
  session().queueCommand(M2S_Void);
  session().setHandler(S2M_TestAbort, [](HostSession& s, const Request&) {
    std::this_thread::sleep_for(std::chrono::milliseconds(1300));
    s.reply(M2S_Boolean);
  });
  connect();
  const auto start = std::chrono::steady_clock::now();
  EXPECT_TRUE(send_message(S2M_TestAbort, nullptr, 0, true));
  EXPECT_EQ(message_code(), M2S_Boolean);
  EXPECT_GT(std::chrono::steady_clock::now() - start, std::chrono::milliseconds(1000)) << "past the limit";

  EXPECT_EQ(exceptionText([] { send_message(S2M_TestAbort, nullptr, 0); }), "RpcSlaveBroker: Timeout");
  finish();
}

// What the long-wait hook heard, in order.
std::vector<bool> g_longWaits;

TEST_P(InProcess, ALongWaitForTheReplyIsToldOnceAndItsEndToo)
{
  struct Row
  {
    const char* name;
    int replyAfterMs;
    std::vector<bool> told;
  };
  const Row rows[] = {
      {"at once", 0, {}},
      {"within the threshold", longWaitThresholdMs / 3, {}},
      {"past the threshold", longWaitThresholdMs + 400, {true, false}},
  };
  session().queueCommand(M2S_Void);
  int round = 0;
  session().setHandler(S2M_TestAbort, [&](HostSession& s, const Request&) {
    std::this_thread::sleep_for(std::chrono::milliseconds(rows[round++].replyAfterMs));
    s.reply(M2S_Boolean);
  });
  connect();
  set_long_wait_hook([](bool waiting) { g_longWaits.push_back(waiting); });
  for (const Row& row : rows) {
    SCOPED_TRACE(row.name);
    g_longWaits.clear();
    EXPECT_TRUE(send_message(S2M_TestAbort, nullptr, 0));
    EXPECT_EQ(g_longWaits, row.told);
  }
  set_long_wait_hook(nullptr);
  finish();
}

TEST_P(InProcess, ReplyRecordsLoadBySize)
{
  session().queueCommand(M2S_Void);
  int round = 0;
  session().setHandler(S2M_TestAbort, [&round](HostSession& s, const Request&) {
    unsigned char reply[100] = {};
    put32(reply, 0, 8);
    put32(reply, 4, 0x01020304);
    // First a pad size beyond the record, then one short of it.
    s.reply(M2S_Int32, reply, round++ == 0 ? 100 : 4);
  });
  connect();
  send_message(S2M_TestAbort, nullptr, 0);
  M2S_InitMsg record;
  load_message(record);
  EXPECT_EQ(record.entryPoint(), 0x01020304);
  send_message(S2M_TestAbort, nullptr, 0);
  EXPECT_EQ(exceptionText([&] { load_message(record); }), "SimpleMsgBase::load failed -- small buffer");
  finish();
}

TEST_P(InProcess, StreamEdgesSendNothing)
{
  session().queueCommand(M2S_Void);
  connect();
  unsigned char buf[16] = {};
  EXPECT_FALSE(receive_data_block(nullptr, 10));
  EXPECT_FALSE(receive_data_block(buf, 0));
  EXPECT_FALSE(send_data_block(nullptr, 5));
  EXPECT_TRUE(send_data_block(buf, 0));
  const char* tooLarge = "RpcSlaveBroker: data size > RpcMsgPad::MaxDataStreamSize";
  EXPECT_EQ(exceptionText([&] { receive_data_block(buf, RpcMsgPad::MaxDataStreamSize + 1); }), tooLarge);
  EXPECT_EQ(exceptionText([&] { send_data_block(buf, RpcMsgPad::MaxDataStreamSize + 1); }), tooLarge);
  finish();
  // Init, Inited and the answer to it; nothing after. (Read once the
  // simulator's thread has ended.)
  EXPECT_EQ(session().transcript().size(), 3u);
  EXPECT_EQ(session().disconnectPosts(), 1);
}

TEST_P(InProcess, BrokerFactsFromThePad)
{
  m_options.swappedByteOrderMarker = true;
  m_options.maxDataSize = 1000;
  session().queueCommand(M2S_Void);
  connect();
  EXPECT_TRUE(byte_order_differs());
  EXPECT_EQ(swap32(0x01020304u), 0x04030201u);
  EXPECT_EQ(max_data_size(), 1000u);
  EXPECT_EQ(host_id, ::getpid());
  // A second start-up while mapped keeps what is there.
  EXPECT_TRUE(initBroker("/nonexistent/pad"));
  EXPECT_EQ(max_data_size(), 1000u);
  finish();
}

INSTANTIATE_TEST_SUITE_P(Modes, InProcess, testing::Values(false, true), modeName);

}  // namespace file_SlaveBrokerTest
