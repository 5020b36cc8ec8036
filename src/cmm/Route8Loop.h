#pragma once
// The pixel loop of the 8-bit table routes (cShaper8, cLink8) over a pixel
// layout: `In` reads a stored pixel's three colour values and its alpha
// (255 without one), `Out` writes them; both name their pixel's bytes. The
// screen processors and the run-time processors' common words use layouts
// fixed at compile time, the other words layouts read from the words.

#include "cmm/StoredOrder.h"
#include "cmm/cColorFormat.h"
#include "cmm/cLink8.h"
#include "cmm/cShaper8.h"

#include <cstddef>
#include <cstdint>
#include <type_traits>

namespace Orbel::CMM::Detail {

// The places of an 8-bit word's three colour values and its extra value
// (none, or one) in its stored pixel, fixed at compile time.
template <uint32_t W>
struct FixedPlaces
{
  static constexpr int kChannels = int((W >> 3) & 15u) + int((W >> 7) & 7u);
  static constexpr int kOrder = ((W & cColorFormat::kReversed) ? Reversed : Plain) |
                                ((W & cColorFormat::kLastFirst) ? LastFirst : Plain);
  static constexpr int at(int j)
  {
    return kOrder == Plain       ? storedIndex<Plain>(j, kChannels)
           : kOrder == Reversed  ? storedIndex<Reversed>(j, kChannels)
           : kOrder == LastFirst ? storedIndex<LastFirst>(j, kChannels)
                                 : storedIndex<ReversedLastKept>(j, kChannels);
  }
};

template <uint32_t W>
struct FixedReader
{
  using P = FixedPlaces<W>;
  static constexpr size_t bytes() { return size_t(P::kChannels); }
  __attribute__((always_inline)) uint8_t read(const uint8_t* src, uint8_t* v) const
  {
    v[0] = src[P::at(0)];
    v[1] = src[P::at(1)];
    v[2] = src[P::at(2)];
    if constexpr (P::kChannels == 4)
      return src[P::at(3)];
    return 255;
  }
};

template <uint32_t W>
struct FixedWriter
{
  using P = FixedPlaces<W>;
  static constexpr size_t bytes() { return size_t(P::kChannels); }
  __attribute__((always_inline)) void writeColour(uint8_t* dst, const uint8_t* v) const
  {
    dst[P::at(0)] = v[0];
    dst[P::at(1)] = v[1];
    dst[P::at(2)] = v[2];
  }
  __attribute__((always_inline)) void write(uint8_t* dst, const uint8_t* v, uint8_t extra) const
  {
    writeColour(dst, v);
    if constexpr (P::kChannels == 4)
      dst[P::at(3)] = extra;
  }
};

template <class Route, class In, class Out>
__attribute__((always_inline)) inline void runRoute8(const Route& route, const In in, const Out out, const void* source,
                                                     void* destination, int32_t count)
{
  const uint8_t* src = static_cast<const uint8_t*>(source);
  uint8_t* dst = static_cast<uint8_t*>(destination);
  const size_t inBytes = in.bytes();
  const size_t outBytes = out.bytes();
  if constexpr (std::is_same_v<Route, cShaper8>) {
    // Runs of up to 256 pixels; the pixels the shaper leaves to the link
    // are listed (place and values, as the source may be the destination)
    // and converted after the run.
    uint32_t far[256];
    while (count > 0) {
      const int32_t run = count < 256 ? count : 256;
      uint32_t farCount = 0;
      for (int32_t i = 0; i < run; ++i) {
        uint8_t v[3];
        const uint8_t alpha = in.read(src, v);
        uint8_t result[3];
        const bool near = route.evaluate(v[0], v[1], v[2], result);
        far[farCount] = uint32_t(i) << 24 | uint32_t(v[0]) << 16 | uint32_t(v[1]) << 8 | v[2];
        farCount += near ? 0u : 1u;
        out.write(dst + size_t(i) * outBytes, result, alpha);
        src += inBytes;
      }
      for (uint32_t k = 0; k < farCount; ++k) {
        const uint32_t f = far[k];
        uint8_t result[3];
        route.evaluateFar(uint8_t(f >> 16), uint8_t(f >> 8), uint8_t(f), result);
        out.writeColour(dst + size_t(f >> 24) * outBytes, result);
      }
      dst += size_t(run) * outBytes;
      count -= run;
    }
  } else {
    // Two pixels per step, both read before either is written.
    for (; count >= 2; count -= 2) {
      uint8_t a[3], b[3];
      const uint8_t alphaA = in.read(src, a), alphaB = in.read(src + inBytes, b);
      uint8_t resultA[3], resultB[3];
      route.evaluate2(a, b, resultA, resultB);
      out.write(dst, resultA, alphaA);
      out.write(dst + outBytes, resultB, alphaB);
      src += 2 * inBytes;
      dst += 2 * outBytes;
    }
    for (int32_t i = 0; i < count; ++i) {
      // Read whole before writing: a pixel may be converted in place.
      uint8_t v[3];
      const uint8_t alpha = in.read(src, v);
      uint8_t result[3];
      route.evaluate(v[0], v[1], v[2], result);
      out.write(dst, result, alpha);
      src += inBytes;
      dst += outBytes;
    }
  }
}

} // namespace Orbel::CMM::Detail
