#pragma once
// Helpers of the widget library tests.

#include "support/WaitFor.h"

#include <QString>

#include <functional>
#include <ostream>

namespace GuiTest {

// A QApplication for the widget tests, created before the first test that
// asks for it and destroyed after the last.
void ensureApplication();

// Processes events until the condition holds or the generous limit passes.
using HalvaneTest::waitFor;

} // namespace GuiTest

inline void PrintTo(const QString& s, std::ostream* os)
{
  *os << '"' << s.toStdString() << '"';
}
