#pragma once
// Helpers of the widget library tests.

#include "support/WaitFor.h"

#include <QEvent>
#include <QObject>
#include <QString>

#include <functional>
#include <ostream>

namespace GuiTest {

// A QApplication for the widget tests, created before the first test that
// asks for it and destroyed after the last.
void ensureApplication();

// Processes events until the condition holds or the generous limit passes.
using HalvaneTest::waitFor;

// As an event filter, counts the timer ticks that reach the watched object.
class TickCounter : public QObject
{
public:
  bool eventFilter(QObject*, QEvent* event) override
  {
    if (event->type() == QEvent::Timer)
      ++ticks;
    return false;
  }
  int ticks = 0;
};

} // namespace GuiTest

inline void PrintTo(const QString& s, std::ostream* os)
{
  *os << '"' << s.toStdString() << '"';
}
