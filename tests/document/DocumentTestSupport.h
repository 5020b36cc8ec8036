#pragma once
// Helpers of the document model tests.

#include <QString>
#include <QStringList>
#include <QtGlobal>

#include <ostream>

namespace DocumentTest {

// Collects the messages of the "lib.doc" category while it lives ("critical:
// text", ...); other categories go to the handler that was installed before.
class LogCapture
{
public:
  LogCapture();
  ~LogCapture();
  LogCapture(const LogCapture&) = delete;
  LogCapture& operator=(const LogCapture&) = delete;

  QStringList messages() const;

private:
  QtMessageHandler previous_;
};

// A QApplication for the widget tests, created before the first test and
// destroyed after the last.
void ensureApplication();

} // namespace DocumentTest

inline void PrintTo(const QString& s, std::ostream* os)
{
  *os << '"' << s.toStdString() << '"';
}
