#include "worker/SettingsStore.h"

#include "worker/Logger.h"
#include "worker/SaveFile.h"
#include "worker/SettingsText.h"

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QRegularExpression>
#include <QStandardPaths>

#include <algorithm>
#include <cerrno>
#include <chrono>
#include <csignal>
#include <cstring>
#include <thread>

#include <fcntl.h>
#include <sys/file.h>
#include <sys/stat.h>
#include <unistd.h>

namespace Orbel {

namespace {

// How many damaged copies stay beside the file; older ones go.
const int kKeptDamagedCopies = 5;
// How long a save waits for another process's save before it goes on
// without the lock (a process stopped in its save must not stop ours).
const std::chrono::seconds kLockWait(10);

// Only a regular file is read, and its opening never waits: a FIFO or a
// device at the file's name would block the start. `error`: the failing
// call's errno.
enum class ReadResult { Read, Absent, NotRegular, Failed };

ReadResult readRegularFile(const QString& fileName, QByteArray& text, int* error = nullptr)
{
  const QByteArray path = QFile::encodeName(fileName);
  const auto failed = [&](int e) {
    if (error)
      *error = e;
    return ReadResult::Failed;
  };
  const int fd = ::open(path.constData(), O_RDONLY | O_NONBLOCK | O_CLOEXEC);
  if (fd < 0)
    return errno == ENOENT ? ReadResult::Absent : failed(errno);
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
      const int e = errno;
      ::close(fd);
      return failed(e);
    }
    if (n == 0)
      break;
    text.append(buffer, int(n));
  }
  ::close(fd);
  return ReadResult::Read;
}

QString errorText(int error)
{
  return QString::fromLocal8Bit(strerror(error));
}

QByteArray folderPathOf(const QByteArray& path)
{
  return QFile::encodeName(QFileInfo(QFile::decodeName(path)).absolutePath());
}

bool isFolder(const QByteArray& path)
{
  struct stat info{};
  return ::stat(path.constData(), &info) == 0 && S_ISDIR(info.st_mode);
}

// The lock every save (and the first read) of the file by our processes
// holds: flock on the folder, not a lock file, so it needs no free space
// and goes with its process however that ends. A folder that cannot be
// locked (some network file systems) is used without it.
class FolderLock
{
public:
  explicit FolderLock(const QByteArray& folder)
  {
    m_fd = ::open(folder.constData(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    if (m_fd < 0)
      return;
    const auto until = std::chrono::steady_clock::now() + kLockWait;
    for (;;) {
      if (flock(m_fd, LOCK_EX | LOCK_NB) == 0)
        return;
      if (errno == EINTR)
        continue;
      if (errno != EWOULDBLOCK)
        break;
      if (std::chrono::steady_clock::now() >= until) {
        qCWarning(kernelLog, "Another process held the lock of \"%s\" for %d s: going on without it",
                  folder.constData(), int(kLockWait.count()));
        break;
      }
      std::this_thread::sleep_for(std::chrono::milliseconds(5));
    }
    ::close(m_fd);
    m_fd = -1;
  }
  ~FolderLock()
  {
    if (m_fd >= 0)
      ::close(m_fd);
  }
  FolderLock(const FolderLock&) = delete;
  FolderLock& operator=(const FolderLock&) = delete;

private:
  int m_fd = -1;
};

QString damageText(const QVector<SettingsText::Damage>& damage)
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

// Replaces the file at `target` by `text`, as Qt would: only a file the
// user may write (Qt opens it for reading and writing first), its folder
// made when missing, the old file's permissions kept and a new one's given
// by the umask. Empty when it worked, else why not.
QString replaceFile(const QByteArray& target, const QByteArray& text)
{
  struct stat old{};
  const bool existed = ::stat(target.constData(), &old) == 0;
  if (existed) {
    const int fd = ::open(target.constData(), O_RDWR | O_NONBLOCK | O_CLOEXEC);
    if (fd < 0)
      return QStringLiteral("it cannot be written (%1); it is left as it is").arg(errorText(errno));
    ::close(fd);
  } else if (const int error = makeFolderPath(folderPathOf(target))) {
    return QStringLiteral("its folder could not be made (%1)").arg(errorText(error));
  }
  SaveFile file(target, target);
  if (!file.open(existed ? int(old.st_mode & 07777) : SaveFile::kNewFileMode) || !file.write(text) ||
      !file.commit(SaveFile::Commit::Replace))
    return file.failure();
  return QString();
}

bool processIsGone(qint64 pid)
{
  return pid > 0 && ::kill(pid_t(pid), 0) != 0 && errno == ESRCH;
}

// Our own helper files beside `fileName`, left by a process that was killed
// during a save: <name>.new-<pid>-<n> (and the .previous-, .check-,
// .repaired- of earlier versions) of a process that is gone. Nothing else
// is touched.
void removeLeftoversBeside(const QString& fileName)
{
  const QFileInfo info(fileName);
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

// What tells a file apart from the one read before: its inode, size and time.
QByteArray stampOf(const QString& fileName)
{
  struct stat info{};
  if (::stat(QFile::encodeName(fileName).constData(), &info) != 0)
    return QByteArray();
  return QByteArray::number(qulonglong(info.st_dev)) + ':' + QByteArray::number(qulonglong(info.st_ino)) + ':' +
         QByteArray::number(qlonglong(info.st_size)) + ':' + QByteArray::number(qlonglong(info.st_mtim.tv_sec)) +
         '.' + QByteArray::number(qlonglong(info.st_mtim.tv_nsec));
}

// The first of the files that holds the key, read with nothing repaired,
// kept or told.
QVariant firstValue(const QStringList& fileNames, const QString& key, const QVariant& defaultValue)
{
  const QString k = normalizedKey(key);
  for (const QString& fileName : fileNames) {
    QByteArray text;
    if (readRegularFile(fileName, text) != ReadResult::Read)
      continue;
    const QSettings::SettingsMap values = SettingsText::parse(text).values;
    const auto it = values.constFind(k);
    if (it != values.constEnd())
      return it.value();
  }
  return defaultValue;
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

QStringList SettingsStore::systemFileNames(const QString& organisation, const QString& application)
{
  // Qt searches XDG_CONFIG_DIRS (less the user's own folder, which leads the
  // list) unless QSettings::setPath named one folder; the probe's name says
  // which.
  const QSettings probe(QSettings::NativeFormat, QSettings::SystemScope, QStringLiteral("\x01"), QStringLiteral("\x01"));
  const QString probed = QFileInfo(QFileInfo(probe.fileName()).path()).path();
  QStringList folders = QStandardPaths::standardLocations(QStandardPaths::GenericConfigLocation);
  if (!folders.isEmpty())
    folders.removeFirst();
  if (folders.value(0) != probed)
    folders = QStringList{probed};
  QStringList names;
  for (const QString& folder : folders)
    names << folder + QLatin1Char('/') + organisation + QLatin1Char('/') + application + QStringLiteral(".conf");
  for (const QString& folder : folders)
    names << folder + QLatin1Char('/') + organisation + QStringLiteral(".conf");
  return names;
}

QStringList SettingsStore::fallbackFileNames(const QString& organisation, const QString& application)
{
  const QString userFolder = QFileInfo(QFileInfo(userFileName(organisation, application)).path()).path();
  return QStringList{userFolder + QLatin1Char('/') + organisation + QStringLiteral(".conf")} +
         systemFileNames(organisation, application);
}

QVariant SettingsStore::peekValue(const QString& organisation, const QString& application, const QString& key,
                                  const QVariant& defaultValue)
{
  return firstValue(QStringList{userFileName(organisation, application)} +
                        fallbackFileNames(organisation, application),
                    key, defaultValue);
}

QVariant SettingsStore::systemValue(const QString& organisation, const QString& application, const QString& key,
                                    const QVariant& defaultValue)
{
  return firstValue(systemFileNames(organisation, application), key, defaultValue);
}

SettingsStore::SettingsStore(const QString& organisation, const QString& application)
  : SettingsStore(userFileName(organisation, application), fallbackFileNames(organisation, application))
{
}

SettingsStore::SettingsStore(const QString& fileName) : SettingsStore(fileName, QStringList()) {}

SettingsStore::SettingsStore(const QString& fileName, const QStringList& fallbacks)
  : m_fileName(fileName), m_fallbackNames(fallbacks)
{
  removeLeftovers();
  open();
  readFallbacks();
}

SettingsStore::~SettingsStore()
{
  // Only what no save has tried yet: a failed save was logged already.
  if (m_unsaved)
    save();
}

void SettingsStore::open()
{
  const QByteArray target = QFile::encodeName(linkTarget(m_fileName));
  const QByteArray folder = folderPathOf(target);
  if (!isFolder(folder))
    return;
  // Another process of ours may be saving: read what it leaves.
  const FolderLock lock(folder);
  QByteArray text;
  int error = 0;
  const ReadResult read = readRegularFile(m_fileName, text, &error);
  if (read == ReadResult::NotRegular) {
    m_found = Found::NotRegular;
    // The read report tells the user that nothing will be kept: a failed
    // save at the end is not told again.
    m_told = true;
    qCCritical(kernelLog, "The settings file \"%s\" is not a regular file: the settings start from their defaults "
                          "and are not saved", qUtf8Printable(m_fileName));
    return;
  }
  if (read == ReadResult::Failed)
    qCWarning(kernelLog, "The settings file \"%s\" cannot be read (%s)", qUtf8Printable(m_fileName), strerror(error));
  if (read != ReadResult::Read)
    return;

  const SettingsText::Parsed parsed = SettingsText::parse(text);
  if (!parsed.damage.isEmpty()) {
    if (!keepDamagedCopy(text)) {
      m_found = Found::DamagedNoCopy;
      m_told = true;
      qCCritical(kernelLog, "The settings file \"%s\" was damaged (%s); no copy of it could be kept, so it is left "
                            "as it was and not saved in this session",
                 qUtf8Printable(m_fileName), qUtf8Printable(damageText(parsed.damage)));
    } else {
      m_found = Found::Damaged;
      // What could be read replaces the damage at once, so the next start
      // neither finds it again nor keeps a second copy of the same file.
      const bool rewritten = replaceFile(target, SettingsText::write(parsed.values)).isEmpty();
      qCCritical(kernelLog, "The settings file \"%s\" was damaged (%s): those lines were left out%s, and the file as "
                            "it was is kept as \"%s\"",
                 qUtf8Printable(m_fileName), qUtf8Printable(damageText(parsed.damage)),
                 rewritten ? "" : " (the next save writes the file without them)", qUtf8Printable(m_copyName));
    }
  }
  m_read = parsed.values;
  m_values = m_read;
  m_stamp = stampOf(m_fileName);
}

// The organisation's and the system's files, read once: they answer where
// the user's file has no key, and nothing here ever writes them.
void SettingsStore::readFallbacks()
{
  for (const QString& fileName : m_fallbackNames) {
    QByteArray text;
    int error = 0;
    const ReadResult read = readRegularFile(fileName, text, &error);
    if (read == ReadResult::NotRegular)
      qCWarning(kernelLog, "The settings file \"%s\" is not a regular file: it is not read", qUtf8Printable(fileName));
    else if (read == ReadResult::Failed)
      qCWarning(kernelLog, "The settings file \"%s\" cannot be read (%s)", qUtf8Printable(fileName), strerror(error));
    if (read != ReadResult::Read)
      continue;
    const SettingsText::Parsed parsed = SettingsText::parse(text);
    if (!parsed.damage.isEmpty())
      qCWarning(kernelLog, "The settings file \"%s\" has lines that cannot be read (%s): they are left out",
                qUtf8Printable(fileName), qUtf8Printable(damageText(parsed.damage)));
    m_fallbacks << parsed.values;
  }
}

void SettingsStore::removeLeftovers() const
{
  removeLeftoversBeside(m_fileName);
  // A save through a link works beside the link's target.
  const QString target = linkTarget(m_fileName);
  if (QFileInfo(target).absoluteFilePath() != QFileInfo(m_fileName).absoluteFilePath())
    removeLeftoversBeside(target);
}

// <file>.damaged, then .damaged-2, -3 ...: each damaged file gets a copy of
// its own, written as the file is (a new name, then a rename that never
// replaces), so a copy is whole or absent; only the oldest beyond a few go.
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
  for (int tries = 0;; ++next, ++tries) {
    SaveFile copy(QFile::encodeName(nameOf(next)), QFile::encodeName(m_fileName));
    if (copy.open(0600) && copy.write(text) && copy.commit(SaveFile::Commit::NeverReplace))
      break;
    if (copy.error() != EEXIST || tries == 1000)
      return false;
  }
  m_copyName = nameOf(next);
  m_copiedText = text;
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
  if (!changed()) {
    refresh();
    m_failure.clear();
    return true;
  }
  QString failure;
  if (m_found == Found::NotRegular) {
    failure = QStringLiteral("it is not a regular file");
  } else if (m_found == Found::DamagedNoCopy) {
    failure = QStringLiteral("the damaged file is kept as it was, no copy of it could be made");
  } else {
    failure = mergeAndWrite();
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

// As QSettings saves: under the lock, the file as it is now with this
// process's added, changed and removed keys applied; written only when that
// changes a key (or mends damage found meanwhile).
QString SettingsStore::mergeAndWrite()
{
  const QByteArray target = QFile::encodeName(linkTarget(m_fileName));
  const QByteArray folder = folderPathOf(target);
  if (!isFolder(folder)) {
    const QSettings::SettingsMap merged = applyChanges(QSettings::SettingsMap());
    if (merged.isEmpty()) {
      settle(merged);
      return QString();
    }
    if (const int error = makeFolderPath(folder))
      return QStringLiteral("its folder could not be made (%1)").arg(errorText(error));
  }
  const FolderLock lock(folder);
  QByteArray text;
  int error = 0;
  QSettings::SettingsMap onDisk;
  bool mend = false;
  switch (readRegularFile(m_fileName, text, &error)) {
  case ReadResult::NotRegular:
    return QStringLiteral("it is no longer a regular file");
  case ReadResult::Failed:
    return QStringLiteral("it cannot be read (%1); it is left as it is").arg(errorText(error));
  case ReadResult::Absent:
    break;
  case ReadResult::Read: {
    const SettingsText::Parsed parsed = SettingsText::parse(text);
    onDisk = parsed.values;
    if (parsed.damage.isEmpty())
      break;
    mend = true;
    if (text == m_copiedText)
      break;
    if (!keepDamagedCopy(text))
      return QStringLiteral("it was damaged since it was read and no copy of it could be kept; it is left as it is");
    qCCritical(kernelLog, "The settings file \"%s\" was damaged since it was read (%s): those lines are left out, "
                          "and the file as it was is kept as \"%s\"",
               qUtf8Printable(m_fileName), qUtf8Printable(damageText(parsed.damage)), qUtf8Printable(m_copyName));
    break;
  }
  }
  const QSettings::SettingsMap merged = applyChanges(onDisk);
  const QByteArray newText = SettingsText::write(merged);
  if (mend || newText != SettingsText::write(onDisk)) {
    const QString failure = replaceFile(target, newText);
    if (!failure.isEmpty())
      return failure;
  }
  settle(merged);
  m_stamp = stampOf(m_fileName);
  return QString();
}

QSettings::SettingsMap SettingsStore::applyChanges(QSettings::SettingsMap values) const
{
  for (const QString& key : m_removed)
    values.remove(key);
  for (auto it = m_added.constBegin(); it != m_added.constEnd(); ++it)
    values.insert(it.key(), it.value());
  return values;
}

void SettingsStore::settle(const QSettings::SettingsMap& values)
{
  m_read = values;
  m_values = values;
  m_added.clear();
  m_removed.clear();
}

// With nothing of its own to save, the store takes up what another process
// saved meanwhile, as QSettings' sync does.
void SettingsStore::refresh()
{
  if (m_found == Found::NotRegular)
    return;
  const QByteArray stamp = stampOf(m_fileName);
  if (stamp == m_stamp)
    return;
  QByteArray text;
  const ReadResult read = readRegularFile(m_fileName, text);
  if (read == ReadResult::Read)
    settle(SettingsText::parse(text).values);
  else if (read == ReadResult::Absent)
    settle(QSettings::SettingsMap());
  else
    return;
  m_stamp = stamp;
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
  m_added.clear();
  for (auto it = m_read.constBegin(); it != m_read.constEnd(); ++it)
    m_removed.insert(it.key());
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
  if (m_found == Found::NotRegular || m_found == Found::DamagedNoCopy)
    return false;
  // As Qt asks: an existing file must open for reading and writing.
  const QByteArray target = QFile::encodeName(linkTarget(m_fileName));
  const int fd = ::open(target.constData(), O_RDWR | O_NONBLOCK | O_CLOEXEC);
  if (fd >= 0) {
    ::close(fd);
    return true;
  }
  return errno == ENOENT;
}

QString SettingsStore::group() const
{
  return QString();
}

bool SettingsStore::hasKeys() const
{
  if (!m_values.isEmpty())
    return true;
  for (const QSettings::SettingsMap& fallback : m_fallbacks)
    if (!fallback.isEmpty())
      return true;
  return false;
}

QStringList SettingsStore::allKeys() const
{
  if (m_fallbacks.isEmpty())
    return m_values.keys();
  // Every file's keys, each once, in order, as QSettings lists them.
  QSettings::SettingsMap all = m_values;
  for (const QSettings::SettingsMap& fallback : m_fallbacks)
    for (auto it = fallback.constBegin(); it != fallback.constEnd(); ++it)
      all.insert(it.key(), QVariant());
  return all.keys();
}

void SettingsStore::setValue(const QString& key, const QVariant& value)
{
  const QString k = normalizedKey(key);
  if (k.isEmpty())
    return;
  m_unsaved = true;
  m_values.insert(k, value);
  m_removed.remove(k);
  // A key set to what the file held is no change of ours: it must not undo
  // what another process saved meanwhile, nor make a save write.
  const auto read = m_read.constFind(k);
  if (read != m_read.constEnd() && SettingsText::valueBytes(read.value()) == SettingsText::valueBytes(value))
    m_added.remove(k);
  else
    m_added.insert(k, value);
}

QVariant SettingsStore::value(const QString& key, const QVariant& defaultValue) const
{
  const QString k = normalizedKey(key);
  const auto own = m_values.constFind(k);
  if (own != m_values.constEnd())
    return own.value();
  for (const QSettings::SettingsMap& fallback : m_fallbacks) {
    const auto it = fallback.constFind(k);
    if (it != fallback.constEnd())
      return it.value();
  }
  return defaultValue;
}

// As QSettings removes: the key and every key below it; an empty key, all.
// The fallbacks keep theirs.
void SettingsStore::remove(const QString& key)
{
  const QString k = normalizedKey(key);
  if (k.isEmpty()) {
    clear();
    return;
  }
  m_unsaved = true;
  const QString below = k + QLatin1Char('/');
  const auto removeFrom = [&](QSettings::SettingsMap& map) {
    map.remove(k);
    for (auto it = map.lowerBound(below); it != map.end() && it.key().startsWith(below);)
      it = map.erase(it);
  };
  removeFrom(m_added);
  removeFrom(m_values);
  if (m_read.contains(k))
    m_removed.insert(k);
  for (auto it = m_read.lowerBound(below); it != m_read.constEnd() && it.key().startsWith(below); ++it)
    m_removed.insert(it.key());
}

bool SettingsStore::contains(const QString& key) const
{
  const QString k = normalizedKey(key);
  if (m_values.contains(k))
    return true;
  for (const QSettings::SettingsMap& fallback : m_fallbacks)
    if (fallback.contains(k))
      return true;
  return false;
}

} // namespace Orbel
