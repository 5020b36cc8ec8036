#include "worker/Logger.h"

#include "support/TestSupport.h"
#include "worker/ProductInfo.h"

#include <gtest/gtest.h>

#include <QDateTime>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QRegularExpression>
#include <QSysInfo>
#include <QThread>
#include <QTime>

#include <cstdlib>
#include <functional>
#include <sys/stat.h>
#include <sys/time.h>
#include <thread>
#include <unistd.h>

// Outside the file's own namespace: a test expects the name the log line
// gives this function.
namespace {

// The line of the critical message below, for the parent to expect.
void logCriticalFromHere()
{
  qCCritical(Orbel::kernelLog()) << "critical from main";
}
constexpr int kCriticalLine = __LINE__ - 2;

} // namespace

namespace file_LoggerTest {

using namespace Orbel;
using HalvaneTest::ScratchDir;

namespace {

QStringList lines(const QByteArray& text)
{
  return QString::fromUtf8(text).split(QLatin1Char('\n'));
}

void writeFile(const QString& path, const QByteArray& bytes)
{
  QDir().mkpath(QFileInfo(path).path());
  QFile f(path);
  ASSERT_TRUE(f.open(QIODevice::WriteOnly | QIODevice::Truncate));
  f.write(bytes);
}

void setModifiedAgo(const QString& path, int seconds)
{
  const std::time_t t = std::time(nullptr) - seconds;
  const timeval times[2] = {{t, 0}, {t, 0}};
  ASSERT_EQ(::utimes(QFile::encodeName(path).constData(), times), 0);
}

QString textBetween(const QString& text, const QString& from, const QString& to)
{
  const int start = text.indexOf(from);
  if (start < 0)
    return QString();
  const int end = text.indexOf(to, start + from.size());
  return text.mid(start + from.size(), end < 0 ? -1 : end - start - from.size());
}

// Runs body in a forked child with its own logger state and its own log
// folders, then ends the child normally so the exit-time shutdown runs.
// The parent inspects the files the child left behind.
void inChildProcess(const QString& stateHome, const std::function<void()>& body)
{
  EXPECT_EXIT(
      {
        ::setenv("XDG_STATE_HOME", QFile::encodeName(stateHome).constData(), 1);
        body();
        std::exit(0);
      },
      ::testing::ExitedWithCode(0), "");
}

const QString kStars(40, QLatin1Char('*'));
const QString kDefaultRules = "*=critical\nqt*=info\nqt.widgets.painting=warning\nqt.qpa.backingstore=warning\n";

} // namespace

TEST(Logger, FormatLineShapes)
{
  const QTime time(9, 5, 7);
  struct Row {
    const char* name;
    QtMsgType type;
    const char* file;
    int line;
    const char* function;
    const char* category;
    QString message;
    const char* thread;
    QByteArray expected;
  };
  const Row rows[] = {
      {"critical with file and function", QtCriticalMsg, "src/a.cpp", 42, "void f()", "lib.kernel", "text", "main",
       "[77] [09:05:07] [main] [crt] [lib.kernel] [src/a.cpp:42 void f()] text\n"},
      {"critical from another thread", QtCriticalMsg, "a.cpp", 1, "g", "lib.ds", "x", "7f3a",
       "[77] [09:05:07] [7f3a] [crt] [lib.ds] [a.cpp:1 g] x\n"},
      {"function without file", QtCriticalMsg, nullptr, 0, "void f()", "lib.kernel", "t", "main",
       "[77] [09:05:07] [main] [crt] [lib.kernel] [void f()] t\n"},
      {"file without function", QtCriticalMsg, "a.cpp", 3, nullptr, "lib.kernel", "t", "main",
       "[77] [09:05:07] [main] [crt] [lib.kernel] [a.cpp:3] t\n"},
      {"critical without source", QtCriticalMsg, nullptr, 0, nullptr, "default", "t", "main",
       "[77] [09:05:07] [main] [crt] [default] t\n"},
      {"fatal shows its source", QtFatalMsg, "a.cpp", 9, "h", "lib.gui", "t", "main",
       "[77] [09:05:07] [main] [fatal] [lib.gui] [a.cpp:9 h] t\n"},
      {"warning hides its source", QtWarningMsg, "a.cpp", 9, "h", "qt.core", "t", "main",
       "[77] [09:05:07] [main] [wrn] [qt.core] t\n"},
      {"info", QtInfoMsg, "a.cpp", 9, "h", "lib.doc", "t", "main", "[77] [09:05:07] [main] [inf] [lib.doc] t\n"},
      {"debug", QtDebugMsg, "a.cpp", 9, "h", "lib.dv", "t", "main", "[77] [09:05:07] [main] [dbg] [lib.dv] t\n"},
      {"unknown type", QtMsgType(7), nullptr, 0, nullptr, "lib.dv", "t", "main",
       "[77] [09:05:07] [main] [#7] [lib.dv] t\n"},
      {"no category", QtDebugMsg, nullptr, 0, nullptr, nullptr, "t", "main", "[77] [09:05:07] [main] [dbg] [] t\n"},
      {"message ending with a line feed", QtDebugMsg, nullptr, 0, nullptr, "c", "t\n", "main",
       "[77] [09:05:07] [main] [dbg] [c] t\n"},
      {"empty message", QtDebugMsg, nullptr, 0, nullptr, "c", "", "main", "[77] [09:05:07] [main] [dbg] [c] \n"},
      {"text as UTF-8", QtDebugMsg, nullptr, 0, nullptr, "c", QString::fromUtf8("Gr\xc3\xbc\xc3\x9f" "e"), "main",
       "[77] [09:05:07] [main] [dbg] [c] Gr\xc3\xbc\xc3\x9f" "e\n"},
  };
  for (const Row& row : rows) {
    const QMessageLogContext context(row.file, row.line, row.function, row.category);
    EXPECT_EQ(Logger::formatLine(row.type, context, row.message, "[77] ", row.thread, time), row.expected)
        << row.name;
  }
  const QMessageLogContext empty("", 0, "", "c");
  EXPECT_EQ(Logger::formatLine(QtCriticalMsg, empty, "t", "", "main", time), "[09:05:07] [main] [crt] [c] t\n")
      << "empty texts count as absent; no prefix before init";
}

TEST(Logger, HeaderDescribesTheProcessAndListsTheRules)
{
  std::vector<LogRule> rules = Logger::activeRules();
  LogRule odd;
  odd.pattern = "lib.ds";
  odd.level = 9;
  rules.push_back(odd);
  const QStringList h = lines(Logger::headerText(rules));
  ASSERT_EQ(h.size(), 17) << h.join('\n').toStdString();
  EXPECT_EQ(h[0], kStars);
  EXPECT_TRUE(QRegularExpression("^Started  : \\d{4}-\\d\\d-\\d\\d \\d\\d:\\d\\d:\\d\\d$").match(h[1]).hasMatch()) << h[1].toStdString();
  EXPECT_EQ(h[2], "Process  : " + QFileInfo("/proc/self/exe").canonicalFilePath());
  EXPECT_EQ(h[3], "Version  :  / " + productFullVersion()) << "no application version without an application";
  EXPECT_EQ(h[4], "OS       : " + QSysInfo::prettyProductName());
  EXPECT_TRUE(h[5].startsWith("CPU      : ")) << h[5].toStdString();
  EXPECT_TRUE(h[5].contains(" Features: ") && h[5].contains(" SSE2")) << h[5].toStdString();
  EXPECT_EQ(h[6], "PID      : " + QString::number(::getpid()));
  EXPECT_EQ(h[7], "Thread ID: " + QString::number(quintptr(QThread::currentThreadId()), 16) + " - main");
  EXPECT_EQ(h[8], kStars);
  EXPECT_EQ(h[9], "Active Log Rules:");
  EXPECT_EQ(h[10], "*=critical");
  EXPECT_EQ(h[11], "qt*=info");
  EXPECT_EQ(h[12], "qt.widgets.painting=warning");
  EXPECT_EQ(h[13], "qt.qpa.backingstore=warning");
  EXPECT_EQ(h[14], "lib.ds=<error>");
  EXPECT_EQ(h[15], kStars);
  EXPECT_EQ(h[16], "") << "the header ends with a line feed";
}

TEST(Logger, RulesFileSections)
{
  ScratchDir dir;
  const QString path = dir.file("LogRules.txt");
  writeFile(path,
            "lib.doc=debug\n"            // before any section: ignored
            "[ CoMMon ]   # the shared rules\n"
            "  lib.ds=warning  \n"
            "\n"
            "# lib.cmm=debug\n"
            "lib.gui=info # trailing comment\n"
            "[other]\n"
            "lib.dv=debug\n"
            "[HALVANE]\n"
            "lib.kernel=debug\r\n"
            "[Hal vane]\n"                 // spaces inside a name are kept: another section
            "lib.adobeplugin=debug\n"
            "[common]\n"
            "qt.core=off\n");
  QByteArray common, product;
  QString errors;
  Logger::readRulesFile(path, common, product, errors);
  EXPECT_EQ(common, "lib.ds=warning;lib.gui=info;qt.core=off;");
  EXPECT_EQ(product, "lib.kernel=debug;");
  EXPECT_TRUE(errors.isEmpty());

  // A folder of that name exists but can't be read as a file.
  const QString folder = dir.file("Folder/LogRules.txt");
  QDir().mkpath(folder);
  Logger::readRulesFile(folder, common, product, errors);
  EXPECT_EQ(errors, "Error opening \"" + folder + "\"\n");

  // Anyone may make a FIFO in the shared log folder: it is not read (a
  // reader would wait for a writer forever), and reported like the folder.
  const QString fifoPath = dir.file("Fifo");
  QDir().mkpath(fifoPath);
  HalvaneTest::FifoFeeder fifo(fifoPath + "/LogRules.txt", "[common]\nlib.doc=debug\n");
  ASSERT_TRUE(fifo.made());
  common.clear();
  errors.clear();
  Logger::readRulesFile(fifoPath + "/LogRules.txt", common, product, errors);
  EXPECT_EQ(errors, "Error opening \"" + fifoPath + "/LogRules.txt\"\n");
  EXPECT_TRUE(common.isEmpty());
}

// The rules file is read up to 64 KiB and whole lines only; the cut is said
// in the errors text. A huge file without line feeds costs nothing then.
TEST(Logger, RulesFileIsReadUpToItsSizeLimit)
{
  ScratchDir dir;
  const QString path = dir.file("LogRules.txt");
  QByteArray text =
      "[common]\nlib.ds=warning\n# " + QByteArray(64 * 1024 - 43, 'x') + "\nlib.gui=info\nlib.doc=debug\n";
  ASSERT_LE(text.indexOf("lib.gui") + 13, 64 * 1024); // whole below the limit
  ASSERT_GT(text.indexOf("lib.doc") + 14, 64 * 1024);  // crosses it
  writeFile(path, text);
  QByteArray common, product;
  QString errors;
  Logger::readRulesFile(path, common, product, errors);
  ASSERT_EQ(errors, "Only the first 64 KiB of \"" + path + "\" are read\n");
  EXPECT_EQ(common, "lib.ds=warning;lib.gui=info;") << "the line cut by the limit is dropped";

  // Exactly 64 KiB is read whole.
  text.truncate(text.indexOf("lib.doc"));
  text.append(QByteArray(64 * 1024 - text.size() - 1, ' ') + "\n");
  ASSERT_EQ(text.size(), 64 * 1024);
  writeFile(path, text);
  common.clear();
  errors.clear();
  Logger::readRulesFile(path, common, product, errors);
  EXPECT_TRUE(errors.isEmpty()) << qPrintable(errors);
  EXPECT_EQ(common, "lib.ds=warning;lib.gui=info;");

  // 3 GiB without a line feed (sparse: no disk used).
  QFile huge(dir.file("Huge.txt"));
  ASSERT_TRUE(huge.open(QIODevice::WriteOnly));
  huge.write("[common]");
  ASSERT_TRUE(huge.resize(qint64(3) << 30));
  huge.close();
  common.clear();
  errors.clear();
  Logger::readRulesFile(huge.fileName(), common, product, errors);
  EXPECT_EQ(errors, "Only the first 64 KiB of \"" + huge.fileName() + "\" are read\n");
  EXPECT_TRUE(common.isEmpty());
}

TEST(Logger, LogFileAppendedWithinADayElseReplaced)
{
  ScratchDir dir;
  struct Row { const char* name; int age; bool kept; };
  const Row rows[] = {
      {"23 hours old", 23 * 3600, true},
      {"25 hours old", 25 * 3600, false},
      {"just written", 0, true},
  };
  const QDateTime now = QDateTime::currentDateTime();
  for (const Row& row : rows) {
    const QString path = dir.file(QString("log-%1").arg(row.age));
    writeFile(path, "old line\n");
    setModifiedAgo(path, row.age);
    QFile file(path);
    ASSERT_TRUE(Logger::openLogFile(file, now)) << row.name;
    file.write("new\n");
    file.close();
    EXPECT_EQ(HalvaneTest::readFile(path), row.kept ? QByteArray("old line\n\n\n\nnew\n") : QByteArray("new\n"))
        << row.name;
  }

  const QString fresh = dir.file("fresh.log");
  QFile file(fresh);
  ASSERT_TRUE(Logger::openLogFile(file, now));
  file.close();
  EXPECT_EQ(HalvaneTest::readFile(fresh), "") << "a new file starts empty";
  EXPECT_EQ(QFileInfo(fresh).permissions() & (QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner | QFile::ReadGroup |
                                              QFile::WriteGroup | QFile::ExeGroup | QFile::ReadOther |
                                              QFile::WriteOther | QFile::ExeOther),
            QFile::ReadOwner | QFile::WriteOwner | QFile::ReadGroup | QFile::ReadOther);

  QFile missingFolder(dir.file("no/such/folder/x.log"));
  EXPECT_FALSE(Logger::openLogFile(missingFolder, now));
}

TEST(Logger, DefaultRulesAndLineShapeEndToEnd)
{
  ScratchDir dir;
  const QString logPath = dir.file("app.log");
  inChildProcess(dir.file("state"), [&] {
    ::unsetenv("ORBEL_LOG_RULES");
    qCCritical(kernelLog()) << "before init";
    Logger::setLogFilePath(logPath);
    Logger::init();
    Logger::init();
    qCDebug(kernelLog()) << "debug is off by default";
    qWarning() << "warnings without a category are off too";
    logCriticalFromHere();
    std::thread([] { qCCritical(kernelLog()).noquote() << "critical from a thread"; }).join();
    QLoggingCategory qtCategory("qt.test");
    qCInfo(qtCategory).noquote() << "qt info";
    qCDebug(qtCategory).noquote() << "qt debug";
    QLoggingCategory painting("qt.widgets.painting");
    qCInfo(painting).noquote() << "Marking widget dirty";
    qCWarning(painting).noquote() << "painting warning";
  });

  const QString log = QString::fromUtf8(HalvaneTest::readFile(logPath));
  const QStringList l = log.split('\n');
  ASSERT_GE(l.size(), 19) << log.toStdString();
  EXPECT_EQ(l[0], kStars) << "a new file starts with the header";
  EXPECT_EQ(textBetween(log, "Active Log Rules:\n", kStars), kDefaultRules);
  const QString pid = textBetween(log, "PID      : ", "\n");
  ASSERT_FALSE(pid.isEmpty());
  EXPECT_NE(pid, QString::number(::getpid())) << "written by the child";

  const QStringList body = l.mid(15);
  const QString p = QRegularExpression::escape("[" + pid + "] ") + "\\[\\d\\d:\\d\\d:\\d\\d\\] ";
  ASSERT_EQ(body.size(), 6) << log.toStdString();
  // The function is named as the compiler spells it: GCC writes the unnamed
  // namespace "{anonymous}", clang "(anonymous namespace)".
  EXPECT_TRUE(QRegularExpression("^" + p + "\\[main\\] \\[crt\\] \\[lib\\.kernel\\] \\[\\S*tests/worker/LoggerTest\\.cpp:" +
                                 QString::number(kCriticalLine) +
                                 " void (?:\\{anonymous\\}|\\(anonymous namespace\\))::logCriticalFromHere\\(\\)\\] critical from main$")
                  .match(body[0])
                  .hasMatch())
      << body[0].toStdString();
  EXPECT_TRUE(QRegularExpression("^" + p + "\\[[0-9a-f]+\\] \\[crt\\] \\[lib\\.kernel\\] \\[\\S+:\\d+ .+\\] critical from a thread$")
                  .match(body[1])
                  .hasMatch())
      << body[1].toStdString();
  EXPECT_TRUE(QRegularExpression("^" + p + "\\[main\\] \\[inf\\] \\[qt\\.test\\] qt info$").match(body[2]).hasMatch())
      << body[2].toStdString();
  // Qt's repaint trace is off by default, its warnings are not.
  EXPECT_TRUE(body[3].endsWith("[main] [wrn] [qt.widgets.painting] painting warning")) << body[3].toStdString();
  EXPECT_EQ(body[4], "[" + pid + "] *** Logger shutdown ***");
  EXPECT_EQ(body[5], "");
  EXPECT_FALSE(log.contains("before init"));
}

TEST(Logger, EnvironmentAndRulesFileEndToEnd)
{
  ScratchDir dir;
  const QString logPath = dir.file("app.log");
  const QString state = dir.file("state");
  writeFile(state + "/ORBEL/Logs/LogRules.txt",
            "[Common]\n"
            "lib.ds=warning\n"
            "[other]\n"
            "lib.gui=debug\n"
            "[halvane]\n"
            "lib.kernel=debug\n"
            "lib.kernel=loud\n");
  writeFile(logPath, "previous run\n");
  setModifiedAgo(logPath, 23 * 3600);
  inChildProcess(state, [&] {
    ::setenv("ORBEL_LOG_RULES", "lib.cmm*=info;qt*=critical", 1);
    Logger::setLogFilePath(logPath);
    Logger::init();
    QLoggingCategory ds("lib.ds"), gui("lib.gui"), cmm("lib.cmm.xform");
    qCDebug(kernelLog()).noquote() << "kernel debug";
    qCInfo(ds).noquote() << "ds info";
    qCWarning(ds).noquote() << "ds warning";
    qCDebug(gui).noquote() << "gui debug";
    qCInfo(cmm).noquote() << "cmm info";
    qCDebug(cmm).noquote() << "cmm debug";
  });

  const QString log = QString::fromUtf8(HalvaneTest::readFile(logPath));
  EXPECT_TRUE(log.startsWith("previous run\n\n\n\n" + kStars + "\n")) << log.toStdString();
  EXPECT_EQ(textBetween(log, "Active Log Rules:\n", kStars), "*=critical\nlib.cmm*=info\nlib.ds=warning\nlib.kernel=debug\n");
  EXPECT_TRUE(log.contains("[crt] [default] [") &&
              log.contains("] Errors during Logger initialization: "
                           "\"Logger ERROR: LogRule::parse() failed on \\\"lib.kernel=loud\\\"\"\n"))
      << log.toStdString();
  for (const char* shown : {"[dbg] [lib.kernel] kernel debug\n", "[wrn] [lib.ds] ds warning\n", "[inf] [lib.cmm.xform] cmm info\n"})
    EXPECT_TRUE(log.contains(shown)) << shown;
  for (const char* hidden : {"ds info", "gui debug", "cmm debug"})
    EXPECT_FALSE(log.contains(hidden)) << hidden;
}

TEST(Logger, UnreadableRulesFileIsReportedInTheLog)
{
  ScratchDir dir;
  const QString logPath = dir.file("app.log");
  const QString rules = dir.file("state/ORBEL/Logs/LogRules.txt");
  QDir().mkpath(rules);
  inChildProcess(dir.file("state"), [&] {
    ::unsetenv("ORBEL_LOG_RULES");
    Logger::setLogFilePath(logPath);
    Logger::init();
  });
  const QString log = QString::fromUtf8(HalvaneTest::readFile(logPath));
  EXPECT_EQ(textBetween(log, "Active Log Rules:\n", kStars), kDefaultRules);
  EXPECT_TRUE(log.contains("Errors during Logger initialization: \"Error opening \\\"" + rules + "\\\"\\n\"\n"))
      << log.toStdString();
}

TEST(Logger, LogFileThatCannotBeOpenedLeavesStandardError)
{
  ScratchDir dir;
  const QString logPath = dir.file("missing-folder/app.log");
  EXPECT_EXIT(
      {
        ::setenv("XDG_STATE_HOME", QFile::encodeName(dir.file("state")).constData(), 1);
        Logger::setLogFilePath(logPath);
        Logger::init();
        qCCritical(kernelLog()).noquote() << "first";
        qCCritical(kernelLog()).noquote() << "second";
        std::exit(0);
      },
      ::testing::ExitedWithCode(0),
      "initLogFile\\(\\) FAILED: can't open .*missing-folder/app\\.log\n.*first\n.*second\n");
  EXPECT_FALSE(QFileInfo::exists(logPath));
}

TEST(Logger, DefaultLogFileIsInTheLogFolder)
{
  ScratchDir dir;
  inChildProcess(dir.file("state"), [&] {
    ::unsetenv("ORBEL_LOG_RULES");
    Logger::init();
    qCCritical(kernelLog()) << "to the default file";
  });
  const QByteArray log = HalvaneTest::readFile(dir.file("state/ORBEL/Logs/ORBEL.log"));
  EXPECT_TRUE(log.startsWith(kStars.toLatin1())) << log.constData();
  EXPECT_TRUE(log.contains("to the default file"));
}

TEST(Logger, LinesFromManyThreadsNeverInterleave)
{
  ScratchDir dir;
  const QString logPath = dir.file("app.log");
  constexpr int kThreads = 8;
  constexpr int kLines = 200;
  inChildProcess(dir.file("state"), [&] {
    ::unsetenv("ORBEL_LOG_RULES");
    Logger::setLogFilePath(logPath);
    Logger::init();
    std::vector<std::thread> threads;
    for (int t = 0; t < kThreads; ++t) {
      threads.emplace_back([t] {
        for (int i = 0; i < kLines; ++i)
          qCCritical(kernelLog()).noquote() << QString("thread %1 line %2 ").arg(t).arg(i) + QString(100, 'x');
      });
    }
    for (std::thread& thread : threads)
      thread.join();
  });
  const QString log = QString::fromUtf8(HalvaneTest::readFile(logPath));
  EXPECT_EQ(log.count("Active Log Rules:"), 1) << "one header: the file is opened once";
  const QRegularExpression shape("^\\[\\d+\\] \\[\\d\\d:\\d\\d:\\d\\d\\] \\[[0-9a-f]+\\] \\[crt\\] \\[lib\\.kernel\\] "
                                 "\\[[^\\]]+\\] thread (\\d) line (\\d+) x{100}$");
  int matched = 0;
  std::vector<int> next(kThreads, 0);
  for (const QString& line : log.split('\n')) {
    const QRegularExpressionMatch m = shape.match(line);
    if (!m.hasMatch())
      continue;
    ++matched;
    const int t = m.captured(1).toInt();
    EXPECT_EQ(m.captured(2).toInt(), next[t]++) << "each thread's lines in its own order";
  }
  EXPECT_EQ(matched, kThreads * kLines);
}

// In a child with the default rules, the log at `logPath` and standard error
// into `errPath`: `flood` writes through the category "qt.test.trace".
void floodInChild(const ScratchDir& dir, const QString& logPath, const QString& errPath,
                  const std::function<void(const QLoggingCategory&)>& flood)
{
  inChildProcess(dir.file("state"), [&] {
    ::unsetenv("ORBEL_LOG_RULES");
    if (!std::freopen(QFile::encodeName(errPath).constData(), "w", stderr))
      std::exit(3);
    Logger::setLogFilePath(logPath);
    Logger::init();
    const QLoggingCategory trace("qt.test.trace");
    flood(trace);
  });
}

// An info flood (what Qt's repaint trace used to write) fills the file and
// standard error up to their first limits; warnings and critical messages
// after that are still written, the cut is said once, and the flood beyond
// the second limit stops even them.
TEST(Logger, AFloodIsCutAtTheLimitButLaterWarningsAreKept)
{
  ScratchDir dir;
  const QString logPath = dir.file("app.log");
  const QString errPath = dir.file("stderr.txt");
  constexpr int kLines = 90000; // about 18 MB of lines
  floodInChild(dir, logPath, errPath, [&](const QLoggingCategory& trace) {
    for (int i = 0; i < kLines; ++i)
      qCInfo(trace).noquote() << QString("Marking widget %1 dirty ").arg(i) + QString(120, 'x');
    qCWarning(trace).noquote() << "the warning that mattered";
    qCCritical(kernelLog()).noquote() << "a critical after the flood";
    qCInfo(trace).noquote() << "info after the flood";
  });
  const QByteArray bytes = HalvaneTest::readFile(logPath);
  EXPECT_GT(bytes.size(), Logger::kLogFileLimit - 1024) << "the file is used up to its first limit";
  EXPECT_LT(bytes.size(), Logger::kLogFileLimit + 4096);
  const QString log = QString::fromUtf8(bytes);
  const QString note = "*** Log file limit of 16777216 bytes reached: only warnings and critical messages are "
                       "written here from now on ***";
  EXPECT_EQ(log.count(note), 1);
  const QStringList l = log.split('\n');
  ASSERT_GE(l.size(), 5);
  EXPECT_TRUE(l[l.size() - 5].endsWith(note)) << l[l.size() - 5].toStdString();
  EXPECT_TRUE(l[l.size() - 4].endsWith("[wrn] [qt.test.trace] the warning that mattered"));
  EXPECT_TRUE(l[l.size() - 3].endsWith("] a critical after the flood"));
  EXPECT_TRUE(l[l.size() - 2].endsWith("*** Logger shutdown ***"));
  EXPECT_FALSE(log.contains("info after the flood"));
  // Every line before the note is whole, in order from the first.
  const QRegularExpression shape("\\[inf\\] \\[qt\\.test\\.trace\\] Marking widget (\\d+) dirty x{120}$");
  int next = 0;
  for (const QString& line : l) {
    const QRegularExpressionMatch m = shape.match(line);
    if (m.hasMatch() && m.captured(1).toInt() != next++)
      FAIL() << "line " << next - 1 << " missing or out of order";
  }
  EXPECT_GT(next, 70000);
  EXPECT_LT(next, kLines);

  const QString err = QString::fromUtf8(HalvaneTest::readFile(errPath));
  EXPECT_LT(err.size(), Logger::kStandardErrorLimit + 4096) << "the terminal gets a bounded share";
  EXPECT_EQ(err.count("*** Standard error limit of 262144 bytes reached"), 1);
  EXPECT_TRUE(err.contains("the warning that mattered\n") && err.contains("a critical after the flood\n"));
}

// A log younger than a day is appended to: its limits count what earlier
// sessions left there. Each row starts from a file of `held` bytes and runs
// three sessions on it, each an info flood, a warning and a critical line.
TEST(Logger, TheLimitsHoldForTheFileAcrossSessions)
{
  const QByteArray softNote = "*** Log file limit of 16777216 bytes reached: only warnings and critical messages "
                              "are written here from now on ***";
  const QByteArray hardNote = "*** Log file limit of 33554432 bytes reached: later messages are not written here ***";
  struct Row
  {
    const char* name;
    qint64 held;
    int softNotes;    // per session
    bool movedAside;  // by the first session, which begins a new file
  };
  const Row rows[] = {
      {"below the first limit", Logger::kLogFileLimit - 8192, 1, false},
      {"past the first limit", Logger::kLogFileLimit + 8192, 1, false},
      {"room for the sessions", Logger::kLogFileHardLimit - 4 * Logger::kLogFileStartRoom, 1, false},
      // Room for a note, not for a header.
      {"just below the second limit", Logger::kLogFileHardLimit - 600, 0, true},
      {"full", Logger::kLogFileHardLimit - 100, 0, true},
  };
  for (const Row& row : rows) {
    SCOPED_TRACE(row.name);
    ScratchDir dir;
    const QString logPath = dir.file("app.log");
    {
      QFile held(logPath);
      ASSERT_TRUE(held.open(QIODevice::WriteOnly) && held.resize(row.held));
    }
    qint64 before = row.held;
    for (int session = 0; session < 3; ++session) {
      floodInChild(dir, logPath, dir.file("stderr.txt"), [&](const QLoggingCategory& trace) {
        for (int i = 0; i < 200; ++i)
          qCInfo(trace).noquote() << QString("Marking widget %1 dirty ").arg(i) + QString(120, 'x');
        qCWarning(trace).noquote() << "the warning of session" << session;
        qCCritical(kernelLog()).noquote() << "the critical of session" << session;
      });
      const qint64 size = QFileInfo(logPath).size();
      EXPECT_LE(size, Logger::kLogFileHardLimit) << "session " << session;
      EXPECT_EQ(QFileInfo::exists(logPath + ".1"), row.movedAside) << "session " << session;
      if (row.movedAside && session == 0) {
        EXPECT_EQ(QFileInfo(logPath + ".1").size(), row.held) << "the full file is kept whole";
        before = 0;
      }
      QFile log(logPath);
      ASSERT_TRUE(log.open(QIODevice::ReadOnly));
      ASSERT_TRUE(log.seek(before));
      const QByteArray added = log.readAll();
      EXPECT_EQ(added.count(softNote), row.softNotes) << "session " << session;
      EXPECT_TRUE(added.contains(QByteArray("the warning of session ") + QByteArray::number(session)));
      EXPECT_TRUE(added.contains(QByteArray("the critical of session ") + QByteArray::number(session)));
      const int lastInfo = added.lastIndexOf("Marking widget");
      if (lastInfo >= 0) {
        EXPECT_LT(before + lastInfo, Logger::kLogFileLimit) << "an info line past the first limit";
      }
      EXPECT_LE(added.count(hardNote), 1);
      before = size;
    }
  }
}

// A session that finds its log full keeps it whole as "<name>.1", replacing
// an earlier one, and begins a new file with its header: its critical line
// is written, not lost until the file is a day old.
TEST(Logger, AFullLogIsKeptAsTheEarlierFileAndANewOneBegun)
{
  ScratchDir dir;
  const QString logPath = dir.file("app.log");
  const QByteArray first = "the first line of the full file\n";
  const QByteArray last = "the last line of the full file\n";
  {
    QFile full(logPath);
    ASSERT_TRUE(full.open(QIODevice::WriteOnly));
    full.write(first);
    ASSERT_TRUE(full.resize(Logger::kLogFileHardLimit - Logger::kLogFileRoom + 10 - last.size()));
    ASSERT_TRUE(full.seek(full.size()));
    full.write(last);
  }
  writeFile(logPath + ".1", "an earlier file\n");
  const QByteArray fullBytes = HalvaneTest::readFile(logPath);
  floodInChild(dir, logPath, dir.file("stderr.txt"),
               [&](const QLoggingCategory&) { qCCritical(kernelLog()).noquote() << "the crash after the flood"; });

  EXPECT_TRUE(HalvaneTest::readFile(logPath + ".1") == fullBytes) << "the full file is kept whole as .1";
  const QByteArray fresh = HalvaneTest::readFile(logPath);
  EXPECT_TRUE(fresh.startsWith(QByteArray(40, '*') + "\nStarted  : ")) << fresh.left(200).constData();
  EXPECT_TRUE(fresh.contains("] the crash after the flood\n")) << fresh.constData();
  EXPECT_TRUE(fresh.endsWith("*** Logger shutdown ***\n"));
  EXPECT_FALSE(fresh.contains(first) || fresh.contains(last));
  struct stat info;
  ASSERT_EQ(::stat(QFile::encodeName(logPath).constData(), &info), 0);
  EXPECT_EQ(info.st_mode & 07777, 0644u) << "a new file of the log's own mode";
}

// Past the second limit nothing more is written, warnings included.
TEST(Logger, AFloodOfWarningsStopsAtTheSecondLimit)
{
  ScratchDir dir;
  const QString logPath = dir.file("app.log");
  const QString errPath = dir.file("stderr.txt");
  const int lines = int(Logger::kLogFileHardLimit / 1000) + 100;
  floodInChild(dir, logPath, errPath, [&](const QLoggingCategory& trace) {
    for (int i = 0; i < lines; ++i)
      qCWarning(trace).noquote() << QString("warning %1 ").arg(i) + QString(1000, 'x');
  });
  const QByteArray bytes = HalvaneTest::readFile(logPath);
  EXPECT_LE(bytes.size(), Logger::kLogFileHardLimit);
  EXPECT_GT(bytes.size(), Logger::kLogFileHardLimit - 2048);
  const QString log = QString::fromUtf8(bytes.right(4096));
  EXPECT_EQ(log.count("*** Log file limit of 33554432 bytes reached: later messages are not written here ***"), 1)
      << log.toStdString();
  EXPECT_TRUE(log.endsWith("*** Logger shutdown ***\n"));
  const qint64 err = QFileInfo(errPath).size();
  EXPECT_LE(err, Logger::kStandardErrorHardLimit);
  EXPECT_GT(err, Logger::kStandardErrorHardLimit - 2048);
}

// The log folder may be shared: whatever somebody planted at the log's name
// is neither followed nor waited on, and a file we did not create keeps its
// mode. The child gives up by an alarm instead of hanging on a FIFO.
TEST(Logger, LogFileOpensOnlyARegularFileOfItsOwnName)
{
  ScratchDir dir;
  const QString secret = dir.file("secret");
  writeFile(secret, "private\n");
  ASSERT_EQ(::chmod(QFile::encodeName(secret).constData(), 0600), 0);
  const QString link = dir.file("link.log");
  ASSERT_TRUE(QFile::link(secret, link));
  const QString fifo = dir.file("fifo.log");
  ASSERT_EQ(::mkfifo(QFile::encodeName(fifo).constData(), 0644), 0);
  const QString folder = dir.file("folder.log");
  ASSERT_TRUE(QDir().mkpath(folder));
  const QString own = dir.file("own.log");
  writeFile(own, "kept\n");
  ASSERT_EQ(::chmod(QFile::encodeName(own).constData(), 0600), 0);

  EXPECT_EXIT(
      {
        ::alarm(20);
        const QDateTime now = QDateTime::currentDateTime();
        for (const QString& path : {link, fifo, folder}) {
          QFile file(path);
          if (Logger::openLogFile(file, now))
            std::exit(10);
        }
        QFile file(own);
        if (!Logger::openLogFile(file, now))
          std::exit(11);
        file.write("added\n");
        file.close();
        std::exit(0);
      },
      ::testing::ExitedWithCode(0), "");
  EXPECT_EQ(HalvaneTest::readFile(secret), "private\n");
  EXPECT_EQ(QFileInfo(secret).permissions() & (QFile::ReadOther | QFile::ReadGroup), 0);
  EXPECT_EQ(HalvaneTest::readFile(own), "kept\n\n\n\nadded\n");
  struct stat info;
  ASSERT_EQ(::stat(QFile::encodeName(own).constData(), &info), 0);
  EXPECT_EQ(info.st_mode & 07777, 0600u) << "the mode of a file we did not create stays";
}

// A rules file that somebody else could have written is not honoured.
TEST(Logger, RulesFileOfAnotherUserOrWritableByOthersIsIgnored)
{
  ScratchDir dir;
  struct Row { const char* name; mode_t mode; uid_t owner; bool honoured; };
  const uid_t me = ::geteuid();
  std::vector<Row> rows = {
      {"the user's own", 0644, me, true},
      {"writable by others", 0666, me, false},
      {"writable by the group", 0664, me, true},
  };
  if (me == 0) // only root can give a file away
    rows.push_back({"another user's", 0644, 4242, false});
  for (const Row& row : rows) {
    const QString path = dir.file(QString("%1/LogRules.txt").arg(row.name));
    writeFile(path, "[common]\n*=debug\n");
    ASSERT_EQ(::chmod(QFile::encodeName(path).constData(), row.mode), 0);
    if (row.owner != me) {
      ASSERT_EQ(::chown(QFile::encodeName(path).constData(), row.owner, gid_t(-1)), 0);
    }
    QByteArray common, product;
    QString errors;
    Logger::readRulesFile(path, common, product, errors);
    EXPECT_EQ(common, row.honoured ? QByteArray("*=debug;") : QByteArray()) << row.name;
    EXPECT_EQ(errors, row.honoured ? QString()
                                   : "Ignored \"" + path + "\": not owned by the user or root, or writable by others\n")
        << row.name;
  }
}

}  // namespace file_LoggerTest
