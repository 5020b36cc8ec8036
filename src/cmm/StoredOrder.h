#pragma once
// Where each logical value of an interleaved pixel is stored, and unaligned
// sample reads and writes: shared by the engine's own formatters and the
// pixel-storage processors, which differ only in their sample scaling.

#include <cstdint>
#include <cstring>

namespace Orbel::CMM::Detail {

// Where logical value j (colour values, then extras) of an n-value pixel lies.
enum Order { Plain = 0, Reversed = 1, LastFirst = 2, ReversedLastKept = 3 };

template <int order>
constexpr int storedIndex(int j, int n)
{
  if constexpr (order == Plain)
    return j;
  else if constexpr (order == Reversed)
    return n - 1 - j;
  else if constexpr (order == LastFirst)
    return j == n - 1 ? 0 : j + 1;
  else
    return j == n - 1 ? n - 1 : n - 2 - j;
}

template <class S>
inline typename S::T readSample(const uint8_t* pixel, int index)
{
  typename S::T s;
  std::memcpy(&s, pixel + index * sizeof s, sizeof s);
  return s;
}

template <class S>
inline void writeSample(uint8_t* pixel, int index, typename S::T s)
{
  std::memcpy(pixel + index * sizeof s, &s, sizeof s);
}

} // namespace Orbel::CMM::Detail
