#pragma once
// A virtual X server (Xvfb) of one test process, with a window manager on it
// when asked, so that window tests run side by side without sharing a
// screen, a pointer or the keyboard focus. The servers end with the process
// whatever way it ends: a keeper process outside the test's tree of
// processes runs them and ends them when the test process has gone (a CTest
// time-out kills the test with every descendant at once), and a normal exit
// waits for that, so no server, socket or folder of theirs outlives the test.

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
  // it before the process starts a thread: the keeper is a fork of it. On
  // failure `message` says why. The process's own environment is left as it
  // is; clients are given DISPLAY=name().
  Start start(const std::string& screen, const std::string& windowManager, std::string& message);
  // Ends the window manager, then the server, and waits for both.
  void stop();

  // ":<number>", the DISPLAY of the server.
  std::string name() const { return ':' + std::to_string(m_number); }
  int number() const { return m_number; }
  pid_t serverPid() const { return m_server; }
  pid_t managerPid() const { return m_manager; }
  // The process that runs the servers and ends them when this one ends.
  pid_t keeperPid() const { return m_keeper; }

private:
  pid_t m_owner = -1;
  int m_status = -1; // the keeper's reports; at its end, closed
  int m_life = -1;   // closed when this process ends, which tells the keeper
  int m_number = -1;
  pid_t m_server = -1;
  pid_t m_manager = -1;
  pid_t m_keeper = -1;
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
