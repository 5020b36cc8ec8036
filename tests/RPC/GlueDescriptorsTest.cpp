// Scripting parameters: the four-character code texts, and the read and write
// descriptor suites called as a filter calls them, with the host simulator in
// this process keeping the parameters between runs.

#include "RPC/GlueAPI.h"
#include "RPC/GlueDescriptors.h"
#include "RPC/GlueHandles.h"
#include "RPC/InProcessMaster.h"
#include "host/HostDescriptors.h"

#include <gtest/gtest.h>

#include <boost/property_tree/exceptions.hpp>
#include <boost/property_tree/info_parser.hpp>
#include <boost/property_tree/ptree.hpp>

#include <QFile>

#include <cstring>
#include <limits>
#include <random>
#include <sstream>
#include <string>

namespace file_GlueDescriptorsTest {

using namespace HalvaneTest;
using namespace Orbel::HostSim;
using namespace Orbel::Glue;

namespace {

constexpr std::uint32_t code(const char (&c)[5])
{
  return std::uint32_t(std::uint8_t(c[0])) << 24 | std::uint32_t(std::uint8_t(c[1])) << 16 |
         std::uint32_t(std::uint8_t(c[2])) << 8 | std::uint32_t(std::uint8_t(c[3]));
}

template <class T>
T token(std::uint32_t v)
{
  return reinterpret_cast<T>(static_cast<std::uintptr_t>(v));
}

} // namespace

// --- code texts ---

TEST(CodeText, FromCode)
{
  struct Row
  {
    const char* name;
    std::uint32_t code;
    std::string text;
  };
  const Row rows[] = {
      {"letters", code("abcd"), "abcd"},
      {"type code", code("long"), "long"},
      {"spaces are characters", 0x20202020, "    "},
      {"0x7F is still a character", 0x7F414243, std::string("\x7F" "ABC")},
      {"control byte first", 0x01414243, "0x01414243"},
      {"control byte last", 0x4142431F, "0x4142431F"},
      {"high byte", 0x41804243, "0x41804243"},
      {"zero", 0, "0x00000000"},
      {"all ones", 0xFFFFFFFF, "0xFFFFFFFF"},
      {"upper-case hex digits", 0x0A0B0C0D, "0x0A0B0C0D"},
  };
  for (const Row& row : rows)
    EXPECT_EQ(string_from_code(row.code), row.text) << row.name;
}

TEST(CodeText, ToCode)
{
  struct Row
  {
    const char* name;
    std::string text;
    std::uint32_t code;
  };
  const Row rows[] = {
      {"four characters", "abcd", code("abcd")},
      {"four characters that look like a number", "0x1A", code("0x1A")},
      {"eight hex digits", "0x01020304", 0x01020304},
      {"lower-case hex digits", "0xabcdef12", 0xABCDEF12},
      {"fewer digits", "0x1a2b", 0x1A2B},
      {"digits up to the first other character", "0x12zz", 0x12},
      {"no digits", "0xZZZ", 0},
      {"nothing after 0x", "0x", 0},
      {"more than eight digits keep the last eight", "0x123456789", 0x23456789},
      {"three characters", "abc", 0},
      {"five characters", "abcde", 0},
      {"empty", "", 0},
  };
  for (const Row& row : rows)
    EXPECT_EQ(code_from_string(row.text), row.code) << row.name;
}

TEST(CodeText, EveryCodeComesBack)
{
  std::mt19937 random(20240611);
  std::vector<std::uint32_t> codes = {0, 1, 0x7F7F7F7F, 0x80808080, 0x20202020, 0x1F202020, 0xFFFFFFFF,
                                      code("0x1A"), code("    ")};
  for (int i = 0; i < 20000; ++i)
    codes.push_back(random());
  // Printable codes, which take the four-character path.
  for (int i = 0; i < 20000; ++i)
    codes.push_back(0x20202020u + (random() & 0x5F5F5F5F));
  for (std::uint32_t c : codes) {
    ASSERT_EQ(code_from_string(string_from_code(c)), c) << std::hex << c;
    // The host's own reading of the same text.
    std::uint32_t back = 0;
    ASSERT_TRUE(parseCodeText(string_from_code(c), back)) << std::hex << c;
    ASSERT_EQ(back, c);
    ASSERT_EQ(codeText(c), string_from_code(c));
  }
}

// --- the host's INFO form, strictly ---

TEST(HostParameters, RefusesWhatAHostWouldNot)
{
  struct Row
  {
    const char* name;
    const char* text;
  };
  const Row rows[] = {
      {"not INFO", "z {"},
      {"child not named z", "p\n{\n v 1\n n abcd\n t long\n f 0\n}\n"},
      {"children out of order", "z\n{\n n abcd\n v 1\n t long\n f 0\n}\n"},
      {"flags missing", "z\n{\n v 1\n n abcd\n t long\n}\n"},
      {"flags not 0", "z\n{\n v 1\n n abcd\n t long\n f 2\n}\n"},
      {"enumeration without e", "z\n{\n v 1\n n abcd\n t enum\n f 0\n}\n"},
      {"e on an integer", "z\n{\n v 1\n e 3\n n abcd\n t long\n f 0\n}\n"},
      {"integer that is no integer", "z\n{\n v 1.5\n n abcd\n t long\n f 0\n}\n"},
      {"integer out of range", "z\n{\n v 4294967296\n n abcd\n t long\n f 0\n}\n"},
      {"Boolean that is not 0 or 1", "z\n{\n v 2\n n abcd\n t bool\n f 0\n}\n"},
      {"key text of three characters", "z\n{\n v 1\n n abc\n t long\n f 0\n}\n"},
      {"key in lower-case hex", "z\n{\n v 1\n n 0x0102030a\n t long\n f 0\n}\n"},
      {"unknown type", "z\n{\n v 1\n n abcd\n t obj \n f 0\n}\n"},
  };
  for (const Row& row : rows) {
    Descriptor d;
    std::string error;
    EXPECT_FALSE(parametersFromInfo(row.text, d, error)) << row.name;
    EXPECT_FALSE(error.empty()) << row.name;
  }
  Descriptor d;
  std::string error;
  EXPECT_TRUE(parametersFromInfo("z\n{\n v -7\n e 1114402381\n n 0x01020304\n t enum\n f 0\n}\n", d, error))
      << error;
  ASSERT_NE(d.find(0x01020304), nullptr);
  EXPECT_EQ(*d.find(0x01020304), DescriptorValue::makeEnumerated(code("BlnM"), -7));
}

// --- the descriptor suites against the simulator ---

namespace {

class Parameters : public testing::Test
{
protected:
  void TearDown() override { glueReleaseParameters(); }

  void connect()
  {
    host.install(m.session());
    m.connect();
  }

  // What the dispatch does after Start, and what the host then keeps.
  bool sendWritten()
  {
    const bool ok = write_parameters_to_host();
    glueReleaseParameters();
    return ok;
  }

  PIReadDescriptor openRead() { return r->openReadDescriptorProc(token<PIDescriptorHandle>(SPD_ReadedList), nullptr); }

  InProcessMaster m;
  ScriptingHost host;
  ReadDescriptorProcs* r = readDescriptorSuite();
  WriteDescriptorProcs* w = writeDescriptorSuite();
};

unsigned char* pascal(unsigned char (&buffer)[256], const std::string& s)
{
  buffer[0] = static_cast<unsigned char>(s.size());
  std::memcpy(buffer + 1, s.data(), s.size());
  return buffer;
}

} // namespace

TEST_F(Parameters, IntegerFiveUnderAbcdTravelsAsOneChildZ)
{
  connect();
  PIWriteDescriptor d = w->openWriteDescriptorProc();
  EXPECT_EQ(d, token<PIWriteDescriptor>(SPD_Token));
  EXPECT_EQ(w->putIntegerProc(d, code("abcd"), 5), 0);
  PIDescriptorHandle written = nullptr;
  EXPECT_EQ(w->closeWriteDescriptorProc(d, &written), 0);
  EXPECT_EQ(written, token<PIDescriptorHandle>(SPD_WrittenList));
  EXPECT_TRUE(glueParametersWritten());
  EXPECT_TRUE(sendWritten());
  ASSERT_TRUE(m.finish()) << m.errors();

  const std::string text = host.lastWrittenText();
  EXPECT_EQ(text, "z\n{\n    v 5\n    n abcd\n    t long\n    f 0\n}\n");
  boost::property_tree::ptree tree;
  std::istringstream in(text);
  boost::property_tree::read_info(in, tree);
  ASSERT_EQ(tree.size(), 1u);
  EXPECT_EQ(tree.front().first, "z");
  std::vector<std::pair<std::string, std::string>> children;
  for (const auto& c : tree.front().second)
    children.emplace_back(c.first, c.second.data());
  const std::vector<std::pair<std::string, std::string>> expected = {
      {"v", "5"}, {"n", "abcd"}, {"t", "long"}, {"f", "0"}};
  EXPECT_EQ(children, expected);
  EXPECT_EQ(host.lastAnnouncedLength(), text.size());

  // One request with the length, then the text as one stream block.
  std::vector<std::pair<std::int32_t, std::uint32_t>> seen;
  for (const Message& msg : m.requests())
    seen.emplace_back(msg.code, msg.size);
  const std::vector<std::pair<std::int32_t, std::uint32_t>> sent = {
      {S2M_WriteParameters, 8}, {S2M_DataStream, std::uint32_t(text.size())}};
  EXPECT_EQ(seen, sent);
  ASSERT_TRUE(host.parameters());
  EXPECT_EQ(*host.parameters()->find(code("abcd")), DescriptorValue::makeInteger(5));
}

TEST_F(Parameters, EmptyWriteIsAnnouncedAsZeroAndSentAsOneZeroByte)
{
  connect();
  PIWriteDescriptor d = w->openWriteDescriptorProc();
  EXPECT_EQ(w->closeWriteDescriptorProc(d, nullptr), 0);
  EXPECT_TRUE(sendWritten());
  ASSERT_TRUE(m.finish()) << m.errors();
  EXPECT_EQ(host.lastAnnouncedLength(), 0u);
  EXPECT_EQ(host.lastWrittenText(), "");
  EXPECT_EQ(host.parameterWrites(), 1);
  ASSERT_TRUE(host.parameters());
  EXPECT_TRUE(host.parameters()->empty());
  std::vector<std::pair<std::int32_t, std::uint32_t>> seen;
  for (const Message& msg : m.requests())
    seen.emplace_back(msg.code, msg.size);
  const std::vector<std::pair<std::int32_t, std::uint32_t>> sent = {{S2M_WriteParameters, 8}, {S2M_DataStream, 1}};
  EXPECT_EQ(seen, sent);
}

TEST_F(Parameters, EveryValueTypeComesBackInTheNextRun)
{
  const double doubles[] = {0.1, -0.0, 1e308, std::numeric_limits<double>::denorm_min(), -123456.789};
  const std::string texts[] = {"", " spaced ", "quote \" and back\\slash", "two\nlines\ttab", "{braces} ;semi",
                               "caf\xc3\xa9", std::string(255, 'x')};
  connect();

  PIWriteDescriptor d = w->openWriteDescriptorProc();
  // A second open discards what the first collected.
  EXPECT_EQ(w->putIntegerProc(d, code("gone"), 1), 0);
  d = w->openWriteDescriptorProc();
  EXPECT_EQ(w->putIntegerProc(d, code("imin"), std::numeric_limits<std::int32_t>::min()), 0);
  EXPECT_EQ(w->putIntegerProc(d, code("imax"), std::numeric_limits<std::int32_t>::max()), 0);
  for (std::size_t i = 0; i < std::size(doubles); ++i)
    EXPECT_EQ(w->putFloatProc(d, code("dbl0") + std::uint32_t(i), &doubles[i]), 0);
  EXPECT_EQ(w->putBooleanProc(d, code("bfal"), 0), 0);
  EXPECT_EQ(w->putBooleanProc(d, code("btru"), 7), 0);
  EXPECT_EQ(w->putEnumeratedProc(d, code("mode"), code("BlnM"), std::int32_t(code("Scrn"))), 0);
  for (std::size_t i = 0; i < std::size(texts); ++i) {
    unsigned char s[256];
    EXPECT_EQ(w->putStringProc(d, code("str0") + std::uint32_t(i), pascal(s, texts[i])), 0);
  }
  // A key that is no text of four characters travels in hexadecimal.
  EXPECT_EQ(w->putIntegerProc(d, 0x00000001, 42), 0);
  EXPECT_EQ(w->closeWriteDescriptorProc(d, nullptr), 0);
  EXPECT_TRUE(sendWritten());

  // The next run reads what the host kept.
  PIReadDescriptor rd = openRead();
  EXPECT_EQ(rd, token<PIReadDescriptor>(SPD_Token));
  DescriptorKeyID key = 0;
  DescType type = 0;
  std::int32_t flags = -1;

  auto next = [&](DescriptorKeyID wantKey, DescType wantType) {
    ASSERT_TRUE(r->getKeyProc(rd, &key, &type, &flags));
    EXPECT_EQ(key, wantKey);
    EXPECT_EQ(type, wantType);
    EXPECT_EQ(flags, 0);
  };
  std::int32_t i = 0;
  next(code("imin"), typeInteger);
  EXPECT_EQ(r->getIntegerProc(rd, &i), 0);
  EXPECT_EQ(i, std::numeric_limits<std::int32_t>::min());
  next(code("imax"), typeInteger);
  EXPECT_EQ(r->getIntegerProc(rd, &i), 0);
  EXPECT_EQ(i, std::numeric_limits<std::int32_t>::max());
  for (std::size_t k = 0; k < std::size(doubles); ++k) {
    next(code("dbl0") + std::uint32_t(k), typeFloat);
    double x = 1;
    EXPECT_EQ(r->getFloatProc(rd, &x), 0);
    EXPECT_EQ(std::memcmp(&x, &doubles[k], sizeof x), 0) << doubles[k] << " came back as " << x;
  }
  unsigned char b = 9;
  next(code("bfal"), typeBoolean);
  EXPECT_EQ(r->getBooleanProc(rd, &b), 0);
  EXPECT_EQ(b, 0);
  next(code("btru"), typeBoolean);
  EXPECT_EQ(r->getBooleanProc(rd, &b), 0);
  EXPECT_EQ(b, 1);
  next(code("mode"), typeEnumerated);
  EXPECT_EQ(r->getEnumeratedProc(rd, &i), 0);
  EXPECT_EQ(i, std::int32_t(code("Scrn")));
  for (std::size_t k = 0; k < std::size(texts); ++k) {
    next(code("str0") + std::uint32_t(k), typeText);
    unsigned char s[256];
    std::memset(s, 0xEE, sizeof s);
    EXPECT_EQ(r->getStringProc(rd, &s), 0);
    EXPECT_EQ(std::string(reinterpret_cast<char*>(s + 1), s[0]), texts[k]);
    char** handle = nullptr;
    EXPECT_EQ(r->getTextProc(rd, &handle), 0);
    EXPECT_EQ(handle, token<char**>(SPD_TextHandle));
    ASSERT_NE(cur_text, nullptr);
    EXPECT_EQ(*cur_text, texts[k]);
  }
  next(0x00000001, typeInteger);
  EXPECT_EQ(r->getIntegerProc(rd, &i), 0);
  EXPECT_EQ(i, 42);
  EXPECT_FALSE(r->getKeyProc(rd, &key, &type, &flags));
  EXPECT_EQ(r->closeReadDescriptorProc(rd), 0);
  ASSERT_TRUE(m.finish()) << m.errors();

  EXPECT_EQ(host.parameterReads(), 1);
  ASSERT_TRUE(host.parameters());
  EXPECT_EQ(host.parameters()->find(code("gone")), nullptr);
  EXPECT_EQ(*host.parameters()->find(code("mode")), DescriptorValue::makeEnumerated(code("BlnM"), std::int32_t(code("Scrn"))));
  EXPECT_NE(host.lastWrittenText().find("n 0x00000001"), std::string::npos);
}

TEST_F(Parameters, WalkEndsWithoutWritingAndStartsAgainAfterAnOpen)
{
  Descriptor kept;
  kept.put(code("frst"), DescriptorValue::makeInteger(1));
  kept.put(code("scnd"), DescriptorValue::makeFloat(2.5));
  host.setParameters(kept);
  connect();
  PIReadDescriptor rd = openRead();
  DescriptorKeyID key = 0;
  ASSERT_TRUE(r->getKeyProc(rd, &key, nullptr, nullptr));
  EXPECT_EQ(key, code("frst"));
  ASSERT_TRUE(r->getKeyProc(rd, &key, nullptr, nullptr));
  EXPECT_EQ(key, code("scnd"));
  DescriptorKeyID k = 0xAAAAAAAA;
  DescType t = 0xBBBBBBBB;
  std::int32_t f = -5;
  EXPECT_FALSE(r->getKeyProc(rd, &k, &t, &f));
  EXPECT_FALSE(r->getKeyProc(rd, &k, &t, &f)) << "stays at the end";
  EXPECT_EQ(k, 0xAAAAAAAAu);
  EXPECT_EQ(t, 0xBBBBBBBBu);
  EXPECT_EQ(f, -5);

  rd = openRead();
  ASSERT_TRUE(r->getKeyProc(rd, &key, nullptr, nullptr));
  EXPECT_EQ(key, code("frst"));
  // A close resets the walk too.
  EXPECT_EQ(r->closeReadDescriptorProc(rd), 0);
  ASSERT_TRUE(r->getKeyProc(rd, &key, nullptr, nullptr));
  EXPECT_EQ(key, code("frst"));
  ASSERT_TRUE(m.finish()) << m.errors();
  EXPECT_EQ(host.parameterReads(), 1) << "fetched once while the list is not empty";
}

TEST_F(Parameters, AnEmptyListIsAskedForAgainAtTheNextOpen)
{
  connect();
  PIReadDescriptor rd = openRead();
  EXPECT_FALSE(r->getKeyProc(rd, nullptr, nullptr, nullptr));
  rd = openRead();
  EXPECT_FALSE(r->getKeyProc(rd, nullptr, nullptr, nullptr));
  ASSERT_TRUE(m.finish()) << m.errors();
  EXPECT_EQ(host.parameterReads(), 2);
  // An empty list is answered without a stream.
  EXPECT_EQ(m.count(M2S_DataStream), 0);
  EXPECT_EQ(m.count(S2M_ClearToSend), 2);
}

TEST_F(Parameters, KeyWalkBeforeAnyOpenFindsNothing)
{
  EXPECT_FALSE(r->getKeyProc(token<PIReadDescriptor>(SPD_Token), nullptr, nullptr, nullptr));
}

TEST_F(Parameters, PinnedValuesApplyTheLowBoundFirst)
{
  Descriptor kept;
  kept.put(code("int "), DescriptorValue::makeInteger(7));
  kept.put(code("flt "), DescriptorValue::makeFloat(7.5));
  host.setParameters(kept);
  connect();
  PIReadDescriptor rd = openRead();
  ASSERT_TRUE(r->getKeyProc(rd, nullptr, nullptr, nullptr));
  struct Row
  {
    std::int32_t low, high, expected;
  };
  for (const Row& row : {Row{10, 5, 5}, Row{0, 100, 7}, Row{8, 100, 8}, Row{0, 6, 6}, Row{7, 7, 7}}) {
    std::int32_t v = 0;
    EXPECT_EQ(r->getPinnedIntegerProc(rd, row.low, row.high, &v), 0);
    EXPECT_EQ(v, row.expected) << row.low << ".." << row.high;
  }
  ASSERT_TRUE(r->getKeyProc(rd, nullptr, nullptr, nullptr));
  const double low = 8, high = 7, wide = 100, narrow = 1;
  double v = 0;
  EXPECT_EQ(r->getPinnedFloatProc(rd, &low, &high, &v), 0);
  EXPECT_EQ(v, 7.0);
  EXPECT_EQ(r->getPinnedFloatProc(rd, nullptr, nullptr, &v), 0);
  EXPECT_EQ(v, 7.5);
  EXPECT_EQ(r->getPinnedFloatProc(rd, &low, nullptr, &v), 0);
  EXPECT_EQ(v, 8.0);
  EXPECT_EQ(r->getPinnedFloatProc(rd, nullptr, &narrow, &v), 0);
  EXPECT_EQ(v, 1.0);
  EXPECT_EQ(r->getPinnedFloatProc(rd, &narrow, &wide, &v), 0);
  EXPECT_EQ(v, 7.5);
  ASSERT_TRUE(m.finish()) << m.errors();
}

TEST_F(Parameters, StringsAreCutTo255AndEmptyStringsStayEmpty)
{
  Descriptor kept;
  kept.put(code("long"), DescriptorValue::makeText(std::string(300, 'y')));
  host.setParameters(kept);
  connect();
  PIReadDescriptor rd = openRead();
  ASSERT_TRUE(r->getKeyProc(rd, nullptr, nullptr, nullptr));
  unsigned char s[256];
  EXPECT_EQ(r->getStringProc(rd, &s), 0);
  EXPECT_EQ(s[0], 255);
  EXPECT_EQ(std::string(reinterpret_cast<char*>(s + 1), 255), std::string(255, 'y'));

  PIWriteDescriptor d = w->openWriteDescriptorProc();
  unsigned char empty[256] = {0};
  EXPECT_EQ(w->putStringProc(d, code("none"), empty), 0);
  EXPECT_TRUE(sendWritten());
  ASSERT_TRUE(m.finish()) << m.errors();
  EXPECT_EQ(host.lastWrittenText(), "z\n{\n    v \"\"\n    n none\n    t TEXT\n    f 0\n}\n");
}

TEST_F(Parameters, DuplicateKeysAreAllSent)
{
  connect();
  PIWriteDescriptor d = w->openWriteDescriptorProc();
  EXPECT_EQ(w->putIntegerProc(d, code("same"), 1), 0);
  EXPECT_EQ(w->putIntegerProc(d, code("same"), 2), 0);
  EXPECT_TRUE(sendWritten());
  ASSERT_TRUE(m.finish()) << m.errors();
  boost::property_tree::ptree tree;
  std::istringstream in(host.lastWrittenText());
  boost::property_tree::read_info(in, tree);
  ASSERT_EQ(tree.size(), 2u);
  EXPECT_EQ(tree.front().second.get<int>("v"), 1);
  EXPECT_EQ(tree.back().second.get<int>("v"), 2);
}

TEST_F(Parameters, UnreadableHostTextLeavesTheListEmpty)
{
  host.setParametersTextOverride("z\n{\n    v 5\n");
  connect();
  PIReadDescriptor rd = openRead();
  EXPECT_FALSE(r->getKeyProc(rd, nullptr, nullptr, nullptr));
  ASSERT_TRUE(m.finish()) << m.errors();
  EXPECT_EQ(host.parameterReads(), 1);
}

// The master's text is data: a directive that would make the reader open
// a file (an existing one, or a FIFO that blocks) is refused and logged, and
// the read finds an empty list.
class DirectiveLines : public Parameters
{
protected:
  void expectRefused(const std::string& text)
  {
    host.setParametersTextOverride(text);
    connect();
    PIReadDescriptor rd = openRead();
    EXPECT_FALSE(r->getKeyProc(rd, nullptr, nullptr, nullptr));
    ASSERT_TRUE(m.finish()) << m.errors();
    EXPECT_TRUE(m.rpcLog().contains("is a directive, the text is refused")) << m.rpcLog().constData();
  }

  ScratchDir dir;
};

TEST_F(DirectiveLines, AnIncludeOfAFileIsRefused)
{
  QFile file(dir.file("parameters.info"));
  ASSERT_TRUE(file.open(QIODevice::WriteOnly));
  file.write("z\n{\n    v 5\n}\n");
  file.close();
  expectRefused("#include \"" + file.fileName().toStdString() + "\"\n");
}

TEST_F(DirectiveLines, AnIncludeOfAFifoIsRefused)
{
  FifoFeeder fifo(dir.file("fifo"), "z\n{\n    v 5\n}\n");
  ASSERT_TRUE(fifo.made());
  expectRefused("z\n{\n    v 1\n}\n \t#include \"" + dir.file("fifo").toStdString() + "\"\n");
}

// The reader and the tree recurse once per nested block: a deeply nested
// text is refused before it reaches them (it would overflow the stack),
// while braces that are no blocks (in strings, words, comments) pass.
TEST_F(Parameters, TextsNestedTooDeepAreRefusedBeforeTheReaderSeesThem)
{
  const auto repeat = [](const std::string& piece, int n) {
    std::string text;
    for (int i = 0; i < n; ++i)
      text += piece;
    return text;
  };
  const std::string z = "z\n{\n    v 5\n    n none\n    t long\n    f 0\n}\n";
  struct Row
  {
    const char* name;
    std::string text;
    bool refused;
  };
  const Row rows[] = {
      {"a million balanced blocks", "a\n" + repeat("{ b\n", 1000000) + repeat("}\n", 1000000), true},
      {"a million unclosed blocks", "a\n" + repeat("{ b\n", 1000000), true},
      {"words with braces hide no block", "a\n" + repeat("{ b}x\n{ c\n", 60) + repeat("}\n", 120), true},
      {"101 blocks", z + "a\n" + repeat("{ b\n", 101) + repeat("}\n", 101), true},
      {"100 blocks", z + "a\n" + repeat("{ b\n", 100) + repeat("}\n", 100), false},
      // The reader stops a line at a NUL: braces after it open nothing, on
      // the first such line and on a later one.
      {"braces after a NUL on their line",
       z + "a\n" + repeat("{ b\n", 99) + std::string("{ c\0{\nd\0{\n", 10) + repeat("}\n", 100), false},
      {"braces in strings, words and comments",
       z + "q \"" + repeat("{", 300) + "\" ; " + repeat("{", 300) + "\nw" + repeat("{", 300) + "\n", false},
  };
  for (const Row& row : rows) {
    SCOPED_TRACE(row.name);
    InProcessMaster master;
    ScriptingHost scripting;
    scripting.setParametersTextOverride(row.text);
    scripting.install(master.session());
    master.connect();
    PIReadDescriptor rd = openRead();
    DescriptorKeyID key = 0;
    EXPECT_EQ(r->getKeyProc(rd, &key, nullptr, nullptr), !row.refused);
    glueReleaseParameters();
    ASSERT_TRUE(master.finish()) << master.errors();
    EXPECT_EQ(master.rpcLog().contains("blocks nest deeper than 100, the text is refused"), row.refused)
        << master.rpcLog().right(300).constData();
  }
}

TEST_F(Parameters, AValueOfAnotherTypeRaisesTheConversionError)
{
  host.setParametersTextOverride("z\n{\n    v abc\n    n text\n    t TEXT\n    f 0\n}\n");
  connect();
  PIReadDescriptor rd = openRead();
  ASSERT_TRUE(r->getKeyProc(rd, nullptr, nullptr, nullptr));
  std::int32_t i = 0;
  double x = 0;
  EXPECT_THROW(r->getIntegerProc(rd, &i), boost::property_tree::ptree_bad_data);
  EXPECT_THROW(r->getFloatProc(rd, &x), boost::property_tree::ptree_bad_data);
  // Without an out argument nothing is read.
  EXPECT_EQ(r->getIntegerProc(rd, nullptr), 0);
  ASSERT_TRUE(m.finish()) << m.errors();
}

// --- broken invariants end the process ---

namespace {

class ParametersDeath : public testing::Test
{
protected:
  void SetUp() override
  {
    rpcLogPaths(dir.file("rpc.log").toUtf8().constData(), dir.file("app.log").toUtf8().constData());
  }
  std::string log() const { return readFile(dir.file("rpc.log")).toStdString(); }
  ScratchDir dir;
  ReadDescriptorProcs* r = readDescriptorSuite();
  WriteDescriptorProcs* w = writeDescriptorSuite();
};

} // namespace

TEST_F(ParametersDeath, WrongTokensMissingTreesAndMissingProceduresEndTheProcess)
{
  struct Row
  {
    const char* name;
    std::function<void()> call;
    const char* assertion; // function and condition
  };
  const auto rt = token<PIReadDescriptor>(SPD_Token);
  const auto wt = token<PIWriteDescriptor>(SPD_Token);
  const Row rows[] = {
      {"open with the written list", [&] { r->openReadDescriptorProc(token<PIDescriptorHandle>(SPD_WrittenList), nullptr); },
       "glueOpenReadDescriptor: d == PIDescriptorHandle( SPD_ReadedList )"},
      {"close with another token", [&] { r->closeReadDescriptorProc(token<PIReadDescriptor>(SPD_ReadedList)); },
       "glueCloseReadDescriptor: d == PIReadDescriptor( SPD_Token )"},
      {"value before any open", [&] { std::int32_t v; r->getIntegerProc(rt, &v); }, "glueGetInteger: r_parameters"},
      {"value with the wrong token", [&] { double v; r->getFloatProc(token<PIReadDescriptor>(SPD_TextHandle), &v); },
       "glueGetFloat: d == PIReadDescriptor( SPD_Token )"},
      {"unit float", [&] { r->getUnitFloatProc(); }, "glueGetUnitFloat: false"},
      {"count", [&] { r->getCountProc(); }, "glueGetCount: false"},
      {"put before an open", [&] { w->putIntegerProc(wt, 1, 1); }, "gluePutInteger: w_parameters"},
      {"enumeration before an open", [&] { w->putEnumeratedProc(nullptr, 1, 1, 1); }, "gluePutEnumerated: w_parameters"},
      {"close with another token", [&] { w->openWriteDescriptorProc(); w->closeWriteDescriptorProc(nullptr, nullptr); },
       "glueCloseWriteDescriptor: d == PIWriteDescriptor( SPD_Token )"},
      {"put alias", [&] { w->putAliasProc(); }, "gluePutAlias: false"},
      {"scoped object", [&] { w->putScopedObjectProc(); }, "gluePutScopedObject: false"},
  };
  for (const Row& row : rows) {
    EXPECT_EXIT(row.call(), testing::ExitedWithCode(1), "") << row.name;
    const std::string text = log();
    EXPECT_NE(text.find("[S]: ASSERTION FAILED: RPC/GlueAPI:"), std::string::npos) << row.name << "\n" << text;
    EXPECT_NE(text.find(std::string(", ") + row.assertion + "\n"), std::string::npos) << row.name << "\n" << text;
    QFile::remove(dir.file("rpc.log"));
  }
}

TEST_F(ParametersDeath, AValueProcedureNeedsTheWalkOnAParameter)
{
  InProcessMaster m;
  ScriptingHost host;
  Descriptor kept;
  kept.put(code("only"), DescriptorValue::makeInteger(1));
  host.setParameters(kept);
  host.install(m.session());
  rpcLogPaths(dir.file("rpc.log").toUtf8().constData(), "");
  EXPECT_EXIT(
      {
        m.connect();
        PIReadDescriptor rd = r->openReadDescriptorProc(token<PIDescriptorHandle>(SPD_ReadedList), nullptr);
        std::int32_t v;
        r->getIntegerProc(rd, &v);
        std::_Exit(0);
      },
      testing::ExitedWithCode(1), "");
  EXPECT_NE(log().find(", glueGetInteger: r_parameters_iterator\n"), std::string::npos) << log();
}

}  // namespace file_GlueDescriptorsTest
