#pragma once
// The slave's side of the transport: the message pad at the start of the
// shared file, the two wake-up signals (named semaphores, or spin-flag
// counters in the pad when the master sets broken_system), requests with
// their replies, and data streams.

#include "RPC/RpcMessages.h"

#include <cstddef>
#include <cstdint>
#include <cstring>
#include <string>
#include <type_traits>

// A view of the message pad. Every field is read and written at its byte
// offset; the payload starts unaligned at 41. The header fields sit at
// multiples of four from a page-aligned mapping, so they can be changed with
// atomic instructions.
class RpcMsgPad
{
public:
  static constexpr std::uint32_t MaxDataSize = 0x400000;
  static constexpr std::uint32_t MaxDataStreamSize = 0x40000000;
  static constexpr std::int32_t ExpectedVersion = 5;
  static constexpr std::int32_t ByteOrderMarker = 1234;

  static constexpr std::size_t OffVersion = 0;
  static constexpr std::size_t OffMaxDataSize = 4;
  static constexpr std::size_t OffMasterPid = 8;
  static constexpr std::size_t OffByteOrder = 12;
  static constexpr std::size_t OffFlagMaster = 16;
  static constexpr std::size_t OffFlagSlave = 20;
  static constexpr std::size_t OffCode = 24;
  static constexpr std::size_t OffDataSize = 28;
  static constexpr std::size_t OffBlockNumber = 32;
  static constexpr std::size_t OffHostFatal = 36;
  static constexpr std::size_t OffBrokenSystem = 40;
  static constexpr std::size_t HeaderSize = 41;
  static_assert(OffBrokenSystem + 1 == HeaderSize, "the payload follows the broken_system byte");

  RpcMsgPad() = default;
  // base must be 4-byte aligned (a mapping always is).
  explicit RpcMsgPad(unsigned char* base);

  explicit operator bool() const { return m_base != nullptr; }
  unsigned char* base() const { return m_base; }
  unsigned char* payload() const { return m_base + HeaderSize; }

  std::int32_t version() const { return load32(OffVersion); }
  bool versionOk() const { return version() == ExpectedVersion; }
  std::uint32_t get_max_data_size() const { return std::uint32_t(load32(OffMaxDataSize)); }
  std::int32_t masterPid() const { return load32(OffMasterPid); }
  std::int32_t byteOrderMarker() const { return load32(OffByteOrder); }
  std::int32_t flagMaster() const { return load32(OffFlagMaster); }
  std::int32_t flagSlave() const { return load32(OffFlagSlave); }
  std::int32_t code() const { return load32(OffCode); }
  std::uint32_t dataSize() const { return std::uint32_t(load32(OffDataSize)); }
  std::uint32_t blockNumber() const { return std::uint32_t(load32(OffBlockNumber)); }
  bool hostFatalError() const { return load32(OffHostFatal) != 0; }
  std::uint8_t brokenSystem() const;

  // Atomic exchanges (full barriers): they order the payload copy before
  // the signal that follows.
  void setCode(std::int32_t code) const;
  void setDataSize(std::uint32_t size) const;
  void setBlockNumber(std::uint32_t number) const;

  // Spin flags: atomic increment; take = one compare-and-swap of v > 0 to v - 1.
  std::int32_t incrementFlagMaster() const;
  bool tryTakeFlagSlave() const;

private:
  std::int32_t load32(std::size_t offset) const;
  void exchange32(std::size_t offset, std::int32_t value) const;

  unsigned char* m_base = nullptr;
};

// A fixed-size message record whose first uint32 is its own total size in
// bytes. Fields are read and written at byte offsets; bytes between fields
// are reserved and stay zero.
class SimpleMsgBase
{
public:
  std::uint32_t size() const;
  const unsigned char* bytes() const { return m_bytes; }

  template <class T> T get(std::size_t offset) const;
  template <class T> void set(std::size_t offset, T value);

  // Replaces the record with a received one: the sizes must agree.
  void load(const void* source, std::uint32_t total);

protected:
  // Only keeps the address: the derived record fills its storage.
  SimpleMsgBase(unsigned char* storage, std::uint32_t size) : m_bytes(storage), m_capacity(size) {}

private:
  [[noreturn]] static void outOfRecord(std::size_t offset, std::size_t width, std::uint32_t size);

  unsigned char* m_bytes;
  std::uint32_t m_capacity;
};

template <class T>
T SimpleMsgBase::get(std::size_t offset) const
{
  static_assert(std::is_trivially_copyable<T>::value, "records hold plain values");
  if (offset + sizeof(T) > m_capacity)
    outOfRecord(offset, sizeof(T), m_capacity);
  T v;
  std::memcpy(&v, m_bytes + offset, sizeof v);
  return v;
}

template <class T>
void SimpleMsgBase::set(std::size_t offset, T value)
{
  static_assert(std::is_trivially_copyable<T>::value, "records hold plain values");
  if (offset + sizeof(T) > m_capacity)
    outOfRecord(offset, sizeof(T), m_capacity);
  std::memcpy(m_bytes + offset, &value, sizeof value);
}

template <std::uint32_t N>
class SimpleMsg : public SimpleMsgBase
{
  static_assert(N >= 4, "a record holds at least its size field");

public:
  SimpleMsg() : SimpleMsgBase(m_storage, N), m_storage{} { set<std::uint32_t>(0, N); }
  SimpleMsg(const SimpleMsg& other) : SimpleMsgBase(m_storage, N) { copyFrom(other); }
  SimpleMsg& operator=(const SimpleMsg& other)
  {
    copyFrom(other);
    return *this;
  }

private:
  void copyFrom(const SimpleMsg& other) { std::memcpy(m_storage, other.m_storage, N); }

  unsigned char m_storage[N];
};

// Records of the handshake.
struct M2S_InitMsg : SimpleMsg<8>
{
  static constexpr std::size_t OffEntryPoint = 4;
  std::int32_t entryPoint() const { return get<std::int32_t>(OffEntryPoint); }
};

struct S2M_InitedMsg : SimpleMsg<24>
{
  static constexpr std::size_t OffZero = 8;
  static constexpr std::size_t OffPid = 16;
};

// --- broker (one per process) ---

bool initBroker(const char* name);
void doneBroker();
RpcMsgPad pad();
// Payload bytes the mapping really holds behind the header.
std::uint32_t payloadCapacity();

// The name the semaphores are named after: what follows the last '/', cut
// again after the last '\'.
std::string semaphoreBaseName(const char* fileName);

bool slave_wait(int milliseconds);
void disconnectFromMaster();
void release_master();
void post_flag_master(RpcMsgPad p);
bool timed_flag_slave(RpcMsgPad p, int milliseconds);

bool byte_order_differs();
std::uint32_t swap32(std::uint32_t v);
std::uint32_t max_data_size();

// --- messages ---

std::int32_t message_code();
std::uint32_t message_size();
bool send_message(std::int32_t code, const void* buffer, std::uint32_t length, bool ignore_timeout = false);
bool send_msg(std::int32_t code, const SimpleMsgBase& record, bool ignore_timeout = false);
void load_message(SimpleMsgBase& record);

bool connectToMaster();

bool receive_data_block(void* destination, std::uint32_t size);
bool send_data_block(const void* source, std::uint32_t size);

// A stream that comes in one block can be read where the master put it. When
// the master's reply is the whole stream of `size` bytes as one block
// (checked as receive_data_block checks it), the block's bytes in the pad,
// valid until the next message; null when the stream comes in several
// blocks, which receive_data_block then receives.
unsigned char* data_block_in_pad(std::uint32_t size);
// The pad's payload when a stream of `size` bytes goes as one block, else
// null: a sender that lays the block out there sends it without a copy.
unsigned char* pad_block_for(std::uint32_t size);

// Called at the start of every message, before the payload can change, so
// that whoever keeps bytes in the pad copies them out first; null for none.
void set_pad_reuse_hook(void (*hook)());

// Called with true once a message has waited longer than
// longWaitThresholdMs for the master's reply, and with false when that wait
// ends (answered or given up), so that a window can show it waits; null for
// none. Called on the thread that sends.
void set_long_wait_hook(void (*hook)(bool waiting));
void (*long_wait_hook())(bool waiting);
constexpr int longWaitThresholdMs = 500;

// Time limits of the waits. Tests may shorten them (never lengthen) through
// the environment, read once per process:
//   HALVANE_TEST_HANDSHAKE_MS    the wait for the master's Init (5000 ms)
//   HALVANE_TEST_REPLY_LIMIT_MS  the wait for a reply (121 whole seconds)
// Only a process that called allowTestLimits() before its first wait reads
// them: the test executables and the probes do, the shipped worker never.
void allowTestLimits();
int handshakeWaitMs();
