#pragma once
// The first planes of a session are known by size at Start: the cache pass's
// float source and the render's float result, four channels each. Their
// pages are faulted in on the pool's threads, which are idle while the main
// thread builds the window and fetches the host's bands, instead of in the
// passes themselves (where every fresh page waits for the kernel to zero it).
// The blocks wait on the tile memory's shelf; their contents never reach a
// plane unwritten, so no value changes.

#include <cstdint>

namespace Orbel::Plugin {

class WarmTileMemory
{
public:
  // Starts the work for an image of width x height pixels; nothing for an
  // empty one or without a pool.
  WarmTileMemory(int width, int height);
  // Waits for it (the main thread helps).
  ~WarmTileMemory();
  WarmTileMemory(const WarmTileMemory&) = delete;
  WarmTileMemory& operator=(const WarmTileMemory&) = delete;

private:
  bool m_started = false;
  std::uint32_t m_group = 0;
};

} // namespace Orbel::Plugin
