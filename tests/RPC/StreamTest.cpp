// Data streams in both directions between the host simulator and a slave
// process built from the worker's transport (the stream probe).

#include "RPC/WorkerSession.h"
#include "RPC/probe/ProbeProtocol.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <atomic>
#include <chrono>
#include <cstdio>
#include <cstring>
#include <functional>
#include <thread>

namespace file_StreamTest {

using namespace HalvaneTest;
using Orbel::HostSim::HostSession;
using Orbel::HostSim::MasterPad;
using Orbel::HostSim::Message;
using Orbel::HostSim::Request;

namespace {

constexpr std::uint32_t kMiB = 1024 * 1024;

QString probePath()
{
  return QStringLiteral(HALVANE_RPC_PROBE_PATH);
}

std::vector<unsigned char> pattern(std::uint32_t n, std::uint64_t offset = 0)
{
  std::vector<unsigned char> v(n);
  for (std::uint32_t i = 0; i < n; ++i)
    v[i] = RpcProbe::patternByte(i + offset);
  return v;
}

std::uint32_t read32(const unsigned char* p, std::size_t offset)
{
  std::uint32_t v;
  std::memcpy(&v, p + offset, 4);
  return v;
}

// The master's half of the probe's exchanges. `sendFirst` replaces the
// correct answer to a receive request, to feed the probe broken blocks.
struct ProbeMaster
{
  std::vector<unsigned char> sent;     // what the master streamed
  std::vector<unsigned char> received; // what it took in
  std::uint32_t pendingReceive = 0;
  std::uint64_t reportedHash = 0;
  std::function<void(HostSession&, std::uint32_t count)> sendFirst;
  std::function<void(HostSession&)> answerFirstBlock; // instead of M2S_ClearToSend / the last-block reply

  void install(HostSession& s)
  {
    s.queueCommand(M2S_Void); // the answer to S2M_Inited: go on
    s.setHandler(RpcProbe::kStreamRequest, [this](HostSession& session, const Request& r) {
      if (r.size != RpcProbe::kRecordSize || read32(r.payload, 0) != RpcProbe::kRecordSize)
        return session.fail("bad probe request");
      const auto op = std::int32_t(read32(r.payload, RpcProbe::kOffOp));
      const std::uint32_t count = read32(r.payload, RpcProbe::kOffCount);
      if (op == RpcProbe::kOpReceive) {
        if (sendFirst)
          return sendFirst(session, count);
        sent = pattern(count, 7);
        session.sendStream(sent.data(), count);
      } else {
        pendingReceive = count;
        session.reply(M2S_Void);
      }
    });
    s.setHandler(S2M_DataStream, [this](HostSession& session, const Request& r) {
      if (answerFirstBlock)
        return answerFirstBlock(session);
      if (session.receiveStream(r, received, pendingReceive))
        session.reply(M2S_Void);
    });
    s.setHandler(RpcProbe::kStreamResult, [this](HostSession& session, const Request& r) {
      std::memcpy(&reportedHash, r.payload + RpcProbe::kOffHash, 8);
      session.reply(M2S_Void);
    });
    s.setHandler(RpcProbe::kDone, [](HostSession& session, const Request&) { session.reply(M2S_Stop); });
  }
};

struct Block
{
  bool fromWorker;
  std::uint32_t number;
  std::uint32_t size;
  bool operator==(const Block& o) const
  {
    return fromWorker == o.fromWorker && number == o.number && size == o.size;
  }
};

std::ostream& operator<<(std::ostream& os, const Block& b)
{
  return os << (b.fromWorker ? "<-#" : "->#") << b.number << ":" << b.size;
}

std::vector<Block> blocksOf(const HostSession& s)
{
  std::vector<Block> v;
  for (const Message& m : s.transcript())
    if (m.code == M2S_DataStream || m.code == S2M_DataStream)
      v.push_back({m.fromWorker, m.blockNumber, m.size});
  return v;
}

int countCode(const HostSession& s, std::int32_t code)
{
  int n = 0;
  for (const Message& m : s.transcript())
    n += m.code == code;
  return n;
}

struct StreamRow
{
  const char* name;
  friend void PrintTo(const StreamRow& r, std::ostream* os) { *os << r.name; }
  const char* op; // "recv": master to probe, "send": probe to master
  std::uint32_t count;
  std::uint32_t padSize;
  std::vector<std::uint32_t> blockSizes;
};

class Stream : public testing::TestWithParam<StreamRow>
{
};

std::string streamName(const testing::TestParamInfo<StreamRow>& info)
{
  return info.param.name;
}

const StreamRow kStreamRows[] = {
    {"ToSlave4MiBPlus1", "recv", 4 * kMiB + 1, 4 * kMiB, {4 * kMiB, 1}},
    {"ToSlaveExactly4MiB", "recv", 4 * kMiB, 4 * kMiB, {4 * kMiB}},
    {"ToSlaveOneByte", "recv", 1, 4 * kMiB, {1}},
    {"ToSlaveThreeBlocks", "recv", 3 * kMiB, kMiB, {kMiB, kMiB, kMiB}},
    {"FromSlave4MiBPlus1", "send", 4 * kMiB + 1, 4 * kMiB, {4 * kMiB, 1}},
    {"FromSlaveExactly4MiB", "send", 4 * kMiB, 4 * kMiB, {4 * kMiB}},
    {"FromSlaveOneByte", "send", 1, 4 * kMiB, {1}},
    // A master with a smaller pad gets blocks that fit it.
    {"FromSlaveIntoASmallerPad", "send", 2 * kMiB + kMiB / 2, kMiB, {kMiB, kMiB, kMiB / 2}},
    {"FromSlaveIntoATinyPad", "send", 1000, 300, {300, 300, 300, 100}},
};

} // namespace

TEST_P(Stream, MovesInNumberedBlocksThatFitThePad)
{
  const StreamRow& row = GetParam();
  WorkerSession w(probePath());
  w.options.maxDataSize = row.padSize;
  w.options.extraArguments = {std::string(row.op) + ":" + std::to_string(row.count)};
  HostSession& s = w.start();
  ProbeMaster master;
  master.install(s);
  s.sendInit(0);
  ASSERT_TRUE(s.run()) << s.errors().front();
  EXPECT_EQ(w.exitStatus(), 0) << w.rpcLog().constData();
  EXPECT_EQ(s.disconnectPosts(), 1);

  const bool toSlave = std::string(row.op) == "recv";
  std::vector<Block> expected;
  for (std::uint32_t i = 0; i < row.blockSizes.size(); ++i)
    expected.push_back({!toSlave, i, row.blockSizes[i]});
  EXPECT_EQ(blocksOf(s), expected);
  // Every block but the last is acknowledged by the receiver.
  const int acks = int(row.blockSizes.size()) - 1;
  EXPECT_EQ(countCode(s, S2M_ClearToSend), toSlave ? acks : 0);
  EXPECT_EQ(countCode(s, M2S_ClearToSend), toSlave ? 0 : acks);

  if (toSlave) {
    EXPECT_EQ(master.reportedHash, RpcProbe::hashBytes(master.sent.data(), master.sent.size()));
  } else {
    EXPECT_TRUE(master.received == pattern(row.count)) << "the bytes arrived in order";
  }
}

INSTANTIATE_TEST_SUITE_P(Sizes, Stream, testing::ValuesIn(kStreamRows), streamName);

// --- broken blocks end the slave at once with the assertion line ---

namespace {

struct BrokenBlockRow
{
  const char* name;
  friend void PrintTo(const BrokenBlockRow& r, std::ostream* os) { *os << r.name; }
  std::uint32_t count;   // announced by the probe
  std::uint32_t padSize;
  std::function<void(HostSession&, std::uint32_t count)> send;
  const char* assertion;
};

class BrokenBlock : public testing::TestWithParam<BrokenBlockRow>
{
};

std::string brokenName(const testing::TestParamInfo<BrokenBlockRow>& info)
{
  return info.param.name;
}

auto block(std::uint32_t number, std::uint32_t size, std::int32_t code = M2S_DataStream)
{
  return [=](HostSession& s, std::uint32_t) {
    const std::vector<unsigned char> data = pattern(size);
    s.writeBlock(number, data.data(), size, code);
    s.postSlave();
    s.holdReply();
  };
}

const BrokenBlockRow kBrokenRows[] = {
    {"FirstBlockNumbered1", 1000, 4 * kMiB, block(1, 1000), "258, receive_data_block: bnum == block_number"},
    {"EmptyBlock", 1000, 4 * kMiB, block(0, 0), "255, receive_data_block: block_size > 0"},
    {"BlockLargerThanTheStream", 1000, 4 * kMiB, block(0, 1001), "259, receive_data_block: block_size <= size"},
    {"BlockLargerThanThePad", 2 * kMiB, kMiB, block(0, kMiB + 1),
     "257, receive_data_block: block_size <= pad()->get_max_data_size()"},
    {"BlockLargerThan4MiB", 8 * kMiB, 4 * kMiB, block(0, 4 * kMiB + 1),
     "256, receive_data_block: block_size <= RpcMsgPad::MaxDataSize"},
    {"NoStreamAtAll", 1000, 4 * kMiB, block(0, 1000, M2S_Void),
     "254, receive_data_block: message_code() == M2S_DataStream"},
    {"SecondBlockRepeatsNumber0", 2 * kMiB, kMiB,
     [](HostSession& s, std::uint32_t) {
       const std::vector<unsigned char> data = pattern(kMiB);
       s.writeBlock(0, data.data(), kMiB);
       s.postSlave();
       s.setHandler(S2M_ClearToSend, [data](HostSession& session, const Request&) {
         session.writeBlock(0, data.data(), kMiB);
         session.postSlave();
         session.holdReply();
       });
     },
     "258, receive_data_block: bnum == block_number"},
};

} // namespace

TEST_P(BrokenBlock, EndsTheSlaveWithTheAssertionLine)
{
  const BrokenBlockRow& row = GetParam();
  WorkerSession w(probePath());
  w.options.maxDataSize = row.padSize;
  w.options.extraArguments = {"recv:" + std::to_string(row.count)};
  HostSession& s = w.start();
  ProbeMaster master;
  master.sendFirst = row.send;
  master.install(s);
  s.sendInit(0);
  s.run();

  EXPECT_EQ(w.exitStatus(), 1);
  EXPECT_EQ(s.disconnectPosts(), 0) << "the process ends at once";
  const QByteArray log = w.rpcLog();
  EXPECT_TRUE(log.contains(QByteArray("[S]: ASSERTION FAILED: RPC/RpcSlaveBroker:") + row.assertion + "\n"))
      << log.constData();
  EXPECT_FALSE(log.contains("slave_exception_handler"));
}

INSTANTIATE_TEST_SUITE_P(Cases, BrokenBlock, testing::ValuesIn(kBrokenRows), brokenName);

// A slave sending a stream needs M2S_ClearToSend after every block but the
// last; any other answer ends it.
TEST(BrokenBlock, SendingSlaveWantsClearToSend)
{
  WorkerSession w(probePath());
  w.options.maxDataSize = kMiB;
  w.options.extraArguments = {"send:" + std::to_string(2 * kMiB)};
  HostSession& s = w.start();
  ProbeMaster master;
  master.answerFirstBlock = [](HostSession& session) { session.replyRaw(M2S_Void); };
  master.install(s);
  s.sendInit(0);
  s.run();

  EXPECT_EQ(w.exitStatus(), 1);
  EXPECT_TRUE(w.rpcLog().contains(
      "[S]: ASSERTION FAILED: RPC/RpcSlaveBroker:309, send_data_block: first_pass || message_code() == M2S_ClearToSend\n"))
      << w.rpcLog().constData();
}

// --- a master that changes a block's size while the slave takes it ---

namespace {

using SteadyClock = std::chrono::steady_clock;

constexpr std::uint32_t kRaceBlock = 4000; // no other message of the exchange carries this many bytes
constexpr std::uint32_t kRaceBlocks = 256;
// The pad's largest block: it passes every check but the one against the
// bytes still due, and a copy of that many bytes stays inside the pad.
constexpr std::uint32_t kOversized = 4 * kMiB;

// Turns the pad's data size from the block's size to kOversized and back,
// holding each for its time, for as long as it lives. Only a field that
// holds the block's size is touched, so the slave's own requests keep theirs.
class SizeFlipper
{
public:
  SizeFlipper(MasterPad pad, std::chrono::nanoseconds valid, std::chrono::nanoseconds oversized)
      : m_thread([this, pad, valid, oversized] { run(pad, valid, oversized); })
  {
  }
  ~SizeFlipper()
  {
    m_stop = true;
    m_thread.join();
  }
  SizeFlipper(const SizeFlipper&) = delete;
  SizeFlipper& operator=(const SizeFlipper&) = delete;

private:
  // False once stopped.
  bool hold(std::chrono::nanoseconds time) const
  {
    const SteadyClock::time_point end = SteadyClock::now() + time;
    while (SteadyClock::now() < end)
      if (m_stop.load(std::memory_order_relaxed))
        return false;
    return !m_stop.load(std::memory_order_relaxed);
  }

  void run(MasterPad pad, std::chrono::nanoseconds valid, std::chrono::nanoseconds oversized)
  {
    while (hold(valid)) {
      if (!pad.replaceDataSize(kRaceBlock, kOversized))
        continue;
      hold(oversized);
      pad.replaceDataSize(kOversized, kRaceBlock);
    }
  }

  std::atomic<bool> m_stop{false};
  std::thread m_thread;
};

struct RaceRow
{
  const char* name;
  friend void PrintTo(const RaceRow& r, std::ostream* os) { *os << r.name; }
  bool rpcLog; // its debug line lies between the slave's check and its copy
  std::chrono::nanoseconds valid;     // how long the field holds the block's size
  std::chrono::nanoseconds oversized; // and then kOversized
};

class SizeChangedUnderTheSlave : public testing::TestWithParam<RaceRow>
{
};

std::string raceName(const testing::TestParamInfo<RaceRow>& info)
{
  return info.param.name;
}

// The debug line keeps the slave for microseconds between its check and a
// second reading of the field, many changes long: the two readings are as
// good as independent, and about every other run meets the oversized value
// in the second one first. Without the line the stretch is a few loads and
// comparisons; a second reading is met only now and then.
const RaceRow kRaceRows[] = {
    {"WithTheDebugLog", true, std::chrono::nanoseconds(900), std::chrono::nanoseconds(100)},
    {"WithoutTheDebugLog", false, std::chrono::nanoseconds(300), std::chrono::nanoseconds(0)},
};

} // namespace

// The slave must copy a block by the size it checked. Each run therefore
// either takes the whole stream intact or sees the oversized value in its
// check and refuses the block: the assertion line, and the process ends at
// once without a word to the master (no S2M_ClearToSend, no goodbye), so the
// master learns of it only from the process's end. A copy by a second
// reading of the field runs past the destination, which in the probe ends
// where an inaccessible region begins.
TEST_P(SizeChangedUnderTheSlave, CopiesOnlyWhatItChecked)
{
  const RaceRow& row = GetParam();
  constexpr int kRuns = 16;
  const SteadyClock::time_point deadline = SteadyClock::now() + std::chrono::seconds(40);
  const QByteArray refusal = "[S]: ASSERTION FAILED: RPC/RpcSlaveBroker:259, receive_data_block: block_size <= size\n";
  int whole = 0;
  int refused = 0;
  for (int run = 0; run < kRuns && SteadyClock::now() < deadline; ++run) {
    WorkerSession w(probePath());
    w.options.waitLimitMs = 10000;
    if (!row.rpcLog)
      std::replace(w.options.environment.begin(), w.options.environment.end(), std::string("ORBEL_RPC_LOG=1"),
                   std::string("ORBEL_RPC_LOG=0"));
    w.options.extraArguments = {"recv:" + std::to_string(kRaceBlock * kRaceBlocks)};
    HostSession& s = w.start();
    ProbeMaster master;
    master.sendFirst = [&master](HostSession& session, std::uint32_t count) {
      master.sent = pattern(count, 7);
      for (std::uint32_t block = 0, done = 0;; ++block) {
        const std::uint32_t n = std::min(count - done, kRaceBlock);
        session.writeBlock(block, master.sent.data() + done, n);
        session.postSlave();
        done += n;
        if (done == count)
          return; // the probe's next request reports what arrived
        Request r;
        if (!session.nextRequest(r))
          return; // the slave refused the block and is gone
        if (r.code != S2M_ClearToSend || r.size != 0)
          return session.fail("block #" + std::to_string(block) + " answered by " + std::to_string(r.code));
      }
    };
    master.install(s);
    {
      const SizeFlipper flipper(s.pad(), row.valid, row.oversized);
      s.sendInit(0);
      s.run();
    }

    const QByteArray log = w.rpcLog();
    const std::string context = "run " + std::to_string(run) + ": the probe " + s.exitText() + "\n" +
                                w.standardError().constData() + log.right(2000).constData();
    if (w.exitStatus() == 0) {
      ++whole;
      ASSERT_TRUE(s.errors().empty()) << s.errors().front() << "\n" << context;
      ASSERT_EQ(master.reportedHash, RpcProbe::hashBytes(master.sent.data(), master.sent.size())) << context;
    } else {
      ++refused;
      ASSERT_EQ(w.exitStatus(), 1) << context;
      ASSERT_EQ(countOf(log, refusal), 1) << context;
      ASSERT_FALSE(w.standardError().contains("Sanitizer")) << context;
    }
  }
  EXPECT_GT(refused, 0) << "the field never changed while the slave looked at it";
  std::printf("%d of %d runs took the whole stream, %d refused a block\n", whole, whole + refused, refused);
}

INSTANTIATE_TEST_SUITE_P(Race, SizeChangedUnderTheSlave, testing::ValuesIn(kRaceRows), raceName);

}  // namespace file_StreamTest
