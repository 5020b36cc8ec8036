#pragma once
// The slave's side of the transport: the message pad at the start of the
// shared file.

#include "RPC/RpcMessages.h"

#include <cstddef>
#include <cstdint>

struct RpcMsgPad
{
  static constexpr std::uint32_t MaxDataSize = 0x400000;
  static constexpr std::uint32_t MaxDataStreamSize = 0x40000000;
  static constexpr std::int32_t ExpectedVersion = 5;
  static constexpr std::int32_t ByteOrderMarker = 1234;

  // Field offsets; the payload starts unaligned at 41.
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
};

bool initBroker(const char* name);
void doneBroker();
unsigned char* pad();

std::int32_t message_code();
void disconnectFromMaster();
