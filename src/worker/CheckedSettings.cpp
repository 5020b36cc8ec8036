#include "worker/CheckedSettings.h"

#include "worker/Logger.h"

#include <QEvent>
#include <QFile>
#include <QFileInfo>
#include <QStringList>

#include <atomic>
#include <cerrno>
#include <csignal>
#include <cstring>

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

namespace Orbel {

namespace {

// A write past the file-size limit raises SIGXFSZ, which ends the process
// unless it is ignored; ignored, the write fails and the save is refused.
void ignoreFileSizeSignal()
{
  struct sigaction current{};
  if (sigaction(SIGXFSZ, nullptr, &current) == 0 && current.sa_handler == SIG_DFL)
    signal(SIGXFSZ, SIG_IGN);
}

QString errnoText(int error)
{
  return QString::fromLocal8Bit(strerror(error));
}

// A name beside the file that no other save of this process uses, so Qt
// cannot answer a read of it from a copy it keeps of an earlier file.
QByteArray helperName(const QByteArray& path, const char* kind)
{
  static std::atomic<unsigned> serial{0};
  return path + '.' + kind + '-' + QByteArray::number(qint64(getpid())) + '-' + QByteArray::number(++serial);
}

bool sameValue(const QVariant& written, const QVariant& read)
{
  if (written == read)
    return true;
  if (written.canConvert<QString>() && read.canConvert<QString>())
    return written.toString() == read.toString();
  // A type without a text form is checked for its presence only.
  return !written.canConvert<QString>();
}

// Empty when the file at `path` holds every key and value of `settings`.
QString checkWritten(const QSettings& settings, const QByteArray& path)
{
  const QByteArray probe = helperName(path, "check");
  if (link(path.constData(), probe.constData()) != 0)
    return QStringLiteral("the new file could not be read back (%1)").arg(errnoText(errno));
  QString problem;
  {
    const QSettings check(QFile::decodeName(probe), QSettings::IniFormat);
    const QStringList keys = settings.allKeys();
    if (check.status() != QSettings::NoError) {
      problem = QStringLiteral("the new file does not read back");
    } else if (check.allKeys().size() != keys.size()) {
      problem = QStringLiteral("the new file holds %1 of %2 keys").arg(check.allKeys().size()).arg(keys.size());
    } else {
      for (const QString& key : keys) {
        if (!check.contains(key) || !sameValue(settings.value(key), check.value(key))) {
          problem = QStringLiteral("the new file is cut at the key \"%1\"").arg(key);
          break;
        }
      }
    }
  }
  unlink(probe.constData());
  return problem;
}

// Makes the rename of the new file itself durable.
void syncFolder(const QByteArray& path)
{
  const QByteArray folder = QFile::encodeName(QFileInfo(QFile::decodeName(path)).absolutePath());
  const int fd = open(folder.constData(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
  if (fd >= 0) {
    fsync(fd);
    close(fd);
  }
}

// Why Qt would misread the line; empty for a line it reads as written.
const char* lineDamage(QByteArray line)
{
  if (line.endsWith('\r'))
    line.chop(1);
  const QByteArray trimmed = line.trimmed();
  if (trimmed.isEmpty() || trimmed.startsWith(';') || trimmed.startsWith('#'))
    return nullptr;
  if (trimmed.startsWith('['))
    return trimmed.contains(']') ? nullptr : "a section name without its end";
  const int equals = trimmed.indexOf('=');
  if (equals <= 0)
    return "a line that is neither a section nor a key";
  const QByteArray value = trimmed.mid(equals + 1).trimmed();
  if (value.startsWith("@Variant("))
    return "a data-stream value";
  // Qt looks for the end of a line outside quotes, in the key as well.
  bool quoted = false;
  for (int i = 0; i < trimmed.size(); ++i) {
    if (trimmed.at(i) == '\\')
      ++i;
    else if (trimmed.at(i) == '"')
      quoted = !quoted;
  }
  if (quoted)
    return "an unterminated quoted text";
  int backslashes = 0;
  while (backslashes < trimmed.size() && trimmed.at(trimmed.size() - 1 - backslashes) == '\\')
    ++backslashes;
  return backslashes % 2 ? "a value continued past the end of its line" : nullptr;
}

bool writeWhole(const QByteArray& path, const QByteArray& text)
{
  const int fd = open(path.constData(), O_WRONLY | O_CREAT | O_TRUNC | O_CLOEXEC, 0600);
  if (fd < 0)
    return false;
  qint64 done = 0;
  while (done < text.size()) {
    const ssize_t n = write(fd, text.constData() + done, std::size_t(text.size() - done));
    if (n <= 0)
      break;
    done += n;
  }
  const bool whole = done == text.size() && fsync(fd) == 0;
  return close(fd) == 0 && whole;
}

} // namespace

QString CheckedSettings::repairFile(const QString& fileName)
{
  ignoreFileSizeSignal();
  const QByteArray path = QFile::encodeName(fileName);
  struct stat info{};
  if (stat(path.constData(), &info) != 0 || !S_ISREG(info.st_mode))
    return QString();
  QFile file(fileName);
  if (!file.open(QIODevice::ReadOnly))
    return QString();
  const QByteArray text = file.readAll();
  file.close();

  QByteArray kept;
  QStringList found;
  int lineNumber = 0;
  for (const QByteArray& line : text.split('\n')) {
    ++lineNumber;
    if (const char* damage = lineDamage(line)) {
      if (found.size() < 5)
        found << QStringLiteral("line %1: %2").arg(lineNumber).arg(QLatin1String(damage));
      else if (found.size() == 5)
        found << QStringLiteral("more");
      // Closed rather than dropped: its keys would join the group above.
      if (line.trimmed().startsWith('['))
        kept += line.trimmed() + "]\n";
      continue;
    }
    kept += line;
    kept += '\n';
  }
  if (found.isEmpty())
    return QString();
  if (!text.endsWith('\n'))
    kept.chop(1);

  const QByteArray damaged = path + ".damaged";
  QString report = found.join(QStringLiteral(", "));
  unlink(damaged.constData());
  if (link(path.constData(), damaged.constData()) != 0 && !writeWhole(damaged, text))
    return report + QStringLiteral("; no copy could be kept, the file is left as it was");
  const QByteArray repaired = helperName(path, "repaired");
  if (writeWhole(repaired, kept) && rename(repaired.constData(), path.constData()) == 0) {
    syncFolder(path);
    return report + QStringLiteral("; those lines were dropped and the file as it was is kept as \"%1\"")
                        .arg(QFile::decodeName(damaged));
  }
  unlink(repaired.constData());
  // Qt must not read it: with the copy kept, the file goes and the settings
  // start from their defaults.
  unlink(path.constData());
  return report + QStringLiteral("; the file was set aside as \"%1\" and the settings start from their defaults")
                      .arg(QFile::decodeName(damaged));
}

CheckedSettings::CheckedSettings(Format format, Scope scope, const QString& organization, const QString& application)
  : QSettings(format, scope, organization, application)
{
}

CheckedSettings::CheckedSettings(const QString& fileName, Format format) : QSettings(fileName, format) {}

CheckedSettings::~CheckedSettings()
{
  // Before QSettings saves what is pending without the check.
  syncAndLog();
}

// The saves nobody asked for, which have no caller to tell.
void CheckedSettings::syncAndLog()
{
  sync();
  if (!m_failure.isEmpty())
    qCCritical(kernelLog, "The settings could not be saved to \"%s\" (%s)", qUtf8Printable(fileName()),
               qUtf8Printable(m_failure));
}

QSettings::Status CheckedSettings::status() const
{
  return m_failure.isEmpty() ? QSettings::status() : AccessError;
}

bool CheckedSettings::event(QEvent* event)
{
  if (event->type() != QEvent::UpdateRequest)
    return QSettings::event(event);
  syncAndLog();
  return true;
}

void CheckedSettings::sync()
{
  ignoreFileSizeSignal();
  const QByteArray path = QFile::encodeName(fileName());
  struct stat before{};
  const bool existed = stat(path.constData(), &before) == 0 && S_ISREG(before.st_mode);
  // A second link costs no room on the disk, so even a full one keeps the old file.
  const QByteArray kept = helperName(path, "previous");
  const bool keeping = existed && link(path.constData(), kept.constData()) == 0;

  QSettings::sync();

  struct stat after{};
  const bool exists = stat(path.constData(), &after) == 0;
  const bool replaced = exists && (!existed || after.st_ino != before.st_ino || after.st_dev != before.st_dev);
  QString problem;
  if (replaced && QSettings::status() != NoError) {
    problem = QStringLiteral("access error");
  } else if (replaced) {
    // The keys of the system-wide file are not written to this one.
    const bool fallbacks = fallbacksEnabled();
    setFallbacksEnabled(false);
    problem = checkWritten(*this, path);
    setFallbacksEnabled(fallbacks);
  }
  if (!problem.isEmpty()) {
    if (keeping) {
      if (rename(kept.constData(), path.constData()) != 0)
        problem += QStringLiteral("; the previous file is kept as \"%1\"").arg(QFile::decodeName(kept));
    } else if (!existed) {
      unlink(path.constData());
    } else {
      problem += QStringLiteral("; the previous file could not be kept");
    }
  } else if (keeping) {
    unlink(kept.constData());
  }
  if (replaced && problem.isEmpty()) {
    syncFolder(path);
    m_failure.clear();
  } else if (!problem.isEmpty()) {
    m_failure = problem;
  }
}

} // namespace Orbel
