#include "worker/SaveFile.h"

#include "worker/Logger.h"

#include <cerrno>
#include <csignal>
#include <cstdio>
#include <cstring>

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

namespace Orbel {

namespace {

QByteArray folderOf(const QByteArray& path)
{
  const int slash = path.lastIndexOf('/');
  if (slash < 0)
    return QByteArrayLiteral(".");
  return slash == 0 ? QByteArrayLiteral("/") : path.left(slash);
}

// rename(2) that never replaces: renameat2 where the file system has it;
// elsewhere (FAT before Linux 5.x, some FUSE ones) a look first, which only
// our own processes could race, and they save under the folder's lock.
int renameNoReplace(const char* from, const char* to)
{
  if (renameat2(AT_FDCWD, from, AT_FDCWD, to, RENAME_NOREPLACE) == 0)
    return 0;
  if (errno != EINVAL && errno != ENOSYS && errno != ENOTSUP)
    return errno;
  struct stat existing{};
  if (lstat(to, &existing) == 0)
    return EEXIST;
  return ::rename(from, to) == 0 ? 0 : errno;
}

} // namespace

SaveFile::SaveFile(const QByteArray& target, const QByteArray& stem) : m_target(target), m_stem(stem) {}

SaveFile::~SaveFile()
{
  if (m_fd >= 0)
    ::close(m_fd);
  if (!m_committed && !m_temporary.isEmpty())
    ::unlink(m_temporary.constData());
}

bool SaveFile::fail(const char* what, int error)
{
  m_error = error;
  m_failure = QStringLiteral("%1 (%2)").arg(QLatin1String(what), QString::fromLocal8Bit(strerror(error)));
  return false;
}

bool SaveFile::open(int mode)
{
  const QByteArray prefix = m_stem + ".new-" + QByteArray::number(qint64(getpid())) + '-';
  // A new file of the user's gets what the umask leaves of 0666 from the
  // kernel; a replacement starts private and then takes the old file's bits.
  const mode_t creation = mode == kNewFileMode ? 0666 : 0600;
  int error = 0;
  for (int n = 0; n < 100 && m_fd < 0; ++n) {
    m_temporary = prefix + QByteArray::number(n);
    m_fd = ::open(m_temporary.constData(), O_RDWR | O_CREAT | O_EXCL | O_CLOEXEC, creation);
    error = errno;
    if (m_fd < 0 && error != EEXIST)
      break;
  }
  if (m_fd < 0) {
    m_temporary.clear();
    return fail("no new file could be made beside it", error);
  }
  // Failing leaves the new file private (0600), which exposes nothing: on a
  // file system without modes (FAT) the save goes on.
  if (mode != kNewFileMode && fchmod(m_fd, mode_t(mode)) != 0)
    qCWarning(kernelLog, "\"%s\" keeps mode 0600: its old permissions %o could not be set (%s)",
              m_target.constData(), unsigned(mode), strerror(errno));
  return true;
}

void SaveFile::ignoreFileSizeSignal()
{
  struct sigaction current{};
  if (sigaction(SIGXFSZ, nullptr, &current) == 0 && current.sa_handler == SIG_DFL)
    signal(SIGXFSZ, SIG_IGN);
}

int SaveFile::checkWritten(int fd, const QByteArray& bytes)
{
  // EINVAL: a file system that cannot sync; what it holds is read back below.
  if (fsync(fd) != 0 && errno != EINVAL)
    return errno;
  struct stat info{};
  if (fstat(fd, &info) != 0)
    return errno;
  if (info.st_size != off_t(bytes.size()))
    return EIO;
  QByteArray back(bytes.size(), '\0');
  qint64 done = 0;
  while (done < back.size()) {
    const ssize_t n = pread(fd, back.data() + done, std::size_t(back.size() - done), off_t(done));
    if (n < 0 && errno == EINTR)
      continue;
    if (n < 0)
      return errno;
    if (n == 0)
      return EIO;
    done += n;
  }
  return back == bytes ? 0 : EIO;
}

bool SaveFile::write(const QByteArray& bytes)
{
  if (m_fd < 0)
    return fail("the new file could not be written whole", EBADF);
  ignoreFileSizeSignal();
  qint64 done = 0;
  while (done < bytes.size()) {
    const ssize_t n = ::write(m_fd, bytes.constData() + done, std::size_t(bytes.size() - done));
    if (n < 0 && errno == EINTR)
      continue;
    if (n <= 0)
      return fail("the new file could not be written whole", n < 0 ? errno : ENOSPC);
    done += n;
  }
  const int error = checkWritten(m_fd, bytes);
  if (error != 0)
    return fail("the new file could not be written whole", error);
  return true;
}

bool SaveFile::commit(Commit how)
{
  if (m_fd < 0)
    return fail("the new file could not replace it", EBADF);
  const int fd = m_fd;
  m_fd = -1;
  // A network file system reports a failed write as late as here.
  if (::close(fd) != 0)
    return fail("the new file could not be written whole", errno);
  const int error = how == Commit::Replace ? (::rename(m_temporary.constData(), m_target.constData()) == 0 ? 0 : errno)
                                           : renameNoReplace(m_temporary.constData(), m_target.constData());
  if (error != 0)
    return fail("the new file could not replace it", error);
  m_committed = true;
  // The rename itself made durable.
  const int folder = ::open(folderOf(m_target).constData(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
  if (folder >= 0) {
    fsync(folder);
    ::close(folder);
  }
  return true;
}

int makeFolderPath(const QByteArray& path)
{
  if (path.isEmpty())
    return ENOENT;
  if (::mkdir(path.constData(), 0777) == 0)
    return 0;
  int error = errno;
  if (error == EEXIST) {
    struct stat info{};
    return ::stat(path.constData(), &info) == 0 && S_ISDIR(info.st_mode) ? 0 : ENOTDIR;
  }
  if (error != ENOENT)
    return error;
  const QByteArray parent = folderOf(path);
  if (parent == path)
    return error;
  if ((error = makeFolderPath(parent)) != 0)
    return error;
  if (::mkdir(path.constData(), 0777) == 0 || errno == EEXIST)
    return 0;
  return errno;
}

} // namespace Orbel
