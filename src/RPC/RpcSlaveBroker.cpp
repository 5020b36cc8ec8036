#include "RPC/RpcSlaveBroker.h"

#include "RPC/GlueMain.h"
#include "RPC/RpcLog.h"

#include <cstring>
#include <fcntl.h>
#include <stdexcept>
#include <sys/mman.h>
#include <unistd.h>

namespace {

std::int32_t readInt32(const unsigned char* p, std::size_t offset)
{
  std::int32_t v;
  std::memcpy(&v, p + offset, sizeof v);
  return v;
}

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
    m_length = end > 0 ? std::uint32_t(end) : 0;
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

MappedFileImpl* g_file = nullptr;

} // namespace

bool initBroker(const char* name)
{
  rpc_log("RpcSlaveBroker::initBroker(), byte order = %d\n", RpcMsgPad::ByteOrderMarker);
  if (g_file)
    return true;
  RPC_ASSERT("RPC/RpcSlaveBroker", 56, "initBroker", name);
  g_file = new MappedFileImpl(name);
  rpc_log("RpcSlaveBroker::initBroker(), file mapped\n");
  const std::int32_t masterPid = readInt32(g_file->address(), RpcMsgPad::OffMasterPid);
  rpc_log("RpcSlaveBroker::InitBroker: master pid = %d\n", masterPid);
  if (host_id == 0) {
    host_id = masterPid;
    rpc_log("RpcSlaveBroker::InitBroker: set host_id to pid = %d\n", masterPid);
  }
  const std::int32_t version = readInt32(g_file->address(), RpcMsgPad::OffVersion);
  if (version != RpcMsgPad::ExpectedVersion) {
    char text[96];
    std::snprintf(text, sizeof text, "Incompatible RpcDataVersion %d [expected:%d]", version,
                  RpcMsgPad::ExpectedVersion);
    throw std::runtime_error(text);
  }
  return true;
}

void doneBroker()
{
  rpc_log("RpcSlaveBroker::doneBroker\n");
  delete g_file;
  g_file = nullptr;
}

unsigned char* pad()
{
  return g_file ? g_file->address() : nullptr;
}

std::int32_t message_code()
{
  return pad() ? readInt32(pad(), RpcMsgPad::OffCode) : 0;
}

void disconnectFromMaster()
{
  rpc_log("Glue: disconnectFromMaster()\n");
}
