// The action descriptor, reference and control suites called as a filter
// calls them, forwarded to the host simulator in this process.

#include "RPC/GlueActionSuites.h"
#include "RPC/InProcessMaster.h"
#include "host/HostDescriptors.h"

#include <gtest/gtest.h>

#include <QFile>

#include <cmath>
#include <cstring>
#include <iterator>
#include <limits>
#include <string>

namespace file_GlueActionSuitesTest {

using namespace HalvaneTest;
using namespace Orbel::HostSim;
using Orbel::Glue::actionControlSuite;
using Orbel::Glue::actionDescriptorSuite;
using Orbel::Glue::actionReferenceSuite;

namespace {

constexpr std::uint32_t code(const char (&c)[5])
{
  return std::uint32_t(std::uint8_t(c[0])) << 24 | std::uint32_t(std::uint8_t(c[1])) << 16 |
         std::uint32_t(std::uint8_t(c[2])) << 8 | std::uint32_t(std::uint8_t(c[3]));
}

std::uint64_t wire(const void* p)
{
  return std::uint64_t(reinterpret_cast<std::uintptr_t>(p));
}

class ActionSuites : public testing::Test
{
protected:
  void connect()
  {
    host.install(m.session());
    m.connect();
  }

  InProcessMaster m;
  ScriptingHost host;
  const PSActionDescriptorProcs* d = actionDescriptorSuite();
  const PSActionReferenceProcs* ref = actionReferenceSuite();
  const PSActionControlProcs* ctl = actionControlSuite();
};

} // namespace

TEST_F(ActionSuites, EveryValueTypeReachesTheHostAndComesBack)
{
  connect();
  PIActionDescriptor desc = nullptr;
  ASSERT_EQ(d->Make(&desc), 0);
  ASSERT_NE(desc, nullptr);
  const double tiny = std::numeric_limits<double>::denorm_min();
  EXPECT_EQ(d->PutInteger(desc, code("Intg"), std::numeric_limits<std::int32_t>::min()), 0);
  EXPECT_EQ(d->PutFloat(desc, code("Flt "), tiny), 0);
  EXPECT_EQ(d->PutUnitFloat(desc, code("Unit"), code("#Pxl"), -2.5), 0);
  EXPECT_EQ(d->PutString(desc, code("Strg"), "caf\xc3\xa9 \"quoted\"\n"), 0);
  EXPECT_EQ(d->PutBoolean(desc, code("Bool"), 1), 0);
  EXPECT_EQ(d->PutEnumerated(desc, code("Enum"), code("BlnM"), code("Scrn")), 0);

  unsigned char has = 7;
  EXPECT_EQ(d->HasKey(desc, code("Intg"), &has), 0);
  EXPECT_EQ(has, 1);
  EXPECT_EQ(d->HasKey(desc, code("None"), &has), 0);
  EXPECT_EQ(has, 0);

  std::int32_t i = 0;
  EXPECT_EQ(d->GetInteger(desc, code("Intg"), &i), 0);
  EXPECT_EQ(i, std::numeric_limits<std::int32_t>::min());
  double x = 0;
  EXPECT_EQ(d->GetFloat(desc, code("Flt "), &x), 0);
  EXPECT_EQ(x, tiny);
  std::int32_t length = 0;
  EXPECT_EQ(d->GetStringLength(desc, code("Strg"), &length), 0);
  EXPECT_EQ(length, 15);
  char text[64];
  std::memset(text, 'x', sizeof text);
  EXPECT_EQ(d->GetString(desc, code("Strg"), text, sizeof text), 0);
  EXPECT_STREQ(text, "caf\xc3\xa9 \"quoted\"\n");
  DescriptorEnumTypeID type = 0;
  DescriptorEnumID value = 0;
  EXPECT_EQ(d->GetEnumerated(desc, code("Enum"), &type, &value), 0);
  EXPECT_EQ(type, code("BlnM"));
  EXPECT_EQ(value, code("Scrn"));
  ASZString z = nullptr;
  EXPECT_EQ(d->GetZString(desc, code("Strg"), &z), 0);

  // The host's own errors come back sign-extended.
  EXPECT_EQ(d->GetInteger(desc, code("None"), &i), SPErr(kErrKeyMissing));
  EXPECT_EQ(d->GetFloat(desc, code("Intg"), &x), SPErr(kErrWrongType));

  PIActionDescriptor other = nullptr;
  ASSERT_EQ(d->Make(&other), 0);
  EXPECT_EQ(d->Free(other), 0);
  ASSERT_TRUE(m.finish()) << m.errors();

  const Descriptor* held = host.descriptor(wire(desc));
  ASSERT_NE(held, nullptr);
  EXPECT_EQ(held->items().size(), 6u);
  EXPECT_EQ(*held->find(code("Unit")), DescriptorValue::makeUnitFloat(code("#Pxl"), -2.5));
  EXPECT_EQ(*held->find(code("Bool")), DescriptorValue::makeBoolean(true));
  EXPECT_EQ(*held->find(code("Flt ")), DescriptorValue::makeFloat(tiny));
  EXPECT_EQ(host.descriptor(wire(other)), nullptr) << "freed";
  ASSERT_NE(host.zstring(wire(z)), nullptr);
  EXPECT_EQ(*host.zstring(wire(z)), "caf\xc3\xa9 \"quoted\"\n");
}

TEST_F(ActionSuites, PutStringStreamsOnlyWhenThereAreCharacters)
{
  connect();
  PIActionDescriptor desc = nullptr;
  ASSERT_EQ(d->Make(&desc), 0);
  EXPECT_EQ(d->PutString(desc, code("Null"), nullptr), 0);
  EXPECT_EQ(d->PutString(desc, code("Empt"), ""), 0);
  EXPECT_EQ(d->PutString(desc, code("Full"), "abc"), 0);
  ASSERT_TRUE(m.finish()) << m.errors();

  std::vector<std::pair<std::int32_t, std::uint32_t>> seen;
  for (const Message& r : m.requests())
    seen.emplace_back(r.code, r.size);
  const std::vector<std::pair<std::int32_t, std::uint32_t>> expected = {
      {S2M_ActionDescriptorProcs_Make, 0},      {S2M_ActionDescriptorProcs_PutString, 48},
      {S2M_ActionDescriptorProcs_PutString, 48}, {S2M_ActionDescriptorProcs_PutString, 48},
      {S2M_DataStream, 3},
  };
  EXPECT_EQ(seen, expected);
  const Descriptor* held = host.descriptor(wire(desc));
  ASSERT_NE(held, nullptr);
  EXPECT_EQ(*held->find(code("Null")), DescriptorValue::makeText(""));
  EXPECT_EQ(*held->find(code("Empt")), DescriptorValue::makeText(""));
  EXPECT_EQ(*held->find(code("Full")), DescriptorValue::makeText("abc"));
}

TEST_F(ActionSuites, GetStringFailureStillAsksTwiceAndReceivesNothing)
{
  connect();
  PIActionDescriptor desc = nullptr;
  ASSERT_EQ(d->Make(&desc), 0);
  char buffer[8];
  std::memset(buffer, '#', sizeof buffer);
  EXPECT_EQ(d->GetString(desc, code("None"), buffer, sizeof buffer), SPErr(kErrKeyMissing));
  // The exchange is over: the next one is in step.
  std::int32_t i = 0;
  EXPECT_EQ(d->PutInteger(desc, code("Intg"), 3), 0);
  EXPECT_EQ(d->GetInteger(desc, code("Intg"), &i), 0);
  EXPECT_EQ(i, 3);
  ASSERT_TRUE(m.finish()) << m.errors();
  EXPECT_EQ(std::string(buffer, sizeof buffer), std::string(8, '#'));
  EXPECT_EQ(m.count(S2M_ActionDescriptorProcs_GetString), 2);
  EXPECT_EQ(m.count(M2S_DataStream), 0);
}

// A host that cuts a string to the buffer the filter named.
TEST_F(ActionSuites, GetStringFitsTheBufferWhenTheHostCutsIt)
{
  connect();
  PIActionDescriptor desc = nullptr;
  ASSERT_EQ(d->Make(&desc), 0);
  ASSERT_EQ(d->PutString(desc, code("Strg"), "abcdefghij"), 0);
  char buffer[12];
  std::memset(buffer, '#', sizeof buffer);
  EXPECT_EQ(d->GetString(desc, code("Strg"), buffer, 5), 0);
  ASSERT_TRUE(m.finish()) << m.errors();
  EXPECT_EQ(std::string(buffer, sizeof buffer), std::string("abcd\0#######", 12));
}

// A master that announces more than the filter's buffer holds: the whole
// stream is taken (the protocol stays in step) but only what fits is copied,
// cut and terminated, and the result says so.
TEST_F(ActionSuites, OverlongGetStringReplyIsCutNeverOverflows)
{
  const std::string sent(100, 'Q');
  host.install(m.session());
  // The first request carries the arguments, the second nothing.
  m.session().setHandler(S2M_ActionDescriptorProcs_GetString, [&](HostSession& s, const Request& r) {
    if (r.size == 48) {
      unsigned char reply[24] = {24};
      const std::int32_t length = std::int32_t(sent.size());
      std::memcpy(reply + 16, &length, 4);
      s.reply(M2S_ActionDescriptorProcs_GetStringReply, reply, sizeof reply);
    } else {
      s.sendStream(sent.data(), std::uint32_t(sent.size()));
    }
  });
  m.connect();
  PIActionDescriptor desc = nullptr;
  ASSERT_EQ(d->Make(&desc), 0);
  char buffer[16];
  std::memset(buffer, '#', sizeof buffer);
  EXPECT_EQ(d->GetString(desc, code("Strg"), buffer, 8), Orbel::Glue::GetStringTruncated);
  EXPECT_EQ(std::string(buffer, sizeof buffer), std::string("QQQQQQQ\0########", 16));

  // No room at all: nothing is written.
  std::memset(buffer, '#', sizeof buffer);
  EXPECT_EQ(d->GetString(desc, code("Strg"), buffer, 0), Orbel::Glue::GetStringTruncated);
  EXPECT_EQ(d->GetString(desc, code("Strg"), nullptr, 8), Orbel::Glue::GetStringTruncated);
  EXPECT_EQ(std::string(buffer, sizeof buffer), std::string(16, '#'));

  // Still in step with the master.
  std::int32_t i = 0;
  EXPECT_EQ(d->PutInteger(desc, code("Intg"), 11), 0);
  EXPECT_EQ(d->GetInteger(desc, code("Intg"), &i), 0);
  EXPECT_EQ(i, 11);
  ASSERT_TRUE(m.finish()) << m.errors();
}

// What the master streams against the filter's maximum of 8: the filter
// always gets a terminated string within it, and a string that needs the
// last byte for its terminator is cut like the longer ones.
TEST_F(ActionSuites, GetStringAlwaysTerminatesWithinTheMaximum)
{
  struct Row
  {
    const char* name;
    std::string sent;
    SPErr result;
    std::string buffer; // all 12 bytes afterwards
  };
  const Row rows[] = {
      {"SevenCharactersAndTerminator", std::string("QQQQQQQ\0", 8), 0, std::string("QQQQQQQ\0####", 12)},
      {"SevenCharactersUnterminated", "QQQQQQQ", 0, std::string("QQQQQQQ\0####", 12)},
      {"EightCharactersUnterminated", "QQQQQQQQ", Orbel::Glue::GetStringTruncated,
       std::string("QQQQQQQ\0####", 12)},
      {"TwoCharacters", "QQ", 0, std::string("QQ\0#########", 12)},
  };
  std::size_t next = 0;
  host.install(m.session());
  m.session().setHandler(S2M_ActionDescriptorProcs_GetString, [&](HostSession& s, const Request& r) {
    const std::string& sent = rows[next].sent;
    if (r.size == 48) {
      unsigned char reply[24] = {24};
      const std::int32_t length = std::int32_t(sent.size());
      std::memcpy(reply + 16, &length, 4);
      s.reply(M2S_ActionDescriptorProcs_GetStringReply, reply, sizeof reply);
    } else {
      s.sendStream(sent.data(), std::uint32_t(sent.size()));
    }
  });
  m.connect();
  PIActionDescriptor desc = nullptr;
  ASSERT_EQ(d->Make(&desc), 0);
  for (next = 0; next < std::size(rows); ++next) {
    char buffer[12];
    std::memset(buffer, '#', sizeof buffer);
    EXPECT_EQ(d->GetString(desc, code("Strg"), buffer, 8), rows[next].result) << rows[next].name;
    EXPECT_EQ(std::string(buffer, sizeof buffer), rows[next].buffer) << rows[next].name;
  }
  ASSERT_TRUE(m.finish()) << m.errors();
}

TEST_F(ActionSuites, StringIDToTypeIDStreamsTheStringWithItsTerminator)
{
  std::vector<std::uint32_t> announced;
  host.install(m.session());
  m.connect();
  DescriptorTypeID abc = 0, again = 0, other = 0;
  EXPECT_EQ(ctl->StringIDToTypeID("abc", &abc), 0);
  EXPECT_EQ(ctl->StringIDToTypeID("abc", &again), 0);
  EXPECT_EQ(ctl->StringIDToTypeID("", &other), 0);
  ASSERT_TRUE(m.finish()) << m.errors();
  EXPECT_EQ(abc, again);
  EXPECT_NE(abc, other);
  EXPECT_EQ(host.typeIds().at("abc"), abc);
  EXPECT_EQ(host.typeIds().at(""), other);

  std::vector<std::pair<std::int32_t, std::uint32_t>> first;
  for (const Message& r : m.requests())
    first.emplace_back(r.code, r.size);
  first.resize(2);
  const std::vector<std::pair<std::int32_t, std::uint32_t>> expected = {
      {S2M_ActionControlProcs_StringIDToTypeID, 8}, {S2M_DataStream, 4}};
  EXPECT_EQ(first, expected);
}

namespace {

struct HistoryProbe
{
  const PSActionDescriptorProcs* suite;
  PIActionDescriptor descriptor;
  int calls = 0;
};

SPErr historyProcedure(void* data)
{
  auto* probe = static_cast<HistoryProbe*>(data);
  ++probe->calls;
  // The host is waiting for the procedure's result and serves its calls.
  if (probe->suite->PutInteger(probe->descriptor, code("Insd"), 42) != 0)
    return -1;
  return -25;
}

} // namespace

TEST_F(ActionSuites, SuspendHistoryRunsTheProcedureBetweenTheTwoSteps)
{
  connect();
  PIActionReference document = nullptr;
  ASSERT_EQ(ref->Make(&document), 0);
  ASSERT_EQ(ref->PutEnumerated(document, code("Dcmn"), code("Ordn"), code("Trgt")), 0);
  PIActionDescriptor desc = nullptr;
  ASSERT_EQ(d->Make(&desc), 0);
  HistoryProbe probe{d, desc};
  const auto name = reinterpret_cast<ASZString>(std::uintptr_t(0x1234567890ULL));
  EXPECT_EQ(ctl->SuspendHistory(document, historyProcedure, &probe, name), -25);
  EXPECT_EQ(probe.calls, 1);
  ASSERT_TRUE(m.finish()) << m.errors();

  ASSERT_EQ(host.suspensions().size(), 1u);
  EXPECT_EQ(host.suspensions()[0].operationName, 0x1234567890ULL);
  EXPECT_EQ(host.suspensions()[0].procedureResult, -25);
  EXPECT_EQ(host.suspensions()[0].reference, *host.reference(wire(document)));
  EXPECT_EQ(*host.descriptor(wire(desc))->find(code("Insd")), DescriptorValue::makeInteger(42));

  std::vector<std::int32_t> codes;
  for (const Message& msg : m.session().transcript())
    switch (msg.code) {
    case S2M_ActionControlProcs_SuspendHistory:
    case M2S_ActionControlProcs_SuspendHistoryCallback:
    case S2M_ActionDescriptorProcs_PutInteger:
    case S2M_ActionControlProcs_SuspendHistoryCallbackReply:
    case M2S_ActionControlProcs_SuspendHistoryReply:
      codes.push_back(msg.code);
      break;
    default:
      break;
    }
  const std::vector<std::int32_t> expected = {
      S2M_ActionControlProcs_SuspendHistory, M2S_ActionControlProcs_SuspendHistoryCallback,
      S2M_ActionDescriptorProcs_PutInteger, S2M_ActionControlProcs_SuspendHistoryCallbackReply,
      M2S_ActionControlProcs_SuspendHistoryReply};
  EXPECT_EQ(codes, expected);
}

TEST_F(ActionSuites, ReferencesNameWhatGetAndPlayWorkOn)
{
  Descriptor layer;
  layer.put(code("Opct"), DescriptorValue::makeInteger(80));
  const Reference layerRef = {
      {ReferenceForm::Kind::Property, code("Lyr "), 0, 0, code("Opct")},
      {ReferenceForm::Kind::Index, code("Lyr "), 3, 0, 0},
  };
  host.setObject(layerRef, layer);
  connect();

  PIActionReference r = nullptr;
  ASSERT_EQ(ref->Make(&r), 0);
  EXPECT_EQ(ref->PutProperty(r, code("Lyr "), code("Opct")), 0);
  EXPECT_EQ(ref->PutIndex(r, code("Lyr "), 3), 0);
  PIActionDescriptor got = nullptr;
  EXPECT_EQ(ctl->Get(&got, r), 0);
  std::int32_t opacity = 0;
  EXPECT_EQ(d->GetInteger(got, code("Opct"), &opacity), 0);
  EXPECT_EQ(opacity, 80);

  PIActionReference missing = nullptr;
  ASSERT_EQ(ref->Make(&missing), 0);
  EXPECT_EQ(ref->PutEnumerated(missing, code("Dcmn"), code("Ordn"), code("Trgt")), 0);
  PIActionDescriptor none = reinterpret_cast<PIActionDescriptor>(std::uintptr_t(1));
  EXPECT_EQ(ctl->Get(&none, missing), SPErr(kErrNoSuchObject));
  EXPECT_EQ(none, nullptr);

  PIActionDescriptor args = nullptr, result = nullptr, bare = nullptr;
  ASSERT_EQ(d->Make(&args), 0);
  ASSERT_EQ(d->PutFloat(args, code("Rds "), 4.5), 0);
  EXPECT_EQ(ctl->Play(&result, code("GsnB"), args, 3), 0);
  EXPECT_NE(result, nullptr);
  EXPECT_EQ(ctl->Play(&bare, code("Rfrs"), nullptr, 1), 0);
  EXPECT_EQ(ref->Free(r), 0);
  ASSERT_TRUE(m.finish()) << m.errors();

  ASSERT_EQ(host.played().size(), 2u);
  EXPECT_EQ(host.played()[0].event, code("GsnB"));
  EXPECT_EQ(host.played()[0].options, 3);
  ASSERT_TRUE(host.played()[0].hasDescriptor);
  EXPECT_EQ(*host.played()[0].descriptor.find(code("Rds ")), DescriptorValue::makeFloat(4.5));
  EXPECT_FALSE(host.played()[1].hasDescriptor);
  EXPECT_NE(host.descriptor(wire(result)), nullptr);
  EXPECT_EQ(host.reference(wire(r)), nullptr) << "freed";
  const Reference expectMissing = {{ReferenceForm::Kind::Enumerated, code("Dcmn"), 0, code("Ordn"), code("Trgt")}};
  EXPECT_EQ(*host.reference(wire(missing)), expectMissing);
}

TEST(ActionSuiteTables, TrailingEntriesAnswerMinusOneWithoutAMessage)
{
  // No master is connected: a message would fail on the missing pad.
  for (ReservedProc p : actionDescriptorSuite()->Reserved)
    EXPECT_EQ(p(), -1);
  for (ReservedProc p : actionControlSuite()->Reserved)
    EXPECT_EQ(p(), -1);
}

// --- broken invariants end the process ---

namespace {

class ActionSuitesDeath : public testing::Test
{
protected:
  ScratchDir dir;
  std::string log() const { return readFile(dir.file("rpc.log")).toStdString(); }
  void useLog() const { rpcLogPaths(dir.file("rpc.log").toUtf8().constData(), dir.file("app.log").toUtf8().constData()); }
};

} // namespace

TEST_F(ActionSuitesDeath, NotImplementedEntriesEndTheProcess)
{
  struct Row
  {
    const char* name;
    NotImplementedProc proc;
    const char* report;
  };
  const Row rows[] = {
      {"glueGetType", actionDescriptorSuite()->GetType, "RPC/GlueAPI,%d: glueGetType - NOT IMPLEMENTED!!!\n"},
      {"glueGetDescriptorClass", actionDescriptorSuite()->GetDescriptorClass,
       "RPC/GlueAPI,%d: glueGetDescriptorClass - NOT IMPLEMENTED!!!\n"},
      {"glueRefGetForm", actionReferenceSuite()->GetForm, "RPC/GlueAPI,%d: glueRefGetForm - NOT IMPLEMENTED!!!\n"},
      {"glueTypeIDToStringID", actionControlSuite()->TypeIDToStringID,
       "> glueTypeIDToStringID, %d -- NOT IMPLEMENTED!! \n"},
  };
  for (const Row& row : rows) {
    useLog();
    EXPECT_EXIT(row.proc(), testing::ExitedWithCode(1), "") << row.name;
    const std::string text = log();
    int line = 0;
    const std::string assertion = std::string(", ") + row.name + ": false\n";
    const std::size_t at = text.find(assertion);
    ASSERT_NE(at, std::string::npos) << text;
    const std::size_t colon = text.rfind(':', at - 1);
    line = std::stoi(text.substr(colon + 1));
    char report[160];
    std::snprintf(report, sizeof report, row.report, line);
    EXPECT_NE(text.find(std::string("[S]: ") + report), std::string::npos) << text;
    EXPECT_NE(text.find("[S]: ASSERTION FAILED: RPC/GlueAPI:"), std::string::npos) << text;
    QFile::remove(dir.file("rpc.log"));
  }
}

// The master answering with another exchange's reply: the worker stops at
// once rather than read a record it does not understand.
TEST_F(ActionSuitesDeath, WrongReplyCodeEndsTheProcess)
{
  // The session's files and semaphores belong to this process; the child
  // that dies only uses them.
  InProcessMaster m;
  m.options.rpcLogPath = dir.file("rpc.log").toStdString();
  m.session().setHandler(S2M_ActionDescriptorProcs_PutInteger, [](HostSession& s, const Request&) {
    unsigned char reply[8] = {8};
    s.reply(M2S_ActionDescriptorProcs_PutDoubleReply, reply, sizeof reply);
  });
  useLog();
  EXPECT_EXIT(
      {
        m.connect();
        actionDescriptorSuite()->PutInteger(nullptr, code("Intg"), 1);
        std::_Exit(0);
      },
      testing::ExitedWithCode(1), "");
  EXPECT_NE(log().find(", gluePutInteger: message_code() == M2S_ActionDescriptorProcs_PutIntegerReply\n"),
            std::string::npos)
      << log();
}

}  // namespace file_GlueActionSuitesTest
