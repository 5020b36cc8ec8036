#pragma once
// xorshift noise written straight into a plane's tiles: the content only
// needs to defeat the constant-tile shortcut.

#include "datastorage/PixelPlane.h"

#include <cstdint>

namespace HalvaneBench {

struct Noise
{
  std::uint64_t s;
  std::uint64_t next()
  {
    s ^= s << 13;
    s ^= s >> 7;
    s ^= s << 17;
    return s;
  }
};

// Every tile of every channel of the plane, 8 bytes at a time.
inline void fillWithNoise(Orbel::DataStorage::PixelPlane& plane, std::uint64_t seed)
{
  using Orbel::DataStorage::DataChannel;
  Noise noise{seed};
  const auto set = plane.channels();
  for (int id = set.first(); id != -1; id = set.next(id)) {
    DataChannel* c = plane.writableChannel(id);
    for (int n = 0; n < c->tileCount(); ++n) {
      DataChannel::TileReadWrite w(c, n);
      for (int i = 0; i < DataChannel::TileElements * c->elementSize() / 8; ++i) {
        const std::uint64_t word = noise.next();
        __builtin_memcpy(w.data() + 8 * i, &word, 8);
      }
    }
  }
}

} // namespace HalvaneBench
