#include "RPC/RpcLog.h"

#include "RPC/GlueMain.h"
#include "platform/SystemInfo.h"

#include <cctype>
#include <cstdarg>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <fcntl.h>
#include <mutex>
#include <sys/stat.h>
#include <unistd.h>

namespace {

constexpr std::size_t kLineBuffer = 4096;
constexpr char kLineMarker = 'S';

std::mutex& pathMutex()
{
  static std::mutex m;
  return m;
}
std::string* g_rpcLogPath = nullptr;
std::string* g_appLogPath = nullptr;

// One open/write/close per line: concurrent writers interleave whole lines.
void writeText(const char* text, std::size_t length)
{
  std::string path;
  {
    std::lock_guard<std::mutex> lock(pathMutex());
    if (!g_rpcLogPath) {
      static const char kNotSet[] = "!!! Log file for thunk is not set !!!\n";
      (void)!::write(STDERR_FILENO, kNotSet, sizeof kNotSet - 1);
      return;
    }
    path = *g_rpcLogPath;
  }
  // The log folder may be shared: never world-writable, never through a link
  // somebody planted at the log's name, and never blocking on a FIFO there.
  const int fd = ::open(path.c_str(), O_WRONLY | O_CREAT | O_APPEND | O_CLOEXEC | O_NOFOLLOW | O_NONBLOCK, 0644);
  if (fd < 0)
    return;
  struct stat info;
  if (::fstat(fd, &info) != 0 || !S_ISREG(info.st_mode)) {
    ::close(fd);
    return;
  }
  (void)!::write(fd, text, length);
  ::close(fd);
}

void writeLine(const char* format, va_list args)
{
  char buf[kLineBuffer];
  int n = std::snprintf(buf, sizeof buf, "[%c]: ", kLineMarker);
  if (n < 0)
    return;
  std::vsnprintf(buf + n, sizeof buf - std::size_t(n), format, args);
  writeText(buf, std::strlen(buf));
}

} // namespace

void rpcLogPaths(const char* rpcPath, const char* appPath)
{
  std::lock_guard<std::mutex> lock(pathMutex());
  delete g_rpcLogPath;
  delete g_appLogPath;
  g_rpcLogPath = rpcPath ? new std::string(rpcPath) : nullptr;
  g_appLogPath = appPath ? new std::string(appPath) : nullptr;
}

const char* rpcLogPath()
{
  std::lock_guard<std::mutex> lock(pathMutex());
  return g_rpcLogPath ? g_rpcLogPath->c_str() : nullptr;
}

const char* appLogPath()
{
  std::lock_guard<std::mutex> lock(pathMutex());
  return g_appLogPath ? g_appLogPath->c_str() : nullptr;
}

bool rpcLogSwitchFromValue(const char* value)
{
  if (!value)
    return false;
  switch (value[0]) {
  case '0':
  case 'N':
  case 'n':
    return false;
  case 'O':
  case 'o':
    return !(value[1] == 'F' || value[1] == 'f');
  default:
    return true;
  }
}

bool rpcLogEnabled()
{
  static const bool enabled = rpcLogSwitchFromValue(std::getenv("ORBEL_RPC_LOG"));
  return enabled;
}

void rpc_log(const char* format, ...)
{
  if (!rpcLogEnabled())
    return;
  va_list args;
  va_start(args, format);
  writeLine(format, args);
  va_end(args);
}

void rpc_log_always(const char* format, ...)
{
  va_list args;
  va_start(args, format);
  writeLine(format, args);
  va_end(args);
}

std::string rpcErrorHeader(const BundleLookup& lookup)
{
  using Orbel::Platform::bundleValueText;
  std::string h = "[M] Product: \t";
  h += bundleValueText(lookup("CFBundleExecutable"), "CFBundleExecutable");
  h += "\nVersion: \t\t";
  h += bundleValueText(lookup("CFBundleVersion"), "CFBundleVersion");
  h += "\n";
  return h;
}

std::string rpcErrorHeader()
{
  return rpcErrorHeader(&Orbel::Platform::pluginBundleValue);
}

namespace {

// Writes the error line with its header and, when `shown`, shows it in the
// alert.
void errorLine(bool shown, const char* format, va_list args)
{
  const std::string header = rpcErrorHeader();
  char buf[kLineBuffer];
  int n = std::snprintf(buf, sizeof buf, "%s\n", header.c_str());
  if (n < 0)
    n = 0;
  if (std::size_t(n) < sizeof buf) {
    const int m = std::vsnprintf(buf + n, sizeof buf - std::size_t(n), format, args);
    if (m > 0)
      n += m;
  }
  std::size_t len = std::min<std::size_t>(std::size_t(n), sizeof buf - 2);
  buf[len++] = '\n';
  buf[len] = '\0';
  writeText(buf, len);
  if (!shown)
    return;
  buf[len - 1] = '\0'; // the alert shows the text without its final newline
  show_rpc_error(buf);
}

} // namespace

void rpc_error(const char* format, ...)
{
  va_list args;
  va_start(args, format);
  errorLine(true, format, args);
  va_end(args);
}

void rpc_error_unshown(const char* format, ...)
{
  va_list args;
  va_start(args, format);
  errorLine(false, format, args);
  va_end(args);
}

std::string codeLogText(std::uint32_t code)
{
  const unsigned char c[4] = {static_cast<unsigned char>(code >> 24), static_cast<unsigned char>(code >> 16),
                              static_cast<unsigned char>(code >> 8), static_cast<unsigned char>(code)};
  bool printable = true;
  for (unsigned char ch : c)
    printable = printable && std::isprint(ch);
  if (printable)
    return std::string("'") + char(c[0]) + char(c[1]) + char(c[2]) + char(c[3]) + "'";
  char buf[16];
  std::snprintf(buf, sizeof buf, "0x%X", code);
  return buf;
}

void rpcStateHook() {}

void rpc_assertion_failed(const char* file, int line, const char* function, const char* condition)
{
  rpc_log_always("ASSERTION FAILED: %s:%d, %s: %s\n", file, line, function, condition);
  std::_Exit(EXIT_FAILURE);
}
