// Takes a display the way the test main does (HALVANE_TEST_DISPLAY and
// HALVANE_TEST_WINDOW_MANAGER), says which ("DISPLAY server-pid
// manager-pid keeper-pid"), and holds it until its input closes, or with
// "--until-killed" until it is killed.

#include "support/OwnDisplay.h"

#include <unistd.h>

#include <cstdio>
#include <cstdlib>
#include <cstring>

int main(int argc, char** argv)
{
  static HalvaneTest::OwnDisplay display;
  const int cannotRun = HalvaneTest::prepareDisplay(display);
  if (cannotRun >= 0)
    return cannotRun;
  const char* name = std::getenv("DISPLAY");
  std::printf("%s %d %d %d\n", name && *name ? name : "-", int(display.serverPid()), int(display.managerPid()),
              int(display.keeperPid()));
  std::fflush(stdout);
  if (argc > 1 && std::strcmp(argv[1], "--until-killed") == 0)
    for (;;)
      ::pause();
  char c;
  while (::read(0, &c, 1) > 0) {
  }
  return 0;
}
