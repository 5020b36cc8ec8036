// The filter's entry point called directly, as the selector dispatch calls it.

#include "FakeHostImage.h"

#include "RPC/GlueAPI.h"
#include "RPC/GlueImage.h"
#include "plugin/EntryPoint.h"
#include "plugin/HostImage.h"
#include "worker/ApplicationLifetime.h"
#include "worker/Logger.h"

#include <gtest/gtest.h>

#include <QCoreApplication>
#include <QLoggingCategory>
#include <QString>
#include <QStringList>
#include <QtGlobal>

#include <algorithm>
#include <cstdlib>
#include <cstring>
#include <string>
#include <vector>

namespace file_EntryPointTest {

namespace {

// The entry point's trace lines (the "default" category), captured from
// Qt's message handler; the application object logs in categories of its own.
std::vector<std::string> g_messages;

void capture(QtMsgType type, const QMessageLogContext& context, const QString& text)
{
  if (context.category && std::strcmp(context.category, "default") != 0)
    return;
  g_messages.push_back((type == QtCriticalMsg ? "critical: " : "") + text.toStdString());
}

// Captures the traces of one call. They are warnings of the "default"
// category, which the logger shows only when the process's first application
// object found "default=warning" among the rules: that depends on which test
// made it. The capture turns them on for its call (also through the rule
// update an application object's construction makes) and gives the logger its
// filter back afterwards.
class TraceCapture
{
public:
  TraceCapture()
  {
    g_messages.clear();
    s_loggerFilter = QLoggingCategory::installFilter(&showTraces);
    m_previousHandler = qInstallMessageHandler(capture);
  }
  ~TraceCapture()
  {
    qInstallMessageHandler(m_previousHandler);
    QLoggingCategory::installFilter(s_loggerFilter);
  }
  TraceCapture(const TraceCapture&) = delete;
  TraceCapture& operator=(const TraceCapture&) = delete;

private:
  static void showTraces(QLoggingCategory* category)
  {
    if (s_loggerFilter)
      s_loggerFilter(category);
    if (std::strcmp(category->categoryName(), "default") == 0)
      category->setEnabled(QtWarningMsg, true);
  }

  static QLoggingCategory::CategoryFilter s_loggerFilter;
  QtMessageHandler m_previousHandler = nullptr;
};

QLoggingCategory::CategoryFilter TraceCapture::s_loggerFilter = nullptr;

struct Call
{
  explicit Call(std::int16_t selector, std::int16_t preset = 1)
  {
    std::memset(&record, 0, sizeof record);
    record.maxSpace = 1000;
    record.bufferSpace = 500;
    record.inRect = PIRect{1, 2, 3, 4};
    record.outRect = PIRect{5, 6, 7, 8};
    record.maskRect = PIRect{9, 10, 11, 12};
    result = preset;
    // As in the worker, the logger is in place before any selector, so the
    // application object made for About finds it and leaves it alone; the
    // traces are warnings, which the logger's default rules hide (the capture
    // shows them).
    ::setenv("ORBEL_LOG_RULES", "default=warning", 1);
    Orbel::Logger::init();
    const TraceCapture traces;
    slave_ENTRYPOINT(selector, &record, &data, &result);
  }

  bool rectsCleared() const
  {
    for (const PIRect* r : {&record.inRect, &record.outRect, &record.maskRect})
      if (r->top || r->left || r->bottom || r->right)
        return false;
    return true;
  }

  FilterRecord record;
  std::intptr_t data = 0x55;
  std::int16_t result;
};

struct SelectorRow
{
  const char* name;
  friend void PrintTo(const SelectorRow& r, std::ostream* os) { *os << r.name; }
  std::int16_t selector;
  const char* trace;
  std::int16_t result; // with a preset of 1
  bool rectsCleared;
};

class EntryPointSelector : public testing::TestWithParam<SelectorRow>
{
};

const SelectorRow kSelectorRows[] = {
    {"About", 0, "EP A", 0, false},
    {"Parameters", 1, "EP PM", 0, false},
    {"Prepare", 2, "EP PR", 0, false},
    {"ContinueAsksForNoMoreTiles", 4, "EP C", 1, true},
    {"Finish", 5, "EP F", 1, false},
    {"SelectorSix", 6, "critical: EP: selector = 6", -30100, false},
    {"NegativeSelector", -1, "critical: EP: selector = -1", -30100, false},
};

} // namespace

TEST_P(EntryPointSelector, AnswersAndTraces)
{
  const SelectorRow& row = GetParam();
  const Call c(row.selector);
  EXPECT_EQ(c.result, row.result);
  EXPECT_EQ(c.rectsCleared(), row.rectsCleared);
  EXPECT_EQ(c.data, 0x55) << "the data word is the filter's own";
  const std::vector<std::string> want = {"EP 1", "selector = " + std::to_string(row.selector), row.trace, "EP+"};
  EXPECT_EQ(g_messages, want);
  EXPECT_EQ(currentFilterRecord, nullptr);
  if (row.selector == 2) {
    EXPECT_EQ(c.record.maxSpace, 20 * 1024 * 1024);
    EXPECT_EQ(c.record.bufferSpace, 0);
  } else {
    EXPECT_EQ(c.record.maxSpace, 1000);
  }
}

INSTANTIATE_TEST_SUITE_P(Cases, EntryPointSelector, testing::ValuesIn(kSelectorRows),
                         [](const testing::TestParamInfo<SelectorRow>& i) { return std::string(i.param.name); });

// About when no application object can be made: the selector ends with
// -30100 and without a box or a widget.
TEST(EntryPoint, AboutWithoutAnApplicationObjectAnswersBadParameters)
{
  using Orbel::Detail::replaceApplicationFactory;
  const auto previous = replaceApplicationFactory([](int&) -> Orbel::OrbelApplication* { throw 1; });
  testing::internal::CaptureStderr();
  const Call c(0, 0);
  const std::string err = testing::internal::GetCapturedStderr();
  replaceApplicationFactory(previous);
  EXPECT_EQ(c.result, -30100);
  EXPECT_EQ(err.find("About:"), std::string::npos) << err;
  EXPECT_NE(err.find("Exception during Application initialization"), std::string::npos) << err;
}

TEST(EntryPoint, ClearsThe32BitRectanglesOfABigDocument)
{
  // The host reads a big document's rectangles from the 32-bit fields only:
  // clearing the 16-bit ones alone would have it ask for tiles forever.
  for (std::int16_t selector : {std::int16_t(3), std::int16_t(4)}) {
    BigDocumentStruct big{};
    big.inRect32 = PIRect32{0, 0, 64, 40000};
    big.outRect32 = PIRect32{0, 0, 64, 40000};
    big.maskRect32 = PIRect32{0, 0, 64, 40000};
    FilterRecord record{};
    record.bigDocumentData = &big;
    std::intptr_t data = 0;
    std::int16_t result = 0;
    // As the selector dispatch does: the glue reads the same record. Start
    // finds no image in it (the window's error goes to standard error).
    Orbel::Glue::filterRecord = &record;
    testing::internal::CaptureStderr();
    slave_ENTRYPOINT(selector, &record, &data, &result);
    testing::internal::GetCapturedStderr();
    Orbel::Glue::filterRecord = nullptr;
    for (const PIRect32* r : {&big.inRect32, &big.outRect32, &big.maskRect32})
      EXPECT_EQ(r->top | r->left | r->bottom | r->right, 0) << selector;
  }
}

namespace {

// The entry point's own markers among the traces (the window and the filter
// add theirs in between).
std::vector<std::string> markers()
{
  std::vector<std::string> out;
  for (const std::string& m : g_messages)
    if (m.rfind("EP", 0) == 0 || m.rfind("UI", 0) == 0 || m.rfind("selector", 0) == 0 ||
        m.rfind("critical: Exception", 0) == 0)
      out.push_back(m);
  return out;
}

std::int16_t runStart(PluginTest::FakeHostImage& host)
{
  host.record.inRect = PIRect{1, 2, 3, 4};
  host.record.outRect = PIRect{5, 6, 7, 8};
  std::intptr_t data = 0;
  std::int16_t result = 1;
  const TraceCapture traces;
  slave_ENTRYPOINT(3, &host.record, &data, &result);
  return result;
}

} // namespace

// Start builds the window on the host image; without a display a user could
// see, nobody applies: the result is "cancelled", nothing is written back,
// the rectangles are cleared and no application object is left. A second
// Start makes its own.
TEST(EntryPointStart, WithoutADisplayTheWindowIsBuiltAndNothingApplied)
{
  ::setenv("ORBEL_LOG_RULES", "default=warning", 1);
  Orbel::Logger::init();
  PluginTest::FakeHostImage host(24, 20);
  for (int run = 0; run < 2; ++run) {
    SCOPED_TRACE(run);
    EXPECT_EQ(runStart(host), -128);
    const std::vector<std::string> want = {"EP 1", "selector = 3", "EP S", "UI1", "UI2", "UI8",
                                           "UI9",  "UI10",         "UI17", "EP+"};
    EXPECT_EQ(markers(), want);
    EXPECT_NE(std::find(g_messages.begin(), g_messages.end(), "PU.12"), g_messages.end()) << "the image was opened";
    EXPECT_EQ(host.tilesWritten, 0);
    EXPECT_EQ(QCoreApplication::instance(), nullptr);
    EXPECT_EQ(currentFilterRecord, nullptr);
    for (const PIRect* r : {&host.record.inRect, &host.record.outRect, &host.record.maskRect})
      EXPECT_EQ(r->top | r->left | r->bottom | r->right, 0);
  }
}

// An image mode the window cannot read: its error, the thrown text logged
// by the entry point, result -128, no window left behind.
TEST(EntryPointStart, AnUnreadableImageEndsWithTheWindowsError)
{
  ::setenv("ORBEL_LOG_RULES", "default=warning", 1);
  Orbel::Logger::init();
  PluginTest::FakeHostImage host(8, 8, 2); // indexed colours
  testing::internal::CaptureStderr();
  EXPECT_EQ(runStart(host), -128);
  const std::string err = testing::internal::GetCapturedStderr();
  EXPECT_NE(err.find("Error loading image data from host application"), std::string::npos) << err;
  const std::vector<std::string> want = {"EP 1", "selector = 3", "EP S", "UI1", "UI2", "UI8",
                                         "critical: Exception: getFromHost", "UI17", "EP+"};
  EXPECT_EQ(markers(), want);
  EXPECT_EQ(QCoreApplication::instance(), nullptr);
}

// A document larger than the process can hold is refused before a tile is
// fetched: the host's out-of-memory answer and a message naming its size.
// The whole size comes from the record; the image served is 2 x 2.
TEST(EntryPointStart, ADocumentLargerThanMemoryIsRefusedBeforeLoading)
{
  ::setenv("ORBEL_LOG_RULES", "default=warning", 1);
  Orbel::Logger::init();
  PluginTest::FakeHostImage host(2, 2);
  BigDocumentStruct big{};
  big.wholeSize32.h = 1000000; // more than any machine holds
  big.wholeSize32.v = 526009349;
  host.record.bigDocumentData = &big;
  testing::internal::CaptureStderr();
  EXPECT_EQ(runStart(host), -108);
  const std::string err = testing::internal::GetCapturedStderr();
  EXPECT_NE(err.find("The image is too large for the memory of this computer: 1000000 x 526009349 pixels need "
                     "about "),
            std::string::npos)
      << err;
  EXPECT_EQ(host.calls, 0) << "nothing was fetched";
  EXPECT_EQ(QCoreApplication::instance(), nullptr);
  host.record.bigDocumentData = nullptr;
}

// What an image needs against what is there: its planes at the host's depth
// twice (as read, as written back) and four float channels of work.
TEST(HostImageMemory, NeedsAndRefusals)
{
  struct Row { const char* name; int mode; int width; int height; std::uint64_t available; std::uint64_t needed; };
  constexpr std::uint64_t GiB = std::uint64_t(1) << 30;
  const Row rows[] = {
      {"tiny RGB", 3, 2, 2, GiB, 4 * (2 * 4 + 16)},
      {"tall RGB", 3, 2, 526009349, 8 * GiB, std::uint64_t(2) * 526009349 * (2 * 4 + 16)},
      {"CMYK 16-bit", 13, 30000, 30000, 16 * GiB, std::uint64_t(30000) * 30000 * (2 * 10 + 16)},
      {"24 MP RGB 16-bit", 11, 6000, 4000, 8 * GiB, std::uint64_t(6000) * 4000 * (2 * 8 + 16)},
      {"widest record saturates", 3, 2147483647, 2147483647, 8 * GiB, UINT64_MAX},
  };
  for (const Row& row : rows) {
    PluginTest::FakeHostImage host(2, 2, row.mode);
    BigDocumentStruct big{};
    big.wholeSize32.h = row.width;
    big.wholeSize32.v = row.height;
    host.record.bigDocumentData = &big;
    EXPECT_EQ(Orbel::Plugin::hostImageBytesNeeded(), row.needed) << row.name;
    const QString refusal = Orbel::Plugin::hostImageTooLarge(row.available);
    EXPECT_EQ(refusal.isEmpty(), row.needed <= row.available) << row.name;
    if (!refusal.isEmpty()) {
      EXPECT_TRUE(refusal.contains(QString("%1 x %2 pixels need about %3 MB, %4 MB are available")
                                       .arg(row.width)
                                       .arg(row.height)
                                       .arg(row.needed >> 20)
                                       .arg(row.available >> 20)))
          << refusal.toStdString();
    }
    host.record.bigDocumentData = nullptr;
  }
}

}  // namespace file_EntryPointTest
