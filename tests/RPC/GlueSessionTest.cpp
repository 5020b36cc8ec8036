// Selectors against the real worker process and against the glue probe (the
// worker with a test filter): the state machine's course, the Return bytes,
// the worker's own end, automation, protocol errors and the callbacks of the
// emulated host as they cross to the host simulator and back.

#include "RPC/WorkerSession.h"
#include "RPC/glueprobe/GlueProbeProtocol.h"
#include "host/FilterHost.h"
#include "host/HostImage.h"

#include <gtest/gtest.h>

#include <chrono>
#include <cstring>
#include <limits>
#include <thread>

namespace file_GlueSessionTest {

using namespace HalvaneTest;
using Orbel::HostSim::Bytes;
using Orbel::HostSim::ColorServicesFields;
using Orbel::HostSim::Command;
using Orbel::HostSim::CommandRun;
using Orbel::HostSim::FilterHost;
using Orbel::HostSim::FilterRecordFields;
using Orbel::HostSim::HostDocument;
using Orbel::HostSim::HostRect;
using Orbel::HostSim::HostSession;
using Orbel::HostSim::Request;

namespace {

QString probePath()
{
  return QStringLiteral(HALVANE_GLUE_PROBE_PATH);
}

HostDocument rgbDocument(std::int32_t width = 1000, std::int32_t height = 800)
{
  HostDocument d;
  d.width = width;
  d.height = height;
  d.foreground = {0x1200, 0x3400, 0x5600};
  d.background = {0xff00, 0x8000, 0x0100};
  return d;
}

// A worker (or the probe) run against a FilterHost.
struct FilterRun
{
  explicit FilterRun(const QString& program = workerPath(), HostDocument document = rgbDocument(),
               const std::vector<std::string>& environment = {})
      : w(program)
  {
    for (const std::string& e : environment)
      w.options.environment.push_back(e);
    HostSession& s = w.start();
    host = std::make_unique<FilterHost>(s, document);
  }

  bool go(std::int32_t entryPoint = 0)
  {
    w.session->sendInit(entryPoint);
    return w.session->run();
  }

  std::string errors() const
  {
    std::string all;
    for (const std::string& e : w.session->errors())
      all += e + "\n";
    return all;
  }

  // The probe's scenario for every filter selector.
  void scenario(GlueProbe::Scenario s, std::uint8_t parameter = 0)
  {
    host->adjustRecord = [s, parameter](Command, FilterRecordFields& f) {
      f.data = GlueProbe::dataWord(s, parameter);
    };
  }

  const CommandRun& run(std::size_t i) const { return host->runs().at(i); }

  WorkerSession w;
  std::unique_ptr<FilterHost> host;
};

// Hand-built expected records.
struct Expected
{
  explicit Expected(std::size_t size) : b(size, 0) { put<std::uint32_t>(0, std::uint32_t(size)); }
  template <class T>
  Expected& put(std::size_t offset, T v)
  {
    std::memcpy(b.data() + offset, &v, sizeof v);
    return *this;
  }
  Expected& rect(std::size_t offset, std::int32_t top, std::int32_t left, std::int32_t bottom, std::int32_t right)
  {
    return put(offset, top).put(offset + 4, left).put(offset + 8, bottom).put(offset + 12, right);
  }
  Expected& text(std::size_t offset, const char* s)
  {
    const std::size_t n = std::strlen(s);
    b[offset] = static_cast<unsigned char>(n);
    std::memcpy(b.data() + offset + 1, s, n);
    return *this;
  }
  Bytes b;
};

// The first byte where two records differ, for a readable failure.
std::string firstDifference(const Bytes& got, const Bytes& want)
{
  if (got.size() != want.size())
    return "size " + std::to_string(got.size()) + " != " + std::to_string(want.size());
  for (std::size_t i = 0; i < got.size(); ++i)
    if (got[i] != want[i])
      return "offset " + std::to_string(i) + ": " + std::to_string(got[i]) + " != " + std::to_string(want[i]);
  return "equal";
}

} // namespace

// --- the real worker ---

TEST(GlueSession, FiltersSelectorsRunInSequenceAndTheWorkerEndsAfterFinish)
{
  FilterRun r;
  // Start opens the filter's window on the host image.
  Orbel::HostSim::HostImage image(1000, 800, 3, 3);
  image.install(*r.w.session);
  r.host->queueSession();
  // Continue and Finish leave a preset result alone; the other selectors set it.
  r.host->adjustRecord = [](Command, FilterRecordFields& f) { f.result = 1; };
  ASSERT_TRUE(r.go()) << r.errors();
  EXPECT_EQ(r.w.exitStatus(), 0);
  EXPECT_EQ(r.w.session->disconnectPosts(), 1);

  const std::int16_t results[] = {0, 0, -128, 1, 1};
  ASSERT_EQ(r.host->runs().size(), 6u) << "five selectors and the Stop that answers Finish's Return";
  for (std::size_t i = 0; i < 5; ++i) {
    EXPECT_TRUE(r.run(i).answered) << i;
    EXPECT_EQ(r.run(i).ret.result, results[i]) << i;
  }
  EXPECT_EQ(r.run(5).command, Command::Stop);
  // Start ends without a window: nothing to apply and no tiles asked for.
  EXPECT_EQ(r.run(2).ret.inRect, HostRect{});
  EXPECT_EQ(r.run(2).ret.outRect, HostRect{});
  EXPECT_EQ(r.run(2).ret.maskRect, HostRect{});

  const QByteArray log = r.w.rpcLog();
  for (const char* line : {"Slave: Ev_Parameters\n", "Slave: Ev_Prepare\n", "Slave: Ev_Start\n",
                           "Slave: Ev_Continue\n", "Slave: Ev_Finish\n"})
    EXPECT_EQ(countOf(log, line), 1) << line;
  EXPECT_EQ(countOf(log, "Slave: Ev_Return\n"), 5);
  // Connected once, disconnected once: after Finish's Return, not before.
  EXPECT_EQ(countOf(log, "Slave: State_Active - 2\n"), 1);
  EXPECT_EQ(countOf(log, "Slave: ~State_Active - 1\n"), 1);
  EXPECT_GT(log.indexOf("Slave: ~State_Active - 1\n"), log.lastIndexOf("Slave: Ev_Return\n"));
  EXPECT_TRUE(log.contains("[S]: work_as_slave: machine terminated\n"));
  // Image data moves before Continue and after Start and Continue only.
  EXPECT_EQ(countOf(log, "... sync (load) data\n"), 1);
  EXPECT_EQ(countOf(log, "... sync (save) data\n"), 2);
  EXPECT_LT(log.indexOf("Slave: Ev_Continue\n"), log.indexOf("... sync (load) data\n"));
  EXPECT_TRUE(log.contains("glueProcessSelector(3), reply.result = -128 reply.data = 0\n"));
  EXPECT_FALSE(r.w.standardError().contains("RPC Error"));
}

namespace {

struct EndRow
{
  const char* name;
  friend void PrintTo(const EndRow& r, std::ostream* os) { *os << r.name; }
  std::vector<Command> commands;
  std::size_t returns;      // Returns the worker sends before it ends
  std::int32_t lastAnswer;  // the master's answer to the last Return (or the last command)
};

class GlueEndsByItself : public testing::TestWithParam<EndRow>
{
};

const EndRow kEndRows[] = {
    {"About", {Command::About}, 1, M2S_Stop},
    {"AboutAnsweredWithASelector", {Command::About, Command::Parameters}, 1, M2S_Parameters},
    {"FinishAlone", {Command::Finish}, 1, M2S_Stop},
    {"AlienCall", {Command::AlienCall}, 0, M2S_AlienCall},
    {"AlienCallAfterPrepare", {Command::Prepare, Command::AlienCall}, 1, M2S_AlienCall},
};

} // namespace

TEST_P(GlueEndsByItself, WithStatus0AfterOneDisconnect)
{
  const EndRow& row = GetParam();
  FilterRun r;
  for (Command c : row.commands)
    r.host->queue(c);
  ASSERT_TRUE(r.go()) << r.errors();
  EXPECT_EQ(r.w.exitStatus(), 0);
  EXPECT_EQ(r.w.session->disconnectPosts(), 1);

  std::size_t returns = 0;
  for (const auto& m : r.w.session->transcript())
    returns += m.fromWorker && m.code == S2M_Return;
  EXPECT_EQ(returns, row.returns);
  const auto& last = r.w.session->transcript().back();
  EXPECT_FALSE(last.fromWorker);
  EXPECT_EQ(last.code, row.lastAnswer);

  const QByteArray log = r.w.rpcLog();
  EXPECT_EQ(countOf(log, "Slave: ~State_Active - 1\n"), 1);
  EXPECT_TRUE(log.contains("[S]: work_as_slave: machine terminated\n[S]: [GlueMain] Finish\n")) << log.constData();
}

INSTANTIATE_TEST_SUITE_P(Cases, GlueEndsByItself, testing::ValuesIn(kEndRows),
                         [](const testing::TestParamInfo<EndRow>& i) { return std::string(i.param.name); });

TEST(GlueSession, AboutReturnCarriesDataWordAndResult)
{
  FilterRun r;
  r.host->queue(Command::Prepare); // leaves a data word the host keeps for About
  r.host->queue(Command::About);
  r.host->adjustRecord = [](Command, FilterRecordFields& f) { f.data = 0x0102030405060708ULL; };
  ASSERT_TRUE(r.go()) << r.errors();
  const Bytes want = Expected(24).put<std::uint64_t>(8, 0x0102030405060708ULL).put<std::int16_t>(16, 0).b;
  EXPECT_EQ(r.run(1).reply, want) << firstDifference(r.run(1).reply, want);
  EXPECT_EQ(r.w.exitStatus(), 0);
  // Headless, the About box is written where a user of the run can see it.
  EXPECT_TRUE(r.w.standardError().contains("About: Halvane ")) << r.w.standardError().constData();
}

TEST(GlueSession, AutomationIsAnsweredWithItsFieldsAndTheWorkerGoesOn)
{
  FilterRun r;
  r.host->automation.caller = "0123456789012345678901234567890123456789012345678901234567890123"; // all 64 bytes
  r.host->automation.selector = "play";
  r.host->automation.self = 0x1111;
  r.host->automation.globals = 0x2222;
  r.host->automation.playInfo = 3;
  r.host->automation.recordInfo = 4;
  r.host->automation.descriptor = 0xabcdef0123ULL;
  r.host->automation.haveParameters = true;
  r.host->queue(Command::Automation);
  r.host->queue(Command::Parameters);
  ASSERT_TRUE(r.go()) << r.errors();
  EXPECT_EQ(r.w.exitStatus(), 0);
  ASSERT_EQ(r.host->runs().size(), 3u);
  const Bytes want =
      Expected(48).put<std::uint64_t>(8, 0xabcdef0123ULL).put<std::int32_t>(16, 1).put<std::int32_t>(20, 4).b;
  EXPECT_EQ(r.run(0).reply, want) << firstDifference(r.run(0).reply, want);
  EXPECT_TRUE(r.run(1).answered) << "back in the idle state after automation";

  const QByteArray log = r.w.rpcLog();
  EXPECT_TRUE(log.contains("[S]: Slave: Ev_Start\n[S]: glueProcessAutmation\n"));
  EXPECT_TRUE(log.contains("glueProcessAutomation:\n\t self:    0x1111 (0x1111)\n\t gloabls: 0x2222 (0x2222)\n"));
}

TEST(GlueSession, AutomationWithoutParametersIsAnsweredWithZeros)
{
  FilterRun r;
  r.host->automation.playInfo = 3;
  r.host->automation.recordInfo = 4;
  r.host->automation.descriptor = 0xabcdef0123ULL;
  r.host->automation.haveParameters = false;
  r.host->queue(Command::Automation);
  ASSERT_TRUE(r.go()) << r.errors();
  EXPECT_EQ(r.run(0).reply, Expected(48).b);
  EXPECT_EQ(r.w.exitStatus(), 0);
}

namespace {

struct ProtocolErrorRow
{
  const char* name;
  friend void PrintTo(const ProtocolErrorRow& r, std::ostream* os) { *os << r.name; }
  std::int32_t code;
  Bytes payload;
  const char* errorLine;
};

class GlueProtocolError : public testing::TestWithParam<ProtocolErrorRow>
{
};

Bytes shortRecord(std::uint32_t size)
{
  Bytes b(size, 0);
  std::memcpy(b.data(), &size, 4);
  return b;
}

const ProtocolErrorRow kProtocolErrorRows[] = {
    {"VoidWhereACommandIsDue", M2S_Void, {}, "std::runtime_error: Unexpected message id = 11\n"},
    {"SuiteReplyWhereACommandIsDue", M2S_AcquireOrReleaseSuiteReply, {},
     "std::runtime_error: Unexpected message id = 23\n"},
    {"SelectorMessageOneByteShort", M2S_Parameters, shortRecord(599),
     "std::runtime_error: SimpleMsgBase::load failed -- invalid size\n"},
    {"AboutMessageOfSelectorSize", M2S_About, shortRecord(600),
     "std::runtime_error: SimpleMsgBase::load failed -- invalid size\n"},
};

} // namespace

TEST_P(GlueProtocolError, EndsTheWorkerWithStatus15)
{
  const ProtocolErrorRow& row = GetParam();
  FilterRun r;
  r.host->queue(Command::Parameters);
  r.host->queueRaw(row.code, row.payload);
  r.go();
  EXPECT_EQ(r.w.exitStatus(), 15);
  const QByteArray log = r.w.rpcLog();
  EXPECT_TRUE(log.contains(row.errorLine)) << log.constData();
  EXPECT_TRUE(log.contains("[S]: [HostEmu] slave_exception_handler\n"));
  EXPECT_TRUE(r.w.standardError().contains("RPC Error"));
}

INSTANTIATE_TEST_SUITE_P(Cases, GlueProtocolError, testing::ValuesIn(kProtocolErrorRows),
                         [](const testing::TestParamInfo<ProtocolErrorRow>& i) { return std::string(i.param.name); });

TEST(GlueSession, StandByEntryEndsTheProcessAtTheFirstSelector)
{
  FilterRun r;
  r.host->queue(Command::Parameters);
  r.go(1);
  EXPECT_EQ(r.w.exitStatus(), 1);
  const QByteArray log = r.w.rpcLog();
  EXPECT_TRUE(log.contains("[S]: selected EP # 1\n"));
  EXPECT_TRUE(log.contains("[S]: Error at this point: RPC/GlueEntryPoint2, 16\n")) << log.constData();
  EXPECT_FALSE(log.contains("... return from active_entrypoint"));
}

// --- Return bytes, through the probe ---

namespace {

// The values a host sends; the filter either leaves them (kEcho) or changes
// them (kChangeRecord).
void hostValues(FilterRecordFields& f)
{
  f.parameters = 0x4242;
  f.inRect = HostRect{1, 2, 3, 4};
  f.inLoPlane = 0;
  f.inHiPlane = 2;
  f.outRect = HostRect{5, 6, 7, 8};
  f.outLoPlane = 1;
  f.outHiPlane = 2;
  f.autoMask = true;
  f.maskRect = HostRect{9, 10, 11, 12};
  f.wantLayout = 2;
  f.dummyPlaneValue = 3;
  f.wantsAbsolute = true;
  f.inputPadding = -1;
  f.outputPadding = -2;
  f.maskPadding = -3;
  f.inputRate = 0x10000;
  f.maskRate = 0x8000;
  f.layerPlanes[15] = 5;
  f.layerPlanes[16] = 6;
  f.layerPlanes[17] = 7;
  f.layerPlanes[18] = 8;
  f.descriptorID = 21;
  f.playInfo = 22;
  f.recordInfo = 23;
  f.descriptor = 0xdeadbeef00ULL;
  f.result = 5;
}

struct ReturnRow
{
  const char* name;
  friend void PrintTo(const ReturnRow& r, std::ostream* os) { *os << r.name; }
  std::int32_t width;
  GlueProbe::Scenario scenario;
  std::function<void(FilterRecordFields&)> adjust;
  std::function<Bytes()> expected;
};

class GlueReturnBytes : public testing::TestWithParam<ReturnRow>
{
};

const ReturnRow kReturnRows[] = {
    {"UntouchedRecord", 1000, GlueProbe::kEcho, hostValues,
     [] {
       return Expected(392)
           .put<std::uint64_t>(8, GlueProbe::dataWord(GlueProbe::kEcho))
           .put<std::int16_t>(16, 5)
           .put<std::uint64_t>(24, 0x4242)
           .rect(32, 1, 2, 3, 4)
           .put<std::int16_t>(48, 0)
           .put<std::int16_t>(50, 2)
           .rect(52, 5, 6, 7, 8)
           .put<std::int16_t>(68, 1)
           .put<std::int16_t>(70, 2)
           .put<std::uint8_t>(72, 1)
           .rect(76, 9, 10, 11, 12)
           .put<std::int16_t>(92, 2)
           .put<std::int16_t>(94, 3)
           .put<std::uint8_t>(96, 1)
           .put<std::int16_t>(98, -1)
           .put<std::int16_t>(100, -2)
           .put<std::int16_t>(102, -3)
           .put<std::int32_t>(104, 0x10000)
           .put<std::int32_t>(108, 0x8000)
           .put<std::int16_t>(112, 5)
           .put<std::int16_t>(114, 6)
           .put<std::int16_t>(116, 7)
           .put<std::int16_t>(118, 8)
           .put<std::int16_t>(120, 21)
           .put<std::int16_t>(122, 22)
           .put<std::int16_t>(124, 23)
           .put<std::uint64_t>(128, 0xdeadbeef00ULL)
           .b;
     }},
    {"CoordinatesCutTo16BitsInANormalDocument", 1000, GlueProbe::kEcho,
     [](FilterRecordFields& f) {
       f.offerDescriptorParameters = false;
       f.inRect = HostRect{-40000, 70000, 32768, -32769};
     },
     [] {
       return Expected(392)
           .rect(32, 25536, 4464, -32768, 32767)
           .put<std::int16_t>(50, 2)
           .put<std::int16_t>(70, 2)
           .put<std::int32_t>(104, 0x10000)
           .put<std::int32_t>(108, 0x10000)
           .b;
     }},
    {"ChangedByTheFilter", 1000, GlueProbe::kChangeRecord, hostValues,
     [] {
       return Expected(392)
           .put<std::uint64_t>(8, GlueProbe::kChangedData)
           .put<std::int16_t>(16, GlueProbe::kChangedResult)
           .put<std::uint64_t>(24, GlueProbe::kChangedParameters)
           .rect(32, 10, 20, 74, 84)
           .put<std::int16_t>(50, 2)
           .rect(52, -5, -6, 100, 32767)
           .put<std::int16_t>(68, 1)
           .put<std::int16_t>(70, 1)
           .put<std::uint8_t>(72, 1)
           .rect(76, 0, 0, 64, 64)
           .put<std::int16_t>(92, 1)
           .put<std::int16_t>(94, -1)
           .put<std::uint8_t>(96, 1)
           .put<std::int16_t>(98, 3)
           .put<std::int16_t>(100, 4)
           .put<std::int16_t>(102, -2)
           .put<std::int32_t>(104, 0x8000)
           .put<std::int32_t>(108, 0x20000)
           .put<std::int16_t>(112, 1)
           .put<std::int16_t>(114, 2)
           .put<std::int16_t>(116, 3)
           .put<std::int16_t>(118, 4)
           .put<std::int16_t>(120, 11)
           .put<std::int16_t>(122, 12)
           .put<std::int16_t>(124, 13)
           .put<std::uint64_t>(128, 0xdeadbeef00ULL)
           .text(136, GlueProbe::kChangedErrorString)
           .b;
     }},
    {"ChangedInABigDocument", 40000, GlueProbe::kChangeRecord,
     [](FilterRecordFields& f) {
       hostValues(f);
       f.offerDescriptorParameters = false;
     },
     [] {
       return Expected(392)
           .put<std::uint64_t>(8, GlueProbe::kChangedData)
           .put<std::int16_t>(16, GlueProbe::kChangedResult)
           .put<std::uint64_t>(24, GlueProbe::kChangedParameters)
           .rect(32, 40000, 1, 40064, 65)
           .put<std::int16_t>(50, 2)
           .rect(52, -3, 35000, 70000, 35064)
           .put<std::int16_t>(68, 1)
           .put<std::int16_t>(70, 1)
           .put<std::uint8_t>(72, 1)
           .rect(76, 0, 0, 64, 64)
           .put<std::int16_t>(92, 1)
           .put<std::int16_t>(94, -1)
           .put<std::uint8_t>(96, 1)
           .put<std::int16_t>(98, 3)
           .put<std::int16_t>(100, 4)
           .put<std::int16_t>(102, -2)
           .put<std::int32_t>(104, 0x8000)
           .put<std::int32_t>(108, 0x20000)
           .put<std::int16_t>(112, 1)
           .put<std::int16_t>(114, 2)
           .put<std::int16_t>(116, 3)
           .put<std::int16_t>(118, 4)
           .text(136, GlueProbe::kChangedErrorString)
           .b;
     }},
};

} // namespace

TEST_P(GlueReturnBytes, EqualTheHandBuiltRecord)
{
  const ReturnRow& row = GetParam();
  FilterRun r(probePath(), rgbDocument(row.width, 500));
  r.host->queue(Command::Parameters);
  r.host->adjustRecord = [&row](Command, FilterRecordFields& f) {
    row.adjust(f);
    f.data = GlueProbe::dataWord(row.scenario);
  };
  ASSERT_TRUE(r.go()) << r.errors();
  const Bytes want = row.expected();
  EXPECT_EQ(r.run(0).reply, want) << firstDifference(r.run(0).reply, want);
  EXPECT_EQ(r.w.exitStatus(), 0);
}

INSTANTIATE_TEST_SUITE_P(Cases, GlueReturnBytes, testing::ValuesIn(kReturnRows),
                         [](const testing::TestParamInfo<ReturnRow>& i) { return std::string(i.param.name); });

TEST(GlueSession, AWideImageTravelsIn32BitCoordinates)
{
  for (std::int32_t width : {30000, 30001, 40000}) {
    FilterRun r(probePath(), rgbDocument(width, 20000));
    // Continue fetches the input the record asks for before the call.
    Orbel::HostSim::HostImage image(width, 20000, 3, 3);
    image.install(*r.w.session);
    r.scenario(GlueProbe::kReport);
    r.host->queue(Command::Start);
    r.host->queue(Command::Continue);
    r.host->adjustRecord = [](Command c, FilterRecordFields& f) {
      f.data = GlueProbe::dataWord(GlueProbe::kReport);
      if (c == Command::Start)
        f.inRect = HostRect{64, 29990, 128, f.imageWidth};
    };
    ASSERT_TRUE(r.go()) << r.errors();
    const std::string w = std::to_string(width);
    const std::string report = r.run(0).ret.errorString;
    if (width == 30000) {
      EXPECT_EQ(report, "big=0 size=20000,30000 filter=0,0,20000,30000 in=64,29990,128,30000 whole=20000,30000 "
                        "advance=1 colour=1");
    } else {
      EXPECT_EQ(report, "big=1 size=0,0 filter=0,0,0,0 in=0,0,0,0 whole=0,0 size32=20000," + w +
                            " filter32=0,0,20000," + w + " in32=64,29990,128," + w + " whole32=20000," + w +
                            " advance=1 colour=1");
    }
    // The filter left the rectangle alone: the host gets it back whole.
    EXPECT_EQ(r.run(0).ret.inRect, (HostRect{64, 29990, 128, width})) << width;
    EXPECT_EQ(r.run(1).ret.inRect, (HostRect{64, 29990, 128, width})) << "kept by the host for Continue";
    ASSERT_EQ(image.fetched().size(), 1u) << width;
    EXPECT_EQ(image.fetched()[0].rect.left, 29990) << width;
    EXPECT_EQ(image.fetched()[0].rect.top, 64) << width;
  }
}

// A Continue whose rectangle or planes the worker cannot hold or put on the
// wire: nothing is fetched, the Continue answers -50 and the worker goes on
// to the Stop.
struct UnservableRow
{
  const char* name;
  HostRect inRect;
  std::int16_t lo, hi;
  friend void PrintTo(const UnservableRow& r, std::ostream* os) { *os << r.name; }
};

class UnservableContinue : public testing::TestWithParam<UnservableRow>
{
};

TEST_P(UnservableContinue, AnswersParamErrWithoutAFetch)
{
  const UnservableRow& row = GetParam();
  // Wider than 30,000: the rectangles travel in 32 bits.
  FilterRun r(workerPath(), rgbDocument(40000, 64));
  Orbel::HostSim::HostImage image(40000, 64, 3, 3);
  image.install(*r.w.session);
  r.host->queue(Command::Continue);
  r.host->adjustRecord = [&row](Command, FilterRecordFields& f) {
    f.inRect = row.inRect;
    f.inLoPlane = row.lo;
    f.inHiPlane = row.hi;
  };
  ASSERT_TRUE(r.go()) << r.errors();
  ASSERT_TRUE(r.run(0).answered);
  EXPECT_EQ(r.run(0).ret.result, -50);
  EXPECT_TRUE(image.fetched().empty());
  for (const Orbel::HostSim::Message& m : r.w.session->transcript())
    EXPECT_NE(m.code, S2M_GetRectData);
  EXPECT_TRUE(r.w.rpcLog().contains("RectHolder::setRect() refused")) << r.w.rpcLog().constData();
  EXPECT_EQ(r.w.exitStatus(), 0);
}

constexpr std::int32_t kMin = std::numeric_limits<std::int32_t>::min();
constexpr std::int32_t kMax = std::numeric_limits<std::int32_t>::max();

// HostRect is top, left, bottom, right.
const UnservableRow kUnservableRows[] = {
    // Width and height wrap to -1 and -2 in int: a 2-byte buffer.
    {"SpansIntMinToIntMaxMinusOne", HostRect{kMin, kMin, kMax - 1, kMax}, 0, 2},
    {"WiderThanIntMax", HostRect{0, -64, 1, kMax}, 0, 2},
    // Plane 256 is 0 in the message's byte.
    {"PlaneAbove255", HostRect{0, 0, 64, 64}, 0, 256},
    {"NegativePlane", HostRect{0, 0, 64, 64}, -1, 0},
};

INSTANTIATE_TEST_SUITE_P(Rows, UnservableContinue, testing::ValuesIn(kUnservableRows),
                         [](const testing::TestParamInfo<UnservableRow>& i) { return std::string(i.param.name); });

// Streams of several blocks both ways through the shipped worker: Continue
// fetches the input and the output rectangle (master to worker) and sends
// the output back after the call (worker to master), each stream eight
// times the pad's payload. The output travels there and back unchanged, so
// the host's output must hold exactly what it served, sample for sample.
class StreamsThroughTheWorker : public testing::TestWithParam<bool>
{
};

TEST_P(StreamsThroughTheWorker, ArriveAndReturnByteForByte)
{
  const int width = 600, height = 300;
  constexpr std::uint32_t kPad = 64 * 1024;
  WorkerSession w;
  w.options.maxDataSize = kPad;
  w.options.brokenSystem = GetParam();
  HostSession& s = w.start();
  FilterHost host(s, rgbDocument(width, height));
  Orbel::HostSim::HostImage image(width, height, 3, 3);
  auto input = [](int x, int y, int p) { return std::uint32_t(x * 7 + y * 13 + p * 101) & 0xffu; };
  auto output = [](int x, int y, int p) { return std::uint32_t(x * 3 + y * 5 + p * 17 + 1) & 0xffu; };
  image.fill(input);
  image.separateOutput();
  image.output().fill(output);
  image.install(s);
  host.queue(Command::Continue);
  host.adjustRecord = [](Command, FilterRecordFields& f) {
    f.inRect = f.outRect = HostRect{0, 0, height, width};
    f.inLoPlane = f.outLoPlane = 0;
    f.inHiPlane = f.outHiPlane = 2;
  };
  s.sendInit(0);
  ASSERT_TRUE(s.run());
  ASSERT_TRUE(host.runs().at(0).answered);
  EXPECT_EQ(host.runs()[0].ret.result, 0);
  const std::uint64_t bytes = std::uint64_t(width) * height * 3;
  ASSERT_GT(bytes, 8u * kPad);
  ASSERT_EQ(image.fetched().size(), 2u);
  EXPECT_EQ(image.fetched()[0].bytes, bytes);
  EXPECT_EQ(image.fetched()[1].bytes, bytes);
  ASSERT_EQ(image.written().size(), 1u);
  EXPECT_EQ(image.written()[0].bytes, bytes);
  int wrong = 0;
  for (int p = 0; p < 3; ++p)
    for (int y = 0; y < height; ++y)
      for (int x = 0; x < width; ++x)
        wrong += image.output().sample(x, y, p) != output(x, y, p);
  EXPECT_EQ(wrong, 0);
  // Blocks 0 to 8 in each of the three streams; the receiver asks for every
  // block but the last, and the host's go-ahead for the output is one more.
  int clearToSend = 0;
  for (const Orbel::HostSim::Message& m : s.transcript())
    clearToSend += m.code == S2M_ClearToSend || m.code == M2S_ClearToSend;
  EXPECT_EQ(clearToSend, 3 * 8 + 1);
  EXPECT_EQ(w.exitStatus(), 0);
}

INSTANTIATE_TEST_SUITE_P(Modes, StreamsThroughTheWorker, testing::Values(false, true),
                         [](const testing::TestParamInfo<bool>& i) {
                           return std::string(i.param ? "SpinFlags" : "Semaphores");
                         });

// --- callbacks ---

TEST(GlueCallbacks, AbortTestsProgressAndAdvanceStateReachTheHost)
{
  FilterRun r(probePath());
  r.scenario(GlueProbe::kCallbacks);
  r.host->queue(Command::Start);
  r.host->testAbort = [](int n) { return n == 1; };
  ASSERT_TRUE(r.go()) << r.errors();
  EXPECT_EQ(r.run(0).ret.errorString, "abort=0,1 advance=0");
  EXPECT_EQ(r.host->testAborts(), 2);
  using P = std::pair<std::int32_t, std::int32_t>;
  EXPECT_EQ(r.host->progress(), (std::vector<P>{P{3, 7}, P{7, 7}}));

  std::vector<std::int32_t> codes;
  for (const auto& m : r.w.session->transcript())
    codes.push_back(m.code);
  const std::vector<std::int32_t> want = {M2S_Init,    S2M_Inited,  M2S_Start,  S2M_TestAbort, M2S_Boolean,
                                          S2M_TestAbort, M2S_Boolean, S2M_Progress, M2S_Void,  S2M_Progress,
                                          M2S_Void,    S2M_Return,  M2S_Stop};
  EXPECT_EQ(codes, want);
  EXPECT_EQ(r.w.exitStatus(), 0);
}

TEST(GlueCallbacks, ColourServicesTravelBothWays)
{
  FilterRun r(probePath());
  r.scenario(GlueProbe::kColours);
  r.host->queue(Command::Start);
  // The host's answers, distinct per selector.
  r.host->colorServices = [](const ColorServicesFields& q) {
    ColorServicesFields a = q;
    switch (q.selector) {
    case 0:
      a.components = {9, 8, 7, 6};
      break;
    case 1:
      a.result = -1;
      a.resultSpace = 2;
      a.gamutInfoValid = true;
      a.components = {100, -200, 300, -400};
      break;
    case 2:
      a.inGamut = true;
      a.components = {5, 6, 0, 0};
      break;
    default:
      a.resultSpace = 3;
      a.components = {255, 128, 0, 0};
      break;
    }
    return a;
  };
  ASSERT_TRUE(r.go()) << r.errors();
  EXPECT_EQ(r.run(0).ret.errorString,
            "0 0:9,8,7,6;-1 2:100,-200,300,-400 g;0 0:5,6,0,0i;0 3:255,128,0,0;-50 0:0,0,0,0;-50;");

  // Selector 4 and a null record are refused before anything is sent.
  const std::vector<ColorServicesFields>& q = r.host->colorRequests();
  ASSERT_EQ(q.size(), 4u);
  EXPECT_EQ(q[0].selector, 0);
  EXPECT_EQ(q[0].prompt, "Pick a glow colour");
  EXPECT_EQ(q[0].components, (std::array<std::int16_t, 4>{1, 2, 3, 4}));
  EXPECT_EQ(q[1].selector, 1);
  EXPECT_EQ(q[1].sourceSpace, 0);
  EXPECT_EQ(q[1].resultSpace, 4);
  EXPECT_EQ(q[1].components, (std::array<std::int16_t, 4>{10, 20, 30, 0}));
  EXPECT_EQ(q[2].selector, 2);
  EXPECT_EQ(q[2].pointH, 6);
  EXPECT_EQ(q[2].pointV, 5);
  EXPECT_EQ(q[3].selector, 3);
  EXPECT_EQ(q[3].specialColorID, 1);
  EXPECT_EQ(r.w.exitStatus(), 0);
}

namespace {

struct WaitRow
{
  const char* name;
  friend void PrintTo(const WaitRow& r, std::ostream* os) { *os << r.name; }
  std::int16_t selector;
  int exitStatus;
  const char* logLine;
};

class GlueColourWait : public testing::TestWithParam<WaitRow>
{
};

const WaitRow kWaitRows[] = {
    {"ChoosingAColourWaitsForTheUser", 0, 0, "[S]: ... ignoring timeout ...\n"},
    {"ConvertingTimesOut", 1, 15, "std::runtime_error: RpcSlaveBroker: Timeout\n"},
};

} // namespace

TEST_P(GlueColourWait, BeyondTheReplyLimit)
{
  const WaitRow& row = GetParam();
  FilterRun r(probePath(), rgbDocument(), {"HALVANE_TEST_REPLY_LIMIT_MS=300"});
  r.scenario(GlueProbe::kColourOne, std::uint8_t(row.selector));
  r.host->queue(Command::Start);
  FilterHost& host = *r.host;
  r.host->colorServices = [&host](const ColorServicesFields& q) {
    std::this_thread::sleep_for(std::chrono::milliseconds(900));
    return host.defaultColorServices(q);
  };
  r.go();
  EXPECT_EQ(r.w.exitStatus(), row.exitStatus);
  const QByteArray log = r.w.rpcLog();
  EXPECT_TRUE(log.contains(row.logLine)) << log.constData();
  if (row.exitStatus == 0) {
    EXPECT_EQ(r.run(0).ret.result, 0);
  }
}

INSTANTIATE_TEST_SUITE_P(Cases, GlueColourWait, testing::ValuesIn(kWaitRows),
                         [](const testing::TestParamInfo<WaitRow>& i) { return std::string(i.param.name); });

namespace {

struct BrokenCallRow
{
  const char* name;
  friend void PrintTo(const BrokenCallRow& r, std::ostream* os) { *os << r.name; }
  GlueProbe::Scenario scenario;
  std::uint8_t parameter;
  std::int32_t request;    // the request the host answers wrongly (0: none)
  std::int32_t wrongReply;
  const char* assertion;
};

class GlueBrokenCall : public testing::TestWithParam<BrokenCallRow>
{
};

const BrokenCallRow kBrokenCallRows[] = {
    {"AbortTestAnsweredWithVoid", GlueProbe::kCallbacks, 0, S2M_TestAbort, M2S_Void,
     "glueTestAbort: message_code() == M2S_Boolean\n"},
    {"ProgressAnsweredWithBoolean", GlueProbe::kCallbacks, 0, S2M_Progress, M2S_Boolean,
     "glueProgress: message_code() == M2S_Void\n"},
    {"ColourServicesAnsweredWithVoid", GlueProbe::kColourOne, 1, S2M_ColorServices, M2S_Void,
     "glueColorServices: message_code() == M2S_ColorServicesReply\n"},
    {"ColourInfoTooSmall", GlueProbe::kColourSmallInfo, 0, 0, 0,
     "glueColorServices: info->infoSize >= (int)sizeof( ColorServicesInfo )\n"},
};

} // namespace

// A broken invariant of the exchange ends the process at once.
TEST_P(GlueBrokenCall, EndsTheWorkerWithAnAssertion)
{
  const BrokenCallRow& row = GetParam();
  FilterRun r(probePath());
  r.scenario(row.scenario, row.parameter);
  r.host->queue(Command::Start);
  if (row.request) {
    const std::int32_t wrong = row.wrongReply;
    r.w.session->setHandler(row.request, [wrong](HostSession& s, const Request&) { s.replyRaw(wrong); });
  }
  r.go();
  EXPECT_EQ(r.w.exitStatus(), 1);
  const QByteArray log = r.w.rpcLog();
  EXPECT_TRUE(log.contains(QByteArray("[S]: ASSERTION FAILED: RPC/GlueAPI:"))) << log.constData();
  EXPECT_TRUE(log.contains(row.assertion)) << log.constData();
  EXPECT_FALSE(log.contains("S2M_Return")) << "no Return after a broken exchange";
}

INSTANTIATE_TEST_SUITE_P(Cases, GlueBrokenCall, testing::ValuesIn(kBrokenCallRows),
                         [](const testing::TestParamInfo<BrokenCallRow>& i) { return std::string(i.param.name); });

TEST(GlueCallbacks, AnUnimplementedProcedureEndsTheSelectorWithStatus15)
{
  FilterRun r(probePath());
  r.scenario(GlueProbe::kProcessEvent);
  r.host->queue(Command::Start);
  r.go();
  EXPECT_EQ(r.w.exitStatus(), 15);
  const QByteArray log = r.w.rpcLog();
  EXPECT_TRUE(log.contains("\nNot implemented: glueProcessEvent\n")) << log.constData();
  EXPECT_TRUE(log.contains("std::exception Orbel::RPC::not_implemented: glueProcessEvent\n"));
}

TEST(GlueEntryPoint, IsExportedUnmangledFromTheWorker)
{
  const ProcessResult r = runProcess(QStringLiteral("nm"), {"-D", "--defined-only", workerPath()});
  if (r.exitCode == -1000 && r.standardOutput.isEmpty())
    GTEST_SKIP() << "nm is not available";
  ASSERT_EQ(r.exitCode, 0) << r.standardError.constData();
  EXPECT_TRUE(r.standardOutput.contains(" T slave_ENTRYPOINT\n")) << "the host finds the filter by this name";
}

}  // namespace file_GlueSessionTest
