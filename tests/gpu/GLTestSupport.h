#pragma once
// Shared steps of the GL tests: one QApplication on the X server the tests
// run under (offscreen when there is none), whether a GL context can be made
// there, and the messages logged while a test runs.

#include <QStringList>
#include <QtGlobal>

#include <gtest/gtest.h>

namespace GLTest {

// A QApplication created before the first test that needs one.
void ensureApplication();

// Whether a GL context can be created on the primary screen (asked once).
bool glAvailable();

// Collects every message (category, text) while it lives; nested captures
// each see the messages of their own lifetime.
class LogCapture
{
public:
  LogCapture();
  ~LogCapture();
  LogCapture(const LogCapture&) = delete;
  LogCapture& operator=(const LogCapture&) = delete;

  // "<category>|<text>" per message, the level left out.
  QStringList messages() const;
  // The texts of the messages of a category.
  QStringList texts(const char* category) const;

private:
  friend void collectMessage(QtMsgType, const QMessageLogContext&, const QString&);
  QtMessageHandler m_previous;
  LogCapture* m_outer;
  QStringList m_messages;
};

} // namespace GLTest

// Skips the test, with a message, where no GL context can be made.
#define HALVANE_REQUIRE_GL()                                                                                         \
  do {                                                                                                               \
    GLTest::ensureApplication();                                                                                     \
    if (!GLTest::glAvailable())                                                                                      \
      GTEST_SKIP() << "no OpenGL context on this display (Xvfb with Mesa)";                                          \
  } while (0)
