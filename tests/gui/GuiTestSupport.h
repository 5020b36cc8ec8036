#pragma once
// Helpers of the widget library tests.

#include <QString>

#include <functional>
#include <ostream>

namespace GuiTest {

// A QApplication for the widget tests, created before the first test that
// asks for it and destroyed after the last.
void ensureApplication();

// Processes events until the condition holds or the generous limit passes.
bool waitFor(const std::function<bool()>& condition, int limitMs = 20000);

} // namespace GuiTest

inline void PrintTo(const QString& s, std::ostream* os)
{
  *os << '"' << s.toStdString() << '"';
}
