#include "worker/SettingsStore.h"

#include "worker/Logger.h"
#include "worker/SettingsText.h"

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QRegularExpression>

#include <algorithm>
#include <cerrno>
#include <csignal>
#include <cstring>

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

namespace Orbel {

namespace {

// How many damaged copies stay beside the file; older ones go.
const int kKeptDamagedCopies = 5;

// Only a regular file is read, and its opening never waits: a FIFO or a
// device at the file's name would block the start.
enum class ReadResult { Read, Absent, NotRegular, Failed };

ReadResult readRegularFile(const QString& fileName, QByteArray& text)
{
  const QByteArray path = QFile::encodeName(fileName);
  const int fd = ::open(path.constData(), O_RDONLY | O_NONBLOCK | O_CLOEXEC);
  if (fd < 0)
    return errno == ENOENT ? ReadResult::Absent : ReadResult::Failed;
  struct stat info{};
  if (fstat(fd, &info) != 0 || !S_ISREG(info.st_mode)) {
    ::close(fd);
    return ReadResult::NotRegular;
  }
  text.clear();
  char buffer[65536];
  for (;;) {
    const ssize_t n = ::read(fd, buffer, sizeof buffer);
    if (n < 0 && errno == EINTR)
      continue;
    if (n < 0) {
      ::close(fd);
      return ReadResult::Failed;
    }
    if (n == 0)
      break;
    text.append(buffer, int(n));
  }
  ::close(fd);
  return ReadResult::Read;
}

// A new file that no earlier one had: never an earlier copy overwritten.
bool writeNewFile(const QString& fileName, const QByteArray& text)
{
  QFile file(fileName);
  const QByteArray path = QFile::encodeName(fileName);
  const int fd = ::open(path.constData(), O_RDWR | O_CREAT | O_EXCL | O_CLOEXEC, 0600);
  if (fd < 0)
    return false;
  if (!file.open(fd, QIODevice::ReadWrite, QFileDevice::AutoCloseHandle)) {
    ::close(fd);
    return false;
  }
  const bool whole = SettingsText::writeWhole(file, text);
  file.close();
  if (!whole)
    ::unlink(path.constData());
  return whole;
}

QString damageText(const QList<SettingsText::Damage>& damage)
{
  QStringList lines;
  for (const SettingsText::Damage& d : damage) {
    if (lines.size() == 5) {
      lines << QStringLiteral("%1 more").arg(damage.size() - 5);
      break;
    }
    lines << QStringLiteral("line %1: %2").arg(d.line).arg(QLatin1String(d.kind));
  }
  return lines.join(QStringLiteral(", "));
}

// A key as QSettings takes it: no empty components, no '/' at either end.
QString normalizedKey(const QString& key)
{
  return key.split(QLatin1Char('/'), Qt::SkipEmptyParts).join(QLatin1Char('/'));
}

// The file a name stands for: through every link, to the final target.
QString linkTarget(const QString& fileName)
{
  QFileInfo info(fileName);
  for (int depth = 0; depth < 40 && info.isSymLink(); ++depth)
    info.setFile(info.symLinkTarget());
  return info.filePath();
}

// Replaces `fileName` (through its links) by `text`: a new file of our own
// name beside it, written whole, flushed and read back, then renamed over
// it, so a failure or a kill at any moment leaves the old file or the new
// one. Empty when it worked, else why not.
QString replaceFile(const QString& fileName, const QByteArray& text)
{
  const QString target = linkTarget(fileName);
  const QByteArray path = QFile::encodeName(target);
  struct stat old{};
  const bool existed = ::stat(path.constData(), &old) == 0;
  QByteArray temporary;
  int fd = -1;
  for (int n = 0; n < 100 && fd < 0; ++n) {
    temporary = path + ".new-" + QByteArray::number(qint64(getpid())) + '-' + QByteArray::number(n);
    fd = ::open(temporary.constData(), O_RDWR | O_CREAT | O_EXCL | O_CLOEXEC, 0600);
    if (fd < 0 && errno != EEXIST)
      break;
  }
  if (fd < 0)
    return QStringLiteral("no new file could be made beside it (%1)").arg(QString::fromLocal8Bit(strerror(errno)));
  // The old file's permissions; a new one readable by others, as Qt makes it.
  fchmod(fd, existed ? (old.st_mode & 07777) : 0644);
  QFile file;
  bool whole = file.open(fd, QIODevice::ReadWrite, QFileDevice::DontCloseHandle);
  const int error = errno;
  whole = whole && SettingsText::writeWhole(file, text);
  const int writeError = errno;
  file.close();
  ::close(fd);
  if (!whole) {
    ::unlink(temporary.constData());
    return QStringLiteral("the new file could not be written whole (%1); the file keeps its earlier contents")
        .arg(QString::fromLocal8Bit(strerror(writeError ? writeError : error)));
  }
  if (::rename(temporary.constData(), path.constData()) != 0) {
    const int renameError = errno;
    ::unlink(temporary.constData());
    return QStringLiteral("the new file could not replace it (%1)").arg(QString::fromLocal8Bit(strerror(renameError)));
  }
  // The rename itself made durable.
  const QByteArray folder = QFile::encodeName(QFileInfo(target).absolutePath());
  const int dir = ::open(folder.constData(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
  if (dir >= 0) {
    fsync(dir);
    ::close(dir);
  }
  return QString();
}

bool processIsGone(qint64 pid)
{
  return pid > 0 && ::kill(pid_t(pid), 0) != 0 && errno == ESRCH;
}

} // namespace

QString SettingsStore::userFileName(const QString& organisation, const QString& application)
{
  // Where Qt keeps its native user stores, which QSettings::setPath can move
  // (tests do): Qt has no getter, but a store's name tells. The probe's
  // organisation names no folder anybody has, so it reads nothing.
  const QSettings probe(QSettings::NativeFormat, QSettings::UserScope, QStringLiteral("\x01"), QStringLiteral("\x01"));
  const QString folder = QFileInfo(QFileInfo(probe.fileName()).path()).path();
  return folder + QLatin1Char('/') + organisation + QLatin1Char('/') + application + QStringLiteral(".conf");
}

QVariant SettingsStore::peekValue(const QString& organisation, const QString& application, const QString& key,
                                  const QVariant& defaultValue)
{
  QByteArray text;
  if (readRegularFile(userFileName(organisation, application), text) != ReadResult::Read)
    return defaultValue;
  return SettingsText::parse(text).values.value(key, defaultValue);
}

SettingsStore::SettingsStore(const QString& organisation, const QString& application)
  : SettingsStore(userFileName(organisation, application))
{
}

SettingsStore::SettingsStore(const QString& fileName) : m_fileName(fileName)
{
  removeLeftovers();
  open();
}

SettingsStore::~SettingsStore()
{
  // Only what no save has tried yet: a failed save was logged already.
  if (m_unsaved)
    save();
}

void SettingsStore::open()
{
  QByteArray text;
  const ReadResult read = readRegularFile(m_fileName, text);
  if (read == ReadResult::NotRegular) {
    m_found = Found::NotRegular;
    qCCritical(kernelLog, "The settings file \"%s\" is not a regular file: the settings start from their defaults "
                          "and are not saved", qUtf8Printable(m_fileName));
    return;
  }
  if (read == ReadResult::Failed)
    qCWarning(kernelLog, "The settings file \"%s\" cannot be read (%s)", qUtf8Printable(m_fileName), strerror(errno));

  const SettingsText::Parsed parsed = SettingsText::parse(text);
  if (read == ReadResult::Read && !parsed.damage.isEmpty()) {
    if (!keepDamagedCopy(text)) {
      m_found = Found::DamagedNoCopy;
      qCCritical(kernelLog, "The settings file \"%s\" was damaged (%s); no copy of it could be kept, so it is left "
                            "as it was and not saved in this session",
                 qUtf8Printable(m_fileName), qUtf8Printable(damageText(parsed.damage)));
    } else {
      m_found = Found::Damaged;
      // What could be read replaces the damage at once, so the next start
      // neither finds it again nor keeps a second copy of the same file.
      const bool rewritten = replaceFile(m_fileName, SettingsText::write(parsed.values)).isEmpty();
      qCCritical(kernelLog, "The settings file \"%s\" was damaged (%s): those lines were left out%s, and the file as "
                            "it was is kept as \"%s\"",
                 qUtf8Printable(m_fileName), qUtf8Printable(damageText(parsed.damage)),
                 rewritten ? "" : " (the next save writes the file without them)", qUtf8Printable(m_copyName));
    }
  }
  m_values = parsed.values;
}

// Our own helper files, left by a process that was killed during a save:
// <file>.new-<pid>-<n> (and the .previous-, .check-, .repaired- of earlier
// versions) of a process that is gone. Nothing else is touched.
void SettingsStore::removeLeftovers() const
{
  const QFileInfo info(m_fileName);
  const QRegularExpression ours(QStringLiteral("^") + QRegularExpression::escape(info.fileName()) +
                                QStringLiteral("\\.(new|previous|check|repaired)-([0-9]{1,10})-[0-9]{1,10}$"));
  const QDir folder = info.dir();
  for (const QString& name : folder.entryList(QDir::Files | QDir::Hidden | QDir::System)) {
    const QRegularExpressionMatch match = ours.match(name);
    if (!match.hasMatch() || !processIsGone(match.captured(2).toLongLong()))
      continue;
    const QByteArray path = QFile::encodeName(folder.filePath(name));
    struct stat entry{};
    if (lstat(path.constData(), &entry) == 0 && S_ISREG(entry.st_mode) && ::unlink(path.constData()) == 0)
      qCInfo(kernelLog, "Removed \"%s\", left by an earlier save", path.constData());
  }
}

// <file>.damaged, then .damaged-2, -3 ...: each damaged file gets a copy of
// its own, and only the oldest beyond a few go.
bool SettingsStore::keepDamagedCopy(const QByteArray& text)
{
  const QFileInfo info(m_fileName);
  const QString base = info.fileName() + QStringLiteral(".damaged");
  const QRegularExpression numbered(QStringLiteral("^") + QRegularExpression::escape(base) +
                                    QStringLiteral("(?:-([0-9]{1,9}))?$"));
  QDir folder = info.dir();
  QList<int> numbers;
  for (const QString& name : folder.entryList(QDir::Files | QDir::Hidden | QDir::System)) {
    const QRegularExpressionMatch match = numbered.match(name);
    if (match.hasMatch())
      numbers << (match.captured(1).isEmpty() ? 1 : match.captured(1).toInt());
  }
  int next = numbers.isEmpty() ? 1 : *std::max_element(numbers.begin(), numbers.end()) + 1;
  const auto nameOf = [&](int n) { return folder.filePath(n == 1 ? base : base + QLatin1Char('-') + QString::number(n)); };
  for (;; ++next) {
    if (writeNewFile(nameOf(next), text))
      break;
    if (errno != EEXIST)
      return false;
  }
  m_copyName = nameOf(next);
  for (int n : numbers)
    if (n <= next - kKeptDamagedCopies)
      QFile::remove(nameOf(n));
  return true;
}

QString SettingsStore::readReport() const
{
  switch (m_found) {
  case Found::Sound:
    return QString();
  case Found::Damaged:
    return QCoreApplication::translate("OrbelApplication", "Your settings file \"%1\" was damaged: %2.")
        .arg(m_fileName,
             QCoreApplication::translate("OrbelApplication",
                                         "the lines that could not be read were left out, and the file as it was "
                                         "is kept as \"%1\"")
                 .arg(m_copyName));
  case Found::DamagedNoCopy:
    return QCoreApplication::translate("OrbelApplication", "Your settings file \"%1\" was damaged: %2.")
        .arg(m_fileName, QCoreApplication::translate("OrbelApplication",
                                                     "no copy of it could be kept, so it is left as it was and the "
                                                     "changes made in this session will not be kept"));
  case Found::NotRegular:
    return QCoreApplication::translate("OrbelApplication",
                                       "Your settings file \"%1\" is not a regular file: the settings start from "
                                       "their defaults and the changes made to them will not be kept.")
        .arg(m_fileName);
  }
  return QString();
}

bool SettingsStore::save()
{
  m_unsaved = false;
  QString failure;
  if (m_found == Found::NotRegular) {
    failure = QStringLiteral("it is not a regular file");
  } else if (m_found == Found::DamagedNoCopy) {
    failure = QStringLiteral("the damaged file is kept as it was, no copy of it could be made");
  } else {
    failure = replaceFile(m_fileName, SettingsText::write(m_values));
  }
  if (failure.isEmpty()) {
    m_failure.clear();
    return true;
  }
  m_failure = failure;
  qCCritical(kernelLog, "The settings could not be saved to \"%s\" (%s)", qUtf8Printable(m_fileName),
             qUtf8Printable(m_failure));
  return false;
}

bool SettingsStore::takeTellingOfFailure()
{
  if (m_told)
    return false;
  m_told = true;
  return true;
}

void SettingsStore::clear()
{
  m_unsaved = true;
  m_values.clear();
}

void SettingsStore::sync()
{
  save();
}

int SettingsStore::status() const
{
  return m_failure.isEmpty() ? int(QSettings::NoError) : int(QSettings::AccessError);
}

bool SettingsStore::isWritable() const
{
  return m_found != Found::NotRegular && m_found != Found::DamagedNoCopy;
}

QString SettingsStore::group() const
{
  return QString();
}

bool SettingsStore::hasKeys() const
{
  return !m_values.isEmpty();
}

QStringList SettingsStore::allKeys() const
{
  return m_values.keys();
}

void SettingsStore::setValue(const QString& key, const QVariant& value)
{
  const QString k = normalizedKey(key);
  if (k.isEmpty())
    return;
  m_unsaved = true;
  m_values.insert(k, value);
}

QVariant SettingsStore::value(const QString& key, const QVariant& defaultValue) const
{
  return m_values.value(normalizedKey(key), defaultValue);
}

// As QSettings removes: the key and every key below it; an empty key, all.
void SettingsStore::remove(const QString& key)
{
  const QString k = normalizedKey(key);
  m_unsaved = true;
  if (k.isEmpty()) {
    m_values.clear();
    return;
  }
  m_values.remove(k);
  const QString below = k + QLatin1Char('/');
  for (auto it = m_values.lowerBound(below); it != m_values.end() && it.key().startsWith(below);)
    it = m_values.erase(it);
}

bool SettingsStore::contains(const QString& key) const
{
  return m_values.contains(normalizedKey(key));
}

} // namespace Orbel
