#pragma once
// Process and machine facts, read from the operating system in one place.

#include <cstdint>
#include <functional>
#include <string>
#include <vector>
#include <sys/types.h>

namespace Orbel::Platform {

// True while the process runs: one that has exited counts as gone even
// before its parent reaps it.
bool processExists(pid_t pid);

// Whether the caller runs on the process's main thread (the one that
// entered main), where the event loop, the alerts and the exit belong.
bool onMainThread();

int processorCount();
// The processors this process may run on (its affinity mask), at least 1.
int usableProcessorCount();
// Has handler run in the child of every later fork, before fork returns there.
void runInForkedChildren(void (*handler)());
std::uint64_t physicalMemoryBytes();
// What this process can hold: the physical memory, or less when the
// process's address-space or data limit is lower. 0 when nothing is known.
std::uint64_t usableMemoryBytes();

// "<system> <release> (<machine>)  Processors:<n> RAM:<MiB>Mb"
std::string systemSummary();

// Whether Qt can reach a display a user can see. With an application
// object: its platform plug-in is neither offscreen nor minimal (Qt fell
// back when the display could not be opened). Without one, the best guess:
// a DISPLAY or WAYLAND_DISPLAY and no headless platform chosen.
bool hasInteractiveDisplay();

// Before a QApplication is built, when no platform is chosen: the display's
// plug-in with the offscreen one as Qt's fallback ("xcb;offscreen"), so that
// a display that cannot be opened does not end the process; offscreen alone
// without any display.
void ensureUsableQtPlatform();

// Makes a write past the file-size limit fail with EFBIG instead of ending
// the process with SIGXFSZ, so that the writer can report it and the user's
// work survives.
void ignoreFileSizeSignal();

// The executable's path (from /proc/self/exe), empty when it can't be read.
std::string executablePath();

// The process arguments as the kernel received them (from /proc/self/cmdline),
// the program path first; raw bytes, UTF-8 in practice.
std::vector<std::string> processArguments();

// The user's preferred interface language as a locale name ("de_DE"), from
// the system locale.
std::string preferredLanguageName();

// The build's version text.
const char* buildVersion();

// The identity values that error reports name, looked up like the keys of a
// bundle's information dictionary ("CFBundleExecutable", "CFBundleVersion").
struct BundleValue
{
  enum State { NoBundle, NoInfo, NoValue, NotAString, Ok };
  State state = NoBundle;
  std::string text;
};

BundleValue pluginBundleValue(const char* key);

// The text an error header shows for a value, with bracketed stand-ins for
// whatever is missing.
std::string bundleValueText(const BundleValue& value, const char* key);

} // namespace Orbel::Platform
