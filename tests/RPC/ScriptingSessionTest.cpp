// Scripting against the real worker: the scripting probe (the worker with a
// test filter) writes its parameters in one Start, the host simulator keeps
// them and hands their handle back with the next Start, where the probe
// reads them; and the action suites acquired through the basic suite.

#include "RPC/WorkerSession.h"
#include "RPC/scriptingprobe/ScriptingProbeProtocol.h"
#include "host/FilterHost.h"
#include "host/HostDescriptors.h"
#include "host/HostHandles.h"

#include <gtest/gtest.h>

#include <vector>

namespace file_ScriptingSessionTest {

using namespace HalvaneTest;
using namespace Orbel::HostSim;

namespace {

QString probePath()
{
  return QStringLiteral(HALVANE_SCRIPTING_PROBE_PATH);
}

constexpr std::uint32_t code(const char (&c)[5])
{
  return std::uint32_t(std::uint8_t(c[0])) << 24 | std::uint32_t(std::uint8_t(c[1])) << 16 |
         std::uint32_t(std::uint8_t(c[2])) << 8 | std::uint32_t(std::uint8_t(c[3]));
}

// A host that runs the probe once per scenario, each in its own Start, and
// keeps what the filter returns between them.
struct ScriptingRun
{
  ScriptingRun() : w(probePath())
  {
    HostSession& s = w.start();
    host = std::make_unique<FilterHost>(s, HostDocument());
    handles.install(s);
    scripting.install(s);
    handles.releaseOtherString = [this](std::uint64_t z) { return scripting.releaseZString(z); };
  }

  bool run(std::vector<ScriptingProbe::Scenario> scenarios)
  {
    for (std::size_t i = 0; i < scenarios.size(); ++i)
      host->queue(Command::Start);
    host->adjustRecord = [this, scenarios](Command, FilterRecordFields& f) {
      f.data = ScriptingProbe::dataWord(scenarios.at(m_next++));
      f.offerHandleProcs = f.offerSPBasic = true;
      if (firstDescriptor && m_next == 1)
        f.descriptor = firstDescriptor;
    };
    w.session->sendInit(0);
    return w.session->run();
  }

  std::string errors() const
  {
    std::string all;
    for (const std::string& e : w.session->errors())
      all += e + "\n";
    return all;
  }

  const ReturnFields& ret(std::size_t i) const { return host->runs().at(i).ret; }

  WorkerSession w;
  std::unique_ptr<FilterHost> host;
  HostHandles handles;
  ScriptingHost scripting;
  std::uint64_t firstDescriptor = 0;

private:
  std::size_t m_next = 0;
};

Descriptor probeParameters()
{
  using namespace ScriptingProbe;
  Descriptor d;
  d.put(code("abcd"), DescriptorValue::makeInteger(kInteger));
  d.put(code("flt "), DescriptorValue::makeFloat(kFloat));
  d.put(code("bool"), DescriptorValue::makeBoolean(true));
  d.put(code("mode"), DescriptorValue::makeEnumerated(code("BlnM"), kEnumValue));
  d.put(code("strg"), DescriptorValue::makeText(kString));
  d.put(code("text"), DescriptorValue::makeText(kText));
  d.put(kHexKey, DescriptorValue::makeInteger(kHexKeyValue));
  return d;
}

} // namespace

TEST(ScriptingSession, ParametersWrittenInOneRunAreReadInTheNext)
{
  ScriptingRun r;
  ASSERT_TRUE(r.run({ScriptingProbe::kWriteAll, ScriptingProbe::kEcho, ScriptingProbe::kEcho})) << r.errors();
  EXPECT_EQ(r.w.exitStatus(), 0) << r.w.rpcLog().constData();

  EXPECT_EQ(r.scripting.parameterWrites(), 3);
  EXPECT_EQ(r.scripting.parameterReads(), 2);
  ASSERT_TRUE(r.scripting.parameters());
  EXPECT_TRUE(*r.scripting.parameters() == probeParameters()) << r.scripting.lastWrittenText();
  EXPECT_EQ(r.ret(1).errorString, "echoed 7");
  EXPECT_EQ(r.ret(2).errorString, "echoed 7");

  // Each Return names the list just written; the host hands it back with
  // the next Start, and the filter saw only the worker's tokens.
  EXPECT_NE(r.ret(0).descriptor, 0u);
  EXPECT_NE(r.ret(0).descriptor, r.ret(1).descriptor);
  EXPECT_EQ(r.ret(2).descriptor, r.scripting.parametersHandle());
  EXPECT_EQ(r.host->runs().at(1).ret.result, 0);
  // The probe filled its text handle (one lock), the write descriptor read
  // it (another); then it was disposed. The texts the reader hands out never
  // reach the host.
  EXPECT_EQ(r.handles.handleCount(), 0u);
  EXPECT_EQ(r.handles.lockTransfers(), 2);
}

TEST(ScriptingSession, EmptyWriteAndEmptyRead)
{
  ScriptingRun r;
  ASSERT_TRUE(r.run({ScriptingProbe::kWriteEmpty, ScriptingProbe::kEcho})) << r.errors();
  EXPECT_EQ(r.w.exitStatus(), 0) << r.w.rpcLog().constData();
  EXPECT_EQ(r.scripting.parameterWrites(), 2);
  EXPECT_EQ(r.scripting.lastAnnouncedLength(), 0u);
  ASSERT_TRUE(r.scripting.parameters());
  EXPECT_TRUE(r.scripting.parameters()->empty());
  EXPECT_EQ(r.ret(1).errorString, "echoed 0");
}

TEST(ScriptingSession, UnreadableParametersLeaveTheFilterAnEmptyList)
{
  ScriptingRun r;
  r.scripting.setParametersTextOverride("z\n{\n    v 5\n");
  r.firstDescriptor = 0x700000000042ULL;
  ASSERT_TRUE(r.run({ScriptingProbe::kEcho})) << r.errors();
  EXPECT_EQ(r.w.exitStatus(), 0);
  EXPECT_EQ(r.ret(0).errorString, "echoed 0");
  EXPECT_TRUE(r.w.rpcLog().contains("[S]: read_parameters_from_host : ptree_error caught, "))
      << r.w.rpcLog().constData();
  EXPECT_TRUE(r.w.rpcLog().contains("[S]: write_parameters_to_host : 0 parameters serialized into 0 bytes\n"));
}

TEST(ScriptingSession, ActionSuitesThroughTheBasicSuite)
{
  ScriptingRun r;
  ASSERT_TRUE(r.run({ScriptingProbe::kActions})) << r.errors();
  EXPECT_EQ(r.w.exitStatus(), 0) << r.w.rpcLog().constData();
  // The name fills the five-byte buffer exactly, terminator included.
  EXPECT_EQ(r.ret(0).errorString, "type=65536:0 play=0 history=0:1 name=glow:0 inside=9");
  ASSERT_EQ(r.scripting.played().size(), 1u);
  EXPECT_EQ(r.scripting.played()[0].event, 65536u);
  EXPECT_EQ(r.scripting.played()[0].options, 3);
  EXPECT_EQ(*r.scripting.played()[0].descriptor.find(code("Intg")), DescriptorValue::makeInteger(77));
  EXPECT_EQ(*r.scripting.played()[0].descriptor.find(code("Nm  ")), DescriptorValue::makeText("glow"));
  ASSERT_EQ(r.scripting.suspensions().size(), 1u);
  EXPECT_EQ(r.scripting.suspensions()[0].procedureResult, 0);
  // Freed by the filter: only the result of Play is left with the host.
  EXPECT_EQ(r.scripting.descriptorCount(), 1u);
  EXPECT_EQ(r.scripting.referenceCount(), 0u);
  EXPECT_EQ(r.handles.suiteHolds("df135115-c769-11d0-8079-00c04fd7ec47", 2), 0);
}

}  // namespace file_ScriptingSessionTest
