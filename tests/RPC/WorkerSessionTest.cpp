// The real worker process against the host simulator: handshake, Stop, and
// every way the start-up and the wait for a reply can fail.

#include "RPC/WorkerSession.h"

#include <gtest/gtest.h>

#include <chrono>
#include <csignal>
#include <functional>
#include <sys/wait.h>
#include <thread>
#include <unistd.h>

namespace file_WorkerSessionTest {

using namespace HalvaneTest;
using Orbel::HostSim::HostSession;
using Orbel::HostSim::Message;
using Orbel::HostSim::Request;

namespace {

constexpr std::uint32_t kMiB = 1024 * 1024;

struct ModeRow
{
  const char* name;
  friend void PrintTo(const ModeRow& r, std::ostream* os) { *os << r.name; }
  bool spinFlags;
  bool swappedMarker;
  std::uint32_t maxDataSize;
};

class Handshake : public testing::TestWithParam<ModeRow>
{
};

std::string rowName(const testing::TestParamInfo<ModeRow>& info)
{
  return info.param.name;
}

} // namespace

TEST_P(Handshake, StopRightAfterItEndsTheWorkerAfterOneDisconnect)
{
  const ModeRow& row = GetParam();
  WorkerSession w;
  w.options.brokenSystem = row.spinFlags;
  w.options.swappedByteOrderMarker = row.swappedMarker;
  w.options.maxDataSize = row.maxDataSize;
  ASSERT_TRUE(w.runAfterInit()) << w.session->errors().front();
  const HostSession& s = *w.session;

  EXPECT_TRUE(s.handshakeDone());
  EXPECT_EQ(w.exitStatus(), 0);
  EXPECT_EQ(s.disconnectPosts(), 1);
  ASSERT_EQ(s.transcript().size(), 3u);
  const Message expected[] = {{false, M2S_Init, 8, 0}, {true, S2M_Inited, 24, 0}, {false, M2S_Stop, 0, 0}};
  for (std::size_t i = 0; i < 3; ++i) {
    EXPECT_EQ(s.transcript()[i].fromWorker, expected[i].fromWorker) << i;
    EXPECT_EQ(s.transcript()[i].code, expected[i].code) << i;
    EXPECT_EQ(s.transcript()[i].size, expected[i].size) << i;
  }

  const QByteArray log = w.rpcLog();
  EXPECT_EQ(countOf(log, "[S]: Glue: disconnectFromMaster()\n"), 1) << log.constData();
  EXPECT_TRUE(log.contains("[S]: selected EP # 0\n"));
  EXPECT_TRUE(log.contains("[S]: connectToMaster() : OK\n"));
  EXPECT_TRUE(log.contains("[S]: message_code() = 4\n"));
  EXPECT_TRUE(log.contains("[S]: Slave: ~State_Active - 2\n[S]: RpcSlaveBroker::doneBroker\n"));
  EXPECT_TRUE(log.contains("[S]: work_as_slave: machine terminated\n"));
  EXPECT_EQ(log.contains("[S]: post_flag_master(), "), row.spinFlags);
  EXPECT_FALSE(w.standardError().contains("RPC Error"));
}

INSTANTIATE_TEST_SUITE_P(Modes, Handshake,
                         testing::Values(ModeRow{"Semaphores", false, false, 4 * kMiB},
                                         ModeRow{"SpinFlags", true, false, 4 * kMiB},
                                         ModeRow{"SwappedMarker", false, true, 4 * kMiB},
                                         ModeRow{"SpinFlagsSwappedMarker", true, true, 4 * kMiB},
                                         ModeRow{"SmallPad", false, false, 64}),
                         rowName);

// --- start-up failures: exit status 15 after the alert ---

namespace {

struct StartUpRow
{
  const char* name;
  friend void PrintTo(const StartUpRow& r, std::ostream* os) { *os << r.name; }
  std::function<void(WorkerSession&)> setUp;
  std::function<void(HostSession&)> init; // what the master sends first
  const char* errorText;                  // in the RPC log's error report
  const char* debugLine;                  // or nullptr
  int disconnectPosts;
};

class StartUpFailure : public testing::TestWithParam<StartUpRow>
{
};

std::string startUpName(const testing::TestParamInfo<StartUpRow>& info)
{
  return info.param.name;
}

// Only test executables take the shortened limits: the shipped worker
// ignores them, the glue probe (the same loop with a test filter) reads them.
void shortLimits(WorkerSession& w, const char* setting)
{
  w.options.workerPath = HALVANE_GLUE_PROBE_PATH;
  w.options.environment.push_back(setting);
}

void initWith(HostSession& s, std::int32_t entry)
{
  s.sendInit(entry);
}

const StartUpRow kStartUpRows[] = {
    {"PadVersion4", [](WorkerSession& w) { w.options.version = 4; }, [](HostSession& s) { initWith(s, 0); },
     "\nstd::exception std::runtime_error: Incompatible RpcDataVersion 4 [expected:5]\n", nullptr, 1},
    {"PadVersion6", [](WorkerSession& w) { w.options.version = 6; }, [](HostSession& s) { initWith(s, 0); },
     "Incompatible RpcDataVersion 6 [expected:5]\n", nullptr, 1},
    {"FileOneByteShorterThanItsPad",
     [](WorkerSession& w) { w.options.fileSize = 41 + 4 * kMiB - 1; }, [](HostSession& s) { initWith(s, 0); },
     "RpcSlaveBroker: shared file too short (4194344 bytes, expected at least 4194345)\n", nullptr, 0},
    {"FileShorterThanTheHeader", [](WorkerSession& w) { w.options.fileSize = 20; },
     [](HostSession& s) { initWith(s, 0); },
     "RpcSlaveBroker: shared file too short (20 bytes, expected at least 41)\n", nullptr, 0},
    {"EmptyFile", [](WorkerSession& w) { w.options.fileSize = 0; }, [](HostSession& s) { initWith(s, 0); },
     "std::runtime_error: slave mmap failed\n", nullptr, 0},
    {"NoInitWithinTheHandshakeWait",
     [](WorkerSession& w) { shortLimits(w, "HALVANE_TEST_HANDSHAKE_MS=300"); },
     [](HostSession&) {}, "std::runtime_error: Error connecting to master\n",
     "[S]: connectToMaster()... slave_wait() failed, broken_system: 0 flag_master: 0 flag_slave: 0\n", 1},
    {"NoInitWithSpinFlags",
     [](WorkerSession& w) {
       shortLimits(w, "HALVANE_TEST_HANDSHAKE_MS=300");
       w.options.brokenSystem = true;
     },
     [](HostSession&) {}, "std::runtime_error: Error connecting to master\n",
     "[S]: timed_flag_slave() : false\n", 1},
    {"FirstCodeIsNotInit", nullptr, [](HostSession& s) { s.sendInit(0, M2S_Stop); },
     "std::runtime_error: Error connecting to master\n", "[S]: message_code() == 4, expected 3 [M2S_Init]\n", 1},
    {"EntryPointIndexPastTheTable", nullptr, [](HostSession& s) { initWith(s, 2); },
     "std::runtime_error: Error connecting to master\n", "[S]: no entry point # 2\n", 1},
    {"NegativeEntryPointIndex", nullptr, [](HostSession& s) { initWith(s, -1); },
     "std::runtime_error: Error connecting to master\n", "[S]: no entry point # -1\n", 1},
    {"InitRecordOfWrongSize", nullptr,
     [](HostSession& s) {
       const unsigned char record[12] = {12, 0, 0, 0};
       s.writeMessage(M2S_Init, record, sizeof record);
       s.postSlave();
     },
     "std::runtime_error: SimpleMsgBase::load failed -- invalid size\n",
     "[S]: SimpleMsgBase::load()  : expected 00000008, size in buffer 0000000C, total 12\n", 1},
};

} // namespace

TEST_P(StartUpFailure, EndsTheWorkerWithStatus15)
{
  const StartUpRow& row = GetParam();
  WorkerSession w;
  if (row.setUp)
    row.setUp(w);
  HostSession& s = w.start();
  row.init(s);
  s.run();

  EXPECT_EQ(w.exitStatus(), 15);
  EXPECT_FALSE(s.handshakeDone());
  EXPECT_EQ(s.disconnectPosts(), row.disconnectPosts);
  const QByteArray log = w.rpcLog();
  EXPECT_TRUE(log.contains(row.errorText)) << log.constData();
  if (row.debugLine) {
    EXPECT_TRUE(log.contains(row.debugLine)) << log.constData();
  }
  EXPECT_TRUE(log.contains("[S]: [HostEmu] slave_exception_handler\n"));
  EXPECT_TRUE(w.standardError().contains("RPC Error\n"));
}

INSTANTIATE_TEST_SUITE_P(Cases, StartUpFailure, testing::ValuesIn(kStartUpRows), startUpName);

// --- failures while the worker waits for the answer to S2M_Inited ---

namespace {

struct WaitRow
{
  const char* name;
  friend void PrintTo(const WaitRow& r, std::ostream* os) { *os << r.name; }
  std::vector<std::string> environment;
  bool spinFlags;
  std::function<void(HostSession&)> answer; // instead of a correct one
  int exitStatus;
  std::vector<const char*> logTexts;
  int disconnectPosts;
};

class WaitForReply : public testing::TestWithParam<WaitRow>
{
};

std::string waitName(const testing::TestParamInfo<WaitRow>& info)
{
  return info.param.name;
}

auto replyWith(std::int32_t code)
{
  return [code](HostSession& s) { s.replyRaw(code); };
}

const char kSyncError[] = "std::runtime_error: RpcSlaveBroker: Synchronization error\n";

const WaitRow kWaitRows[] = {
    {"FatalFlag", {}, false, [](HostSession& s) { s.setHostFatalError(); s.holdReply(); }, 15,
     {"std::exception std::runtime_error: Fatal error in host process\nCan't continue\n"}, 1},
    {"FatalFlagWithSpinFlags", {}, true, [](HostSession& s) { s.setHostFatalError(); s.holdReply(); }, 15,
     {"std::runtime_error: Fatal error in host process\nCan't continue\n"}, 1},
    {"NoReplyWithinTheLimit", {"HALVANE_TEST_REPLY_LIMIT_MS=1000"}, false, [](HostSession& s) { s.holdReply(); },
     15, {"std::runtime_error: RpcSlaveBroker: Timeout\n"}, 1},
    {"NoReplyWithinTheLimitSpinFlags", {"HALVANE_TEST_REPLY_LIMIT_MS=1000"}, true,
     [](HostSession& s) { s.holdReply(); }, 15, {"std::runtime_error: RpcSlaveBroker: Timeout\n"}, 1},
    {"ReplyInTime", {"HALVANE_TEST_REPLY_LIMIT_MS=1000"}, false,
     [](HostSession& s) {
       std::this_thread::sleep_for(std::chrono::milliseconds(500));
       s.answerWithNextCommand();
     },
     0, {"[S]: work_as_slave: machine terminated\n"}, 1},
    {"CodeZero", {}, false, replyWith(0), 15, {kSyncError, "[S]: master msg 0 [0]\n"}, 1},
    {"CodeBelowMasterRange", {}, false, replyWith(M2S_First), 15, {kSyncError, "[S]: master msg 1 [0]\n"}, 1},
    {"CodeAboveMasterRange", {}, false, replyWith(M2S_Last), 15, {kSyncError, "[S]: master msg 130 [0]\n"}, 1},
    {"CodeBetweenTheRanges", {}, false, replyWith(200), 15,
     {kSyncError, "[S]: M2S_First:1 M2S_Last:130\n", "[S]: master msg 200 [0]\n"}, 1},
    {"CodeBelowSlaveRange", {}, false, replyWith(S2M_First), 15, {kSyncError}, 1},
    {"SignalBeforeTheCode", {}, false, [](HostSession& s) { s.postSlave(); s.holdReply(); }, 15,
     {"[S]: ___ slave sync: yield ___\n", kSyncError, "[S]: master msg 257 [24]\n"}, 1},
    {"LowestMasterCodeIsACommand", {}, false, replyWith(2), 15,
     {"std::runtime_error: Unexpected message id = 2\n"}, 1},
    {"HighestMasterCodeIsACommand", {}, false, replyWith(129), 15,
     {"std::runtime_error: Unexpected message id = 129\n"}, 1},
};

} // namespace

TEST_P(WaitForReply, EndsAsTheAnswerSays)
{
  const WaitRow& row = GetParam();
  WorkerSession w;
  w.options.brokenSystem = row.spinFlags;
  for (const std::string& e : row.environment)
    shortLimits(w, e.c_str());
  HostSession& s = w.start();
  s.setHandler(S2M_Inited, [&](HostSession& session, const Request&) { row.answer(session); });
  // The worker starts its clock after Init arrives, so this bounds its wait
  // from above and the check below is a true lower bound.
  const auto init = std::chrono::steady_clock::now();
  s.sendInit(0);
  s.run();
  const auto waited = std::chrono::steady_clock::now() - init;

  EXPECT_EQ(w.exitStatus(), row.exitStatus);
  EXPECT_EQ(s.disconnectPosts(), row.disconnectPosts);
  const QByteArray log = w.rpcLog();
  for (const char* text : row.logTexts)
    EXPECT_TRUE(log.contains(text)) << text << "\n---\n" << log.constData();
  EXPECT_EQ(w.standardError().contains("RPC Error\n"), row.exitStatus != 0);
  if (!row.environment.empty() && row.exitStatus == 15) { // the limit is a lower bound
    EXPECT_GE(waited, std::chrono::milliseconds(1000));
  }
}

INSTANTIATE_TEST_SUITE_P(Cases, WaitForReply, testing::ValuesIn(kWaitRows), waitName);

// The shipped worker keeps its real limits whatever its environment says: a
// reply after a second is in time for it, though a test limit of 300 ms
// would have ended it.
TEST(WaitForReply, TheShippedWorkerIgnoresTheTestLimits)
{
  WorkerSession w;
  w.options.environment.push_back("HALVANE_TEST_REPLY_LIMIT_MS=300");
  w.options.environment.push_back("HALVANE_TEST_HANDSHAKE_MS=1");
  HostSession& s = w.start();
  s.setHandler(S2M_Inited, [](HostSession& session, const Request&) {
    std::this_thread::sleep_for(std::chrono::milliseconds(1000));
    session.answerWithNextCommand();
  });
  // The handshake's wait of 1 ms would be over before Init arrives.
  std::this_thread::sleep_for(std::chrono::milliseconds(500));
  s.sendInit(0);
  s.run();
  EXPECT_EQ(w.exitStatus(), 0) << w.rpcLog().constData();
  EXPECT_TRUE(w.rpcLog().contains("[S]: work_as_slave: machine terminated\n")) << w.rpcLog().constData();
}

// The worker dies while the host owes it a reply: the session ends at once
// and says how the worker ended, however long the host would wait.
TEST(WaitForReply, AWorkerThatDiesInTheSessionIsReported)
{
  for (const int signal : {SIGKILL, SIGTERM}) {
    WorkerSession w;
    w.options.waitLimitMs = 60000;
    HostSession& s = w.start();
    // Timed from the kill, not from Init: a sanitizer build on a loaded
    // machine can take most of a minute to start the worker.
    std::chrono::steady_clock::time_point killed;
    s.setHandler(S2M_Inited, [signal, &killed](HostSession& session, const Request&) {
      killed = std::chrono::steady_clock::now();
      ::kill(session.workerPid(), signal);
      session.holdReply();
    });
    s.sendInit(0);
    EXPECT_FALSE(s.run()) << signal;
    ASSERT_NE(killed, std::chrono::steady_clock::time_point{}) << signal;
    EXPECT_LT(std::chrono::steady_clock::now() - killed, std::chrono::seconds(20)) << signal;
    ASSERT_FALSE(s.errors().empty()) << signal;
    EXPECT_NE(s.errors().back().find("the worker ended by signal " + std::to_string(signal)), std::string::npos)
        << s.errors().back();
  }
}

// The host process goes away while the worker waits: status 1, no disconnect.
TEST(WaitForReply, HostGoneEndsTheWorkerWithStatus1)
{
  for (const bool spin : {false, true}) {
    const pid_t standIn = ::fork();
    ASSERT_GE(standIn, 0);
    if (standIn == 0) {
      ::pause();
      ::_exit(0);
    }
    WorkerSession w;
    w.options.brokenSystem = spin;
    w.options.hostPid = standIn;
    HostSession& s = w.start();
    s.setHandler(S2M_Inited, [&](HostSession& session, const Request&) {
      ::kill(standIn, SIGKILL);
      ::waitpid(standIn, nullptr, 0); // a zombie would still count as alive
      session.holdReply();
    });
    s.sendInit(0);
    s.run();

    EXPECT_EQ(w.exitStatus(), 1) << "spin " << spin;
    EXPECT_EQ(s.disconnectPosts(), 0);
    const QByteArray log = w.rpcLog();
    EXPECT_TRUE(log.contains("[S]: ### Slave: host is not running anymore\n")) << log.constData();
    EXPECT_TRUE(log.contains("\nSlave: host is not running anymore\n"));
    EXPECT_FALSE(log.contains("slave_exception_handler"));
    EXPECT_TRUE(w.standardError().contains("Slave: host is not running anymore"));
  }
}

}  // namespace file_WorkerSessionTest
