// A slave made of the worker's transport and nothing else. Arguments: the
// worker's three, then the streams to move ("recv:N", "send:N"). After the
// handshake the master answers M2S_Void to go on; each stream is announced
// with a request, and a final request is answered with Stop.

#include "RPC/GlueMain.h"
#include "RPC/RpcLog.h"
#include "RPC/RpcSlaveBroker.h"
#include "RPC/probe/ProbeProtocol.h"

#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <stdexcept>
#include <string>
#include <sys/mman.h>
#include <unistd.h>
#include <vector>

namespace {

// The destination of a received stream ends where an inaccessible region as
// long as the largest block begins: a copy that runs past the bytes announced
// faults at once, in every build, instead of quietly overwriting the heap.
class GuardedBuffer
{
public:
  explicit GuardedBuffer(std::uint32_t count)
  {
    const auto page = std::size_t(::sysconf(_SC_PAGESIZE));
    const std::size_t usable = (std::size_t(count) + page - 1) / page * page;
    m_length = usable + std::size_t(RpcMsgPad::MaxDataSize) + page;
    void* a = ::mmap(nullptr, m_length, PROT_NONE, MAP_PRIVATE | MAP_ANONYMOUS, -1, 0);
    if (a == MAP_FAILED)
      throw std::runtime_error("probe: no memory for the stream");
    m_base = static_cast<unsigned char*>(a);
    if (usable && ::mprotect(m_base, usable, PROT_READ | PROT_WRITE) != 0) {
      ::munmap(m_base, m_length);
      throw std::runtime_error("probe: no memory for the stream");
    }
    m_data = m_base + usable - count;
  }
  ~GuardedBuffer() { ::munmap(m_base, m_length); }
  GuardedBuffer(const GuardedBuffer&) = delete;
  GuardedBuffer& operator=(const GuardedBuffer&) = delete;

  unsigned char* data() const { return m_data; }

private:
  unsigned char* m_base = nullptr;
  unsigned char* m_data = nullptr;
  std::size_t m_length = 0;
};

void expectReply(std::int32_t code)
{
  if (message_code() != code) {
    char text[64];
    std::snprintf(text, sizeof text, "Unexpected message id = %d", message_code());
    throw std::runtime_error(text);
  }
}

void runStream(const std::string& item)
{
  const std::size_t colon = item.find(':');
  if (colon == std::string::npos)
    throw std::runtime_error("probe: bad stream " + item);
  const std::string op = item.substr(0, colon);
  const auto count = std::uint32_t(std::strtoul(item.c_str() + colon + 1, nullptr, 10));

  SimpleMsg<RpcProbe::kRecordSize> request;
  request.set<std::int32_t>(RpcProbe::kOffOp, op == "recv" ? RpcProbe::kOpReceive : RpcProbe::kOpSend);
  request.set<std::uint32_t>(RpcProbe::kOffCount, count);
  send_msg(RpcProbe::kStreamRequest, request);

  if (op == "recv") {
    const GuardedBuffer data(count);
    if (!receive_data_block(data.data(), count))
      throw std::runtime_error("probe: nothing received");
    SimpleMsg<RpcProbe::kRecordSize> result;
    result.set<std::uint64_t>(RpcProbe::kOffHash, RpcProbe::hashBytes(data.data(), count));
    send_msg(RpcProbe::kStreamResult, result);
  } else {
    expectReply(M2S_Void);
    std::vector<unsigned char> data(count);
    for (std::uint32_t i = 0; i < count; ++i)
      data[i] = RpcProbe::patternByte(i);
    send_data_block(data.data(), count);
  }
  expectReply(M2S_Void);
}

} // namespace

int main(int argc, char** argv)
{
  if (argc < 4) {
    std::fprintf(stderr, "usage: %s SHARED_FILE RPC_LOG APP_LOG [recv:N|send:N]...\n", argv[0]);
    return 2;
  }
  rpcLogPaths(argv[2], argv[3]);
  allowTestLimits();
  try {
    initBroker(argv[1]);
    if (!connectToMaster())
      throw std::runtime_error("Error connecting to master");
    expectReply(M2S_Void);
    for (int i = 4; i < argc; ++i)
      runStream(argv[i]);
    send_message(RpcProbe::kDone, nullptr, 0);
    expectReply(M2S_Stop);
    disconnectFromMaster();
    doneBroker();
  } catch (...) {
    slave_exception_handler();
  }
  return 0;
}
