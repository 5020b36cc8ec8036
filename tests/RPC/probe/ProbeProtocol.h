#pragma once
// What the stream probe and the tests that drive it agree on. The probe is a
// slave built from the worker's own transport library; it moves data streams
// on the master's request, which the worker proper only does inside
// selectors. It uses request codes that no exchange of the worker uses.

#include <cstddef>
#include <cstdint>

namespace RpcProbe {

// Requests of the probe (free numbers of the slave range).
constexpr std::int32_t kStreamRequest = 279; // record: size 16, op, byte count
constexpr std::int32_t kStreamResult = 280;  // record: size 16, reserved, hash of what arrived
constexpr std::int32_t kDone = 281;          // no payload; answered with Stop

constexpr std::int32_t kOpReceive = 1; // the master sends a stream of that many bytes
constexpr std::int32_t kOpSend = 2;    // the probe sends one

constexpr std::uint32_t kRecordSize = 16;
constexpr std::size_t kOffOp = 4;
constexpr std::size_t kOffCount = 8;
constexpr std::size_t kOffHash = 8;

// Byte i of every test stream; it depends on all bits of i, so a block that
// arrives out of place shows.
inline unsigned char patternByte(std::uint64_t i)
{
  return static_cast<unsigned char>((i * 0x9E3779B97F4A7C15ULL) >> 56);
}

// FNV-1a, 64 bits.
inline std::uint64_t hashBytes(const unsigned char* p, std::size_t n)
{
  std::uint64_t h = 0xcbf29ce484222325ULL;
  for (std::size_t i = 0; i < n; ++i) {
    h ^= p[i];
    h *= 0x100000001b3ULL;
  }
  return h;
}

} // namespace RpcProbe
