#include "RPC/RpcSlaveBroker.h"

#include "RPC/GlueEntryPoint2.h"
#include "RPC/GlueMain.h"
#include "RPC/RpcLog.h"
#include "platform/SystemInfo.h"
#include "worker/Logger.h"

#include <boost/date_time/posix_time/posix_time_types.hpp>
#include <boost/interprocess/exceptions.hpp>
#include <boost/interprocess/sync/named_semaphore.hpp>

#include <algorithm>
#include <atomic>
#include <cerrno>
#include <chrono>
#include <climits>
#include <cstdio>
#include <cstdlib>
#include <fcntl.h>
#include <memory>
#include <sched.h>
#include <stdexcept>
#include <sys/mman.h>
#include <thread>
#include <unistd.h>

namespace bip = boost::interprocess;
using SteadyClock = std::chrono::steady_clock;

// --- RpcMsgPad ---

RpcMsgPad::RpcMsgPad(unsigned char* base) : m_base(base)
{
  if (reinterpret_cast<std::uintptr_t>(base) % alignof(std::int32_t) != 0)
    rpc_assertion_failed("RPC/RpcSlaveBroker", __LINE__, "RpcMsgPad", "pad is 4-byte aligned");
}

std::int32_t RpcMsgPad::load32(std::size_t offset) const
{
  // Plain 32-bit loads; the relaxed atomic keeps the compiler from caching
  // a field that the other process changes.
  return __atomic_load_n(reinterpret_cast<const std::int32_t*>(m_base + offset), __ATOMIC_RELAXED);
}

void RpcMsgPad::exchange32(std::size_t offset, std::int32_t value) const
{
  (void)__atomic_exchange_n(reinterpret_cast<std::int32_t*>(m_base + offset), value, __ATOMIC_SEQ_CST);
}

std::uint8_t RpcMsgPad::brokenSystem() const
{
  return __atomic_load_n(m_base + OffBrokenSystem, __ATOMIC_RELAXED);
}

void RpcMsgPad::setCode(std::int32_t code) const
{
  exchange32(OffCode, code);
}

void RpcMsgPad::setDataSize(std::uint32_t size) const
{
  exchange32(OffDataSize, std::int32_t(size));
}

void RpcMsgPad::setBlockNumber(std::uint32_t number) const
{
  exchange32(OffBlockNumber, std::int32_t(number));
}

std::int32_t RpcMsgPad::incrementFlagMaster() const
{
  return __atomic_add_fetch(reinterpret_cast<std::int32_t*>(m_base + OffFlagMaster), 1, __ATOMIC_SEQ_CST);
}

bool RpcMsgPad::tryTakeFlagSlave() const
{
  auto* flag = reinterpret_cast<std::int32_t*>(m_base + OffFlagSlave);
  std::int32_t v = __atomic_load_n(flag, __ATOMIC_SEQ_CST);
  return v > 0 && __atomic_compare_exchange_n(flag, &v, v - 1, false, __ATOMIC_SEQ_CST, __ATOMIC_SEQ_CST);
}

// --- SimpleMsgBase ---

std::uint32_t SimpleMsgBase::size() const
{
  return get<std::uint32_t>(0);
}

void SimpleMsgBase::outOfRecord(std::size_t offset, std::size_t width, std::uint32_t size)
{
  char text[96];
  std::snprintf(text, sizeof text, "offset %zu + %zu <= record size %u", offset, width, size);
  rpc_assertion_failed("RPC/RpcSlaveBroker", __LINE__, "SimpleMsgBase", text);
}

void SimpleMsgBase::load(const void* source, std::uint32_t total)
{
  const std::uint32_t expected = size();
  // A source too short to hold the size field cannot hold any record.
  std::uint32_t inBuffer = 0;
  if (total >= sizeof inBuffer)
    std::memcpy(&inBuffer, source, sizeof inBuffer);
  if (total != inBuffer || inBuffer != expected)
    rpc_log("SimpleMsgBase::load()  : expected %08X, size in buffer %08X, total %d\n", expected, inBuffer,
            int(total));
  if (total < sizeof inBuffer || inBuffer > total)
    throw std::runtime_error("SimpleMsgBase::load failed -- small buffer");
  if (inBuffer != expected)
    throw std::runtime_error("SimpleMsgBase::load failed -- invalid size");
  std::memcpy(m_bytes, source, inBuffer);
}

// --- broker state ---

namespace {

class MappedFileImpl
{
public:
  explicit MappedFileImpl(const char* name)
  {
    rpc_log("[MappedFileImpl] name=%s\n", name);
    m_fd = ::open(name, O_RDWR | O_CLOEXEC);
    if (m_fd < 0) {
      cleanup();
      throw std::runtime_error("slave open failed");
    }
    const off_t end = ::lseek(m_fd, 0, SEEK_END);
    // The header holds 32-bit sizes; a longer file is mapped up to 4 GiB.
    m_length = end > 0 ? std::uint32_t(std::min<off_t>(end, off_t(UINT32_MAX))) : 0;
    rpc_log("[MappedFileImpl] before mmap\n");
    void* a = m_length ? ::mmap(nullptr, m_length, PROT_READ | PROT_WRITE, MAP_SHARED, m_fd, 0) : MAP_FAILED;
    if (a == MAP_FAILED) {
      cleanup();
      throw std::runtime_error("slave mmap failed");
    }
    m_address = static_cast<unsigned char*>(a);
    rpc_log("[MappedFileImpl] slave file created\n");
  }
  ~MappedFileImpl() { cleanup(); }
  MappedFileImpl(const MappedFileImpl&) = delete;
  MappedFileImpl& operator=(const MappedFileImpl&) = delete;

  unsigned char* address() const { return m_address; }
  std::uint32_t length() const { return m_length; }

private:
  // The slave never owns the file: it neither keeps the path nor deletes it.
  void cleanup()
  {
    if (m_address)
      ::munmap(m_address, m_length);
    m_address = nullptr;
    if (m_fd >= 0)
      ::close(m_fd);
    m_fd = -1;
  }

  int m_fd = -1;
  std::uint32_t m_length = 0;
  unsigned char* m_address = nullptr;
};

struct Broker
{
  std::unique_ptr<MappedFileImpl> file;
  std::unique_ptr<bip::named_semaphore> master;
  std::unique_ptr<bip::named_semaphore> slave;
  bool brokenSystem = false;
  // Called before every message (set_pad_reuse_hook).
  void (*padReuse)() = nullptr;
  // Told when a reply is long in coming and when it came (set_long_wait_hook).
  void (*longWait)(bool) = nullptr;
};

Broker& broker()
{
  static Broker b;
  return b;
}

struct Limits
{
  int handshakeMs = 5000;
  long long replyMs = -1; // below 0: the rule of 121 whole seconds
};

long long shorterLimitFromEnvironment(const char* name, long long maximum)
{
  const char* v = std::getenv(name);
  if (!v || !*v)
    return -1;
  char* end = nullptr;
  errno = 0;
  const long long n = std::strtoll(v, &end, 10);
  if (errno || *end || n <= 0 || n > maximum)
    return -1;
  return n;
}

std::atomic<bool> g_testLimitsAllowed{false};

const Limits& limits()
{
  static const Limits l = [] {
    Limits r;
    if (!g_testLimitsAllowed)
      return r;
    const long long h = shorterLimitFromEnvironment("HALVANE_TEST_HANDSHAKE_MS", r.handshakeMs);
    if (h > 0)
      r.handshakeMs = int(h);
    r.replyMs = shorterLimitFromEnvironment("HALVANE_TEST_REPLY_LIMIT_MS", 121000);
    return r;
  }();
  return l;
}

} // namespace

void allowTestLimits()
{
  g_testLimitsAllowed = true;
}

namespace {

bool replyTimeReached(SteadyClock::time_point start)
{
  const SteadyClock::time_point now = SteadyClock::now();
  if (limits().replyMs > 0)
    return now - start >= std::chrono::milliseconds(limits().replyMs);
  // Two readings of the clock in whole seconds, 121 apart: more than 120 s.
  using std::chrono::duration_cast;
  using std::chrono::seconds;
  return duration_cast<seconds>(now.time_since_epoch()).count() -
             duration_cast<seconds>(start.time_since_epoch()).count() >=
         121;
}

// One timed wait on a named semaphore. The library takes an absolute
// wall-clock deadline; a signal that interrupts the wait only retries it.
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

// One slice of waiting for the slave's signal.
bool waitSlaveSignal(int milliseconds)
{
  Broker& b = broker();
  if (b.brokenSystem)
    return timed_flag_slave(pad(), milliseconds);
  return b.slave && semaphoreTimedWait(*b.slave, milliseconds);
}

// Largest payload this side may put into the pad or take from it.
std::uint32_t payloadLimit()
{
  return std::min({RpcMsgPad::MaxDataSize, pad().get_max_data_size(), payloadCapacity()});
}

RpcMsgPad requirePad(const char* function)
{
  const RpcMsgPad p = pad();
  if (!p)
    rpc_assertion_failed("RPC/RpcSlaveBroker", __LINE__, function, "pad()");
  return p;
}

} // namespace

// --- broker ---

std::string semaphoreBaseName(const char* fileName)
{
  std::string name(fileName ? fileName : "");
  const std::size_t slash = name.rfind('/');
  if (slash != std::string::npos)
    name.erase(0, slash + 1);
  const std::size_t backslash = name.rfind('\\');
  if (backslash != std::string::npos)
    name.erase(0, backslash + 1);
  return name;
}

bool initBroker(const char* name)
{
  rpc_log("RpcSlaveBroker::initBroker(), byte order = %d\n", RpcMsgPad::ByteOrderMarker);
  Broker& b = broker();
  if (b.file)
    return true;
  if (!name)
    rpc_assertion_failed("RPC/RpcSlaveBroker", 56, "initBroker", "name");

  b.file = std::make_unique<MappedFileImpl>(name);
  rpc_log("RpcSlaveBroker::initBroker(), file mapped\n");

  // The header is the master's word on how long the pad is; check it
  // against the file so that a short file can never fault this process.
  const std::uint32_t length = b.file->length();
  std::uint32_t needed = std::uint32_t(RpcMsgPad::HeaderSize);
  if (length >= needed)
    needed += std::min(pad().get_max_data_size(), RpcMsgPad::MaxDataSize);
  if (length < needed) {
    b.file.reset();
    char text[128];
    std::snprintf(text, sizeof text, "RpcSlaveBroker: shared file too short (%u bytes, expected at least %u)",
                  length, needed);
    throw std::runtime_error(text);
  }

  const RpcMsgPad p = pad();
  b.brokenSystem = p.brokenSystem() != 0;
  if (!b.brokenSystem) {
    const std::string base = semaphoreBaseName(name);
    b.master = std::make_unique<bip::named_semaphore>(bip::open_only, (base + "_m").c_str());
    b.slave = std::make_unique<bip::named_semaphore>(bip::open_only, (base + "_s").c_str());
  }
  rpc_log("RpcSlaveBroker::initBroker(), semaphores ready, master [%p], slave [%p], broken_system = %d\n",
          static_cast<void*>(b.master.get()), static_cast<void*>(b.slave.get()), int(p.brokenSystem()));

  const std::int32_t masterPid = p.masterPid();
  rpc_log("RpcSlaveBroker::InitBroker: master pid = %d\n", masterPid);
  if (host_id == 0) {
    host_id = masterPid;
    rpc_log("RpcSlaveBroker::InitBroker: set host_id to pid = %d\n", masterPid);
  }

  if (!p.versionOk()) {
    char text[96];
    std::snprintf(text, sizeof text, "Incompatible RpcDataVersion %d [expected:%d]", p.version(),
                  RpcMsgPad::ExpectedVersion);
    throw std::runtime_error(text);
  }
  return true;
}

void doneBroker()
{
  rpc_log("RpcSlaveBroker::doneBroker\n");
  Broker& b = broker();
  // Closing a handle leaves the semaphore itself to the master.
  b.master.reset();
  b.slave.reset();
  b.file.reset();
  b.brokenSystem = false;
}

RpcMsgPad pad()
{
  const Broker& b = broker();
  return b.file ? RpcMsgPad(b.file->address()) : RpcMsgPad();
}

std::uint32_t payloadCapacity()
{
  const Broker& b = broker();
  return b.file && b.file->length() > RpcMsgPad::HeaderSize ? b.file->length() - std::uint32_t(RpcMsgPad::HeaderSize)
                                                            : 0;
}

bool slave_wait(int milliseconds)
{
  Broker& b = broker();
  if (b.brokenSystem)
    return timed_flag_slave(pad(), milliseconds);
  if (!b.slave)
    return false;
  // Measured on the steady clock, in short slices, so that a change of the
  // wall clock cannot end the wait early.
  const SteadyClock::time_point deadline = SteadyClock::now() + std::chrono::milliseconds(milliseconds);
  for (;;) {
    const auto left = std::chrono::duration_cast<std::chrono::milliseconds>(deadline - SteadyClock::now()).count();
    if (semaphoreTimedWait(*b.slave, int(std::clamp<long long>(left, 0, 10))))
      return true;
    if (SteadyClock::now() >= deadline)
      return false;
  }
}

void disconnectFromMaster()
{
  rpc_log("Glue: disconnectFromMaster()\n");
  release_master();
}

void release_master()
{
  Broker& b = broker();
  if (b.master)
    b.master->post();
  else if (b.brokenSystem && pad())
    // The master waits on its flag in this mode: it must learn of the end too.
    post_flag_master(pad());
}

void post_flag_master(RpcMsgPad p)
{
  const std::int32_t v = p.incrementFlagMaster();
  rpc_log("post_flag_master(), %d\n", v);
}

bool timed_flag_slave(RpcMsgPad p, int milliseconds)
{
  if (p.tryTakeFlagSlave()) {
    rpc_log("timed_flag_slave() : ok\n");
    return true;
  }
  const SteadyClock::time_point deadline = SteadyClock::now() + std::chrono::milliseconds(milliseconds);
  for (;;) {
    if (p.tryTakeFlagSlave()) {
      rpc_log("timed_flag_slave() : ok\n");
      return true;
    }
    if (deadline < SteadyClock::now()) {
      rpc_log("timed_flag_slave() : false\n");
      return false;
    }
    std::this_thread::sleep_for(std::chrono::milliseconds(1));
  }
}

bool byte_order_differs()
{
  return requirePad("byte_order_differs").byteOrderMarker() != RpcMsgPad::ByteOrderMarker;
}

std::uint32_t swap32(std::uint32_t v)
{
  return __builtin_bswap32(v);
}

std::uint32_t max_data_size()
{
  return requirePad("max_data_size").get_max_data_size();
}

int handshakeWaitMs()
{
  return limits().handshakeMs;
}

// --- messages ---

std::int32_t message_code()
{
  return requirePad("message_code").code();
}

std::uint32_t message_size()
{
  return requirePad("message_size").dataSize();
}

namespace {

[[noreturn]] void endForHostGoneDuringWait()
{
  rpc_log("### Slave: host is not running anymore\n");
  if (Orbel::Platform::onMainThread()) {
    rpc_error("Slave: host is not running anymore");
    std::exit(ExitHostGone);
  }
  // Another thread (the band fetch) waited: the main thread is inside Qt,
  // building the window, and must not meet the static destructors that
  // exit() would run under it; nobody is left to answer an alert either.
  // The logs are written through, then the process ends as it is.
  rpc_error_unshown("Slave: host is not running anymore");
  Orbel::Logger::shutdown();
  std::fflush(nullptr);
  std::_Exit(ExitHostGone);
}

} // namespace

bool send_message(std::int32_t code, const void* buffer, std::uint32_t length, bool ignore_timeout)
{
  const RpcMsgPad p = requirePad("send_message");
  // Bytes that live in the pad leave it before the payload changes.
  if (void (*hook)() = broker().padReuse)
    hook();
  if (p.code() == M2S_Stop)
    throw std::runtime_error("send_message: M2S_Stop encountered");
  if (!isSlaveCode(code))
    rpc_assertion_failed("RPC/RpcSlaveBroker", 119, "send_message", "S2M_First < id && id < S2M_Last");

  p.setCode(code);
  if (length != 0) {
    rpc_log("RpcSlaveBroker::send_message( %d [%p size:%d] )\n", code, buffer, int(length));
    if (!buffer)
      rpc_assertion_failed("RPC/RpcSlaveBroker", 125, "send_message", "buff");
    if (length > RpcMsgPad::MaxDataSize)
      rpc_assertion_failed("RPC/RpcSlaveBroker", 126, "send_message", "buff_len <= RpcMsgPad::MaxDataSize");
    if (length > p.get_max_data_size() || length > payloadCapacity())
      rpc_assertion_failed("RPC/RpcSlaveBroker", 127, "send_message", "buff_len <= pad()->get_max_data_size()");
    // A block laid out in the payload itself is already in place.
    if (buffer != p.payload())
      std::memcpy(p.payload(), buffer, length);
  } else {
    rpc_log("RpcSlaveBroker::send_message( %d )\n", code);
  }
  p.setDataSize(length);

  Broker& b = broker();
  if (b.brokenSystem)
    post_flag_master(p);
  else if (b.master)
    b.master->post();

  const SteadyClock::time_point start = SteadyClock::now();
  // The hook hears of a long wait once, and of its end however it ends.
  struct LongWait
  {
    void (*hook)(bool);
    bool told = false;
    void check(SteadyClock::time_point since)
    {
      if (hook && !told && SteadyClock::now() - since > std::chrono::milliseconds(longWaitThresholdMs)) {
        told = true;
        hook(true);
      }
    }
    ~LongWait()
    {
      if (told)
        hook(false);
    }
  } longWait{b.longWait};
  for (;;) {
    longWait.check(start);
    if (!is_host_running())
      endForHostGoneDuringWait();
    if (!waitSlaveSignal(10)) {
      if (p.hostFatalError())
        throw std::runtime_error("Fatal error in host process\nCan't continue");
      if (replyTimeReached(start)) {
        if (!ignore_timeout)
          throw std::runtime_error("RpcSlaveBroker: Timeout");
        rpc_log("... ignoring timeout ...\n");
      }
      continue;
    }
    std::int32_t reply = p.code();
    if (isSlaveCode(reply)) {
      // The master posted before its code landed: look once more.
      rpc_log("___ slave sync: yield ___\n");
      sched_yield();
      reply = p.code();
    }
    rpc_log("master msg %d [%d]\n", reply, int(p.dataSize()));
    if (isMasterCode(reply))
      return true;
    rpc_log("M2S_First:%d M2S_Last:%d\n", int(M2S_First), int(M2S_Last));
    rpc_log_always("master msg %d [%d]\n", reply, int(p.dataSize()));
    throw std::runtime_error("RpcSlaveBroker: Synchronization error");
  }
}

bool send_msg(std::int32_t code, const SimpleMsgBase& record, bool ignore_timeout)
{
  return send_message(code, record.bytes(), record.size(), ignore_timeout);
}

void load_message(SimpleMsgBase& record)
{
  const RpcMsgPad p = requirePad("load_message");
  // Never read past the mapping, whatever size the master claims.
  record.load(p.payload(), std::min(p.dataSize(), payloadCapacity()));
}

bool connectToMaster()
{
  const RpcMsgPad p = requirePad("connectToMaster");
  rpc_log("connectToMaster()... broken_system: %d flag_master: %d flag_slave: %d\n", int(p.brokenSystem()),
          p.flagMaster(), p.flagSlave());
  if (!slave_wait(handshakeWaitMs())) {
    rpc_log("connectToMaster()... slave_wait() failed, broken_system: %d flag_master: %d flag_slave: %d\n",
            int(p.brokenSystem()), p.flagMaster(), p.flagSlave());
    return false;
  }
  rpc_log("slave_wait() passed\n");
  const std::int32_t code = message_code();
  if (code != M2S_Init) {
    rpc_log("message_code() == %d, expected %d [M2S_Init]\n", code, int(M2S_Init));
    return false;
  }
  rpc_log("received M2S_Init [%d], %d bytes\n", code, int(message_size()));
  M2S_InitMsg init;
  load_message(init);
  if (!Orbel::Glue::selectEntryPoint(init.entryPoint()))
    return false;
  rpc_log("selected EP # %d\n", init.entryPoint());

  S2M_InitedMsg inited;
  inited.set<std::uint64_t>(S2M_InitedMsg::OffZero, 0);
  inited.set<std::int32_t>(S2M_InitedMsg::OffPid, std::int32_t(::getpid()));
  send_msg(S2M_Inited, inited);
  rpc_log("'S2M_Inited' message sent\n");
  rpc_log("connectToMaster() : OK\n");
  return true;
}

namespace {

// The checks of one received block (assertion lines 254 to 259). The size
// is read from the shared pad once: the master could change the field
// between a check and the copy, so the caller copies by the value returned.
std::uint32_t checkReceivedBlock(const RpcMsgPad& p, std::uint32_t expected, std::uint32_t remaining)
{
  const std::uint32_t blockSize = p.dataSize();
  const std::uint32_t number = p.blockNumber();
  rpc_log("data stream, block # %d, block size %d\n", int(number), int(blockSize));
  const char* const fn = "receive_data_block";
  if (message_code() != M2S_DataStream)
    rpc_assertion_failed("RPC/RpcSlaveBroker", 254, fn, "message_code() == M2S_DataStream");
  if (blockSize == 0)
    rpc_assertion_failed("RPC/RpcSlaveBroker", 255, fn, "block_size > 0");
  if (blockSize > RpcMsgPad::MaxDataSize)
    rpc_assertion_failed("RPC/RpcSlaveBroker", 256, fn, "block_size <= RpcMsgPad::MaxDataSize");
  if (blockSize > p.get_max_data_size() || blockSize > payloadCapacity())
    rpc_assertion_failed("RPC/RpcSlaveBroker", 257, fn, "block_size <= pad()->get_max_data_size()");
  if (number != expected)
    rpc_assertion_failed("RPC/RpcSlaveBroker", 258, fn, "bnum == block_number");
  if (blockSize > remaining)
    rpc_assertion_failed("RPC/RpcSlaveBroker", 259, fn, "block_size <= size");
  return blockSize;
}

} // namespace

void set_pad_reuse_hook(void (*hook)())
{
  broker().padReuse = hook;
}

void set_long_wait_hook(void (*hook)(bool waiting))
{
  broker().longWait = hook;
}

void (*long_wait_hook())(bool waiting)
{
  return broker().longWait;
}

bool receive_data_block(void* destination, std::uint32_t size)
{
  if (!destination || size == 0)
    return false;
  if (size > RpcMsgPad::MaxDataStreamSize)
    throw std::runtime_error("RpcSlaveBroker: data size > RpcMsgPad::MaxDataStreamSize");
  const RpcMsgPad p = requirePad("receive_data_block");
  rpc_log("receiving data stream (size:%d)\n", int(size));
  auto* out = static_cast<unsigned char*>(destination);
  std::uint32_t expected = 0;
  std::uint32_t remaining = size;
  for (;;) {
    const std::uint32_t blockSize = checkReceivedBlock(p, expected, remaining);
    std::memcpy(out, p.payload(), blockSize);
    remaining -= blockSize;
    if (remaining == 0)
      return true;
    out += blockSize;
    ++expected;
    send_message(S2M_ClearToSend, nullptr, 0);
  }
}

unsigned char* data_block_in_pad(std::uint32_t size)
{
  const RpcMsgPad p = requirePad("data_block_in_pad");
  if (size == 0 || size > RpcMsgPad::MaxDataStreamSize || p.dataSize() != size)
    return nullptr;
  rpc_log("receiving data stream (size:%d)\n", int(size));
  checkReceivedBlock(p, 0, size);
  return p.payload();
}

unsigned char* pad_block_for(std::uint32_t size)
{
  return size > 0 && size <= payloadLimit() ? requirePad("pad_block_for").payload() : nullptr;
}

bool send_data_block(const void* source, std::uint32_t size)
{
  if (!source)
    return false;
  if (size > RpcMsgPad::MaxDataStreamSize)
    throw std::runtime_error("RpcSlaveBroker: data size > RpcMsgPad::MaxDataStreamSize");
  const RpcMsgPad p = requirePad("send_data_block");
  rpc_log("sending data stream (size:%d)\n", int(size));
  if (size == 0)
    return true;
  // Blocks fit the pad the master announced, so a smaller pad is served
  // rather than refused.
  const std::uint32_t blockLimit = payloadLimit();
  if (blockLimit == 0)
    throw std::runtime_error("RpcSlaveBroker: the pad holds no payload");
  const auto* in = static_cast<const unsigned char*>(source);
  std::uint32_t sent = 0;
  for (std::uint32_t block = 0;; ++block) {
    if (block > 0 && message_code() != M2S_ClearToSend)
      rpc_assertion_failed("RPC/RpcSlaveBroker", 309, "send_data_block",
                           "first_pass || message_code() == M2S_ClearToSend");
    p.setBlockNumber(block);
    const std::uint32_t n = std::min(size - sent, blockLimit);
    send_message(S2M_DataStream, in + sent, n);
    sent += n;
    if (sent == size)
      return true;
  }
}
