#pragma once
// The process-wide logger on Qt's message system.

#include <QLoggingCategory>
#include <QString>

namespace Orbel {

class Logger
{
public:
  static void setLogFilePath(const QString& path);
  static QString logFilePath();
  // Once per process; later calls return at once.
  static void init();
};

// The category of the kernel library and the application frame, "lib.kernel".
const QLoggingCategory& kernelLog();

} // namespace Orbel
