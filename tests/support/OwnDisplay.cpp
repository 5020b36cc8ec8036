#include "support/OwnDisplay.h"

#include <fcntl.h>
#include <poll.h>
#include <signal.h>
#include <sys/prctl.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <regex>
#include <sstream>
#include <thread>
#include <vector>

extern char** environ;

namespace HalvaneTest {

namespace {

// Generous: a loaded machine starts a server in a fraction of a second, and
// a limit only decides when a broken start is reported.
constexpr auto kStartLimit = std::chrono::seconds(60);
constexpr auto kStopLimit = std::chrono::seconds(10);

std::string findProgram(const char* name)
{
  const char* path = std::getenv("PATH");
  std::stringstream folders(path && *path ? path : "/usr/local/bin:/usr/bin:/bin");
  std::string folder;
  while (std::getline(folders, folder, ':')) {
    const std::string candidate = (folder.empty() ? std::string(".") : folder) + '/' + name;
    if (::access(candidate.c_str(), X_OK) == 0)
      return candidate;
  }
  return {};
}

// What a child wrote to its log (an unlinked file), for a failure message.
std::string logText(std::FILE* log)
{
  std::string text;
  std::rewind(log);
  char buffer[4096];
  size_t n;
  while ((n = std::fread(buffer, 1, sizeof buffer, log)) > 0)
    text.append(buffer, n);
  return text;
}

// Starts `path` with its output in `log`, its input empty, and `keepFd`
// (when not -1) left open across the exec. Should the keeper itself be
// killed, the child is sent SIGTERM: the servers end cleanly on it,
// removing their sockets.
pid_t spawn(const std::string& path, const std::vector<std::string>& args, const std::vector<std::string>& env,
            std::FILE* log, int keepFd)
{
  std::vector<char*> argv;
  argv.push_back(const_cast<char*>(path.c_str()));
  for (const std::string& a : args)
    argv.push_back(const_cast<char*>(a.c_str()));
  argv.push_back(nullptr);
  std::vector<char*> envp;
  for (const std::string& e : env)
    envp.push_back(const_cast<char*>(e.c_str()));
  envp.push_back(nullptr);
  const int nothing = ::open("/dev/null", O_RDONLY | O_CLOEXEC);
  const int out = ::fileno(log);
  const pid_t parent = ::getpid();
  const pid_t pid = ::fork();
  if (pid == 0) {
    // Only async-signal-safe calls from here to the exec.
    ::prctl(PR_SET_PDEATHSIG, SIGTERM);
    if (::getppid() != parent)
      ::_exit(126);
    ::dup2(nothing, 0);
    ::dup2(out, 1);
    ::dup2(out, 2);
    if (keepFd >= 0)
      ::fcntl(keepFd, F_SETFD, 0);
    ::signal(SIGPIPE, SIG_DFL);
    ::execve(argv[0], argv.data(), envp.data());
    ::_exit(127);
  }
  if (nothing >= 0)
    ::close(nothing);
  return pid;
}

std::vector<std::string> currentEnvironment()
{
  std::vector<std::string> env;
  for (char** e = environ; *e; ++e)
    env.emplace_back(*e);
  return env;
}

// Whether the child has ended (and is reaped, or was reaped by another).
bool ended(pid_t pid)
{
  int status = 0;
  const pid_t r = ::waitpid(pid, &status, WNOHANG);
  return r == pid || (r < 0 && errno == ECHILD);
}

// Ends a child with SIGTERM, or with SIGKILL when it takes too long; true
// when SIGKILL was needed.
bool endChild(pid_t pid)
{
  ::kill(pid, SIGTERM);
  const auto deadline = std::chrono::steady_clock::now() + kStopLimit;
  while (!ended(pid)) {
    if (std::chrono::steady_clock::now() > deadline) {
      ::kill(pid, SIGKILL);
      while (::waitpid(pid, nullptr, 0) < 0 && errno == EINTR) {
      }
      return true;
    }
    std::this_thread::sleep_for(std::chrono::milliseconds(5));
  }
  return false;
}

std::string lockPath(int number) { return "/tmp/.X" + std::to_string(number) + "-lock"; }
std::string socketPath(int number) { return "/tmp/.X11-unix/X" + std::to_string(number); }

// The pid a server's lock file names, or -1.
long lockOwner(int number)
{
  std::ifstream lock(lockPath(number));
  long pid = -1;
  lock >> pid;
  return lock ? pid : -1;
}

// Whether a server listens on the number's abstract socket, which a server
// holds as long as it runs (a killed one leaves only its file socket).
bool numberInUse(int number)
{
  std::ifstream sockets("/proc/net/unix");
  const std::string name = "@/tmp/.X11-unix/X" + std::to_string(number);
  std::string line;
  while (std::getline(sockets, line))
    if (line.size() >= name.size() && line.compare(line.size() - name.size(), name.size(), name) == 0)
      return true;
  return false;
}

using Start = OwnDisplay::Start;

// The server and the window manager, run by the keeper process.
class Servers
{
public:
  Start start(const std::string& screen, const std::string& windowManager, std::string& message)
  {
    const Start server = startServer(screen, message);
    if (server != Start::Running || windowManager.empty())
      return server;
    const Start manager = startManager(windowManager, message);
    if (manager != Start::Running)
      stop();
    return manager;
  }

  void stop()
  {
    if (m_manager > 0)
      endChild(m_manager);
    m_manager = -1;
    if (!m_managerHome.empty()) {
      std::error_code ignored;
      std::filesystem::remove_all(m_managerHome, ignored);
      m_managerHome.clear();
    }
    if (m_server > 0 && endChild(m_server)) {
      // Killed, it removed nothing: its socket (and a lock file, which Xvfb
      // makes only without -displayfd) go unless another server has taken
      // the number since.
      if (!numberInUse(m_number))
        ::unlink(socketPath(m_number).c_str());
      if (lockOwner(m_number) == long(m_server))
        ::unlink(lockPath(m_number).c_str());
    }
    m_server = -1;
    m_number = -1;
  }

  int number() const { return m_number; }
  pid_t server() const { return m_server; }
  pid_t manager() const { return m_manager; }

private:
  Start startServer(const std::string& screen, std::string& message)
  {
    if (!std::regex_match(screen, std::regex("[1-9][0-9]{1,4}x[1-9][0-9]{1,4}"))) {
      message = "the screen \"" + screen + "\" is not WIDTHxHEIGHT";
      return Start::Failed;
    }
    const std::string path = findProgram("Xvfb");
    if (path.empty()) {
      message = "Xvfb is not installed (tools/install-deps.sh)";
      return Start::Missing;
    }
    // Xvfb picks a free display number itself and writes it on the descriptor
    // once it accepts connections: no guess from lock files can meet another
    // server started at the same moment.
    int ready[2];
    if (::pipe2(ready, O_CLOEXEC) != 0) {
      message = std::string("no pipe for Xvfb: ") + std::strerror(errno);
      return Start::Failed;
    }
    std::FILE* log = std::tmpfile();
    if (!log) {
      ::close(ready[0]);
      ::close(ready[1]);
      message = std::string("no log file for Xvfb: ") + std::strerror(errno);
      return Start::Failed;
    }
    // -noreset: a server resets when its last client leaves, and a client
    // that connects meanwhile can be refused (a test's probe of the display
    // ends just before the program under test connects).
    m_server = spawn(path,
                     {"-displayfd", std::to_string(ready[1]), "-screen", "0", screen + "x24", "-nolisten", "tcp",
                      "-noreset"},
                     currentEnvironment(), log, ready[1]);
    ::close(ready[1]);
    std::string number;
    const auto deadline = std::chrono::steady_clock::now() + kStartLimit;
    while (m_server > 0 && number.find('\n') == std::string::npos) {
      const auto left = std::chrono::duration_cast<std::chrono::milliseconds>(deadline - std::chrono::steady_clock::now());
      pollfd p = {ready[0], POLLIN, 0};
      const int r = left.count() > 0 ? ::poll(&p, 1, int(left.count())) : 0;
      if (r < 0 && errno == EINTR)
        continue;
      char buffer[32];
      const ssize_t n = r > 0 ? ::read(ready[0], buffer, sizeof buffer) : 0;
      if (n <= 0)
        break;
      number.append(buffer, size_t(n));
    }
    ::close(ready[0]);
    if (number.find('\n') == std::string::npos) {
      message = "Xvfb gave no display number within " + std::to_string(kStartLimit.count()) + " s";
      if (m_server > 0)
        endChild(m_server);
      m_server = -1;
      message += ":\n" + logText(log);
      std::fclose(log);
      return Start::Failed;
    }
    std::fclose(log);
    m_number = std::atoi(number.c_str());
    return Start::Running;
  }

  // HALVANE_TEST_PANEL=N keeps a strip of N pixels at the screen's foot out
  // of the work area, as a desktop's panel does: the manager's own bottom
  // margin, which it takes out of the work area it announces
  // (_NET_WORKAREA) as it does for a dock's strut.
  bool keepPanel(std::string& message) const
  {
    const char* panel = std::getenv("HALVANE_TEST_PANEL");
    const int height = panel ? std::atoi(panel) : 0;
    if (height <= 0)
      return true;
    std::ifstream in("/etc/xdg/openbox/rc.xml");
    std::stringstream text;
    text << in.rdbuf();
    std::string rc = text.str();
    const size_t from = rc.find("<margins>");
    const size_t to = from == std::string::npos ? from : rc.find("</margins>", from);
    const size_t bottom = to == std::string::npos ? to : rc.find("<bottom>", from);
    const size_t end = bottom == std::string::npos || bottom > to ? std::string::npos : rc.find("</bottom>", bottom);
    if (end == std::string::npos) {
      message = "no bottom margin in /etc/xdg/openbox/rc.xml for the panel";
      return false;
    }
    rc.replace(bottom + 8, end - bottom - 8, std::to_string(height));
    std::filesystem::create_directories(m_managerHome + "/openbox");
    std::ofstream out(m_managerHome + "/openbox/rc.xml");
    out << rc;
    if (!out.flush()) {
      message = "the panel's openbox configuration could not be written";
      return false;
    }
    return true;
  }

  Start startManager(const std::string& windowManager, std::string& message)
  {
    if (windowManager != "openbox") {
      message = "no window manager \"" + windowManager + "\" is known (openbox is)";
      return Start::Failed;
    }
    const std::string path = findProgram("openbox");
    if (path.empty()) {
      message = "openbox is not installed (tools/install-deps.sh)";
      return Start::Missing;
    }
    // The manager's files go to a folder of its own, not the user's.
    const char* scratch = std::getenv("HALVANE_TEST_SCRATCH");
    std::string pattern = std::string(scratch && *scratch ? scratch : "/tmp") + "/openbox-XXXXXX";
    if (!::mkdtemp(pattern.data())) {
      message = "no folder for openbox: " + std::string(std::strerror(errno));
      return Start::Failed;
    }
    m_managerHome = pattern;
    if (!keepPanel(message))
      return Start::Failed;
    const char* replaced[] = {"HOME=", "XDG_CONFIG_HOME=", "XDG_CACHE_HOME=", "XDG_DATA_HOME=", "DISPLAY=", "XAUTHORITY="};
    std::vector<std::string> env;
    for (const std::string& e : currentEnvironment())
      if (std::none_of(std::begin(replaced), std::end(replaced), [&](const char* r) { return e.rfind(r, 0) == 0; }))
        env.push_back(e);
    for (int i = 0; i < 4; ++i)
      env.push_back(replaced[i] + m_managerHome);
    env.push_back("DISPLAY=:" + std::to_string(m_number));
    std::FILE* log = std::tmpfile();
    if (!log) {
      message = std::string("no log file for openbox: ") + std::strerror(errno);
      return Start::Failed;
    }
    // openbox runs its start-up command once it manages the screen.
    const std::string managing = m_managerHome + "/managing";
    m_manager = spawn(path, {"--sm-disable", "--startup", "touch '" + managing + "'"}, env, log, -1);
    const auto deadline = std::chrono::steady_clock::now() + kStartLimit;
    struct stat st;
    while (::stat(managing.c_str(), &st) != 0) {
      if (m_manager <= 0 || ended(m_manager) || std::chrono::steady_clock::now() > deadline) {
        message = "openbox did not start:\n" + logText(log);
        if (m_manager > 0 && !ended(m_manager))
          endChild(m_manager);
        m_manager = -1;
        std::fclose(log);
        return Start::Failed;
      }
      std::this_thread::sleep_for(std::chrono::milliseconds(10));
    }
    std::fclose(log);
    return Start::Running;
  }


  pid_t m_server = -1;
  pid_t m_manager = -1;
  int m_number = -1;
  std::string m_managerHome;
};

void writeAll(int fd, const std::string& text)
{
  size_t done = 0;
  while (done < text.size()) {
    const ssize_t n = ::write(fd, text.data() + done, text.size() - done);
    if (n < 0 && errno == EINTR)
      continue;
    if (n <= 0)
      return;
    done += size_t(n);
  }
}

// Reads what `fd` gives until `enough` holds of it or the end, for at most `limit`.
std::string readFor(int fd, std::chrono::seconds limit, bool (*enough)(const std::string&))
{
  std::string text;
  const auto deadline = std::chrono::steady_clock::now() + limit;
  while (!enough(text)) {
    const auto left = std::chrono::duration_cast<std::chrono::milliseconds>(deadline - std::chrono::steady_clock::now());
    if (left.count() <= 0)
      break;
    pollfd p = {fd, POLLIN, 0};
    const int r = ::poll(&p, 1, int(left.count()));
    if (r < 0 && errno == EINTR)
      continue;
    char buffer[4096];
    const ssize_t n = r > 0 ? ::read(fd, buffer, sizeof buffer) : 0;
    if (n < 0 && errno == EINTR)
      continue;
    if (n <= 0)
      break;
    text.append(buffer, size_t(n));
  }
  return text;
}

bool hasLine(const std::string& text) { return text.find('\n') != std::string::npos; }
bool never(const std::string&) { return false; }

// The keeper: a process of its own outside the test's tree of processes
// (CTest kills a timed-out test with all its descendants at once, SIGKILL,
// which leaves a server's socket behind). It starts the servers, says how
// that went on `status`, and ends them when `life` closes, which happens
// when the test process ends in whatever way.
[[noreturn]] void keep(int status, int life, const std::string& screen, const std::string& windowManager)
{
  ::prctl(PR_SET_NAME, "display-keeper");
  ::signal(SIGPIPE, SIG_IGN);
  const int nothing = ::open("/dev/null", O_RDWR);
  for (int fd = 0; fd < 3; ++fd)
    ::dup2(nothing, fd);
  // Nothing of the test's (CTest's output pipe above all) stays open here.
  for (int fd = 3; fd < 1024; ++fd)
    if (fd != status && fd != life)
      ::close(fd);
  Servers servers;
  std::string message;
  switch (servers.start(screen, windowManager, message)) {
  case Start::Running:
    writeAll(status, "running " + std::to_string(servers.number()) + ' ' + std::to_string(servers.server()) + ' ' +
                         std::to_string(servers.manager()) + ' ' + std::to_string(::getpid()) + '\n');
    break;
  case Start::Missing:
    writeAll(status, "missing\n" + message);
    ::_exit(0);
  case Start::Failed:
    writeAll(status, "failed\n" + message);
    ::_exit(0);
  }
  for (char c;;) {
    const ssize_t n = ::read(life, &c, 1);
    if (n == 0 || (n < 0 && errno != EINTR))
      break;
  }
  servers.stop();
  ::_exit(0);
}

} // namespace

OwnDisplay::~OwnDisplay() { stop(); }

OwnDisplay::Start OwnDisplay::start(const std::string& screen, const std::string& windowManager,
                                    std::string& message)
{
  m_owner = ::getpid();
  int status[2], life[2];
  if (::pipe2(status, O_CLOEXEC) != 0) {
    message = std::string("no pipe: ") + std::strerror(errno);
    return Start::Failed;
  }
  if (::pipe2(life, O_CLOEXEC) != 0) {
    message = std::string("no pipe: ") + std::strerror(errno);
    ::close(status[0]);
    ::close(status[1]);
    return Start::Failed;
  }
  const pid_t between = ::fork();
  if (between == 0) {
    // A session of its own, away from the terminal's signals: the keeper
    // ends the servers when the test process ends, not before.
    ::setsid();
    if (::fork() == 0)
      keep(status[1], life[0], screen, windowManager);
    ::_exit(0);
  }
  ::close(status[1]);
  ::close(life[0]);
  if (between > 0)
    while (::waitpid(between, nullptr, 0) < 0 && errno == EINTR) {
    }
  m_status = status[0];
  m_life = life[1];
  // The keeper's own limits bound each step of its start.
  std::string said = readFor(m_status, 3 * kStartLimit, hasLine);
  if (said.rfind("running ", 0) == 0) {
    std::istringstream fields(said.substr(8));
    fields >> m_number >> m_server >> m_manager >> m_keeper;
    if (fields)
      return Start::Running;
  }
  said += readFor(m_status, kStartLimit, never);
  const bool missing = said.rfind("missing\n", 0) == 0;
  const size_t line = said.find('\n');
  message = said.rfind("failed\n", 0) == 0 || missing ? said.substr(line + 1)
                                                      : "the display's keeper ended without a word: " + said;
  stop();
  return missing ? Start::Missing : Start::Failed;
}

void OwnDisplay::stop()
{
  // A forked child that exits through here must leave its parent's servers alone.
  if (::getpid() != m_owner || m_status < 0)
    return;
  ::close(m_life);
  // The keeper ends the servers, waits for them, and then ends too, which
  // closes its end.
  readFor(m_status, 3 * kStopLimit, never);
  ::close(m_status);
  m_status = m_life = -1;
  m_number = -1;
  m_server = m_manager = m_keeper = -1;
}

int prepareDisplay(OwnDisplay& display)
{
  const char* screen = std::getenv("HALVANE_TEST_DISPLAY");
  if (screen && *screen) {
    const char* manager = std::getenv("HALVANE_TEST_WINDOW_MANAGER");
    const bool managed = manager && *manager;
    std::string message;
    switch (display.start(screen, managed ? manager : "", message)) {
    case OwnDisplay::Start::Running:
      ::setenv("DISPLAY", display.name().c_str(), 1);
      // The server has no access control of its own for an inherited
      // authority file to match, and Qt goes to the X server.
      ::unsetenv("XAUTHORITY");
      ::unsetenv("WAYLAND_DISPLAY");
      ::unsetenv("QT_QPA_PLATFORM");
      break;
    case OwnDisplay::Start::Missing:
      std::printf("%s: the window cases skip\n", message.c_str());
      std::fflush(stdout);
      ::unsetenv("DISPLAY");
      ::unsetenv("WAYLAND_DISPLAY");
      ::setenv("QT_QPA_PLATFORM", "offscreen", 1);
      return managed ? 77 : -1;
    case OwnDisplay::Start::Failed:
      std::fprintf(stderr, "no display of the test's own: %s\n", message.c_str());
      return 1;
    }
  }
  // Widget tests draw offscreen, also where the display is for the
  // programs they start; window tests set HALVANE_TEST_KEEP_DISPLAY.
  if (!std::getenv("HALVANE_TEST_KEEP_DISPLAY"))
    ::setenv("QT_QPA_PLATFORM", "offscreen", 1);
  return -1;
}

} // namespace HalvaneTest
