#include "DataStorageTestSupport.h"

#include <QMutex>

namespace DataStorageTest {

namespace {
QMutex g_mutex;
QStringList g_messages;

void handler(QtMsgType type, const QMessageLogContext& context, const QString& text)
{
  if (!context.category || qstrcmp(context.category, "lib.ds") != 0)
    return;
  const char* kind = type == QtDebugMsg      ? "debug"
                     : type == QtInfoMsg     ? "info"
                     : type == QtWarningMsg  ? "warning"
                     : type == QtCriticalMsg ? "critical"
                                             : "fatal";
  QMutexLocker lock(&g_mutex);
  g_messages << QString::fromLatin1(kind) + QStringLiteral(": ") + text;
}
} // namespace

LogCapture::LogCapture()
{
  QMutexLocker lock(&g_mutex);
  g_messages.clear();
  previous_ = qInstallMessageHandler(handler);
}

LogCapture::~LogCapture()
{
  qInstallMessageHandler(previous_);
}

QStringList LogCapture::messages() const
{
  QMutexLocker lock(&g_mutex);
  return g_messages;
}

} // namespace DataStorageTest
