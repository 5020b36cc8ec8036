#pragma once
// While a selector lends the main thread to a window's event loop, the
// worker waits for no message, and only such a wait would notice a host
// that has gone. The watch asks for the host from the event loop itself.

#include <QObject>
#include <QTimer>

namespace Orbel::Glue {

class HostWatch : public QObject
{
public:
  static constexpr int kIntervalMs = 500;

  HostWatch();
  // Asks every kIntervalMs while this thread's event loops run, once a
  // host is known (the handshake has given its process id). Once the
  // host is gone the watch stops, lost() holds and every event loop of the
  // thread (modal dialogs' too) is told to end; the loops that open later
  // end at once.
  void start();
  bool lost() const { return m_lost; }

  // The end of a worker whose host has gone: the lines a wait for a reply
  // writes, without the alert (nobody is left to answer it, and it would
  // keep the process and its window alive), then exit with the lost host's
  // code. Nothing is sent to the host.
  [[noreturn]] static void endForLostHost();

private:
  void check();

  QTimer m_timer;
  bool m_lost = false;
};

} // namespace Orbel::Glue
