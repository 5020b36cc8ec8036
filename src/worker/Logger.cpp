#include "worker/Logger.h"

#include "platform/CocoaGlue.h"
#include "platform/CpuInfo.h"
#include "platform/RegularFile.h"
#include "platform/SystemInfo.h"
#include "worker/Locations.h"
#include "worker/ProductInfo.h"

#include <QCoreApplication>
#include <QDateTime>
#include <QFile>
#include <QFileInfo>
#include <QSysInfo>
#include <QThread>
#include <QTime>

#include <atomic>
#include <cerrno>
#include <cstdio>
#include <cstdlib>
#include <fcntl.h>
#include <limits.h>
#include <sys/stat.h>
#include <unistd.h>

namespace Orbel {

namespace {

const char kStars[] = "****************************************";
static_assert(sizeof kStars == 41, "forty stars");

constexpr int kMaxRulesFileBytes = 64 * 1024;

// Owner read-write, readable by everybody: a world-writable file would let
// any local user forge or wipe the log.
constexpr mode_t kLogFileMode = 0644;

// Qt's traces of every widget marked dirty and every flush of the backing
// store: thousands of lines a minute at info level, which hide everything
// else and used to fill the file in minutes. Their warnings stay on; a rule
// of the user's turns the traces on again (a later rule covers these).
const char* const kQuietQtCategories[] = {"qt.widgets.painting", "qt.qpa.backingstore"};

std::vector<LogRule> defaultRules()
{
  std::vector<LogRule> rules{{QByteArray(), LogRule::Critical, LogRule::Prefix},
                             {QByteArrayLiteral("qt"), LogRule::Info, LogRule::Prefix}};
  for (const char* name : kQuietQtCategories)
    rules.push_back({QByteArray(name), LogRule::Warning, LogRule::Exact});
  return rules;
}

bool isImportant(QtMsgType type)
{
  return type == QtWarningMsg || type == QtCriticalMsg || type == QtFatalMsg;
}

// What one output may take from this process: up to `soft` bytes every
// level, then warnings and above up to `hard` bytes, then nothing. Each
// limit is said once, in the output itself.
struct OutputBudget
{
  qint64 soft;
  qint64 hard;
  qint64 room; // kept below the hard limit for what follows the last line
  const char* name;
  qint64 written = 0;
  bool softNoted = false;
  bool hardNoted = false;

  // An output that already holds `held` bytes (a log appended to from an
  // earlier session): the limits are the output's, not this process's. One
  // without room even for a note takes nothing more, silently: its note was
  // written by an earlier session.
  void startFrom(qint64 held)
  {
    written = held;
    if (held >= hard - room)
      hardNoted = true;
  }
  bool full() const { return written >= hard - room; }

  // The bytes to write for a line of this type: the line, a note, or nothing.
  QByteArray admit(QtMsgType type, const QByteArray& line, const QByteArray& prefix)
  {
    if (hardNoted)
      return QByteArray();
    if (written + line.size() > hard - room) {
      hardNoted = true;
      return take(prefix + "*** " + name + " limit of " + QByteArray::number(hard) +
                  " bytes reached: later messages are not written here ***\n");
    }
    if (written + line.size() > soft && !isImportant(type)) {
      if (softNoted)
        return QByteArray();
      softNoted = true;
      return take(prefix + "*** " + name + " limit of " + QByteArray::number(soft) +
                  " bytes reached: only warnings and critical messages are written here from now on ***\n");
    }
    return take(line);
  }

private:
  QByteArray take(const QByteArray& bytes)
  {
    written += bytes.size();
    return bytes;
  }
};

struct LoggerState
{
  std::vector<LogRule> rules = defaultRules();
  QString errors;
  QString logFilePath; // empty: the default, worked out when first needed
  QByteArray linePrefix;
  QByteArray header;
  QFile* logFile = nullptr;
  bool fileOpened = false;
  // Room for the notes and, in the file, the closing line.
  OutputBudget fileBudget{Logger::kLogFileLimit, Logger::kLogFileHardLimit, Logger::kLogFileRoom, "Log file"};
  OutputBudget stderrBudget{Logger::kStandardErrorLimit, Logger::kStandardErrorHardLimit, 256, "Standard error"};
  // The file had no room left when this session opened it: not even the
  // closing line goes in.
  bool fileFullAtStart = false;
  bool shutDown = false;
  Qt::HANDLE mainThreadId = nullptr;
  QLoggingCategory::CategoryFilter previousFilter = nullptr;
  bool initialised = false;
  std::atomic<char> lock{0};
};

// Never destroyed: categories, threads and static destructors may still log
// after exit has begun, and the filter reads the rules whenever a category is
// created.
LoggerState& state()
{
  static LoggerState* s = new LoggerState;
  return *s;
}

class SpinLocker
{
public:
  explicit SpinLocker(std::atomic<char>& lock) : m_lock(lock)
  {
    while (m_lock.exchange(1, std::memory_order_acquire) != 0) {
    }
  }
  ~SpinLocker() { m_lock.store(0, std::memory_order_release); }
  SpinLocker(const SpinLocker&) = delete;
  SpinLocker& operator=(const SpinLocker&) = delete;

private:
  std::atomic<char>& m_lock;
};

// Sets the defaults before main and has the file closed at process exit.
struct StaticDefaults
{
  StaticDefaults()
  {
    (void)state();
    std::atexit(&Logger::shutdown);
  }
};
const StaticDefaults staticDefaults;

QString defaultLogFilePath()
{
  return Locations::join(Locations::writable(Locations::Log), makerName() + QStringLiteral(".log"));
}

QString executableForHeader()
{
  const std::string exe = Platform::executablePath();
  if (!exe.empty()) {
    char resolved[PATH_MAX];
    if (::realpath(exe.c_str(), resolved))
      return QFile::decodeName(resolved);
    return QFile::decodeName(exe.c_str());
  }
  return QCoreApplication::instance() ? QCoreApplication::applicationFilePath() : QString();
}

QByteArray threadHex(Qt::HANDLE id)
{
  return QByteArray::number(quintptr(id), 16);
}

void applyLevel(QLoggingCategory* category, int level)
{
  category->setEnabled(QtDebugMsg, level == LogRule::Debug);
  category->setEnabled(QtInfoMsg, level == LogRule::Debug || level == LogRule::Info);
  category->setEnabled(QtWarningMsg, level == LogRule::Debug || level == LogRule::Info || level == LogRule::Warning);
  category->setEnabled(QtCriticalMsg, level != LogRule::Fatal);
}

void writeToStandardError(const QByteArray& bytes)
{
  if (bytes.isEmpty())
    return;
  std::fwrite(bytes.constData(), 1, std::size_t(bytes.size()), stderr);
  std::fflush(stderr);
}

// Called under the lock.
void writeToLogFile(LoggerState& s, const QByteArray& bytes)
{
  if (!s.fileOpened || !s.logFile || bytes.isEmpty())
    return;
  s.logFile->write(bytes);
  s.logFile->flush();
}

// Called under the lock, once.
void initLogFile(LoggerState& s)
{
  if (s.logFilePath.isEmpty())
    s.logFilePath = defaultLogFilePath();
  s.logFile = new QFile(s.logFilePath);
  s.fileOpened = Logger::openLogFile(*s.logFile, QDateTime::currentDateTime());
  if (s.fileOpened) {
    s.fileBudget.startFrom(s.logFile->size());
    s.fileFullAtStart = s.fileBudget.full();
    writeToLogFile(s, s.fileBudget.admit(QtCriticalMsg, s.header, s.linePrefix));
    return;
  }
  const QByteArray failure = "*** initLogFile() FAILED: can't open " + QFile::encodeName(s.logFilePath);
  systemLog(failure.constData());
  writeToStandardError(failure + '\n');
}

} // namespace

void Logger::setLogFilePath(const QString& path)
{
  LoggerState& s = state();
  SpinLocker lock(s.lock);
  s.logFilePath = path;
}

QString Logger::logFilePath()
{
  LoggerState& s = state();
  SpinLocker lock(s.lock);
  if (s.logFilePath.isEmpty())
    s.logFilePath = defaultLogFilePath();
  return s.logFilePath;
}

std::vector<LogRule> Logger::activeRules()
{
  return state().rules;
}

void Logger::readRulesFile(const QString& path, QByteArray& commonRules, QByteArray& productRules, QString& errors)
{
  // Only a regular file is read: the shared log folder is open to every
  // local user, and a FIFO there would block the worker before it answers
  // its host. Opening without blocking and checking the opened file leaves
  // no gap between the check and the read.
  QFile file;
  if (!Platform::openRegularFile(file, path, QIODevice::ReadOnly | QIODevice::Text)) {
    errors += QStringLiteral("Error opening \"") + path + QStringLiteral("\"\n");
    return;
  }
  // A rules file in the shared folder, which any local user may write, would
  // set the levels of every user without rules of their own: only a file of
  // the user's or root's that nobody else may change is honoured.
  struct stat info;
  if (file.handle() >= 0 && (::fstat(file.handle(), &info) != 0 ||
                             (info.st_uid != ::geteuid() && info.st_uid != 0) || (info.st_mode & S_IWOTH))) {
    errors += QStringLiteral("Ignored \"") + path +
              QStringLiteral("\": not owned by the user or root, or writable by others\n");
    return;
  }
  // Rules are a few lines: a huge file (one without line feeds, say) would
  // cost its whole size in memory and time before the worker answers its host.
  QByteArray text = file.read(kMaxRulesFileBytes + 1);
  if (text.size() > kMaxRulesFileBytes) {
    text.truncate(text.lastIndexOf('\n', kMaxRulesFileBytes - 1) + 1); // no half line
    errors += QStringLiteral("Only the first %1 KiB of \"").arg(kMaxRulesFileBytes / 1024) + path +
              QStringLiteral("\" are read\n");
  }
  const QByteArray productSection = productName().toLower().remove(QLatin1Char(' ')).toUtf8();
  QByteArray section;
  bool inSection = false;
  for (int start = 0; start < text.size();) {
    int end = text.indexOf('\n', start);
    end = end < 0 ? text.size() : end + 1;
    QByteArray raw = text.mid(start, end - start);
    start = end;
    const int hash = raw.indexOf('#');
    if (hash >= 0)
      raw.truncate(hash);
    const std::string_view line = trimSpaces(raw.constData(), std::size_t(raw.size()));
    if (line.empty())
      continue;
    if (line.front() == '[' && line.back() == ']') {
      const std::string_view name = line.size() < 2 ? std::string_view() : line.substr(1, line.size() - 2);
      const std::string_view trimmed = trimSpaces(name.data(), name.size());
      section = QByteArray(trimmed.data(), int(trimmed.size())).toLower();
      inSection = true;
      continue;
    }
    if (!inSection)
      continue;
    QByteArray* target = section == "common" ? &commonRules : section == productSection ? &productRules : nullptr;
    if (target) {
      target->append(line.data(), int(line.size()));
      target->append(';');
    }
  }
}

QByteArray Logger::headerText(const std::vector<LogRule>& rules)
{
  QString h;
  h.reserve(4096);
  const QLatin1String nl("\n");
  h += QLatin1String(kStars) + nl;
  h += QStringLiteral("Started  : ") + QDateTime::currentDateTime().toString(QStringLiteral("yyyy-MM-dd hh:mm:ss")) + nl;
  h += QStringLiteral("Process  : ") + executableForHeader() + nl;
  h += QStringLiteral("Version  : ") + QCoreApplication::applicationVersion() + QStringLiteral(" / ") +
       productFullVersion() + nl;
  h += QStringLiteral("OS       : ") + QSysInfo::prettyProductName() + nl;
  QString cpu;
  cpu.reserve(128);
  cpu += QString::fromStdString(Platform::cpuBrandString());
  const std::string features = Platform::cpuFeatureList();
  if (!features.empty())
    cpu += QStringLiteral(" Features: ") + QString::fromStdString(features);
  h += QStringLiteral("CPU      : ") + cpu + nl;
  h += QStringLiteral("PID      : ") + QString::number(::getpid()) + nl;
  h += QStringLiteral("Thread ID: ") + QString::fromLatin1(threadHex(QThread::currentThreadId())) +
       QStringLiteral(" - main") + nl;
  h += QLatin1String(kStars) + nl;
  h += QStringLiteral("Active Log Rules:") + nl;
  for (const LogRule& rule : rules)
    h += QString::fromUtf8(rule.text()) + nl;
  h += QLatin1String(kStars) + nl;
  return h.toUtf8();
}

QByteArray Logger::formatLine(QtMsgType type, const QMessageLogContext& context, const QString& message,
                              const QByteArray& linePrefix, const QByteArray& threadTag, const QTime& time)
{
  QByteArray line;
  line.reserve(1024);
  line += linePrefix;
  line += '[' + time.toString(QStringLiteral("hh:mm:ss")).toLatin1() + "] ";
  line += '[' + threadTag + "] ";
  switch (type) {
  case QtDebugMsg: line += "[dbg] ["; break;
  case QtInfoMsg: line += "[inf] ["; break;
  case QtWarningMsg: line += "[wrn] ["; break;
  case QtCriticalMsg: line += "[crt] ["; break;
  case QtFatalMsg: line += "[fatal] ["; break;
  default: line += "[#" + QByteArray::number(int(type)) + "] ["; break;
  }
  if (context.category)
    line += context.category;
  line += "] ";
  const bool hasFile = context.file && *context.file;
  const bool hasFunction = context.function && *context.function;
  if ((type == QtCriticalMsg || type == QtFatalMsg) && (hasFile || hasFunction)) {
    line += '[';
    if (hasFile)
      line += context.file + QByteArray(":") + QByteArray::number(context.line);
    if (hasFile && hasFunction)
      line += ' ';
    if (hasFunction)
      line += context.function;
    line += "] ";
  }
  line += message.toUtf8();
  if (!message.endsWith(QLatin1Char('\n')))
    line += '\n';
  return line;
}

namespace {

constexpr int kLogOpenFlags = O_WRONLY | O_APPEND | O_NOFOLLOW | O_NONBLOCK | O_CLOEXEC;

// A new file at the path; `created` false when somebody else made one
// first (it is then opened as it is).
int openNewLogFile(const QByteArray& path, bool& created)
{
  created = true;
  int fd = ::open(path.constData(), kLogOpenFlags | O_CREAT | O_EXCL, kLogFileMode);
  if (fd < 0 && errno == EEXIST) {
    created = false;
    fd = ::open(path.constData(), kLogOpenFlags);
  }
  return fd;
}

// A file without room for this session is kept whole as "<name>.1" (one
// earlier file, replaced each time) and a new one begun: otherwise the
// session, its critical lines included, would write nothing until the file
// is a day old. Only the file that was opened is moved, not one another
// session put at the name meanwhile. -1 leaves the file where it was.
int moveAsideAndOpenNew(const QByteArray& path, const struct stat& opened, bool& created)
{
  struct stat named;
  if (::lstat(path.constData(), &named) != 0 || named.st_dev != opened.st_dev || named.st_ino != opened.st_ino)
    return -1;
  if (::rename(path.constData(), (path + ".1").constData()) != 0)
    return -1;
  return openNewLogFile(path, created);
}

} // namespace

bool Logger::openLogFile(QFile& file, const QDateTime& now)
{
  // The log folder may be shared: a link planted at the log's name is not
  // followed, a FIFO there does not block, only a regular file is written,
  // and the mode is set only on a file this call created. The age comes from
  // the opened file, so nothing can be swapped in between.
  const QByteArray path = QFile::encodeName(file.fileName());
  bool created = true;
  int fd = openNewLogFile(path, created);
  if (fd < 0)
    return false;
  struct stat info;
  if (::fstat(fd, &info) != 0 || !S_ISREG(info.st_mode)) {
    ::close(fd);
    return false;
  }
  bool append = !created && QDateTime::fromSecsSinceEpoch(info.st_mtime) >= now.addDays(-1);
  if (append && info.st_size >= kLogFileHardLimit - kLogFileStartRoom) {
    const int fresh = moveAsideAndOpenNew(path, info, created);
    if (fresh >= 0) {
      ::close(fd);
      fd = fresh;
      if (::fstat(fd, &info) != 0 || !S_ISREG(info.st_mode)) {
        ::close(fd);
        return false;
      }
      append = !created;
    }
  }
  if (created) {
    (void)::fchmod(fd, kLogFileMode); // whatever the umask left
  } else if (!append && ::ftruncate(fd, 0) != 0) {
    ::close(fd);
    return false;
  }
  if (!file.open(fd, QIODevice::WriteOnly | QIODevice::Append, QFileDevice::AutoCloseHandle)) {
    ::close(fd);
    return false;
  }
  // A file without room for another session gets no separator either.
  if (append && info.st_size < kLogFileHardLimit - kLogFileRoom)
    file.write("\n\n\n");
  return true;
}

void Logger::init()
{
  LoggerState& s = state();
  if (s.initialised)
    return;
  s.initialised = true;

  QByteArray envRules = qgetenv("ORBEL_LOG_RULES");
  QByteArray commonRules;
  QByteArray productRules;
  const QString rulesFile = Locations::file(Locations::Log, QStringLiteral("LogRules.txt"));
  if (!rulesFile.isEmpty())
    readRulesFile(rulesFile, commonRules, productRules, s.errors);

  // Later rules override earlier ones: environment, then common, then product.
  for (const QByteArray* text : {&envRules, &commonRules, &productRules})
    LogRule::parseList(text->constData(), std::size_t(text->size()), s.rules, s.errors);
  reduceLogRules(s.rules);

  s.previousFilter = QLoggingCategory::installFilter(&Logger::categoryFilter);
  s.header = headerText(s.rules);
  s.linePrefix = '[' + QByteArray::number(qint64(::getpid())) + "] ";
  s.mainThreadId = QThread::currentThreadId();
  qInstallMessageHandler(&Logger::messageHandler);

  if (!s.errors.isEmpty()) {
    qCritical() << "Errors during Logger initialization:" << s.errors;
    s.errors.clear();
  }
}

void Logger::categoryFilter(QLoggingCategory* category)
{
  const LoggerState& s = state();
  const char* name = category->categoryName();
  bool matched = false;
  for (const LogRule& rule : s.rules) {
    if (rule.matches(name)) {
      applyLevel(category, rule.level);
      matched = true;
    }
  }
  if (!matched && s.previousFilter)
    s.previousFilter(category);
}

void Logger::messageHandler(QtMsgType type, const QMessageLogContext& context, const QString& message)
{
  // A message raised while this thread writes a line (by Qt's file code, say)
  // would spin on the lock it holds: it goes to standard error alone.
  static thread_local bool writing = false;
  if (writing) {
    writeToStandardError(message.toUtf8() + '\n');
    return;
  }
  writing = true;
  LoggerState& s = state();
  {
    SpinLocker lock(s.lock);
    if (!s.logFile && !s.shutDown)
      initLogFile(s);
    const Qt::HANDLE thread = QThread::currentThreadId();
    const QByteArray threadTag = thread == s.mainThreadId ? QByteArrayLiteral("main") : threadHex(thread);
    const QByteArray line = formatLine(type, context, message, s.linePrefix, threadTag, QTime::currentTime());
    systemLog(line.constData());
    writeToStandardError(s.stderrBudget.admit(type, line, s.linePrefix));
    if (s.fileOpened)
      writeToLogFile(s, s.fileBudget.admit(type, line, s.linePrefix));
  }
  writing = false;
}

void Logger::shutdown()
{
  LoggerState& s = state();
  SpinLocker lock(s.lock);
  s.shutDown = true;
  if (!s.logFile)
    return;
  if (s.fileOpened && !s.fileFullAtStart)
    s.logFile->write(s.linePrefix + "*** Logger shutdown ***\n");
  s.logFile->close();
  delete s.logFile;
  s.logFile = nullptr;
  s.fileOpened = false;
}

const QLoggingCategory& kernelLog()
{
  static const QLoggingCategory category("lib.kernel");
  return category;
}

} // namespace Orbel
