#pragma once
// Reading and writing the worker's request records by byte offset, and the
// strict shape check every handler makes before it believes a record.

#include "host/HostSession.h"

#include <algorithm>
#include <cstdint>
#include <cstring>
#include <initializer_list>
#include <string>
#include <utility>
#include <vector>

namespace Orbel::HostSim::Wire {

template <class T>
T get(const unsigned char* p, std::size_t offset)
{
  T v;
  std::memcpy(&v, p + offset, sizeof v);
  return v;
}

template <class T>
void put(std::vector<unsigned char>& record, std::size_t offset, T value)
{
  std::memcpy(record.data() + offset, &value, sizeof value);
}

// A zeroed reply record with its size in its first uint32.
inline std::vector<unsigned char> record(std::uint32_t size)
{
  std::vector<unsigned char> r(size, 0);
  put<std::uint32_t>(r, 0, size);
  return r;
}

// A request of exactly `size` bytes whose first uint32 says so, with the
// given fields (offset, width) and zero everywhere else. Fails the session
// otherwise.
inline bool wellFormed(HostSession& s, const Request& r, std::uint32_t size,
                       std::initializer_list<std::pair<std::size_t, std::size_t>> fields)
{
  if (r.size != size || get<std::uint32_t>(r.payload, 0) != size) {
    s.fail("malformed " + codeName(r.code) + ": " + std::to_string(r.size) + " bytes, expected " +
           std::to_string(size));
    return false;
  }
  std::vector<bool> used(size, false);
  std::fill(used.begin(), used.begin() + 4, true);
  for (const auto& f : fields)
    std::fill(used.begin() + long(f.first), used.begin() + long(f.first + f.second), true);
  for (std::size_t i = 0; i < size; ++i) {
    if (!used[i] && r.payload[i] != 0) {
      s.fail("malformed " + codeName(r.code) + ": reserved byte " + std::to_string(i) + " is not zero");
      return false;
    }
  }
  return true;
}

inline void reply(HostSession& s, std::int32_t code, const std::vector<unsigned char>& record)
{
  s.reply(code, record.data(), std::uint32_t(record.size()));
}

} // namespace Orbel::HostSim::Wire
