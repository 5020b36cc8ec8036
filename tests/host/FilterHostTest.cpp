// The simulator's side of the selector exchanges: its parsers refuse what a
// real host would refuse, its own colour services, and halvane-host running
// a whole session on an image.

#include "host/FilterHost.h"
#include "host/HostRecords.h"
#include "support/TestSupport.h"

#include <gtest/gtest.h>

#include <QImage>

#include <cstring>
#include <functional>

namespace file_FilterHostTest {

using namespace HalvaneTest;
using namespace Orbel::HostSim;

namespace {

template <class T>
void put(Bytes& b, std::size_t offset, T v)
{
  std::memcpy(b.data() + offset, &v, sizeof v);
}

Bytes sized(std::uint32_t size)
{
  Bytes b(size, 0);
  put(b, 0, size);
  return b;
}

struct ParseRow
{
  const char* name;
  friend void PrintTo(const ParseRow& r, std::ostream* os) { *os << r.name; }
  std::function<Bytes()> record;
  bool descriptorsOffered;
  const char* error; // nullptr: accepted
};

class ReturnParser : public testing::TestWithParam<ParseRow>
{
};

Bytes validReturn()
{
  Bytes b = sized(392);
  put<std::uint64_t>(b, 8, 42);
  put<std::int16_t>(b, 16, -128);
  put<std::int32_t>(b, 52, -3);
  b[136] = 2;
  b[137] = 'o';
  b[138] = 'k';
  return b;
}

Bytes changed(std::function<void(Bytes&)> f)
{
  Bytes b = validReturn();
  f(b);
  return b;
}

const ParseRow kParseRows[] = {
    {"Valid", validReturn, false, nullptr},
    {"OneByteShort", [] { return changed([](Bytes& b) { b.pop_back(); }); }, false,
     "S2M_Return of 391 bytes, expected 392"},
    {"WrongSizeField", [] { return changed([](Bytes& b) { put<std::uint32_t>(b, 0, 600); }); }, false,
     "S2M_Return whose size field says 600, expected 392"},
    {"ReservedAfterSize", [] { return changed([](Bytes& b) { b[5] = 1; }); }, false,
     "S2M_Return with reserved byte 5 not zero (0x01)"},
    {"ReservedAfterResult", [] { return changed([](Bytes& b) { b[23] = 1; }); }, false,
     "S2M_Return with reserved byte 23 not zero (0x01)"},
    {"ReservedAfterAutoMask", [] { return changed([](Bytes& b) { b[74] = 1; }); }, false,
     "S2M_Return with reserved byte 74 not zero (0x01)"},
    {"ReservedAfterRecordInfo", [] { return changed([](Bytes& b) { b[127] = 1; }); }, true,
     "S2M_Return with reserved byte 127 not zero (0x01)"},
    {"DescriptorWithoutDescriptorParameters", [] { return changed([](Bytes& b) { b[128] = 1; }); }, false,
     "S2M_Return with reserved byte 128 not zero (0x01)"},
    {"DescriptorWithDescriptorParameters", [] { return changed([](Bytes& b) { b[128] = 1; }); }, true, nullptr},
    {"BooleanOfTwo", [] { return changed([](Bytes& b) { b[96] = 2; }); }, false,
     "S2M_Return with a Boolean that is neither 0 nor 1"},
    {"GarbageAfterTheErrorString", [] { return changed([](Bytes& b) { b[140] = 'x'; }); }, false,
     "S2M_Return's error string with reserved byte 140 not zero (0x78)"},
};

} // namespace

TEST_P(ReturnParser, RefusesWhatARealHostWould)
{
  const ParseRow& row = GetParam();
  const Bytes b = row.record();
  ReturnFields r;
  std::string error;
  const bool ok = ReturnFields::parse(b.data(), std::uint32_t(b.size()), row.descriptorsOffered, r, error);
  if (!row.error) {
    ASSERT_TRUE(ok) << error;
    EXPECT_EQ(r.data, 42u);
    EXPECT_EQ(r.result, -128);
    EXPECT_EQ(r.outRect.top, -3);
    EXPECT_EQ(r.errorString, "ok");
  } else {
    EXPECT_FALSE(ok);
    EXPECT_EQ(error, row.error);
  }
}

INSTANTIATE_TEST_SUITE_P(Cases, ReturnParser, testing::ValuesIn(kParseRows),
                         [](const testing::TestParamInfo<ParseRow>& i) { return std::string(i.param.name); });

TEST(HostRecords, OtherRepliesAreCheckedAsStrictly)
{
  std::string error;
  std::uint64_t data = 0;
  std::int16_t result = 0;
  Bytes about = sized(24);
  about[20] = 9;
  EXPECT_FALSE(parseAboutReturn(about.data(), 24, data, result, error));
  EXPECT_EQ(error, "S2M_Return of About with reserved byte 20 not zero (0x09)");

  AutomationReturnFields a;
  Bytes automation = sized(48);
  put<std::int32_t>(automation, 16, 2);
  EXPECT_FALSE(AutomationReturnFields::parse(automation.data(), 48, a, error));
  EXPECT_EQ(error, "S2M_AutomationReturn whose parameter flag is neither 0 nor 1");
  put<std::int32_t>(automation, 16, 0);
  put<std::int32_t>(automation, 20, 4);
  EXPECT_FALSE(AutomationReturnFields::parse(automation.data(), 48, a, error)) << "record info without parameters";

  std::int32_t done = 0, total = 0;
  const Bytes progress = sized(12);
  EXPECT_FALSE(parseProgress(progress.data(), 12, done, total, error));
  EXPECT_EQ(error, "S2M_Progress of 12 bytes, expected 16");

  ColorServicesFields c;
  Bytes colour = sized(296);
  put<std::int16_t>(colour, 10, 5);
  EXPECT_FALSE(ColorServicesFields::parseRequest(colour.data(), 296, c, error));
  EXPECT_EQ(error, "S2M_ColorServices with selector 5");
  put<std::int16_t>(colour, 10, 1);
  put<std::int32_t>(colour, 32, 7); // a point where converting has none
  EXPECT_FALSE(ColorServicesFields::parseRequest(colour.data(), 296, c, error));
  EXPECT_EQ(error, "S2M_ColorServices with reserved byte 32 not zero (0x07)");
  put<std::int16_t>(colour, 10, 2);
  ASSERT_TRUE(ColorServicesFields::parseRequest(colour.data(), 296, c, error)) << error;
  EXPECT_EQ(c.pointH, 7);
}

namespace {

struct ColourRow
{
  const char* name;
  friend void PrintTo(const ColourRow& r, std::ostream* os) { *os << r.name; }
  std::int16_t selector, sourceSpace, resultSpace;
  std::int32_t specialColorID, pointH, pointV;
  std::int16_t result;
  std::array<std::int16_t, 4> components;
};

class DefaultColourServices : public testing::TestWithParam<ColourRow>
{
};

const ColourRow kColourRows[] = {
    {"ChooseGivesThePickedColour", 0, 0, 0, 0, 0, 0, 0, {1, 2, 3, 4}},
    {"ConvertWithinOneSpace", 1, 2, 2, 0, 0, 0, 0, {10, 20, 30, 40}},
    {"ConvertBetweenSpacesIsRefused", 1, 0, 4, 0, 0, 0, -50, {10, 20, 30, 40}},
    {"SampleInsideIsBlack", 2, 0, 0, 0, 99, 49, 0, {0, 0, 0, 0}},
    {"SampleOutsideIsRefused", 2, 0, 0, 0, 100, 0, -50, {10, 20, 30, 40}},
    {"SampleAboveIsRefused", 2, 0, 0, 0, 0, -1, -50, {10, 20, 30, 40}},
    {"Foreground", 3, 0, 0, 0, 0, 0, 0, {0x12, 0x34, 0x56, 0}},
    {"Background", 3, 0, 0, 1, 0, 0, 0, {0xff, 0x80, 0x01, 0}},
    {"OtherSpecialColourIsRefused", 3, 0, 0, 2, 0, 0, -50, {10, 20, 30, 40}},
};

} // namespace

TEST_P(DefaultColourServices, AnswerAsDocumented)
{
  const ColourRow& row = GetParam();
  HostDocument d;
  d.width = 100;
  d.height = 50;
  d.foreground = {0x1234, 0x3456, 0x5678};
  d.background = {0xff00, 0x8000, 0x0100};
  HostSession session(SessionOptions{});
  FilterHost host(session, d);
  host.pickedColour = {1, 2, 3, 4};
  ColorServicesFields q;
  q.selector = row.selector;
  q.sourceSpace = row.sourceSpace;
  q.resultSpace = row.resultSpace;
  q.specialColorID = row.specialColorID;
  q.pointH = row.pointH;
  q.pointV = row.pointV;
  q.components = {10, 20, 30, 40};
  const ColorServicesFields a = host.defaultColorServices(q);
  EXPECT_EQ(a.result, row.result);
  EXPECT_EQ(a.components, row.components);
  EXPECT_EQ(a.resultSpace, row.resultSpace);
}

INSTANTIATE_TEST_SUITE_P(Cases, DefaultColourServices, testing::ValuesIn(kColourRows),
                         [](const testing::TestParamInfo<ColourRow>& i) { return std::string(i.param.name); });

// --- halvane-host IMAGE ---

namespace {

QString hostPath()
{
  return QStringLiteral(HALVANE_HOST_PATH);
}

} // namespace

TEST(HostTool, RunsAWholeSessionOnAnImage)
{
  struct Row
  {
    QImage::Format format;
    const char* document;
  };
  for (const Row& row : {Row{QImage::Format_RGB32, ": 40 x 30, mode 3, 8-bit\n"},
                         Row{QImage::Format_Grayscale16, ": 40 x 30, mode 10, 16-bit\n"}}) {
    ScratchDir dir;
    QImage image(40, 30, row.format);
    image.fill(Qt::gray);
    const QString file = dir.file("image.png");
    ASSERT_TRUE(image.save(file));
    const ProcessResult r = runProcess(hostPath(), {file});
    const QByteArray out = r.standardOutput;
    EXPECT_EQ(r.exitCode, 0) << out.constData() << r.standardError.constData();
    EXPECT_TRUE(out.contains(QByteArray("document ") + file.toUtf8() + row.document)) << out.constData();
    const char* lines[] = {"Parameters: result 0\n", "Prepare: result 0\n", "Start: result -128\n",
                           "Continue: result 0\n", "Finish: result 0\n", "-> M2S_Stop\n", "<- disconnect\n",
                           "exited with status 0\n"};
    int at = 0;
    for (const char* line : lines) {
      const int next = out.indexOf(line, at);
      EXPECT_GE(next, at) << line << " in order in\n" << out.constData();
      at = std::max(at, next);
    }
    EXPECT_TRUE(out.endsWith("session ended cleanly\n"));
  }
}

TEST(HostTool, RefusesAnUnreadableImage)
{
  ScratchDir dir;
  const ProcessResult r = runProcess(hostPath(), {dir.file("missing.png")});
  EXPECT_EQ(r.exitCode, 1);
  EXPECT_TRUE(r.standardError.contains("halvane-host: cannot read ")) << r.standardError.constData();
  EXPECT_TRUE(r.standardOutput.isEmpty()) << "no worker is started";
}

}  // namespace file_FilterHostTest
