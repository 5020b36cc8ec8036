#include "host/HostSession.h"

#include <boost/date_time/posix_time/posix_time_types.hpp>
#include <boost/interprocess/exceptions.hpp>
#include <boost/interprocess/permissions.hpp>
#include <boost/interprocess/sync/named_semaphore.hpp>

#include <algorithm>
#include <atomic>
#include <cerrno>
#include <cstdarg>
#include <chrono>
#include <csignal>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <fcntl.h>
#include <filesystem>
#include <sched.h>
#include <spawn.h>
#include <sys/mman.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <thread>
#include <unistd.h>

extern char** environ;

namespace bip = boost::interprocess;
using SteadyClock = std::chrono::steady_clock;

namespace Orbel::HostSim {

namespace {

constexpr std::int32_t kByteOrderMarker = 1234;

std::string format(const char* fmt, ...) __attribute__((format(printf, 1, 2)));
std::string format(const char* fmt, ...)
{
  char buf[512];
  va_list args;
  va_start(args, fmt);
  std::vsnprintf(buf, sizeof buf, fmt, args);
  va_end(args);
  return buf;
}

std::uint32_t read32(const unsigned char* p, std::size_t offset)
{
  std::uint32_t v;
  std::memcpy(&v, p + offset, sizeof v);
  return v;
}

bool allZero(const unsigned char* p, std::size_t from, std::size_t to)
{
  return std::all_of(p + from, p + to, [](unsigned char c) { return c == 0; });
}

// A signal to this process (a child's SIGCHLD, say) interrupts the wait;
// that is no failure, just another try.
bool semaphoreTimedWait(bip::named_semaphore& s, int milliseconds)
{
  const boost::posix_time::ptime deadline =
      boost::posix_time::microsec_clock::universal_time() + boost::posix_time::milliseconds(milliseconds);
  for (;;) {
    try {
      return s.timed_wait(deadline);
    } catch (const bip::interprocess_exception& e) {
      if (e.get_native_error() != EINTR)
        throw;
    }
  }
}

std::string uniqueBaseName()
{
  static std::atomic<unsigned> sequence{0};
  const auto ticks = std::uint64_t(SteadyClock::now().time_since_epoch().count());
  return format("halvane-%d-%u-%llx", int(::getpid()), sequence++, (unsigned long long)(ticks & 0xffffffffffULL));
}

std::vector<std::string> workerEnvironment(const std::vector<std::string>& changes)
{
  std::vector<std::string> env;
  for (char** e = environ; e && *e; ++e)
    env.emplace_back(*e);
  auto removeVar = [&env](const std::string& name) {
    env.erase(std::remove_if(env.begin(), env.end(),
                             [&](const std::string& s) { return s.compare(0, name.size() + 1, name + "=") == 0; }),
              env.end());
  };
  for (const std::string& c : changes) {
    if (!c.empty() && c[0] == '-') {
      removeVar(c.substr(1));
      continue;
    }
    const std::size_t eq = c.find('=');
    if (eq == std::string::npos || eq == 0)
      continue;
    removeVar(c.substr(0, eq));
    env.push_back(c);
  }
  return env;
}

} // namespace

// --- MasterPad ---

std::int32_t MasterPad::load(std::size_t offset) const
{
  return __atomic_load_n(reinterpret_cast<const std::int32_t*>(m_base + offset), __ATOMIC_SEQ_CST);
}

void MasterPad::exchange(std::size_t offset, std::int32_t value) const
{
  (void)__atomic_exchange_n(reinterpret_cast<std::int32_t*>(m_base + offset), value, __ATOMIC_SEQ_CST);
}

bool MasterPad::replaceDataSize(std::uint32_t expected, std::uint32_t value) const
{
  auto* field = reinterpret_cast<std::int32_t*>(m_base + 28);
  auto old = std::int32_t(expected);
  return __atomic_compare_exchange_n(field, &old, std::int32_t(value), false, __ATOMIC_SEQ_CST, __ATOMIC_SEQ_CST);
}

void MasterPad::incrementFlagSlave() const
{
  __atomic_add_fetch(reinterpret_cast<std::int32_t*>(m_base + 20), 1, __ATOMIC_SEQ_CST);
}

bool MasterPad::tryTakeFlagMaster() const
{
  auto* flag = reinterpret_cast<std::int32_t*>(m_base + 16);
  std::int32_t v = __atomic_load_n(flag, __ATOMIC_SEQ_CST);
  return v > 0 && __atomic_compare_exchange_n(flag, &v, v - 1, false, __ATOMIC_SEQ_CST, __ATOMIC_SEQ_CST);
}

void MasterPad::writeHeader(std::int32_t version, std::uint32_t maxDataSize, std::int32_t hostPid,
                            bool swappedMarker, bool brokenSystem) const
{
  std::memset(m_base, 0, HeaderSize);
  const std::int32_t marker = swappedMarker ? std::int32_t(__builtin_bswap32(std::uint32_t(kByteOrderMarker)))
                                            : kByteOrderMarker;
  std::memcpy(m_base + 0, &version, 4);
  std::memcpy(m_base + 4, &maxDataSize, 4);
  std::memcpy(m_base + 8, &hostPid, 4);
  std::memcpy(m_base + 12, &marker, 4);
  m_base[40] = brokenSystem ? 1 : 0;
}

// --- HostSession ---

struct HostSession::Semaphores
{
  std::unique_ptr<bip::named_semaphore> master;
  std::unique_ptr<bip::named_semaphore> slave;
};

HostSession::HostSession(SessionOptions options) : m_options(std::move(options)), m_sems(new Semaphores)
{
  setHandler(S2M_Inited, [](HostSession& s, const Request& r) { s.onInited(r); });
}

HostSession::~HostSession()
{
  cleanUp();
}

void HostSession::say(const std::string& line)
{
  if (m_options.log)
    m_options.log(line);
}

void HostSession::note(bool fromWorker, std::int32_t code, std::uint32_t size, std::uint32_t block)
{
  if (m_options.keepTranscript)
    m_transcript.push_back(Message{fromWorker, code, size, block});
  if (m_options.log) {
    std::string line = (fromWorker ? "<- " : "-> ") + codeName(code);
    if (code == M2S_DataStream || code == S2M_DataStream)
      line += format(" #%u", block);
    if (size)
      line += format(" [%u bytes]", size);
    say(line);
  }
}

std::uint32_t HostSession::blockLimit() const
{
  return std::min(m_options.maxDataSize, MasterPad::MaxDataSize);
}

bool HostSession::create()
{
  if (m_map)
    return true;
  m_directory = m_options.directory;
  if (m_directory.empty()) {
    const char* tmp = std::getenv("TMPDIR");
    std::string templ = std::string(tmp && *tmp ? tmp : "/tmp") + "/halvane-host-XXXXXX";
    if (!::mkdtemp(templ.data())) {
      m_errors.push_back(format("cannot create a session folder: %s", std::strerror(errno)));
      return false;
    }
    m_directory = templ;
    m_ownDirectory = true;
  }
  const std::string base = uniqueBaseName();
  m_sharedFile = m_directory + "/" + base;
  m_rpcLog = m_options.rpcLogPath.empty() ? m_directory + "/rpc.log" : m_options.rpcLogPath;
  m_appLog = m_options.appLogPath.empty() ? m_directory + "/app.log" : m_options.appLogPath;

  // Only this user may read or change the pad.
  m_fd = ::open(m_sharedFile.c_str(), O_RDWR | O_CREAT | O_EXCL | O_CLOEXEC, 0600);
  if (m_fd < 0) {
    m_errors.push_back(format("cannot create %s: %s", m_sharedFile.c_str(), std::strerror(errno)));
    return false;
  }
  const std::size_t full = MasterPad::HeaderSize + m_options.maxDataSize;
  const std::size_t wanted = m_options.fileSize < 0 ? full : std::size_t(m_options.fileSize);
  if (::ftruncate(m_fd, off_t(wanted)) != 0) {
    m_errors.push_back(format("cannot size %s: %s", m_sharedFile.c_str(), std::strerror(errno)));
    return false;
  }
  // A file deliberately shorter than its pad (tests of the worker's checks)
  // gets what fits of the header; our own pad then lives in private memory,
  // so that nothing here touches the file beyond its end.
  const bool shortFile = wanted < full;
  m_mapLength = full;
  void* a = shortFile ? ::mmap(nullptr, m_mapLength, PROT_READ | PROT_WRITE, MAP_PRIVATE | MAP_ANONYMOUS, -1, 0)
                      : ::mmap(nullptr, m_mapLength, PROT_READ | PROT_WRITE, MAP_SHARED, m_fd, 0);
  if (a == MAP_FAILED) {
    m_errors.push_back(format("cannot map %s: %s", m_sharedFile.c_str(), std::strerror(errno)));
    return false;
  }
  m_map = static_cast<unsigned char*>(a);
  m_pad = MasterPad(m_map);
  m_pad.writeHeader(m_options.version, m_options.maxDataSize,
                    m_options.hostPid ? m_options.hostPid : std::int32_t(::getpid()),
                    m_options.swappedByteOrderMarker, m_options.brokenSystem);
  if (shortFile && wanted > 0 &&
      ::pwrite(m_fd, m_map, std::min(wanted, MasterPad::HeaderSize), 0) != ssize_t(std::min(wanted, MasterPad::HeaderSize))) {
    m_errors.push_back(format("cannot write %s: %s", m_sharedFile.c_str(), std::strerror(errno)));
    return false;
  }

  if (!m_options.brokenSystem) {
    m_semMaster = base + "_m";
    m_semSlave = base + "_s";
    try {
      bip::named_semaphore::remove(m_semMaster.c_str());
      bip::named_semaphore::remove(m_semSlave.c_str());
      bip::permissions perm(0600);
      m_sems->master = std::make_unique<bip::named_semaphore>(bip::create_only, m_semMaster.c_str(), 0, perm);
      m_sems->slave = std::make_unique<bip::named_semaphore>(bip::create_only, m_semSlave.c_str(), 0, perm);
    } catch (const bip::interprocess_exception& e) {
      m_errors.push_back(format("cannot create the semaphores: %s", e.what()));
      return false;
    }
  }
  return true;
}

bool HostSession::spawnWorker()
{
  if (!m_map && !create())
    return false;
  std::vector<std::string> args = {m_options.workerPath, m_sharedFile, m_rpcLog, m_appLog};
  args.insert(args.end(), m_options.extraArguments.begin(), m_options.extraArguments.end());
  std::vector<char*> argv;
  for (std::string& a : args)
    argv.push_back(a.data());
  argv.push_back(nullptr);
  std::vector<std::string> env = workerEnvironment(m_options.environment);
  std::vector<char*> envp;
  for (std::string& e : env)
    envp.push_back(e.data());
  envp.push_back(nullptr);

  posix_spawn_file_actions_t actions;
  posix_spawn_file_actions_init(&actions);
  posix_spawn_file_actions_addopen(&actions, STDIN_FILENO, "/dev/null", O_RDONLY, 0);
  if (!m_options.stderrPath.empty())
    posix_spawn_file_actions_addopen(&actions, STDERR_FILENO, m_options.stderrPath.c_str(),
                                     O_WRONLY | O_CREAT | O_APPEND, 0600);
  // The worker starts with no signal blocked, whatever this process blocks
  // (halvane-host takes SIGTERM and SIGINT on a thread of its own).
  posix_spawnattr_t attributes;
  posix_spawnattr_init(&attributes);
  sigset_t none;
  sigemptyset(&none);
  posix_spawnattr_setsigmask(&attributes, &none);
  posix_spawnattr_setflags(&attributes, POSIX_SPAWN_SETSIGMASK);
  pid_t pid = 0;
  const int rc = ::posix_spawn(&pid, m_options.workerPath.c_str(), &actions, &attributes, argv.data(), envp.data());
  posix_spawnattr_destroy(&attributes);
  posix_spawn_file_actions_destroy(&actions);
  if (rc != 0) {
    m_errors.push_back(format("cannot start %s: %s", m_options.workerPath.c_str(), std::strerror(rc)));
    return false;
  }
  m_workerPid = pid;
  say(format("started %s (pid %d)", m_options.workerPath.c_str(), int(pid)));
  return true;
}

void HostSession::sendInit(std::int32_t entryPoint, std::int32_t code)
{
  unsigned char record[8];
  const std::uint32_t size = sizeof record;
  std::memcpy(record, &size, 4);
  std::memcpy(record + 4, &entryPoint, 4);
  writeMessage(code, record, size);
  note(false, code, size);
  postSlave();
}

void HostSession::writeMessage(std::int32_t code, const void* payload, std::uint32_t size)
{
  m_lastWrittenCode = code;
  m_pad.setCode(code);
  if (payload && size)
    std::memcpy(m_pad.payload(), payload, std::min(size, m_options.maxDataSize));
  m_pad.setDataSize(size);
}

void HostSession::writeBlock(std::uint32_t number, const void* data, std::uint32_t size, std::int32_t code)
{
  m_pad.setBlockNumber(number);
  writeMessage(code, data, size);
}

void HostSession::postSlave()
{
  m_owesReply = false;
  if (m_options.brokenSystem)
    m_pad.incrementFlagSlave();
  else if (m_sems->slave)
    m_sems->slave->post();
}

void HostSession::setHostFatalError()
{
  m_pad.setHostFatalError(true);
  m_ending = true;
}

void HostSession::reply(std::int32_t code, const void* payload, std::uint32_t size)
{
  if (size > blockLimit()) {
    fail(format("a reply of %u bytes does not fit the pad", size));
    return;
  }
  writeMessage(code, payload, size);
  note(false, code, size);
  m_owesReply = false;
  if (code == M2S_Stop)
    m_ending = true;
  postSlave();
}

void HostSession::replyRaw(std::int32_t code, const void* payload, std::uint32_t size)
{
  writeMessage(code, payload, size);
  note(false, code, size);
  m_owesReply = false;
  m_ending = true;
  postSlave();
}

void HostSession::holdReply()
{
  m_owesReply = true;
}

void HostSession::queueCommand(std::int32_t code, std::vector<unsigned char> payload)
{
  m_commands.emplace_back(code, std::move(payload));
}

void HostSession::setCommandSource(std::function<void(HostSession&)> source)
{
  m_commandSource = std::move(source);
}

void HostSession::answerWithNextCommand()
{
  if (m_commandSource) {
    m_commandSource(*this);
    return;
  }
  if (m_nextCommand < m_commands.size()) {
    const auto& c = m_commands[m_nextCommand++];
    reply(c.first, c.second.data(), std::uint32_t(c.second.size()));
  } else {
    reply(M2S_Stop);
  }
}

void HostSession::setHandler(std::int32_t code, Handler handler)
{
  m_handlers[code] = std::move(handler);
}

void HostSession::fail(const std::string& text)
{
  m_errors.push_back(text);
  say("error: " + text);
  if (!m_rpcLog.empty()) {
    const std::string line = "[M]: error: " + text + "\n";
    const int fd = ::open(m_rpcLog.c_str(), O_WRONLY | O_CREAT | O_APPEND | O_CLOEXEC, 0600);
    if (fd >= 0) {
      (void)!::write(fd, line.data(), line.size());
      ::close(fd);
    }
  }
  // The host cannot go on: the worker stops waiting and ends.
  if (m_map)
    setHostFatalError();
}

Request HostSession::currentRequest() const
{
  Request r;
  r.code = m_pad.code();
  r.size = m_pad.dataSize();
  r.blockNumber = m_pad.blockNumber();
  r.payload = m_pad.payload();
  return r;
}

bool HostSession::takeMasterSignal(int milliseconds)
{
  if (!m_options.brokenSystem)
    return m_sems->master && semaphoreTimedWait(*m_sems->master, milliseconds);
  const SteadyClock::time_point deadline = SteadyClock::now() + std::chrono::milliseconds(milliseconds);
  for (int round = 0;; ++round) {
    if (m_pad.tryTakeFlagMaster())
      return true;
    if (SteadyClock::now() >= deadline)
      return false;
    // Answer quickly while the worker is busy with us, without burning a core.
    if (round < 200)
      sched_yield();
    else
      std::this_thread::sleep_for(std::chrono::microseconds(50));
  }
}

bool HostSession::reapIfExited()
{
  if (m_workerPid <= 0 || m_exit.reaped)
    return m_exit.reaped;
  int status = 0;
  const pid_t r = ::waitpid(m_workerPid, &status, WNOHANG);
  if (r != m_workerPid)
    return false;
  m_exit.reaped = true;
  m_exit.exited = WIFEXITED(status);
  m_exit.status = m_exit.exited ? WEXITSTATUS(status) : WTERMSIG(status);
  say(format("worker %d %s", int(m_workerPid), exitText().c_str()));
  return true;
}

std::string HostSession::exitText() const
{
  return m_exit.exited ? format("exited with status %d", m_exit.status)
                       : format("ended by signal %d", m_exit.status);
}

HostSession::Wake HostSession::waitForWorker()
{
  const SteadyClock::time_point start = SteadyClock::now();
  for (;;) {
    if (takeMasterSignal(10))
      return Wake::Signal;
    if (reapIfExited())
      return Wake::WorkerEnded;
    if (m_options.waitLimitMs > 0 && SteadyClock::now() - start >= std::chrono::milliseconds(m_options.waitLimitMs))
      return Wake::TimedOut;
  }
}

bool HostSession::nextRequest(Request& r)
{
  const Wake w = waitForWorker();
  if (w == Wake::WorkerEnded) {
    fail("the worker " + exitText() + " in the middle of an exchange");
    return false;
  }
  if (w == Wake::TimedOut) {
    fail(format("no word from the worker within %d ms", m_options.waitLimitMs));
    return false;
  }
  r = currentRequest();
  note(true, r.code, r.size, r.blockNumber);
  if (!isSlaveCode(r.code)) {
    fail(format("malformed request: code %d is no request code", r.code));
    return false;
  }
  if (r.size > blockLimit()) {
    fail(format("malformed request: %s carries %u bytes, the pad holds %u", codeName(r.code).c_str(), r.size,
                blockLimit()));
    return false;
  }
  m_owesReply = true;
  return true;
}

bool HostSession::run()
{
  const std::size_t errorsBefore = m_errors.size();
  for (;;) {
    if (m_exit.reaped)
      break;
    const Wake w = waitForWorker();
    if (w == Wake::WorkerEnded) {
      // Without a goodbye the worker broke off the session (a crash, a
      // signal, an exit of its own): say so at once rather than pass for
      // a session that ended well.
      if (!m_ending)
        fail("the worker " + exitText() + " without ending the session");
      break;
    }
    if (w == Wake::TimedOut) {
      fail(format("no word from the worker within %d ms", m_options.waitLimitMs));
      waitForExit(0);
      break;
    }
    // A signal after the conversation has ended, or while the worker still
    // waits for our answer, is the worker's goodbye; so is a signal that
    // leaves our own last code (or any command) in the pad: the worker wrote
    // no request.
    const std::int32_t code = m_pad.code();
    if (m_owesReply || m_ending || code == m_lastWrittenCode || isMasterCode(code)) {
      ++m_disconnectPosts;
      m_ending = true;
      say("<- disconnect");
      if (m_workerPid <= 0)
        break;
      continue;
    }
    const Request r = currentRequest();
    note(true, r.code, r.size, r.blockNumber);
    if (!isSlaveCode(r.code)) {
      fail(format("malformed request: code %d is no request code", r.code));
      continue;
    }
    if (r.size > blockLimit()) {
      fail(format("malformed request: %s carries %u bytes, the pad holds %u", codeName(r.code).c_str(), r.size,
                  blockLimit()));
      continue;
    }
    m_owesReply = true;
    const auto h = m_handlers.find(r.code);
    if (h == m_handlers.end()) {
      fail("unexpected request " + codeName(r.code));
      continue;
    }
    h->second(*this, r);
  }
  if (m_workerPid > 0)
    waitForExit(10000);
  countRemainingPosts();
  return m_errors.size() == errorsBefore;
}

void HostSession::countRemainingPosts()
{
  int n = 0;
  if (m_options.brokenSystem) {
    while (m_map && m_pad.tryTakeFlagMaster())
      ++n;
  } else if (m_sems->master) {
    while (m_sems->master->try_wait())
      ++n;
  }
  m_disconnectPosts += n;
}

WorkerExit HostSession::waitForExit(int timeoutMs)
{
  if (m_workerPid <= 0 || m_exit.reaped)
    return m_exit;
  const SteadyClock::time_point deadline = SteadyClock::now() + std::chrono::milliseconds(timeoutMs);
  while (!reapIfExited()) {
    if (SteadyClock::now() >= deadline) {
      ::kill(m_workerPid, SIGKILL);
      int status = 0;
      while (::waitpid(m_workerPid, &status, 0) < 0 && errno == EINTR) {
      }
      m_exit.reaped = true;
      m_exit.exited = WIFEXITED(status);
      m_exit.status = m_exit.exited ? WEXITSTATUS(status) : WTERMSIG(status);
      m_exit.killed = true;
      say(format("worker %d killed", int(m_workerPid)));
      break;
    }
    std::this_thread::sleep_for(std::chrono::milliseconds(1));
  }
  return m_exit;
}

void HostSession::onInited(const Request& r)
{
  if (m_handshakeDone) {
    fail("malformed request: a second S2M_Inited");
    return;
  }
  if (r.size != 24) {
    fail(format("malformed S2M_Inited: %u bytes, expected 24", r.size));
    return;
  }
  const unsigned char* p = r.payload;
  const pid_t expectedPid = m_workerPid > 0 ? m_workerPid : ::getpid();
  std::uint64_t zero;
  std::memcpy(&zero, p + 8, 8);
  const auto pid = std::int32_t(read32(p, 16));
  if (read32(p, 0) != 24 || !allZero(p, 4, 8) || zero != 0 || !allZero(p, 20, 24)) {
    fail("malformed S2M_Inited: wrong size field or reserved bytes not zero");
    return;
  }
  if (pid != expectedPid) {
    fail(format("malformed S2M_Inited: process id %d, expected %d", int(pid), int(expectedPid)));
    return;
  }
  m_handshakeDone = true;
  say(format("handshake done (worker pid %d)", int(pid)));
  // The worker holds both semaphores open now: their names are no longer
  // needed, and a session that dies from here on leaves none behind.
  unlinkSemaphoreNames();
  answerWithNextCommand();
}

bool HostSession::sendStream(const void* data, std::uint32_t size)
{
  if (!data || size == 0 || size > MasterPad::MaxDataStreamSize) {
    fail(format("cannot send a stream of %u bytes", size));
    return false;
  }
  const auto* in = static_cast<const unsigned char*>(data);
  const std::uint32_t limit = blockLimit();
  std::uint32_t sent = 0;
  for (std::uint32_t block = 0;; ++block) {
    const std::uint32_t n = std::min(size - sent, limit);
    writeBlock(block, in + sent, n);
    note(false, M2S_DataStream, n, block);
    m_owesReply = false;
    postSlave();
    sent += n;
    if (sent == size)
      return true;
    Request r;
    if (!nextRequest(r))
      return false;
    if (r.code != S2M_ClearToSend || r.size != 0) {
      fail(format("malformed request: %s [%u bytes] in a data stream, expected S2M_ClearToSend",
                  codeName(r.code).c_str(), r.size));
      return false;
    }
  }
}

bool HostSession::sendStreamInPlace(std::uint32_t size, const std::function<void(unsigned char*)>& fill)
{
  if (size == 0 || size > blockLimit()) {
    fail(format("cannot send a stream of %u bytes in one block", size));
    return false;
  }
  m_pad.setBlockNumber(0);
  fill(m_pad.payload());
  writeMessage(M2S_DataStream, nullptr, size);
  note(false, M2S_DataStream, size, 0);
  m_owesReply = false;
  postSlave();
  return true;
}

bool HostSession::receiveStream(const Request& first, std::vector<unsigned char>& out, std::uint32_t size)
{
  if (size == 0 || size > MasterPad::MaxDataStreamSize) {
    fail(format("malformed stream: %u bytes announced", size));
    return false;
  }
  out.resize(size); // a buffer reused for stream after stream is not cleared again
  std::uint32_t got = 0;
  Request r = first;
  for (std::uint32_t expected = 0;; ++expected) {
    if (r.code != S2M_DataStream) {
      fail(format("malformed stream: %s where block #%u was due", codeName(r.code).c_str(), expected));
      return false;
    }
    if (r.blockNumber != expected) {
      fail(format("malformed stream: block #%u where #%u was due", r.blockNumber, expected));
      return false;
    }
    if (r.size == 0 || r.size > blockLimit() || r.size > size - got) {
      fail(format("malformed stream: block #%u of %u bytes with %u of %u left", expected, r.size, size - got, size));
      return false;
    }
    std::memcpy(out.data() + got, r.payload, r.size);
    got += r.size;
    if (got == size)
      return true;
    reply(M2S_ClearToSend);
    if (!nextRequest(r))
      return false;
  }
}

void HostSession::cleanUp()
{
  if (m_workerPid > 0 && !m_exit.reaped)
    waitForExit(0);
  if (m_map)
    ::munmap(m_map, m_mapLength);
  m_map = nullptr;
  if (m_fd >= 0)
    ::close(m_fd);
  m_fd = -1;
  m_sems->master.reset();
  m_sems->slave.reset();
  removeTraces(traces());
  m_semMaster.clear();
  m_semSlave.clear();
}

HostSession::Traces HostSession::traces() const
{
  Traces t;
  t.sharedFile = m_sharedFile;
  if (m_ownDirectory)
    t.ownFolder = m_directory;
  for (const std::string* name : {&m_semMaster, &m_semSlave})
    if (!name->empty())
      t.semaphores.push_back(*name);
  return t;
}

void HostSession::removeTraces(const Traces& traces)
{
  if (!traces.sharedFile.empty())
    ::unlink(traces.sharedFile.c_str());
  for (const std::string& name : traces.semaphores)
    bip::named_semaphore::remove(name.c_str());
  if (!traces.ownFolder.empty()) {
    std::error_code ec;
    std::filesystem::remove_all(traces.ownFolder, ec);
  }
}

void HostSession::unlinkSemaphoreNames()
{
  if (!m_semMaster.empty())
    bip::named_semaphore::remove(m_semMaster.c_str());
  if (!m_semSlave.empty())
    bip::named_semaphore::remove(m_semSlave.c_str());
  m_semMaster.clear();
  m_semSlave.clear();
}

std::string codeName(std::int32_t code)
{
  switch (code) {
  case M2S_Init:
    return "M2S_Init";
  case M2S_Stop:
    return "M2S_Stop";
  case M2S_About:
    return "M2S_About";
  case M2S_Parameters:
    return "M2S_Parameters";
  case M2S_Prepare:
    return "M2S_Prepare";
  case M2S_Start:
    return "M2S_Start";
  case M2S_Continue:
    return "M2S_Continue";
  case M2S_Finish:
    return "M2S_Finish";
  case M2S_Void:
    return "M2S_Void";
  case M2S_Boolean:
    return "M2S_Boolean";
  case M2S_Int32:
    return "M2S_Int32";
  case M2S_Handle:
    return "M2S_Handle";
  case M2S_DataStream:
    return "M2S_DataStream";
  case M2S_ClearToSend:
    return "M2S_ClearToSend";
  case M2S_ColorServicesReply:
    return "M2S_ColorServicesReply";
  case M2S_PropertyReply:
    return "M2S_PropertyReply";
  case M2S_Automation:
    return "M2S_Automation";
  case M2S_AcquireOrReleaseSuiteReply:
    return "M2S_AcquireOrReleaseSuiteReply";
  case M2S_ActionDescriptorProcs_MakeReply:
    return "M2S_ActionDescriptorProcs_MakeReply";
  case M2S_ActionDescriptorProcs_FreeReply:
    return "M2S_ActionDescriptorProcs_FreeReply";
  case M2S_ActionDescriptorProcs_HasKeyReply:
    return "M2S_ActionDescriptorProcs_HasKeyReply";
  case M2S_ActionDescriptorProcs_PutIntegerReply:
    return "M2S_ActionDescriptorProcs_PutIntegerReply";
  case M2S_ActionDescriptorProcs_PutDoubleReply:
    return "M2S_ActionDescriptorProcs_PutDoubleReply";
  case M2S_ActionDescriptorProcs_PutUnitDoubleReply:
    return "M2S_ActionDescriptorProcs_PutUnitDoubleReply";
  case M2S_ActionDescriptorProcs_PutEnumeratedReply:
    return "M2S_ActionDescriptorProcs_PutEnumeratedReply";
  case M2S_ActionDescriptorProcs_GetIntegerReply:
    return "M2S_ActionDescriptorProcs_GetIntegerReply";
  case M2S_ActionDescriptorProcs_GetDoubleReply:
    return "M2S_ActionDescriptorProcs_GetDoubleReply";
  case M2S_ActionDescriptorProcs_GetStringLengthReply:
    return "M2S_ActionDescriptorProcs_GetStringLengthReply";
  case M2S_ActionDescriptorProcs_GetStringReply:
    return "M2S_ActionDescriptorProcs_GetStringReply";
  case M2S_ActionDescriptorProcs_GetEnumeratedReply:
    return "M2S_ActionDescriptorProcs_GetEnumeratedReply";
  case M2S_ActionDescriptorProcs_GetZStringReply:
    return "M2S_ActionDescriptorProcs_GetZStringReply";
  case M2S_UIHooksSuite_GetPluginNameReply:
    return "M2S_UIHooksSuite_GetPluginNameReply";
  case M2S_ASZStringSuite_ReleaseReply:
    return "M2S_ASZStringSuite_ReleaseReply";
  case M2S_ActionReferenceProcs_MakeReply:
    return "M2S_ActionReferenceProcs_MakeReply";
  case M2S_ActionReferenceProcs_FreeReply:
    return "M2S_ActionReferenceProcs_FreeReply";
  case M2S_ActionReferenceProcs_PutIndexReply:
    return "M2S_ActionReferenceProcs_PutIndexReply";
  case M2S_ActionReferenceProcs_PutPropertyReply:
    return "M2S_ActionReferenceProcs_PutPropertyReply";
  case M2S_ActionReferenceProcs_PutEnumeratedReply:
    return "M2S_ActionReferenceProcs_PutEnumeratedReply";
  case M2S_ActionControlProcs_PlayReply:
    return "M2S_ActionControlProcs_PlayReply";
  case M2S_ActionControlProcs_GetReply:
    return "M2S_ActionControlProcs_GetReply";
  case M2S_ActionControlProcs_StringIDToTypeIDReply:
    return "M2S_ActionControlProcs_StringIDToTypeIDReply";
  case M2S_ActionControlProcs_SuspendHistoryReply:
    return "M2S_ActionControlProcs_SuspendHistoryReply";
  case M2S_ActionControlProcs_SuspendHistoryCallback:
    return "M2S_ActionControlProcs_SuspendHistoryCallback";
  case M2S_ActionDescriptorProcs_PutStringReply:
    return "M2S_ActionDescriptorProcs_PutStringReply";
  case M2S_ActionDescriptorProcs_PutBooleanReply:
    return "M2S_ActionDescriptorProcs_PutBooleanReply";
  case M2S_AlienCall:
    return "M2S_AlienCall";
  case S2M_Inited:
    return "S2M_Inited";
  case S2M_Return:
    return "S2M_Return";
  case S2M_Progress:
    return "S2M_Progress";
  case S2M_TestAbort:
    return "S2M_TestAbort";
  case S2M_HandleProcs_New:
    return "S2M_HandleProcs_New";
  case S2M_HandleProcs_Dispose:
    return "S2M_HandleProcs_Dispose";
  case S2M_HandleProcs_DisposeRegularHandle:
    return "S2M_HandleProcs_DisposeRegularHandle";
  case S2M_HandleProcs_GetSize:
    return "S2M_HandleProcs_GetSize";
  case S2M_HandleProcs_SetSize:
    return "S2M_HandleProcs_SetSize";
  case S2M_HandleProcs_Lock:
    return "S2M_HandleProcs_Lock";
  case S2M_ClearToSend:
    return "S2M_ClearToSend";
  case S2M_HandleProcs_Unlock:
    return "S2M_HandleProcs_Unlock";
  case S2M_DataStream:
    return "S2M_DataStream";
  case S2M_ColorServices:
    return "S2M_ColorServices";
  case S2M_ResourceProcs_Count:
    return "S2M_ResourceProcs_Count";
  case S2M_ResourceProcs_Get:
    return "S2M_ResourceProcs_Get";
  case S2M_ResourceProcs_Delete:
    return "S2M_ResourceProcs_Delete";
  case S2M_ResourceProcs_Add:
    return "S2M_ResourceProcs_Add";
  case S2M_PropertyProcs_Get:
    return "S2M_PropertyProcs_Get";
  case S2M_PropertyProcs_Set:
    return "S2M_PropertyProcs_Set";
  case S2M_GetRectData:
    return "S2M_GetRectData";
  case S2M_SetRectData:
    return "S2M_SetRectData";
  case S2M_AutomationReturn:
    return "S2M_AutomationReturn";
  case S2M_AcquireOrReleaseSuite:
    return "S2M_AcquireOrReleaseSuite";
  case S2M_ActionDescriptorProcs_Make:
    return "S2M_ActionDescriptorProcs_Make";
  case S2M_ActionDescriptorProcs_Free:
    return "S2M_ActionDescriptorProcs_Free";
  case S2M_ActionDescriptorProcs_HasKey:
    return "S2M_ActionDescriptorProcs_HasKey";
  case S2M_ActionDescriptorProcs_PutInteger:
    return "S2M_ActionDescriptorProcs_PutInteger";
  case S2M_ActionDescriptorProcs_PutDouble:
    return "S2M_ActionDescriptorProcs_PutDouble";
  case S2M_ActionDescriptorProcs_PutUnitDouble:
    return "S2M_ActionDescriptorProcs_PutUnitDouble";
  case S2M_ActionDescriptorProcs_PutEnumerated:
    return "S2M_ActionDescriptorProcs_PutEnumerated";
  case S2M_ActionDescriptorProcs_GetInteger:
    return "S2M_ActionDescriptorProcs_GetInteger";
  case S2M_ActionDescriptorProcs_GetDouble:
    return "S2M_ActionDescriptorProcs_GetDouble";
  case S2M_ActionDescriptorProcs_GetStringLength:
    return "S2M_ActionDescriptorProcs_GetStringLength";
  case S2M_ActionDescriptorProcs_GetString:
    return "S2M_ActionDescriptorProcs_GetString";
  case S2M_ActionDescriptorProcs_GetEnumerated:
    return "S2M_ActionDescriptorProcs_GetEnumerated";
  case S2M_ActionDescriptorProcs_GetZString:
    return "S2M_ActionDescriptorProcs_GetZString";
  case S2M_ActionDescriptorProcs_PutString:
    return "S2M_ActionDescriptorProcs_PutString";
  case S2M_UIHooksSuite_GetPluginName:
    return "S2M_UIHooksSuite_GetPluginName";
  case S2M_ASZStringSuite_Release:
    return "S2M_ASZStringSuite_Release";
  case S2M_ActionReferenceProcs_Make:
    return "S2M_ActionReferenceProcs_Make";
  case S2M_ActionReferenceProcs_Free:
    return "S2M_ActionReferenceProcs_Free";
  case S2M_ActionReferenceProcs_PutIndex:
    return "S2M_ActionReferenceProcs_PutIndex";
  case S2M_ActionReferenceProcs_PutProperty:
    return "S2M_ActionReferenceProcs_PutProperty";
  case S2M_ActionReferenceProcs_PutEnumerated:
    return "S2M_ActionReferenceProcs_PutEnumerated";
  case S2M_ActionControlProcs_Play:
    return "S2M_ActionControlProcs_Play";
  case S2M_ActionControlProcs_Get:
    return "S2M_ActionControlProcs_Get";
  case S2M_ActionControlProcs_StringIDToTypeID:
    return "S2M_ActionControlProcs_StringIDToTypeID";
  case S2M_ActionControlProcs_SuspendHistory:
    return "S2M_ActionControlProcs_SuspendHistory";
  case S2M_ActionControlProcs_SuspendHistoryCallbackReply:
    return "S2M_ActionControlProcs_SuspendHistoryCallbackReply";
  case S2M_ReadParameters:
    return "S2M_ReadParameters";
  case S2M_WriteParameters:
    return "S2M_WriteParameters";
  case S2M_ActionDescriptorProcs_PutBoolean:
    return "S2M_ActionDescriptorProcs_PutBoolean";
  default:
    return format("code %d", code);
  }
}

} // namespace Orbel::HostSim
