#include "platform/RegularFile.h"

#include <cerrno>
#include <cstring>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

namespace Orbel::Platform {

bool openRegularFile(QFile& file, const QString& path, QIODevice::OpenMode mode, QString* error, int* errorNumber)
{
  if (errorNumber)
    *errorNumber = 0;
  if (path.startsWith(QLatin1Char(':'))) {
    file.setFileName(path);
    if (file.open(mode))
      return true;
    if (error)
      *error = file.errorString();
    return false;
  }
  const int fd = ::open(QFile::encodeName(path).constData(), O_RDONLY | O_NONBLOCK | O_CLOEXEC);
  if (fd < 0) {
    const int code = errno;
    if (errorNumber)
      *errorNumber = code;
    if (error)
      *error = QString::fromLocal8Bit(std::strerror(code));
    return false;
  }
  struct stat info;
  const bool regular = ::fstat(fd, &info) == 0 && S_ISREG(info.st_mode);
  if (!regular || !file.open(fd, mode, QFileDevice::AutoCloseHandle)) {
    ::close(fd);
    if (error)
      *error = regular ? file.errorString() : QStringLiteral("not a regular file");
    return false;
  }
  return true;
}

} // namespace Orbel::Platform
