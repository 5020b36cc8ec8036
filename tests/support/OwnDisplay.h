#pragma once
// A virtual X server (Xvfb) of one test process, with a window manager on it
// when asked, so that window tests run side by side without sharing a
// screen, a pointer or the keyboard focus. The servers end with the process
// whatever way it ends: at a normal exit they are stopped and waited for, and
// they are told by the kernel when the process dies (a CTest time-out kills
// it), so no server, lock file or socket outlives the test.

#include <sys/types.h>

#include <string>

namespace HalvaneTest {

class OwnDisplay
{
public:
  enum class Start
  {
    Running,
    Missing, // Xvfb or the window manager is not installed
    Failed,
  };

  OwnDisplay() = default;
  ~OwnDisplay();
  OwnDisplay(const OwnDisplay&) = delete;
  OwnDisplay& operator=(const OwnDisplay&) = delete;

  // Starts Xvfb with one screen of `screen` ("WIDTHxHEIGHT", 24 bits deep),
  // then `windowManager` on it unless empty (only "openbox" is known). Call
  // it on the main thread: the servers are told of the end of the thread
  // that started them. On failure `message` says why. The process's own
  // environment is left as it is; clients are given DISPLAY=name().
  Start start(const std::string& screen, const std::string& windowManager, std::string& message);
  // Ends the window manager, then the server, and waits for both.
  void stop();

  // ":<number>", the DISPLAY of the server.
  std::string name() const { return ':' + std::to_string(m_number); }
  int number() const { return m_number; }
  pid_t serverPid() const { return m_server; }
  pid_t managerPid() const { return m_manager; }

private:
  Start startServer(const std::string& screen, std::string& message);
  Start startManager(const std::string& windowManager, std::string& message);

  pid_t m_owner = -1;
  pid_t m_server = -1;
  pid_t m_manager = -1;
  int m_number = -1;
  std::string m_managerHome;
};

// What the test main does before the tests run: with HALVANE_TEST_DISPLAY
// ("WIDTHxHEIGHT") set, a display of the process's own (and, with
// HALVANE_TEST_WINDOW_MANAGER=openbox, a window manager on it); with
// HALVANE_TEST_KEEP_DISPLAY set, the inherited one; otherwise Qt offscreen.
// Returns -1 to go on, or the exit status of a process that cannot run its
// tests: 77 (skipped) where a window manager case finds no Xvfb or no
// manager, 1 where a server would not start. Without Xvfb the plain window
// cases run with no DISPLAY, where they skip.
int prepareDisplay(OwnDisplay& display);

} // namespace HalvaneTest
