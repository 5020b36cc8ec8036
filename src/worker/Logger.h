#pragma once
// The process-wide logger on Qt's message system: per-category levels from
// the rules (ORBEL_LOG_RULES, then the sections of "LogRules.txt"), and one
// line per message to the system log, standard error and the application log
// file, which starts with a header describing the process.

#include "worker/LogRule.h"

#include <QByteArray>
#include <QLoggingCategory>
#include <QString>

#include <vector>

class QDateTime;
class QFile;
class QTime;

namespace Orbel {

class Logger
{
public:
  // Only effective before the first message opens the file.
  static void setLogFilePath(const QString& path);
  // What the file may hold and what one process may write to standard
  // error: every level up to the first limit, then warnings and critical
  // messages up to the second, then nothing; a line in the output says when
  // each is reached. The file's limits count what earlier sessions left in
  // a file this one appends to; the last kLogFileRoom bytes below its second
  // limit are kept for the notes and the closing line.
  static constexpr qint64 kLogFileLimit = 16 << 20;
  static constexpr qint64 kLogFileHardLimit = 32 << 20;
  static constexpr qint64 kLogFileRoom = 512;
  // A session that finds less room than this below the second limit in the
  // file it would append to keeps that file as "<name>.1" and begins a new
  // one.
  static constexpr qint64 kLogFileStartRoom = 64 << 10;
  static constexpr qint64 kStandardErrorLimit = 256 << 10;
  static constexpr qint64 kStandardErrorHardLimit = 768 << 10;
  // The path set, or "ORBEL.log" in the writable log folder.
  static QString logFilePath();
  // Once per process (later calls return at once): reads the rules, installs
  // the category filter and the message handler, builds the header. Call on
  // the main thread before other threads log; messages sent before it go to
  // Qt's default handler.
  static void init();

  static void categoryFilter(QLoggingCategory* category);
  static void messageHandler(QtMsgType type, const QMessageLogContext& context, const QString& message);
  // Runs at process exit: writes the closing line and closes the file. Later
  // messages still reach the system log and standard error.
  static void shutdown();

  // The steps of init() and of the handler, for callers that need one of them alone.

  // The rules in force (the two defaults until init() has run).
  static std::vector<LogRule> activeRules();
  // Collects the lines of the sections "common" and the product's section,
  // each followed by ';'.
  static void readRulesFile(const QString& path, QByteArray& commonRules, QByteArray& productRules,
                            QString& errors);
  static QByteArray headerText(const std::vector<LogRule>& rules);
  // "[pid] [hh:mm:ss] [thread] [lvl] [category] [file:line function] text\n"
  // (the source part for critical and fatal messages only).
  static QByteArray formatLine(QtMsgType type, const QMessageLogContext& context, const QString& message,
                               const QByteArray& linePrefix, const QByteArray& threadTag, const QTime& time);
  // Opens the log file: appended to (after three empty lines) when it was
  // modified within the day before now, else replaced; one that is
  // (nearly) full is moved aside to "<name>.1" first. Only a regular file
  // at the path itself (no link) is opened.
  static bool openLogFile(QFile& file, const QDateTime& now);
};

// The category of the kernel library and the application frame, "lib.kernel".
const QLoggingCategory& kernelLog();

} // namespace Orbel
