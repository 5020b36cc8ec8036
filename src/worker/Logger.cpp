#include "worker/Logger.h"

#include <QMutex>

namespace Orbel {

namespace {
QMutex g_pathMutex;
QString& pathStore()
{
  static QString path;
  return path;
}
} // namespace

void Logger::setLogFilePath(const QString& path)
{
  QMutexLocker lock(&g_pathMutex);
  pathStore() = path;
}

QString Logger::logFilePath()
{
  QMutexLocker lock(&g_pathMutex);
  return pathStore();
}

void Logger::init() {}

const QLoggingCategory& kernelLog()
{
  static const QLoggingCategory category("lib.kernel");
  return category;
}

} // namespace Orbel
