#pragma once
// What the suites probe and the tests that drive it agree on. The probe is
// the worker with a filter of its own that reads and writes image tiles
// through advanceState and calls the host's suites; the low byte of each
// selector's data word names the scenario, the second byte its parameter.
// Results go back in the record's error string.

#include <cstdint>

namespace SuitesProbe {

enum Scenario : std::uint8_t {
  kNothing = 0,
  // 64 x 64 tiles over the filter rectangle, rows outer, columns inner, all
  // planes. Parameter bit 0: read the input (FNV-1a over every tile's
  // samples in that order, reported as "fnv=%016llx"); bit 1: write the
  // output, each sample the inverse of the input's (8-bit 255 - v, 16-bit
  // 32768 - v, float 1 - v); bit 2: the whole walk once per plane, with
  // that plane alone.
  kTiles = 1,
  kHandles = 2,        // handle suite: nested locks, an empty handle, tokens, text handle
  kSuites = 3,         // basic suite: AcquireSuite, ReleaseSuite, plug-in name, string release
  kTitle = 4,          // the document title through the property suite
  kResources = 5,      // resource suite
  kWholeImage = 6,     // one request of the whole filter rectangle, all planes; reports advanceState's result
  kNotImplemented = 7, // an image-services procedure
  kRecoverSpace2 = 8,  // RecoverSpace of the handle suite acquired by name
  // Every channel of the host's pixel format, then Alpha (when the format
  // lacks it) and Mask, loaded over the whole image with loadPlane, then
  // each written back untouched with putChannel; reports "channels=N
  // loaded=L put=P calls=C first=..." with the number of advanceState calls
  // of the first load and its first four input rectangles (left, top,
  // right, bottom; ";" between them). A mode without a pixel format tries
  // Gray both ways and reports "channels=0 load=0 put=0".
  kLoadPutChannels = 9,
  // hostColorProfile twice; reports "profile=<description> space=<colour
  // space> same=<1 when the second call gave the same object>", or
  // "profile=none same=..." without a profile.
  kColorProfile = 10,
};

enum TileFlags : std::uint8_t { kRead = 1, kWrite = 2, kPerPlane = 4 };

inline std::uint64_t dataWord(Scenario s, std::uint8_t parameter = 0)
{
  return std::uint64_t(s) | (std::uint64_t(parameter) << 8);
}

inline std::uint64_t fnvStart()
{
  return 0xcbf29ce484222325ULL;
}

inline std::uint64_t fnvAdd(std::uint64_t h, const unsigned char* p, std::size_t n)
{
  for (std::size_t i = 0; i < n; ++i) {
    h ^= p[i];
    h *= 0x100000001b3ULL;
  }
  return h;
}

} // namespace SuitesProbe
