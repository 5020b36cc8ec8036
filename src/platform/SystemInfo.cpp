#include "platform/SystemInfo.h"

#include <QCoreApplication>
#include <QGuiApplication>
#include <QLocale>

#include <cerrno>
#include <csignal>
#include <cstdlib>
#include <cstdio>
#include <cstring>
#include <fcntl.h>
#include <fstream>
#include <iterator>
#include <mutex>
#include <poll.h>
#include <pthread.h>
#include <sched.h>
#include <sys/resource.h>
#include <sys/syscall.h>
#include <sys/utsname.h>
#include <unistd.h>

namespace Orbel::Platform {

namespace {

// A process that has died but whose parent has not reaped it yet answers
// kill() like a live one; its state in /proc says it is gone. Without
// /proc the answer of kill() stands.
bool hasEnded(pid_t pid)
{
  char path[32];
  std::snprintf(path, sizeof path, "/proc/%d/stat", int(pid));
  const int fd = ::open(path, O_RDONLY | O_CLOEXEC);
  if (fd < 0)
    return errno == ENOENT; // reaped meanwhile
  // "pid (name) S ...": the name may hold blanks and brackets, and is at
  // most 16 bytes, so the state follows the last ')' within this buffer.
  char text[128];
  const ssize_t n = ::read(fd, text, sizeof text - 1);
  ::close(fd);
  if (n <= 0)
    return false;
  text[n] = '\0';
  const char* close = std::strrchr(text, ')');
  if (!close || close[1] != ' ')
    return false;
  return close[2] == 'Z' || close[2] == 'X';
}

// The process asked about last, held by a descriptor of its own (pidfd):
// it becomes readable once the process has ended, a zombie or reaped, and
// names that process even after its number is given to another. The worker
// asks about its host before every wait for a reply, and a poll of the
// descriptor costs a fraction of reading /proc.
struct WatchedProcess
{
  std::mutex mutex;
  pid_t pid = 0;
  int fd = -1;
};

WatchedProcess& watched()
{
  // Never destroyed: asked about until the process ends.
  static WatchedProcess* w = new WatchedProcess;
  return *w;
}

// 1 running, 0 ended, -1 no answer (no such descriptor on this system).
int pollProcess(pid_t pid)
{
  WatchedProcess& w = watched();
  const std::lock_guard<std::mutex> lock(w.mutex);
  if (w.pid != pid || w.fd < 0) {
    if (w.fd >= 0)
      ::close(w.fd);
    w.fd = int(::syscall(SYS_pidfd_open, pid, 0));
    w.pid = w.fd >= 0 ? pid : 0;
    if (w.fd < 0)
      return errno == ESRCH ? 0 : -1;
  }
  pollfd p{w.fd, POLLIN, 0};
  const int r = ::poll(&p, 1, 0);
  return r < 0 ? -1 : r == 0 ? 1 : 0;
}

} // namespace

bool processExists(pid_t pid)
{
  if (pid <= 0)
    return false;
  const int polled = pollProcess(pid);
  if (polled >= 0)
    return polled == 1;
  if (::kill(pid, 0) != 0 && errno != EPERM)
    return false;
  return !hasEnded(pid);
}

bool onMainThread()
{
  return pid_t(::syscall(SYS_gettid)) == ::getpid();
}

int processorCount()
{
  const long n = ::sysconf(_SC_NPROCESSORS_ONLN);
  return n > 0 ? int(n) : 1;
}

int usableProcessorCount()
{
  cpu_set_t set;
  CPU_ZERO(&set);
  if (::sched_getaffinity(0, sizeof set, &set) != 0)
    return processorCount();
  const int n = CPU_COUNT(&set);
  return n > 0 ? n : 1;
}

void runInForkedChildren(void (*handler)())
{
  ::pthread_atfork(nullptr, nullptr, handler);
}

std::uint64_t physicalMemoryBytes()
{
  const long pages = ::sysconf(_SC_PHYS_PAGES);
  const long pageSize = ::sysconf(_SC_PAGESIZE);
  if (pages <= 0 || pageSize <= 0)
    return 0;
  return std::uint64_t(pages) * std::uint64_t(pageSize);
}

std::uint64_t usableMemoryBytes()
{
  std::uint64_t usable = physicalMemoryBytes();
  for (int resource : {RLIMIT_AS, RLIMIT_DATA}) {
    struct rlimit limit;
    if (::getrlimit(resource, &limit) == 0 && limit.rlim_cur != RLIM_INFINITY &&
        (usable == 0 || std::uint64_t(limit.rlim_cur) < usable))
      usable = std::uint64_t(limit.rlim_cur);
  }
  return usable;
}

std::string systemSummary()
{
  struct utsname u;
  std::string line;
  if (::uname(&u) == 0)
    line = std::string(u.sysname) + " " + u.release + " (" + u.machine + ")";
  else
    line = "Linux (unknown)";
  line += "  Processors:" + std::to_string(processorCount());
  line += " RAM:" + std::to_string(physicalMemoryBytes() >> 20) + "Mb";
  return line;
}

namespace {

bool isHeadlessPlatform(const QString& name)
{
  return name.startsWith(QLatin1String("offscreen")) || name.startsWith(QLatin1String("minimal"));
}

} // namespace

bool hasInteractiveDisplay()
{
  // Once an application object exists Qt has tried the display: its
  // platform says whether it got one.
  if (qobject_cast<QGuiApplication*>(QCoreApplication::instance()))
    return !isHeadlessPlatform(QGuiApplication::platformName());
  const char* platform = std::getenv("QT_QPA_PLATFORM");
  if (platform && isHeadlessPlatform(QString::fromLocal8Bit(platform)))
    return false;
  const char* display = std::getenv("DISPLAY");
  const char* wayland = std::getenv("WAYLAND_DISPLAY");
  return (display && *display) || (wayland && *wayland);
}

void ensureUsableQtPlatform()
{
  const char* platform = std::getenv("QT_QPA_PLATFORM");
  if (platform && *platform)
    return;
  // A DISPLAY that names no reachable server makes Qt's platform plug-in
  // end the process; with a list, Qt goes on to the next entry instead.
  const char* display = std::getenv("DISPLAY");
  const char* wayland = std::getenv("WAYLAND_DISPLAY");
  if (display && *display)
    ::setenv("QT_QPA_PLATFORM", "xcb;offscreen", 1);
  else if (wayland && *wayland)
    ::setenv("QT_QPA_PLATFORM", "wayland;offscreen", 1);
  else
    ::setenv("QT_QPA_PLATFORM", "offscreen", 1);
}

void ignoreFileSizeSignal()
{
  std::signal(SIGXFSZ, SIG_IGN);
}

std::string executablePath()
{
  char buf[4096];
  const ssize_t n = ::readlink("/proc/self/exe", buf, sizeof buf - 1);
  if (n <= 0)
    return {};
  return std::string(buf, std::size_t(n));
}

std::vector<std::string> processArguments()
{
  std::ifstream in("/proc/self/cmdline", std::ios::binary);
  const std::string all((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
  std::vector<std::string> args;
  std::size_t start = 0;
  while (start < all.size()) {
    std::size_t end = all.find('\0', start);
    if (end == std::string::npos)
      end = all.size();
    args.emplace_back(all, start, end - start);
    start = end + 1;
  }
  return args;
}

std::string preferredLanguageName()
{
  return QLocale::system().name().toStdString();
}

const char* buildVersion()
{
  return HALVANE_VERSION;
}

BundleValue pluginBundleValue(const char* key)
{
  BundleValue v;
  const std::string exe = executablePath();
  if (exe.empty())
    return v; // NoBundle
  v.state = BundleValue::NoValue;
  if (std::strcmp(key, "CFBundleExecutable") == 0) {
    const auto slash = exe.find_last_of('/');
    v.text = slash == std::string::npos ? exe : exe.substr(slash + 1);
  } else if (std::strcmp(key, "CFBundleVersion") == 0) {
    v.text = buildVersion();
  } else if (std::strcmp(key, "CFBundleIdentifier") == 0) {
    v.text = HALVANE_BUNDLE_ID;
  }
  if (!v.text.empty())
    v.state = BundleValue::Ok;
  return v;
}

std::string bundleValueText(const BundleValue& value, const char* key)
{
  switch (value.state) {
  case BundleValue::NoBundle: return "[no bundle]";
  case BundleValue::NoInfo: return "[no info]";
  case BundleValue::NoValue: return std::string("[No value for ") + key + "]";
  case BundleValue::NotAString: return "[not a string]";
  case BundleValue::Ok: break;
  }
  return value.text;
}

} // namespace Orbel::Platform
