// The simulator is as strict as a real host: a malformed request is
// reported and ends the session through the fatal-error flag. The slave
// side runs in this process so that it can misbehave on purpose.

#include "RPC/RpcLog.h"
#include "RPC/RpcSlaveBroker.h"
#include "host/HostSession.h"
#include "support/TestSupport.h"

#include <gtest/gtest.h>

#include <cstring>
#include <functional>
#include <stdexcept>
#include <thread>
#include <unistd.h>

namespace file_HostSessionTest {

using namespace HalvaneTest;
using Orbel::HostSim::HostSession;
using Orbel::HostSim::Request;

namespace {

constexpr std::int32_t kAnnounce = 279; // a request code no exchange uses

struct Row
{
  const char* name;
  bool handshake;                                 // connect properly first
  std::function<void(HostSession&)> setUp;        // handlers of the master
  std::function<void()> misbehave;                // what the slave does
  const char* error;                              // the master's report
  friend void PrintTo(const Row& r, std::ostream* os) { *os << r.name; }
};

std::string fatalOf(const std::function<void()>& f)
{
  try {
    f();
  } catch (const std::exception& e) {
    return e.what();
  }
  return "(no exception)";
}

void sendInited(std::int32_t pid, std::size_t poke = 0)
{
  S2M_InitedMsg m;
  m.set<std::int32_t>(S2M_InitedMsg::OffPid, pid);
  if (poke)
    m.set<std::uint8_t>(poke, 1);
  ASSERT_TRUE(slave_wait(5000));
  EXPECT_EQ(fatalOf([&] { send_msg(S2M_Inited, m); }), "Fatal error in host process\nCan't continue");
}

void expectFatal(const std::function<void()>& f)
{
  EXPECT_EQ(fatalOf(f), "Fatal error in host process\nCan't continue");
}

void receiveAnnounced(HostSession& s, std::uint32_t size)
{
  s.setHandler(kAnnounce, [](HostSession& session, const Request&) { session.reply(M2S_Void); });
  s.setHandler(S2M_DataStream, [size](HostSession& session, const Request& r) {
    std::vector<unsigned char> out;
    if (session.receiveStream(r, out, size))
      session.reply(M2S_Void);
  });
}

const Row kRows[] = {
    {"InitedWithAnotherPid", false, nullptr, [] { sendInited(1); }, "malformed S2M_Inited: process id 1, expected "},
    {"InitedWithReservedBytesSet", false, nullptr, [] { sendInited(::getpid(), 5); },
     "malformed S2M_Inited: wrong size field or reserved bytes not zero"},
    {"InitedWithNonZeroWord", false, nullptr, [] { sendInited(::getpid(), 12); },
     "malformed S2M_Inited: wrong size field or reserved bytes not zero"},
    {"InitedOfWrongSize", false, nullptr,
     [] {
       SimpleMsg<20> m;
       ASSERT_TRUE(slave_wait(5000));
       expectFatal([&] { send_msg(S2M_Inited, m); });
     },
     "malformed S2M_Inited: 20 bytes, expected 24"},
    {"SecondInited", true, nullptr,
     [] {
       S2M_InitedMsg m;
       m.set<std::int32_t>(S2M_InitedMsg::OffPid, ::getpid());
       expectFatal([&] { send_msg(S2M_Inited, m); });
     },
     "malformed request: a second S2M_Inited"},
    {"RequestNobodyServes", true, nullptr, [] { expectFatal([] { send_message(258, nullptr, 0); }); },
     "unexpected request code 258"},
    {"RequestLargerThanThePad", true, nullptr,
     [] {
       // Written by hand: the slave's own checks would stop this request.
       pad().setCode(S2M_Progress);
       pad().setDataSize(5000);
       release_master();
       EXPECT_FALSE(slave_wait(200));
     },
     "malformed request: S2M_Progress carries 5000 bytes, the pad holds 1000"},
    {"StreamStartingAtBlock1", true, [](HostSession& s) { receiveAnnounced(s, 100); },
     [] {
       send_message(kAnnounce, nullptr, 0);
       unsigned char data[50] = {};
       pad().setBlockNumber(1);
       expectFatal([&] { send_message(S2M_DataStream, data, sizeof data); });
     },
     "malformed stream: block #1 where #0 was due"},
    {"StreamBlockBeyondTheAnnouncedSize", true, [](HostSession& s) { receiveAnnounced(s, 100); },
     [] {
       send_message(kAnnounce, nullptr, 0);
       unsigned char data[150] = {};
       pad().setBlockNumber(0);
       expectFatal([&] { send_message(S2M_DataStream, data, sizeof data); });
     },
     "malformed stream: block #0 of 150 bytes with 100 of 100 left"},
    {"OtherRequestInsteadOfClearToSend", true,
     [](HostSession& s) {
       s.setHandler(kAnnounce, [](HostSession& session, const Request&) {
         static const std::vector<unsigned char> data(1500, 7);
         session.sendStream(data.data(), std::uint32_t(data.size()));
       });
     },
     [] {
       send_message(kAnnounce, nullptr, 0);
       ASSERT_EQ(message_code(), M2S_DataStream);
       expectFatal([] { send_message(S2M_TestAbort, nullptr, 0); });
     },
     "malformed request: S2M_TestAbort [0 bytes] in a data stream, expected S2M_ClearToSend"},
};

class Strictness : public testing::TestWithParam<Row>
{
};

std::string rowName(const testing::TestParamInfo<Row>& info)
{
  return info.param.name;
}

} // namespace

TEST_P(Strictness, MalformedRequestIsReportedAndEndsTheSession)
{
  const Row& row = GetParam();
  ScratchDir dir;
  Orbel::HostSim::SessionOptions options;
  options.directory = dir.path().toStdString();
  options.rpcLogPath = dir.file("rpc.log").toStdString();
  options.maxDataSize = 1000;
  options.waitLimitMs = 20000;
  rpcLogPaths(options.rpcLogPath.c_str(), dir.file("app.log").toUtf8().constData());
  HostSession s(options);
  ASSERT_TRUE(s.create());
  s.queueCommand(M2S_Void);
  if (row.setUp)
    row.setUp(s);
  s.sendInit(0);
  bool clean = true;
  std::thread master([&] { clean = s.run(); });

  ASSERT_TRUE(initBroker(s.sharedFilePath().c_str()));
  if (row.handshake) {
    EXPECT_TRUE(connectToMaster());
  }
  row.misbehave();
  disconnectFromMaster();
  master.join();
  doneBroker();

  EXPECT_FALSE(clean);
  ASSERT_EQ(s.errors().size(), 1u);
  EXPECT_EQ(s.errors().front().rfind(row.error, 0), 0u) << s.errors().front();
  EXPECT_TRUE(readFile(dir.file("rpc.log")).contains(QByteArray("[M]: error: ") + row.error));
}

INSTANTIATE_TEST_SUITE_P(Cases, Strictness, testing::ValuesIn(kRows), rowName);

}  // namespace file_HostSessionTest
